#!/usr/bin/env bash
# A group's Mosquitto broker for Brontix 2's network play, set up once: the group's account (user
# brontix2, the group key as its password) and the shipped ACL, for a keeper's Debian service or
# run here on 127.0.0.1 (for the tests and for a group on one machine) with the shipped
# configuration and a test CA and server certificate made for localhost and 127.0.0.1 (the CA's key
# is thrown away once it has signed). Players need the broker's address and the group key, nothing
# per match.
#
#   scripts/broker.sh group  [--dir DIR] [--key KEY]   writes the group's account and ACL into DIR
#                                                      (a fresh key unless one is given, or the one
#                                                      it has) and prints the group key
#   scripts/broker.sh start  [--dir DIR] [--port PORT] [--key KEY] [--bridge-to DIR2]
#                                                      the same, then runs it here; --bridge-to
#                                                      joins it to the broker running in DIR2 (its
#                                                      players and this one's play together)
#   scripts/broker.sh stop   [--dir DIR]
#   scripts/broker.sh key    [--dir DIR]               prints the group key
#   scripts/broker.sh derive CODE                      prints the code and its match id
#   scripts/broker.sh status [--dir DIR]
#
# DIR (default ${TMPDIR:-/tmp}/brontix2-broker) keeps the group key, the account, the ACL, the
# certificates, the log, the pid and the port; clients trust DIR/ca.crt. Without --port a free
# port is picked.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
conf_src="$here/packaging/mosquitto/brontix2.conf"
acl_src="$here/packaging/mosquitto/brontix2.acl"
# Crockford's base 32, as the game's invite codes (src/net/invite.h).
alphabet='0123456789ABCDEFGHJKMNPQRSTVWXYZ'
start_limit_s=10

die() { echo "broker.sh: $*" >&2; exit 1; }
need() { command -v "$1" >/dev/null 2>&1 || die "$1 is not installed (scripts/deps.sh test installs it)"; }

# A code (8 characters) or group key (16) as the game reads it: capitals, no blanks or dashes, O as
# 0 and I or L as 1.
normalize() {
    local c
    c="$(printf '%s' "$1" | tr 'a-z' 'A-Z' | tr -d ' -' | tr 'OIL' '011')"
    [[ "$c" =~ ^[0-9ABCDEFGHJKMNPQRSTVWXYZ]{$2}$ ]] || return 1
    printf '%s' "$c"
}
# The first n hex digits of SHA-256("brontix2 <what> <code>"), as InviteCode::matchId.
derived() { printf 'brontix2 %s %s' "$1" "$2" | sha256sum | cut -c1-"$3"; }
mint() { (set +o pipefail; LC_ALL=C tr -dc "$alphabet" </dev/urandom | head -c "$1"); }
in_fours() { printf '%s\n' "$1" | sed -e 's/..../&-/g' -e 's/-$//'; }

running() {
    [ -f "$dir/pid" ] || return 1
    local pid
    pid="$(cat "$dir/pid")"
    [ -r "/proc/$pid/comm" ] && [ "$(cat "/proc/$pid/comm")" = mosquitto ]
}

make_certs() {
    local ext="$dir/server.ext"
    openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 30 \
        -subj "/CN=Brontix 2 local broker CA" -keyout "$dir/ca.key" -out "$dir/ca.crt" 2>/dev/null
    openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj "/CN=localhost" \
        -keyout "$dir/server.key" -out "$dir/server.csr" 2>/dev/null
    printf '%s\n' 'subjectAltName=DNS:localhost,IP:127.0.0.1' 'basicConstraints=CA:FALSE' \
        'keyUsage=digitalSignature,keyEncipherment' 'extendedKeyUsage=serverAuth' >"$ext"
    openssl x509 -req -in "$dir/server.csr" -CA "$dir/ca.crt" -CAkey "$dir/ca.key" -CAcreateserial \
        -days 30 -extfile "$ext" -out "$dir/server.crt" 2>/dev/null
    # The CA has signed the one certificate it is for: nothing else can be signed with it.
    rm -f "$dir/ca.key" "$dir/ca.srl" "$dir/server.csr" "$ext"
    chmod 600 "$dir/server.key"
}

# The group: its key (kept in DIR/group.key), the account it opens and the ACL. A key given replaces
# the one kept; without one, the kept key stays and a fresh one is made only for a new group.
make_group() {
    need mosquitto_passwd
    mkdir -p "$dir"
    chmod 700 "$dir"
    local k
    if [ -n "$key" ]; then
        k="$(normalize "$key" 16)" || die "not a group key (16 letters and digits): $key"
    elif [ -f "$dir/group.key" ]; then
        k="$(cat "$dir/group.key")"
    else
        k="$(mint 16)"
    fi
    (umask 077; printf '%s\n' "$k" >"$dir/group.key")
    : >"$dir/passwd"
    chmod 600 "$dir/passwd"
    mosquitto_passwd -b "$dir/passwd" brontix2 "$k"
    cp "$acl_src" "$dir/brontix2.acl"
}
group_key() { in_fours "$(cat "$dir/group.key")"; }

