"""What layouts, skeletons and their clips may hold; the counterpart of src/engine/layout."""

from . import checks as c
from .errors import AssetError, Problems, unknown, within
from .styles import node_label, walk

EASINGS = ("linear", "in", "out", "inOut", "sineIn", "sineOut", "sineInOut", "backIn", "backOut", "bounceOut",
           "elasticOut")
PROPERTIES = ("x", "y", "scale", "scaleX", "scaleY", "rotation", "opacity", "visible")
FONT_WEIGHTS = ("regular", "semibold", "bold")

_COMMON = {
    "type": c.text, "name": c.text, "tag": c.integer, "children": c.any_list,
    "pos": c.row(c.measure, c.measure), "size": c.row(c.measure, c.measure), "anchor": c.row(c.number, c.number),
    "scale": c.one_or(2, c.number), "rotation": c.number, "z": c.integer,
    "color": c.color, "opacity": c.between(0, 255), "visible": c.flag, "touch": c.flag,
}
_REQUIRED = {"bitmapLabel": ["file"], "radialTimer": ["image"], "skeleton": ["file"]}
_BOX = c.record({"fill": c.gradient, "border": c.gradient, "radius": c.length, "borderWidth": c.length,
                 "gloss": c.between(0, 1), "shadow": c.length})


def _in_order(entries):
    times = [entry[0] for entry in entries]
    if times != sorted(times):
        raise AssetError("the times must not fall")


def _timed(check_entry):
    def check(entries):
        c.list_of(check_entry)(entries)
        _in_order(entries)
    return check


_TRACK = c.record(dict.fromkeys(PROPERTIES, _timed(c.row(c.length, c.number, c.one_of(*EASINGS), optional=1))))
_CLIP = c.record({"duration": c.positive, "tracks": c.map_of(_TRACK), "events": _timed(c.row(c.length, c.text))},
                 required=["duration"])


def check_clips(clips, tree):
    c.map_of(_CLIP)(clips)
    names = {node["name"] for node in walk(tree) if "name" in node}
    for clip_name, clip in clips.items():
        with within(clip_name):
            for name in clip.get("tracks", {}).keys() - names:
                raise unknown("node", name, names)
            if any(time > clip["duration"] for time, _ in clip.get("events", ())):
                raise AssetError("an event comes after the end")


def pictures_of(tree):
    """The names of the pictures that a checked tree shows."""
    for node in walk(tree):
        for key, value in node.items():
            if key == "image" or key.lower().endswith("skin"):
                picture = value.get("image") if isinstance(value, dict) else value
                if picture:
                    yield picture


class Schema:
    """Checks nodes against the things that the build makes: names of pictures and fonts, and { skeleton: clips }."""

    def __init__(self, pictures, fonts, bitmap_fonts, skeletons):
        self._skeletons = skeletons
        self._picture = self._among("picture", pictures)
        self._picture_skin = c.record({"image": self._picture, "slice": c.one_or(4, c.length), "cover": c.flag})
        skin, percent = self._skin, c.between(0, 100)
        text = {"text": c.text, "fontSize": c.positive, "font": self._among("font", {*FONT_WEIGHTS, *fonts}),
                "textColor": c.color, "align": c.one_of("left", "center", "right"), "outline": c.outline}
        scrolling = {"skin": skin, "direction": c.one_of("vertical", "horizontal"), "scrollBar": c.flag}
        keys = {
            "node": {},
            "panel": {"skin": skin, "clip": c.flag},
            "sprite": {"image": self._picture, "flipX": c.flag},
            "label": {**text, "overflow": c.one_of("wrap", "shrink", "ellipsis"), "lineSpacing": c.positive,
                      "valign": c.one_of("top", "center", "bottom")},
            "bitmapLabel": {"text": c.text, "file": self._among("bitmap font", bitmap_fonts)},
            "button": {**text, "skin": skin, "pressedSkin": skin, "disabledSkin": skin, "disabledTextColor": c.color,
                       "zoom": c.flag, "enabled": c.flag},
            "checkBox": {"skin": skin, "checkedSkin": skin, "checked": c.flag},
            "slider": {"skin": skin, "fillSkin": skin, "knobSkin": skin, "trackHeight": c.length,
                       "knobSize": c.one_or(2, c.length), "percent": percent},
            "progressBar": {"skin": skin, "fillSkin": skin, "percent": percent},
            "radialTimer": {"image": self._picture, "percent": percent, "reverse": c.flag},
            "scrollView": {**scrolling, "innerSize": c.row(c.length, c.length)},
            "listView": {**scrolling, "gap": c.number},
            "editBox": {**text, "skin": skin, "focusSkin": skin, "placeholder": c.text, "placeholderColor": c.color,
                        "padding": c.length, "maxLength": c.integer, "password": c.flag,
                        "inputMode": c.one_of("singleLine", "multiLine", "numeric", "decimal", "phone", "email")},
            "skeleton": {"file": self._among("skeleton", skeletons), "play": c.text},
        }
        self._types = {kind: c.record({**_COMMON, **own}, _REQUIRED.get(kind, ())) for kind, own in keys.items()}

    def check_tree(self, tree):
        problems = Problems()
        self._check_branch(tree, "", problems)
        problems.raise_any()

    def _check_branch(self, node, path, problems):
        with problems.at(path or "root"):
            self._check_node(node)
        for index, child in enumerate(node.get("children", ())):
            self._check_branch(child, f"{path}/{node_label(child, index)}".lstrip("/"), problems)

    def _check_node(self, node):
        kind = str(node.get("type", "node"))
        if kind not in self._types:
            raise unknown("type", kind, self._types)
        self._types[kind](node)
        if "play" in node and node["play"] not in self._skeletons[node["file"]]:
            raise unknown("clip", node["play"], self._skeletons[node["file"]])

    def _skin(self, value):
        if isinstance(value, dict):
            (self._picture_skin if "image" in value else _BOX)(value)
        else:
            self._picture(value)

    @staticmethod
    def _among(kind, known):
        def check(value):
            c.text(value)
            if value not in known:
                raise unknown(kind, value, known)
        return check
