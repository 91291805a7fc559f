"""The banner that sweeps across the table as a round is dealt."""

from artlib.logo import lettering
from artlib.motion import bone
from artlib.palette import GOLD
from artlib.suits import suit
from artlib.svg import centred, group, linear, mirrored, rect, sparkle

FOLDER = "spine/start/"


def band():
    def fading(color):
        return linear(color[:7] + "00", (0.25, color), (0.75, color), color[:7] + "00", to=(1, 0))
    return [rect(-450, -52, 900, 104, fading("#1C1040EE")), [rect(-450, y, 900, 3, fading(GOLD)) for y in (-52, 49)],
            mirrored(group(suit("spade", 36, GOLD), at=(236, 0)), sparkle(282, 0, 12))]


def sources():
    yield "band.svg", centred(900, 104, band())
    yield "words.svg", centred(420, 96, lettering("Game Start", 62))
    fade = [[0, 0], [0.12, 255], [0.8, 255], [1, 0]]
    yield "Start.skeleton.json", {
        "bones": [bone(name, image=f"{FOLDER}{name}.png") for name in ("band", "words")],
        "clips": {"start2": {"duration": 1, "tracks": {
            "band": {"scaleY": [[0, 0], [0.18, 1, "backOut"]], "opacity": fade},
            "words": {"x": [[0, -320], [0.25, 0, "out"], [0.8, 8], [1, 320, "in"]], "opacity": fade},
        }}},
    }