# The other broker's account for bridges (user bridge, a password of its own, every Brontix 2
# topic both ways), made once in its folder; it reloads. Prints the password.
bridge_account() {
    local other="$1" password
    [ -f "$other/port" ] && [ -f "$other/pid" ] || die "no broker runs in $other"
    if [ ! -f "$other/bridge.key" ]; then
        (umask 077; mint 32 >"$other/bridge.key")
    fi
    password="$(cat "$other/bridge.key")"
    mosquitto_passwd -b "$other/passwd" bridge "$password"
    grep -q '^user bridge$' "$other/brontix2.acl" || printf '\nuser bridge\ntopic readwrite brontix2/#\n' >>"$other/brontix2.acl"
    local before waited=0
    before="$(grep -c "Reloading config" "$other/mosquitto.log" || true)"
    kill -HUP "$(cat "$other/pid")"
    while [ "$(grep -c "Reloading config" "$other/mosquitto.log" || true)" -le "$before" ] && [ "$waited" -lt 50 ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    printf '%s' "$password"
}

write_conf() {
    {
        sed -e "s|/etc/mosquitto/brontix2/|$dir/|g" -e "s|^listener 8883\$|listener $1 127.0.0.1|" "$conf_src"
        echo "persistence false"
        echo "log_dest file $dir/mosquitto.log"
        printf 'log_type %s\n' error warning notice information
        echo "connection_messages true"
        # Run by root (a test machine), it stays root to read this folder; Debian's own service
        # runs as the mosquitto user instead (docs/network.md).
        [ "$(id -u)" -ne 0 ] || echo "user root"
        if [ -n "$bridge_to" ]; then
            # Every Brontix 2 topic both ways; the sealed messages cross unchanged. No
            # notifications: they are retained, which the broker does not take.
            echo "connection brontix2-bridge"
            echo "address 127.0.0.1:$(cat "$bridge_to/port")"
            echo "remote_username bridge"
            echo "remote_password $bridge_password"
            echo "bridge_cafile $bridge_to/ca.crt"
            echo "topic brontix2/# both 1"
            echo "cleansession true"
            echo "try_private true"
            echo "notifications false"
        fi
    } >"$dir/mosquitto.conf"
}

# Starts on the port; 0 when it listens, 2 when the port is taken, 1 for any other failure.
launch() {
    local port="$1" pid waited=0
    write_conf "$port"
    : >"$dir/mosquitto.log"
    setsid mosquitto -c "$dir/mosquitto.conf" </dev/null >"$dir/mosquitto.out" 2>&1 &
    pid=$!
    while [ "$waited" -lt $((start_limit_s * 10)) ]; do
        if grep -q "running" "$dir/mosquitto.log"; then
            echo "$pid" >"$dir/pid"
            echo "$port" >"$dir/port"
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
        waited=$((waited + 1))
    done
    kill "$pid" 2>/dev/null || true
    cat "$dir/mosquitto.out" >>"$dir/mosquitto.log"
    grep -q "Address already in use" "$dir/mosquitto.log" && return 2
    return 1
}

cmd_start() {
    need mosquitto
    need mosquitto_passwd
    need openssl
    mkdir -p "$dir"
    chmod 700 "$dir"
    ! running || die "a broker runs in $dir already (pid $(cat "$dir/pid")): stop it first"
    [ -f "$dir/server.crt" ] || make_certs
    make_group
    [ -z "$bridge_to" ] || bridge_password="$(bridge_account "$bridge_to")"
    # Many players: one descriptor per connection.
    ulimit -n "$(ulimit -Hn)" 2>/dev/null || true
    local attempt rc
    for attempt in 1 2 3 4 5 6 7 8 9 10; do
        local p="${port:-$((20000 + RANDOM % 30000))}"
        rc=0
        launch "$p" || rc=$?
        if [ "$rc" -eq 0 ]; then
            echo "broker on 127.0.0.1:$p (pid $(cat "$dir/pid")), trusting $dir/ca.crt, group key $(group_key)"
            return 0
        fi
        [ "$rc" -eq 2 ] && [ -z "$port" ] && continue
        break
    done
    tail -n 5 "$dir/mosquitto.log" >&2 || true
    die "the broker did not start"
}

cmd_stop() {
    if ! running; then
        rm -f "$dir/pid"
        echo "no broker runs in $dir"
        return 0
    fi
    local pid waited=0
    pid="$(cat "$dir/pid")"
    kill -TERM "$pid"
    while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt 50 ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    kill -0 "$pid" 2>/dev/null && kill -KILL "$pid"
    rm -f "$dir/pid"
    echo "stopped the broker in $dir"
}

cmd_group() {
    make_group
    group_key
}

cmd_key() {
    [ -f "$dir/group.key" ] || die "no group in $dir: scripts/broker.sh group --dir $dir makes one"
    group_key
}

cmd_derive() {
    [ $# -eq 1 ] || die "usage: broker.sh derive CODE"
    local code
    code="$(normalize "$1" 8)" || die "not an invite code: $1"
    echo "$code $(derived match "$code" 12)"
}

cmd_status() {
    if running; then
        echo "broker on 127.0.0.1:$(cat "$dir/port") (pid $(cat "$dir/pid")), trusting $dir/ca.crt, group key $(group_key)"
    else
        echo "no broker runs in $dir"
        return 1
    fi
}

[ $# -ge 1 ] || die "usage: broker.sh group|start|stop|key|derive|status [--dir DIR] ..."
command="$1"
shift
dir="${TMPDIR:-/tmp}/brontix2-broker"
port=""
key=""
bridge_to=""
bridge_password=""
args=()
while [ $# -gt 0 ]; do
    case "$1" in
        --dir) dir="$2"; shift 2 ;;
        --port) port="$2"; shift 2 ;;
        --key) key="$2"; shift 2 ;;
        --bridge-to) bridge_to="$2"; shift 2 ;;
        *) args+=("$1"); shift ;;
    esac
done
case "$command" in
    group) cmd_group ;;
    start) cmd_start ;;
    stop) cmd_stop ;;
    key) cmd_key ;;
    derive) cmd_derive ${args[@]+"${args[@]}"} ;;
    status) cmd_status ;;
    *) die "unknown command $command" ;;
esac
