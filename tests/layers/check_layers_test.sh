#!/usr/bin/env bash
# The layer check finds an upward include however it is written, as the compiler resolves it,
# and however deep in our headers it hides.
# usage: check_layers_test.sh CHECK_SCRIPT QT_INCLUDE_DIR...
set -uo pipefail
check=$1
shift
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
src=$tree/src

# Writes file $1 under the tree with the lines that follow (none: an empty file).
put() {
  local file=$tree/$1
  shift
  mkdir -p "${file%/*}"
  if (($#)); then printf '%s\n' "$@" >"$file"; else : >"$file"; fi
}

put src/history/ui/data_view_page.h
put src/history/core/corrections.h
put src/history/ui/data_view_list.cpp '#include "data_view_page.h"' '#include "../core/corrections.h"' \
  '#include <history/core/corrections.h>'
put src/history/file_deletion.cpp '#include "ui/data_view_page.h"'
put src/history/core/meas_set.cpp '#include <history/ui/data_view_page.h>'
put src/history/core/chart_curve.cpp '#include <QString>' '#include "QWidget"'
put src/received/core/name_list.cpp '  #  include "history/ui/data_view_page.h"'
put src/platform/files/folder_tree.cpp '#include "../../history/core/corrections.h"'

# Reached through headers of ours, through a cycle of them, from what the file may include.
put src/platform/ui/form.h
put src/platform/files/sheet_file.h '#include "sheet_rows.h"'
put src/platform/files/sheet_rows.h '#include "sheet_file.h"' '#include "platform/ui/form.h"'
put src/history/core/plan_file.cpp '#include "platform/files/sheet_file.h"'
put src/platform/numbers/cell_text.h '#include <platform/sys/locale_view.h>'
put src/platform/sys/locale_view.h '#include <QtWidgets/QLabel>'
put src/received/core/row_format.cpp '#include "platform/numbers/cell_text.h"'
put src/platform/usb/link.h '#include <QWidget>'
put src/history/core/curve_fit.cpp '#include "platform/usb/link.h"'
put src/services/messages.h '#include "platform/ui/form.h"'
put src/history/note_list.cpp '#include "services/messages.h"'
# Every C and C++ suffix is read.
for suffix in hpp hh hxx inl ipp tpp cc cxx c++ c; do
  put src/received/core/frame_table.$suffix '#include "history/ui/data_view_page.h"'
done
# A file of ours is read under whatever suffix it is included by.
put src/received/core/frame_names.def '#include "history/ui/data_view_page.h"'
put src/received/core/frame_names.cpp '#include "frame_names.def"'
# The tools are checked, and the program keeps out of them; a folder without a layer fails.
put tools/emulator/panel.cpp '#include "history/ui/data_view_page.h"'
put tools/emulator/server.h
put src/shell/emulator_start.cpp '#include "../../tools/emulator/server.h"'
put src/newthing/maker.cpp '#include <QWidget>'
put src/stray.cpp

expected='../tools/emulator/panel.cpp
history/core/chart_curve.cpp
history/core/curve_fit.cpp
history/core/meas_set.cpp
history/core/plan_file.cpp
history/file_deletion.cpp
history/note_list.cpp
newthing/
platform/files/folder_tree.cpp
received/core/frame_names.def
received/core/frame_table.c
received/core/frame_table.c++
received/core/frame_table.cc
received/core/frame_table.cxx
received/core/frame_table.hh
received/core/frame_table.hpp
received/core/frame_table.hxx
received/core/frame_table.inl
received/core/frame_table.ipp
received/core/frame_table.tpp
received/core/name_list.cpp
received/core/row_format.cpp
shell/emulator_start.cpp
stray.cpp'
output=$(bash "$check" "$src" --include="$src" --tools="$tree/tools" "$@")
status=$?
flagged=$(grep -oE '^(\.\./)?[a-z_/]+(\.[a-z+]+)?' <<<"$output" | LC_ALL=C sort)
if [[ $status == 0 || $flagged != "$expected" ]]; then
  printf 'expected these to fail:\n%s\ngot (status %s):\n%s\n' "$expected" "$status" "$output"
  exit 1
fi
