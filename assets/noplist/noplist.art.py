"""The app's icon and the avatar of a player whose picture has not arrived."""

from artlib.palette import GOLD, GOLD_FILL, MUTED, PURPLE_FILL, RED
from artlib.scenery import mandala
from artlib.suits import suit
from artlib.svg import centred, circle, ellipse, group, linear, radial, rect, shadow, text


def app_icon():
    def card(angle, x, *marks):
        return group(rect(-54, -74, 108, 148, linear("#FFFFFF", "#EFE6D2"), 13, filter=shadow(5, 3)), *marks,
                     at=(x, 0), rotate=angle)
    return centred(
        256, 256,
        rect(-124, -124, 248, 248, radial("#6A3FC8", "#1C1040", at=(0.5, 0.35), radius=0.8), 56,
             stroke=GOLD_FILL, stroke_width=7),
        group(mandala(114, GOLD, 1.5), opacity=0.3),
        card(-15, -26, group(suit("heart", 30, RED), at=(-31, -49))),
        card(9, 22, group(suit("spade", 100, linear("#4A2A94", "#24134F", span=(0, -50, 0, 50)))),
             text("Z", 0, -2, 42, GOLD_FILL, weight=900)))


def default_avatar():
    return centred(112, 112, rect(-56, -56, 112, 112, PURPLE_FILL),
                   circle(0, -12, 21, MUTED), ellipse(0, 52, 40, 38, MUTED))


def sources():
    yield "icon.svg", app_icon()
    yield "headframe_default.svg", default_avatar()
