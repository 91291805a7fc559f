"""Line icons on a grid of 24, as stroked paths."""

from .palette import CREAM
from .svg import group, line, polar


def _circle(x, y, r):
    return f"M{x - r} {y}a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0Z"


def _box(x, y, w, h, r=2):
    return (f"M{x + r} {y}h{w - 2 * r}q{r} 0 {r} {r}v{h - 2 * r}q0 {r} {-r} {r}"
            f"h{2 * r - w}q{-r} 0 {-r} {-r}v{2 * r - h}q0 {-r} {r} {-r}Z")


def _dot(x, y):
    return f"M{x} {y}v.1"


def _gear():
    tooth = ((7.2, -16), (9.8, -10), (9.8, 10), (7.2, 16))
    corners = (polar(radius, 45 * i + angle) for i in range(8) for radius, angle in tooth)
    return "M" + " ".join(f"{12 + x:.2f},{12 + y:.2f}" for x, y in corners) + "Z" + _circle(12, 12, 3)


_EYE = "M2 12Q6 5.5 12 5.5T22 12Q18 18.5 12 18.5T2 12Z" + _circle(12, 12, 2.8)
_SPEAKER = "M3 9.5h3.5L11.5 5v14l-5-4.5H3Z"

ICONS = {
    "close": "M5.5 5.5l13 13m0-13l-13 13",
    "back": "M15 4.5L7.5 12l7.5 7.5",
    "next": "M9 4.5l7.5 7.5L9 19.5",
    "arrow_down": "M5 8.5l7 7 7-7",
    "arrow_up": "M5 15.5l7-7 7 7",
    "menu": "M4.5 6.5h15M4.5 12h15M4.5 17.5h15",
    "help": "M7.6 8.2C7.8 2.4 16.4 2.6 16.4 8c0 3.4-4.4 3.4-4.4 7.2" + _dot(12, 19.8),
    "chat": "M6 4.5h12q2.5 0 2.5 2.5v7q0 2.5-2.5 2.5h-6.5l-4.5 4v-4H6q-2.5 0-2.5-2.5V7q0-2.5 2.5-2.5Z"
            "M8 9h8M8 12.4h5",
    "settings": _gear(),
    "check": "M4.5 12.5l5 5 10-11",
    "plus": "M12 5v14M5 12h14",
    "minus": "M5 12h14",
    "copy": _box(8.5, 8.5, 12, 12) + "M5 15.3q-1.5-.3-1.5-1.8v-8q0-2 2-2h8q1.5 0 1.8 1.5",
    "share": _circle(6, 12, 2.6) + _circle(17.5, 5.5, 2.6) + _circle(17.5, 18.5, 2.6)
             + "M8.4 10.7l6.7-3.9M8.4 13.3l6.7 3.9",
    "eye": _EYE,
    "eye_off": _EYE + "M4.5 20.5l15-17",
    "trash": "M4 6.5h16M9 6.5v-3h6v3M6 6.5l.8 12.2q.2 1.8 2 1.8h6.4q1.8 0 2-1.8L18 6.5M10 10.5v6M14 10.5v6",
    "phone": _box(6.5, 2.5, 11, 19, 2.5) + "M10.8 18h2.4",
    "user": _circle(12, 7.8, 4.2) + "M4.5 20.5c0-7.2 15-7.2 15 0",
    "lock": _box(5, 10.5, 14, 10) + "M8 10.5v-3a4 4 0 0 1 8 0v3M12 14.5v2",
    "sound_on": _SPEAKER + "M15 9q2.2 3 0 6M18 6q5 6 0 12",
    "sound_off": _SPEAKER + "M16 9.5l5 5m0-5l-5 5",
    "music": _circle(6.3, 17.8, 2.7) + _circle(16.8, 15.8, 2.7) + "M9 17.8V5.5l10.5-2v12.3M9 9.5l10.5-2",
    "exit": "M10 4H6Q4 4 4 6v12q0 2 2 2h4M10 12h10.5M16 7.5l4.5 4.5-4.5 4.5",
    "refresh": "M19.6 14.5A8 8 0 1 1 19 8.2M19.8 3.5v5h-5",
    "send": "M20.5 3.5L3 10.5l7.3 3.2 3.2 7.3ZM20.5 3.5L10.3 13.7",
    "camera": "M5 7h2.5L9 4.5h6L16.5 7H19q2 0 2 2v8.5q0 2-2 2H5q-2 0-2-2V9q0-2 2-2Z" + _circle(12, 13, 3.3),
    "clock": _circle(12, 12, 9) + "M12 7v5l3.5 2",
    "info": _circle(12, 12, 9) + "M12 11.3v5.2" + _dot(12, 7.8),
    "warning": "M12 3.5L21.5 20h-19ZM12 10v3.8" + _dot(12, 16.9),
    "edit": "M4 20l1-4.8L16 4.2q1-1 2 0L19.8 6q1 1 0 2L8.8 19ZM14 6.5l3.5 3.5",
    "gift": _box(3.5, 8, 17, 4.5, 1) + "M5.5 12.5v8h13v-8M12 8v12.5M12 8C4 8 7.5-.5 12 8c4.5-8.5 8 0 0 0",
    "wallet": "M18 7.5v-2q0-1-1-1H5.5q-2 0-2 1.5t2 1.5H19q1.5 0 1.5 1.5v9q0 1.5-1.5 1.5H5.5q-2 0-2-2V6"
              + _dot(16.3, 13.5),
    "bank": "M3.5 9L12 3.5 20.5 9ZM6.5 12.5v4.5M12 12.5v4.5M17.5 12.5v4.5M3.5 20.5h17",
    "support": "M4.5 12v-1a7.5 7.5 0 0 1 15 0v1M19.5 17.5q0 3.5-6.5 3.5" + _box(3, 11.5, 4, 6, 1.5)
               + _box(17, 11.5, 4, 6, 1.5),
    "history": "M4.4 15A8.3 8.3 0 1 0 4.8 8.4M3.8 4v4.8h4.8M12.3 8v4.5l3 1.8",
    "switch": "M4 8h15.5M15.5 4l4 4-4 4M20 16H4.5M8.5 12l-4 4 4 4",
    "coin": _circle(12, 12, 9.6) + "M8.8 7.5h6.4M8.8 10.4h6.4M10.5 7.5c4 0 4 5.8-1.3 5.8l4.3 3.7",
    "mail": _box(3, 5, 18, 14) + "M3.8 7l8.2 6 8.2-6",
    "shield": "M12 3q3.5 2.5 7.5 2.5c.5 8-1.5 12.5-7.5 15.5C6 18 4 13.5 4.5 5.5Q8.5 5.5 12 3ZM8.8 11.8l2.4 2.4 4-4.6",
}

# These have too much inside them for the full stroke.
_FINE = {"coin": 1.6, "settings": 1.8, "chat": 1.8, "gift": 1.8, "support": 1.8, "eye": 1.8, "eye_off": 1.8}


def icon(name, size=36, color=CREAM):
    """Centred on the origin."""
    return group(group(line(ICONS[name], color, _FINE.get(name, 2.1)), at=(-12, -12)), scale=size / 24)
