// The visit-status movements: the usage history a start keeps, the periods that
// changes and the end of visits close and their deletes reopen, the list's conditions
// and orders; every save and delete atomic.

#include "modules/nursing/common/ZLIdoHomonJyokyo.h"
#include "modules/nursing/common/tests/NursingFixture.h"

#include "framework/core/ZXRecordGuard.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace nursingtest;

// The second recipient inserted in SetUp; the two must stay equal for the name columns of the list
// to be found.
const QString kOther = QStringLiteral("0000000043");

class VisitStatusTest : public zxtest::OnEngines<NursingHost> {
protected:
    void SetUp() override
    {
        NursingHost::SetUp();
        // Needed because a skip in the base SetUp does not leave this function; the inserts would
        // run without it.
        if (IsSkipped())
            return;
        // The family name is stored with a trailing space, which the list test expects to be gone
        // when the full name is put together.
        host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
                                "values ('0000000042', '山田 ', '花子', 'ヤマダ', 'ハナコ')"));
        host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
                                "values ('0000000043', '青木', '一郎', 'アオキ', 'イチロウ')"));
    }

    // A movement of the recipient; every change and end hangs off the start event 1.
    std::unique_ptr<TZLIdoHomonInfo> movement(int eventID, int kind, TDateTime day, const QString& recipient = kRecipient)
    {
        auto info = std::make_unique<TZLIdoHomonInfo>();
        // The key is filled in before OpenKeyAssign is called with it, so the order of these two
        // lines matters.
        eventKeyOf(*info->ZXOpenKey(), eventID, recipient);
        info->OpenKeyAssign(info->ZXOpenKey());
        info->GyomuKbnID()->SetNumber(kind);
        info->IdoDate->SetDate(day);
        // A start has no parent and leaves these fields empty. The parent date is the fixed 1
        // April 2024 even in tests whose start has a movement date of 10 January, so the link does
        // not go by the movement date.
        if (kind != ikHomonKaisi) {
            info->ParentEventDate()->SetDate(ymd(2024, 4, 1));
            info->ParentEventID()->SetNumber(1);
        }
        return info;
    }

    std::unique_ptr<TZLIdoHomonInfo> start(int eventID, TDateTime day, int organisation,
                                           const QString& recipient = kRecipient)
    {
        auto info = movement(eventID, ikHomonKaisi, day, recipient);
        info->IdoHomonJyokyo->SvcKikanID->SetNumber(organisation);
        // The quotes inside the text must come back unchanged after saving and loading.
        info->IdoHomonJyokyo->StartJiyu->SetText(QStringLiteral("退院'後'"));
        info->IdoJyohoTeikyo->TeikyosakiName->SetText(QStringLiteral("世田谷区"));
        info->IdoSyujiiInfo->SyujiiName->SetText(QStringLiteral("佐藤医師"));
        info->IdoRiyoSyusyobyo->Syobyo1->SetText(QStringLiteral("０１"));
        info->IdoRiyoSyusyobyo->JyokusoUmu->SetValue(true);
        info->IdoRiyoSyusyobyo->GaitoSippeiCodeList->SetStrings({QStringLiteral("05"), QStringLiteral("43")});
        info->IdoTaSvcRiyo->TaSvcKikanID1->SetNumber(7100);
        return info;
    }

    // The movement with the previous event of the kinds in its slot.
    void withPrevious(TZLIdoHomonInfo& info, const QString& kinds)
    {
        // IdoDateToKey runs before the search, so that the key carries the movement date when the
        // previous event is looked for.
        info.IdoDateToKey();
        // A failed ASSERT leaves only this helper; the calling test goes on with an empty slot and
        // then fails at its own checks.
        ASSERT_TRUE(info.LoadPrevEventRec(TZXDataClass::Of<TZLIdoHomonInfo>(), kinds));
    }

    std::unique_ptr<TZLIdoHomonInfo> loaded(int eventID)
    {
        auto info = std::make_unique<TZLIdoHomonInfo>();
        eventKeyOf(*info->ZXOpenKey(), eventID);
        // An object comes back even when the load failed, so callers can use the pointer without a
        // null check.
        EXPECT_TRUE(info->LoadFromDB());
        return info;
    }

    bool atomically(const std::function<bool()>& work)
    {
        // A count of zero gives false as well, so a run in which no failure was counted does not
        // pass as atomic.
        return db::testing::expectAtomic(host.database(), [&] { return inTransaction(work); }) >= 1;
    }

    QString history()
    {
        // There is no where clause, so this suits the tests that hold a single usage-history row.
        // An open end reads as "-", for example "7001 2024/04/01 -".
        return host.scalar(QStringLiteral("select サービス機関ＣＤ || ' ' || to_char(開始年月日,'yyyy/mm/dd') || ' ' || "
                                          "nvl(to_char(終了年月日,'yyyy/mm/dd'),'-') from BASIC.利用履歴"));
    }

    QString partEnd(const QString& table, const QString& column, int eventID)
    {
        // Any date column will do, and start dates are read this way too. A null date in a found
        // row reads as "-".
        return host.scalar(QStringLiteral("select nvl(to_char(%1,'yyyy/mm/dd'),'-') from %2 where イベントID = %3")
                               .arg(column, table)
                               .arg(eventID));
    }

    // The end dates of event 1's information, physician, disease and other-service rows.
    QString startPartEnds(int eventID = 1)
    {
        // The order is fixed: information, physician, disease, other service. So "- 2024/03/31 -
        // -" means that only the physician's period is closed.
        return QStringList{partEnd(QStringLiteral("BASIC.HK情報提供"), QStringLiteral("情報提供終了年月日"), eventID),
                           partEnd(QStringLiteral("BASIC.HK主治医情報"), QStringLiteral("主治医情報終了年月日"), eventID),
                           partEnd(QStringLiteral("BASIC.HK利用者主傷病"), QStringLiteral("心身状態等終了年月日"), eventID),
                           partEnd(QStringLiteral("BASIC.HK他利用サービス機関"), QStringLiteral("他利用終了年月日"), eventID)}
            .join(QLatin1Char(' '));
    }

    QString listed(TZLIdoHomonInfoView& view)
    {
        // A failed load is reported here, so an expected empty list still requires that the query
        // ran.
        EXPECT_TRUE(view.LoadFromDB());
        QStringList ids;
        for (int index = 0; index < view.IdoHomonInfoList->Count(); ++index)
            ids << view.Info(index)->ZXOpenKey()->ZXEventID()->Text();
        return ids.join(QLatin1Char(','));
    }
};

