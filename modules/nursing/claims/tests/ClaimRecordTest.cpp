// The care-cost claim record: numbering of new claims, the visit days in rows and in
// the older text, what a load gives back, saving twice, the re-claim link, the visit
// marks and the template names, and saves and deletes that leave the tables as they
// were when any of their statements fails.

#include "modules/nursing/claims/ZLHomonDateM.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanriView.h"
#include "modules/nursing/claims/tests/ClaimsFixture.h"

#include "framework/core/ZXRecordGuard.h"
#include "framework/host/tests/TestHost.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/testing/FaultInjector.h"
#include "platform/testing/Workstations.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>

namespace {

using namespace claimstest;

const QString kA = QStringLiteral("0000000042");
const QString kB = QStringLiteral("0000000043");

class ClaimRecordTest : public zxtest::OnEngines<ClaimsHost> {
protected:
    void SetUp() override
    {
        ClaimsHost::SetUp();
        if (IsSkipped())
            return;
        addRecipient(kA, QStringLiteral("山田 "), QStringLiteral("花子"), QStringLiteral("ﾔﾏﾀﾞ"), QStringLiteral("ﾊﾅｺ"));
    }

    int saveNew(int seikyuMonth, int office, const QString& recipient = kA)
    {
        TZLRyoyohiSeikyuKanri claim;
        keyOf(claim, seikyuMonth, office, recipient);
        EXPECT_TRUE(inTransaction([&] { return claim.SaveToDB(); }));
        return claim.SeikyuNo->Number();
    }

    // A claim with visit days on the 3rd (marks 1, 3, 4) and the 10th (mark 2) and two
    // detail lines, not yet saved.
    static void fill(TZLRyoyohiSeikyuKanri& claim)
    {
        claim.HokensyaNo->SetText(QStringLiteral("01130012"));
        claim.HokenSyurui1->SetText(QStringLiteral("1"));
        claim.KyufuWariaiKbn->SetNumber(3);
        auto* third = claim.HoumonDateOf(ymd(2024, 4, 3));
        for (const char* mark : {"1", "3", "4"})
            third->HoumonKbnList->Add(QString::fromLatin1(mark));
        claim.HoumonDateOf(ymd(2024, 4, 10))->HoumonKbnList->Add(QStringLiteral("2"));
        for (const char* item : {"1010", "1080"}) {
            auto& line = *zx::zx_cast<TZLRyoyohiMeisai>(claim.RyoyohiMeisaiList->ZXAdd());
            line.TaisyoNentuki->Assign(claim.TaisyoNentuki);
            line.ServiceSyuruiCD->SetText(QStringLiteral("99"));
            line.ServiceKomokuCD->SetText(QString::fromLatin1(item));
            line.Tanka->SetNumber(5550);
            line.Nissu->SetNumber(2);
            line.Kingaku->SetNumber(11100);
        }
    }
};

TEST_P(ClaimRecordTest, NewClaimsAreNumberedPerClaimMonthOfficeAndRecipient)
{
    addRecipient(kB, QStringLiteral("佐藤"), QStringLiteral("一郎"), QStringLiteral("ｻﾄｳ"), QStringLiteral("ｲﾁﾛｳ"));
    const struct {
        int month, office;
        QString recipient;
        int number;
    } cases[] = {
        {202404, 10, kA, 1}, {202404, 10, kA, 2}, {202405, 10, kA, 1},
        {202404, 11, kA, 1}, {202404, 10, kB, 1}, {202404, 10, kA, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.month).arg(c.office).arg(c.recipient).toStdString());
        EXPECT_EQ(saveNew(c.month, c.office, c.recipient), c.number);
    }
    EXPECT_EQ(rows(kBasicTable), 6);

