#!/usr/bin/env bash
# Start-up of the designer to its first painted label window: starts build/src/ui/labrix with a
# label file, headless, and reports the milliseconds until the window has painted the label
# (the program ends there through LABRIX_EXIT_AFTER_FIRST_PAINT=1). The first run warms the
# caches and is not counted.
#   bench/designer_start.sh [FILE.etk] [RUNS]    (LABRIX_BINARY names another program)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
file=${1:-$root/examples/every-kind.etk}
runs=${2:-10}
binary=${LABRIX_BINARY:-$root/build/src/ui/labrix}
[[ -x $binary ]] || { echo "no program at $binary: build the target labrix" >&2; exit 1; }
[[ -f $file ]] || { echo "no label file $file" >&2; exit 1; }
file=$(realpath "$file")  # the program runs in a scratch directory

# A private runtime and settings directory, so that no run reads or changes the user's.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 700 "$scratch"
export XDG_RUNTIME_DIR=$scratch XDG_CONFIG_HOME=$scratch/config HOME=$scratch
export LABRIX_EXIT_AFTER_FIRST_PAINT=1
if [[ -z ${DISPLAY:-} ]]; then export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}; fi

start_once() {
    local begin end
    begin=$(date +%s%N)
    (cd "$scratch" && timeout 60 "$binary" "$file" >/dev/null 2>&1) || {
        echo "labrix did not end after its first paint" >&2
        exit 1
    }
    end=$(date +%s%N)
    echo $(((end - begin) / 1000000))
}

start_once >/dev/null
times=()
for ((i = 0; i < runs; ++i)); do times+=("$(start_once)"); done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
echo "start-up to first painted label window of $(basename "$file"), $runs runs:" \
    "min $(head -1 <<<"$sorted") ms, median $(sed -n "$(((runs + 1) / 2))p" <<<"$sorted") ms," \
    "max $(tail -1 <<<"$sorted") ms"
