#!/bin/sh
# Runs the demo host on the built module and the generated data set (while it
# runs, the installation's pointer files name its own directory).
# With a display: interactive. Without one (or with --tour DIR): a scripted
# tour under a virtual display that saves a PNG screenshot of each dialog.
# A first argument --wide runs everything through the UTF-16 exports.
set -e
wide=
if [ "$1" = "--wide" ]; then
  wide=--wide
  shift
fi
build=$(cd "$(dirname "$0")/../build/win32" && pwd)
scripts=$(cd "$(dirname "$0")/../scripts" && pwd)
in_prefix=$scripts/wine-prefix.sh
"$in_prefix"
# Start afresh so that Wine takes the display of the run below.
wineserver -k 2>/dev/null || true
wineserver -w
cd "$build"
if [ "$1" = "--tour" ] || [ -z "$DISPLAY" ]; then
  shots=${2:-$build/demo-shots}
  mkdir -p "$shots"
  shots=$(cd "$shots" && pwd)
  # Z: is the root of the Unix file system in every Wine prefix.
  "$scripts/virtual-display.sh" "$in_prefix" wine DemoHost.exe $wide --tour "Z:$(echo "$shots" | tr / '\\')"
  echo "screenshots: $shots"
else
  "$in_prefix" wine DemoHost.exe $wide
fi
