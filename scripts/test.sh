#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test:
#  1. the core with AddressSanitizer and UndefinedBehaviorSanitizer (clang), plus a bounded
#     libFuzzer run on the label-file reader and one on the metafile player;
#  2. the whole program (core, Qt adapters, labrix-cli) and all its tests, in the Release build
#     users run and measure (the benchmarks in bench/ are built with it).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc)
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
chmod 0700 "$XDG_RUNTIME_DIR"

echo "== core under sanitizers"
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DLABRIX_CORE_ONLY=ON -DLABRIX_SANITIZE=ON -DLABRIX_FUZZ=ON >/dev/null
cmake --build build-san -j "$jobs"
ctest --test-dir build-san --output-on-failure -j "$jobs"

if [ -x build-san/fuzz/label_file_fuzzer ]; then
  echo "== fuzzing the label-file reader for ${LABRIX_FUZZ_SECONDS:-60} s"
  corpus=$(mktemp -d)
  cp tests/fixtures/labels/*.etk "$corpus"/ 2>/dev/null || true
  build-san/fuzz/label_file_fuzzer -max_total_time="${LABRIX_FUZZ_SECONDS:-60}" \
    -max_len=65536 -print_final_stats=1 "$corpus" 2>&1 | tail -n 15
  rm -rf "$corpus"
fi

if [ -x build-san/fuzz/metafile_fuzzer ]; then
  echo "== fuzzing the metafile player for ${LABRIX_FUZZ_SECONDS:-60} s"
  corpus=$(mktemp -d)
  # Seeds start with the turn byte the fuzzer reads first.
  for seed in tests/fixtures/metafiles/*; do
    { printf '\001'; cat "$seed"; } >"$corpus/$(basename "$seed")"
  done
  build-san/fuzz/metafile_fuzzer -max_total_time="${LABRIX_FUZZ_SECONDS:-60}" \
    -max_len=65536 -print_final_stats=1 "$corpus" 2>&1 | tail -n 15
  rm -rf "$corpus"
fi

echo "== whole program"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"
