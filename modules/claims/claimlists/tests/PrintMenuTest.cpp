// The print menu driven as a person would, offscreen, on a claim month of both engines: the
// start values of the claim target list chosen, the year list around their month, the
// statuses ticked by the way it was started, the form's conditions and lists, a list ticked
// and previewed and printed in as many sets as copies asked for, the print confirmed, and
// the refused requests with their messages; a picture of the menu.

#include "ListWorld.h"

#include "DocumentTestSupport.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/host/HostFuncParam.h"
#include "platform/rtl/DateTime.h"
#include "modules/claims/claimlists/RKD00900.h"
#include "framework/core/FuncParam.h"
#include "platform/os/SystemSettings.h"
#include "platform/report/PreviewWindow.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/MessageService.h"

#include <QPrinter>

#include <QFile>

#include <QDir>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace claimliststest {
namespace {

using ui::MessageAnswer;

QStringList itemsOf(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

QStringList checkedOf(const QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            items << list->item(i)->text();
    return items;
}

QListWidgetItem* itemOf(QListWidget* list, const QString& text)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text)
            return list->item(i);
    return nullptr;
}

// A click on the item's text (off the box): the item is selected and its tick turned over.
void clickText(QListWidget* list, const QString& text, Qt::KeyboardModifiers modifiers = {})
{
    QListWidgetItem* item = itemOf(list, text);
    ASSERT_NE(item, nullptr) << text.toStdString();
    list->scrollToItem(item);
    const QRect rect = list->visualItemRect(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, QPoint(rect.left() + 60, rect.center().y()));
}

// A click in the item's box.
void clickBox(QListWidget* list, const QString& text)
{
    QListWidgetItem* item = itemOf(list, text);
    ASSERT_NE(item, nullptr) << text.toStdString();
    list->scrollToItem(item);
    const QRect rect = list->visualItemRect(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 9, rect.center().y()));
}

// Ticks or unticks the item as a person would, by clicking its text when it is not so yet.
void tick(QListWidget* list, const QString& text, bool on = true)
{
    QListWidgetItem* item = itemOf(list, text);
    ASSERT_NE(item, nullptr) << text.toStdString();
    if ((item->checkState() == Qt::Checked) != on)
        clickText(list, text);
    ASSERT_EQ(item->checkState() == Qt::Checked, on) << text.toStdString();
}

// The printer dialog as the person answers it: the copies asked for, OK or cancel.
class AnsweringDialogs : public report::PreviewDialogs {
public:
    bool setUpPrinter(QPrinter& printer, int, QWidget*) override
    {
        ++opened;
        offeredCopies = printer.copyCount();
        printer.setCopyCount(copies);
        return accept;
    }
    QString textFileName(const QString&, QWidget*) override { return {}; }
    int copies = 2;
    bool accept = true;
    int opened = 0;
    int offeredCopies = 0;
};

