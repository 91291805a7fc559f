"""Finds the installed fonts and measures text set in Inter."""

import functools
import struct
from pathlib import Path

_FONT_FOLDERS = ("/usr/share/fonts", "/usr/local/share/fonts")
_WEIGHTS = {400: "Regular", 500: "Medium", 600: "SemiBold", 700: "Bold", 800: "ExtraBold", 900: "Black"}


@functools.cache
def installed_font(file_name):
    for folder in _FONT_FOLDERS:
        for path in Path(folder).rglob(file_name):
            return path
    raise FileNotFoundError(f"the font {file_name} is not installed")


class _Metrics:
    """Reads advances from an OpenType file's cmap (format 4) and hmtx tables."""

    def __init__(self, path):
        self._data = path.read_bytes()
        records = (struct.unpack_from(">4s4xI", self._data, 12 + 16 * i) for i in range(self._word(4)))
        self._tables = dict(records)
        cmap = self._tables[b"cmap"]
        subtables = (cmap + struct.unpack_from(">I", self._data, cmap + 8 + 8 * i)[0]
                     for i in range(self._word(cmap + 2)))
        self._map = next(offset for offset in subtables if self._word(offset) == 4)

    def _word(self, offset):
        return struct.unpack_from(">H", self._data, offset)[0]

    def _glyph(self, code):
        stride = self._word(self._map + 6)
        ends = self._map + 14
        segment = next((at for at in range(ends, ends + stride, 2) if self._word(at) >= code), None)
        if segment is None:
            return 0
        start, delta, jump = (self._word(segment + 2 + n * stride) for n in (1, 2, 3))
        if code < start:
            return 0
        glyph = self._word(segment + 2 + 3 * stride + jump + 2 * (code - start)) if jump else code
        return (glyph + delta) & 0xFFFF

    def advance(self, char):
        """In ems."""
        index = min(self._glyph(ord(char)), self._word(self._tables[b"hhea"] + 34) - 1)
        return self._word(self._tables[b"hmtx"] + 4 * index) / self._word(self._tables[b"head"] + 18)


@functools.cache
def _metrics(weight):
    return _Metrics(installed_font(f"Inter-{_WEIGHTS[weight]}.otf"))


def advance(text, size, weight=700):
    """The width of a text, without kerning."""
    return size * sum(map(_metrics(weight).advance, text))
