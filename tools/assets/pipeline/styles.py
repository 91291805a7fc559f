"""Expands the `style` and `include` keys of a node tree."""

from . import checks
from .errors import AssetError, Problems, unknown, within


def node_label(node, index):
    """How an error names a node."""
    keys = node if isinstance(node, dict) else {}
    return str(keys.get("name") or f"{keys.get('style') or keys.get('type') or 'node'}[{index}]")


def walk(node):
    yield node
    for child in node.get("children", ()):
        yield from walk(child)


def _merge(base, top):
    """Later keys win, children add up, and null takes a key away."""
    merged = {**base, **top}
    if top.get("children") is not None:
        merged["children"] = base.get("children", []) + top["children"]
    return {key: value for key, value in merged.items() if value is not None and key != "comment"}


class Expander:
    def __init__(self, style_sources, includable_sources):
        self._includable = {source.path: source for source in includable_sources}
        self._styles = {}
        self.homes = {}
        problems = Problems()
        for source in style_sources:
            with problems.at(source):
                for name, style in source.json().items():
                    if name in self._styles:
                        raise AssetError(f'the style "{name}" is already in {self.homes[name]}')
                    self._styles[name] = style
                    self.homes[name] = source
        problems.raise_any()

    def expand(self, node, trail=()):
        """Returns a new tree. `trail` holds the styles and files being expanded, to catch circles."""
        checks.any_object(node)
        own = {key: value for key, value in node.items() if key not in ("style", "include", "overrides")}
        if own.get("children") is not None:
            own["children"] = self._children(own["children"], trail)

        result = self._include(node["include"], trail) if "include" in node else {}
        names = node.get("style", [])
        for name in names if isinstance(names, list) else [names]:
            result = _merge(result, self.style(name, trail))
        result = _merge(result, own)
        with within("overrides"):
            self._override(result, node.get("overrides", {}), trail)
        return result

    def style(self, name, trail=()):
        return self._enter("style", name, self._styles, trail, lambda style: style)

    def _include(self, path, trail):
        return self._enter("fragment", path, self._includable, trail, lambda source: source.json())

    def _enter(self, kind, name, known, trail, read):
        checks.text(name)
        if name not in known:
            raise unknown(kind, name, known)
        if name in trail:
            raise AssetError(f'the {kind} "{name}" uses itself')
        with within(f'{kind} "{name}"'):
            return self.expand(read(known[name]), (*trail, name))

    def _children(self, children, trail):
        checks.any_list(children)
        expanded = []
        for index, child in enumerate(children):
            with within(node_label(child, index)):
                expanded.append(self.expand(child, trail))
        return expanded

    def _override(self, tree, overrides, trail):
        checks.map_of(checks.any_object)(overrides)
        for name, keys in overrides.items():
            target = next((node for node in walk(tree) if node.get("name") == name), None)
            if target is None:
                raise unknown("node", name, (str(node.get("name", "")) for node in walk(tree)))
            removed = {key: None for key, value in keys.items() if value is None}
            merged = _merge(target, {**self.expand(keys, trail), **removed})
            target.clear()
            target.update(merged)
