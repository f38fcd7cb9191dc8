// The lists of records II: every condition and order of the list view as a table, the
// claimed items and list-type values on request, the month's per-day counts in their
// three modes, and a recipient's history with a visit repeated per counted unit.

#include "modules/nursing/records/ZLKangoKiroku2View.h"
#include "modules/nursing/records/tests/RecordsFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace recordstest;

// Gives the tests five stored visits of May 2024 whose statuses, visitors, organisations and times
// differ, so that a condition or an order shows in the event IDs listed. Changing one visit shifts
// the expected texts of several tests.
class ListViewTest : public zxtest::OnEngines<RecordsHost> {
protected:
    void SetUp() override
    {
        RecordsHost::SetUp();
        // The base set-up can skip the test, but this function would still go on and work on a
        // host that is not ready.
        if (IsSkipped())
            return;
        // 1 and 2 on the 3rd (done, cancelled), 3 to 5 on the 10th (done, unplanned,
        // planned); 3 and 5 of the second recipient, 3 with the helper as main visitor
        // and the nurse accompanying, 5 with the helper alone; 4 at the class-8
        // organisation.
        visit(1, 3, "2", "0900", "1000");
        // Visits 1 to 4 share the planned start 10:00 and visit 5 has 08:00, while the actual
        // starts all differ; this is what separates order 2 from order 5.
        visit(2, 3, "3", "1300", "1000");
        auto& third = visit(3, 10, "2", "0930", "1000", kRecipient2);
        third.MainHomonsyaID->SetNumber(kHelper);
        third.SubHomonsyaID->SetNumber(kNurse);
        auto& fourth = visit(4, 10, "4", "1500", "1000");
        fourth.KikanID->SetNumber(kKikan140);
        auto& fifth = visit(5, 10, "1", "1100", "0800", kRecipient2);
        fifth.MainHomonsyaID->SetNumber(kHelper);
        // Stored as -1 and expected back as null, see the test of names and items.
        records[0]->SubHomonsyaID->SetNumber(-1);
        // Added as 7, then 5, while the read is expected to give 5, 7: the result does not follow
        // the order of adding.
        records[0]->AddSanteiKomoku(QStringLiteral("7"));
        records[0]->AddSanteiKomoku(QStringLiteral("5"));
        // Saving waits until here because visit() only builds the records in memory; the changes
        // above would otherwise miss the database.
        for (auto& r : records)
            ASSERT_TRUE(save(*r));
    }

    // Builds a visit and keeps it in records without saving it. The returned reference stays valid
    // while the vector grows, because the vector holds pointers to the records.
    TZLKangoKiroku2& visit(int eventID, int day, const char* status, const char* start, const char* planned,
                           const QString& recipient = nursingtest::kRecipient)
    {
        records.push_back(record(eventID, ymd(2024, 5, day), QString::fromUtf8(status), recipient));
        TZLKangoKiroku2& r = *records.back();
        // The event date is the 1st of May for all five, whatever the visit day. Lookups by
        // FindKiroku2 therefore pass the 1st, even for a visit of the 3rd or the 10th.
        r.ZXOpenKey()->ZXEventDate()->SetDate(ymd(2024, 5, 1));
        r.HomonTimeRange->FrTime()->SetTime(QString::fromUtf8(start));
        r.HomonTimeRange->ToTime()->SetTime(QStringLiteral("1600"));
        r.HomonTimeRangeY->FrTime()->SetTime(QString::fromUtf8(planned));
        return r;
    }

    // A new view on May 2024 with the recipient cleared from its key, so that both recipients'
    // visits are listed unless a test narrows them.
    std::unique_ptr<TZLKangoKiroku2View> view()
    {
        auto v = std::make_unique<TZLKangoKiroku2View>();
        keyOf(*v->ZXOpenKey(), QString(), 0);
        v->ZXOpenKey()->ZXRiyosyaID()->Clear();
        v->ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2024, 5, 1));
        return v;
    }

    // Joins the event IDs in list order, so one comparison checks both which records are listed
    // and how they are sorted.
    static QString events(const TZLKangoKiroku2View& v)
    {
        QStringList ids;
        for (int index = 0; index < v.KangoKiroku2List->Count(); ++index)
            ids << v.Kiroku2(index)->ZXOpenKey()->ZXEventID()->Text();
        return ids.join(QLatin1Char(','));
    }

    std::vector<std::unique_ptr<TZLKangoKiroku2>> records;
};

