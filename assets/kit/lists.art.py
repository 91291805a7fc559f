"""What an empty list shows."""

from artlib.palette import GOLD, MUTED
from artlib.svg import centred, circle, ellipse, group, line, linear, rect, ring, sparkle


def sources():
    sheet = group(rect(-38, -50, 76, 100, linear("#5B3FA8", "#3A2478"), 10, stroke="#BFB2D960", stroke_width=2),
                  line("M-22-28h44M-22-10h44M-22 8h24", MUTED, 5, opacity=0.55), rotate=-6)
    glass = group(line("M15 15l17 17", GOLD, 8), circle(0, 0, 21, "#1C1040D0"), ring(0, 0, 21, GOLD, 5),
                  line("M-11-4a12 12 0 0 1 8-8", "#FFF6E0", 2.5, opacity=0.7), at=(30, 22))
    yield "empty.svg", centred(176, 136, ellipse(0, 58, 62, 7, "#00000040"), group(sheet, at=(-6, -4)), glass,
                               sparkle(62, -36, 9, GOLD), sparkle(-66, 8, 6, MUTED))
