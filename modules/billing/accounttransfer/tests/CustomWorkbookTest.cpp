// The user-customised transfer data written into our workbook template by the media
// output, read back by LibreOffice: one line per row from the account's start cell, one
// value per cell.

#include "modules/billing/transfer/TransferMedia.h"
#include "modules/billing/transfer/tests/TransferRunWorld.h"

#include "platform/office/tests/LibreOffice.h"
#include "platform/os/DocumentOpener.h"
#include "platform/os/IniFile.h"
#include "platform/testing/FaultInjector.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using namespace accounttransfer;
using namespace transfertest;
using ui::MessageAnswer;

// Takes the place of the desktop's document opener during a test: it starts no program, reports
// success for a document and keeps the path, so a test can check what would have been opened.
class RecordingOpener : public os::DocumentOpener {
public:
    bool openInTextEditor(const QString&) override { return false; }
    bool openDocument(const QString& path) override
    {
        opened << path;
        return true;
    }
    QStringList opened;
};

// The fixture's creditor account customised to the spreadsheet: the name, the amount, a
// dummy item without a value and one whose value holds a comma and a blank, from row 5,
// column A of the shipped template.
class CustomWorkbookTest : public zxtest::OnEngines<TransferRunWorld> {
protected:
    void SetUp() override
    {
        TransferRunWorld::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked here
        // before the database is used.
        if (IsSkipped())
            return;
        setCreditor(kCreditor, QStringLiteral("出力形式"), QStringLiteral("9"));
        setCreditor(kCreditor, QStringLiteral("カスタマイズ出力形式"), QStringLiteral("2"));
        setCreditor(kCreditor, QStringLiteral("テンプレートPATH"),
                    QStringLiteral(TRANSFER_TEMPLATE_DIR "/口座振替データ.zxt"));
        setCreditor(kCreditor, QStringLiteral("EXCEL開始行"), QStringLiteral("5"));
        setCreditor(kCreditor, QStringLiteral("EXCEL開始列"), QStringLiteral("1"));
        // A null fixed value is stored as SQL null, which makes the item take its value from the
        // line, or stay empty for the first DAMMY.
        const struct {
            const char* key;
            const char* fixed;
        } items[] = {{"SIMEI", nullptr}, {"HIKIOTOSIKINGAKU", nullptr}, {"DAMMY", nullptr}, {"DAMMY", "東京, 本店"}};
        int seq = 0;
        for (const auto& item : items) {
            ++seq;
            // %1 appears twice, so SEQNO and 順位 get the same number. The fourth item is stored as
            // (7, 1, 4, 'DAMMY', '東京, 本店', 4).
            host.run(QStringLiteral("insert into RYOKIN.M口座振替カスタム (口座振替グループＮＯ, 取引先口座ＣＤ, SEQNO, カスタム項目キー, "
                                    "固定情報, 順位) values (7, 1, %1, '%2', %3, %1)")
                         .arg(seq)
                         .arg(QLatin1String(item.key))
                         .arg(item.fixed ? QStringLiteral("'%1'").arg(QString::fromUtf8(item.fixed)) : QStringLiteral("null")));
        }
        settings.FurikaeDate.SetDate(billingtest::ymd(2020, 3, 27));
        settings.Folder = folder.path();
        settings.FileName = QStringLiteral("KOFURI.xlsx");
        settings.OutputUnit = QStringLiteral("1");
        settings.MeisaiOrder = 1;
    }

    QString path() const { return QDir(folder.path()).filePath(settings.FileName); }

    // Loads the run afresh on each call, so account settings changed by a test beforehand take
    // effect. A run that cannot be loaded counts as a failed output.
    bool output()
    {
        TransferMediaOutput media(ini);
        const auto loaded = tryRun();
        return loaded && media.Output(*loaded, false, settings);
    }

    // Cuts or pads a row to a fixed width, so comparisons do not depend on how many trailing empty
    // cells were read back: two fields with count 5 gain three empty ones.
    static QStringList firstFields(const QStringList& row, int count)
    {
        QStringList fields = row.mid(0, count);
        while (fields.size() < count)
            fields << QString();
        return fields;
    }

    os::IniFile ini{QDir(folder.path()).filePath(QStringLiteral("ZXsystem.ini"))};
    MediaOutputSettings settings;
    RecordingOpener opener;
    // Declared after opener because it refers to it; members are destroyed in reverse order, so
    // the replacement ends before the recorder is gone.
    os::ScopedDocumentOpener openerInstalled{opener};
};

