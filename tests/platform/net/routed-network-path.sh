#!/usr/bin/env bash
# Rooms past one network: three network namespaces, a host's subnet and a player's subnet routed
# through a third that forwards between them (IPv4 and IPv6) and lets no broadcast across. A
# headless host listens on every address of its namespace; in the player's namespace a bot joins
# it by its IPv4 address and plays, a second phone joins by its IPv6 address, a phone that only
# searches the network never finds it, and a phone sent to an address where nobody is gives up
# within 5 seconds. Everything stays inside the namespaces, which this script makes and deletes
# on every way out.
# Needs root and network namespaces; elsewhere it says why and skips (exit 77).
# Usage: routed-network-path.sh PATH_TO_FELT [SECONDS]
set -u
felt=${1:?usage: routed-network-path.sh PATH_TO_FELT [SECONDS]}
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
host_ns=felt-rhost-$$
router_ns=felt-router-$$
player_ns=felt-rplayer-$$
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
    for ns in "$host_ns" "$router_ns" "$player_ns"; do ip netns del "$ns" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

ip netns add "$host_ns" 2>"$work/netns.err" || skip "cannot make a network namespace: $(cat "$work/netns.err")"
ip netns add "$router_ns" || fail "cannot make the router's namespace"
ip netns add "$player_ns" || fail "cannot make the player's namespace"
# Both ends of each pair are made inside their namespaces: nothing appears on the machine itself.
ip link add veth-h netns "$host_ns" type veth peer name veth-rh netns "$router_ns" || fail "cannot make the host's link"
ip link add veth-p netns "$player_ns" type veth peer name veth-rp netns "$router_ns" || fail "cannot make the player's link"
up() {  # namespace, interface, IPv4/len, IPv6/len
    ip -n "$1" link set lo up &&
        ip -n "$1" addr add "$3" dev "$2" &&
        ip -n "$1" -6 addr add "$4" dev "$2" nodad &&
        ip -n "$1" link set "$2" up
}
up "$host_ns" veth-h 10.78.1.2/24 fd00:78:1::2/64 || fail "cannot set up $host_ns"
up "$router_ns" veth-rh 10.78.1.1/24 fd00:78:1::1/64 || fail "cannot set up the router's host side"
up "$router_ns" veth-rp 10.78.2.1/24 fd00:78:2::1/64 || fail "cannot set up the router's player side"
up "$player_ns" veth-p 10.78.2.2/24 fd00:78:2::2/64 || fail "cannot set up $player_ns"
ip -n "$host_ns" route add default via 10.78.1.1 && ip -n "$host_ns" -6 route add default via fd00:78:1::1 &&
    ip -n "$player_ns" route add default via 10.78.2.1 && ip -n "$player_ns" -6 route add default via fd00:78:2::1 ||
    fail "cannot set the routes"
ip netns exec "$router_ns" sysctl -qw net.ipv4.ip_forward=1 net.ipv6.conf.all.forwarding=1 ||
    fail "cannot make the router forward"

export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
run() {  # namespace, log name, arguments...
    local ns=$1 log=$2
    shift 2
    ip netns exec "$ns" "$felt" "$@" >"$work/$log.log" 2>&1 &
    pids+=($!)
}
run "$host_ns" host --headless --host --bind :: --room "Routed room" --players 4 --name Host
sleep 1
run "$player_ns" searcher --headless --join --name Searcher
run "$player_ns" robot --headless --address 10.78.1.2:7777 --bot --name Robot --color Purple
run "$player_ns" v6 --headless --address "[fd00:78:1::2]:7777" --name Six --color Blue

# Nobody listens there: the phone gives up within the bound and says so.
start=$(date +%s%N)
ip netns exec "$player_ns" "$felt" --headless --address 10.78.1.99:7777 --name Lost >"$work/dead.log" 2>&1
status=$?
took_ms=$((($(date +%s%N) - start) / 1000000))
[ "$status" != 0 ] || fail "joining an address where nobody is ended with status 0"
grep -q "^Cannot join the room at 10.78.1.99:7777: The room could not be reached." "$work/dead.log" ||
    fail "joining an address where nobody is did not say why"
((took_ms < 6500)) || fail "giving up on an address where nobody is took $took_ms ms"

for ((tenth = 0; tenth < deadline * 10; ++tenth)); do
    if grep -q "^Robot joined the game.$" "$work/host.log" && grep -q "^Six joined the game.$" "$work/host.log" &&
        [ "$(grep "^Robot " "$work/host.log" | grep -vc "joined the game")" -ge 3 ]; then
        grep -q "Joining" "$work/searcher.log" && fail "the search found a room on another network"
        grep -q "Searching for a room" "$work/searcher.log" || fail "the searching phone did not search"
        echo "the bot joined across the router by address and played; IPv6 joined; the search found nothing;"
        echo "a dead address gave up after $took_ms ms:"
        grep "^Robot " "$work/host.log" | head -n 5
        exit 0
    fi
    for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null || fail "a phone stopped early"; done
    sleep 0.1
done
fail "no game within $deadline seconds"
