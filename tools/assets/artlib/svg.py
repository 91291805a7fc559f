"""SVG as strings. y points down. Keyword arguments become attributes: `stroke_width=2` is stroke-width="2".

Gradients, filters and clips are plain values: `rect(0, 0, 9, 9, linear("#fff", "#000"), filter=shadow())`.
`document` adds the definitions of those that the picture uses.
"""

import hashlib
import math
import re
from html import escape

_definitions = {}


def _format(value):
    return f"{round(value, 3):g}" if isinstance(value, float) else str(value)


def _join(parts):
    """Parts may be strings, nested lists or generators of them, or None."""
    return "".join(part if isinstance(part, str) else _join(part) for part in parts if part)


def element(tag, *children, **attributes):
    pairs = "".join(f' {key.replace("_", "-")}="{_format(value)}"'
                    for key, value in attributes.items() if value is not None)
    return f"<{tag}{pairs}>{_join(children)}</{tag}>"


def define(tag, *children, **attributes):
    """Registers a gradient, filter, pattern, mask or clip, and returns the reference to it."""
    body = _join(children)
    name = "d" + hashlib.sha256(element(tag, body, **attributes).encode()).hexdigest()[:10]
    _definitions[name] = element(tag, body, id=name, **attributes)
    return f"url(#{name})"


def document(width, height, *parts, view=None):
    """A picture of that many pixels. `view` is the (x, y, width, height) that it shows, if not the pixels."""
    body = _join(parts)
    used = {}
    pending = [body]
    while pending:
        for name in re.findall(r"url\(#(\w+)\)", pending.pop()):
            if name in _definitions and name not in used:
                used[name] = _definitions[name]
                pending.append(used[name])
    box = " ".join(map(_format, view or (0, 0, width, height)))
    return element("svg", element("defs", used.values()), body, xmlns="http://www.w3.org/2000/svg",
                   width=width, height=height, viewBox=box)


def centred(width, height, *parts, scale=1):
    """A picture whose origin is its middle."""
    w, h = width / scale, height / scale
    return document(width, height, *parts, view=(-w / 2, -h / 2, w, h))


def group(*parts, at=None, rotate=0, scale=1, **attributes):
    """Scales, turns clockwise, then moves. `scale` may be (x, y)."""
    steps = []
    if at:
        steps.append(f"translate({_format(at[0])} {_format(at[1])})")
    if rotate:
        steps.append(f"rotate({_format(rotate)})")
    if scale != 1:
        steps.append(f"scale({' '.join(map(_format, scale if isinstance(scale, tuple) else (scale,)))})")
    return element("g", *parts, transform=" ".join(steps) or None, **attributes)


def mirrored(*parts):
    """The parts and their reflection in x = 0."""
    body = _join(parts)
    return body + group(body, scale=(-1, 1))


def around(count, *parts):
    """Copies of the parts, turned evenly round the origin."""
    body = _join(parts)
    return _join(group(body, rotate=360 * i / count) for i in range(count))


def polar(radius, degrees):
    """Clockwise from the top."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def rect(x, y, width, height, fill, radius=0, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius or None, fill=fill, **attributes)


def circle(x, y, radius, fill, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ring(x, y, radius, color, width, **attributes):
    return circle(x, y, radius, "none", stroke=color, stroke_width=width, **attributes)


def ellipse(x, y, rx, ry, fill, **attributes):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def path(d, fill, **attributes):
    return element("path", d=d, fill=fill, **{"stroke_linejoin": "round", **attributes})


def line(d, color, width, **attributes):
    """A path that is stroked, with round ends."""
    return path(d, "none", stroke=color, stroke_width=width, stroke_linecap="round", **attributes)


def star(x, y, radius, fill, points=5, inner=0.45, **attributes):
    corners = (polar(radius * (inner if i % 2 else 1), 180 * i / points) for i in range(2 * points))
    return path("M" + " ".join(f"{x + dx:.2f},{y + dy:.2f}" for dx, dy in corners) + "Z", fill, **attributes)


def sparkle(x, y, radius, fill="#FFF6E0", **attributes):
    return group(path("M0-1Q.12-.12 1 0Q.12 .12 0 1Q-.12 .12-1 0Q-.12-.12 0-1Z", fill),
                 at=(x, y), scale=radius, **attributes)


def text(words, x, y, size, fill, weight=700, anchor="middle", outline=None, **attributes):
    """Inter, with the middle of its capitals at y. `outline` is (colour, width)."""
    def layer(**paint):
        return element("text", escape(str(words)), x=x, y=y + size * 0.364, font_family="Inter", font_size=size,
                       font_weight=weight, text_anchor=anchor, **paint, **attributes)
    if not outline or not outline[1]:
        return layer(fill=fill)
    color, width = outline
    return layer(fill=color, stroke=color, stroke_width=2 * width, stroke_linejoin="round") + layer(fill=fill)


def _stops(stops):
    """Each stop is a colour, spread evenly, or (offset, colour)."""
    for index, stop in enumerate(stops):
        offset, color = stop if isinstance(stop, tuple) else (index / (len(stops) - 1), stop)
        yield element("stop", offset=offset, stop_color=color)


def linear(*stops, to=(0, 1), span=None):
    """Across the shape's box, downwards unless `to` says otherwise; or along `span`, (x1, y1, x2, y2)."""
    x1, y1, x2, y2 = span or (0, 0, *to)
    return define("linearGradient", _stops(stops), x1=x1, y1=y1, x2=x2, y2=y2,
                  gradientUnits="userSpaceOnUse" if span else None)


def radial(*stops, at=(0.5, 0.5), radius=0.5):
    return define("radialGradient", _stops(stops), cx=at[0], cy=at[1], r=radius)


def clip(*shapes):
    """For `clip_path=`."""
    return define("clipPath", *shapes)


def pattern(width, height, *parts):
    return define("pattern", *parts, width=width, height=height, patternUnits="userSpaceOnUse")


def _filter(*steps):
    return define("filter", *steps, x="-50%", y="-50%", width="200%", height="200%",
                  color_interpolation_filters="sRGB")


def blur(radius):
    return _filter(element("feGaussianBlur", stdDeviation=radius))


def shadow(radius=3, dy=2, color="#000", opacity=0.45):
    """For `filter=`. With a light colour and no offset it is a glow."""
    return _filter(
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{radius}"/><feOffset dy="{dy}" result="shape"/>'
        f'<feFlood flood-color="{color}" flood-opacity="{opacity}"/><feComposite in2="shape" operator="in"/>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>')


def greyscale():
    return _filter('<feColorMatrix type="saturate" values="0"/>')


def mix(color, other, share):
    """Blends two #RRGGBB colours; `share` is that of the second."""
    channels = ((int(color[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in channels)


def lighter(color, share=0.25):
    return mix(color, "#FFFFFF", share)


def darker(color, share=0.25):
    return mix(color, "#14061C", share)
