#!/usr/bin/env bash
# window_manager_runs (tools/window_manager.sh, which decides whether Wine's windows are managed)
# on an X server of the test's own, which keeps its windows' properties when a client disconnects:
# no manager; a root window that names a window that does not name itself, as a manager that has
# ended may leave it; a check window that names itself; the check window gone.
set -uo pipefail
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
source "$TOP/tools/window_manager.sh"

work=$(mktemp -d)
xvfb="" logo=""
cleanup() {
  [ -n "$logo" ] && kill "$logo" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 320x240x24 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -1 "$work/display")

failures=0
expect() {  # expect yes|no WHAT
  local got=no
  window_manager_runs && got=yes
  if [ "$got" = "$1" ]; then echo "ok: $2"; else echo "FAIL: $2: $got, expected $1"; failures=$((failures + 1)); fi
}
name_check() {  # name_check WINDOW-OPTION... VALUE: the window's _NET_SUPPORTING_WM_CHECK
  local value=${*: -1}
  xprop "${@:1:$#-1}" -f _NET_SUPPORTING_WM_CHECK 32c -set _NET_SUPPORTING_WM_CHECK "$value"
}

expect no "no manager: the root names no check window"

xlogo -geometry 20x20 >/dev/null 2>&1 &
logo=$!
window=""
for _ in $(seq 200); do
  window=$(xwininfo -root -children 2>/dev/null | awk '/"xlogo"/ {print $1; exit}')
  [ -n "$window" ] && break
  sleep 0.05
done
[ -n "$window" ] || { echo "FAIL: no window to name"; exit 1; }

name_check -root "$window"
expect no "the root names a window that names nothing (a manager that has ended)"
name_check -id "$window" "$window"
expect yes "the root names a check window that names itself (a manager runs)"
kill "$logo"; wait "$logo" 2>/dev/null; logo=""
for _ in $(seq 200); do xwininfo -id "$window" >/dev/null 2>&1 || break; sleep 0.05; done
expect no "the check window is gone"

[ "$failures" = 0 ]
