#!/usr/bin/python3
"""Entry point of the asset generators: builds the named groups, or all of them."""

import os
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from gx import backgrounds, clips, data, fonts, maze, screens, sounds, ui, uiatlases  # noqa: E402

GROUPS = {
    "maze": maze.build,
    "backgrounds": backgrounds.build,
    "fonts": fonts.build,
    "sounds": sounds.build,
    "ui": ui.build,
    "screens": screens.build,
    "uiatlases": uiatlases.build,
    "clips": clips.build,
    # last: writes the registry of the pictures the groups above made
    "data": data.build,
}


def main(argv):
    missing = [t for t in ("rsvg-convert", "oggenc", "sox") if not shutil.which(t)]
    if missing:
        sys.exit(f"missing tools: {' '.join(missing)}; install the packages listed in "
                 f"{os.path.join(os.path.dirname(__file__), 'DEBIAN_PACKAGES')}")
    names = argv or list(GROUPS)
    for n in names:
        if n not in GROUPS:
            sys.exit(f"unknown group {n!r}; groups: {' '.join(GROUPS)}")
    for n in names:
        start = time.time()
        GROUPS[n]()
        print(f"{n}: {time.time() - start:.1f} s")


if __name__ == "__main__":
    main(sys.argv[1:])
