"""The Teen Patti table's sound effects."""

from artlib.music import EFFECT_LEVEL, chime, flick, note


def clink(at, pitch, gain):
    """A chip landing on others."""
    return [note("metal", pitch, at, 0.06, gain), note("noise", 5200, at, 0.02, 0.6 * gain)]


def sources():
    effects = {
        "sound_send_handcards": {"level": EFFECT_LEVEL, "notes": [
            part for i in range(9) for part in flick(0.06 * i, 0.75 + 0.25 * (i % 2), 2300 + 170 * (i % 3))]},
        "sound_draw_chip": {"level": EFFECT_LEVEL, "reverb": 0.1, "notes": [
            *clink(0, 2900, 0.6), *clink(0.06, 3400, 0.4), *clink(0.38, 3100, 1), *clink(0.44, 3700, 0.7),
            *clink(0.49, 2700, 0.5)]},
        "countDown": {"level": EFFECT_LEVEL, "loop": 1, "notes": [
            note("marimba", "E6", 0, 0.07), note("marimba", "B5", 0.5, 0.07, 0.7)]},
        # These two play together: a shower of chips under a fanfare, both from the first moment.
        "sound_show_won": {"level": EFFECT_LEVEL - 4, "reverb": 0.2, "notes": [
            part for i in range(16) for part in clink(0.06 * i, 2600 + 230 * (i * 7 % 6), 1 - i / 24)]},
        "sound_sideshow_youwin": {"level": EFFECT_LEVEL, "reverb": 0.4, "notes": [
            *chime("pluck", "C#5 G#5 C#6 D#6 G#6", 0.1, 0.7), note("bell", "C#6", 0.5, 1.2, 0.5)]},
    }
    for name, recipe in effects.items():
        yield f"{name}.sound.json", recipe
