// The per-type charge module: its form classes by index, its menu entry with and
// without a billing group, its screens over the fixture's charges, and the statement
// choice dialog's lines and answers.

#include "modules/billing/chargebytype/RyoyohiSel.h"
#include "modules/billing/chargebytype/SyuruiSeikyu.h"
#include "modules/billing/chargebytype/SyuruiSeikyuScreens.h"
#include "modules/billing/engine/ZUDispSeikyuRyosyu.h"
#include "modules/billing/engine/tests/BillingWorld.h"

#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/host/ZXModuleExports.h"

#include "platform/os/SharedLibrary.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/ShiftJis.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

using billingtest::kMonth;
using ui::MessageAnswer;

// Each TEST_P runs once for every engine that testEngines() gives. Showing a form blocks its
// caller until the form has a result, so the tests queue an action first and then make the call
// that opens the screen. The action plays the user and ends by giving the form a result.
class ChargeByTypeTest : public zxtest::OnEngines<billingtest::BillingWorld> {
protected:
    // A record opens after a look at the recipient's medical-treatment statements, which
    // the nursing schema holds.
    void SetUp() override
    {
        BillingWorld::SetUp();
        // The base SetUp can mark the test as skipped, but a skip only leaves the function it was
        // raised in. Without this check the schema load would still run for an engine that is not
        // available.
        if (!IsSkipped())
            host.loadSchema(QStringLiteral("KANGO"));
    }

    // The order of these two matters: members are destroyed in reverse, so the scope that refers
    // to the service ends before the service itself does.
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};

    static QStringList column(const QTableWidget& grid, int col)
    {
        // A cell without an item adds an empty string, so the list has exactly one entry per row.
        // Tests can therefore read its size as the row count, and an empty list means a grid with
        // no rows.
        QStringList cells;
        for (int row = 0; row < grid.rowCount(); ++row)
            cells << (grid.item(row, col) != nullptr ? grid.item(row, col)->text() : QString());
        return cells;
    }

    static void addStatement(TZURyoyohiMeisaiListView& list, int month, int number, const char* hoken, const char* heiyo,
                             const char* hihoken)
    {
        // The new entry goes to the end of the list, which is why a caller can read it back at
        // Count() - 1 straight afterwards.
        auto& statement = *zx::zx_cast<TZURyoyohiMeisai>(list.RyoyohiMeisaiList->ZXAdd());
        statement.TeikyoTuki->SetAsYYYYMM(month);
        statement.TeikyoTuki->SetIsNull(false);
        statement.MeisaiNO->SetNumber(number);
        statement.HokenSyubetu->SetText(QLatin1String(hoken));
        statement.Heiyo->SetText(QLatin1String(heiyo));
        statement.HihokenSyubetu->SetText(QLatin1String(hihoken));
    }
};

