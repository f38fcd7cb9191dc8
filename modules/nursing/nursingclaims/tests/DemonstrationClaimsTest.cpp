// The nursing claims started from the administrator's demonstration menu on the
// installation's own data of each engine, with nothing added: the context in the menu
// item's operation group and project, as the host starts it. On the claim month December
// 2026 at office 1, the processing menu's add builds the claim of November 2026 for
// 0000001, visited by office 1's organisation of the medical insurance: her insurance, the
// visit days and the visits priced on the resource's fee table.

#include "calc/tests/DemonstrationHost.h"
#include "framework/core/FuncParam.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXRunSelectCtrl.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/textgrid/ZXRiyosyaSel2.h"
#include "framework/forms/textgrid/tests/QuickMenuChoice.h"
#include "framework/host/ZXModuleExports.h"
#include "framework/host/tests/TestHost.h"

#include "platform/testing/EngineDatabases.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedModalService.h"

#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QDeadlineTimer>
#include <QMenu>

#include <QTest>

#include <gtest/gtest.h>

namespace {

class DemonstrationClaims : public calctest::DemonstrationHost {
protected:
    // The month's visits are the claim's source; the build prices them with the host's masters.
    DemonstrationClaims() : DemonstrationHost({calctest::DemonstrationDatabase::Month::WithDemonstrationMonth, true}) {}

public:
    void newClaimFromTheQuickMenu(bool AChooseOffice);
};

TEST_P(DemonstrationClaims, TheMenusModuleBuildsTheMonthsClaimFromTheVisits)
{
    const QString item = QStringLiteral("訪問看護療養費請求");
    auto* run = menuModuleEntry(item, QStringLiteral(NURSINGCLAIMS_MODULE));
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(enterItemsProject(item), QStringLiteral("1|1"));
    // The build finds the project that serves the station among the operation groups the
    // host reads at its start and log-in.
    ASSERT_TRUE(signInForTask(1, 1, 66));

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QString month;
    QStringList listed;
    bool added = false;
    modal.queueAction([&](ui::Form& form) {
        // The form closes however the steps below end.
        const struct Closing {
            ui::Form& form;
            ~Closing() { form.setModalResult(ui::mrCancel); }
        } closing{form};
        auto* office = form.findChild<TZXComboBoxEditA*>(QStringLiteral("cboJigyosyo"));
        auto* selector = form.findChild<TZXSelMonth*>(QStringLiteral("slmSeikyuTaisyoiTuki"));
        auto* commands = form.findChild<TZXRunSelectCtrl*>(QStringLiteral("runSelCtrl"));
        auto* list = form.findChild<TZXMultiGrid*>(QStringLiteral("sdgList"));
        ASSERT_NE(office, nullptr);
        ASSERT_NE(selector, nullptr);
        ASSERT_NE(commands, nullptr);
        ASSERT_NE(list, nullptr);
        // Office 1, the only own office with an organisation of the medical insurance.
        QComboBox* offices = office->GetComboBox();
        const int index = offices->findText(QStringLiteral("1370100011 デモ在宅ケアセンター"));
        QStringList shown;
        for (int i = 0; i < offices->count(); ++i)
            shown << offices->itemText(i);
        ASSERT_GE(index, 0) << qPrintable(shown.join(u'|'));
        offices->setCurrentIndex(index);
        emit offices->activated(index);
        // The claim month of the demonstration month.
        month = showMonth(*selector, QStringLiteral("令和08年12月"));

        ASSERT_TRUE(commands->BuildMenu());
        QAction* add = nullptr;
        for (QAction* action : commands->Menu()->actions())
            if (action->text() == QStringLiteral("【追加】療養費請求管理を追加"))
                add = action;
        ASSERT_NE(add, nullptr);
        ASSERT_TRUE(add->isEnabled());
        // "…の療養費請求管理を実績より取込みます。よろしいですか？": yes; the progress
        // dialog closes itself.
        host->messages().queueAnswer(ui::MessageAnswer::Yes);
        modal.queueAction([](ui::Form& dialog) {
            const QDeadlineTimer deadline(15000);
            while (dialog.modalResult() == ui::mrNone && !deadline.hasExpired())
                ui::Application::processMessages();
        });
        add->trigger();
        added = true;

        TZXStringDataGrid& grid = list->Grid();
        for (int row = 1; row < grid.RowCount(); ++row) {
            if (list->GetRowObject(row) == nullptr)
                continue;
            QStringList cells;
            for (int col = 1; col <= 6; ++col)
                cells << grid.Cells(col, row);
            listed << cells.join(u'|');
        }
    });
    EXPECT_TRUE(run(&host->context()));
    ASSERT_TRUE(added);
    QStringList told;
    for (const ui::Message& message : host->messages().messages())
        told << message.text;
    EXPECT_EQ(month, QStringLiteral("令和08年12月"));
    EXPECT_EQ(told.size(), 1) << "the question only: " << qPrintable(told.join(u"\n"));
    // The list shows the claim: the recipient, the service month, the insurer of the
    // master, the late-stage elderly insurance alone, elderly general.
    EXPECT_EQ(listed,
              QStringList{QStringLiteral("山田 花子|令08.11|39139998 デモ県後期高齢者医療広域連合|後期|単独|高齢一")});

    // One claim of November 2026 at office 1 under the late-stage elderly insurance alone,
    // elderly general, benefit 9 tenths, with the visit days of the month: the Thursdays
    // and the emergency visit of Saturday the 21st.
    EXPECT_EQ(rows(QStringLiteral("select 利用者ID, 事業所ID, 請求NO, 対象年月, 保険者番号, 記号番号, 保険種類１, 保険種類２, "
                                  "本人家族区分, 給付割合区分, 実日数_保険, 合計保険請求額 "
                                  "from KANGO.療養費明細基本情報 where 請求年月 = 202612")),
              QStringList{QStringLiteral("0000001********|1|1|202611|39139998|00012345|4|1|4|2|5|30400")});
    EXPECT_EQ(rows(QStringLiteral("select to_char(訪問日, 'yyyy/mm/dd'), 訪問記号ID1 from KANGO.療養費明細訪問日 "
                                  "where 請求年月 = 202612 order by 訪問日")),
              (QStringList{QStringLiteral("2026/11/05|1"), QStringLiteral("2026/11/12|1"), QStringLiteral("2026/11/19|1"),
                           QStringLiteral("2026/11/21|1"), QStringLiteral("2026/11/26|1")}));
    // The fee table's yen: the basic fee 5,550 on each of the five visits, 27,750; the
    // emergency addition 2,650 once; 30,400 in all.
    EXPECT_EQ(rows(QStringLiteral("select サービス種類CD || サービス項目CD, サービス名, 単価, 日数等, 金額 "
                                  "from KANGO.療養費明細詳細 where 請求年月 = 202612 order by 明細NO")),
              (QStringList{QStringLiteral("991010|訪問看護基本療養費Ⅰ|5550|5|27750"),
                           QStringLiteral("991060|緊急訪問看護加算|2650|1|2650")}));
}

// A claim typed by hand: the list's 新規 on the claim month December 2026 at office 1, the
// recipient chosen from the selector's quick menu by the first kana of her reading, her
// medical insurance of November taken at once, her kinds pressed; the detail line chosen
// from the fee items of the medical insurance's service kind 99 that the month offers, five
// visits at the basic fee; the claim saved with its line.
TEST_P(DemonstrationClaims, ANewClaimTakesTheRecipientFromTheQuickMenuAndALineFromTheMonthsFeeItems)
{
    newClaimFromTheQuickMenu(true);
}

// The office the list opens on, left as shown, is the office of the claim made on it.
TEST_P(DemonstrationClaims, ANewClaimOnTheOfficeTheListOpensOnIsThatOfficesClaim)
{
    newClaimFromTheQuickMenu(false);
}

// A new claim of the claim month December 2026 at office 1, chosen in the list's combo
// or (AChooseOffice false) the one the list opens on.

void DemonstrationClaims::newClaimFromTheQuickMenu(bool AChooseOffice)
{
    const QString item = QStringLiteral("訪問看護療養費請求");
    auto* run = menuModuleEntry(item, QStringLiteral(NURSINGCLAIMS_MODULE));
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(enterItemsProject(item), QStringLiteral("1|1"));
    ASSERT_TRUE(signInForTask(1, 1, 66));

    ui::ScriptedModalService modal;
    const ui::ScopedModalService scope(modal);
    QString shownName;
    bool nameFits = false;
    QString insurance;
    QStringList offered;
    QString amount;
    QString shownOffice;
    bool entered = false;
    modal.queueAction([&](ui::Form& form) {
        const struct Closing {
            ui::Form& form;
            ~Closing() { form.setModalResult(ui::mrCancel); }
        } closing{form};
        auto* office = form.findChild<TZXComboBoxEditA*>(QStringLiteral("cboJigyosyo"));
        auto* selector = form.findChild<TZXSelMonth*>(QStringLiteral("slmSeikyuTaisyoiTuki"));
        auto* list = form.findChild<TZXMultiGrid*>(QStringLiteral("sdgList"));
        ASSERT_TRUE(office != nullptr && selector != nullptr && list != nullptr);
        QComboBox* offices = office->GetComboBox();
        if (AChooseOffice) {
            const int index = offices->findText(QStringLiteral("1370100011 デモ在宅ケアセンター"));
            ASSERT_GE(index, 0);
            offices->setCurrentIndex(index);
            emit offices->activated(index);
        }
        shownOffice = offices->currentText();
        showMonth(*selector, QStringLiteral("令和08年12月"));

        modal.queueAction([&](ui::Form& entry) {
            const struct Closing {
                ui::Form& form;
                ~Closing() { form.setModalResult(ui::mrCancel); }
            } closing{entry};
            auto* recipient = entry.findChild<TZXRiyosyaSel2*>(QStringLiteral("btnRiyosyaSel"));
            ASSERT_NE(recipient, nullptr);
            ASSERT_TRUE(textgridtest::chooseFromQuickMenu(
                *recipient, {QStringLiteral("や行"), QStringLiteral("や"), QStringLiteral("山田 花子")}));
            QLineEdit* name = recipient->NameEdit();
            shownName = name->text();
            // The whole of the name and number is in sight.
            nameFits = name->fontMetrics().horizontalAdvance(shownName) <= name->contentsRect().width() - 4;
            if (auto* records = entry.findChild<TZXComboBoxEdit*>(QStringLiteral("cboIryoHokenJyoho")))
                insurance = records->GetSelText();
            // The late-stage elderly insurance alone, elderly general.
            for (const char* kind : {"3 後期", "1 単独", "8 高齢一"}) {
                QRadioButton* pressed = nullptr;
                for (QRadioButton* button : entry.findChildren<QRadioButton*>())
                    if (button->text() == QString::fromUtf8(kind))
                        pressed = button;
                ASSERT_NE(pressed, nullptr) << kind;
                pressed->click();
            }

            auto* lines = entry.findChild<TZXMultiGrid*>(QStringLiteral("sdgMeisaiList"));
            ASSERT_NE(lines, nullptr);
            modal.queueAction([&](ui::Form& dialog) {
                // Closed by its own 閉じる below, or cancelled when a step fails.
                const struct Closing {
                    ui::Form& form;
                    ~Closing()
                    {
                        if (form.modalResult() == ui::mrNone)
                            form.setModalResult(ui::mrCancel);
                    }
                } closing{dialog};
                auto* service = dialog.findChild<TZXComboBoxEdit*>(QStringLiteral("cboService"));
                auto* days = dialog.findChild<TZXNumberEdit*>(QStringLiteral("edtNissu"));
                auto* total = dialog.findChild<TZXNumberEdit*>(QStringLiteral("edtKingaku"));
                auto* save = dialog.findChild<QPushButton*>(QStringLiteral("btnSave"));
                ASSERT_TRUE(service != nullptr && days != nullptr && total != nullptr && save != nullptr);
                QComboBox* items = service->GetComboBox();
                for (int i = 0; i < items->count(); ++i)
                    offered << items->itemText(i);
                const int basic = items->findText(QStringLiteral("99･1010 訪問看護基本療養費Ⅰ"));
                ASSERT_GE(basic, 0);
                items->setCurrentIndex(basic);
                emit items->activated(basic);
                days->Edit()->selectAll();
                QTest::keyClicks(days->Edit(), QStringLiteral("5"));
                amount = total->Edit()->text();
                host->messages().queueAnswer(ui::MessageAnswer::Yes);
                save->click();
                // 閉じる hands the saved line to the claim.
                if (auto* close = dialog.findChild<QPushButton*>(QStringLiteral("btnClose")))
                    close->click();
            });
            lines->BtnClick(mbNew);
            // The entry's own button, not the closed line dialog's.
            QPushButton* save = nullptr;
            for (QPushButton* button : entry.findChildren<QPushButton*>(QStringLiteral("btnSave")))
                if (button->window() == entry.window())
                    save = button;
            ASSERT_NE(save, nullptr);
            host->messages().queueAnswer(ui::MessageAnswer::Yes);
            save->click();
            entered = true;
        });
        list->BtnClick(mbNew);
    });
    EXPECT_TRUE(run(&host->context()));
    ASSERT_TRUE(entered);
    EXPECT_EQ(host->messages().pendingAnswers(), 0u) << qPrintable(shown());
    EXPECT_EQ(shownOffice, QStringLiteral("1370100011 デモ在宅ケアセンター"));
    EXPECT_EQ(shownName, QStringLiteral("山田 花子　 [0000001]"));
    EXPECT_TRUE(nameFits) << "the recipient shown whole";
    EXPECT_EQ(insurance, QStringLiteral("令08.11.01～令08.11.30 後期"));
    offered.removeAll(QString());
    // Both fees of the medical insurance's visits valid in November 2026.
    EXPECT_EQ(offered, (QStringList{QStringLiteral("99･1010 訪問看護基本療養費Ⅰ"), QStringLiteral("99･1060 緊急訪問看護加算")}));
    // 5,550 yen a visit, five visits: 27,750 yen.
    EXPECT_EQ(amount, QStringLiteral("27750"));
    EXPECT_EQ(rows(QStringLiteral("select 利用者ID, 事業所ID, 対象年月, 保険者番号, 保険種類１, 保険種類２, 本人家族区分, 給付割合区分, "
                                  "合計保険請求額 from KANGO.療養費明細基本情報 where 請求年月 = 202612")),
              QStringList{QStringLiteral("0000001********|1|202611|39139998|4|1|4|2|27750")});
    EXPECT_EQ(rows(QStringLiteral("select サービス種類CD || サービス項目CD, サービス名, 単価, 日数等, 金額 "
                                  "from KANGO.療養費明細詳細 where 請求年月 = 202612")),
              QStringList{QStringLiteral("991010|訪問看護基本療養費Ⅰ|5550|5|27750")});
}

INSTANTIATE_TEST_SUITE_P(Engines, DemonstrationClaims, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
