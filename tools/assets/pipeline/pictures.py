"""Rasterises SVG, and packs the results into sheets."""

import base64
import math
import struct
from pathlib import Path

from .errors import AssetError
from .jobs import run_program

DEPENDS_ON = ["rsvg-convert"]
PADDING = 2
MAX_SHEET_SIDE = 4096


def rasterise(svg):
    if "feDropShadow" in svg:
        raise AssetError("rsvg-convert drops what uses feDropShadow; use blur, offset and merge")
    return run_program(["rsvg-convert", "--unlimited"], svg.encode())


def png_size(path):
    with open(path, "rb") as file:
        return struct.unpack(">II", file.read(24)[16:])


def pack(sizes):
    """Places { name: (width, height) } on shelves. Returns the sheet's size and { name: [x, y, width, height] }."""
    area = sum((w + PADDING) * (h + PADDING) for w, h in sizes.values())
    width = max([math.ceil(math.sqrt(area) * 1.1), *(w for w, _ in sizes.values())]) + 2 * PADDING
    x, y, shelf = PADDING, PADDING, 0
    frames = {}
    for name, (w, h) in sorted(sizes.items(), key=lambda item: (-item[1][1], item[0])):
        if x + w + PADDING > width:
            x, y, shelf = PADDING, y + shelf + PADDING, 0
        frames[name] = [x, y, w, h]
        x += w + PADDING
        shelf = max(shelf, h)
    height = y + shelf + PADDING
    if max(width, height) > MAX_SHEET_SIDE:
        raise AssetError(f"the sheet would be {width} x {height}; the limit is {MAX_SHEET_SIDE}")
    return (width, height), frames


def compose(size, placed):
    """Draws [(PNG file, [x, y, width, height])] on one texture."""
    images = "".join(
        f'<image x="{x}" y="{y}" width="{w}" height="{h}" '
        f'href="data:image/png;base64,{base64.b64encode(Path(file).read_bytes()).decode()}"/>\n'
        for file, (x, y, w, h) in placed)
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}">{images}</svg>'
    return run_program(["rsvg-convert", "--unlimited"], svg.encode())