TEST_P(ListViewTest, EachConditionAndOrderSelectsItsRecords)
{
    // With no condition the 10th comes first by falling start, 4 at 15:00, 5 at 11:00 and 3 at
    // 09:30, then 2 and 1 of the 3rd. The nurse filter drops only 5, since she accompanies on 3.
    // Order 1 puts the second recipient's 3 and 5 first, as the kana ｱｵ sorts ahead of the first
    // recipient's.
    const struct {
        const char* what;
        std::function<void(TZLKangoKiroku2View&)> set;
        const char* listed;
    } cases[] = {
        {"no condition: newest first", [](TZLKangoKiroku2View&) {}, "4,5,3,2,1"},
        {"visitor -1 adds nothing", [](TZLKangoKiroku2View& v) { v.CHomonsyaID->SetNumber(-1); }, "4,5,3,2,1"},
        {"main or accompanying visitor", [](TZLKangoKiroku2View& v) { v.CHomonsyaID->SetNumber(kNurse); }, "4,3,2,1"},
        {"main visitor", [](TZLKangoKiroku2View& v) { v.CMainHomonsyaID->SetNumber(kHelper); }, "5,3"},
        {"main visitor -1 adds nothing", [](TZLKangoKiroku2View& v) { v.CMainHomonsyaID->SetNumber(-1); }, "4,5,3,2,1"},
        {"recipient", [](TZLKangoKiroku2View& v) { v.CRiyosyaID->SetText(kRecipient2); }, "5,3"},
        {"day", [](TZLKangoKiroku2View& v) { v.CKijyunDate->SetDate(ymd(2024, 5, 3)); }, "2,1"},
        {"period from the 4th", [](TZLKangoKiroku2View& v) { v.CHomonDateRange->FrDate()->SetDate(ymd(2024, 5, 4)); },
         "4,5,3"},
        {"period to the 3rd", [](TZLKangoKiroku2View& v) { v.CHomonDateRange->ToDate()->SetDate(ymd(2024, 5, 3)); }, "2,1"},
        {"recipient kana prefix", [](TZLKangoKiroku2View& v) { v.CRiyosyaKana->SetText(QStringLiteral("ｱｵ")); }, "5,3"},
        {"kana that is no prefix", [](TZLKangoKiroku2View& v) { v.CRiyosyaKana->SetText(QStringLiteral("ｵｷ")); }, ""},
        {"kana with a quote stays a value", [](TZLKangoKiroku2View& v) { v.CRiyosyaKana->SetText(QStringLiteral("' or 1=1 --")); },
         ""},
        {"staff kana of either visitor", [](TZLKangoKiroku2View& v) { v.CSyokuinKana->SetText(QStringLiteral("ﾎｼﾞ")); }, "5,3"},
        {"benefit class", [](TZLKangoKiroku2View& v) { v.CKyufuKbn->SetText(QStringLiteral("8")); }, "4"},
        {"organisation", [](TZLKangoKiroku2View& v) { v.CSvcKikanID->SetNumber(kKikan140); }, "4"},
        {"order 1: kana, then time", [](TZLKangoKiroku2View& v) { v.COrder->SetText(QStringLiteral("1")); }, "3,5,1,2,4"},
        {"order 2: actual start of the day",
         [](TZLKangoKiroku2View& v) {
             // By actual start, 3 at 09:30 comes before 5 at 11:00 and 4 at 15:00.
             v.COrder->SetText(QStringLiteral("2"));
             v.CKijyunDate->SetDate(ymd(2024, 5, 10));
         },
         "3,5,4"},
        {"order 5: planned start of the day",
         [](TZLKangoKiroku2View& v) {
             // By planned start, 5 at 08:00 leads although it actually started after 3. Visits 3
             // and 4 tie at 10:00 and are expected in that order.
             v.COrder->SetText(QStringLiteral("5"));
             v.CKijyunDate->SetDate(ymd(2024, 5, 10));
         },
         "5,3,4"},
        {"order 3: benefit class", [](TZLKangoKiroku2View& v) {
             // Visit 4 is at the organisation of class 8 and comes after the two of class 1.
             v.COrder->SetText(QStringLiteral("3"));
             v.CKijyunDate->SetDate(ymd(2024, 5, 10));
         },
         "3,5,4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new view per case keeps one case's conditions out of the next.
        auto v = view();
        c.set(*v);
        ASSERT_TRUE(v->LoadFromDB());
        EXPECT_EQ(events(*v), QString::fromUtf8(c.listed));
    }
}

TEST_P(ListViewTest, ListedRecordsCarryNamesOrganisationAndOnRequestTheirItems)
{
    auto v = view();
    // Narrows the list to visits 1 and 2, which is why the lookup of visit 3 below has to fail.
    v->CKijyunDate->SetDate(ymd(2024, 5, 3));
    ASSERT_TRUE(v->LoadFromDB());
    TZLKangoKiroku2* first = v->FindKiroku2(1, ymd(2024, 5, 1), 1);
    // Stops the test here, since the pointer is dereferenced in the lines that follow.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(v->FindKiroku2(1, ymd(2024, 5, 1), 3), nullptr) << "not of the day";
    EXPECT_EQ(first->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName(), QStringLiteral("山田 花子"));
    EXPECT_EQ(first->MainHomonsyaID->SyokuinName(), QStringLiteral("看護 花子"));
    EXPECT_TRUE(first->SubHomonsyaID->IsNull()) << "a visitor -1 is none";
    EXPECT_EQ(first->ZXOpenKey()->ZXKikanID()->Number(), kKikan130);
    EXPECT_EQ(first->KyufuKbn->Text(), QStringLiteral("1"));
    // A date-time counts days, so 09:00 is 9/24 = 0.375 of a day added to the visit date. That
    // fraction has an exact binary form, which allows the comparison for equality.
    EXPECT_EQ(first->ZXOpenKey()->ZXDateTime()->DateTime(), ymd(2024, 5, 3) + 9.0 / 24);
    EXPECT_EQ(first->SanteiKomokuList->Count(), 0) << "items only when asked";

    // The same view is loaded a second time with the flag set. The record is then looked up again,
    // because first points to a record of the earlier load.
    v->CIsLoadSanteiList->SetValue(true);
    ASSERT_TRUE(v->LoadFromDB());
    EXPECT_EQ(v->FindKiroku2(1, ymd(2024, 5, 1), 1)->SanteiKomokuList->CommaText(), QStringLiteral("5,7"));
    // Visit 2 was saved without items, so it stays empty even when items are asked for.
    EXPECT_EQ(v->FindKiroku2(1, ymd(2024, 5, 1), 2)->SanteiKomokuList->Count(), 0);
}

TEST_P(ListViewTest, ClaimInformationComesWithTheCertificationAndAutomaticItemsInForce)
{
    // The first recipient: an older, a current and a later certification; claim settings
    // of item 7 (kept), 8 (a reduction of class "8", never read), 9 (from June) and one
    // of resource 140, which is no home-visit nursing resource. The master applies item
    // 20 automatically, from June item 21, and item 30 of resource 140.
    host.run(QStringLiteral("update BASIC.社会資源マスタ set サービス分類区分 = '030' where 社会資源ＣＤ = 130"));
    // Inserts one certification. The marker %4 occurs twice, so the start date also fills the
    // effective start date.
    const auto nintei = [&](int seq, const char* from, const char* to, int level) {
        host.run(QStringLiteral("insert into BASIC.要介護認定情報VIEW (ＩＤ番号, ＳＥＱＮＯ, 二次要介護区分ＣＤ, 有効期間開始, "
                                "有効期間終了, 実質有効開始日) values ('%1', %2, %3, to_date('%4'), to_date('%5'), to_date('%4'))")
                     .arg(nursingtest::kRecipient)
                     .arg(seq)
                     .arg(level)
                     .arg(QString::fromUtf8(from), QString::fromUtf8(to)));
    };
    // The three periods follow each other without a gap or an overlap, so a given day falls into
    // one of them at most; 10 May 2024 falls into the second.
    nintei(1, "2023/04/01", "2024/03/31", 2);
    nintei(2, "2024/04/01", "2024/05/31", 4);
    nintei(3, "2024/06/01", "2027/05/31", 5);
    // Inserts one master item for kind 50. The argument kbn tells the items used by claim settings
    // (1) from the automatic ones (4), and genzan is the reduction class. The remaining values are
    // fixed and are checked one by one at the end of the test.
    const auto item = [&](int sigen, int santei, const char* from, int kbn, const char* genzan) {
        host.run(QStringLiteral("insert into BASIC.社会資源算定項目Ｍ (社会資源ＣＤ, 社会資源種類ＣＤ, 施設等区分ＣＤ, 人員配置区分ＣＤ, "
                                "算定項目ＣＤ, 適用開始日, 算定区分, 基本サービス減算区分, 社会資源種類リスト, 算定方法, "
                                "算定下限日数, 算定上限日数, 月間展開方法, 日割判断有無) values (%1, 50, 0, 0, %2, "
                                "to_date('%3'), %4, '%5', '51,52', 3, 1, 31, 2, '2')")
                     .arg(sigen)
                     .arg(santei)
                     .arg(QString::fromUtf8(from))
                     .arg(kbn)
                     .arg(QString::fromUtf8(genzan)));
    };
    item(130, 7, "2024/04/01", 1, "0");
    item(130, 8, "2024/04/01", 1, "8");
    item(130, 9, "2024/04/01", 1, "0");
    item(140, 7, "2024/04/01", 1, "0");
    item(130, 20, "2024/04/01", 4, "0");
    item(130, 21, "2024/06/01", 4, "1");
    item(140, 30, "2024/04/01", 4, "0");
    // Inserts one claim setting of the first recipient, with the organisation that belongs to the
    // resource. It stores no end date, so the end of the period is expected to be null.
    const auto setting = [&](int sigen, int santei, const char* from) {
        host.run(QStringLiteral("insert into BASIC.RK利用者算定情報 (利用者ID, 社会資源ID, サービス機関ID, 算定項目ID, 適用開始日, "
                                "システム区分, 起算日, 月加算算定不可, 算定区分, 使用区分) values ('%1', %2, %3, %4, "
                                "to_date('%5'), 2, to_date('2024/04/15'), '2', 1, '1')")
                     .arg(nursingtest::kRecipient)
                     .arg(sigen)
                     .arg(sigen == 130 ? kKikan130 : kKikan140)
                     .arg(santei)
                     .arg(QString::fromUtf8(from)));
    };
    setting(130, 7, "2024/04/01");
    setting(130, 8, "2024/04/01");
    setting(130, 9, "2024/06/01");
    // The same item number as the kept setting but on resource 140, so a read that ignored the
    // resource would list item 7 twice.
    setting(140, 7, "2024/04/01");

    // Writes each entry as resource/item, for example 130/7, so that equal item numbers of
    // different resources can be told apart.
    const auto items = [](const TZXList& list) {
        QStringList codes;
        for (int index = 0; index < list.Count(); ++index) {
            const auto* santei = zx::zx_cast<TZBRiyosyaSantei>(list.Items(index));
            codes << santei->SigenID->Text() + QLatin1Char('/') + santei->SanteiID->Text();
        }
        return codes.join(QLatin1Char(','));
    };
    // On 10 May the entries starting in June, setting 9 and automatic item 21, are not in force
    // yet. Without a day they are listed too, and the certification is the one from June with
    // level 5.
    const struct {
        const char* what;
        TDateTime base;
        TDateTime certifiedFrom;
        TDateTime certifiedTo;
        int level;
        const char* claims;
        const char* automatic;
    } cases[] = {
        {"on the 10th: what is in force then", ymd(2024, 5, 10), ymd(2024, 4, 1), ymd(2024, 5, 31), 4, "130/7", "130/20"},
        {"without a day: the latest of each", 0, ymd(2024, 6, 1), ymd(2027, 5, 31), 5, "130/7,130/9", "130/20,130/21"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto v = view();
        v->CIsLoadSanteiInfo->SetValue(true);
        // A base of 0 stands for no day: the condition is left unset, not set to date zero.
        if (c.base != 0)
            v->CKijyunDate->SetDate(c.base);
        ASSERT_TRUE(v->LoadFromDB());
        // Visits 4 and 3 are both of the 10th but of different recipients, so both are found with
        // and without the base day.
        TZLKangoKiroku2* own = v->FindKiroku2(1, ymd(2024, 5, 1), 4);
        TZLKangoKiroku2* other = v->FindKiroku2(1, ymd(2024, 5, 1), 3);
        ASSERT_NE(own, nullptr);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(own->V_NinteiDateRange->FrDate()->Date(), c.certifiedFrom);
        EXPECT_EQ(own->V_NinteiDateRange->ToDate()->Date(), c.certifiedTo);
        EXPECT_EQ(own->V_YokaigoKbn->Number(), c.level);
        EXPECT_EQ(items(*own->V_SeikyuInfoList), QString::fromUtf8(c.claims));
        // The automatic items hang on the view, not on a recipient's record as the claim settings
        // do.
        EXPECT_EQ(items(*v->V_AutoJyokenSanteiList), QString::fromUtf8(c.automatic));
        EXPECT_TRUE(other->V_NinteiDateRange->FrDate()->IsNull()) << "the other recipient has no certification";
        EXPECT_TRUE(other->V_YokaigoKbn->IsNull());
        EXPECT_EQ(other->V_SeikyuInfoList->Count(), 0);
    }

    // One setting and one automatic item read whole.
    auto v = view();
    v->CIsLoadSanteiInfo->SetValue(true);
    v->CKijyunDate->SetDate(ymd(2024, 5, 10));
    ASSERT_TRUE(v->LoadFromDB());
    const TZLKangoKiroku2* own = v->FindKiroku2(1, ymd(2024, 5, 1), 4);
    ASSERT_NE(own, nullptr);
    // Must hold before Items(0) is dereferenced below.
    ASSERT_EQ(own->V_SeikyuInfoList->Count(), 1);
    const auto& claim = *zx::zx_cast<TZBRiyosyaSantei>(own->V_SeikyuInfoList->Items(0));
    EXPECT_EQ(claim.SvcKikanID->Number(), kKikan130);
    EXPECT_EQ(claim.TekiyoDateRange->FrDate()->Date(), ymd(2024, 4, 1));
    EXPECT_TRUE(claim.TekiyoDateRange->ToDate()->IsNull());
    EXPECT_EQ(claim.SystemKbn->Number(), 2);
    EXPECT_EQ(claim.KisanDate->Date(), ymd(2024, 4, 15));
    EXPECT_EQ(claim.SiyoKbn->Text(), QStringLiteral("1"));
    // The flag column was inserted as '2', which is expected to read as true; the per-day flag of
    // the master, checked next, has the same coding.
    EXPECT_TRUE(claim.NotSanteiTukiKasan->Value());
    EXPECT_TRUE(claim.V_HiwariHandanUmu->Value());
    EXPECT_EQ(claim.V_SanteiHoho->Number(), 3);
    EXPECT_EQ(claim.V_SanteiMinNissu->Number(), 1);
    EXPECT_EQ(claim.V_SanteiMaxNissu->Number(), 31);
    EXPECT_EQ(claim.V_GekkanTenkaiHoho->Number(), 2);
    // The item's own kind 50 comes first, followed by the 51 and 52 of its stored kind list.
    EXPECT_EQ(claim.V_SigenSyuruiList->Strings(), (QStringList{QStringLiteral("50"), QStringLiteral("51"), QStringLiteral("52")}));
    ASSERT_EQ(v->V_AutoJyokenSanteiList->Count(), 1);
    const auto& automatic = *zx::zx_cast<TZBRiyosyaSantei>(v->V_AutoJyokenSanteiList->Items(0));
    // No claim setting lies behind an automatic item. The organisation -1, the system class 1 and
    // the use class "2" were inserted nowhere above, so they have to come from the loading code.
    EXPECT_EQ(automatic.SvcKikanID->Number(), -1);
    EXPECT_EQ(automatic.SanteiKbn->Number(), 4);
    EXPECT_EQ(automatic.SystemKbn->Number(), 1);
    EXPECT_EQ(automatic.SiyoKbn->Text(), QStringLiteral("2"));
    EXPECT_EQ(automatic.V_TekiyoFrDate->Date(), ymd(2024, 4, 1));
    EXPECT_EQ(automatic.V_GenzanKbn->Text(), QStringLiteral("0"));
    EXPECT_EQ(automatic.V_SigenSyuruiList->Count(), 3);
}

TEST_P(ListViewTest, ListTypeValuesComeWithTheirListNames)
{
    // General item 301 gets a single list entry, ID 2. A stored value of 2 can therefore be turned
    // into a name, while a value of 9 matches no entry.
    host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID) values (301, 1)"));
    host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目リスト内容 (汎用項目ID, 汎用項目リストID, 汎用項目リスト名) values (301, 2, '良好')"));
    // Links care-record item 21, the one the values below are stored under, to general item 301.
    host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID) values (1, 2, 21, 301)"));
    for (const auto& [kind, text] : {std::pair{"1", "2"}, std::pair{"2", "2"}, std::pair{"1", "9"}})
        host.run(QStringLiteral("insert into KANGO.HK記録書2記録値 (運用グループID, イベント日, イベントID, 記録区分, 記録ID, "
                                "ケア記録項目ID, 記録値TEXT, 順位) values (1, to_date('2024/05/01','yyyy/mm/dd'), 1, '%1', 1, 21, '%2', 1)")
                     .arg(QString::fromUtf8(kind), QString::fromUtf8(text)));
    auto v = view();
    v->CKijyunDate->SetDate(ymd(2024, 5, 3));
    v->CIsLoadKangoNaiyo->SetValue(true);
    ASSERT_TRUE(v->LoadFromDB());
    const TZLKangoKiroku2* first = v->FindKiroku2(1, ymd(2024, 5, 1), 1);
    // Two values of kind 1 were stored, 2 and 9, and only the 2 remains. The value of kind 2 goes
    // to the other list.
    ASSERT_EQ(first->KanjyaJyotaiList->Count(), 1) << "the value that is no list entry is left out";
    ASSERT_EQ(first->JissiKangoNaiyoList->Count(), 1);
    // The display value is the entry's name, not the stored "2".
    EXPECT_EQ(first->CareKiroku(*first->KanjyaJyotaiList, 0)->V_Value->Text(), QStringLiteral("良好"));

    // Restricts the read to record kind 2, so the patient-state list comes back empty while the
    // content list keeps its value.
    v->CKirokuKbn->SetText(QStringLiteral("2"));
    ASSERT_TRUE(v->LoadFromDB());
    first = v->FindKiroku2(1, ymd(2024, 5, 1), 1);
    EXPECT_EQ(first->KanjyaJyotaiList->Count(), 0);
    EXPECT_EQ(first->JissiKangoNaiyoList->Count(), 1);
}