TEST_P(VisitStatusTest, AStartKeepsTheUsageHistoryRowOfItsOrganisation)
{
    // New: no old row to remove, a row with an open end.
    auto first = start(1, ymd(2024, 4, 1), 7001);
    EXPECT_TRUE(atomically([&] { return first->SaveToDB(); }));
    EXPECT_EQ(history(), QStringLiteral("7001 2024/04/01 -"));
    EXPECT_EQ(startPartEnds(), QStringLiteral("- - - -"));
    for (const char* table : {"BASIC.HK訪問状況", "BASIC.HK情報提供", "BASIC.HK主治医情報", "BASIC.HK利用者主傷病",
                              "BASIC.HK他利用サービス機関"})
        EXPECT_EQ(count(QString::fromUtf8(table)), 1) << table;

    auto again = loaded(1);
    EXPECT_EQ(again->GyomuKbnID()->Number(), ikHomonKaisi);
    EXPECT_EQ(again->IdoDate->Date(), ymd(2024, 4, 1));
    // The stored organisation is kept next to the editable one. A later save needs it to find the
    // old usage-history row once SvcKikanID has changed.
    EXPECT_EQ(again->IdoHomonJyokyo->KeySvcKikanID->Number(), 7001);
    // start() sets no period of its own; the parts take their start from the movement date.
    EXPECT_EQ(again->IdoHomonJyokyo->HomonDate->FrDate()->Date(), ymd(2024, 4, 1));
    EXPECT_EQ(again->IdoHomonJyokyo->StartJiyu->Text(), QStringLiteral("退院'後'"));
    EXPECT_EQ(again->IdoSyujiiInfo->SyujiiDate->FrDate()->Date(), ymd(2024, 4, 1));
    EXPECT_EQ(again->IdoSyujiiInfo->SyujiiName->Text(), QStringLiteral("佐藤医師"));
    EXPECT_TRUE(again->IdoRiyoSyusyobyo->JyokusoUmu->Value());
    // Never set by start(), so an unset flag reads back as false.
    EXPECT_FALSE(again->IdoRiyoSyusyobyo->JinkoKokyukiUmu->Value());
    EXPECT_EQ(again->IdoRiyoSyusyobyo->GaitoSippeiCodeList->CommaText(), QStringLiteral("05,43"));
    EXPECT_EQ(again->IdoTaSvcRiyo->TaSvcKikanID1->Number(), 7100);

    // Saved again for another organisation and day: the old row goes, the new one keeps
    // the old end.
    host.run(QStringLiteral("update BASIC.利用履歴 set 終了年月日 = to_date('2025/03/31','yyyy/mm/dd')"));
    // KeySvcKikanID stays 7001 while SvcKikanID becomes 7002, which is how the save can tell the
    // row to remove from the row to write.
    again->IdoHomonJyokyo->SvcKikanID->SetNumber(7002);
    again->IdoDate->SetDate(ymd(2024, 4, 2));
    EXPECT_TRUE(atomically([&] { return again->SaveToDB(); }));
    EXPECT_EQ(history(), QStringLiteral("7002 2024/04/02 2025/03/31"));
    // Still one row: saving an existing event replaces its parts and does not add to them.
    EXPECT_EQ(count(QStringLiteral("BASIC.HK訪問状況")), 1);
    EXPECT_EQ(host.scalar(QStringLiteral("select 利履サービス機関ID from BASIC.HK訪問状況")), QStringLiteral("7002"));

    // Deleted: the event, its parts and the usage-history row go.
    auto stored = loaded(1);
    EXPECT_TRUE(atomically([&] { return stored->DeleteDB(); }));
    for (const char* table : {"GROUPWARE.REイベント記録", "BASIC.利用履歴", "BASIC.HK訪問状況", "BASIC.HK情報提供",
                              "BASIC.HK主治医情報", "BASIC.HK利用者主傷病", "BASIC.HK他利用サービス機関"})
        EXPECT_EQ(count(QString::fromUtf8(table)), 0) << table;
}

