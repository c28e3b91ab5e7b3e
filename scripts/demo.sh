#!/usr/bin/env bash
# Installs what is missing, builds labrix-cli and prints the sample label as JSON.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)" --target labrix-cli
build/src/cli/labrix-cli dump examples/sample.etk
