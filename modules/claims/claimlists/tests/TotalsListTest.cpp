// The claim totals list on both engines: the statements the claim-state flags select, the
// blocks in print order with their subtotals by insurer and the grand total equal to sums
// taken from the stored rows, the excess note of the service months before and after the
// 2012-04 rule, the page header and the thirteen marks, full pages breaking, the PDF read
// back, the empty list and the failed reads.

#include "ListWorld.h"

#include "DocumentTestSupport.h"
#include "modules/claims/claimlists/RKR01030.h"
#include "platform/report/Output.h"
#include "platform/report/tests/Poppler.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/FaultInjector.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace claimliststest {
namespace {

using claimdocuments::pNumText;
using claimdocuments::TSeikyuJyoken;

// The tests store statements, lay the list out and read the drawn items back by name. Where sums
// matter they are recomputed from the tables by storedSum, so the report is not checked against
// its own arithmetic.
class TotalsList : public ListWorld {
protected:
    // Uses a new report object for each layout, so no totals or group state can pass from one
    // layout to the next. A failure is recorded but does not end the calling test.
    report::Document layOut(const claimdocuments::StatementListRequest& r)
    {
        claimlists::TfrmSyukei report;
        report::Document document;
        EXPECT_TRUE(claimdocuments::layOutStatementList(report, query, lookup, r, document));
        return document;
    }

    // The ids the list prints, in order.
    QStringList printedIds(const claimdocuments::StatementListRequest& r)
    {
        QStringList ids;
        // The list prints ids in brackets; dropping the first and last character turns "[N1]" into
        // "N1".
        for (const QString& id : drawnAll(layOut(r), QStringLiteral("qrlID")))
            ids << id.mid(1, id.size() - 2);
        return ids;
    }