    // A claim added to a view that shows only re-claims still follows every stored claim
    // of the recipient, and replaces none of them.
    TZLRyoyohiSeikyuKanriView view;
    view.ZXOpenKey()->ZXMonthDate()->SetDate(monthOf(202404));
    view.CJigyosyoID->SetNumber(10);
    view.CSeikyuKbn->SetNumber(3);
    ASSERT_TRUE(view.LoadFromDB());
    ASSERT_EQ(view.RyoyohiSeikyuKanriList->Count(), 0);
    auto& added = *zx::zx_cast<TZLRyoyohiSeikyuKanri>(view.RyoyohiSeikyuKanriList->ZXAdd());
    keyOf(added, 202404, 10, kA);
    ASSERT_TRUE(inTransaction([&] { return added.SaveToDB(); }));
    EXPECT_EQ(added.SeikyuNo->Number(), 4);
    EXPECT_EQ(rows(kBasicTable, QStringLiteral("請求年月 = 202404 and 事業所ID = 10 and 利用者ID = '%1'").arg(kA)), 4);
}

// A save deletes only the tables its guard found rows of the claim in: a new claim numbered
// onto a key that rows of the visit-day and detail tables were left under (no claim row)
// still replaces them, and a claim saved again without its detail lines drops them.
TEST_P(ClaimRecordTest, ASaveReplacesTheRowsStoredUnderItsKeyInEveryTable)
{
    host.run(QStringLiteral("insert into ") + kDayTable +
             QStringLiteral(" (請求年月, 事業所ID, 利用者ID, 請求NO, 訪問日, 訪問記号ID1) values "
                            "(202404, 10, '%1', 1, to_date('2024/04/20','yyyy/mm/dd'), 9)")
                 .arg(kA));
    host.run(QStringLiteral("insert into ") + kLineTable +
             QStringLiteral(" (請求年月, 事業所ID, 利用者ID, 請求NO, 明細NO, サービス名) values (202404, 10, '%1', 1, 7, '残り')")
                 .arg(kA));
    TZLRyoyohiSeikyuKanri claim;
    keyOf(claim, 202404, 10, kA);
    fill(claim);
    ASSERT_TRUE(inTransaction([&] { return claim.SaveToDB(); }));
    EXPECT_EQ(claim.SeikyuNo->Number(), 1);
    EXPECT_EQ(rows(kDayTable), 2) << "the 3rd and the 10th, not the 20th left before";
    EXPECT_EQ(rows(kDayTable, QStringLiteral("訪問記号ID1 = 9")), 0);
    EXPECT_EQ(rows(kLineTable), 2);
    EXPECT_EQ(rows(kLineTable, QStringLiteral("サービス名 = '残り'")), 0);

    claim.RyoyohiMeisaiList->Clear();
    ASSERT_TRUE(inTransaction([&] { return claim.SaveToDB(); }));
    EXPECT_EQ(rows(kBasicTable), 1);
    EXPECT_EQ(rows(kDayTable), 2);
    EXPECT_EQ(rows(kLineTable), 0);
}

// Every row of the table, its columns as text (null told apart from empty), in a fixed order.
QStringList tableRows(db::Database& database, const QString& table, const QString& order)
{
    db::Query query(database);
    query.setSql(QStringLiteral("select * from ") + table + QStringLiteral(" order by ") + order);
    query.open();
    QStringList rows;
    for (; !query.eof(); query.next()) {
        QStringList values;
        for (int column = 0; column < query.fieldCount(); ++column) {
            const db::Field field = query.field(column);
            values << field.name() + QLatin1Char('=') + (field.isNull() ? QStringLiteral("<null>") : field.asText());
        }
        rows << values.join(QLatin1Char('|'));
    }
    query.close();
    return rows;
}

