"""Writes sound recipes: single notes, and loops of drone, tabla and melody in sargam."""

# Loudness in dB (see the recipes' `level`): every effect the same, and the music's loudest moment below them.
EFFECT_LEVEL = -22
MUSIC_LEVEL = -26

_SWARAS = "SrRgGmMPdDnN"
# The strokes of the two drums: (voice, pitch as a multiple of the tonic, glide, seconds, gain).
_GE = ("drum", 0.25, 1.3, 0.4, 0.55)
_NA = ("drum", 2, 1, 0.16, 0.2)
_TIN = ("drum", 1, 1, 0.3, 0.2)
_TAP = ("noise", 7, 1, 0.04, 0.14)
_BOLS = {"dha": (_GE, _NA), "dhin": (_GE, _TIN), "ge": (_GE,), "na": (_NA,), "tin": (_TIN,), "ti": (_TAP,), "-": ()}


def note(voice, pitch, at, length, gain=1, to=None):
    return {"voice": voice, "pitch": pitch, "at": round(at, 4), "length": round(length, 4), "gain": gain,
            **({"to": to} if to else {})}


def flick(at=0.0, gain=1.0, pitch=2600):
    """A card snapping off the deck."""
    return [note("noise", pitch, at, 0.05, gain), note("drum", 190, at, 0.05, 0.25 * gain)]


def chime(voice, pitches, step, length):
    return [note(voice, pitch, i * step, length) for i, pitch in enumerate(pitches.split())]


class Loop:
    """`tonic` is in hertz and `step` in seconds; the loop lasts `steps` of them."""

    def __init__(self, tonic, step, steps):
        self._tonic, self._step, self._steps = tonic, step, steps
        self._notes = []

    def _pitch(self, swara):
        """A trailing ' raises a note by an octave and a comma lowers it."""
        octave = swara.count("'") - swara.count(",")
        return round(self._tonic * 2 ** (octave + _SWARAS.index(swara[0]) / 12), 2)

    def melody(self, voice, phrase, start=0, gain=1, ring=0.0):
        """One word to a step: "-" holds a note, "." rests, and "|" only helps the eye. Notes `ring` on for seconds."""
        words = phrase.replace("|", " ").split()
        for index, word in enumerate(words):
            if word not in "-.":
                held = next((n for n, later in enumerate(words[index + 1:], 1) if later != "-"), len(words) - index)
                accent = 1 if index % 2 == 0 else 0.8
                self._notes.append(note(voice, self._pitch(word), (start + index) * self._step,
                                        held * self._step + ring, gain * accent))

    def tanpura(self, cycle, gain=0.16):
        """Its four strings, once in every `cycle` steps."""
        for start in range(0, self._steps, cycle):
            for index, swara in enumerate(("P,", "S", "S", "S,")):
                self._notes.append(note("drone", self._pitch(swara) / 2, (start + index * cycle / 4) * self._step,
                                        cycle * self._step * 0.8, gain))

    def tabla(self, theka, gain=1):
        bols = theka.split()
        for index in range(self._steps):
            for voice, ratio, glide, length, level in _BOLS[bols[index % len(bols)]]:
                pitch = self._tonic * ratio
                self._notes.append(note(voice, pitch, index * self._step, length, level * gain, pitch * glide))

    def recipe(self):
        return {"loop": round(self._steps * self._step, 4), "level": MUSIC_LEVEL, "reverb": 0.55, "notes": self._notes}
