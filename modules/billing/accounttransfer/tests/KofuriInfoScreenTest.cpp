// The recipients' contracts of a creditor account on screen: the contract list, the bulk
// add through the selection of accounts, and the contract dialog's modes and refusal.

#include "modules/billing/accounttransfer/BankFilter.h"
#include "modules/billing/accounttransfer/KofuriInfoScreens.h"
#include "modules/billing/accounttransfer/tests/TestRuntime.h"

#include "modules/billing/transfer/ZBBank.h"
#include "modules/billing/transfer/ZUKofuriInfo.h"
#include "modules/billing/transfer/tests/TransferRunWorld.h"

#include "framework/core/ZXIdentifiers.h"
#include "framework/forms/textgrid/ZXRiyosyaSel2.h"
#include "framework/core/ZXPerson.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"

#include "platform/testing/QtPrinters.h"
#include "platform/ui/ScriptedModalService.h"

#include <QToolButton>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

using namespace transfertest;
using ui::MessageAnswer;

// The recipient chosen on the contract dialog's selector, as its quick menu or search hands
// it over: the selector shows it and the dialog offers the recipient's accounts.
void choose(TfrmRiyosyaKozaSet& ADialog, const QString& AId)
{
    ADialog.Chosen().SetRiyosyaID(AId);
    ADialog.btnRiyosyaSel->ZXLoadFromClass();
    ADialog.RiyosyaChanged();
}

// 佐藤 次郎 has a bank account in use for the transfer and no contract; 山田 太郎's
// contracted account is in use too.
class KofuriInfoScreenTest : public zxtest::OnEngines<TransferRunWorld> {
protected:
    void SetUp() override
    {
        TransferRunWorld::SetUp();
        if (IsSkipped())
            return;
        runtime = std::make_unique<ScopedRuntime>(host.context());
        host.run(QStringLiteral("insert into BASIC.R利用者口座情報 (ＩＤ番号, 利用者口座ＣＤ, 口座区分, 銀行コード, 支店コード, 預金種目, 口座番号, "
                                "口座名義人, 使用区分, 口振使用区分, 順位) values ('%1', 1, '1', '0005', '001', '2', '3333333', 'ｻﾄｳ ｼﾞﾛｳ', "
                                "'2', '2', 1)")
                     .arg(storedId(QStringLiteral("3"))));
        host.run(QStringLiteral("update BASIC.R利用者口座情報 set 使用区分 = '2' where ＩＤ番号 = '%1'").arg(storedId(QStringLiteral("1"))));
        info.CKofuriGroupNO->SetNumber(kTransferGroup);
        info.CTorihikiKozaCD->SetNumber(kCreditor);
    }

    void TearDown() override
    {
        runtime.reset();
        TransferRunWorld::TearDown();
    }

    QString lastMessage()
    {
        const auto& shown = host.messages().messages();
        return shown.empty() ? QString() : shown.back().text;
    }

    std::unique_ptr<ScopedRuntime> runtime;
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalInstalled{modal};
    TZUKofuriInfo info;
};

TEST_P(KofuriInfoScreenTest, TheListShowsEachContractWithItsAccountAndAStoppedOneAsSuch)
{
    host.run(QStringLiteral("update RYOKIN.M口座振替情報 set 適用終了区分 = '2' where ＩＤ番号 = '%1'").arg(storedId(QStringLiteral("2"))));
    TfrmZXMain6 list(info, billingtest::kMonth);
    list.show();
    EXPECT_EQ(list.cboTorihikisakiKoza->currentText(), QStringLiteral("口座1"));
    ASSERT_EQ(list.sdgKofuriInfoRiyosyaList->rowCount(), 2);
    QStringList states;
    for (int row = 0; row < 2; ++row)
        states << list.sdgKofuriInfoRiyosyaList->item(row, 2)->text() + QLatin1Char(':')
                      + list.sdgKofuriInfoRiyosyaList->item(row, 6)->text() + QLatin1Char(':')
                      + list.sdgKofuriInfoRiyosyaList->item(row, 9)->text();
    EXPECT_EQ(states, (QStringList{"鈴木 花子:（普）2222222:停止中", "山田 太郎:（普）1234567:有効"}));
    EXPECT_TRUE(list.sdgKofuriInfoRiyosyaList->isColumnHidden(8));

    // Without a creditor account nothing is listed and nothing added.
    list.cboTorihikisakiKoza->setCurrentIndex(0);
    EXPECT_EQ(list.sdgKofuriInfoRiyosyaList->rowCount(), 0);
    list.btnRiyosyaKozaTuika->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("取引先口座を選択してください"));
    EXPECT_TRUE(modal.shownForms().empty());
}

