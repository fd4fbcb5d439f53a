#!/usr/bin/env bash
# Fails when an include under src/ runs upward. From the bottom:
#   platform   src/platform/: includes only itself
#   domain     src/<subsystem>/core/ (the kvt_domain library): only other domain files and the
#              platform's files/, numbers/, sys/, usb/ and errors.h
#   services   src/services/ and src/text/: platform, domain, services and text
#   support    the other files of a subsystem: the above and other support files
#   window     a subsystem file whose name says it is a window or page (see isWindow): anything
#              but the shell; the only files below the shell that may include program.h
#   shell      src/shell/, src/main.cpp, src/program.*: anything
# A file's folder says its layer; only a window's or page's is read from its name.
# usage: check-layers.sh SRC_DIR
set -euo pipefail
src=$1

isWindow() {
  case ${1##*/} in
    *_page* | *_window* | frm_* | *_dialog* | *_wizard* | data_view_*) return 0 ;;
  esac
  return 1
}

# Sets `layer` to the layer of file $1 (no subshell: the check runs once per include).
layerOf() {
  case $1 in
    platform/*) layer=platform ;;
    */core/*) layer=domain ;;
    shell/* | main.cpp | program.h | program.cpp) layer=shell ;;
    services/* | text/*) layer=services ;;
    *) if isWindow "$1"; then layer=window; else layer=support; fi ;;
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
