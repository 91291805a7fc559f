"""Measures whole processes in a real window: the start, the idle lobby and the memory at a table.

Usage: processes.py BUILD_FOLDER, or processes.py BUILD_FOLDER sizes for the Rummy table at other window sizes, on a
screen that holds them.
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time
from contextlib import contextmanager
from pathlib import Path

BUILD = Path(sys.argv[1])
STARTS = 21
# Two rounds of the lobby's animation.
IDLE_SECONDS = 24
# A screen is at rest a few seconds after it shows, once what opens it has played.
SETTLING_SECONDS = 4
RESTING_SECONDS = 20


@contextmanager
def showing(*command):
    """Runs a program until it says that its first picture is up; gives its /proc folder and the seconds that took."""
    began = time.perf_counter()
    with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                          env={**os.environ, "SDL_RENDER_DRIVER": "software"}) as process:
        try:
            if "shown\n" not in process.stdout:
                sys.exit(f"{command[0]} showed nothing")
            yield Path(f"/proc/{process.pid}"), time.perf_counter() - began
        finally:
            process.kill()


def start_milliseconds(*command):
    with showing(*command) as (_, seconds):
        return 1000 * seconds


def cpu_seconds(proc):
    return sum(int((task / "schedstat").read_text().split()[0]) for task in (proc / "task").iterdir()) / 1e9


def row(name, value, unit, remark=""):
    print(f"{name:<44}{value:>12.2f} {unit}{remark}")


def resting_load(*command):
    """The share of a core that a screen costs at rest, in percent."""
    with showing(*command) as (proc, _):
        time.sleep(SETTLING_SECONDS)
        before = cpu_seconds(proc)
        time.sleep(RESTING_SECONDS)
        return (cpu_seconds(proc) - before) * 100 / RESTING_SECONDS


if sys.argv[2:] == ["sizes"]:
    with tempfile.TemporaryDirectory() as data:
        for size in "1024x576", "1920x1080":
            row(f"Rummy table at rest, {size}", resting_load(BUILD / "client_run", data, "table", size),
                "% of a core")
    sys.exit()

with tempfile.TemporaryDirectory() as data:
    client = (BUILD / "client_run", data)
    pairs = [(start_milliseconds(BUILD / "bare_start", BUILD / "res/kit/room.png"), start_milliseconds(*client, "login"))
             for _ in range(STARTS)]
    bare, login = map(statistics.median, zip(*pairs))
    row("start of a bare SDL program", bare, "ms")
    row("start to the login scene", login, "ms", f"{login / bare:>8.2f}x the time")

    with showing(*client, "lobby") as (proc, _):
        time.sleep(4)
        before = cpu_seconds(proc)
        time.sleep(IDLE_SECONDS)
        row("idle lobby", (cpu_seconds(proc) - before) * 100 / IDLE_SECONDS, "% of a core")

    for goal, table in ("table", "Rummy"), ("teenpatti", "full Teen Patti"):
        with showing(*client, goal) as (proc, _):
            time.sleep(8)
            peak = int(re.search(r"VmHWM:\s*(\d+)", (proc / "status").read_text())[1]) / 1000
            row(f"peak memory at a {table} table", peak, "MB")
