// A consignee's benefit-management slip file taken into office 1's claim month of July 2024:
// the reader's records and faults as a table of byte inputs; on each engine, a well-formed
// file checked and taken in through the import screen (the statement, the slip, the
// consignee's office row and the office's slip summary compared with figures worked out
// here), malformed files each listed with its finding and nothing written, the checks that
// leave a slip out, the claim kinds by service month, a failure at each statement of the
// write leaving the month as it was, and the screen opened from the claim target list.

#include "IssueWorld.h"

#include "modules/claims/targets/ClaimTargetRuns.h"
#include "modules/claims/targets/ConsigneeSlipFile.h"
#include "modules/claims/targets/ConsigneeSlipImport.h"
#include "modules/claims/targets/RKD00410.h"
#include "modules/claims/targets/RKD00620.h"

#include "framework/core/FuncParam.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/tests/LayoutCheck.h"
#include "framework/host/HostFuncParam.h"
#include "modules/claims/engine/ClaimDataCheck.h"
#include "modules/claims/statementforms/StatementPrint.h"
#include "platform/db/Query.h"
#include "platform/rtl/ShiftJis.h"
#include "platform/testing/FaultInjector.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/Grab.h"
#include "platform/ui/ScriptedModalService.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using claimissuetest::IssueWorld;
using claimtargets::TConsigneeSlipFile;
using claimtargets::TConsigneeSlipImport;
using ui::MessageAnswer;

// Both screenshot tests write below this folder. Each calls mkpath first, because grabToPng is
// handed a complete file path whose folder may not exist yet.
const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/import55"));

// ---- files ------------------------------------------------------------------------------

struct SlipLine {
    // These members are set by designated initialisers such as {.office = ..., .kind = ..., .units
    // = 600}, which C++ accepts only in declaration order. Reordering the members breaks those
    // cases.
    QString office = QStringLiteral("1370100011");
    QString kind = QStringLiteral("11");
    int units = 0;
};

// One slip of the file, by default 0000003 (鈴木 トメ) for June 2024 with three lines of
// 100, 200 and 300 units, consigned to office 3 (1370100037) and its care manager 13099999.
struct SlipData {
    // The fields are text rather than numbers, so that a test can put in a value that is wrong,
    // empty or unknown and have it reach the file unchanged. As in SlipLine, the order of
    // declaration matters to designated initialisers.
    QString serviceYM = QStringLiteral("202406");
    // Written with eight digits in the file. The database holds the same insurer as 139998, the
    // value expected in the recipient row after an import.
    QString insurer = QStringLiteral("00139998");
    QString issuer = QStringLiteral("1370100011");
    QString sakusei = QStringLiteral("1");
    QString slipKind = QStringLiteral("3");
    QString hihoken = QStringLiteral("0000034567");
    QString birth = QStringLiteral("19300220");
    QString sex = QStringLiteral("2");
    QString level = QStringLiteral("24");
    // Year and month only. The import stores the first day of the start month and the last day of
    // the end month: 202210 becomes 20221001 and 202509 becomes 20250930.
    QString limitStart = QStringLiteral("202210");
    QString limitEnd = QStringLiteral("202509");
    QString limit = QStringLiteral("30938");
    QString plan = QStringLiteral("3");
    std::vector<SlipLine> lines = {{.units = 100}, {.units = 200}, {.units = 300}};
    // Not worked out from the lines. A test that changes the units has to change this too, or it
    // also gets the finding about the differing sum; setting it to 500 alone provokes just that
    // finding.
    QString total = QStringLiteral("600");
    QString careManager = QStringLiteral("13012345");
    QString consignee = QStringLiteral("1370100037");
    QString consigneeManager = QStringLiteral("13099999");
};

// The records of a slip file, one text each: the control record, the slips' lines and
// closing records, the end record.
class SlipFile {
public:
    // The three arguments are the values the import compares before it looks at any slip, so a
    // file refused as a whole is made by changing one of them.
    explicit SlipFile(QString dataKind = QStringLiteral("821"), QString office = QStringLiteral("1370100011"),
                      QString month = QStringLiteral("202407"))
    {
        // Twelve items: the data kind is the 5th, the office the 8th and the month the 11th. The
        // record is always the first, which makes the first slip record number 2.
        m_records << QStringLiteral("1,1,0,0,%1,0,0,%2,0,7,%3,1").arg(dataKind, office, month);
    }
    // Adds one record for each line and then the closing record, so a default slip takes four
    // records. Returning the object lets calls be chained, and calling twice with the same data
    // gives a file with a duplicate slip.
    SlipFile& slip(const SlipData& data)
    {
        int lineNo = 0;
        // The counter is raised before it is formatted, so lines are numbered 01, 02, 03. The
        // two-digit padding keeps them in the same form as the closing record's 99.
        for (const SlipLine& line : data.lines)
            m_records << record(data, QStringLiteral("%1").arg(++lineNo, 2, 10, QLatin1Char('0')), &line);
        m_records << record(data, QStringLiteral("99"), nullptr);
        return *this;
    }
    // Adds the text untouched. The caller writes the record number itself and has to count the
    // control record: the first raw record after it is number 2.
    SlipFile& raw(const QString& text)
    {
        m_records << text;
        return *this;
    }
    QStringList& records() { return m_records; }
    QByteArray bytes() const
    {
        // Works on a copy, so the end record never enters m_records and bytes() can be called
        // again or followed by more slips. For one default slip the end record is "3,6": one
        // control record, four slip records and itself.
        QStringList all = m_records;
        all << QStringLiteral("3,%1").arg(m_records.size() + 1);
        return rtl::toCp932(all.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).bytes;
    }

private:
    // Builds the text of one data record. A null line asks for the closing record. The record has
    // to be added before the next one is built, since its number comes from the current size of
    // m_records.
    QString record(const SlipData& data, const QString& lineNo, const SlipLine* line) const
    {
        // Starts with 29 empty items, so those not set below still get their commas and each
        // record has the full number of items. The index is one less than the position the reader
        // uses: f[3] is what text(4) returns.
        QStringList f(29);
        f[0] = QStringLiteral("2");
        f[1] = QString::number(m_records.size() + 1);
        f[2] = QStringLiteral("8222");
        f[3] = data.serviceYM;
        f[4] = data.insurer;
        f[5] = data.issuer;
        f[6] = data.sakusei;
        // The same date in every slip record. brokenFirstDate() searches for these eight digits,
        // so the two have to be changed together.
        f[7] = QStringLiteral("20240705");
        f[8] = data.slipKind;
        f[9] = lineNo;
        f[10] = data.hihoken;
        f[11] = data.birth;
        f[12] = data.sex;
        f[13] = data.level;
        f[14] = data.limitStart;
        f[15] = data.limitEnd;
        f[17] = data.plan;
        // A line carries the service office, the kind and the units. The closing record carries
        // the limit, the total, the care managers and the consignee. The items of the other sort
        // stay empty.
        if (line != nullptr) {
            f[18] = line->office;
            f[19] = QStringLiteral("1");
            f[20] = line->kind;
            f[21] = QString::number(line->units);
        } else {
            f[16] = data.limit;
            f[25] = data.total;
            f[26] = data.careManager;
            f[27] = data.consignee;
            f[28] = data.consigneeManager;
        }
        return f.join(u',');
    }
    QStringList m_records;
};

