# The files of the domain library: formats, calculations, protocol and state structs. They include
# only each other and the platform's core (files, numbers, sys, usb, errors); see CONTRIBUTING.md.
set(DOMAIN_SOURCES
  src/catalogue/core/array_group_values.cpp src/catalogue/core/array_group_values.h
  src/catalogue/core/array_layout_logic.cpp src/catalogue/core/array_layout_logic.h
  src/catalogue/core/catalogue_files.cpp src/catalogue/core/catalogue_files.h
  src/catalogue/core/catalogue_model.cpp src/catalogue/core/catalogue_model.h
  src/catalogue/core/catalogue_store.cpp src/catalogue/core/catalogue_store.h src/catalogue/core/model_details.cpp
  src/catalogue/core/model_details.h src/catalogue/core/model_file_format.cpp
  src/catalogue/core/model_file_format.h src/catalogue/core/model_numbers.cpp src/catalogue/core/model_numbers.h
  src/customers/core/catalogue_commands.cpp src/customers/core/catalogue_commands.h
  src/customers/core/customer_folders.cpp src/customers/core/customer_folders.h
  src/customers/core/customer_formats.cpp src/customers/core/customer_formats.h src/customers/core/customer_io.cpp
  src/customers/core/customer_io.h src/customers/core/customer_model.cpp src/customers/core/customer_model.h
  src/customers/core/customer_names.cpp src/customers/core/customer_names.h
  src/customers/core/customer_save_checks.cpp src/customers/core/customer_save_checks.h
  src/customers/core/customer_sort.cpp src/customers/core/customer_sort.h src/customers/core/customer_tree.cpp
  src/customers/core/customer_tree.h src/customers/core/memo_box.cpp src/customers/core/memo_box.h
  src/customers/core/picture_fit.cpp src/customers/core/picture_fit.h src/customers/core/save_refusal.h
  src/customers/core/undo_steps.h
  src/history/core/combined_totals.cpp src/history/core/combined_totals.h src/history/core/corrections.cpp
  src/history/core/corrections.h src/history/core/history_folder.cpp src/history/core/history_folder.h
  src/history/core/history_load.cpp src/history/core/history_load.h src/history/core/history_totals_file.cpp
  src/history/core/history_totals_file.h src/history/core/identity_edit.cpp src/history/core/identity_edit.h
  src/history/core/meas_file_rewrite.cpp src/history/core/meas_file_rewrite.h src/history/core/meas_list_colours.h
  src/history/core/meas_list_row.cpp src/history/core/meas_list_row.h src/history/core/meas_set.cpp
  src/history/core/meas_set.h src/history/core/measurement_copies.cpp src/history/core/measurement_copies.h
  src/history/core/selection_memory.cpp src/history/core/selection_memory.h
  src/history/core/string_coefficients.cpp src/history/core/string_coefficients.h src/history/core/view_state.h
  src/instrument/core/data_folders.h src/instrument/core/firmware_transfer.cpp
  src/instrument/core/firmware_transfer.h src/instrument/core/firmware_update_state.h
  src/instrument/core/instrument_state.cpp src/instrument/core/instrument_state.h
  src/instrument/core/meas_file_name.cpp src/instrument/core/meas_file_name.h src/instrument/core/meas_record.cpp
  src/instrument/core/meas_record.h src/instrument/core/measurement_file.cpp
  src/instrument/core/measurement_file.h src/instrument/core/memory_clear.cpp src/instrument/core/memory_clear.h
  src/instrument/core/record_layouts.cpp src/instrument/core/record_layouts.h
  src/instrument/core/record_transfer.cpp src/instrument/core/record_transfer.h
  src/instrument/core/srecord_image.cpp src/instrument/core/srecord_image.h src/instrument/core/usb_link.cpp
  src/instrument/core/usb_link.h
  src/plot/core/chart_curve.cpp src/plot/core/chart_curve.h src/plot/core/plot_scale.h
  src/received/core/move_to_history.cpp src/received/core/move_to_history.h src/received/core/point_names.cpp
  src/received/core/point_names.h src/received/core/received_load.cpp src/received/core/received_load.h
  src/received/core/received_set.h
  src/report/core/instrument_line.cpp src/report/core/instrument_line.h src/report/core/preview_columns.cpp
  src/report/core/preview_columns.h src/report/core/sheet_columns.cpp src/report/core/sheet_columns.h
  src/report/core/report_row.cpp src/report/core/report_row.h src/report/core/report_sources.cpp
  src/report/core/report_sources.h src/report/core/report_state.h src/report/core/report_totals.cpp
  src/report/core/report_totals.h
  src/services/core/program_identity.h src/services/core/text_helpers.cpp src/services/core/text_helpers.h
  src/text/core/folder_names.cpp src/text/core/folder_names.h src/text/core/name_rule.cpp src/text/core/name_rule.h
  src/text/core/name_texts.cpp src/text/core/name_texts.h src/text/core/text_numbers.h src/text/core/text_state.h
  src/text/core/text_table.h
)
list(TRANSFORM DOMAIN_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/)
