"""A festive night at a lake palace: buildings, garlands and lamps. Buildings stand on their origin."""

import math

from .palette import GOLD, GOLD_FILL
from .svg import around, blur, circle, ellipse, group, line, linear, mirrored, path, radial, rect

LAMPLIGHT = linear("#FFE9A8", "#F59A3C")


def glow(x, y, radius, color, opacity=1.0):
    return circle(x, y, radius, radial(color, (0.35, color + "66"), color + "00"), opacity=opacity)


def archway(x, y, width, height, fill, **attributes):
    """Pointed, with its sill's middle at (x, y)."""
    half, spring = width / 2, height - width * 0.7
    return group(path(f"M{-half} 0V{-spring}Q{-half} {-spring - width * 0.42} 0 {-height}"
                      f"Q{half} {-spring - width * 0.42} {half} {-spring}V0Z", fill, **attributes), at=(x, y))


def arcade(count, pitch, y, width, height, wall):
    """A row of windows, most of them lit."""
    return [archway((i - (count - 1) / 2) * pitch, y, width, height, wall if (i * 5 + count) % 7 == 0 else LAMPLIGHT)
            for i in range(count)]


def dome(radius, fill):
    return group(line("M0-138V-178", GOLD, 3), circle(0, -152, 6, GOLD), circle(0, -166, 3.5, GOLD),
                 path("M-82 0C-128-62-62-104-22-124Q-4-134 0-146Q4-134 22-124C62-104 128-62 82 0Z", fill),
                 mirrored(line("M30 0C52-56 22-104 0-140M60 0C96-58 42-104 0-140", "#FFFFFF14", 2)),
                 rect(-88, -5, 176, 9, "#D9A04A", 3), scale=radius / 100)


def pavilion(width, wall, roof):
    """A small dome on pillars."""
    return group(rect(-40, -62, 80, 62, wall), arcade(3, 24, -6, 16, 46, wall), path("M-58-58L-42-70H42L58-58Z", roof),
                 group(dome(44, roof), at=(0, -70)), rect(-48, -6, 96, 8, roof), scale=width / 100)


def tower(height, wall, roof):
    floors = (-height * i / 3 for i in (0, 1, 2))
    return group(rect(-36, -height, 72, height, wall),
                 [rect(-41, y, 82, 4, roof, 2) + group(arcade(3, 20, y - 9, 11, 24, wall)) for y in floors],
                 group(pavilion(84, wall, roof), at=(0, -height)))


def balcony(wall, roof):
    """A top floor under a curved roof with a pennant, 150 wide."""
    pennant = line("M0-100V-150", GOLD, 2) + path("M1-150Q20-150 40-138Q20-136 1-126Z", "#F07F16")
    return group(pennant, rect(-60, -62, 120, 62, wall), arcade(5, 22, -8, 14, 40, wall),
                 path("M-78-44Q-66-102 0-104Q66-102 78-44Q0-76-78-44Z", roof), line("M-78-44Q0-76 78-44", "#D9A04A", 3),
                 mirrored(line("M32-98v-14", GOLD, 2), circle(32, -106, 3, GOLD)))


def palace():
    """About 760 wide and 350 high."""
    wall = linear("#4A2670", "#2A1352")
    roof = linear("#A9609A", (0.45, "#63307F"), "#341760", to=(1, 0.3))
    wing = group(rect(-92, -92, 184, 92, wall), rect(-98, -96, 196, 6, roof), rect(-92, -48, 184, 3, roof),
                 arcade(6, 28, -10, 15, 30, "#22104A"), arcade(6, 28, -56, 13, 26, "#22104A"),
                 group(pavilion(56, wall, roof), at=(0, -96)), at=(216, 0))
    return group(
        mirrored(wing, group(tower(126, wall, roof), at=(340, 0)), group(pavilion(72, wall, roof), at=(104, -140))),
        rect(-66, -200, 132, 64, wall), arcade(5, 24, -168, 12, 24, wall), group(balcony(wall, roof), at=(0, -200)),
        rect(-72, -203, 144, 6, roof),
        rect(-136, -140, 272, 140, wall), rect(-142, -144, 284, 7, roof),
        mirrored(group(arcade(2, 34, -12, 20, 48, wall), arcade(2, 34, -78, 20, 44, wall), at=(94, 0))),
        rect(-52, -162, 104, 162, wall, stroke="#D9A04A80", stroke_width=1.5), archway(0, 0, 72, 136, LAMPLIGHT),
        archway(0, 0, 36, 70, "#B4532E"), rect(-384, -8, 768, 14, "#22104A"),
        line("M-378-9H378", "#FFD873", 3.2, stroke_dasharray="0.1 12"))