// The file with the first slip record's creation date broken by a byte pair that is no CP932
// (81 7F).
QByteArray brokenFirstDate(QByteArray bytes)
{
    // The control record holds no such date, so the first match lies in record 2, which is the
    // line number the reader's finding must give.
    const qsizetype at = bytes.indexOf("20240705");
    // Eight bytes replace eight, so nothing after them moves. The literal is split before 05
    // because a hexadecimal escape takes in every hex digit that follows: \x7f05 would be read as
    // one value.
    return bytes.replace(at, 8, QByteArray("2024\x81\x7f" "05"));
}

// ---- the reader ---------------------------------------------------------------------------

QString findingsOf(const claimtargets::TSlipFileContent& content)
{
    // Gives "line:title" for each finding, joined by semicolons in the order found, and an empty
    // text when there is none. The expected column of the tables is written in the same form.
    QStringList texts;
    for (const auto& finding : content.Findings)
        texts << QString::number(finding.Line) + u':' + finding.Title;
    return texts.join(u';');
}

// Each case gives the number of records returned and the exact findings. A faulty record still
// counts as a record: the reader reports it and reads on to the end of the file.
TEST(ConsigneeSlipFile, RecordsAndTheFaultsOfTheBytes)
{
    // Six records: the control record, three lines, the closing record and the end record. Several
    // cases below are made from these bytes.
    const QByteArray good = SlipFile().slip(SlipData{}).bytes();
    const QByteArray badText = brokenFirstDate(good);
    QByteArray cut = good.left(good.lastIndexOf(",13012345"));  // the closing record cut short
    // In the duplicate case the slips take records 2 to 5 and 6 to 9, and the finding stands on 9,
    // the closing record of the second. With the control and end records that makes 10. The case
    // after it differs in the service month alone and has no finding.
    const struct {
        const char* name;
        QByteArray bytes;
        int records;
        const char* findings;
    } cases[] = {
        {"well formed", good, 6, ""},
        {"LF endings and a blank line", QByteArray(good).replace("\r\n", "\n").replace("\n3,", "\n\n3,"), 6, ""},
        {"bad CP932 in a record", badText, 6, "2:文字コードが不正"},
        {"a line cut short", cut, 5, "5:レコードの項目数が不足"},
        {"the control record cut short", QByteArray("1,1,0,0,821,0,0,1370100011\r\n"), 1, "1:レコードの項目数が不足"},
        {"a summary record is not counted", QByteArray("2,2,8211,202406\r\n"), 1, ""},
        {"the same slip twice",
         SlipFile().slip(SlipData{}).slip(SlipData{}).bytes(), 10, "9:給付管理票が重複"},
        {"another month is another slip",
         SlipFile().slip(SlipData{}).slip(SlipData{.serviceYM = QStringLiteral("202405")}).bytes(), 10, ""},
        {"nothing", QByteArray(), 0, ""},
        {"only line endings", QByteArray("\r\n\n\r"), 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const claimtargets::TSlipFileContent content = TConsigneeSlipFile::read(c.bytes);
        EXPECT_EQ(static_cast<int>(content.Records.size()), c.records);
        EXPECT_EQ(findingsOf(content), QString::fromUtf8(c.findings));
        // A title alone would not help the user, so each finding must also explain itself and say
        // what to do.
        for (const auto& finding : content.Findings) {
            EXPECT_FALSE(finding.Detail.isEmpty());
            EXPECT_FALSE(finding.Advice.isEmpty());
        }
    }
}

TEST(ConsigneeSlipFile, FieldsByPositionQuotedAndPadded)
{
    // The first record has seven items, one of them a quoted text with a comma and one with a
    // doubled quote. The second has no line ending, which shows that the last line of a file is
    // read without one.
    const claimtargets::TSlipFileContent content = TConsigneeSlipFile::read(
        rtl::toCp932(QStringLiteral("2,7,8222,\"2024,06\",x, 0012 ,\"a\"\"b\"\r\n1,1")).bytes);
    // Fatal on failure, because the records are taken by index below.
    ASSERT_EQ(content.Records.size(), 2u);
    const claimtargets::TSlipFileRecord& data = content.Records[0];
    EXPECT_EQ(data.Kind, claimtargets::TSlipRecordKind::Data);
    EXPECT_EQ(data.ItemCount, 7);
    EXPECT_EQ(data.text(4), QStringLiteral("2024,06")) << "a quoted comma stays in its field";
    EXPECT_EQ(data.number(4), 0) << "not a number";
    EXPECT_EQ(data.number(6), 12) << "trimmed";
    EXPECT_EQ(data.text(7), QStringLiteral("a\"b"));
    // Positions count from 1, and asking past the last item is allowed: it gives an empty text or
    // 0. Callers can therefore read a short record without checking ItemCount first.
    EXPECT_EQ(data.text(29), QString()) << "beyond the line: empty";
    EXPECT_EQ(data.number(40), 0);
    EXPECT_EQ(content.Records[1].Kind, claimtargets::TSlipRecordKind::Control);
    // Both records are too short, yet both are in content.Records with their kind recognised. The
    // fault is reported beside the record, not in place of it.
    EXPECT_EQ(findingsOf(content), QStringLiteral("1:レコードの項目数が不足;2:レコードの項目数が不足"));
}

// ---- the import on the database ---------------------------------------------------------

class PassingWriters : public TCsvRecordWriters {
public:
    // Reports success and writes nothing, so the runs can be built without a real record writer.
    bool write(TCsvRecWriterKind, const TCsvRecWriterArgs&, TCsvErrLogger&) override { return true; }
};

// Shows nothing and never reports a cancel, so no run under test is stopped part way by its
// progress window.
class QuietProgress : public claimtargets::TClaimRunProgress {
public:
    void Show(const QString&) override {}
    void SetProgress(int, int, const QString&) override {}
    bool Cancelled() override { return false; }
    void Hide() override {}
};

// Keeps the page count of each previewed document, which lets a test check both how many previews
// there were and their length: {1} is one preview of one page. Printing succeeds and is not noted.
class NotedOutput : public statementforms::StatementOutput {
public:
    void preview(report::Document document, int) override { previews.push_back(document.pageCount()); }
    bool print(report::Document, int) override { return true; }
    std::vector<int> previews;
};

// Sets up office 1's month with two confirmed slips, none of them 0000003's, so that rows found
// for that recipient come from the import. The tests either work the screen through withScreen()
// and choose(), or call the import itself through makeImport() and walk().
class ConsigneeImport : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        world = std::make_unique<IssueWorld>(GetParam());
        // Asked before the next check because whyNot() also holds the reason for a skip. In the
        // other order, an engine that is merely unavailable would count as a failure.
        if (world->skipped())
            GTEST_SKIP() << qPrintable(world->whyNot());
        ASSERT_TRUE(world->whyNot().isEmpty()) << qPrintable(world->whyNot());
        // 0000001's confirmed slip of June, the one the claim target list shows ...
        ASSERT_TRUE(world->makeConfirmedSlip());
        // ... and 0000002's confirmed corrected slip, which the rebuilt summary counts as the
        // office's own prefecture's (insurer 139998 and office 1370100011 are both of 13).
        addConfirmedSlip();
        // Office 3 manages care too, and has a care manager of its own.
        world->execute(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, サービス機関名, 社会資源ＣＤ, 事業所ＣＤ)"
                                      " values (391, 'みなみ居宅介護支援', 600, 3)"));
        // 13099999 is the consignee's care manager in SlipData. Without this row the default slip
        // would draw the finding that the manager is not registered, and no file here would count
        // as free of findings.
        world->execute(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名, 介護支援専門員番号)"
                                      " values (93, '南', '次郎', '13099999')"));
        world->startHost();
        context.stSystemTable = QStringLiteral("ＺＸシステム情報");
        // Built last, since it takes the database, the master, the context, the writers and the
        // progress. The month and office are the same as in setting.
        runs = std::make_unique<claimtargets::TClaimTargetRuns>(world->database(), *world->master, context, writers,
                                                                progress, 202407, 1);
    }

    void addConfirmedSlip()
    {
        // The stored form of the id is used in all the rows below, so that the claim, the
        // recipient and the slip belong to the same person.
        const QString id = calctest::stored("0000002");
        world->execute(QStringLiteral("insert into RECEIPT.利用者請求情報 (請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ,"
                                      " 市町村ＣＤ, 被保険者番号, 請求状況, 確定日付, 請求区分, エラー有無, 取下有無)"
                                      " values (202407, 202406, 1, '%1', 12, 1, '0000023456', '0',"
                                      " to_date('20240705', 'yyyymmdd'), '1', '1', '1')").arg(id));
        world->execute(QStringLiteral("insert into RECEIPT.利用者情報 (請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ,"
                                      " 市町村ＣＤ, 被保険者番号, 氏名, 保険者番号) values (202407, 202406, 1, '%1', 12, 1, '0000023456',"
                                      " '佐藤 一郎', 139998)").arg(id));
        // One line and the closing row of the same slip, both with creation kind 2. The rebuilt
        // summary counts the slip once, not once for each row: "0|1|0".
        for (int line : {1, 99})
            world->execute(QStringLiteral("insert into RECEIPT.給付管理票情報 (提出年月, 対象年月, 居宅介護支援事業所CD, 市町村ＣＤ,"
                                          " ＩＤ番号, 被保険者番号, 種別区分コード, 明細行番号, 作成区分コード, 計画作成区分コード)"
                                          " values (202407, 202406, 1, 1, '%1', '0000023456', 3, %2, 2, 1)")
                               .arg(id)
                               .arg(line));
    }

    ui::ScriptedMessageService& messages() { return world->host->messages(); }
    // Joins every message since the last clear(). With a single message the result is exactly its
    // text, so comparing it with one text also proves that no other was shown. No message gives an
    // empty text.
    QString shown()
    {
        QStringList texts;
        for (const ui::Message& message : messages().messages())
            texts << message.text;
        return texts.join(QStringLiteral("\n---\n"));
    }

    // The counter gives each file a path of its own within the test. The QFile is destroyed on
    // return, which flushes and closes it before the screen reads the path.
    QString saved(const QByteArray& bytes)
    {
        const QString path = folder.filePath(QStringLiteral("kyufu%1.csv").arg(++files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // The import screen for July 2024, office 1, consignee 3, shown modally while the action
    // acts; the modal result.
    int withScreen(const std::function<void(TfrmKyufukanriInput&)>& action)
    {
        // The screen is created anew for each call, so what a test wants to compare after it
        // closes must be copied out inside the action. Month, office, consignee and database are
        // set before it is shown.
        TfrmKyufukanriInput screen;
        screen.SetParam(*rtl::fromMonthKey(202407), 1, 3);
        screen.SetClaim(world->database(), *world->master, *runs);
        screen.SetOutput(output);
        // Only queued here; it runs inside showModal() below, while the screen and the action
        // captured by reference are still alive.
        modal.queueAction([&](ui::Form&) {
            action(screen);
            // Closing by the button leaves the result to the screen: 1 once a file has been taken
            // in, 2 otherwise. A fatal assertion in the action returns from the action alone, so
            // the screen is still closed.
            screen.btnClose->click();
        });
        return screen.showModal();
    }
    // The file chosen through "ファイルを選択".
    void choose(TfrmKyufukanriInput& screen, const QByteArray& bytes)
    {
        const QString path = saved(bytes);
        // Takes the place of the file dialog. The path is captured by value because the screen
        // keeps this function after choose() has returned; a later choose() replaces it.
        screen.ChooseFile = [path](const QString&) { return path; };
        screen.btnOpen->click();
    }

    // A walk of the file without the screen.
    bool walk(const QByteArray& bytes, TConsigneeSlipImport::Mode mode, TConsigneeSlipImport& import)
    {
        // True means the walk reached its end, even if it found errors in the slips. False means
        // the file was refused as a whole or a statement failed. The screen's own guards, its
        // questions and the refusal of a second import, are not part of this path.
        return import.CheckFile(TConsigneeSlipFile::read(bytes), setting, mode);
    }
    std::unique_ptr<TConsigneeSlipImport> makeImport()
    {
        // Uses the checker, the log query and the insurer data held by runs, so it works with the
        // same objects as the screen. One import can walk many files: the log and the counts start
        // again with each.
        return std::make_unique<TConsigneeSlipImport>(world->database(), *world->master, runs->Check(), runs->LogQuery(),
                                                      runs->Hoken());
    }

    // Gives "level:title" in the order logged. Level 1 is shown as a warning in the result lines
    // and level 2 as an error.
    QStringList titles(const TConsigneeSlipImport& import)
    {
        QStringList texts;
        for (const auto& log : import.Log())
            texts << QString::number(log->Level) + u':' + log->Title;
        return texts;
    }

    // 0000003's statement of June in the July claims of office 1: the slip rows, the claim
    // header, the recipient row.
    QStringList slipRows()
    {
        // The service month is not in the condition, so slips of several months would be listed
        // together. Ordering by line number puts the closing row, 99, last, where the tests look
        // for it. Values are separated by a bar and picked with section(), counting from 0: the
        // units are 3 and the total is 4.
        return world->rows(QStringLiteral(
            "select 明細行番号, サービス事業所ＣＤ, サービス種類コード, 給付計画点数日数, 合計点数日数, 作成区分コード,"
            " 委託先事業所ＣＤ, 委託先事業所番号, 担当支援専門員番号, 委託先支援専門員番号, 支給限度額,"
            " to_char(限度額適用期間開始, 'yyyymmdd'), to_char(限度額適用期間終了, 'yyyymmdd')"
            " from RECEIPT.給付管理票情報 where 提出年月 = 202407 and 居宅介護支援事業所CD = 1 and 被保険者番号 = '0000034567'"
            " order by 明細行番号"));
    }
    // A date after 1 January 1900 counts as confirmed. An older date or a null falls to the else
    // branch and counts as unconfirmed. Form 12 is the slip's, and the tests look at the first
    // row.
    QStringList header(int serviceYM = 202406)
    {
        return world->rows(QStringLiteral("select 様式ＣＤ, 請求区分, 市町村ＣＤ, case when 確定日付 > to_date('19000101', 'yyyymmdd') then '確定' else '未確定' end"
                                          " from RECEIPT.利用者請求情報"
                                          " where 請求年月 = 202407 and サービス提供年月 = %1 and 事業所ＣＤ = 1"
                                          " and 被保険者番号 = '0000034567' order by 様式ＣＤ")
                               .arg(serviceYM));
    }
    QStringList person()
    {
        return world->rows(QStringLiteral(
            "select 氏名, to_char(生年月日, 'yyyymmdd'), 性別, 保険者番号, 居宅SVC計画作成区分CD, 居宅介護支援事業所CD,"
            " 旧措置入所者特例CD from RECEIPT.利用者情報 where 請求年月 = 202407 and 事業所ＣＤ = 1 and 被保険者番号 = '0000034567'"
            " and 様式ＣＤ = 12"));
    }
    QStringList consigneeOffice()
    {
        return world->rows(QStringLiteral("select 事業所番号, 事業所名称 from RECEIPT.事業所情報 where 請求年月 = 202407"
                                          " and サービス提供年月 = 202406 and 事業所ＣＤ = 3"));
    }
    // With these three columns "0|1|0" is 0000002's corrected slip and nothing else. An imported
    // slip is unconfirmed and must leave the figures alone.
    QStringList summary()
    {
        return world->rows(QStringLiteral("select 自訪新規件数, 自訪修正件数, 他訪新規件数 from RECEIPT.給付管理票総括票"
                                          " where 提出年月 = 202407 and 居宅介護支援事業所CD = 1"));
    }

    // The order of the members matters. runs is made from the world, the context, the writers and
    // the progress declared before it; members are destroyed in reverse, so it goes before
    // everything it was given.
    std::unique_ptr<IssueWorld> world;
    THostFuncParam context;
    PassingWriters writers;
    QuietProgress progress;
    std::unique_ptr<claimtargets::TClaimTargetRuns> runs;
    // What walk() checks a file against. These values have to agree with those withScreen() passes
    // to the screen, or the two ways into the import would test different months or offices.
    claimtargets::TConsigneeImportSetting setting{202407, 1, QStringLiteral("1370100011"), 3};
    NotedOutput output;
    ui::ScriptedModalService modal;
    // Declared after modal, which it takes, so it is constructed later and destroyed earlier than
    // the service it puts in place.
    ui::ScopedModalService modalScope{modal};
    QTemporaryDir folder;
    int files = 0;
};

TEST_P(ConsigneeImport, AWellFormedFileCheckedAndTakenIn)
{
    // A stale summary: the import rebuilds it from the confirmed slips.
    world->execute(QStringLiteral("update RECEIPT.給付管理票総括票 set 自訪新規件数 = 7 where 提出年月 = 202407"));
    QString checked, imported, question, fileName;
    // Both start as the opposite of what is expected, so the test fails if the action never runs.
    bool refusedMarkBefore = true, refusedMarkAfter = false;
    const int result = withScreen([&](TfrmKyufukanriInput& screen) {
        EXPECT_EQ(screen.lblHokatuJigyosyoNum->text(), QStringLiteral("1370100011"));
        EXPECT_EQ(screen.lblHokatuJigyosyoName->text(), QStringLiteral("デモ在宅ケアセンター"));
        EXPECT_EQ(screen.cobJigyosyo->currentText(), QStringLiteral("1370100037 みなみヘルパーステーション"));
        EXPECT_EQ(screen.lblTeisyutuNen->text(), QStringLiteral("令和6年7月"));
        // isVisibleTo() tells whether the label would show inside the screen, so the answer does
        // not depend on the window itself being on display.
        refusedMarkBefore = screen.lblMsg->isVisibleTo(&screen);
        choose(screen, SlipFile().slip(SlipData{}).bytes());
        checked = screen.memResult->toPlainText();
        fileName = screen.edtFileName->text();
        EXPECT_TRUE(slipRows().isEmpty()) << "checking writes nothing";
        // The answer must be queued before the click, because the question is asked and answered
        // during it.
        messages().queueAnswer(MessageAnswer::Yes);
        screen.btnInput->click();
        // The question is still the last message after the import: a file taken in without trouble
        // is followed by no further message.
        question = messages().lastMessage().text;
        imported = screen.memResult->toPlainText();
        refusedMarkAfter = screen.lblMsg->isVisibleTo(&screen);
    });
    EXPECT_EQ(result, 1) << qPrintable(shown());
    EXPECT_FALSE(refusedMarkBefore);
    EXPECT_TRUE(refusedMarkAfter) << "the consignee's slips are in the month now";
    EXPECT_TRUE(fileName.endsWith(QStringLiteral(".csv")));
    const QString expected = QStringLiteral(
        "*** 0000034567 鈴木 トメ 様 処理対象○\n\n--------------------------------------------------------------\n\n"
        "【結果】 正常終了\n【データ件数】 1件\n【処理対象件数】 1件\n【警告】 0件\n【エラー】 0件");
    EXPECT_EQ(checked, expected);
    EXPECT_EQ(imported, expected);
    EXPECT_EQ(question, QStringLiteral("取込を行いますか？\n"));
    // Three lines and the closing row: 100 + 200 + 300 = 600 units, consigned to office 3;
    // the limit period from October 2022 to the end of September 2025.
    const QStringList slip = slipRows();
    // Fatal, since rows 0 to 3 are taken by index below.
    ASSERT_EQ(slip.size(), 4) << qPrintable(slip.join(u'\n'));
    QStringList units;
    for (int row = 0; row < 3; ++row)
        units << slip[row].section(u'|', 1, 3);
    // Sorted because the test fixes which lines are stored, not which line number each receives.
    // The closing row needs no sorting: its 99 always comes last.
    std::sort(units.begin(), units.end());
    EXPECT_EQ(units, (QStringList{QStringLiteral("1|11|100"), QStringLiteral("1|11|200"), QStringLiteral("1|11|300")}));
    EXPECT_EQ(slip[3].section(u'|', 0, 0), QStringLiteral("99"));
    EXPECT_EQ(slip[3].section(u'|', 4), QStringLiteral("600|1|3|1370100037|13012345|13099999|30938|20221001|20250930"));
    // A new claim (the month before the claim month), unconfirmed, and the recipient row.
    const QStringList headers = header();
    ASSERT_FALSE(headers.isEmpty());
    EXPECT_EQ(headers.front().section(u'|', 0, 3), QStringLiteral("12|1|1|未確定"));
    EXPECT_EQ(person(), QStringList{QStringLiteral("鈴木 トメ|19300220|2|139998|3|1|1")});
    EXPECT_EQ(consigneeOffice(), QStringList{QStringLiteral("1370100037|みなみヘルパーステーション")});
    // The summary counts 0000002's confirmed corrected slip; the imported slip is not confirmed.
    EXPECT_EQ(summary(), QStringList{QStringLiteral("0|1|0")});
}

// The import at the size it opens with, as opened and with a file checked: no caption cut,
// no controls over each other or outside the window, and a title naming the screen.
TEST_P(ConsigneeImport, TheScreenIsLaidOutWholeBeforeAndAfterAFileIsChecked)
{
    const auto expectWhole = [](QWidget& window, const char* state) {
        const QStringList faults = layoutcheck::LayoutChecker().faults(window);
        EXPECT_TRUE(faults.isEmpty()) << state << ":\n" << qPrintable(faults.join(QLatin1Char('\n')));
    };
    // Without this flag the test would pass if the screen were never shown, as all the layout
    // checks lie inside the action.
    bool looked = false;
    withScreen([&](TfrmKyufukanriInput& screen) {
        looked = true;
        expectWhole(screen, "opened");
        choose(screen, SlipFile().slip(SlipData{}).bytes());
        ASSERT_FALSE(screen.memResult->toPlainText().isEmpty());
        expectWhole(screen, "a file checked");
    });
    EXPECT_TRUE(looked);
}

// An empty memo column marks a file refused when chosen; it leaves no result lines, and taking in
// then says that no file is chosen. The other files are listed with their findings and refused
// only on taking in.
TEST_P(ConsigneeImport, MalformedFilesListedWithTheirFindingAndNothingWritten)
{
    SlipData unknown;
    unknown.hihoken = QStringLiteral("0000099999");
    const QByteArray badText = brokenFirstDate(SlipFile().slip(SlipData{}).bytes());
    const QByteArray good = SlipFile().slip(SlipData{}).bytes();
    const struct {
        const char* name;
        QByteArray bytes;
        const char* memo;      // a line the result memo shows
        const char* told;      // the message shown on taking in
    } cases[] = {
        {"wrong layout: a statement file", SlipFile(QStringLiteral("822")).slip(SlipData{}).bytes(), "",
         "ファイルが選択されていません"},
        {"another office's file", SlipFile(QStringLiteral("821"), QStringLiteral("1370100029")).slip(SlipData{}).bytes(), "",
         "ファイルが選択されていません"},
        {"another month", SlipFile(QStringLiteral("821"), QStringLiteral("1370100011"), QStringLiteral("202406")).slip(SlipData{}).bytes(),
         "", "ファイルが選択されていません"},
        {"truncated line", good.left(good.lastIndexOf(",13012345")), "[エラー] レコードの項目数が不足",
         "ファイル内にエラーが存在するため取り込むことができません"},
        {"bad CP932", badText, "[エラー] 文字コードが不正", "ファイル内にエラーが存在するため取り込むことができません"},
        {"unknown recipient", SlipFile().slip(unknown).bytes(), "*** (不明な被保険者) 処理対象外×",
         "ファイル内にエラーが存在するため取り込むことができません"},
        {"duplicate slip", SlipFile().slip(SlipData{}).slip(SlipData{}).bytes(), "[エラー] 給付管理票が重複",
         "ファイル内にエラーが存在するため取り込むことができません"},
    };
    // Taken once for all the cases. Since no case may write, each is compared with this same
    // state, and a write in one would show up at once.
    const QStringList before = db::testing::databaseSnapshot(world->database());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString memo, told, refusal;
        const int result = withScreen([&](TfrmKyufukanriInput& screen) {
            messages().clear();
            choose(screen, c.bytes);
            memo = screen.memResult->toPlainText();
            refusal = shown();
            // Cleared a second time so that told holds the answer to taking in and not the refusal
            // shown when the file was chosen. No answer is queued, as the screen must refuse
            // before it asks.
            messages().clear();
            screen.btnInput->click();
            told = messages().messages().empty() ? QString() : messages().messages().front().text;
        });
        EXPECT_EQ(result, 2);
        if (*c.memo == 0) {
            // The file is refused as a whole, with no result lines.
            EXPECT_TRUE(memo.isEmpty()) << qPrintable(memo);
            EXPECT_FALSE(refusal.isEmpty());
        } else {
            EXPECT_TRUE(memo.contains(QString::fromUtf8(c.memo))) << qPrintable(memo);
            EXPECT_TRUE(memo.contains(QStringLiteral("【結果】 エラーあり"))) << qPrintable(memo);
        }
        // Compared by its beginning because the message for a file with errors goes on with a
        // second line of advice.
        EXPECT_TRUE(told.startsWith(QString::fromUtf8(c.told))) << qPrintable(told);
        EXPECT_EQ(db::testing::databaseSnapshot(world->database()), before);
    }
    // The file-level refusals, in the words of the system.
    auto import = makeImport();
    // The second and third files hold no slip at all, so the control record alone is enough for
    // the refusal. The third names the month after the claim month, where the table above used the
    // month before.
    const std::pair<QByteArray, const char*> refusals[] = {
        {SlipFile(QStringLiteral("822")).slip(SlipData{}).bytes(), "このファイルは給付管理票情報ではありません"},
        {SlipFile(QStringLiteral("821"), QStringLiteral("1370100029")).bytes(), "このファイルは提出事業所への給付管理票情報ではありません"},
        {SlipFile(QStringLiteral("821"), QStringLiteral("1370100011"), QStringLiteral("202408")).bytes(), "提出年月が一致しません"},
    };
    for (const auto& [bytes, text] : refusals) {
        messages().clear();
        EXPECT_FALSE(walk(bytes, TConsigneeSlipImport::Mode::Write, *import));
        EXPECT_EQ(shown(), QString::fromUtf8(text));
        EXPECT_TRUE(import->ResultLines().isEmpty());
    }
    EXPECT_EQ(db::testing::databaseSnapshot(world->database()), before);
}

TEST_P(ConsigneeImport, TheChecksOfASlipAndWhetherItIsProcessed)
{
    // Returns a changed copy of the default slip, so each case states only what differs and its
    // findings can be put down to that.
    const auto with = [](const std::function<void(SlipData&)>& change) {
        SlipData data;
        change(data);
        return data;
    };
    // The level does not decide whether a slip is processed. A wrong total and another consignee
    // are both level 1, but only the first is processed; an unknown service office and an unknown
    // insurer are both level 2, and again only the first is. A fault in an item that every record
    // carries can be reported four times, for three lines and the closing record.
    const struct {
        const char* name;
        SlipData data;
        const char* titles;   // level:title, in order
        bool processed;
    } cases[] = {
        {"clean", SlipData{}, "", true},
        {"total 500 for 600 units", with([](SlipData& s) { s.total = QStringLiteral("500"); }),
         "1:給付計画単位数／日数の合計単位数と合計単位数が不一致", true},
        {"the claim month itself", with([](SlipData& s) { s.serviceYM = QStringLiteral("202407"); }),
         "1:対象年月が無効;1:対象年月が無効;1:対象年月が無効;1:対象年月が無効", false},
        {"before April 2006", with([](SlipData& s) { s.serviceYM = QStringLiteral("200603"); }),
         "1:対象年月が無効;1:対象年月が無効;1:対象年月が無効;1:対象年月が無効;2:被保険者が未登録", false},
        {"no consignee", with([](SlipData& s) {
             // Both are cleared, but one finding is expected: with no consignee, the missing care
             // manager is not reported separately.
             s.consignee.clear();
             s.consigneeManager.clear();
         }),
         "1:委託先居宅介護支援事業所が未設定", false},
        {"another consignee", with([](SlipData& s) { s.consignee = QStringLiteral("1370100011"); }),
         "1:委託先居宅介護支援事業所が不一致", false},
        {"an unknown consignee and care manager", with([](SlipData& s) {
             // Two errors, and the slip still counts as processed. It is the screen that keeps
             // such a file out, by refusing any file with errors.
             s.consignee = QStringLiteral("1399999999");
             s.consigneeManager = QStringLiteral("99999999");
         }),
         "2:委託先居宅介護支援事業所が未登録;2:委託先担当介護支援専門員が未登録", true},
        {"unknown insurer", with([](SlipData& s) { s.insurer = QStringLiteral("00131999"); }), "2:保険者が未登録", false},
        {"the recipient's masters differ", with([](SlipData& s) {
             // Each value is valid in form but differs from what is registered, which gives six
             // warnings in a fixed order. Differences from the masters do not leave the slip out.
             s.birth = QStringLiteral("19300221");
             s.sex = QStringLiteral("1");
             s.level = QStringLiteral("23");
             s.limitStart = QStringLiteral("202211");
             s.limitEnd = QStringLiteral("202508");
             s.limit = QStringLiteral("27048");
         }),
         "1:生年月日が不一致;1:性別が不一致;1:要介護状態区分コードが不一致;1:限度額適用期間（開始）が不一致;"
         "1:限度額適用期間（終了）が不一致;1:居宅・介護予防支給限度額が不一致",
         true},
        {"another issuer, kind and slip class", with([](SlipData& s) {
             // Four changes give four findings, so the checks go on after the first one fails. The
             // case does not show which of them leaves the slip out.
             s.issuer = QStringLiteral("1370100029");
             s.sakusei = QStringLiteral("4");
             s.slipKind = QStringLiteral("2");
             s.careManager = QStringLiteral("77777777");
         }),
         "1:介護予防支援事業所が不一致;1:給付管理票情報作成区分コードが設定範囲外;1:給付管理票種別区分コードが不正;1:担当介護支援専門員が未登録",
         false},
        {"over the limit", with([](SlipData& s) {
             // 40000 units against a limit of 30938. The total is raised with the line so that the
             // limit is the only finding.
             s.lines = {{.units = 40000}};
             s.total = QStringLiteral("40000");
         }),
         "1:給付計画単位数／日数が居宅・介護予防限度額をオーバー", true},
        {"an unknown service office", with([](SlipData& s) {
             // A single line of 600 units keeps the default total right and makes the finding
             // appear once instead of once for each of three lines.
             s.lines = {{.office = QStringLiteral("1399999999"), .units = 600}};
         }),
         "2:サービス事業所が未登録", true},
        {"an office without the kind", with([](SlipData& s) {
             s.lines = {{.office = QStringLiteral("1370100029"), .kind = QStringLiteral("11"), .units = 600}};
         }),
         "2:サービス事業所サービス種類が未登録", true},
        {"a plan of another kind", with([](SlipData& s) { s.plan = QStringLiteral("1"); }),
         "1:居宅サービス計画作成区分コードが不正;1:居宅サービス計画作成区分コードが不正;1:居宅サービス計画作成区分コードが不正;"
         "1:居宅サービス計画作成区分コードが不正",
         false},
    };
    auto import = makeImport();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must be true for every case, including those with errors: findings belong to the log and
        // do not make the walk fail.
        ASSERT_TRUE(walk(SlipFile().slip(c.data).bytes(), TConsigneeSlipImport::Mode::Check, *import)) << qPrintable(shown());
        EXPECT_EQ(titles(*import).join(u';'), QString::fromUtf8(c.titles));
        EXPECT_EQ(import->SlipCount(), 1);
        EXPECT_EQ(import->ProcessedCount(), c.processed ? 1 : 0);
        for (const auto& log : import->Log())
            EXPECT_FALSE(log->Detail.isEmpty() || log->Advice.isEmpty()) << qPrintable(log->Title);
    }
    // An exchange id other than a slip's is warned about; the summary's passes unchecked.
    ASSERT_TRUE(walk(SlipFile().raw(QStringLiteral("2,2,8211,202406")).raw(QStringLiteral("2,3,7111,202406,,,,,,,,,,,,,,3")).bytes(),
                     TConsigneeSlipImport::Mode::Check, *import));
    // (The foreign record is still read as a slip line: its office is not found.)
    EXPECT_EQ(titles(*import).join(u';'), QStringLiteral("1:交換識別番号が不正;2:サービス事業所が未登録"));
    // No slip was completed in this file, so the closing lines say there is no data and give a
    // count of 0, in place of the block of counts shown for a checked slip. The findings are still
    // listed before them.
    EXPECT_EQ(import->ResultLines().join(u'|'),
              QStringLiteral("[警告] 交換識別番号が不正|[エラー] サービス事業所が未登録|【結果】 データなし|【件数】 0件"));
    // The sum warning's slip is taken in with the units of its lines.
    ASSERT_TRUE(walk(SlipFile().slip(with([](SlipData& s) { s.total = QStringLiteral("500"); })).bytes(),
                     TConsigneeSlipImport::Mode::Write, *import))
        << qPrintable(shown());
    const QStringList slip = slipRows();
    ASSERT_FALSE(slip.isEmpty());
    // The stored total is the sum of the lines, 100 + 200 + 300, and not the 500 the file claims.
    EXPECT_EQ(slip.back().section(u'|', 4, 4), QStringLiteral("600"));
}

