#!/usr/bin/env bash
# Installs what is missing, builds, and opens the module against the simulated
# switch (qsx-sim on a free loopback port with changing links). Closing the
# window stops the simulator.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Only what the session runs; scripts/test.sh builds the tests.
cmake --build build -j "$(nproc)" --target qsx-module qsx-sim
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${CI:-}" ]; then
  echo "run: no display here; showing the module on a virtual display instead and saving a picture of it." >&2
  bash scripts/screenshot.sh "$(pwd)/build/main-window.png"
  exit 0
fi
exec bash scripts/demo-session.sh
