#!/usr/bin/env bash
# Takes docs/screenshots/musicbrainz-lookup.png: the lookup dialog with a
# MusicBrainz match from the local test server, its name parts and its
# fetched cover, drawn offscreen by the test that checks that dialog.
# Usage: tools/screenshot-musicbrainz.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build}
cmake --build "$BUILD" --target test_cd >/dev/null
ALMANAC_SCREENSHOTS=$PWD/docs/screenshots QT_QPA_PLATFORM=offscreen \
  "$BUILD/tests/test_cd" --gtest_filter='*LookupDialogShowsNamePartsAndTheFetchedCover' >/dev/null
echo "docs/screenshots/musicbrainz-lookup.png"