TEST_P(ConsigneeImport, TheClaimKindFollowsTheServiceMonthAndTheCreationKind)
{
    // The claim month is 202407. For 202406, the month before, the kind is 1 whatever the creation
    // kind. For earlier months creation kind 1 gives claim kind 2, and creation kinds 2 and 3 give
    // 3.
    const struct {
        const char* serviceYM;
        const char* sakusei;
        const char* kind;
    } cases[] = {{"202406", "1", "1"}, {"202406", "2", "1"}, {"202405", "1", "2"}, {"202405", "2", "3"}, {"202404", "3", "3"}};
    auto import = makeImport();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serviceYM + std::string("/") + c.sakusei);
        SlipData data;
        data.serviceYM = QString::fromLatin1(c.serviceYM);
        data.sakusei = QString::fromLatin1(c.sakusei);
        // All five files name the same consignee and are written one after another. That works
        // because the refusal of a second import belongs to the screen, which walk() does not use.
        ASSERT_TRUE(walk(SlipFile().slip(data).bytes(), TConsigneeSlipImport::Mode::Write, *import)) << qPrintable(shown());
        const QStringList rows = header(data.serviceYM.toInt());
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_EQ(rows.front().section(u'|', 0, 1), QStringLiteral("12|") + QString::fromLatin1(c.kind));
    }
}

