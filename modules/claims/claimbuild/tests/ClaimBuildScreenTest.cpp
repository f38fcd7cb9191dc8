// The main screen and the office settings dialog driven as a person would, offscreen, on the
// demonstration database of each engine: the offices marked for claiming, a month and two
// organisations chosen, the run, the statuses shown; and the module file's entry.

#include "ClaimBuildFixture.h"

#include "framework/host/ZXModuleExports.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/host/tests/TestHost.h"
#include "modules/claims/claimbuild/RKD00200.h"
#include "modules/claims/claimbuild/RKD00600.h"
#include "modules/claims/engine/RKD00210.h"
#include "modules/claims/targets/RKD00410.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "platform/os/SharedLibrary.h"
#include "platform/testing/FaultInjector.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/Grab.h"
#include "platform/ui/ScriptedModalService.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using claimbuildtest::ClaimWorld;

// Where the pictures of the screens go, to be looked at.
const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/claimbuild"));

void shoot(QWidget& widget, const QString& name)
{
    QDir().mkpath(kShots);
    EXPECT_TRUE(ui::grabToPng(widget, QDir(kShots).filePath(name)));
}

// The rows of a list as its cells joined by "|".
QStringList rowsOf(const QTreeWidget& list)
{
    QStringList rows;
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < list.columnCount(); ++column)
            cells << list.topLevelItem(row)->text(column);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// A person's click on the row of the list whose column holds the text.
void clickRow(QTreeWidget& list, int column, const QString& text)
{
    for (int row = 0; row < list.topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = list.topLevelItem(row);
        if (item->text(column) == text) {
            list.scrollToItem(item);
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
            return;
        }
    }
    ADD_FAILURE() << "no row " << text.toStdString();
}

class ClaimBuildScreen : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        world = std::make_unique<ClaimWorld>(GetParam());
        if (!world->demo->unavailableReason().isEmpty())
            GTEST_SKIP() << qPrintable(world->demo->unavailableReason());
        ASSERT_TRUE(world->available()) << qPrintable(world->whyNot());
        ASSERT_TRUE(world->reloadMaster());
        world->addJuneSchedules();
        host = std::make_unique<testhost::TestHost>(world->database().parameters());
        // The hand-off record the program before leaves.
        zxcommon::TSysInfo record{};
        record[0] = QStringLiteral("Main");
        QString started;
        ASSERT_TRUE(zxcommon::fGetTempFileName(handOff));
        ASSERT_TRUE(zxcommon::fClipOut(QStringLiteral("i"), QString(), record, handOff, started));
        host->context().stHandOffKey = handOff;
    }

    void TearDown() override
    {
        host.reset();
        world.reset();
    }

    QString shown() const
    {
        QStringList texts;
        for (const ui::Message& message : host->messages().messages())
            texts << message.text;
        return texts.join(QLatin1Char('\n'));
    }

    std::unique_ptr<ClaimWorld> world;
    std::unique_ptr<testhost::TestHost> host;
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
    QString handOff;
};

