"""The referral activity: its banner, its three steps and the billboard's medals."""

from artlib import hair
from artlib import portrait as p
from artlib.chips import coin
from artlib.icons import icon
from artlib.palette import CREAM, GOLD_FILL, GREEN_FILL, NIGHT, ON_GOLD, PURPLE_FILL, RED_FILL
from artlib.rewards import gift, glitter, glow, heap
from artlib.scenery import rays
from artlib.svg import (centred, circle, clip, darker, group, lighter, linear, mirrored, path, radial, rect, ring,
                        shadow, text)

HOST = ("#F3D57E", p.Person(True, p.SKINS[1], hair.long_hair, p.sari, "#6C3FC5", (p.bindi, p.jhumkas), grin=True))
GUEST = ("#86D6B0", p.Person(False, p.SKINS[2], hair.quiff, p.shirt, "#2D6FD2", (p.stubble,), grin=True))
MEDALS = ("#F0B93F", "#C3C8DA", "#D98A52")


def cameo(wall, person):
    """128 across."""
    disc = circle(0, 0, 60, radial(lighter(wall, 0.45), darker(wall, 0.08)))
    return circle(0, 0, 64, GOLD_FILL, filter=shadow(4, 3)) + group(disc, p.portrait(person), clip_path=clip(disc))


def badge(name, fill):
    return circle(0, 0, 24, fill, stroke=CREAM, stroke_width=2.5, filter=shadow()) + icon(name, 28, "#FFFFFF")


def phone():
    return group(rect(-46, -78, 92, 156, NIGHT, 16, stroke=GOLD_FILL, stroke_width=4, filter=shadow(4, 3)),
                 rect(-38, -66, 76, 132, PURPLE_FILL, 9), group(gift(), at=(0, 12), scale=0.36),
                 rect(-30, 28, 60, 22, GOLD_FILL, 7), [circle(x, 39, 2.6, ON_GOLD) for x in range(-20, 21, 8)])


def medal(rank, metal):
    return [mirrored(path("M-19-28H-5L7-6H-7Z", RED_FILL)),
            circle(0, 6, 20, linear(lighter(metal, 0.55), darker(metal, 0.15)), filter=shadow(1.5, 1)),
            ring(0, 6, 16, darker(metal, 0.35), 1.2), text(rank, 0, 6, 22, darker(metal, 0.75), weight=800)]


def sources():
    coins = (group(coin(radius), at=(x, y), rotate=x / 3, filter=shadow(2, 1))
             for x, y, radius in ((-52, -84, 15), (8, -98, 12), (60, -76, 17)))
    yield "friends.svg", centred(432, 240, group(rays(120), opacity=0.6), group(cameo(*HOST), at=(-132, -4)),
                                 group(cameo(*GUEST), at=(132, -4)), group(heap(3), at=(-64, 96), scale=0.6),
                                 group(heap(4), at=(76, 96), scale=0.6), group(gift("#6C3FC5"), at=(0, 100), scale=0.82),
                                 coins, glitter((-188, -88, 10), (190, 84, 9), (116, -96, 7)))
    stars = glitter((-88, -56, 10), (92, 44, 7))
    yield "step_share.svg", centred(240, 192, glow(96), group(phone(), rotate=-8),
                                    group(badge("share", GREEN_FILL), at=(52, -52)), stars)
    yield "step_join.svg", centred(240, 192, glow(96), group(cameo(*HOST), at=(-50, -12), scale=0.84),
                                   group(cameo(*GUEST), at=(50, -12), scale=0.84),
                                   group(badge("check", GREEN_FILL), at=(0, 44)))
    yield "step_bonus.svg", centred(240, 192, glow(96), group(gift(), at=(-22, 60), scale=0.8),
                                    group(heap(3), at=(52, 74), scale=0.7), stars)
    for rank, metal in enumerate(MEDALS, 1):
        yield f"bg_rank_{rank:02}.svg", centred(56, 60, medal(rank, metal))
