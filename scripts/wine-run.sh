#!/bin/sh
# Runs a Windows program of the build (a test, the benchmark, the soak) under
# Wine, in the prefix that wine-prefix.sh prepares, from the program's own
# directory (it holds Kelvora.dll and Dat\).
#   scripts/wine-run.sh PROGRAM.exe [arguments]
# A display must be available: the test command starts a virtual one.
[ -n "$DISPLAY" ] || { echo "wine-run.sh: no DISPLAY (run the tests under scripts/virtual-display.sh)" >&2; exit 1; }
scripts=$(cd "$(dirname "$0")" && pwd)
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
shift
cd "$(dirname "$program")" || exit 1
exec "$scripts/wine-prefix.sh" wine "$program" "$@"
