#!/usr/bin/env bash
# The first command on a fresh machine: installs what is missing, builds the designer (labrix)
# and labrix-cli, installs both with the desktop integration (so .etk files open in labrix),
# then shows an example: with a display the designer opens the example sheet; without one the
# sample label is printed onto one full sheet as a PDF file by the built-in printer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null

# The designer is built only where its sources are part of the tree.
targets=(labrix-cli)
if cmake --build build --target help | grep -q '^labrix:'; then
  targets+=(labrix)
fi
cmake --build build -j "$(nproc)" --target "${targets[@]}"
bash scripts/install-desktop.sh

designer="${PREFIX:-/usr/local}/bin/labrix"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -x "$designer" ]; then
  echo "Opening examples/multi-label-sheet.etk in the designer"
  exec "$designer" examples/multi-label-sheet.etk
fi

# No display: print. No example label reads a database that exists here (the sample's data
# source is a server's file), so the sample label fills one sheet: labels across x labels down.
label=examples/sample.etk
quantity=$(build/src/cli/labrix-cli dump "$label" | python3 -c '
import json, sys
sheet = json.load(sys.stdin)["sheetFormat"]
print(sheet["AnzahlEtikettenNeben"] * sheet["AnzahlEtikettenUeber"])')
out="$PWD/build/demo-print"
rm -rf "$out"
mkdir -p "$out"
build/src/cli/labrix-cli print "$label" --quantity "$quantity" --printer "Labrix PDF" --out "$out"
echo "Printed $quantity labels of $label onto one sheet:"
ls -1 "$out"/*.pdf
