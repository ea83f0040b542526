# Shared set-up of scripts/play and scripts/test: install the missing Debian packages,
# then configure and build one CMake build type. Sourced, not run.

FELT_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

felt_install_packages() {
  local wanted missing=()
  wanted=$(grep -v -E '^\s*(#|$)' "$FELT_ROOT/scripts/packages.txt")
  for pkg in $wanted; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
}

# felt_build TYPE [TARGET...]: configures build/<type> (Debug or Release) and builds the targets
# named, or everything.
felt_build() {
  local type=$1 dir
  shift
  dir="$FELT_ROOT/build/$(echo "$type" | tr '[:upper:]' '[:lower:]')"
  cmake -S "$FELT_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" >/dev/null
  if [ $# -gt 0 ]; then
    cmake --build "$dir" --parallel "$(nproc)" --target "$@"
  else
    cmake --build "$dir" --parallel "$(nproc)"
  fi
  FELT_BUILD_DIR=$dir
}
