// The disease list of the plan: a record's name, onset and course taken into the plan
// (the cases as a table), and the dialog driven as a person would: the recipient's
// records in their order with their column texts, a row chosen by click and OK or by a
// double click, the same record taken twice, and a recipient without diseases.

#include "modules/care/rehabplan/plan/rehabplanD08.h"

#include "modules/care/rehabplan/plan/ZBRihaKeikakuAssess.h"

#include "framework/business/recipients/ZBRiyoJyokyo.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/tests/HostEngineTest.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/grid/ZXMultiGrid.h"

#include "platform/rtl/DateTime.h"
#include "platform/ui/ScriptedMessageService.h"
#include "platform/ui/ScriptedModalService.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kRecipient = QStringLiteral("0000000031");

rtl::TDateTime ymd(int y, int m, int d)
{
    return rtl::encodeDate(y, m, d);
}

struct TakeOverCase {
    const char* name;
    const char* byomei;
    const char* keika;
    bool dated; // the plan had an onset date before
    const char* recordName;
    const char* onsetKind;
    const char* courseKind;
    const char* treatment;
    const char* wantByomei;
    const char* wantKeika;
    bool wantDate;
};

class TakeOverCases : public ::testing::TestWithParam<TakeOverCase> {};

TEST_P(TakeOverCases, TheRecordIsAppendedToThePlan)
{
    const TakeOverCase& c = GetParam();
    TZBRihaKeikakuAssess plan;
    plan.Byomei->SetText(QString::fromUtf8(c.byomei));
    plan.Keika->SetText(QString::fromUtf8(c.keika));
    if (c.dated)
        plan.HassyoDate->SetDate(ymd(2020, 1, 1));
    TZBShippeiJyoukyou record;
    record.Byoumei->SetText(QString::fromUtf8(c.recordName));
    record.HatubyouDateKubun->SetText(QString::fromUtf8(c.onsetKind));
    record.HatubyouDate->SetDate(ymd(2023, 12, 1));
    record.KeikaKubun->SetText(QString::fromUtf8(c.courseKind));
    record.TiryouNaiyou->SetText(QString::fromUtf8(c.treatment));
    rehabplan::takeOverShippei(plan, record);
    EXPECT_EQ(plan.Byomei->Text(), QString::fromUtf8(c.wantByomei));
    EXPECT_EQ(plan.Keika->Text(), QString::fromUtf8(c.wantKeika));
    EXPECT_EQ(plan.HassyoDate->IsNull(), !c.wantDate);
    if (c.wantDate) {
        EXPECT_EQ(plan.HassyoDate->Date(), ymd(2023, 12, 1));
    }
}

const TakeOverCase kTakeOvers[] = {
    {"EmptyPlan", "", "", false, "脳梗塞", "1", "1", "投薬", "脳梗塞", "治療中\n投薬", true},
    {"ExistingTexts", "高血圧", "経過良好", true, "脳梗塞", "1", "2", "リハビリ", "高血圧\n脳梗塞", "経過良好\n経観中\nリハビリ",
     true},
    {"OtherCourse", "", "", false, "骨折", "1", "3", "", "骨折", "その他\n", true},
    {"NoCourseKind", "", "", false, "骨折", "1", "", "手術", "骨折", "手術", true},
    {"UnknownCourseKind", "", "前", false, "骨折", "1", "9", "手術", "骨折", "前\n手術", true},
    {"UndatedOnsetClearsTheDate", "", "", true, "認知症", "2", "1", "内服", "認知症", "治療中\n内服", false},
    {"NoOnsetKind", "", "", true, "認知症", "", "1", "内服", "認知症", "治療中\n内服", false},
};

INSTANTIATE_TEST_SUITE_P(Cases, TakeOverCases, ::testing::ValuesIn(kTakeOvers),
                         [](const ::testing::TestParamInfo<TakeOverCase>& info) { return std::string(info.param.name); });

