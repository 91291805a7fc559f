"""Checks that a source includes only its own layer and the layers that its layer links, as src/CMakeLists.txt says.

Following the links rather than the order of the file keeps a side layer (legacy) off the screens beside it.
"""
import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
SYSTEM_LIBRARIES = re.compile(r"#include <(SDL|curl|asio)")
LOWEST_LAYERS = ("engine/", "host/")


def read_layers():
    folders, links = {}, {}
    for name, arguments in re.findall(r"^zq_layer\((\w+)(.*?)\)\s*$", (SOURCES / "CMakeLists.txt").read_text(), re.M | re.S):
        section = None
        for word in arguments.split():
            if word in ("FOLDERS", "PUBLIC", "PRIVATE"):
                section = word
            elif section == "FOLDERS":
                folders.setdefault(name, []).append(word)
            elif section == "PUBLIC":
                links.setdefault(name, []).append(word)
    return folders, links


FOLDERS, LINKS = read_layers()


def reachable(layer):
    seen, todo = set(), [layer]
    while todo:
        if (next_layer := todo.pop()) in FOLDERS and next_layer not in seen:
            seen.add(next_layer)
            todo += LINKS.get(next_layer, [])
    return seen


def layer_of(path):
    return next((name for name, folders in FOLDERS.items() if any(path.startswith(f"{f}/") for f in folders)), None)


def faults():
    for file in sorted([*SOURCES.glob("*/**/*.h"), *SOURCES.glob("*/**/*.cpp")]):
        path, text = file.relative_to(SOURCES).as_posix(), file.read_text()
        allowed = reachable(layer_of(path))
        for included in re.findall(r'#include "(.+)"', text):
            if layer_of(included) not in allowed:
                yield f"{path} includes {included}"
        if not path.startswith(LOWEST_LAYERS):
            for library in SYSTEM_LIBRARIES.findall(text):
                yield f"{path} includes {library}"


sys.exit("\n".join(faults()) or None)
