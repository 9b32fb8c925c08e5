#!/usr/bin/env bash
# Installs what is missing, builds Vorlix and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: start Vorlix under a virtual X server with: xvfb-run -a build/app/vorlix"
  exit 1
fi
exec build/app/vorlix
