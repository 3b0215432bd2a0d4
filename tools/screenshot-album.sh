#!/usr/bin/env bash
# Takes docs/screenshots/album-editor.png: the album editor on a realistic
# album, under Xvfb with a small window manager. The editor is shown by a
# disabled case of the editor tests. Needs xvfb openbox xdotool imagemagick.
# Usage: tools/screenshot-album.sh [build folder] [page object name]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
PAGE=${2:-}
OUT=docs/screenshots/album-editor${PAGE:+-$PAGE}.png
WORK=$(mktemp -d)
DISPLAY_NO=:58
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$WORK"; }
trap cleanup EXIT

mkdir -p "$WORK/run" && chmod 700 "$WORK/run"
export HOME=$WORK XDG_RUNTIME_DIR=$WORK/run XDG_CONFIG_HOME=$WORK/config XDG_DATA_HOME=$WORK/data
Xvfb $DISPLAY_NO -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 & pids+=($!)
sleep 1
export DISPLAY=$DISPLAY_NO
openbox >/dev/null 2>&1 & pids+=($!)
sleep 1
QT_QPA_PLATFORM=xcb ALMANAC_SHOW_SECONDS=8 ALMANAC_SHOW_PAGE=$PAGE "$BUILD/tests/test_editors" \
  --gtest_also_run_disabled_tests --gtest_filter='*DISABLED_ShowForScreenshot' >/dev/null 2>&1 & pids+=($!)
sleep 4
id=$(xdotool search --onlyvisible --name "Edit Album: " | head -1)
xdotool mousemove 1270 790
sleep 0.5
import -frame -window "$id" "$OUT"
echo "wrote $OUT"
