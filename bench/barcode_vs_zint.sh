#!/usr/bin/env bash
# Symbols per second of our barcode kit beside the zint command-line tool on the same machine in
# the same run: 100,000 mixed symbols (EAN-13, Code 128, GS1-128), a third each, new data for
# every symbol. zint runs its own batch loop: module rows only (--dump), and PNG files for
# 10,000 symbols. Then 1,000 Code 128 PNG files from the same lines by labrix-cli barcode --batch
# and by zint --batch, both at 4 pixels a module (300 dpi for us, --scale=2 for zint).
# Usage: bench/barcode_vs_zint.sh [BUILD_DIR] (a release build; default build).
set -euo pipefail
build=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work}
export QT_QPA_PLATFORM=offscreen

python3 - "$work" <<'PY'
import sys
d = sys.argv[1]
with open(f"{d}/ean.txt", "w") as f:
    f.writelines("400638%06d\n" % (n % 1000000) for n in range(0, 100000, 3))
with open(f"{d}/c128.txt", "w") as f:
    f.writelines("LBX-%08d\n" % n for n in range(1, 100000, 3))
with open(f"{d}/gs1.txt", "w") as f:
    f.writelines("[01]04006381333931[21]%08d\n" % n for n in range(2, 100000, 3))
PY

# rate COUNT SECONDS; seconds COMMAND... prints the command's wall time last.
rate() {
  python3 -c 'import sys; a, b = map(float, sys.argv[1:]); print(f"{a/b:,.0f} symbols/s")' "$1" "$2"
}
seconds() {
  local start
  start=$(date +%s.%N)
  "$@"
  python3 -c "import sys; print(float(sys.argv[2]) - float(sys.argv[1]))" "$start" "$(date +%s.%N)"
}

zint_dump() {
  zint --batch --dump -b EANX -i "$work/ean.txt" >/dev/null
  zint --batch --dump -b CODE128 -i "$work/c128.txt" >/dev/null
  zint --batch --dump -b GS1_128 -i "$work/gs1.txt" >/dev/null
}
zint_png() {
  mkdir -p "$work/png"
  local kind
  for kind in ean:EANX c128:CODE128 gs1:GS1_128; do
    head -n 3334 "$work/${kind%%:*}.txt" >"$work/part.txt"
    zint --batch -b "${kind#*:}" --scale=2 --filetype=png -i "$work/part.txt" \
      -o "$work/png/${kind%%:*}~~~~.png"
  done
  test "$(ls "$work/png" | wc -l)" -ge 10000
}

# zint_c128 SYMBOLOGY and labrix_c128 write 1,000 Code 128 symbols of the same lines as PNG
# files. Kit type 24 is Code 128 in code set B throughout, as zint's CODE128B; zint's CODE128
# switches to code set C for the digits and so draws shorter symbols.
zint_c128() {
  rm -rf "$work/zint128"
  mkdir -p "$work/zint128"
  zint --batch -b "$1" --scale=2 --filetype=png -i "$work/c128-1000.txt" \
    -o "$work/zint128/c~~~~.png"
  test "$(ls "$work/zint128" | wc -l)" -eq 1000
}
labrix_c128() {
  mkdir -p "$work/labrix128"
  "$build/src/cli/labrix-cli" barcode --batch "$work/c128-1000.txt" --type 24 --dpi 300 \
    --out "$work/labrix128/c~~~~.png"
  test "$(ls "$work/labrix128" | wc -l)" -eq 1000
}
head -n 1000 "$work/c128.txt" >"$work/c128-1000.txt"

echo "zint, module rows only:  $(rate 100000 "$(seconds zint_dump | tail -n 1)")"
echo "zint, PNG files:         $(rate 10002 "$(seconds zint_png | tail -n 1)")"
"$build/bench/barcode_bench" --benchmark_counters_tabular=true
same_time=$(seconds zint_c128 CODE128B | tail -n 1)
labrix_time=$(seconds labrix_c128 | tail -n 1)
auto_time=$(seconds zint_c128 CODE128 | tail -n 1)
python3 -c 'import sys; s, l, a = map(float, sys.argv[1:]); print(f"1,000 Code 128 PNG files: labrix-cli barcode --batch {l:.2f} s; zint --batch, the same symbols (CODE128B) {s:.2f} s, labrix-cli/zint {l/s:.2f}; zint in its shorter code set C (CODE128) {a:.2f} s, labrix-cli/zint {l/a:.2f}")' \
  "$same_time" "$labrix_time" "$auto_time"
