// The log of a consignee slip file's check: each finding's cells from its record and the
// masters' names (unknown insurers and insured persons, the creation kinds), the lines in log
// order with heights that follow their longest text and rules that stretch with them, the
// page header's era dates, page breaks, the empty log and the print entry; the PDF read back.

#include "DocumentTestSupport.h"

#include "modules/claims/documents/ConsigneeImportLog.h"
#include "platform/report/Output.h"
#include "platform/report/tests/Poppler.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QTemporaryDir>

#include <cmath>

#include <gtest/gtest.h>

namespace claimdocuments {
namespace {

// Insurer 139998 is デモ市; 0000034567 under it is 0000003 鈴木 トメ from April 2024.
class DemoNames : public TConsigneeLogNames {
public:
    // A null string is the answer for an insurer outside the master, and the log then prints
    // (不明な保険者) in place of the name. The comparison is on six digits, so the code under test has
    // to cut the file's eight-digit number before asking.
    QString insurerName(const QString& insurerNo) const override
    {
        return insurerNo == u"139998" ? QStringLiteral("デモ市") : QString();
    }
    // On a miss it returns false and leaves id and name as the caller set them, so the log must go
    // by the return value. The month matters too: 0000034567 under 139998 is a hit for 202406 but
    // a miss for 202403.
    bool recipientOf(const QString& insurerNo, const QString& hihokenNo, int serviceYM, QString& id,
                     QString& name) const override
    {
        // Noted before the check, so questions that end in a miss are kept as well, in the order
        // they were asked.
        asked << insurerNo + u'/' + hihokenNo + u'/' + QString::number(serviceYM);
        if (insurerNo != u"139998" || hihokenNo != u"0000034567" || serviceYM < 202404)
            return false;
        id = QStringLiteral("0000003");
        name = QStringLiteral("鈴木 トメ");
        return true;
    }
    // Mutable because the lookup it records is a const override, and the first test holds the
    // names as const.
    mutable QStringList asked;
};

// A slip record of the file with the fields the log reads.
QStringList record(const QString& recordNo, const QString& month, const QString& insurer, const QString& sakusei,
                   const QString& hihoken)
{
    // All 29 fields start as null strings and the ones not set below stay so. The positions carry
    // the meaning: 1 is the record number, 3 the month, 4 the insurer, 6 the creation kind and 10
    // the insured person's number.
    QStringList fields(29);
    fields[0] = QStringLiteral("2");
    fields[1] = recordNo;
    fields[2] = QStringLiteral("8222");
    fields[3] = month;
    fields[4] = insurer;
    fields[6] = sakusei;
    fields[10] = hihoken;
    return fields;
}

// Builds one finding on the heap and hands its ownership to the caller, which can move it straight
// into a TCSVLogList. The record is taken by value and moved in, so a caller's own list is not
// changed.
std::unique_ptr<TCSVLog> entry(quint8 level, const QString& title, const QString& detail, const QString& advice,
                               QStringList fields)
{
    auto log = std::make_unique<TCSVLog>();
    // The level decides the last column: the cases below expect 警告 for 1 and エラー for 2.
    log->Level = level;
    log->Title = title;
    log->Detail = detail;
    log->Advice = advice;
    log->Record = std::move(fields);
    return log;
}

TEST(ConsigneeImportLog, EachFindingsCellsFromItsRecordAndTheMasters)
{
    const DemoNames names;
    // The insurer is eight digits in the file and its last six in the log, so 00139998 gives
    // 139998 and 12345678 gives 345678. The last case has only two fields: reading past its end
    // must give empty cells, which leaves the bare dot of the month and the unknown texts.
    const struct {
        const char* name;
        quint8 level;
        QStringList fields;
        const char* cells;   // the cells' lines joined by "/", cells by "|"
    } cases[] = {
        {"known insurer and person, a new slip", 1,
         record(QStringLiteral("12"), QStringLiteral("202406"), QStringLiteral("00139998"), QStringLiteral("1"),
                QStringLiteral("0000034567")),
         "12|2024.06/新規|139998/デモ市|0000034567/0000003/鈴木 トメ|警告"},
        {"a cancelled slip of an unknown person", 2,
         record(QStringLiteral("3"), QStringLiteral("200403"), QStringLiteral("00139998"), QStringLiteral("3"),
                QStringLiteral("0000099999")),
         "3|2004.03/取消|139998/デモ市|0000099999/(不明な被保険者)|エラー"},
        {"insurer 12345678 is 345678, unknown", 2,
         record(QStringLiteral("4"), QStringLiteral("202406"), QStringLiteral("12345678"), QStringLiteral("2"),
                QStringLiteral("0000034567")),
         "4|2024.06/修正|345678/(不明な保険者)|0000034567/(不明な被保険者)|エラー"},
        {"a creation kind out of range", 1,
         record(QStringLiteral("5"), QStringLiteral("202406"), QStringLiteral("00139998"), QStringLiteral("9"),
                QStringLiteral("0000034567")),
         "5|2024.06/(不明)|139998/デモ市|0000034567/0000003/鈴木 トメ|警告"},
        {"a short record", 1, QStringList{QStringLiteral("2"), QStringLiteral("6")}, "6|./(不明)|/(不明な保険者)|/(不明な被保険者)|警告"},
    };
    for (const auto& c : cases) {
        // Adds the case's name to a failure inside the loop; otherwise the five cases would report
        // from the same lines.
        SCOPED_TRACE(c.name);
        const auto log = entry(c.level, QStringLiteral("内容"), QStringLiteral("詳細"), QStringLiteral("対処"), c.fields);
        const ConsigneeLogLine line = consigneeLogLine(*log, names);
        // Cells are lists of lines, so one string per finding checks the line breaks and the
        // column order at once. In the first case the person's cell has three lines: number, id
        // and name.
        const QString cells = QStringList{line.no.join(u'/'), line.taisyoTuki.join(u'/'), line.hokensya.join(u'/'),
                                          line.hiHokensya.join(u'/'), line.kbn.join(u'/')}
                                  .join(u'|');
        EXPECT_EQ(cells, QString::fromUtf8(c.cells));
        EXPECT_EQ(line.naiyo, QStringList{QStringLiteral("内容")});
        EXPECT_EQ(line.syosai, QStringList{QStringLiteral("詳細")});
        EXPECT_EQ(line.taisyoHoho, QStringList{QStringLiteral("対処")});
    }
    // The person is looked up under the insurer in the record's service month.
    EXPECT_EQ(names.asked.front(), QStringLiteral("139998/0000034567/202406"));
}

class ConsigneeImportLogPages : public ::testing::Test {
protected:
    // The request points at the fixture's log and names and copies neither, so it must not be used
    // after the fixture is gone. Findings added before the layout runs are what it prints.
    ConsigneeLogRequest request()
    {
        ConsigneeLogRequest r;
        r.officeNo = QStringLiteral("1370100011");
        r.officeName = QStringLiteral("デモ在宅ケアセンター");
        // Year and month in one number; the header turns 200403 into 平成16年3月, since 2004 - 1988 =
        // 16.
        r.teisyutuYM = 200403;
        r.consigneeNo = QStringLiteral("1370100037");
        r.consigneeName = QStringLiteral("みなみヘルパーステーション");
        r.log = &log;
        r.names = &names;
        // A fixed day keeps the printed output date independent of the machine's clock.
        r.today = rtl::encodeDate(2004, 3, 5);
        return r;
    }
    // Even record numbers become level 2 and odd ones level 1, so a test picks the kind by the
    // number it passes. The texts are the same for every finding unless a remedy is given, which
    // keeps line heights comparable.
    void add(int recordNo, const QString& advice = QStringLiteral("委託先居宅介護支援事業所に確認ください。"))
    {
        log.push_back(entry(recordNo % 2 == 0 ? 2 : 1, QStringLiteral("被保険者が未登録"),
                            QStringLiteral("被保険者番号 '0000099999' の被保険者番号が登録データにありません。"), advice,
                            record(QString::number(recordNo), QStringLiteral("202406"), QStringLiteral("00139998"),
                                   QStringLiteral("1"), QStringLiteral("0000034567"))));
    }
    // Gives the texts of a page's items of one name in the order the page returns them. An item
    // wrapped over several lines comes back as one string with "/" between the lines.
    static QStringList texts(const report::Page& page, const QString& name)
    {
        QStringList found;
        for (const report::PageItem* item : page.itemsNamed(name))
            found << item->lines.join(u'/');
        return found;
    }

