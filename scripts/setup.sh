#!/bin/sh
# Installs what building and testing need on a Debian machine (as root, or via sudo).
# Both toolchains and both Wines: the 32-bit module and its 64-bit twin.
# clang, lld (lld-link) and llvm (llvm-dlltool) make Kelvora.lib and the hosts
# built for the Microsoft ABI.
# Does nothing for packages that are already there. With --check it only
# lists the packages that are missing; with --fuzz it adds what the fuzz
# targets need (libFuzzer's runtime, scripts/fuzz.sh).
#   scripts/setup.sh [--check] [--fuzz]
set -e
scripts=$(cd "$(dirname "$0")" && pwd)
packages="cmake make g++ python3 googletest g++-mingw-w64-i686-posix binutils-mingw-w64-i686
          g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
          clang lld llvm wine wine32:i386 wine64 xvfb xauth fonts-wqy-microhei locales"
check=
for arg; do
  case "$arg" in
    --check) check=1 ;;
    --fuzz) packages="$packages libclang-rt-dev" ;;
    *) echo "setup.sh: unknown option $arg" >&2; exit 2 ;;
  esac
done
missing=""
# Installed means "install ok installed": a package removed with its
# configuration left behind still answers dpkg -s.
is_installed() {
  [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" = "install ok installed" ]
}
for p in $packages; do
  is_installed "$p" || missing="$missing $p"
done
if [ -n "$check" ]; then
  echo "missing:$missing"
  exit 0
fi
as_root() { "$scripts/as-root.sh" "$@"; }
if [ -n "$missing" ]; then
  echo "installing:$missing"
  as_root dpkg --add-architecture i386
  as_root apt-get update -q
  DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -q $packages
fi
# Wine runs in code page 936 through the zh_CN.UTF-8 locale; the dialog tests
# run again on an English (1252) and a Japanese (932) system.
generate=""
for loc in zh_CN en_US ja_JP; do
  if ! locale -a 2>/dev/null | grep -qi "^$loc.utf8$"; then
    as_root sed -i "s/^# *$loc.UTF-8 UTF-8/$loc.UTF-8 UTF-8/" /etc/locale.gen
    grep -q "^$loc.UTF-8 UTF-8" /etc/locale.gen || echo "$loc.UTF-8 UTF-8" | as_root tee -a /etc/locale.gen >/dev/null
    generate=yes
  fi
done
[ -z "$generate" ] || as_root locale-gen >/dev/null