    // The sum of an expression over the stored rank-1 summaries of the statements whose id
    // is listed, taken straight from the tables.
    qint64 storedSum(const QString& expression, const QStringList& ids)
    {
        // Adds the expression over matching rows. A statement with two summaries of rank 1 counts
        // with both, and a statement that was never listed in ids is left out whatever its month
        // or state.
        qint64 sum = 0;
        for (const QString& line :
             db::testing::rows(database(), QStringLiteral("select ＩＤ番号, %1 from RECEIPT.集計情報 where 適用順位 = 1").arg(expression))) {
            // A row comes as one text with its cells parted by '|': the id first, then the value.
            // toLongLong gives 0 for text that is not a whole number, so an expression has to
            // yield an integer, hence the trunc and nvl in the callers.
            const QStringList cells = line.split(u'|');
            if (ids.contains(cells[0]))
                sum += cells[1].toLongLong();
        }
        return sum;
    }
};

// The claim states of the flags table: one statement per state.
struct StateCase {
    const char* id;
    // "1" is a new claim, "2" a late one and "3" a resubmitted one, as wanted reads them below.
    const char* kbn;
    // The result code of the claim. It decides the state only when the statement is confirmed.
    const char* jokyo;
    bool confirmed;
    // "2" marks a withdrawn statement, whatever its result or confirmation.
    const char* torisage;
};
// The rows differ from N1 in as few fields as possible. NU has the normal result but is not
// confirmed, NW is normal and withdrawn at once, and LU is late, without result and unconfirmed.
const StateCase kStates[] = {
    {"N1", "1", "1", true, "1"},  {"N0", "1", "0", true, "1"},  {"N2", "1", "2", true, "1"},
    {"N3", "1", "3", true, "1"},  {"N8", "1", "8", true, "1"},  {"N4", "1", "4", true, "1"},
    {"N5", "1", "5", true, "1"},  {"N6", "1", "6", true, "1"},  {"N7", "1", "7", true, "1"},
    {"NU", "1", "1", false, "1"}, {"NW", "1", "1", true, "2"},  {"L1", "2", "1", true, "1"},
    {"R1", "3", "1", true, "1"},  {"LU", "2", "0", false, "1"},
};

// Whether a statement of the state is one the flags ask for, told from the flags' meaning.
bool wanted(const StateCase& s, const TSeikyuJyoken& f)
{
    // A second statement of the selection rule, written apart from the report's query, so that the
    // two can be compared. A change of the rule has to be made in both.
    const QString kbn = QString::fromLatin1(s.kbn);
    const bool category = (f.Sinki && kbn == u"1") || (f.Tukiokure && kbn == u"2") || (f.Saiseikyu && kbn == u"3");
    const QString j = QString::fromLatin1(s.jokyo);
    // A result counts only after confirmation: NU has result "1" but does not answer to Seijo.
    // Results "3" and "8" both count as returned.
    const bool byResult = s.confirmed
                          && ((f.Miokuri && j == u"2") || (f.Nasi && j == u"0") || (f.Seijo && j == u"1")
                              || (f.Henrei && (j == u"3" || j == u"8")) || (f.Satei && j == u"4")
                              || (f.Horyu && j == u"5") || (f.HoryuFukkatu && j == u"6") || (f.HoryuHenrei && j == u"7"));
    // The three ways are alternatives. NW is therefore found by Seijo and also by Torisage alone.
    const bool status = (f.Mikakutei && !s.confirmed) || byResult || (f.Torisage && QString::fromLatin1(s.torisage) == u"2");
    // Both sides are needed: a category flag without a state flag selects nothing, and the other
    // way round.
    return category && status;
}

TEST_P(TotalsList, TheClaimStateFlagsSelectTheStatementsOfTheirStates)
{
    for (const StateCase& s : kStates) {
        StoredStatement statement = make(QString::fromLatin1(s.id), QString::fromLatin1(s.id), 131016, 100, 900, 100);
        statement.kbn = QString::fromLatin1(s.kbn);
        statement.jokyo = QString::fromLatin1(s.jokyo);
        statement.confirmed = s.confirmed;
        statement.torisage = QString::fromLatin1(s.torisage);
        store(statement);
    }
    // Turns on just the flags named by the case, starting from a default condition set, so a case
    // reads as the list of its ticked boxes.
    const auto flags = [](std::function<void(TSeikyuJyoken&)> set) {
        TSeikyuJyoken f;
        set(f);
        return f;
    };
    // Some results to follow: Sinki with Seijo gives N1 and NW; all three categories with
    // Mikakutei give LU and NU; Sinki with Henrei gives N3 and N8; Tukiokure with Nasi and
    // Mikakutei gives LU alone, since L1 is confirmed as normal.
    const TSeikyuJyoken cases[] = {
        allStates(),
        flags([](TSeikyuJyoken& f) { f.Sinki = f.Seijo = true; }),
        flags([](TSeikyuJyoken& f) { f.Sinki = f.Tukiokure = f.Saiseikyu = f.Mikakutei = true; }),
        flags([](TSeikyuJyoken& f) { f.Sinki = f.Henrei = true; }),
        flags([](TSeikyuJyoken& f) { f.Tukiokure = f.Nasi = f.Mikakutei = true; }),
        flags([](TSeikyuJyoken& f) { f.Sinki = f.Torisage = true; }),
        flags([](TSeikyuJyoken& f) { f.Sinki = f.Saiseikyu = f.Miokuri = f.Satei = f.Horyu = true; }),
        flags([](TSeikyuJyoken& f) { f.Sinki = f.HoryuFukkatu = f.HoryuHenrei = true; }),
        flags([](TSeikyuJyoken& f) { f.Saiseikyu = f.Seijo = f.Torisage = true; }),
    };
    int index = 0;
    for (const TSeikyuJyoken& f : cases) {
        QStringList expected;
        for (const StateCase& s : kStates)
            if (wanted(s, f))
                expected << QString::fromLatin1(s.id);
        // The table is not in id order, N1 stands before N0, while the list is sorted by id. Both
        // sides must have the same order to be compared.
        expected.sort();
        auto r = request();
        r.jyoken = f;
        r.sortKey = 1;  // by recipient id
        EXPECT_EQ(printedIds(r), expected) << "case " << index;
        ++index;
    }
}

TEST_P(TotalsList, BlocksPrintByInsurerWithSubtotalsAndATotalEqualToTheStoredSums)
{
    // B is stored before A on purpose: the print order has to come from the kana name and not from
    // the order of insertion.
    store(make(QStringLiteral("B"), QStringLiteral("ｲ"), 131016, 1234, 11896, 1322));
    store(make(QStringLiteral("A"), QStringLiteral("ｱ"), 131016, 25000, 241200, 26800));
    store(make(QStringLiteral("C"), QStringLiteral("ｳ"), 132019, 987, 9515, 1058));
    // 3,000 units at 10.72 cost 32,160. The insurance pays 28,944, and the public expense of rate
    // 100 takes the remaining 3,216, so the person's share is 0.
    StoredStatement withKohi = make(QStringLiteral("D"), QStringLiteral("ｴ"), 132019, 3000, 28944, 0);
    withKohi.kohiName = QStringLiteral("12生保");
    withKohi.kohiRate = 100;
    withKohi.kohiClaim = 3216;
    // 40 medical units are worth 400: 360 claimed and 40 left to the person.
    withKohi.medicalUnits = 40;
    withKohi.medicalClaim = 360;
    withKohi.medicalShare = 40;
    store(withKohi);
    StoredStatement unwanted = make(QStringLiteral("E"), QStringLiteral("ｵ"), 131016, 500, 4824, 536);
    // The same statement comes back in the layout without subtotals further down, where late
    // claims are left on, and makes the count there 5.
    unwanted.kbn = QStringLiteral("2");  // a late claim: not asked for below
    store(unwanted);

    auto r = request(1);
    r.jyoken.Tukiokure = false;
    const report::Document document = layOut(r);
    ASSERT_EQ(document.pages.size(), 1u);
    const report::Page& page = document.pages.front();
    EXPECT_EQ(drawn(page, QStringLiteral("qrlID")),
              (QStringList{QStringLiteral("[A]"), QStringLiteral("[B]"), QStringLiteral("[C]"), QStringLiteral("[D]")}));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlHokensya")),
              (QStringList{QStringLiteral("[131016]千代田区"), QStringLiteral("[132019]中央区")}));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlCntSyokei")), (QStringList{QStringLiteral("2"), QStringLiteral("2")}));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlCntGokei")), QStringList{QStringLiteral("4")});

    // The bands follow one another: A, B, subtotal, C, D, subtotal, total.
    std::vector<qreal> tops;
    // Collects the top edges by name, so the positions in the vector are fixed: 0 to 3 the blocks,
    // 4 and 5 the subtotals, 6 the total. The comparisons below hold only with exactly these
    // numbers of bands.
    for (const char* name : {"qrlID", "qrlCntSyokei", "qrlCntGokei"})
        for (const report::PageItem* item : page.itemsNamed(QString::fromLatin1(name)))
            tops.push_back(item->rect.top());
    const std::vector<qreal> ids = {tops[0], tops[1], tops[2], tops[3]};
    // The first subtotal lies below B and, by the next check, above C. The second lies below D and
    // above the total.
    EXPECT_LT(ids[1], tops[4]);
    EXPECT_GT(ids[2], tops[4]);
    EXPECT_LT(ids[3], tops[5]);
    EXPECT_LT(tops[5], tops[6]);

    // Sums taken from the stored rows, group by group.
    const QStringList first = {QStringLiteral("A"), QStringLiteral("B")};
    const QStringList second = {QStringLiteral("C"), QStringLiteral("D")};
    const QStringList all = first + second;
    // Checks one band. The item names are put together from column, band and line, for example
    // "qrlKyufuTani" + "Syokei" + "Iryohi", and index picks the first or second subtotal on the
    // page.
    const auto expectSums = [&](const QString& suffix, const QStringList& ids, int index) {
        const auto at = [&](const char* name, const char* line = "") {
            const QStringList texts = drawn(page, QString::fromLatin1(name) + suffix + QString::fromLatin1(line));
            return index < texts.size() ? texts[index] : QStringLiteral("<none>");
        };
        EXPECT_EQ(at("qrlKyufuTani"), pNumText(storedSum(QStringLiteral("点数合計"), ids))) << suffix.toStdString();
        // The cost is truncated statement by statement before adding. B gives 13,228.48 and C
        // 10,580.64, so the total is 268,000 + 13,228 + 10,580 + 32,160 = 323,968; truncating only
        // the sum would give 323,969.
        EXPECT_EQ(at("qrlServiceHiyou"), pNumText(storedSum(QStringLiteral("trunc(点数合計 * 点数単価 / 100)"), ids)));
        EXPECT_EQ(at("qrlKGSeikyugaku"), pNumText(storedSum(QStringLiteral("請求額"), ids)));
        EXPECT_EQ(at("qrlKGRiyosyaFutanGaku"), pNumText(storedSum(QStringLiteral("利用者負担額"), ids)));
        // Three of the four statements have no public expense, and nvl makes a null there count as
        // 0.
        EXPECT_EQ(at("qrlK1Seikyugaku"), pNumText(storedSum(QStringLiteral("nvl(公費請求額, 0)"), ids)));
        EXPECT_EQ(at("qrlKyufuTani", "Iryohi"), pNumText(storedSum(QStringLiteral("医療費点数合計"), ids)));
        // Medical units are worth a fixed 10 yen and do not use the office's unit price: D's 40
        // units give 400.
        EXPECT_EQ(at("qrlServiceHiyou", "Iryohi"), pNumText(storedSum(QStringLiteral("医療費点数合計 * 10"), ids)));
        EXPECT_EQ(at("qrlKGSeikyugaku", "Iryohi"), pNumText(storedSum(QStringLiteral("医療費請求額"), ids)));
    };
    expectSums(QStringLiteral("Syokei"), first, 0);
    expectSums(QStringLiteral("Syokei"), second, 1);
    // The total band is drawn once, so its index is 0, and it covers all four ids.
    expectSums(QStringLiteral("Gokei"), all, 0);

    // Each block's own line: the cost truncated from units and price, the public expense.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlServiceHiyou1"))[1], pNumText(1234 * 1072 / 100));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlK1HobetuNo1"))[3], QStringLiteral("12"));
    // Index 0 is A, which has no public expense: the law number is drawn as an empty text and not
    // left out.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlK1HobetuNo1"))[0], QString());
    EXPECT_EQ(drawn(page, QStringLiteral("qrlK1Seikyugaku1"))[3], QStringLiteral("3,216"));
    // D's own share is 0, so the 40 shown here is the person's part of the medical costs.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlRiyosyaFutanGakuGokei"))[3], QStringLiteral("40"));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlHokenNum"))[0], QStringLiteral("131016"));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlSeikyuKekka"))[0], QStringLiteral("正常"));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlNengetu"))[0], QStringLiteral("R06.04"));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlSyokuiKubun1"))[0], QStringLiteral("特"));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlSyokuiKubun3")), QStringList{QStringLiteral("特")});

    // Without a subtotal kind the total follows the last block.
    const report::Document plain = layOut(request(0));
    EXPECT_TRUE(drawnAll(plain, QStringLiteral("qrlHokensya")).isEmpty());
    EXPECT_EQ(drawnAll(plain, QStringLiteral("qrlCntGokei")), QStringList{QStringLiteral("5")});
    // With late claims included, E's 4,824 joins the 291,555 of the other four, which makes
    // 296,379.
    EXPECT_EQ(drawnAll(plain, QStringLiteral("qrlKGSeikyugakuGokei")),
              QStringList{pNumText(storedSum(QStringLiteral("請求額"), all + QStringList{QStringLiteral("E")}))});
    // Neither of the two layouts may have raised a message.
    EXPECT_TRUE(messages.messages().empty());
}

