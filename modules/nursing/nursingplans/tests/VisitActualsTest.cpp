// The station's records II taken into a plan's report and counted into a letter: only
// the nursing agencies of the plan's office count, by the plan's insurance kind, and
// only done visits.

#include "modules/nursing/nursingplans/Keikakusyo.h"
#include "modules/nursing/nursingplans/VisitActuals.h"
#include "modules/nursing/nursingplans/tests/TestRuntime.h"
#include "modules/nursing/nursingplans/tests/VisitDays.h"
#include "modules/nursing/plans/ZLKangoJyohoteikyo.h"
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"
#include "modules/nursing/records/tests/RecordsFixture.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/host/tests/ModuleRuntimeStandIn.h"
#include "platform/rtl/DateTime.h"

#include "platform/ui/ScriptedModalService.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

using namespace recordstest;
using namespace nursingplans;
using nursingtest::kRecipient;
using planstest::daysOf;

// Agencies beside the fixture's 500 (care, "1") and 501 (nursing, "8") of office 900:
// 502 of office 900 whose resource is no visit nursing, 600 of another office.
constexpr int kOtherService = 502;
// Its visit on the 8th has the nursing resource 140, so the office alone keeps it out of the plans
// of office 900.
constexpr int kOtherOffice = 600;

// Each agency has its visits on days of its own, so the day number in a result tells whose visit
// came through: the 5th and 6th belong to kKikan140, the 7th to 502, the 8th to 600 and the 9th to
// kKikan130. Moving a visit or adding one changes the expected values of several tests, those of
// the derived fixture included.
class VisitActualsTest : public zxtest::OnEngines<RecordsHost> {
protected:
    void SetUp() override
    {
        RecordsHost::SetUp();
        // A skip in the base set-up returns from that function only, so it has to be asked for
        // here before the database is touched.
        if (IsSkipped())
            return;
        // This update has no condition and reaches every resource present, so resource 999 must be
        // inserted after it to keep its own class '010'.
        host.run(QStringLiteral("update BASIC.社会資源マスタ set サービス分類区分 = '030'"));
        host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 保険給付区分, サービス分類区分) values (999, '8', '010')"));
        host.run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ) values (901)"));
        // 502 shares office 900 with the fixture's agencies but has resource 999; 600 has resource
        // 140 but belongs to office 901. Each differs from the nursing agency in one respect that
        // must shut it out.
        for (const auto& [kikan, sigen, office] : {std::tuple{kOtherService, 999, 900}, std::tuple{kOtherOffice, 140, 901}})
            host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (%1, %2, %3)")
                         .arg(kikan)
                         .arg(sigen)
                         .arg(office));
        // The 5th: two done visits of the nursing agency, one claiming a long visit; the
        // 6th a cancelled one; the 7th to 9th done visits of the other agencies.
        visit(1, 5, "2", kKikan140, {QStringLiteral("2040")});
        // Status 4 counts as done just like status 2, which makes this the second visit of the
        // 5th.
        visit(2, 5, "4", kKikan140);
        visit(3, 6, "1", kKikan140);
        visit(4, 7, "2", kOtherService);
        visit(5, 8, "2", kOtherOffice);
        visit(6, 9, "2", kKikan130);
    }

    // Stores one record II. The assertion inside leaves only this helper when saving fails, so the
    // caller runs on; the derived set-up therefore checks for a fatal failure itself.
    void visit(int eventID, int day, const char* status, int kikan, const QStringList& codes = {})
    {
        auto r = record(eventID, ymd(2024, 5, day), QString::fromLatin1(status));
        // The event date is the first of the month for each record, whatever the day of the visit.
        // The rows that contents() inserts use the same date together with the event number, so
        // they find their record only while the two agree.
        r->ZXOpenKey()->ZXEventDate()->SetDate(ymd(2024, 5, 1));
        r->KikanID->SetNumber(kikan);
        for (const QString& code : codes)
            r->AddSanteiKomoku(code);
        ASSERT_TRUE(save(*r));
    }

    // Completes the common key with May 2024 and the organisation. The organisation given need not
    // be the one whose visits are counted: it leads to the office, and the agencies are taken from
    // there.
    static void documentKey(TZXOpenKey& key, int kikan)
    {
        keyOf(key);
        key.ZXMonthDate()->SetDate(ymd(2024, 5, 1));
        key.ZXKikanID()->SetKikanID(kikan);
    }
};

