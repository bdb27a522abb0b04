#!/bin/sh
# Builds the soak with what its dialogs read (the module, its pictures, the
# data set) and runs it under Wine on a virtual display: every dialog CYCLES
# times (default 1000) in one process, then ROUNDS (default 100) loads and
# unloads of the module with a dialog run each, printing what each part took
# from the system for good (0 everywhere: nothing was lost; the unloads may
# leave the C++ runtime's known residue, which the table names). Exits 0 when
# nothing was lost, 1 when something was or a run failed. With --leak the
# soak leaks a little itself after every cycle and round, to show that it sees it.
#   scripts/soak.sh [cycles] [rounds] [--leak]
# WINEPREFIX selects the Wine prefix (default ~/.wine); KELVORA_PRESET=win64
# builds and runs the 64-bit module's (in the 64-bit prefix WINEPREFIX-win64).
set -e
cd "$(dirname "$0")/.."
preset=${KELVORA_PRESET:-win32}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target KelvoraSoak >/dev/null
exec scripts/wine-host.sh "build/$preset/KelvoraSoak.exe" "$@"
