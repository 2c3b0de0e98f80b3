#!/usr/bin/env bash
# Takes docs/panel-tooltip.png and docs/menu-search.png: the front panel's
# port tooltip and the menu search against the simulated switch, on a
# virtual X display (xvfb-run; scripts/deps.sh). Needs build/ with
# shell_tst_mainwin and qsx-sim built.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
unset QT_QPA_PLATFORM
KV_DOC_PICTURES="$(pwd)/docs" MIBS= MIBDIRS=/nonexistent \
  xvfb-run -a -s "-screen 0 1024x768x24" "$build/tests/shell_tst_mainwin" docPictures
echo "wrote docs/panel-tooltip.png docs/menu-search.png"
