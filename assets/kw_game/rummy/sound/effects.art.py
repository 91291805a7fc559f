"""The Rummy table's sound effects."""

from artlib.music import EFFECT_LEVEL, chime, flick, note


def sources():
    deal = [part for i in range(13) for part in flick(0.1 * i, 0.75 + 0.25 * (i % 2), 2300 + 170 * (i % 4))]
    fanfare = chime("pluck", "C5 E5 G5 B5 C6", 0.09, 0.7) + [note("bell", pitch, 0.45, 1.2, 0.5) for pitch in ("E6", "G6")]
    effects = {
        "send_cards": {"level": EFFECT_LEVEL, "peak": 0.7, "notes": deal},
        "show_wild": {"level": EFFECT_LEVEL, "reverb": 0.25,
                      "notes": flick(gain=0.7) + chime("bell", "G5 D6", 0.06, 0.35)},
        "mo_tips": {"level": EFFECT_LEVEL, "reverb": 0.3, "notes": chime("marimba", "E5 G5 C6", 0.1, 0.35)},
        "mo_card": {"level": EFFECT_LEVEL, "notes": [note("swish", 1900, 0, 0.16, to=3400), *flick(0.14, 0.5)]},
        # Sharp clicks: their peaks stand well above their loudness.
        "chu_card": {"level": EFFECT_LEVEL, "peak": 0.7,
                     "notes": [note("drum", 150, 0, 0.09, 0.7), note("noise", 1700, 0, 0.07)]},
        "select_card": {"level": EFFECT_LEVEL, "peak": 0.7,
                        "notes": [note("noise", 3600, 0, 0.03), note("marimba", "B5", 0, 0.05, 0.35)]},
        "clock": {"level": EFFECT_LEVEL, "notes": [note("marimba", "E6", 0, 0.07), note("noise", 4200, 0, 0.015, 0.4)]},
        "you_win": {"level": EFFECT_LEVEL, "reverb": 0.4, "notes": fanfare},
    }
    for name, recipe in effects.items():
        yield f"{name}.sound.json", recipe