TEST_P(ChargeByTypeTest, TheModuleGivesItsThreeFormClassesAndNothingForOtherIndexes)
{
    os::SharedLibrary module(QStringLiteral(CHARGEBYTYPE_MODULE));
    ASSERT_TRUE(module.isLoaded()) << module.errorText().toStdString();
    auto* formClass = module.resolveFunction<zxexports::GetFormClassFn>(zxexports::kGetFormClass);
    ASSERT_NE(formClass, nullptr);
    // Index 3 is the first one past the last form, so it catches a bound that is off by one; -1
    // and 99 cover a negative index and one far outside.
    const struct {
        int index;
        const char* form;
        const char* data;
    } cases[] = {
        {0, "TfrmServiceSyuruiSel", "TZUSyuruiSeikyuListView"},
        {1, "TfrmZXMainC", "TZUSyuruiSeikyuKanri"},
        {2, "TfrmSyuruiSeikyuRList", "TZUSyuruiSeikyuRiyosyaListView"},
        {3, nullptr, nullptr},
        {-1, nullptr, nullptr},
        {99, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        // Outputs left over from a call before are cleared.
        const QMetaObject* form = &QObject::staticMetaObject;
        // Both outputs start out filled, so the rows without a form pass only if the call itself
        // empties them, not because nothing was written.
        TZXDataClass data = TZXDataClass::Of<TZUSyuruiSeikyuListView>();
        formClass(c.index, &form, &data);
        if (c.form == nullptr) {
            EXPECT_EQ(form, nullptr) << c.index;
            EXPECT_FALSE(data) << c.index;
        } else {
            ASSERT_NE(form, nullptr) << c.index;
            EXPECT_STREQ(form->className(), c.form);
            EXPECT_EQ(data.ClassName(), QLatin1String(c.data));
        }
    }
}

TEST_P(ChargeByTypeTest, TheMenuEntryOpensTheServiceTypesOnlyWhenABillingGroupExists)
{
    os::SharedLibrary module(QStringLiteral(CHARGEBYTYPE_MODULE));
    ASSERT_TRUE(module.isLoaded()) << module.errorText().toStdString();
    auto* run = module.resolveFunction<zxexports::TessivaneApRunFn>(zxexports::kTessivaneApRun);
    ASSERT_NE(run, nullptr);
    QString shown;
    QStringList months;
    QList<QStringList> offices;
    // The action runs inside the run() call below, while that call is showing the screen.
    // Capturing the locals by reference works because run() returns before they go out of scope.
    modal.queueAction([&](ui::Form& form) {
        shown = form.objectName();
        // Nothing handed over: the group's latest charged month, and the months beside it.
        auto& screen = static_cast<TfrmServiceSyuruiSel&>(form);
        const auto look = [&] {
            months << screen.lblSeikyu->text();
            offices << column(*screen.grdServiceSyurui, 0);
        };
        // Three looks are taken: at the start, one month back and forward again. The third must
        // equal the first, which shows that the two buttons undo each other and that the grid is
        // filled anew at each step.
        look();
        screen.btnPrevMonth->click();
        look();
        screen.btnNextMonth->click();
        look();
        form.setModalResult(ui::mrCancel);
    });
    EXPECT_TRUE(run(&host.context()));
    EXPECT_EQ(shown, QStringLiteral("frmServiceSyuruiSel"));
    TZXDate latest, before;
    latest.SetAsYYYYMM(kMonth);
    // The expected month is worked out on a real date, not by subtracting 1 from the YYYYMM
    // number, so a January would step back to December of the year before (202101 to 202012, not
    // 202100).
    before.SetDate(rtl::fromQDate(rtl::toQDate(latest.Date()).addMonths(-1)));
    ASSERT_EQ(months.size(), 3);
    // Only the end of the label is compared, because the month may have other text in front of it.
    EXPECT_TRUE(months[0].endsWith(latest.WarekiMonthString())) << months[0].toStdString();
    EXPECT_TRUE(months[1].endsWith(before.WarekiMonthString())) << months[1].toStdString();
    EXPECT_EQ(months[2], months[0]);
    // The fixture has two rows in its charged month and none in the month before, so an empty grid
    // in the middle look is the right result.
    EXPECT_EQ(offices[0].size(), 2);
    EXPECT_TRUE(offices[1].isEmpty());
    EXPECT_EQ(offices[2], offices[0]);

    // The same loaded module is run again after the groups are gone, so the refusal shows that the
    // check is made at each start and not once when the library is loaded.
    host.run(QStringLiteral("delete from RYOKIN.G請求管理グループ"));
    // The forms and messages of the first run are dropped, otherwise the checks below would still
    // find the screen that was shown then.
    modal.clear();
    host.messages().clear();
    EXPECT_FALSE(run(&host.context()));
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("請求グループの登録を行って下さい。"));
    EXPECT_TRUE(modal.shownForms().empty()) << "nothing is shown without a group";
}

