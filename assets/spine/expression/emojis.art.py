"""The twelve emojis: one skeleton with a looping clip for each, and their icons for the chat panel."""

from artlib.motion import Layer, bone, swing
from artlib.palette import GOLD_FILL
from artlib.svg import (centred, circle, clip, ellipse, group, line, linear, mirrored, path, radial, rect, sparkle,
                        star, text)

FOLDER = "spine/expression/"
SIDE = 128
LOOP = 1
BROWN = "#5A2E0A"
YELLOW = ("#FFEE8A", "#FFC933", "#EE9414")
WATER = linear("#C8F0FF", "#3FA9F0")
HAND = {"stroke": "#B86A0C", "stroke_width": 1.6}


def head(colors=YELLOW, edge="#C9770E"):
    light, middle, dark = colors
    return (circle(0, 0, 43, radial(light, (0.6, middle), dark, at=(0.42, 0.3), radius=0.75), stroke=edge,
                   stroke_width=1.5) + ellipse(-4, -29, 21, 9, linear("#FFFFFFA0", "#FFFFFF00")))


def pair(d, width=3.6):
    return mirrored(line(d, BROWN, width))


def cheeks():
    return mirrored(ellipse(27, 10, 9, 6, radial("#FF6A5AA0", "#FF6A5A00")))


def eyes(look=(0, 0)):
    return [[ellipse(x, -7, 9, 10.5, "#FFFFFF", stroke="#C9770E", stroke_width=1),
             circle(x + look[0], -7 + look[1], 5, BROWN), circle(x + look[0] + 1.6, -9 + look[1], 1.6, "#FFFFFF")]
            for x in (-15, 15)]


def mouth(d, teeth_to=None, tongue_at=31):
    shape = path(d, "#6B1A14")
    inside = [ellipse(0, tongue_at, 13, 9, "#F2606C"), teeth_to and rect(-30, 0, 60, teeth_to, "#FFFFFF")]
    return [shape, group(inside, clip_path=clip(shape)), line(d, BROWN, 2)]


def drop(x, y, size=1, rotate=0):
    return group(path("M0-13C3-6 8-2 8 4A8 8 0 0 1-8 4C-8-2-3-6 0-13Z", WATER, stroke="#2383C8", stroke_width=1),
                 ellipse(-3, 3, 1.6, 3, "#FFFFFFC0"), at=(x, y), scale=size, rotate=rotate)


def fading(start, end):
    return [[start, 0], [start + 0.12, 255], [end - 0.2, 255], [end, 0]]


def drool():
    heart = path("M0 11C-17 0-12-14 0-6C12-14 17 0 0 11Z", linear("#FF6C7C", "#D2163A"))
    return {"rotation": swing(-5, 5, LOOP)}, [
        Layer("face", head(), cheeks(), mouth("M-19 12Q0 17 19 12C17 35-17 35-19 12Z")),
        Layer("eyes", mirrored(group(heart, at=(17, -10), rotate=10, scale=1.15)), pivot=(0, -10),
              scale=swing(0.92, 1.12, LOOP, 2)),
        Layer("drool", path("M9 24Q14 23 18 17C18 30 21 36 21 42A6 6 0 0 1 9 42C9 36 12 32 9 24Z", WATER),
              pivot=(14, 20), scaleY=swing(0.7, 1.25, LOOP))]


def laugh():
    return {"y": swing(-2, 5, LOOP, 4), "rotation": swing(-8, 8, LOOP)}, [
        Layer("face", head(), cheeks(), pair("M24-15L9-9L24-4", 4), pair("M9-23Q17-28 25-24", 2.6)),
        Layer("mouth", mouth("M-26 6Q0 11 26 6C25 42-25 42-26 6Z", 15), pivot=(0, 7), scaleY=swing(0.8, 1.05, LOOP, 4)),
        Layer("tears", mirrored(drop(41, 3, 1, -55)), scale=swing(0.92, 1.14, LOOP, 2))]


def yawn():
    return {"rotation": swing(0, -9, LOOP), "scaleY": swing(0.98, 1.05, LOOP)}, [
        Layer("face", head(), cheeks(), pair("M8-10Q16-3 25-9"), pair("M10-23Q19-24 26-17", 2.6), drop(-29, -1, 0.45)),
        Layer("mouth", mouth("M0 4C17 4 17 35 0 35C-17 35-17 4 0 4Z", tongue_at=35), pivot=(0, 16),
              scale=swing(0.5, 1.05, LOOP)),
        Layer("sleep", [text("Z", x, y, size, "#BFE6FF", 900, outline=("#27346B", 1.6))
                        for x, y, size in ((35, -30, 16), (49, -45, 23))],
              y=[[0, -8], [LOOP, 5]], opacity=fading(0, LOOP))]


