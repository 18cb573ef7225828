#!/usr/bin/env bash
# CTest's emulator for the Windows build: runs one test program under Wine.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
start_display
# One test at a time prepares the server; the lock is closed before the program runs.
exec 9>"$BUILD_ROOT/.wine.lock"
flock 9
prepare_wine
exec 9>&-
exec "$WINE" "$@"
