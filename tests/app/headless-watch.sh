#!/usr/bin/env bash
# Headless watchers, as real processes on loopback (ports of the system's choice): a watcher of a
# room with a bot prints the census as any phone does, counted among the watchers and seated
# nowhere, and moves nothing; a room hosted with --no-watchers turns a watcher away with its reason
# and a non-zero exit status.
#   headless-watch.sh FELT
set -u
felt=$1
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
work=$(mktemp -d)
handshake=$((RANDOM * 32768 + RANDOM + 1))
network=(--broadcast 127.255.255.255 --handshake "$handshake")
pids=()
failures=0
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    [ "$failures" -gt 0 ] && for log in "$work"/*.log; do echo "--- $(basename "$log")"; tail -n 12 "$log"; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { failures=$((failures + 1)); echo "FAILED: $*"; }
await() {  # file, seconds, pattern
    local tenth
    for ((tenth = 0; tenth < $2 * 10; ++tenth)); do
        grep -q -- "$3" "$1" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}
port=
host() {  # log, flags...: starts a host and sets $port to where it listens
    local log=$1
    shift
    "$felt" --headless --host --name Host --port 0 --discovery-port 0 --table-file "$work/$log.felt-room" \
        "${network[@]}" "$@" >"$work/$log.log" 2>&1 &
    pids+=($!)
    await "$work/$log.log" 20 "^Hosting" || { fail "the host did not start"; exit 1; }
    port=$(sed -n 's/^Hosting .* on port \([0-9]*\), found on UDP port .*$/\1/p' "$work/$log.log")
}

host open --status-every 1
"$felt" --headless --join --bot --name Robot --address "127.0.0.1:$port" "${network[@]}" >"$work/bot.log" 2>&1 &
pids+=($!)
"$felt" --headless --join --watch --name Eve --address "127.0.0.1:$port" --status-every 1 "${network[@]}" \
    >"$work/watcher.log" 2>&1 &
pids+=($!)
census="^Census: players 2 (Host [^,]*, Robot [^)]*), watchers 1, deck"
await "$work/open.log" 30 "$census" || fail "the host does not count the watcher beside its two players"
await "$work/watcher.log" 30 "$census" || fail "the watcher prints no census of the table it watches"
grep -q "^Eve joined" "$work/open.log" && fail "the watcher took a seat"
sleep 3  # the bot plays; the watcher may not
grep -q "^Refused" "$work/open.log" && fail "the watcher sent commands: $(grep -m1 "^Refused" "$work/open.log")"
last=$(grep "^Census:" "$work/open.log" | tail -n 1)
case "$last" in *"table sound") ;; *) fail "the table is not sound: $last" ;; esac

host closed --no-watchers
"$felt" --headless --join --watch --address "127.0.0.1:$port" "${network[@]}" >"$work/refused.log" 2>&1
status=$?
[ "$status" -ne 0 ] || fail "a watcher turned away exits with status 0"
[ "$(tail -n 1 "$work/refused.log")" = "This room takes no watchers." ] ||
    fail "the refusal does not end on its reason: $(tail -n 1 "$work/refused.log")"
echo "watched: $(grep "^Census:" "$work/watcher.log" | tail -n 1); refused with status $status"
exit $((failures > 0))
