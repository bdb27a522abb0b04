#!/bin/sh
# Set-up, build, and all tests: the portable code natively under ASan/UBSan,
# then the 32-bit DLL and its 64-bit twin under Wine with a virtual display
# each; the two Wine suites run side by side, each in its own prefix.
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
log=build/win64/wine-suite.log
scripts/virtual-display.sh ctest --preset win64 >"$log" 2>&1 &
win64=$!
status=0
scripts/virtual-display.sh ctest --preset win32 || status=1
wait $win64 || status=1
echo "--- 64-bit suite ($log)"
cat "$log"
exit $status
