"""Shorthands for the bones and tracks of generated skeletons. In bones and tracks y points up, as in layouts."""

from .svg import centred


def bone(name, *children, image=None, pos=(0, 0), **keys):
    """A sprite if it has an image; otherwise a plain node, whose children stand around its position."""
    node = {"name": name, "pos": list(pos), **keys}
    if image:
        node.update(type="sprite", image=image)
    if children:
        node["children"] = list(children)
    return node


def swing(low, high, duration, times=1):
    """A track that goes from `low` to `high` and back, smoothly, so many times."""
    steps = 2 * times
    return [[round(duration * i / steps, 4), high if i % 2 else low, "sineInOut"] for i in range(steps + 1)]


class Layer:
    """One moving piece of a drawing. It is drawn in place, and turns and scales round `pivot` (in SVG's space)."""

    def __init__(self, name, *art, pivot=(0, 0), **tracks):
        self.name, self.art, self.pivot, self.tracks = name, art, pivot, tracks

    def picture(self, side):
        return centred(side, side, self.art)

    def bone(self, name, image, side, **keys):
        x, y = self.pivot
        return bone(name, image=image, pos=(x, -y), anchor=[0.5 + x / side, 0.5 - y / side], **keys)
