/*
 * Reads a CP932 data file into rows of fields and, by the kind of input, either sets cells of a
 * template or writes a new sheet. Both ways share readRows for the input and pauseNowAndThen for
 * the caller's event handling. Every check comes before the final saveAs or close, and a failure
 * on the way returns early with error set.
 */
#include "platform/office/SheetComposer.h"

#include "platform/office/DelimitedText.h"
#include "platform/office/TemplateWorkbook.h"
#include "platform/office/Workbook.h"
#include "platform/rtl/ShiftJis.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <set>

namespace office {

namespace {

bool readRows(const QString& path, QList<QStringList>& rows, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("The data file %1 cannot be read.").arg(path);
        return false;
    }
    const auto text = rtl::tryFromCp932(file.readAll());
    if (!text) {
        error = QStringLiteral("The data file %1 is not Shift-JIS text.").arg(path);
        return false;
    }
    rows = splitDelimitedText(*text, u',');
    return true;
}

// Rows written between two calls of the caller's pause.
constexpr int kRowsBetweenPauses = 200;

void pauseNowAndThen(const std::function<void()>& between, int row)
{
    // Row 0 counts too, so the pause runs before the first row is written and then at rows 200,
    // 400 and so on.
    if (between && row % kRowsBetweenPauses == 0)
        between();
}

bool fillTemplate(const ComposerRun& run, QString& error, const std::function<void()>& between)
{
    QList<QStringList> rows;
    if (!readRows(QDir(run.inputFolder).filePath(run.dataFileName), rows, error))
        return false;
    auto book = TemplateWorkbook::open(QDir(run.inputFolder).filePath(run.templateFileName), error);
    if (!book)
        return false;
    TemplateSheet& sheet = book->activeSheet();
    int lineNumber = 0;
    for (const auto& row : rows) {
        pauseNowAndThen(between, lineNumber);
        ++lineNumber;
        // A blank line arrives as one empty field; it is skipped but already counted, so the
        // numbers in error messages stay right.
        if (row.size() == 1 && row.front().isEmpty())
            continue;
        bool rowOk = false, columnOk = false;
        const int r = row.value(0).trimmed().toInt(&rowOk);
        const int c = row.value(1).trimmed().toInt(&columnOk);
        // A short row gives empty values above, which fail as numbers; the size test also protects
        // at(2). The limits are the last zero-based row and column of a sheet.
        if (row.size() < 3 || !rowOk || !columnOk || r < 0 || c < 0 || r > 1048575 || c > 16383) {
            error = QStringLiteral("Line %1 of the cell file %2 names no cell.").arg(lineNumber).arg(run.dataFileName);
            return false;
        }
        sheet.setText(CellAddress{r, c}, row.at(2));
    }
    if (!book->saveAs(QDir(run.outputFolder).filePath(run.outputFileName))) {
        error = book->errorText();
        return false;
    }
    return true;
}

bool writeTable(const ComposerRun& run, QString& error, const std::function<void()>& between)
{
    QList<QStringList> rows;
    if (!readRows(QDir(run.inputFolder).filePath(run.dataFileName), rows, error))
        return false;
    // The two closing lines are found from the end, so blank lines after them must go first.
    while (!rows.isEmpty() && rows.back().size() == 1 && rows.back().front().isEmpty())
        rows.removeLast();
    if (rows.size() < 2) {
        error = QStringLiteral("The table file %1 has no report type and column line.").arg(run.dataFileName);
        return false;
    }
    std::set<int> textColumns;
    // takeLast also removes the column line, which leaves the report type last for the removeLast
    // below. Entries that are no number are ignored.
    for (const auto& number : rows.takeLast()) {
        bool ok = false;
        const int column = number.trimmed().toInt(&ok);
        if (ok)
            textColumns.insert(column);
    }
    rows.removeLast(); // the report type: the sheet's layout does not depend on it here
    Workbook book(QDir(run.outputFolder).filePath(run.outputFileName));
    Sheet& sheet = book.addSheet();
    // At most 15 digits before the point, as many as a double keeps exactly. "007" and "1e5" do
    // not match and stay text; "-12.50" becomes a number.
    static const QRegularExpression plainNumber(QStringLiteral("^-?(0|[1-9][0-9]{0,14})(\\.[0-9]+)?$"));
    CellFormat asText;
    asText.numberFormat = QStringLiteral("@");
    for (int r = 0; r < rows.size(); ++r) {
        pauseNowAndThen(between, r);
        for (int c = 0; c < rows[r].size(); ++c) {
            const QString& field = rows[r][c];
            if (textColumns.count(c))
                sheet.writeText(r, c, field, asText);
            else if (plainNumber.match(field).hasMatch())
                sheet.writeNumber(r, c, field.toDouble());
            else if (!field.isEmpty())
                sheet.writeText(r, c, field);
        }
    }
    if (!book.close()) {
        error = book.errorText();
        return false;
    }
    return true;
}

} // namespace

bool composeWorkbook(const ComposerRun& run, QString& error, const std::function<void()>& between)
{
    if (run.inputType == QLatin1String("1"))
        return fillTemplate(run, error, between);
    if (run.inputType == QLatin1String("4"))
        return writeTable(run, error, between);
    error = QStringLiteral("The input kind %1 is not known.").arg(run.inputType);
    return false;
}

} // namespace office
