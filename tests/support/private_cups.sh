#!/usr/bin/env bash
# A CUPS server for one test run with one PDF queue "LabrixPDF" (cups-pdf) whose files land in
# DIR/pdf-out. The server listens on loopback and its socket only, with browsing off and debug
# logging on, so that the job log shows each job's copy count. Only the server started here is
# stopped, by its pid. Runs as root (cupsd and lpadmin need it).
#
#   private_cups.sh start DIR   start the server and add the queue
#   private_cups.sh stop DIR    stop the server started in DIR
set -euo pipefail

command=${1:?usage: private_cups.sh start|stop DIR}
dir=${2:?usage: private_cups.sh start|stop DIR}
queue=LabrixPDF

wait_for_scheduler() {
  for _ in $(seq 100); do
    lpstat -r 2>/dev/null | grep -q 'is running' && return 0
    sleep 0.1
  done
  return 1
}

case $command in
  start)
    # Files of an earlier run would be taken for this run's jobs.
    rm -rf "$dir/pdf-out"
    mkdir -p "$dir/pdf-out"
    dir=$(cd "$dir" && pwd)
    # cups-pdf writes as the job's user; everyone may write into the output directory.
    chmod 0777 "$dir/pdf-out"
    if lpstat -r 2>/dev/null | grep -q 'is running'; then
      echo "a CUPS scheduler is already running; stop it first" >&2
      exit 1
    fi
    sed -i 's/^Browsing .*/Browsing No/' /etc/cups/cupsd.conf
    sed -i "s|^#\{0,1\}Out .*|Out $dir/pdf-out|" /etc/cups/cups-pdf.conf
    : >/var/log/cups/error_log 2>/dev/null || true
    setsid /usr/sbin/cupsd -f >"$dir/cupsd.out" 2>&1 </dev/null &
    echo $! >"$dir/cupsd.pid"
    wait_for_scheduler || { echo "cupsd did not start; see $dir/cupsd.out" >&2; exit 1; }
    cupsctl --debug-logging
    wait_for_scheduler
    lpadmin -p "$queue" -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -D "Labrix test queue"
    cupsenable "$queue"
    cupsaccept "$queue"
    ;;
  stop)
    pid_file="$dir/cupsd.pid"
    [ -f "$pid_file" ] || exit 0
    pid=$(cat "$pid_file")
    lpadmin -x "$queue" 2>/dev/null || true
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    rm -f "$pid_file"
    ;;
  *)
    echo "unknown command: $command" >&2
    exit 2
    ;;
esac
