#!/usr/bin/env bash
# The Windows tests of the 64-bit build (build/win64, built), as the test command runs them: each on
# a seat of its own (setup.sh), on virtual displays whatever DISPLAY says (a desktop's own windows,
# pointer and keyboard would share what the tests read and send), their waits stretched by how busy
# the machine is when they start. Extra arguments go to CTest (-R NAME, say).
#   tools/windows-tests.sh --prepare   only makes the seats' displays and Wine prefixes (the test
#                                      command runs that while the 64-bit build runs)
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
set +e
unset DISPLAY
start_display
seats=$(seat_count)
if [ "${1:-}" = --prepare ]; then
  # Seat 0 first: the others' prefixes are copies of its first state.
  prepare_wine
  for n in $(seq "$seats"); do (use_seat "$n" && prepare_wine); done
  exit 0
fi
write_seat_spec "$BUILD_ROOT/seats.json"
# As many tests at a time as there are seats.
jobs=$seats
# How slow the machine is now, for the tests as they will run (as many busy loops as tests at a
# time): every deadline and pause of the tests is stretched by that factor (tests/support/
# test_waits.h), and so is CTest's bound on a test (here for the tests without a bound of their
# own, cmake/test_bounds.cmake for the others). CTest starts no new test while the load is more
# than twice what the tests bring above what already ran beside them: then the machine has grown
# busier than the factor says, until the load falls again.
read -r scale background < <(python3 "$TOP/tools/wait_scale.py" "$jobs")
export TS_WAIT_SCALE=$scale
test_load=$(python3 -c "import math; print(math.ceil($background) + 2 * $jobs)")
timeout=$(python3 -c "import math; print(math.ceil(300 * $scale))")
echo "Windows tests: $(nproc) processors, $jobs at a time on $seats seats; waits stretched x$scale" \
  "(load beside the tests $background), no new test while the load is above $test_load"
ctest --test-dir "$BUILD_ROOT/win64" --output-on-failure -j"$jobs" --timeout "$timeout" \
  --test-load "$test_load" --resource-spec-file "$BUILD_ROOT/seats.json" "$@"
rc=$?
for n in 0 $(seq "$seats"); do (use_seat "$n" && /usr/lib/wine/wineserver64 -k >/dev/null 2>&1) || true; done
exit $rc