TEST_P(ConsigneeImport, AFailureAtAnyStatementOfTheWriteLeavesTheMonthAsItWas)
{
    auto import = makeImport();
    const QByteArray file = SlipFile().slip(SlipData{}).bytes();
    // Not const, because the state to return to changes when a walk completes in spite of a fault.
    QStringList before = db::testing::databaseSnapshot(world->database());
    int failed = 0;
    qint64 failing = 1;
    // Has no fixed end. Each round lets a later statement fail, until the number is beyond the
    // last statement of the walk and the fault no longer fires.
    for (;; ++failing) {
        bool completed = false;
        bool fired = false;
        {
            // Lives only for the walk. The block ends before the snapshot and the row queries, so
            // their statements do not meet the fault, and fired() has to be read inside it.
            db::testing::FaultInjector fault(world->database(), failing);
            completed = walk(file, TConsigneeSlipImport::Mode::Write, *import);
            fired = fault.fired();
        }
        // Checked on success and on failure alike: a transaction left open would carry over into
        // the next round and into the snapshot.
        EXPECT_FALSE(world->database().inTransaction()) << failing;
        if (!fired) {
            EXPECT_TRUE(completed) << qPrintable(shown());
            break;
        }
        if (completed) {
            // A read the calculation library answers without failing: the file is then in.
            EXPECT_EQ(slipRows().size(), 4) << "statement " << failing;
            // From here on the month contains the slip. Later failures must leave it in place, so
            // they are compared with this newer state.
            before = db::testing::databaseSnapshot(world->database());
            continue;
        }
        ++failed;
        EXPECT_EQ(db::testing::databaseSnapshot(world->database()), before) << "statement " << failing;
    }
    // Guards the test itself. If the walk ended early or the fault seldom fired, the loop would
    // pass having proved very little.
    EXPECT_GT(failed, 10) << "of " << failing << " statements";
    // The file may have been written more than once by now. Four rows mean that writing it again
    // replaces the slip and does not add to it.
    EXPECT_EQ(slipRows().size(), 4);
    EXPECT_EQ(summary(), QStringList{QStringLiteral("0|1|0")});
}

