#!/bin/sh
# Builds the benchmark with what its dialogs read (the module, its pictures,
# the data set) and runs it under Wine on a virtual display:
# a table of figures (min / median / max in ms of the module and of its raw
# Win32 baseline, measured in turns), the ratio of the medians and its target.
#   scripts/bench.sh [runs (50)] [figure name filter]
# WINEPREFIX selects the Wine prefix (default ~/.wine); KELVORA_PRESET=win64
# builds and runs the 64-bit module's (in the 64-bit prefix WINEPREFIX-win64).
# KELVORA_DPI=144 runs it on a display of that dpi (in the prefix
# WINEPREFIX-144dpi), the raw sides doing the same scaled work as the module.
set -e
cd "$(dirname "$0")/.."
preset=${KELVORA_PRESET:-win32}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target KelvoraBench >/dev/null
exec scripts/wine-host.sh "build/$preset/KelvoraBench.exe" "$@"
