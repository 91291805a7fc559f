"""The poster of each game in the room list: a telling hand over stacks of chips."""

from artlib.cards import card, fan, joker
from artlib.chips import CHIP_COLORS, chip, chip_stack
from artlib.rewards import glitter
from artlib.scenery import mandala
from artlib.suits import suit
from artlib.svg import centred, group, shadow

HANDS = {
    "teenpatti": [card(1, "club"), card(1, "heart"), card(1, "spade")],
    "joker": [card(13, "spade"), card(13, "diamond"), joker()],
    "ak47": [card(1, "spade"), card(13, "heart"), card(4, "club"), card(7, "diamond")],
    "rummy": [card(rank, "heart") for rank in (10, 11, 12, 13)],
}
STACKS = (("blue", -76, 124, 4), ("red", 72, 122, 5), ("black", -4, 140, 3))


# The chip that marks a game's table rows, with a suit in its middle.
ROW_CHIPS = {"teenpatti": ("red", "spade"), "joker": ("purple", "heart"), "ak47": ("orange", "diamond"),
             "rummy": ("green", "club")}


def sources():
    for name, (color, mark) in ROW_CHIPS.items():
        yield f"row_{name}.svg", centred(72, 72, group(chip(32, CHIP_COLORS[color]), filter=shadow(1.3, 1.3)),
                                         suit(mark, 26, CHIP_COLORS[color]))
    chips = group((group(chip_stack(38, CHIP_COLORS[color], height), at=(x, y)) for color, x, y, height in STACKS),
                  filter=shadow(4, 3))
    for name, hand in HANDS.items():
        yield f"{name}.svg", centred(288, 336, group(mandala(140), opacity=0.35),
                                     group(fan(hand, 42 / len(hand), 170), at=(0, -28), scale=0.92), chips,
                                     glitter((-112, -128, 10), (116, -116, 7)))
