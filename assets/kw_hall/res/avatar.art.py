"""The ring round an avatar, and the figure for a player whom the server has not named."""

from artlib.palette import GOLD_FILL
from artlib.svg import centred, circle, clip, ellipse, group, ring


def sources():
    yield "avatar_ring.svg", centred(168, 168, ring(0, 0, 78, GOLD_FILL, 7.5), ring(0, 0, 74, "#3A240680", 1.5))
    yield "silhouette.svg", centred(160, 160, group(circle(0, -16, 29, "#A996DC"), ellipse(0, 70, 56, 50, "#A996DC"),
                                                    clip_path=clip(circle(0, 0, 80, "#000"))))
