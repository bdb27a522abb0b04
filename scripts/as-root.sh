#!/bin/sh
# Runs a command as root: directly when we are root (CI), else through sudo.
#   scripts/as-root.sh command [arguments]
if [ "$(id -u)" = 0 ]; then exec "$@"; else exec sudo "$@"; fi
