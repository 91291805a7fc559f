"""The music of the lobby and the two tables."""

from artlib.music import Loop


def lobby():
    """Raga Bhupali: the santoor asks and the flute answers."""
    loop = Loop(tonic=293.66, step=0.3, steps=96)
    loop.tanpura(cycle=12)
    loop.tabla("dha - na ti na - dhin -", gain=0.75)
    theme = "G - R S D, - S R | G - - P G R S - | G P D - P G R G | R S D, R S - - -"
    loop.melody("pluck", theme, gain=0.6, ring=0.9)
    loop.melody("flute", "P - G P D - S' - | S' - - D R' - S' - | D - P - G - P D | P - G R G - - -", 32, 0.34, 0.12)
    loop.melody("pluck", "S . P, . S . G . | D, . S . G . S . | D, . S . R . P, . | S . P, . S . G .", 32, 0.3, 0.9)
    loop.melody("pluck", "G P D S' D P G P | D - P G R - G - | G - R S D, - S R | G R D, R S - - -", 64, 0.6, 0.9)
    loop.melody("flute", "S' - - - - - . . | D - - - P - - - | G - - - - - . . | P - - - G - - .", 64, 0.16, 0.1)
    return loop.recipe()


def rummy():
    """Raga Yaman, slow and sparse, to think by."""
    loop = Loop(tonic=261.63, step=0.4, steps=72)
    loop.tanpura(cycle=12)
    loop.tabla("dhin - na - tin na", gain=0.5)
    loop.melody("pluck", "N, R G - - - | R G M - G - | R - N, R S - | - - . . . .", gain=0.55, ring=1.2)
    loop.melody("flute", "G - M D N - | S' - - - N D | P - - M G - | R - G - - .", 24, 0.28, 0.15)
    loop.melody("pluck", "M D N - D P | M - G - R G | N, - R - S - | - - . . . .", 48, 0.55, 1.2)
    return loop.recipe()


def teen_patti():
    """Raga Kirwani, with a livelier beat."""
    loop = Loop(tonic=277.18, step=0.25, steps=96)
    loop.tanpura(cycle=16, gain=0.13)
    loop.tabla("dha ge na ti na ti dhin na", gain=0.8)
    loop.melody("marimba", "S, . . P, . . S, . " * 12, gain=0.25, ring=0.3)
    loop.melody("pluck", "S - g R S - N, S | g - m P - - . . | P d P m g - R g | R S N, R S - . .", gain=0.6, ring=0.7)
    loop.melody("flute", "P - - d N - S' - | S' - N d P - - . | m - P d P - m g | R - g m P - - .", 32, 0.32, 0.1)
    loop.melody("pluck", "S' N d P d - P m | P - m g m - g R | S - g R S - N, S | R g R N, S - . .", 64, 0.6, 0.7)
    return loop.recipe()


def sources():
    yield "lobby_bg.sound.json", lobby()
    yield "TP.sound.json", teen_patti()
    yield "../kw_game/rummy/sound/game_bg.sound.json", rummy()
