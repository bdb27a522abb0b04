#!/bin/sh
# Builds the fault sweep with what its dialogs read and runs it under Wine on a
# virtual display: every dialog export with one of its wrapped calls
# (allocation, window, hook, GDI, resource, file, profile, registry) failing,
# one call number at a time, each run in a process of its own. SPREAD is how
# many call numbers are tried per function (all of them when there are no
# more; default 40, the test suite tries 8); JOBS how many runs go at once
# (default: the processor count). Prints the runs that were not clean and the
# table of runs per export and function; exits 0 when every run was clean.
#   scripts/fault-sweep.sh [spread] [jobs]
# WINEPREFIX selects the Wine prefix (default ~/.wine).
set -e
cd "$(dirname "$0")/.."
cmake --preset win32 >/dev/null
cmake --build --preset win32 --target fault_sweep >/dev/null
exec scripts/wine-host.sh build/win32/fault_sweep.exe "${1:-40}" ${2:+"$2"}
