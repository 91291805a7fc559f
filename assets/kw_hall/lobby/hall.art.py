"""The lobby's backdrop: a palace hall whose arches open on the lake."""

import math
import random

from artlib.palace import firework, glow, palace
from artlib.palette import CREAM, GOLD, GOLD_FILL, NIGHT
from artlib.scenery import mandala
from artlib.svg import (blur, circle, clip, document, ellipse, group, line, linear, mirrored, path, pattern, radial, rect,
                        shadow)

# A 16:9 window shows the middle 720 of the height. x is measured from the middle.
WIDTH, HEIGHT, FLOOR, HORIZON = 1280, 960, 650, 560
BAY, SPRING, RISE = 420, 400, 170
ARCHES = (-BAY, 0, BAY)


def cusped_arch(half=176, lobes=5):
    """The outline of an opening that stands on the floor."""
    def point(step):
        t = step / lobes
        return half * (0.72 * math.cos(t * math.pi / 2) + 0.28 * (1 - t)), SPRING - RISE * math.sin(t * math.pi / 2) ** 0.9 * (0.8 + 0.2 * t)

    right = [point(step) for step in range(lobes + 1)]
    corners = [(-x, y) for x, y in right] + right[-2::-1]
    return f"M{-half} {FLOOR}V{SPRING}" + "".join(f"A31 31 0 0 1 {x:.1f} {y:.1f}" for x, y in corners[1:]) + f"V{FLOOR}Z"


def view():
    chance = random.Random(3)
    stars = (circle(chance.uniform(-640, 640), chance.uniform(220, 480), chance.uniform(0.5, 1.5), CREAM,
                    opacity=chance.uniform(0.3, 0.9)) for _ in range(160))
    baluster = pattern(22, 60, path("M7 0H15Q11 12 17 30Q19 44 14 52V60H8V52Q3 44 5 30Q11 12 7 0Z", "#2A1352"))
    return group(
        rect(-640, 200, WIDTH, HORIZON - 200, linear("#140A36", (0.45, "#3E1A6E"), (0.8, "#A23A72"), "#F08A52")), stars,
        group(firework(44, "#FFD873"), at=(-30, 340)), group(firework(30, "#8FE0FF"), at=(-520, 350)),
        group(palace(), at=(0, HORIZON), scale=0.5),
        rect(-640, HORIZON, WIDTH, FLOOR - HORIZON, linear("#9A3C6C", "#3A1A62")),
        rect(-640, 600, WIDTH, FLOOR - 600, baluster), rect(-640, 592, WIDTH, 10, "#41217A"), rect(-640, 591, WIDTH, 2, "#D9A04A"))


def pillar():
    shaft = linear("#24104C", (0.35, "#7A48B8"), (0.6, "#4A2686"), "#1C0C3C", to=(1, 0))
    brass = linear("#8A4E0C", (0.35, "#FFE49A"), "#9A6212", to=(1, 0))
    return group(
        rect(-24, SPRING, 48, FLOOR - SPRING, shaft), [line(f"M{x} {SPRING + 30}V{FLOOR - 40}", "#14061C40", 1.5) for x in (-13, 0, 13)],
        path(f"M-38 {SPRING - 8}H38Q36 {SPRING + 16} 24 {SPRING + 22}H-24Q-36 {SPRING + 16}-38 {SPRING - 8}Z", brass),
        rect(-42, SPRING - 14, 84, 9, brass, 3), rect(-27, SPRING + 26, 54, 5, brass, 2),
        path(f"M-24 {FLOOR - 36}H24Q40 {FLOOR - 20} 32 {FLOOR - 6}H-32Q-40 {FLOOR - 20}-24 {FLOOR - 36}Z", brass),
        rect(-40, FLOOR - 8, 80, 16, shaft, 3), filter=shadow(5, 0))


def wall():
    arch = cusped_arch()
    stars = pattern(36, 36, line("M18 2L34 18 18 34 2 18Z", GOLD, 0.8), circle(18, 18, 2, GOLD))
    return [rect(-640, 0, WIDTH, FLOOR, linear("#1C0E44", (0.5, "#41217A"), "#2A1352")), rect(-640, 0, WIDTH, FLOOR, stars, opacity=0.12),
            mirrored(glow(BAY / 2, 290, 110, "#FFB347", 0.3), group(mandala(44, GOLD, 1.1), at=(BAY / 2, 284), opacity=0.75)),
            [group(path(arch, "none", stroke="#22104A", stroke_width=30), path(arch, "none", stroke=GOLD_FILL, stroke_width=9),
                   at=(x, 0)) for x in ARCHES],
            group(view(), clip_path=clip([path(arch, "#000", transform=f"translate({x} 0)") for x in ARCHES])),
            mirrored(group(pillar(), at=(BAY / 2, 0)), group(pillar(), at=(BAY * 1.5, 0)))]


def floor():
    depth = HEIGHT - FLOOR
    joints = [line(f"M{x * 105} {FLOOR}L{x * 290} {HEIGHT}", GOLD, 1) for x in range(-6, 7)]
    joints += [line(f"M-640 {FLOOR + depth * (i / 6) ** 1.7:.0f}h{WIDTH}", GOLD, 1) for i in range(6)]
    return [rect(-640, FLOOR, WIDTH, depth, linear("#4A2080", (0.4, "#24104C"), NIGHT)),
            [ellipse(x, FLOOR + 26, 160, 34, "#F08A72", opacity=0.28, filter=blur(14)) for x in ARCHES],
            group(joints, opacity=0.16)]


def curtain():
    """Tied back at the right edge."""
    velvet = linear("#4A0816", (0.2, "#B31F35"), (0.38, "#5E0F26"), (0.58, "#C42A42"), (0.78, "#5E0F26"), "#8F1228", to=(1, 0))
    hem = "M490 0C490 260 540 440 614 520C590 600 580 720 584 900"
    return group(path(hem + "H640V0Z", velvet), line(hem, "#D9A04A", 4),
                 [line(f"M{x} 0C{x} 260 {x / 2 + 296} 440 {x / 6 + 532} 520", "#2A041060", 3) for x in (524, 560, 600)],
                 line("M610 518Q626 530 642 522", "#F2C661", 7), line("M612 522V556", "#F2C661", 2),
                 path("M612 552Q622 562 620 584H604Q602 562 612 552Z", GOLD_FILL), filter=shadow(8, 0))


def sources():
    vignette = radial((0.6, NIGHT + "00"), NIGHT + "A0", radius=0.75)
    yield "hall.svg", document(WIDTH, HEIGHT, group(floor(), wall(), mirrored(curtain()), at=(WIDTH / 2, 0)),
                               rect(0, 0, WIDTH, HEIGHT, vignette))
