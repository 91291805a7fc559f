"""Backgrounds and ornaments."""

from .palette import GOLD, NIGHT
from .svg import around, group, line, path, pattern, radial, rect, ring


def room(width, height, light="#3A2273", dark=NIGHT):
    """A lit wall with a faint gold lattice, from the top left corner."""
    lattice = pattern(56, 56, [ring(x, y, 28, GOLD, 1.2) for x, y in ((28, 0), (28, 56), (0, 28), (56, 28))])
    return (rect(0, 0, width, height, radial(light, dark, at=(0.5, 0.42), radius=0.78))
            + rect(0, 0, width, height, lattice, opacity=0.05))


def mandala(radius, color=GOLD, width=1.2):
    """Rings of petals in line work, centred on the origin."""
    stroke = width * 100 / radius
    return group(
        around(16, line("M-15-74Q-14-90 0-100Q14-90 15-74", color, stroke), ring(0, -84, 2.5, color, stroke)),
        [ring(0, 0, r, color, stroke) for r in (75, 70, 38, 12)],
        around(12, line("M-10-37Q-20-56 0-70Q20-56 10-37M0-42V-60", color, stroke)),
        around(8, line("M0-12Q-13-26 0-38Q13-26 0-12", color, stroke)),
        scale=radius / 100)


def rays(radius, color="#FFE49A", count=16):
    """A sunburst that fades outwards, centred on the origin."""
    from_middle = radial(color, color + "00", at=(0.5, 1), radius=1)
    half = radius * 1.4 / count
    return around(count, path(f"M0 0L{-half} {-radius}H{half}Z", from_middle))
