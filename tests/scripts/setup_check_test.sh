#!/bin/sh
# setup.sh takes a package for installed only when dpkg says "install ok
# installed": one removed with its configuration left behind is missing.
# With --fuzz it checks the fuzz targets' runtime too.
# The package database is faked (dpkg, dpkg-query on PATH).
set -e
root=$(cd "$(dirname "$0")/../.." && pwd)
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
cat >"$fake/dpkg-query" <<'FAKE'
#!/bin/sh
for p; do :; done
case "$p" in
  cmake) printf 'deinstall ok config-files' ;;
  xvfb|libclang-rt-dev) exit 1 ;;
  *) printf 'install ok installed' ;;
esac
FAKE
cat >"$fake/dpkg" <<'FAKE'
#!/bin/sh
# What dpkg -s answers for each: a status, and success, for a removed package too.
echo "Status: install ok installed"
FAKE
chmod +x "$fake/dpkg-query" "$fake/dpkg"
out=$(PATH="$fake:$PATH" sh "$root/scripts/setup.sh" --check)
[ "$out" = "missing: cmake xvfb" ] || { echo "setup.sh --check said: $out" >&2; exit 1; }
out=$(PATH="$fake:$PATH" sh "$root/scripts/setup.sh" --check --fuzz)
[ "$out" = "missing: cmake xvfb libclang-rt-dev" ] || { echo "setup.sh --check --fuzz said: $out" >&2; exit 1; }
