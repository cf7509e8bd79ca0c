#!/usr/bin/env bash
# Runs a command with a throwaway PostgreSQL cluster: made in a temporary folder,
# started on a free loopback port as an unprivileged user (the package's "postgres"
# user when run as root), named to the command in QUORVEL_TEST_POSTGRES_URL, and
# stopped and removed when the command ends. Fails when the cluster cannot start.
# QUORVEL_TEST_POSTGRES_CTL names its pg_ctl (with the data folder) for a restart.
#
#   tests/tools/cloud/with-postgres.sh build/asan/tests/game/quorvel_game_tests --gtest_filter='*CloudRoundTrip*'
set -euo pipefail

bindir=$(pg_config --bindir 2>/dev/null || true)
if [ -z "$bindir" ] || [ ! -x "$bindir/initdb" ]; then
  # pg_config names the client's folder; the server's lives in the versioned one.
  bindir=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
fi
if [ -z "$bindir" ] || [ ! -x "$bindir/initdb" ]; then
  echo "with-postgres: no PostgreSQL server programs (install postgresql)" >&2
  exit 1
fi

run_as=()
owner=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
  owner=postgres
  id postgres >/dev/null 2>&1 || { echo "with-postgres: no postgres user to run the server as" >&2; exit 1; }
  run_as=(runuser -u postgres --)
fi

dir=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-pg.XXXXXX")
chmod 755 "$dir"
chown "$owner" "$dir"
stop() {
  "${run_as[@]}" "$bindir/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap stop EXIT

if ! "${run_as[@]}" "$bindir/initdb" -D "$dir/data" -A trust -U quorvel >"$dir/initdb.log" 2>&1; then
  cat "$dir/initdb.log" >&2
  echo "with-postgres: initdb failed" >&2
  exit 1
fi
# A port below the system's range for outgoing connections (which load tests use by
# the thousand), free when tried; another start may take it between the try and the
# server's bind, so a start that cannot bind tries another port.
low=$(cut -f1 /proc/sys/net/ipv4/ip_local_port_range 2>/dev/null || echo 32768)
port=""
log=""
for attempt in 1 2 3 4 5; do
  candidate=""
  for try in $(shuf -i 20000-$((low - 1)) -n 50); do
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$try") 2>/dev/null; then candidate=$try; break; fi
  done
  [ -n "$candidate" ] || { echo "with-postgres: no free port" >&2; exit 1; }
  log="$dir/server-$attempt.log"
  if "${run_as[@]}" "$bindir/pg_ctl" -D "$dir/data" -l "$log" -w -t 60 \
      -o "-p $candidate -k $dir -c listen_addresses=127.0.0.1 -c max_connections=300 -c fsync=on" start >/dev/null; then
    port=$candidate
    break
  fi
  grep -q "could not bind" "$log" 2>/dev/null || break
done
if [ -z "$port" ]; then
  cat "$log" >&2 || true
  echo "with-postgres: the server did not start" >&2
  exit 1
fi

export QUORVEL_TEST_POSTGRES_URL="postgresql://quorvel@127.0.0.1:$port/postgres"
export QUORVEL_TEST_REQUIRE_POSTGRES=1
# The cluster's control, for tests that restart it ("$QUORVEL_TEST_POSTGRES_CTL restart").
export QUORVEL_TEST_POSTGRES_CTL="${run_as[*]} $bindir/pg_ctl -D $dir/data"
status=0
"$@" || status=$?
exit $status
