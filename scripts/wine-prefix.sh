#!/bin/sh
# Prepares a Wine prefix for the module's programs and runs a command in it:
#   scripts/wine-prefix.sh [command [arguments]]
# The environment: code page 936 (zh_CN.UTF-8), Wine quiet, no browser or .NET
# installs. The prefix (WINEPREFIX, default ~/.wine) is made on first use; Wine
# draws window captions itself (there may be no window manager), with its
# symbol font in the prefix so that close boxes show their glyph.
export LC_ALL=zh_CN.UTF-8 LANG=zh_CN.UTF-8
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
prefix=${WINEPREFIX:-$HOME/.wine}
if [ ! -d "$prefix/drive_c/windows" ]; then
  wine wineboot -i >/dev/null 2>&1 || true
  wineserver -w
fi
if [ ! -f "$prefix/.kelvora-decorated" ]; then
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1 &&
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 &&
  wineserver -w && touch "$prefix/.kelvora-decorated"
fi
"$(dirname "$0")/wine-symbol-font.sh" "$prefix"
[ $# -eq 0 ] || exec "$@"
