// The calculation-item entries of the short-stay programmes: their history numbers, which
// entry applies to an office and a quarter, the codes the import takes from it, and the
// atomicity of a save and a delete.

#include "modules/shortstay/common/ZOSanteiKoumokuM.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/tests/HostEngineTest.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

// Saves, loads, looks up and deletes calculation-item entries in a host database, once for each
// engine the suite is instantiated with. saved() stores an entry marked by one care kind code, and
// applying() asks SanteiKoumokuCodes which entry covers a period and hands that code back, so a
// test can tell which entry won. SetUp has to load the OPTIONS schema before any of this works.
// Saves and deletes run inside a transaction, while loads do not. The test of the code choice
// fills its object by hand and needs no rows.
class SanteiKoumokuTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        // A skip raised in the base set-up only returns from that function, so it has to be asked
        // for again before the schema is loaded.
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("OPTIONS"));
    }

    bool inTransaction(const std::function<bool()>& work) { return db::testing::inTransaction(host.database(), work); }

    // An entry of the office from the start (to the end, open when 0) whose programme-1
    // care kind code is AKind; saved, and its history number returned.
    int saved(int office, rtl::TDateTime start, rtl::TDateTime end, int kind)
    {
        TZOSanteiKoumokuM entry;
        entry.JigyosyoCD()->SetNumber(office);
        entry.TekiyoKikan()->FrDate()->SetDate(start);
        if (end != 0)
            entry.TekiyoKikan()->ToDate()->SetDate(end);
        // This one code serves as the entry's label in the tests; the other codes and prices stay
        // unset.
        entry.Kaigo_Komorebi_SigenSyuruiCD()->SetNumber(kind);
        // An ASSERT cannot be used here because the function returns a value, so a failed save is
        // recorded and the test goes on.
        EXPECT_TRUE(inTransaction([&] { return entry.SaveToDB(); }));
        // The number is read after the save because the entry starts without one and the save
        // assigns it.
        return entry.ZXOpenKey()->ZXRirekiNO()->Number();
    }

    // The programme-1 care kind code of the entry that applies to the quarter, empty for none.
    QString applying(int office, rtl::TDateTime from, rtl::TDateTime to)
    {
        SanteiKoumokuCodes codes;
        // Load must return true even when no entry applies; that case shows only in the empty
        // code, as with office 3 below.
        EXPECT_TRUE(codes.Load(office, from, to));
        return codes.kaigoKomorebiSigen;
    }

    static rtl::TDateTime day(int y, int m, int d) { return rtl::encodeDate(y, m, d); }
};

