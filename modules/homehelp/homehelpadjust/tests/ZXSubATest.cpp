// The visit plan/actual dialog driven as a person would, offscreen: the status radio
// converting the sides and enabling only the editable one, the difference memo of a done
// visit, the refused save of one helper's overlapping working times with the other row
// selected, and what the returned visit keeps.

#include "modules/homehelp/homehelpadjust/ZXSubA.h"

#include "plans/homehelp/HomeHelpSchedule.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXData.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/host/tests/TestHost.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/ScratchFolder.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

void setRange(TZXTimeRange& ARange, const char* AFrom, const char* ATo)
{
    ARange.FrTime()->SetTime(QString::fromLatin1(AFrom));
    ARange.ToTime()->SetTime(QString::fromLatin1(ATo));
}

TZPHelperAssign* assign(TZPGekkanTime& AVisit, bool AActual, int AHelper, const char* AFrom, const char* ATo)
{
    TZPHelperAssign* line = AVisit.AddHelper(AActual);
    line->CUnyoGroupCD()->SetNumber(1);
    line->HelperCD()->SetNumber(AHelper);
    line->HelperID()->SetText(QStringLiteral("H%1").arg(AHelper, 3, 10, QLatin1Char('0')));
    line->PersonName()->SetSei(AHelper == 5 ? QStringLiteral("田中") : QStringLiteral("中村"));
    line->PersonName()->SetMei(AHelper == 5 ? QStringLiteral("陽子") : QStringLiteral("健"));
    setRange(*line->JitudoTimeRange(), AFrom, ATo);
    return line;
}

class VisitDialog : public ::testing::Test {
protected:
    // A June visit planned 09:00-10:00 with helper 5.
    void SetUp() override
    {
        visit.ZXOpenKey()->ZXMonthDate()->SetDate(rtl::encodeDate(2024, 6, 1));
        visit.ZXTimePattern()->PatternKbn = 2;
        visit.ZXTimePattern()->BaseDate()->SetDate(rtl::encodeDate(2024, 6, 3));
        visit.ServiceStatus()->SetText(QStringLiteral("1"));
        setRange(*visit.ZXTimeRange(), "0900", "1000");
        visit.KaigoNaiyoKbn()->SetText(QStringLiteral("10"));
        assign(visit, false, 5, "0900", "1000")->IsTeikyoLinkToJitudo()->SetValue(true);
    }

    std::unique_ptr<TfrmZXSubA> open()
    {
        param.ShowMode = smNoLoad;
        auto form = std::make_unique<TfrmZXSubA>();
        form->ZXTarget = &visit;
        form->ZXShowParam = &param;
        form->show();
        return form;
    }

    static void chooseStatus(TfrmZXSubA& AForm, const QString& AName)
    {
        for (QRadioButton* button : AForm.ragJissiJokyo->GetRadioGroup()->findChildren<QRadioButton*>()) {
            if (button->text() == AName) {
                button->click();
                return;
            }
        }
        ADD_FAILURE() << "no status " << AName.toStdString();
    }

    static void shoot(QWidget& AForm, const QString& AName)
    {
        QDir().mkpath(tessivane::testing::scratchPath(QStringLiteral("shots/hh75b")));
        AForm.grab().save(tessivane::testing::scratchPath(QStringLiteral("shots/hh75b/%1.png")).arg(AName));
    }

    testhost::TestHost host;
    TZPGekkanTime visit;
    TZXShowParam param;
};

TEST_F(VisitDialog, StatusRadioConvertsTheSidesAndTheMemoShowsTheChange)
{
    const auto form = open();
    EXPECT_TRUE(form->cboTimeRange->ZXEnabled());
    EXPECT_FALSE(form->cboTimeRangeJ->ZXEnabled());
    EXPECT_EQ(form->sdgHelperList->rowCount(), 1);
    EXPECT_EQ(form->sdgHelperListJ->rowCount(), 0);
    EXPECT_TRUE(form->memDiffMsg->toPlainText().isEmpty());

    chooseStatus(*form, QStringLiteral("実施"));
    EXPECT_EQ(visit.ServiceStatus()->Text(), QStringLiteral("2"));
    EXPECT_TRUE(form->cboTimeRangeJ->ZXEnabled());
    ASSERT_EQ(form->sdgHelperListJ->rowCount(), 1);
    EXPECT_TRUE(form->sdgHelperListJ->item(0, 0)->text().contains(QStringLiteral("田中")));
    EXPECT_EQ(visit.ZXTimeRangeJ()->GetValueText(), QStringLiteral("0900,1000"));
    EXPECT_TRUE(form->memDiffMsg->toPlainText().isEmpty());

    // The helper of the actual side replaced by another of the group.
    visit.HelperJ(0)->HelperCD()->SetNumber(7);
    chooseStatus(*form, QStringLiteral("実施"));
    EXPECT_EQ(form->memDiffMsg->toPlainText(), QStringLiteral("★担当ヘルパーが変更されています。"));
    shoot(*form, QStringLiteral("visit-done-changed"));

    chooseStatus(*form, QStringLiteral("予定外"));
    EXPECT_FALSE(form->cboTimeRange->ZXEnabled());
    EXPECT_TRUE(form->cboTimeRangeJ->ZXEnabled());
    EXPECT_TRUE(form->memDiffMsg->toPlainText().isEmpty());
}

