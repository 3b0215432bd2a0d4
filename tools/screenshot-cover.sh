#!/usr/bin/env bash
# Takes docs/screenshots/large-cover.png: the main window under Xvfb with
# openbox, an album with a 3300x1100 cover selected and the information
# panel made tall; the cover fits the panel and the window keeps its size
# (the test test_explorer UnderWindowManager.TheWindowKeepsItsSizeWhateverCoverIsShown
# writes the picture). Needs xvfb openbox (tools/deps.sh installs them).
# Usage: tools/screenshot-cover.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
OUT=$PWD/docs/screenshots/large-cover.png
ALMANAC_COVER_SCREENSHOT=$OUT tests/support/with_xvfb.sh "$BUILD/tests/test_explorer" \
  --gtest_filter='UnderWindowManager.TheWindowKeepsItsSizeWhateverCoverIsShown' >/dev/null
echo "wrote $OUT"
