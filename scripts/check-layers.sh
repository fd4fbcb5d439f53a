#!/usr/bin/env bash
# Fails when an include under src/ or tools/ runs upward. A file's folder gives its layer, from
# the bottom:
#   platform   src/platform/: includes only itself
#   domain     src/<subsystem>/core/ (the kvt_domain library): only other domain files and the
#              platform's files/, numbers/, sys/, usb/ and errors.h; no Qt Widgets or
#              PrintSupport header
#   services   src/services/ and src/text/: platform, domain, services and text
#   support    the other files at a subsystem's top: the above and other support files, but not
#              platform/ui/form.h (a form is a window)
#   window     src/<subsystem>/ui/, src/services/ui/: anything but the shell; the only files
#              below the shell that may include program.h, and what program.h brings with it
#   shell      src/shell/ (with its windows in shell/ui/), src/main.cpp, src/program.*: anything
#   tool       tools/ (the emulator, a program of its own): platform, domain and tools; nothing
#              in src/ includes a tool
# The subsystems are the folders listed in `subsystems` below; any other folder at the top of
# src/, and any file there but main.cpp and program.*, fails until it is given its layer.
# An include of a header of ours also brings everything that header reaches: each of those counts
# against the including file's layer too, and is reported with the chain that reaches it.
# usage: check-layers.sh SRC_DIR [--include=DIRS] [--tools=DIR] [QT_INCLUDE_DIR...]
# An include is checked where the compiler finds it: DIRS (;-separated) are the build's include
# folders, SRC_DIR when not given. DIR is the tools folder, SRC_DIR/../tools when not given. The
# Qt folders name the widget headers; without them the usual system folders are searched.
set -euo pipefail
src=$1
shift
subsystems=" catalogue customers history instrument plot received report services shell text platform "
# Every suffix a C or C++ source, header or module interface is written with.
suffixes=(c cc cp cpp cxx c++ C CPP h hh hp hpp hxx h++ H inl ipp tpp tcc txx inc ixx cppm ccm cxxm
  c++m mpp)
includeDirs=()
tools=$src/../tools
while [[ ${1:-} == --* ]]; do
  case $1 in
    --include=*) IFS=';' read -ra includeDirs <<<"${1#--include=}" ;;
    --tools=*) tools=${1#--tools=} ;;
    *) echo "unknown option $1 (usage in $0)" && exit 1 ;;
  esac
  shift
done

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

srcDir=$(cd "$src" && pwd -P)
# Every file is named by its path from src/: history/core/meas_set.cpp, ../tools/emulator/main.cpp.
toolsDir=
if [[ -d $tools ]]; then
  toolsDir=$(cd "$tools" && pwd -P)
  tools=$(realpath -m --relative-to="$srcDir" "$toolsDir")
else
  tools=
fi

# Sets `layer` to the layer of file $1: one of the above, "widgets" for a Qt Widgets or
# PrintSupport header (written <name>), "none" outside the listed folders. No subshell: it runs
# for every include.
declare -A layers=()
layerOf() {
  layer=${layers[$1]:-}
  [[ -n $layer ]] && return
  local top=${1%%/*}
  if [[ $1 == '<'* ]]; then
    layer=widgets
  elif [[ -n $tools && $1 == "$tools"/* ]]; then
    layer=tool
  elif [[ $1 != */* ]]; then
    case $1 in
      main.cpp | program.h | program.cpp) layer=shell ;;
      *) layer=none ;;
    esac
  elif [[ $subsystems != *" $top "* ]]; then
    layer=none
  else
    case $1 in
      platform/*) layer=platform ;;
      */core/*) layer=domain ;;
      shell/*) layer=shell ;;
      */ui/*) layer=window ;;
      services/* | text/*) layer=services ;;
      *) layer=support ;;
    esac
  fi
  layers[$1]=$layer
}

mayInclude() { # includer's layer, included file
  local from=$1 target=$2 to layer
  layerOf "$target"
  to=$layer
  case $from in
    platform) [[ $to == platform || $to == widgets ]] ;;
    domain) [[ $to == domain ]] || [[ $target =~ ^platform/(files|numbers|sys|usb)/|^platform/errors\.h$ ]] ;;
    services) [[ $to =~ ^(platform|domain|services|widgets)$ ]] ;;
    support) [[ $to =~ ^(platform|domain|services|support|widgets)$ && $target != platform/ui/form.h ]] ;;
    window) [[ $to != shell && $to != tool || $target == program.h ]] ;;
    shell) [[ $to != tool ]] ;;
    tool) [[ $to =~ ^(platform|domain|tool|widgets)$ ]] ;;
    none) true ;; # reported once, as a folder without a layer
  esac
}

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
  local file=$1 written=$2 name=${2:1:-1} dir here=$srcDir
  local -a dirs=("${includeDirs[@]}")
  [[ $file == */* ]] && here+=/${file%/*}
  [[ $written == \"* ]] && dirs=("$here" "${dirs[@]}")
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
fail() {
  echo "$1"
  failures=$((failures + 1))
}
for entry in "$srcDir"/*; do
  name=${entry##*/}
  [[ -d $entry || $name == *.* && " ${suffixes[*]} " == *" ${name##*.} "* ]] || continue
  [[ -d $entry ]] && name+=/
  layerOf "$name"
  [[ $layer == none ]] && fail "$name (no layer): not listed in scripts/check-layers.sh; give it its layer there and in CONTRIBUTING.md, Layers"
done
set -f # the names below are never patterns