TEST_P(KofuriInfoScreenTest, TheBulkAddOffersOnlyUncontractedAccountsAndAddsTheTickedOnes)
{
    // 佐藤 次郎's second account is offered too and left unticked.
    host.run(QStringLiteral("insert into BASIC.R利用者口座情報 (ＩＤ番号, 利用者口座ＣＤ, 口座区分, 銀行コード, 支店コード, 預金種目, 口座番号, "
                            "口座名義人, 使用区分, 口振使用区分, 順位) values ('%1', 2, '1', '0005', '001', '1', '4444444', 'ｻﾄｳ ｼﾞﾛｳ', "
                            "'2', '2', 2)")
                 .arg(storedId(QStringLiteral("3"))));
    TfrmZXMain6 list(info, 202004);
    list.show();
    QString ticked;
    modal.queueAction([&](ui::Form& form) {
        auto& selection = dynamic_cast<TfrmZXMain5&>(form);
        // 山田 太郎's account is contracted already: only 佐藤 次郎's two are offered.
        ASSERT_EQ(selection.sdgRiyosyaKozaList->rowCount(), 2);
        EXPECT_EQ(selection.sdgRiyosyaKozaList->item(0, 2)->text(), QStringLiteral("佐藤 次郎"));
        QStringList numbers{selection.sdgRiyosyaKozaList->item(0, 6)->text(), selection.sdgRiyosyaKozaList->item(1, 6)->text()};
        numbers.sort();
        EXPECT_EQ(numbers, (QStringList{"（当）3333333", "（普）4444444"}));
        // A filter on another recipient's ID lists nothing; cleared, the account is back.
        selection.edtRiyosyaID->setText(QStringLiteral("2"));
        selection.Reload();
        EXPECT_EQ(selection.sdgRiyosyaKozaList->rowCount(), 0);
        selection.edtRiyosyaID->clear();
        selection.Reload();
        ASSERT_EQ(selection.sdgRiyosyaKozaList->rowCount(), 2);
        ticked = selection.KozaOfRow(0)->RiyosyaKozaCD->Text();
        // Nothing ticked: told, and the list stays open.
        selection.btnTuika->click();
        EXPECT_EQ(lastMessage(), QStringLiteral("利用者を選択してください"));
        EXPECT_EQ(selection.modalResult(), ui::mrNone);
        selection.SetChecked(0, true);
        host.messages().queueAnswer(MessageAnswer::Yes);
        selection.btnTuika->click();
    });
    list.btnRiyosyaKozaTuika->click();
    ASSERT_EQ(modal.shownForms().size(), 1u);
    EXPECT_EQ(list.sdgKofuriInfoRiyosyaList->rowCount(), 3);
    EXPECT_EQ(scalar(QStringLiteral("select 適用開始年月 || '/' || 利用者口座ＣＤ from RYOKIN.M口座振替情報 where ＩＤ番号 = '%1'")
                         .arg(storedId(QStringLiteral("3")))),
              QStringLiteral("202004/") + ticked);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RYOKIN.M口座振替情報")), QStringLiteral("3"));
}

