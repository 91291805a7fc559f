"""The tiles, in two styles. The sizes are those of CARD_NODE_CONFIG (src/app/global/TileLayout.h).

Suit 0 is characters, 1 bamboo, 2 dots and 3 honours. A face is drawn in a box of 60 x 84 round the origin.
"""

from artlib.palette import INK, RED
from artlib.svg import blur, centred, circle, darker, document, element, group, lighter, line, linear, rect, ring

GREEN, BLUE = "#14804A", "#1F4FA8"
IVORY, EDGE = linear("#FFFFFF", "#F1E9D6"), "#D9CFB6"

# Standing tiles are (left, width, height) by position; laid ones (width, height of the face, thickness).
STYLES = (
    {"back": "#1FA06A", "standing": {1: (0, 85, 117), 2: (2, 34, 64), 3: (0, 50, 65), 4: (40, 34, 64)},
     "laid": {1: (65, 69, 20), 2: (58, 36, 14), 4: (58, 36, 14)},
     "shadows": {1: (60, 84), 2: (56, 46), 3: (42, 54), 4: (56, 46)}},
    {"back": "#E0A030", "standing": {1: (0, 83, 125), 2: (1, 22, 50), 3: (1, 39, 59), 4: (1, 22, 50)},
     "laid": {1: (55, 63, 21), 2: (49, 27, 13), 4: (49, 27, 13)},
     "shadows": {}},
)
# A laid tile's foot points to its owner.
TURNS = {1: 0, 2: -90, 4: 90}


def grid(columns, rows):
    return [(x, y) for y in rows for x in columns]


FOUR = grid((-15, 15), (-21, 21))
SHARED_PLACES = {1: [(0, 0)], 2: grid((0,), (-21, 21)), 4: FOUR, 5: [*FOUR, (0, 0)], 9: grid((-20, 0, 20), (-28, 0, 28))}
DOTS = {**SHARED_PLACES, 3: [(-17, -27), (0, 0), (17, 27)], 6: grid((-13, 13), (-28, 4, 28)),
        7: [(-20, -32), (0, -24), (20, -16), *grid((-13, 13), (10, 31))], 8: grid((-13, 13), (-31.5, -10.5, 10.5, 31.5))}
DOT_RADII = {1: 27, 2: 17, 3: 13, 4: 13, 5: 12, 6: 11}
STICKS = {**SHARED_PLACES, 3: [(0, -21), (-15, 21), (15, 21)], 6: grid((-20, 0, 20), (-21, 21)),
          7: [(0, -28), *grid((-20, 0, 20), (0, 28))], 8: grid((-22.5, -7.5, 7.5, 22.5), (-21, 21))}


def ideograph(character, y, size, color):
    return element("text", character, y=y + size * 0.36, font_family="Droid Sans Fallback", font_size=size,
                   text_anchor="middle", fill=color, stroke=color, stroke_width=size / 26, stroke_linejoin="round")


def dot(radius, color):
    return [ring(0, 0, radius * 0.84, color, radius * 0.3), circle(0, 0, radius * 0.42, color)]


def stick(half, width, color):
    return [line(f"M0 {-half}V{half}", color, width), line(f"M0 {-half}V{half}", lighter(color, 0.6), width / 5),
            *(line(f"M{-width / 2} {y}h{width}", color, width * 0.55) for y in (-half, 0, half))]


def faces():
    """Yields (suit, rank, art)."""
    for rank, numeral in enumerate("一二三四五六七八九", 1):
        yield 0, rank, [ideograph(numeral, -21, 38, INK), ideograph("萬", 20, 42, RED)]
        half, width = {1: (32, 13), 7: (9, 6), 9: (9, 6)}.get(rank, (15, 6.5))
        yield 1, rank, [group(stick(half, width, RED if rank > 4 and rank % 2 and x == 0 else GREEN), at=(x, y))
                        for x, y in STICKS[rank]]
        yield 2, rank, [group(dot(DOT_RADII.get(rank, 9.5), BLUE if y < 0 else GREEN if y > 0 else RED), at=(x, y))
                        for x, y in DOTS[rank]]
    for rank, (character, color) in enumerate(zip("東南西北中發", (INK, INK, INK, INK, RED, GREEN)), 1):
        yield 3, rank, ideograph(character, 0, 58, color)
    yield 3, 7, [rect(-22, -32, 44, 64, "none", 4, stroke=BLUE, stroke_width=5),
                 rect(-14, -24, 28, 48, "none", 2, stroke=BLUE, stroke_width=2)]


def block(left, width, height, *bands):
    """Rounded slabs laid over each other; each band is (top, bottom, fill)."""
    return [rect(left + 0.5, top + 0.5, width - 1, bottom - top - 1, fill, min(width, height) / 8,
                 stroke="#00000038", stroke_width=0.8) for top, bottom, fill in bands]


def lacquer(back):
    return linear(lighter(back, 0.18), darker(back, 0.12))


def standing(place, back, art=None):
    """From the front, or without a face from behind."""
    left, width, height = place
    front = height * 0.15
    far, near, side = (back, EDGE, IVORY) if art else (EDGE, darker(back, 0.2), lacquer(back))
    return document(left + width, height,
                    block(left, width, height, (0, height, far), (front / 2, height, near), (front, height, side)),
                    group(art, at=(left + width / 2, (height + front) / 2), scale=width / 80))


def edge_on(place, back, back_on_left):
    left, width, height = place
    strip = width * 0.4
    return document(left + width, height,
                    block(left, width, height, (0, height, EDGE), (0, height / 2, IVORY)),
                    block(left if back_on_left else left + width - strip, strip, height,
                          (0, height, darker(back, 0.2)), (0, height / 2, lacquer(back))))


def laid(place, turn, back, art=None):
    """Face up, or without a face, face down."""
    width, depth, thickness = place
    height = depth + thickness
    foot, side, top = (back, EDGE, IVORY) if art else (EDGE, darker(back, 0.2), lacquer(back))
    across, along = (depth, width) if turn else (width, depth)
    return document(width, height,
                    block(0, width, height, (0, height, foot), (0, depth + thickness / 2, side), (0, depth, top)),
                    group(art, at=(width / 2, depth / 2), rotate=turn, scale=(across / 76, along / 98)))


def pictures(style):
    back = style["back"]
    for position, place in style["standing"].items():
        yield f"tbgs_{position}", edge_on(place, back, position == 2) if position % 2 == 0 else standing(place, back)
    for suit, rank, art in faces():
        yield f"p1b{suit}_{rank}", standing(style["standing"][1], back, art)
        for position, place in style["laid"].items():
            yield f"p{position}s{suit}_{rank}", laid(place, TURNS[position], back, art)
    for position, place in style["laid"].items():
        yield f"tdbgs_{position}", laid(place, TURNS[position], back)
    for position, (width, height) in style["shadows"].items():
        yield f"shdow{position}", centred(width + 20, height + 20,
                                          rect(-width / 2, -height / 2, width, height, "#00000050", 8, filter=blur(3)))


def sources():
    for number, style in enumerate(STYLES):
        yield f"paimian{number}.sheet.json", {"folder": f"paimian/type{number}"}
        for name, picture in pictures(style):
            yield f"type{number}/{name}.svg", picture
