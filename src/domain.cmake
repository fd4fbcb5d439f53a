# The files of the domain library: formats, calculations, protocol and state structs. They include
# only each other and the platform's core (files, numbers, sys, usb, errors); see CONTRIBUTING.md.
set(DOMAIN_SOURCES
  src/catalogue/array_group_values.cpp src/catalogue/array_group_values.h
  src/catalogue/array_layout_logic.cpp src/catalogue/array_layout_logic.h
  src/catalogue/catalogue_files.cpp src/catalogue/catalogue_files.h
  src/catalogue/catalogue_model.cpp src/catalogue/catalogue_model.h
  src/catalogue/catalogue_store.cpp src/catalogue/catalogue_store.h src/catalogue/model_details.cpp
  src/catalogue/model_details.h src/catalogue/model_file_format.cpp
  src/catalogue/model_file_format.h src/catalogue/model_numbers.cpp src/catalogue/model_numbers.h
  src/customers/catalogue_commands.cpp src/customers/catalogue_commands.h
  src/customers/customer_folders.cpp src/customers/customer_folders.h
  src/customers/customer_formats.cpp src/customers/customer_formats.h src/customers/customer_io.cpp
  src/customers/customer_io.h src/customers/customer_model.cpp src/customers/customer_model.h
  src/customers/customer_names.cpp src/customers/customer_names.h
  src/customers/customer_save_checks.cpp src/customers/customer_save_checks.h
  src/customers/customer_sort.cpp src/customers/customer_sort.h src/customers/customer_tree.cpp
  src/customers/customer_tree.h src/customers/memo_box.cpp src/customers/memo_box.h
  src/customers/picture_fit.cpp src/customers/picture_fit.h src/customers/save_refusal.h
  src/customers/undo_steps.h
  src/history/combined_totals.cpp src/history/combined_totals.h src/history/corrections.cpp
  src/history/corrections.h src/history/history_folder.cpp src/history/history_folder.h
  src/history/history_load.cpp src/history/history_load.h src/history/history_totals_file.cpp
  src/history/history_totals_file.h src/history/identity_edit.cpp src/history/identity_edit.h
  src/history/meas_file_rewrite.cpp src/history/meas_file_rewrite.h src/history/meas_list_colours.h
  src/history/meas_list_row.cpp src/history/meas_list_row.h src/history/meas_set.cpp
  src/history/meas_set.h src/history/measurement_copies.cpp src/history/measurement_copies.h
  src/history/selection_memory.cpp src/history/selection_memory.h
  src/history/string_coefficients.cpp src/history/string_coefficients.h src/history/view_state.h
  src/instrument/data_folders.h src/instrument/firmware_transfer.cpp
  src/instrument/firmware_transfer.h src/instrument/firmware_update_state.h
  src/instrument/instrument_state.cpp src/instrument/instrument_state.h
  src/instrument/meas_file_name.cpp src/instrument/meas_file_name.h src/instrument/meas_record.cpp
  src/instrument/meas_record.h src/instrument/measurement_file.cpp
  src/instrument/measurement_file.h src/instrument/memory_clear.cpp src/instrument/memory_clear.h
  src/instrument/record_layouts.cpp src/instrument/record_layouts.h
  src/instrument/record_transfer.cpp src/instrument/record_transfer.h
  src/instrument/srecord_image.cpp src/instrument/srecord_image.h src/instrument/usb_link.cpp
  src/instrument/usb_link.h
  src/plot/chart_curve.cpp src/plot/chart_curve.h src/plot/plot_scale.h
  src/received/move_to_history.cpp src/received/move_to_history.h src/received/point_names.cpp
  src/received/point_names.h src/received/received_load.cpp src/received/received_load.h
  src/received/received_set.h
  src/report/instrument_line.cpp src/report/instrument_line.h src/report/preview_columns.cpp
  src/report/preview_columns.h src/report/print/sheet_columns.cpp src/report/print/sheet_columns.h
  src/report/report_row.cpp src/report/report_row.h src/report/report_sources.cpp
  src/report/report_sources.h src/report/report_state.h src/report/report_totals.cpp
  src/report/report_totals.h
  src/services/program_identity.h src/services/text_helpers.cpp src/services/text_helpers.h
  src/text/folder_names.cpp src/text/folder_names.h src/text/name_rule.cpp src/text/name_rule.h
  src/text/name_texts.cpp src/text/name_texts.h src/text/text_numbers.h src/text/text_state.h
  src/text/text_table.h
)
list(TRANSFORM DOMAIN_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/)
