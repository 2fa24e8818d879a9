#!/usr/bin/env bash
# Builds the benchmarks and runs them under Wine inside an Xvfb started for
# the run; prints their tables and writes them as Markdown to
# build/bench-results.md. Benchmarks print figures: they never fail on a time.
#   scripts/bench.sh [--quick] [section...]   sections: paint layered creation routing resources animation accessibility palette lists popups typing
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=${SARVUI_BENCH_JOBS:-4}
cmake --preset mingw
cmake --build --preset mingw -j "$jobs" --target sarvui_bench

quick=""
sections=()
for arg in "$@"; do
    if [ "$arg" = "--quick" ]; then quick="--quick"; else sections+=("$arg"); fi
done
[ ${#sections[@]} -eq 0 ] && sections=(paint layered creation routing resources animation accessibility palette lists popups typing)

exe="$PWD/build/mingw/bench/sarvui_bench.exe"
# Wide enough for two 900 x 600 windows side by side that do not overlap.
export SARVUI_XVFB_SCREEN=${SARVUI_XVFB_SCREEN:-1920x1200x24}
sections_md="$(dirname "$exe")/bench-sections.md"
results=build/bench-results.md
rm -f "$sections_md"

cpu=$(grep -m1 'model name' /proc/cpuinfo 2>/dev/null | sed 's/.*: //' || true)
{
    echo "# SarvUI benchmark results"
    echo
    echo "- Date: $(date -u '+%Y-%m-%d %H:%M UTC')"
    echo "- Machine: ${cpu:-unknown CPU}, $(nproc) logical CPUs, $(uname -sr); $(wine --version 2>/dev/null || echo 'wine'), Xvfb $SARVUI_XVFB_SCREEN"
    echo "- Shared and noisy: absolute times vary from run to run; the ratios, measured in the same process and run, are the figures that matter."
    echo
} >"$results"

# Each section runs in a process of its own, so that memory figures start
# from a fresh process; a section that crashes does not stop the others.
export SARVUI_TEST_TIMEOUT=${SARVUI_BENCH_TIMEOUT:-1800}
status=0
scripts/wine-env.sh build/mingw bash -c '
    exe=$1 quick=$2; shift 2
    failed=0
    for section in "$@"; do
        scripts/wine-run.sh "$exe" $quick --md bench-sections.md "$section" \
            || { echo "bench: section $section failed" >&2; failed=1; }
    done
    exit $failed' bench "$exe" "$quick" "${sections[@]}" || status=1
[ -f "$sections_md" ] && cat "$sections_md" >>"$results"
echo "bench: results written to $results"
exit $status