TEST_P(VisitActualsTest, OnlyTheOfficesNursingAgenciesOfThePlansKindMarkTheReport)
{
    struct Case {
        const char* name;
        const char* kind;
        int kikan;
        // The day's number, a colon and its marks: 5:5/4 is the 5th with mark 5 for the long visit
        // and 4 for the second visit of the day.
        QStringList days;
    };
    // The first two cases have the same organisation and differ in the insurance kind alone. Kind
    // 2 gives the nursing agency's 5th; kind 1 gives the 9th, a visit of kKikan130, although the
    // key names kKikan140.
    const Case cases[] = {
        {"a medical plan takes the nursing agency", "2", kKikan140, {"5:5/4"}},
        {"a care plan takes the care agency, its content kind 50 a therapist", "1", kKikan140, {"9:1/7"}},
        {"a plan of another office sees that office only", "2", kOtherOffice, {"8:1"}},
        {"an organisation of no office gives nothing", "2", 777, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TZLKangoKeikakusyo plan;
        documentKey(*plan.ZXOpenKey(), c.kikan);
        plan.SyosikiKbn->SetText(QString::fromLatin1(c.kind));
        plan.YosikiKbn->SetText(QStringLiteral("8"));
        // The report starts with a day already marked. As the lists are compared whole, the import
        // has to remove it, even in the last case, where it finds no visit and still returns true.
        planstest::addStaleDay(*plan.ZLKangoHokokusyo);
        ASSERT_TRUE(pJissekiTorikomiKiroku2(*plan.ZLKangoHokokusyo, ymd(2024, 5, 1), ymd(2024, 5, 31), nullptr));
        EXPECT_EQ(daysOf(*plan.ZLKangoHokokusyo), c.days);
    }
}

TEST_P(VisitActualsTest, TheImportKeepsToThePeriod)
{
    TZLKangoKeikakusyo plan;
    documentKey(*plan.ZXOpenKey(), kKikan140);
    plan.SyosikiKbn->SetText(QStringLiteral("2"));
    plan.YosikiKbn->SetText(QStringLiteral("8"));
    // Starting on the 6th leaves out both done visits of the 5th. The nursing agency then has only
    // the cancelled visit of the 6th, and the 7th to 9th belong to agencies that do not count for
    // this plan, so no day remains.
    ASSERT_TRUE(pJissekiTorikomiKiroku2(*plan.ZLKangoHokokusyo, ymd(2024, 5, 6), ymd(2024, 5, 31), nullptr));
    EXPECT_TRUE(daysOf(*plan.ZLKangoHokokusyo).isEmpty());
}

TEST_P(VisitActualsTest, ALetterCountsDaysAndForAMunicipalityVisits)
{
    struct Case {
        const char* name;
        const char* addressee;
        int kikan;
        int days;
        int visits; // -1: none
    };
    // The nursing agency's two done visits both fall on the 5th, which gives 1 day and 2 visits;
    // the cancelled one of the 6th adds to neither. Only addressee 1 gets the number of visits.
    // With organisation 777 the days become 0 and the visits none, even for a municipality.
    const Case cases[] = {
        {"two visits on one day to a municipality", "1", kKikan140, 1, 2},
        {"a public health centre gets days only", "2", kKikan140, 1, -1},
        {"a school gets days only", "3", kKikan140, 1, -1},
        {"a medical institution gets days only", "4", kKikan140, 1, -1},
        {"no nursing agency leaves both cleared", "1", 777, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TZLKangoJyohoteikyo letter;
        documentKey(*letter.ZXOpenKey(), c.kikan);
        // Both counts are filled beforehand, so a count that should be none must be cleared by the
        // call and not merely left alone.
        planstest::fillStaleCounts(letter, c.addressee);
        ASSERT_TRUE(pSetHoumonCountKiroku2(letter));
        planstest::expectCounts(letter, c.days, c.visits);
    }
}

// The special instruction must change the mark of the days it covers and no others, while an
// instruction of another kind changes nothing even where it covers the visit.
TEST_P(VisitActualsTest, ADayOfASpecialInstructionPeriodIsMarkedAsSuch)
{
    // A special instruction (kind 3) for the 5th only; one of kind 1 covering the month
    // does not count.
    for (const auto& [eventID, kind, from, to] :
         {std::tuple{90, 3, "2024/05/05", "2024/05/05"}, std::tuple{91, 1, "2024/05/01", "2024/05/31"}}) {
        // An instruction takes two rows, the event and the document, joined by group, event date
        // and event number. Numbers 90 and 91 stay clear of the visits' 1 to 7.
        host.run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, 運用事業ID, "
                                "運用業務ID, 業務区分ID) values (1, to_date('2024/05/01','yyyy/mm/dd'), %1, '0000000042', 2, 3, 1)")
                     .arg(eventID));
        host.run(QStringLiteral("insert into BASIC.HK訪問看護指示書 (運用グループID, イベント日, イベントID, 指示書区分, 指示開始年月日, "
                                "指示終了年月日) values (1, to_date('2024/05/01','yyyy/mm/dd'), %1, %2, to_date('%3','yyyy/mm/dd'), "
                                "to_date('%4','yyyy/mm/dd'))")
                     .arg(eventID)
                     .arg(kind)
                     .arg(QString::fromLatin1(from), QString::fromLatin1(to)));
    }
    // The 12th lies within the kind 1 instruction but outside the kind 3 one, so its mark must
    // stay the normal 1.
    visit(7, 12, "2", kKikan140);
    TZLKangoKeikakusyo plan;
    documentKey(*plan.ZXOpenKey(), kKikan140);
    plan.SyosikiKbn->SetText(QStringLiteral("2"));
    plan.YosikiKbn->SetText(QStringLiteral("8"));
    ASSERT_TRUE(pJissekiTorikomiKiroku2(*plan.ZLKangoHokokusyo, ymd(2024, 5, 1), ymd(2024, 5, 31), nullptr));
    // The 5th: normal turned special, then the long visit and the second visit of the day.
    QStringList days = daysOf(*plan.ZLKangoHokokusyo);
    // The entries are sorted as text, not by day number, so "12:1" comes before "5:2/5/4".
    days.sort();
    EXPECT_EQ(days, (QStringList{QStringLiteral("12:1"), QStringLiteral("5:2/5/4")}));
}

