// The media output of a stored run: the file in the folder, the rows numbered and the output
// recorded, and the refusals that write nothing.

#include "modules/billing/transfer/TransferMedia.h"
#include "modules/billing/transfer/tests/ExpectedRecord.h"
#include "modules/billing/transfer/tests/TransferRunWorld.h"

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

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray bankRecord(const QString& number, const QString& holder, const QString& amount, const QString& customer)
{
    return ExpectedRecord()
        .at(1, "2")
        .at(2, "0005")
        .at(6, x("ﾐﾂﾋﾞｼ", 15))
        .at(21, "001")
        .at(24, x("ﾎﾝﾃﾝ", 15))
        .blanks(39, 4)
        .at(43, "1")
        .at(44, number)
        .at(51, x(holder, 30))
        .at(81, amount)
        .at(91, "0")
        .at(92, customer)
        .at(112, "0")
        .blanks(113, 8)
        .bytes();
}

// The file of the fixture's run: 鈴木 before 山田 by kana, each its own record.
QByteArray fixtureFile()
{
    const QByteArray header = ExpectedRecord()
                                  .at(1, "1910")
                                  .at(5, "0012345678")
                                  .at(15, x("ﾃｽﾄｶｲｺﾞ", 40))
                                  .at(55, "0327")
                                  .at(59, "0005")
                                  .at(63, x("ﾐﾂﾋﾞｼ", 15))
                                  .at(78, "001")
                                  .at(81, x("ﾎﾝﾃﾝ", 15))
                                  .at(96, "1")
                                  .at(97, "7654321")
                                  .blanks(104, 17)
                                  .bytes();
    const QByteArray trailer = ExpectedRecord()
                                   .at(1, "8")
                                   .at(2, "000002")
                                   .at(8, "000000013500")
                                   .at(20, QString(36, u'0'))
                                   .blanks(56, 65)
                                   .bytes();
    const QByteArray end = ExpectedRecord().at(1, "9").blanks(2, 119).bytes();
    return header + "\r\n" + bankRecord("2222222", "ｽｽﾞｷ ﾊﾅｺ", "0000003500", "00000000000000000055") + "\r\n"
           + bankRecord("1234567", "ﾔﾏﾀﾞ ﾀﾛｳ", "0000010000", "00000000000000000987") + "\r\n" + trailer + "\r\n" + end
           + "\r\n";
}

class MediaOutputTest : public zxtest::OnEngines<TransferRunWorld> {
protected:
    void SetUp() override
    {
        TransferRunWorld::SetUp();
        if (IsSkipped())
            return;
        settings.FurikaeDate.SetDate(billingtest::ymd(2020, 3, 27));
        settings.Folder = folder.path();
        settings.FileName = QStringLiteral("KOFURI.TXT");
        settings.OutputUnit = QStringLiteral("1");
        settings.MeisaiOrder = 1;
    }

    QString path() const { return QDir(folder.path()).filePath(QStringLiteral("KOFURI.TXT")); }

    bool output(bool togetuFuno = false)
    {
        TransferMediaOutput media(ini);
        const auto loaded = tryRun();
        return loaded && media.Output(*loaded, togetuFuno, settings);
    }

    os::IniFile ini{QDir(folder.path()).filePath(QStringLiteral("ZXsystem.ini"))};
    MediaOutputSettings settings;
};

TEST_P(MediaOutputTest, TheRunsFileIsWrittenAndTheOutputRecorded)
{
    ASSERT_TRUE(output());
    EXPECT_EQ(readFile(path()), fixtureFile());
    EXPECT_EQ(lineColumn(QStringLiteral("媒体行番号")), (QStringList{"2", "1"}));
    EXPECT_EQ(runColumn(QStringLiteral("口振進捗状況")), QStringLiteral("3"));
    EXPECT_EQ(runColumn(QStringLiteral("媒体出力形式")), QStringLiteral("1"));
    EXPECT_EQ(runColumn(QStringLiteral("媒体出力単位")), QStringLiteral("1"));
    EXPECT_NE(runColumn(QStringLiteral("振替データ出力日時")), QStringLiteral("-"));
    EXPECT_EQ(TransferMediaOutput(ini).RememberedFolder(), folder.path());

    // Output again: the saved row numbers give the order, and the file is asked about.
    setCreditor(kCreditor, QStringLiteral("EOF付加"), QStringLiteral("2"));
    host.messages().queueAnswer(MessageAnswer::Yes);
    ASSERT_TRUE(output());
    EXPECT_EQ(host.messages().messages().back().text, QStringLiteral("既にファイルが存在します。\r\n上書きしますか？"));
    EXPECT_EQ(readFile(path()), fixtureFile() + '\x1A');
}

