// The helper activity dialog driven offscreen on both engines: the helpers offered (an
// ended helper while assigned, with its end), the working time edited by hand turning its
// switch off, the report fields of each side, and the chosen helper's master data returned.

#include "modules/homehelp/homehelpadjust/ZXSubE.h"

#include "plans/homehelp/HomeHelpSchedule.h"
#include "plans/homehelp/tests/HomeHelpFixture.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/tests/LayoutCheck.h"
#include "framework/host/tests/TestHost.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/ScratchFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace homehelptest;

void setRange(TZXTimeRange& ARange, const char* AFrom, const char* ATo)
{
    ARange.FrTime()->SetTime(QString::fromLatin1(AFrom));
    ARange.ToTime()->SetTime(QString::fromLatin1(ATo));
}

class ActivityDialog : public HomeHelpDatabase {
protected:
    void SetUp() override
    {
        HomeHelpDatabase::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        storeHelper(5, QStringLiteral("田中"), QStringLiteral("タナカ"), QStringLiteral("ヨウコ"), day(2020, 4, 1), day(2024, 3, 31));
        storeHelper(7, QStringLiteral("中村"), QStringLiteral("ナカムラ"), QStringLiteral("ケン"), day(2020, 4, 1));
        setKey(visit, QStringLiteral("0000001"), day(2024, 6, 1));
        visit.ServiceStatus()->SetText(QStringLiteral("2"));
        setRange(*visit.ZXTimeRange(), "0900", "1000");
        setRange(*visit.ZXTimeRangeJ(), "1000", "1130");
        visit.KaigoNaiyoKbn()->SetText(QStringLiteral("10"));
        visit.KaigoNaiyoKbnJ()->SetText(QStringLiteral("11"));
        // The group's charge kinds, read on the host's query.
        exec({"insert into HELPER.M各種コード種別 values ('01', '担当区分', '2')",
              "insert into HELPER.M各種コード (運用グループＣＤ, コード種別, コード, コード名称, コード略称１, コード略称２, 順位) "
              "values (1, '01', '1', '主担当', '主', '', 1)"});
        host.context().clDatabase = &database();
        host.context().clQuery1 = query.get();
    }

    void TearDown() override
    {
        host.context().clQuery1 = nullptr;
        host.context().clDatabase = nullptr;
        HomeHelpDatabase::TearDown();
    }

    std::unique_ptr<TfrmZXSubE> open(int helper, bool actual)
    {
        line = visit.AddHelper(actual);
        line->CUnyoGroupCD()->SetNumber(kGroup);
        line->HelperCD()->SetNumber(helper);
        line->IsTeikyoLinkToJitudo()->SetValue(true);
        line->JitudoTimeRange()->Assign(actual ? visit.ZXTimeRangeJ() : visit.ZXTimeRange());
        line->TinginKeisanKbn()->SetText(QStringLiteral("1"));
        // The charge kind and the content kind are required.
        line->TantoKbnCD()->SetText(QStringLiteral("1"));
        line->KaigoNaiyoKbn()->Assign(actual ? visit.KaigoNaiyoKbnJ() : visit.KaigoNaiyoKbn());
        param.ShowMode = smNoLoad;
        param.ParamObjects = {&visit, visit.ZXTimePattern()->BaseDate()};
        param.ParamStrings = {actual ? QStringLiteral("2") : QStringLiteral("1")};
        auto form = std::make_unique<TfrmZXSubE>();
        form->SetQuery(query.get());
        form->ZXTarget = line;
        form->ZXShowParam = &param;
        form->show();
        return form;
    }

    static QStringList items(const TfrmZXSubE& AForm)
    {
        QStringList result;
        for (int i = 0; i < AForm.cboHelperList->ItemCount(); ++i)
            result.append(AForm.cboHelperList->ItemText(i));
        return result;
    }

    testhost::TestHost host;
    TZPGekkanTime visit;
    TZPHelperAssign* line = nullptr;
    TZXShowParam param;
};

