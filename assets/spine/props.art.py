"""The props that players throw at each other. "animation1" is the flight and "animation2" the landing."""

from artlib.motion import Layer, swing
from artlib.music import EFFECT_LEVEL, note
from artlib.palette import GOLD, GOLD_FILL, PURPLE_FILL
from artlib.suits import suit
from artlib.svg import (around, centred, circle, ellipse, group, line, linear, mirrored, path, polar, radial, rect,
                        sparkle, star)

SIDE = 176
ICON = 88
FLIGHT, LANDING = 1, 2
POP = [[0, 0.3], [0.25, 1, "backOut"]]


def vanish(start, end):
    return [[start, 255], [end, 0]]


def kiss():
    lips = [path("M-36 0C-24-8-16-24-6-19Q0-14 6-19C16-24 24-8 36 0C22 32-22 32-36 0Z", linear("#FF5C7A", "#C4123C")),
            path("M-36 0Q-14-4-7-3Q0 0 7-3Q14-4 36 0Q14 3 0 7Q-14 3-36 0Z", "#7A0A26"),
            line("M-12 14Q-2 18 8 15M-19-9l7-5", "#FFFFFF90", 3)]
    flight = [Layer("lips", lips, scale=swing(0.8, 1.05, FLIGHT, 3), rotation=swing(-10, 10, FLIGHT, 2))]
    hearts = [Layer(f"heart{i}", group(suit("heart", size, linear("#FF9DB5", "#F0386B")), at=(x, -10)), pivot=(x, -10),
                    scale=[[0.15 * i, 0], [0.15 * i + 0.3, 1, "backOut"]], y=[[0.15 * i, 0], [0.15 * i + 1.2, 66]],
                    opacity=vanish(0.15 * i + 0.8, 0.15 * i + 1.2))
              for i, (x, size) in enumerate(((-42, 28), (40, 32), (-16, 22), (18, 26), (0, 34)))]
    mark = Layer("mark", group(lips, rotate=-14, scale=1.2), scale=[[0, 1.6], [0.2, 1, "backOut"]], opacity=vanish(1.5, 2))
    sound = [note("sine", 700, 0, 0.09, 1, 2100), note("noise", 3600, 0, 0.05, 0.4), note("bell", "E6", 0.16, 0.5, 0.4),
             note("bell", "A6", 0.28, 0.6, 0.4)]
    return flight, [mark, *hearts], sound


def cheers():
    foam = [circle(x, y, r, "#FFFDF2") for x, y, r in ((-15, -23, 9), (-3, -28, 10), (11, -24, 10), (-16, -12, 5))]
    mug = [line("M-19-11H-27Q-33-11-33-4V8Q-33 15-27 15H-19", "#DCEBF5", 6), rect(-21, -24, 42, 54, "#DCEBF5", 7),
           rect(-17, -20, 34, 44, linear("#FFD24A", "#E8861A"), 4), line("M-8-6V17M1-6V17M10-6V17", "#FFF3C480", 3), foam]
    slide = [[0, -26], [0.25, 0, "in"], [0.55, -14, "out"], [0.8, 0, "in"], [1.1, -6, "out"]]
    left = group(mug, at=(-26, 4), rotate=13)
    splash = [[circle(*polar(radius, angle), size, "#FFFDF2") for radius, angle, size in
               ((58, -28, 5), (66, -8, 4), (56, 12, 6), (64, 32, 3.5))], sparkle(0, -42, 18, "#FFE49A")]
    landing = [Layer("left", left, x=slide, opacity=vanish(1.6, 2)),
               Layer("right", group(left, scale=(-1, 1)), x=[[t, -x, *ease] for t, x, *ease in slide], opacity=vanish(1.6, 2)),
               Layer("splash", splash, pivot=(0, -24), scale=[[0.24, 0], [0.5, 1, "out"], [0.79, 1.1], [0.8, 0], [1.1, 1.2, "out"]],
                     opacity=[[0.5, 255], [0.79, 0], [0.8, 255], [1.1, 255], [1.4, 0]])]
    # The mugs swing together and clink as they meet, twice.
    swings = [note("swish", 1600, at, 0.25, gain, 2600) for at, gain in ((0, 0.5), (0.55, 0.3))]
    clinks = [note("metal", pitch, at, 0.5, gain) for at, gain in ((0.25, 1), (0.8, 0.7)) for pitch in (2350, 2790)]
    sound = swings + clinks
    return [Layer("mug", group(mug, at=(5, 3)), rotation=swing(-12, 12, FLIGHT, 2))], landing, sound