TEST_P(TotalsList, APublicExpenseSumLongerThanSevenCharactersTakesTheSmallerSize)
{
    // The list's type is one step smaller than the form's throughout (6.5 points for 8), so
    // the long sums take 5.5 for 7 and stay inside the narrow public-expense cells.
    StoredStatement large = make(QStringLiteral("A"), QStringLiteral("ｱ"), 131016, 3000, 28944, 0);
    large.kohiName = QStringLiteral("12生保");
    large.kohiRate = 100;
    // Prints as "1,234,567", nine characters with its commas but only seven digits without them,
    // so it shows that the commas count towards the length.
    large.kohiClaim = 1234567;
    store(large);
    // Another insurer, so that the long and the short amount stand in subtotals of their own and
    // both sizes can be seen in one layout.
    StoredStatement small = make(QStringLiteral("B"), QStringLiteral("ｲ"), 132019, 3000, 28944, 0);
    small.kohiName = QStringLiteral("12生保");
    small.kohiRate = 100;
    small.kohiClaim = 3216;
    store(small);
    const report::Document document = layOut(request(1));
    ASSERT_EQ(document.pages.size(), 1u);
    const std::vector<const report::PageItem*> sums =
        document.pages.front().itemsNamed(QStringLiteral("qrlK1SeikyugakuSyokei"));
    ASSERT_EQ(sums.size(), 2u);
    EXPECT_EQ(sums[0]->lines.join(u'/'), QStringLiteral("1,234,567"));
    EXPECT_EQ(sums[1]->lines.join(u'/'), QStringLiteral("3,216"));
    EXPECT_DOUBLE_EQ(sums[0]->font.pointSizeF(), 5.5);
    // The short sum keeps the normal size, so the size is chosen by each text and not for the
    // whole column.
    EXPECT_DOUBLE_EQ(sums[1]->font.pointSizeF(), 6.5);
    const std::vector<const report::PageItem*> total =
        document.pages.front().itemsNamed(QStringLiteral("qrlK1SeikyugakuGokei"));
    ASSERT_EQ(total.size(), 1u);
    EXPECT_EQ(total[0]->lines.join(u'/'), QStringLiteral("1,237,783"));
    // The total, 1,234,567 + 3,216, is as long as the first subtotal and shrinks by the same rule.
    EXPECT_DOUBLE_EQ(total[0]->font.pointSizeF(), 5.5);
}