// The bank and branch filters: usable for bank accounts only, emptied when the account kind
// changes, and each choice narrowing the list.
TEST_P(KofuriInfoScreenTest, TheBankFiltersNarrowTheContractsAndOnlyForBankAccounts)
{
    host.run(QStringLiteral("insert into BASIC.支店テーブル (銀行コード, 支店コード, 支店カナ, 支店名) values ('0005', '002', 'ｴｷﾏｴ', '駅前')"));
    host.run(QStringLiteral("update BASIC.R利用者口座情報 set 支店コード = '002' where ＩＤ番号 = '%1'").arg(storedId(QStringLiteral("2"))));
    TfrmZXMain6 list(info, billingtest::kMonth);
    list.show();
    ASSERT_EQ(list.sdgKofuriInfoRiyosyaList->rowCount(), 2);
    EXPECT_FALSE(list.Banks->cboGinko->isEnabled());

    list.cboKozaKbn->setCurrentIndex(list.cboKozaKbn->findData(QStringLiteral("1")));
    ASSERT_TRUE(list.Banks->cboGinko->isEnabled());
    list.Banks->cboGinko->setCurrentIndex(list.Banks->cboGinko->findData(QStringLiteral("0005")));
    EXPECT_EQ(list.Banks->cboGinko->currentText(), QStringLiteral("0005 三菱"));
    EXPECT_EQ(list.sdgKofuriInfoRiyosyaList->rowCount(), 2);
    const int station = list.Banks->cboSiten->findData(QStringLiteral("002"));
    ASSERT_GE(station, 0);
    EXPECT_EQ(list.Banks->cboSiten->itemText(station), QStringLiteral("002 駅前"));
    list.Banks->cboSiten->setCurrentIndex(station);
    ASSERT_EQ(list.sdgKofuriInfoRiyosyaList->rowCount(), 1);
    EXPECT_EQ(list.sdgKofuriInfoRiyosyaList->item(0, 2)->text(), QStringLiteral("鈴木 花子"));

    // Post-office accounts: the bank filters are emptied and locked, and no bank account is listed.
    list.cboKozaKbn->setCurrentIndex(list.cboKozaKbn->findData(QStringLiteral("2")));
    EXPECT_FALSE(list.Banks->cboGinko->isEnabled());
    EXPECT_TRUE(list.Banks->BankCD().isEmpty());
    EXPECT_TRUE(list.Banks->SitenCD().isEmpty());
    EXPECT_EQ(list.sdgKofuriInfoRiyosyaList->rowCount(), 0);
}

TEST_P(KofuriInfoScreenTest, TheAccountSelectionListsTheUsersOfTheChosenOrganisationOnly)
{
    TfrmZXMain6 list(info, billingtest::kMonth);
    list.show();
    modal.queueAction([&](ui::Form& form) {
        auto& selection = dynamic_cast<TfrmZXMain5&>(form);
        EXPECT_EQ(selection.dtpKijyunbi->date(), QDate::currentDate());
        EXPECT_EQ(selection.cobRiyoJyokyo->currentData().toString(), QStringLiteral("5"));
        ASSERT_EQ(selection.sdgRiyosyaKozaList->rowCount(), 1);
        // An organisation nobody of the fixture uses lists nobody; every recipient again without
        // one. (The fixture registers no organisation: one is offered the way the list offers them.)
        selection.cobServiceKikan->addItem(QStringLiteral("よそのデイサービス"), QStringLiteral("999"));
        selection.cobServiceKikan->setCurrentIndex(selection.cobServiceKikan->count() - 1);
        EXPECT_EQ(selection.sdgRiyosyaKozaList->rowCount(), 0);
        selection.cobServiceKikan->setCurrentIndex(0);
        EXPECT_EQ(selection.sdgRiyosyaKozaList->rowCount(), 1);
        // The bank filter works here as on the contract list.
        selection.cboKozaKbn->setCurrentIndex(selection.cboKozaKbn->findData(QStringLiteral("2")));
        EXPECT_FALSE(selection.Banks->cboGinko->isEnabled());
        EXPECT_EQ(selection.sdgRiyosyaKozaList->rowCount(), 0);
        selection.cboKozaKbn->setCurrentIndex(selection.cboKozaKbn->findData(QStringLiteral("1")));
        const int bank = selection.Banks->cboGinko->findData(QStringLiteral("0005"));
        ASSERT_GE(bank, 0);
        selection.Banks->cboGinko->setCurrentIndex(bank);
        EXPECT_EQ(selection.sdgRiyosyaKozaList->rowCount(), 1);
        selection.Banks->cboSiten->setCurrentIndex(selection.Banks->cboSiten->findData(QStringLiteral("001")));
        EXPECT_EQ(selection.sdgRiyosyaKozaList->rowCount(), 1);
        selection.setModalResult(ui::mrCancel);
    });
    list.btnRiyosyaKozaTuika->click();
    EXPECT_EQ(modal.shownForms().size(), 1u);
}

