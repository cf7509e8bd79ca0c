#!/usr/bin/env bash
# The service's package, unpacked into a throwaway root with its dependencies checked
# as installed here: the keys file is root's alone and both settings files are
# conffiles, the unit passes `systemd-analyze verify`, and the installed executable,
# started as the unit starts it (its command line, settings file, credential, state
# folder, umask and a user of its own; the port moved to one the system picks, as an
# operator edits service.conf), answers /health and stops on SIGTERM within the unit's bound;
# then the same with the database line switched to PostgreSQL (QUORVEL_TEST_POSTGRES_URL,
# from tests/tools/cloud/with-postgres.sh).
#
#   ServiceInstallTest.sh PACKAGES_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/Unpack.sh"
deb="$(ls "$1"/quorvel-cloud_*_amd64.deb)"
work="$(mktemp -d)"
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill -KILL "$pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [ -f "$work/err" ] && tail -5 "$work/err"; exit 1; }
root="$work/root"
chmod 755 "$work"

unpack "$deb" "$root"
dependencies_present "$deb" || fail "the package's dependencies are not all installed"
dpkg-deb -f "$deb" Depends | grep -q 'libsystemd0' || fail "the shared libraries' packages are not declared"
listing="$(dpkg-deb -c "$deb")"
grep -Eq '^-rw------- root/root .* \./etc/quorvel-cloud/keys\.json$' <<<"$listing" || fail "keys.json is not root's alone"
conffiles="$(dpkg-deb -I "$deb" conffiles)"
for f in /etc/quorvel-cloud/service.conf /etc/quorvel-cloud/keys.json; do
  grep -qx "$f" <<<"$conffiles" || fail "$f is not a conffile"
done
[ -x "$root/usr/bin/quorvel-cloud" ] || fail "no /usr/bin/quorvel-cloud"
[ -f "$root/usr/share/man/man1/quorvel-cloud.1.gz" ] || fail "no manual page quorvel-cloud(1)"

unit="$root/lib/systemd/system/quorvel-cloud.service"
[ -f "$unit" ] || fail "no quorvel-cloud.service"
# Verified inside the root, beside this system's own units (the targets it names).
mkdir -p "$work/verify"
cp -a "$root/." "$work/verify/"
cp -an /lib/systemd/system/. "$work/verify/lib/systemd/system/"
out="$(SYSTEMD_LOG_LEVEL=notice systemd-analyze verify --man=no --root="$work/verify" /lib/systemd/system/quorvel-cloud.service 2>&1)" ||
  fail "systemd-analyze verify: $out"
[ -z "$out" ] || fail "systemd-analyze verify reported: $out"
# systemd's own rating of the sandbox, in tenths: 0 is shut tight, 100 none; this unit is 11.
exposure="$(systemd-analyze security --offline=yes --threshold=20 --root="$work/verify" quorvel-cloud.service 2>&1)" ||
  fail "the unit's exposure rose over 2.0: $(tail -1 <<<"$exposure")"
setting() { sed -n "s/^$1=//p" "$unit"; }
for required in "Type=notify" "DynamicUser=yes" "ProtectSystem=strict" "NoNewPrivileges=yes" "StateDirectory=quorvel-cloud"; do
  grep -qx "$required" "$unit" || fail "the unit lacks $required"
done
setting SystemCallFilter | grep -q . || fail "the unit has no system call filter"

# A user of its own, as DynamicUser makes one: an id from systemd's range that no one has.
uid=61184
while getent passwd "$uid" >/dev/null || getent group "$uid" >/dev/null; do uid=$((uid + 1)); done
state="$root/var/lib/$(setting StateDirectory)"
mkdir -p "$state"
chown "$uid:$uid" "$state"
chmod "$(setting StateDirectoryMode)" "$state"
# The credential: the keys file copied for the service alone.
credentials="$root/run/credentials/quorvel-cloud.service"
mkdir -p "$credentials"
IFS=: read -r name source <<<"$(setting LoadCredential)"
install -m 0400 -o "$uid" -g "$uid" "$root$source" "$credentials/$name"
chown "$uid:$uid" "$credentials"
chmod 0500 "$credentials"
if setpriv --reuid="$uid" --regid="$uid" --clear-groups cat "$root$source" >/dev/null 2>&1; then
  fail "the service's user can read $source"
fi
conf="$root$(setting EnvironmentFile)"