TEST_F(VisitDialog, DoneBackToPlannedReturnsTheVisitWithoutItsActual)
{
    const auto form = open();
    chooseStatus(*form, QStringLiteral("実施"));
    ASSERT_EQ(visit.HelperListJ()->Count(), 1);
    chooseStatus(*form, QStringLiteral("予定"));
    EXPECT_FALSE(form->cboTimeRangeJ->ZXEnabled());

    host.messages().clear();
    form->btnSave->click();
    EXPECT_TRUE(host.messages().messages().empty()) << host.messages().lastMessage().text.toStdString();
    EXPECT_EQ(visit.ServiceStatus()->Text(), QStringLiteral("1"));
    EXPECT_EQ(visit.HelperListJ()->Count(), 0);
    EXPECT_TRUE(visit.ZXTimeRangeJ()->IsNull());
    EXPECT_EQ(visit.ZXTimeRange()->GetValueText(), QStringLiteral("0900,1000"));
    EXPECT_EQ(visit.StartTimeEdaNO()->Number(), 1);
}

TEST_F(VisitDialog, ChosenBranchNumberIsKept)
{
    visit.StartTimeEdaNO()->SetNumber(4);
    const auto form = open();
    QComboBox* combo = form->cboEdaNO->GetComboBox();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), QStringLiteral("4"));
    combo->setCurrentIndex(combo->findText(QStringLiteral("7")));
    emit combo->activated(combo->currentIndex());
    form->btnSave->click();
    EXPECT_EQ(visit.StartTimeEdaNO()->Number(), 7);
}

TEST_F(VisitDialog, OverlapRefusedWithTheOtherRowSelected)
{
    assign(visit, false, 7, "0800", "0830");
    assign(visit, false, 5, "0930", "1100");
    const auto form = open();
    shoot(*form, QStringLiteral("visit-planned"));
    host.messages().clear();
    form->btnSave->click();
    ASSERT_FALSE(host.messages().messages().empty());
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("田中 陽子 さんの実働時間（予定）が重複しています"));
    EXPECT_EQ(form->sdgHelperList->currentRow(), 2);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(visit.HelperList()->Count(), 3);
}

// The calculated lines of each side: a service line with its code written "kk･iiii" and its
// units, a note line with its name only.
TEST_F(VisitDialog, CalculatedLinesShowTheirCodesUnitsAndNotes)
{
    const struct {
        const char* code;
        const char* name;
        int units;
        const char* shown;
        const char* unitsShown;
    } lines[] = {{"111211", "身体介護２", 1395, "11･1211 身体介護２", "1,395"}, {"119998", "鍵の受け渡し", 0, "鍵の受け渡し", ""}};
    for (const auto& l : lines) {
        TCarecalcHokenSantei* line = visit.KaigoHokenSanteiList()->AddItem();
        line->ServiceCode = QString::fromLatin1(l.code);
        line->ServiceName = QString::fromUtf8(l.name);
        line->Tanni = l.units;
    }
    const auto form = open();
    ASSERT_EQ(form->sdgSanteiList->rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(form->sdgSanteiList->item(row, 0)->text(), QString::fromUtf8(lines[row].shown));
        EXPECT_EQ(form->sdgSanteiList->item(row, 1)->text(), QString::fromUtf8(lines[row].unitsShown));
    }
    EXPECT_EQ(form->sdgSanteiListJ->rowCount(), 0);
}

