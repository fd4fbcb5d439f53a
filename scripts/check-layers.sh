#!/usr/bin/env bash
# Fails when an include under src/ runs upward. From the bottom:
#   platform   src/platform/: includes only itself
#   domain     the files of the kvt_domain library (given as arguments, relative to src/):
#              only other domain files and the platform's files/, numbers/, sys/, usb/ and errors.h
#   services   src/services/ and src/text/: platform, domain, services and text
#   support    the other files of a subsystem: the above and other support files
#   window     a subsystem file whose name says it is a window or page (see isWindow): anything
#              but the shell; the only files below the shell that may include program.h
#   shell      src/shell/, src/main.cpp, src/program.*: anything
# usage: check-layers.sh SRC_DIR DOMAIN_FILE...
set -euo pipefail
src=$1
shift
declare -A domain=()
for f in "$@"; do domain[${f#"$src"/}]=1; done

isWindow() {
  case ${1##*/} in
    *_page* | *_window* | frm_* | *_dialog* | *_wizard* | data_view_*) return 0 ;;
  esac
  return 1
}

# Sets `layer` to the layer of file $1 (no subshell: the check runs once per include).
layerOf() {
  local f=$1
  if [[ -n ${domain[$f]:-} || -n ${domain[${f%.h}.cpp]:-} ]]; then layer=domain; return; fi
  case $f in
    platform/*) layer=platform ;;
    shell/* | main.cpp | program.h | program.cpp) layer=shell ;;
    services/* | text/*) layer=services ;;
    *) if isWindow "$f"; then layer=window; else layer=support; fi ;;
  esac
}

mayInclude() { # includer's layer, included file
  local from=$1 target=$2 to layer
  layerOf "$target"
  to=$layer
  case $from in
    platform) [[ $to == platform ]] ;;
    domain) [[ $to == domain ]] || [[ $target =~ ^platform/(files|numbers|sys|usb)/|^platform/errors\.h$ ]] ;;
    services) [[ $to == platform || $to == domain || $to == services ]] ;;
    support) [[ $to == platform || $to == domain || $to == services || $to == support ]] ;;
    window) [[ $to != shell || $target == program.h ]] ;;
    shell) true ;;
  esac
}

failures=0
cd "$src"
# One line per include, "file:target", from one pass over the tree.
while IFS=: read -r file target; do
  [[ -e $target ]] || continue # a header of a library, not ours
  layerOf "$file"
  from=$layer
  if ! mayInclude "$from" "$target"; then
    layerOf "$target"
    echo "$file ($from) includes $target ($layer)"
    failures=$((failures + 1))
  fi
done < <(grep -rH --include='*.cpp' --include='*.h' '^#include "' . | sed 's|^\./||; s|:#include "\([^"]*\)".*|:\1|' | sort)

if ((failures)); then
  echo "$failures include(s) run upward: see CONTRIBUTING.md, Layers"
  exit 1
fi
