#!/usr/bin/env bash
# Takes docs/screenshots/loans.png: the real main window under Xvfb with
# openbox, every album in one list with the Status, Loaned To and Due
# columns: albums on loan, overdue and wanted carry their marks, and the
# selected overdue album is told about in the information panel. The
# collection is written by test_explorer (LoansScreenshot), lent as of today.
# Needs xvfb openbox xdotool imagemagick (tools/deps.sh installs them).
# Usage: tools/screenshot-loans.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
OUT=docs/screenshots/loans.png
WORK=$(mktemp -d)
DISPLAY_NO=${ALMANAC_DISPLAY:-:59}
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$WORK"; }
trap cleanup EXIT

mkdir -p "$WORK/run" "$WORK/config/Quirlbeckworks" && chmod 700 "$WORK/run"
export HOME=$WORK XDG_RUNTIME_DIR=$WORK/run XDG_CONFIG_HOME=$WORK/config XDG_DATA_HOME=$WORK/data
ALMANAC_LOANS_COLLECTION=$WORK/collection.mua QT_QPA_PLATFORM=offscreen \
  "$BUILD/tests/test_explorer" --gtest_filter='LoansScreenshot.*' >/dev/null
# No folders; the columns: Artist, Title, Status, Loaned To, Loaned On, Due.
{
  printf '[fmMain]\nAlbumGroupField=0\nListViewStyle=1\n'
  printf '[ItemColumnFields]\nCount=6\n'
  n=0
  for f in "5 150" "3 210" "60 100" "61 90" "62 90" "63 90"; do
    set -- $f
    printf '[ItemColumnFields\\%d]\nField=%d\nWidth=%d\n' "$n" "$1" "$2"
    n=$((n + 1))
  done
} >"$WORK/config/Quirlbeckworks/Music.ini"

Xvfb $DISPLAY_NO -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 & pids+=($!)
sleep 1
export DISPLAY=$DISPLAY_NO
openbox >/dev/null 2>&1 & pids+=($!)
sleep 1
"$BUILD/src/musicalmanac" "$WORK/collection.mua" >/dev/null 2>&1 & pids+=($!)
sleep 4
id=$(xdotool search --onlyvisible --name "Music Almanac .* - " | head -1)
xdotool windowsize "$id" 1180 740
sleep 1
# The second album of the list (overdue), chosen from the keyboard.
xdotool windowactivate --sync "$id" || true
eval "$(xdotool getwindowgeometry --shell "$id")"
xdotool mousemove $((X + 400)) $((Y + 94 + 40)) click 1
sleep 0.3
xdotool key Home Down
sleep 0.8
xdotool mousemove 1270 790
sleep 0.5
import -frame -window "$id" "$OUT"
echo "wrote $OUT"
