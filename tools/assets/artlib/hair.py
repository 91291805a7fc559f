"""Hair and headwear for portraits. Each style maps a colour to what lies (behind the body, over the face)."""

from .palette import GOLD, GOLD_FILL
from .svg import circle, darker, ellipse, lighter, line, linear, mirrored, path, polar


def _fill(color):
    return linear(lighter(color, 0.13), color, span=(-14, -42, 4, -14))


def _shine(d, color):
    return line(d, lighter(color, 0.35), 1.3, opacity=0.6)


def _centre_parting(color):
    return (path("M-24 4C-33-26-16-39 0-38C16-39 33-26 24 4C23-10 9-14 0-27C-9-14-23-10-24 4Z", _fill(color))
            + mirrored(_shine("M5-31Q16-28 21-17", color)))


def _side_sweep(color):
    return (path("M-24 8C-35-24-16-40 2-38C22-39 33-20 24 6C23-8 17-16 11-24C3-13-15-14-21-4Z", _fill(color))
            + _shine("M6-31Q-10-28-20-15", color))


def side_part(color):
    return "", (path("M-23 0C-29-14-28-28-17-32C-11-43 18-43 24-30C30-24 27-10 23 0L21-1C21-10 19-16 15-21"
                     "C5-15-10-17-16-21C-20-16-21-9-21-1Z", _fill(color)) + _shine("M-14-30Q-2-38 14-33", color))


def quiff(color):
    return "", (path("M-23 0C-27-12-27-24-20-30C-20-42-6-49 8-46C14-45 20-46 24-48C26-42 25-36 22-32"
                     "C28-24 26-10 23 0L21-1L19-17C12-25-10-22-18-19L-21-1Z", _fill(color))
                + _shine("M-14-29Q-10-41 6-41M-3-28Q4-37 17-38", color))


def crop(color):
    return "", path("M-23-1C-30-28-14-36 0-36C14-36 30-28 23-1L21-2L19-16Q17-22 10-22H-10Q-17-22-19-16L-21-2Z",
                    _fill(color))


def curls(color):
    def ring_of(radius, size, angles):
        spots = (polar(radius, angle) for angle in angles)
        return [circle(x, y - 11, size, _fill(color)) for x, y in spots]
    return (ring_of(23, 9, range(-88, 89, 22)),
            [ring_of(19, 7.5, range(-66, 67, 22)), _shine("M-15-33q3-5 7-2M0-37q4-4 8 0M12-29q4-3 6 2", color)])


def receding(color):
    return "", mirrored(path("M23 1C28-8 27-22 17-27C19-18 20-10 21 0Z", color)) + _shine("M-9-24Q-2-27 5-25", "#FFFFFF")


def long_hair(color):
    return path("M0-38C34-40 30-4 35 14C41 32 34 50 22 54H-22C-34 50-41 32-35 14C-30-4-34-40 0-38Z", color), \
        _centre_parting(color)


def waves(color):
    behind = path("M0-38C30-42 34-14 32-2C42 8 32 18 39 28C44 42 30 52 18 50H-18C-30 52-44 42-39 28"
                  "C-32 18-42 8-32-2C-34-14-30-42 0-38Z", color)
    return behind + mirrored(_shine("M29 6q5 6 2 13t3 16", color)), _side_sweep(color)


def bob(color):
    return path("M0-38C32-39 34-8 33 12Q32 29 16 29H-16Q-32 29-33 12C-34-8-32-39 0-38Z", color), _side_sweep(color)


def top_knot(color):
    return circle(0, -42, 12, _fill(color)) + line("M-10-37Q0-42 10-37", GOLD, 3), _centre_parting(color)


def flower_bun(color):
    spots = (polar(14, angle) for angle in range(20, 220, 28))
    jasmine = [circle(20 + x, 14 + y, 3.4, "#FFFDF2", stroke="#D9CFAE", stroke_width=0.5) for x, y in spots]
    return [circle(20, 14, 14, color), jasmine], _centre_parting(color)


def braid(color):
    plait = [ellipse(-22 - i * 1.2 + i % 2 * 2.5, 15 + i * 8, 7 - i * 0.4, 6.5, color, stroke=lighter(color, 0.15),
                     stroke_width=0.7) for i in range(7)]
    return ellipse(0, -4, 27, 30, color), [plait, _side_sweep(color)]


def ponytail(color):
    return path("M10-34C26-54 46-34 41-8C38 8 44 18 38 32C24 22 26 0 22-20Z", color) + circle(19, -34, 5, "#F2606C"), \
        _side_sweep(color)


def turban(color):
    fold = darker(color, 0.3)
    cloth = linear(lighter(color, 0.2), darker(color, 0.08))
    return "", (path("M24 2C38-18 30-48 2-49C-18-48-26-38-26-26L0-21C12-17 20-10 24 2Z", darker(color, 0.12))
                + line("M28-13Q20-26 4-31M29-26Q22-36 11-39", fold, 1.1)
                + path("M-24 2C-38-18-30-46-4-49Q10-50 18-44C10-30-18-18-24 2Z", cloth)
                + line("M-27-10C-20-26 2-34 11-46M-29-22C-22-34-8-38 0-47", fold, 1.1))


def cap(color):
    return "", (crop("#221820")[1] + path("M-25-17C-27-48 27-48 25-17Z", linear(lighter(color), color))
                + circle(0, -40, 2.4, darker(color)) + path("M-27-15Q0-31 27-15Q29-10 24-11Q0-20-24-11Q-29-10-27-15Z",
                                                           darker(color, 0.3)) + circle(0, -30, 3.6, "#FFF6E0"))


def veil(color):
    behind = path("M0-44C34-44 34-6 40 22Q46 44 54 70H-54Q-46 44-40 22C-34-6-34-44 0-44Z",
                  linear(lighter(color, 0.1), darker(color, 0.25)))
    hem = "M-33 44C-27 20-36-36 0-37C36-36 27 20 33 44"
    return [behind, ellipse(0, 2, 29, 36, "#221820")], [
        _centre_parting("#221820"), line(hem, GOLD_FILL, 4.5), line(hem, darker(color), 1.5, stroke_dasharray="0.1 4")]