TEST_P(SanteiKoumokuTest, ASavedEntryKeepsItsHistoryNumberAndEveryColumnRoundTrips)
{
    TZOSanteiKoumokuM entry;
    entry.JigyosyoCD()->SetNumber(7);
    entry.TekiyoKikan()->FrDate()->SetDate(day(2024, 4, 1));
    // Every column gets a value of its own, so two columns swapped in the save or the load cannot
    // go unnoticed.
    entry.Kaigo_Komorebi_SigenSyuruiCD()->SetNumber(11);
    entry.Kaigo_Komorebi_RiyoSanteiKoumokuCD()->SetNumber(12);
    entry.Kaigo_Komorebi_SougeiSanteiKoumokuCD()->SetNumber(13);
    entry.Kaigo_Yunagi_SigenSyuruiCD()->SetNumber(14);
    entry.Kaigo_Yunagi_RiyoSanteiKoumokuCD()->SetNumber(15);
    entry.Yobou_Komorebi_SigenSyuruiCD()->SetNumber(21);
    entry.Yobou_Komorebi_RiyoSanteiKoumokuCD()->SetNumber(22);
    entry.Yobou_Komorebi_SougeiSanteiKoumokuCD()->SetNumber(23);
    entry.Yobou_Yunagi_SigenSyuruiCD()->SetNumber(24);
    entry.Yobou_Yunagi_RiyoSanteiKoumokuCD()->SetNumber(25);
    entry.Komorebi_SeikyuTanka_Kihon()->SetNumber(2900);
    entry.Komorebi_SeikyuTanka_Seiho()->SetNumber(5800);
    entry.Komorebi_SeikyuTanka_Sougei()->SetNumber(600);
    entry.Yunagi_SeikyuTanka_Kihon()->SetNumber(3100);
    entry.Yunagi_SeikyuTanka_Seiho()->SetNumber(6200);
    ASSERT_TRUE(inTransaction([&] { return entry.SaveToDB(); }));
    EXPECT_EQ(entry.ZXOpenKey()->ZXRirekiNO()->Number(), 1);

    // The entry now carries number 1, so this second save must update its row: the number stays 1
    // and the table still holds one row.
    entry.Kaigo_Komorebi_SigenSyuruiCD()->SetNumber(31);
    ASSERT_TRUE(inTransaction([&] { return entry.SaveToDB(); }));
    EXPECT_EQ(entry.ZXOpenKey()->ZXRirekiNO()->Number(), 1);
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from OPTIONS.ＳＳ算定項目マスタ")), QStringLiteral("1"));

    // Another office numbers from 1 of its own; a second entry of office 7 takes 2.
    EXPECT_EQ(saved(8, day(2024, 4, 1), 0, 1), 1);
    EXPECT_EQ(saved(7, day(2025, 4, 1), 0, 1), 2);

    TZOSanteiKoumokuM loaded;
    // Office and history number together are the key; the number alone would fit the entry of
    // office 8 as well.
    loaded.JigyosyoCD()->SetNumber(7);
    loaded.ZXOpenKey()->ZXRirekiNO()->SetNumber(1);
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_EQ(loaded.TekiyoKikan()->FrDate()->Date(), day(2024, 4, 1));
    EXPECT_TRUE(loaded.TekiyoKikan()->ToDate()->IsNull());
    // The first code is expected as 31 from the second save and the rest as first set, so the
    // update must neither miss the change nor lose the other columns.
    const std::vector<std::pair<TZXNumber*, int>> expected{
        {loaded.Kaigo_Komorebi_SigenSyuruiCD(), 31},        {loaded.Kaigo_Komorebi_RiyoSanteiKoumokuCD(), 12},
        {loaded.Kaigo_Komorebi_SougeiSanteiKoumokuCD(), 13}, {loaded.Kaigo_Yunagi_SigenSyuruiCD(), 14},
        {loaded.Kaigo_Yunagi_RiyoSanteiKoumokuCD(), 15},     {loaded.Yobou_Komorebi_SigenSyuruiCD(), 21},
        {loaded.Yobou_Komorebi_RiyoSanteiKoumokuCD(), 22},   {loaded.Yobou_Komorebi_SougeiSanteiKoumokuCD(), 23},
        {loaded.Yobou_Yunagi_SigenSyuruiCD(), 24},           {loaded.Yobou_Yunagi_RiyoSanteiKoumokuCD(), 25},
        {loaded.Komorebi_SeikyuTanka_Kihon(), 2900},         {loaded.Komorebi_SeikyuTanka_Seiho(), 5800},
        {loaded.Komorebi_SeikyuTanka_Sougei(), 600},         {loaded.Yunagi_SeikyuTanka_Kihon(), 3100},
        {loaded.Yunagi_SeikyuTanka_Seiho(), 6200}};
    for (std::size_t index = 0; index < expected.size(); ++index)
        EXPECT_EQ(expected[index].first->Number(), expected[index].second) << "column " << index;

    // Deletes history 1 only. The entry of office 7 that starts in 2025 has to remain, which is
    // the one row counted next.
    ASSERT_TRUE(inTransaction([&] { return loaded.DeleteDB(); }));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from OPTIONS.ＳＳ算定項目マスタ where 事業所ＣＤ = 7")),
              QStringLiteral("1"));
}

