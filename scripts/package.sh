#!/usr/bin/env bash
# Installs what is missing, builds Vorlix (the program alone, without tests and benchmarks) and
# makes its Debian package in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh package
scripts/build.sh build -DVORLIX_BUILD_TESTS=OFF -DVORLIX_BUILD_BENCH=OFF
cpack --config build/CPackConfig.cmake -G DEB -B build
