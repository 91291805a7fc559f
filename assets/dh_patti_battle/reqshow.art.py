"""The ring that circles the two players of a pending side show."""

from artlib.motion import bone, swing
from artlib.svg import around, centred, circle, line, linear, ring, shadow

FOLDER = "dh_patti_battle/"
BLUE = "#59D5FF"


def sources():
    comet = [line("M-55 0A55 55 0 0 1 0-55", linear(BLUE + "00", "#E6F9FF", to=(1, 0)), 6), circle(0, -55, 5, "#FFFFFF")]
    yield "glow.svg", centred(144, 144, ring(0, 0, 55, BLUE, 3, filter=shadow(5, 0, BLUE, 1)))
    yield "comets.svg", centred(128, 128, around(2, comet))
    yield "amt_reqshow.layout.json", {
        "size": [0, 0],
        "children": [bone("glow", image=FOLDER + "glow.png"), bone("comets", image=FOLDER + "comets.png")],
        "timelines": {"animation0": {"duration": 1, "tracks": {
            "glow": {"opacity": swing(130, 255, 1, 2)},
            "comets": {"rotation": [[0, 0], [1, 360]]}}}}}
