"""Works out every file of res/ from the sources."""

import json
import posixpath

from artlib.typeface import installed_font

from . import checks, fonts, layouts, pictures, sounds
from .errors import AssetError, Problems
from .jobs import Job
from .schema import Schema, pictures_of
from .sources import load_sources
from .styles import Expander

_SHEET = checks.record({"maxSide": checks.positive, "folder": checks.text})
_DEFAULT_MAX_SIDE = 512


def plan(assets, runner):
    """Returns { path under res/: its bytes, or the file that holds them }."""
    return _Plan(load_sources(assets, runner), runner).build()


class _Plan:
    def __init__(self, sources, runner):
        self._sources = sources
        self._runner = runner
        self._problems = Problems()
        self._outputs = {}
        self._pictures = {source.stem + ".png": Job(source, pictures.rasterise, source.text)
                          for source in sources[".svg"]}
        self._skeletons = {}
        self._sheet_of = {}

    def build(self):
        self._each(".fonts.json", self._add_installed_fonts)
        self._each(".skeleton.json", self._read_skeleton)
        # Text drawn without its typeface would stay in the cache.
        self._problems.raise_any()

        self._each(".txt", lambda source: self._add(source.path, source.text.encode()))
        self._each(".sound.json", self._add_sound)
        self._each(".font.json", self._add_bitmap_font)
        self._runner.run([*self._jobs(), *self._pictures.values()])

        self._add_node_trees()
        self._each(".sheet.json", self._add_folder_sheet)
        for name, job in self._pictures.items():
            if name not in self._sheet_of:
                with self._problems.at(job.source):
                    self._add(name, job)
        self._add_json("frames.json", dict(sorted(self._sheet_of.items())))
        self._problems.raise_any()

        self._runner.run(self._jobs())
        return {path: self._runner.result(output) if isinstance(output, Job) else output
                for path, output in self._outputs.items()}

    def _jobs(self):
        return [output for output in self._outputs.values() if isinstance(output, Job)]

    def _each(self, suffix, step):
        for source in self._sources[suffix]:
            with self._problems.at(source):
                step(source)

    def _add(self, path, output):
        if path in self._outputs:
            raise AssetError(f'another source makes "{path}" too')
        self._outputs[path] = output

    def _add_json(self, path, value):
        self._add(path, json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode())

    def _add_installed_fonts(self, source):
        names = source.json()
        checks.map_of(checks.text)(names)
        for path, name in names.items():
            try:
                self._add(posixpath.join(posixpath.dirname(source.path), path), installed_font(name))
            except FileNotFoundError as error:
                raise AssetError(str(error)) from None

    def _add_sound(self, source):
        recipe = source.json()
        sounds.check_recipe(recipe)
        self._add(f"{source.stem}.{recipe.get('format', 'mp3')}", Job(source, sounds.render, recipe))

    def _add_bitmap_font(self, source):
        svg, height, glyphs = fonts.bitmap_font(source.json())
        texture = source.stem + ".png"
        self._add(texture, Job(source, pictures.rasterise, svg))
        self._add_json(source.stem + ".fnt", {"texture": texture, "height": height, "glyphs": glyphs})

    def _read_skeleton(self, source):
        self._skeletons[source.stem + ".json"] = layouts.read_skeleton(source)

    def _add_node_trees(self):
        sources = self._sources
        expander = Expander(sources[".styles.json"], sources[".fragment.json"] + sources[".layout.json"])
        schema = Schema(self._pictures,
                        fonts=[path for path in self._outputs if path.endswith((".otf", ".ttf"))],
                        bitmap_fonts=[path for path in self._outputs if path.endswith(".fnt")],
                        skeletons={path: skeleton["clips"] for path, skeleton in self._skeletons.items()})
        for name, home in expander.homes.items():
            with self._problems.at(home):
                expander.style(name)
        self._each(".layout.json", lambda source: self._add_json(
            source.stem + ".csb", layouts.compile_layout(source, expander, schema)))
        self._each(".skeleton.json", lambda source: self._add_skeleton(source, expander, schema))

    def _add_skeleton(self, source, expander, schema):
        path = source.stem + ".json"
        skeleton = layouts.compile_skeleton(self._skeletons[path], expander, schema)
        self._add_json(path, skeleton)
        folder = posixpath.join(posixpath.dirname(path), "")
        own = {name for name in pictures_of({"children": skeleton["bones"]}) if name.startswith(folder)}
        self._add_sheet(source, ".atlas", own)

    def _add_folder_sheet(self, source):
        options = source.json()
        _SHEET(options)
        folder = options.get("folder", posixpath.dirname(source.path))
        self._add_sheet(source, ".plist", [
            name for name in self._pictures
            if posixpath.dirname(name) == folder and name not in self._sheet_of
            and max(self._size(name)) <= options.get("maxSide", _DEFAULT_MAX_SIDE)])

    def _add_sheet(self, source, extension, names):
        size, frames = pictures.pack({name: self._size(name) for name in names})
        placed = [(str(self._runner.result(self._pictures[name])), frame) for name, frame in frames.items()]
        sheet, texture = source.stem + extension, source.stem + ".png"
        if texture in self._pictures:
            raise AssetError(f'"{texture}" is the sheet\'s texture; give the picture another name')
        self._add(texture, Job(source, pictures.compose, size, placed))
        self._add_json(sheet, {"texture": texture, "frames": frames})
        self._sheet_of.update(dict.fromkeys(frames, sheet))

    def _size(self, picture):
        return pictures.png_size(self._runner.result(self._pictures[picture]))
