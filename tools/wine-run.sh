#!/usr/bin/env bash
# CTest's emulator for the Windows build: runs one test program under Wine.
#
# Every test program writes its first line at once, so a run that ends with an error and no output
# at all never got as far as the program: Wine could not start it. Such a run is reported with
# Wine's exit status and what Wine wrote, and tried once more (with Wine's error messages on, so
# that a second failure says why).
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
set +e
start_display
# One test at a time prepares the server; the lock is closed before the program runs.
exec 9>"$BUILD_ROOT/.wine.lock"
flock 9
prepare_wine
exec 9>&-

name=$(basename "$1")
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# The program's output goes on to CTest as it comes and into a file; what Wine writes to standard
# error is passed on after the program has ended.
run_once() {
  : >"$out"; : >"$err"
  "$WINE" "$@" 2>"$err" | tee "$out"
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
