// The settings of a transfer group: the group's and a link's save checks as tables of
// cases, and the creditor-account dialog driven offscreen.

#include "modules/billing/accounttransfer/KofuriGroupScreens.h"
#include "modules/billing/accounttransfer/tests/TestRuntime.h"

#include "modules/billing/engine/ZUSeikyuGroup.h"
#include "modules/billing/transfer/ZUKofuriGroup.h"
#include "modules/billing/transfer/tests/TransferRunWorld.h"

#include "framework/core/ZXClass.h"
#include "framework/forms/ZXShowParam.h"

#include "platform/testing/QtPrinters.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/ScriptedModalService.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QCheckBox>
#include <QDateEdit>

#include <gtest/gtest.h>

namespace {

using namespace transfertest;
using accounttransfer::CheckKofuriGroup;
using accounttransfer::CheckKofuriSeikyuGroup;

// Folder for the screenshots. It need not exist: the tests that save a picture create it first.
const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/transfer60b"));

// Sets a month from a yyyymm number, with 0 for an open month: 201904 sets April 2019 and clears
// the null flag, 0 empties the date.
void setMonth(TZXDate& date, int yyyymm)
{
    if (yyyymm == 0) {
        date.Clear();
        return;
    }
    date.SetAsYYYYMM(yyyymm);
    date.SetIsNull(false);
}

// Adds the dialogs' runtime and a second bank to the transfer world. The settings and custom-item
// tests further down derive from it and so share its set-up and helpers.
class KofuriGroupScreenTest : public zxtest::OnEngines<TransferRunWorld> {
protected:
    void SetUp() override
    {
        TransferRunWorld::SetUp();
        if (IsSkipped())
            return;
        runtime = std::make_unique<ScopedRuntime>(host.context());
        // Bank 9900 gets exactly one branch, 019; the creditor-account test counts on that when it
        // compares the number of entries.
        host.run(QStringLiteral("insert into BASIC.銀行テーブル (銀行コード, 銀行カナ, 銀行名) values ('9900', 'ﾕｳﾁﾖ', 'ゆうちょ銀行')"));
        host.run(QStringLiteral("insert into BASIC.支店テーブル (銀行コード, 支店コード, 支店カナ, 支店名) values ('9900', '019', 'ｾﾞﾛｲﾁｷﾕｳ', '〇一九')"));
    }

    void TearDown() override
    {
        // The runtime was built on the host's context, so it goes before the world that owns the
        // host.
        runtime.reset();
        TransferRunWorld::TearDown();
    }

    // Loads the stored group afresh and hands it to the caller, so that changes one case makes in
    // memory do not reach the next.
    std::unique_ptr<TZUKofuriGroup> group()
    {
        auto loaded = std::make_unique<TZUKofuriGroup>();
        loaded->KofuriGroupNO->SetNumber(kTransferGroup);
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns one.
        EXPECT_TRUE(loaded->LoadFromDB());
        return loaded;
    }

    // Gives an empty text when nothing was shown, so that a comparison fails plainly instead of
    // reading from an empty list.
    QString lastMessage()
    {
        const auto& shown = host.messages().messages();
        return shown.empty() ? QString() : shown.back().text;
    }

