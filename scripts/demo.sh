#!/usr/bin/env bash
# Builds the demo program and runs it under Wine: on the X display named by
# DISPLAY when there is one, otherwise inside an Xvfb started for the run,
# where it paints its window once and saves it as build/demo-screenshot.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset mingw
cmake --build --preset mingw --target sarvui_demo
demo_exe=build/mingw/demo/sarvui_demo.exe
if [ -n "${DISPLAY:-}" ]; then
    echo "demo: starting on display $DISPLAY (close the window to end)"
    scripts/wine-env.sh --use-display build/mingw wine "$demo_exe" "$@"
else
    screenshot="$PWD/build/demo-screenshot.png"
    rm -f "$screenshot"
    scripts/wine-env.sh build/mingw wine "$demo_exe" --screenshot "$screenshot" "$@"
    [ -f "$screenshot" ] || { echo "demo: no screenshot was written" >&2; exit 1; }
    echo "demo: no display; screenshot written to $screenshot"
fi
