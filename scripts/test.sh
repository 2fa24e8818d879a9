#!/usr/bin/env bash
# Builds SarvUI and its tests, and runs every test under Wine inside an Xvfb
# started for the run. Fails when a test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake --preset mingw
cmake --build --preset mingw -j "$jobs"
scripts/wine-env.sh build/mingw ctest --preset mingw -j "${SARVUI_TEST_JOBS:-$jobs}"
