"""Runs the slow steps in parallel and keeps each result under a hash of all that it depends on."""

import functools
import hashlib
import os
import shutil
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from .errors import AssetError, Problems


def digest(*parts):
    return hashlib.sha256(repr(parts).encode()).hexdigest()


@functools.cache
def code_version(module_name):
    """Covers the module, and the files and programs that it lists in DEPENDS_ON."""
    module = sys.modules[module_name]
    parts = [Path(module.__file__).read_bytes()]
    for dependency in getattr(module, "DEPENDS_ON", ()):
        if isinstance(dependency, Path):
            parts.append(dependency.read_bytes())
        elif program := shutil.which(dependency):
            parts.append(os.stat(program).st_mtime)
    return digest(parts)


class Job:
    """A call that returns bytes. `source` is the file to blame if it fails."""

    def __init__(self, source, function, *args):
        self.source = source
        self.function = function
        self.args = args
        self.key = digest(code_version(function.__module__), function.__name__, args)


def run_program(command, stdin):
    try:
        result = subprocess.run(command, input=stdin, capture_output=True, check=False)
    except FileNotFoundError:
        raise AssetError(f"{command[0]} is not installed") from None
    if result.returncode != 0:
        raise AssetError(result.stderr.decode(errors="replace").strip() or f"{command[0]} failed")
    return result.stdout


def write_atomically(path, data):
    """Builds in other folders may share the file, and a running program may be reading it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{path.name}.{os.getpid()}")
    temporary.write_bytes(data)
    temporary.replace(path)


def _execute(job, result):
    write_atomically(result, job.function(*job.args))


class Runner:
    def __init__(self, cache):
        self._cache = cache

    def result(self, job):
        return self._cache / job.key[:2] / job.key[2:]

    def run(self, jobs):
        """Afterwards every job's `result` exists."""
        pending = {job.key: job for job in jobs if not self.result(job).exists()}.values()
        if not pending:
            return
        problems = Problems()
        with ProcessPoolExecutor(min(len(pending), os.cpu_count() or 1)) as pool:
            futures = [(job, pool.submit(_execute, job, self.result(job))) for job in pending]
            for job, future in futures:
                with problems.at(job.source):
                    future.result()
        problems.raise_any()