TEST_P(ClaimBuildScreen, AMonthOfTwoOrganisationsRunAsAPersonWould)
{
    TfrmRKP00200 form;
    form.SetRecordWriters(world->writers);
    form.SetToday(rtl::encodeDate(2024, 7, 10));
    // From an installation whose offices are not marked for claiming yet.
    world->execute(QStringLiteral("update BASIC.事業所マスタ set 請求対象区分 = null"));
    QStringList before, after, settings;
    modal.queueAction([&](ui::Form&) {
        ASSERT_NE(form.Database1(), nullptr) << qPrintable(shown());
        EXPECT_NE(form.Database1(), &host->database()) << "the module works on a connection of its own";
        EXPECT_EQ(form.GetSeikyuNen(), 202407);
        EXPECT_EQ(form.lvsJigyoList->topLevelItemCount(), 0) << "no office is marked for claiming yet";

        // The settings: every office listed unchecked; offices 1 and 2 checked and saved.
        modal.queueAction([&](ui::Form& dialog) {
            auto& offices = *static_cast<TfrmJigyosyoSeikyuSet&>(dialog).lvsJigyoList;
            settings = rowsOf(offices);
            for (int row = 0; row < 2; ++row)
                offices.topLevelItem(row)->setCheckState(0, Qt::Checked);
            shoot(dialog, QStringLiteral("settings.png"));
            static_cast<TfrmJigyosyoSeikyuSet&>(dialog).bibSave->click();
        });
        form.bibSeikyuJigyosyo->click();
        before = rowsOf(*form.lvsJigyoList);

        // 101 chosen: 102, of the same office and form, comes with it; then 202.
        clickRow(*form.lvsJigyoList, TfrmRKP00200::colKikanName, QStringLiteral("デモ在宅ケアセンター 訪問介護"));
        EXPECT_EQ(form.lvsJigyoList->selectedItems().size(), 2);
        clickRow(*form.lvsJigyoList, TfrmRKP00200::colKikanName, QStringLiteral("デモ特別養護老人ホーム ショートステイ"));
        EXPECT_EQ(form.lvsJigyoList->selectedItems().size(), 3);
        host->messages().queueAnswer(ui::MessageAnswer::Yes);
        form.bibGetData2->click();
        after = rowsOf(*form.lvsJigyoList);
        shoot(form, QStringLiteral("main.png"));
        form.bibEnd->click();
    });
    EXPECT_EQ(form.showModal(), 1);

    // The demonstration offices name no provider business.
    EXPECT_EQ(settings, (QStringList{QStringLiteral("（設定なし）|1370100011|デモ在宅ケアセンター"),
                                     QStringLiteral("（設定なし）|1370100029|デモ特別養護老人ホーム"),
                                     QStringLiteral("（設定なし）|1370100037|みなみヘルパーステーション")}));
    EXPECT_EQ(world->rows(QStringLiteral("select 事業所ＣＤ, 請求対象区分 from BASIC.事業所マスタ order by 1")),
              (QStringList{QStringLiteral("1|2"), QStringLiteral("2|2"), QStringLiteral("3|1")}));
    ASSERT_EQ(before.size(), 5) << qPrintable(before.join(u'\n'));
    EXPECT_EQ(before.at(0), QStringLiteral("1370100011|デモ在宅ケアセンター|2|11:訪問介護|デモ在宅ケアセンター 訪問介護|未取込|"));
    EXPECT_EQ(after,
              (QStringList{QStringLiteral("1370100011|デモ在宅ケアセンター|2|11:訪問介護|デモ在宅ケアセンター 訪問介護|取込完了|2024/07/10"),
                           QStringLiteral("1370100011|デモ在宅ケアセンター|2|15:通所介護|デモ在宅ケアセンター デイサービス|取込完了|2024/07/10"),
                           before.at(2),
                           QStringLiteral("1370100029|デモ特別養護老人ホーム|3|21:短期生活|デモ特別養護老人ホーム ショートステイ|取込完了|2024/07/10"),
                           QStringLiteral("1370100029|デモ特別養護老人ホーム|8|51:福祉施設|デモ特別養護老人ホーム|未取込|")}));
    // Asked first, then told the run ended well.
    ASSERT_EQ(host->messages().messages().size(), 2u) << qPrintable(shown());
    EXPECT_TRUE(host->messages().messages().at(0).text.contains(QStringLiteral("未確定の請求データは削除されます")));
    EXPECT_TRUE(host->messages().lastMessage().text.contains(QStringLiteral("請求データ作成処理は、正常に終了しました。")));

    // The claims equal the claim object's for each recipient alone.
    world->execute(QStringLiteral("delete from RECEIPT.請求処理状態"));
    world->execute(QStringLiteral("update BASIC.事業所マスタ set 請求対象区分 = null"));
    world->execute(QStringLiteral("update RECEIPT.利用者請求情報 set 更新日付 = null"));
    ClaimWorld alone(GetParam());
    alone.execute(QStringLiteral("update BASIC.事業所マスタ set 請求対象区分 = null"));
    ASSERT_TRUE(alone.reloadMaster());
    alone.addJuneSchedules();
    ASSERT_TRUE(alone.makeAlone(202407, 1, "0000001", 1, "0000012345"));
    ASSERT_TRUE(alone.makeAlone(202407, 2, "0000002", 2, "0000023456"));
    alone.execute(QStringLiteral("update RECEIPT.利用者請求情報 set 更新日付 = null"));
    EXPECT_EQ(db::testing::databaseSnapshot(world->database()), db::testing::databaseSnapshot(alone.database()));
}

