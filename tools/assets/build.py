#!/usr/bin/env python3
"""Builds the sources in assets/ into res/ and filelist.txt. docs/assets.md describes both sides."""

import argparse
import os
import sys
from pathlib import Path

from pipeline.errors import AssetError
from pipeline.jobs import Runner
from pipeline.plan import plan
from pipeline.publish import publish


def user_cache():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "zelqorix" / "assets"


def first_writable(*folders):
    for folder in folders:
        try:
            folder.mkdir(parents=True, exist_ok=True)
        except OSError:
            continue
        if os.access(folder, os.W_OK):
            return folder
    raise AssetError(f"{folders[-1]}: cannot be written")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("assets", type=Path, help="the folder of sources")
    parser.add_argument("package", type=Path, help="the folder that receives res/ and filelist.txt")
    parser.add_argument("--cache", type=Path, help="where results are kept; the user's cache folder by default")
    args = parser.parse_args()
    try:
        runner = Runner(first_writable(args.cache or user_cache(), args.package / "res-cache"))
        written, removed = publish(plan(args.assets, runner), args.package)
    except AssetError as error:
        print("\n".join(f"error: {line}" for line in error.args), file=sys.stderr)
        return 1
    if written or removed:
        print(f"res: {written} written, {removed} removed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
