"""What the seats of both games wear, and the icons of the chat panel's tabs."""

from artlib.icons import icon
from artlib.palette import DARK_GOLD, GOLD_FILL, MUTED, ON_GOLD
from artlib.svg import centred, circle, clip, group, line, linear, path, radial, ring, shadow, text


def smiley(color):
    return [ring(0, 0, 12, color, 2.4), circle(-4.2, -3.5, 1.8, color), circle(4.2, -3.5, 1.8, color),
            line("M-5.5 3.5Q0 9.5 5.5 3.5", color, 2.2)]


def figure():
    """A player without a picture."""
    tone = linear("#D9CCF5", "#8E78CC", span=(0, -44, 0, 64))
    return group(circle(0, 0, 64, radial("#6443B8", "#2E1A66", at=(0.5, 0.3), radius=0.8)),
                 path("M0-42C16-42 23-31 23-17C23-2 13 13 0 13S-23-2-23-17C-23-31-16-42 0-42Z", tone),
                 path("M-48 66C-48 34-34 26-15 19L0 36L15 19C34 26 48 34 48 66Z", tone),
                 clip_path=clip(circle(0, 0, 63.5, "#000")))


def sources():
    yield "figure.svg", centred(128, 128, figure())
    yield "dealer.svg", centred(44, 44, circle(0, 0, 17, GOLD_FILL, filter=shadow(1.5, 1.5)),
                                ring(0, 0, 14, DARK_GOLD, 1, opacity=0.7), text("D", 0.5, 0, 20, ON_GOLD, weight=800))
    yield "bubble_tail.svg", centred(20, 12, path("M-10-6H10L1.5 5Q0 6.5-1.5 5Z", "#FFEFC8"))
    for number, color in ((1, MUTED), (2, ON_GOLD)):
        yield f"../chatRes/tab_text_{number}.svg", centred(32, 32, icon("chat", 32, color))
        yield f"../chatRes/tab_emoji_{number}.svg", centred(32, 32, smiley(color))
