#!/usr/bin/env bash
# Takes docs/screenshots/main-LANG.png and album-LANG.png for German and
# Japanese: the real main window on a small generated collection (written by
# musicalmanac-cli generate), every album in one list with the Artist,
# Title, Year, Genre and Format columns, and the album editor opened from
# the keyboard on the list's first album, under Xvfb with openbox, the
# desktop asking for the language (LANGUAGE, LANG). Japanese needs a CJK
# face (fonts-noto-cjk). Needs xvfb openbox xdotool imagemagick
# (tools/deps.sh installs them).
# Usage: tools/screenshot-language.sh [build folder] [languages...]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
shift || true
LANGUAGES=("$@")
[ ${#LANGUAGES[@]} -gt 0 ] || LANGUAGES=(de ja)
WORK=$(mktemp -d)
DISPLAY_NO=${ALMANAC_DISPLAY:-:57}
pids=()
cleanup() { for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$WORK"; }
trap cleanup EXIT

fc-list :lang=ja | grep -q . || echo "warning: no Japanese face installed (fonts-noto-cjk)" >&2

mkdir -p "$WORK/run" && chmod 700 "$WORK/run"
"$BUILD/src/musicalmanac-cli" generate "$WORK/collection.mua" --albums 40 --seed 7 --thumbnails >/dev/null

Xvfb $DISPLAY_NO -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 & pids+=($!)
sleep 1
export DISPLAY=$DISPLAY_NO QT_QPA_PLATFORM=xcb
openbox >/dev/null 2>&1 & pids+=($!)
sleep 1

declare -A LOCALES=([de]=de_DE.UTF-8 [fr]=fr_FR.UTF-8 [es]=es_ES.UTF-8 [nl]=nl_NL.UTF-8 [ja]=ja_JP.UTF-8)
for language in "${LANGUAGES[@]}"; do
  home=$WORK/home-$language
  mkdir -p "$home"
  cp "$WORK/collection.mua" "$home/collection.mua"
  # No folders; the columns: Artist, Title, Year, Genre, Format.
  mkdir -p "$home/config/Quirlbeckworks"
  {
    printf '[fmMain]\nAlbumGroupField=0\nListViewStyle=1\n'
    printf '[ItemColumnFields]\nCount=5\n'
    n=0
    for f in "5 200" "3 260" "19 70" "6 140" "18 90"; do
      set -- $f
      printf '[ItemColumnFields\\%d]\nField=%d\nWidth=%d\n' "$n" "$1" "$2"
      n=$((n + 1))
    done
  } >"$home/config/Quirlbeckworks/Music.ini"
  HOME=$home XDG_RUNTIME_DIR=$WORK/run XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data \
    LANGUAGE=$language LANG=${LOCALES[$language]:-C.UTF-8} LC_ALL= LC_MESSAGES= \
    "$BUILD/src/musicalmanac" "$home/collection.mua" >/dev/null 2>&1 &
  program=$!
  pids+=($program)
  main=""
  for _ in $(seq 60); do
    main=$(xdotool search --onlyvisible --pid "$program" 2>/dev/null | head -1) && [ -n "$main" ] && break
    sleep 0.5
  done
  [ -n "$main" ] || { echo "the main window did not show for $language" >&2; exit 1; }
  sleep 2
  xdotool windowsize "$main" 1100 700
  xdotool windowactivate --sync "$main" 2>/dev/null || true
  sleep 1
  xdotool mousemove 1270 790
  import -frame -window "$main" "docs/screenshots/main-$language.png"
  echo "wrote docs/screenshots/main-$language.png"

  # The album editor: the list's first row, chosen from the keyboard, Enter.
  eval "$(xdotool getwindowgeometry --shell "$main")"
  xdotool mousemove $((X + 500)) $((Y + 200)) click 1
  sleep 0.3
  xdotool key --delay 150 ctrl+Home Return
  xdotool mousemove 1270 790
  editor=""
  for _ in $(seq 40); do
    editor=$(xdotool search --onlyvisible --pid "$program" 2>/dev/null | grep -vx "$main" | tail -1) && [ -n "$editor" ] && break
    sleep 0.25
  done
  [ -n "$editor" ] || { echo "the album editor did not open for $language" >&2; exit 1; }
  sleep 1.5
  import -frame -window "$editor" "docs/screenshots/album-$language.png"
  echo "wrote docs/screenshots/album-$language.png"
  xdotool key Escape
  sleep 0.5
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
done