TEST_P(TotalsList, TheHeaderShowsTheOfficeMonthFormOrderAndTheMarksOfTheFlags)
{
    store(make(QStringLiteral("A"), QStringLiteral("ｱ"), 131016, 100, 900, 100));
    StoredStatement held = make(QStringLiteral("H"), QStringLiteral("ﾊ"), 131016, 100, 900, 100);
    // Result "7" is what the HoryuHenrei flag asks for. The statement A keeps the normal result
    // and must stay off the list.
    held.jokyo = QStringLiteral("7");
    store(held);
    auto r = request();
    r.direction = 1;
    // Clears the flags the request comes with, so that just the two set below are on.
    r.jyoken = TSeikyuJyoken{};
    r.jyoken.Sinki = true;
    r.jyoken.HoryuHenrei = true;
    const report::Document shown = layOut(r);
    ASSERT_EQ(shown.pages.size(), 1u);
    EXPECT_EQ(drawnAll(shown, QStringLiteral("qrlID")), QStringList{QStringLiteral("[H]")});
    EXPECT_EQ(drawnAll(shown, QStringLiteral("qrlSeikyuKekka")), QStringList{QStringLiteral("保→返")});
    const report::Page& page = shown.pages.front();
    EXPECT_EQ(shown.title, QStringLiteral("介護給付費明細書　集計情報一覧"));
    EXPECT_EQ(drawn(page, QStringLiteral("qrlTitle")), QStringList{QStringLiteral("介護給付費明細書　集計情報一覧")});
    // The claim month is printed in the Japanese era as year and month: 2024-05 is R06.05.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlSeikyuYM")), QStringList{QStringLiteral("R06.05")});
    EXPECT_EQ(drawn(page, QStringLiteral("qrlJigyosyaNM")), QStringList{QStringLiteral("ケア法人")});
    EXPECT_EQ(drawn(page, QStringLiteral("qrlJigyosyoNum")), QStringList{QStringLiteral("1370000007")});
    EXPECT_EQ(drawn(page, QStringLiteral("qrlJigyosyoNM")), QStringList{QStringLiteral("ケア本店")});
    EXPECT_EQ(drawn(page, QStringLiteral("qrlYosiki")), QStringList{QStringLiteral("3")});
    EXPECT_EQ(drawn(page, QStringLiteral("qrlSyurui")), QStringList{QStringLiteral("（すべて）")});
    // The direction of 1 set above shows as descending, and the order by kana name is what the
    // request asks for unless told otherwise.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlSort")), QStringList{QStringLiteral("≪印刷順≫ 利用者名カナ（降順）")});
    EXPECT_EQ(drawn(page, QStringLiteral("qrlTanka")), QStringList{QStringLiteral("10.72")});
    EXPECT_EQ(drawn(page, QStringLiteral("qrlPage")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(drawn(page, QStringLiteral("qrlCurDate")),
              QStringList{rtl::formatDateTime(u"ggee\"年\"mm\"月\"dd\"日\"", rtl::today())});
    // Each mark is drawn whether set or not, filled or hollow, so the comparison also catches a
    // mark that is missing altogether.
    const std::pair<const char*, bool> marks[] = {
        {"qrlSinki", true},         {"qrlTukiokure", false},   {"qrlSaiseikyu", false}, {"qrlMikakutei", false},
        {"qrlMiokuri", false},      {"qrlNasi", false},        {"qrlSeijo", false},     {"qrlHenrei", false},
        {"qrlSatei", false},        {"qrlHoryu", false},       {"qrlHoryuFukkatu", false},
        {"qrlHoryuHenrei", true},   {"qrlTorisage", false}};
    for (const auto& [name, set] : marks)
        EXPECT_EQ(drawn(page, QString::fromLatin1(name)), QStringList{set ? QStringLiteral("■") : QStringLiteral("□")})
            << name;
}

TEST_P(TotalsList, ThePlanBelowTheLimitShowsTheExcessNoteAndAddsItOnlyBeforeApril2012)
{
    // OLD and NEW differ only in the service month, on either side of the change. EQ shares OLD's
    // month but has its plan equal to the limit-managed units, so it shows what happens without an
    // excess.
    for (const auto& [id, month] : {std::pair{"OLD", 201203}, std::pair{"NEW", 201204}, std::pair{"EQ", 201203}}) {
        StoredStatement s = make(QString::fromLatin1(id), QString::fromLatin1(id), 131016, 1000, 9000, 1000);
        s.serviceYM = month;
        // A price of 1000 means 10.00 yen a unit, which keeps the excess easy to work out.
        s.price = 1000;
        s.keikaku = 1000;
        // 1,200 managed units against a plan of 1,000 leave an excess of 200 units.
        s.gendo = QString::fromLatin1(id) == u"EQ" ? 1000 : 1200;
        store(s);
    }
    auto r = request();
    r.sortKey = 1;
    const report::Document document = layOut(r);
    ASSERT_EQ(document.pages.size(), 1u);
    const report::Page& page = document.pages.front();
    EXPECT_EQ(drawn(page, QStringLiteral("qrlID")),
              (QStringList{QStringLiteral("[EQ]"), QStringLiteral("[NEW]"), QStringLiteral("[OLD]")}));
    // Only two notes for three statements, in the order NEW, OLD: EQ has no excess and draws none.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlCyoka")),
              (QStringList{QStringLiteral("※超過分を含まず"), QStringLiteral("※超過分を含む")}));
    // OLD pays its share of 1,000 and the excess of 200 units x 10 yen = 2,000, together 3,000.
    // NEW has the same excess, but it is not added, and EQ has none.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlRiyosyaFutanGakuGokei")),
              (QStringList{QStringLiteral("1,000"), QStringLiteral("1,000"), QStringLiteral("3,000")}));
    // The marker stands on the rows whose plan differs from the limit-managed units.
    EXPECT_EQ(page.itemsNamed(QStringLiteral("qrlSoui")).size(), 2u);
    // Service months before 2005-10 read "食" on the third line.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlSyokuiKubun1"))[0], QStringLiteral("特"));
}

