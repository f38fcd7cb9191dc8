// The run menu's small dialogs driven offscreen: the month and role of the performance
// lists, and the period and checked residents of the per-resident record list.

#include "modules/care/careschedule/lists/CareJissekiPrint.h"
#include "modules/care/careschedule/schedule/tests/AggregationWorld.h"

#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/host/tests/TestHost.h"

#include "platform/rtl/DateTime.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace careschedule::testing {
namespace {

// One call of the printer, with the view's state at that moment. The values are copies, as the
// view is a local of click() and is gone when the test checks them.
struct OutputRun {
    int kind;
    QString form;
    QStringList items;
    int month; // yyyymm counted
    int rows;
};

// Drives the dialogs on a seeded database. The printer's OnRun hook turns each output into an
// entry of runs, which the tests compare with what the clicked button should have asked for.
class RunMenuDialogs : public zxtest::OnEngines<AggregationWorld> {
protected:
    void SetUp() override
    {
        OnEngines::SetUp();
        if (IsSkipped())
            return;
        // The eras the date edits offer.
        host.loadSchema(QStringLiteral("BASIC"));
        host.run(QStringLiteral("insert into BASIC.元号マスタ (名称, 開始年月日) values ('令和', TO_DATE('2019/05/01', 'YYYY/MM/DD'))"));
        host.run(QStringLiteral("insert into BASIC.元号マスタ (名称, 開始年月日) values ('平成', TO_DATE('1989/01/08', 'YYYY/MM/DD'))"));
        // Role 1 records 排泄 and 巡視; role 2 has no items.
        host.run(QStringLiteral("insert into GROUPWARE.UG役割 (運用グループID, 運用事業ID, 役割ID, 役割名, 順番) values (1, 1, 1, '日勤', 1)"));
        host.run(QStringLiteral("insert into GROUPWARE.UG役割 (運用グループID, 運用事業ID, 役割ID, 役割名, 順番) values (1, 1, 2, '夜勤', 2)"));
        for (int item : {1, 4})
            host.run(QStringLiteral("insert into GROUPWARE.UG役割ケア記録項目 (運用グループID, 運用事業ID, 役割ID, ケア記録項目ID) "
                                    "values (1, 1, 1, %1)")
                         .arg(item));
        // One entry each of items 1 and 2, on the 4th and 5th of the chosen month. Without a
        // filter that gives 2 rows; role 1 covers items 1 and 4, so it gives 1.
        record(chosenMonth().addDays(3), 1, "1");
        record(chosenMonth().addDays(4), 2, "1");
        // Runs while the view is alive and already loaded, so items, month and row count are those
        // the list is given.
        printer.OnRun = [this](TZXPrinter&, int AKind, const QMetaObject* AForm, TZXData* ATarget) {
            const auto* view = zx::zx_cast<TZBCareKirokuSyukeiView>(ATarget);
            runs.push_back({AKind, QString::fromLatin1(AForm->className()), view->CKirokuKomokuIDList()->Strings(),
                            view->ZXOpenKey()->ZXMonthDate()->AsYYYYMM(), view->CareKirokuSyukeiList()->Count()});
        };
    }

    // The month chosen in the dialog: two months back.
    static QDate chosenMonth()
    {
        const QDate today = rtl::toQDate(rtl::today());
        // Going to the first of the month before stepping back keeps the day valid in every month;
        // 15 January 2024 gives 1 November 2023.
        return QDate(today.year(), today.month(), 1).addMonths(-2);
    }
    static int chosenYYYYMM() { return chosenMonth().year() * 100 + chosenMonth().month(); }

