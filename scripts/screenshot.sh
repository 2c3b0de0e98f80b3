#!/usr/bin/env bash
# Takes docs/main-window.png: the module's main window with the live front
# panel of the simulated switch, rendered on a virtual X display (Xvfb).
# Expects a built tree (build/ or $BUILD_DIR); needs xvfb-run (scripts/deps.sh).
#   scripts/screenshot.sh [OUT.png] [module arguments, e.g. --open "MENU > PATH"]
# With --open the picture is of the view or dialog that the entry opens.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-$(pwd)/docs/main-window.png}
[ $# -gt 0 ] && shift
unset QT_QPA_PLATFORM
QSX_MODULE_SCREENSHOT="$out" QSX_MODULE_SCREENSHOT_DELAY=${QSX_MODULE_SCREENSHOT_DELAY:-7000} \
QSX_DEMO_SIM_OPTIONS="--seed 5100" \
  xvfb-run -a -s "-screen 0 1024x768x24" bash scripts/demo-session.sh "$@"
echo "wrote $out"
