"""The Teen Patti table, its chips, and the captions and tags that stand on it."""

from artlib.chips import chip
from artlib.icons import icon
from artlib.palette import CREAM, GOLD, GOLD_FILL
from artlib.prizes import crown
from artlib.scenery import mandala
from artlib.suits import suit
from artlib.svg import (blur, centred, circle, clip, darker, group, lighter, line, linear, mirrored, pattern, radial,
                        rect, ring, shadow, star, text)
from artlib.typeface import advance

WIDTH, RADIUS = 1120, 238
# One table for a 16:9 screen, and taller ones for 16:10 and 4:3, each 244 short of its screen's height: the ends keep
# their curve and the sides grow straight.
HEIGHTS = {"img_table": 476, "img_table_16x10": 556, "img_table_4x3": 716}
# Each goes with the outline of its slot's face value.
CHIPS = ("#8C7B6B", "#C9803F", "#2F9A45", "#2D6FD2", "#8A45C9", "#E8901F", "#2A2636", "#E0364A")
CAPTIONS = {"Blind": "Blind", "chaal": "Chaal", "Pack": "Pack", "Show": "Show", "Side_Show": "Side Show"}
RINGS = {"countdown": "#3FCB7C", "countdown3": "#F7B733", "countdown2": "#F2404F"}


def outline(height, inset, fill, **attributes):
    """The outline of a table so high, so many pixels inside its outer edge."""
    width, height = WIDTH - 2 * inset, height - 2 * inset
    return rect(-width / 2, -height / 2, width, height, fill, RADIUS - inset, **attributes)


def table(height):
    def oval(*args, **attributes):
        return outline(height, *args, **attributes)

    weave = pattern(6, 6, line("M0 6L6 0", "#000000", 0.6))
    return [
        group(oval(0, "#00000099", filter=blur(10)), at=(0, 12)),
        oval(0, linear("#7A4424", "#2E160B")), oval(5, "none", stroke="#FFFFFF1C", stroke_width=3),
        oval(11, "none", stroke=GOLD + "70", stroke_width=3, stroke_dasharray="0.1 22", stroke_linecap="round"),
        oval(22, radial("#A81C38", (0.6, "#7A1029"), "#470716", radius=0.62)), oval(22, weave, opacity=0.14),
        group(oval(20, "none", stroke="#00000090", stroke_width=14, filter=blur(7)), clip_path=clip(oval(22, "#000"))),
        oval(22, "none", stroke=GOLD_FILL, stroke_width=3), oval(58, "none", stroke=GOLD + "2A", stroke_width=1.5),
        group(mandala(170), scale=(1.5, 0.9), opacity=0.08),
    ]


def badge(words, emblem):
    """Printed on the felt."""
    half = (advance(words, 30, 900) + 4 * len(words)) / 2
    return group(text(words, 2, 0, 30, GOLD, 900, letter_spacing=4),
                 mirrored(group(emblem, at=(half + 24, 0)), line(f"M{half + 46} 0h36", GOLD, 1.5)), opacity=0.5)


def pot_chip(color):
    return group(chip(27, color), circle(0, 0, 20.5, radial(lighter(color, 0.1), darker(color, 0.2))),
                 ring(0, 0, 20.5, "#FFFFFFB0", 1), filter=shadow(1.5, 1.5, opacity=0.6))


def bet_tag(words, top, bottom):
    return centred(76, 28, rect(-37, -13, 70, 26, linear(top, bottom), 13, stroke="#FFFFFF80", stroke_width=1),
                   text(words, -2, 0, 18, "#FFFFFF"))


def lost():
    band = linear("#0F082400", (0.2, "#0F0824E6"), (0.8, "#0F0824E6"), "#0F082400", to=(1, 0))
    edge = linear("#BFB2D900", "#BFB2D9", "#BFB2D900", to=(1, 0))
    return [rect(-250, -44, 500, 88, band), [rect(-250, y, 500, 2, edge) for y in (-44, 42)],
            text("YOU LOSE", 0, 0, 44, linear("#FFFFFF", "#A99CC8"), 900, letter_spacing=3)]


def sources():
    for name, height in HEIGHTS.items():
        yield f"{name}.svg", centred(WIDTH + 64, height + 88, table(height))
    yield "img_game_tp.svg", centred(400, 40, badge("TEEN PATTI", suit("spade", 22, GOLD)))
    yield "img_game_joker.svg", centred(400, 40, badge("JOKER", crown(26, GOLD, jewels=False)))
    yield "img_game_ak.svg", centred(400, 40, badge("AK47", star(0, 0, 13, GOLD)))
    yield "icon_switchtable.svg", centred(36, 36, icon("switch"))
    yield "icon_switchtable-2.svg", centred(36, 36, icon("switch", color="#8479A3"))
    yield "bg_blind.svg", bet_tag("Blind", "#4C8DF0", "#2253AD")
    yield "bg_chaal.svg", bet_tag("Chaal", "#35B86F", "#117A42")
    yield "bg_lost.svg", centred(500, 88, lost())
    yield "bg_poker.svg", centred(96, 96, rect(-38, -38, 76, 76, "none", 16, stroke="#FFE49A", stroke_width=4,
                                               filter=shadow(4, 0, "#FFC83C", 1)))
    for number, color in enumerate(CHIPS, 1):
        yield f"img_game_chip_{number}.svg", centred(64, 64, pot_chip(color))
    for name, color in RINGS.items():
        yield f"img_game_{name}.svg", centred(128, 128, ring(0, 0, 59, "#0F0824", 10), ring(0, 0, 59, color, 8))
    # The kit's button captions: bold 24, plain, and the kit's grey while the button is disabled.
    for name, words in CAPTIONS.items():
        for state, fill in enumerate(("#9A92B3", CREAM), 1):
            yield f"txt_game_{name}_{state}.svg", centred(round(advance(words, 24, 700)) + 8, 32,
                                                          text(words, 0, 0, 24, fill, 700))
