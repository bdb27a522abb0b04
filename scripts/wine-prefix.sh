#!/bin/sh
# Prepares a Wine prefix for the module's programs and runs a command in it:
#   [KELVORA_LOCALE=en_US.UTF-8] [KELVORA_DPI=144] scripts/wine-prefix.sh [command [arguments]]
# The environment: code page 936 (zh_CN.UTF-8; KELVORA_LOCALE picks another
# system locale, such as en_US.UTF-8 for 1252 or ja_JP.UTF-8 for 932), Wine
# quiet, no browser or .NET installs. The prefix (WINEPREFIX, default ~/.wine;
# another locale gets one of its own beside it, WINEPREFIX-en_US) is made on
# first use; Wine draws window captions itself (there may be no window
# manager), with its symbol font in the prefix so that close boxes show their
# glyph; a prefix of another locale links CJK fonts to the interface faces.
# KELVORA_DPI=N (other than 96) gives a display of N dpi, in a prefix of its
# own beside the others: WINEPREFIX-Ndpi.
locale=${KELVORA_LOCALE:-zh_CN.UTF-8}
export LC_ALL=$locale LANG=$locale
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
prefix=${WINEPREFIX:-$HOME/.wine}
case "$locale" in
  zh_CN.*) ;;
  *) prefix="$prefix-${locale%%.*}" ;;
esac
# KELVORA_WINE_ARCH=win64 (wine-run.sh sets it for a 64-bit program): the 64-bit
# twin runs in a 64-bit prefix of its own beside the 32-bit one, named after it
# with "-win64", so the two suites can run at the same time.
arch=${KELVORA_WINE_ARCH:-win32}
[ "$arch" = win32 ] || prefix=$prefix-win64
dpi=${KELVORA_DPI:-96}
[ "$dpi" = 96 ] || prefix="$prefix-${dpi}dpi"
export WINEPREFIX="$prefix"
if [ ! -d "$prefix/drive_c/windows" ]; then
  WINEARCH=$arch wine wineboot -i >/dev/null 2>&1 || true
  wineserver -w
fi
# A program that crashes ends at once: no debugger attaches (Wine's would wait
# for ever, and a crashing test end only at its timeout); in a 64-bit prefix
# for its 32-bit programs too.
no_debugger() {
  wine reg add "$1" /v Auto /d 0 /f >/dev/null 2>&1
  wine reg delete "$1" /v Debugger /f >/dev/null 2>&1 || true
}
if [ ! -f "$prefix/.kelvora-no-debugger" ]; then
  no_debugger 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug'
  [ "$arch" = win32 ] || no_debugger 'HKLM\Software\Wow6432Node\Microsoft\Windows NT\CurrentVersion\AeDebug'
  wineserver -w && touch "$prefix/.kelvora-no-debugger"
fi
if [ ! -f "$prefix/.kelvora-decorated" ]; then
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1 &&
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 &&
  wineserver -w && touch "$prefix/.kelvora-decorated"
fi
if [ "$dpi" != 96 ] && [ ! -f "$prefix/.kelvora-dpi-$dpi" ]; then
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1 &&
  wineserver -w && touch "$prefix/.kelvora-dpi-$dpi"
fi
"$(dirname "$0")/wine-symbol-font.sh" "$prefix"
case "$locale" in
  zh_CN.*) ;;
  *) "$(dirname "$0")/wine-cjk-fonts.sh" "$prefix" ;;
esac
[ $# -eq 0 ] || exec "$@"
