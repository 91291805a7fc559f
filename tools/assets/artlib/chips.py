"""Chips and coins, centred on the origin."""

import math

from .palette import CREAM, DARK_GOLD, INK
from .svg import around, circle, clip, darker, group, lighter, line, linear, path, radial, rect, ring, text

CHIP_COLORS = {"blue": "#2D6FD2", "green": "#148A4B", "red": "#D22B3F", "purple": "#6C3FC5", "black": "#2A2636",
               "orange": "#E8801F", "teal": "#139AA3", "pink": "#D6418F"}


def chip(radius, color, label=""):
    """Seen from above."""
    return group(
        circle(0, 0, 50, radial(lighter(color, 0.2), darker(color, 0.15), at=(0.4, 0.3), radius=0.8)),
        around(8, path("M-7.5-49.4Q0-50.6 7.5-49.4L5.8-37.5Q0-38.5-5.8-37.5Z", "#FFFFFF")),
        group(around(8, circle(0, -43.5, 1.7, "#FFFFFFB0")), rotate=22.5),
        ring(0, 0, 49.3, "#00000040", 1.4),
        circle(0, 0, 33.5, darker(color, 0.3)),
        circle(0, 0, 31, linear("#FFFFFF", "#F3E6C6")),
        ring(0, 0, 27.5, color, 1.2, stroke_dasharray="4.3 2.9", opacity=0.55),
        label and text(label, 0, 0, min(30, 72 / len(str(label))), INK, weight=800),
        scale=radius / 50)


def _stack(radius, count, thickness, edge, top):
    body = f"M-50 0v{thickness}a50 21 0 0 0 100 0v{-thickness}Z"
    shading = linear("#00000055", (0.3, "#FFFFFF22"), (0.6, "#00000000"), "#00000066", to=(1, 0))
    return group((group(edge(body, i), path(body, shading, stroke="#00000050", stroke_width=0.8),
                        group(top, scale=(1, 0.42)), at=((i * 7 % 5 - 2) * 0.9, -thickness * (i + 1)))
                  for i in range(count)), scale=radius / 50)


def chip_stack(radius, color, count):
    """Seen from the side; the origin is the middle of its foot."""
    def edge(body, index):
        spots = (50 * math.sin(math.radians(angle + index * 17 % 45)) for angle in range(-90, 60, 45))
        stripes = (rect(x - 6 + abs(x) / 16, 0, 12 - abs(x) / 8, 34, CREAM) for x in spots)
        return path(body, darker(color, 0.1)) + group(stripes, clip_path=clip(path(body, "#000")))
    return _stack(radius, count, 11, edge, chip(50, color))


def coin(radius, mark="₹"):
    return group(
        circle(0, 0, 50, linear("#FFF0B8", "#C4841A", to=(0.5, 1))),
        ring(0, 0, 49, DARK_GOLD, 2, opacity=0.6),
        circle(0, 0, 39, linear("#D99A2B", "#FFE08A", to=(0.5, 1))),
        circle(0, 0, 36, radial("#FFE08A", "#E8AE3C", at=(0.4, 0.3), radius=0.8)),
        around(24, circle(0, -44, 1.3, "#A86E1480")),
        text(mark, 0, 2, 54, "#FFF6CF", weight=800), text(mark, 0, 0, 54, DARK_GOLD, weight=800),
        line("M-36-26A44 44 0 0 1-8-43.5", "#FFFFFFB0", 3),
        scale=radius / 50)


def coin_stack(radius, count):
    """Seen from the side; the origin is the middle of its foot."""
    return _stack(radius, count, 10, lambda body, _: path(body, "#DDA232"), coin(50))