TEST_P(VisitStatusTest, ChangesAndTheEndCloseThePeriodsTheirDeletesReopen)
{
    ASSERT_TRUE(inTransaction([&] { return start(1, ymd(2024, 1, 10), 7001)->SaveToDB(); }));

    // A physician change on 1 April closes the previous physician on 31 March.
    auto physician = movement(2, ikSyujii, ymd(2024, 4, 1));
    physician->IdoSyujiiInfo->SyujiiName->SetText(QStringLiteral("鈴木医師"));
    // Kinds 1 and 4: the previous physician may come from the start or from an earlier physician
    // change, and that event's period is the one to close.
    withPrevious(*physician, QStringLiteral("1,4"));
    EXPECT_TRUE(atomically([&] { return physician->SaveToDB(); }));
    EXPECT_EQ(startPartEnds(), QStringLiteral("- 2024/03/31 - -"));
    // The new physician's period begins on the movement date, one day after the old one ends, so
    // the two neither overlap nor leave a gap.
    EXPECT_EQ(partEnd(QStringLiteral("BASIC.HK主治医情報"), QStringLiteral("主治医情報開始年月日"), 2),
              QStringLiteral("2024/04/01"));

    // The end of visits on 30 June: the usage history ends, the start's visit status
    // takes the end data, and the latest row of each part closes.
    auto end = movement(3, ikHomonSyuryo, ymd(2024, 6, 30));
    TZLIdoHomonJyokyo& endData = *end->IdoHomonJyokyo;
    // Organisation and start date together name the usage-history row to end, here 7001 from 10
    // January.
    endData.KeySvcKikanID->SetNumber(7001);
    endData.KeyKaisiDate->SetDate(ymd(2024, 1, 10));
    endData.HomonSyuryoJyokyo->SetText(QStringLiteral("3"));
    endData.SiboUmu->SetValue(true);
    endData.SiboDate->SetDate(ymd(2024, 6, 30));
    endData.SiboBasyoHoka->SetText(QStringLiteral("自宅"));
    // Only kind 1 is looked for, since the end data belongs in the visit status of the start, not
    // in that of the physician change between them.
    withPrevious(*end, QStringLiteral("1"));
    EXPECT_TRUE(atomically([&] { return end->SaveToDB(); }));
    EXPECT_EQ(history(), QStringLiteral("7001 2024/01/10 2024/06/30"));
    EXPECT_EQ(partEnd(QStringLiteral("BASIC.HK訪問状況"), QStringLiteral("訪問終了年月日"), 1), QStringLiteral("2024/06/30"));
    // Read as 2, 3 and 自宅: the true death flag is stored as 2, followed by the end status 3 and
    // the place.
    EXPECT_EQ(host.scalar(QStringLiteral("select 死亡有無 || 訪問終了状況 || 死亡状況その他場所 from BASIC.HK訪問状況 "
                                         "where イベントID = 1")),
              QStringLiteral("23自宅"));
    // The first physician keeps 31 March, because event 2 holds the later physician row, and that
    // is the one closed on 30 June.
    EXPECT_EQ(startPartEnds(), QStringLiteral("2024/06/30 2024/03/31 2024/06/30 2024/06/30"));
    EXPECT_EQ(partEnd(QStringLiteral("BASIC.HK主治医情報"), QStringLiteral("主治医情報終了年月日"), 2),
              QStringLiteral("2024/06/30"));
    // The "-" comes from a null in a found row, so the end has a visit-status row of its own, but
    // without a start date.
    EXPECT_EQ(partEnd(QStringLiteral("BASIC.HK訪問状況"), QStringLiteral("訪問開始年月日"), 3), QStringLiteral("-"));

    // Its delete reopens all of it.
    auto storedEnd = loaded(3);
    // The usage-history key is read back with the end, so the delete knows which row to reopen.
    EXPECT_EQ(storedEnd->IdoHomonJyokyo->KeySvcKikanID->Number(), 7001);
    // The delete needs the previous event just as the save did, to clear the end data from the
    // start's visit status.
    withPrevious(*storedEnd, QStringLiteral("1"));
    EXPECT_TRUE(atomically([&] { return storedEnd->DeleteDB(); }));
    EXPECT_EQ(history(), QStringLiteral("7001 2024/01/10 -"));
    // Both columns return to null; the death flag is emptied, not set to a stored "no".
    EXPECT_EQ(host.scalar(QStringLiteral("select nvl(死亡有無, '-') || nvl(to_char(訪問終了年月日,'yyyy'), '-') "
                                         "from BASIC.HK訪問状況 where イベントID = 1")),
              QStringLiteral("--"));
    // Only what the end closed is opened again: the close of 31 March belongs to event 2 and
    // stays.
    EXPECT_EQ(startPartEnds(), QStringLiteral("- 2024/03/31 - -"));
    EXPECT_EQ(partEnd(QStringLiteral("BASIC.HK主治医情報"), QStringLiteral("主治医情報終了年月日"), 2), QStringLiteral("-"));
    // The end's own row has gone with it, and the start's row is left.
    EXPECT_EQ(count(QStringLiteral("BASIC.HK訪問状況")), 1);

    // Without a previous event in its slot the end still ends the history and the
    // parts, but leaves the start's visit status open.
    auto blindEnd = movement(3, ikHomonSyuryo, ymd(2024, 6, 30));
    blindEnd->IdoHomonJyokyo->KeySvcKikanID->SetNumber(7001);
    blindEnd->IdoHomonJyokyo->KeyKaisiDate->SetDate(ymd(2024, 1, 10));
    ASSERT_TRUE(inTransaction([&] { return blindEnd->SaveToDB(); }));
    EXPECT_EQ(history(), QStringLiteral("7001 2024/01/10 2024/06/30"));
    EXPECT_EQ(partEnd(QStringLiteral("BASIC.HK訪問状況"), QStringLiteral("訪問終了年月日"), 1), QStringLiteral("-"));
    EXPECT_EQ(startPartEnds(), QStringLiteral("2024/06/30 2024/03/31 2024/06/30 2024/06/30"));
    auto storedBlind = loaded(3);
    // Deleted without a previous event too; the four open periods expected at the close of this
    // test show that this reopens the parts as well.
    ASSERT_TRUE(inTransaction([&] { return storedBlind->DeleteDB(); }));

    // The physician change's delete reopens the previous physician.
    auto storedPhysician = loaded(2);
    EXPECT_EQ(storedPhysician->IdoSyujiiInfo->SyujiiName->Text(), QStringLiteral("鈴木医師"));
    // The slot must hold the start here, since its physician period is the one the delete reopens.
    withPrevious(*storedPhysician, QStringLiteral("1,4"));
    EXPECT_TRUE(atomically([&] { return storedPhysician->DeleteDB(); }));
    EXPECT_EQ(startPartEnds(), QStringLiteral("- - - -"));
    EXPECT_EQ(count(QStringLiteral("BASIC.HK主治医情報")), 1);
}

