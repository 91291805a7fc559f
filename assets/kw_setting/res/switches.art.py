"""The two states of a toggle switch."""

from artlib.palette import GREEN_FILL, NIGHT
from artlib.svg import centred, circle, linear, rect, shadow


def switch(track, edge, knob_x, knob):
    return centred(88, 56, rect(-43, -23, 86, 46, track, 23, stroke=edge, stroke_width=1.5),
                   circle(knob_x, 0, 18, knob, filter=shadow(1.5, 1)))


def sources():
    yield "statusOn.svg", switch(GREEN_FILL, "#FFFFFF59", 20, linear("#FFFFFF", "#FFEFC8"))
    yield "statusOff.svg", switch(NIGHT, "#BFB2D959", -20, linear("#BFB2D9", "#8B7FAD"))
