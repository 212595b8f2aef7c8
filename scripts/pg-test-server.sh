#!/usr/bin/env bash
# A PostgreSQL server of the tests' own, in FOLDER on 127.0.0.1:PORT.
#
#   pg-test-server.sh start FOLDER PORT   a fresh cluster; writes FOLDER/server.env for the tests
#   pg-test-server.sh stop FOLDER         stops it
#
# The server refuses to run as root, so as root initdb and pg_ctl run as the postgres user
# through runuser. The tests connect over TCP as the user "hanu" with a password, which
# they find in the client library's password file FOLDER/pgpass (named in server.env).
# A server that cannot start is reported and the database tests skip, except under CI=true,
# where it fails.
set -uo pipefail

action=${1:-}
folder=${2:-}
if [[ -z "$action" || -z "$folder" ]]; then
  echo "usage: $0 start FOLDER PORT | stop FOLDER" >&2
  exit 2
fi
mkdir -p "$folder"
folder=$(cd "$folder" && pwd)
env_file="$folder/server.env"
# The cluster lives in the build tree when the postgres user can reach it there, else in a
# folder of its own under /tmp named after the build tree.
cluster="$folder"
if [[ $(id -u) -eq 0 ]] && ! runuser -u postgres -- test -x "$folder" 2>/dev/null; then
  cluster="/tmp/hanu-pg-$(printf '%s' "$folder" | md5sum | cut -c1-12)"
  mkdir -p "$cluster"
  chmod 755 "$cluster"
fi
data="$cluster/data"
user=hanu
database=hanu_test

bin_dir=""
for candidate in $(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V -r); do
  if [[ -x "$candidate/initdb" ]]; then bin_dir=$candidate; break; fi
done
if [[ -z "$bin_dir" ]] && command -v initdb >/dev/null; then
  bin_dir=$(dirname "$(command -v initdb)")
fi

as_server_user() {
  if [[ $(id -u) -eq 0 ]]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

stop_server() {
  if [[ -n "$bin_dir" && -f "$data/postmaster.pid" ]]; then
    as_server_user "$bin_dir/pg_ctl" -D "$data" -m fast -w stop >/dev/null 2>&1 || true
  fi
}

give_up() {
  echo "PostgreSQL test server not started: $1" >&2
  [[ -f "$cluster/server.log" ]] && tail -n 20 "$cluster/server.log" >&2
  printf 'HANU_PG_SKIP=%s\n' "$1" >"$env_file"
  if [[ "${CI:-}" == "true" ]]; then
    exit 1
  fi
  exit 0
}

case "$action" in
stop)
  stop_server
  rm -f "$env_file"
  exit 0
  ;;
start)
  port=${3:-}
  [[ -n "$port" ]] || { echo "usage: $0 start FOLDER PORT" >&2; exit 2; }
  rm -f "$env_file"
  [[ -n "$bin_dir" ]] || give_up "initdb not found (Debian package postgresql)"
  if [[ $(id -u) -eq 0 ]] && ! id postgres >/dev/null 2>&1; then
    give_up "no postgres user to run the server as"
  fi
  stop_server
  rm -rf "$data" "$cluster/socket"
  mkdir -p "$data" "$cluster/socket"
  password=$(head -c 12 /dev/urandom | od -An -tx1 | tr -d ' \n')
  printf '%s\n' "$password" >"$cluster/password"
  : >"$cluster/server.log"
  if [[ $(id -u) -eq 0 ]]; then
    chown postgres: "$data" "$cluster/socket" "$cluster/password" "$cluster/server.log"
  fi
  chmod 700 "$data"
  chmod 600 "$cluster/password"
  as_server_user "$bin_dir/initdb" -D "$data" -U "$user" --pwfile="$cluster/password" --auth-local=trust \
    --auth-host=scram-sha-256 --encoding=UTF8 --locale=C.UTF-8 >"$folder/initdb.log" 2>&1 ||
    give_up "initdb failed (see $folder/initdb.log)"
  rm -f "$cluster/password"
  as_server_user "$bin_dir/pg_ctl" -D "$data" -l "$cluster/server.log" -w -t 60 \
    -o "-p $port -k $cluster/socket -c listen_addresses=127.0.0.1 -c fsync=off" start >/dev/null 2>&1 ||
    give_up "pg_ctl could not start the server on port $port"
  as_server_user "$bin_dir/createdb" -h "$cluster/socket" -p "$port" -U "$user" "$database" ||
    give_up "createdb failed"
  # The client library's own password file: the tests never hold the password themselves.
  printf '127.0.0.1:%s:*:%s:%s\n' "$port" "$user" "$password" >"$folder/pgpass"
  chmod 600 "$folder/pgpass"
  {
    echo "HANU_PG_HOST=127.0.0.1"
    echo "HANU_PG_PORT=$port"
    echo "HANU_PG_USER=$user"
    echo "HANU_PG_DATABASE=$database"
    echo "HANU_PG_PASSFILE=$folder/pgpass"
  } >"$env_file"
  echo "PostgreSQL test server on 127.0.0.1:$port ($folder)"
  ;;
*)
  echo "unknown action $action (start or stop)" >&2
  exit 2
  ;;
esac
