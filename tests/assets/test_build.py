"""Runs the asset build on small source trees."""

import hashlib
import json
import math
import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

BUILD = Path(__file__).resolve().parents[2] / "tools" / "assets" / "build.py"


def picture(width, height=8):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
            '<rect width="100%" height="100%"/></svg>')


def layout(**node):
    return {"a.layout.json": {"children": [{"name": "bg", "children": [{"name": "ok", **node}]}]}}


class BuildTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        self.res = self.root / "out" / "res"

    def build(self, files):
        assets = Path(tempfile.mkdtemp(dir=self.root))
        for name, content in files.items():
            (assets / name).parent.mkdir(parents=True, exist_ok=True)
            (assets / name).write_text(content if isinstance(content, str) else json.dumps(content))
        command = [sys.executable, BUILD, assets, self.res.parent, "--cache", self.root / "cache"]
        return subprocess.run(command, capture_output=True, text=True, check=False)

    def succeed(self, files):
        result = self.build(files)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout

    def output(self, name):
        return json.loads((self.res / name).read_text())

    def test_a_mistake_names_its_file_and_place(self):
        clip = {"duration": 1, "tracks": {"leg": {"x": [[0, 1]]}}}
        cases = [
            (layout(type="lable"), 'a.layout.json: bg/ok: unknown type "lable"'),
            (layout(type="label", skin="x.png"), 'a.layout.json: bg/ok: unknown key "skin"'),
            (layout(style="shiny"), 'a.layout.json: bg: ok: unknown style "shiny"'),
            (layout(pos=["half", 0]), "a.layout.json: bg/ok: pos: expected"),
            (layout(type="panel", skin={"fill": "red"}), "a.layout.json: bg/ok: skin: fill: expected #RRGGBB"),
            (layout(type="sprite", image="x.png"), 'a.layout.json: bg/ok: image: unknown picture "x.png"'),
            (layout(include="a.layout.json"), 'the fragment "a.layout.json" uses itself'),
            (layout(overrides={"gone": {}}), 'a.layout.json: bg: ok: overrides: unknown node "gone"'),
            ({"a.layout.json": '{\n"children": [,]}'}, "a.layout.json: line 2"),
            ({"a.styles.json": {"s": {}}, "b.styles.json": {"s": {}}}, 'b.styles.json: the style "s" is already in a.'),
            ({"a.skeleton.json": {"bones": [], "clips": {"run": clip}}}, 'a.skeleton.json: clips: run: unknown node "leg"'),
            ({"a.sound.json": {"notes": [{"voice": "bell", "pitch": "H2", "length": 1}]}}, "a.sound.json: notes: [0]: pitch"),
            ({"a.svg": "<svg"}, "error: a.svg: "),
            ({"a.art.py": "def sources():\n    yield 1 / 0"}, "a.art.py: line 2: ZeroDivisionError"),
            ({"a.art.py": "def sources():\n    yield 'b.svg', ''", "b.svg": ""}, "a.art.py (b.svg): already made by b.svg"),
            ({"a.layout.jsn": "{}"}, "a.layout.jsn: not a kind of source"),
        ]
        for files, message in cases:
            with self.subTest(message):
                result = self.build(files)
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)
                self.assertNotIn("Traceback", result.stderr)

    def test_own_keys_beat_styles_which_beat_the_fragment(self):
        self.succeed({
            "x/k.styles.json": {"base": {"tag": 2, "z": 2, "children": [{"name": "b"}]}, "top": {"style": "base", "z": 3}},
            "f.fragment.json": {"tag": 1, "opacity": 1, "rotation": 1, "children": [{"name": "a", "z": 1, "tag": 1}]},
            "a.layout.json": {"children": [
                {"include": "f.fragment.json", "style": "top", "rotation": 4, "children": [{"name": "c"}],
                 "overrides": {"a": {"z": 5, "tag": None}}},
                {"include": "f.fragment.json"}]},
        })
        changed, plain = self.output("a.csb")["children"]
        self.assertEqual(changed, {"opacity": 1, "tag": 2, "z": 3, "rotation": 4,
                                   "children": [{"name": "a", "z": 5}, {"name": "b"}, {"name": "c"}]})
        self.assertEqual(plain["children"], [{"name": "a", "z": 1, "tag": 1}])

    def test_a_sheet_takes_its_folders_small_pictures_without_overlap(self):
        small = {f"s/{n}.svg": picture(10 + 3 * n, 20 - n) for n in range(6)}
        self.succeed({**small, "s/wide.svg": picture(600), "s/deep/a.svg": picture(8), "s/all.sheet.json": {}})
        frames = self.output("s/all.plist")["frames"]
        self.assertEqual({name: frame[2:] for name, frame in frames.items()},
                         {f"s/{n}.png": [10 + 3 * n, 20 - n] for n in range(6)})
        padded = [(x + i, y + j) for x, y, w, h in frames.values() for i in range(w + 1) for j in range(h + 1)]
        self.assertEqual(len(padded), len(set(padded)))
        self.assertEqual(self.output("frames.json"), dict.fromkeys(frames, "s/all.plist"))
        self.assertEqual({path.name for path in self.res.rglob("*.png")}, {"all.png", "wide.png", "a.png"})

    def test_a_rebuild_follows_the_sources_and_lists_the_result(self):
        files = {"a.svg": picture(8), "b.svg": picture(9), "old/c.svg": picture(10)}
        self.succeed(files)
        self.assertEqual(self.succeed(files), "")
        self.assertEqual(self.succeed({"a.svg": picture(8), "b.svg": picture(11)}), "res: 1 written, 1 removed\n")
        self.assertEqual((self.res.parent / "filelist.txt").read_text().splitlines(), [
            f"wusk/res/{path.name}|{hashlib.md5(path.read_bytes()).hexdigest()}|{path.stat().st_size}"
            for path in sorted(self.res.iterdir())])

    def samples(self, name):
        with wave.open(str(self.res / name)) as file:
            return file.getframerate(), memoryview(file.readframes(file.getnframes())).cast("h").tolist()

    def test_a_loop_has_its_length_and_goes_on_across_its_seam(self):
        notes = [{"voice": "drone", "pitch": "A3", "at": 0.3, "length": 0.5}]
        self.succeed({"a.sound.json": {"format": "wav", "loop": 0.5, "peak": 0.5, "notes": notes}})
        rate, samples = self.samples("a.wav")
        self.assertEqual(len(samples), rate // 2)
        self.assertGreater(max(samples[:2000]), 1000, "the note's tail wraps round to the start")
        # The drone is at full strength there: no fade, and no step bigger than those beside the seam.
        window = rate // 50

        def level(part):
            return math.sqrt(sum(sample * sample for sample in part) / len(part))
        before, last, first = samples[-2 * window:-window], samples[-window:], samples[:window]
        self.assertGreater(level(last), 0.8 * level(before))
        self.assertGreater(level(first), 0.8 * level(last))
        steps = [abs(b - a) for a, b in zip(samples, samples[1:])]
        self.assertLessEqual(abs(samples[0] - samples[-1]), max(steps[:window] + steps[-window:]))

    def test_a_level_sets_the_loudness_under_the_peak(self):
        # A 997 Hz tone that dies away four times over its second. Its loudest tenth of a second is its first,
        # 4.63 dB under its peak as loudness meters weigh it (a full-scale sine reads -3.01).
        tone = [{"voice": "sine", "pitch": 997, "length": 1}]
        self.succeed({"soft.sound.json": {"format": "wav", "level": -30, "notes": tone},
                      "capped.sound.json": {"format": "wav", "level": -3, "peak": 0.6, "notes": tone}})

        def peak(name):
            return max(map(abs, self.samples(name)[1])) / 32767
        self.assertAlmostEqual(peak("soft.wav"), 10 ** ((-30 + 4.63) / 20), delta=0.0015)
        self.assertAlmostEqual(peak("capped.wav"), 0.6, delta=0.0001)


if __name__ == "__main__":
    unittest.main()
