#!/bin/sh
# Runs the demo host on the built module and the generated data set.
# With a display: interactive. Without one (or with --tour DIR): a scripted
# tour under a virtual display that saves a PNG screenshot of each dialog.
set -e
build=$(cd "$(dirname "$0")/../build/win32" && pwd)
export LC_ALL=zh_CN.UTF-8 LANG=zh_CN.UTF-8 WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
prefix=${WINEPREFIX:-$HOME/.wine}
wine wineboot -i >/dev/null 2>&1 || true
"$(dirname "$0")/../scripts/wine-symbol-font.sh" "$prefix"
# Wine draws captions itself (there may be no window manager).
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
# The installation's pointer files: the data directory is the build directory (it holds Dat\).
windir="$prefix/drive_c/windows"
datadir="Z:$(echo "$build/" | tr / '\\')"
for f in ormisk.txt lunet.txt; do printf '%s\r\n' "$datadir" > "$windir/$f"; done
# Start afresh so that Wine takes the display of the run below.
wineserver -k 2>/dev/null || true
wineserver -w
cd "$build"
if [ "$1" = "--tour" ] || [ -z "$DISPLAY" ]; then
  shots=${2:-$build/demo-shots}
  mkdir -p "$shots"
  shots=$(cd "$shots" && pwd)
  # Z: is the root of the Unix file system in every Wine prefix.
  xvfb-run -a -s "-screen 0 1280x1024x24" wine DemoHost.exe --tour "Z:$(echo "$shots" | tr / '\\')"
  echo "screenshots: $shots"
else
  wine DemoHost.exe
fi