// The visit days and detail lines written together are the rows written one by one: a month
// of days (no marks, eight marks cut to seven, a mark that is no number) and more detail lines
// than one statement takes (values missing, a line without its month, a quote in a name),
// saved new and saved again over the stored claim.
TEST_P(ClaimRecordTest, RowsWrittenTogetherAreTheRowsWrittenOneByOne)
{
    const auto fillMonth = [](TZLRyoyohiSeikyuKanri& claim) {
        fill(claim);
        for (int day = 1; day <= 30; ++day) {
            auto* visit = claim.HoumonDateOf(ymd(2024, 4, day));
            for (int mark = 0; mark < day % 9; ++mark)
                visit->HoumonKbnList->Add(day == 17 && mark == 1 ? QStringLiteral("x") : QString::number(mark + day % 3));
        }
        for (int line = 0; line < 45; ++line) {
            auto& item = *zx::zx_cast<TZLRyoyohiMeisai>(claim.RyoyohiMeisaiList->ZXAdd());
            if (line % 5 != 0)
                item.TaisyoNentuki->Assign(claim.TaisyoNentuki);
            item.ServiceSyuruiCD->SetText(QStringLiteral("99"));
            item.ServiceKomokuCD->SetText(QString::number(2000 + line));
            item.ServiceName->SetText(line == 7 ? QStringLiteral("訪問看護'加算") : QStringLiteral("加算%1").arg(line));
            if (line % 4 != 0)
                item.Tanka->SetNumber(100 * line);
            item.Nissu->SetNumber(line % 3);
            item.Kingaku->SetNumber(100 * line * (line % 3));
            if (line % 2 == 0)
                item.KohiFutanKingaku1->SetNumber(line);
        }
    };
    using Writes = TZLRyoyohiSeikyuKanri::TRowWrites;
    std::map<Writes, QStringList> written;
    for (const Writes writes : {Writes::EachRow, Writes::Together}) {
        SCOPED_TRACE(writes == Writes::Together ? "together" : "one by one");
        for (const QString& table : {kBasicTable, kDayTable, kLineTable})
            host.run(QStringLiteral("delete from ") + table);
        TZLRyoyohiSeikyuKanri claim;
        keyOf(claim, 202405, 10, kA, 202404);
        claim.SetRowWrites(writes);
        fillMonth(claim);
        ASSERT_TRUE(inTransaction([&] { return claim.SaveToDB(); }));
        QStringList rows = tableRows(host.database(), kDayTable, QStringLiteral("訪問日"))
                           + tableRows(host.database(), kLineTable, QStringLiteral("明細NO"));
        // Saved again with a line less: the stored rows give way to the claim's.
        claim.RyoyohiMeisaiList->Delete(3);
        ASSERT_TRUE(inTransaction([&] { return claim.SaveToDB(); }));
        rows += tableRows(host.database(), kBasicTable, QStringLiteral("請求NO"))
                + tableRows(host.database(), kDayTable, QStringLiteral("訪問日"))
                + tableRows(host.database(), kLineTable, QStringLiteral("明細NO"));
        written[writes] = rows;
    }
    EXPECT_EQ(rows(kDayTable), 30);
    EXPECT_EQ(rows(kLineTable), 46);
    EXPECT_EQ(rows(kDayTable, QStringLiteral("訪問記号ID7 is not null")), 6) << "eight marks are cut to seven";
    EXPECT_EQ(written[Writes::Together], written[Writes::EachRow]);
}

