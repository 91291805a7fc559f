"""The parts from which the tables put a card together."""

from artlib import cards
from artlib.courts import court
from artlib.palette import GOLD, GOLD_FILL, PURPLE_FILL
from artlib.suits import SUITS, suit
from artlib.svg import blur, centred, circle, greyscale, group, star

CARD = (cards.WIDTH, cards.HEIGHT)
PICTURE = (84, 124)


def sources():
    yield "poker_face.svg", centred(*CARD, cards.blank_face())
    yield "poker_shadow.svg", centred(cards.WIDTH + 16, cards.HEIGHT + 16,
                                      group(cards.card_shape("#000", filter=blur(2.5)), at=(-1, 1.5), opacity=0.36))
    yield "poker_back.svg", centred(*CARD, cards.back())
    yield "poker_back_grey.svg", centred(*CARD, group(cards.back(), filter=greyscale()))
    yield "poker_mask.svg", centred(*CARD, cards.card_shape("#F2C66155", stroke="#D99A2B", stroke_width=1))
    yield "poker_wild.svg", centred(34, 34, circle(0, 0, 16, PURPLE_FILL, stroke=GOLD, stroke_width=1.5),
                                    star(0, 0.5, 11, GOLD_FILL))
    for name in SUITS:
        yield f"poker_{name}_small.svg", centred(32, 32, suit(name, 30))
        yield f"poker_{name}_big.svg", centred(*PICTURE, cards.big_suit(name))
    for scheme, color in cards.COLORS.items():
        for rank in range(1, 14):
            yield f"poker_{scheme}_{rank}.svg", centred(46, 36, cards.rank_mark(rank, color))
        for figure in cards.COURTS.values():
            yield f"poker_{scheme}_{figure}.svg", centred(*PICTURE, court(figure, scheme))
        yield f"poker_{scheme}_joker1.svg", centred(22, 88, cards.joker_mark(color))
        yield f"poker_{scheme}_joker2.svg", centred(*PICTURE, court("joker", scheme))
