#!/usr/bin/env bash
# A headless host asked by SIGUSR2 hands its room to the player seated longest and exits: that
# bot hosts the room from then on and keeps playing, the two other bots come back to their seats
# there with their tokens, and every one of them reads who hosts the room now. A first SIGUSR2,
# while Bot1 is stopped (SIGSTOP), fails: the host says so and keeps the room, and Bot1, let go
# on, takes its seat back there. Bot3 is stopped
# (SIGSTOP) through that hand-over, away in its grace: let go on again, it finds the room at its
# new host by a search and takes its seat back there. Real processes on loopback, ports of the
# system's choice. Then Bot1, stopped with SIGTERM, hands the room on to Bot2
# (--hand-over-on-exit), and Bot3 follows again.
#   hand-over.sh FELT
set -u
felt=$1
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
work=$(mktemp -d)
handshake=$((RANDOM * 32768 + RANDOM + 1))
network=(--broadcast 127.255.255.255 --handshake "$handshake" --seat-grace 60 --peer-timeout 5 --bind 127.0.0.1)
pids=()
failures=0
cleanup() {
    for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null; done
    wait 2>/dev/null
    [ "$failures" -gt 0 ] && for log in "$work"/*.log; do echo "--- $(basename "$log")"; tail -n 15 "$log"; done
    rm -rf "$work"
}
trap cleanup EXIT
fail() { failures=$((failures + 1)); echo "FAILED: $*"; }
await() {  # file, seconds, pattern, [count]
    local tenth
    for ((tenth = 0; tenth < $2 * 10; ++tenth)); do
        [ "$(grep -c -- "$3" "$1" 2>/dev/null)" -ge "${4:-1}" ] && return 0
        sleep 0.1
    done
    return 1
}

"$felt" --headless --host --bot --name Host --port 0 --discovery-port 0 "${network[@]}" >"$work/host.log" 2>&1 &
host=$!
pids+=("$host")
await "$work/host.log" 20 "^Hosting" || { fail "the host did not start"; exit 1; }
udp_port=$(sed -n 's/^Hosting .* on port \([0-9]*\), found on UDP port \([0-9]*\)$/\2/p' "$work/host.log")
colours=("Red" "Green" "Blue")
for i in 1 2 3; do
    "$felt" --headless --join --bot --name "Bot$i" --color "${colours[$((i - 1))]}" --discovery-port "$udp_port" \
        --hand-over-on-exit "${network[@]}" >"$work/bot$i.log" 2>&1 &
    pids+=($!)
    await "$work/host.log" 30 "^Bot$i joined the game.$" || fail "Bot$i never joined"
done
sleep 3  # they play

# Bot1, seated longest, is stopped as it is chosen: the room stays with the host, which goes on.
kill -STOP "${pids[1]}"
kill -USR2 "$host"
await "$work/host.log" 20 "^The table could not be handed over: the room stays on this phone.$" ||
    fail "the host did not say that the hand-over to a stopped Bot1 failed"
kill -0 "$host" 2>/dev/null || fail "the host did not keep its room after a failed hand-over"
kill -CONT "${pids[1]}"
await "$work/host.log" 20 "took back the seat" || fail "Bot1 did not take its seat back at the host"
grep -q "Connection lost\|Disconnected" "$work/bot1.log" && fail "Bot1 gave up after the failed hand-over"

kill -STOP "${pids[3]}"
await "$work/host.log" 15 "keeps his seat" 2 || fail "the host did not keep the seat of the stopped Bot3"

handed=$(date +%s.%N)
kill -USR2 "$host"
for ((tenth = 0; tenth < 100; ++tenth)); do kill -0 "$host" 2>/dev/null || break; sleep 0.1; done
wait "$host" 2>/dev/null
code=$?
[ "$code" = 0 ] || fail "the old host did not exit cleanly after handing over (exit $code)"
# Bot1 joined first: it is seated longest.
await "$work/bot1.log" 10 "^Hosting .* handed over, on port" || { fail "Bot1 did not take the room over"; exit 1; }
if await "$work/bot1.log" 10 "took back the seat" 1; then
    echo "Bot2 seated at Bot1 $(awk -v a="$handed" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')s after the signal"
else
    fail "Bot2 did not take its seat back at Bot1"
fi
woken=$(date +%s.%N)
kill -CONT "${pids[3]}"
if await "$work/bot1.log" 30 "took back the seat" 2; then
    echo "Bot3, away through the hand-over, seated at Bot1 $(awk -v a="$woken" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')s after it went on"
else
    fail "Bot3 did not find its room at Bot1"
fi
for i in 1 2 3; do
    await "$work/bot$i.log" 10 "^Bot1 now hosts the room.$" || fail "Bot$i was not told who hosts now"
done
for i in 2 3; do grep -q "Connection lost\|Disconnected" "$work/bot$i.log" && fail "Bot$i gave up"; done
await "$work/bot1.log" 5 "^Host was disconnected.$" || fail "the old host's seat was not let go"
# The game goes on at the new host: the bots still move, and a census tells three players.
moves=$(grep -c "^Bot[23] " "$work/bot1.log")
sleep 3
[ "$(grep -c "^Bot[23] " "$work/bot1.log")" -gt "$moves" ] || fail "no bot played at the new host"
kill -USR1 "${pids[1]}"
await "$work/bot1.log" 5 "^Census: players 3 " || fail "the new host does not seat three players: $(grep "^Census" "$work/bot1.log" | tail -n 1)"
echo "handed over: $(grep "^Hosting .* handed over" "$work/bot1.log"); $(grep "^Census" "$work/bot1.log" | tail -n 1)"

# Stopped, the new host hands the room on before it exits: the seat kept longest is Bot2's.
kill -TERM "${pids[1]}"
for ((tenth = 0; tenth < 150; ++tenth)); do kill -0 "${pids[1]}" 2>/dev/null || break; sleep 0.1; done
wait "${pids[1]}" 2>/dev/null
code=$?
[ "$code" = 0 ] || fail "Bot1 did not exit cleanly after handing the room on (exit $code)"
await "$work/bot2.log" 10 "^Hosting .* handed over, on port" || fail "Bot2 did not take the room over from Bot1"
await "$work/bot2.log" 10 "took back the seat" 1 || fail "Bot3 did not take its seat back at Bot2"
await "$work/bot3.log" 10 "^Bot2 now hosts the room.$" || fail "Bot3 was not told that Bot2 hosts now"
grep -q "Connection lost\|Disconnected" "$work/bot3.log" && fail "Bot3 gave up"
if grep -l -E "ERROR: AddressSanitizer|runtime error:" "$work"/*.log >/dev/null 2>&1; then
    fail "a sanitizer reported"
fi
[ "$failures" = 0 ] && echo "hand-over: passed"
[ "$failures" = 0 ]
