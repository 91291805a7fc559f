"""The light round a winner's avatar. The tables play it at half speed."""

from artlib.motion import bone
from artlib.palette import GOLD
from artlib.prizes import crown, ribbon
from artlib.svg import centred, group, line, path, polar, shadow, sparkle

FOLDER = "dh_patti_winner/"


def sources():
    # Everything keeps to the upper half and the sides: the seat's name stands below. The ring opens where the name
    # plate meets it, and its ends go under the ribbon's tails.
    x, y = polar(49, 90 + 20)
    yield "halo.svg", centred(128, 128, path(f"M{x:.2f} {y:.2f}A49 49 0 1 0 {-x:.2f} {y:.2f}", "none", stroke="#FFE49A",
                                             stroke_width=5, stroke_linecap="round", filter=shadow(7, 0, GOLD, 1)))
    long, short = line("M0-60V-76", "#FFE49AD0", 3), line("M0-60V-68", "#FFE49A90", 2)
    yield "rays.svg", centred(168, 168, [group(short if angle % 30 else long, rotate=angle) for angle in range(-90, 91, 15)])
    yield "crown.svg", centred(64, 56, group(crown(48), filter=shadow(2, 1)))
    yield "ribbon.svg", centred(160, 52, group(ribbon("WINNER", 112, 30), filter=shadow(2, 1)))
    yield "star.svg", centred(24, 24, sparkle(0, 0, 11))

    stars = {}
    for index in range(8):
        x, y = polar(88, 24 * index - 84)
        start = 0.05 + 0.06 * (index * 3 % 8)
        # Upwards in a layout is downwards in a picture.
        stars[f"star{index}"] = {"x": [[start, round(x / 2)], [start + 0.4, round(x), "out"]],
                                 "y": [[start, round(-y / 2)], [start + 0.4, round(-y), "out"]],
                                 "scale": [[start, 0], [start + 0.15, 1], [start + 0.4, 0]]}
    parts = [bone("halo", image=FOLDER + "halo.png"), bone("rays", image=FOLDER + "rays.png"),
             bone("stars", *(bone(name, image=FOLDER + "star.png") for name in stars)),
             bone("crown", image=FOLDER + "crown.png", pos=(0, 52)),
             # Its bottom, tails and shadow included, stays above the name plate, also as it overshoots.
             bone("ribbonBand", bone("ribbon", image=FOLDER + "ribbon.png"), pos=(0, -8))]
    tracks = {
        "all": {"opacity": [[0, 0], [0.08, 255], [0.88, 255], [1, 0]]},
        # No overshoot: at my seat its glow would reach my balance.
        "halo": {"scale": [[0, 0.6], [0.15, 1, "out"]]},
        "rays": {"scale": [[0, 0.6], [0.15, 1, "backOut"]], "rotation": [[0, -12], [1, 12]]},
        "crown": {"y": [[0, 30], [0.25, 0, "bounceOut"]]},
        "ribbon": {"scale": [[0.04, 0], [0.2, 1, "backOut"]]},
        **stars,
    }
    yield "amt_winner.layout.json", {
        "size": [0, 0], "children": [bone("all", *parts)], "timelines": {"animation0": {"duration": 1, "tracks": tracks}}}
