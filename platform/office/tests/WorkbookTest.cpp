/*
 * Exercises Workbook from the outside: most tests write real .xlsx files into a temporary folder,
 * close the book and examine what arrived on disk. Cell contents are read back through
 * LibreOffice, while details its conversion does not show are looked up in the XML inside the
 * container. The order is the same throughout: write the cells, call close(), and read the file
 * only after close() has returned true. The remaining tests cover failure reports, the staging
 * folder taken from TMPDIR, and the CSV parser of the test helpers.
 */
#include "platform/office/Workbook.h"
#include "platform/office/tests/LibreOffice.h"
#include "platform/testing/QtPrinters.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

using office::BorderLine;
using office::CellFormat;
using office::PrintSetup;
using office::Workbook;
namespace t = office::testing;

// Texts that break naive writers: Japanese, separators, quotes, line breaks.
const QStringList awkwardTexts{
    QStringLiteral("介護保険　ﾃｽﾄ①髙"), QStringLiteral("a,b"), QString(), QStringLiteral("say \"hi\""),
    QStringLiteral("line1\nline2")};

TEST(WorkbookTest, CellsReadBackByLibreOfficeCellForCell)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cells.xlsx"));
    {
        Workbook book(path);
        office::Sheet& sheet = book.addSheet(QStringLiteral("一覧"));
        for (int column = 0; column < awkwardTexts.size(); ++column)
            sheet.writeText(0, column, awkwardTexts.at(column));
        // The blank after the underscore in the format leaves a space behind the digits, so
        // 1234567 reads back as "1,234,567 " with a trailing blank.
        sheet.writeNumber(1, 0, 1234567, CellFormat{QStringLiteral("#,##0_ "), BorderLine::None, std::nullopt});
        sheet.writeNumber(1, 1, -42.5);
        // Written as text, the value keeps its leading zeros; as a number it would read back as
        // 123.
        sheet.writeText(1, 2, QStringLiteral("00123"), CellFormat{QStringLiteral("@"), BorderLine::None, std::nullopt});
        ASSERT_TRUE(book.close()) << book.errorText().toStdString();
    }
    const QList<QStringList> rows = t::sheetAsRead(path);
    ASSERT_EQ(rows.size(), 2);
    // The null text in the third column reads back as an empty one; QString compares the two as
    // equal.
    EXPECT_EQ(rows.at(0), awkwardTexts);
    // Row 1 has three written cells and row 0 has five, so only the first three are compared,
    // whatever the reader returns for the others.
    EXPECT_EQ(rows.at(1).mid(0, 3),
              (QStringList{QStringLiteral("1,234,567 "), QStringLiteral("-42.5"), QStringLiteral("00123")}));
}

TEST(WorkbookTest, BordersFillFrozenRowAndPrintSetupAreInTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("look.xlsx"));
    {
        Workbook book(path);
        office::Sheet& sheet = book.addSheet();
        // The fill 255, 255, 204 is ffffcc in hexadecimal, the colour looked for in LibreOffice's
        // output below.
        const CellFormat header{{}, BorderLine::Hair, QColor(255, 255, 204), true};
        const CellFormat body{{}, BorderLine::Hair, std::nullopt, true};
        sheet.writeText(0, 0, QStringLiteral("氏名"), header);
        sheet.writeText(0, 1, QStringLiteral("金額"), header);
        sheet.writeText(1, 0, QStringLiteral("山田"), body);
        sheet.writeBlank(1, 1, body);
        sheet.setColumns(0, 1, 20);
        sheet.freezeRows(1);
        PrintSetup setup;
        setup.landscape = true;
        setup.leftMargin = setup.rightMargin = setup.topMargin = setup.bottomMargin = 20;
        setup.headerMargin = setup.footerMargin = 10;
        // Rows count from 0 here but from 1 in the file: first and last row 0 become the print
        // title range $1:$1.
        setup.titleRowsFirst = setup.titleRowsLast = 0;
        sheet.setPrintSetup(setup);
        ASSERT_TRUE(book.close()) << book.errorText().toStdString();
    }

    // What LibreOffice makes of it: borders, fill and page orientation. (A
    // headless conversion keeps no view, so the frozen row is read from the
    // file's XML below.)
    const QString fods = t::asFlatOpenDocument(path);
    ASSERT_FALSE(fods.isEmpty());
    // The pattern stays inside one attribute value and accepts any width before "solid". That the
    // line is a hair line is checked in styles.xml.
    EXPECT_TRUE(fods.contains(QRegularExpression(QStringLiteral("fo:border=\"[^\"]*solid"))));
    EXPECT_TRUE(fods.contains(QStringLiteral("fo:background-color=\"#ffffcc\"")));
    EXPECT_TRUE(fods.contains(QStringLiteral("style:print-orientation=\"landscape\"")));

    // The file itself, read as XML from the container.
    const QString sheetXml = QString::fromUtf8(t::zipEntry(path, QStringLiteral("xl/worksheets/sheet1.xml")));
    EXPECT_TRUE(sheetXml.contains(QStringLiteral("ySplit=\"1\"")));
    EXPECT_TRUE(sheetXml.contains(QStringLiteral("state=\"frozen\"")));
    EXPECT_TRUE(sheetXml.contains(QStringLiteral("orientation=\"landscape\"")));
    // Margins are set in points and stored in inches: 20 / 72 = 0.2777… for the page margin and 10
    // / 72 = 0.1388… for the header. The patterns leave the last digits open, since their rounding
    // is up to the writer.
    EXPECT_TRUE(sheetXml.contains(QRegularExpression(QStringLiteral("left=\"0\\.27777"))));
    EXPECT_TRUE(sheetXml.contains(QRegularExpression(QStringLiteral("header=\"0\\.13888"))));
    const QString stylesXml = QString::fromUtf8(t::zipEntry(path, QStringLiteral("xl/styles.xml")));
    EXPECT_TRUE(stylesXml.contains(QStringLiteral("<left style=\"hair\">")));
    EXPECT_TRUE(stylesXml.contains(QStringLiteral("<bottom style=\"hair\">")));
    const QString workbookXml = QString::fromUtf8(t::zipEntry(path, QStringLiteral("xl/workbook.xml")));
    EXPECT_TRUE(workbookXml.contains(QStringLiteral("_xlnm.Print_Titles")));
    EXPECT_TRUE(workbookXml.contains(QStringLiteral("$1:$1")));
}

