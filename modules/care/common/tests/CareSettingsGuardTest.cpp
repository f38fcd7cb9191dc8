// The care-record settings lists of a business unit as two workstations meet them (see
// GuardedRecordCases.h): each list is saved whole (the unit's rows deleted and written
// again); a list loaded before another workstation saved the unit's list is refused when
// it is saved or deleted and writes nothing, two saves at once store one, and the list
// that saved saves again.

#include "modules/care/common/ValueState.h"
#include "modules/care/common/ZBCaseKiroku.h"
#include "modules/care/common/ZBCareKirokuMaster.h"
#include "modules/care/common/ZBCareKirokuPTN.h"
#include "modules/care/common/ZBCareKirokuSchedule.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/tests/GuardedRecordCases.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using zxtest::GuardedRecordCase;

// The key names group 1 and project 10, the unit whose rows CareSettingsHost::SetUp inserts. A
// factory and the fixture must keep naming the same unit, because the change functions work on
// entry 0 of the loaded list.
template <class View>
std::unique_ptr<View> ofUnit()
{
    auto view = std::make_unique<View>();
    view->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    view->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
    return view;
}

// The schedule view has a project condition of its own beside the one in the open key, so both are
// set to 10. The return type is the base pointer, which lets the function stand in the case table
// as it is.
std::unique_ptr<TZXBasic> schedules()
{
    auto view = ofUnit<TZBCKScheduleView>();
    view->CUnyoProjectID()->SetNumber(10);
    return view;
}

// Each change renames the first entry; the first workstation's also drops the last one.
template <class View, class Entry>
void changeList(View& AView, TZXList& AList, Entry* (View::*AEntry)(int) const, TZXText* (Entry::*AName)() const,
                int AVariant)
{
    ((AView.*AEntry)(0)->*AName)()->SetText(QStringLiteral("変更%1").arg(AVariant));
    // The count is checked so that a list of one entry is not emptied. With the two stored
    // schedules, variant 1 leaves one row named 変更1 and another variant leaves two rows, the first
    // renamed, so the number of rows and the name both tell whose save was stored.
    if (AVariant == 1 && AList.Count() > 1)
        AList.Delete(AList.Count() - 1);
}

// The cases need no rows of their own: CareSettingsHost::SetUp inserts the rows for every list
// before a case starts.
const auto nothing = [](testhost::TestHost&) {};

// A row gives the case name, the preparation, the factory of the record, the change made for a
// variant, and the tables of the list. A new list needs a row here and, in SetUp, at least two
// stored entries, so that the change of variant 1 can drop one.
const GuardedRecordCase kCases[] = {
    {"CareRecordSchedules", nothing, schedules,
     [](TZXBasic& ARecord, int AVariant) {
         // The result of the cast is dereferenced at once, so the factory and the change function
         // of a row must name the same class.
         auto& view = *zx::zx_cast<TZBCKScheduleView>(&ARecord);
         changeList(view, *view.CKScheduleList(), &TZBCKScheduleView::CKSchedule, &TZBCKSchedule::ScheduleName, AVariant);
     },
     {QStringLiteral("GROUPWARE.RCケア記録SCH"), QStringLiteral("GROUPWARE.RCケア記録SCH記録")}},
    {"CareRecordPatterns", nothing, [] { return std::unique_ptr<TZXBasic>(ofUnit<TZBCareKirokuPTNView>()); },
     [](TZXBasic& ARecord, int AVariant) {
         auto& view = *zx::zx_cast<TZBCareKirokuPTNView>(&ARecord);
         changeList(view, *view.CareKirokuPTNList(), &TZBCareKirokuPTNView::CareKirokuPTN, &TZBCareKirokuPTN::PTNName,
                    AVariant);
     },
     {QStringLiteral("GROUPWARE.RCケア記録PTN"), QStringLiteral("GROUPWARE.RCケア記録PTN項目")}},
    {"CareRecordItems", nothing, [] { return std::unique_ptr<TZXBasic>(ofUnit<TZBCareKirokuM>()); },
     [](TZXBasic& ARecord, int AVariant) {
         auto& view = *zx::zx_cast<TZBCareKirokuM>(&ARecord);
         changeList(view, *view.CKKomokuList(), &TZBCareKirokuM::CKKomoku, &TZBCKKomoku::CKKomokuName, AVariant);
     },
     {QStringLiteral("GROUPWARE.RCケア記録項目"), QStringLiteral("GROUPWARE.RCケア記録算定項目")}},
    {"AutomaticTransfers", nothing,
     [] {
         // Like the schedule view, this one takes the project as a condition as well as in its
         // key. The explicit move converts the pointer to the derived view into the base pointer
         // that the table expects.
         auto view = ofUnit<TZXKirokuValueStateView>();
         view->CUnyoProjectID()->SetNumber(10);
         return std::unique_ptr<TZXBasic>(std::move(view));
     },
     [](TZXBasic& ARecord, int AVariant) {
         auto& view = *zx::zx_cast<TZXKirokuValueStateView>(&ARecord);
         // A transfer is changed through its state IDs and not through a name: variant 1 turns the
         // stored '5' of the first transfer into '1', variant 2 into '2'.
         TStringList& states = *view.ValueState(0)->StateIDS();
         states.Clear();
         states.Add(QString::number(AVariant));
         // Entry 1 is the last one because SetUp stores two transfers. With a third stored, this
         // would remove the middle one.
         if (AVariant == 1 && view.KirokuValueStateList()->Count() > 1)
             view.KirokuValueStateList()->Delete(1);
     },
     {QStringLiteral("GROUPWARE.RCケア記録自動転送")}},
    {"OtherNoteClassifications", nothing,
     [] { return std::unique_ptr<TZXBasic>(ofUnit<TZBCaseKirokuBunruiView>()); },
     [](TZXBasic& ARecord, int AVariant) {
         auto& view = *zx::zx_cast<TZBCaseKirokuBunruiView>(&ARecord);
         changeList(view, *view.CaseKirokuBunruiList(), &TZBCaseKirokuBunruiView::Bunrui,
                    &TZBCaseKirokuBunrui::CaseKirokuBunruiName, AVariant);
     },
     {QStringLiteral("GROUPWARE.RCその他特記分類")}},
};

