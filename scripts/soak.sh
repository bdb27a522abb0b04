#!/bin/sh
# Builds the module and runs the soak under Wine on a virtual display: every
# dialog CYCLES times (default 1000) in one process, then ROUNDS (default 100)
# loads and unloads of the module with a dialog run each, printing what each
# part took from the system for good (0 everywhere: nothing was lost).
#   scripts/soak.sh [cycles] [rounds]
# WINEPREFIX selects the Wine prefix (default ~/.wine).
set -e
cd "$(dirname "$0")/.."
cmake --preset win32 >/dev/null
cmake --build --preset win32 --target KelvoraSoak >/dev/null
exec scripts/wine-host.sh build/win32/KelvoraSoak.exe "$@"