TEST_P(ClaimBuildScreen, ARunWithoutAChosenOrganisationIsRefused)
{
    TfrmRKP00200 form;
    form.SetToday(rtl::encodeDate(2024, 7, 10));
    world->execute(QStringLiteral("update BASIC.事業所マスタ set 請求対象区分 = '2'"));
    const QStringList before = db::testing::databaseSnapshot(world->database());
    modal.queueAction([&](ui::Form&) {
        form.bibGetData2->click();
        // Asked and answered no: nothing runs either.
        clickRow(*form.lvsJigyoList, TfrmRKP00200::colKikanName, QStringLiteral("デモ在宅ケアセンター 訪問介護"));
        host->messages().queueAnswer(ui::MessageAnswer::No);
        form.bibGetData2->click();
        form.bibEnd->click();
    });
    EXPECT_EQ(form.showModal(), 1);
    ASSERT_EQ(host->messages().messages().size(), 2u) << qPrintable(shown());
    EXPECT_TRUE(host->messages().messages().at(0).text.contains(QStringLiteral("サービス事業が選択されておりません。")));
    EXPECT_EQ(db::testing::databaseSnapshot(world->database()), before);
}

// Without writers of its caller the screen checks each claim it makes against the claim
// file's record rules: with an insurer number of zeros each claim has that logged and is
// marked as in error; made again with the number mended, both are clean.
TEST_P(ClaimBuildScreen, TheRunChecksTheClaimsAgainstTheClaimFilesRecordRules)
{
    TfrmRKP00200 form;
    form.SetToday(rtl::encodeDate(2024, 7, 10));
    world->execute(QStringLiteral("update BASIC.事業所マスタ set 請求対象区分 = '2'"));
    world->execute(QStringLiteral("update BASIC.市町村マスタ set 保険者番号 = '000000'"));
    const auto runBoth = [&] {
        clickRow(*form.lvsJigyoList, TfrmRKP00200::colKikanName, QStringLiteral("デモ在宅ケアセンター 訪問介護"));
        clickRow(*form.lvsJigyoList, TfrmRKP00200::colKikanName, QStringLiteral("デモ特別養護老人ホーム ショートステイ"));
        host->messages().queueAnswer(ui::MessageAnswer::Yes);
        form.bibGetData2->click();
        EXPECT_TRUE(host->messages().lastMessage().text.contains(QStringLiteral("正常に終了しました"))) << qPrintable(shown());
    };
    const auto logged = [&] {
        return world->rows(QStringLiteral("select distinct ＩＤ番号, 様式ＣＤ, エラー番号, エラー内容 from RECEIPT.利用者エラーログ order by 1, 2"));
    };
    const auto flags = [&] {
        return world->rows(QStringLiteral("select ＩＤ番号, 様式ＣＤ, エラー有無 from RECEIPT.利用者請求情報 order by 1, 2"));
    };
    QStringList firstLog, firstFlags, secondLog, secondFlags;
    modal.queueAction([&](ui::Form&) {
        runBoth();
        firstLog = logged();
        firstFlags = flags();
        world->execute(QStringLiteral("update BASIC.市町村マスタ set 保険者番号 = '139998'"));
        form.bibAllCancel->click();
        runBoth();
        secondLog = logged();
        secondFlags = flags();
        form.bibEnd->click();
    });
    EXPECT_EQ(form.showModal(), 1);
    EXPECT_EQ(firstLog, (QStringList{QStringLiteral("0000001********|1|5001|保険者番号"),
                                     QStringLiteral("0000002********|2|5001|保険者番号")}));
    EXPECT_EQ(firstFlags, (QStringList{QStringLiteral("0000001********|1|2"), QStringLiteral("0000002********|2|2")}));
    EXPECT_EQ(secondLog, QStringList{});
    EXPECT_EQ(secondFlags, (QStringList{QStringLiteral("0000001********|1|1"), QStringLiteral("0000002********|2|1")}));
}