def egg():
    shell = radial("#FFFDF4", "#E3BE8E", at=(0.38, 0.3), radius=0.8)
    whole = path("M0-33C16-33 26-6 26 8A26 25 0 0 1-26 8C-26-6-16-33 0-33Z", shell, stroke="#B98E58", stroke_width=1)
    white = path("M-6-40C8-50 16-32 28-34C48-36 36-14 46-4C58 12 34 16 32 28C32 58 16 52 14 36C6 30 0 36-4 46"
                 "C-12 58-20 44-20 32C-26 22-50 32-48 12C-46 2-36 0-42-14C-50-36-20-28-6-40Z", "#FFFDF4E8",
                 stroke="#E5D8BC", stroke_width=1.5)
    yolk = [circle(0, -2, 19, radial("#FFDD55", "#F59A12", at=(0.4, 0.35), radius=0.7)), ellipse(-6, -9, 6, 4, "#FFFFFFA0")]
    halves = mirrored(group(path("M-15 0l6-7l5 7l6-7l5 7l8-5C17 22-15 22-15 0Z", shell, stroke="#B98E58"), at=(46, -26),
                            rotate=-50))
    landing = [Layer("white", white, pivot=(0, -20), scaleX=POP, scaleY=[*POP, [2, 1.25]], opacity=vanish(1.5, 2)),
               Layer("yolk", yolk, scale=POP, y=[[0.3, 0], [2, -26, "sineIn"]], opacity=vanish(1.5, 2)),
               Layer("shell", halves, scale=[[0, 0.3], [0.7, 1.4, "out"]], y=[[0.1, 0], [0.7, -70, "in"]],
                     opacity=vanish(0.45, 0.7))]
    sound = [note("noise", 4200, 0, 0.04), note("noise", 1400, 0.03, 0.3, 0.9, 350), note("sine", 260, 0.02, 0.12, 0.7, 90)]
    return [Layer("egg", whole, rotation=[[0, 0], [FLIGHT, 720]])], landing, sound


def bomb():
    body = [line("M13-17Q22-34 29-27", "#D9B98A", 3.5), group(rect(-8, -33, 16, 12, GOLD_FILL, 3), at=(-3, 6), rotate=34),
            circle(-3, 6, 27, radial("#7A7694", (0.5, "#2E2A40"), "#14111F", at=(0.35, 0.3), radius=0.8), stroke="#8B7FAD",
                   stroke_width=1), line("M-21 0Q-18-11-8-13", "#FFFFFFA0", 3.5),
            star(30, -27, 11, "#FF8A1E", 8), star(30, -27, 6.5, "#FFF3A0", 8)]
    blast = [star(0, 0, 84, radial("#FFB02E", "#E5381E"), 11, 0.6), group(star(0, 0, 60, "#FFD84A", 9, 0.58), rotate=14),
             star(0, 0, 34, "#FFFBE0", 8, 0.6)]
    puff = radial("#9A94AD", "#4E4863", at=(0.4, 0.3), radius=0.8)
    landing = [Layer("smoke", around(7, circle(0, -34, 22, puff)), circle(0, 0, 28, puff),
                     scale=[[0.1, 0.4], [1.8, 1.2, "out"]], y=[[0.3, 0], [1.8, 22]], opacity=vanish(0.7, 1.8)),
               Layer("blast", blast, scale=[[0, 0.2], [0.18, 1, "backOut"], [0.6, 1.12]], opacity=vanish(0.35, 0.65)),
               Layer("sparks", around(9, star(0, -68, 6, GOLD, 4)), scale=[[0, 0.3], [0.7, 1.45, "out"]],
                     opacity=vanish(0.4, 0.8))]
    sound = [note("noise", 900, 0, 0.9, 1, 90), note("sine", 130, 0, 0.6, 1.2, 40)]
    return [Layer("bomb", body, rotation=[[0, 0], [FLIGHT, 360]], scale=swing(0.95, 1.1, FLIGHT, 4))], landing, sound


PROPS = {10001: ("feiwen", kiss), 10002: ("ganbei", cheers), 10003: ("jidan", egg), 10004: ("zhadan", bomb)}


def tile(fill, **attributes):
    return rect(-43, -43, 86, 86, fill, 18, **attributes)


def sources():
    icons = "../kw_common/res/playerProp/"
    yield icons + "game_djBgMask.svg", centred(ICON, ICON, tile("#06030FB8"))
    for item, (name, draw) in PROPS.items():
        flight, landing, sound = draw()
        yield f"{icons}prop_{item}.svg", centred(ICON, ICON, tile(PURPLE_FILL, stroke=GOLD + "A0", stroke_width=1.5),
                                                 group(flight[0].art, scale=0.9))
        yield f"{name}/{name}.sound.json", {"level": EFFECT_LEVEL, "reverb": 0.2, "notes": sound}
        bones, clips = [], {}
        for clip, duration, layers in (("animation1", FLIGHT, flight), ("animation2", LANDING, landing)):
            for layer in layers:
                yield f"{name}/{layer.name}.svg", layer.picture(SIDE)
                bones.append(layer.bone(layer.name, f"spine/{name}/{layer.name}.png", SIDE, visible=False))
            clips[clip] = {"duration": duration,
                           "tracks": {layer.name: {"visible": [[0, 1]], **layer.tracks} for layer in layers}}
        yield f"{name}/{name}.skeleton.json", {"bones": bones, "clips": clips}
