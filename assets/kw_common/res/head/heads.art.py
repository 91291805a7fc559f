"""The 24 avatars and the customer-service agent. They are square; a mask makes them round."""

from artlib import hair
from artlib import portrait as p
from artlib.scenery import mandala
from artlib.svg import centred, circle, darker, group, lighter, line, mirrored, radial, rect

BROWN, AUBURN, GREY = "#452718", "#6E2C1C", "#C9C5CE"
RED, PINK, ORANGE, YELLOW = "#D22B3F", "#D6418F", "#EE7D22", "#F0B429"
GREEN, TEAL, BLUE, NAVY, PURPLE, IVORY = "#148A4B", "#139AA3", "#2D6FD2", "#27346B", "#6C3FC5", "#F3EAD6"
SKY, MINT, PEACH, ROSE, LILAC, SAND = "#7DB7EE", "#86D6B0", "#F7B27A", "#F4A0B5", "#B9A0F0", "#F3D57E"


def man(skin, hair_style, dress, color, *extras, **more):
    return p.Person(False, p.SKINS[skin], hair_style, dress, color, extras, **more)


def woman(skin, hair_style, dress, color, *extras, **more):
    return p.Person(True, p.SKINS[skin], hair_style, dress, color, extras, **more)


def headset(_):
    return [line("M-27-4C-32-48 32-48 27-4", "#4B4560", 3.5), mirrored(rect(22, -9, 9, 18, "#4B4560", 4)),
            line("M27 7Q25 20 13 19", "#4B4560", 1.8), circle(12, 19, 2.8, "#2A2636")]


AVATARS = [
    (SKY, man(1, hair.quiff, p.shirt, RED, p.stubble, grin=True)),
    (SAND, woman(1, hair.long_hair, p.sari, PINK, p.bindi, p.jhumkas)),
    (MINT, man(2, hair.turban, p.sherwani, NAVY, p.beard, p.handlebar, hair_color=ORANGE, jaw=2)),
    (LILAC, woman(0, hair.bob, p.shirt, TEAL, p.glasses, hair_color=BROWN, grin=True)),
    (PEACH, man(3, hair.side_part, p.suit_and_tie, NAVY, p.moustache, jaw=3)),
    (ROSE, woman(3, hair.flower_bun, p.sari, GREEN, p.bindi, p.nose_ring, p.pearls, grin=True)),
    (SAND, man(4, hair.curls, p.hoodie, PURPLE, grin=True, jaw=-1)),
    (MINT, woman(0, hair.veil, p.kurti, RED, p.tikka, p.jhumkas, p.nose_ring, hair_color=RED)),
    (ROSE, man(1, hair.side_part, p.tee, "#33304A", p.beard, p.moustache, p.shades, hair_color=BROWN,
               whisker_color=BROWN)),
    (SKY, woman(2, hair.braid, p.kurti, ORANGE, p.bindi, p.hoops, jaw=-1)),
    (LILAC, man(2, hair.receding, p.sherwani, IVORY, p.handlebar, p.glasses, hair_color=GREY, whisker_color=GREY, jaw=4)),
    (PEACH, woman(1, hair.waves, p.tee, PURPLE, p.hoops, hair_color=AUBURN, grin=True)),
    (MINT, man(3, hair.cap, p.tee, BLUE, hair_color=BLUE, grin=True)),
    (SAND, woman(4, hair.top_knot, p.kurti, TEAL, p.hoops, p.pearls, jaw=1)),
    (SKY, man(0, hair.crop, p.sherwani, YELLOW, p.tilak, p.moustache, jaw=1)),
    (ROSE, woman(2, hair.ponytail, p.hoodie, BLUE, grin=True, jaw=-1)),
    (PEACH, man(1, hair.turban, p.suit_and_tie, "#3A3550", p.beard, p.moustache, p.glasses, hair_color=TEAL,
                whisker_color=GREY)),
    (LILAC, woman(2, hair.flower_bun, p.sari, BLUE, p.bindi, p.glasses, hair_color=GREY, whisker_color="#77717F", jaw=4)),
    (SAND, man(0, hair.curls, p.shirt, GREEN, p.glasses, hair_color=BROWN, whisker_color=BROWN, jaw=-3)),
    (SKY, woman(3, hair.waves, p.shirt, IVORY, p.shades, p.hoops)),
    (ROSE, man(4, hair.crop, p.shirt, IVORY, p.beard, p.moustache, grin=True, jaw=3)),
    (PEACH, woman(2, hair.veil, p.kurti, TEAL, p.hoops, hair_color=TEAL, grin=True, jaw=2)),
    (LILAC, man(2, hair.quiff, p.hoodie, ORANGE, p.shades, hair_color=AUBURN, jaw=-1)),
    (MINT, woman(1, hair.top_knot, p.sari, PURPLE, p.bindi, p.jhumkas, hair_color=BROWN, grin=True)),
]
AGENT = (SKY, woman(1, hair.bob, p.shirt, PURPLE, p.bindi, headset, grin=True))


def avatar(wall, person):
    return centred(160, 160, rect(-60, -60, 120, 120, radial(lighter(wall, 0.45), darker(wall, 0.08), radius=0.62)),
                   group(mandala(58, "#FFFFFF", 0.8), opacity=0.3), p.portrait(person), scale=160 / 118)


def sources():
    for number, entry in enumerate(AVATARS, 1):
        yield f"{number}.svg", avatar(*entry)
    yield "head_girl1.svg", avatar(*AGENT)
