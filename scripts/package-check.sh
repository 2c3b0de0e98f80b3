#!/usr/bin/env bash
# Builds the Debian package of a built tree (build/, $BUILD_DIR or the first
# argument) and checks it as an administrator would find it:
#   - lintian reports no error;
#   - dpkg installs it into a scratch dpkg root and removes it without a trace;
#   - the desktop entry validates, each program has its manual page, the
#     change log names the package's version;
#   - the programs run from the unpacked package with the source and build
#     trees hidden (a private mount namespace): --version of each, qsx-sim
#     --help, qsx-module --print-menu, and the installed qsx-sim, started
#     without --data, answers the installed qsxctl.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$(pwd)
build=$(cd "${1:-${BUILD_DIR:-$source_dir/build}}" && pwd)
fail() { echo "package: $*" >&2; exit 1; }
for tool in cpack lintian desktop-file-validate dpkg-deb unshare; do
  command -v "$tool" >/dev/null || fail "$tool is missing (bash scripts/deps.sh installs it)"
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/qsx-package.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && cpack -G DEB -B "$scratch/out") >"$scratch/cpack.log" 2>&1 \
  || { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
deb=$(find "$scratch/out" -maxdepth 1 -name '*.deb' -print -quit)
[ -n "$deb" ] || fail "cpack made no .deb"
package=$(dpkg-deb -f "$deb" Package)
version=$(dpkg-deb -f "$deb" Version)
echo "package: $(basename "$deb")"

lintian --fail-on error "$deb" || fail "lintian reports errors"

# Install and remove with dpkg, in a dpkg root of its own (the libraries it
# depends on are this machine's, so their check is left to apt).
sys="$scratch/sys"
mkdir -p "$sys/var/lib/dpkg/info" "$sys/var/lib/dpkg/updates"
touch "$sys/var/lib/dpkg/status"
dpkg --root="$sys" --force-depends -i "$deb" >"$scratch/dpkg.log" 2>&1 \
  || { cat "$scratch/dpkg.log" >&2; fail "dpkg -i failed"; }
for program in qsx-module qsx-sim qsxctl qsx-viewer; do
  [ -x "$sys/usr/bin/$program" ] || fail "dpkg -i installed no /usr/bin/$program"
done
dpkg --root="$sys" -r "$package" >"$scratch/dpkg.log" 2>&1 \
  || { cat "$scratch/dpkg.log" >&2; fail "dpkg -r failed"; }
left=$(find "$sys" -path "$sys/var" -prune -o ! -type d -print)
[ -z "$left" ] || fail "dpkg -r left files behind: $left"

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/qsx-module.desktop" || fail "the desktop entry is invalid"
[ -f "$root/usr/share/icons/hicolor/scalable/apps/qsx-module.svg" ] || fail "no icon in the hicolor theme"
gzip -cd "$root/usr/share/doc/$package/changelog.gz" | head -n 1 | grep -qF "$package ($version)" \
  || fail "packaging/changelog does not start with $package ($version)"
for program in qsx-module qsx-sim qsxctl qsx-viewer; do
  page="$root/usr/share/man/man1/$program.1.gz"
  [ -f "$page" ] || fail "no manual page $program.1.gz"
  gzip -cd "$page" | grep -q '^\.TH' || fail "$program.1.gz is no manual page"
done

# The programs as installed, with nothing of the trees they came from in reach.
cp scripts/lib/start-sim.sh "$scratch/"
cat >"$scratch/installed.sh" <<'CHECKS'
set -euo pipefail
bin=$1/usr/bin
version=$2
export MIBS= MIBDIRS=/nonexistent
fail() { echo "package: installed: $*" >&2; exit 1; }
for program in qsx-module qsx-sim qsxctl qsx-viewer; do
  [ "$("$bin/$program" --version | head -n 1)" = "$program $version" ] || fail "$program --version"
done
"$bin/qsx-sim" --help | grep -q -- '--data' || fail "qsx-sim --help"
"$bin/qsx-module" --print-menu | grep -q '^Help > About' || fail "qsx-module --print-menu"
# shellcheck source=scripts/lib/start-sim.sh
. "$(dirname "$0")/start-sim.sh"
start_sim package "$bin/qsx-sim"
"$bin/qsxctl" -v 2c "127.0.0.1:$port" get 1.3.6.1.2.1.1.1.0:76 | grep -q 'QSX-5100-XT' \
  || fail "qsxctl reads nothing from the installed qsx-sim's data"
CHECKS
cd "$scratch"
# The build tree's mount first: when it lies in the source tree, the second hides it too.
unshare --map-root-user --mount bash -c \
  'mount -t tmpfs hidden "$1" && mount -t tmpfs hidden "$2" && exec bash "$3/installed.sh" "$4" "$5"' \
  hide "$build" "$source_dir" "$scratch" "$root" "$version" || fail "the installed programs failed"
echo "package: $package $version: lintian clean, installs and removes, runs from its install"