// Project 10 of group 1 with two items, two schedules, two patterns and two automatic
// transfers, two other-note classifications, and a schedule of project 11 that no save of project 10 touches.
class CareSettingsHost : public zxtest::HostOnEngine {
protected:
    explicit CareSettingsHost(db::EngineKind engine) : HostOnEngine(engine) {}

    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip in the base SetUp ends that function but not this one. Without the check, the
        // schema would be loaded on a host that was not prepared.
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        // Both items name generic item 100, which is inserted first. The SCH and PTN rows are
        // written without a column list, so their values follow the column order of the tables and
        // must be changed together with the schema.
        for (const char* sql : {
                 "insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分) values (100, 1, 1)",
                 "insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 順位) "
                 "values (1, 10, 1, 100, '朝食', 1)",
                 "insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 順位) "
                 "values (1, 10, 2, 100, '体温', 2)",
                 "insert into GROUPWARE.RCケア記録SCH values (1, 10, 1, '朝', 1)",
                 "insert into GROUPWARE.RCケア記録SCH values (1, 10, 2, '夜', 2)",
                 "insert into GROUPWARE.RCケア記録SCH values (1, 11, 1, '昼', 1)",
                 "insert into GROUPWARE.RCケア記録SCH記録 values (1, 10, 1, 1, 9, 2, 1)",
                 "insert into GROUPWARE.RCケア記録PTN values (1, 10, 1, 'バイタル', 1, '1')",
                 "insert into GROUPWARE.RCケア記録PTN values (1, 10, 2, '食事', 2, '1')",
                 "insert into GROUPWARE.RCケア記録PTN項目 values (1, 10, 1, 2, 1)",
                 "insert into GROUPWARE.RCケア記録自動転送 (運用ID, 運用事業ID, SEQ, ケア記録項目ID, 記録値TEXT, 状態IDS, 順位) "
                 "values (1, 10, 1, 1, '済', '5', 1)",
                 "insert into GROUPWARE.RCケア記録自動転送 (運用ID, 運用事業ID, SEQ, ケア記録項目ID, 記録値TEXT, 状態IDS, 順位) "
                 "values (1, 10, 2, 2, '有', '6', 2)",
                 "insert into GROUPWARE.RCその他特記分類 (運用ID, 運用事業ID, その他特記分類ID, その他特記分類名, 順位) "
                 "values (1, 10, 1, '家族', 1)",
                 "insert into GROUPWARE.RCその他特記分類 (運用ID, 運用事業ID, その他特記分類ID, その他特記分類名, 順位) "
                 "values (1, 10, 2, '通院', 2)",
             })
            host.run(QString::fromUtf8(sql));
    }
};

using CareSettingsGuardTest = zxtest::GuardedRecordTestOn<CareSettingsHost>;
// The macro supplies the test bodies for the suite. The instantiation below runs them for each of
// the five cases on the engines given by casesOnEngines, with one host type for all of them.
ZXTEST_GUARDED_RECORD_TESTS(CareSettingsGuardTest)

INSTANTIATE_TEST_SUITE_P(Records, CareSettingsGuardTest, db::testing::casesOnEngines(::testing::ValuesIn(kCases)),
                         zxtest::guardedRecordCaseName);

} // namespace