// A click on a column's caption sorts the list by it, a second click the other way; rows of
// equal text keep their order, chosen rows stay chosen, and a run over rows sorted apart
// still makes each office's claims.
TEST_P(ClaimBuildScreen, AClickedColumnSortsTheList)
{
    TfrmRKP00200 form;
    form.SetRecordWriters(world->writers);
    form.SetToday(rtl::encodeDate(2024, 7, 10));
    world->execute(QStringLiteral("update BASIC.事業所マスタ set 請求対象区分 = '2' where 事業所ＣＤ in (1, 2)"));
    // What the caption's header reports of a click on the caption.
    const auto clickCaption = [&](int column) { emit form.lvsJigyoList->header()->sectionClicked(column); };
    const auto column = [&](int index) {
        QStringList cells;
        for (int row = 0; row < form.lvsJigyoList->topLevelItemCount(); ++row)
            cells << form.lvsJigyoList->topLevelItem(row)->text(index);
        return cells;
    };
    QStringList loaded, byKind, byKindDown, captions, names, afterRun;
    modal.queueAction([&](ui::Form&) {
        loaded = column(TfrmRKP00200::colKikanName);
        captions << form.lvsJigyoList->headerItem()->text(TfrmRKP00200::colJigyosyoNo);
        clickRow(*form.lvsJigyoList, TfrmRKP00200::colKikanName, QStringLiteral("デモ在宅ケアセンター 訪問介護"));
        clickCaption(TfrmRKP00200::colSyurui);
        byKind = column(TfrmRKP00200::colSyurui);
        captions << form.lvsJigyoList->headerItem()->text(TfrmRKP00200::colJigyosyoNo)
                 << form.lvsJigyoList->headerItem()->text(TfrmRKP00200::colSyurui);
        clickCaption(TfrmRKP00200::colSyurui);
        byKindDown = column(TfrmRKP00200::colSyurui);
        captions << form.lvsJigyoList->headerItem()->text(TfrmRKP00200::colSyurui);
        for (QTreeWidgetItem* item : form.lvsJigyoList->selectedItems())
            names << item->text(TfrmRKP00200::colKikanName);
        names.sort();
        clickRow(*form.lvsJigyoList, TfrmRKP00200::colKikanName, QStringLiteral("デモ特別養護老人ホーム ショートステイ"));
        host->messages().queueAnswer(ui::MessageAnswer::Yes);
        form.bibGetData2->click();
        afterRun = column(TfrmRKP00200::colSyurui);
        form.bibEnd->click();
    });
    EXPECT_EQ(form.showModal(), 1);
    EXPECT_EQ(loaded, (QStringList{QStringLiteral("デモ在宅ケアセンター 訪問介護"), QStringLiteral("デモ在宅ケアセンター デイサービス"),
                                   QStringLiteral("デモ在宅ケアセンター 居宅介護支援"),
                                   QStringLiteral("デモ特別養護老人ホーム ショートステイ"), QStringLiteral("デモ特別養護老人ホーム")}));
    EXPECT_EQ(byKind, (QStringList{QStringLiteral("11:訪問介護"), QStringLiteral("15:通所介護"), QStringLiteral("21:短期生活"),
                                   QStringLiteral("43:居宅支援"), QStringLiteral("51:福祉施設")}));
    QStringList reversed = byKind;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(byKindDown, reversed);
    EXPECT_EQ(captions, (QStringList{QStringLiteral("事業所番号↓"), QStringLiteral("事業所番号"), QStringLiteral("サービス種類↓"),
                                     QStringLiteral("サービス種類↑")}));
    EXPECT_EQ(names, (QStringList{QStringLiteral("デモ在宅ケアセンター デイサービス"), QStringLiteral("デモ在宅ケアセンター 訪問介護")}));
    EXPECT_EQ(afterRun, reversed) << "the list keeps its order after the run";
    EXPECT_EQ(world->rows(QStringLiteral("select 事業所ＣＤ, ＩＤ番号, 様式ＣＤ from RECEIPT.利用者請求情報 order by 1, 2")),
              (QStringList{QStringLiteral("1|0000001********|1"), QStringLiteral("2|0000002********|2")}));
}

