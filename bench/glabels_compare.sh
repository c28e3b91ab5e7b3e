#!/usr/bin/env bash
# Database printing to PDF beside gLabels' batch tool on the same machine in the same run: the
# same records ("Artikel <n>", "LBX<n, 8 digits>"), one text and one Code 128 per label, an A4
# sheet of 3 x 8 labels. Labrix prints a SQLite table (bench/print_bench); gLabels merges a CSV
# file of the same rows, once with all rows and, as its best case, in runs of 1,000 rows.
# The programs run alternately, ROUNDS times, so a change in the machine's load meets both;
# reports the median labels per second and peak memory of each and the ratio of Labrix to
# gLabels' best case.
# Usage: bench/glabels_compare.sh [BUILD_DIR] [ROWS] [ROUNDS] (a release build; defaults:
# build 10000 3).
set -euo pipefail
build=${1:-build}
rows=${2:-10000}
rounds=${3:-3}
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

# labrix ROUND: the print benchmark; appends "seconds peak-kB" to $work/labrix.ROUND.times.
labrix() {
  "$build/bench/print_bench" --benchmark_filter="PrintDatabaseToPdf/$rows/" \
    --benchmark_format=json >"$work/labrix.json"
  python3 - "$work/labrix.json" "$rows" >>"$work/labrix.$1.times" <<'PY'
import json, sys
run = json.load(open(sys.argv[1]))["benchmarks"][0]
print(int(sys.argv[2]) / run["labels_per_s"], run["peak_MB"] * 1024)
PY
}

# report NAME LABELS FILE...: one file of "seconds peak-kB" lines per round; prints the median
# round and its rate, and leaves the rate in $work/NAME.rate.
report() {
  python3 - "$work" "$@" <<'PY'
import statistics, sys
work, name, labels, files = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4:]
rounds = []
for path in files:
    runs = [tuple(map(float, line.split())) for line in open(path) if line.strip()]
    rounds.append((sum(r[0] for r in runs), max(r[1] for r in runs) / 1024))
seconds = statistics.median(r[0] for r in rounds)
peak = max(r[1] for r in rounds)
print(f"{name:<34} {labels:>9,} labels {seconds:8.2f} s {labels / seconds:10,.0f} labels/s "
      f"peak {peak:7.0f} MB  ({len(rounds)} rounds, median)")
open(f"{work}/{name}.rate", "w").write(str(labels / seconds))
PY
}

csv "$work/all.csv" 1 "$rows"
for ((round = 1; round <= rounds; round++)); do
  echo "round $round of $rounds" >&2
  labrix "$round"
  glabels all "$work/all.csv" && mv "$work/all.times" "$work/all.$round.times"
  for ((first = 1; first <= rows; first += chunk)); do
    count=$(( rows - first + 1 < chunk ? rows - first + 1 : chunk ))
    csv "$work/chunk.csv" "$first" "$count"
    glabels chunks "$work/chunk.csv"
  done
  mv "$work/chunks.times" "$work/chunks.$round.times"
done
report "Labrix, one run" "$rows" "$work"/labrix.*.times
report "gLabels, all rows in one run" "$rows" "$work"/all.*.times
report "gLabels, runs of $chunk rows" "$rows" "$work"/chunks.*.times
python3 - "$work" "$chunk" <<'PY'
import sys
work, chunk = sys.argv[1], sys.argv[2]
rate = lambda name: float(open(f"{work}/{name}.rate").read())
labrix = rate("Labrix, one run")
best = max(rate("gLabels, all rows in one run"), rate(f"gLabels, runs of {chunk} rows"))
print(f"Labrix / gLabels' best case: {labrix / best:.1f}x")
PY
