#!/usr/bin/env bash
# Installs the Debian packages needed to build, test and run Kelvane装修助手, only those that are missing.
set -euo pipefail

packages=(
  qt6-base-dev qt6-webengine-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools
  libgl-dev cmake ninja-build g++ pkg-config ccache mold
  fonts-wqy-microhei xvfb xauth x11-utils qt6-translations-l10n
  libbenchmark-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
