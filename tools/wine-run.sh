#!/usr/bin/env bash
# CTest's emulator for the Windows build: runs one test program under Wine, on a seat of its own
# (setup.sh): the seat CTest hands the test (CTEST_RESOURCE_GROUP_0_SEAT, from the resource file of
# tools/test.sh), or, for a test started without that file, the first free seat. The seat's lock is
# held while the program runs, so that no other test takes the seat meanwhile. On a desktop of the
# user's (DISPLAY naming another X server) there is one display, which each test takes for itself.
#
# Every test program writes its first line at once, so a run that ends with an error and no output
# at all never got as far as the program: Wine could not start it. Such a run is reported with
# Wine's exit status and what Wine wrote, and fails like any other.
#
# Wine's server kills a program's process (SIGKILL) when it is still there a moment after it began
# to end, as it may be on a busy machine. The test programs leave their run's result in
# TS_TEST_RESULT as soon as the run is over (tests/support/test_main.cpp): a run killed after it had
# come to its result is that result, and says so; one killed before stays a failure.
#
# A program that the test started and left running would meet the next test on the seat (the
# Editor and the Game keep one instance per Wine prefix): once the test program has ended, every
# program of the seat's prefix but Wine's own is ended, and named on the test's output and in
# build/seats.log (which also lists when each test took and left its seat).
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
set +e
start_display
seat=0
if [ -n "${TS_OWN_DISPLAY:-}" ]; then
  if [[ "${CTEST_RESOURCE_GROUP_0_SEAT:-}" =~ id:([0-9]+) ]]; then
    seat=${BASH_REMATCH[1]}
    exec 8>"$BUILD_ROOT/.wine-seat$seat.lock"
    flock -x 8
  else
    for n in $(seq "$(seat_count)"); do
      exec 8>"$BUILD_ROOT/.wine-seat$n.lock"
      if flock -n -x 8; then seat=$n; break; fi
    done
    if [ "$seat" = 0 ]; then
      seat=1
      exec 8>"$BUILD_ROOT/.wine-seat1.lock"
      flock -x 8
    fi
  fi
else
  exec 8>"$BUILD_ROOT/.wine-desktop.lock"
  flock -x 8
fi
# One test at a time prepares its seat's display and server; the lock is closed before the program
# runs.
exec 9>"$BUILD_ROOT/.wine.lock"
flock 9
use_seat "$seat"
prepare_wine
exec 9>&-

name=$(basename "$1")
out=$(mktemp) err=$(mktemp) result=$(mktemp)
trap 'rm -f "$out" "$err" "$result"' EXIT
: >"$result"
export TS_TEST_RESULT="Z:${result//\//\\}"
seat_log() { echo "$(date +%T) seat $seat: $*" >>"$BUILD_ROOT/seats.log"; }
seat_log "$name ${*:2} starts"

# The programs of this seat's prefix that are not Wine's own (their command line a Windows path
# outside C:\windows).
leftovers() {
  local pid
  for pid in $(pgrep -u "$(id -u)" -f '^[A-Za-z]:\\'); do
    { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" || continue
    grep -qai '^c:\\windows\\' "/proc/$pid/cmdline" 2>/dev/null && continue
    echo "$pid"
  done
}

# The program's output goes on to CTest as it comes and into a file; what Wine writes to standard
# error is passed on after the program has ended.
"$WINE" "$@" 2>"$err" 8>&- | tee "$out"
rc=${PIPESTATUS[0]}
cat "$err" >&2
ran=$(tr -d ' \r\n' <"$result")
if [ $rc = 137 ] && [[ "$ran" =~ ^[0-9]+$ ]]; then
  echo "wine-run: Wine ended $name by force (status 137) after its run had come to its result, $ran."
  seat_log "$name ${*:2}: ended by Wine by force after its run's result, $ran"
  rc=$ran
fi
if [ $rc -ne 0 ] && [ ! -s "$out" ]; then
  echo "wine-run: $name ended with status $rc before writing anything (Wine could not start it) on seat $seat."
  if [ -s "$err" ]; then echo "wine-run: Wine wrote:"; cat "$err"; else echo "wine-run: Wine wrote nothing."; fi
elif [ $rc -ne 0 ]; then
  echo "wine-run: $name ended with status $rc on seat $seat."
fi
for pid in $(leftovers); do
  what=$({ tr '\0' ' ' <"/proc/$pid/cmdline"; } 2>/dev/null)
  kill -9 "$pid" 2>/dev/null || continue
  echo "wine-run: $name left a program running on seat $seat, ended: $what"
  seat_log "$name left a program running, ended: $what"
done
seat_log "$name ${*:2} ended with status $rc"
exit $rc
