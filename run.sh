#!/usr/bin/env bash
# Installs what is missing, builds a Release build and starts the program.
# Usage: ./run.sh [collection.mua]
set -euo pipefail
cd "$(dirname "$0")"

./tools/deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DALMANAC_TESTS=OFF -DALMANAC_BENCH=OFF >/dev/null
# The moc step does not always notice a newly added Q_OBJECT class in an
# existing build tree; making it look again costs little.
rm -f build-release/src/*_autogen/timestamp
cmake --build build-release --parallel "$(nproc)" --target musicalmanac musicalmanac-cli
exec ./build-release/src/musicalmanac "$@"
