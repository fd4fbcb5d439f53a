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
# usage: check-layers.sh SRC_DIR [--include=DIRS] [QT_INCLUDE_DIR...]
# An include is checked where the compiler finds it: DIRS (;-separated) are the build's include
# folders, SRC_DIR when not given. The Qt folders name the widget headers; without them the
# usual system folders are searched.
set -euo pipefail
src=$1
shift
includeDirs=()
if [[ ${1:-} == --include=* ]]; then
  IFS=';' read -ra includeDirs <<<"${1#--include=}"
  shift
fi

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

# Sets `norm` to the absolute path $1 without its "." and ".." parts, as the compiler reads it.
normalise() {
  local part
  local -a parts out=()
  IFS=/ read -ra parts <<<"$1"
  for part in "${parts[@]}"; do
    case $part in
      '' | .) ;;
      ..) ((${#out[@]})) && unset 'out[-1]' ;;
      *) out+=("$part") ;;
    esac
  done
  local IFS=/
  norm="/${out[*]}"
}

# Sets `found` to the file an include names, searched as the compiler does: a quoted name in the
# including file's folder first, then the include folders; empty when none holds it.
resolve() { # including file, include as written
  local file=$1 written=$2 name=${2:1:-1} dir here=.
  local -a dirs=("${includeDirs[@]}")
  [[ $file == */* ]] && here=${file%/*}
  [[ $written == \"* ]] && dirs=("$srcDir/$here" "${dirs[@]}")
  found=
  for dir in "${dirs[@]}"; do
    norm=$dir/$name
    [[ $norm == *./* ]] && normalise "$norm"
    if [[ -f $norm ]]; then
      found=$norm
      return
    fi
  done
}

srcDir=$(cd "$src" && pwd -P)
((${#includeDirs[@]})) || includeDirs=("$srcDir")
declare -A seen=()
searched=()
for dir in "${includeDirs[@]}"; do # spelt as srcDir is, so a file found is known as ours
  [[ -d $dir ]] || continue
  dir=$(cd "$dir" && pwd -P)
  [[ -n ${seen[$dir]:-} ]] || searched+=("$dir")
  seen[$dir]=1
done
includeDirs=("${searched[@]}")
failures=0
cd "$srcDir"
# One line per include, "file:<target>" or "file:\"target\"", from one pass over the tree; any
# spacing around the # is taken, as the compiler takes it.
while IFS=: read -r file written; do
  layerOf "$file"
  from=$layer
  resolve "$file" "$written"
  if [[ $found != "$srcDir"/* ]]; then # a header of a library, not ours
    name=${written:1:-1}
    if [[ $from == domain && -n ${widgetHeaders[$name]:-} ]]; then
      echo "$file (domain) includes $written (a Qt Widgets or PrintSupport header)"
      failures=$((failures + 1))
    fi
    continue
  fi
  target=${found#"$srcDir"/}
  if ! mayInclude "$from" "$target"; then
    layerOf "$target"
    if [[ $target == platform/ui/form.h || $target == program.h ]] && [[ $from == support ]]; then
      echo "$file (support) includes $target: a window, its place is in ui/"
    else
      echo "$file ($from) includes $written: $target ($layer)"
    fi
    failures=$((failures + 1))
  fi
done < <(grep -rH --include='*.cpp' --include='*.h' -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' . |
  sed -E 's|^\./||; s|:[[:space:]]*#[[:space:]]*include[[:space:]]*(["<][^">]*[">]).*|:\1|' | sort)

if ((failures)); then
  echo "$failures include(s) run upward: see CONTRIBUTING.md, Layers"
  exit 1
fi
