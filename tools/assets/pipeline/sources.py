"""The source files, written and generated alike."""

import json
from dataclasses import dataclass

from .errors import AssetError, Problems
from .generators import generate
from .jobs import Job

SUFFIXES = (".svg", ".art.py", ".styles.json", ".layout.json", ".fragment.json", ".skeleton.json", ".sheet.json",
            ".font.json", ".fonts.json", ".sound.json", ".txt")


def _without_duplicates(pairs):
    result = {}
    for key, value in pairs:
        if key in result:
            raise AssetError(f'the key "{key}" is given twice')
        result[key] = value
    return result


@dataclass(frozen=True)
class Source:
    path: str
    text: str
    generator: str = ""

    def __str__(self):
        return f"{self.generator} ({self.path})" if self.generator else self.path

    @property
    def suffix(self):
        return next((suffix for suffix in SUFFIXES if self.path.endswith(suffix)), "")

    @property
    def stem(self):
        return self.path.removesuffix(self.suffix)

    def json(self):
        try:
            value = json.loads(self.text, object_pairs_hook=_without_duplicates)
        except json.JSONDecodeError as error:
            raise AssetError(f"line {error.lineno}: {error.msg}") from None
        if not isinstance(value, dict):
            raise AssetError("expected an object")
        return value


def _read(folder):
    if not folder.is_dir():
        raise AssetError(f"{folder}: not a folder")
    for file in sorted(folder.rglob("*")):
        if file.is_file() and not file.name.startswith(".") and not file.name.endswith("~"):
            yield Source(file.relative_to(folder).as_posix(), file.read_text("utf-8", errors="replace"))


def load_sources(folder, runner):
    """Returns { suffix: [Source] }."""
    sources = list(_read(folder))
    scripts = [Job(source, generate, source.path, source.text) for source in sources if source.suffix == ".art.py"]
    runner.run(scripts)
    for job in scripts:
        made = json.loads(runner.result(job).read_bytes())
        sources += [Source(path, text, job.source.path) for path, text in made.items()]

    problems = Problems()
    by_path = {}
    by_suffix = {suffix: [] for suffix in SUFFIXES}
    for source in sources:
        with problems.at(source):
            if not source.suffix:
                raise AssetError(f"not a kind of source; the name must end in one of {' '.join(SUFFIXES)}")
            if by_path.setdefault(source.path, source) is not source:
                raise AssetError(f"already made by {by_path[source.path]}")
            by_suffix[source.suffix].append(source)
    problems.raise_any()
    return by_suffix
