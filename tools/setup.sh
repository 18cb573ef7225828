#!/usr/bin/env bash
# Installs what the builds and tests need and prepares the Wine prefix.
# Sourced by run.sh and test.sh; quick when everything is already there.
set -euo pipefail

TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_ROOT=${BUILD_ROOT:-$TOP/build}
export TOP BUILD_ROOT

PACKAGES="cmake ninja-build g++ clang libclang-rt-14-dev g++-mingw-w64-x86-64 g++-mingw-w64-i686 \
wine64 xvfb xauth x11-apps x11-utils imagemagick locales fonts-ipafont-gothic libboost-dev libstb-dev \
googletest libbenchmark-dev ccache python3 vorbis-tools fonts-ipafont-mincho lld"

need_install() {
  local p
  for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || { echo "$p"; }
  done
}

missing=""
[ "${TS_SETUP_DONE:-0}" = 1 ] || missing=$(need_install | tr '\n' ' ')
if [ -n "${missing// /}" ]; then
  echo "setup: installing $missing"
  SUDO=""; [ "$(id -u)" = 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing >/dev/null
fi

# The Japanese locale makes Wine's ANSI code page 932 (Shift-JIS).
if ! locale -a 2>/dev/null | grep -qi '^ja_JP\.utf8$'; then
  echo "setup: generating ja_JP.UTF-8"
  SUDO=""; [ "$(id -u)" = 0 ] || SUDO=sudo
  $SUDO sed -i 's/^# *ja_JP.UTF-8 UTF-8/ja_JP.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^ja_JP.UTF-8 UTF-8' /etc/locale.gen || echo 'ja_JP.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi

export WINEPREFIX=$BUILD_ROOT/wineprefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
export LANG=ja_JP.UTF-8
export LC_ALL=ja_JP.UTF-8
export WINE=/usr/lib/wine/wine64
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.ccache}
# Paths relative to the work tree, so that another clone of the project hits the same cache.
export CCACHE_BASEDIR=$TOP
export CCACHE_NOHASHDIR=true
mkdir -p "$BUILD_ROOT"
export TS_SETUP_DONE=1

# A display for anything that opens a window.
start_display() {
  if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    [ "${DISPLAY}" = ":${TS_DISPLAY_NUM:-77}" ] && export TS_OWN_DISPLAY=1
    return 0
  fi
  local n=${TS_DISPLAY_NUM:-77}
  export DISPLAY=:$n TS_OWN_DISPLAY=1
  own_display "$n"
}
own_display() {  # own_display N: our Xvfb on display :N runs
  local n=$1
  if ! DISPLAY=:$n xdpyinfo >/dev/null 2>&1; then
    rm -f "/tmp/.X$n-lock"
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 9>&- 8>&- &
    for _ in $(seq 100); do DISPLAY=:$n xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  fi
}

