"""Example hands for the rule pages, written as "10s Js red*": ranks with suits, jokers by colour, "*" for wild."""

from . import cards
from .palette import GOLD, GOLD_FILL, PURPLE_FILL
from .svg import centred, circle, clip, group, rect, shadow, star

SUITS = {"d": "diamond", "c": "club", "h": "heart", "s": "spade"}
RANKS = {"A": 1, "J": 11, "Q": 12, "K": 13}
STEP, MARGIN = 50, 16


def draw_card(word, covered):
    name = word.rstrip("*")
    if name == "back":
        face = cards.back()
    elif name in cards.COLORS:
        face = cards.joker(name)
    else:
        face = cards.card(RANKS.get(name[:-1]) or int(name[:-1]), SUITS[name[-1]])
    if covered and name != "back":
        # A sliver of the figure would show beside the next card; a back has no figure.
        face = group(face, group(cards.blank_face(), clip_path=clip(rect(-25, -48, 90, 130, "#000"))))
    if name == word:
        return face
    return group(face, cards.card_shape("#F0F0A0", style="mix-blend-mode:multiply"),
                 circle(-41, 62, 16, PURPLE_FILL, stroke=GOLD, stroke_width=1.5), star(-41, 62.5, 11, GOLD_FILL))


def fan_width(words, scale):
    return (cards.WIDTH + STEP * (len(words.split()) - 1)) * scale


def fan(words):
    """The cards of a hand at full size, each over the one before it, centred on the origin."""
    hand = words.split()
    last = len(hand) - 1
    return [group(draw_card(word, i < last), at=(STEP * (i - last / 2), 0), filter=shadow(3, 1))
            for i, word in enumerate(hand)]


def example_width(words, scale=0.8):
    return round(fan_width(words, scale)) + MARGIN


def draw_example(words, scale=0.8):
    return centred(example_width(words, scale), round(cards.HEIGHT * scale) + MARGIN, fan(words), scale=scale)
