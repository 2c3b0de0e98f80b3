#!/usr/bin/env bash
# Starts the simulated switch (qsx-sim) on a free loopback port with changing
# links and opens the module (qsx-module) against it. Closing the module's
# window stops the simulator. Expects a built tree (build/ or $BUILD_DIR).
# Further arguments go to the module (for example --open "Help > About").
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${BUILD_DIR:-$root/build}
sim="$build/sim/qsx-sim"
module="$build/qsx-module"

if [ -n "${CI:-}" ] || { [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; }; then
  echo "demo: no display, so the module is not opened (run this on a desktop, or see docs/shell.md)." >&2
  exit 0
fi
for program in "$sim" "$module"; do
  [ -x "$program" ] || { echo "demo: $program is not built" >&2; exit 1; }
done

# shellcheck source=scripts/lib/start-sim.sh
. scripts/lib/start-sim.sh
# shellcheck disable=SC2086
start_sim demo "$sim" --live-links ${QSX_DEMO_SIM_OPTIONS:-}
echo "demo: qsx-sim listening on udp:127.0.0.1:$port"

# The module finds the agent's port in the per-device file of its address,
# in the configuration directory that the registry file names.
mkdir -p "$work/conf"
printf '[Program Information]\r\nAgentPort=%s\r\nVersion=1\r\nSecurityModel=2\r\nSecurityLevel=0\r\nAuthProtocol=0\r\nPrivProtocol=0\r\n' \
  "$port" >"$work/conf/127.0.0.1.cfg"
printf '[SOFTWARE\\Korvane\\Talmor5.1\\MibFile]\nPath="%s/conf/"\n' "$work" >"$work/registry.ini"

cd "$work"   # the SNMP engine's boot counter file goes here
QSX_MODULE_REGISTRY="$work/registry.ini" "$module" /I127.0.0.1 /Rtarnup /Wkelvoss "$@"