TEST_P(ClaimRecordTest, VisitDaysAreStoredAsRowsOrAsTheOlderText)
{
    // Rows: one per day, the marks in order, no text.
    TZLRyoyohiSeikyuKanri rowsClaim;
    keyOf(rowsClaim, 202405, 10, kA, 202404);
    fill(rowsClaim);
    rowsClaim.HoumonDateOf(ymd(2024, 4, 12))->HoumonKbnList->Add(QStringLiteral("x"));
    ASSERT_TRUE(inTransaction([&] { return rowsClaim.SaveToDB(); }));
    EXPECT_EQ(rows(kDayTable), 3);
    EXPECT_EQ(host.scalar(QStringLiteral("select 訪問日 from ") + kBasicTable), QString());
    EXPECT_EQ(host.scalar(QStringLiteral("select 訪問記号ID1 || ',' || 訪問記号ID2 || ',' || 訪問記号ID3 from ") + kDayTable +
                          QStringLiteral(" where 訪問記号ID4 is null and 訪問記号ID7 is null order by 訪問日")),
              QStringLiteral("1,3,4"));
    EXPECT_EQ(rows(kDayTable, QStringLiteral("訪問記号ID1 = -1")), 1) << "a mark that is no number";

    TZLRyoyohiSeikyuKanri loaded;
    keyOf(loaded, 202405, 10, kA);
    loaded.SeikyuNo->SetNumber(1);
    ASSERT_TRUE(loaded.LoadFromDB());
    ASSERT_EQ(loaded.HoumonDateInfoList->Count(), 3);
    EXPECT_EQ(loaded.HoumonDate(0)->HoumonDate(), ymd(2024, 4, 3));
    EXPECT_EQ(loaded.HoumonDate(0)->HoumonKbnList->CommaText(), QStringLiteral("1,3,4"));
    EXPECT_EQ(loaded.HoumonDate(1)->HoumonKbnList->CommaText(), QStringLiteral("2"));
    EXPECT_EQ(loaded.TaisyoNentuki->AsYYYYMM(), 202404);
    EXPECT_EQ(loaded.ZXOpenKey()->ZXRiyosyaID()->RiyosyaName(), QStringLiteral("山田 花子"));

    // The older layout: the 31-character text and no rows; February rebuilds its own days.
    // Day 29 holds "A": a February of 28 days never reaches it.
    const QString given = QStringLiteral("1020000000000000000000000000A");
    const QString upTo29 = QStringLiteral("1020000000000000000000000000A00");
    const QString upTo28 = QStringLiteral("1020000000000000000000000000000");
    const struct {
        int month;
        int days;
        const char* lastMark;
        QString text;
    } months[] = {{202404, 30, "", upTo29}, {202402, 29, "A", upTo29}, {202302, 28, "0", upTo28}, {202401, 31, "", upTo29}};
    for (const auto& m : months) {
        SCOPED_TRACE(m.month);
        TZLRyoyohiSeikyuKanri older;
        keyOf(older, 202406, 20, kA, m.month);
        older.HomonDateSetKbn->SetText(QStringLiteral("1"));
        older.SetHoumonDateText(given);
        ASSERT_EQ(older.HoumonDateInfoList->Count(), m.days);
        EXPECT_EQ(older.HoumonDate(m.days - 1)->HoumonKbn->Text(), QString::fromLatin1(m.lastMark));
        ASSERT_TRUE(inTransaction([&] { return older.SaveToDB(); }));
        const QString text = host.scalar(QStringLiteral("select 訪問日 from %1 where 事業所ID = 20 and 請求NO = %2")
                                             .arg(kBasicTable)
                                             .arg(older.SeikyuNo->Number()));
        EXPECT_EQ(text, m.text);
        EXPECT_EQ(rows(kDayTable, QStringLiteral("事業所ID = 20")), 0);

        TZLRyoyohiSeikyuKanri back;
        keyOf(back, 202406, 20, kA);
        back.SeikyuNo->Assign(older.SeikyuNo);
        ASSERT_TRUE(back.LoadFromDB());
        EXPECT_EQ(back.HomonDateSetKbn->Text(), QStringLiteral("1"));
        ASSERT_EQ(back.HoumonDateInfoList->Count(), m.days);
        EXPECT_EQ(back.HoumonDate(0)->HoumonKbn->Text(), QStringLiteral("1"));
        EXPECT_EQ(back.HoumonDate(2)->HoumonKbn->Text(), QStringLiteral("2"));
        EXPECT_EQ(back.HoumonDate(m.days - 1)->HoumonDate(), rtl::lastDayOfMonth(monthOf(m.month)));
        EXPECT_EQ(back.GetHoumonDateText(), m.text);
    }
}

