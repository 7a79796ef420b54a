#!/usr/bin/env bash
# Installs what is missing, builds, makes the media and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
. ./scripts_common.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "play.sh: no display found (DISPLAY and WAYLAND_DISPLAY are unset); start it from a desktop session." >&2
  exit 1
fi
zorvant_install_missing
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORVANT_TESTS=OFF -DZORVANT_BENCH=OFF > /dev/null
cmake --build build/release -j "$(zorvant_jobs)" --target zorvant2
cd build/release/game
exec ./zorvant2 "$@"
