"""Compiles layouts and skeletons."""

from . import checks
from .errors import AssetError, within
from .schema import check_clips

_SKELETON = checks.record({"bones": checks.any_list, "clips": checks.any_object, "comment": checks.text},
                          required=["bones", "clips"])


def compile_layout(source, expander, schema):
    root = expander.expand(source.json())
    timelines = root.pop("timelines", {})
    if root.pop("type", "panel") not in ("node", "panel"):
        raise AssetError("the root must be a node or a panel")
    schema.check_tree({**root, "type": "panel"})
    with within("timelines"):
        check_clips(timelines, root)
    return {**root, "timelines": timelines} if timelines else root


def read_skeleton(source):
    skeleton = source.json()
    _SKELETON(skeleton)
    return skeleton


def compile_skeleton(skeleton, expander, schema):
    root = expander.expand({"children": skeleton["bones"]})
    schema.check_tree(root)
    with within("clips"):
        check_clips(skeleton["clips"], root)
    return {"bones": root["children"], "clips": skeleton["clips"]}
