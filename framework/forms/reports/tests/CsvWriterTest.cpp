/*
 * Feeds one set of awkward lines to the CSV control and compares its three outputs with exact
 * results: the Shift-JIS file, the clipboard text and the workbook. addColumns sets up the fields,
 * addLines then fills and closes the lines, and a test sets header and file name before asking for
 * an output. Messages and requests to open a document are caught by a message scope and a
 * recording opener, so that failures can be checked as well. Workbooks are read back through the
 * LibreOffice helpers.
 */
#include "ReportTestSupport.h"

#include "framework/forms/reports/ZXCSVCtrl.h"
#include "platform/office/DelimitedText.h"
#include "platform/office/tests/LibreOffice.h"
#include "platform/os/DocumentOpener.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace reporttest;
namespace t = office::testing;

namespace {

using Line = std::vector<std::pair<const char*, const char*>>;

// The performance list's kind of table: a name, a count with two decimals, an
// amount, a general column and a code that must keep its leading zero.
void addColumns(TZXCSVCtrl& ACsv)
{
    ACsv.AddField(QStringLiteral("氏名"));
    ACsv.AddField(QStringLiteral("回数"), TCSVField::ckDecimal, 2);
    ACsv.AddField(QStringLiteral("金額"), TCSVField::ckAmount);
    ACsv.AddField(QStringLiteral("区分"), TCSVField::ckGeneral);
    // Gets the default kind, on which the workbook test relies to see 01234 with its leading zero.
    ACsv.AddField(QStringLiteral("番号"));
}

// A blank, a comma, a quote, line breaks (CR LF and LF alone), a tab and missing values.
const std::vector<Line> kAwkwardLines{
    {{"番号", "01234"}, {"氏名", "山田 太郎"}, {"回数", "3.5"}, {"金額", "1234"}, {"区分", "7"}},
    {{"氏名", "a,b"}, {"金額", "say \"hi\""}},
    {{"氏名", "一行目\r\n\"二行目\"\n三行目"}, {"回数", "a\tb"}, {"氏名", "second of the name, not taken"}},
};

// Enters the values of a line by name, in whatever order the line lists them, and closes it with
// AddLine. The outputs still come in the order of the fields: the first line names 番号 first, yet
// it is written last.
void addLines(TZXCSVCtrl& ACsv, const std::vector<Line>& ALines)
{
    for (const Line& line : ALines) {
        for (const auto& [name, value] : line) {
            // A later value of the same name adds an entry the line does not use.
            TCSVParam* param = ACsv.GetParam(QString::fromUtf8(name));
            // A null value means that the name has not been set in this line yet. The third line
            // has 氏名 twice, and its second value must go into an entry of its own, as SetValue
            // would replace the first.
            if (param->Value->IsNull())
                param->SetValue(QString::fromUtf8(value));
            else {
                auto* extra = zx::zx_cast<TCSVParam>(ACsv.ParamList->ZXAdd());
                extra->Name->SetText(QString::fromUtf8(name));
                extra->SetValue(QString::fromUtf8(value));
            }
        }
        ASSERT_TRUE(ACsv.AddLine());
        // AddLine must leave the list empty; otherwise the second line, which has no 回数, would
        // take over the 3.5 of the first.
        EXPECT_EQ(ACsv.ParamList->Count(), 0);
    }
}

// Notes the paths it is asked to open and answers with Opens, so that a test can play a desktop
// with or without a program for the document.
class RecordingOpener : public os::DocumentOpener {
public:
    bool openInTextEditor(const QString&) override { return false; }
    bool openDocument(const QString& APath) override
    {
        // Noted before the answer, so a refused document is counted too.
        Documents << APath;
        return Opens;
    }
    QStringList Documents;
    bool Opens = true;
};

struct FileCase {
    const char* name;
    bool header;
    // CP932 bytes as Python's cp932 codec gives them for the expected text.
    QByteArray expected;
};

class CsvFileTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(CsvFileTest, TheFileHoldsTheLinesInShiftJisWithCrLf)
{
    const FileCase& item = GetParam();
    QTemporaryDir dir;
    TZXCSVCtrl csv;
    addColumns(csv);
    addLines(csv, kAwkwardLines);
    csv.IsHeader->SetValue(item.header);
    csv.FileName->SetText(dir.filePath(QStringLiteral("実績.csv")));
    {
        // The inner block closes the file, and so writes it out, before SaveToFile replaces it.
        QFile old(csv.FileName->Text());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older and much longer file that must be replaced whole");
    }
    // The header is not counted: three lines whether it is on or off.
    EXPECT_EQ(csv.LineCount(), 3);
    ASSERT_TRUE(csv.SaveToFile());
    QFile written(csv.FileName->Text());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), item.expected);
}

