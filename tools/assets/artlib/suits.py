"""The four suit marks."""

from .palette import INK, RED
from .svg import circle, group, path

SUITS = ("diamond", "club", "heart", "spade")

_STEM = "M-3 14C-4 32-9 42-19 50H19C9 42 4 32 3 14Z"
_OUTLINES = {
    "diamond": "M0-50Q17-22 40 0Q17 22 0 50Q-17 22-40 0Q-17-22 0-50Z",
    "heart": "M0 47C-12 28-48 7-48-21C-48-50-9-55 0-25C9-55 48-50 48-21C48 7 12 28 0 47Z",
    "spade": "M0-50C12-31 46-14 46 11C46 36 13 41 0 17C-13 41-46 36-46 11C-46-14-12-31 0-50Z",
}


def suit_color(name):
    return RED if name in ("diamond", "heart") else INK


def suit(name, height, fill=None):
    """Centred on the origin."""
    fill = fill or suit_color(name)
    if name == "club":
        body = [circle(x, y, 23, fill) for x, y in ((0, -26), (-25, 10), (25, 10), (0, -3))]
    else:
        body = path(_OUTLINES[name], fill)
    return group(name in ("club", "spade") and path(_STEM, fill), body, scale=height / 100)