TEST_P(TotalsList, FullPagesBreakAndThePdfReadsBackWithItsTotals)
{
    QStringList ids;
    qint64 claims = 0;
    for (int i = 0; i < 25; ++i) {
        const QString id = QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'));
        // A different claim in each statement lets the total show a lost or doubled block: 25 x
        // 9,000 + 131 x 300 = 264,300.
        const qint64 claim = 9000 + 131 * i;
        // The insurers alternate, 13 statements of the first and 12 of the second, so the order of
        // storing is not the order of printing.
        store(make(id, id, i % 2 == 0 ? 131016 : 132019, 1000 + i, claim, 1000));
        ids << id;
        claims += claim;
    }
    auto r = request(1);
    // Sends the document to the printer side of the output; without it the same call gives a
    // preview, as the other tests use it.
    r.print = true;
    claimdocuments::testing::RecordingOutput output;
    ASSERT_TRUE(claimlists::pPrintRKR01030(query, lookup, r, output));
    ASSERT_TRUE(output.previewed.empty());
    ASSERT_EQ(output.printed.size(), 1u);
    const report::Document& document = output.printed.front();
    ASSERT_GE(document.pages.size(), 2u);
    // Every block once, in order by insurer; nothing runs into the footer.
    QStringList expected;
    // The ids with an even number belong to insurer 131016 and print first, P00, P02 up to P24,
    // followed by the odd ones.
    for (int parity : {0, 1})
        for (int i = parity; i < 25; i += 2)
            expected << u'[' + ids[i] + u']';
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlID")), expected);
    for (const report::Page& page : document.pages) {
        EXPECT_EQ(drawn(page, QStringLiteral("qrlPage")), QStringList{QString::number(page.number)});
        // The title belongs to the page header and has to be on every page once.
        EXPECT_EQ(drawn(page, QStringLiteral("qrlTitle")).size(), 1);
        // Blocks and the total band have to end above kListBodyBottom, where the footer with the
        // marks begins.
        for (const report::PageItem* item : page.itemsNamed(QStringLiteral("qrlID")))
            EXPECT_LT(item->rect.bottom(), claimdocuments::kListBodyBottom);
        for (const report::PageItem* item : page.itemsNamed(QStringLiteral("qrlCntGokei")))
            EXPECT_LT(item->rect.bottom(), claimdocuments::kListBodyBottom);
    }
    // A page holds as many blocks as fit: all but the last are full.
    const int firstPageBlocks = drawn(document.pages.front(), QStringLiteral("qrlID")).size()
                                + drawn(document.pages.front(), QStringLiteral("qrlCntSyokei")).size();
    // The subtotal bands on the page are counted with the blocks, since they take up room as well.
    // The check is a lower bound and not an exact number.
    EXPECT_GE(firstPageBlocks, 9);
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlKGSeikyugakuGokei")), QStringList{pNumText(claims)});
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlCntGokei")), QStringList{QStringLiteral("25")});

    // The PDF read back: its pages, the total line and the marks.
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("totals.pdf"));
    ASSERT_TRUE(report::writePdf(document, pdf));
    EXPECT_EQ(report::testing::pdfPageCount(pdf), document.pageCount());
    // The total follows the last block, so it is looked for on the last page only.
    const report::Page& last = document.pages.back();
    const report::PageItem* total = last.itemsNamed(QStringLiteral("qrlKGSeikyugakuGokei")).front();
    const std::vector<PdfWord> words = pdfWordsMm(pdf, document.pageCount());
    EXPECT_EQ(wordsOnLine(words, total->rect.left(), total->rect.right(), total->rect.top(), total->rect.height()),
              pNumText(claims));
    const report::PageItem* count = last.itemsNamed(QStringLiteral("qrlCntGokei")).front();
    // As the unit 件 stands to the right of the count, the search area is widened by 5 mm to read
    // both.
    EXPECT_EQ(wordsOnLine(words, count->rect.left(), count->rect.right() + 5, count->rect.top(), count->rect.height()),
              QStringLiteral("25件"));
    // The strip spans the full 297 mm width of a landscape A4 page and 18 mm down from the end of
    // the body.
    const QString footer = wordsOnLine(words, 0, 297, claimdocuments::kListBodyBottom, 18);
    // The request has all the claim-state flags on, so all thirteen marks are filled.
    EXPECT_EQ(footer.count(u'■'), 13) << footer.toStdString();
    EXPECT_TRUE(footer.contains(QStringLiteral("保留返戻"))) << footer.toStdString();
    // The rendered picture has to carry ink, which the text checks above cannot prove. Its name
    // differs by engine.
    EXPECT_GT(claimdocuments::testing::darkDotsOfShot(document, QStringLiteral("frame56"),
                                                      QStringLiteral("totals-list-%1").arg(GetParam() == db::EngineKind::SQLite ? 1 : 2)),
              500);
}

TEST_P(TotalsList, AnEmptyListIsToldWithItsCaptionAndNothingIsOutput)
{
    store(make(QStringLiteral("A"), QStringLiteral("ｱ"), 131016, 100, 900, 100));
    auto other = request();
    // Form 3 has no statement; the stored one is of form 2.
    other.yosikiCD = 3;
    auto otherMonth = request();
    // The form fits but the claim month does not, so this round finds nothing for the second
    // reason.
    otherMonth.seikyuYM = 202406;
    for (const auto& r : {other, otherMonth}) {
        // Both rounds share one message recorder; without clearing it the count of one below would
        // fail in the second round.
        messages.clear();
        claimdocuments::testing::RecordingOutput output;
        EXPECT_FALSE(claimlists::pPrintRKR01030(query, lookup, r, output));
        EXPECT_TRUE(output.previewed.empty());
        EXPECT_TRUE(output.printed.empty());
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages().front().caption, QStringLiteral("集計情報一覧"));
        EXPECT_TRUE(messages.messages().front().text.contains(QStringLiteral("表示又は印刷すべきデータがありません。")));
    }
}

TEST_P(TotalsList, AFailedReadIsShownAndNothingIsOutput)
{
    store(make(QStringLiteral("A"), QStringLiteral("ｱ"), 131016, 100, 900, 100));
    store(make(QStringLiteral("B"), QStringLiteral("ｲ"), 132019, 100, 900, 100));
    int failed = 0;
    // Each round makes a later database call fail, so every step of the report gets its turn. The
    // loop ends with the first round that finishes before the fault is reached; 50 only bounds it.
    for (qint64 n = 1; n < 50; ++n) {
        messages.clear();
        claimdocuments::testing::RecordingOutput output;
        bool ok = false;
        bool fired = false;
        {
            // The injector lives in this block alone, so it is gone before the checks and the next
            // round. Whether it fired has to be read before that.
            db::testing::FaultInjector fault(database(), n);
            // Subtotal kind 3, by care level, adds the reads of the level names to those of the
            // header and the list.
            ok = claimlists::pPrintRKR01030(query, lookup, request(3), output);
            fired = fault.fired();
        }
        // The report needed fewer calls than n, so nothing failed: it has to succeed and give its
        // preview, which proves that the earlier failures came from the fault.
        if (!fired) {
            EXPECT_TRUE(ok);
            EXPECT_EQ(output.previewed.size(), 1u);
            break;
        }
        ++failed;
        EXPECT_FALSE(ok) << n;
        EXPECT_TRUE(output.previewed.empty()) << n;
        // A failed read is told once. A second message, such as one from a caller handling the
        // same failure again, would break this.
        ASSERT_EQ(messages.messages().size(), 1u) << n;
        EXPECT_TRUE(messages.messages().front().text.contains(QStringLiteral("ORA-00600"))) << n;
        // A read that failed must not pass for a list without data, so the empty-list text may not
        // appear.
        EXPECT_FALSE(messages.messages().front().text.contains(QStringLiteral("表示又は印刷"))) << n;
    }
    // The header, the list and the care-level name of each of the two groups.
    EXPECT_GE(failed, 3);
    // The list's own read names its table word.
    messages.clear();
    {
        // The second call is the list's read; the first belongs to the header.
        db::testing::FaultInjector fault(database(), 2);
        claimdocuments::testing::RecordingOutput output;
        EXPECT_FALSE(claimlists::pPrintRKR01030(query, lookup, request(), output));
    }
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.messages().front().text.contains(QStringLiteral("利用状況")));
}

