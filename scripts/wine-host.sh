#!/bin/sh
# Runs a host program of the build directory (benchmark, soak) under Wine on
# a virtual display of its own, as the tests run (wine-run.sh). The
# program points the installation's pointer files at its own directory,
# which holds Dat\, while it runs.
#   scripts/wine-host.sh build/win32/PROGRAM.exe [arguments]
set -e
scripts=$(cd "$(dirname "$0")" && pwd)
# Always a display of its own, so that figures from different machines compare.
exec "$scripts/virtual-display.sh" "$scripts/wine-run.sh" "$@"
