"""The rewards of the sign-in week and of the first-recharge offer."""

from artlib.icons import icon
from artlib.palette import GREEN_FILL
from artlib.rewards import chest, gift, glitter, glow, heap
from artlib.scenery import rays
from artlib.svg import centred, circle, group, shadow


def sources():
    for day in range(1, 7):
        yield f"day_{day}.svg", centred(160, 104, group(heap(day), at=(0, 18 + 6 * day)), scale=0.66)
    yield "day_7.svg", centred(224, 256, group(rays(112), opacity=0.55), group(chest(), at=(0, 84), scale=0.92),
                               glitter((-84, -96, 12), (88, -76, 9), (40, -112, 7)))
    yield "claimed.svg", centred(72, 72, circle(0, 0, 28, GREEN_FILL, stroke="#FFFFFF", stroke_width=3, filter=shadow()),
                                 icon("check", 36, "#FFFFFF"))
    stars = glitter((-88, -56, 11), (92, -32, 8), (64, -76, 6))
    yield "offer_cash.svg", centred(240, 192, glow(96), group(heap(6), at=(-6, 62)), stars)
    yield "offer_bonus.svg", centred(240, 192, glow(96), group(gift(), at=(0, 76), scale=0.95), stars)
