"""The six faces of a die."""

from artlib.palette import INK, RED
from artlib.svg import centred, circle, darker, lighter, linear, radial, rect, shadow

DIAGONAL = [(-1, -1), (1, 1)]
CORNERS = [*DIAGONAL, (1, -1), (-1, 1)]
PIPS = {1: [(0, 0)], 2: DIAGONAL, 3: [*DIAGONAL, (0, 0)], 4: CORNERS, 5: [*CORNERS, (0, 0)], 6: [*CORNERS, (-1, 0), (1, 0)]}


def die(value):
    color = RED if value in (1, 4) else INK
    hollow = linear(darker(color, 0.3), lighter(color, 0.2))
    return centred(96, 96,
                   rect(-39, -39, 78, 78, linear("#F1E9D6", "#BDB094"), 17, filter=shadow(3, 2)),
                   rect(-36, -37, 72, 71, radial("#FFFFFF", "#F2EAD8", at=(0.4, 0.3), radius=0.8), 15),
                   (circle(19 * x, 19 * y - 1, 13 if value == 1 else 7.5, hollow) for x, y in PIPS[value]))


def sources():
    for value in PIPS:
        yield f"shaizi{value}.svg", die(value)