TEST_P(ChargeByTypeTest, TheScreensListTheMonthsServiceTypesRecipientsAndChargeLines)
{
    // The target and the parameter are declared before the form that points at them, so they are
    // destroyed after it.
    TZUSyuruiSeikyuListView view;
    view.CSeikyuGroupNO->SetNumber(billingtest::kGroup);
    view.CSeikyuTaisyoTuki->SetAsYYYYMM(kMonth);
    view.CSeikyuTaisyoTuki->SetIsNull(false);
    TZXShowParam param;
    TfrmServiceSyuruiSel form;
    form.ZXTarget = &view;
    form.ZXShowParam = &param;
    QStringList recipients;
    QStringList amounts;
    QStringList lines;
    QString total;
    modal.queueAction([&](ui::Form&) {
        EXPECT_EQ(column(*form.grdServiceSyurui, 1), (QStringList{QStringLiteral("1001"), QStringLiteral("1002")}));
        EXPECT_EQ(column(*form.grdServiceSyurui, 2), (QStringList{QStringLiteral("2"), QStringLiteral("2")}));
        // The action for the next screen has to be queued before ShowRiyosyaList is called, since
        // that call shows the screen and comes back only once it is closed. The record screen one
        // level down follows the same pattern.
        modal.queueAction([&](ui::Form& shown) {
            auto& list = static_cast<TfrmSyuruiSeikyuRList&>(shown);
            recipients = column(*list.grdRiyosya, 1);
            amounts = column(*list.grdRiyosya, 3);
            modal.queueAction([&](ui::Form& record) {
                auto& screen = static_cast<TfrmZXMainC&>(record);
                lines = column(*screen.grdMeisai, 2);
                total = screen.lblSeikyugaku->text();
                record.setModalResult(ui::mrCancel);
            });
            list.ShowKanri(0);
            shown.setModalResult(ui::mrCancel);
        });
        form.ShowRiyosyaList(0);
        form.setModalResult(ui::mrCancel);
    });
    form.showModal();
    // These are compared after all the screens have closed. Had one of them never opened, its list
    // would still be empty and the comparison would fail.
    EXPECT_EQ(recipients, (QStringList{QStringLiteral("山田 太郎"), QStringLiteral("鈴木 花子")}));
    EXPECT_EQ(amounts, (QStringList{QStringLiteral("6,000"), QStringLiteral("3,500")}));
    // The figures belong together: the first recipient's lines of 4,000 and 2,000 add up to the
    // 6,000 in the recipient list and in the record's total.
    EXPECT_EQ(lines, (QStringList{QStringLiteral("4,000"), QStringLiteral("2,000")}));
    EXPECT_EQ(total, QStringLiteral("請求額：6,000円"));
}

// The desk has no report: none of its screens offers a preview that would do nothing.
TEST_P(ChargeByTypeTest, NoScreenOffersAPreview)
{
    // The targets are left without keys, because this test looks at the buttons and not at the
    // data.
    TZUSyuruiSeikyuListView types;
    TZUSyuruiSeikyuRiyosyaListView recipients;
    TZUSyuruiSeikyuKanri record;
    TfrmServiceSyuruiSel typeScreen;
    TfrmSyuruiSeikyuRList recipientScreen;
    TfrmZXMainC recordScreen;
    const std::pair<TfrmZXMain*, TZXObject*> screens[] = {
        {&typeScreen, &types}, {&recipientScreen, &recipients}, {&recordScreen, &record}};
    for (const auto& [screen, target] : screens) {
        SCOPED_TRACE(screen->metaObject()->className());
        TZXShowParam param;
        param.ShowMode = smNoLoad;
        screen->ZXTarget = target;
        screen->ZXShowParam = &param;
        bool looked = false;
        modal.queueAction([&](ui::Form& shown) {
            looked = true;
            // A child widget counts as visible only while its window is shown, so the look is
            // taken inside the action. The close button is the counter-check: with the window
            // hidden, the preview button would pass for the wrong reason.
            EXPECT_TRUE(screen->btnClose->isVisible());
            EXPECT_FALSE(screen->btnPreview->isVisible());
            shown.setModalResult(ui::mrCancel);
        });
        screen->showModal();
        // Shows that the action really ran; without it a screen that never appeared would pass
        // with no check made.
        EXPECT_TRUE(looked);
    }
}

