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
# A 64-bit program (PE machine 0x8664) runs in the 64-bit prefix.
pe=$(od -An -tu4 -j60 -N4 "$program" | tr -d ' ')
[ "$(od -An -tx2 -j$((pe + 4)) -N2 "$program" | tr -d ' ')" = 8664 ] && export KELVORA_WINE_ARCH=win64
exec "$scripts/wine-prefix.sh" wine "$program" "$@"