// Some literals are broken in the middle of a word because a hex escape takes in all hex digits
// that follow: a c right after \x93 would become part of the escape. In the file a value with a
// blank, comma, quote, tab or line break stands in quotes, inner quotes are doubled, line breaks
// inside a value stay as given, and a missing value leaves nothing between its commas.
INSTANTIATE_TEST_SUITE_P(
    Header, CsvFileTest,
    ::testing::Values(
        FileCase{"on", true,
                 QByteArray("\x8e\x81\x96\xbc,\x89\xf1\x90\x94,\x8b\xe0\x8az,\x8b\xe6\x95\xaa,\x94\xd4\x8d\x86\r\n"
                            "\"\x8eR\x93"
                            "c \x91\xbe\x98Y\",3.5,1234,7,01234\r\n"
                            "\"a,b\",,\"say \"\"hi\"\"\",,\r\n"
                            "\"\x88\xea\x8ds\x96\xda\r\n\"\"\x93\xf1\x8ds\x96\xda\"\"\n\x8eO\x8ds\x96\xda\",\"a\tb\",,,\r\n")},
        FileCase{"off", false,
                 QByteArray("\"\x8eR\x93"
                            "c \x91\xbe\x98Y\",3.5,1234,7,01234\r\n"
                            "\"a,b\",,\"say \"\"hi\"\"\",,\r\n"
                            "\"\x88\xea\x8ds\x96\xda\r\n\"\"\x93\xf1\x8ds\x96\xda\"\"\n\x8eO\x8ds\x96\xda\",\"a\tb\",,,\r\n")}),
    [](const auto& info) { return std::string(info.param.name); });

// With a single column an empty value would otherwise give an empty line, so it is written as two
// quotes. The first AddLine is called with no value set and still makes a line.
TEST(CsvWriterTest, ALineWithOneEmptyValueIsTwoQuotes)
{
    TZXCSVCtrl csv;
    csv.AddField(QStringLiteral("備考"));
    csv.AddLine();
    csv.GetParam(QStringLiteral("備考"))->SetValue(QStringLiteral("x"));
    csv.AddLine();
    EXPECT_EQ(csv.FileBytes(), QByteArray("\"\"\r\nx\r\n"));
    EXPECT_EQ(csv.LineValues(), (std::vector<QStringList>{{QString()}, {QStringLiteral("x")}}));
}

TEST(CsvWriterTest, AFileThatCannotBeWrittenIsToldAndFails)
{
    TMessageScope scope;
    QTemporaryDir dir;
    TZXCSVCtrl csv;
    addColumns(csv);
    addLines(csv, kAwkwardLines);
    // The folder does not exist and SaveToFile is not to create it: the save fails with one
    // message that names the path.
    csv.FileName->SetText(dir.filePath(QStringLiteral("no-such-folder/実績.csv")));
    EXPECT_FALSE(csv.SaveToFile());
    ASSERT_EQ(scope.Messages.messages().size(), 1u);
    EXPECT_TRUE(scope.Messages.lastMessage().text.contains(csv.FileName->Text()));
}

// One clipboard case; the separator decides not just what stands between the values but also which
// of them need quotes.
struct ClipboardCase {
    const char* name;
    bool header;
    char separator;
    const char* expected;
};

class CsvClipboardTest : public ::testing::TestWithParam<ClipboardCase> {};

TEST_P(CsvClipboardTest, TheClipboardGetsTheDelimitedTextWithItsLineBreaksInQuotes)
{
    const ClipboardCase& item = GetParam();
    TZXCSVCtrl csv;
    addColumns(csv);
    addLines(csv, kAwkwardLines);
    csv.IsHeader->SetValue(item.header);
    const QString expected = QString::fromUtf8(item.expected);
    // Checked apart from the clipboard, so that a failure tells whether the text or the copying is
    // wrong.
    EXPECT_EQ(csv.DelimitedText(QLatin1Char(item.separator)), expected);
    // Other text is put there first, so that the match below proves that CopyToClipboard replaced
    // it.
    QGuiApplication::clipboard()->setText(QStringLiteral("what the user had"));
    csv.CopyToClipboard(QLatin1Char(item.separator));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
    // Pasted into a sheet, the note stands in one cell with its lines.
    const QList<QStringList> pasted = office::splitDelimitedText(expected, QLatin1Char(item.separator));
    // The header and three lines make four rows. Neither the line breaks inside quotes nor the one
    // at the very end may add a row.
    ASSERT_EQ(pasted.size(), item.header ? 4 : 3);
    EXPECT_EQ(pasted.back().value(0), QStringLiteral("一行目\n\"二行目\"\n三行目"));
}

