#!/usr/bin/env bash
# Sets up and runs every test: the native build (sanitizers), the fuzz targets, the 64-bit Windows
# build under Wine, and the 32-bit Windows link. Ends with one line counting all tests.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
set +e

passed=0; failed=0; broken=0
count() {  # reads CTest's summary line from its log
  local log=$1 line total bad
  grep -q 'No tests were found' "$log" && return
  line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -1)
  if [ -z "$line" ]; then broken=1; return; fi
  total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$line")
  bad=$(sed -E 's/.*passed, ([0-9]+) tests failed.*/\1/' <<<"$line")
  passed=$((passed + total - bad)); failed=$((failed + bad))
}
step() { echo; echo "=== $*"; }
# Wall time of each build and each test run (and, at the end, of the whole command).
timed() {  # timed LABEL COMMAND...: runs the command and prints how long it took
  local label=$1 t=$SECONDS rc
  shift
  "$@"
  rc=$?
  echo "--- $label: $((SECONDS - t)) s"
  return $rc
}

# The free disk space, so that a run that fills the disk says so (the builds and Wine prefixes
# take about 8 GB, the compiler cache up to 5 GB more).
disk() { echo "disk: $(df -h --output=avail "$BUILD_ROOT" | tail -1 | tr -d ' ') free in $BUILD_ROOT ($*)"; }

jobs=$(nproc)
disk "before"

step "32-bit Windows build (compile and link)"
timed "32-bit build" "$TOP/tools/build.sh" win32 || broken=1

step "native build with sanitizers"
if timed "native build" "$TOP/tools/build.sh" native; then
  timed "native tests" ctest --test-dir "$BUILD_ROOT/native" --output-on-failure -j"$jobs" 2>&1 | tee "$BUILD_ROOT/native-ctest.log"
  count "$BUILD_ROOT/native-ctest.log"
else broken=1; fi

step "fuzz targets (bounded runs)"
if timed "fuzz build" "$TOP/tools/build.sh" fuzz; then
  timed "fuzz runs" ctest --test-dir "$BUILD_ROOT/fuzz" --output-on-failure -j"$jobs" 2>&1 | tee "$BUILD_ROOT/fuzz-ctest.log"
  count "$BUILD_ROOT/fuzz-ctest.log"
else broken=1; fi

step "64-bit Windows build under Wine (the Wine prefixes are made meanwhile)"
# Making a prefix is mostly waiting for Wine, so it runs beside the build; its lines follow the build's.
timed "Wine set-up" "$TOP/tools/windows-tests.sh" --prepare >"$BUILD_ROOT/wine-setup.log" 2>&1 &
wine_setup=$!
timed "64-bit build" "$TOP/tools/build.sh" win64
built=$?
wait $wine_setup
cat "$BUILD_ROOT/wine-setup.log"
if [ $built = 0 ]; then
  timed "Windows tests" "$TOP/tools/windows-tests.sh" 2>&1 | tee "$BUILD_ROOT/win64-ctest.log"
  count "$BUILD_ROOT/win64-ctest.log"
else broken=1; fi

echo
disk "after"
echo "--- whole test command: ${SECONDS} s"
[ "$broken" = 0 ] || echo "a build or a test run did not complete"
echo "all builds: $passed passed, $failed failed"
[ "$broken" = 0 ] && [ "$failed" = 0 ]
