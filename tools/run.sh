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
# Without a sound card ALSA has no default output and says so on the console at every start: the
# programs play into the output of tools/asound_null.conf instead (an ALSA configuration of the
# user's own is kept).
if [ -z "${ALSA_CONFIG_PATH:-}" ] && ! grep -qs '^ *[0-9]' /proc/asound/cards; then
  export ALSA_CONFIG_PATH=$TOP/tools/asound_null.conf
fi
cd "$PROJECT"
echo "run: $program.exe in $PROJECT (DISPLAY=$DISPLAY)"
exec "$WINE" "$program.exe" "$@"
