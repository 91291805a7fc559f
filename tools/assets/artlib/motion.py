"""Shorthands for the bones and tracks of generated skeletons. Here y points up, as in layouts."""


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