class PrintMenu : public ListWorld {
protected:
    void SetUp() override
    {
        ListWorld::SetUp();
        if (IsSkipped())
            return;
        store(make(QStringLiteral("A"), QStringLiteral("ｱ"), 131016, 1000, 9648, 1072));
        store(make(QStringLiteral("B"), QStringLiteral("ｲ"), 132019, 2000, 19296, 2144));
        StoredStatement unconfirmed = make(QStringLiteral("U"), QStringLiteral("ｳ"), 131016, 300, 2894, 322);
        unconfirmed.confirmed = false;
        store(unconfirmed);
        StoredStatement facility = make(QStringLiteral("F"), QStringLiteral("ｴ"), 131016, 300, 2894, 322);
        facility.yosikiCD = 8;
        store(facility);
        // Another office of the month, and detail lines of two service types.
        exec(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名, 事業所番号) values (9, '別館', '1370000009')"));
        exec(QStringLiteral("insert into RECEIPT.事業所情報 (請求年月, サービス提供年月, 事業所ＣＤ, 事業所番号, 事業所名称)"
                            " values (202405, 202404, 9, '1370000009', '別館')"));
        exec(QStringLiteral("insert into RECEIPT.利用者請求情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                            " 被保険者番号, 様式ＣＤ) values (202405, 202404, 9, 131, 'Z', 'HZ', 3)"));
        // The other office claims in the next month too.
        exec(QStringLiteral("insert into RECEIPT.事業所情報 (請求年月, サービス提供年月, 事業所ＣＤ, 事業所番号, 事業所名称)"
                            " values (202406, 202405, 9, '1370000009', '別館')"));
        exec(QStringLiteral("insert into RECEIPT.利用者請求情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                            " 被保険者番号, 様式ＣＤ) values (202406, 202405, 9, 131, 'Z', 'HZ', 3)"));
        for (const char* type : {"11", "13"})
            exec(QStringLiteral("insert into RECEIPT.明細情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                                " 被保険者番号, 適用順位, 様式ＣＤ, サービス種類コード, サービス項目コード, サービス名称)"
                                " values (202405, 202404, 7, 131, 'A', 'HA', 1, 2, '%1', '1111', '身体%1')")
                     .arg(QString::fromLatin1(type)));
        menu = std::make_unique<TfrmMenu>();
        menu->SetContext(query, lookup, nullptr, nullptr);
        menu->SetOutput(&output);
        menu->SetDialogs(&dialogs);
        menu->resize(900, 760);
    }

    void startFromTargetList(int office = kOffice, int form = 2)
    {
        menu->RunMode = 2;
        menu->StartJigyosyoCD = office;
        menu->StartSeikyuYM = kClaimMonth;
        menu->StartYosikiCD = form;
        menu->show();
    }

    void click(QWidget* button) { QTest::mouseClick(button, Qt::LeftButton); }

    QString lastMessage() const { return messages.messages().empty() ? QString() : messages.messages().back().text; }

    claimdocuments::testing::RecordingOutput output;
    AnsweringDialogs dialogs;
    std::unique_ptr<TfrmMenu> menu;
};

TEST_P(PrintMenu, StartedFromTheTargetListTheMenuChoosesItsMonthOfficeAndForm)
{
    startFromTargetList();
    EXPECT_EQ(menu->caption(), QStringLiteral("介護給付費明細書一覧印刷"));
    EXPECT_EQ(itemsOf(menu->cboYear), (QStringList{QStringLiteral("令和1年"), QStringLiteral("令和2年"), QStringLiteral("令和3年"),
                                                   QStringLiteral("令和4年"), QStringLiteral("令和5年"), QStringLiteral("令和6年"),
                                                   QStringLiteral("令和7年")}));
    EXPECT_EQ(menu->cboYear->currentText(), QStringLiteral("令和6年"));
    EXPECT_EQ(menu->cboMonth->currentText(), QStringLiteral("5月"));
    EXPECT_EQ(menu->SeikyuYM, kClaimMonth);
    EXPECT_EQ(itemsOf(menu->cboJigyosyo),
              (QStringList{QStringLiteral("1370000007 ケア本店"), QStringLiteral("1370000009 別館")}));
    EXPECT_EQ(menu->cboJigyosyo->currentText(), QStringLiteral("1370000007 ケア本店"));
    EXPECT_EQ(itemsOf(menu->cboYosiki), (QStringList{QStringLiteral("2"), QStringLiteral("8")}));
    EXPECT_EQ(menu->cboYosiki->currentText(), QStringLiteral("2"));
    EXPECT_EQ(checkedOf(menu->clbSeikyuJokyo).size(), 10);
    EXPECT_EQ(checkedOf(menu->clbSeikyuKbn).size(), 3);
    EXPECT_EQ(itemsOf(menu->cboSyurui).size(), 2);
    EXPECT_TRUE(itemsOf(menu->cboSyurui).front().startsWith(QStringLiteral("11:")));
    EXPECT_EQ(menu->lblSyuruiCD->text(), QStringLiteral("11"));
    EXPECT_EQ(itemsOf(menu->cboServiceCode), (QStringList{QStringLiteral("(すべて)"), QStringLiteral("11・1111　身体11")}));
    // Form 2: the planning office and service code are asked, the service type is not.
    EXPECT_FALSE(menu->pagJyoken->isTabVisible(menu->pagJyoken->indexOf(menu->tabSyurui)));
    EXPECT_TRUE(menu->pagJyoken->isTabVisible(menu->pagJyoken->indexOf(menu->tabSien)));
    EXPECT_TRUE(menu->pagJyoken->isTabVisible(menu->pagJyoken->indexOf(menu->tabServiceCode)));
    EXPECT_FALSE(menu->pagJyoken->isTabVisible(menu->pagJyoken->indexOf(menu->tabKyufukanri)));
    EXPECT_EQ(menu->clbReport->count(), 5);
    EXPECT_EQ(menu->clbReport->item(2)->text(), QStringLiteral("集計情報一覧"));

    QDir().mkpath(tessivane::testing::scratchPath(QStringLiteral("shots/frame56")));
    EXPECT_TRUE(menu->grab().save(tessivane::testing::scratchPath(QStringLiteral("shots/frame56/menu-%1.png"))
                                      .arg(GetParam() == db::EngineKind::SQLite ? 1 : 2)));

    // A tick survives a change to another form that offers the list too.
    tick(menu->clbReport, QStringLiteral("集計情報一覧"));
    menu->cboYosiki->setCurrentIndex(1);
    EXPECT_EQ(checkedOf(menu->clbReport), QStringList{QStringLiteral("集計情報一覧")});
    EXPECT_TRUE(menu->clbReport->count() > 5);
    // The other office has only form 3.
    menu->cboJigyosyo->setCurrentIndex(1);
    EXPECT_EQ(itemsOf(menu->cboYosiki), QStringList{QStringLiteral("3")});
}

TEST_P(PrintMenu, StartedFromTheHostTheUnconfirmedAndDeferredStatusesAreNotTicked)
{
    menu->show();
    const QStringList jokyo = checkedOf(menu->clbSeikyuJokyo);
    EXPECT_EQ(jokyo.size(), 8);
    EXPECT_FALSE(jokyo.contains(QStringLiteral("未確定")));
    EXPECT_FALSE(jokyo.contains(QStringLiteral("見送り")));
    EXPECT_EQ(menu->cboYear->currentIndex(), 5);
    // Today's month has no statements: nothing to choose, and printing is refused.
    EXPECT_EQ(menu->cboJigyosyo->count(), 0);
    click(menu->bibPreView);
    EXPECT_EQ(lastMessage(), QStringLiteral("事業所が選択されていません。"));
    EXPECT_TRUE(output.previewed.empty());
}

TEST_P(PrintMenu, ATickedListIsPreviewedAndPrintedInAsManySetsAsCopies)
{
    startFromTargetList();
    tick(menu->clbReport, QStringLiteral("集計情報一覧"));
    menu->ragBKeyType->SetItemIndex(1);
    click(menu->bibPreView);
    ASSERT_EQ(output.previewed.size(), 1u) << lastMessage().toStdString();
    const report::Document& previewed = output.previewed.front();
    EXPECT_EQ(previewed.title, QStringLiteral("介護給付費明細書　集計情報一覧"));
    // The unconfirmed statement is included when started from the target list.
    EXPECT_EQ(drawnAll(previewed, QStringLiteral("qrlID")),
              (QStringList{QStringLiteral("[A]"), QStringLiteral("[U]"), QStringLiteral("[B]")}));
    EXPECT_EQ(drawnAll(previewed, QStringLiteral("qrlHokensya")).size(), 2);
    // Unticking it leaves only the confirmed ones.
    tick(menu->clbSeikyuJokyo, QStringLiteral("未確定"), false);
    click(menu->bibPreView);
    ASSERT_EQ(output.previewed.size(), 2u);
    EXPECT_EQ(drawnAll(output.previewed.back(), QStringLiteral("qrlID")),
              (QStringList{QStringLiteral("[A]"), QStringLiteral("[B]")}));

    // Printing asks first; No prints nothing.
    messages.queueAnswer(MessageAnswer::No);
    click(menu->bibPrint);
    EXPECT_EQ(lastMessage(), QStringLiteral("印刷してよろしいですか？"));
    EXPECT_TRUE(output.printed.empty());
    // Two lists ticked and two copies: complete sets in the menu's order, one after another.
    tick(menu->clbReport, QStringLiteral("被保険者情報等一覧"));
    // Two copies chosen in the printer dialog; a cancelled dialog changes nothing.
    dialogs.accept = false;
    dialogs.copies = 5;
    click(menu->bibPrintSet);
    EXPECT_EQ(menu->PrintCopies, 1);
    dialogs.accept = true;
    dialogs.copies = 2;
    click(menu->bibPrintSet);
    EXPECT_EQ(dialogs.offeredCopies, 1);
    EXPECT_EQ(menu->PrintCopies, 2);
    messages.queueAnswer(MessageAnswer::Yes);
    click(menu->bibPrint);
    ASSERT_EQ(output.printed.size(), 4u);
    for (std::size_t i = 0; i < output.printed.size(); ++i)
        EXPECT_EQ(output.printed[i].title, i % 2 == 0 ? QStringLiteral("介護給付費明細書　被保険者情報等一覧")
                                                      : QStringLiteral("介護給付費明細書　集計情報一覧"))
            << i;
    EXPECT_TRUE(menu->bibPrint->isEnabled());
    EXPECT_TRUE(menu->cboJigyosyo->isEnabled());
}

TEST_P(PrintMenu, ABoxTicksItsItemAndATextClickTurnsOverEverySelectedItem)
{
    startFromTargetList();
    const QString totals = QStringLiteral("集計情報一覧");
    const QString details = QStringLiteral("明細情報一覧");
    clickBox(menu->clbReport, totals);
    EXPECT_EQ(checkedOf(menu->clbReport), QStringList{totals});
    clickBox(menu->clbReport, totals);
    EXPECT_TRUE(checkedOf(menu->clbReport).isEmpty());
    clickText(menu->clbReport, details);
    EXPECT_EQ(checkedOf(menu->clbReport), QStringList{details});
    // With two items selected, a text click turns both over.
    clickText(menu->clbReport, totals, Qt::ControlModifier);
    EXPECT_EQ(menu->clbReport->selectedItems().size(), 2);
    EXPECT_EQ(checkedOf(menu->clbReport), QStringList{totals});
    // The statuses' list does the same.
    clickText(menu->clbSeikyuJokyo, QStringLiteral("未確定"));
    EXPECT_EQ(checkedOf(menu->clbSeikyuJokyo).size(), 9);
}

TEST_P(PrintMenu, AnIncompleteRequestIsRefusedWithItsMessage)
{
    startFromTargetList();
    click(menu->bibPreView);
    EXPECT_EQ(lastMessage(), QStringLiteral("帳票が選択されていません。"));
    tick(menu->clbReport, QStringLiteral("集計情報一覧"));
    tick(menu->clbReport, QStringLiteral("明細情報一覧"));
    click(menu->bibPreView);
    EXPECT_EQ(lastMessage(), QStringLiteral("帳票が複数選択されている場合はプレビューできません。"));
    tick(menu->clbReport, QStringLiteral("明細情報一覧"), false);
    for (const char* category : {"新規請求", "月遅れ請求", "再請求"})
        clickBox(menu->clbSeikyuKbn, QString::fromUtf8(category));
    click(menu->bibPreView);
    EXPECT_EQ(lastMessage(), QStringLiteral("請求区分が選択されていません。"));
    clickBox(menu->clbSeikyuKbn, QStringLiteral("新規請求"));
    click(menu->bibAllCanJokyo);
    click(menu->bibPreView);
    EXPECT_EQ(lastMessage(), QStringLiteral("請求状況が選択されていません。"));
    EXPECT_TRUE(output.previewed.empty());
    click(menu->bibAllSelJokyo);
    click(menu->bibPreView);
    EXPECT_EQ(output.previewed.size(), 1u);
}

TEST_P(PrintMenu, EachFormShowsItsOwnConditionsAndTheSettingLeavesOutTheOldSlipForms)
{
    for (const int form : {6, 10, 11, 12})
        exec(QStringLiteral("insert into RECEIPT.利用者請求情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                            " 被保険者番号, 様式ＣＤ) values (202405, 202404, 7, 131, 'S%1', 'HS%1', %1)")
                 .arg(form));
    // Form 5 in the last claim month before the 2006 revision.
    exec(QStringLiteral("insert into RECEIPT.事業所情報 (請求年月, サービス提供年月, 事業所ＣＤ, 事業所番号, 事業所名称)"
                        " values (200604, 200603, 7, '1370000007', 'ケア本店')"));
    exec(QStringLiteral("insert into RECEIPT.利用者請求情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                        " 被保険者番号, 様式ＣＤ) values (200604, 200603, 7, 131, 'F5', 'HF5', 5)"));
    exec(QStringLiteral("insert into RECEIPT.利用者請求情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                        " 被保険者番号, 様式ＣＤ) values (202405, 202404, 7, 131, 'F5', 'HF5', 5)"));
    const auto shown = [&](QWidget* tab) { return menu->pagJyoken->isTabVisible(menu->pagJyoken->indexOf(tab)); };
    const auto tabs = [&] {
        return std::vector<bool>{shown(menu->tabSyurui), shown(menu->tabSien), shown(menu->tabServiceCode),
                                 shown(menu->tabKyufukanri)};
    };
    startFromTargetList(kOffice, 6);
    // The forms in their menu order: 2, 5, 6, 8, then the slips 12, 10, 11.
    EXPECT_EQ(itemsOf(menu->cboYosiki), (QStringList{QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("6"),
                                                     QStringLiteral("8"), QStringLiteral("12"), QStringLiteral("10"),
                                                     QStringLiteral("11")}));
    EXPECT_EQ(menu->cboYosiki->currentText(), QStringLiteral("6"));
    EXPECT_EQ(tabs(), (std::vector<bool>{false, false, false, false}));
    menu->cboYosiki->setCurrentIndex(4);  // form 12: the consignee office only
    EXPECT_EQ(tabs(), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(itemsOf(menu->cboKyufukanri), QStringList{QStringLiteral("(すべて)")});
    menu->cboYosiki->setCurrentIndex(1);  // form 5 from 2006-05: no service type
    EXPECT_EQ(tabs(), (std::vector<bool>{false, false, true, false}));

    // Before 2006-05 form 5 asks for the service type.
    menu.reset(new TfrmMenu);
    menu->SetContext(query, lookup, nullptr, nullptr);
    menu->RunMode = 2;
    menu->StartSeikyuYM = 200604;
    menu->StartYosikiCD = 5;
    menu->show();
    ASSERT_EQ(menu->cboYosiki->currentText(), QStringLiteral("5"));
    EXPECT_TRUE(shown(menu->tabSyurui));
    EXPECT_EQ(menu->pagJyoken->currentWidget(), menu->tabSyurui);

    // With the old slip setting, forms 10 and 11 are not offered.
    QFile::remove(os::systemSettingsPath());
    os::systemSettings().setValue(QStringLiteral("RECEIPT"), QStringLiteral("OLD_KYUFUKANRI"), QStringLiteral("2"));
    menu.reset(new TfrmMenu);
    menu->SetContext(query, lookup, nullptr, nullptr);
    startFromTargetList();
    EXPECT_EQ(itemsOf(menu->cboYosiki), (QStringList{QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("6"),
                                                     QStringLiteral("8"), QStringLiteral("12")}));
    QFile::remove(os::systemSettingsPath());
}

TEST_P(PrintMenu, InTheIntegratedSystemOnlyTheUsersOfficesAreListed)
{
    THostFuncParam context;
    context.inSystemKind = 1;  // no user signed in: no office is the user's
    menu->SetContext(query, lookup, nullptr, &context);
    startFromTargetList();
    EXPECT_EQ(menu->cboJigyosyo->count(), 0);
    EXPECT_EQ(menu->clbReport->count(), 0);
    context.inSystemKind = 0;
    menu->LoadJigyosyo();
    EXPECT_EQ(menu->cboJigyosyo->count(), 2);
}

TEST_P(PrintMenu, TheMonthArrowsMoveTheMonthAndKeepTheOffice)
{
    startFromTargetList(9, 3);
    EXPECT_EQ(menu->cboJigyosyo->currentText(), QStringLiteral("1370000009 別館"));
    click(menu->bibNextYM);
    EXPECT_EQ(menu->SeikyuYM, 202406);
    EXPECT_EQ(itemsOf(menu->cboJigyosyo), QStringList{QStringLiteral("1370000009 別館")});
    click(menu->bibPrevYM);
    EXPECT_EQ(menu->SeikyuYM, 202405);
    // The office chosen is kept while it has statements in the month.
    EXPECT_EQ(menu->cboJigyosyo->currentText(), QStringLiteral("1370000009 別館"));
    // At the first month of the first year the back arrow is off.
    menu->cboYear->setCurrentIndex(0);
    menu->cboMonth->setCurrentIndex(0);
    EXPECT_FALSE(menu->bibPrevYM->isEnabled());
    EXPECT_TRUE(menu->bibNextYM->isEnabled());
    menu->cboYear->setCurrentIndex(6);
    menu->cboMonth->setCurrentIndex(11);
    EXPECT_FALSE(menu->bibNextYM->isEnabled());
    click(menu->bibNextYM);
    EXPECT_EQ(menu->cboMonth->currentText(), QStringLiteral("12月"));
}

TEST_P(PrintMenu, TheSecondMonthSelectorChangesTheClaimMonth)
{
    startFromTargetList(9, 3);
    ASSERT_NE(menu->cobTaisyoDate, nullptr);
    EXPECT_EQ(rtl::formatDateTime(u"yyyymm", menu->cobTaisyoDate->ZXSelMonth()), QStringLiteral("202405"));
    click(menu->cobTaisyoDate->NextButton());
    EXPECT_EQ(rtl::formatDateTime(u"yyyymm", menu->cobTaisyoDate->ZXSelMonth()), QStringLiteral("202406"));
    EXPECT_EQ(menu->SeikyuYM, 202406);
    EXPECT_EQ(itemsOf(menu->cboJigyosyo), QStringList{QStringLiteral("1370000009 別館")});
    tick(menu->clbReport, QStringLiteral("集計情報一覧"));
    EXPECT_EQ(menu->GetPrintConditions(false).seikyuYM, 202406);
}

// The year and month lists and the month selector choose one claim month: whichever the
// user moves, the other shows the same month.
TEST_P(PrintMenu, BothMonthControlsShowTheOneClaimMonth)
{
    startFromTargetList(9, 3);
    const auto selectorMonth = [&] { return rtl::formatDateTime(u"yyyymm", menu->cobTaisyoDate->ZXSelMonth()); };
    click(menu->bibNextYM);
    EXPECT_EQ(menu->SeikyuYM, 202406);
    EXPECT_EQ(selectorMonth(), QStringLiteral("202406"));
    menu->cboMonth->setCurrentIndex(1);
    EXPECT_EQ(menu->SeikyuYM, 202402);
    EXPECT_EQ(selectorMonth(), QStringLiteral("202402"));

    click(menu->cobTaisyoDate->PrevButton());
    EXPECT_EQ(menu->SeikyuYM, 202401);
    EXPECT_EQ(menu->cboYear->currentText(), QStringLiteral("令和6年"));
    EXPECT_EQ(menu->cboMonth->currentText(), QStringLiteral("1月"));
    click(menu->cobTaisyoDate->PrevButton());
    EXPECT_EQ(menu->SeikyuYM, 202312);
    EXPECT_EQ(menu->cboYear->currentText(), QStringLiteral("令和5年"));
    EXPECT_EQ(menu->cboMonth->currentText(), QStringLiteral("12月"));
    EXPECT_TRUE(menu->bibPrevYM->isEnabled());
    EXPECT_TRUE(menu->bibNextYM->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Engines, PrintMenu, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace claimliststest
