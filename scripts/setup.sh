#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, test and run the client.
# Idempotent: does nothing (and needs no network) when every package is present.
set -euo pipefail
pkgs=(
  build-essential cmake ninja-build pkg-config libsodium-dev zlib1g-dev
  qt6-base-dev qt6-svg-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  python3 python3-pyftpdlib curl
  xvfb xauth x11-utils imagemagick fonts-dejavu-core
  desktop-file-utils libxcb1-dev
)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}" >&2
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