TEST_P(CustomWorkbookTest, TheLinesFillTheTemplateFromTheStartCellOneValuePerCell)
{
    ASSERT_TRUE(output());
    ASSERT_TRUE(QFileInfo::exists(path()));
    EXPECT_EQ(opener.opened, QStringList{path()});
    const QList<QStringList> rows = office::testing::sheetAsRead(path());
    // Has to be an ASSERT, as the lines below index up to rows[5].
    ASSERT_GE(rows.size(), 6);
    // The template's own cells stay; the first line is row 5, the second row 6.
    EXPECT_EQ(rows[0].value(0), QStringLiteral("口座振替データ"));
    EXPECT_EQ(rows[3].value(0), QStringLiteral("項目1"));
    // The third field is the dummy without a value. The comma in the fourth does not split it, and
    // the empty fifth shows that nothing spilled over.
    EXPECT_EQ(firstFields(rows[4], 5), (QStringList{"鈴木 花子", "3500", "", "東京, 本店", ""}));
    EXPECT_EQ(firstFields(rows[5], 5), (QStringList{"山田 太郎", "10000", "", "東京, 本店", ""}));
    EXPECT_EQ(rows.size(), 6);
    // The output is recorded as for a media file.
    EXPECT_EQ(runColumn(QStringLiteral("口振進捗状況")), QStringLiteral("3"));
    // The numbers follow the order of output: the line read first here was written second.
    EXPECT_EQ(lineColumn(QStringLiteral("媒体行番号")), (QStringList{"2", "1"}));
}

TEST_P(CustomWorkbookTest, AnotherStartCellAndAFixedValueOfANamedItem)
{
    setCreditor(kCreditor, QStringLiteral("EXCEL開始行"), QStringLiteral("7"));
    setCreditor(kCreditor, QStringLiteral("EXCEL開始列"), QStringLiteral("3"));
    host.run(QStringLiteral("update RYOKIN.M口座振替カスタム set 固定情報 = '固定名' where カスタム項目キー = 'SIMEI'"));
    ASSERT_TRUE(output());
    const QList<QStringList> rows = office::testing::sheetAsRead(path());
    // Two lines starting at row 7 end at row 8. Column 3 as the start leaves two empty fields in
    // front of each line.
    ASSERT_EQ(rows.size(), 8);
    EXPECT_TRUE(rows[5].join(QString()).isEmpty());
    // The fixed value replaces the name on both lines, while the amounts still come from the lines
    // themselves.
    EXPECT_EQ(firstFields(rows[6], 6), (QStringList{"", "", "固定名", "3500", "", "東京, 本店"}));
    EXPECT_EQ(firstFields(rows[7], 6), (QStringList{"", "", "固定名", "10000", "", "東京, 本店"}));
}

TEST_P(CustomWorkbookTest, AnExistingFileIsAskedAboutFirstAndKeptOnNo)
{
    QFile existing(path());
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("kept");
    existing.close();
    // Queued beforehand because the question comes up in the middle of output.
    host.messages().queueAnswer(MessageAnswer::No);
    EXPECT_FALSE(output());
    EXPECT_EQ(host.messages().messages().back().text, QStringLiteral("既にファイルが存在します。\r\n上書きしますか？"));
    QFile read(path());
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    EXPECT_EQ(read.readAll(), QByteArray("kept"));
    EXPECT_TRUE(opener.opened.isEmpty());
    // Progress stays at 2, where a completed output sets 3.
    EXPECT_EQ(runColumn(QStringLiteral("口振進捗状況")), QStringLiteral("2"));
}

TEST_P(CustomWorkbookTest, AMissingTemplateIsToldAndNothingIsWrittenOrRecorded)
{
    // Points to a file in the temporary folder that was never created.
    setCreditor(kCreditor, QStringLiteral("テンプレートPATH"), QDir(folder.path()).filePath(QStringLiteral("none.zxt")));
    EXPECT_FALSE(output());
    EXPECT_TRUE(host.messages().messages().back().text.contains(QStringLiteral("が見つかりません")));
    EXPECT_FALSE(QFileInfo::exists(path()));
    EXPECT_EQ(runColumn(QStringLiteral("口振進捗状況")), QStringLiteral("2"));
    EXPECT_EQ(lineColumn(QStringLiteral("媒体行番号")), (QStringList{"-", "-"}));
}

TEST_P(CustomWorkbookTest, AFailureAtAnyStatementOfTheOutputLeavesTheTablesAsBefore)
{
    // Repeats the output with a failure placed at different statements and compares the tables
    // each time.
    const int failures = db::testing::expectAtomic(host.database(), [&] {
        // A workbook left by the previous round would bring up the overwrite question, so it is
        // removed first.
        QFile::remove(path());
        return output();
    });
    // Makes sure that more than two failures really occurred; otherwise the check could pass
    // without having tested much.
    EXPECT_GT(failures, 2);
}

// Runs every test above once per configured database engine.
INSTANTIATE_TEST_SUITE_P(Engines, CustomWorkbookTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
