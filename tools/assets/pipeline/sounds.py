"""Renders sound recipes."""

import functools
import io
import math
import re
import struct
import tempfile
import wave
from itertools import accumulate
from operator import add
from pathlib import Path

from . import checks as c
from . import voices
from .jobs import run_program
from .voices import RATE, VOICES

DEPENDS_ON = [Path(voices.__file__), "lame"]

_NOTE_NAME = re.compile(r"([A-G])([#b]?)(\d)")
_PITCH = c.expect('a frequency or a note such as "C#5"',
                  lambda value: (c.is_number(value) and value > 0) or _NOTE_NAME.fullmatch(str(value)))
_NOTE = c.record({"voice": c.one_of(*VOICES), "at": c.length, "length": c.between(0.002, 30), "pitch": _PITCH,
                  "to": _PITCH, "gain": c.length}, required=["voice", "length", "pitch"])
check_recipe = c.record({"notes": c.list_of(_NOTE), "peak": c.between(0, 1), "level": c.between(-60, 0),
                         "reverb": c.between(0, 1), "loop": c.positive, "format": c.one_of("mp3", "wav"),
                         "comment": c.text}, required=["notes"])

_ECHO_SECONDS = (0.0297, 0.0371, 0.0411, 0.0437, 0.0671, 0.0893)
_REVERB_SECONDS = 1.1


def _count(seconds):
    return round(seconds * RATE)


def _frequency(pitch):
    if c.is_number(pitch):
        return pitch
    letter, accidental, octave = _NOTE_NAME.fullmatch(pitch).groups()
    semitone = "C D EF G A B".index(letter) + {"#": 1, "b": -1, "": 0}[accidental] + 12 * int(octave)
    return 440 * 2 ** ((semitone - 57) / 12)


def _fade(samples, rise, fall):
    """A sound that starts or stops away from zero clicks."""
    for count, step in ((_count(rise), 1), (_count(fall), -1)):
        count = min(count, len(samples) // 2)
        for i in range(count):
            samples[i if step > 0 else -1 - i] *= i / count
    return samples


@functools.cache
def _tone(voice, start, end, count):
    return _fade(VOICES[voice]([start * (end / start) ** (i / count) for i in range(count)]), 0.0015, 0.012)


def _mix_into(track, start, samples, gain):
    end = start + len(samples)
    track.extend([0.0] * (end - len(track)))
    track[start:end] = map(add, track[start:end], [sample * gain for sample in samples])


def _reverberate(dry, amount):
    dry = dry + [0.0] * _count(_REVERB_SECONDS * 0.7)
    wet = list(dry)
    for seconds in _ECHO_SECONDS:
        delay, feedback = _count(seconds), 0.001 ** (seconds / _REVERB_SECONDS)
        echo = [0.0] * delay
        for start in range(0, len(dry) - delay, delay):
            echo += [(a + b) * feedback for a, b in zip(dry[start:start + delay], echo[start:])]
        _mix_into(wet, 0, echo[:len(dry)], amount / len(_ECHO_SECONDS))
    return wet


def _close_loop(track, count):
    """What rings past the end goes on from the start, so the seam is as smooth as any other moment."""
    loop = [0.0] * count
    for start in range(0, len(track), count):
        _mix_into(loop, 0, track[start:start + count], 1)
    return loop


def _biquad(samples, b0, b1, b2, a1, a2):
    out, x1, x2, y1, y2 = [], 0.0, 0.0, 0.0, 0.0
    for x in samples:
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out.append(y)
    return out


def _weighting_stages():
    """How loudness meters weigh frequencies, as the ear does: +4 dB above 1.7 kHz, and a high-pass at 38 Hz."""
    gain, q, corner = 10 ** (3.999843853973347 / 20), 0.7071752369554196, 1681.974450955533
    k = math.tan(math.pi * corner / RATE)
    band, norm = gain ** 0.4996667741545416, 1 + k / q + k * k
    shelf = ((gain + band * k / q + k * k) / norm, 2 * (k * k - gain) / norm, (gain - band * k / q + k * k) / norm,
             2 * (k * k - 1) / norm, (1 - k / q + k * k) / norm)
    q, corner = 0.5003270373238773, 38.13547087602444
    k = math.tan(math.pi * corner / RATE)
    norm = 1 + k / q + k * k
    return shelf, (1, -2, 1, 2 * (k * k - 1) / norm, (1 - k / q + k * k) / norm)


_LOUDNESS_WINDOW = 0.1


def _loudness(samples, looped=False):
    """In dB, of the loudest tenth of a second; across a loop's seam too."""
    window = _count(_LOUDNESS_WINDOW)
    samples = samples + (samples[:window] if looped else [0.0] * window)
    for stage in _weighting_stages():
        samples = _biquad(samples, *stage)
    sums = [0.0, *accumulate(x * x for x in samples)]
    loudest = max(sums[i + window] - sums[i] for i in range(0, max(1, len(samples) - window + 1), _count(0.005)))
    return -0.691 + 10 * math.log10(loudest / window) if loudest > 0 else -math.inf


def _synthesise(recipe):
    track = [0.0]
    for note in recipe["notes"]:
        start = _frequency(note["pitch"])
        tone = _tone(note["voice"], start, _frequency(note.get("to", start)), _count(note["length"]))
        _mix_into(track, _count(note.get("at", 0)), tone, note.get("gain", 1))
    if recipe.get("reverb"):
        track = _reverberate(track, recipe["reverb"])
    if "loop" in recipe:
        track = _close_loop(track, _count(recipe["loop"]))
    scale = recipe.get("peak", 0.5) / (max(map(abs, track)) or 1)
    if "level" in recipe:
        # `peak` stays the ceiling.
        scale = min(scale, 10 ** ((recipe["level"] - _loudness(track, "loop" in recipe)) / 20))
    scale *= 32767
    return struct.pack(f"<{len(track)}h", *(round(sample * scale) for sample in track))


def render(recipe):
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(_synthesise(recipe))
    if recipe.get("format") == "wav":
        return buffer.getvalue()
    # Only into a real file does lame write the tag that lets a player loop without a gap.
    with tempfile.NamedTemporaryFile(suffix=".mp3") as output:
        run_program(["lame", "--quiet", "-b", "96", "-", output.name], buffer.getvalue())
        return Path(output.name).read_bytes()
