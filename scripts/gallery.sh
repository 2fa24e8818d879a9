#!/usr/bin/env bash
# Builds the demo program and runs its gallery mode under Wine inside an
# Xvfb: every control class the factories know is drawn in each of its
# states into docs/gallery/ (one PNG per class, a contact sheet and every
# skin layout), and docs/controls.md and docs/skins.md are written from the
# library. Fails when a class has no gallery row, a state painted nothing
# or two states of a class look the same.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset mingw >/dev/null
cmake --build --preset mingw --target sarvui_demo
demo_exe=build/mingw/demo/sarvui_demo.exe
docs="$PWD/docs"
mkdir -p "$docs/gallery"
# Pictures of classes or skins that are gone must not linger.
rm -f "$docs"/gallery/*.png
win_path() { echo "Z:$1" | tr / '\\'; }
scripts/wine-env.sh build/mingw wine "$demo_exe" --gallery "$(win_path "$docs/gallery")" --pages "$(win_path "$docs")"
echo "gallery: written to docs/gallery/, docs/controls.md and docs/skins.md"