TEST_P(MediaOutputTest, TwoInvoicesOfOneAccountBecomeOneRecordPerRecipient)
{
    addLine(kCreditor, QStringLiteral("1"), 3, 1500);
    ASSERT_TRUE(output());
    const QList<QByteArray> records = readFile(path()).split('\n');
    ASSERT_EQ(records.size(), 6);
    EXPECT_EQ(records[2].mid(80, 10), "0000011500");
    EXPECT_EQ(records[3].left(19), "8000002000000015000");
    // The lines keep their own amounts; they share the record's number.
    EXPECT_EQ(lineColumn(QStringLiteral("媒体行番号")), (QStringList{"2", "1", "2"}));
    EXPECT_EQ(lineColumn(QStringLiteral("引落金額")), (QStringList{"10000", "3500", "1500"}));
}

TEST_P(MediaOutputTest, AnExistingFileIsKeptWhenThePersonSaysNo)
{
    QFile existing(path());
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old");
    existing.close();
    host.messages().queueAnswer(MessageAnswer::No);
    EXPECT_FALSE(output());
    EXPECT_EQ(readFile(path()), "old");
    EXPECT_EQ(runColumn(QStringLiteral("口振進捗状況")), QStringLiteral("2"));
    EXPECT_EQ(lineColumn(QStringLiteral("媒体行番号")), (QStringList{"-", "-"}));
}

TEST_P(MediaOutputTest, RefusalsWriteNoFileAndStoreNothing)
{
    const struct {
        const char* name;
        std::function<void()> arrange;
        QString message;
    } cases[] = {
        {"negative amount",
         [&] { setLines(kCreditor, QStringLiteral("引落金額"), QStringLiteral("-100")); },
         QStringLiteral("口座振替データにマイナスの金額が存在するため\r\n媒体出力を実行できません\r\n\r\n<対象データ>\r\n"
                        "【口座番号】   （普）2222222\r\n【口座名義人】 ｽｽﾞｷ ﾊﾅｺ\r\n【引落金額】   -100円")},
        {"branch code of two",
         [&] { setLines(kCreditor, QStringLiteral("支店コード"), QStringLiteral("'01'")); },
         QStringLiteral("媒体ファイルを作成できません。\r\n\r\n【対象】      データレコード 1行目（2 鈴木 花子）\r\n"
                        "【項目】      支店コード\r\n【内容】      「01」\r\n【理由】      3桁ではありません")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = db::testing::databaseSnapshot(host.database());
        c.arrange();
        const QStringList arranged = db::testing::databaseSnapshot(host.database());
        host.messages().clear();
        EXPECT_FALSE(output());
        ASSERT_FALSE(host.messages().messages().empty());
        EXPECT_EQ(host.messages().lastMessage().text, c.message);
        EXPECT_FALSE(QFile::exists(path()));
        EXPECT_EQ(db::testing::databaseSnapshot(host.database()), arranged);
        host.run(QStringLiteral("update RYOKIN.F口座振替明細 set 引落金額 = decode(SEQNO, 1, 10000, 3500), 支店コード = '001'"));
        EXPECT_EQ(db::testing::databaseSnapshot(host.database()), before);
    }
}

TEST_P(MediaOutputTest, AnInvoiceDebitedThroughAnotherAccountRefusesTheOutput)
{
    addCreditor(2, QStringLiteral("1"));
    addRun(2, QStringLiteral("5"));
    addLine(2, QStringLiteral("1"), 1, 10000);
    // Without the group's leave to take failed debits of the month in again, nothing is checked.
    EXPECT_TRUE(output(false));
    ASSERT_TRUE(QFile::remove(path()));
    setRun(kCreditor, QStringLiteral("口振進捗状況"), QStringLiteral("'2'"));
    EXPECT_FALSE(output(true));
    EXPECT_EQ(host.messages().lastMessage().text,
              QStringLiteral("下記請求書が他の取引先口座で正常引落し済のため\r\n媒体出力できません。\r\n\r\n①\r\n"
                             "【請求グループ】本館\r\n【請求書NO】     2020-03-000001\r\n【利用者名】      山田 太郎\r\n"
                             "【引落金額】      10,000円"));
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_P(MediaOutputTest, AFileThatCannotBeWrittenGivesAMessageAndRecordsNoOutput)
{
    settings.Folder = QDir(folder.path()).filePath(QStringLiteral("missing"));
    EXPECT_FALSE(output());
    EXPECT_TRUE(host.messages().lastMessage().text.startsWith(QStringLiteral("出力先フォルダが見つかりません。")));

    // A folder where the file should go cannot be replaced by it.
    settings.Folder = folder.path();
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("KOFURI.TXT")));
    const QStringList before = db::testing::databaseSnapshot(host.database());
    host.messages().queueAnswer(MessageAnswer::Yes);
    EXPECT_FALSE(output());
    EXPECT_TRUE(host.messages().lastMessage().text.startsWith(QStringLiteral("媒体ファイルを書き込めませんでした。")));
    EXPECT_EQ(db::testing::databaseSnapshot(host.database()), before);
    EXPECT_TRUE(QFileInfo(path()).isDir());
    EXPECT_TRUE(TransferMediaOutput(ini).RememberedFolder().isEmpty());
}