def firework(radius, color):
    def burst(count, reach):
        return around(count, line(f"M0 {-reach * 0.45}V{-reach * 0.86}", color, 1.3, opacity=0.6),
                      circle(0, -reach, 1.9, color))

    return group(glow(0, 0, radius * 1.3, color, 0.22), burst(22, radius), group(burst(14, radius * 0.6), rotate=8))


def marigold(x, y, radius, index):
    outer, inner = (("#F07F16", "#FFA733"), ("#F2B01E", "#FFD65A"))[index // 2 % 2]
    return group(around(9, circle(0, -6.6, 3.8, outer)), circle(0, 0, 7, outer), around(6, circle(0, -3.6, 2.6, inner)),
                 circle(0, 0, 1.8, "#B4530E"), at=(x, y), rotate=index * 23, scale=radius / 10)


def garland(width, sag):
    """A swag of marigolds from the origin to `width` on its right, with a leaf at its start."""
    count = round(width / 12)
    flowers = (marigold(width * i / count, sag * math.sin(math.pi * i / count), 8.5, i) for i in range(count))
    leaf = path("M0 0C-15 18-9 40 0 56C9 40 15 18 0 0Z", linear("#2FA866", "#0E5E38")) + line("M0 4V48", "#A5E8B880", 1)
    return group(leaf, flowers)


def lantern(chain):
    """Of brass, hanging `chain` below the origin and 104 high."""
    glass = "M-17 22L-27 44L-17 76H17L27 44L17 22Z"
    return group(line(f"M0 0V{chain}", "#D9A04A", 2, stroke_dasharray="4 4"), group(
        glow(0, 48, 70, "#FFB347", 0.6), path(glass, radial("#FFFBE0", (0.5, "#FFD065"), "#E8792A")),
        line(glass + "M-27 44H27M-7 22L-11 44L-7 76M7 22L11 44L7 76", "#8A4E0C", 2),
        path("M-21 23C-20 8-5 10 0-3C5 10 20 8 21 23Z", GOLD_FILL), path("M-20 75H20Q14 88 0 92Q-14 88-20 75Z", GOLD_FILL),
        circle(0, 98, 4, GOLD), at=(0, chain)))


def diya():
    """An oil lamp, 84 wide, without its flame, which stands at (0, -26)."""
    return group(ellipse(0, 8, 40, 8, "#00000070", filter=blur(3)),
                 path("M-42-20Q-34 10 0 10Q34 10 42-20Z", linear("#E8A23C", "#8A3E0C")),
                 line("M-30-5Q0 7 30-5", "#FFF0B8", 2.6, stroke_dasharray="0.1 6"),
                 ellipse(0, -20, 42, 9, GOLD_FILL), ellipse(0, -20, 35, 6, "#6B300C"))


def flame():
    """Its wick is the origin."""
    return group(glow(0, -14, 44, "#FFB347", 0.7), path("M0 2C-17-6-7-24 0-38C7-24 17-6 0 2Z", linear("#FF9A2E", "#FFD65A")),
                 path("M0 1C-8-3-3-13 0-20C3-13 8-3 0 1Z", "#FFFBE8"))
