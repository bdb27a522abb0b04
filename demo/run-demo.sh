#!/bin/sh
# Runs the demo host on the built module and the generated data set (while it
# runs, the installation's pointer files name its own directory).
# With a display: interactive. Without one (or with --tour DIR): a scripted
# tour under a virtual display that saves a PNG screenshot of each dialog,
# at 96 dpi into the folder and at 144 and 192 dpi into its 144dpi/ and
# 192dpi/ (in prefixes of those dpi, see KELVORA_DPI in scripts/wine-prefix.sh).
# First arguments: --wide runs everything through the UTF-16 exports;
# --codepage 1252 (or 932, 936) runs it on a system of that code page, in a
# Wine prefix of its own (as KELVORA_LOCALE=en_US.UTF-8 does, see
# scripts/wine-prefix.sh).
set -e
wide=
while :; do
  case "$1" in
    --wide) wide=--wide; shift ;;
    --codepage)
      case "$2" in
        936) KELVORA_LOCALE=zh_CN.UTF-8 ;;
        1252) KELVORA_LOCALE=en_US.UTF-8 ;;
        932) KELVORA_LOCALE=ja_JP.UTF-8 ;;
        *) echo "run-demo.sh: code page 936, 1252 or 932" >&2; exit 2 ;;
      esac
      export KELVORA_LOCALE
      shift 2 ;;
    *) break ;;
  esac
done
build=$(cd "$(dirname "$0")/../build/win32" && pwd)
scripts=$(cd "$(dirname "$0")/../scripts" && pwd)
in_prefix=$scripts/wine-prefix.sh
# Start afresh so that Wine takes the display of the run below (the prefix's own wineserver).
fresh_server() {
  "$in_prefix"
  "$in_prefix" wineserver -k 2>/dev/null || true
  "$in_prefix" wineserver -w
}
cd "$build"
if [ "$1" = "--tour" ] || [ -z "$DISPLAY" ]; then
  shots=${2:-$build/demo-shots}
  mkdir -p "$shots"
  shots=$(cd "$shots" && pwd)
  for dpi in 96 144 192; do
    folder=$shots
    [ "$dpi" = 96 ] || folder=$shots/${dpi}dpi
    mkdir -p "$folder"
    export KELVORA_DPI=$dpi
    fresh_server
    # Z: is the root of the Unix file system in every Wine prefix.
    "$scripts/virtual-display.sh" "$in_prefix" wine DemoHost.exe $wide --tour "Z:$(echo "$folder" | tr / '\\')"
  done
  echo "screenshots: $shots (at 144 and 192 dpi in $shots/144dpi and $shots/192dpi)"
else
  fresh_server
  "$in_prefix" wine DemoHost.exe $wide
fi
