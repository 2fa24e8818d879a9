#!/usr/bin/env bash
# Runs a command with a private Wine prefix and an X display: an Xvfb
# started for the command and stopped after it, or, with --use-display, the
# display named by DISPLAY when there is one.
#   scripts/wine-env.sh [--use-display] <build-dir> <command> [args...]
set -euo pipefail
use_display=0
if [ "${1:-}" = "--use-display" ]; then use_display=1; shift; fi
build_dir=$(cd "$1" && pwd); shift
here=$(cd "$(dirname "$0")" && pwd)

export WINEPREFIX="$build_dir/wineprefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64

xvfb_pid=""
cleanup() {
    wineserver -k >/dev/null 2>&1 || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" >/dev/null 2>&1 || true
}
trap cleanup EXIT

if [ $use_display -eq 0 ] || [ -z "${DISPLAY:-}" ]; then
    # -displayfd picks a free display number and reports it.
    fifo=$(mktemp -u); mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "${SARVUI_XVFB_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    xvfb_pid=$!
    read -r -t 20 display_number <"$fifo" || { echo "wine-env: Xvfb did not start" >&2; exit 1; }
    rm -f "$fifo"
    export DISPLAY=":$display_number"
    export SARVUI_OWN_DISPLAY=1
fi

if [ ! -f "$WINEPREFIX/.sarvui-ready" ]; then
    echo "wine-env: creating the Wine prefix in $WINEPREFIX"
    rm -rf "$WINEPREFIX"
    timeout 120 wineboot -i >/dev/null 2>&1 || true
    timeout 60 wineserver -w || true
    # Without a window manager, hiding an activated window waits for one;
    # unmanaged windows do not.
    timeout 60 wine regedit /S "$here/wine-unmanaged.reg" >/dev/null 2>&1 || true
    # Tahoma makes the generic sans-serif family resolve in GDI+.
    if [ -f /usr/share/wine/fonts/tahoma.ttf ]; then
        cp /usr/share/wine/fonts/tahoma.ttf "$WINEPREFIX/drive_c/windows/Fonts/" || true
    fi
    timeout 60 wineserver -w || true
    touch "$WINEPREFIX/.sarvui-ready"
fi

wineserver -p >/dev/null 2>&1 || true
# Start Wine's background services now, detached from our output: started by
# a test program they would hold its output pipe open after it exits.
timeout 60 wine cmd.exe /c exit </dev/null >/dev/null 2>&1 || true
"$@"
