#!/usr/bin/env bash
# CTest's emulator for the Windows build: runs one test program under Wine.
#
# Every test program writes its first line at once, so a run that ends with an error and no output
# at all never got as far as the program: Wine could not start it. Such a run is reported with
# Wine's exit status and what Wine wrote, and tried once more (with Wine's error messages on, so
# that a second failure says why).
#
# --alone: the test runs alone on a seat (setup.sh): the one CTest hands it
# (CTEST_RESOURCE_GROUP_0_SEAT), or seat 1 when CTest runs without the seats' resource file. The
# seat's lock is held while the program runs, so that no other test takes the seat meanwhile.
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
set +e
alone=0
if [ "${1:-}" = "--alone" ]; then alone=1; shift; fi
start_display
desktop=1; [ -n "${TS_OWN_DISPLAY:-}" ] && desktop=0
seat=0
if [ $alone = 1 ] && [ $desktop = 0 ]; then
  seat=1
  [[ "${CTEST_RESOURCE_GROUP_0_SEAT:-}" =~ id:([0-9]+) ]] && seat=${BASH_REMATCH[1]}
fi
# One test at a time prepares its seat's display and server; the lock is closed before the program
# runs.
exec 9>"$BUILD_ROOT/.wine.lock"
flock 9
use_seat "$seat"
prepare_wine
exec 9>&-
# The seat is ours while the program runs (on a desktop of the user's, the one display is shared
# by all tests but those that run alone).
if [ $desktop = 1 ]; then
  exec 8>"$BUILD_ROOT/.wine-desktop.lock"
  if [ $alone = 1 ]; then flock -x 8; else flock -s 8; fi
elif [ $seat != 0 ]; then
  exec 8>"$BUILD_ROOT/.wine-seat$seat.lock"
  flock -x 8
fi

name=$(basename "$1")
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# The program's output goes on to CTest as it comes and into a file; what Wine writes to standard
# error is passed on after the program has ended.
run_once() {
  : >"$out"; : >"$err"
  "$WINE" "$@" 2>"$err" 8>&- | tee "$out"
  local rc=${PIPESTATUS[0]}
  cat "$err" >&2
  return $rc
}

run_once "$@"
rc=$?
if [ $rc -ne 0 ] && [ ! -s "$out" ]; then
  echo "wine-run: $name ended with status $rc before writing anything (Wine could not start it)."
  if [ -s "$err" ]; then echo "wine-run: Wine wrote:"; cat "$err"; else echo "wine-run: Wine wrote nothing."; fi
  echo "wine-run: starting $name once more, with Wine's error messages on."
  exec 9>"$BUILD_ROOT/.wine.lock"
  flock 9
  prepare_wine
  exec 9>&-
  WINEDEBUG=err+all run_once "$@"
  rc=$?
  [ $rc -ne 0 ] && echo "wine-run: $name ended with status $rc on the second start."
elif [ $rc -ne 0 ]; then
  echo "wine-run: $name ended with status $rc."
fi
exit $rc