def sweat():
    return {"rotation": swing(0, 4, LOOP)}, [
        Layer("face", head(), eyes((-3, 1)), pair("M8-25Q17-20 26-20", 3), line("M-15 22q5-6 10 0t10 0t10 0", BROWN, 3.4)),
        Layer("drop", drop(35, -20, 1.4), y=[[0, 8], [LOOP, -20, "in"]], opacity=fading(0, LOOP))]


def dizzy():
    def eye(name, x):
        spiral = line("M0 0a2 2 0 0 1 4 0a4 4 0 0 1-8 0a6.5 6.5 0 0 1 13 0a9 9 0 0 1-18 0", BROWN, 2.6)
        return Layer(name, group(spiral, at=(x, -7)), pivot=(x, -7), rotation=[[0, 0], [LOOP, 720]])
    stars = [star(x, y, r, GOLD_FILL, stroke="#B86A0C") for x, y, r in ((-32, -41, 9), (2, -52, 8), (33, -40, 10))]
    return {"rotation": swing(-12, 12, LOOP), "x": swing(-4, 4, LOOP)}, [
        Layer("face", head(), cheeks(), mouth("M-15 22Q-9 13-2 18T14 17Q18 28 6 27T-15 22Z", tongue_at=33)),
        eye("left", -16), eye("right", 16), Layer("stars", stars, rotation=swing(18, -18, LOOP))]


def awkward():
    gloom = [line(f"M{x}-37v{length}", "#5B63C9", 2) for x, length in ((-9, 12), (-2, 15), (5, 12))]
    return {"scaleY": swing(1, 0.92, LOOP), "y": swing(0, -4, LOOP)}, [
        Layer("face", head(), gloom, pair("M10-20Q15-11 28-9", 4), mirrored(ellipse(15, -1, 3.4, 4.6, BROWN)),
              mouth("M-13 30V17Q-13 13-9 13H9Q13 13 13 17V30Z", tongue_at=35)),
        Layer("blush", cheeks(), cheeks(), opacity=swing(90, 255, LOOP))]


def thumbs_up():
    skin = linear("#FFE070", "#F5A81E")
    hand = [path("M-16 0Q-8-8-7-22C-6-31 6-29 5-18L3-8H10V21H-4Q-11 21-16 17Z", skin, **HAND),
            [rect(1, y, 19 - i * 1.3, 7.6, skin, 3.8, **HAND) for i, y in enumerate((-8.5, -1, 6.5, 14))],
            rect(-23, -3, 9, 24, "#2D6FD2", 3)]
    return {"rotation": swing(3, -5, LOOP)}, [
        Layer("face", head(), cheeks(), ellipse(-15, -9, 4.6, 7, BROWN), line("M8-8Q16-15 24-8", BROWN, 3.8),
              pair("M9-23Q17-28 25-23", 2.6), mouth("M-22 8Q0 13 22 8C19 34-19 34-22 8Z", 17)),
        Layer("hand", group(hand, at=(-35, 30)), pivot=(-40, 44), scale=swing(0.9, 1.18, LOOP, 2)),
        Layer("spark", sparkle(42, -36, 13), pivot=(42, -36), scale=swing(0.3, 1.1, LOOP, 2))]


def annoyed():
    scribble = line("M14-45c20-22 38 2 18 4s-8-22 10-16s4 22-10 15s18-17 22-3", "#CFC4F0", 2.4)
    return {"x": swing(-3, 3, LOOP, 3)}, [
        Layer("face", head(), eyes((3, 2)), mirrored(rect(4.5, -19, 21, 11, "#FFD84F")), pair("M5-8H25", 3),
              pair("M7-15L26-20", 3.2), line("M-13 24Q2 15 16 21", BROWN, 3.6)),
        Layer("scribble", scribble, pivot=(34, -48), rotation=swing(-14, 14, LOOP, 3))]


def white_flag():
    flag = [line("M46 34V-56", "#B98546", 3.6),
            path("M45-55C32-62 24-48 8-54V-27C24-21 32-35 45-28Z", linear("#FFFFFF", "#DDD8EA"), stroke="#8B7FAD"),
            circle(46, 24, 9, linear("#FFE070", "#F5A81E"), **HAND)]
    return {"rotation": swing(-3, 3, LOOP, 2)}, [
        Layer("face", head(), mirrored(path("M11-4H22Q25 14 24 34Q18 39 12 41Q14 16 11-4Z", WATER)), pair("M7-5H26", 4),
              pair("M8-21Q15-14 26-14", 2.8), mouth("M-9 27C-9 11 9 11 9 27Q0 24-9 27Z", tongue_at=33)),
        Layer("flag", flag, pivot=(46, 26), rotation=swing(-14, 20, LOOP, 2))]