// A fault at any statement of a check fails the check, shown, or leaves its findings as they
// are without a fault: a failed read of the recipient's certification is never taken for a
// recipient without one, whose slip would be left out with a finding of its own.
TEST_P(ConsigneeImport, AFailedReadOfTheCheckIsNoMissingCertification)
{
    auto import = makeImport();
    const QByteArray file = SlipFile().slip(SlipData{}).bytes();
    ASSERT_TRUE(walk(file, TConsigneeSlipImport::Mode::Check, *import)) << qPrintable(shown());
    // The result without a fault, which is the measure for every round that completes. For this
    // clean file it is empty, so any finding a fault brings about is noticed.
    const QString findings = titles(*import).join(u';');
    int failed = 0;
    for (qint64 failing = 1;; ++failing) {
        // Cleared in each round, so that a message found after a failure belongs to that failure
        // and not to an earlier one.
        messages().clear();
        bool completed = false;
        bool fired = false;
        {
            db::testing::FaultInjector fault(world->database(), failing);
            completed = walk(file, TConsigneeSlipImport::Mode::Check, *import);
            fired = fault.fired();
        }
        if (!fired) {
            EXPECT_TRUE(completed) << qPrintable(shown());
            break;
        }
        if (completed) {
            // A walk that completes despite the fault must end like the undisturbed one, with the
            // same findings and the slip still processed. Both are compared, since a slip could be
            // left out without a finding.
            EXPECT_EQ(titles(*import).join(u';'), findings) << "statement " << failing;
            EXPECT_EQ(import->ProcessedCount(), 1) << "statement " << failing;
            continue;
        }
        ++failed;
        EXPECT_FALSE(messages().messages().empty()) << "statement " << failing << ": nobody was told";
    }
    EXPECT_GT(failed, 10);
}

