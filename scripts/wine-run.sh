#!/usr/bin/env bash
# Runs one Windows program under Wine within a time limit (the environment
# comes from wine-env.sh). Used by ctest for every test program.
set -uo pipefail
limit=${SARVUI_TEST_TIMEOUT:-240}
cd "$(dirname "$1")"
timeout --kill-after=10 "$limit" wine "$@" </dev/null
status=$?
[ $status -eq 124 ] && echo "wine-run: $1 timed out after ${limit}s" >&2
exit $status
