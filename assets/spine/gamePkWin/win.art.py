"""The local player's win: a crowned banner in a sunburst, and a shower of coins."""

from artlib.chips import coin
from artlib.motion import bone
from artlib.palette import GOLD
from artlib.prizes import crown, ribbon
from artlib.scenery import rays
from artlib.svg import centred, circle, group, polar, radial, shadow, sparkle

FOLDER = "spine/gamePkWin/"
DURATION = 1.7
SPARKS = 20


def spark(index):
    """Coins and stars take turns; each flies outwards and then falls."""
    name = f"spark{index}"
    x, y = polar(190 + 45 * (index * 3 % 4), 360 * index / SPARKS + 9)
    start = 0.12 + 0.03 * (index % 5)
    tracks = {
        "x": [[start, 0], [start + 1.1, round(x * 1.45), "out"]],
        "y": [[start, 0], [start + 0.6, round(-y * 0.8), "out"], [start + 1.2, round(-y * 0.8 - 70), "in"]],
        "scale": [[start, 0], [start + 0.25, 0.7 + 0.15 * (index % 3), "backOut"]],
        "opacity": [[start + 0.8, 255], [start + 1.2, 0]],
    }
    return bone(name, image=FOLDER + ("star.png" if index % 2 else "coin.png")), {name: tracks}


def sources():
    yield "burst.svg", centred(480, 480, circle(0, 0, 240, radial(GOLD + "A0", GOLD + "00")), rays(240))
    yield "banner.svg", centred(620, 170, group(ribbon("YOU WIN", 460, 100), filter=shadow(6, 5)))
    yield "crown.svg", centred(180, 150, group(crown(140), filter=shadow(4, 3)))
    yield "coin.svg", centred(44, 44, coin(21))
    yield "star.svg", centred(40, 40, sparkle(0, 0, 19))

    sparks = [spark(index) for index in range(SPARKS)]
    bones = [bone("all", bone("burst", image=FOLDER + "burst.png", pos=(0, 24)), *(node for node, _ in sparks),
                  bone("crown", image=FOLDER + "crown.png", pos=(0, 100)), bone("banner", image=FOLDER + "banner.png"))]
    tracks = {
        "all": {"opacity": [[DURATION - 0.25, 255], [DURATION, 0]]},
        "burst": {"scale": [[0, 0], [0.4, 1.3, "out"]], "rotation": [[0, 0], [DURATION, 40]]},
        "banner": {"scale": [[0, 0], [0.35, 1, "backOut"]]},
        "crown": {"y": [[0.15, 90], [0.6, 0, "bounceOut"]], "opacity": [[0.15, 0], [0.3, 255]]},
    }
    for _, track in sparks:
        tracks.update(track)
    yield "Win.skeleton.json", {
        "bones": bones, "clips": {"animation": {"duration": DURATION, "tracks": tracks, "events": [[DURATION, "end"]]}}}
