"""The reward popup's heap of coins, and the light that turns behind it."""

from artlib.motion import bone, swing
from artlib.rewards import glow, heap
from artlib.scenery import rays
from artlib.svg import centred, group, polar, sparkle

FOLDER = "spine/lobby/"
DURATION = 6
# The angle and the distance of each sparkle.
SPARKLES = ((40, 124), (100, 150), (255, 140), (300, 128), (345, 104))


def sources():
    yield "reward.svg", centred(300, 240, group(heap(6), at=(-8, 74), scale=1.2))
    yield "rays.svg", centred(330, 330, glow(150), rays(164))
    yield "sparkle.svg", centred(36, 36, sparkle(0, 0, 17))

    sparkles = {f"sparkle{index}": polar(distance, angle) for index, (angle, distance) in enumerate(SPARKLES)}
    twinkles = {name: {"scale": swing(*((0.2, 1) if index % 2 else (1, 0.2)), DURATION, 3 + index)}
                for index, name in enumerate(sparkles)}
    yield "lingquyem.skeleton.json", {
        "bones": [bone("rays", image=FOLDER + "rays.png"),
                  *(bone(name, image=FOLDER + "sparkle.png", pos=(round(x), round(-y))) for name, (x, y) in sparkles.items())],
        "clips": {"animation": {"duration": DURATION,
                                "tracks": {"rays": {"rotation": [[0, 0], [DURATION, 90]]}, **twinkles}}}}