    TCSVLogList log;
    DemoNames names;
};

TEST_F(ConsigneeImportLogPages, FiveFindingsInLogOrderWithTheHeader)
{
    for (int recordNo : {7, 3, 12, 5, 9})
        add(recordNo);
    const report::Document document = layOutConsigneeLog(request());
    ASSERT_EQ(document.pageCount(), 1);
    const report::Page& page = document.pages.front();
    EXPECT_EQ(texts(page, QStringLiteral("memNo")),
              (QStringList{QStringLiteral("7"), QStringLiteral("3"), QStringLiteral("12"), QStringLiteral("5"),
                           QStringLiteral("9")}))
        << "in log order, not sorted";
    // Of 7, 3, 12, 5 and 9 only 12 is even, so the single エラー stands third, which also ties each
    // kind to its own finding.
    EXPECT_EQ(texts(page, QStringLiteral("memKbn")),
              (QStringList{QStringLiteral("警告"), QStringLiteral("警告"), QStringLiteral("エラー"), QStringLiteral("警告"),
                           QStringLiteral("警告")}));
    EXPECT_EQ(texts(page, QStringLiteral("qrlSakuseiDate")), QStringList{QStringLiteral("出力年月日: 平成16年3月5日")});
    EXPECT_EQ(texts(page, QStringLiteral("qrlTeikyo")), QStringList{QStringLiteral("提出年月：平成16年3月")});
    EXPECT_EQ(texts(page, QStringLiteral("qrlKaigoYoboJigyosyo")),
              QStringList{QStringLiteral("介護予防支援事業所：1370100011 デモ在宅ケアセンター")});
    EXPECT_EQ(texts(page, QStringLiteral("qrlSien")),
              QStringList{QStringLiteral("委託先居宅介護支援事業所：1370100037 みなみヘルパーステーション")});
    EXPECT_EQ(texts(page, QStringLiteral("qrlPage")), QStringList{QStringLiteral("1")});
    // Each line below the one before; a closing rule under each.
    const auto numbers = page.itemsNamed(QStringLiteral("memNo"));
    const auto closings = page.itemsNamed(QStringLiteral("qrsBottom"));
    ASSERT_EQ(closings.size(), 5u);
    // The closing rules are indexed beside the numbers, so their count is asserted first.
    // Comparing rule i - 1 with number i shows that a line ends before the next one begins.
    for (std::size_t i = 1; i < numbers.size(); ++i) {
        EXPECT_GT(numbers[i]->rect.top(), numbers[i - 1]->rect.top());
        EXPECT_LT(closings[i - 1]->line.y1(), numbers[i]->rect.top());
    }

    // Read back from the PDF.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("log.pdf"));
    ASSERT_TRUE(report::writePdf(document, pdf));
    // The last argument "-" sends the text to standard output, and -layout keeps the columns in
    // their places on the page.
    const QString text = report::testing::runPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf,
                                                                                  QStringLiteral("-")});
    for (const char* expected : {"給付管理票取り込み結果", "出力年月日: 平成16年3月5日", "提出年月：平成16年3月", "1370100037",
                                 "被保険者が未登録", "2024.06", "デモ市", "鈴木 トメ", "エラー", "対処方法"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    // A floor on the dark dots and not an exact picture: small changes of font or position pass, a
    // nearly blank page does not.
    EXPECT_GT(testing::darkDotsOfShot(document, QStringLiteral("import55"), QStringLiteral("RKR90000")), 500);
}

TEST_F(ConsigneeImportLogPages, ALongRemedyMakesItsLineTallerAndItsRulesStretch)
{
    add(2);
    add(3, QStringLiteral("①CSV側の誤りの場合は、委託先居宅介護支援事業所に確認ください。\n"
                          "②登録データがない場合は、事業者登録画面（ﾒﾆｭｰ/基本情報/事業者/介護ｻｰﾋﾞｽ事業者）にて事業所番号 "
                          "'1399999999' の委託先居宅介護支援事業所を登録してください。\n"
                          "③登録データの誤りの場合は、事業者登録画面にて委託先居宅介護支援事業所の事業所番号を訂正してください。"));
    add(4);
    const report::Document document = layOutConsigneeLog(request());
    const report::Page& page = document.pages.front();
    const auto closings = page.itemsNamed(QStringLiteral("qrsBottom"));
    ASSERT_EQ(closings.size(), 3u);
    const auto remedies = page.itemsNamed(QStringLiteral("memTaisyoHoho"));
    ASSERT_EQ(remedies.size(), 3u);
    // The remedy holds two line breaks and so three lines of its own; a fourth can come only from
    // wrapping.
    EXPECT_GE(remedies[1]->lines.size(), 4) << "wrapped at the cell's width";
    // The first line starts under the column captions, at the top of its left rule.
    const qreal top = page.itemsNamed(QStringLiteral("qrsVertical")).front()->line.y1();
    // A line's height is the distance between closing rules. The first has no rule of that name
    // above it, so the top of its left rule stands in.
    const qreal first = closings[0]->line.y1() - top;
    const qreal second = closings[1]->line.y1() - closings[0]->line.y1();
    const qreal third = closings[2]->line.y1() - closings[1]->line.y1();
    EXPECT_GT(second, first * 1.5);
    EXPECT_NEAR(third, first, 0.01) << "lines of the same texts are as tall";
    // The second line's rules run from its top to its closing rule.
    int stretched = 0;
    // Picks the vertical rules that begin where the first line closed, which leaves out those of
    // the first and third lines. The tolerance is there because the positions are floating-point
    // numbers.
    for (const report::PageItem* rule : page.itemsNamed(QStringLiteral("qrsVertical")))
        if (std::abs(rule->line.y1() - closings[0]->line.y1()) < 0.01) {
            EXPECT_NEAR(rule->line.y2(), closings[1]->line.y1(), 0.01);
            ++stretched;
        }
    // Counting the matches matters because the loop would pass without checking anything if no
    // rule began at that height.
    EXPECT_EQ(stretched, 9) << "a rule left of each of the eight columns and one on the right";
}

TEST_F(ConsigneeImportLogPages, ALongLogGoesOnOverPagesWithTheHeaderOnEach)
{
    for (int recordNo = 1; recordNo <= 40; ++recordNo)
        add(recordNo);
    const report::Document document = layOutConsigneeLog(request());
    ASSERT_GE(document.pageCount(), 2);
    int lines = 0;
    for (const report::Page& page : document.pages) {
        EXPECT_EQ(texts(page, QStringLiteral("qrlPage")), QStringList{QString::number(page.number)});
        EXPECT_EQ(texts(page, QStringLiteral("qrlTeikyo")).size(), 1);
        // The limit is 198 with 0.01 added for rounding. It is checked on the closing rule because
        // that is the lowest part of a line.
        for (const report::PageItem* closing : page.itemsNamed(QStringLiteral("qrsBottom")))
            EXPECT_LE(closing->line.y1(), 198.01) << "above the page number";
        lines += static_cast<int>(page.itemsNamed(QStringLiteral("memNo")).size());
    }
    EXPECT_EQ(lines, 40);
    // The numbers run from 1 in log order, so if page one held 15 lines, page two must begin with
    // 16. A line lost or printed twice at the break would show here.
    EXPECT_EQ(texts(document.pages[1], QStringLiteral("memNo")).front(),
              QString::number(static_cast<int>(document.pages[0].itemsNamed(QStringLiteral("memNo")).size()) + 1));
}

TEST_F(ConsigneeImportLogPages, TheEntryPreviewsOrPrintsAndTellsAnEmptyLog)
{
    ui::ScriptedMessageService told;
    // While this scope lives, messages go to the scripted service and no dialog opens. The service
    // is declared first so that it outlives the scope.
    const ui::ScopedMessageService scope(told);
    testing::RecordingOutput output;
    ConsigneeLogRequest empty = request();
    pPrintRKR90000(empty, output);
    ASSERT_EQ(told.messages().size(), 1u);
    EXPECT_EQ(told.messages().front().text, QStringLiteral("印刷データがありません"));
    // The request leaves printFlag at its default for a preview; 1 sends the log to the printer.
    empty.printFlag = 1;
    pPrintRKR90000(empty, output);
    EXPECT_EQ(told.messages().size(), 1u) << "printing an empty log says nothing";
    EXPECT_TRUE(output.previewed.empty() && output.printed.empty());

    add(1);
    add(2);
    ConsigneeLogRequest filled = request();
    pPrintRKR90000(filled, output);
    filled.printFlag = 1;
    pPrintRKR90000(filled, output);
    ASSERT_EQ(output.previewed.size(), 1u);
    ASSERT_EQ(output.printed.size(), 1u);
    EXPECT_EQ(output.lastCopies, 1);
    EXPECT_EQ(output.printed.front().pages.front().itemsNamed(QStringLiteral("memNo")).size(), 2u);
    // The count still stands at the one message from the empty preview, so neither filled run told
    // anything.
    EXPECT_EQ(told.messages().size(), 1u);
}

} // namespace
} // namespace claimdocuments