// A movement rewrites the recipient's other movements (a change closes the start's
// period): a copy read before another movement of the recipient was saved would undo
// that close, so it is refused and writes nothing; read again, it saves. A movement of
// another recipient leaves it alone.
TEST_P(VisitStatusTest, ACopyReadBeforeAnotherMovementOfTheRecipientWasSavedIsRefused)
{
    ASSERT_TRUE(inTransaction([&] { return start(1, ymd(2024, 1, 10), 7001)->SaveToDB(); }));
    // Read before the other recipient's start is saved, so this copy is older than that movement
    // but not outdated for its own recipient.
    auto beforeOther = loaded(1);
    ASSERT_TRUE(inTransaction([&] { return start(4, ymd(2024, 2, 1), 7001, kOther)->SaveToDB(); }));
    beforeOther->IdoSyujiiInfo->SyujiiName->SetText(QStringLiteral("他の利用者の後"));
    EXPECT_TRUE(inTransaction([&] { return beforeOther->SaveToDB(); })) << "another recipient's movement";

    // Read after the save above, so it is up to date until the physician change is stored.
    auto stale = loaded(1);
    auto physician = movement(2, ikSyujii, ymd(2024, 4, 1));
    physician->IdoSyujiiInfo->SyujiiName->SetText(QStringLiteral("鈴木医師"));
    withPrevious(*physician, QStringLiteral("1,4"));
    ASSERT_TRUE(inTransaction([&] { return physician->SaveToDB(); }));
    ASSERT_EQ(startPartEnds(), QStringLiteral("- 2024/03/31 - -"));
    // No message so far, so the one found further down must come from the refused save.
    ASSERT_TRUE(host.messages().messages().empty());

    stale->IdoSyujiiInfo->SyujiiName->SetText(QStringLiteral("古い写し"));
    EXPECT_FALSE(inTransaction([&] { return stale->SaveToDB(); }));
    ASSERT_FALSE(host.messages().messages().empty());
    EXPECT_EQ(host.messages().messages().back().text, TZXRecordGuard::ChangedMessage);
    // The copy still has the first physician's period open; had it been written, the end of 31
    // March would be gone.
    EXPECT_EQ(startPartEnds(), QStringLiteral("- 2024/03/31 - -")) << "the change's close stays";
    const QString name = QStringLiteral("select 主治医名称 from BASIC.HK主治医情報 where イベントID = 1");
    // The name is still the one saved before the physician change, so the refused save left no
    // partial write.
    EXPECT_EQ(host.scalar(name), QStringLiteral("他の利用者の後"));

    auto fresh = loaded(1);
    fresh->IdoSyujiiInfo->SyujiiName->SetText(QStringLiteral("新しい写し"));
    EXPECT_TRUE(inTransaction([&] { return fresh->SaveToDB(); }));
    EXPECT_EQ(host.scalar(name), QStringLiteral("新しい写し"));
}