TEST_P(KofuriInfoScreenTest, TheContractDialogKeepsTheRecipientInUpdateModeAndRefusesADuplicate)
{
    TfrmZXMain6 list(info, billingtest::kMonth);
    TZBBankListView banks;
    ASSERT_TRUE(banks.LoadFromDB());
    ASSERT_TRUE(banks.LoadSitenAll());
    TZUKofuriInfoRiyosya stored;
    stored.Assign(info.Info(1));
    {
        TfrmRiyosyaKozaSet update(stored, 2, banks);
        update.show();
        EXPECT_TRUE(update.btnRiyosyaSel->ZXReadOnly());
        EXPECT_FALSE(update.cboRiyosyaKoza->isEnabled());
        EXPECT_EQ(update.cboRiyosyaKoza->currentText(), QStringLiteral("三菱/本店 （普）1234567"));
        update.edtBiko->setText(QStringLiteral("窓口で変更"));
        update.btnOK->click();
        EXPECT_EQ(update.modalResult(), ui::mrOk);
        EXPECT_EQ(scalar(QStringLiteral("select 備考 from RYOKIN.M口座振替情報 where ＩＤ番号 = '%1'").arg(storedId(QStringLiteral("1")))),
                  QStringLiteral("窓口で変更"));
    }
    TZUKofuriInfoRiyosya added;
    added.KofuriGroupNO->SetNumber(kTransferGroup);
    added.TorihikiKozaCD->SetNumber(kCreditor);
    TfrmRiyosyaKozaSet create(added, 1, banks);
    create.show();
    EXPECT_FALSE(create.btnRiyosyaSel->ZXReadOnly());
    choose(create, QStringLiteral("1"));
    ASSERT_EQ(create.cboRiyosyaKoza->count(), 1);
    create.btnOK->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("選択された利用者の口座はすでに登録済みです"));
    EXPECT_NE(create.modalResult(), ui::mrOk);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RYOKIN.M口座振替情報")), QStringLiteral("2"));
}

// A new contract's recipient is chosen as on every screen, through the recipient selector
// (here its search, answered as the selection screen answers), and the dialog offers that
// recipient's accounts; the line takes the recipient on OK only.
TEST_P(KofuriInfoScreenTest, ANewContractsRecipientIsChosenThroughTheRecipientSelector)
{
    TZBBankListView banks;
    ASSERT_TRUE(banks.LoadFromDB());
    ASSERT_TRUE(banks.LoadSitenAll());
    TZUKofuriInfoRiyosya added;
    added.KofuriGroupNO->SetNumber(kTransferGroup);
    added.TorihikiKozaCD->SetNumber(kCreditor);
    TfrmRiyosyaKozaSet create(added, 1, banks);
    create.show();
    int calls = 0;
    create.btnRiyosyaSel->SelectionScreen = [&calls](TZXSelectionCall& ACall) {
        ++calls;
        ACall.Loaded = true;
        ACall.Result = 1;
        ACall.Chosen = std::make_unique<TZXPerson>();
        ACall.Chosen->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("3"));
        ACall.Chosen->PersonName()->SetSei(QStringLiteral("佐藤"));
    };
    create.btnRiyosyaSel->SearchButton()->click();
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(create.Chosen().RiyosyaID_D().trimmed(), QStringLiteral("3"));
    EXPECT_GE(create.cboRiyosyaKoza->count(), 1) << "his account in use for the transfer is offered";
    EXPECT_TRUE(added.Riyosya->RiyosyaID().trimmed().isEmpty()) << "the line takes the recipient on OK only";
}

