"""Gifts and heaps of coins. The origin of each is the middle of its foot; each is about 200 wide."""

from .chips import coin, coin_stack
from .palette import DARK_GOLD, GOLD_FILL, RED
from .svg import (blur, circle, darker, ellipse, group, lighter, line, linear, mirrored, path, radial, rect, shadow,
                  sparkle)

# x, y and height of each stack, in the order in which a heap grows.
_STACKS = ((-12, -8, 4), (-56, 2, 2), (40, -14, 6), (-58, -22, 6), (76, 0, 3), (-6, -34, 9))


def _ground(width):
    return ellipse(0, 0, width / 2, 11, "#00000070", filter=blur(4))


def glow(radius, color="#FFE49A"):
    """Centred on the origin."""
    return circle(0, 0, radius, radial(color + "90", color + "00"))


def glitter(*places):
    """Sparkles, each (x, y, radius)."""
    return group(sparkle(*place) for place in places)


def heap(size):
    """Of 1 to 6 stacks, and a coin that leans on them."""
    stacks = sorted(_STACKS[:size], key=lambda stack: stack[1])
    return group(_ground(110 + 18 * size), (group(coin_stack(30, height), at=(x, y - 4)) for x, y, height in stacks),
                 group(coin(26), at=(22, -14), rotate=12, filter=shadow(2, 1)))


def gift(color=RED):
    paper = linear(lighter(color, 0.2), darker(color, 0.25), to=(1, 1))
    loop = (path("M0-122C-20-176-76-170-62-136C-56-122-24-118 0-122Z", GOLD_FILL, stroke=DARK_GOLD, stroke_width=1.5)
            + path("M-8-124C-24-150-50-152-48-139C-44-130-26-126-8-124Z", DARK_GOLD, opacity=0.75))
    dots = (circle(x, y, 4, "#FFFFFF38") for x in (-52, -32, 32, 52) for y in range(-70 + abs(x) // 4, 0, 24))
    return group(_ground(180), rect(-68, -96, 136, 96, paper, 8), dots, rect(-14, -96, 28, 96, GOLD_FILL),
                 rect(-68, -92, 136, 12, "#00000040"), mirrored(loop),
                 rect(-78, -122, 156, 34, linear(lighter(color, 0.3), color), 8), rect(-16, -122, 32, 34, GOLD_FILL),
                 rect(-14, -136, 28, 20, GOLD_FILL, 8, stroke=DARK_GOLD, stroke_width=1.5))


def chest():
    """Open, and brimming over."""
    wood = linear("#9A5528", "#4A2410")
    coins = ((-52, -92), (54, -92), (-28, -108), (30, -110), (2, -122), (-4, -96), (-34, -84), (28, -86))
    band = {"stroke": DARK_GOLD, "stroke_width": 1.5}
    return group(
        _ground(220),
        path("M-80-84L-88-150Q-88-178-60-178H60Q88-178 88-150L80-84Z", wood, stroke=GOLD_FILL, stroke_width=9),
        path("M-68-88L-74-148Q-74-164-56-164H56Q74-164 74-148L68-88Z", linear("#4A0F1E", "#A8203F")),
        group(glow(92), at=(0, -108)),
        (group(coin(22), at=place, rotate=place[0], filter=shadow(1.5, 1)) for place in coins),
        path("M-86-82H86L80 0H-80Z", wood), line("M-82-54H82M-80-28H80", "#2E160B90", 2),
        mirrored(rect(-64, -82, 16, 82, GOLD_FILL, **band), [circle(-56, y, 2.6, DARK_GOLD) for y in (-54, -28)]),
        rect(-91, -88, 182, 16, GOLD_FILL, 6, **band), rect(-85, -12, 170, 14, GOLD_FILL, 5, **band),
        path("M-19-78H19V-50Q19-34 0-26Q-19-34-19-50Z", GOLD_FILL, **band),
        circle(0, -57, 6, "#3A2406"), path("M-2.5-55H2.5L4.5-41H-4.5Z", "#3A2406"))
