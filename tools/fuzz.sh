#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan + UBSan) in build-fuzz/.
#   tools/fuzz.sh smoke             every target once over its seed corpus
#   tools/fuzz.sh run NAME SECONDS  one target for a while, corpus in fuzz/corpus-NAME/
set -euo pipefail
cd "$(dirname "$0")/.."

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DALMANAC_FUZZ=ON -DALMANAC_TESTS=OFF -DALMANAC_BENCH=OFF >/dev/null
targets=$(for f in fuzz/*_fuzz.cpp; do basename "$f" .cpp; done)
# shellcheck disable=SC2086
cmake --build build-fuzz --parallel "$(nproc)" --target $targets >/dev/null

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
mode=${1:-smoke}
case "$mode" in
  smoke)
    for target in build-fuzz/fuzz/*_fuzz; do
      [ -x "$target" ] || continue
      name=$(basename "$target")
      seeds=fuzz/seeds/${name%_fuzz}
      mkdir -p "$seeds"
      echo "fuzz smoke: $name"
      "$target" -runs=0 "$seeds" >/dev/null 2>&1 || { "$target" -runs=0 "$seeds"; exit 1; }
      # New finds go to a scratch corpus, never into the committed seeds.
      scratch=$(mktemp -d)
      "$target" -runs=2000 -max_len=65536 "$scratch" "$seeds" >/dev/null 2>&1 || { echo "fuzz smoke failed: $name"; rm -rf "$scratch"; exit 1; }
      rm -rf "$scratch"
    done
    ;;
  run)
    name=$2; seconds=${3:-300}
    mkdir -p "fuzz/corpus-$name"
    "build-fuzz/fuzz/${name}_fuzz" -max_total_time="$seconds" -max_len=1048576 "fuzz/corpus-$name" "fuzz/seeds/$name"
    ;;
  *) echo "usage: tools/fuzz.sh smoke | run NAME SECONDS" >&2; exit 2 ;;
esac
