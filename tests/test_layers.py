"""Checks that no source includes a layer that stands on its own. The layers are those of src/CMakeLists.txt."""
import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
LAYERS = [folders.split() for folders in re.findall(r"^zq_layer\(\w+ FOLDERS (.+)", (SOURCES / "CMakeLists.txt").read_text(), re.M)]
SYSTEM_LIBRARIES = re.compile(r"#include <(SDL|curl|asio)")
LOWEST_LAYERS = ("engine/", "host/")


def layer_of(path):
    return next(rank for rank, folders in enumerate(LAYERS) if any(path.startswith(f"{folder}/") for folder in folders))


def faults():
    for file in sorted([*SOURCES.glob("*/**/*.h"), *SOURCES.glob("*/**/*.cpp")]):
        path, text = file.relative_to(SOURCES).as_posix(), file.read_text()
        for included in re.findall(r'#include "(.+)"', text):
            if layer_of(included) > layer_of(path):
                yield f"{path} includes {included}"
        if not path.startswith(LOWEST_LAYERS):
            for library in SYSTEM_LIBRARIES.findall(text):
                yield f"{path} includes {library}"


sys.exit("\n".join(faults()) or None)
