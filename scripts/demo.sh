#!/usr/bin/env bash
# The first command on a fresh machine: installs what is missing, builds the designer (labrix)
# and labrix-cli, installs both with the desktop integration (so .etk files open in labrix),
# then shows an example: with a display the designer opens the example sheet; without one the
# sample label prints its shipments from examples/sendungen.csv as a PDF file.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null

cmake --build build -j "$(nproc)" --target labrix labrix-cli
bash scripts/install-desktop.sh

designer="${PREFIX:-/usr/local}/bin/labrix"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Opening examples/multi-label-sheet.etk in the designer"
  exec "$designer" examples/multi-label-sheet.etk
fi

# No display: the shipping label prints its shipments, one label per record of its text file,
# onto a sheet. The label names its data source on a server; "Datenbank.ini" in a global
# directory of the demo points it at examples/sendungen.csv instead, as installations do.
label=examples/versand-datenbank.etk
demo="$PWD/build/demo"
rm -rf "$demo"
mkdir -p "$demo/global" "$demo/pdf"
printf '%s\r\n' "$PWD/examples/" >"$demo/global/Datenbank.ini"
LABRIX_GLOBAL_DIR="$demo/global" \
  build/src/cli/labrix-cli print "$label" --database --printer "Labrix PDF" --out "$demo/pdf"
echo "Printed the shipments of examples/sendungen.csv with $label into $demo/pdf:"
ls -1 "$demo"/pdf/
