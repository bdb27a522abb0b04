#!/bin/sh
# Runs a host program of the build directory (benchmark, soak) under Wine on
# a virtual display of its own, as the tests run (tests/wine-run.sh). The
# program points the installation's pointer files at its own directory,
# which holds Dat\, while it runs.
#   scripts/wine-host.sh build/win32/PROGRAM.exe [arguments]
set -e
tests=$(cd "$(dirname "$0")/../tests" && pwd)
# Always a display of its own, so that figures from different machines compare.
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$tests/wine-run.sh" "$@"
