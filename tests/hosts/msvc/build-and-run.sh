#!/bin/sh
# Builds the Microsoft-ABI host against the installed package and runs it
# under Wine. Usage: build-and-run.sh PREFIX WORKDIR [win32|win64] (tools from
# the environment: CLANG, LLD_LINK, LLVM_DLLTOOL, PYTHON). win64 builds the
# 64-bit host against the 64-bit package's files (bin/x64, lib/x64).
set -e
here=$(cd "$(dirname "$0")" && pwd)
prefix=$1 work=$2 arch=${3:-win32}
if [ "$arch" = win64 ]; then
  bin=$prefix/bin/x64 lib=$prefix/lib/x64 target=x86_64-pc-windows-msvc machine=i386:x86-64 tables=--x64
else
  bin=$prefix/bin lib=$prefix/lib target=i686-pc-windows-msvc machine=i386 tables=
fi
rm -rf "$work"
mkdir -p "$work"
cd "$work"
"${PYTHON:-python3}" "$here/../export_table.py" $tables "$lib/Kelvora.def" Exports.inc
# The system libraries in the Microsoft format, with just what the host calls
# (x64 names carry no __stdcall decoration).
for name in kernel32 user32 advapi32; do
  if [ "$arch" = win64 ]; then sed 's/@[0-9]*$//' "$here/$name.def" >$name.def; else cp "$here/$name.def" .; fi
  "${LLVM_DLLTOOL:-llvm-dlltool}" -m $machine -k -d $name.def -l $name.lib
done
# No C runtime here: no exceptions or run-time type information, which need it.
flags="--target=$target -O1 -Wall -Wextra -Werror -fno-exceptions -fno-rtti"
"${CLANG:-clang}" $flags -std=c++11 -I"$prefix/include" -I. -c "$here/MsvcHost.cpp" -o MsvcHost.obj
"${CLANG:-clang}" $flags -ffreestanding -c "$here/Runtime.c" -o Runtime.obj
# The linker's defaults: for x86 every object and import must be marked safe
# for exception handling (no /SAFESEH:NO).
"${LLD_LINK:-lld-link}" /nologo /entry:HostMain /subsystem:console /nodefaultlib /out:MsvcHost.exe \
  MsvcHost.obj Runtime.obj "$lib/Kelvora.lib" kernel32.lib user32.lib advapi32.lib
cp "$bin/Kelvora.dll" .
exec "$here/../../../scripts/wine-run.sh" "$work/MsvcHost.exe"
