#pragma once

// libxlsxwriter, loaded at run time into a symbol scope of its own. It writes
// its zip container with the system's minizip, whose function names QuaZip's
// own copy of minizip also exports; linked normally, whichever library loads
// first serves both, and the other crashes. Loaded with its own scope first,
// libxlsxwriter always reaches its minizip, and QuaZip keeps its own.

#include <xlsxwriter.h>

#define TESSIVANE_XLSXWRITER_FUNCTIONS(X)                                                          \
    X(workbook_new)                                                                                \
    X(workbook_add_worksheet)                                                                      \
    X(workbook_add_format)                                                                         \
    X(workbook_validate_sheet_name)                                                                \
    X(workbook_close)                                                                              \
    X(lxw_strerror)                                                                                \
    X(format_set_num_format)                                                                       \
    X(format_set_border)                                                                           \
    X(format_set_pattern)                                                                          \
    X(format_set_bg_color)                                                                         \
    X(format_set_text_wrap)                                                                        \
    X(format_set_bold)                                                                             \
    X(worksheet_write_string)                                                                      \
    X(worksheet_write_number)                                                                      \
    X(worksheet_write_blank)                                                                       \
    X(worksheet_set_column)                                                                        \
    X(worksheet_freeze_panes)                                                                      \
    X(worksheet_set_landscape)                                                                     \
    X(worksheet_set_portrait)                                                                      \
    X(worksheet_set_margins)                                                                       \
    X(worksheet_set_header_opt)                                                                    \
    X(worksheet_set_footer_opt)                                                                    \
    X(worksheet_repeat_rows)

namespace office::detail {

// The library's functions; all null when it cannot be loaded.
struct XlsxWriter {
#define TESSIVANE_XLSXWRITER_POINTER(name) decltype(&::name) name = nullptr;
    TESSIVANE_XLSXWRITER_FUNCTIONS(TESSIVANE_XLSXWRITER_POINTER)
#undef TESSIVANE_XLSXWRITER_POINTER

    bool isLoaded() const { return workbook_new != nullptr; }
};

// Loaded once for the process, kept until it ends. Called before each use of a
// function: a library that runs on a C library of its own (the sanitizer build)
// is handed the process's environment as it is at that moment.
const XlsxWriter& xlsxWriter();

} // namespace office::detail