TEST(WorkbookTest, FailuresAreReportedNotSwallowed)
{
    QTemporaryDir dir;
    struct Case {
        const char* what;
        std::function<void(Workbook&)> work;
        QString path;
    };
    // Each case breaks one rule: the parent folders do not exist, a sheet name may not contain a
    // slash, and row 1 << 21 = 2097152 lies past the 1048576 rows an .xlsx sheet can hold.
    const std::vector<Case> cases{
        {"unwritable folder", [](Workbook& book) { book.addSheet().writeText(0, 0, QStringLiteral("x")); },
         dir.filePath(QStringLiteral("missing/folder/x.xlsx"))},
        {"sheet name with a slash", [](Workbook& book) { book.addSheet(QStringLiteral("a/b")); },
         dir.filePath(QStringLiteral("name.xlsx"))},
        {"row beyond the sheet", [](Workbook& book) { book.addSheet().writeNumber(1 << 21, 0, 1); },
         dir.filePath(QStringLiteral("row.xlsx"))},
    };
    // The work itself is not checked, since its calls go on without a result; the error has to
    // surface in close() and errorText().
    for (const Case& c : cases) {
        Workbook book(c.path);
        c.work(book);
        EXPECT_FALSE(book.close()) << c.what;
        EXPECT_FALSE(book.errorText().isEmpty()) << c.what;
        EXPECT_FALSE(book.close()) << c.what << ": a second close repeats the result";
    }
}

// An environment variable set for one test and put back as it was after it.
class ScopedVariable {
public:
    // The old state is captured in the initialisers, before the body removes the variable. m_had
    // is needed because qgetenv gives an empty value both for an unset variable and for an empty
    // one.
    ScopedVariable(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_saved(qgetenv(name))
    {
        // Removed first, the name is new to the environment, which then moves to a
        // larger array.
        qunsetenv(name);
        qputenv(name, value);
    }
    ~ScopedVariable()
    {
        if (m_had)
            qputenv(m_name, m_saved);
        else
            qunsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; a string literal does.
    const char* m_name;
    bool m_had;
    QByteArray m_saved;
};

TEST(WorkbookTest, TemporaryFilesGoWhereTheEnvironmentSaysWhenTheWorkbookIsWritten)
{
    QTemporaryDir dir;
    // An ASSERT macro returns without a value and cannot be used in a lambda that returns bool.
    // The lambda therefore reports with EXPECT and hands the result to an ASSERT in the test body.
    const auto write = [&](const QString& name) {
        Workbook book(dir.filePath(name));
        book.addSheet().writeText(0, 0, QStringLiteral("x"));
        const bool written = book.close();
        EXPECT_TRUE(written) << book.errorText().toStdString();
        return written;
    };
    // The writer is loaded before the environment changes.
    ASSERT_TRUE(write(QStringLiteral("before.xlsx")));

    QTemporaryDir temporary;
    // An old time on the folder, so that a file made and removed in it shows.
    constexpr time_t longAgo = 946684800;
    // The two entries are the access time and the modification time; the check below reads the
    // second.
    const timespec times[2] = {{longAgo, 0}, {longAgo, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(temporary.path()).constData(), times, 0), 0);
    // Declared after the folder, so it is destroyed first: TMPDIR is put back before the folder it
    // names is removed.
    const ScopedVariable tmpdir("TMPDIR", QFile::encodeName(temporary.path()));
    ASSERT_TRUE(write(QStringLiteral("after.xlsx")));
    EXPECT_GT(QFileInfo(temporary.path()).lastModified().toSecsSinceEpoch(), longAgo)
        << "the workbook's parts were not staged in TMPDIR";
    EXPECT_TRUE(QDir(temporary.path()).isEmpty()) << "nothing is left behind";
    EXPECT_EQ(t::sheetAsRead(dir.filePath(QStringLiteral("after.xlsx"))), QList<QStringList>{{QStringLiteral("x")}});
}

TEST(WorkbookTest, CsvParserOfTheTestsReadsQuotedFields)
{
    // One input covers a separator, a doubled quote and a line break inside quotes, an empty
    // field, and both kinds of line end. The final line end closes the second row and does not
    // start a third.
    const auto rows = t::parseCsv(QStringLiteral("a,\"b,c\",\"d\"\"e\"\r\n\"x\ny\",,z\n"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(0), (QStringList{"a", "b,c", "d\"e"}));
    EXPECT_EQ(rows.at(1), (QStringList{"x\ny", "", "z"}));
}

} // namespace
