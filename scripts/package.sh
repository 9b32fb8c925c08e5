#!/usr/bin/env bash
# Installs what is missing, builds Vorlix and makes its Debian package in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
cpack --config build/CPackConfig.cmake -G DEB -B build