TEST_P(ClaimRecordTest, ALoadGivesBackWhatWasSavedAndSavingTwiceKeepsOneClaim)
{
    TZLRyoyohiSeikyuKanri claim;
    keyOf(claim, 202405, 10, kA, 202404);
    fill(claim);
    claim.JinkoKokyukiUmu->SetValue(true);
    claim.SijiKikan1->FrDate()->SetDate(ymd(2024, 3, 1));
    claim.SijiKikan1->ToDate()->SetDate(ymd(2024, 8, 31));
    claim.HomonSyuryoTime->SetTime(QStringLiteral("1430"));
    claim.GaitoSippeiCodeList->SetCommaText(u"01,07");
    claim.PrevJyohoTeikyoSanteiDate->SetDate(monthOf(202403));
    claim.HomonAddress->SetText(QStringLiteral("福岡市中央区"));  // not saved: the flag is not set
    claim.Tokki->SetText(QStringLiteral("28区ウ"));
    claim.GokeiHokenSeikyuKingaku->SetNumber(22200);
    ASSERT_TRUE(inTransaction([&] { return claim.SaveToDB(); }));
    EXPECT_EQ(host.scalar(QStringLiteral("select 人工呼吸器使用有無 || 褥瘡有無 from ") + kBasicTable), QStringLiteral("21"));
    EXPECT_EQ(host.scalar(QStringLiteral("select 前回情報提供算定年月 from ") + kBasicTable), QStringLiteral("202403"));
    EXPECT_EQ(host.scalar(QStringLiteral("select 訪問住所 from ") + kBasicTable), QString());

    const auto keyed = [&](TZLRyoyohiSeikyuKanri& c) {
        keyOf(c, 202405, 10, kA);
        c.SeikyuNo->SetNumber(1);
    };
    TZLRyoyohiSeikyuKanri loaded;
    keyed(loaded);
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_TRUE(loaded.JinkoKokyukiUmu->Value());
    EXPECT_FALSE(loaded.JyokusoUmu->Value());
    EXPECT_EQ(loaded.SijiKikan1->ToDate()->Date(), ymd(2024, 8, 31));
    EXPECT_TRUE(loaded.SijiKikan2->FrDate()->IsNull());
    EXPECT_EQ(loaded.HomonSyuryoTime->Time(), QStringLiteral("1430"));
    EXPECT_EQ(loaded.GaitoSippeiCodeList->CommaText(), QStringLiteral("01,07"));
    EXPECT_EQ(loaded.PrevJyohoTeikyoSanteiDate->AsYYYYMM(), 202403);
    EXPECT_TRUE(loaded.SaiSeikyuSaki_SeikyuNentuki->IsNull()) << "an empty re-claim month is no month 0";
    EXPECT_EQ(loaded.OLDTaisyoNentuki->AsYYYYMM(), 202404);
    EXPECT_EQ(loaded.KyufuWariaiKbn->Number(), 3);
    ASSERT_EQ(loaded.RyoyohiMeisaiList->Count(), 2);
    EXPECT_EQ(loaded.Meisai(1)->MeisaiNum->Number(), 2);
    EXPECT_EQ(loaded.FindMeisai(QStringLiteral(" 991080 ")), loaded.Meisai(1));
    EXPECT_EQ(loaded.FindMeisai(QStringLiteral("991090")), nullptr);

    // Saved again, with the address flag set now: one row, the same days and numbers.
    loaded.HomonAdressKbn->SetValue(true);
    loaded.HomonAddress->SetText(QStringLiteral("福岡市中央区"));
    ASSERT_TRUE(inTransaction([&] { return loaded.SaveToDB(); }));
    ASSERT_TRUE(inTransaction([&] { return loaded.SaveToDB(); }));
    EXPECT_EQ(rows(kBasicTable), 1);
    EXPECT_EQ(rows(kDayTable), 2);
    EXPECT_EQ(host.scalar(QStringLiteral("select min(明細NO) || ',' || max(明細NO) || ',' || count(*) from ") + kLineTable),
              QStringLiteral("1,2,2"));
    EXPECT_EQ(host.scalar(QStringLiteral("select 訪問住所 from ") + kBasicTable), QStringLiteral("福岡市中央区"));

    // A key with no claim loads empty and true.
    TZLRyoyohiSeikyuKanri none;
    keyOf(none, 202405, 10, kA);
    none.SeikyuNo->SetNumber(9);
    ASSERT_TRUE(none.LoadFromDB());
    EXPECT_TRUE(none.HokensyaNo->IsNull());
    EXPECT_EQ(none.RyoyohiMeisaiList->Count(), 0);
}

