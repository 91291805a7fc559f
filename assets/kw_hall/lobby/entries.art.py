"""What the lobby's buttons show: the Rummy tile and the pictures of the bottom bar."""

from artlib.cards import card, fan, joker
from artlib.chips import CHIP_COLORS, chip_stack, coin, coin_stack
from artlib.icons import icon
from artlib.logo import lettering
from artlib.palace import glow
from artlib.palette import CREAM, DARK_GOLD, GOLD, GOLD_FILL, GREEN_FILL, ON_GOLD, RED_FILL
from artlib.scenery import mandala, rays
from artlib.suits import suit
from artlib.svg import centred, circle, clip, group, line, linear, mirrored, path, radial, rect, shadow

DETAIL = 1.5


def picture(width, height, *parts):
    return centred(round(width * DETAIL), round(height * DETAIL), parts, scale=DETAIL)


def rummy_tile():
    felt = rect(-236, -176, 472, 376, radial("#26B582", "#053A28", at=(0.5, 0.3), radius=0.8), 26)
    corner = group(mandala(54, GOLD, 1.2), opacity=0.5)
    hand = fan([card(10, "heart"), card(11, "heart"), card(12, "heart"), card(13, "heart"), joker("black")], 14, 240)
    return [
        rect(-252, -192, 504, 408, linear("#8A4E2A", "#2E160B"), 40, stroke=GOLD_FILL, stroke_width=5, filter=shadow(9, 6, opacity=0.7)),
        rect(-244, -184, 488, 392, "none", 33, stroke=GOLD, stroke_width=3.5, stroke_dasharray="0.1 14", stroke_linecap="round"),
        felt, group(group(rays(330, count=22), at=(0, -50), opacity=0.4), glow(0, -60, 230, "#FFF0B8", 0.4),
                    mirrored(group(corner, at=(236, -176))), clip_path=clip(felt)),
        rect(-236, -176, 472, 376, "none", 26, stroke=GOLD_FILL, stroke_width=3),
        group(hand, at=(0, -130), scale=1.06),
        [group(chip_stack(32, CHIP_COLORS[color], count), at=(x, y), filter=shadow(3, 3))
         for x, y, color, count in ((-192, 178, "blue", 6), (192, 178, "red", 5))],
        group(lettering("RUMMY", 92), at=(0, 14), filter=shadow(5, 4)),
        mirrored(line("M140 80H190", GOLD, 1.5), group(suit("diamond", 13, GOLD_FILL), at=(128, 80)))]


def identity_card():
    return [rect(-32, -23, 62, 44, linear("#FFFFFF", "#E6DCC4"), 7), path("M-32-12v-4q0-7 7-7h48q7 0 7 7v4Z", "#2D6FD2"),
            circle(-17, -2, 6, "#6C3FC5"), path("M-27 15q0-10 10-10t10 10Z", "#6C3FC5"), line("M-1-3H21M-1 5H10", "#9A92B3", 3),
            circle(22, 16, 13, GOLD_FILL), group(icon("edit", 17, ON_GOLD), at=(22, 16))]


def wallet():
    return [group(rect(-22, -14, 44, 28, GREEN_FILL, 3, stroke="#C8F5D8", stroke_width=1.5), at=(-5, -14), rotate=-14),
            group(coin(13), at=(15, -17)), rect(-30, -13, 58, 42, linear("#C2743C", "#6B3A1F"), 8),
            rect(-25, -8, 48, 32, "none", 5, stroke="#FFD9A090", stroke_width=1.2, stroke_dasharray="3 3"),
            rect(9, 0, 23, 16, GOLD_FILL, 7), circle(18, 8, 3, DARK_GOLD)]


def headset():
    return [line("M-25 2v-3a25 25 0 0 1 50 0v3", GOLD, 6), rect(-16, -13, 32, 25, CREAM, 9), path("M-9 10v9l10-9Z", CREAM),
            [circle(x, 0, 2.6, "#6C3FC5") for x in (-8, 0, 8)], line("M26 14q0 13-18 13", GOLD, 3), rect(0, 23, 12, 8, CREAM, 4),
            mirrored(rect(20, -6, 12, 24, RED_FILL, 6))]


def envelope():
    return [rect(-31, -21, 62, 44, linear("#FFF6E0", "#E6C98A"), 6), line("M-29 21L-6 0M29 21L6 0", "#B8924A", 1.5),
            path("M-30-18Q-29-21-25-21H25Q29-21 30-18L0 7Z", linear("#FFFFFF", "#FFE9B8"), stroke="#B8924A", stroke_width=1.2),
            circle(0, 5, 9.5, RED_FILL), group(suit("spade", 10, "#FFE49A"), at=(0, 5))]


def cash():
    return [group(coin_stack(19, 8), at=(-13, 20)), group(coin_stack(19, 4), at=(16, 14)), group(coin(18), at=(11, 13), rotate=10)]


def crest():
    """The plate under the logo. It hangs from the top bar, whose edge is at y = 0."""
    edge = "M-200 0C-150 0-168 40-120 40H-24Q-6 40 0 48Q6 40 24 40H120C168 40 150 0 200 0"
    return [path(edge + "V-3H-200Z", linear("#2A1760", "#1C1040")), line(edge, "#D9A04A", 2)]


def sources():
    yield "crest.svg", picture(400, 104, crest())
    yield "rummy.svg", picture(544, 480, rummy_tile())
    for name, art in (("kyc", identity_card), ("withdraw", wallet), ("service", headset), ("mail", envelope), ("cash", cash)):
        yield f"{name}.svg", picture(80, 72, group(art(), filter=shadow(2, 2, opacity=0.6)))
