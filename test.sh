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

# Each fuzz target runs briefly over its seed corpus when clang is present.
if [ "$status" = 0 ] && [ "${ALMANAC_SKIP_FUZZ:-0}" != 1 ] && command -v clang++ >/dev/null; then
  ./tools/fuzz.sh smoke || status=$?
fi
exit "$status"
