/*
 * Builds a new .xlsx file through libxlsxwriter, whose functions are reached through api().
 * addSheet() pairs a library worksheet with a Sheet, and the Sheet's write calls go to that
 * worksheet, sharing the workbook's format list and its one error text. Errors do not stop the
 * work: the first is kept and makes close() return false. Sheets must be filled before close(),
 * because the library writes the file there and frees the workbook with its worksheets and
 * formats.
 */
#include "platform/office/Workbook.h"

#include <QFile>

#include "platform/office/XlsxWriterLibrary.h"

#include <utility>
#include <vector>

namespace office {

namespace {

constexpr double pointsPerInch = 72.0;

const detail::XlsxWriter& api()
{
    return detail::xlsxWriter();
}

uint8_t borderStyleOf(BorderLine line)
{
    switch (line) {
    case BorderLine::None:
        return LXW_BORDER_NONE;
    case BorderLine::Hair:
        return LXW_BORDER_HAIR;
    case BorderLine::Thin:
        return LXW_BORDER_THIN;
    case BorderLine::Medium:
        return LXW_BORDER_MEDIUM;
    }
    return LXW_BORDER_NONE;
}

} // namespace

struct Workbook::Private {
    lxw_workbook* book = nullptr;
    // One library format per distinct CellFormat, searched in order by formatOf(); the pointers
    // belong to the book and end with it.
    std::vector<std::pair<CellFormat, lxw_format*>> formats;
    // Sheets hold raw pointers to these states, and callers hold references to the sheets. Both
    // are allocated one by one so that their addresses stay valid when the vectors grow.
    std::vector<std::unique_ptr<Sheet::Private>> sheetStates;
    std::vector<std::unique_ptr<Sheet>> sheets;
    QString error;
    bool closed = false;
    bool closeResult = false;

    void fail(const QString& what, lxw_error code)
    {
        // Only the first failure is kept; later ones are often just its consequences. Success
        // codes pass through, so callers can hand over every result unchecked.
        if (code != LXW_NO_ERROR && error.isEmpty())
            error = what + QStringLiteral(": ") + QString::fromUtf8(api().lxw_strerror(code));
    }

