# Sourced by the install tests. play_installed PREFIX VERSION WORK BINDIR: the game installed in
# PREFIX/BINDIR prints VERSION, then plays the installed demo tour headless from a folder
# of WORK, far from the source and build trees, and writes every screenshot the tour asks for.
play_installed() {
  local prefix=$1 version=$2 work=$3 bindir=$4
  local game=$prefix/$bindir/mirabeck-coloring
  local script=$prefix/share/mirabeck-coloring/demo.script
  local printed
  printed=$("$game" --version)
  if [[ "$printed" != "mirabeck-coloring $version" ]]; then
    echo "--version printed \"$printed\", expected \"mirabeck-coloring $version\"" >&2
    return 1
  fi
  mkdir -p "$work/elsewhere"
  (cd "$work/elsewhere" && "$game" --headless --mute --data-dir data --screenshot-dir shots --script "$script")
  local shots
  shots=$(sed -n 's/^shot \([^ #]*\).*/\1/p' "$script")
  if [[ -z "$shots" ]]; then
    echo "the installed demo script $script asks for no screenshot" >&2
    return 1
  fi
  local shot
  for shot in $shots; do
    if [[ ! -s "$work/elsewhere/shots/$shot.png" ]]; then
      echo "the installed game wrote no $shot.png" >&2
      return 1
    fi
  done
}
