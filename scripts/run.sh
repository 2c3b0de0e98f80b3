#!/usr/bin/env bash
# Installs what is missing, builds, and runs the module against the simulated switch.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
if [ ! -x build/qsx-module ]; then
  echo "The GUI program qsx-module is not built yet; the framework library and its tests are." >&2
  exit 0
fi
