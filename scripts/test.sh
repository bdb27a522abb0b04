#!/bin/sh
# Set-up, build, and all tests: the portable code natively under ASan/UBSan,
# then the 32-bit DLL and its 64-bit twin under Wine with a virtual display,
# each suite in its own prefix.
set -e
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset native >/dev/null
cmake --build --preset native
ctest --preset native
cmake --preset win32 >/dev/null
cmake --build --preset win32
cmake --preset win64 >/dev/null
cmake --build --preset win64
scripts/wine-prefix.sh
KELVORA_WINE_ARCH=win64 scripts/wine-prefix.sh
scripts/virtual-display.sh ctest --preset win32
scripts/virtual-display.sh ctest --preset win64
