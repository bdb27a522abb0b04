#!/bin/sh
# Prepares a Wine prefix for the module's programs and runs a command in it:
#   [KELVORA_LOCALE=en_US.UTF-8] scripts/wine-prefix.sh [command [arguments]]
# The environment: code page 936 (zh_CN.UTF-8; KELVORA_LOCALE picks another
# system locale, such as en_US.UTF-8 for 1252 or ja_JP.UTF-8 for 932), Wine
# quiet, no browser or .NET installs. The prefix (WINEPREFIX, default ~/.wine;
# another locale gets one of its own beside it, WINEPREFIX-en_US) is made on
# first use; Wine draws window captions itself (there may be no window
# manager), with its symbol font in the prefix so that close boxes show their
# glyph; a prefix of another locale links CJK fonts to the interface faces.
locale=${KELVORA_LOCALE:-zh_CN.UTF-8}
export LC_ALL=$locale LANG=$locale
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
prefix=${WINEPREFIX:-$HOME/.wine}
case "$locale" in
  zh_CN.*) ;;
  *) prefix="$prefix-${locale%%.*}" ;;
esac
export WINEPREFIX="$prefix"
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
case "$locale" in
  zh_CN.*) ;;
  *) "$(dirname "$0")/wine-cjk-fonts.sh" "$prefix" ;;
esac
[ $# -eq 0 ] || exec "$@"
