#!/usr/bin/env bash
# Runs one end-to-end test of labrix (a Python file) on a private X server with a private
# session bus and accessibility bus, in a temporary home:
#   run_gui_test.sh TEST.py
# LABRIX_BIN and LABRIX_CLI name the two programs; LABRIX_SOURCE_DIR the source tree (for the
# example labels). Everything this script starts it stops again by process id, on every exit.
# LABRIX_GUI_KEEP=1 keeps the temporary directory (screenshots, logs) for a look afterwards.
set -euo pipefail

[ $# -eq 1 ] || { echo "usage: $0 TEST.py" >&2; exit 2; }
test_file=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")

# Debian's dogtail and pyatspi are packages of the system's Python, not of any other one first
# on the PATH.
python=/usr/bin/python3
[ -x "$python" ] || python=$(command -v python3)

# A machine without the tools fails the test: scripts/install-deps.sh installs them all.
for tool in Xvfb dbus-daemon dbus-send xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/install-deps.sh" >&2; exit 1; }
done
"$python" -c 'import dogtail, pyatspi' 2>/dev/null ||
  { echo "missing python3-dogtail or python3-pyatspi: run scripts/install-deps.sh" >&2; exit 1; }
bus_launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$candidate" ] && { bus_launcher=$candidate; break; }
done
[ -n "$bus_launcher" ] || { echo "missing at-spi-bus-launcher: install at-spi2-core" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/labrix-gui.XXXXXX")
started=()  # process ids; each leads a process group of its own (setsid)

stop_all() {
  local status=$?
  trap - EXIT INT TERM
  local pid
  # Last started first: the bus users before the buses, the X server last.
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do
    pid=${started[i]}
    kill -TERM -- "-$pid" 2>/dev/null || kill -TERM "$pid" 2>/dev/null || true
  done
  for pid in "${started[@]}"; do
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.05
    done
    kill -KILL -- "-$pid" 2>/dev/null || kill -KILL "$pid" 2>/dev/null || true
  done
  if [ "${LABRIX_GUI_KEEP:-0}" = 1 ]; then
    echo "kept $work" >&2
  else
    rm -rf "$work"
  fi
  exit "$status"
}
trap stop_all EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Waits up to 10 s for a file to be non-empty.
wait_for_file() {
  for _ in $(seq 200); do
    [ -s "$1" ] && return 0
    sleep 0.05
  done
  echo "timed out waiting for $2" >&2
  return 1
}

# A private X server on a free display; it writes the display number when it accepts clients.
setsid Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset \
  3>"$work/display" >"$work/xvfb.log" 2>&1 </dev/null &
started+=($!)
wait_for_file "$work/display" "the X server"
export DISPLAY=":$(head -n 1 "$work/display")"
# A German keyboard: the umlauts of the program's texts are keys of their own, so xdotool types
# them without remapping a key for each one (a remap can race with the program reading it).
setxkbmap -layout de 2>/dev/null || true

mkdir -p "$work/home" "$work/config" "$work/runtime" "$work/global" "$work/out"
chmod 0700 "$work/runtime"
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
export XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache"
export LABRIX_GLOBAL_DIR="$work/global" LABRIX_GUI_WORK="$work/out"

# A private session bus. It forks into the background and prints its address and process id.
dbus-daemon --session --fork --nosyslog --print-address=1 --print-pid=1 \
  >"$work/session-bus" 2>"$work/session-bus.log" </dev/null
wait_for_file "$work/session-bus" "the session bus"
DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$work/session-bus")
started+=("$(sed -n 2p "$work/session-bus")")
export DBUS_SESSION_BUS_ADDRESS

# The accessibility bus: the launcher starts its own bus daemon at once and announces it on the
# session bus and the X root window; the registry daemon is started on that bus on first use.
setsid "$bus_launcher" --launch-immediately >"$work/a11y.log" 2>&1 </dev/null &
started+=($!)
for _ in $(seq 200); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.05
done

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
export LANG=C.UTF-8 LC_ALL=C.UTF-8
export PYTHONPATH="$here${PYTHONPATH:+:$PYTHONPATH}" PYTHONDONTWRITEBYTECODE=1

# The test runs in a process group of its own with every program it starts, so that a test
# killed half-way leaves nothing behind either.
setsid "$python" "$test_file" </dev/null &
started+=($!)
set +e
wait "$!"
status=$?
set -e
exit "$status"