// The recipient master's account editing is reached from the contract dialog: refused
// without a recipient, and told where the recipient master is not installed.
TEST_P(KofuriInfoScreenTest, TheRecipientsAccountsOpenInTheRecipientMasterOnlyForARecipient)
{
    TZBBankListView banks;
    ASSERT_TRUE(banks.LoadFromDB());
    TZUKofuriInfoRiyosya added;
    added.KofuriGroupNO->SetNumber(kTransferGroup);
    added.TorihikiKozaCD->SetNumber(kCreditor);
    TfrmRiyosyaKozaSet create(added, 1, banks);
    create.show();
    create.lblRiyosyaKoza->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("利用者を選択してください"));
    choose(create, QStringLiteral("3"));
    const int offered = create.cboRiyosyaKoza->count();
    host.messages().clear();
    create.lblRiyosyaKoza->click();
    // The recipient master is not installed here: nothing is said.
    EXPECT_TRUE(host.messages().messages().empty());
    EXPECT_EQ(create.cboRiyosyaKoza->count(), offered);
    EXPECT_TRUE(modal.shownForms().empty());
}

// The recipient master opens on the key of the contract list the dialog was opened from,
// with the line's recipient: the daily-work support's recipient edit in the integrated
// system (call option 3), the recipient master otherwise (2), both for update with "200".
TEST_P(KofuriInfoScreenTest, TheRecipientMasterOpensOnTheListsKeyWithTheLinesRecipient)
{
    TZBBankListView banks;
    ASSERT_TRUE(banks.LoadFromDB());
    TZXOpenKey listKey;
    listKey.ZXUnyoGroupID()->SetNumber(5);
    listKey.ZXUnyoProjectID()->SetNumber(6);
    listKey.ZXUserID()->SetNumber(9);
    // The daily-work support's module lies in its folder of the program folder, the recipient
    // master is one of the modules the host knows.
    host.context().stProgramDir = QStringLiteral(TESSIVANE_TEST_PROGRAM_DIR "/");
    host.context().clModuleFiles = QStringList{QStringLiteral(TESSIVANE_TEST_PROGRAM_DIR "/ZB010.so")};
    const struct {
        int systemKind;
        const char* call;
    } cases[] = {{1, "form1 value=3 mode=2 riyosya=3 title=%1 strings=200 objects=0"},
                 {0, "form1 value=2 mode=2 riyosya=3 title=%1 strings=200 objects=0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.systemKind);
        host.context().inSystemKind = c.systemKind;
        TZUKofuriInfoRiyosya added;
        added.KofuriGroupNO->SetNumber(kTransferGroup);
        added.TorihikiKozaCD->SetNumber(kCreditor);
        TfrmRiyosyaKozaSet create(added, 1, banks, &listKey);
        create.show();
        choose(create, QStringLiteral("3"));
        QString call;
        QString key;
        modal.queueAction([&](ui::Form& shown) {
            call = shown.findChild<QLabel*>(QStringLiteral("lblCall"))->text();
            key = shown.findChild<QLabel*>(QStringLiteral("lblKey"))->text();
            shown.setModalResult(ui::mrCancel);
        });
        create.lblRiyosyaKoza->click();
        EXPECT_EQ(call.remove(QLatin1Char('*')), QString::fromLatin1(c.call).arg(host.context().stTitle));
        EXPECT_EQ(key, QStringLiteral("group=5 project=6 user=9"));
    }
    host.context().inSystemKind = 0;
    host.context().stProgramDir.clear();
    host.context().clModuleFiles.clear();
}

INSTANTIATE_TEST_SUITE_P(Engines, KofuriInfoScreenTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
