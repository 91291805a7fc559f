"""Head-and-shoulders portraits. The origin is between the eyes; the figure fills about 110 x 120."""

from collections.abc import Callable
from dataclasses import dataclass

from .palette import CREAM, GOLD, GOLD_FILL, RED
from .svg import circle, clip, darker, ellipse, group, lighter, line, linear, mirrored, mix, path, rect, ring

SKINS = ("#F3C9A3", "#E5B083", "#D29A69", "#B87C4E", "#96603A")
BLACK_HAIR = "#221820"

_SHOULDERS = "M-52 80C-52 48-40 40-12 33Q0 46 12 33C40 40 52 48 52 80Z"


@dataclass(frozen=True)
class Person:
    woman: bool
    skin: str
    hair: Callable
    dress: Callable
    dress_color: str
    extras: tuple = ()
    hair_color: str = BLACK_HAIR
    """Or that of the headwear."""
    whisker_color: str = BLACK_HAIR
    grin: bool = False
    jaw: float = 0
    """From -3, narrow, to 4, broad."""


def tee(person):
    return line("M-13 34Q0 48 13 34", darker(person.dress_color), 3.5)


def shirt(person):
    color = person.dress_color
    return (line("M0 44V80", darker(color), 1.2) + circle(2.5, 55, 1.2, CREAM)
            + mirrored(path("M0 44L11 29L19 36L11 51Z", lighter(color, 0.4), stroke=darker(color), stroke_width=0.6)))


def suit_and_tie(person):
    return (path("M-12 31L0 39L12 31L14 40L0 76L-14 40Z", "#FFFFFF") + path("M-3.5 41H3.5L2 47L5 66L0 76L-5 66L-2 47Z", RED)
            + mirrored(path("M12 31L23 38L20 48L23 52L2 80L0 76Z", darker(person.dress_color, 0.3))))


def sherwani(person):
    return (path("M-13 28Q0 37 13 28L14 36Q0 45-14 36Z", darker(person.dress_color, 0.2), stroke=GOLD, stroke_width=1.3)
            + mirrored(line("M3.5 42V80", GOLD, 1)) + "".join(circle(0, y, 1.7, GOLD) for y in range(46, 80, 7)))


def hoodie(person):
    color = person.dress_color
    return (path("M-13 27C-30 28-28 46 0 52C28 46 30 28 13 27Q11 40 0 43Q-11 40-13 27Z", lighter(color, 0.2),
                 stroke=darker(color), stroke_width=0.8) + mirrored(line("M6 50v13", CREAM, 1.5)))


def kurti(person):
    neck = "M-14 34Q-13 48 0 54Q13 48 14 34"
    return (path(neck + "Z", person.skin) + line(neck, GOLD, 3.2)
            + line("M-20 37Q-19 53 0 61Q19 53 20 37", CREAM, 1.8, stroke_dasharray="0.1 4.5"))


def sari(person):
    neck = "M-15 34Q-14 51 0 51Q14 51 15 34"
    return (path(neck + "Z", person.skin) + line(neck, GOLD, 1.6)
            + path("M17 33Q34 37 42 43Q32 66 12 80H-34Q6 62 17 33Z", lighter(person.dress_color, 0.22))
            + line("M17 35Q6 62-34 80", GOLD, 4.5) + line("M28 39Q18 64-10 80M35 42Q26 64 2 80",
                                                          darker(person.dress_color, 0.15), 0.9))


def moustache(person):
    return mirrored(path("M0 9.5C4 7 9 9 12 13.5C8 14 3 13.5 0 12Z", person.whisker_color))


def handlebar(person):
    return mirrored(path("M0 9.5C5 6 9 13 14 11Q17 10 17 6C21 15 8 17.5 0 12.3Z", person.whisker_color))


def beard(person):
    side = 14 + person.jaw
    return path(f"M-23-3C-24 18-{side} 33 0 33C{side} 33 24 18 23-3L21-2C19 9 14 11 10 12C10 26-10 26-10 12"
                "C-14 11-19 9-21-2Z", person.whisker_color)


def stubble(person):
    return group(beard(person), opacity=0.25, clip_path=clip(path(_face_outline(person), "#000")))


def glasses(_):
    return mirrored(rect(2.8, -9, 15, 12.5, "#FFFFFF28", 5, stroke="#33253F", stroke_width=1.5),
                    line("M0-5h2.8M18-5.5l5-1", "#33253F", 1.4))