TEST_P(SanteiKoumokuTest, TheLaterStartAppliesThenTheHigherHistoryNumberAndAnOpenEndCoversLaterQuarters)
{
    // The kind codes 100, 200, 300 and 900 tell the entries apart in the results. The order of the
    // saves matters, since it gives office 1 the history numbers 1, 2 and 3.
    saved(1, day(2023, 4, 1), day(2024, 6, 30), 100); // history 1, ends within quarter 1 of 2024
    saved(1, day(2024, 5, 1), 0, 200);                // history 2, later start, open end
    saved(1, day(2024, 5, 1), day(2024, 9, 30), 300); // history 3, the same start
    saved(2, day(2030, 1, 1), 0, 900);                // another office

    struct Case {
        const char* what;
        int office;
        rtl::TDateTime from, to;
        const char* kind;
    };
    // Touching the quarter is enough to apply. In April to June 2024 all three entries of office 1
    // do: 100 drops out for its earlier start, then history 3 beats history 2 and gives 300. By
    // October 2027 only the open-ended 200 is left.
    const Case cases[] = {
        {"only the first overlaps", 1, day(2024, 1, 1), day(2024, 3, 31), "100"},
        {"equal later starts: the higher number", 1, day(2024, 4, 1), day(2024, 6, 30), "300"},
        {"the open end covers a quarter years later", 1, day(2027, 10, 1), day(2027, 12, 31), "200"},
        {"nothing before the first start", 1, day(2022, 4, 1), day(2022, 6, 30), ""},
        {"no entry of the office", 3, day(2024, 4, 1), day(2024, 6, 30), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(applying(c.office, c.from, c.to), QString::fromUtf8(c.kind)) << c.what;

    // Sort "1" lists by history number, every office without an office condition.
    TZOSanteiKoumokuListView view;
    ASSERT_TRUE(view.LoadFromDB());
    QStringList order;
    for (int index = 0; index < view.SanteiKoumokuList()->Count(); ++index)
        order << QString::number(view.SanteiKoumoku(index)->Kaigo_Komorebi_SigenSyuruiCD()->Number());
    // 900 comes last although it is number 1 of office 2, so the history numbers order the entries
    // within an office and office 1 comes first.
    EXPECT_EQ(order.join(QLatin1Char(',')), QStringLiteral("100,200,300,900"));
}

TEST_P(SanteiKoumokuTest, TheCodesOfASideAndProgrammeWithoutTransportForProgrammeTwo)
{
    // One code is left unset, kaigoYunagiSigen, which the list for programme 2 relies on at the
    // end.
    SanteiKoumokuCodes codes;
    codes.kaigoKomorebiRiyo = QStringLiteral("1");
    codes.kaigoKomorebiSougei = QStringLiteral("2");
    codes.kaigoYunagiRiyo = QStringLiteral("3");
    codes.yobouKomorebiRiyo = QStringLiteral("4");
    codes.yobouKomorebiSougei = QStringLiteral("5");
    codes.yobouYunagiRiyo = QStringLiteral("6");
    codes.kaigoKomorebiSigen = QStringLiteral("70");
    codes.yobouKomorebiSigen = QStringLiteral("71");
    codes.yobouYunagiSigen = QStringLiteral("81");

    struct Case {
        int sigen;
        const char* programme;
        const char* riyo;
        const char* sougei;
    };
    // 320 selects the kaigo codes and 1320 the yobou codes. For programme 2 the transport code is
    // emptied, not left at "y"; an unknown value such as 500 leaves both arguments untouched.
    const Case cases[] = {
        {320, "1", "1", "2"}, {320, "2", "3", ""}, {1320, "1", "4", "5"}, {1320, "2", "6", ""}, {500, "1", "x", "y"},
    };
    for (const Case& c : cases) {
        // The starting texts differ from every code, so an argument that was not written can be
        // told from one that was emptied.
        QString riyo = QStringLiteral("x");
        QString sougei = QStringLiteral("y");
        codes.GetSanteiKoumokuCD(c.sigen, QString::fromUtf8(c.programme), riyo, sougei);
        EXPECT_EQ(riyo, QString::fromUtf8(c.riyo)) << c.sigen << " " << c.programme;
        EXPECT_EQ(sougei, QString::fromUtf8(c.sougei)) << c.sigen << " " << c.programme;
    }
    EXPECT_EQ(codes.SigenSyuruiList(QStringLiteral("1")), (QStringList{QStringLiteral("70"), QStringLiteral("71")}));
    // Only "81" is returned: the unset kaigo code is left out of the list and does not appear as
    // an empty text.
    EXPECT_EQ(codes.SigenSyuruiList(QStringLiteral("2")), QStringList{QStringLiteral("81")});
}

TEST_P(SanteiKoumokuTest, AFailureAtAnyStatementOfASaveOrDeleteLeavesTheTableAsBefore)
{
    // Takes history 1, so the new entry below has to become number 2.
    saved(1, day(2024, 4, 1), 0, 100);
    TZOSanteiKoumokuM fresh;
    fresh.JigyosyoCD()->SetNumber(1);
    fresh.TekiyoKikan()->FrDate()->SetDate(day(2025, 4, 1));
    EXPECT_GE(db::testing::expectAtomic(host.database(),
                                        [&] {
                                            // The work may run several times on the same object.
                                            // Without clearing the number, a run after one that
                                            // had assigned it would save as an update and no
                                            // longer test the insert.
                                            fresh.ZXOpenKey()->ZXRirekiNO()->Clear();
                                            return inTransaction([&] { return fresh.SaveToDB(); });
                                        }),
              3);
    // One above the stored entry, so failed attempts have used up no number.
    EXPECT_EQ(fresh.ZXOpenKey()->ZXRirekiNO()->Number(), 2);

    TZOSanteiKoumokuM stored;
    stored.JigyosyoCD()->SetNumber(1);
    stored.ZXOpenKey()->ZXRirekiNO()->SetNumber(1);
    ASSERT_TRUE(stored.LoadFromDB());
    stored.Kaigo_Komorebi_SigenSyuruiCD()->SetNumber(101);
    // No reset is needed here, since the loaded entry keeps number 1 and every run is an update.
    EXPECT_GE(db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return stored.SaveToDB(); }); }),
              2);
    EXPECT_GE(db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return stored.DeleteDB(); }); }),
              1);
    // Two entries existed and the stored one was deleted, so only the new one is left.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from OPTIONS.ＳＳ算定項目マスタ")), QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(Engines, SanteiKoumokuTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