    std::unique_ptr<ScopedRuntime> runtime;
};

TEST_P(KofuriGroupScreenTest, TheGroupIsRefusedByTheFirstCheckItFails)
{
    // Apart from the case named for it, each refused case is built to pass the checks on the
    // stored lines. Starting in April 2020 leaves the lines outside the group's months, while May
    // 2019 still covers them and so reaches the comparison with the link, which starts in April
    // 2019. An open link counts as ending later than a group's end, just as 202101 is later than
    // 202012.
    const struct {
        const char* name;
        int groupFrom, groupTo;  // 0: not set
        int linkFrom, linkTo;
        bool noLink, noKoza, noLines;
        const char* message;  // none: may be saved
        const char* page;
    } cases[] = {
        {"as stored", 201904, 0, 201904, 0, false, false, false, nullptr, ""},
        {"a link within a group with an end", 201904, 202012, 201904, 202006, false, false, false, nullptr, ""},
        {"lines before the group's months", 202004, 0, 202004, 0, false, false, false, "管理期間外に口座振替データが作成済みです。", "基本設定"},
        {"no billing group", 201904, 0, 201904, 0, true, false, false, "請求グループを設定してください。", "基本設定"},
        {"no creditor account", 201904, 0, 201904, 0, false, true, false, "取引先口座を設定してください。", "取引先口座"},
        {"the only link starting before the group", 201905, 0, 201904, 0, false, false, false,
         "管理開始月が請求グループの管理開始月以降に設定されています。", "基本設定"},
        {"an open link in a group with an end", 201904, 202012, 201904, 0, false, false, false,
         "管理終了月が請求グループの管理終了月以前に設定されています。", "基本設定"},
        {"a link ending after the group", 201904, 202012, 201904, 202101, false, false, false,
         "管理終了月が請求グループの管理終了月以前に設定されています。", "基本設定"},
        // Without lines, which would lie outside any reversed months.
        {"an end before the start", 201904, 201903, 201904, 0, false, false, true, "管理開始・終了月の大小関係に誤りがあります。",
         "基本設定"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto edited = group();
        setMonth(*edited->KanriKikan->FrDate(), c.groupFrom);
        setMonth(*edited->KanriKikan->ToDate(), c.groupTo);
        // The end mark is kept in step with the end month: it is set exactly when the case gives
        // one.
        edited->KanriEndKbn->SetValue(c.groupTo != 0);
        // Ends the test if the link is missing, as the next two lines reach for the link at index
        // 0.
        ASSERT_EQ(edited->KofuriSeikyuGroupList->Count(), 1);
        setMonth(*edited->SeikyuGroup(0)->KanriKikan->FrDate(), c.linkFrom);
        setMonth(*edited->SeikyuGroup(0)->KanriKikan->ToDate(), c.linkTo);
        // The link's months are set before the list is emptied, since there is no link to reach
        // afterwards.
        if (c.noLink)
            edited->KofuriSeikyuGroupList->Clear();
        if (c.noKoza)
            edited->KofuriTorihikiKozaList->Clear();
        // This changes the database, not the loaded group, and the lines stay deleted for any
        // later pass; the one case that uses it stands last in the table.
        if (c.noLines)
            host.run(QStringLiteral("delete from RYOKIN.F口座振替明細"));
        const auto refusal = CheckKofuriGroup(*edited);
        if (c.message == nullptr) {
            // The text after << is evaluated only if the expectation fails, so an absent refusal
            // is not dereferenced.
            EXPECT_FALSE(refusal.has_value()) << refusal->Message.toStdString();
        } else {
            ASSERT_TRUE(refusal.has_value());
            EXPECT_EQ(refusal->Message, QString::fromUtf8(c.message));
            // Besides the message, a refusal names the page of the settings on which the entry has
            // to be corrected.
            EXPECT_EQ(refusal->Page, QString::fromUtf8(c.page));
        }
    }
}

TEST_P(KofuriGroupScreenTest, ALinkIsRefusedForReversedMonthsOrAnOverlapOfItsBillingGroup)
{
    auto edited = group();
    // The new link is already a member of the list it is checked against. The case with billing
    // group 2 passes, which shows that a link is not taken as overlapping itself.
    auto* other = zx::zx_cast<TZUKofuriSeikyuGroup>(edited->KofuriSeikyuGroupList->ZXAdd());
    // The stored link joins billing group 1 from April 2019 with no end, so a second link to group
    // 1 from January 2020 overlaps it. The same months for group 2 do not.
    const struct {
        const char* name;
        int group;
        int from, to;
        const char* message;
    } cases[] = {
        {"the same group from an open link on", 1, 202001, 0, "同一の請求グループが設定された管理期間内に既に登録されています。"},
        {"another billing group", 2, 202001, 0, ""},
        {"an end before the start", 2, 202001, 201912, "管理開始・終了月の大小関係に誤りがあります。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        other->SeikyuGroupNO->SetNumber(c.group);
        setMonth(*other->KanriKikan->FrDate(), c.from);
        setMonth(*other->KanriKikan->ToDate(), c.to);
        EXPECT_EQ(CheckKofuriSeikyuGroup(*other, *edited->KofuriSeikyuGroupList), QString::fromUtf8(c.message));
    }
    // Months that end before the stored link begins do not overlap it.
    other->SeikyuGroupNO->SetNumber(1);
    // March 2019 is the last month before the stored link begins in April 2019, the closest an
    // earlier link can come without an overlap.
    setMonth(*other->KanriKikan->FrDate(), 201801);
    setMonth(*other->KanriKikan->ToDate(), 201903);
    // An empty text means that the link may be saved. Qt treats a null and an empty QString as
    // equal, so this matches the empty message in the table above as well.
    EXPECT_EQ(CheckKofuriSeikyuGroup(*other, *edited->KofuriSeikyuGroupList), QString());
}

TEST_P(KofuriGroupScreenTest, JapanPostBankHidesTheDepositKindAndNamesItsBranchesByCode)
{
    auto edited = group();
    TfrmTorihikiKoza dialog;
    dialog.Open(*edited->TorihikiKoza(0));
    // isVisible is true only for a widget whose window is shown, so the dialog is shown before its
    // panels are checked.
    dialog.show();
    EXPECT_EQ(dialog.edtTorihikiKozaName->text(), QStringLiteral("口座1"));
    EXPECT_TRUE(dialog.pnlGinko->isVisible());
    EXPECT_FALSE(dialog.pnlYubinkyoku->isVisible());
    EXPECT_EQ(dialog.cboSiten->currentText(), QStringLiteral("001 本店"));
    EXPECT_TRUE(dialog.cboYokinSyumoku->isVisible());
    EXPECT_TRUE(dialog.btnCustom->isHidden());
    // Never locked: nothing gives the dialog the account's progress.
    EXPECT_TRUE(dialog.edtKozaNum->isEnabled());
    EXPECT_FALSE(dialog.lblKofuriJyokyo->isVisible());
    // Lets pending layout and paint events run first, so that the picture has the finished dialog.
    QCoreApplication::processEvents();
    QDir().mkpath(kShots);
    // The engine is the part of the test's name after the last slash. With it in the file name,
    // the engines do not overwrite each other's picture.
    const QString engine = QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name()).section(u'/', -1);
    dialog.grab().save(kShots + QStringLiteral("/creditor-account-%1.png").arg(engine));

    // Choosing the bank in the box is enough to switch the dialog over: the deposit kind
    // disappears and the branch list is filled for the new bank.
    dialog.cboGinko->setCurrentIndex(dialog.cboGinko->findData(QStringLiteral("9900")));
    EXPECT_FALSE(dialog.cboYokinSyumoku->isVisible());
    EXPECT_FALSE(dialog.lblYokinSyumoku->isVisible());
    // One entry stands ahead of the branches, followed by branch 019. That branch is listed by its
    // code alone, while the ordinary bank above shows code and name, as in 001 本店.
    ASSERT_EQ(dialog.cboSiten->count(), 2);
    EXPECT_EQ(dialog.cboSiten->itemText(1), QStringLiteral("019"));
    // The button for the custom settings, hidden for the stored format, appears with format 9.
    dialog.cboSakuseiKbn->setCurrentIndex(dialog.cboSakuseiKbn->findData(QStringLiteral("9")));
    EXPECT_FALSE(dialog.btnCustom->isHidden());

    // The bank master is not installed here: nothing is said.
    host.messages().clear();
    dialog.lblGinko->click();
    EXPECT_TRUE(host.messages().messages().empty());

    // Installed, it is shown with the chosen bank's code.
    host.context().clModuleFiles = QStringList{QStringLiteral(TESSIVANE_TEST_PROGRAM_DIR "/ZB320.so")};
    ui::ScriptedModalService modal;
    ui::ScopedModalService installed(modal);
    QString call;
    // The click does not return until the form it opens is closed, so what happens inside is
    // queued beforehand. The action reads the call's text from the form and then ends it by
    // setting a modal result.
    modal.queueAction([&](ui::Form& shown) {
        call = shown.findChild<QLabel*>(QStringLiteral("lblCall"))->text();
        shown.setModalResult(ui::mrCancel);
    });
    dialog.lblGinko->click();
    EXPECT_EQ(call, QStringLiteral("form0 value=0 mode=0 riyosya= title=%1 strings=9900 objects=0").arg(host.context().stTitle));
    EXPECT_TRUE(host.messages().messages().empty());

    // The branches: the chosen bank and branch are handed over, and what the master added
    // is listed when it closes, the choices kept.
    dialog.cboSiten->setCurrentIndex(1);
    modal.queueAction([&](ui::Form& shown) {
        call = shown.findChild<QLabel*>(QStringLiteral("lblCall"))->text();
        // Stands for what a user adds in the master while it is open: a new bank and a second
        // branch of bank 9900. Both must be read when the form closes.
        host.run(QStringLiteral("insert into BASIC.銀行テーブル (銀行コード, 銀行カナ, 銀行名) values ('0777', 'ﾃｽﾄ', 'テスト銀行')"));
        host.run(QStringLiteral("insert into BASIC.支店テーブル (銀行コード, 支店コード, 支店カナ, 支店名) values ('9900', '029', 'ｾﾞﾛﾆｷﾕｳ', '〇二九')"));
        shown.setModalResult(ui::mrOk);
    });
    dialog.lblSiten->click();
    // The branch master is opened as form 1 and gets bank and branch joined by a bar; the bank
    // master was form 0 and got the bank alone.
    EXPECT_EQ(call, QStringLiteral("form1 value=0 mode=0 riyosya= title=%1 strings=9900|019 objects=0").arg(host.context().stTitle));
    EXPECT_GE(dialog.cboGinko->findData(QStringLiteral("0777")), 0) << "the bank the master added";
    // The entry ahead of the branches, then 019 and the new 029.
    EXPECT_EQ(dialog.cboSiten->count(), 3) << "the branch the master added";
    EXPECT_EQ(dialog.cboGinko->currentData().toString(), QStringLiteral("9900"));
    EXPECT_EQ(dialog.cboSiten->currentData().toString(), QStringLiteral("019"));
    // Takes the master away again. The message expected next is therefore shown without any
    // installed module.
    host.context().clModuleFiles.clear();

    // Without a bank the branches cannot be chosen.
    dialog.cboGinko->setCurrentIndex(0);
    dialog.lblSiten->click();
    ASSERT_EQ(host.messages().messages().size(), 1u);
    EXPECT_EQ(host.messages().messages().front().text, QStringLiteral("金融機関名を選択してください。"));
}

TEST_P(KofuriGroupScreenTest, TheCreditorAccountDialogRefusesWhatItsOutputFormatCannotWrite)
{
    auto edited = group();
    // The account is shared by all cases, so what an accepted case writes is what the next one
    // opens with.
    TZUKofuriTorihikiKoza& koza = *edited->TorihikiKoza(0);
    // The refused cases come first: they expect the account still to hold format 1, and the third
    // case changes it to 4. The last one then brings it back to 1.
    const struct {
        const char* name;
        const char* format;
        const char* kind;
        const char* postKind;
        const char* message;  // none: taken
    } cases[] = {
        {"format 4 with a bank account", "4", "1", "1", "選択された出力形式では郵便局を指定してください"},
        {"format 4 without the post-office deposit kind", "4", "2", "", "選択された出力形式では口座種目の設定は必須です"},
        {"format 4 with a post-office account", "4", "2", "1", nullptr},
        {"format 1 with a bank account", "1", "1", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.messages().clear();
        TfrmTorihikiKoza dialog;
        dialog.Open(koza);
        dialog.show();
        dialog.cboSakuseiKbn->setCurrentIndex(dialog.cboSakuseiKbn->findData(QLatin1String(c.format)));
        // The radio buttons carry their stored value in the property code. The matching one is
        // clicked, as a user would do it, rather than set.
        for (QAbstractButton* button : dialog.rgKozaKbn->buttons())
            if (button->property("code").toString() == QLatin1String(c.kind))
                button->click();
        dialog.cboYucyoYokinSyumoku->setCurrentIndex(dialog.cboYucyoYokinSyumoku->findData(QLatin1String(c.postKind)));
        // The name changes with the format, so an accepted case can show that the name was written
        // too.
        dialog.edtTorihikiKozaName->setText(QStringLiteral("口座%1").arg(QLatin1String(c.format)));
        dialog.btnOK->click();
        if (c.message != nullptr) {
            EXPECT_EQ(lastMessage(), QString::fromUtf8(c.message));
            // A refusal leaves the first page in front.
            EXPECT_EQ(dialog.pcKoza->currentIndex(), 0);
            EXPECT_NE(dialog.modalResult(), ui::mrOk);
            // Nothing is written to the account while a check fails; the format chosen in the
            // dialog stays in the dialog.
            EXPECT_EQ(koza.SakuseiKbn->Text(), QStringLiteral("1"));
        } else {
            EXPECT_TRUE(host.messages().messages().empty());
            EXPECT_EQ(dialog.modalResult(), ui::mrOk);
            EXPECT_EQ(koza.SakuseiKbn->Text(), QLatin1String(c.format));
            EXPECT_EQ(koza.KozaKbn->Text(), QLatin1String(c.kind));
            EXPECT_EQ(koza.KozaName->Text(), QStringLiteral("口座%1").arg(QLatin1String(c.format)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, KofuriGroupScreenTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace

namespace {

// Gives these tests a suite of their own on the same fixture. GoogleTest does not run the base
// fixture's tests again for a derived one.
class KofuriGroupSettingsTest : public KofuriGroupScreenTest {};

TEST_P(KofuriGroupSettingsTest, TheSettingsRefuseALinkBeforeTheGroupAndSaveWhenItFits)
{
    auto edited = group();
    TfrmZXMain8 settings(*edited);
    settings.show();
    EXPECT_EQ(settings.edtKofuriGroupName->text(), QStringLiteral("口座振替"));
    ASSERT_EQ(settings.sdgSeikyuGroupList->rowCount(), 1);
    EXPECT_EQ(settings.sdgSeikyuGroupList->item(0, 1)->text(), QStringLiteral("本館"));
    EXPECT_EQ(settings.sdgSeikyuGroupList->item(0, 2)->text(), QStringLiteral("平成31年4月～"));
    ASSERT_EQ(settings.sdgTorihikiKozaList->rowCount(), 1);
    EXPECT_EQ(settings.sdgTorihikiKozaList->item(0, 5)->text(), QStringLiteral("（普通）7654321"));
    // The account is not in use: the in-use filter hides it, and it is saved all the same.
    settings.cboSiyoKbn->setCurrentIndex(settings.cboSiyoKbn->findData(QStringLiteral("2")));
    EXPECT_EQ(settings.sdgTorihikiKozaList->rowCount(), 0);

    // The group starts after its only link.
    settings.cboKanriFrDate->setDate(QDate(2019, 5, 1));
    // The other page is brought to the front first, so that the return to page 0 below is the work
    // of the refusal.
    settings.pcGroup->setCurrentIndex(1);
    settings.btnSave->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("管理開始月が請求グループの管理開始月以降に設定されています。"));
    EXPECT_EQ(settings.pcGroup->currentIndex(), 0);
    // The refused start has not reached the table: it still holds 201904 rather than 201905.
    EXPECT_EQ(scalar(QStringLiteral("select 管理開始月 from RYOKIN.M口座振替グループ")), QStringLiteral("201904"));

    settings.cboKanriFrDate->setDate(QDate(2019, 4, 1));
    settings.edtKofuriGroupName->setText(QStringLiteral("本館口座振替"));
    // Once the checks pass, saving asks for confirmation, so the answer has to be waiting before
    // the click.
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    settings.btnSave->click();
    EXPECT_EQ(settings.modalResult(), ui::mrOk);
    EXPECT_EQ(scalar(QStringLiteral("select 口座振替グループ名 from RYOKIN.M口座振替グループ")), QStringLiteral("本館口座振替"));
    // The in-use filter is still set and the account list on screen is empty, yet the account is
    // still in the table after the save.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RYOKIN.M口座振替取引先口座")), QStringLiteral("1"));
}

TEST_P(KofuriGroupSettingsTest, AnOpenLinkAddedToAGroupWithAnEndIsRefusedOnSave)
{
    auto edited = group();
    TfrmZXMain8 settings(*edited);
    settings.show();
    // Ticking the end and choosing December 2020 leaves the link open, so the link now runs past
    // the group.
    settings.chkKanriEndKbn->setChecked(true);
    settings.cboKanriToDate->setDate(QDate(2020, 12, 1));
    settings.btnSave->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("管理終了月が請求グループの管理終了月以前に設定されています。"));
    // The column is null for a group without an end; nvl turns that into a dash, which can be told
    // from an empty result.
    EXPECT_EQ(scalar(QStringLiteral("select nvl(to_char(管理終了月), '-') from RYOKIN.M口座振替グループ")), QStringLiteral("-"));
}

TEST_P(KofuriGroupSettingsTest, TheGroupListOpensAGroupInItsSettings)
{
    ui::ScriptedModalService modal;
    ui::ScopedModalService installed(modal);
    TZUKofuriGroupView view;
    TZXShowParam param;
    param.ParamStrings << QString::number(kTransferGroup);
    TfrmZXMain7 list;
    // The target and the show parameter are handed over before show, as the list is filled and its
    // row selected from them.
    list.ZXTarget = &view;
    list.ZXShowParam = &param;
    list.show();
    ASSERT_EQ(list.sdgKofuriGroupList->rowCount(), 1);
    EXPECT_EQ(list.sdgKofuriGroupList->item(0, 1)->text(), QStringLiteral("口座振替"));
    // The show parameter's group is selected once the list is loaded.
    EXPECT_EQ(list.sdgKofuriGroupList->currentRow(), 0);
    QCoreApplication::processEvents();
    QDir().mkpath(kShots);
    list.grab().save(kShots + QStringLiteral("/group-list-%1.png")
                                  .arg(QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name()).section(u'/', -1)));
    // Queued before the edit button is clicked. Casting to a reference throws if the form that
    // opens is not the settings, so a wrong form cannot pass unnoticed.
    modal.queueAction([&](ui::Form& form) {
        auto& settings = dynamic_cast<TfrmZXMain8&>(form);
        settings.edtKofuriGroupName->setText(QStringLiteral("別名"));
        // This answers the confirmation asked by the save inside the settings, while the list is
        // still waiting for them to close.
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        settings.btnSave->click();
    });
    list.btnEdit->click();
    // The list shows the new name as soon as the settings are closed, without being opened again.
    EXPECT_EQ(list.sdgKofuriGroupList->item(0, 1)->text(), QStringLiteral("別名"));
    // A group whose accounts are contracted stays.
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    list.btnDelete->click();
    // The deletion was confirmed with Yes and the group is still there, so it is held back by more
    // than the question.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from RYOKIN.M口座振替グループ")), QStringLiteral("1"));
}

// The integrated system's filter of the group list: the first registered billing group
// among the links decides, and a group without any registered one stays listed.
TEST(KofuriGroupListFilterTest, TheFirstRegisteredBillingGroupOfTheLinksDecides)
{
    TZUSeikyuKanriGroupListView billingGroups;
    // Adds a billing group with one source, whose office number is what the filter compares with
    // the offices of the user.
    const auto addBillingGroup = [&](int number, int office) {
        auto* group = zx::zx_cast<TZUSeikyuKanriGroup>(billingGroups.SeikyuGroupList->ZXAdd());
        group->SeikyuGroupNO->SetNumber(number);
        zx::zx_cast<TZUSigen>(group->SigenList->ZXAdd())->JigyosyoCD->SetNumber(office);
    };
    addBillingGroup(1, 10);
    addBillingGroup(2, 20);
    // Adds the links in the order given, since that order decides which billing group is looked at
    // first.
    const auto groupOfLinks = [](std::initializer_list<int> links) {
        auto group = std::make_unique<TZUKofuriGroup>();
        for (const int link : links)
            zx::zx_cast<TZUKofuriSeikyuGroup>(group->KofuriSeikyuGroupList->ZXAdd())->SeikyuGroupNO->SetNumber(link);
        return group;
    };
    // Billing group 1 serves office 10 and group 2 office 20; 8 and 9 are not registered. With
    // links 2 and 1 and office 10, group 2 is found first and does not match, so the group is
    // hidden although group 1 would have matched. With links 9 and 1, 9 is skipped and 1 shows it.
    // No value for the offices stands for no signed-in user.
    const struct {
        const char* name;
        std::initializer_list<int> links;
        bool systemKind;
        std::optional<QString> offices;
        bool shown;
    } cases[] = {
        {"outside the integrated system every group", {2}, false, QStringLiteral("10"), true},
        {"no signed-in user", {2}, true, std::nullopt, true},
        {"its billing group serves the office", {1}, true, QStringLiteral("10, 30"), true},
        {"its billing group serves another office", {2}, true, QStringLiteral("10"), false},
        {"an unregistered link is passed over", {9, 1}, true, QStringLiteral("10"), true},
        {"the first registered link decides alone", {2, 1}, true, QStringLiteral("10"), false},
        {"no registered billing group", {8, 9}, true, QStringLiteral("10"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto group = groupOfLinks(c.links);
        EXPECT_EQ(accounttransfer::IsGroupShownInList(*group, billingGroups, c.systemKind, c.offices), c.shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, KofuriGroupSettingsTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace

namespace {

// Reuses the fixture for the custom-item forms under a suite name of its own, which needs its own
// instantiation below.
class UserCustomScreenTest : public KofuriGroupScreenTest {};

TEST_P(UserCustomScreenTest, AnItemTakesItsKeysNameAndAValueOnlyAsTheDummy)
{
    TZUUserCustom item;
    item.CustomKomokuKey->SetText(QStringLiteral("SIMEI"));
    TfrmUserCustomSet dialog(item);
    dialog.show();
    // The fixed value is the last of the 28 keys, at index 27.
    EXPECT_EQ(dialog.cboCustomKomokuKey->count(), 28);
    EXPECT_EQ(dialog.cboCustomKomokuKey->itemText(27), QStringLiteral("(固定値)"));
    EXPECT_FALSE(dialog.edtFixedInfo->isEnabled());
    // The fixed value stands between two ordinary keys, so the passes show the value field being
    // unlocked for it and locked again afterwards.
    const struct {
        const char* key;
        const char* name;
        bool fixed;
    } cases[] = {{"KOKYAKUBANGO", "顧客番号", false}, {"DAMMY", "(固定値)", true}, {"FURIKAEBI", "振替日", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        dialog.cboCustomKomokuKey->setCurrentIndex(dialog.cboCustomKomokuKey->findData(QLatin1String(c.key)));
        // The change handler is called directly once the key is set; it takes over the key's name
        // and locks or unlocks the value field.
        dialog.cboCustomKomokuKeyZXChange();
        EXPECT_EQ(dialog.edtCustomKomokuName->text(), QString::fromUtf8(c.name));
        EXPECT_EQ(dialog.edtFixedInfo->isEnabled(), c.fixed);
    }
}

TEST_P(UserCustomScreenTest, TheCustomSettingsAreEditedOnACopyAndTakenOverOnOK)
{
    ui::ScriptedModalService modal;
    ui::ScopedModalService installed(modal);
    auto edited = group();
    TZUKofuriTorihikiKoza& koza = *edited->TorihikiKoza(0);
    TfrmTorihikiKoza dialog;
    dialog.Open(koza);
    dialog.show();
    // Format 9 is the one that brings up the button for the custom settings, which is clicked
    // below.
    dialog.cboSakuseiKbn->setCurrentIndex(dialog.cboSakuseiKbn->findData(QStringLiteral("9")));
    modal.queueAction([&](ui::Form& form) {
        auto& custom = dynamic_cast<TfrmUserCustomList&>(form);
        // Queued from within the outer action: the item form opens on top of the list, during the
        // click on the add button, and needs an action of its own.
        modal.queueAction([](ui::Form& item) {
            auto& set = dynamic_cast<TfrmUserCustomSet&>(item);
            set.cboCustomKomokuKey->setCurrentIndex(set.cboCustomKomokuKey->findData(QStringLiteral("DAMMY")));
            set.cboCustomKomokuKeyZXChange();
            set.edtFixedInfo->setText(QStringLiteral("KOFURI"));
            set.btnOK->click();
        });
        custom.btnAdd->click();
        // A fixed value is listed with its text followed by a mark, so KOFURI appears as KOFURI
        // （固定）.
        EXPECT_EQ(custom.sdgUserCustomList->item(0, 2)->text(), QStringLiteral("KOFURI （固定）"));
        // The template is chosen from the folder chosen last time, which is remembered.
        QStringList offeredFolders;
        // Replaces the file dialog. The first call returns a path and later ones an empty text,
        // which is how a cancelled choice arrives, and each call notes the folder it was offered.
        custom.ChooseFile = [&](QWidget&, const QString& folder) {
            offeredFolders << folder;
            return offeredFolders.size() == 1 ? QStringLiteral("/data/雛形/口座振替.xlsx") : QString();
        };
        custom.btnOpenFile->click();
        EXPECT_EQ(custom.edtTemplatePath->text(), QStringLiteral("/data/雛形/口座振替.xlsx"));
        custom.btnOpenFile->click();  // cancelled: the path stays
        ASSERT_EQ(offeredFolders.size(), 2);
        // The second call is offered the folder part of the path chosen in the first.
        EXPECT_EQ(offeredFolders.at(1), QStringLiteral("/data/雛形"));
        EXPECT_EQ(custom.edtTemplatePath->text(), QStringLiteral("/data/雛形/口座振替.xlsx"));
        custom.edtExcelStartRow->setText(QStringLiteral("5"));
        custom.edtExcelStartCol->setText(QStringLiteral("1"));
        custom.cboCustomOutPutKbn->setCurrentIndex(custom.cboCustomOutPutKbn->findData(QStringLiteral("2")));
        // Nothing reaches the account before OK.
        EXPECT_EQ(koza.UserCustomList->Count(), 0);
        custom.btnOK->click();
    });
    dialog.btnCustom->click();
    // The OK of the list form alone has taken the settings over to the account; the account dialog
    // around it has not been confirmed.
    ASSERT_EQ(koza.UserCustomList->Count(), 1);
    EXPECT_EQ(zx::zx_cast<TZUUserCustom>(koza.UserCustomList->Items(0))->FixedInfo->Text(), QStringLiteral("KOFURI"));
    EXPECT_EQ(koza.ExcelStartRow->Number(), 5);
    EXPECT_EQ(koza.CustomOutPutKbn->Text(), QStringLiteral("2"));
    EXPECT_EQ(koza.TemplatePath->Text(), QStringLiteral("/data/雛形/口座振替.xlsx"));
}

INSTANTIATE_TEST_SUITE_P(Engines, UserCustomScreenTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