TEST_P(TotalsList, AStatementOfTwoServiceTypesPrintsTwoBlocksCountsOnceAndTotalsBoth)
{
    StoredStatement a = make(QStringLiteral("A"), QStringLiteral("ｱ"), 131016, 1000, 9648, 1072);
    store(a);
    // Adds a second summary to the statement already stored: 500 units, costing 5,360, of which
    // 4,824 are claimed and 536 are the person's.
    storeSummary(a, QStringLiteral("15"), 500, 4824, 536);
    store(make(QStringLiteral("B"), QStringLiteral("ｲ"), 131016, 2000, 19296, 2144));
    const report::Document document = layOut(request(1));
    ASSERT_EQ(document.pages.size(), 1u);
    const report::Page& page = document.pages.front();
    EXPECT_EQ(drawn(page, QStringLiteral("qrlID")),
              (QStringList{QStringLiteral("[A]"), QStringLiteral("[A]"), QStringLiteral("[B]")}));
    // The second block of A goes on without the statement's top rule.
    EXPECT_EQ(page.itemsNamed(QStringLiteral("qrsUpLine2")).size(), 1u);
    // Two rules of this kind, for the first blocks of A and B; the continued block of A has the
    // other kind.
    EXPECT_EQ(page.itemsNamed(QStringLiteral("qrsUpLine1")).size(), 2u);
    // Three blocks but two statements: the count follows the statement and not its service types.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlCntSyokei")), QStringList{QStringLiteral("2")});
    const QStringList all = {QStringLiteral("A"), QStringLiteral("B")};
    // storedSum matches by id and so takes in both summaries of A: 9,648 + 4,824 + 19,296 =
    // 33,768.
    EXPECT_EQ(drawn(page, QStringLiteral("qrlKGSeikyugakuGokei")), QStringList{pNumText(storedSum(QStringLiteral("請求額"), all))});
    EXPECT_EQ(drawn(page, QStringLiteral("qrlKyufuTaniGokei")), QStringList{pNumText(storedSum(QStringLiteral("点数合計"), all))});
    // The column's printed amounts add up to the total.
    qint64 printed = 0;
    // remove changes the string it is called on, so it works on a copy of the const amount. The
    // commas have to go because toLongLong would give 0 for "9,648".
    for (const QString& amount : drawn(page, QStringLiteral("qrlKGSeikyugaku1")))
        printed += QString(amount).remove(u',').toLongLong();
    EXPECT_EQ(pNumText(printed), drawn(page, QStringLiteral("qrlKGSeikyugakuGokei")).front());
}

TEST_P(TotalsList, TheThirdLineShowsThePublicShareOfLaws12And25Only)
{
    // Both statements have the same amounts and differ only in the law, so a difference in print
    // can come from nothing else.
    for (const auto& [id, law] : {std::pair{"L12", "12生保"}, std::pair{"L21", "21精神"}}) {
        StoredStatement s = make(QString::fromLatin1(id), QString::fromLatin1(id), 131016, 1000, 9648, 0);
        s.kohiName = QString::fromUtf8(law);
        s.kohiRate = 100;
        // The cost of 30,000 is made up of 20,000 from the insurance, 9,000 from public expense
        // and 1,000 from the person.
        s.specialCost = 30000;
        s.specialClaim = 20000;
        s.specialShare = 0;
        s.specialKohiClaim = 9000;
        s.specialKohiShare = 1000;
        store(s);
    }
    auto r = request();
    r.sortKey = 1;
    const report::Document document = layOut(r);
    const QStringList laws = drawnAll(document, QStringLiteral("qrlK1HobetuNo3"));
    // The law number is the leading two digits of the stored name: "12生保" prints as 12.
    EXPECT_EQ(laws, (QStringList{QStringLiteral("12"), QStringLiteral("21")}));
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlK1Seikyugaku3")), (QStringList{QStringLiteral("9,000"), QStringLiteral("9,000")}));
    // Law 12 prints the share of 1,000. Law 21 has the same share stored, but its field stays
    // empty.
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlK1RiyosyaFutanGaku3")), (QStringList{QStringLiteral("1,000"), QString()}));
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlServiceHiyou3")), (QStringList{QStringLiteral("30,000"), QStringLiteral("30,000")}));
    // The sums cover both statements: 2 x 30,000 here, then 2 x 20,000 claimed and 2 x 9,000 from
    // public expense.
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlServiceHiyouGokeiSyokuhi")), QStringList{QStringLiteral("60,000")});
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlKGSeikyugakuGokeiSyokuhi")), QStringList{QStringLiteral("40,000")});
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlK1SeikyugakuGokeiSyokuhi")), QStringList{QStringLiteral("18,000")});
    // The share sums are of the stored special-resident rows.
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlK1RiyosyaFutanGakuGokeiSyokuhi")), QStringList{QStringLiteral("2,000")});
}