TEST_P(ConsigneeImport, WarningsAskAndTheConsigneesClaimsRefuseASecondImport)
{
    SlipData warned;
    // The lines still add up to 600, so the file has one warning and no error: enough to change
    // the question, not enough to refuse the file.
    warned.total = QStringLiteral("500");
    QString question, second, logPreview;
    const int result = withScreen([&](TfrmKyufukanriInput& screen) {
        // Nothing chosen: told, nothing read.
        screen.btnInput->click();
        EXPECT_EQ(messages().lastMessage().text, QStringLiteral("ファイルが選択されていません"));
        // With no file checked there is nothing to preview. The screen says so and must not open
        // an empty document; the count of previews at the end confirms it.
        screen.lblPreview->Click();
        EXPECT_EQ(messages().lastMessage().text, QStringLiteral("印刷データがありません"));
        choose(screen, SlipFile().slip(warned).bytes());
        QDir().mkpath(kShots);
        EXPECT_TRUE(ui::grabToPng(screen, QDir(kShots).filePath(QStringLiteral("import-warnings.png"))));
        screen.lblPreview->Click();
        messages().queueAnswer(MessageAnswer::Yes);
        screen.btnInput->click();
        question = messages().lastMessage().text;
        // The same file again: the consignee's slips are in the month.
        screen.btnInput->click();
        // No answer was queued for this second click, as the refusal has to come before any
        // question.
        second = messages().lastMessage().text;
    });
    // The later refusal does not take back the result: one import went through while the screen
    // was open.
    EXPECT_EQ(result, 1);
    EXPECT_EQ(question, QStringLiteral("警告内容がありますが取込を行いますか？"));
    EXPECT_EQ(second, QStringLiteral("指定の委託先居宅介護支援事業者の請求データが既に存在するため、\n取り込むことはできません"));
    // Just one entry, from the click after the file was chosen.
    EXPECT_EQ(output.previews, std::vector<int>{1});
    EXPECT_EQ(slipRows().size(), 4);
}

