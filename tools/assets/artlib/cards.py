"""Playing cards and their parts, centred on the origin."""

from .courts import court
from .palette import GOLD, GOLD_FILL, INK, RED
from .scenery import mandala
from .suits import suit, suit_color
from .svg import circle, group, line, linear, pattern, radial, rect, shadow, text

WIDTH, HEIGHT = 130, 175
COLORS = {"red": RED, "black": INK}
COURTS = {11: "Jack", 12: "Queen", 13: "King"}


def card_shape(fill, **attributes):
    return rect(-WIDTH / 2 + 0.5, -HEIGHT / 2 + 0.5, WIDTH - 1, HEIGHT - 1, fill, 10, **attributes)


def blank_face():
    return card_shape(linear("#FFFFFF", "#F1ECE0"), stroke="#8E8778", stroke_width=1)


def back(light="#A8203F", dark="#5E0F26"):
    lattice = pattern(12, 12, line("M0 0L12 12M12 0L0 12", GOLD, 0.7))
    return group(
        blank_face(), rect(-58, -80.5, 116, 161, radial(light, dark, radius=0.75), 6),
        rect(-52, -74.5, 104, 149, lattice, 3, opacity=0.4),
        rect(-52, -74.5, 104, 149, "none", 3, stroke=GOLD, stroke_width=1.4),
        circle(0, 0, 43, dark), mandala(42, GOLD, 0.9), circle(0, 0, 21, dark, stroke=GOLD, stroke_width=1.6),
        suit("spade", 25, GOLD_FILL))


def rank_mark(rank, color):
    """Fits 46 x 36."""
    if rank == 10:
        return group(text("10", 1, 0, 37, color, letter_spacing=-2), scale=(0.92, 1))
    return text({1: "A", 11: "J", 12: "Q", 13: "K"}.get(rank, rank), 0, 0, 37, color)


def joker_mark(color):
    """Fits 22 x 88."""
    return group(text(letter, 0, 16.5 * (i - 2), 18, color, weight=800) for i, letter in enumerate("JOKER"))


def big_suit(name):
    """Stands low in the 84 x 124 that a court figure fills."""
    return group(suit(name, 70), at=(0, 17))


def _place(x, y, part):
    """At fractions of the face, from its lower left corner, as the card layouts do."""
    return group(part, at=((x - 0.5) * WIDTH, (0.5 - y) * HEIGHT))


def card(rank, suit_name):
    """A whole face; the ace is rank 1."""
    color = suit_color(suit_name)
    picture = court(COURTS[rank], "red" if color == RED else "black") if rank in COURTS else big_suit(suit_name)
    return group(blank_face(), _place(0.18, 0.85, rank_mark(rank, color)), _place(0.18, 0.65, suit(suit_name, 30)),
                 _place(0.64, 0.39, picture))


def joker(scheme="red"):
    return group(blank_face(), _place(0.13, 0.72, joker_mark(COLORS[scheme])),
                 _place(0.64, 0.39, court("joker", scheme)))


def fan(cards, step=16, pivot=170):
    """Spreads drawn cards `step` degrees apart, round a point `pivot` below the middle."""
    return group(group(group(face, at=(0, -pivot), filter=shadow(4, 2)), at=(0, pivot),
                       rotate=step * (i - (len(cards) - 1) / 2)) for i, face in enumerate(cards))
