#!/usr/bin/env bash
# Takes docs/screenshots/explorer.png: the real main window under Xvfb with a
# small window manager, on a generated 200-album collection, with one artist
# and one album selected. With "icons", docs/screenshots/icon-view.png: the
# icon view of a small collection whose albums have JPEG covers (written by
# test_explorer). With "first-start", docs/screenshots/first-start.png: the
# window of a first start, with no settings and no collection yet. Needs xvfb openbox
# xdotool imagemagick (tools/deps.sh installs them).
# Usage: tools/screenshot.sh [build folder] [icons|first-start]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
MODE=${2:-explorer}
OUT=docs/screenshots/explorer.png
[ "$MODE" = icons ] && OUT=docs/screenshots/icon-view.png
[ "$MODE" = first-start ] && OUT=docs/screenshots/first-start.png
WORK=$(mktemp -d)
DISPLAY_NO=${ALMANAC_DISPLAY:-:57}
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$WORK"; }
trap cleanup EXIT

mkdir -p "$WORK/run" && chmod 700 "$WORK/run"
export HOME=$WORK XDG_RUNTIME_DIR=$WORK/run XDG_CONFIG_HOME=$WORK/config XDG_DATA_HOME=$WORK/data
if [ "$MODE" = icons ]; then
  # Every album of the list in the icon view, no folders.
  mkdir -p "$WORK/covers" "$WORK/config/Quirlbeckworks"
  ALMANAC_ICON_COLLECTION=$WORK/covers/collection.mua QT_QPA_PLATFORM=offscreen \
    "$BUILD/tests/test_explorer" --gtest_filter='IconViewScreenshot.*' >/dev/null
  mv "$WORK/covers/collection.mua" "$WORK/collection.mua"
  printf '[fmMain]\nAlbumGroupField=0\nListViewStyle=0\n[fmMain\\pnInfo]\nClosed=1\n' \
    >"$WORK/config/Quirlbeckworks/Music.ini"
elif [ "$MODE" != first-start ]; then
  "$BUILD/src/musicalmanac-cli" generate "$WORK/collection.mua" --albums 200 >/dev/null
fi

Xvfb $DISPLAY_NO -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 & pids+=($!)
sleep 1
export DISPLAY=$DISPLAY_NO
openbox >/dev/null 2>&1 & pids+=($!)
sleep 1
args=("$WORK/collection.mua")
[ "$MODE" = first-start ] && args=()
"$BUILD/src/musicalmanac" "${args[@]}" >/dev/null 2>&1 & pids+=($!)
sleep 4
id=$(xdotool search --onlyvisible --name "Music Almanac .* - " | head -1)
eval "$(xdotool getwindowgeometry --shell "$id")"
if [ "$MODE" = icons ]; then
  xdotool windowsize "$id" 1180 760
  sleep 2  # laid out again; the covers arrive
  xdotool mousemove 1270 790
  sleep 0.5
  import -frame -window "$id" "$OUT"
  echo "wrote $OUT"
  exit 0
fi
# A folder of the tree, opened, then an album of the list (below the two
# lines of tool bars).
if [ "$MODE" != first-start ]; then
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