TEST_P(ConsigneeImport, AFileRefusedAsAWholeLeavesTheFileCheckedBefore)
{
    QString nameBefore, nameAfter, refusal;
    const int result = withScreen([&](TfrmKyufukanriInput& screen) {
        choose(screen, SlipFile().slip(SlipData{}).bytes());
        nameBefore = screen.edtFileName->text();
        // Drops what the first file may have shown, so that refusal holds only the message about
        // the second.
        messages().clear();
        choose(screen, SlipFile(QStringLiteral("822")).slip(SlipData{}).bytes());
        refusal = shown();
        nameAfter = screen.edtFileName->text();
        // "取込" takes in the file whose name is shown.
        messages().queueAnswer(MessageAnswer::Yes);
        screen.btnInput->click();
    });
    EXPECT_EQ(refusal, QStringLiteral("このファイルは給付管理票情報ではありません"));
    EXPECT_FALSE(nameBefore.isEmpty());
    EXPECT_EQ(nameAfter, nameBefore);
    EXPECT_EQ(result, 1) << qPrintable(shown());
    // These are the first file's rows. The refused file replaced neither the name shown nor the
    // content waiting to be taken in.
    EXPECT_EQ(slipRows().size(), 4);
}

TEST_P(ConsigneeImport, TheChoiceOfTheConsigneeAndTheOfficeGuardTheFileChoice)
{
    // Without a consignee chosen the file is not asked for; nor for an office not found.
    const struct {
        // The second case uses an office number that is not registered. It expects an empty text,
        // meaning that the screen stays silent and simply does not ask for a file.
        int office;
        int consignee;
        const char* told;
    } cases[] = {{1, -1, "委託先居宅介護支援事業者を選択してください"}, {99, 3, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.office);
        messages().clear();
        bool asked = false;
        // Built here and not through withScreen(), which always passes office 1 and consignee 3.
        TfrmKyufukanriInput screen;
        screen.SetParam(*rtl::fromMonthKey(202407), c.office, c.consignee);
        screen.SetClaim(world->database(), *world->master, *runs);
        // Notes that the screen got as far as asking. The empty path it returns means that no file
        // was picked.
        screen.ChooseFile = [&](const QString&) {
            asked = true;
            return QString();
        };
        modal.queueAction([&](ui::Form&) {
            screen.btnOpen->click();
            screen.btnClose->click();
        });
        EXPECT_EQ(screen.showModal(), 2);
        EXPECT_FALSE(asked);
        EXPECT_EQ(shown(), QString::fromUtf8(c.told));
    }
    // Once the consignee's slips are in, choosing it shows the mark, another hides it.
    std::vector<bool> marks;
    withScreen([&](TfrmKyufukanriInput& screen) {
        choose(screen, SlipFile().slip(SlipData{}).bytes());
        messages().queueAnswer(MessageAnswer::Yes);
        screen.btnInput->click();
        marks.push_back(screen.lblMsg->isVisibleTo(&screen));
        // The entries read "number name", so they are found by the number at their beginning.
        // Changing the index is enough to make the screen look again for the consignee's slips.
        screen.cobJigyosyo->setCurrentIndex(screen.cobJigyosyo->findText(QStringLiteral("1370100011"), Qt::MatchStartsWith));
        marks.push_back(screen.lblMsg->isVisibleTo(&screen));
        screen.cobJigyosyo->setCurrentIndex(screen.cobJigyosyo->findText(QStringLiteral("1370100037"), Qt::MatchStartsWith));
        marks.push_back(screen.lblMsg->isVisibleTo(&screen));
    });
    EXPECT_EQ(marks, (std::vector<bool>{true, false, true}));
}

