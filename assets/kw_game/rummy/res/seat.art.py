"""The turn clock in its three stages, the avatar's shape and the chip that carries winnings."""

from artlib.chips import CHIP_COLORS, chip
from artlib.svg import centred, circle, group, ring, shadow

CLOCK_COLORS = ("#39FF61", "#FFF239", "#FF3939")


def sources():
    for stage, color in enumerate(CLOCK_COLORS, 1):
        yield f"countdown{stage}.svg", centred(112, 112, ring(0, 0, 48, color, 6, filter=shadow(2, 0, color, 0.7)))
    yield "headMask.svg", centred(128, 128, circle(0, 0, 63.5, "#FFFFFF"))
    yield "icon_chip_big.svg", centred(72, 72, group(chip(30, CHIP_COLORS["red"], "₹"), filter=shadow(2, 2)))
