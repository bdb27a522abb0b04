#!/bin/sh
# Wine draws the caption buttons (the close box) with its symbol font; when
# the prefix's Fonts folder lacks it, another font shows the letter "r"
# instead. Copies Wine's own symbol font into the prefix if it is missing.
#   scripts/wine-symbol-font.sh [prefix]   (default: $WINEPREFIX or ~/.wine)
prefix=${1:-${WINEPREFIX:-$HOME/.wine}}
fonts="$prefix/drive_c/windows/Fonts"
[ -d "$fonts" ] && [ ! -f "$fonts/marlett.ttf" ] || exit 0
wine_bin=$(command -v wine 2>/dev/null) || exit 0
for dir in /usr/share/wine/fonts "$(dirname "$(readlink -f "$wine_bin")")/../share/wine/fonts"; do
  if [ -f "$dir/marlett.ttf" ]; then
    cp "$dir/marlett.ttf" "$fonts/marlett.ttf"
    exit 0
  fi
done
exit 0
