"""The wait indicator: the four suits beat in turn inside a spinning arc."""

from artlib.motion import bone
from artlib.palette import CREAM, GOLD
from artlib.suits import suit
from artlib.svg import centred, circle, line, linear, polar, ring

FOLDER = "kw_Spine/common/"
DURATION = 1.2
SUITS = {"spade": CREAM, "heart": "#F2606C", "club": CREAM, "diamond": "#F2606C"}


def sources():
    yield "loading_disc.svg", centred(128, 128, circle(0, 0, 62, "#0F0824D8"), ring(0, 0, 53, GOLD + "30", 5))
    yield "loading_arc.svg", centred(120, 120, line("M0-53A53 53 0 0 1 0 53", linear(GOLD + "00", "#FFE49A"), 5))
    bones = [bone("disc", image=FOLDER + "loading_disc.png"), bone("arc", image=FOLDER + "loading_arc.png")]
    tracks = {"arc": {"rotation": [[0, 0], [DURATION, 360]]}}
    for index, (name, color) in enumerate(SUITS.items()):
        yield f"loading_{name}.svg", centred(32, 32, suit(name, 30, color))
        x, y = polar(25, 90 * index)
        bones.append(bone(name, image=f"{FOLDER}loading_{name}.png", pos=(round(x), round(-y))))
        start = DURATION * index / 4
        tracks[name] = {"scale": [[start, 0.72], [start + 0.12, 1, "out"], [start + 0.3, 0.72, "sineInOut"]]}
    yield "loading.skeleton.json", {"bones": bones, "clips": {"animation": {"duration": DURATION, "tracks": tracks}}}