// The module file: its one form, started with the hand-off record, closed by its close
// button; started without a record it closes at once.
TEST_P(ClaimBuildScreen, TheModuleFileShowsItsMainScreen)
{
    os::SharedLibrary module(QStringLiteral(CLAIMBUILD_MODULE));
    ASSERT_TRUE(module.isLoaded()) << module.errorText().toStdString();
    auto* formClass = module.resolveFunction<zxexports::GetFormClassFn>(zxexports::kGetFormClass);
    auto* show = module.resolveFunction<zxexports::ZXFormShowFn>(zxexports::kZXFormShow);
    ASSERT_NE(formClass, nullptr);
    ASSERT_NE(show, nullptr);
    TZXShowParam param;
    param.FuncParam = &host->context();
    formClass(1, &param.FormClass, &param.DataClass);
    EXPECT_EQ(param.FormClass, nullptr);
    formClass(0, &param.FormClass, &param.DataClass);
    ASSERT_NE(param.FormClass, nullptr);
    EXPECT_STREQ(param.FormClass->className(), "TfrmRKP00200");
    world->execute(QStringLiteral("update BASIC.事業所マスタ set 請求対象区分 = '2'"));
    QString caption;
    modal.queueAction([&](ui::Form& form) {
        caption = form.caption();
        EXPECT_EQ(form.findChild<QTreeWidget*>(QStringLiteral("lvsJigyoList"))->topLevelItemCount(), 6)
            << "this month's organisations of the three offices";
        // The help button is there, not shown.
        const auto* help = form.findChild<QToolButton*>(QStringLiteral("spbHelp_2"));
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->text(), QStringLiteral("使い方"));
        EXPECT_TRUE(help->isHidden());
        form.findChild<QPushButton*>(QStringLiteral("bibEnd"))->click();
    });
    EXPECT_EQ(show(&param), 1);
    EXPECT_EQ(caption, QStringLiteral("介護報酬請求データ作成"));
    // The record was read and removed: a second start has none and ends at once.
    EXPECT_FALSE(QFileInfo::exists(handOff));
    // The person does nothing: a screen still open afterwards would fail the showing.
    bool listed = true;
    modal.queueAction([&](ui::Form& form) {
        listed = form.findChild<QTreeWidget*>(QStringLiteral("lvsJigyoList"))->topLevelItemCount() > 0;
    });
    EXPECT_EQ(show(&param), ui::mrCancel);
    EXPECT_FALSE(listed) << "nothing is read without the record";
}

// The host opened the module from a prevention organisation, its masters in the preventive
// benefit kind: the screen makes care-insurance claims, so the kind is care while it is open.
TEST_P(ClaimBuildScreen, TheScreenWorksInTheCareBenefitKind)
{
    TMasterLoader loader;
    loader.MasterInfo = world->master.get();
    world->master->YoboKbn = QStringLiteral("2");
    host->context().clMasterLoader = &loader;
    QString kind;
    {
        TfrmRKP00200 form;
        form.SetToday(rtl::encodeDate(2024, 7, 10));
        modal.queueAction([&](ui::Form&) {
            kind = world->master->YoboKbn;
            form.bibEnd->click();
        });
        EXPECT_EQ(form.showModal(), 1) << qPrintable(shown());
    }
    host->context().clMasterLoader = nullptr;
    EXPECT_EQ(kind, QStringLiteral("1"));
}

// Started by the host as a whole (the main menu's way): the main screen shows.
TEST_P(ClaimBuildScreen, TheHostsStartShowsTheMainScreen)
{
    os::SharedLibrary module(QStringLiteral(CLAIMBUILD_MODULE));
    ASSERT_TRUE(module.isLoaded()) << module.errorText().toStdString();
    auto* run = module.resolveFunction<zxexports::TessivaneApRunFn>(zxexports::kTessivaneApRun);
    ASSERT_NE(run, nullptr);
    QString caption;
    modal.queueAction([&](ui::Form& form) {
        caption = form.caption();
        form.findChild<QPushButton*>(QStringLiteral("bibEnd"))->click();
    });
    EXPECT_TRUE(run(&host->context()));
    EXPECT_EQ(caption, QStringLiteral("介護報酬請求データ作成")) << "the main screen was shown";
}

