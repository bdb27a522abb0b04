#!/bin/sh
# A Chinese system links CJK fonts to its interface faces; a Wine prefix of
# another locale does not, and Chinese texts in the module's dialogs (their
# "MS Sans Serif" font), captions, tips and message boxes would show as boxes.
# Links those faces to WenQuanYi Micro Hei (fonts-wqy-microhei), once.
#   scripts/wine-cjk-fonts.sh [prefix]   (default: $WINEPREFIX or ~/.wine)
prefix=${1:-${WINEPREFIX:-$HOME/.wine}}
[ -d "$prefix/drive_c/windows" ] && [ ! -f "$prefix/.kelvora-cjk-fonts" ] || exit 0
reg="$prefix/drive_c/kelvora-cjk-fonts.reg"
# REGEDIT4: the file is ANSI, and so are the strings of the multi-string value.
link='hex(7):77,71,79,2d,6d,69,63,72,6f,68,65,69,2e,74,74,63,2c,57,65,6e,51,75,61,6e,59,69,20,4d,69,63,72,6f,20,48,65,69,00,00'
{
  printf 'REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontLink\\SystemLink]\r\n'
  for face in "MS Sans Serif" "Microsoft Sans Serif" "MS Shell Dlg" "MS Shell Dlg 2" "Tahoma" "Segoe UI"; do
    printf '"%s"=%s\r\n' "$face" "$link"
  done
} >"$reg"
wine regedit /S 'C:\kelvora-cjk-fonts.reg' >/dev/null 2>&1 && wineserver -w && touch "$prefix/.kelvora-cjk-fonts"
rm -f "$reg"
exit 0