def shades(_):
    return mirrored(path("M2.5-8H19C20 8 3 8 2.5-8Z", linear("#1D1A26", "#5B4690"), stroke=GOLD, stroke_width=1.1),
                    line("M0-7h3M19-7l4-.5", GOLD, 1.2)) + line("M7-1l4-4M-14-1l4-4", "#FFFFFF80", 1.2)


def bindi(_):
    return circle(0, -11.5, 1.8, "#B5132E")


def tilak(_):
    return ellipse(0, -15, 1.3, 4, "#D9381E")


def tikka(_):
    return line("M0-35V-22", GOLD, 1.2) + circle(0, -19.5, 3.3, GOLD_FILL) + circle(0, -19.5, 1.6, RED)


def jhumkas(_):
    return mirrored(circle(24, 6, 1.9, GOLD), path("M19.5 15C19.5 7 28.5 7 28.5 15Z", GOLD_FILL),
                    line("M20.5 17h7.5", CREAM, 1.7, stroke_dasharray="0.1 2.3"))


def hoops(_):
    return mirrored(ring(24, 11, 5, GOLD, 1.5))


def nose_ring(_):
    return ring(5, 8.6, 2.4, GOLD, 0.9)


def pearls(_):
    return line("M-12 34Q0 52 12 34", "#FFFDF2", 3, stroke_dasharray="0.1 3.4") + circle(0, 46, 2.6, GOLD_FILL)


def _face_outline(person):
    chin = (10 if person.woman else 14) + person.jaw
    return f"M-23-8C-23-38 23-38 23-8C23 13 {chin} 27 0 27C-{chin} 27-23 13-23-8Z"


def _eyes(person):
    lid = "M-5 .6Q0-5.4 5.2 0"
    white = path(lid + "Q.4 4.6-5 .6Z", "#FFFFFF")
    eye = group(white, group(circle(0, -0.2, 2.9, "#4A2814"), circle(0, -0.2, 1.6, "#120A0C"), clip_path=clip(white)),
                line(lid + ("l1.8-1.4" if person.woman else ""), "#221820", 1.5 if person.woman else 1), at=(10, -2.5))
    brow = line("M5-9.3Q10.5-12.4 16-9.2", person.whisker_color, 1.4 if person.woman else 2.4)
    return [mirrored(eye, brow), [circle(x + 1, -3.7, 0.85, "#FFFFFF") for x in (-10, 10)]]


def _mouth(person):
    lips = mix(person.skin, "#B5132E", 0.75 if person.woman else 0.3)
    if person.grin:
        opening = path("M-7.5 14Q0 15.5 7.5 14C5 22.5-5 22.5-7.5 14Z", "#5E1420", stroke=lips,
                       stroke_width=1.5 if person.woman else 0.7)
        return opening + path("M-6.2 14.8Q0 16 6.2 14.8L5 17.2Q0 18.8-5 17.2Z", "#FFFFFF")
    if person.woman:
        return (path("M-7 14.8Q-2.5 12.8 0 14.2Q2.5 12.8 7 14.8C4 21-4 21-7 14.8Z", lips)
                + line("M-7 14.8Q0 18 7 14.8", darker(lips, 0.4), 0.8))
    return line("M-6.5 15Q0 20.5 6.5 15", darker(lips, 0.4), 1.6)


def portrait(person):
    behind, over = person.hair(person.hair_color)
    shade = mix(person.skin, "#6B2E1A", 0.28)
    neck = 8.5 if person.woman else 10.5
    cloth = linear(lighter(person.dress_color, 0.1), darker(person.dress_color, 0.18))
    return group(
        behind,
        path(f"M-{neck} 14V28Q-{neck} 33-16 35L0 56L16 35Q{neck} 33 {neck} 28V14Z",
             linear(shade, person.skin, span=(0, 25, 0, 36))),
        group(path(_SHOULDERS, cloth), scale=(0.92 if person.woman else 1, 1)), person.dress(person),
        mirrored(ellipse(23, 0.5, 4, 6, person.skin), line("M23.5-2q2 2 .3 5", shade, 1)),
        path(_face_outline(person), linear(lighter(person.skin, 0.08), mix(person.skin, shade, 0.2), to=(0.6, 1))),
        mirrored(ellipse(14, 8, 5, 3.3, "#E8505B", opacity=0.2 if person.woman else 0.09)),
        _eyes(person), line("M-3 7.6Q0 10.2 3 7.6", shade, 1.4), line("M1.8-1Q2 3 3.2 5.5", shade, 0.9, opacity=0.5),
        _mouth(person), over, (extra(person) for extra in person.extras))