TEST_P(ClaimRecordTest, TheClaimThatBilledAnotherAgainIsFoundByItsLink)
{
    TZLRyoyohiSeikyuKanri first;
    keyOf(first, 202404, 10, kA);
    first.SeikyuKekka->SetNumber(2);
    first.SaiSeikyuSaki_SeikyuNentuki->SetDate(monthOf(202406));
    first.SaiSeikyuSaki_JigyosyoID->SetNumber(10);
    first.SaiSeikyuSaki_SeikyuNo->SetNumber(1);
    first.HokensyaNo->SetText(QStringLiteral("39131015"));
    ASSERT_TRUE(inTransaction([&] { return first.SaveToDB(); }));

    TZLRyoyohiSeikyuKanri found;
    ASSERT_EQ(found.LoadBySaiSeikyuSaki(202406, 10, kA, 1), TZLRyoyohiSeikyuKanri::TFindResult::Loaded);
    EXPECT_EQ(found.ZXOpenKey()->ZXMonthDate()->AsYYYYMM(), 202404);
    EXPECT_EQ(found.HokensyaNo->Text(), QStringLiteral("39131015"));
    EXPECT_EQ(found.SaiSeikyuSaki_SeikyuNentuki->AsYYYYMM(), 202406);

    const struct {
        int month, office, number;
        QString recipient;
    } misses[] = {{202405, 10, 1, kA}, {202406, 11, 1, kA}, {202406, 10, 2, kA}, {202406, 10, 1, QStringLiteral("' or ''='")}};
    for (const auto& m : misses) {
        TZLRyoyohiSeikyuKanri other;
        EXPECT_EQ(other.LoadBySaiSeikyuSaki(m.month, m.office, m.recipient, m.number),
                  TZLRyoyohiSeikyuKanri::TFindResult::NotFound);
    }
    // A search whose statement fails found nothing out: it is no "not found".
    for (const qint64 statement : {1, 2}) {
        SCOPED_TRACE(statement);
        TZLRyoyohiSeikyuKanri failed;
        db::testing::FaultInjector fault(host.database(), statement);
        EXPECT_EQ(failed.LoadBySaiSeikyuSaki(202406, 10, kA, 1), TZLRyoyohiSeikyuKanri::TFindResult::Failed);
        EXPECT_TRUE(fault.fired());
    }
}

TEST_P(ClaimRecordTest, AFailingStatementOfASaveOrADeleteLeavesTheTablesAsTheyWere)
{
    TZLRyoyohiSeikyuKanri stored;
    keyOf(stored, 202405, 10, kA, 202404);
    fill(stored);
    ASSERT_TRUE(inTransaction([&] { return stored.SaveToDB(); }));

    // Saved again over the stored claim (the three deletes, the claim, its days together, its
    // lines together) and as a new claim that takes its number first.
    stored.Tokki->SetText(QStringLiteral("変更"));
    int failures = db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return stored.SaveToDB(); }); });
    EXPECT_GE(failures, 6);
    EXPECT_EQ(host.scalar(QStringLiteral("select 特記 from ") + kBasicTable), QStringLiteral("変更"));

    TZLRyoyohiSeikyuKanri fresh;
    keyOf(fresh, 202405, 10, kA, 202404);
    fill(fresh);
    failures = db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return fresh.SaveToDB(); }); });
    EXPECT_GE(failures, 6);
    EXPECT_EQ(fresh.SeikyuNo->Number(), 2);
    EXPECT_EQ(rows(kLineTable), 4);

    failures = db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return fresh.DeleteDB(); }); });
    EXPECT_EQ(failures, 3);
    EXPECT_EQ(rows(kBasicTable), 1);
    EXPECT_EQ(rows(kDayTable), 2);
    EXPECT_EQ(rows(kLineTable), 2);
}

