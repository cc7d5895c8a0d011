#!/usr/bin/env bash
# Installs the Debian packages that Vemra needs to build, test and run,
# only those that are missing. Safe to run again.
#
#   scripts/install-deps.sh [--list] [target...]
#
# Without a target: what building, testing and running need. A target adds
# what only it needs (its list below), so each make target asks for its own.
# --list prints the packages, one a line, and installs nothing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev
  libgl-dev libgtest-dev googletest
  fonts-dejavu-core clang-format openssl
)

# make fuzz: clang, and libFuzzer's runtime with the sanitizers' runtimes,
# which clang only recommends (an install without recommends lacks them).
fuzz_packages=(clang libclang-rt-dev)

list=0
for target in "$@"; do
  case "$target" in
    --list) list=1 ;;
    fuzz) packages+=("${fuzz_packages[@]}") ;;
    *) echo "install-deps.sh: unknown target '$target'" >&2; exit 2 ;;
  esac
done

if [ "$list" -eq 1 ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" apt-get install -y "${missing[@]}"
