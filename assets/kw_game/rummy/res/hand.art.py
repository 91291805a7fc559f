"""The status strip under the hand, and the glow of a place that would take a dragged card."""

from artlib.palette import GOLD, GREEN_FILL, RED_FILL
from artlib.svg import blur, centred, group, line, linear, rect, shadow

AMBER_FILL = linear("#E8963A", "#B25C12")


def sources():
    for number, fill in enumerate((GREEN_FILL, RED_FILL, AMBER_FILL), 1):
        yield f"status_{number}.svg", centred(64, 50, rect(-32, -18, 64, 36, fill, 10, filter=shadow(1.5, 2, opacity=0.35)),
                                              rect(-31.5, -17.5, 63, 35, "none", 9.5, stroke="#FFFFFF40", stroke_width=1))
    yield "status_arrow.svg", centred(8, 16, line("M2.5 -5.5L-2.5 0L2.5 5.5", "#FFFFFF", 2.4, opacity=0.9))
    frame = (-53, -68, 106, 136)
    yield "zone_glow.svg", centred(150, 180, group(rect(*frame, "none", 14, stroke=GOLD, stroke_width=12), filter=blur(6)),
                                   rect(*frame, "#FFE49A30", 14, stroke="#FFF6E0", stroke_width=3))
