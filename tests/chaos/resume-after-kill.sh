#!/usr/bin/env bash
# A headless host killed with SIGKILL in the middle of a game and started again with --resume
# while its five bots wait in their seat grace: every bot is back in its seat within 5 s of the
# restart, the table comes back with the same per-owner card counts, the room is found by a search
# again, and a damaged or truncated table file is refused with one line. Real processes on
# loopback, ports of the system's choice.
#   resume-after-kill.sh FELT
set -u
felt=$1
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
work=$(mktemp -d)
handshake=$((RANDOM * 32768 + RANDOM + 1))
network=(--broadcast 127.255.255.255 --handshake "$handshake" --seat-grace 60)
table=$work/room.felt-room
pids=()
failures=0
cleanup() {
    for pid in "${pids[@]}"; do kill -CONT "$pid" 2>/dev/null; kill -9 "$pid" 2>/dev/null; done
    wait 2>/dev/null
    [ "$failures" -gt 0 ] && for log in "$work"/*.log; do echo "--- $(basename "$log")"; tail -n 12 "$log"; done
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
table_part() { sed 's/^Census: .*), watchers [0-9]*, deck/deck/'; }

"$felt" --headless --host --name Host --port 0 --discovery-port 0 --table-file "$table" "${network[@]}" \
    >"$work/host.log" 2>&1 &
host=$!
pids+=("$host")
await "$work/host.log" 20 "^Hosting" || { fail "the host did not start"; exit 1; }
tcp_port=$(sed -n 's/^Hosting .* on port \([0-9]*\), found on UDP port \([0-9]*\)$/\1/p' "$work/host.log")
udp_port=$(sed -n 's/^Hosting .* on port \([0-9]*\), found on UDP port \([0-9]*\)$/\2/p' "$work/host.log")
colours=("Red" "Green" "Blue" "Pink" "Yellow")
bots=()
for i in 1 2 3 4 5; do
    "$felt" --headless --join --bot --name "Bot$i" --color "${colours[$((i - 1))]}" --discovery-port "$udp_port" \
        "${network[@]}" >"$work/bot$i.log" 2>&1 &
    bots+=($!)
    pids+=($!)
done
for i in 1 2 3 4 5; do await "$work/host.log" 30 "^Bot$i joined the game.$" || fail "Bot$i never joined"; done
sleep 4  # the bots play

# The bots are held still, so that the table stands while the host dies; its last save is at
# most a second after the last change.
for pid in "${bots[@]}"; do kill -STOP "$pid"; done
sleep 1.5
kill -USR1 "$host"
await "$work/host.log" 5 "^Census:" || fail "the host printed no census"
before=$(grep "^Census:" "$work/host.log" | tail -n 1 | table_part)
kill -9 "$host"
wait "$host" 2>/dev/null
[ -f "$table" ] || { fail "the killed host left no table file"; exit 1; }
[ "$(stat -c %a "$table")" = 600 ] || fail "the table file is readable by others: $(stat -c %a "$table")"
echo "killed the host mid-game: $before; table file $(stat -c %s "$table") bytes"
for pid in "${bots[@]}"; do kill -CONT "$pid"; done

# Damaged files are refused whole, with one line, and nothing listens.
head -c "$(($(stat -c %s "$table") / 2))" "$table" >"$work/truncated.felt-room"
cp "$table" "$work/damaged.felt-room"
printf '\x55' | dd of="$work/damaged.felt-room" bs=1 seek=100 conv=notrunc status=none
printf 'not a table at all\n' >"$work/foreign.felt-room"
for kind in truncated damaged foreign; do
    timeout 10 "$felt" --headless --host --resume --table-file "$work/$kind.felt-room" "${network[@]}" \
        >"$work/$kind.out" 2>"$work/$kind.err"
    code=$?
    lines=$(wc -l <"$work/$kind.err")
    if [ "$code" != 1 ] || [ "$lines" != 1 ] || ! grep -q "^felt: cannot resume from" "$work/$kind.err" ||
        grep -q "^Resumed" "$work/$kind.out"; then
        fail "a $kind file was not refused with one line (exit $code): $(head -c 300 "$work/$kind.err")"
    else
        echo "$kind file refused: $(cat "$work/$kind.err")"
    fi
done

restart=$(date +%s.%N)
"$felt" --headless --host --resume --table-file "$table" --discovery-port 0 "${network[@]}" >"$work/resumed.log" 2>&1 &
host=$!
pids+=("$host")
await "$work/resumed.log" 10 "^Resumed" || { fail "the host did not resume"; exit 1; }
grep -q "on port $tcp_port with 6 players" "$work/resumed.log" || fail "not resumed on port $tcp_port: $(grep "^Resumed" "$work/resumed.log")"
after=$(grep "^Census:" "$work/resumed.log" | head -n 1 | table_part)
[ "$after" = "$before" ] || fail "the table came back as \"$after\", not \"$before\""
if await "$work/resumed.log" 5 "took back the seat" 5; then
    echo "all 5 bots back in their seats $(awk -v a="$restart" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')s after the restart"
else
    fail "only $(grep -c "took back the seat" "$work/resumed.log") of 5 bots were back within 5 s"
fi
for i in 1 2 3 4 5; do
    grep -q "^Bot$i is back with his cards.$" "$work/resumed.log" || fail "Bot$i did not come back as himself"
    grep -q "Connection lost" "$work/bot$i.log" && fail "Bot$i gave up"
done
grep -q "^The room was resumed.$" "$work/resumed.log" || fail "the history does not tell the resume"
# The resumed room is advertised again: a phone that searches finds it and joins.
resumed_udp=$(sed -n 's/^Resumed .* found on UDP port \([0-9]*\)$/\1/p' "$work/resumed.log")
# Every phone here shares 127.0.0.1, and the host takes five connections a second from one
# address: the bots that just came back have had this second's.
sleep 1
"$felt" --headless --join --name Fresh --discovery-port "$resumed_udp" "${network[@]}" >"$work/fresh.log" 2>&1 &
pids+=($!)
await "$work/resumed.log" 20 "^Fresh joined the game.$" || fail "no phone found the resumed room by searching"
if grep -l -E "ERROR: AddressSanitizer|runtime error:" "$work"/*.log "$work"/*.err >/dev/null 2>&1; then
    fail "a sanitizer reported"
fi
kill -INT "$host"
wait "$host" 2>/dev/null
[ -f "$table" ] && fail "a room closed on purpose kept its file"
[ "$failures" = 0 ] && echo "resume after kill: passed"
[ "$failures" = 0 ]
