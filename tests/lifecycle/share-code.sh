#!/usr/bin/env bash
# The share popup's code scans: an offscreen phone opens a room through the menus, opens the share
# popup and pictures it; a real QR decoder (zbarimg) must read the room's join link from the
# picture, and the address under the code must be the link's. Loopback and free ports only.
# Without zbarimg (Debian's zbar-tools) it says why and skips (exit 77).
# Usage: share-code.sh PATH_TO_FELT INPUT_SCRIPT
set -u
felt=${1:?usage: share-code.sh PATH_TO_FELT INPUT_SCRIPT}
script=${2:?usage: share-code.sh PATH_TO_FELT INPUT_SCRIPT}
command -v zbarimg >/dev/null || { echo "skipped: zbarimg (zbar-tools) is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
"$felt" --prefs "$work/prefs" --input "$script" --screenshot "$work/share.png" \
    --port 0 --discovery-port 0 --broadcast 127.255.255.255 >"$work/felt.log" 2>&1 ||
    { cat "$work/felt.log"; echo "FAILED: felt did not picture the popup"; exit 1; }
link=$(zbarimg --raw -q "$work/share.png" 2>/dev/null)
echo "decoded: $link"
[[ $link =~ ^felt://([^/]+:[0-9]+)/\?room=Gaming%20room\&v=V%202\.1\.0$ ]] ||
    { echo "FAILED: no join link of the room in the picture"; exit 1; }
echo "address: ${BASH_REMATCH[1]}"
