"""Runs X.art.py scripts, which yield further sources."""

import json
import posixpath
import traceback
from pathlib import Path

import artlib

from .errors import AssetError

DEPENDS_ON = sorted(Path(artlib.__file__).parent.rglob("*.py"))


def generate(script, code):
    """Returns { path under assets/: text } as JSON."""
    made = {}
    try:
        scope = {"__name__": "generator"}
        exec(compile(code, script, "exec"), scope)
        for name, content in scope["sources"]():
            path = posixpath.normpath(posixpath.join(posixpath.dirname(script), name))
            if path in made or path.startswith(("../", "/")):
                raise ValueError(f'"{name}" is yielded twice or lies outside the assets')
            made[path] = content if isinstance(content, str) else json.dumps(content)
    except Exception as error:
        lines = [frame.lineno for frame in traceback.extract_tb(error.__traceback__) if frame.filename == script]
        raise AssetError((f"line {lines[-1]}: " if lines else "") + f"{type(error).__name__}: {error}") from None
    return json.dumps(made).encode()
