"""Draws bitmap fonts."""

import math
import string

from artlib import svg
from artlib.typeface import advance

from . import checks as c
from .pictures import pack

_RECIPE = c.record({"size": c.positive, "fill": c.gradient, "outline": c.outline, "characters": c.text},
                   required=["size", "fill"])
_CHARACTERS = string.digits + string.ascii_letters + " +-.,:/%₹"
_WEIGHT = 800
_CAP_HEIGHT = 0.73


def bitmap_font(recipe):
    """Returns the texture as SVG, the line height and { character: [x, y, width, height, advance] }."""
    _RECIPE(recipe)
    size = recipe["size"]
    outline_color, outline_width = recipe.get("outline", ("#000000", 0))
    margin = math.ceil(outline_width) + 1
    height = math.ceil(size * 1.2) + 2 * margin
    advances = {char: advance(char, size, _WEIGHT) for char in recipe.get("characters", _CHARACTERS)}
    sheet_size, cells = pack({char: (math.ceil(width) + 2 * margin, height) for char, width in advances.items()})

    colors = recipe["fill"] if isinstance(recipe["fill"], list) else [recipe["fill"]] * 2
    half_cap = size * _CAP_HEIGHT / 2
    # One gradient in the cell's space, so that "." and "-" match the digits beside them.
    fill = svg.linear(*colors, span=(0, -half_cap, 0, half_cap))
    glyphs = [svg.group(svg.text(char, 0, 0, size, fill, weight=_WEIGHT, outline=(outline_color, outline_width)),
                        at=(x + w / 2, y + h / 2))
              for char, (x, y, w, h) in cells.items()]
    metrics = {char: [*cell, round(advances[char] + outline_width * 0.75)] for char, cell in cells.items()}
    return svg.document(*sheet_size, *glyphs), height, metrics
