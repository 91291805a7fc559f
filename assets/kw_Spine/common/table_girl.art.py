"""The dealer at the head of the table. Her origin is where she meets the rail."""

from artlib import cards, hair
from artlib import portrait as p
from artlib.motion import Layer, swing
from artlib.palette import GOLD, RED
from artlib.svg import clip, darker, ellipse, group, line, mirrored, path, rect, shadow

FOLDER = "kw_Spine/common/"
SIDE = 280
SCALE = 1.15
DURATION = 4
DEALER = p.Person(True, p.SKINS[1], hair.flower_bun, p.sari, "#139AA3", (p.bindi, p.tikka, p.jhumkas, p.pearls))


def placed(*parts, **attributes):
    """From the portrait's space, whose waist is at y = 76."""
    return group(*parts, at=(0, -76 * SCALE), scale=SCALE, **attributes)


def forearm():
    return [line("M43 72Q47 88 17 94", DEALER.skin, 11), ellipse(12, 95, 9, 6, DEALER.skin),
            line("M24 87.5l2 10M31 86l3 9.5", GOLD, 2), line("M27.5 87l2.5 9.5", RED, 2)]


def layers():
    body = placed(group(p.portrait(DEALER), clip_path=clip(rect(-60, -60, 120, 137, "#000"))),
                  mirrored(path("M35 58Q47 56 50 74L37 77Z", darker(DEALER.dress_color, 0.12)),
                           line("M37 76.5L50 73.5", GOLD, 2)))
    lids = placed(mirrored(ellipse(10, -3, 6.6, 3.8, DEALER.skin), line("M5-2Q10 1.5 16.5-2.5", "#221820", 1.4)))
    deck = placed([group(cards.back(), at=(0, 96 - lift), scale=(0.2, 0.13)) for lift in (0, 1.5, 3)])
    arms = placed(mirrored(forearm()), filter=shadow(2, 2))
    breath = swing(1, 1.012, DURATION, 2)
    return [
        Layer("body", body, scaleY=breath),
        Layer("lids", lids, scaleY=breath, visible=[[0, 0], [2.6, 1], [2.74, 0]]),
        Layer("arms", arms, y=swing(0, 1, DURATION, 2)),
        Layer("deck", deck, pivot=(0, 22), rotation=swing(-4, 4, DURATION, 2)),
    ]


def sources():
    bones, tracks = [], {}
    for layer in layers():
        yield f"table_girl_{layer.name}.svg", layer.picture(SIDE)
        bones.append(layer.bone(layer.name, f"{FOLDER}table_girl_{layer.name}.png", SIDE))
        tracks[layer.name] = layer.tracks
    yield "table_girl.skeleton.json", {"bones": bones, "clips": {"animation": {"duration": DURATION, "tracks": tracks}}}