TEST_P(ActivityDialog, EndedHelperOfferedOnlyWhileAssigned)
{
    const auto form = open(5, false);
    EXPECT_EQ(items(*form), (QStringList{QStringLiteral("田中 名5 （従業終了日: 令和6.03.31）"), QStringLiteral("中村 名7")}));
    EXPECT_EQ(form->cboHelperList->GetComboBox()->currentText(), QStringLiteral("田中 名5 （従業終了日: 令和6.03.31）"));
    QDir().mkpath(tessivane::testing::scratchPath(QStringLiteral("shots/hh75b")));
    form->grab().save(tessivane::testing::scratchPath(QStringLiteral("shots/hh75b/activity-plan.png")));

    const auto other = open(7, false);
    EXPECT_EQ(items(*other), QStringList{QStringLiteral("中村 名7")});
}

TEST_P(ActivityDialog, ChosenHelpersMasterDataReturned)
{
    const auto form = open(5, false);
    QComboBox* combo = form->cboHelperList->GetComboBox();
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(combo->findText(QStringLiteral("中村 名7")));
    emit combo->activated(combo->currentIndex());
    messages.clear();
    form->btnSave->click();
    EXPECT_TRUE(messages.messages().empty()) << messages.lastMessage().text.toStdString();
    EXPECT_EQ(line->HelperCD()->Number(), 7);
    EXPECT_EQ(line->PersonName()->GetFullName(0), QStringLiteral("中村 名7"));
    EXPECT_EQ(line->HelperID()->Text(), QStringLiteral("H007"));
}

TEST_P(ActivityDialog, HandEditedWorkingTimeTurnsItsSwitchOff)
{
    const auto form = open(7, true);
    EXPECT_TRUE(form->chkTeikyoLinkToJitudo->CheckBox()->isChecked());
    QComboBox* hour = form->cboJitudoTimeRange->FromEdit()->Hour();
    hour->setCurrentIndex(hour->findText(QStringLiteral("10")) + 0);
    const int index = form->cboJitudoTimeRange->ToEdit()->Hour()->findText(QStringLiteral("12"));
    ASSERT_GE(index, 0);
    form->cboJitudoTimeRange->ToEdit()->Hour()->setCurrentIndex(index);
    emit form->cboJitudoTimeRange->ToEdit()->Hour()->activated(index);
    EXPECT_FALSE(line->IsTeikyoLinkToJitudo()->Value());
    EXPECT_FALSE(form->chkTeikyoLinkToJitudo->CheckBox()->isChecked());
    EXPECT_EQ(line->JitudoTimeRange()->GetValueText(), QStringLiteral("1000,1230"));

    // Ticking it again takes the actual provision time back.
    form->chkTeikyoLinkToJitudo->CheckBox()->click();
    EXPECT_TRUE(line->IsTeikyoLinkToJitudo()->Value());
    EXPECT_EQ(line->JitudoTimeRange()->GetValueText(), QStringLiteral("1000,1130"));
}

TEST_P(ActivityDialog, ReportFieldsPerSide)
{
    const auto plan = open(7, false);
    EXPECT_FALSE(plan->chkHokokuUmu->ZXEnabled());
    EXPECT_FALSE(plan->memHokoku->ZXEnabled());

    const auto actual = open(7, true);
    EXPECT_TRUE(actual->chkHokokuUmu->ZXEnabled());
    EXPECT_FALSE(actual->memHokoku->ZXEnabled());
    actual->chkHokokuUmu->CheckBox()->click();
    EXPECT_TRUE(line->HokokuUmu()->Value());
    EXPECT_TRUE(actual->memHokoku->ZXEnabled());
    actual->grab().save(tessivane::testing::scratchPath(QStringLiteral("shots/hh75b/activity-actual.png")));
}

INSTANTIATE_TEST_SUITE_P(Engines, ActivityDialog, db::testing::testEngines(), db::testing::engineTestName);


// The dialog of a planned and of an actual helper line: no caption cut, no controls over
// each other or outside it, a title naming it.
TEST_P(ActivityDialog, IsLaidOutWholeOnEitherSide)
{
    for (const bool actual : {false, true}) {
        SCOPED_TRACE(actual);
        const auto form = open(7, actual);
        const QStringList faults = layoutcheck::LayoutChecker().faults(*form);
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QLatin1Char('\n')));
    }
}

} // namespace
