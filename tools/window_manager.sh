# Sourced by setup.sh. window_manager_runs: whether a window manager runs on $DISPLAY. A manager
# names its check window in the root window's _NET_SUPPORTING_WM_CHECK, and that window names
# itself there too; a manager that has ended may leave the root's property behind, naming a window
# that is gone or that names nothing.
window_manager_runs() {
  local root check
  root=$(xprop -root -notype -f _NET_SUPPORTING_WM_CHECK 32x ' $0' _NET_SUPPORTING_WM_CHECK 2>/dev/null) || return 1
  root=${root#_NET_SUPPORTING_WM_CHECK }
  [[ $root =~ ^0x[0-9a-fA-F]+$ ]] || return 1
  check=$(xprop -id "$root" -notype -f _NET_SUPPORTING_WM_CHECK 32x ' $0' _NET_SUPPORTING_WM_CHECK 2>/dev/null) ||
    return 1
  [ "${check#_NET_SUPPORTING_WM_CHECK }" = "$root" ]
}
