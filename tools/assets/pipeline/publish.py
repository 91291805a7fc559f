"""Makes res/ hold exactly the planned files, and lists them for the hot update."""

import hashlib
import os

from .jobs import write_atomically

_LIST_PREFIX = "wusk/res/"


def _update(path, data):
    if path.is_file() and path.read_bytes() == data:
        return False
    write_atomically(path, data)
    return True


def _remove_stale(res, outputs):
    removed = 0
    for folder, _, names in os.walk(res, topdown=False):
        for name in names:
            path = os.path.join(folder, name)
            if os.path.relpath(path, res) not in outputs:
                os.remove(path)
                removed += 1
        if not os.listdir(folder):
            os.rmdir(folder)
    return removed


def publish(outputs, package):
    """Returns how many files were written and how many removed."""
    res = package / "res"
    removed = _remove_stale(res, outputs)
    written = 0
    lines = []
    for path, output in sorted(outputs.items()):
        data = output if isinstance(output, bytes) else output.read_bytes()
        written += _update(res / path, data)
        lines.append(f"{_LIST_PREFIX}{path}|{hashlib.md5(data, usedforsecurity=False).hexdigest()}|{len(data)}\n")
    _update(package / "filelist.txt", "".join(lines).encode())
    return written, removed