# The include lines of files $@ (named as in the report), one per include: "file:<target>" or
# "file:\"target\""; any spacing around the # is taken, as the compiler takes it.
includeLines() {
  local -a globs=()
  local suffix
  for suffix in "${suffixes[@]}"; do globs+=(--include="*.$suffix"); done
  { grep -rH "${globs[@]}" -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "$@" || (($? == 1)); } |
    sed -E 's|^\./||; s|:[[:space:]]*#[[:space:]]*include[[:space:]]*(["<][^">]*[">]).*|:\1|'
}

# The include graph: `includes[file]` lists what a file of ours includes, as files of ours and
# widget headers (<name>); `written[file>target]` is how it was written.
declare -A includes=() written=() scanned=()
files=()
addLine() { # file, include as written
  local file=$1 target name=${2:1:-1}
  if [[ -z ${scanned[$file]:-} ]]; then
    scanned[$file]=1
    files+=("$file")
  fi
  resolve "$file" "$2"
  if [[ $found == "$srcDir"/* ]]; then
    target=${found#"$srcDir"/}
  elif [[ -n $toolsDir && $found == "$toolsDir"/* ]]; then
    target=$tools/${found#"$toolsDir"/}
  elif [[ -n ${widgetHeaders[$name]:-} ]]; then
    target="<$name>"
  else
    return 0 # a library's header
  fi
  [[ -n ${written[$file>$target]:-} ]] || includes[$file]+=" $target"
  written[$file>$target]+="${written[$file>$target]:+ }$2"
}
while IFS=: read -r file line; do
  addLine "$file" "$line"
done < <(cd "$srcDir" && includeLines . ${tools:+"$tools"})
# A file of ours included under another suffix (a .def list, say) is read when first met.
for ((i = 0; i < ${#files[@]}; i++)); do
  for target in ${includes[${files[i]}]:-}; do
    [[ -n ${scanned[$target]:-} || $target == '<'* ]] && continue
    while IFS= read -r line; do
      [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"\<][^\"\>]*[\"\>]) ]] &&
        addLine "$target" "${BASH_REMATCH[1]}"
    done <"$srcDir/$target"
    scanned[$target]=1 # also when it includes nothing
  done
done

# Sets closure[header] once for each header: what it reaches, nearest first; via[header>file]
# is the file that brings each of those in, so a chain can be told.
declare -A closure=() via=()
close() {
  local root=$1 node next i=0
  [[ -v closure[$root] ]] && return
  local -a queue=()
  local -A met=([$root]=1)
  node=$root
  while :; do
    for next in ${includes[$node]:-}; do
      [[ -v met[$next] ]] && continue
      met[$next]=1
      queue+=("$next")
      via[$root>$next]=$node
    done
    ((i < ${#queue[@]})) || break
    node=${queue[i++]}
  done
  closure[$root]=${queue[*]}
}

# Sets reaches[layer>header] once for each: what the header brings that a file of that layer may
# not have. Only the nearest is named on each path, and not what a header of ours may not include
# itself: that header is named on its own.
declare -A reaches=()
reachesFor() { # layer, header
  local from=$1 root=$2 node parent list=
  [[ -v "reaches[$from>$root]" ]] && return
  reaches[$from>$root]=
  [[ $from == window && $root == program.h ]] && return
  close "$root"
  local -A stop=()
  for node in ${closure[$root]}; do
    parent=${via[$root>$node]}
    if [[ -v stop[$parent] ]]; then
      stop[$node]=1
    elif ! mayInclude "$from" "$node"; then
      stop[$node]=1
      layerOf "$parent"
      mayInclude "$layer" "$node" && list+=" $node"
    elif [[ $from == window && $node == program.h ]]; then
      stop[$node]=1
    fi
  done
  reaches[$from>$root]=$list
}

# Sets `what` to the words that say why target $1 is out of reach of a file of layer $2.
whatIs() {
  layerOf "$1"
  what="($layer)"
  [[ $layer == widgets ]] && what="(a Qt Widgets or PrintSupport header)"
  [[ $2 == support && $1 =~ ^(platform/ui/form\.h|program\.h)$ ]] && what="(a window: its place is in ui/)"
  return 0
}

mapfile -t files < <(printf '%s\n' "${files[@]}" | LC_ALL=C sort)
for file in "${files[@]}"; do
  layerOf "$file"
  from=$layer
  [[ $from == none ]] && continue
  declare -A told=()
  for target in ${includes[$file]:-}; do
    mayInclude "$from" "$target" && continue
    told[$target]=1
    for spelt in ${written[$file>$target]}; do
      if [[ $target == '<'* ]]; then
        fail "$file ($from) includes $spelt (a Qt Widgets or PrintSupport header)"
      elif [[ $from == support && $target =~ ^(platform/ui/form\.h|program\.h)$ ]]; then
        fail "$file (support) includes $target: a window, its place is in ui/"
      else
        layerOf "$target"
        fail "$file ($from) includes $spelt: $target ($layer)"
      fi
    done
  done
  for header in ${includes[$file]:-}; do
    [[ $header == '<'* || -v told[$header] ]] && continue
    reachesFor "$from" "$header"
    for target in ${reaches[$from>$header]}; do
      [[ -v told[$target] ]] && continue
      told[$target]=1
      chain=$target
      node=$target
      while [[ $node != "$header" ]]; do
        node=${via[$header>$node]}
        chain="$node > $chain"
      done
      whatIs "$target" "$from"
      fail "$file ($from) includes $header, which reaches $target $what: $chain"
    done
  done
  unset told
done

if ((failures)); then
  echo "$failures include(s) run upward or have no layer: see CONTRIBUTING.md, Layers"
  exit 1
fi