// With the caller's visits handed over, a second plan of the same date, start, branch and
// kind asks first: No keeps the dialog open with nothing returned, Yes goes on.
TEST_F(VisitDialog, DuplicatePlanAsksBeforeTheSave)
{
    TZPGekkanTime other;
    other.ZXTimePattern()->PatternKbn = 2;
    other.ZXTimePattern()->BaseDate()->SetDate(rtl::encodeDate(2024, 6, 3));
    setRange(*other.ZXTimeRange(), "0900", "0945");
    other.KaigoNaiyoKbn()->SetText(QStringLiteral("10"));
    auto others = TZXList::CreateZXList(nullptr, TZXDataClass::Of<TZPGekkanTime>());
    others->SetItemLinked(false);
    others->AddRef(&other);
    param.RecordList = others.get();
    const auto form = open();
    chooseStatus(*form, QStringLiteral("実施"));
    chooseStatus(*form, QStringLiteral("予定"));
    ASSERT_EQ(visit.HelperListJ()->Count(), 1);

    host.messages().clear();
    host.messages().queueAnswer(ui::MessageAnswer::No);
    form->btnSave->click();
    ASSERT_EQ(host.messages().messages().size(), 1u);
    EXPECT_EQ(host.messages().lastMessage().buttons, ui::MessageButtons::YesNo);
    EXPECT_TRUE(host.messages().lastMessage().text.startsWith(QStringLiteral("日付、開始時間（予定）、開始時間枝番、介護内容区分（予定）が同一")));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(visit.HelperListJ()->Count(), 1);  // not prepared for the caller

    host.messages().clear();
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    form->btnSave->click();
    EXPECT_EQ(host.messages().messages().size(), 1u);
    EXPECT_EQ(visit.HelperListJ()->Count(), 0);
}

// The cancellation reason is shown only while the visit is cancelled.
TEST_F(VisitDialog, CancellationReasonOnlyWhileCancelled)
{
    const auto form = open();
    EXPECT_FALSE(form->memCancelRiyu->ZXVisible());
    chooseStatus(*form, QStringLiteral("キャンセル"));
    EXPECT_TRUE(form->memCancelRiyu->ZXVisible());
    chooseStatus(*form, QStringLiteral("実施"));
    EXPECT_FALSE(form->memCancelRiyu->ZXVisible());
    // The reason offers the phrases kept for cancellations.
    EXPECT_TRUE(form->memCancelRiyu->ZXTLink());
    EXPECT_EQ(form->memCancelRiyu->ZXTKey, QStringLiteral("ZP_GEKKAN_CANCELRIYU"));
}

// The row buttons of the actual grid: a moved or deleted helper is a change of the done visit.
TEST_F(VisitDialog, HelperRowsMovedAndDeleted)
{
    assign(visit, false, 7, "0900", "1000");
    const auto form = open();
    EXPECT_FALSE(form->btnHelperUpJ->isEnabled());
    chooseStatus(*form, QStringLiteral("実施"));
    ASSERT_EQ(visit.HelperListJ()->Count(), 2);
    ASSERT_TRUE(form->btnHelperUpJ->isEnabled());
    EXPECT_TRUE(form->memDiffMsg->toPlainText().isEmpty());

    // Nothing selected: nothing moves.
    form->sdgHelperListJ->setCurrentCell(-1, -1);
    form->btnHelperUpJ->click();
    EXPECT_EQ(visit.HelperJ(0)->HelperCD()->Number(), 5);

    form->sdgHelperListJ->selectRow(1);
    form->btnHelperUpJ->click();
    EXPECT_EQ(visit.HelperJ(0)->HelperCD()->Number(), 7);
    EXPECT_EQ(visit.HelperJ(1)->HelperCD()->Number(), 5);
    EXPECT_EQ(form->sdgHelperListJ->currentRow(), 0);
    EXPECT_TRUE(form->sdgHelperListJ->item(0, 0)->text().contains(QStringLiteral("中村")));
    EXPECT_EQ(form->memDiffMsg->toPlainText(), QStringLiteral("★担当ヘルパーが変更されています。"));
    // The first row goes no higher.
    form->btnHelperUpJ->click();
    EXPECT_EQ(visit.HelperJ(0)->HelperCD()->Number(), 7);

    form->btnHelperDownJ->click();
    EXPECT_EQ(visit.HelperJ(1)->HelperCD()->Number(), 7);
    EXPECT_TRUE(form->memDiffMsg->toPlainText().isEmpty());

    form->btnHelperDeleteJ->click();
    ASSERT_EQ(visit.HelperListJ()->Count(), 1);
    EXPECT_EQ(visit.HelperJ(0)->HelperCD()->Number(), 5);
    EXPECT_EQ(form->sdgHelperListJ->rowCount(), 1);
    EXPECT_EQ(form->memDiffMsg->toPlainText(), QStringLiteral("★担当ヘルパーが変更されています。"));
    EXPECT_EQ(visit.HelperList()->Count(), 2);
}

// A visit opened outside the open key's month takes the month's date.
TEST_F(VisitDialog, DateOutsideTheMonthFallsBack)
{
    visit.ZXTimePattern()->BaseDate()->SetDate(rtl::encodeDate(2024, 7, 3));
    const auto form = open();
    EXPECT_EQ(int(visit.ZXTimePattern()->BaseDate()->Date()), int(rtl::encodeDate(2024, 6, 1)));
}

} // namespace