TEST_P(VisitActualsTest, TheMonthsPlansWithAReportGetTheirVisitDaysStored)
{
    // Two plans are saved under the same key, the first with a report and the second without. Only
    // the first may receive visit days.
    for (const bool report : {true, false}) {
        TZLKangoKeikakusyo plan;
        documentKey(*plan.ZXOpenKey(), kKikan140);
        planstest::fillMedicalPlan(plan, report);
        ASSERT_TRUE(inTransaction([&] { return plan.SaveToDB(); }));
    }
    TZXOpenKey screen;
    documentKey(screen, kKikan140);
    // The recipient is cleared from the screen's key and handed over as an argument of its own,
    // while the month and organisation stay in the key.
    screen.ZXRiyosyaID()->Clear();
    ASSERT_TRUE(pImportMonthReports(host.database(), screen, kRecipient, [](TZLKangoHokokusyo& AReport) {
        return pJissekiTorikomiKiroku2(AReport, ymd(2024, 5, 1), ymd(2024, 5, 31), nullptr);
    }));
    // The query reads the whole table, so a row for the plan without a report would show up as
    // well. Each mark is a row of its own: the 5th with marks 5 and 4 gives two rows under history
    // number 1, ordered here by mark.
    EXPECT_EQ(host.scalar(QStringLiteral("select listagg(履歴ＮＯ || ':' || to_char(訪問日, 'dd') || ':' || 訪問区分, ',') "
                                         "within group (order by 履歴ＮＯ, 訪問区分) from KANGO.訪問看護計画書訪問日")),
              QStringLiteral("1:05:4,1:05:5"));
}