    // The dialog on the view for the mode and role, its month moved to chosenMonth(), one
    // button clicked.
    void click(int AMode, const QString& ARole, bool APrint)
    {
        // view and param are declared before the form, so they outlive it; the form only points at
        // them.
        TZBCareKirokuSyukeiView view;
        view.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        view.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
        TZXShowParam param;
        param.ShowMode = static_cast<quint8>(AMode);
        // A null role passes no show string at all, while an empty one passes an empty code. Both
        // mean every item, and the table of cases tries each.
        if (!ARole.isNull())
            param.ParamStrings << ARole;
        TfrmCareJissekiPrint form;
        form.ZXTarget = &view;
        form.ZXShowParam = &param;
        form.SetPrinter(&printer);
        form.show();
        // Opened on the current month.
        EXPECT_EQ(view.ZXOpenKey()->ZXMonthDate()->AsYYYYMM(), rtl::toQDate(rtl::today()).year() * 100 + rtl::toQDate(rtl::today()).month());
        QComboBox& months = *form.cboTeikyoTuki->ComboBox();
        // Picks the month as a user would, through the combo box. Only year and month are
        // compared; the day of an entry doesn't matter.
        for (int index = 0; index < months.count(); ++index) {
            if (rtl::toQDate(form.cboTeikyoTuki->GetItemDate(index)).toString(QStringLiteral("yyyyMM")) ==
                chosenMonth().toString(QStringLiteral("yyyyMM")))
                months.setCurrentIndex(index);
        }
        (APrint ? form.btnPrint2 : form.btnPreview2)->click();
        form.close();
    }

    TZXPrinter printer;
    std::vector<OutputRun> runs;
};

// Each case clicks one button of a fresh dialog and checks the single output it causes: kind of
// output, list form, item filter, counted month and rows.
TEST_P(RunMenuDialogs, MonthModeAndRoleChooseTheListAndItsItems)
{
    const int month = chosenYYYYMM();
    // The yearly case expects the chosen month too, since it is the first of the twelve counted.
    // Role 2 has no items and expects the filter -1, which matches no record and leaves 0 rows.
    const struct {
        const char* name;
        int mode;
        QString role;
        bool print;
        OutputRun expected;
    } cases[] = {
        {"monthly, every item, preview", 1, QString(), false,
         {TZXPrinter::rkPreview, QStringLiteral("TfrmGekkanCareJissekiList"), {}, month, 2}},
        {"yearly, every item, print", 2, QString(), true,
         {TZXPrinter::rkPrint, QStringLiteral("TfrmNenkanCareJissekiList"), {}, month, 2}},
        {"the role's items only", 1, QStringLiteral("1"), true,
         {TZXPrinter::rkPrint, QStringLiteral("TfrmGekkanCareJissekiList"), {QStringLiteral("1"), QStringLiteral("4")}, month, 1}},
        {"a role without items counts nothing", 1, QStringLiteral("2"), true,
         {TZXPrinter::rkPrint, QStringLiteral("TfrmGekkanCareJissekiList"), {QStringLiteral("-1")}, month, 0}},
        {"すべて", 1, QString(QLatin1String("")), true,
         {TZXPrinter::rkPrint, QStringLiteral("TfrmGekkanCareJissekiList"), {}, month, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runs.clear();
        click(c.mode, c.role, c.print);
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].kind, c.expected.kind);
        EXPECT_EQ(runs[0].form, c.expected.form);
        EXPECT_EQ(runs[0].items, c.expected.items);
        EXPECT_EQ(runs[0].month, c.expected.month);
        EXPECT_EQ(runs[0].rows, c.expected.rows);
    }
}

// The month picker is locked to the person's fixed month: the dialog opens on the month the
// logged-in staff member fixed (the host's store), and on the current month without one.
TEST_P(RunMenuDialogs, ThePerformanceDialogOpensOnTheStaffMembersFixedMonth)
{
    const QDate today = rtl::toQDate(rtl::today());
    const int current = today.year() * 100 + today.month();
    // Four months back differs from the current month, so a dialog that ignored the fixed month
    // would be caught.
    const QDate fixed = QDate(today.year(), today.month(), 1).addMonths(-4);
    const int fixedYYYYMM = fixed.year() * 100 + fixed.month();
    host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員名, 設定年月) values (7, '佐藤', %1)").arg(fixedYYYYMM));
    host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員名) values (8, '鈴木')"));
    const struct {
        const char* name;
        int staff;
        int opened;
    } cases[] = {{"a fixed month", 7, fixedYYYYMM}, {"none fixed", 8, current}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the form is shown, since the picker takes the fixed month as the dialog
        // opens.
        host.context().inSyokuinCD = c.staff;
        TZBCareKirokuSyukeiView view;
        view.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        view.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
        TZXShowParam param;
        param.ShowMode = 1;
        TfrmCareJissekiPrint form;
        form.ZXTarget = &view;
        form.ZXShowParam = &param;
        form.SetPrinter(&printer);
        form.show();
        EXPECT_EQ(view.ZXOpenKey()->ZXMonthDate()->AsYYYYMM(), c.opened);
        runs.clear();
        // Clicked without touching the picker: the month it opened on has to be the one counted.
        form.btnPreview2->click();
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].month, c.opened);
        form.close();
    }
    // The host's context outlives the forms of the loop, so the staff number is put back to 0.
    host.context().inSyokuinCD = 0;
}

