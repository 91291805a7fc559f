"""The lobby's emblem: a peacock with the four suits for the eyes of its train."""

from artlib.chips import CHIP_COLORS, chip_stack, coin, coin_stack
from artlib.palace import glow
from artlib.palette import CREAM, DARK_GOLD, GOLD, GOLD_FILL, INK
from artlib.suits import SUITS, suit
from artlib.svg import (blur, centred, circle, clip, ellipse, group, line, linear, mirrored, path, pattern, polar, radial, rect,
                        shadow)

DETAIL = 1.5


def feather(length, width, mark, light, dark):
    """Grows upwards from the origin."""
    eye = -length + width * 1.3
    vane = (f"M0 0C{-width * 0.3} {-length * 0.4} {-width * 2.1} {-length * 0.84} 0 {-length}"
            f"C{width * 2.1} {-length * 0.84} {width * 0.3} {-length * 0.4} 0 0Z")
    barbs = (mirrored(line(f"M0 {eye + 30 + 11 * i}l{width * (0.56 - 0.07 * i):.1f} -13", "#B8F0A070", 1)) for i in range(5))
    return group(
        path(vane, linear(light, (0.55, dark), "#06303A"), stroke="#E8C45A", stroke_width=1.4), barbs, line(f"M0 0V{eye}", "#E8C45A", 1.2),
        group(path("M0-27C22-14 22 19 0 21C-22 19-22-14 0-27Z", GOLD_FILL), ellipse(0, 2, 14.5, 16, "#1450C8"),
              ellipse(0, 2, 11.5, 12.5, CREAM), group(suit(mark, 16), at=(0, 2)), at=(0, eye), scale=width / 34),
        filter=shadow(2.5, 0))


def train():
    def tier(count, spread, *shape):
        # From the sides inwards, so that the middle feather lies on top.
        order = sorted(range(count), key=lambda i: -abs(i - (count - 1) / 2))
        length, width, light, dark = shape
        return [group(feather(length, width, SUITS[i % 4], light, dark), rotate=spread * (2 * i / (count - 1) - 1)) for i in order]

    return [tier(17, 104, 262, 40, "#2FC48A", "#0B6A58"), tier(14, 97, 200, 35, "#1FB5B0", "#0A5A6E"),
            tier(11, 100, 142, 29, "#8ED04A", "#1A7A48")]


def bird():
    body = ("M0 84C-58 72-58 8-26-26C-8-46-22-78-20-102C-18-132 20-136 27-112C29-100 16-95 14-82C12-56 24-42 34-24"
            "C60 16 56 72 0 84Z")
    scales = pattern(14, 16, [line(f"M{x} {y}q7 10 14 0", "#9AE6FF", 0.9) for x, y in ((0, 0), (-7, 8), (7, 8))])
    wing = [path("M26-10C70 0 82 56 62 98C44 84 28 50 26-10Z", linear("#F2B84A", "#A8541A"), stroke="#6B300C", stroke_width=1.2),
            [line(f"M{40 + 2 * i} {12 + 14 * i}q12 12 {22 + (2 - abs(i - 2)) * 2} 2", "#6B300C90", 1.5) for i in range(5)]]
    crest = [[line(f"M0 0L{x:.1f} {y:.1f}", GOLD, 1.6), circle(x, y, 4.5, "#2D8FF2", stroke=CREAM, stroke_width=1.4)]
             for x, y in (polar(30, angle) for angle in (-52, -32, -12, 8, 28))]
    return group(
        mirrored(line("M14 74L16 120M16 120l-11 7M16 120l2 9M16 120l13 6", "#E8B04A", 4.5), wing), group(crest, at=(0, -124)),
        path("M23-119Q40-118 50-106Q36-106 23-103Z", GOLD_FILL, stroke=DARK_GOLD, stroke_width=0.8),
        path(body, radial("#3FA8FF", (0.55, "#1554D0"), "#0B2280", at=(0.4, 0.45), radius=0.65), stroke="#081A5E", stroke_width=1.2),
        rect(-60, -24, 120, 110, scales, opacity=0.4, clip_path=clip(path(body, "#000"))),
        path("M-4-113Q9-125 23-113Q10-102-4-113Z", CREAM), circle(11, -113, 4.4, INK), circle(12.5, -114.5, 1.4, "#FFFFFF"),
        line("M-19-36Q3-14 26-36", GOLD, 4), line("M-26-25Q3 4 33-25", CREAM, 4.5, stroke_dasharray="0.1 6.5"),
        path("M3-12L11 0 3 13-5 0Z", "#E8304A", stroke=GOLD, stroke_width=2), filter=shadow(6, 2, opacity=0.6))


def plinth():
    drum = linear("#24104C", (0.35, "#7A48B8"), "#1C0C3C", to=(1, 0))
    stacks = ((-168, 176, "red", 6), (-124, 194, "blue", 3), (170, 176, "purple", 7))
    return [ellipse(0, 182, 216, 22, "#00000080", filter=blur(7)),
            path("M-112 126v38a112 24 0 0 0 224 0v-38Z", drum), line("M-111 164a111 24 0 0 0 222 0", "#D9A04A", 5),
            line("M-104 152a106 22 0 0 0 208 0", GOLD, 4, stroke_dasharray="0.1 12"),
            ellipse(0, 126, 114, 24, radial("#D23A52", "#7A1024"), stroke=GOLD_FILL, stroke_width=5),
            [group(chip_stack(32, CHIP_COLORS[color], count), at=(x, y), filter=shadow(3, 2)) for x, y, color, count in stacks],
            group(coin_stack(26, 4), at=(128, 194), filter=shadow(3, 2)), group(coin(22), at=(86, 180), rotate=12, filter=shadow(3, 2))]


def sources():
    yield "peacock.svg", centred(round(560 * DETAIL), round(520 * DETAIL),
                                 group(glow(0, -30, 250, "#FFC65A", 0.5), group(train(), at=(0, 16)), plinth(), bird(), at=(0, 24)),
                                 scale=DETAIL)
