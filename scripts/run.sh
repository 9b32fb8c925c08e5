#!/usr/bin/env bash
# Installs what is missing, builds Vorlix (the program alone, without tests and benchmarks) and
# starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
scripts/build.sh build -DVORLIX_BUILD_TESTS=OFF -DVORLIX_BUILD_BENCH=OFF
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: start Vorlix under a virtual X server with: xvfb-run -a build/app/vorlix"
  exit 1
fi
exec build/app/vorlix