// Shows the dialog with a number of checked residents and clicks. With "0" the print is refused
// with a message, while the preview closes with OK.
TEST_P(RunMenuDialogs, RecordListPeriodAndCheckedResidents)
{
    const QDate today = rtl::toQDate(rtl::today());
    const QDate start = QDate(today.year(), today.month(), 1).addMonths(-3);
    const struct {
        const char* name;
        const char* checked;
        bool print;
        bool closes;
        const char* kind;
    } cases[] = {
        {"print without checked residents stays open", "0", true, false, ""},
        {"preview", "0", false, true, "1"},
        {"print", "3", true, true, "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.messages().clear();
        TZXShowParam param;
        param.ParamStrings << QString::fromLatin1(c.checked);
        TfrmRiyosyaKirokuPrint form;
        form.ZXShowParam = &param;
        form.show();
        EXPECT_EQ(rtl::toQDate(form.DateRange()->FrDate()->Date()), start);
        // No end date is filled in, so the period is open and the second result string is empty.
        EXPECT_TRUE(form.DateRange()->ToDate()->IsNull());
        (c.print ? form.btnPrint2 : form.btnPreview2)->click();
        if (!c.closes) {
            ASSERT_EQ(host.messages().messages().size(), 1u);
            EXPECT_EQ(host.messages().messages()[0].text, TfrmRiyosyaKirokuPrint::NoResidentMessage());
            EXPECT_NE(form.modalResult(), ui::mrOk);
            // A refused print leaves no result strings that the caller could take for an answer.
            EXPECT_TRUE(param.ParamStrings2.isEmpty());
            continue;
        }
        EXPECT_TRUE(host.messages().messages().empty());
        EXPECT_EQ(form.modalResult(), ui::mrOk);
        EXPECT_EQ(param.ParamStrings2,
                  (QStringList{start.toString(QStringLiteral("yyyy/MM/dd")), QString(), QString::fromLatin1(c.kind)}));
    }
}

// Both dialogs keep their 閉じる in the button strip at the bottom, clear of the month and
// period edits above it, and it closes the dialog.
TEST_P(RunMenuDialogs, TheCloseButtonStandsInTheButtonStripAndCloses)
{
    TZBCareKirokuSyukeiView view;
    view.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    view.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
    // Shared by both dialogs. The "0" is a resident count to the one and a role code to the other,
    // but both read it only on a preview or print click, so closing is not affected.
    TZXShowParam param;
    param.ShowMode = 1;
    param.ParamStrings << QStringLiteral("0");
    TfrmCareJissekiPrint performance;
    performance.ZXTarget = &view;
    performance.ZXShowParam = &param;
    performance.SetPrinter(&printer);
    TfrmRiyosyaKirokuPrint records;
    records.ZXShowParam = &param;
    for (TfrmZXMain* form : std::initializer_list<TfrmZXMain*>{&performance, &records}) {
        SCOPED_TRACE(form->objectName().toStdString());
        form->show();
        QPushButton* close = form->btnClose;
        ASSERT_NE(close, nullptr);
        EXPECT_TRUE(close->isVisible());
        ASSERT_TRUE(form->shpFixed3->isAncestorOf(close));
        // The button's own rectangle is moved into the strip's coordinates, so contains() checks
        // that no edge sticks out of the strip.
        const QRect inStrip(close->mapTo(form->shpFixed3, QPoint(0, 0)), close->size());
        EXPECT_TRUE(form->shpFixed3->rect().contains(inStrip));
        close->click();
        EXPECT_FALSE(form->isVisible());
    }
}

// Runs each of these tests once for every engine from testEngines().
INSTANTIATE_TEST_SUITE_P(Engines, RunMenuDialogs, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace careschedule::testing
