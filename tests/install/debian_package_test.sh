#!/usr/bin/env bash
# Makes the Debian package of the build: lintian finds no error, its library dependencies are found, it
# installs into a throw-away root (dpkg --root, or dpkg -x when not root), the game runs from the installed
# files, and removing it leaves nothing behind.
# Usage: debian_package_test.sh BUILD_DIR VERSION BINDIR
set -euo pipefail
build=$1 version=$2 bindir=$3
source "$(dirname "$0")/play_installed.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
debs=("$work"/package/*.deb)
deb=${debs[0]}

# The package preset installs the game into /usr/games, where Debian wants the executables of its games;
# builds that keep the usual bin/ have lintian let that pass.
suppressed=()
if [[ "$bindir" != games ]]; then
  suppressed=(--suppress-tags package-section-games-but-contains-no-game)
fi
TMPDIR="$work" lintian --fail-on error "${suppressed[@]}" "$deb"
depends=$(dpkg-deb --field "$deb" Depends)
if [[ "$depends" != *libsdl2-2.0* || "$depends" != *libpng16* || "$depends" != *fonts-sil-andika* ]]; then
  echo "dependencies not found from the libraries: $depends" >&2
  exit 1
fi

root=$work/root
if [[ $(id -u) -eq 0 ]]; then
  mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
  touch "$root/var/lib/dpkg/status"
  # The throw-away root holds none of the dependencies; the machine running the test has them.
  dpkg --root="$root" --force-depends --install "$deb" >/dev/null
  play_installed "$root/usr" "$version" "$work" "$bindir"
  dpkg --root="$root" --remove mirabeck-coloring >/dev/null
  left=$(find "$root" -mindepth 1 -not -path "$root/var/lib/dpkg*" -not -type d)
  if [[ -n "$left" ]]; then
    echo "removing the package left files behind:" >&2
    echo "$left" >&2
    exit 1
  fi
else
  dpkg-deb --extract "$deb" "$root"
  play_installed "$root/usr" "$version" "$work" "$bindir"
fi
