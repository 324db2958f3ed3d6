#!/usr/bin/env bash
# Installs the Debian packages in packages.txt that are missing. Used by run.sh and test.sh.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
list="$here/packages.txt"

if [ ! -r /etc/os-release ] || ! grep -qE '^ID=debian' /etc/os-release || ! grep -qE '^VERSION_ID="12"' /etc/os-release; then
  if ! command -v apt-get >/dev/null 2>&1; then
    echo "This game is built on Debian 12. Install the packages listed in packages.txt with your system's" >&2
    echo "package manager, then run: cmake --preset default && cmake --build build" >&2
    exit 1
  fi
  echo "note: this is not Debian 12; trying the Debian package names anyway." >&2
fi

mapfile -t wanted < <(grep -vE '^\s*(#|$)' "$list")
missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
