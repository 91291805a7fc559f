"""The Rummy table, and the marks of its three card zones."""

import math

from artlib.palette import GOLD, GOLD_FILL, ON_GOLD
from artlib.prizes import crown
from artlib.scenery import mandala
from artlib.suits import suit
from artlib.svg import (around, blur, centred, circle, clip, define, element, group, line, linear, radial, rect, shadow,
                        text)

PRINT = "#D8FFE9"
# The corners are kept tight enough for a full hand to sit inside the felt near its lower edge.
WIDTH, RADIUS = 1232, 144
# One table for a 16:9 screen, and taller ones for 16:10 and 4:3, each 164 short of its screen's height.
HEIGHTS = {"table": 556, "table_16x10": 636, "table_4x3": 796}
ZONE_WIDTH, ZONE_HEIGHT = 90, 121


def outline(height, inset, fill="none", **attributes):
    """The outline of a table so high, so many pixels inside its outer edge."""
    width, height = WIDTH - 2 * inset, height - 2 * inset
    return rect(-width / 2, -height / 2, width, height, fill, RADIUS - inset, **attributes)


def grain(frequency, strength):
    """For `filter=`: dark specks, or streaks if the two frequencies differ, inside the shape."""
    return define(
        "filter", element("feTurbulence", type="fractalNoise", baseFrequency=frequency, numOctaves=2, seed=7),
        element("feColorMatrix", values=f"0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  {strength} 0 0 0 {-strength / 3}"),
        element("feComposite", in2="SourceGraphic", operator="in"), x=0, y=0, width=1, height=1)


def rail(height):
    def oval(*args, **attributes):
        return outline(height, *args, **attributes)

    length = 2 * (WIDTH + height - 4 * RADIUS) + math.tau * (RADIUS - 12)
    studs = {"stroke_linecap": "round", "stroke_dasharray": f"0 {length / 70:.3f}"}
    return [
        group(oval(0, "#000", filter=blur(10), opacity=0.6), at=(0, 12)),
        group(oval(0, "#1E0D06"), at=(0, 7)),
        oval(0, linear("#83492A", (0.5, "#58301A"), "#3C1D0E")),
        oval(0, "#000", filter=grain("0.006 0.3", 0.7)),
        oval(7, stroke=linear("#FFD9A870", "#FFD9A818"), stroke_width=5, filter=blur(2.5)),
        oval(0.75, stroke=linear("#C98B55", "#2E160B"), stroke_width=1.5),
        oval(12, stroke="#1E0D06A0", stroke_width=6.5, **studs), oval(12, stroke="#E9BC5C", stroke_width=4, **studs),
    ]


def felt(height):
    def oval(*args, **attributes):
        return outline(height, *args, **attributes)

    corners = zip((-420, -384, 384, 420), ("spade", "heart", "club", "diamond"))
    return [
        oval(24, radial("#1FA074", (0.55, "#127550"), "#07452F", at=(0.5, 0.4), radius=0.62)),
        oval(24, "#000", filter=grain("0.85", 0.28)),
        group(group(mandala(215, PRINT, 1.5), at=(0, 10), opacity=0.075),
              oval(22, stroke="#000", stroke_width=22, filter=blur(9), opacity=0.55), clip_path=clip(oval(24, "#000"))),
        oval(52, stroke=GOLD, stroke_width=1.5, opacity=0.24),
        oval(59, stroke=GOLD, stroke_width=2, stroke_linecap="round", stroke_dasharray="0 9", opacity=0.2),
        group((group(suit(name, 24, PRINT), at=(x, -32)) for x, name in corners), opacity=0.13),
        oval(24, stroke=GOLD_FILL, stroke_width=3.5),
    ]


def zone(grow=0, fill="none", **attributes):
    width, height = ZONE_WIDTH + 2 * grow, ZONE_HEIGHT + 2 * grow
    return rect(-width / 2, -height / 2, width, height, fill, 8 + grow, **attributes)


def sources():
    for name, height in HEIGHTS.items():
        yield f"{name}.svg", centred(1280, height + 84, rail(height), felt(height))
    yield "zone.svg", centred(96, 128, zone(-1, "#03261A55", stroke=PRINT + "50", stroke_width=1.5))
    yield "finish.svg", centred(
        96, 128, zone(-1, "#03261A55", stroke=PRINT + "80", stroke_width=2, stroke_dasharray="8 6"),
        group(circle(0, 0, 17, "none", stroke=PRINT, stroke_width=2), line("M-7 0L-2 5.5 7.5-5.5", PRINT, 3),
              at=(0, -16), opacity=0.55),
        text("Finish", 0, 24, 19, PRINT + "B0", weight=600))
    yield "marker.svg", centred(128, 160, zone(4, stroke="#FFE49A", stroke_width=4, filter=shadow(4, 0, GOLD, 1)))
    yield "pot_glow.svg", centred(320, 320, circle(0, 0, 160, radial(GOLD + "70", GOLD + "00")),
                                  around(24, line("M0-92V-112", GOLD + "50", 2)))
    yield "win_badge.svg", centred(120, 56, rect(-56, -19, 112, 38, GOLD_FILL, 19, filter=shadow(2, 1.5)),
                                   group(crown(26, ON_GOLD, jewels=False), at=(-29, 0)), text("WIN", 14, 0, 22, ON_GOLD, 800))