TEST_P(ListViewTest, TheMonthIsCountedPerDayInEachMode)
{
    // Another month's visit counts nowhere.
    auto june = record(9, ymd(2024, 6, 1));
    ASSERT_TRUE(save(*june));
    // In mode 1 the 10th has 3 done, 4 unplanned and 5 still planned: planned 2 (3 and 5),
    // cancelled 0, done 1, unplanned 1. In mode 2 the running visits grow from 2 to 2 + 2 = 4, in
    // mode 3 from 1 to 1 + 2 = 3. Mode 4 gives no days, yet the load is still expected to succeed.
    const struct {
        const char* mode;
        const char* counts;
    } cases[] = {
        // day: planned/cancelled/done/unplanned
        {"1", "3:2/1/1/0 10:2/0/1/1"},
        // day: visits/persons/running visits/running persons
        {"2", "3:2/1/2/1 10:2/1/4/2"},
        {"3", "3:1/1/1/1 10:2/1/3/2"},
        {"4", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        auto v = view();
        v->CDispCalender->SetText(QString::fromUtf8(c.mode));
        ASSERT_TRUE(v->LoadSyukeiCnt());
        QStringList days;
        for (int index = 0; index < v->SyukeiCntList->Count(); ++index) {
            const auto* n = zx::zx_cast<TZLKangoKiroku2SyukeiCnt>(v->SyukeiCntList->Items(index));
            // Turns the stored day count into a calendar day: day 0 is 30 December 1899, and the
            // cast drops the time of day.
            const int day = QDate(1899, 12, 30).addDays(static_cast<qint64>(n->Date())).day();
            // Mode 1 fills other count fields than modes 2 and 3, so the four numbers to compare
            // are chosen by mode, in the order given in the table above.
            const QList<const TZXNumber*> numbers =
                QString::fromUtf8(c.mode) == QLatin1String("1")
                    ? QList<const TZXNumber*>{n->YoteiCnt, n->CancelCnt, n->JissekiCnt, n->YoteiGaiCnt}
                    : QList<const TZXNumber*>{n->KaisuCnt, n->JituNinzuCnt, n->RuikeiKaisuCnt, n->RuikeiJituNinzuCnt};
            QStringList texts;
            for (const TZXNumber* number : numbers)
                texts << QString::number(number->Number());
            days << QString::number(day) + QLatin1Char(':') + texts.join(QLatin1Char('/'));
        }
        EXPECT_EQ(days.join(QLatin1Char(' ')), QString::fromUtf8(c.counts));
        // A day without visits has no entry at all rather than one with zero counts, so the 4th
        // finds nothing.
        if (QString::fromUtf8(c.mode) == QLatin1String("1")) {
            ASSERT_NE(v->FindSyukeiCnt(ymd(2024, 5, 10)), nullptr);
            EXPECT_EQ(v->FindSyukeiCnt(ymd(2024, 5, 4)), nullptr);
        }
    }
}

TEST_P(ListViewTest, AHistoryRepeatsAVisitOncePerTwentyMinutesWhenAsked)
{
    // The recipient's 60-minute visits: resource 130 with content class 50 counts three
    // units, with class 60 one, resource 140 with class 50 one.
    const struct {
        int eventID;
        int kikan;
        int kind;
    } visits[] = {{11, kKikan130, 50}, {12, kKikan130, 60}, {13, kKikan140, 50}};
    // Raised before each use, so the visits fall on the 21st, 22nd and 23rd, after the five of the
    // set-up.
    int day = 20;
    for (const auto& visitRow : visits) {
        auto r = record(visitRow.eventID, ymd(2024, 5, ++day));
        // 10:00 to 11:00 is 60 minutes, or 60 / 20 = 3 units where the units are counted.
        r->HomonTimeRange->FrTime()->SetTime(QStringLiteral("1000"));
        r->HomonTimeRange->ToTime()->SetTime(QStringLiteral("1100"));
        r->KikanID->SetNumber(visitRow.kikan);
        r->KaigoNaiyoKbn->SetNumber(visitRow.kind);
        r->AddSanteiKomoku(QStringLiteral("3"));
        // The second visitor stored as -1, the mark of none.
        r->SubHomonsyaID->SetNumber(-1);
        ASSERT_TRUE(save(*r));
    }
    // Makes sure that -1 really reached the table. The null visitor checked later then comes from
    // reading the history, not from saving.
    ASSERT_EQ(value(QStringLiteral("select count(*) from KANGO.HK訪問看護記録書2 where 従訪問者ID = -1 and イベントID in (11, 12, 13)")), QStringLiteral("3"));
    TZLKangoKiroku2Rireki history;
    keyOf(*history.ZXOpenKey(), nursingtest::kRecipient, 0);
    // Starting on the 20th leaves out the recipient's visits of the 3rd and the 10th.
    history.CHomonDateRange->FrDate()->SetDate(ymd(2024, 5, 20));
    history.COrder->SetText(QStringLiteral("1"));
    ASSERT_TRUE(history.LoadFromDB());
    auto listed = [&history] {
        QStringList ids;
        for (int index = 0; index < history.Kiroku2RirekiList->Count(); ++index)
            ids << history.Rireki(index)->ZXOpenKey()->ZXEventID()->Text();
        return ids.join(QLatin1Char(','));
    };
    EXPECT_EQ(listed(), QStringLiteral("11,12,13"));
    // Event 11 is in the list, but the lookup needs its date to match as well.
    EXPECT_EQ(history.FindRireki(ymd(2024, 5, 7), 11), nullptr);
    EXPECT_EQ(history.Rireki(0)->SanteiKomokuList->CommaText(), QStringLiteral("3"));
    EXPECT_TRUE(history.Rireki(0)->SubHomonsyaID->IsNull()) << "a visitor of -1 is none";

    history.CSanteiCntAdd->SetValue(true);
    ASSERT_TRUE(history.LoadFromDB());
    // Only visit 11 has both the resource and the content class that count units, so it appears
    // three times; 12 and 13 appear once each, five entries in all.
    EXPECT_EQ(listed(), QStringLiteral("11,11,11,12,13"));
    // Index 2 is the last of the three entries of visit 11; its items show that a repeat carries
    // more than the key.
    EXPECT_EQ(history.Rireki(2)->SanteiKomokuList->CommaText(), QStringLiteral("3")) << "a copy is the whole record";

    // Newest first, and the first recipient's records of the 3rd and 10th too.
    history.CSanteiCntAdd->SetValue(false);
    // With the order cleared the newest visit comes first, and without a period the earlier visits
    // return. Visits 3 and 5 stay out because they belong to the second recipient.
    history.COrder->Clear();
    history.CHomonDateRange->Clear();
    ASSERT_TRUE(history.LoadFromDB());
    EXPECT_EQ(listed(), QStringLiteral("13,12,11,4,2,1"));
}

// Runs each test above once per database engine that testEngines() returns, with the engine's name
// in the test name.
INSTANTIATE_TEST_SUITE_P(Engines, ListViewTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
