"""Checks of JSON values. Each takes a value and raises AssetError if it does not fit."""

import json
import re

from .errors import AssetError, unknown, within


def expect(description, accepts):
    def check(value):
        if not accepts(value):
            raise AssetError(f"expected {description}, not {json.dumps(value)}")
    return check


def is_number(value):
    return type(value) in (int, float)


def _matches(pattern, value):
    return isinstance(value, str) and re.fullmatch(pattern, value)


def between(low, high):
    return expect(f"a number from {low} to {high}", lambda value: is_number(value) and low <= value <= high)


def one_of(*words):
    return expect("one of " + ", ".join(words), lambda value: value in words)


text = expect("a text", lambda value: isinstance(value, str))
flag = expect("true or false", lambda value: isinstance(value, bool))
number = expect("a number", is_number)
integer = expect("a whole number", lambda value: type(value) is int)
length = expect("a number, 0 or more", lambda value: is_number(value) and value >= 0)
positive = expect("a number above 0", lambda value: is_number(value) and value > 0)
color = expect("#RRGGBB or #RRGGBBAA", lambda value: _matches(r"#([0-9A-Fa-f]{2}){3,4}", value))
measure = expect('a number, "50%" or "100%-48"',
                 lambda value: is_number(value) or _matches(r"-?\d+(\.\d+)?%([+-]\d+(\.\d+)?)?", value))
any_list = expect("a list", lambda value: isinstance(value, list))
any_object = expect("an object", lambda value: isinstance(value, dict))


def row(*checks, optional=0):
    """A list with one check for each place; the last `optional` places may be left out."""
    shape = expect(f"a list of {len(checks)}",
                   lambda value: isinstance(value, list) and len(checks) - optional <= len(value) <= len(checks))

    def check(value):
        shape(value)
        for check_item, item in zip(checks, value):
            check_item(item)
    return check


def one_or(count, check_item):
    """One value, or a list of `count`."""
    several = row(*[check_item] * count)
    return lambda value: (several if isinstance(value, list) else check_item)(value)


def list_of(check_item):
    def check(value):
        any_list(value)
        for index, item in enumerate(value):
            with within(f"[{index}]"):
                check_item(item)
    return check


def map_of(check_item):
    def check(value):
        any_object(value)
        for key, item in value.items():
            with within(key):
                check_item(item)
    return check


def record(keys, required=()):
    def check(value):
        any_object(value)
        for key, item in value.items():
            if key not in keys:
                raise unknown("key", key, keys)
            with within(key):
                keys[key](item)
        for key in required:
            if key not in value:
                raise AssetError(f'"{key}" is missing')
    return check


gradient = one_or(2, color)
outline = row(color, length)
