#!/usr/bin/env bash
# Database printing to PDF beside gLabels' batch tool on the same machine in the same run: the
# same records ("Artikel <n>", "LBX<n, 8 digits>"), one text and one Code 128 per label, an A4
# sheet of 3 x 8 labels. Labrix prints a SQLite table (bench/print_bench); gLabels merges a CSV
# file of the same rows, once with all rows and, as its best case, in runs of 1,000 rows.
# Reports labels per second and peak memory of both.
# Usage: bench/glabels_compare.sh [BUILD_DIR] [ROWS] (a release build; defaults: build 10000).
set -euo pipefail
build=${1:-build}
rows=${2:-10000}
chunk=1000
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work}

command -v glabels-3-batch >/dev/null || { echo "glabels-3-batch is not installed" >&2; exit 1; }

# csv FILE FIRST COUNT: the rows FIRST .. FIRST+COUNT-1 under a header line.
csv() {
  python3 - "$@" <<'PY'
import sys
path, first, count = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
with open(path, "w") as f:
    f.write("NAME,CODE\n")
    f.writelines("Artikel %d,LBX%08d\n" % (n, n) for n in range(first, first + count))
PY
}

# template CSV: a gLabels document merging that file (gzip'd XML).
template() {
  gzip -c <<XML
<?xml version="1.0"?>
<Glabels-document xmlns="http://glabels.org/xmlns/3.0/">
  <Template brand="Herma" part="4464" size="A4" description="Mailing Labels">
    <Meta category="label"/>
    <Label-rectangle id="0" width="199pt" height="105pt" round="0pt" x_waste="0pt" y_waste="0pt">
      <Markup-margin size="5pt"/>
      <Layout nx="3" ny="8" x0="0pt" y0="0pt" dx="199pt" dy="105pt"/>
    </Label-rectangle>
  </Template>
  <Objects id="0" rotate="False">
    <Object-text x="9pt" y="6pt" w="180pt" h="20pt" justify="Left" valign="Top" auto_shrink="False" a0="1" a1="0" a2="0" a3="1" a4="0" a5="0">
      <Span font_family="Liberation Sans" font_size="11" font_weight="Regular" font_italic="False" color="0x000000ff" line_spacing="1"><Field name="NAME"/></Span>
    </Object-text>
    <Object-barcode x="9pt" y="30pt" w="170pt" h="65pt" backend="gnu-barcode" style="Code128" text="True" checksum="True" color="0x000000ff" field="CODE" a0="1" a1="0" a2="0" a3="1" a4="0" a5="0"/>
  </Objects>
  <Merge type="Text/Comma/Line1Keys" src="$1"/>
</Glabels-document>
XML
}

# glabels NAME ROWS-FILE: runs the batch tool; appends "seconds peak-kB" to $work/NAME.times.
glabels() {
  template "$2" >"$work/$1.glabels"
  /usr/bin/time -f "%e %M" -o "$work/time.out" \
    glabels-3-batch -o "$work/$1.pdf" "$work/$1.glabels" >/dev/null 2>&1
  cat "$work/time.out" >>"$work/$1.times"
}

report() {
  python3 - "$@" <<'PY'
import sys
name, labels, times = sys.argv[1], int(sys.argv[2]), sys.argv[3]
runs = [tuple(map(float, line.split())) for line in open(times) if line.strip()]
seconds = sum(r[0] for r in runs)
peak = max(r[1] for r in runs) / 1024
print(f"{name:<34} {labels:>9,} labels {seconds:8.2f} s {labels / seconds:10,.0f} labels/s "
      f"peak {peak:7.0f} MB")
PY
}

echo "== Labrix: $rows records of a SQLite table to PDF"
"$build/bench/print_bench" --benchmark_filter="PrintDatabaseToPdf/$rows/" \
  --benchmark_counters_tabular=true

echo "== gLabels 3 batch: the same rows from CSV"
csv "$work/all.csv" 1 "$rows"
glabels all "$work/all.csv"
for ((first = 1; first <= rows; first += chunk)); do
  count=$(( rows - first + 1 < chunk ? rows - first + 1 : chunk ))
  csv "$work/chunk.csv" "$first" "$count"
  glabels chunks "$work/chunk.csv"
done
report "gLabels, all rows in one run" "$rows" "$work/all.times"
report "gLabels, runs of $chunk rows" "$rows" "$work/chunks.times"
