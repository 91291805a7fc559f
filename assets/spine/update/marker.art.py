"""The chip that rides the tip of the loading bar, and the sparks that trail it."""

from artlib.chips import CHIP_COLORS, chip
from artlib.motion import bone
from artlib.svg import centred, group, shadow, sparkle

DURATION = 0.9
SPARK_RISES = (14, -12, 5, -4, 18)


def sources():
    yield "jdtlz_frame.svg", centred(40, 40, group(chip(17, CHIP_COLORS["red"]), filter=shadow(1.2, 1)))
    yield "spark.svg", centred(20, 20, sparkle(0, 0, 9))
    bones, tracks = [], {}
    for index, rise in enumerate(SPARK_RISES):
        start, end = index * 0.1, index * 0.1 + 0.5
        bones.append(bone(f"spark{index}", image="spine/update/spark.png", opacity=0))
        tracks[f"spark{index}"] = {"x": [[start, -12], [end, -64, "out"]], "y": [[start, 0], [end, rise]],
                                   "opacity": [[start, 0], [start + 0.05, 255], [end, 0]]}
    yield "jdtlz.skeleton.json", {"bones": bones, "clips": {"animation": {"duration": DURATION, "tracks": tracks}}}
