#!/usr/bin/env bash
# The real network path: a headless host and a playing bot, each in a network namespace of its
# own, joined by a veth pair. They use the default ports and the default broadcast address
# 255.255.255.255, as phones on a LAN do, and must find each other and play. The broadcast never
# reaches this machine's own interfaces: it stays on the veth pair between the two namespaces,
# which this script makes and deletes on every way out.
# Needs root and network namespaces; elsewhere it says why and skips (exit 77).
# Usage: real-network-path.sh PATH_TO_FELT [SECONDS]
set -u
felt=${1:?usage: real-network-path.sh PATH_TO_FELT [SECONDS]}
deadline=${2:-90}

skip() {
    echo "skipped: $*"
    exit 77
}
fail() {
    echo "FAILED: $*"
    for log in "$work"/*.log; do
        echo "--- $(basename "$log")"
        tail -n 30 "$log"
    done
    exit 1
}

[ "$(id -u)" = 0 ] || skip "making network namespaces needs root"
command -v ip >/dev/null || skip "the ip tool (iproute2) is not installed"

work=$(mktemp -d)
host_ns=felt-host-$$
bot_ns=felt-bot-$$
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
    ip netns del "$host_ns" 2>/dev/null
    ip netns del "$bot_ns" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

ip netns add "$host_ns" 2>"$work/netns.err" || skip "cannot make a network namespace: $(cat "$work/netns.err")"
ip netns add "$bot_ns" || fail "cannot make the second namespace"
# Both ends are made inside their namespaces, so no interface appears on the machine itself.
ip link add veth-host netns "$host_ns" type veth peer name veth-bot netns "$bot_ns" || fail "cannot make the veth pair"
setup() {  # namespace, interface, address
    ip -n "$1" link set lo up &&
        ip -n "$1" addr add "$3/24" dev "$2" &&
        ip -n "$1" link set "$2" up &&
        ip -n "$1" route add default dev "$2"  # or 255.255.255.255 is unreachable
}
setup "$host_ns" veth-host 10.77.0.1 || fail "cannot set up $host_ns"
setup "$bot_ns" veth-bot 10.77.0.2 || fail "cannot set up $bot_ns"

export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
ip netns exec "$host_ns" "$felt" --headless --host --room "Namespace room" --name Host >"$work/host.log" 2>&1 &
pids+=($!)
ip netns exec "$bot_ns" "$felt" --headless --join --bot --name Robot --color Purple >"$work/bot.log" 2>&1 &
pids+=($!)

# Played: the host saw the bot join and then wrote three of its moves into the history.
for ((tenth = 0; tenth < deadline * 10; ++tenth)); do
    if grep -q "^Robot joined the game.$" "$work/host.log" &&
        [ "$(grep "^Robot " "$work/host.log" | grep -vc "joined the game")" -ge 3 ]; then
        grep -q "Joining \"Namespace room\" at tcp4://10.77.0.1:7777" "$work/bot.log" ||
            fail "the bot did not join the host's address on the default port"
        echo "the bot found the room over the veth pair and played:"
        grep "^Robot " "$work/host.log" | head -n 5
        exit 0
    fi
    for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null || fail "a phone stopped early"; done
    sleep 0.1
done
fail "no game within $deadline seconds"
