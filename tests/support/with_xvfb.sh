#!/usr/bin/env bash
# Runs a command on a display of its own: Xvfb (one 1280x800 screen) with the
# openbox window manager, so that what depends on a window manager (a
# window's size, its placement, maximizing) is tested as on a desktop. The
# display and the window manager end with the command; its exit code is the
# script's.
#   with_xvfb.sh COMMAND [ARGUMENTS...]
set -uo pipefail
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it is ready.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=:$(head -1 "$work/display") QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# The display takes clients once xprop can read its root window.
for _ in $(seq 300); do xprop -root >/dev/null 2>&1 && break; sleep 0.1; done

# The window manager is there once it names itself on the root window. On a
# busy machine its first start may fail to reach the display: it is tried
# again, and given 30 seconds each time.
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for attempt in 1 2 3; do
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm=$!
  for _ in $(seq 300); do
    wm_ready && break
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.1
  done
  if wm_ready; then
    pids+=("$wm")
    break
  fi
  kill "$wm" 2>/dev/null
  wait "$wm" 2>/dev/null
done
wm_ready || { echo "openbox did not start:"; cat "$work/openbox.log"; exit 1; }

"$@"