TEST_P(TotalsList, TheThirdKindOfTheTotalBandsFollowsTheClaimMonth)
{
    // The two claim months around the change. The statement of the first round stays stored but
    // belongs to another claim month, so each layout has one block.
    for (const int month : {200510, 200511}) {
        StoredStatement s = make(QStringLiteral("M%1").arg(month), QStringLiteral("ｱ"), 131016, 1000, 9000, 1000);
        s.claimMonth = month;
        // Plain subtraction gives the month before only because neither month is a January: 200510
        // gives 200509 and 200511 gives 200510.
        s.serviceYM = month - 1;
        store(s);
        auto r = request();
        r.seikyuYM = month;
        const report::Document document = layOut(r);
        ASSERT_EQ(document.pages.size(), 1u) << month;
        // The total bands change from 食 to 特 with claim month 2005-11, one month after the service
        // month at which the blocks change.
        EXPECT_EQ(drawnAll(document, QStringLiteral("qrlSyokuiKubun3")),
                  QStringList{month == 200511 ? QStringLiteral("特") : QStringLiteral("食")});
        // The statement's own third line follows its service month: 200509 meals, 200510 special costs.
        EXPECT_EQ(drawnAll(document, QStringLiteral("qrlSyokuiKubun1")),
                  QStringList{month == 200511 ? QStringLiteral("特") : QStringLiteral("食")});
        // No office row for the month: the header's office fields and price stay empty.
        EXPECT_EQ(drawnAll(document, QStringLiteral("qrlJigyosyoNum")), QStringList{QString()});
        // The unit price is checked apart from the office number: the number is empty for these
        // months while the price still reads 10.72.
        EXPECT_EQ(drawnAll(document, QStringLiteral("qrlTanka")), QStringList{QStringLiteral("10.72")});
    }
}

