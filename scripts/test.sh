#!/bin/sh
# Set-up, build, and all tests: the portable code natively under ASan/UBSan,
# then the DLL under Wine with a virtual display.
set -e
cd "$(dirname "$0")/.."
./scripts/setup.sh
cmake --preset native >/dev/null
cmake --build --preset native
ctest --preset native
cmake --preset win32 >/dev/null
cmake --build --preset win32
scripts/wine-prefix.sh
scripts/virtual-display.sh ctest --preset win32