// The person cancels on the progress window once the first recipient's claim is being made:
// the claims made so far go with the rest, and the person is told the run stopped.
TEST_P(ClaimBuildScreen, CancellingHalfWayLeavesTheDatabaseAsItWasAndSaysSo)
{
    TfrmRKP00200 form;
    form.SetRecordWriters(world->writers);
    form.SetToday(rtl::encodeDate(2024, 7, 10));
    world->execute(QStringLiteral("update BASIC.事業所マスタ set 請求対象区分 = '2'"));
    const QStringList before = db::testing::databaseSnapshot(world->database());
    bool pressed = false;
    QStringList after;
    modal.queueAction([&](ui::Form&) {
        clickRow(*form.lvsJigyoList, TfrmRKP00200::colKikanName, QStringLiteral("デモ在宅ケアセンター 訪問介護"));
        clickRow(*form.lvsJigyoList, TfrmRKP00200::colKikanName, QStringLiteral("デモ特別養護老人ホーム ショートステイ"));
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* progress = form.findChild<TfrmRKD00210*>();
            if (progress != nullptr && progress->isVisible()
                && progress->lblMsg2->text().contains(QStringLiteral("様の請求データを作成しています。"))) {
                progress->button1->click();
                pressed = true;
                watch.stop();
            }
        });
        watch.start();
        host->messages().queueAnswer(ui::MessageAnswer::Yes);
        form.bibGetData2->click();
        after = rowsOf(*form.lvsJigyoList);
        form.bibEnd->click();
    });
    EXPECT_EQ(form.showModal(), 1);
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(host->messages().lastMessage().text.contains(QStringLiteral("請求データ作成処理が中断されました。")))
        << qPrintable(shown());
    EXPECT_EQ(db::testing::databaseSnapshot(world->database()), before);
    for (const QString& row : after)
        EXPECT_FALSE(row.contains(QStringLiteral("取込完了"))) << qPrintable(row);
}

// The list of a month: an office whose organisations belong to different benefit systems is
// marked on each of its rows; a month before any claim form lists nothing.
TEST_P(ClaimBuildScreen, TheOrganisationsOfAMonth)
{
    world->execute(QStringLiteral("update BASIC.事業所マスタ set 請求対象区分 = '2' where 事業所ＣＤ in (1, 2)"));
    world->execute(QStringLiteral("update BASIC.社会資源マスタ set 制度区分 = '2' where 社会資源ＣＤ = 300"));
    struct MonthCase {
        const char* name;
        rtl::TDateTime today;
        QStringList names;  // the office name column
    };
    const QString mixed = QStringLiteral("【総合事業混在エラー】 デモ在宅ケアセンター");
    const QString home = QStringLiteral("デモ特別養護老人ホーム");
    const MonthCase cases[] = {
        {"July 2024", rtl::encodeDate(2024, 7, 10), {mixed, mixed, mixed, home, home}},
        {"April 2000: no form yet for March", rtl::encodeDate(2000, 4, 10), {}},
    };
    for (const MonthCase& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmRKP00200 form;
        form.SetToday(c.today);
        QStringList names;
        modal.queueAction([&](ui::Form&) {
            for (int row = 0; row < form.lvsJigyoList->topLevelItemCount(); ++row)
                names << form.lvsJigyoList->topLevelItem(row)->text(TfrmRKP00200::colJigyosyoName);
            form.bibEnd->click();
        });
        // Each start takes a record of its own.
        zxcommon::TSysInfo record{};
        QString started;
        ASSERT_TRUE(zxcommon::fGetTempFileName(handOff));
        ASSERT_TRUE(zxcommon::fClipOut(QStringLiteral("i"), QString(), record, handOff, started));
        host->context().stHandOffKey = handOff;
        EXPECT_EQ(form.showModal(), 1);
        EXPECT_EQ(names, c.names);
    }
}