TEST_P(TotalsList, SubtotalsByServiceMonthAndCareLevelAreCaptionedByTheirNames)
{
    // The stored name has a space on either side, while the caption expected below has none, so
    // the name must be trimmed on its way to the list.
    exec(QStringLiteral("insert into BASIC.介護保険名称マスタ (項番, ＣＤ, 適用開始日, 内容略称１)"
                        " values (14, 23, to_date('2000/04/01', 'YYYY/MM/DD'), ' 要介護３ ')"));
    exec(QStringLiteral("insert into BASIC.介護保険名称マスタ (項番, ＣＤ, 適用開始日, 内容略称１)"
                        " values (14, 21, to_date('2000/04/01', 'YYYY/MM/DD'), '要介護１')"));
    StoredStatement a = make(QStringLiteral("A"), QStringLiteral("ｱ"), 131016, 1000, 9000, 1000);
    // A differs from B and C in both service month and care level, so either kind of subtotal
    // splits the list into A and the other two.
    a.serviceYM = 202403;
    a.yokaigo = 21;
    store(a);
    store(make(QStringLiteral("B"), QStringLiteral("ｲ"), 131016, 1000, 9000, 1000));
    store(make(QStringLiteral("C"), QStringLiteral("ｳ"), 132019, 1000, 9000, 1000));
    // Kind 2 groups by service month, earlier month first. Its caption is the era date followed by
    // a fixed text.
    EXPECT_EQ(drawnAll(layOut(request(2)), QStringLiteral("qrlHokensya")),
              (QStringList{QStringLiteral("令和06年03月 サービス提供分"), QStringLiteral("令和06年04月 サービス提供分")}));
    // Kind 3 groups by care level. B and C have different insurers and still share one group, as
    // the counts of 1 and 2 show.
    const report::Document byLevel = layOut(request(3));
    EXPECT_EQ(drawnAll(byLevel, QStringLiteral("qrlHokensya")), (QStringList{QStringLiteral("要介護１"), QStringLiteral("要介護３")}));
    EXPECT_EQ(drawnAll(byLevel, QStringLiteral("qrlCntSyokei")), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

TEST_P(TotalsList, TheExternalUseFormsHeadTheirPlanColumnsByTheirOwnNames)
{
    StoredStatement s = make(QStringLiteral("A"), QStringLiteral("ｱ"), 131016, 1000, 9000, 1000);
    // Form 63 needs a statement of its own, since a request for a form without statements has
    // nothing to lay out. B below serves form 2.
    s.yosikiCD = 63;
    store(s);
    store(make(QStringLiteral("B"), QStringLiteral("ｲ"), 131016, 1000, 9000, 1000));
    const auto heading = [&](int form, const char* name) {
        auto r = request();
        r.yosikiCD = form;
        const report::Document document = layOut(r);
        const auto items = document.pages.front().itemsNamed(QString::fromLatin1(name));
        return items.empty() ? QStringLiteral("<none>") : items.front()->lines.join(QString());
    };
    EXPECT_EQ(heading(63, "qrlKeikaku"), QStringLiteral("外部利用型給付上限単位数"));
    EXPECT_EQ(heading(63, "qrlGendoNai"), QStringLiteral("外部利用型上限管理対象単位数"));
    // Form 63 has no column for units outside the limit; the heading is drawn, but without text.
    EXPECT_EQ(heading(63, "qrlGendoGai"), QString());
    EXPECT_EQ(heading(2, "qrlKeikaku"), QStringLiteral("計画単位数"));
    EXPECT_EQ(heading(2, "qrlGendoGai"), QStringLiteral("限度額管理対象外単位数"));
}

TEST_P(TotalsList, AnOfficeMonthWithoutAUnitPriceLeavesThePriceEmpty)
{
    // One info object is used for all three calls, so values left over from an earlier call would
    // show in the later checks.
    claimdocuments::JigyosyoInfo info;
    claimdocuments::pGetJigyosyoInfo(query, kClaimMonth, kOffice, info);
    EXPECT_EQ(info.tanka, QStringLiteral("10.72"));
    EXPECT_EQ(info.jigyosyaName, QStringLiteral("ケア法人"));
    EXPECT_EQ(info.jigyosyoName, QStringLiteral("ケア本店"));
    // Emptying the price of service month 2024-04 is enough to change the result for the claim
    // month, R06.05: the office data is taken from the month before the claim.
    exec(QStringLiteral("update RECEIPT.事業所情報 set 点数単価 = null where サービス提供年月 = 202404"));
    claimdocuments::pGetJigyosyoInfo(query, kClaimMonth, kOffice, info);
    // The first call left 10.72 in this field, so an empty text shows that a null price overwrites
    // it.
    EXPECT_EQ(info.tanka, QString());
    // Only the price is missing; the other fields of the office are still filled.
    EXPECT_EQ(info.jigyosyoNum, QStringLiteral("1370000007"));
    claimdocuments::pGetJigyosyoInfo(query, kClaimMonth, 99, info);
    // No office 99 is stored. The fields filled by the calls before have to be emptied and not
    // kept.
    EXPECT_EQ(info.jigyosyoNum, QString());
    EXPECT_EQ(info.jigyosyaName, QString());
}

TEST_P(TotalsList, ACancelledConfirmationCountsAsUnconfirmed)
{
    // A confirmation taken back leaves 1899/12/29 in the date; the statement's result stays.
    store(make(QStringLiteral("C"), QStringLiteral("ｶ"), 131016, 100, 900, 100));
    // Only the date is changed. Result "1" stays on C, so a list that looked at the result alone
    // would still take it for normal.
    exec(QStringLiteral("update RECEIPT.利用者請求情報 set 確定日付 = to_date('1899/12/29', 'YYYY/MM/DD') where ＩＤ番号 = 'C'"));
    store(make(QStringLiteral("D"), QStringLiteral("ﾀ"), 131016, 100, 900, 100));
    // Lays the list out with new claims and just the two state flags under test, and returns the
    // ids together with the printed result words.
    const auto printed = [&](bool unconfirmed, bool normal) {
        auto r = request();
        r.sortKey = 1;
        r.jyoken = TSeikyuJyoken{};
        r.jyoken.Sinki = true;
        r.jyoken.Mikakutei = unconfirmed;
        r.jyoken.Seijo = normal;
        claimlists::TfrmSyukei report;
        report::Document document;
        EXPECT_TRUE(claimdocuments::layOutStatementList(report, query, lookup, r, document));
        return std::pair{drawnAll(document, QStringLiteral("qrlID")), drawnAll(document, QStringLiteral("qrlSeikyuKekka"))};
    };
    // C is found by the unconfirmed flag alone and prints as 未確定, not by its stored result. The
    // next check shows that the normal flag no longer finds it and still finds D.
    EXPECT_EQ(printed(true, false), std::pair(QStringList{QStringLiteral("[C]")}, QStringList{QStringLiteral("未確定")}));
    EXPECT_EQ(printed(false, true), std::pair(QStringList{QStringLiteral("[D]")}, QStringList{QStringLiteral("正常")}));
}

TEST_P(TotalsList, TheThirdLineSumsOfPublicExpenses2And3ShowTheirClaimsButNoShare)
{
    // Special-resident costs of two statements, each with public expense 1 (law 12) and a
    // second public expense whose row claims 3,000 and leaves the person 500.
    for (const char* id : {"S1", "S2"}) {
        StoredStatement s = make(QString::fromLatin1(id), QString::fromLatin1(id), 131016, 1000, 9648, 0);
        s.kohiName = QStringLiteral("12生保");
        s.kohiRate = 100;
        s.specialCost = 30000;
        s.specialClaim = 20000;
        s.specialKohiClaim = 9000;
        s.specialKohiShare = 1000;
        store(s);
        // Only the row that carries a payer's totals is added, rank 2 with number 99. Its keys
        // have to agree with the stored statement: municipality 131 and the insured number 'H'
        // followed by the id.
        exec(QStringLiteral("insert into RECEIPT.特定入所介護SVC費等 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                            " 様式ＣＤ, 被保険者番号, 適用順位, 順次番号, 公費請求額, 公費本人負担月額)"
                            " values (%1, %2, %3, 131, '%4', %5, 'H%4', 2, 99, 3000, 500)")
                 .arg(s.claimMonth)
                 .arg(s.serviceYM)
                 .arg(kOffice)
                 .arg(s.id)
                 .arg(s.yosikiCD));
    }
    const report::Document document = layOut(request(1));
    // The statements' third lines show no share of public expense 2; their sums show the
    // claims, 2 x 3,000, and a blank share as well.
    EXPECT_EQ(drawnAll(document, QStringLiteral("qrlK2RiyosyaFutanGaku3")), (QStringList{QString(), QString()}));
    // Both statements have the same insurer, so the one subtotal and the grand total have equal
    // amounts and can share the expected values.
    for (const char* band : {"Syokei", "Gokei"}) {
        const QString name = QString::fromLatin1(band);
        // The band goes into the middle of the item name: "Syokei" gives
        // "qrlK2SeikyugakuSyokeiSyokuhi".
        EXPECT_EQ(drawnAll(document, QStringLiteral("qrlK2Seikyugaku%1Syokuhi").arg(name)), QStringList{QStringLiteral("6,000")})
            << band;
        // The stored shares of 500 each would add up to 1,000; the field is drawn but has to stay
        // empty.
        EXPECT_EQ(drawnAll(document, QStringLiteral("qrlK2RiyosyaFutanGaku%1Syokuhi").arg(name)), QStringList{QString()})
            << band;
        // No third payer is stored, and the share sum is expected as an empty text here too.
        EXPECT_EQ(drawnAll(document, QStringLiteral("qrlK3RiyosyaFutanGaku%1Syokuhi").arg(name)), QStringList{QString()})
            << band;
        // Public expense 1 keeps its share sum, 2 x 1,000.
        EXPECT_EQ(drawnAll(document, QStringLiteral("qrlK1RiyosyaFutanGaku%1Syokuhi").arg(name)),
                  QStringList{QStringLiteral("2,000")})
            << band;
    }
}

TEST_P(TotalsList, TheHeaderCaptionsTheFormNumberAndTheServiceTypeByTheirNames)
{
    store(make(QStringLiteral("A"), QStringLiteral("ｱ"), 131016, 100, 900, 100));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("header.pdf"));
    // Goes through the PDF so that the captions printed next to the values are read as well, and
    // not only the named items.
    ASSERT_TRUE(report::writePdf(layOut(request()), pdf));
    const std::vector<PdfWord> words = pdfWordsMm(pdf, 1);
    // Form 2 is numbered 3; no service type asked for reads "（すべて）".
    EXPECT_EQ(wordsOnLine(words, 150, 200, 17, 5).remove(u' '), QStringLiteral("様式番号：3"));
    // The strip is wider than the one for the form number because the caption and its value are
    // longer. The spaces put between words are removed before comparing.
    EXPECT_EQ(wordsOnLine(words, 150, 228, 23, 5).remove(u' '), QStringLiteral("サービス種類名：（すべて）"));
}

// Each test above runs once per engine, with its own name from engineTestName.
INSTANTIATE_TEST_SUITE_P(Engines, TotalsList, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace claimliststest