TEST_P(ConsigneeImport, ErrorsInTheFileRefuseTheImportAndTheScreenShowsThem)
{
    SlipData unknown;
    unknown.hihoken = QStringLiteral("0000099999");
    const QStringList before = db::testing::databaseSnapshot(world->database());
    withScreen([&](TfrmKyufukanriInput& screen) {
        // One slip in order and one of an unknown recipient. The error in the second keeps the
        // whole file out, so the first must not be written either.
        choose(screen, SlipFile().slip(SlipData{}).slip(unknown).bytes());
        QDir().mkpath(kShots);
        EXPECT_TRUE(ui::grabToPng(screen, QDir(kShots).filePath(QStringLiteral("import-errors.png"))));
        // The findings can be previewed although the file cannot be taken in; the list is what the
        // user needs to correct it.
        screen.lblPreview->Click();
        screen.btnInput->click();
    });
    EXPECT_EQ(messages().lastMessage().text,
              QStringLiteral("ファイル内にエラーが存在するため取り込むことができません\n問題を解決後、再度、当処理を実行してください"));
    EXPECT_EQ(output.previews, std::vector<int>{1});
    EXPECT_EQ(db::testing::databaseSnapshot(world->database()), before);
}

TEST_P(ConsigneeImport, OpenedFromTheClaimTargetListsConsigneeSummary)
{
    world->execute(QStringLiteral("insert into BASIC.Mレセプト様式 (様式ＣＤ, 適用開始月, 適用終了月, 様式区分, 様式番号, 様式親番,"
                                  " 様式枝番, 給付区分, 様式名) values (12, 200604, 999999, '2', '11', '11', '2', '1', '給付管理票')"));
    // 600 is the 社会資源ＣＤ that SetUp gave the consignee's office.
    world->execute(QStringLiteral("insert into BASIC.Mレセプト社会資源 (様式ＣＤ, 社会資源ＣＤ, 適用開始月, 適用終了月, サービス種類コード)"
                                  " values (12, 600, 200604, 999999, '43')"));
    const QString path = saved(SlipFile().slip(SlipData{}).bytes());
    int summaryBefore = 0, summaryAfter = 0;
    Tfrm_RKD00410 form;
    form.SetParam(1, QStringLiteral("1370100011 デモ在宅ケアセンター"), 202407, *rtl::fromMonthKey(202407), 12, *world->master);
    form.SetDatabase(&world->database());
    form.SetRecordWriters(writers);
    form.SetRunProgress(progress);
    modal.queueAction([&](ui::Form&) {
        // Clicked before the first count, so that both counts are taken from the list in the same
        // state.
        form.chkSyukei->click();
        summaryBefore = form.dbgSyukei->topLevelItemCount();
        // Queued before the click on lblKyufuKanriInput, because that click shows the import
        // screen modally and returns only after it has closed. Inside this lambda the parameter
        // shown hides the fixture's method of that name.
        modal.queueAction([&](ui::Form& shown) {
            auto* screen = qobject_cast<TfrmKyufukanriInput*>(&shown);
            ASSERT_NE(screen, nullptr);
            // The screen opened from the list gets no consignee from this test, so it is chosen
            // here. Without one the screen does not ask for a file.
            screen->cobJigyosyo->setCurrentIndex(screen->cobJigyosyo->findText(QStringLiteral("1370100037"), Qt::MatchStartsWith));
            screen->ChooseFile = [path](const QString&) { return path; };
            screen->btnOpen->click();
            messages().queueAnswer(MessageAnswer::Yes);
            screen->btnInput->click();
            screen->btnClose->click();
        });
        form.lblKyufuKanriInput->Click();
        // The import screen has closed by now, so this count shows that the list refreshed itself,
        // with nothing clicked in between.
        summaryAfter = form.dbgSyukei->topLevelItemCount();
        form.bibEnd->click();
    });
    form.showModal();
    // The list and the import screen. Any other number means the label opened nothing or something
    // more, and the checks below would then mislead.
    ASSERT_EQ(modal.shownForms().size(), 2u) << qPrintable(shown());
    EXPECT_EQ(slipRows().size(), 4) << qPrintable(shown());
    EXPECT_EQ(summaryAfter, summaryBefore + 1) << "the consignee's slips are listed after the import";
}

// Runs each TEST_P above once for every engine and puts the engine into the test's name. The two
// tests of the reader need no database and run once.
INSTANTIATE_TEST_SUITE_P(Engines, ConsigneeImport, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
