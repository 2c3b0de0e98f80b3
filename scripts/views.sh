#!/usr/bin/env bash
# Reads every generic view (as listed by `qsxctl views`) from the simulated
# switch with `qsxctl view` and fails when a view exits non-zero or prints
# nothing. Starts qsx-sim on a free loopback port and stops it again.
# Expects a built tree (build/ or $BUILD_DIR, or the programs as arguments):
#   scripts/views.sh [QSXCTL QSX-SIM]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-$(pwd)/build}
qsxctl=${1:-$build/cli/qsxctl}
sim=${2:-$build/sim/qsx-sim}
for program in "$qsxctl" "$sim"; do
  [ -x "$program" ] || { echo "views: $program is not built" >&2; exit 1; }
done

# shellcheck source=scripts/lib/start-sim.sh
. scripts/lib/start-sim.sh
start_sim views "$sim"

"$qsxctl" views >"$work/views"
total=0
failed=0
while IFS= read -r path; do
  [ -n "$path" ] || continue
  total=$((total + 1))
  status=0
  "$qsxctl" -v 2c "127.0.0.1:$port" view "$path" >"$work/out" 2>"$work/err" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "FAIL $path: exit $status: $(head -c 400 "$work/err")" >&2
    failed=$((failed + 1))
  elif [ ! -s "$work/out" ]; then
    echo "FAIL $path: empty output" >&2
    failed=$((failed + 1))
  fi
done <"$work/views"

if [ "$total" -eq 0 ]; then
  echo "views: qsxctl lists no view" >&2
  exit 1
fi
echo "views: $((total - failed)) of $total views read from qsx-sim"
[ "$failed" -eq 0 ]
