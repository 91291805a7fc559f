"""The four kinds of match award."""

from artlib.chips import coin
from artlib.palette import DARK_GOLD, GOLD, GOLD_FILL, GREEN_FILL, PURPLE_FILL, RED_FILL
from artlib.suits import suit
from artlib.svg import centred, circle, group, line, rect, shadow, star


def red_packet():
    return [rect(-29, -39, 58, 78, RED_FILL, 8), line("M-28-24Q0-2 28-24", GOLD, 2.5), group(coin(12), at=(0, -11))]


def room_card():
    return group(rect(-38, -26, 76, 52, PURPLE_FILL, 8, stroke=GOLD_FILL, stroke_width=3),
                 suit("spade", 32, GOLD), rotate=-10)


def points():
    return [circle(0, 0, 36, GREEN_FILL, stroke=GOLD_FILL, stroke_width=4),
            star(0, 1, 25, GOLD_FILL, stroke=DARK_GOLD, stroke_width=1.5)]


def sources():
    for name, art in {"redpacket": red_packet(), "roomcard": room_card(), "gold": coin(38), "jifen": points()}.items():
        yield f"icon_{name}.svg", centred(96, 96, group(art, filter=shadow()))
