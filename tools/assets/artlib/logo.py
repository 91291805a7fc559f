"""The game's logo, 520 x 240, centred on the origin."""

from .cards import card, fan
from .palette import CREAM, GOLD, GOLD_FILL
from .suits import suit
from .svg import group, line, linear, mirrored, shadow, sparkle, text


def lettering(words, size):
    """Raised gold letters, for titles."""
    def layer(y, fill, outline=None):
        return text(words, 0, y, size, fill, weight=900, outline=outline)
    depth = size / 18
    gold = linear("#FFF8D6", (0.45, "#FFD873"), (0.55, "#F0B23C"), "#D98A1E", span=(0, -size * 0.38, 0, size * 0.4))
    return group(layer(depth, "#1C0C3C", ("#1C0C3C", size / 9)), layer(0, "#1C0C3C", ("#1C0C3C", size / 9)),
                 layer(depth, "#8A4E0C", ("#8A4E0C", size / 50)), layer(0, gold, ("#FFF0B8", size / 90)))


def logo():
    hand = fan([card(12, "diamond"), card(13, "club"), card(1, "heart"), card(1, "spade")], step=19, pivot=190)
    return group(
        group(hand, at=(0, -48), scale=0.6),
        group(lettering("Zelqorix", 100), at=(0, 22), filter=shadow(5, 4)),
        text("RUMMY • TEEN PATTI", 0, 103, 18, CREAM, letter_spacing=3, outline=("#1C0C3C", 2.5)),
        mirrored(line("M158 103H215", GOLD, 1.5), group(suit("diamond", 13, GOLD_FILL), at=(148, 103))),
        sparkle(-196, -16, 15), sparkle(208, -8, 10))
