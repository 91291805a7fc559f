"""What a winner is shown with, centred on the origin."""

from .palette import DARK_GOLD, GOLD_FILL, RED
from .svg import circle, group, linear, mirrored, path, rect, text


def crown(width, fill=GOLD_FILL, jewels=True):
    edge = {"stroke": DARK_GOLD, "stroke_width": 1.5} if jewels else {}
    return group(
        path("M-38 24L-46-20-22 0 0-32 22 0 46-20 38 24Z", fill, **edge), rect(-40, 24, 80, 13, fill, 5, **edge),
        mirrored(circle(46, -23, 6, fill, **edge)), circle(0, -35, 7, fill, **edge),
        jewels and [path("M0-4L8 7 0 18-8 7Z", RED), mirrored(circle(23, 13, 4, "#148A4B"))],
        scale=width / 100)


def ribbon(words, width, height):
    """A red banner with folded tails and gold lettering."""
    half, tail = width / 2, height * 0.62
    top, bottom = -height * 0.28, height * 0.72
    return group(
        mirrored(path(f"M{half - tail} {top}H{half + tail}L{half + tail / 2} {(top + bottom) / 2}L{half + tail} {bottom}"
                      f"H{half - tail}Z", linear("#B31F35", "#7A1024")),
                 path(f"M{half - tail} {bottom}L{half} {height / 2}H{half - tail}Z", "#4A0816")),
        rect(-half, -height / 2, width, height, linear("#F2505F", "#A81830"), height / 12, stroke=GOLD_FILL,
             stroke_width=max(1.5, height / 28)),
        text(words, 0, 0, height * 0.62, linear("#FFFBE6", "#FFD668"), 900, outline=("#6A0C1E", height / 26)))
