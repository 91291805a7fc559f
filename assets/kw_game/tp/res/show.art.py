"""The names of the hands, and the banners and badges of a show."""

from artlib.palette import GOLD
from artlib.prizes import crown, ribbon
from artlib.scenery import mandala
from artlib.svg import centred, clip, element, greyscale, group, line, linear, path, text

HAND_TYPES = {"1high": "High Card", "2pair": "Pair", "3color": "Color", "4run": "Run", "5pure": "Pure Run", "6set": "Set"}


def banner(dark, light, edge, turn=0):
    """Half the screen wide, with a slanted inner edge."""
    shape = "M-340-100H320L272 100H-340Z"
    return centred(680, 208, group(
        path(shape, linear(dark, light, to=(1, 0))),
        group(group(mandala(170, "#FFFFFF"), at=(-150, 0), opacity=0.1), clip_path=clip(path(shape, "#000"))),
        line("M-340-100H320L272 100H-340", edge, 4), rotate=turn))


def sources():
    for name, words in HAND_TYPES.items():
        yield f"img_game_{name}.svg", centred(220, 52, text(words, 0, 0, 40, linear("#FFF3C4", "#F0AE32"), 800))
    yield "pk_bg1.svg", banner("#10225C", "#2D6FD2", GOLD)
    yield "pk_bg2.svg", banner("#5E0F26", "#D22B3F", GOLD, turn=180)
    yield "pk_bg3.svg", banner("#1B1826", "#4E4863", "#8B7FAD")
    yield "pk_vs.svg", centred(128, 80, element("g", text("VS", 0, 0, 68, linear("#FFFBE6", "#F0A020"), 900,
                                                          outline=("#4A2804", 3)), transform="skewX(-12)"))
    yield "pk_win.svg", centred(224, 132, group(crown(60), at=(0, -40)), ribbon("WINNER", 152, 44))
    yield "pk_lose.svg", centred(224, 72, group(ribbon("LOSE", 152, 44), filter=greyscale()))