// The records II's performed nursing contents: item 21 of the project lists 清拭, a text
// with a blank, and the same word in two cases.
class VisitContentsTest : public VisitActualsTest {
protected:
    void SetUp() override
    {
        VisitActualsTest::SetUp();
        // The base set-up may have skipped or failed in one of its visits; neither stops this
        // function by itself.
        if (IsSkipped() || HasFatalFailure())
            return;
        host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID) values (621, 1)"));
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID) values (1, 2, 21, 621)"));
        // List entries 3 and 4 differ in case only and must count as one content; entry 2 has a
        // blank and must come out in quotes.
        for (const auto& [id, name] : {std::pair{1, "清拭"}, std::pair{2, "体温 測定"}, std::pair{3, "Bath"}, std::pair{4, "bath"}})
            host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目リスト内容 (汎用項目ID, 汎用項目リストID, 汎用項目リスト名) "
                                    "values (621, %1, '%2')")
                         .arg(id)
                         .arg(QString::fromUtf8(name)));
        runtime = std::make_unique<zxtest::ScopedModuleRuntime>(host.context());
    }

    void TearDown() override
    {
        // The runtime was built on the host's context, so it is released before the base class
        // takes the host down.
        runtime.reset();
        VisitActualsTest::TearDown();
    }

    // The nursing content values of a record of the 5th (event date 1 May), in order.
    void contents(int AEventID, const QList<int>& AListIDs)
    {
        // The stored value is the number of the list entry, not its name. The record number is ten
        // times the event plus the order: event 1 gives 11, 12, 13 and event 2 gives 21, 22, so up
        // to ten values for each event stay distinct.
        for (int order = 1; order <= AListIDs.size(); ++order)
            host.run(QStringLiteral("insert into KANGO.HK記録書2記録値 (運用グループID, イベント日, イベントID, 記録区分, 記録ID, "
                                    "ケア記録項目ID, 記録値TEXT, 順位) values (1, to_date('2024/05/01','yyyy/mm/dd'), %1, '2', %2, "
                                    "21, '%3', %4)")
                         .arg(AEventID)
                         .arg(AEventID * 10 + order)
                         .arg(AListIDs.at(order - 1))
                         .arg(order));
    }

    std::unique_ptr<zxtest::ScopedModuleRuntime> runtime;
    ui::ScriptedModalService modal;
    // Built from modal, so it must be declared after it; members are destroyed in reverse order,
    // which ends the scope first.
    ui::ScopedModalService modalScope{modal};
};

