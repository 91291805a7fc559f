"""The clash of a show. Its one keyed event is the moment of the verdict."""

from artlib.motion import bone
from artlib.svg import around, centred, circle, element, linear, path, radial, ring, shadow, sparkle, text

FOLDER = "spine/gamePk/"
CLASH, VERDICT = 0.25, 0.9


def letter(character):
    face = text(character, 0, 0, 120, linear("#FFFBE6", "#F0A020"), 900, outline=("#4A2804", 5))
    return centred(144, 136, element("g", face, transform="skewX(-12)", filter=shadow(4, 4)))


def sources():
    yield "v.svg", letter("V")
    yield "s.svg", letter("S")
    yield "bolt.svg", centred(160, 340, path("M44-156L-30 6H-2L-44 156L32-24H4Z", "#FFFFFF", filter=shadow(8, 0, "#59D5FF", 1)))
    yield "flash.svg", centred(280, 280, circle(0, 0, 138, radial("#FFFFFF", (0.3, "#FFD76AC0"), "#FFD76A00")),
                               ring(0, 0, 110, "#FFE49A", 3), around(8, sparkle(0, -124, 12)))

    def swoop(side):
        return {"x": [[0, 170 * side], [CLASH, 0, "in"], [CLASH + 0.08, 10 * side, "out"], [CLASH + 0.2, 0, "in"]],
                "scale": [[0, 2], [CLASH, 1, "in"]], "opacity": [[0, 0], [0.12, 255]]}

    yield "VS.skeleton.json", {
        "bones": [bone("bolt", image=FOLDER + "bolt.png", pos=(4, 5)), bone("flash", image=FOLDER + "flash.png"),
                  bone("v", image=FOLDER + "v.png", pos=(-34, 18)), bone("s", image=FOLDER + "s.png", pos=(38, -10))],
        "clips": {"animation": {"duration": VERDICT, "events": [[VERDICT, "verdict"]], "tracks": {
            "v": swoop(-1), "s": swoop(1),
            "bolt": {"opacity": [[CLASH - 0.02, 0], [CLASH, 255], [0.35, 90], [0.42, 255], [0.52, 120], [0.6, 255]]},
            "flash": {"scale": [[CLASH - 0.02, 0], [0.7, 1.3, "out"]], "opacity": [[0.4, 255], [0.8, 0]]}}}}}