TEST_P(ChargeByTypeTest, AStatementLineHoldsItsFieldsInFixedByteWidths)
{
    // In the first case 1234 is filled with zeros to eight digits, 社保 takes 4 bytes and gets 4
    // blanks to fill its 8, and 本人 gets 2 to fill its 6. The last case has codes without a text,
    // whose columns stay blank at full width, and a nine-digit number that is not cut.
    const struct {
        int number;
        const char* hoken;
        const char* heiyo;
        const char* hihoken;
        const char* rest;  // after the month and "提供分"
    } cases[] = {
        {1234, "1", "1", "1", "  00001234  社保      単独  本人  "},
        {7, "3", "3", "4", "  00000007  公費単独  ３併  高齢一"},
        {12, "5", "2", "5", "  00000012  退職者    ２併  高齢７"},
        {123456789, "9", "", "0", "  123456789                        "},
    };
    TZURyoyohiMeisaiListView list;
    for (const auto& c : cases) {
        addStatement(list, kMonth, c.number, c.hoken, c.heiyo, c.hihoken);
        // One list serves all the cases and keeps growing, so the statement just added is the last
        // one.
        const TZURyoyohiMeisai& statement = *list.Meisai(list.RyoyohiMeisaiList->Count() - 1);
        const QString line = RyoyohiMeisaiLine(statement);
        const QString head = statement.TeikyoTuki->WarekiMonthString() + QStringLiteral("提供分");
        // With an empty month the head would shrink to its fixed text, and the check on the start
        // of the line would say nothing about the month.
        ASSERT_FALSE(statement.TeikyoTuki->WarekiMonthString().isEmpty());
        ASSERT_TRUE(line.startsWith(head)) << qPrintable(line);
        EXPECT_EQ(line.mid(head.size()), QString::fromUtf8(c.rest)) << c.number;
        // Everything after the head is 2+8+2+8+2+4+2+6 bytes (the number may be longer).
        const qsizetype extra = qMax<qsizetype>(0, QString::number(c.number).size() - 8);
        EXPECT_EQ(rtl::byteLength(line.mid(head.size())), 34 + extra) << c.number;
    }
}

TEST_P(ChargeByTypeTest, TheStatementChoiceRefusesWithoutASelectionAndHandsBackTheChosenNumber)
{
    TZURyoyohiMeisaiListView list;
    addStatement(list, kMonth, 101, "1", "1", "1");
    addStatement(list, kMonth, 202, "2", "2", "3");
    TZXShowParam param;
    // The order is fixed: recipient, month, amount. The dialog shows the strings as they are
    // handed over, so the caller has to format them.
    param.ParamStrings = {QStringLiteral("山田 太郎"), QStringLiteral("令和2年3月"), QStringLiteral("10,000")};
    TfrmRyoyohiSel dialog;
    dialog.Open(list, param);
    EXPECT_EQ(dialog.lblRiyosyaName->text(), QStringLiteral("山田 太郎"));
    EXPECT_EQ(dialog.lblTeikyoTuki->text(), QStringLiteral("令和2年3月"));
    EXPECT_EQ(dialog.lblRiyoKingaku->text(), QStringLiteral("10,000"));
    ASSERT_EQ(dialog.lstRyoyohiMeisai->count(), 2);
    EXPECT_EQ(dialog.lstRyoyohiMeisai->item(1)->text(), RyoyohiMeisaiLine(*list.Meisai(1)));

    modal.queueAction([&](ui::Form&) {
        // Qt keeps the selection and the current row apart, so both are cleared to be sure that
        // nothing counts as chosen.
        dialog.lstRyoyohiMeisai->clearSelection();
        dialog.lstRyoyohiMeisai->setCurrentRow(-1);
        dialog.btnSentaku->click();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("対象の療養費明細情報を設定してください"));
        EXPECT_EQ(dialog.modalResult(), ui::mrNone) << "the dialog stays open";
        // The second strings stay empty until a choice is accepted, so a caller can tell from them
        // whether there is a number.
        EXPECT_TRUE(param.ParamStrings2.isEmpty());
        // Cancel answered No keeps it open.
        host.messages().queueAnswer(MessageAnswer::No);
        dialog.btnCancel->click();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("選択された利用料金集計データは更新されませんがよろしいですか？"));
        EXPECT_EQ(dialog.modalResult(), ui::mrNone);
        dialog.lstRyoyohiMeisai->setCurrentRow(1);
        dialog.btnSentaku->click();
    });
    // The dialog closes with 1 for a choice and with 2 for a confirmed cancel. The number handed
    // back is that of row 1, 202, and not the row's index.
    EXPECT_EQ(dialog.showModal(), 1);
    EXPECT_EQ(param.ParamStrings2, QStringList{QStringLiteral("202")});

    // Cancel answered Yes closes without a number.
    TZXShowParam other;
    TfrmRyoyohiSel second;
    // This parameter has no heading strings at all, which Open must accept.
    second.Open(list, other);
    modal.queueAction([&](ui::Form&) {
        host.messages().queueAnswer(MessageAnswer::Yes);
        second.btnCancel->click();
    });
    EXPECT_EQ(second.showModal(), 2);
    EXPECT_TRUE(other.ParamStrings2.isEmpty());
}

