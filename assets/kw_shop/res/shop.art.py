"""The pictures on the shop's tiles, from a few coins to a chest."""

from artlib.chips import coin, coin_stack
from artlib.icons import icon
from artlib.palace import glow
from artlib.palette import DARK_GOLD, GOLD_FILL, ON_GOLD
from artlib.svg import centred, circle, ellipse, group, line, linear, mirrored, path, radial, rect, shadow, sparkle, text

DETAIL = 1.5


def stacks(*places):
    return [group(coin_stack(23, count), at=(x, y), filter=shadow(2, 2)) for x, y, count in places]


def standing_coin(x, y, radius, turn):
    return group(coin(radius), at=(x, y), rotate=turn, filter=shadow(2, 2))


def pouch():
    silk = radial("#F2606C", "#8F1228", at=(0.35, 0.35), radius=0.8)
    return group(
        path("M-15-28L-29-52Q-16-58-9-50Q0-61 9-50Q18-58 29-52L15-28Z", linear("#F2606C", "#A81830")),
        path("M-15-30C-58-2-58 48-22 48H22C58 48 58-2 15-30Z", silk),
        mirrored(line("M9-24Q20-14 25-4", "#6A0C1E60", 2)),
        rect(-19, -34, 38, 8, GOLD_FILL, 4), line("M14-29Q34-28 37-12", "#F2C661", 2.5), circle(37, -10, 4, GOLD_FILL),
        text("₹", 0, 14, 42, "#FFD873", weight=800), filter=shadow(3, 2))


def chest():
    wood = linear("#9A5630", "#4A2210")
    hoard = ((-34, -6), (34, -6), (-20, -17), (20, -18), (0, -25), (-12, -3), (12, -4))
    return group(
        path("M-50-8L-44-50Q0-66 44-50L50-8Z", linear("#4A2210", "#2A1008"), stroke=GOLD_FILL, stroke_width=5),
        glow(0, -18, 52, "#FFE49A"), [standing_coin(x, y, 13, x) for x, y in hoard],
        rect(-52, 0, 104, 48, wood, 5), line("M-50 18H50M-50 33H50", "#2A100870", 1.5),
        mirrored(rect(30, 0, 10, 48, GOLD_FILL)), rect(-55, -4, 110, 10, GOLD_FILL, 4), rect(-55, 42, 110, 8, GOLD_FILL, 4),
        path("M-11 2H11V20L0 28-11 20Z", GOLD_FILL, stroke=DARK_GOLD), circle(0, 12, 3.2, ON_GOLD), line("M0 13V19", ON_GOLD, 2.5),
        filter=shadow(3, 2))


def heaps():
    yield [stacks((-16, 36, 6)), standing_coin(20, 24, 25, 10)]
    yield [stacks((2, 24, 12), (-40, 36, 7), (42, 34, 5)), standing_coin(2, 28, 23, -8)]
    yield [stacks((-54, 38, 7)), pouch(), stacks((54, 44, 4)), standing_coin(-34, 38, 15, -14)]
    yield [chest(), stacks((-62, 46, 5), (63, 47, 3))]


def sources():
    for number, heap in enumerate(heaps(), 1):
        yield f"heap_{number}.svg", centred(
            round(188 * DETAIL), round(144 * DETAIL), glow(0, 4, 68, "#FFC65A", 0.55), ellipse(0, 48, 66, 9, "#00000030"),
            heap, sparkle(-58, -24, 8), sparkle(52, -6, 5), scale=DETAIL)
    yield "chosen.svg", centred(32, 32, circle(0, 0, 15, GOLD_FILL), icon("check", 20, ON_GOLD))
