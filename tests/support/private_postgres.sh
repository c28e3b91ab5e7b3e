#!/usr/bin/env bash
# A PostgreSQL server of its own for one test run, on loopback only, with its data, socket and
# log inside DIR. Nothing outside DIR is touched, and only the server started here is stopped.
#
#   private_postgres.sh start DIR   initialise DIR, start the server; prints its port
#   private_postgres.sh sql DIR     run the SQL read from standard input in database "postgres"
#   private_postgres.sh stop DIR    stop the server started in DIR
set -euo pipefail

command=${1:?usage: private_postgres.sh start|sql|stop DIR}
dir=${2:?usage: private_postgres.sh start|sql|stop DIR}
dir=$(cd "$dir" && pwd)

bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -x "$bin/pg_ctl" ] || { echo "PostgreSQL server programs not found" >&2; exit 1; }

# The server refuses to run as root, so root runs it as the postgres account.
as_server_user() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

case $command in
  start)
    [ "$(id -u)" -eq 0 ] && chown postgres: "$dir"
    as_server_user mkdir -p "$dir/socket"
    as_server_user "$bin/initdb" -D "$dir/data" -A trust -U postgres -E UTF8 --locale=C.UTF-8 \
      >"$dir/initdb.log" 2>&1
    # A port that another program holds makes the start fail; then another one is tried.
    for attempt in 1 2 3 4 5 6 7 8; do
      port=$((20000 + RANDOM % 40000))
      if as_server_user "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 30 \
          -o "-c listen_addresses=127.0.0.1 -p $port -k $dir/socket" start >/dev/null 2>&1; then
        echo "$port" >"$dir/port"
        echo "$port"
        exit 0
      fi
    done
    echo "PostgreSQL did not start; see $dir/server.log" >&2
    exit 1
    ;;
  sql)
    as_server_user "$bin/psql" -X -q -v ON_ERROR_STOP=1 -h "$dir/socket" -p "$(cat "$dir/port")" \
      -U postgres -d postgres
    ;;
  stop)
    as_server_user "$bin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null
    ;;
  *)
    echo "unknown command: $command" >&2
    exit 2
    ;;
esac
