#!/usr/bin/env bash
# Fails when an include under src/ runs upward. A file's folder gives its layer, from the bottom:
#   platform   src/platform/: includes only itself
#   domain     src/<subsystem>/core/ (the kvt_domain library): only other domain files and the
#              platform's files/, numbers/, sys/, usb/ and errors.h; no Qt Widgets or
#              PrintSupport header
#   services   src/services/ and src/text/: platform, domain, services and text
#   support    the other files at a subsystem's top: the above and other support files, but not
#              platform/ui/form.h (a form is a window)
#   window     src/<subsystem>/ui/, src/services/ui/: anything but the shell; the only files
#              below the shell that may include program.h
#   shell      src/shell/ (with its windows in shell/ui/), src/main.cpp, src/program.*: anything
# usage: check-layers.sh SRC_DIR [QT_INCLUDE_DIR...]
# The Qt include folders (CMake passes Qt6::Widgets' and Qt6::PrintSupport's) name the widget
# headers; without them the usual system folders are searched.
set -euo pipefail
src=$1
shift

# Sets `layer` to the layer of file $1 (no subshell: the check runs once per include).
layerOf() {
  case $1 in
    platform/*) layer=platform ;;
    */core/*) layer=domain ;;
    shell/* | main.cpp | program.h | program.cpp) layer=shell ;;
    */ui/*) layer=window ;;
    services/* | text/*) layer=services ;;
    *) layer=support ;;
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
    support) [[ $to =~ ^(platform|domain|services|support)$ && $target != platform/ui/form.h ]] ;;
    window) [[ $to != shell || $target == program.h ]] ;;
    shell) true ;;
  esac
}

# The names a widget header is included by: each header of the QtWidgets and QtPrintSupport
# folders, bare and with its module's prefix.
declare -A widgetHeaders=([QtWidgets]=1 [QtPrintSupport]=1)
qtDirs=()
for dirs in "$@"; do
  IFS=';' read -ra listed <<<"$dirs"
  qtDirs+=("${listed[@]}")
done
((${#qtDirs[@]})) || mapfile -t qtDirs < <(find /usr/include /usr/local/include -maxdepth 3 -type d 2>/dev/null)
for dir in "${qtDirs[@]}"; do
  module=${dir##*/}
  [[ $module == QtWidgets || $module == QtPrintSupport ]] || continue
  for header in "$dir"/*; do
    [[ -f $header ]] || continue
    widgetHeaders[${header##*/}]=1
    widgetHeaders[$module/${header##*/}]=1
  done
done
if ((${#widgetHeaders[@]} <= 2)); then
  echo "no Qt Widgets headers found: give their folder (usage in $0)"
  exit 1
fi

failures=0
cd "$src"
# One line per include, "file:<target>" or "file:\"target\"", from one pass over the tree.
while IFS=: read -r file target; do
  layerOf "$file"
  from=$layer
  if [[ $target == \<* ]]; then
    target=${target:1:-1}
    if [[ $from == domain && -n ${widgetHeaders[$target]:-} ]]; then
      echo "$file (domain) includes <$target> (a Qt Widgets or PrintSupport header)"
      failures=$((failures + 1))
    fi
    continue
  fi
  target=${target:1:-1}
  [[ -e $target ]] || continue # a header of a library, not ours
  if ! mayInclude "$from" "$target"; then
    layerOf "$target"
    if [[ $target == platform/ui/form.h || $target == program.h ]] && [[ $from == support ]]; then
      echo "$file (support) includes $target: a window, its place is in ui/"
    else
      echo "$file ($from) includes $target ($layer)"
    fi
    failures=$((failures + 1))
  fi
done < <(grep -rH --include='*.cpp' --include='*.h' -E '^#include *["<]' . |
  sed -E 's|^\./||; s|:#include *(["<][^">]*[">]).*|:\1|' | sort)

if ((failures)); then
  echo "$failures include(s) run upward: see CONTRIBUTING.md, Layers"
  exit 1
fi
