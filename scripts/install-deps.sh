#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Vorlix need, if any is missing.
set -euo pipefail

packages=(
  cmake
  g++
  ninja-build
  qt6-base-dev
  qt6-charts-dev
  libbenchmark-dev
  # libFuzzer and clang's sanitizer runtimes, for the fuzz build
  clang
  libclang-rt-14-dev
  fonts-liberation2
  xvfb
  xauth
  desktop-file-utils
  shared-mime-info
  appstream
  dpkg-dev
  file
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
