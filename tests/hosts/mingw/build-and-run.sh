#!/bin/sh
# Configures and builds the mingw host project against the installed package
# (find_package(Kelvora) through CMAKE_PREFIX_PATH) and runs it under Wine.
# Usage: build-and-run.sh CMAKE SOURCE_ROOT PREFIX WORKDIR [TOOLCHAIN]
# (TOOLCHAIN: the cmake/ toolchain file's name, mingw-i686.cmake by default).
set -e
here=$(cd "$(dirname "$0")" && pwd)
cmake=$1 root=$2 prefix=$3 work=$4 toolchain=${5:-mingw-i686.cmake}
rm -rf "$work"
"$cmake" -S "$here" -B "$work" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$toolchain" \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=Release >/dev/null
"$cmake" --build "$work" >/dev/null
exec "$here/../../../scripts/wine-run.sh" "$work/MingwHost.exe"
