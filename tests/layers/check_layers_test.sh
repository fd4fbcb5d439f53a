#!/usr/bin/env bash
# The layer check finds an upward include however it is written, as the compiler resolves it.
# usage: check_layers_test.sh CHECK_SCRIPT QT_INCLUDE_DIR...
set -uo pipefail
check=$1
shift
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
src=$tree/src
mkdir -p "$src"/history/ui "$src"/history/core "$src"/platform/files "$src"/received/core

touch "$src"/history/ui/data_view_page.h "$src"/history/core/corrections.h
cat >"$src"/history/ui/data_view_list.cpp <<'CPP'
#include "data_view_page.h"
#include "../core/corrections.h"
#include <history/core/corrections.h>
CPP
echo '#include "ui/data_view_page.h"' >"$src"/history/file_deletion.cpp
echo '#include <history/ui/data_view_page.h>' >"$src"/history/core/meas_set.cpp
printf '#include <QString>\n#include "QWidget"\n' >"$src"/history/core/chart_curve.cpp
echo '  #  include "history/ui/data_view_page.h"' >"$src"/received/core/name_list.cpp
echo '#include "../../history/core/corrections.h"' >"$src"/platform/files/folder_tree.cpp

expected='history/core/chart_curve.cpp
history/core/meas_set.cpp
history/file_deletion.cpp
platform/files/folder_tree.cpp
received/core/name_list.cpp'
output=$(bash "$check" "$src" --include="$src" "$@")
status=$?
flagged=$(grep -oE '^[a-z_/]+\.cpp' <<<"$output" | sort)
if [[ $status == 0 || $flagged != "$expected" ]]; then
  printf 'expected these to fail:\n%s\ngot (status %s):\n%s\n' "$expected" "$status" "$output"
  exit 1
fi
