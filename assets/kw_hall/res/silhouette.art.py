"""Stands in for the avatar of a player whom the server has not named."""

from artlib.svg import centred, circle, clip, ellipse, group


def sources():
    yield "silhouette.svg", centred(160, 160, group(circle(0, -16, 29, "#A996DC"), ellipse(0, 70, 56, 50, "#A996DC"),
                                                    clip_path=clip(circle(0, 0, 80, "#000"))))
