"""Measures whole processes in a real window: the start, the idle lobby, the memory at a table, and the screens at rest
on the renderer that the client picks by itself beside SDL's software renderer.

Usage: processes.py BUILD_FOLDER, or processes.py BUILD_FOLDER sizes for the Rummy table in play (its round plays on)
at other window sizes, and its memory after its window has grown to 3840x2160 and shrunk back, on a screen that holds
them.
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time
from contextlib import ExitStack, contextmanager
from pathlib import Path

BUILD = Path(sys.argv[1])
STARTS = 21
# Two rounds of the lobby's animation.
IDLE_SECONDS = 24
# A screen is at rest a few seconds after it shows, once what opens it has played.
SETTLING_SECONDS = 4
RESTING_SECONDS = 20
# Side by side, twice as long: two clients alike at half a percent of a core still differ by a fifth over 20 s.
SIDE_BY_SIDE_SECONDS = 40
SOFTWARE = "software"


def told(renderer):
    """The environment that tells SDL which renderer to make; with None, the client picks its own."""
    environment = {key: value for key, value in os.environ.items() if key != "SDL_RENDER_DRIVER"}
    return {**environment, "SDL_RENDER_DRIVER": renderer} if renderer else environment


@contextmanager
def showing(*command, renderer=SOFTWARE):
    """Runs a program until it says that its first picture is up; gives its /proc folder and the seconds that took.

    `renderer` is the one that the program is told to use; with None, it picks its own.
    """
    began = time.perf_counter()
    with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                          env=told(renderer)) as process:
        try:
            if "shown\n" not in process.stdout:
                sys.exit(f"{command[0]} showed nothing")
            yield Path(f"/proc/{process.pid}"), time.perf_counter() - began
        finally:
            process.kill()


def picked_renderer(client):
    """What the client says of the renderer that it draws on, when it picks one itself."""
    with subprocess.Popen(client + ("login",), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                          env=told(None)) as process:
        try:
            for line in process.stdout:
                if line.startswith("drawing on"):
                    return line.strip()
                if line == "shown\n":
                    break
            return "(it does not say)"
        finally:
            process.kill()


def start_milliseconds(*command):
    return start_milliseconds_of(SOFTWARE, *command)


def start_milliseconds_of(renderer, *command):
    with showing(*command, renderer=renderer) as (_, seconds):
        return 1000 * seconds


def memory_mb(proc):
    """The resident and the proportional set, in MB."""
    rss = int(re.search(r"VmRSS:\s*(\d+)", (proc / "status").read_text())[1]) / 1000
    pss = int(re.search(r"Pss:\s*(\d+)", (proc / "smaps_rollup").read_text())[1]) / 1000
    return rss, pss


def resize(proc, size):
    """Has the X server resize the window of the process, as a window manager would."""
    width, height = size.split("x")
    windows = subprocess.run(["xdotool", "search", "--pid", proc.name, "--name", "Zelqorix"], capture_output=True,
                             text=True, check=True).stdout.split()
    for window in windows:
        subprocess.run(["xdotool", "windowsize", window, width, height], check=True)


def cpu_seconds(proc):
    return sum(int((task / "schedstat").read_text().split()[0]) for task in (proc / "task").iterdir()) / 1e9


def row(name, value, unit, remark=""):
    print(f"{name:<44}{value:>12.2f} {unit}{remark}")


def resting_loads(*commands, seconds=RESTING_SECONDS):
    """The shares of a core that each of `commands`, a command and its renderer, costs at rest, in percent, over the
    same seconds, so that what else the machine does weighs on each alike."""
    with ExitStack() as stack:
        procs = [stack.enter_context(showing(*command, renderer=renderer))[0] for command, renderer in commands]
        time.sleep(SETTLING_SECONDS)
        before = [cpu_seconds(proc) for proc in procs]
        time.sleep(seconds)
        return [(cpu_seconds(proc) - start) * 100 / seconds for proc, start in zip(procs, before)]


if sys.argv[2:] == ["sizes"]:
    with tempfile.TemporaryDirectory() as data:
        for size in "1024x576", "1920x1080", "3840x2160":
            [load] = resting_loads(((BUILD / "client_run", data, "table", size), SOFTWARE))
            row(f"Rummy table in play, {size}", load, "% of a core")
        # The player makes the window as large as the screen for a while, then small again.
        with showing(BUILD / "client_run", data, "table", "1280x720", renderer=None) as (proc, _):
            steps = []
            for size in "1280x720", "3840x2160", "1280x720":
                if steps:
                    resize(proc, size)
                time.sleep(8)
                steps.append((size, *memory_mb(proc)))
        print(f"{'Rummy table, its window resized':<44}{'RSS MB':>12}{'PSS MB':>12}")
        for number, (size, rss, pss) in enumerate(steps):
            print(f"  {number + 1}. at {size:<36}{rss:>12.1f}{pss:>12.1f}")
        print(f"  {'back at 1280x720, more than at first':<42}{steps[2][1] - steps[0][1]:>12.1f}"
              f"{steps[2][2] - steps[0][2]:>12.1f}")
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

    print(f"the client's own choice: {picked_renderer(client)}")
    # Started side by side, so that each meets the same load of the machine.
    print(f"{'memory at the Rummy table, 1280x720, MB':<44}{'own choice':>12}{SOFTWARE:>12}{'more':>8}")
    with tempfile.TemporaryDirectory() as other, ExitStack() as stack:
        procs = [stack.enter_context(showing(*command, "table", renderer=renderer))[0]
                 for command, renderer in ((client, None), ((BUILD / "client_run", other), SOFTWARE))]
        time.sleep(8)
        (own_rss, own_pss), (soft_rss, soft_pss) = map(memory_mb, procs)
        print(f"  {'RSS':<42}{own_rss:>12.1f}{soft_rss:>12.1f}{own_rss - soft_rss:>8.1f}")
        print(f"  {'PSS':<42}{own_pss:>12.1f}{soft_pss:>12.1f}{own_pss - soft_pss:>8.1f}")
    own_start = statistics.median(start_milliseconds_of(None, *client, "login") for _ in range(STARTS))
    row("start to the login scene, own choice", own_start, "ms", f"{own_start / bare:>8.2f}x a bare SDL start")
    print(f"{'at rest, side by side, % of a core':<44}{'own choice':>12}{SOFTWARE:>12}")
    with tempfile.TemporaryDirectory() as other:
        for goal, screen in ("login", "login"), ("lobby", "lobby"), ("table", "Rummy table"):
            own, software = resting_loads(((*client, goal), None), ((BUILD / "client_run", other, goal), SOFTWARE),
                                          seconds=SIDE_BY_SIDE_SECONDS)
            print(f"  {screen:<42}{own:>12.2f}{software:>12.2f}{own / software:>8.2f}x the software renderer")
