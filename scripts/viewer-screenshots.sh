#!/usr/bin/env bash
# Takes the table viewer's pictures for docs/viewer.md against the simulated
# switch on a virtual X display: IF Counters with ports 1, 2 and 25 plotted
# (docs/viewer-if-counters.png) and the forwarding table
# (docs/viewer-forwarding.png). Expects a built tree (build/ or $BUILD_DIR)
# with qsx-viewer; needs xvfb-run (scripts/deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=${BUILD_DIR:-$root/build}
sim="$build/sim/qsx-sim"
viewer="$build/qsx-viewer"
for program in "$sim" "$viewer"; do
  [ -x "$program" ] || { echo "viewer-screenshots: $program is not built" >&2; exit 1; }
done
# shellcheck source=scripts/lib/start-sim.sh
. scripts/lib/start-sim.sh
start_sim viewer "$sim" --seed 5100
unset QT_QPA_PLATFORM
shoot() {
  local out=$1
  shift
  xvfb-run -a -s "-screen 0 1280x900x24" "$viewer" /I127.0.0.1 /Rtarnup /Wkelvoss "/t$port" /v1 "$@" \
    --screenshot "$out"
  echo "wrote $out"
}
shoot "$root/docs/viewer-if-counters.png" /TMIB_IFCounters --interval 1 --select 1,2,25 --screenshot-reads 20
shoot "$root/docs/viewer-forwarding.png" /TBridge_Forwarding --interval 1