// The quoting differs from the file's: here just the separator in use or a line break brings
// quotes. So a,b is bare between tabs and quoted between commas, the value with a tab the other
// way round, and say "hi" keeps its quotes undoubled. Inside a value CR LF becomes LF, while the
// lines themselves end in CR LF.
INSTANTIATE_TEST_SUITE_P(
    Separators, CsvClipboardTest,
    ::testing::Values(
        ClipboardCase{"tabWithHeader", true, '\t',
                      "氏名\t回数\t金額\t区分\t番号\r\n"
                      "山田 太郎\t3.5\t1234\t7\t01234\r\n"
                      "a,b\t\tsay \"hi\"\t\t\r\n"
                      "\"一行目\n\"\"二行目\"\"\n三行目\"\t\"a\tb\"\t\t\t\r\n"},
        ClipboardCase{"commaWithoutHeader", false, ',',
                      "山田 太郎,3.5,1234,7,01234\r\n"
                      "\"a,b\",,say \"hi\",,\r\n"
                      "\"一行目\n\"\"二行目\"\"\n三行目\",a\tb,,,\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsvWriterTest, ColumnKindsGiveTheirNumberFormats)
{
    struct Case {
        int kind;
        int decimals;
        QString format;
    };
    // The decimals shape the format of ckDecimal: 2 gives two zeros after the point, 0 drops the
    // point. The bare kinds 0 and 4 both come out as text, and for 4 the decimals given make no
    // difference.
    const std::vector<Case> cases{
        {TCSVField::ckDecimal, 2, QStringLiteral("#.00_ ")}, {TCSVField::ckDecimal, 1, QStringLiteral("#.0_ ")},
        {TCSVField::ckDecimal, 0, QStringLiteral("#_ ")},    {TCSVField::ckAmount, 0, QStringLiteral("#,##0_ ")},
        {TCSVField::ckGeneral, 0, QString()},                {0, 0, QStringLiteral("@")},
        {4, 2, QStringLiteral("@")},
    };
    TZXCSVCtrl csv;
    for (const Case& item : cases)
        EXPECT_EQ(csv.AddField(QStringLiteral("c"), item.kind, item.decimals)->NumberFormat(), item.format)
            << item.kind << "/" << item.decimals;
}

// One workbook case: withFormat asks for the layout (landscape, header rows, wrapping, lines and
// fill), while the number formats are expected either way.
struct WorkbookCase {
    const char* name;
    bool withFormat;
    bool header;
};

class CsvWorkbookTest : public ::testing::TestWithParam<WorkbookCase> {};

TEST_P(CsvWorkbookTest, TheWorkbookHoldsTheTableInItsColumnsFormatsAndIsOpened)
{
    const WorkbookCase& item = GetParam();
    QTemporaryDir dir;
    RecordingOpener opener;
    // In place before OpenInExcel, so that the finished workbook goes to the recorder instead of a
    // program on the desktop.
    os::ScopedDocumentOpener scoped(opener);
    TMessageScope scope;
    TZXCSVCtrl csv;
    addColumns(csv);
    addLines(csv, kAwkwardLines);
    csv.IsHeader->SetValue(item.header);
    csv.FileName->SetText(dir.filePath(QStringLiteral("実績.xlsx")));
    ASSERT_TRUE(csv.OpenInExcel(item.withFormat));
    EXPECT_EQ(opener.Documents, QStringList{csv.FileName->Text()});
    EXPECT_TRUE(scope.Messages.messages().empty());
    // The busy display must have come up at least once and be gone again when the call returns.
    EXPECT_GE(scope.Messages.busyShownCount(), 1);
    EXPECT_FALSE(scope.Messages.busyVisible());

    // As shown: the count with two decimals, the amount grouped, the code
    // still with its zero, the note with its lines.
    QList<QStringList> expected{
        {QStringLiteral("山田 太郎"), QStringLiteral("3.50 "), QStringLiteral("1,234 "), QStringLiteral("7"),
         QStringLiteral("01234")},
        {QStringLiteral("a,b"), QString(), QStringLiteral("say \"hi\""), QString(), QString()},
        {QStringLiteral("一行目\n\"二行目\"\n三行目"), QStringLiteral("a\tb"), QString(), QString(), QString()},
    };
    if (item.header)
        expected.prepend({QStringLiteral("氏名"), QStringLiteral("回数"), QStringLiteral("金額"),
                          QStringLiteral("区分"), QStringLiteral("番号")});
    else {
        // The first row is the header row: text even where a number stands.
        expected[0][1] = QStringLiteral("3.5");
        expected[0][2] = QStringLiteral("1234");
    }
    // The space after 3.50 and 1,234 comes from the "_ " that ends their formats. Text in a number
    // column passes unchanged, such as say "hi" under 金額.
    EXPECT_EQ(t::sheetAsRead(csv.FileName->Text()), expected);

    const QString fods = t::asFlatOpenDocument(csv.FileName->Text());
    ASSERT_FALSE(fods.isEmpty());
    // Compared with withFormat rather than just expected, so that the plain workbook is also shown
    // to lack the layout.
    EXPECT_EQ(fods.contains(QStringLiteral("style:print-orientation=\"landscape\"")), item.withFormat);
    EXPECT_EQ(fods.contains(QStringLiteral("<table:table-header-rows>")), item.withFormat);
    EXPECT_EQ(fods.contains(QStringLiteral("fo:wrap-option=\"wrap\"")), item.withFormat);
    // LibreOffice's own cell styles carry fills and lines of their own: the
    // workbook's styles tell what it gave its cells.
    const QString styles = QString::fromUtf8(t::zipEntry(csv.FileName->Text(), QStringLiteral("xl/styles.xml")));
    EXPECT_EQ(styles.contains(QStringLiteral("<left style=\"hair\">")), item.withFormat);
    EXPECT_EQ(styles.contains(QRegularExpression(QStringLiteral("rgb=\"FFCCFFCC\""),
                                                 QRegularExpression::CaseInsensitiveOption)),
              item.withFormat);
    // Expected in all cases, since the number formats belong to the columns and not to the layout.
    EXPECT_TRUE(styles.contains(QStringLiteral("formatCode=\"#.00_ \"")));
    EXPECT_TRUE(styles.contains(QStringLiteral("formatCode=\"#,##0_ \"")));
}

INSTANTIATE_TEST_SUITE_P(Formats, CsvWorkbookTest,
                         ::testing::Values(WorkbookCase{"formatted", true, true},
                                           WorkbookCase{"formatsOnly", false, true},
                                           WorkbookCase{"formatsOnlyWithoutHeader", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Covers two failures in a row: first the workbook is written but the desktop refuses it, then it
// cannot be written at all. Each must add one message and return false.
TEST(CsvWriterTest, AWorkbookThatCannotBeOpenedIsToldAndFails)
{
    QTemporaryDir dir;
    RecordingOpener opener;
    opener.Opens = false;
    os::ScopedDocumentOpener scoped(opener);
    TMessageScope scope;
    TZXCSVCtrl csv;
    addColumns(csv);
    addLines(csv, kAwkwardLines);
    csv.FileName->SetText(dir.filePath(QStringLiteral("実績.xlsx")));
    EXPECT_FALSE(csv.OpenInExcel(true));
    ASSERT_EQ(scope.Messages.messages().size(), 1u);
    EXPECT_EQ(scope.Messages.lastMessage().text, QStringLiteral("Microsoft Excel を起動する事ができませんでした。"));
    // The busy display has to be taken down on the failing path too.
    EXPECT_FALSE(scope.Messages.busyVisible());

    csv.FileName->SetText(dir.filePath(QStringLiteral("no-such-folder/実績.xlsx")));
    // Opening would succeed now, so the second failure can come from the writing alone.
    opener.Opens = true;
    EXPECT_FALSE(csv.OpenInExcel(false));
    // Still the one request of the first half: a workbook that was not written is not handed to
    // the opener.
    EXPECT_EQ(opener.Documents.size(), 1);
    EXPECT_EQ(scope.Messages.messages().size(), 2u);
}

} // namespace
