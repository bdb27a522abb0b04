#!/bin/sh
# Runs a command on a virtual display of its own, the one screen every test,
# benchmark, soak and demo tour runs on (so that figures and pictures compare).
#   scripts/virtual-display.sh command [arguments]
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
