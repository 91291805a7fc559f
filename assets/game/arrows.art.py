"""The arrows that point to the seat from which a tile was claimed."""

from artlib.palette import DARK_GOLD, GOLD_FILL
from artlib.svg import centred, group, path


def sources():
    arrow = path("M0-18L17 2H7V18H-7V2H-17Z", GOLD_FILL, stroke=DARK_GOLD, stroke_width=2)
    for quarter, direction in enumerate(("up", "right", "down", "left")):
        yield f"chuDir_{direction}.svg", centred(44, 44, group(arrow, rotate=90 * quarter))