TEST_P(MediaOutputTest, CancellingTheOutputClearsTheRowsAndKeepsTheFile)
{
    host.messages().queueAnswer(MessageAnswer::Yes);
    TransferMediaOutput media(ini);
    EXPECT_FALSE(media.Cancel(*run()));
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("媒体出力が実行されていません"));
    host.messages().clear();
    ASSERT_TRUE(output());
    host.messages().queueAnswer(MessageAnswer::Yes);
    ASSERT_TRUE(media.Cancel(*run()));
    EXPECT_EQ(host.messages().lastMessage().text,
              QStringLiteral("媒体出力を取消しますか？\r\n※ただし作成したファイルは削除されません"));
    EXPECT_EQ(lineColumn(QStringLiteral("媒体行番号")), (QStringList{"-", "-"}));
    EXPECT_EQ(runColumn(QStringLiteral("口振進捗状況")), QStringLiteral("2"));
    EXPECT_EQ(runColumn(QStringLiteral("媒体出力形式")), QStringLiteral("-"));
    EXPECT_TRUE(QFile::exists(path()));
}

TEST_P(MediaOutputTest, AFailureAtAnyStatementOfTheOutputLeavesTheTablesAsBefore)
{
    const int failures = db::testing::expectAtomic(host.database(), [&] {
        QFile::remove(path());
        return output();
    });
    EXPECT_GT(failures, 2);
}

TEST_P(MediaOutputTest, TheCustomisedLinesOfARunAreItsMergedRows)
{
    setCreditor(kCreditor, QStringLiteral("出力形式"), QStringLiteral("9"));
    host.run(QStringLiteral("insert into RYOKIN.M口座振替カスタム (口座振替グループＮＯ, 取引先口座ＣＤ, SEQNO, カスタム項目キー, 固定情報, 順位) "
                            "values (7, 1, 1, 'SIMEI', null, 1)"));
    host.run(QStringLiteral("insert into RYOKIN.M口座振替カスタム (口座振替グループＮＯ, 取引先口座ＣＤ, SEQNO, カスタム項目キー, 固定情報, 順位) "
                            "values (7, 1, 2, 'HIKIOTOSIKINGAKU', null, 2)"));
    host.run(QStringLiteral("insert into RYOKIN.M口座振替カスタム (口座振替グループＮＯ, 取引先口座ＣＤ, SEQNO, カスタム項目キー, 固定情報, 順位) "
                            "values (7, 1, 3, 'DAMMY', 'KOFURI', 3)"));
    addLine(kCreditor, QStringLiteral("1"), 3, 1500);
    const auto loaded = run();
    loaded->OutPut_Tani->SetText(QStringLiteral("1"));
    loaded->SortMeisai(QStringLiteral("1"), 1);
    SetOutPutRowNO(*loaded, 1);
    MakeCSVDataList(*loaded, 1);
    EXPECT_EQ(loaded->CSVDataList, (QStringList{"\"鈴木 花子\",3500,KOFURI", "\"山田 太郎\",11500,KOFURI"}));
    EXPECT_EQ(loaded->KofuriMeisaiList->Count(), 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, MediaOutputTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
