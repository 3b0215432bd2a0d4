#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
# ALMANAC_SANITIZE=1 ./test.sh builds and tests with ASan and UBSan in build-asan/.
set -euo pipefail
cd "$(dirname "$0")"

./tools/deps.sh

build_dir=build
extra=()
if [ "${ALMANAC_SANITIZE:-0}" = 1 ]; then
  build_dir=build-asan
  extra+=(-DALMANAC_SANITIZE=ON)
fi

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${extra[@]}" >/dev/null
# The moc step does not always notice a newly added Q_OBJECT class in an
# existing build tree; making it look again costs little.
rm -f "$build_dir"/src/*_autogen/timestamp
cmake --build "$build_dir" --parallel "$(nproc)"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
status=0
ctest --test-dir "$build_dir" --output-on-failure --parallel "$(nproc)" || status=$?

# The report and preview tests once more with only the fonts tools/deps.sh
# installs, so a test that leans on a font nobody installs fails here too, not
# only on a clean machine. The set holds a face without Latin letters, as
# most desktops do, which no font dialog may offer, and the face for Japanese.
if [ "$status" = 0 ] && [ -x "$build_dir/tests/test_reports" ]; then
  guard=$(mktemp -d)
  trap 'rm -rf "$guard"' EXIT
  {
    echo '<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd"><fontconfig>'
    dpkg -L fonts-dejavu-core fonts-liberation2 fonts-droid-fallback fonts-noto-cjk | grep -E '\.(ttf|otf|ttc)$' | xargs -n1 dirname | sort -u |
      sed 's|.*|<dir>&</dir>|'
    echo "<cachedir>$guard/cache</cachedir><include ignore_missing=\"yes\">/etc/fonts/conf.d</include></fontconfig>"
  } >"$guard/fonts.conf"
  echo "Report tests with only the installed report fonts ($guard/fonts.conf)"
  FONTCONFIG_FILE=$guard/fonts.conf "$build_dir/tests/test_reports" --gtest_brief=1 || status=$?
fi

# Each fuzz target runs briefly over its seed corpus when clang is present.
if [ "$status" = 0 ] && [ "${ALMANAC_SKIP_FUZZ:-0}" != 1 ] && command -v clang++ >/dev/null; then
  ./tools/fuzz.sh smoke || status=$?
fi
exit "$status"