    // The stored format equal to the one asked for; null for the default look.
    lxw_format* formatOf(const CellFormat& format)
    {
        // A null format is libxlsxwriter's own way to ask for the default look, so nothing is
        // stored for it.
        if (format == CellFormat{} || !book)
            return nullptr;
        for (const auto& [known, stored] : formats)
            if (known == format)
                return stored;
        lxw_format* stored = api().workbook_add_format(book);
        if (!format.numberFormat.isEmpty())
            api().format_set_num_format(stored, format.numberFormat.toUtf8().constData());
        if (format.border != BorderLine::None)
            api().format_set_border(stored, borderStyleOf(format.border));
        if (format.fill) {
            api().format_set_pattern(stored, LXW_PATTERN_SOLID);
            // rgb() carries alpha in its top byte, which the library's 0xRRGGBB colours have no
            // place for: opaque yellow 0xFFFFFF00 becomes 0xFFFF00.
            api().format_set_bg_color(stored, format.fill->rgb() & 0xFFFFFF);
        }
        if (format.wrapText)
            api().format_set_text_wrap(stored);
        if (format.bold)
            api().format_set_bold(stored);
        formats.emplace_back(format, stored);
        return stored;
    }
};

struct Sheet::Private {
    Workbook::Private* book;
    lxw_worksheet* sheet;
};

Sheet::Sheet(Private* state) : d(state) {}

void Sheet::writeText(int row, int column, const QString& text, const CellFormat& format)
{
    // The worksheet is null when the workbook could not be created; the write is then dropped, as
    // the error is already recorded.
    if (!d->sheet)
        return;
    // Row and column count from 0 and must fit the library's unsigned types, since the casts come
    // before its own range check.
    d->book->fail(QStringLiteral("Cell %1,%2").arg(row).arg(column),
                  api().worksheet_write_string(d->sheet, lxw_row_t(row), lxw_col_t(column),
                                         text.toUtf8().constData(), d->book->formatOf(format)));
}

void Sheet::writeNumber(int row, int column, double value, const CellFormat& format)
{
    if (!d->sheet)
        return;
    d->book->fail(QStringLiteral("Cell %1,%2").arg(row).arg(column),
                  api().worksheet_write_number(d->sheet, lxw_row_t(row), lxw_col_t(column), value,
                                         d->book->formatOf(format)));
}

void Sheet::writeBlank(int row, int column, const CellFormat& format)
{
    if (!d->sheet)
        return;
    d->book->fail(QStringLiteral("Cell %1,%2").arg(row).arg(column),
                  api().worksheet_write_blank(d->sheet, lxw_row_t(row), lxw_col_t(column),
                                        d->book->formatOf(format)));
}

void Sheet::setColumns(int first, int last, double width, const CellFormat& format)
{
    if (!d->sheet)
        return;
    d->book->fail(QStringLiteral("Columns %1-%2").arg(first).arg(last),
                  api().worksheet_set_column(d->sheet, lxw_col_t(first), lxw_col_t(last), width,
                                       d->book->formatOf(format)));
}

void Sheet::freezeRows(int rows)
{
    if (d->sheet)
        api().worksheet_freeze_panes(d->sheet, lxw_row_t(rows), 0);
}

void Sheet::setPrintSetup(const PrintSetup& setup)
{
    if (!d->sheet)
        return;
    if (setup.landscape)
        api().worksheet_set_landscape(d->sheet);
    else
        api().worksheet_set_portrait(d->sheet);
    // PrintSetup gives margins in points and the library takes inches: 36 points become 0.5.
    api().worksheet_set_margins(d->sheet, setup.leftMargin / pointsPerInch, setup.rightMargin / pointsPerInch,
                          setup.topMargin / pointsPerInch, setup.bottomMargin / pointsPerInch);
    lxw_header_footer_options header{setup.headerMargin / pointsPerInch, nullptr, nullptr, nullptr};
    lxw_header_footer_options footer{setup.footerMargin / pointsPerInch, nullptr, nullptr, nullptr};
    d->book->fail(QStringLiteral("Header"), api().worksheet_set_header_opt(d->sheet, "", &header));
    d->book->fail(QStringLiteral("Footer"), api().worksheet_set_footer_opt(d->sheet, "", &footer));
    // The title rows are inclusive, so 0 to 0 repeats one row; a last row before the first, or a
    // negative first, sets none.
    if (setup.titleRowsLast >= setup.titleRowsFirst && setup.titleRowsFirst >= 0)
        d->book->fail(QStringLiteral("Title rows"),
                      api().worksheet_repeat_rows(d->sheet, lxw_row_t(setup.titleRowsFirst),
                                            lxw_row_t(setup.titleRowsLast)));
}

Workbook::Workbook(const QString& path) : d(std::make_unique<Private>())
{
    // Without the library the book stays null, which keeps later calls away from functions that
    // were not loaded.
    if (!api().isLoaded()) {
        d->error = QStringLiteral("The spreadsheet library libxlsxwriter cannot be loaded");
        return;
    }
    d->book = api().workbook_new(QFile::encodeName(path).constData());
    if (!d->book)
        d->error = QStringLiteral("The workbook %1 cannot be created").arg(path);
}

Workbook::~Workbook()
{
    // A workbook that was never closed is still written here, but its result is lost; call close()
    // to learn of failures.
    close();
}

Sheet& Workbook::addSheet(const QString& name)
{
    lxw_worksheet* sheet = nullptr;
    if (d->book) {
        if (!name.isEmpty()) {
            const lxw_error check = api().workbook_validate_sheet_name(d->book, name.toUtf8().constData());
            d->fail(QStringLiteral("Sheet name %1").arg(name), check);
            if (check == LXW_NO_ERROR)
                sheet = api().workbook_add_worksheet(d->book, name.toUtf8().constData());
        }
        // A refused name such as "a/b" still yields a sheet, under the library's default name, so
        // the caller's writes have a target. The recorded error makes close() return false even if
        // the file is written.
        if (!sheet)
            sheet = api().workbook_add_worksheet(d->book, nullptr);
    }
    d->sheetStates.push_back(std::make_unique<Sheet::Private>(Sheet::Private{d.get(), sheet}));
    d->sheets.push_back(std::unique_ptr<Sheet>(new Sheet(d->sheetStates.back().get())));
    return *d->sheets.back();
}

bool Workbook::close()
{
    // A repeated call, including the destructor's, returns the first result without touching the
    // freed book.
    if (d->closed)
        return d->closeResult;
    d->closed = true;
    if (!d->book)
        return false;
    if (d->sheets.empty())
        api().workbook_add_worksheet(d->book, nullptr);
    const lxw_error code = api().workbook_close(d->book);
    // workbook_close() frees the book even when it fails; the null makes formatOf() and addSheet()
    // skip it from now on.
    d->book = nullptr;
    d->fail(QStringLiteral("Writing the workbook"), code);
    // Any error since construction counts, not only one from writing the file.
    d->closeResult = d->error.isEmpty();
    return d->closeResult;
}

QString Workbook::errorText() const
{
    return d->error;
}

} // namespace office
