"""The figures of the court cards and the joker, in a palace window of 84 x 124 centred on the origin."""

from . import hair
from . import portrait as p
from .palette import CREAM, DARK_GOLD, GOLD, GOLD_FILL
from .svg import circle, clip, darker, ellipse, group, lighter, line, mirrored, path, radial, rect

_WINDOW = "M-38 55V-22Q-38-34-28-37Q-27-49-13-51Q-5-53 0-60Q5-53 13-51Q27-49 28-37Q38-34 38-22V55Q38 59 34 59H-34Q-38 59-38 55Z"
_GOLD_EDGE = {"stroke": DARK_GOLD, "stroke_width": 0.8}
# Robe, the wall behind, jewels.
_SCHEMES = {"red": ("#C41E3A", "#FFD9A0", "#139A6B"), "black": ("#27348B", "#BFE0EE", "#D22B3F")}


def _king(robe, jewel):
    crown = [path("M-21-24C-27-52 27-52 21-24Z", robe),
             path("M-24-19L-30-44L-19-34L-14-50L-7-37L0-56L7-37L14-50L19-34L30-44L24-19Q0-27-24-19Z", GOLD_FILL,
                  **_GOLD_EDGE),
             mirrored(circle(30, -45, 2.6, CREAM, **_GOLD_EDGE), circle(14, -51, 2.6, CREAM, **_GOLD_EDGE),
                      circle(14, -28, 2.4, jewel)),
             circle(0, -57, 3, jewel), ellipse(0, -32, 3.6, 5, jewel, **_GOLD_EDGE)]
    chain = line("M-26 39Q0 76 26 39", GOLD, 4.5, stroke_dasharray="0.1 5") + circle(0, 60, 5.5, jewel, stroke=GOLD,
                                                                                    stroke_width=2)
    return p.portrait(p.Person(False, p.SKINS[1], hair.crop, p.sherwani, robe, (p.beard, p.handlebar), jaw=2)), crown, chain


def _queen(robe, jewel):
    tiara = [path("M-21-29L-23-43L-13-39L-10-50L-4-44L0-57L4-44L10-50L13-39L23-43L21-29Q0-41-21-29Z", GOLD_FILL,
                  **_GOLD_EDGE), ellipse(0, -42, 2.6, 3.8, jewel), mirrored(circle(13, -36, 1.7, jewel))]
    return p.portrait(p.Person(True, p.SKINS[0], hair.veil, p.sari, robe, (p.tikka, p.jhumkas, p.nose_ring, p.pearls),
                               hair_color=robe)), tiara


def _jack(robe, jewel):
    plume = [path("M2-34C-8-50 2-64 20-62C12-56 14-44 2-34Z", "#FFFFFF", **_GOLD_EDGE),
             line("M2-36Q3-52 13-59", GOLD, 1), circle(2, -32, 4.6, jewel, stroke=GOLD, stroke_width=2)]
    sash = line("M32 42Q14 66-20 82", GOLD, 9) + line("M32 42Q14 66-20 82", jewel, 4.5)
    return p.portrait(p.Person(False, p.SKINS[1], hair.turban, p.sherwani, robe, (p.moustache,), hair_color=robe,
                               jaw=-2)), plume, sash


def _joker(robe, jewel):
    def hat(_):
        bells = [circle(x, y, 4, GOLD_FILL, **_GOLD_EDGE) for x, y in ((-39, -17), (39, -17), (13, -57))]
        return "", [path("M-13-22C-15-44-6-60 12-58C4-50 12-40 13-22Z", GOLD_FILL, **_GOLD_EDGE),
                    path("M0-22C-8-48-40-52-39-20C-34-30-26-26-23-12Z", robe),
                    path("M0-22C8-48 40-52 39-20C34-30 26-26 23-12Z", jewel),
                    line("M-23-14Q0-29 23-14", GOLD, 5), bells]

    def ruff(_):
        points = [group(path("M-8 6L0 34L8 6Z", GOLD if i % 2 else jewel, stroke=darker(robe), stroke_width=0.6),
                        circle(0, 35, 2.6, CREAM), at=(0, 24), rotate=angle)
                  for i, angle in enumerate((-60, -30, 60, 30, 0))]
        return [points, ellipse(0, 29, 14, 6, CREAM)]

    return p.portrait(p.Person(False, p.SKINS[0], hat, ruff, robe, grin=True, jaw=-3)), circle(0, 6, 4.2, "#E5384B")


_FIGURES = {"Jack": _jack, "Queen": _queen, "King": _king, "joker": _joker}


def court(figure, scheme):
    """`figure` is Jack, Queen, King or joker; `scheme` is red or black."""
    robe, wall, jewel = _SCHEMES[scheme]
    return group(
        group(rect(-42, -62, 84, 124, radial(lighter(wall, 0.7), wall, at=(0.5, 0.42))),
              group(_FIGURES[figure](robe, jewel), at=(0, 2), scale=0.84), clip_path=clip(path(_WINDOW, "#000"))),
        line(_WINDOW, DARK_GOLD, 3), line(_WINDOW, GOLD, 1.6))
