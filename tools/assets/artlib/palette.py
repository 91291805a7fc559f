"""The colours and fills that all the art shares."""

from .svg import linear

CREAM = "#FFF6E0"
MUTED = "#BFB2D9"
INK = "#1D1A26"
NIGHT = "#0F0824"
GOLD = "#F2C661"
DARK_GOLD = "#9A6212"
ON_GOLD = "#3A2406"
RED = "#D22B3F"
# As the kit's "gain" and "loss" labels: what counts for the player, and what counts against.
GAIN = "#56E39A"
LOSS = "#FF8590"

GOLD_FILL = linear("#FFE49A", "#D99A2B")
PURPLE_FILL = linear("#5335A0", "#2E1A66")
GREEN_FILL = linear("#3FCB7C", "#148A4B")
RED_FILL = linear("#F2606C", "#B31F35")
