"""Mistakes in the sources, reported without a traceback."""

import difflib
from contextlib import contextmanager


class AssetError(Exception):
    """Each argument is one message."""


@contextmanager
def within(place):
    """Puts a file, node or key in front of the messages raised inside."""
    try:
        yield
    except AssetError as error:
        raise AssetError(*(f"{place}: {message}" for message in error.args)) from None


class Problems:
    """Gathers errors, so that one run shows all of them."""

    def __init__(self):
        self._messages = []

    @contextmanager
    def at(self, place):
        try:
            with within(place):
                yield
        except AssetError as error:
            self._messages += error.args

    def raise_any(self):
        if self._messages:
            raise AssetError(*self._messages)


def unknown(kind, name, known):
    close = difflib.get_close_matches(str(name), list(known), n=1)
    return AssetError(f'unknown {kind} "{name}"' + (f' (did you mean "{close[0]}"?)' if close else ""))
