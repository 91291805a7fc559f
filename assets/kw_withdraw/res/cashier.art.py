"""The cashier's illustrations and marks."""

from artlib.chips import CHIP_COLORS, chip, chip_stack, coin, coin_stack
from artlib.icons import icon
from artlib.palette import CREAM, DARK_GOLD, GOLD, GOLD_FILL, GREEN_FILL, ON_GOLD, RED_FILL
from artlib.svg import (around, centred, circle, ellipse, group, line, linear, mirrored, path, radial, rect, ring,
                        shadow, sparkle, star, text)

GOLD_EDGE = {"stroke": DARK_GOLD, "stroke_width": 1.5}


def staged(*parts):
    """A 224 x 192 picture of something that stands in a soft light."""
    return centred(224, 192, circle(0, 0, 96, radial("#F2C66145", "#F2C66100")), ellipse(0, 76, 80, 9, "#00000050"),
                   group(*parts, filter=shadow(2, 2)), sparkle(88, -58, 10, GOLD), sparkle(-92, -30, 7),
                   sparkle(-70, -70, 4, GOLD))


def banknote():
    return [rect(-52, -30, 104, 60, linear("#8BE3B0", "#2FA56A"), 6),
            rect(-46, -24, 92, 48, "none", 4, stroke="#0E6E3B", stroke_width=1.5),
            circle(0, -4, 15, "#E4FBEE"), text("₹", 0, -4, 20, "#0E6E3B", 800)]


def wallet():
    return group(
        rect(-72, -36, 136, 60, "#4A2410", 14),
        group(banknote(), at=(-16, -38), rotate=-14), group(banknote(), at=(10, -32), rotate=9),
        rect(-74, -22, 146, 96, linear("#B8683A", "#6B3A1F"), 16),
        rect(-66, -14, 130, 80, "none", 10, stroke="#F2C661A0", stroke_width=1.5, stroke_dasharray="5 4"),
        rect(28, 8, 52, 36, linear("#8A4A26", "#4A2410"), 14), circle(48, 26, 9, GOLD_FILL, **GOLD_EDGE),
        group(coin(25), at=(-62, 52)))


def trophy():
    return group(
        mirrored(line("M38-52h22q4 40-30 48", GOLD, 8)), rect(-8, 10, 16, 36, "#C4841A"),
        path("M-44-68h88v28q0 52-44 58-44-6-44-58Z", linear("#FFF0B8", "#E8AE3C", "#B87714", to=(1, 0)), **GOLD_EDGE),
        rect(-49, -74, 98, 11, GOLD_FILL, 5, **GOLD_EDGE), star(0, -28, 20, CREAM),
        rect(-26, 40, 52, 12, GOLD_FILL, 4, **GOLD_EDGE), rect(-36, 51, 72, 23, linear("#8A4A26", "#4A2410"), 5),
        group(coin_stack(24, 5), at=(-66, 64)), group(coin_stack(24, 3), at=(66, 66)))


def gift():
    return group(
        rect(-54, -10, 108, 84, RED_FILL, 8), rect(-54, -10, 108, 14, "#00000038"), rect(-11, -10, 22, 84, GOLD_FILL),
        mirrored(path("M0-36C14-80 58-78 46-50Q38-36 0-36Z", GOLD_FILL, **GOLD_EDGE),
                 path("M10-41C22-62 40-64 36-52Q30-43 10-41Z", "#9A621290")),
        rect(-63, -36, 126, 30, linear("#FF7D87", "#D22B3F"), 7), rect(-13, -36, 26, 30, GOLD_FILL),
        circle(0, -39, 10, GOLD_FILL, **GOLD_EDGE), group(coin(24), at=(62, 52)))


def chips():
    return [group(chip_stack(40, CHIP_COLORS["red"], 11), at=(-4, 36)),
            group(chip_stack(38, CHIP_COLORS["blue"], 6), at=(-50, 60)),
            group(chip(38, CHIP_COLORS["green"], "₹"), at=(48, 38), rotate=12)]


def hourglass():
    bulb = "M-38-62h76q0 42-31 62 31 20 31 62h-76q0-42 31-62-31-20-31-62Z"
    return [path(bulb, "#BFB2D938", stroke="#E4DAF7", stroke_width=2.5),
            path("M-27-34h54Q18-14 0-3-18-14-27-34Z", GOLD_FILL), line("M0-4v44", GOLD, 2.5),
            path("M-33 60Q-26 40 0 30 26 40 33 60Z", GOLD_FILL), line("M-28-54q1 8 4 14", "#FFFFFFA0", 3),
            [rect(-52, y, 104, 14, linear("#B8683A", "#6B3A1F"), 6) for y in (-74, 60)]]


def phone():
    return [rect(-30, -48, 60, 96, linear("#FFF6E0", "#BFB2D9"), 11),
            rect(-25, -41, 50, 78, linear("#6C3FC5", "#2E1A66"), 6), line("M-7 42.5h14", "#5335A0", 2.5),
            group(icon("user", 34), at=(0, -6)),
            group(circle(0, 0, 19, GOLD_FILL, **GOLD_EDGE), icon("shield", 26, ON_GOLD), at=(28, 26))]


def bank():
    stone = linear("#FFF6E0", "#BFB2D9", to=(1, 0))
    return [[rect(x - 6, -16, 12, 50, stone) for x in (-33, -11, 11, 33)],
            path("M-50-16L0-48 50-16Z", GOLD_FILL, **GOLD_EDGE), text("₹", 0, -28, 18, ON_GOLD, 800),
            rect(-44, 30, 88, 8, CREAM, 2), rect(-51, 37, 102, 10, GOLD_FILL, 3, **GOLD_EDGE)]


def discount_seal():
    return group(star(0, 0, 54, RED_FILL, points=16, inner=0.86), ring(0, 0, 40, "#FFE49A", 1.5),
                 text("50%", 0, -10, 28, CREAM, 900), text("OFF", 0, 16, 20, "#FFE49A", 800),
                 rotate=-12, filter=shadow(2, 2))


def sources():
    for name, thing in (("wallet", wallet), ("winnings", trophy), ("gift", gift), ("chips", chips),
                        ("hourglass", hourglass)):
        yield f"{name}.svg", staged(thing())
    for name, thing in (("phone", phone), ("bank", bank)):
        yield f"{name}.svg", centred(112, 112, group(thing(), filter=shadow(2, 2)))
    yield "go.svg", centred(56, 56, circle(0, 0, 24, GOLD_FILL), group(icon("next", 28, ON_GOLD), at=(1, 0)))
    yield "done.svg", centred(56, 56, circle(0, 0, 26, GREEN_FILL), icon("check", 32))
    yield "discount.svg", centred(120, 120, discount_seal())
    # An order's status: a pill 44 high in a touch 56 high, cut in nine at 30 x 27.
    for name, fill, edge in (("status", "#08041A", "#FF0D34C0"), ("status_pressed", "#FF0D3440", None),
                             ("status_plain", "#08041A", None)):
        yield f"{name}.svg", centred(72, 56, rect(-35, -21.25, 70, 42.5, fill, 21.25, stroke=edge,
                                                  stroke_width=1.5 if edge else None))

    rays = around(12, path("M0 0L-17-140H17Z", linear("#F2C66100", "#F2C66170")))
    yield "offer.svg", centred(320, 288, rays, group(wallet(), scale=1.3, filter=shadow(3, 3)),
                               group(discount_seal(), at=(96, -76), scale=0.9))
