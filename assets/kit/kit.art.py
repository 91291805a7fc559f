"""The pictures behind the shared styles, the icons, and the small things that every screen may use."""

from artlib.chips import CHIP_COLORS, chip, coin
from artlib.icons import ICONS, icon
from artlib.logo import logo
from artlib.palette import GOLD, GOLD_FILL, NIGHT, ON_GOLD
from artlib.scenery import room
from artlib.svg import centred, circle, document, group, rect, shadow

EDGE = {"stroke": "#BFB2D9A0", "stroke_width": 2}


def sources():
    yield "room.svg", document(1280, 960, room(1280, 960))
    yield "logo.svg", centred(520, 240, logo())
    for name in ICONS:
        yield f"icon_{name}.svg", centred(36, 36, icon(name))

    # The margin makes a 36-pixel control a 56-pixel touch target.
    yield "check_off.svg", centred(56, 56, rect(-17, -17, 34, 34, NIGHT, 9, **EDGE))
    yield "check_on.svg", centred(56, 56, rect(-18, -18, 36, 36, GOLD_FILL, 10), icon("check", 28, ON_GOLD))
    yield "radio_off.svg", centred(56, 56, circle(0, 0, 17, NIGHT, **EDGE))
    yield "radio_on.svg", centred(56, 56, circle(0, 0, 17, NIGHT, stroke=GOLD, stroke_width=2.5),
                                  circle(0, 0, 10, GOLD_FILL))

    yield "coin.svg", centred(48, 48, group(coin(21), filter=shadow(1, 1)))
    for name, color in CHIP_COLORS.items():
        yield f"chip_{name}.svg", centred(72, 72, group(chip(32, color), filter=shadow(1.3, 1.3)))
