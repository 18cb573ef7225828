#!/usr/bin/env bash
# Sets up, builds, lays out the project folder and starts the Editor (or, with --game, the Game).
# Further arguments go to the program (the Game takes a stage path).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

program=Editor
if [ "${1:-}" = "--game" ]; then program=Game; shift; fi

# The two programs and the music player only (the tests are built by tools/test.sh).
"$TOP/tools/build.sh" win64 "Editor Game Vox"
PROJECT=$BUILD_ROOT/project
"$TOP/tools/layout.sh" "$BUILD_ROOT/win64" "$PROJECT"

start_display
prepare_wine
cd "$PROJECT"
echo "run: $program.exe in $PROJECT (DISPLAY=$DISPLAY)"
exec "$WINE" "$program.exe" "$@"