# start_as_unit: the unit's command line with its environment file's values (read as
# systemd reads it: KEY=VALUE, outer quotes dropped), specifiers and variables expanded
# as systemd does, absolute paths moved into the throwaway root; started in the state
# folder with the unit's umask as the service's user, without capabilities.
start_as_unit() {
  local line key value word i
  declare -A env=()
  while IFS= read -r line; do
    [[ "$line" =~ ^([A-Za-z_][A-Za-z0-9_]*)=(.*)$ ]] || continue
    key="${BASH_REMATCH[1]}" value="${BASH_REMATCH[2]}"
    [[ "$value" =~ ^\"(.*)\"$ ]] && value="${BASH_REMATCH[1]}"
    env[$key]="$value"
  done <"$conf"
  local arguments=() split=() environment=()
  for word in $(setting ExecStart); do
    word="${word//%d/\/run\/credentials\/quorvel-cloud.service}"
    word="${word//%S/\/var\/lib}"
    if [[ "$word" =~ ^\$\{([A-Za-z_0-9]+)\}$ ]]; then
      arguments+=("${env[${BASH_REMATCH[1]}]:-}")
    elif [[ "$word" =~ ^\$([A-Za-z_0-9]+)$ ]]; then
      read -r -a split <<<"${env[${BASH_REMATCH[1]}]:-}"
      arguments+=("${split[@]}")
    else
      arguments+=("$word")
    fi
  done
  for i in "${!arguments[@]}"; do
    case "${arguments[$i]}" in
      /usr/* | /var/* | /etc/* | /run/*) arguments[$i]="$root${arguments[$i]}" ;;
      sqlite:/*) arguments[$i]="sqlite:$root${arguments[$i]#sqlite:}" ;;
    esac
  done
  for key in "${!env[@]}"; do environment+=("$key=${env[$key]}"); done
  echo "as uid $uid: ${arguments[*]}"
  (cd "$root$(setting WorkingDirectory | sed 's|%S|/var/lib|')" && umask "$(setting UMask)" &&
    exec env -i PATH=/usr/bin:/bin "${environment[@]}" setpriv --reuid="$uid" --regid="$uid" --clear-groups \
      --no-new-privs --inh-caps=-all --bounding-set=-all "${arguments[@]}") >"$work/out" 2>"$work/err" &
  pid=$!
  for _ in $(seq 100); do
    grep -q '^listening on' "$work/out" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || fail "the service exited at start"
    sleep 0.1
  done
  port="$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/out")"
  [ -n "$port" ] && [ "$port" != 0 ] || fail "the service did not listen on 127.0.0.1"
}

# health DATABASE: /health answers 200, ok, on that kind of database.
health() {
  local answer
  exec 3<>"/dev/tcp/127.0.0.1/$port"
  printf 'GET /health HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n' >&3
  answer="$(cat <&3)"
  exec 3<&-
  [[ "$answer" == "HTTP/1.1 200"* && "$answer" == *'"status":"ok"'* ]] || fail "/health: $answer"
  [[ "$answer" == *"\"database\":\"$1\""* ]] || fail "/health names another database than $1: $answer"
}

# stop_within_bound: SIGTERM ends the service with exit 0 within the unit's TimeoutStopSec.
stop_within_bound() {
  local bound started code=0 elapsed_ms
  bound="$(setting TimeoutStopSec)"
  started=$(date +%s%N)
  kill -TERM "$pid"
  wait "$pid" || code=$?
  pid=""
  elapsed_ms=$((($(date +%s%N) - started) / 1000000))
  [ "$code" -eq 0 ] || fail "SIGTERM: exit $code"
  [ "$elapsed_ms" -lt $((bound * 1000)) ] || fail "SIGTERM took $elapsed_ms ms, over the unit's ${bound} s"
  echo "ok: stopped on SIGTERM in $elapsed_ms ms"
}

# As packaged, on a port of the system's choosing (as an operator edits service.conf;
# the service prints the one it took): SQLite in the state folder.
sed -i "s/^QUORVEL_CLOUD_PORT=.*/QUORVEL_CLOUD_PORT=0/" "$conf"
port=""
start_as_unit
health sqlite
[ "$(stat -c '%u %a' "$state/cloud.db")" = "$uid 600" ] ||
  fail "the database is not the service's alone: $(stat -c '%u %a' "$state/cloud.db")"
stop_within_bound

# The switch to PostgreSQL as docs/packaging.md gives it: the database line of service.conf.
if [ -n "${QUORVEL_TEST_POSTGRES_URL:-}" ]; then
  sed -i "s|^QUORVEL_CLOUD_DATABASE=.*|QUORVEL_CLOUD_DATABASE=$QUORVEL_TEST_POSTGRES_URL|" "$conf"
  start_as_unit
  health postgresql
  stop_within_bound
fi
echo "ok"
