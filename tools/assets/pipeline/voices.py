"""The synthesiser's instruments. Each maps a list of frequencies, one for each sample, to samples."""

import math
import random
from itertools import accumulate

RATE = 32000
_STEP = 2 * math.pi / RATE


def _partials(*partials):
    """An instrument of (frequency ratio, level, decays per note) sines."""
    def voice(pitches):
        phases = list(accumulate(pitch * _STEP for pitch in pitches))
        samples = [0.0] * len(phases)
        for ratio, level, decay in partials:
            if ratio * max(pitches) < RATE / 2:
                rate = -decay / len(phases)
                samples = [sample + level * math.exp(rate * i) * math.sin(phase * ratio)
                           for i, (sample, phase) in enumerate(zip(samples, phases))]
        return samples
    return voice


def _swelling(voice, attack, release):
    """Fades a voice in and out over those shares of the note."""
    def shaped(pitches):
        count = len(pitches)
        return [sample * min(1, i / (attack * count), (count - i) / (release * count))
                for i, sample in enumerate(voice(pitches))]
    return shaped


def _vibrato(voice):
    def sung(pitches):
        return voice([pitch * (1 + 0.006 * min(1, i / RATE * 2) * math.sin(i * _STEP * 5.2))
                      for i, pitch in enumerate(pitches)])
    return sung


def _noise(decay):
    """Noise through a band-pass filter at the pitch."""
    def voice(pitches):
        chance = random.Random(len(pitches))
        low = band = 0.0
        samples = []
        for i, pitch in enumerate(pitches):
            tuning = min(1.1, pitch * _STEP)
            low += tuning * band
            band += tuning * (chance.uniform(-1, 1) - low - 0.8 * band)
            samples.append(band / math.sqrt(tuning) * 0.7 * math.exp(-decay * i / len(pitches)))
        return samples
    return voice


VOICES = {
    "sine": _partials((1, 1, 4)),
    "bell": _partials((1, 0.7, 5), (2, 0.25, 7), (3.01, 0.12, 10), (4.2, 0.08, 14)),
    "marimba": _partials((1, 0.9, 6), (4, 0.2, 22), (9.2, 0.05, 45)),
    "metal": _partials((1, 0.5, 6), (1.47, 0.3, 8), (2.09, 0.25, 10), (2.76, 0.15, 13)),
    "pluck": _partials((1, 0.4, 5), (1.003, 0.25, 5), (2, 0.3, 7), (3.004, 0.17, 9), (4, 0.09, 12), (5.01, 0.06, 16),
                       (7, 0.03, 24)),
    "drum": _partials((1, 0.8, 6), (2, 0.3, 9), (3, 0.18, 13), (4.02, 0.08, 20)),
    "brass": _swelling(_partials(*((n, 0.5 / n, 0.6 * n) for n in range(1, 7))), 0.06, 0.3),
    "drone": _swelling(_partials((1, 0.4, 1.5), (2, 0.3, 1.2), (3.002, 0.2, 1), (4, 0.1, 1), (5.004, 0.08, 0.8),
                                 (6, 0.04, 1), (8.006, 0.03, 1)), 0.04, 0.5),
    "flute": _swelling(_vibrato(_partials((1, 0.8, 0.3), (2, 0.14, 0.5), (3, 0.06, 0.8))), 0.15, 0.35),
    "noise": _noise(6),
    "swish": _swelling(_noise(0), 0.45, 0.55),
}