TEST_P(VisitContentsTest, EachContentIsAppendedOnceAfterTheReportsText)
{
    const struct {
        const char* name;
        bool recorded;
        const char* before;
        QString after;
    } cases[] = {
        {"appended on a line of its own", true, "既存", QStringLiteral("既存\r\n清拭,\"体温 測定\",Bath")},
        {"an empty text takes the contents alone", true, "", QStringLiteral("清拭,\"体温 測定\",Bath")},
        {"no contents leave the text as it was", false, "既存", QStringLiteral("既存")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so the rows of the case before are removed; otherwise the
        // last case would still find contents.
        host.run(QStringLiteral("delete from KANGO.HK記録書2記録値"));
        if (c.recorded) {
            // Event 1 gives 清拭, 体温 測定 and Bath. Event 2 adds bath and 清拭, both already there, so
            // three contents remain and the spelling met first, Bath, is kept.
            contents(1, {1, 2, 3});
            contents(2, {4, 1});
        }
        TZLKangoKeikakusyo plan;
        documentKey(*plan.ZXOpenKey(), kKikan140);
        plan.SyosikiKbn->SetText(QStringLiteral("2"));
        plan.ZLKangoHokokusyo->KangoRihaNaiyo->SetText(QString::fromUtf8(c.before));
        ASSERT_TRUE(pJissiNaiyoTorikomiKiroku2(*plan.ZLKangoHokokusyo, ymd(2024, 5, 1), ymd(2024, 5, 31)));
        EXPECT_EQ(plan.ZLKangoHokokusyo->KangoRihaNaiyo->Text(), c.after);
    }
}

TEST_P(VisitContentsTest, TheEntryScreensButtonAppendsTheMonthsContentsWithoutAQuestion)
{
    contents(1, {1, 2});
    TZLKangoKeikakusyo stored;
    documentKey(*stored.ZXOpenKey(), kKikan140);
    planstest::fillMedicalPlan(stored, true);
    stored.NinteiNo->SetNumber(-1);
    stored.ZLKangoHokokusyo->KangoRihaNaiyo->SetText(QStringLiteral("既存"));
    ASSERT_TRUE(inTransaction([&] { return stored.SaveToDB(); }));
    // The button is offered only for a system kind other than 0; both runs open the same stored
    // plan.
    for (const int systemKind : {0, 1}) {
        SCOPED_TRACE(systemKind);
        host.context().inSystemKind = systemKind;
        TZLKangoKeikakusyo plan;
        // The plan gets the stored key but not the report's text. The 既存 expected below has to
        // come from the database when the screen opens.
        plan.ZXOpenKey()->Assign(stored.ZXOpenKey());
        plan.YosikiKbn->SetText(QStringLiteral("8"));
        TZXShowParam param;
        param.ShowMode = smExisting;
        TfrmKeikakusyo form;
        form.ZXTarget = &plan;
        form.ZXShowParam = &param;
        modal.queueAction([&](ui::Form&) {
            // A widget on a page that is not current does not count as visible to the form, so
            // both tabs must be brought forward before the button is checked.
            form.pctrlKeikaku->setCurrentWidget(form.tabHokoku);
            form.pagHokoku->setCurrentWidget(form.tabHokokuNaiyo1);
            EXPECT_EQ(form.btnJissiNaiyoFromKiroku2->isVisibleTo(&form), systemKind != 0);
            if (systemKind != 0) {
                // Messages from opening the screen are dropped, so that the check after the click
                // sees only what the button caused.
                host.messages().clear();
                form.btnJissiNaiyoFromKiroku2->click();
                EXPECT_TRUE(host.messages().messages().empty());
                // The editor gives its line breaks as \n, while the report's text holds \r\n; the
                // same content is therefore compared in two forms.
                EXPECT_EQ(form.txtKangoNaiyo->Memo()->toPlainText(), QStringLiteral("既存\n清拭,\"体温 測定\""));
                EXPECT_EQ(plan.ZLKangoHokokusyo->KangoRihaNaiyo->Text(), QStringLiteral("既存\r\n清拭,\"体温 測定\""));
                EXPECT_TRUE(form.ZXChanged());
            }
            form.setModalResult(ui::mrCancel);
        });
        form.showModal();
    }
}

TEST_P(VisitContentsTest, TheContentsFollowWhatIsBeingTypedInTheReportsContent)
{
    contents(1, {1, 2});
    TZLKangoKeikakusyo stored;
    documentKey(*stored.ZXOpenKey(), kKikan140);
    planstest::fillMedicalPlan(stored, true);
    stored.NinteiNo->SetNumber(-1);
    stored.ZLKangoHokokusyo->KangoRihaNaiyo->SetText(QStringLiteral("既存"));
    ASSERT_TRUE(inTransaction([&] { return stored.SaveToDB(); }));
    host.context().inSystemKind = 1;
    TZLKangoKeikakusyo plan;
    plan.ZXOpenKey()->Assign(stored.ZXOpenKey());
    plan.YosikiKbn->SetText(QStringLiteral("8"));
    TZXShowParam param;
    param.ShowMode = smExisting;
    TfrmKeikakusyo form;
    form.ZXTarget = &plan;
    form.ZXShowParam = &param;
    // Queued before showModal, because the action has to run while the screen is open; its modal
    // result then lets showModal return.
    modal.queueAction([&](ui::Form&) {
        form.pctrlKeikaku->setCurrentWidget(form.tabHokoku);
        form.pagHokoku->setCurrentWidget(form.tabHokokuNaiyo1);
        // Typed but not yet saved: the contents come after it, and it stays.
        form.txtKangoNaiyo->Memo()->setPlainText(QStringLiteral("入力中の内容"));
        form.btnJissiNaiyoFromKiroku2->click();
        EXPECT_EQ(plan.ZLKangoHokokusyo->KangoRihaNaiyo->Text(), QStringLiteral("入力中の内容\r\n清拭,\"体温 測定\""));
        EXPECT_EQ(form.txtKangoNaiyo->Memo()->toPlainText(), QStringLiteral("入力中の内容\n清拭,\"体温 測定\""));
        form.setModalResult(ui::mrCancel);
    });
    form.showModal();
}

// The derived fixture is a suite of its own and needs its own instantiation. Its tests then run on
// each engine, without repeating those of the base fixture.
INSTANTIATE_TEST_SUITE_P(Engines, VisitActualsTest, db::testing::testEngines(), db::testing::engineTestName);
INSTANTIATE_TEST_SUITE_P(Engines, VisitContentsTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
