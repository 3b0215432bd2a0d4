#!/usr/bin/env bash
# Takes docs/screenshots/explorer.png: the real main window under Xvfb with a
# small window manager, on a generated 200-album collection, with one artist
# and one album selected. With "first-start", docs/screenshots/first-start.png:
# the window of a first start, with no settings and no collection yet.
# Needs (not part of deps.sh): xvfb openbox xdotool imagemagick.
# Usage: tools/screenshot.sh [build folder] [first-start]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
FIRST_START=${2:-}
OUT=docs/screenshots/${FIRST_START:-explorer}.png
WORK=$(mktemp -d)
DISPLAY_NO=:57
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$WORK"; }
trap cleanup EXIT

mkdir -p "$WORK/run" && chmod 700 "$WORK/run"
export HOME=$WORK XDG_RUNTIME_DIR=$WORK/run XDG_CONFIG_HOME=$WORK/config XDG_DATA_HOME=$WORK/data
[ -n "$FIRST_START" ] || "$BUILD/src/musicalmanac-cli" generate "$WORK/collection.mua" --albums 200 >/dev/null

Xvfb $DISPLAY_NO -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 & pids+=($!)
sleep 1
export DISPLAY=$DISPLAY_NO
openbox >/dev/null 2>&1 & pids+=($!)
sleep 1
args=()
[ -n "$FIRST_START" ] || args=("$WORK/collection.mua")
"$BUILD/src/musicalmanac" "${args[@]}" >/dev/null 2>&1 & pids+=($!)
sleep 4
id=$(xdotool search --onlyvisible --name "Music Almanac .* - " | head -1)
eval "$(xdotool getwindowgeometry --shell "$id")"
# A folder of the tree, opened, then an album of the list (below the two
# lines of tool bars).
if [ -z "$FIRST_START" ]; then
  TOOLS=94
  xdotool mousemove $((X + 80)) $((Y + TOOLS + 84)) click 1
  sleep 0.5
  xdotool key Right
  sleep 0.5
  xdotool mousemove $((X + 210)) $((Y + TOOLS + 66)) click 1
  sleep 0.5
fi
xdotool mousemove 1270 790
sleep 0.5
import -frame -window "$id" "$OUT"
echo "wrote $OUT"