class ShippeiListTest : public zxtest::OnEngines<zxtest::HostOnEngine> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        host.loadSchema(QStringLiteral("DAY"));
        for (const QString& id : {kRecipient, QStringLiteral("0000000032")})
            host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名) values ('%1', '森', '花子')").arg(id));
        // Stored out of their order: the list follows 順位.
        const struct {
            int seq;
            const char* name;
            const char* onsetKind;
            const char* onset;
            const char* course;
            const char* treatment;
            int order;
        } records[] = {
            {1, "高血圧症", "2", nullptr, "2", "降圧剤", 2},
            {2, "脳梗塞", "1", "2023/12/01", "1", "リハビリテーション", 1},
            {3, "骨粗鬆症", "1", "2021/05/10", "", "経過観察", 3},
        };
        for (const auto& r : records)
            host.run(QStringLiteral("insert into BASIC.利用者疾病状況 (ＩＤ番号, ＳＥＱＮＯ, 傷病名, 発病年月日区分, 発病年月日日付, "
                                    "経過区分, 治療内容, 順位) values ('%1', %2, '%3', '%4', %5, '%6', '%7', %8)")
                         .arg(kRecipient)
                         .arg(r.seq)
                         .arg(QString::fromUtf8(r.name), QString::fromUtf8(r.onsetKind),
                              r.onset == nullptr ? QStringLiteral("null")
                                                 : QStringLiteral("to_date('%1', 'yyyy/mm/dd')").arg(QString::fromUtf8(r.onset)),
                              QString::fromUtf8(r.course), QString::fromUtf8(r.treatment))
                         .arg(r.order));
        plan.ZXOpenKey()->ZXRiyosyaID()->SetText(kRecipient);
    }

    // Shows the dialog on the plan; the action works on it and ends it.
    int withDialog(const std::function<void(TfrmShippeiList&)>& action)
    {
        // The plan screen shows it on the plan as it stands, without loading it.
        TZXShowParam param;
        param.ShowMode = smNoLoad;
        param.OpenKey()->Assign(plan.ZXOpenKey());
        TfrmShippeiList form;
        form.ZXTarget = &plan;
        form.ZXShowParam = &param;
        modal.queueAction([&](ui::Form&) {
            action(form);
            if (form.modalResult() == ui::mrNone)
                form.setModalResult(ui::mrCancel);
        });
        return form.showModal();
    }

    static QStringList row(TfrmShippeiList& form, int r)
    {
        TZXStringDataGrid& grid = form.grdShippei->Grid();
        QStringList cells;
        for (int c = 0; c < 4; ++c)
            cells << grid.Cells(c, r);
        return cells;
    }

    static int rowCount(TfrmShippeiList& form) { return form.grdShippei->RowObjectCount(); }

    static void clickRow(TfrmShippeiList& form, int r, bool twice)
    {
        TZXStringDataGrid& grid = form.grdShippei->Grid();
        const QPoint at = grid.visualRect(grid.model()->index(r - 1, 0)).center();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
        if (twice)
            QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
    }

    TZBRihaKeikakuAssess plan;
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService messageScope{messages};
};

TEST_P(ShippeiListTest, TheRecipientsDiseasesAreListedInTheirOrder)
{
    withDialog([&](TfrmShippeiList& form) {
        EXPECT_EQ(form.caption(), QStringLiteral("疾病情報一覧"));
        TZXStringDataGrid& grid = form.grdShippei->Grid();
        EXPECT_EQ(grid.Cells(0, 0), QStringLiteral("傷病名"));
        EXPECT_EQ(grid.Cells(3, 0), QStringLiteral("治療内容"));
        ASSERT_EQ(rowCount(form), 3);
        TZXDate onset;
        onset.SetDate(ymd(2023, 12, 1));
        ASSERT_FALSE(onset.WarekiShortString().isEmpty());
        EXPECT_EQ(row(form, 1), (QStringList{"脳梗塞", onset.WarekiShortString(), "治療中", "リハビリテーション"}));
        EXPECT_EQ(row(form, 2), (QStringList{"高血圧症", "", "経観中", "降圧剤"}));
        EXPECT_EQ(row(form, 3).at(0), QStringLiteral("骨粗鬆症"));
        EXPECT_EQ(row(form, 3).at(2), QString());
    });
}

TEST_P(ShippeiListTest, ARowChosenIsTakenIntoThePlanAndTwiceIsAppendedTwice)
{
    const int first = withDialog([&](TfrmShippeiList& form) {
        clickRow(form, 1, false);
        form.btnSave->click();
    });
    EXPECT_EQ(first, ui::mrOk);
    EXPECT_EQ(plan.Byomei->Text(), QStringLiteral("脳梗塞"));
    EXPECT_EQ(plan.HassyoDate->Date(), ymd(2023, 12, 1));
    EXPECT_EQ(plan.Keika->Text(), QStringLiteral("治療中\nリハビリテーション"));

    // A double click takes the row over and closes the dialog.
    const int again = withDialog([&](TfrmShippeiList& form) { clickRow(form, 1, true); });
    EXPECT_EQ(again, ui::mrOk);
    EXPECT_EQ(plan.Byomei->Text(), QStringLiteral("脳梗塞\n脳梗塞"));
    EXPECT_EQ(plan.Keika->Text(), QStringLiteral("治療中\nリハビリテーション\n治療中\nリハビリテーション"));

    // An undated record clears the onset date.
    withDialog([&](TfrmShippeiList& form) {
        clickRow(form, 2, false);
        form.btnSave->click();
    });
    EXPECT_TRUE(plan.HassyoDate->IsNull());
    EXPECT_EQ(plan.Byomei->Text(), QStringLiteral("脳梗塞\n脳梗塞\n高血圧症"));
}

TEST_P(ShippeiListTest, ARecipientWithoutDiseasesListsNothingAndOkLeavesThePlanAsItWas)
{
    plan.Byomei->SetText(QStringLiteral("既往"));
    plan.ZXOpenKey()->ZXRiyosyaID()->SetText(QStringLiteral("0000000032"));
    withDialog([&](TfrmShippeiList& form) {
        EXPECT_EQ(rowCount(form), 0);
        EXPECT_EQ(form.SelectedShippei(), nullptr);
        form.btnSave->click();
    });
    EXPECT_EQ(plan.Byomei->Text(), QStringLiteral("既往"));
    EXPECT_TRUE(plan.Keika->IsNull());
}

INSTANTIATE_TEST_SUITE_P(Engines, ShippeiListTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
