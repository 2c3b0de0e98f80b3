#!/usr/bin/env bash
# Reads every generic view (as listed by `qsxctl views`) from the simulated
# switch with `qsxctl view` and fails when a view exits non-zero, prints
# nothing, or shows a list (or a list page, by `qsxctl describe`) with its
# header and no row, unless the list is one of those the simulator holds no
# row of (below). Starts qsx-sim on a free loopback port and stops it again.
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

# Lists that are empty on the simulated switch as on a fresh one, as
# "PATH" or, for a page of a paged view, "PATH [PAGE CAPTION]". None today:
# the simulator's data holds rows for every list of the catalogue (which
# tests/catalogue/tst_viewcatalogue.cpp requires as well).
empty_lists=(
)

# The list pages of the view output on standard input that show no row, one
# "[caption]" (or "" for a view without pages) a line. $1: the page forms in
# order ("editor list ..."), $2: 1 for a paged view.
empty_list_pages() {
  awk -F'\t' -v forms="$1" -v paged="$2" '
    BEGIN { n = split(forms, form, " "); page = paged ? 0 : 1 }
    paged && NF == 1 && /^\[.*\]$/ { caption[++page] = $0; next }
    { lines[page]++ }
    END {
      for (p = 1; p <= n; p++)
        if (form[p] == "list" && lines[p] < 2)
          print caption[p]
    }'
}

is_empty_list() {
  local wanted=$1 known
  for known in "${empty_lists[@]}"; do
    [ "$known" = "$wanted" ] && return 0
  done
  return 1
}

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
  else
    "$qsxctl" describe "$path" >"$work/describe"
    forms=$(awk -F'\t' '$1 == "page" { printf "%s ", $2 }' "$work/describe")
    paged=$(awk -F'\t' '$1 == "form" { print ($2 == "pages") ? 1 : 0 }' "$work/describe")
    while IFS= read -r caption; do
      name=$path${caption:+ $caption}
      if ! is_empty_list "$name"; then
        echo "FAIL $name: a list with no row" >&2
        failed=$((failed + 1))
      fi
    done < <(empty_list_pages "$forms" "$paged" <"$work/out")
  fi
done <"$work/views"

if [ "$total" -eq 0 ]; then
  echo "views: qsxctl lists no view" >&2
  exit 1
fi
echo "views: $((total - failed)) of $total views read from qsx-sim"
[ "$failed" -eq 0 ]