# Seats. A Windows test runs on a seat of its own: a display and a Wine prefix (so a Wine server)
# that no other test uses while it runs, so that no other test's window covers, activates or
# delays its windows, and the pointer, the keyboard and the input queue are its alone. Seat 0 is
# the display and prefix that start_display and prepare_wine set up (the programs that run.sh
# starts); seats 1 to TS_SEATS are the tests', one test at a time each. As many seats as tests run
# at once: one more than there are processors, since a Windows test waits for about a third of its
# time (Wine starting, frames paced at 60 a second, windows answering).
seat_count() {
  local n=${TS_SEATS:-}
  [ -n "$n" ] || n=$(( $(nproc) + 1 ))
  echo "$n"
}
use_seat() {  # use_seat N: DISPLAY and WINEPREFIX of seat N (after start_display)
  local n=$1
  [ "$n" = 0 ] && return 0
  export WINEPREFIX=$BUILD_ROOT/wineprefix-seat$n
  if [ -n "${TS_OWN_DISPLAY:-}" ]; then
    local d=$(( ${DISPLAY#:} + n ))
    own_display "$d"
    export DISPLAY=:$d
  fi
}
# The resource file through which CTest hands out the seats to the tests that run alone.
write_seat_spec() {  # write_seat_spec FILE
  local n i ids=""
  n=$(seat_count)
  for i in $(seq "$n"); do ids+="${ids:+,}{\"id\":\"$i\",\"slots\":1}"; done
  printf '{"version":{"major":1,"minor":0},"local":[{"seat":[%s]}]}\n' "$ids" >"$1"
}

# reg_set KEY NAME [reg add options]: one value written into the prefix's registry (its server
# started first, the output and the lock of wine-run.sh kept away from it).
reg_set() {
  wine_server_up || /usr/lib/wine/wineserver64 -p >/dev/null 2>&1 </dev/null 9>&- 8>&- || true
  "$WINE" reg add "$1" /v "$2" "${@:3}" /f >/dev/null 2>&1 </dev/null 9>&- 8>&-
}

# The Wine prefix lives inside the build tree. Before any program runs, the prefix is complete
# (wineboot has finished and its server has ended) and one persistent server is up: wineserver -p
# returns once it listens, and it is started before any program so that no program's own
# short-lived server can take its place (a program that starts while such a server is shutting
# down may fail). The server and the helpers that wineboot leaves running are detached from our
# output and from the lock of wine-run.sh (descriptor 9): a helper that inherited a test's output
# pipe would keep CTest waiting for it, and one that inherited the lock would hold it for good.
wine_server_up() {  # a persistent server of this prefix runs
  local pid
  for pid in $(pgrep -u "$(id -u)" -f '^/usr/lib/wine/wineserver64 -p$'); do
    tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && return 0
  done
  return 1
}
wine_version() { "$WINE" --version 2>/dev/null 9>&- 8>&-; }
# copy_prefix FROM TO: a prefix's copy. Wine's programs and libraries, 98% of a prefix's 700 MB,
# are hard links to the same files (Wine never writes them once wineboot has finished); the
# registry and every other file that Wine or a program may write are copies of their own.
copy_prefix() {
  local from=$1 to=$2
  rm -rf "$to"
  if ! cp -a --link "$from" "$to" 2>/dev/null; then
    rm -rf "$to"
    cp -a "$from" "$to"
    return
  fi
  (cd "$to" && find . -type f ! \( -iname '*.dll' -o -iname '*.exe' -o -iname '*.drv' -o -iname '*.sys' \
      -o -iname '*.nls' -o -iname '*.ocx' -o -iname '*.cpl' -o -iname '*.acm' -o -iname '*.tlb' \
      -o -iname '*.ax' -o -iname '*.ds' \) \
    -exec sh -c 'from=$1; shift; for f; do cp -a --remove-destination "$from/$f" "$f" || exit 1; done' \
      copy "$from" {} +)
}
# window_manager_runs: whether a window manager runs on $DISPLAY.
source "$TOP/tools/window_manager.sh"
prepare_wine() {
  # A new prefix is a copy of the first one made here, as wineboot left it (a seat's prefix is ready
  # in a second instead of the half minute that wineboot takes).
  local template=$BUILD_ROOT/wineprefix-template
  # A prefix made by another Wine is made anew (wineboot would update its programs in place, and
  # the copies share those files).
  if [ -f "$WINEPREFIX/system.reg" ] && [ "$(cat "$WINEPREFIX/.ts-wine" 2>/dev/null)" != "$(wine_version)" ]; then
    /usr/lib/wine/wineserver64 -k >/dev/null 2>&1 9>&- 8>&- || true
    rm -rf "$WINEPREFIX"
  fi
  if [ -f "$template/system.reg" ] && [ "$(cat "$template/.ts-wine" 2>/dev/null)" != "$(wine_version)" ]; then
    rm -rf "$template"
  fi
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    /usr/lib/wine/wineserver64 -k >/dev/null 2>&1 9>&- 8>&- || true
    rm -rf "$WINEPREFIX"
    if [ -f "$template/system.reg" ]; then
      copy_prefix "$template" "$WINEPREFIX"
    else
      echo "setup: creating the Wine prefix"
      "$WINE" wineboot -i >/dev/null 2>&1 </dev/null 9>&- 8>&- || true
      timeout 120 /usr/lib/wine/wineserver64 -w >/dev/null 2>&1 9>&- 8>&- || true
      wine_version >"$WINEPREFIX/.ts-wine"
      rm -rf "$template.new"
      copy_prefix "$WINEPREFIX" "$template.new" && mv "$template.new" "$template"
    fi
  fi
  # Where no window manager runs (our own Xvfb, or any other X server without one) Wine leaves the
  # windows unmanaged, or every hidden or destroyed window would wait seconds for a manager to
  # withdraw it. Under a window manager they stay managed. The setting is written only when it
  # changes.
  local managed=N
  window_manager_runs && managed=Y
  if [ "$(cat "$WINEPREFIX/.ts-managed" 2>/dev/null)" != "$managed" ]; then
    reg_set 'HKCU\Software\Wine\X11 Driver' Managed /d "$managed" &&
      echo "$managed" >"$WINEPREFIX/.ts-managed"
  fi
  # A program that crashes prints Wine's backtrace and ends, instead of waiting in the crash
  # dialog until its test times out.
  if [ ! -f "$WINEPREFIX/.ts-nocrashdialog" ]; then
    reg_set 'HKCU\Software\Wine\WineDbg' ShowCrashDialog /t REG_DWORD /d 0 &&
      touch "$WINEPREFIX/.ts-nocrashdialog"
  fi
  # Direct3D's commands run in the thread that makes them. With Wine's default, a command thread
  # per device spins between frames while it waits for work, and the drawing threads spin while they
  # wait for it: a Game paced at 60 frames took one to two processors. Off, the Game's processor time
  # in the tests fell by more than half, and the pictures are the same.
  if [ ! -f "$WINEPREFIX/.ts-csmt" ]; then
    reg_set 'HKCU\Software\Wine\Direct3D' csmt /t REG_DWORD /d 0 &&
      touch "$WINEPREFIX/.ts-csmt"
  fi
  # The Japanese system's Mincho faces of the game texts' font table, as the installed IPA Mincho
  # faces (a Japanese Windows has both): the other rows are drawn in substitutes.
  if [ ! -f "$WINEPREFIX/.ts-mincho" ]; then
    reg_set 'HKCU\Software\Wine\Fonts\Replacements' 'ＭＳ 明朝' /d 'IPAMincho' &&
      reg_set 'HKCU\Software\Wine\Fonts\Replacements' 'ＭＳ Ｐ明朝' /d 'IPAPMincho' &&
      touch "$WINEPREFIX/.ts-mincho"
  fi
  if ! wine_server_up; then
    # A server of a program that already ended may still linger: wait for it to go.
    timeout 30 /usr/lib/wine/wineserver64 -w >/dev/null 2>&1 9>&- 8>&- || true
    /usr/lib/wine/wineserver64 -p >/dev/null 2>&1 </dev/null 9>&- 8>&- || true
    local i
    for i in 1 2 3; do
      "$WINE" cmd.exe /c exit >/dev/null 2>&1 </dev/null 9>&- 8>&- && break
      echo "setup: Wine did not answer (try $i)" >&2
      sleep 1
    done
  fi
}
