#!/usr/bin/env bash
# Installs the build into a temporary prefix: the files of the usual layout are there, the menu entry and
# the metadata validate, and the installed game plays the demo tour from outside the trees.
# Usage: installed_game_test.sh BUILD_DIR VERSION BINDIR
set -euo pipefail
build=$1 version=$2 bindir=$3
source "$(dirname "$0")/play_installed.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

id=example.mirabeck.Coloring
missing=0
for file in $bindir/mirabeck-coloring share/mirabeck-coloring/scenes/build.json \
  share/mirabeck-coloring/templates share/mirabeck-coloring/resources/ui \
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/icons/hicolor/scalable/apps/$id.svg share/man/man6/mirabeck-coloring.6.gz; do
  [[ -e "$prefix/$file" ]] || { echo "not installed: $file" >&2; missing=1; }
done
for size in 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  if [[ "$(od -An -tx1 -j16 -N8 "$icon" 2>/dev/null | tr -d ' \n')" != "$(printf '%08x%08x' "$size" "$size")" ]]; then
    echo "the ${size} px icon is missing or of another size" >&2
    missing=1
  fi
done
((missing == 0))

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml"
play_installed "$prefix" "$version" "$work" "$bindir"
