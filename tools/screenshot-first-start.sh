#!/usr/bin/env bash
# Takes docs/screenshots/first-start.png: the real main window under Xvfb as a
# first start shows it, with no settings and no collection yet. Needs (not part
# of deps.sh): xvfb openbox xdotool imagemagick.
# Usage: tools/screenshot-first-start.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
OUT=docs/screenshots/first-start.png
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
"$BUILD/src/musicalmanac" >/dev/null 2>&1 & pids+=($!)
sleep 4
id=$(xdotool search --onlyvisible --name "Music Almanac" | head -1)
xdotool mousemove 1270 790
sleep 0.5
import -frame -window "$id" "$OUT"
echo "wrote $OUT"
