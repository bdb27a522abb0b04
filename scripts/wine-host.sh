#!/bin/sh
# Runs a host program of the build directory (benchmark, soak) under Wine on
# a virtual display of its own, as the tests run: code page 936, Wine drawing the
# captions, and pointer files that name the build directory (it holds Dat\).
#   scripts/wine-host.sh build/win32/PROGRAM.exe [arguments]
set -e
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
shift
build=$(dirname "$program")
prefix=${WINEPREFIX:-$HOME/.wine}
export LC_ALL=zh_CN.UTF-8 LANG=zh_CN.UTF-8 WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
[ -d "$prefix/drive_c/windows" ] || { wine wineboot -i >/dev/null 2>&1 || true; wineserver -w; }
windir="$prefix/drive_c/windows"
datadir="Z:$(echo "$build/" | tr / '\\')"
for f in ormisk.txt lunet.txt; do printf '%s\r\n' "$datadir" > "$windir/$f"; done
tests=$(cd "$(dirname "$0")/../tests" && pwd)
# Always a display of its own, so that figures from different machines compare.
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$tests/wine-run.sh" "$program" "$@"