// A recipient with two medical-treatment statements for the month: opening a charge record
// from the recipient list asks which statement the charges go with, and the record opens
// only with a number chosen; with one statement (or another office's) it opens at once.
TEST_P(ChargeByTypeTest, ARecordOfARecipientWithSeveralStatementsOpensOnlyOnceOneIsChosen)
{
    // The ID is filled with asterisks to 15 characters, so "1" becomes a 1 and fourteen asterisks;
    // the update further down finds the same recipient with '1*%'. The claim month is separate
    // from the month the treatment was given in, which is always kMonth here.
    const auto statement = [&](const char* id, int office, int claimMonth, int number, const char* kind) {
        host.run(QStringLiteral("insert into KANGO.療養費明細基本情報 (請求年月, 事業所ID, 利用者ID, 請求NO, 対象年月, 保険種類１, "
                                "保険種類２, 本人家族区分) values (%1, %2, '%3', %4, %5, '%6', '1', '1')")
                     .arg(claimMonth)
                     .arg(office)
                     .arg(QString::fromLatin1(id).leftJustified(15, QLatin1Char('*')))
                     .arg(number)
                     .arg(kMonth)
                     .arg(QLatin1String(kind)));
    };
    // Number 2 is inserted before number 1 on purpose: the dialog must list them by number, so an
    // order taken from the inserts would fail below.
    statement("1", billingtest::kOffice, 202004, 2, "2");
    statement("1", billingtest::kOffice, 202004, 1, "1");
    statement("2", billingtest::kOffice, 202004, 1, "1");
    // The second recipient's other statement is at another office and must not count, so only one
    // is left and no question is asked.
    statement("2", billingtest::kOffice + 1, 202004, 1, "1");
    // The amount used is raised to 6600 so that it differs from the 6,000 charged. The dialog's
    // heading can then be seen to show the former.
    host.run(QStringLiteral("update RYOKIN.S種類別請求管理 set 利用額 = 6600 where ＩＤ番号 like '1*%' and 社会資源ＣＤ = 1001"));

    TZUSyuruiSeikyuRiyosyaListView view;
    view.CSeikyuGroupNO->SetNumber(billingtest::kGroup);
    view.CSeikyuTaisyoTuki->SetAsYYYYMM(kMonth);
    view.CSeikyuTaisyoTuki->SetIsNull(false);
    view.CJigyosyoCD->SetNumber(billingtest::kOffice);
    view.CSigenCD->SetNumber(1001);
    ASSERT_TRUE(view.LoadFromDB());
    ASSERT_EQ(view.SyuruiSeikyuList->Count(), 2);

    const struct {
        const char* name;
        int row;
        int choice;  // the statement row chosen; -1 cancels (answered Yes); -2 no dialog
        QStringList handed;
    } cases[] = {
        {"the second statement chosen", 0, 1, {QStringLiteral("2")}},
        {"the first statement chosen", 0, 0, {QStringLiteral("1")}},
        {"the choice cancelled", 0, -1, {}},
        {"one statement at the office", 1, -2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        modal.clear();
        host.messages().clear();
        TZXShowParam param;
        TfrmSyuruiSeikyuRList list;
        list.ZXTarget = &view;
        list.ZXShowParam = &param;
        QStringList heads;
        QStringList lines;
        QStringList handed;
        bool recordShown = false;
        // Runs while the recipient list is showing. It queues the choice first and the record
        // second, in the order in which the two screens are expected to open.
        modal.queueAction([&](ui::Form&) {
            if (c.choice != -2) {
                modal.queueAction([&](ui::Form& shown) {
                    // If the question were left out, the record would be the next form to open and
                    // would get this action. The checked cast turns that into a clear failure and
                    // still closes the form.
                    auto* asked = dynamic_cast<TfrmRyoyohiSel*>(&shown);
                    if (asked == nullptr) {
                        ADD_FAILURE() << "the statement choice was not asked: " << shown.metaObject()->className();
                        shown.setModalResult(ui::mrCancel);
                        return;
                    }
                    TfrmRyoyohiSel& dialog = *asked;
                    heads = {dialog.lblRiyosyaName->text(), dialog.lblTeikyoTuki->text(), dialog.lblRiyoKingaku->text()};
                    for (int line = 0; line < dialog.lstRyoyohiMeisai->count(); ++line)
                        lines << dialog.lstRyoyohiMeisai->item(line)->text();
                    if (c.choice >= 0) {
                        dialog.lstRyoyohiMeisai->setCurrentRow(c.choice);
                        dialog.btnSentaku->click();
                    } else {
                        host.messages().queueAnswer(MessageAnswer::Yes);
                        dialog.btnCancel->click();
                    }
                });
            }
            if (c.choice != -1) {
                modal.queueAction([&](ui::Form& shown) {
                    // In the case without a question this is the first action in the queue, so a
                    // dialog that opened by mistake would land here and leave recordShown false.
                    auto* record = dynamic_cast<TfrmZXMainC*>(&shown);
                    recordShown = record != nullptr;
                    if (record != nullptr)
                        handed = record->ZXShowParam->ParamStrings2;
                    shown.setModalResult(ui::mrCancel);
                });
            }
            // Sends the signal that a double click gives, so the grid's connection is tested along
            // with the method behind it. The screens below open and close within this line.
            emit list.grdRiyosya->cellDoubleClicked(c.row, 0);
            list.setModalResult(ui::mrCancel);
        });
        list.showModal();
        // An action left in the queue would mean that an expected screen never opened.
        EXPECT_EQ(modal.pendingAnswers(), 0u);
        EXPECT_EQ(recordShown, c.choice != -1);
        EXPECT_EQ(handed, c.handed);
        // Without a question there are no headings or lines to compare; the empty list is what
        // shows that none was asked.
        if (c.choice == -2) {
            EXPECT_TRUE(lines.isEmpty());
            continue;
        }
        EXPECT_EQ(heads, (QStringList{QStringLiteral("山田 太郎"), view.Kanri(0)->TeikyoNentuki->WarekiMonthString(),
                                      QStringLiteral("6,600")}));
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines.at(0).contains(QStringLiteral("00000001  社保"))) << qPrintable(lines.at(0));
        EXPECT_TRUE(lines.at(1).contains(QStringLiteral("00000002  国保"))) << qPrintable(lines.at(1));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ChargeByTypeTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
