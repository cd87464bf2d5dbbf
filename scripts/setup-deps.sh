#!/usr/bin/env bash
# Installs the Debian packages the build needs; does nothing when all are there.
set -euo pipefail

packages=(
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libminizip-dev zlib1g-dev
  libopenjp2-7-dev libgif-dev angelscript-dev libgtest-dev libbenchmark-dev
  libvorbis-dev cmake g++ pkg-config
  fonts-dejavu-core libfreetype-dev libpng-dev
)
# Extra packages a caller needs (for example the content builder's font).
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
