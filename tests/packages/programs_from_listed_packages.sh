#!/usr/bin/env bash
# Fails when a program that the tests, the build or the project's scripts start comes from a Debian package
# that packages.txt does not name: it would pass here, where someone installed it by hand, and fail on every
# new machine. A program counts when it is on PATH and stands first in a shell command of a script, of a
# string in the test sources, of a CMake COMMAND or find_program, or is exec'd by name. The package that
# owns it must be listed itself (a dependency of a listed one may change between releases) or be one that
# every Debian system has (essential or required).
set -euo pipefail
root=$(cd "${1:-$(dirname "$0")/../..}" && pwd)
cd "$root"

listed=$(grep -v -e '^#' -e '^$' packages.txt)

# Words that may stand before a command; joined here so that this file's own text names no program.
prefixes="then do else elif if while until exec time ! command"
prefixes=${prefixes// /|}

# The words that stand first in each shell command of the text on stdin.
command_words() {
  sed -e 's/\${[^}]*}//g' -e 's/\$(/\n/g' -e 's/`/\n/g' -e 's/&&/\n/g' -e 's/||/\n/g' | tr ';|&(){}' '\n\n\n\n\n\n\n' |
    sed -E -e 's/^[[:space:]]*//' -e 's/^for [A-Za-z_][A-Za-z0-9_]* in .*//' -e "s/^(($prefixes)[[:space:]]+)+//" \
      -e 's/^([A-Za-z_][A-Za-z0-9_]*=[^[:space:]]*([[:space:]]+|$))+//' |
    grep -oE '^[A-Za-z][A-Za-z0-9._+-]*' || true
}

scripts() {
  git ls-files | while read -r file; do
    [[ -f "$file" ]] || continue
    case "$file" in
    *.sh) echo "$file" ;;
    *.*) ;;
    *) head -n 1 "$file" | grep -qE '^#!.*(ba)?sh' && echo "$file" ;;
    esac
  done
}

programs() {
  for file in $(scripts); do grep -v '^[[:space:]]*#' "$file" | command_words; done
  # String literals of the test sources that run shell commands (one word alone is a key or a name).
  git ls-files 'tests/*.cpp' | xargs grep -l 'RunShell(' | xargs grep -ohE '"([^"\\]|\\.)* ([^"\\]|\\.)*"' | sed -e 's/^"//' -e 's/"$//' \
    -e 's/\\n/\n/g' | command_words
  git ls-files 'tests/*.cpp' 'src/*.cpp' 'app/*.cpp' | xargs grep -ohE 'exec[lv]p?e?\("[^"]+"' | sed -E 's/.*\("//;s/"$//'
  git ls-files '*CMakeLists.txt' '*.cmake' | xargs grep -ohE '(find_program\([A-Z_]+|COMMAND) +[A-Za-z][A-Za-z0-9._+-]*' |
    awk '{print $NF}'
}

failed=0
for program in $(programs | sort -u); do
  path=$(type -P "$program" || true)
  [[ -n "$path" ]] || continue
  owner=""
  # Debian keeps many programs in /bin, which /usr/bin only links to.
  for candidate in "$path" "$(readlink -f "$path")" "${path#/usr}"; do
    owner=$(dpkg-query -S "$candidate" 2>/dev/null | head -n 1 | cut -d: -f1 | cut -d, -f1) && [[ -n "$owner" ]] && break
  done
  if [[ -z "$owner" ]]; then
    echo "$program ($path) belongs to no Debian package: install it through packages.txt" >&2
    failed=1
    continue
  fi
  grep -qxF "$owner" <<<"$listed" && continue
  [[ $(dpkg-query -W -f='${Essential} ${Priority}' "$owner") =~ ^yes|required ]] && continue
  echo "$program ($path) comes from $owner, which packages.txt does not list" >&2
  failed=1
done
exit "$failed"
