#!/bin/sh
# A Chinese system links CJK fonts to its interface faces; a Wine prefix of
# another locale does not, and Chinese texts in the module's dialogs (their
# "MS Sans Serif" font), captions, tips and message boxes would show as boxes.
# Links those faces to WenQuanYi Micro Hei (fonts-wqy-microhei), once.
#   scripts/wine-cjk-fonts.sh [prefix]   (default: $WINEPREFIX or ~/.wine)
prefix=${1:-${WINEPREFIX:-$HOME/.wine}}
[ -d "$prefix/drive_c/windows" ] && [ ! -f "$prefix/.kelvora-cjk-fonts" ] || exit 0
reg="$prefix/drive_c/kelvora-cjk-fonts.reg"
link='hex(7):77,00,71,00,79,00,2d,00,6d,00,69,00,63,00,72,00,6f,00,68,00,65,00,69,00,2e,00,74,00,74,00,63,00,2c,00,57,00,65,00,6e,00,51,00,75,00,61,00,6e,00,59,00,69,00,20,00,4d,00,69,00,63,00,72,00,6f,00,20,00,48,00,65,00,69,00,00,00,00,00'
{
  printf 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontLink\\SystemLink]\r\n'
  for face in "MS Sans Serif" "Microsoft Sans Serif" "MS Shell Dlg" "MS Shell Dlg 2" "Tahoma" "Segoe UI"; do
    printf '"%s"=%s\r\n' "$face" "$link"
  done
} >"$reg"
wine regedit /S 'C:\kelvora-cjk-fonts.reg' >/dev/null 2>&1 && wineserver -w && touch "$prefix/.kelvora-cjk-fonts"
rm -f "$reg"
exit 0