TEST_P(VisitStatusTest, TheListFollowsItsConditionsAndOrders)
{
    ASSERT_TRUE(inTransaction([&] { return start(1, ymd(2024, 1, 10), 7001)->SaveToDB(); }));
    auto physician = movement(2, ikSyujii, ymd(2024, 4, 1));
    physician->IdoSyujiiInfo->SyujiiName->SetText(QStringLiteral("鈴木医師"));
    withPrevious(*physician, QStringLiteral("1,4"));
    ASSERT_TRUE(inTransaction([&] { return physician->SaveToDB(); }));
    // Saved without a previous event, so the start's visit status stays open, while the physician
    // period of event 2 closes on 30 June. The period conditions below rely on these dates.
    auto end = movement(3, ikHomonSyuryo, ymd(2024, 6, 30));
    end->IdoHomonJyokyo->KeySvcKikanID->SetNumber(7001);
    end->IdoHomonJyokyo->KeyKaisiDate->SetDate(ymd(2024, 1, 10));
    ASSERT_TRUE(inTransaction([&] { return end->SaveToDB(); }));
    ASSERT_TRUE(inTransaction([&] { return start(4, ymd(2024, 2, 1), 7001, kOther)->SaveToDB(); }));

    // Each call builds a new view, so no condition carries over to the next. keyOf sets the
    // recipient, which limits the list unless CIsUseRiyosyaOpenKey is false.
    const auto view = [&](const std::function<void(TZLIdoHomonInfoView&)>& conditions) {
        TZLIdoHomonInfoView list;
        keyOf(*list.ZXOpenKey());
        conditions(list);
        return listed(list);
    };
    EXPECT_EQ(view([](auto&) {}), QStringLiteral("3,2,1"));
    // Event 4 is dated 1 February, so falling movement dates alone would give 3,2,4,1; something
    // else is compared before the date when several recipients are listed.
    EXPECT_EQ(view([](auto& v) { v.CIsUseRiyosyaOpenKey->SetValue(false); }), QStringLiteral("4,3,2,1"));
    // The tree: each chain's start with its children by movement date, reversed.
    EXPECT_EQ(view([](auto& v) {
                  v.CIsUseRiyosyaOpenKey->SetValue(false);
                  v.CSortOrder->SetText(QStringLiteral("5"));
              }),
              QStringLiteral("4,3,2,1"));
    EXPECT_EQ(view([](auto& v) { v.CSortOrder->SetText(QStringLiteral("5")); }), QStringLiteral("3,2,1"));
    // Recipient 43 comes first despite the higher ID: the kana name begins with ア, which sorts
    // before the ヤ of recipient 42. Within a recipient the movements run forward in time.
    EXPECT_EQ(view([](auto& v) {
                  v.CIsUseRiyosyaOpenKey->SetValue(false);
                  v.CSortOrder->SetText(QStringLiteral("3"));
              }),
              QStringLiteral("4,1,2,3"));
    // The end comes before the physician change although it is later, which fits an order by kind:
    // 1 for the start, 2 for the end, 4 for the physician.
    EXPECT_EQ(view([](auto& v) { v.CSortOrder->SetText(QStringLiteral("2")); }), QStringLiteral("1,3,2"));
    EXPECT_EQ(view([](auto& v) { v.CSortOrder->SetText(QStringLiteral("4")); }), QStringLiteral("1,2,3"));
    EXPECT_EQ(view([](auto& v) { v.CIdoKbn->SetStrings({QStringLiteral("1"), QStringLiteral("2")}); }),
              QStringLiteral("3,1"));
    // The text is taken as one value that matches no kind; the query still runs and finds nothing.
    EXPECT_EQ(view([](auto& v) { v.CIdoKbn->SetStrings({QStringLiteral("1) or (1=1")}); }), QString());
    // The last day counts: event 3 on 30 June is in. The start on 10 January lies before the
    // range.
    EXPECT_EQ(view([](auto& v) {
                  v.CIdoKikan->FrDate()->SetDate(ymd(2024, 3, 1));
                  v.CIdoKikan->ToDate()->SetDate(ymd(2024, 6, 30));
              }),
              QStringLiteral("3,2"));
    // With no upper date the range is open. One day later than event 2, the lower date now shuts
    // it out.
    EXPECT_EQ(view([](auto& v) { v.CIdoKikan->FrDate()->SetDate(ymd(2024, 4, 2)); }), QStringLiteral("3"));
    // The start has no parent fields, yet it is listed with its children: the condition also
    // matches the parent event itself.
    EXPECT_EQ(view([](auto& v) {
                  v.CIsUseRiyosyaOpenKey->SetValue(false);
                  v.CParentEventDate->SetDate(ymd(2024, 4, 1));
                  v.CParentEventID->SetNumber(1);
              }),
              QStringLiteral("3,2,1"));
    // This compares the physician period, not the movement date. Event 1 has 10 January to 31
    // March and event 2 has 1 April to 30 June, so from 1 May on only event 2 fits, and up to 1
    // February only event 1.
    EXPECT_EQ(view([](auto& v) { v.CSyujiiInfoKikan->FrDate()->SetDate(ymd(2024, 5, 1)); }), QStringLiteral("2"));
    EXPECT_EQ(view([](auto& v) { v.CSyujiiInfoKikan->ToDate()->SetDate(ymd(2024, 2, 1)); }), QStringLiteral("1"));

    TZLIdoHomonInfoView list;
    keyOf(*list.ZXOpenKey());
    list.CIsUseRiyosyaOpenKey->SetValue(false);
    // With conditions on two parts a movement needs both: event 2 has a physician but no visit
    // status, and event 3 has no physician, so the two starts remain.
    list.CHomonJyokyoKikan->FrDate()->SetDate(ymd(2024, 1, 1));
    list.CSyujiiInfoKikan->FrDate()->SetDate(ymd(2024, 1, 1));
    ASSERT_EQ(listed(list), QStringLiteral("4,1"));
    // Index 1 is event 1, since event 4 is listed before it.
    const TZLIdoHomonInfo& first = *list.Info(1);
    EXPECT_EQ(first.ZXOpenKey()->ZXRiyosyaID()->RiyosyaName(), QStringLiteral("山田 花子"));
    EXPECT_EQ(first.ZXOpenKey()->ZXRiyosyaID()->RiyosyaKanaName(), QStringLiteral("ヤマダ ハナコ"));
    EXPECT_EQ(first.IdoDate->Date(), ymd(2024, 1, 10));
    EXPECT_EQ(first.GyomuKbnID()->Number(), ikHomonKaisi);
    EXPECT_EQ(first.IdoHomonJyokyo->SvcKikanID->Number(), 7001);
    EXPECT_EQ(first.IdoHomonJyokyo->StartJiyu->Text(), QStringLiteral("退院'後'"));
    EXPECT_TRUE(first.IdoHomonJyokyo->KeySvcKikanID->IsNull()) << "not read by the list";
    EXPECT_EQ(first.IdoSyujiiInfo->SyujiiName->Text(), QStringLiteral("佐藤医師"));
    // The end comes from the close that the physician change wrote into the start's row.
    EXPECT_EQ(first.IdoSyujiiInfo->SyujiiDate->ToDate()->Date(), ymd(2024, 3, 31));
    // start() did store a name here, but the list carries no condition on this part, so the field
    // stays empty; a full load by key is needed to get it.
    EXPECT_TRUE(first.IdoJyohoTeikyo->TeikyosakiName->Text().isEmpty()) << "a part not joined";
    EXPECT_EQ(list.Info(0)->ZXOpenKey()->ZXRiyosyaID()->Text(), kOther);
}

INSTANTIATE_TEST_SUITE_P(Engines, VisitStatusTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
