"""Help pages as pictures, 960 wide, for the help view's page list: a heading, a few lines and example hands."""

from artlib.examples import fan, fan_width
from artlib.palette import CREAM, GAIN as GOOD, GOLD, GOLD_FILL, LOSS as BAD, MUTED, ON_GOLD
from artlib.svg import circle, document, group, rect, text

WIDTH, HEIGHT, GAP = 960, 392, 16
CARD_SCALE = 0.7

# Heading, lines (each already short enough for the page), and examples as (cards, caption, colour).
RUMMY = [
    ("The aim", [
        "Arrange your 13 cards in sequences and sets of three or more cards.",
        "At least two groups must be sequences, and one of those must be pure.",
    ], [("Qs Ks As", "Pure sequence", GOOD), ("4d 5d 7c*", "Sequence", GOOD), ("9h 9s 9d", "Set", GOOD),
        ("2c 3c 4c 5c", "Pure sequence", GOOD)]),
    ("Sequences", [
        "Three or more cards of one suit in a row. A pure one needs no wild card to fill it.",
        "The ace is low or high, but a run never goes on from the king to the two.",
    ], [("Jc Qc Kc Ac", "Pure", GOOD), ("9h red* Jh", "With a joker", GOOD), ("3c 4h 5c", "Mixed suits", BAD),
        ("Ks As 2s", "King to two", BAD)]),
    ("Sets", [
        "Three or four cards of one rank, each of a different suit.",
        "A wild card may stand in for a missing suit, but no card may appear twice.",
    ], [("9s 9h 9c", "Three suits", GOOD), ("Ks Kh Kc Kd", "Four suits", GOOD), ("5d 5c 7h*", "With a wild card", GOOD),
        ("5s 5s 5h", "Same card twice", BAD)]),
    ("Points", [
        "Cards outside valid groups count against you, up to 80 points in all.",
        "Aces and court cards count 10, the others their number, and wild cards 0.",
    ], [("As Kh Qc", "10 points each", MUTED), ("2d 5c 9h", "16 points", MUTED), ("7c* red*", "0 points", GOOD),
        ("Kc 8d 3s", "21 points", BAD)]),
]

TEEN_PATTI = [
    ("The best hands", [
        "Three cards of one rank beat everything. Three aces are the best hand.",
        "Next come three in a row of one suit, then three in a row of any suits.",
    ], [("As Ah Ac", "1. Set", GOOD), ("9h 10h Jh", "2. Pure run", GOOD), ("5c 6d 7s", "3. Run", GOOD)]),
    ("The other hands", [
        "Three cards of one suit beat a pair, and a pair beats the highest card.",
        "Between hands of one kind the higher cards win. The ace ranks highest.",
    ], [("3d 8d Kd", "4. Color", MUTED), ("Qs Qh 4c", "5. Pair", MUTED), ("Ac 9d 5s", "6. High card", MUTED)]),
    ("Blind or seen", [
        "Playing blind, you bet the stake without looking at your cards.",
        "Once you have seen them, each bet, a chaal, is twice the blind stake.",
    ], [("back back back", "Blind: the stake", MUTED), ("Kd Kc 6h", "Seen: twice the stake", MUTED)]),
]


def hand_width(words):
    return fan_width(words, CARD_SCALE)


def hand(words, x, y):
    """Centred on (x, y)."""
    return group(*fan(words), at=(x, y), scale=CARD_SCALE)


def page(number, heading, lines, examples):
    parts = [rect(0, 0, WIDTH, HEIGHT - GAP, "#0F082499", 20, stroke="#FFFFFF14", stroke_width=1),
             circle(52, 52, 22, GOLD_FILL), text(number, 52, 52, 24, ON_GOLD),
             text(heading, 90, 52, 30, GOLD, anchor="start")]
    parts += [circle(44, 108 + 36 * row, 5, GOLD) for row in range(len(lines))]
    parts += [text(words, 62, 108 + 36 * row, 22, CREAM, weight=400, anchor="start") for row, words in enumerate(lines)]
    gap = (WIDTH - sum(hand_width(words) for words, _, _ in examples)) / (len(examples) + 1)
    left = gap
    for words, caption, color in examples:
        x = left + hand_width(words) / 2
        parts += [hand(words, x, 248), text(caption, x, 342, 22, color, weight=600)]
        left += hand_width(words) + gap
    return document(WIDTH, HEIGHT, parts)


def sources():
    for name, pages in (("rummy", RUMMY), ("teenpatti", TEEN_PATTI)):
        for number, (heading, lines, examples) in enumerate(pages, 1):
            yield f"{name}_{number}.svg", page(number, heading, lines, examples)
