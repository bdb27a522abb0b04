#!/bin/sh
# Builds the Microsoft-ABI host against the installed package and runs it
# under Wine. Usage: build-and-run.sh PREFIX WORKDIR (tools from the environment:
# CLANG, LLD_LINK, LLVM_DLLTOOL, PYTHON).
set -e
here=$(cd "$(dirname "$0")" && pwd)
prefix=$1 work=$2
rm -rf "$work"
mkdir -p "$work"
cd "$work"
"${PYTHON:-python3}" "$here/../export_table.py" "$prefix/lib/Kelvora.def" Exports.inc
# The system libraries in the Microsoft format, with just what the host calls.
for lib in kernel32 user32 advapi32; do
  "${LLVM_DLLTOOL:-llvm-dlltool}" -m i386 -k -d "$here/$lib.def" -l $lib.lib
done
# No C runtime here: no exceptions or run-time type information, which need it.
flags="--target=i686-pc-windows-msvc -O1 -Wall -Wextra -Werror -fno-exceptions -fno-rtti"
"${CLANG:-clang}" $flags -std=c++11 -I"$prefix/include" -I. -c "$here/MsvcHost.cpp" -o MsvcHost.obj
"${CLANG:-clang}" $flags -ffreestanding -c "$here/Runtime.c" -o Runtime.obj
# The linker's defaults: for x86 every object and import must be marked safe
# for exception handling (no /SAFESEH:NO).
"${LLD_LINK:-lld-link}" /nologo /entry:HostMain /subsystem:console /nodefaultlib /out:MsvcHost.exe \
  MsvcHost.obj Runtime.obj "$prefix/lib/Kelvora.lib" kernel32.lib user32.lib advapi32.lib
cp "$prefix/bin/Kelvora.dll" .
exec "$here/../../../scripts/wine-run.sh" "$work/MsvcHost.exe"
