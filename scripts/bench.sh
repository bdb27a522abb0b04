#!/bin/sh
# Builds the benchmark with what its dialogs read (the module, its pictures,
# the data set) and runs it under Wine on a virtual display:
# a table of figures (min / median / max in ms of the module and of its raw
# Win32 baseline, measured in turns), the ratio of the medians and its target.
#   scripts/bench.sh [runs (50)] [figure name filter]
# WINEPREFIX selects the Wine prefix (default ~/.wine).
set -e
cd "$(dirname "$0")/.."
cmake --preset win32 >/dev/null
cmake --build --preset win32 --target KelvoraBench >/dev/null
exec scripts/wine-host.sh build/win32/KelvoraBench.exe "$@"