TEST_P(ClaimRecordTest, VisitMarksAndStatementTemplatesAreFixed)
{
    TZLHomonDateMView marks;
    ASSERT_TRUE(marks.LoadFromDB());
    ASSERT_EQ(marks.HomonDateMList->Count(), 8);
    const char* const kigo[] = {"○", "△", "▽", "◎", "□", "◇", "建", "緊"};
    for (int id = 1; id <= 8; ++id) {
        ASSERT_NE(marks.FindByID(id), nullptr);
        EXPECT_EQ(marks.FindByID(id)->HomonDateKigo->Text(), QString::fromUtf8(kigo[id - 1]));
    }
    EXPECT_EQ(marks.FindByID(2)->HomonDateNaiyo->Text(), QStringLiteral("特別訪問看護指示書に基づく訪問看護"));
    EXPECT_EQ(marks.FindByID(0), nullptr);
    EXPECT_EQ(marks.FindByID(9), nullptr);

    const struct {
        int month;
        const char* name;
        const char* fukuoka;
    } templates[] = {
        {201203, "訪問看護療養費明細書.zxt", "訪問看護療養費明細書_H24_福岡_複レ.zxt"},
        {201204, "訪問看護療養費明細書_H24.zxt", "訪問看護療養費明細書_H24_福岡_複レ.zxt"},
        {201403, "訪問看護療養費明細書_H24.zxt", "訪問看護療養費明細書_H24_福岡_複レ.zxt"},
        {201404, "訪問看護療養費明細書_H26.zxt", "訪問看護療養費明細書_H26_福岡_複レ.zxt"},
        {201604, "訪問看護療養費明細書_H28.zxt", "訪問看護療養費明細書_H26_福岡_複レ.zxt"},
        {201803, "訪問看護療養費明細書_H28.zxt", "訪問看護療養費明細書_H26_福岡_複レ.zxt"},
        {201804, "訪問看護療養費明細書_H30.zxt", "訪問看護療養費明細書_H30_福岡_複レ.zxt"},
        {202004, "訪問看護療養費明細書_R02.zxt", "訪問看護療養費明細書_R02_福岡_複レ.zxt"},
    };
    for (const auto& t : templates) {
        SCOPED_TRACE(t.month);
        EXPECT_EQ(TZLRyoyohiSeikyuKanri::GetMeisaisyoTemplate(t.month), QString::fromUtf8(t.name));
        EXPECT_EQ(TZLRyoyohiSeikyuKanri::GetMeisaisyoTemplateFukuoka(t.month), QString::fromUtf8(t.fukuoka));
    }
}

// A new claim numbered by its save takes its number under the numbering row's lock and
// claims no key for it; the save of a claim not stored under a number it was given (the
// copy of a listed claim whose stored one another workstation deleted) takes that lock
// too. So, when such a save meets a run that has just drawn and saved the same number,
// it waits for the run's transaction and is then refused with the message, never
// meeting the run's rows in the claim table's key.
TEST_P(ClaimRecordTest, AClaimNotStoredSavedUnderTheNumberAnotherSaveHasJustDrawnWaitsAndIsRefused)
{
    enum Outcome { kSaved = 0, kRefused = 10, kOtherFailure = 20 };
    const db::ConnectionParameters shared = host.parameters();
    const bool server = GetParam() == db::EngineKind::PostgreSQL;
    const std::vector<int> outcomes = db::testing::runWorkstations(2, [&](int station, const db::testing::Meet& meet) {
        testhost::TestHost workstation(shared);
        db::Database& database = workstation.database();
        TZLRyoyohiSeikyuKanri claim;
        keyOf(claim, 202405, 10, kA);
        claim.HokensyaNo->SetText(station == 0 ? QStringLiteral("01130012") : QStringLiteral("02220022"));
        if (station == 1) {
            // The listed claim 1 is gone: its copy loads as a claim not stored.
            claim.SeikyuNo->SetNumber(1);
            if (!claim.LoadFromDB() || claim.RecordGuard()->LoadedAsStored())
                return int(kOtherFailure);
            meet();
        }
        database.startTransaction();
        const bool saved = claim.SaveToDB();
        if (station == 0) {
            meet();
            // The other save is under way before this one commits: on the server it waits
            // on a lock this transaction holds.
            if (server) {
                db::Query waiting(database);
                waiting.setSql(QStringLiteral("select count(*) from \"pg_locks\" where not \"granted\""));
                for (int round = 0; round < 1000; ++round) {
                    waiting.open();
                    const bool seen = waiting.field(0).asInteger() > 0;
                    waiting.close();
                    if (seen)
                        break;
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
            }
        }
        if (saved)
            database.commit();
        else
            database.rollback();
        if (station == 0)
            return saved && claim.SeikyuNo->Number() == 1 ? int(kSaved) : int(kOtherFailure);
        const auto& shown = workstation.messages().messages();
        return !saved && shown.size() == 1 && shown.back().text == TZXRecordGuard::ExistsMessage ? int(kRefused)
                                                                                               : int(kOtherFailure);
    });
    EXPECT_EQ(outcomes, (std::vector<int>{kSaved, kRefused}));
    EXPECT_EQ(host.scalar(QStringLiteral("select 請求NO || ':' || 保険者番号 from ") + kBasicTable),
              QStringLiteral("1:01130012"));
}

INSTANTIATE_TEST_SUITE_P(Engines, ClaimRecordTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
