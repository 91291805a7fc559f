"""The picture behind the start screens, and the things that stand and move in front of it."""

import random

from artlib.cards import card, fan
from artlib.chips import CHIP_COLORS, chip, chip_stack, coin, coin_stack
from artlib.logo import logo
from artlib.palace import diya, firework, flame, garland, glow, lantern, palace
from artlib.palette import CREAM, GOLD, GOLD_FILL, NIGHT
from artlib.scenery import mandala, rays
from artlib.svg import (blur, centred, circle, clip, document, ellipse, group, line, linear, path, radial, rect, shadow,
                        sparkle)

# A 16:9 window shows the middle 720 of the height.
WIDTH, HEIGHT, HORIZON = 1280, 960, 610
# Pictures with fine lines are drawn larger than they are shown, for large windows.
DETAIL = 1.5


def sky(chance):
    stars = (circle(chance.uniform(0, WIDTH), chance.uniform(0, 480), chance.uniform(0.5, 1.5), CREAM,
                    opacity=chance.uniform(0.25, 0.9)) for _ in range(220))
    dusk = linear("#0C0622", (0.35, "#22104E"), (0.62, "#4A1C72"), (0.85, "#A23A72"), "#F08A52")
    clouds = (ellipse(x, y, rx, 9, "#FFB08A", opacity=0.2, filter=blur(4))
              for x, y, rx in ((120, 500, 170), (700, 470, 150), (1010, 530, 210), (1200, 490, 110)))
    return [rect(0, 0, WIDTH, HORIZON, dusk), stars, clouds, glow(420, 560, 420, "#FF9A52", 0.4),
            group(firework(62, "#FFD873"), at=(664, 290)), group(firework(40, "#FF8FC0"), at=(590, 366)),
            group(firework(46, "#8FE0FF"), at=(196, 268))]


def shore():
    hills = "M0 560Q120 500 260 548T560 540T900 566T1280 520V612H0Z"
    return [path(hills, "#4A1C66", opacity=0.75), group(palace(), at=(400, HORIZON - 4), scale=1.02)]


def lake(chance):
    water = rect(0, HORIZON, WIDTH, HEIGHT - HORIZON, linear("#8A3468", (0.22, "#3A1A62"), (0.7, "#150A34"), NIGHT))
    reflection = group(group(shore(), at=(0, HORIZON * 1.6), scale=(1, -0.6)), opacity=0.45, filter=blur(2.5))
    ripples = (line(f"M{chance.uniform(-40, WIDTH):.0f} {HORIZON + 6 + 210 * chance.random() ** 2:.0f}"
                    f"h{chance.uniform(14, 70):.0f}", "#FFC98A", 1.3, opacity=chance.uniform(0.06, 0.3)) for _ in range(150))
    return [water, group(reflection, clip_path=clip(water)), ripples]


def background():
    chance = random.Random(7)
    vignette = radial((0.55, NIGHT + "00"), NIGHT + "B0", radius=0.75)
    return document(WIDTH, HEIGHT, sky(chance), lake(chance), shore(), rect(0, 0, WIDTH, HEIGHT, vignette))


def table():
    return [ellipse(0, 250, 392, 128, linear("#8A4E2A", (0.3, "#3E1E0E"), "#2E160B"), filter=shadow(10, -2)),
            ellipse(0, 252, 364, 112, radial("#22A878", "#07452F", at=(0.5, 0.25), radius=0.65), stroke=GOLD_FILL,
                    stroke_width=3),
            group(mandala(250, GOLD, 1.6), at=(0, 246), scale=(1, 0.3), opacity=0.3)]


def hero():
    """A royal hand over a table with chips; the picture's lower edge cuts through the table."""
    hand = fan([card(1, "spade"), card(11, "club"), card(12, "diamond"), card(13, "heart")], 17, 200)
    stacks = [(-196, 196, "purple", 8), (-262, 214, "blue", 5), (-140, 226, "red", 5), (214, 200, "black", 6),
              (266, 220, "red", 3), (-204, 244, "green", 2)]
    flying = [(-292, 52, 26, -24), (282, 40, 22, 18), (-238, -52, 16, 30)]
    return document(
        round(800 * DETAIL), round(480 * DETAIL), group(rays(250, count=20), at=(0, 70), opacity=0.5), table(),
        ellipse(0, 204, 150, 16, "#00000080", filter=blur(8)), glow(0, 80, 260, "#FFC65A", 0.5),
        group(hand, at=(-8, 44), scale=1.32),
        [group(chip_stack(40, CHIP_COLORS[color], count), at=(x, y), filter=shadow(3, 3)) for x, y, color, count in stacks],
        [group(coin_stack(30, count), at=(x, y), filter=shadow(3, 3)) for x, y, count in ((116, 240, 4), (176, 246, 6))],
        group(chip(42, CHIP_COLORS["red"], "♠"), at=(-48, 206), rotate=-14, filter=shadow(4, 4)),
        group(coin(36), at=(34, 216), rotate=10, filter=shadow(4, 4)),
        [group(coin(radius), at=(x, y), rotate=turn, scale=(0.8, 1), filter=shadow(6, 0, "#FFC65A", 0.7))
         for x, y, radius, turn in flying],
        view=(-400, -190, 800, 480))


def sources():
    yield "login_bg.svg", background()
    yield "login_hero.svg", hero()
    yield "logo_large.svg", centred(round(520 * DETAIL), round(240 * DETAIL), logo(), scale=DETAIL)
    yield "garland.svg", document(WIDTH, 72, group([group(garland(160, 34), at=(160 * i, 0)) for i in range(9)],
                                                   filter=shadow(2, 3)))
    yield "lantern.svg", document(144, 240, group(lantern(110), at=(72, 0)))
    yield "diya.svg", centred(96, 64, diya())
    yield "flame.svg", centred(96, 120, flame())
    yield "twinkle.svg", centred(48, 48, glow(0, 0, 20, "#FFE49A", 0.6), sparkle(0, 0, 22))
    yield "halo.svg", centred(680, 680, glow(0, 0, 330, "#8A4ED8", 0.5), group(mandala(320, GOLD, 1.4), opacity=0.2))