// 請求データ一覧: refused while no office is marked for claiming (the settings button then has
// the focus); otherwise the claim target list of the claim month opens on the office of the
// first chosen row, or of the first row when none is chosen.
TEST_P(ClaimBuildScreen, TheClaimDataListOpensOnTheChosenOffice)
{
    TfrmRKP00200 form;
    form.SetRecordWriters(world->writers);
    form.SetToday(rtl::encodeDate(2024, 7, 10));
    std::vector<std::pair<int, int>> opened;  // office, claim month
    const auto closeList = [&](ui::Form& dialog) {
        auto& list = static_cast<Tfrm_RKD00410&>(dialog);
        opened.emplace_back(list.JigyosyoCD(), list.SeikyuYM());
        list.bibEnd->click();
    };
    // From an installation whose offices are not marked for claiming yet.
    world->execute(QStringLiteral("update BASIC.事業所マスタ set 請求対象区分 = null"));
    modal.queueAction([&](ui::Form&) {
        form.bibSyosai->click();
        EXPECT_TRUE(opened.empty());
        world->execute(QStringLiteral("update BASIC.事業所マスタ set 請求対象区分 = '2' where 事業所ＣＤ in (1, 2)"));
        form.cobTaisyoDateQCChange();
        modal.queueAction(closeList);
        form.bibSyosai->click();
        clickRow(*form.lvsJigyoList, TfrmRKP00200::colKikanName, QStringLiteral("デモ特別養護老人ホーム ショートステイ"));
        modal.queueAction(closeList);
        form.bibSyosai->click();
        form.bibEnd->click();
    });
    EXPECT_EQ(form.showModal(), 1);
    ASSERT_FALSE(host->messages().messages().empty());
    EXPECT_TRUE(host->messages().messages().front().text.contains(QStringLiteral("請求対象事業所が登録されていません。")))
        << qPrintable(shown());
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{1, 202407}, {2, 202407}}));
}

// In the integrated system the screen lists the organisations of the signed-in user's ranges,
// whether their office is marked for claiming or not, and hides the settings label; the
// settings dialog lists and stores only the offices of the user's ranges.
TEST_P(ClaimBuildScreen, TheIntegratedSystemListsTheUsersOrganisationsAndOffices)
{
    TTessivaneAppEx menu;
    menu.SetUser(std::make_unique<TZXUser>());
    TFuncParam& context = host->context();
    TTessivaneAppEx* const hostMenu = context.clMenu;
    context.inSystemKind = 1;
    context.clMenu = &menu;
    const QStringList kikans{QStringLiteral("101"), QStringLiteral("202")};
    for (const QString& kikan : kikans)
        menu.User()->RangeKikanList()->Add(kikan);
    menu.User()->RangeJigyosyoList()->Add(QStringLiteral("2"));
    // From an installation whose offices are not marked for claiming yet.
    world->execute(QStringLiteral("update BASIC.事業所マスタ set 請求対象区分 = null"));
    TfrmRKP00200 form;
    form.SetToday(rtl::encodeDate(2024, 7, 10));
    QStringList listed, offices;
    bool labelHidden = false;
    modal.queueAction([&](ui::Form&) {
        for (int row = 0; row < form.lvsJigyoList->topLevelItemCount(); ++row)
            listed << QString::number(TfrmRKP00200::KikanOf(*form.lvsJigyoList->topLevelItem(row)));
        labelHidden = form.ZXLabel1->isHidden();
        modal.queueAction([&](ui::Form& dialog) {
            auto& settings = static_cast<TfrmJigyosyoSeikyuSet&>(dialog);
            offices = rowsOf(*settings.lvsJigyoList);
            settings.bibSave->click();
        });
        form.bibSeikyuJigyosyo->click();
        form.bibEnd->click();
    });
    EXPECT_EQ(form.showModal(), 1);
    context.clMenu = hostMenu;
    context.inSystemKind = 0;
    EXPECT_EQ(listed, kikans) << "no office is marked for claiming";
    EXPECT_TRUE(labelHidden);
    EXPECT_EQ(offices, QStringList{QStringLiteral("（設定なし）|1370100029|デモ特別養護老人ホーム")});
    // The save stored the one listed office's unchecked mark and left the others alone.
    EXPECT_EQ(world->rows(QStringLiteral("select 事業所ＣＤ, 請求対象区分 from BASIC.事業所マスタ order by 1")),
              (QStringList{QStringLiteral("1|-"), QStringLiteral("2|1"), QStringLiteral("3|-")}));
}

INSTANTIATE_TEST_SUITE_P(Engines, ClaimBuildScreen, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