def pray():
    hands = mirrored(path("M0 24Q6 22 8 34Q10 44 19 50L12 59Q2 56 0 50Z", linear("#FFE070", "#F5A81E"), **HAND))
    sticks = [[line(f"M44 44L{x} 4", "#C4502A", 2.2), circle(x, 3, 2.2, "#FF6A2A")] for x in (38, 47, 56)]
    return {"y": swing(2, -3, LOOP)}, [
        Layer("face", head(), cheeks(), pair("M8-8Q16 0 25-8"), pair("M9-20Q17-24 25-19", 2.6),
              line("M-8 13Q0 19 8 13", BROWN, 3.2)),
        Layer("hands", hands, y=swing(-1, 5, LOOP, 2)),
        Layer("incense", sticks, path("M32 42H56Q55 55 44 55T32 42Z", GOLD_FILL, **HAND)),
        Layer("smoke", [line(f"M{x}-4q-6-7 0-14t0-14", "#EDE6FF", 2.2, opacity=0.8) for x in (47, 56)],
              y=[[0, -3], [LOOP, 12]], opacity=fading(0, LOOP))]


def angry():
    flames = path("M-40-8C-52-26-42-36-40-48C-34-42-30-40-26-40C-26-52-16-56-12-62C-8-52-2-50 2-50C8-52 12-56 14-62"
                  "C22-54 26-48 26-40C32-42 36-46 38-52C46-38 52-24 40-8Z", linear("#FFE070", "#F2561E"))
    teeth = [rect(-18, 14, 36, 14, "#FFFFFF", 6, stroke=BROWN, stroke_width=2.4),
             line("M-18 21H18M-9 14v14M0 14v14M9 14v14", BROWN, 1.3)]
    return {"x": swing(-2, 2, LOOP, 8), "scale": swing(0.97, 1.06, LOOP)}, [
        Layer("flames", flames, pivot=(0, -10), scaleY=swing(0.84, 1.08, LOOP, 4)),
        Layer("face", head(("#FF9A6A", "#F2503C", "#B81F2A"), "#8F162A"),
              mirrored(path("M5-6L26-15C29 5 8 6 5-6Z", "#FFFFFF"), circle(14, -4.5, 3.8, BROWN)),
              pair("M4-8L28-19", 5), teeth)]


def petrified():
    crack = line("M6-43L-2-29L7-20L-1-6L5 4M7-20l12-5M-30 30l9-9l-2-7", "#34323F", 2.4)
    chips = [path("M38 22l9 3l-2 9l-9-3ZM-46 28l7-2l3 7l-8 3Z", "#A7A6B5")]
    return {"x": [[0, 0], [0.3, 0], [0.34, -3], [0.38, 3], [0.42, -2], [0.46, 0]]}, [
        Layer("face", head(("#E4E4EC", "#A7A6B5", "#6E6C80"), "#55536A"),
              mirrored(circle(17, -7, 9, "#F6F6FA", stroke="#4A4859", stroke_width=2.4), circle(17, -7, 1.8, "#34323F")),
              rect(-9, 13, 18, 20, "#4A4859", 7)),
        Layer("crack", crack, opacity=[[0.3, 0], [0.36, 255]]),
        Layer("chips", chips, y=[[0.35, 0], [LOOP, -22, "in"]], opacity=fading(0.3, LOOP))]


# In the order of the chat panel.
EMOJIS = {
    "bq6_liukoushui": drool, "bq1_daxiao": laugh, "bq4_dahaqian": yawn, "bq2_hanyan": sweat, "bq12_yun": dizzy,
    "bq10_jiong": awkward, "bq8_damuzhi": thumbs_up, "bq3_fanzao": annoyed, "bq7_yaobaiqi": white_flag,
    "bq5_shaoxiang": pray, "bq9_fanu": angry, "bq11_shihua": petrified,
}


def sources():
    bones, clips = [], {}
    for number, (clip_name, draw) in enumerate(EMOJIS.items(), 1):
        body_tracks, layers = draw()
        yield (f"../../kw_common/res/chatRes/expression_{number}.svg",
               centred(96, 96, [layer.art for layer in layers], scale=96 / SIDE))
        tracks = {draw.__name__: {"visible": [[0, 1]], **body_tracks}}
        pieces = []
        for layer in layers:
            name = f"{draw.__name__}_{layer.name}"
            yield f"{name}.svg", layer.picture(SIDE)
            pieces.append(layer.bone(name, f"{FOLDER}{name}.png", SIDE))
            if layer.tracks:
                tracks[name] = layer.tracks
        bones.append(bone(draw.__name__, *pieces, visible=False))
        clips[clip_name] = {"duration": LOOP, "tracks": tracks}
    yield "biaoqingdonghua.skeleton.json", {"bones": bones, "clips": clips}
