#!/bin/sh
# Runs a Windows test program under Wine in code page 936 (zh_CN.UTF-8).
# A display must be available: the test command starts a virtual one.
export LC_ALL=zh_CN.UTF-8 LANG=zh_CN.UTF-8
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
[ -n "$DISPLAY" ] || { echo "wine-run.sh: no DISPLAY (run the tests under xvfb-run)" >&2; exit 1; }
# Without a window manager Wine must draw captions and close boxes itself.
prefix=${WINEPREFIX:-$HOME/.wine}
if [ ! -f "$prefix/.kelvora-decorated" ]; then
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1 &&
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 &&
  wineserver -w && touch "$prefix/.kelvora-decorated"
fi
"$(dirname "$0")/../scripts/wine-symbol-font.sh" "$prefix"
cd "$(dirname "$1")" || exit 1
exec wine "$@"
