"""Runs a command on an X server of its own, which has no GPU, and gives its exit status.

Usage: in_xvfb.py COMMAND...
"""
import os
import subprocess
import sys

# Without -noreset the server resets as its last client leaves, and a test that connects in that moment finds none.
with subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp",
                       "-noreset"],
                      stdout=subprocess.PIPE, text=True) as server:
    try:
        display = server.stdout.readline().strip()
        if not display:
            sys.exit("the X server did not start")
        # The display alone decides how the command draws.
        unset = {"SDL_RENDER_DRIVER", "SDL_VIDEODRIVER", "WAYLAND_DISPLAY"}
        environment = {key: value for key, value in os.environ.items() if key not in unset}
        environment |= {"DISPLAY": f":{display}", "SDL_AUDIODRIVER": "dummy"}
        sys.exit(subprocess.run(sys.argv[1:], env=environment).returncode)
    finally:
        server.terminate()
