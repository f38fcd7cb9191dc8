// The module's main screen, driven offscreen as a person would: the kana tabs and their
// letter buttons, the cell contents with their placeholders, the level column's
// independent and older-certification marks, and the batch print button without its
// module.

#include "modules/nursing/nursingplans/KangoMonitorCells.h"
#include "modules/nursing/nursingplans/ZXMain1.h"
#include "modules/nursing/nursingplans/tests/TestRuntime.h"

#include "modules/nursing/common/tests/NursingFixture.h"
#include "modules/nursing/plans/ZLKangoMonitor.h"

#include "framework/business/MasterInfo.h"
#include "framework/business/MasterRecords.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/tests/LayoutCheck.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/tests/ModuleRuntimeStandIn.h"

#include "platform/testing/ScratchFolder.h"
#include "platform/ui/ScriptedModalService.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

using namespace nursingtest;

const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/plans63b"));
const QString kCrLf = QStringLiteral("\r\n");

// Picks an entry as a user would. Qt sends activated for a user's choice but not for
// setCurrentIndex, so the signal is emitted by hand for handlers that listen to it. A text that is
// not in the list gives index -1 and fails. The assertions leave just this helper; the calling
// test goes on.
void chooseText(TZXComboBoxEdit& ACombo, const QString& AText)
{
    QComboBox* combo = ACombo.GetComboBox();
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(AText);
    ASSERT_GE(index, 0) << AText.toStdString();
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// The tests share one list, view, which the screen displays. Rows put into it before the screen
// opens are what the grid shows in the default mode; tests that pass smClearLoad add their rows
// once the screen is open, because that mode starts from the store.
class MainScreenTest : public zxtest::OnEngines<NursingHost> {
protected:
    void SetUp() override
    {
        // The screen keeps its display choices in the installation's settings: each test
        // gets a home of its own, so that what one chose does not open the screens after it.
        previousHome = qgetenv("TESSIVANE_HOME");
        ASSERT_TRUE(home.isValid());
        // The home is switched before the host is set up, so that settings read from then on come
        // from the new, empty folder.
        qputenv("TESSIVANE_HOME", home.path().toLocal8Bit());
        NursingHost::SetUp();
        if (IsSkipped())
            return;
        host.run(QStringLiteral("insert into BASIC.M各種コード種別 (コード種別, コード種別名称) values ('0010', '要介護状態区分')"));
        // These two codes give the level texts the tests compare: a row with code 3, the default
        // in row(), reads 要介護１ and one with code 4 reads 要介護２. The code also serves as the sort
        // order, which is why %1 stands twice in the statement.
        for (const auto& [code, name] : {std::pair{"3", "要介護１"}, std::pair{"4", "要介護２"}})
            host.run(QStringLiteral("insert into BASIC.M各種コード (サービス機関ＣＤ, コード種別, コード, コード名称, 順位) "
                                    "values (9999, '0010', '%1', '%2', %1)")
                         .arg(QLatin1String(code), QString::fromUtf8(name)));
        runtime = std::make_unique<zxtest::ScopedModuleRuntime>(host.context());
        // February 2026 is the month the screen starts on. The filter test steps back from it to 1
        // January 2026, and the batch print test expects it as 令和08年02月.
        view.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2026, 2, 1));
        view.ZXOpenKey()->ZXKikanID()->SetKikanName(QStringLiteral("さくら訪問看護ステーション"));
    }

    void TearDown() override
    {
        // The runtime goes before the host whose context it uses, and the home is put back last,
        // so that the whole teardown still runs with this test's folder.
        runtime.reset();
        NursingHost::TearDown();
        qputenv("TESSIVANE_HOME", previousHome);
    }

    // Adds a person to the shared list and returns the row for further changes, which the tests
    // make before opening the screen. NinteiSEQNO_M is 1 here and withPlan sets NinteiSEQNO to 1
    // as well, so a row with a plan shows no mismatch mark unless a test changes one of them.
    TZLKangoMonitor& row(const char* sei, const char* kana, const char* level = "3")
    {
        auto& r = *zx::zx_cast<TZLKangoMonitor>(view.KangoMonitorList->ZXAdd());
        r.PersonName->SetSei(QString::fromUtf8(sei));
        r.PersonName->SetMei(QStringLiteral("太郎"));
        r.PersonName->SetSeiKana(QString::fromUtf8(kana));
        r.YokaigoKubunCD->SetText(QString::fromUtf8(level));
        r.NinteiSEQNO_M->SetNumber(1);
        return r;
    }

    // Gives a row a plan. The kind comes out as a prefix in the plan cell: 1 as 【介護】, 2 as 【医療】, 3
    // as 【精神】. Passing false for dated leaves the date unset, which the cell shows as <作成中>.
    static void withPlan(TZLKangoMonitor& r, const char* kind, bool dated = true)
    {
        r.KeikakuSakuseiRirekiNO->SetNumber(1);
        r.NinteiSEQNO->SetNumber(1);
        r.SyosikiKbn->SetText(QString::fromUtf8(kind));
        if (dated)
            r.KeikakuSakuseiDate->SetDate(ymd(2026, 2, 3));
        r.KeikakuSakuseisyaName->SetText(QStringLiteral("佐藤 一郎"));
    }

    // Opens the screen on the shared list and runs the action while it is up. The action therefore
    // holds the checks on the form, and anything needed after closing must be copied out of it.
    void withScreen(const std::function<void(TfrmZXMain1&)>& action, quint8 mode = smNoLoad)
    {
        planstest::withMainScreen(view, modal, mode, [&](TfrmZXMain1& form) {
            // The content is remembered per user: each test starts from the first one.
            chooseText(*form.cboCellHyojiNaiyoEx, QStringLiteral("(上) 作成日　(下) 作成者"));
            action(form);
        });
    }

    // The surnames of the rows the grid shows, in order.
    static QStringList shownNames(TfrmZXMain1& form)
    {
        QStringList names;
        TZXStringDataGrid& grid = form.sdgRiyosyaList->Grid();
        // Row 0 holds the headings. Lines without a name are passed over, and the name is cut at
        // its first space, so 青木 太郎 gives 青木.
        for (int r = 1; r < grid.RowCount(); ++r)
            if (!grid.Cells(1, r).isEmpty())
                names << grid.Cells(1, r).section(QLatin1Char(' '), 0, 0);
        return names;
    }

    // Looks a row up by surname plus a space, so a surname that merely begins with the same
    // characters is not taken. The first match wins. When none is found the returned string equals
    // an empty one, so a check for an empty cell would pass; the failure added here is what
    // reports the missing row.
    static QString cell(TfrmZXMain1& form, const QString& sei, int col)
    {
        TZXStringDataGrid& grid = form.sdgRiyosyaList->Grid();
        for (int r = 1; r < grid.RowCount(); ++r)
            if (grid.Cells(1, r).startsWith(sei + QLatin1Char(' ')))
                return grid.Cells(col, r);
        ADD_FAILURE() << "no row " << sei.toStdString();
        return {};
    }

    static void shot(QWidget& widget, const QString& name)
    {
        QDir().mkpath(kShots);
        EXPECT_TRUE(widget.grab().save(kShots + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    // QTemporaryDir deletes its folder when the fixture is destroyed, which comes after TearDown
    // has already pointed the variable elsewhere.
    QTemporaryDir home;
    QByteArray previousHome;
    std::unique_ptr<zxtest::ScopedModuleRuntime> runtime;
    TZLKangoMonitorListView view;
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
};

// 松本 and 来栖 are the neighbours on either side: their kana begin with ﾏ and ﾗ, just outside the
// range from ﾔ to ﾖ, so a limit set one letter too wide would let one of them in.
TEST_P(MainScreenTest, TheYaTabShowsThreeLettersAndKeepsTheKanaFromYaToYo)
{
    row("松本", "ﾏﾂﾓﾄ");
    row("山田", "ﾔﾏﾀﾞ");
    row("結城", "ﾕｳｷ");
    row("吉田", "ﾖｼﾀﾞ");
    row("来栖", "ﾗｲｽ");
    withScreen([&](TfrmZXMain1& form) {
        EXPECT_EQ(shownNames(form), (QStringList{"松本", "山田", "結城", "吉田", "来栖"}));
        // The screen opens on the tab for all names, which has no letters to offer. isVisibleTo
        // asks whether the button would be seen once the form is, so the answer does not depend on
        // the window being on a display.
        for (int tag = 1; tag <= 5; ++tag)
            EXPECT_FALSE(form.spbKana[tag]->isVisibleTo(&form)) << tag;

        form.tabKanaSheet->setCurrentIndex(8);
        EXPECT_EQ(form.tabKanaSheet->tabText(8), QStringLiteral("や行"));
        QStringList letters;
        for (int tag = 1; tag <= 5; ++tag)
            if (form.spbKana[tag]->isVisibleTo(&form))
                letters << form.spbKana[tag]->text();
        // The row has three letters for five buttons, so the two left over must be hidden rather
        // than shown blank.
        EXPECT_EQ(letters, (QStringList{"や", "ゆ", "よ"}));
        EXPECT_EQ(shownNames(form), (QStringList{"山田", "結城", "吉田"}));

        // Button 2 is the tab's second letter, ゆ, and leaves 結城 alone. Button 0 takes the letter
        // off again but stays within the tab, so 松本 and 来栖 do not come back.
        form.spbKana[2]->click();
        EXPECT_EQ(shownNames(form), QStringList{"結城"});
        form.spbKana[0]->click();
        EXPECT_EQ(shownNames(form), (QStringList{"山田", "結城", "吉田"}));
        shot(form, QStringLiteral("main-ya-tab"));
    });
}

// Three rows cover the states of a document: 青木 has a dated plan and a letter without an author,
// 井上 has a plan with neither date nor author, and 上野 has no document at all.
TEST_P(MainScreenTest, DocumentCellsShowDatesAuthorsAndTheirPlaceholders)
{
    TZLKangoMonitor& dated = row("青木", "ｱｵｷ");
    withPlan(dated, "2");
    dated.JyohoTeikyoSakuseiRirekiNO->SetNumber(1);
    dated.JyohoTeikyoSakuseiDate->SetDate(ymd(2026, 2, 20));
    TZLKangoMonitor& pending = row("井上", "ｲﾉｳｴ");
    withPlan(pending, "1", false);
    pending.KeikakuSakuseisyaName->SetText(QString());
    row("上野", "ｳｴﾉ");
    // The expected dates are taken from the rows' own era formatting, so this test checks where a
    // date appears and not how it is written.
    const QString planDate = dated.KeikakuSakuseiDate->WarekiShortString();
    const QString letterDate = dated.JyohoTeikyoSakuseiDate->WarekiShortString();
    withScreen([&](TfrmZXMain1& form) {
        EXPECT_EQ(cell(form, QStringLiteral("青木"), 5), QStringLiteral("【医療】 ") + planDate + kCrLf + QStringLiteral("佐藤 一郎"));
        EXPECT_EQ(cell(form, QStringLiteral("青木"), 8), letterDate + kCrLf + QStringLiteral("<未設定>"));
        EXPECT_EQ(cell(form, QStringLiteral("井上"), 5), QStringLiteral("【介護】 <作成中>") + kCrLf + QStringLiteral("<未設定>"));
        // Placeholders belong to documents that exist. Without one the cell is empty, not <作成中> or
        // <未設定>.
        EXPECT_EQ(cell(form, QStringLiteral("上野"), 5), QString());
        EXPECT_EQ(cell(form, QStringLiteral("上野"), 8), QString());
        EXPECT_EQ(cell(form, QStringLiteral("青木"), 3), QStringLiteral("要介護１"));

        chooseText(*form.cboCellHyojiNaiyoEx, QStringLiteral("作成日"));
        // With the date as the sole content the kind prefix is dropped: 【医療】 stood before the same
        // date above.
        EXPECT_EQ(cell(form, QStringLiteral("青木"), 5), planDate);
        EXPECT_EQ(cell(form, QStringLiteral("井上"), 5), QStringLiteral("<作成中>"));
        chooseText(*form.cboCellHyojiNaiyoEx, QStringLiteral("作成者"));
        // The author alone keeps the line break in front, so the name or its placeholder stays on
        // the cell's lower line.
        EXPECT_EQ(cell(form, QStringLiteral("井上"), 5), kCrLf + QStringLiteral("<未設定>"));
        shot(form, QStringLiteral("main-authors"));
    });
}

// This content also filters the list: 加藤, whose plan is of kind 2, drops out while it is chosen
// and returns with the next content. 小川 stays although nothing has been scored, so having a
// psychiatric plan is what counts, not having a score.
TEST_P(MainScreenTest, TheGafContentListsPsychiatricPlansWithTheScoreAndDate)
{
    TZLKangoMonitor& psychiatric = row("岡田", "ｵｶﾀﾞ");
    withPlan(psychiatric, "3");
    psychiatric.HoukokuSakuseiUmu->SetValue(true);
    psychiatric.GafHanteiAtai->SetNumber(55);
    psychiatric.GafHanteiDate->SetDate(ymd(2026, 2, 14));
    TZLKangoMonitor& unscored = row("小川", "ｵｶﾞﾜ");
    withPlan(unscored, "3");
    unscored.HoukokuSakuseiUmu->SetValue(true);
    withPlan(row("加藤", "ｶﾄｳ"), "2");
    withScreen([&](TfrmZXMain1& form) {
        chooseText(*form.cboCellHyojiNaiyoEx, QStringLiteral("(上) GAF値　(下) 判定日"));
        EXPECT_EQ(shownNames(form), (QStringList{"岡田", "小川"}));
        // The cell begins with an empty line, followed by the score with its unit and then the
        // date: three lines in all.
        EXPECT_EQ(cell(form, QStringLiteral("岡田"), 7),
                  kCrLf + QStringLiteral("55点") + kCrLf + psychiatric.GafHanteiDate->WarekiShortString());
        EXPECT_EQ(cell(form, QStringLiteral("小川"), 7), kCrLf + QStringLiteral("<未設定>") + kCrLf + QStringLiteral("<未設定>"));
        EXPECT_TRUE(cell(form, QStringLiteral("岡田"), 5).startsWith(QStringLiteral("【精神】 ")));
        shot(form, QStringLiteral("main-gaf"));
        chooseText(*form.cboCellHyojiNaiyoEx, QStringLiteral("作成日"));
        EXPECT_EQ(shownNames(form), (QStringList{"岡田", "小川", "加藤"}));
    });
}

// The mark depends on comparing the plan's NinteiSEQNO with the row's NinteiSEQNO_M. 工藤 has 0
// against 1, so the cell shows the earlier level 3 and the present level 4 as 要介護１→要介護２ with an
// asterisk below. 小林 has 1 against 1 and shows the present level alone.
TEST_P(MainScreenTest, TheLevelShowsIndependenceAndAnAsteriskForAnOlderCertification)
{
    TZLKangoMonitor& independent = row("木村", "ｷﾑﾗ", "");
    withPlan(independent, "1");
    // Independence is a row with no level code, no current certification number and -1 on the
    // plan. The numbers differ here too, yet no asterisk is expected.
    independent.NinteiSEQNO_M->SetIsNull(true);
    independent.NinteiSEQNO->SetNumber(-1);
    TZLKangoMonitor& older = row("工藤", "ｸﾄﾞｳ", "4");
    withPlan(older, "1");
    older.NinteiSEQNO->SetNumber(0);
    older.YokaigoKubunCD_P->SetText(QStringLiteral("3"));
    TZLKangoMonitor& same = row("小林", "ｺﾊﾞﾔｼ", "4");
    withPlan(same, "1");
    withScreen([&](TfrmZXMain1& form) {
        EXPECT_EQ(cell(form, QStringLiteral("木村"), 3), QStringLiteral("自立"));
        EXPECT_EQ(cell(form, QStringLiteral("工藤"), 3), QStringLiteral("要介護１→要介護２") + kCrLf + QStringLiteral("*"));
        EXPECT_EQ(cell(form, QStringLiteral("小林"), 3), QStringLiteral("要介護２"));
        EXPECT_EQ(form.lblNinteiMsg->text(), QStringLiteral("*･･･書式上の認定区分が不一致"));
        EXPECT_EQ(form.lblJigyosyo->text(), QStringLiteral("事業所名:さくら訪問看護ステーション"));
    });
}

TEST_P(MainScreenTest, TheBatchPrintButtonDoesNothingWithoutItsModule)
{
    host.context().clModuleFiles = QStringList{};
    withScreen([&](TfrmZXMain1& form) {
        // Messages from opening the screen are cleared first, so the check speaks for the click
        // alone.
        host.messages().clear();
        form.btnRunPrintForm->click();
        EXPECT_TRUE(host.messages().messages().empty());
    });
}

TEST_P(MainScreenTest, TheBatchPrintButtonOpensTheBatchPrintScreenOnTheScreensMonth)
{
    // The button looks for its module among the context's files, so the name is listed before the
    // screen opens.
    host.context().clModuleFiles = QStringList{QStringLiteral(NURSINGBATCHPRINT_MODULE)};
    QString shown;
    QString month;
    withScreen([&](TfrmZXMain1& form) {
        // The batch print screen is recognised by its class name and searched by object name, so
        // the test needs none of its types. The month is put together from the texts of the combo
        // boxes inside the selector, in the order findChildren returns them.
        modal.queueAction([&](ui::Form& AForm) {
            // The screen is the module's own: it is read as a person reads it.
            shown = QString::fromLatin1(AForm.metaObject()->className());
            if (QWidget* selector = AForm.findChild<QWidget*>(QStringLiteral("cboNengetu")))
                for (QComboBox* combo : selector->findChildren<QComboBox*>())
                    month += combo->currentText();
            AForm.setModalResult(ui::mrCancel);
        });
        host.messages().clear();
        form.btnRunPrintForm->click();
    });
    // Both strings stay empty if the screen was not opened, so comparing them out here catches
    // that as well. 2026 is the eighth year of 令和, which began in 2019.
    EXPECT_EQ(shown, QStringLiteral("TfrmZXIkkatuMain"));
    EXPECT_EQ(month, QStringLiteral("令和08年02月")) << "the screen's month";
}

// These functions need neither database nor screen, so this is a plain test that runs once and not
// per engine. A width of 0 is how column 4 is hidden when its flag is off; column 3 keeps its
// title with the same flag.
TEST(MainScreenColumns, ThePhysicianColumnFollowsItsTickAndTheTabsHaveTheirLetters)
{
    EXPECT_EQ(fMonitorColumn(4, true).Width, 200);
    EXPECT_EQ(fMonitorColumn(4, false).Width, 0);
    EXPECT_EQ(fMonitorColumn(3, false).Title, QStringLiteral("要介護\r\n認定区分"));
    EXPECT_EQ(fKanaTabs().size(), 11u);
    // The last tab has two letters and the first none, so code that walks the letters must not
    // count on five.
    EXPECT_EQ(fKanaTabs().back().Letters, (QStringList{"ﾜ", "ﾝ"}));
    EXPECT_EQ(fKanaTabs().front().Letters, QStringList{});
}

// Parameterised tests that follow this line are covered too: GoogleTest combines tests and engines
// when the program starts, not where the macro stands.
INSTANTIATE_TEST_SUITE_P(Engines, MainScreenTest, db::testing::testEngines(), db::testing::engineTestName);

TEST_P(MainScreenTest, TheMonthLevelAndActualsFiltersReloadTheList)
{
    // The filter on actual visits is shown when the system kind is set, which the visibility
    // assertion further down depends on.
    host.context().inSystemKind = 1;
    // A row made by hand: each filter change reloads the list from the store, which
    // holds nothing for the office, so the row goes.
    const auto handRow = [&](TfrmZXMain1& form) {
        // Puts the same row back before each filter is tried, because the previous reload emptied
        // the list. The changed mark is cleared so that the row made by hand does not count as an
        // unsaved edit when the filter changes.
        row("青木", "ｱｵｷ");
        form.sdgRiyosyaList->ZXLoadFromClass();
        form.SetZXChanged(false);
        ASSERT_EQ(shownNames(form), QStringList{QStringLiteral("青木")});
    };
    withScreen([&](TfrmZXMain1& form) {
        handRow(form);
        form.cboNengetu->PrevButton()->click();
        EXPECT_EQ(view.ZXOpenKey()->ZXMonthDate()->Date(), ymd(2026, 1, 1));
        EXPECT_TRUE(shownNames(form).isEmpty());

        handRow(form);
        chooseText(*form.cobYokaigodo, QStringLiteral("要介護２"));
        // 要介護２ was stored under code 4 in SetUp; the filter keeps the code, not the text or the
        // position in the list.
        EXPECT_EQ(view.CNinteiKbn->Number(), 4);
        EXPECT_TRUE(shownNames(form).isEmpty());

        handRow(form);
        ASSERT_TRUE(form.cboJisseki->isVisibleTo(&form));
        chooseText(*form.cboJisseki, QStringLiteral("直近３ヶ月"));
        EXPECT_EQ(view.CJissekiKikanKbn->Text(), QStringLiteral("3"));
        // The choice is also written to the settings, under the key from which a later opening of
        // the screen takes its starting value.
        EXPECT_EQ(ZXR().ZXIniRead(QStringLiteral("ComponentSet"), QStringLiteral("nursingplans.frmZXMain1.cboJisseki"),
                                  QString()),
                  QStringLiteral("3"));
        EXPECT_TRUE(shownNames(form).isEmpty());

        // The kana text waits for the next reload.
        handRow(form);
        // The row matches ｱ in any case, so the text itself would not remove it. It is the reload
        // that would, as the store is empty: finding the row still there shows that typing alone
        // read nothing.
        form.edtKana->Edit()->setText(QStringLiteral("ｱ"));
        EXPECT_EQ(shownNames(form), QStringList{QStringLiteral("青木")});
    }, smClearLoad);
}


TEST_P(MainScreenTest, TheOrganisationFilterListsTheOfficesStationsAndMakesTheChosenOneCurrent)
{
    // Two visit-nursing stations of office 5, one of office 6 and a home-help
    // organisation of office 5, all of staff member 77.
    for (const char* row : {"(4910, '訪問看護', '13', '1', '有', '030', '8')", "(110, '訪問介護', '11', '1', '有', '020', '1')"})
        host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名, サービス種類コード, 制度区分, 厚生省制定有無, "
                                "サービス分類区分, 保険給付区分) values ") + QString::fromUtf8(row));
    // Of the four, 500 and 503 should be offered. 501 shares their resource 4910 but belongs to
    // office 6, and 502 belongs to office 5 but has the home-help resource 110, so each condition
    // has one organisation that fails it alone.
    const struct {
        int kikan;
        const char* name;
        int sigen;
        int office;
    } organisations[] = {{500, "さくら訪問看護ステーション", 4910, 5}, {501, "よそ訪問看護", 4910, 6},
                         {502, "さくらヘルパー", 110, 5}, {503, "さくら訪問看護分室", 4910, 5}};
    TMasterInfo master;
    // The master's list receives plain pointers, so this vector keeps the resources alive for the
    // rest of the test. The organisations further down are moved into the master, which then owns
    // them.
    std::vector<std::unique_ptr<TSigen>> resources;
    for (const auto& [sigenCD, bunrui, kyufu] : {std::tuple{4910, "030", "8"}, std::tuple{110, "020", "1"}}) {
        auto sigen = std::make_unique<TSigen>();
        sigen->SigenCD = sigenCD;
        sigen->ServiceBunruiKbn = QString::fromUtf8(bunrui);
        sigen->HokenKyufuKbn = QString::fromUtf8(kyufu);
        master.TukiSigenList.push_back(sigen.get());
        resources.push_back(std::move(sigen));
    }
    for (const auto& o : organisations) {
        host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, サービス機関名, 社会資源ＣＤ) values (%1, '%2', %3)")
                     .arg(o.kikan)
                     .arg(QString::fromUtf8(o.name))
                     .arg(o.sigen));
        // An organisation is entered twice over: in the tables, with staff member 77 assigned to
        // it, and in the master held in memory. The two must agree on number, name and resource.
        host.run(QStringLiteral("insert into BASIC.職員所属 (職員所属ＣＤ, サービス機関ＣＤ) values (77, %1)").arg(o.kikan));
        auto kikan = std::make_unique<TKikan>();
        kikan->KikanCD = o.kikan;
        kikan->KikanName = QString::fromUtf8(o.name);
        kikan->SigenCD = o.sigen;
        kikan->JigyosyoCD = o.office;
        master.KikanList.push_back(std::move(kikan));
    }
    TMasterLoader loader;
    loader.MasterInfo = &master;
    host.context().clMasterLoader = &loader;
    host.context().inSocialResourceCD = 4910;
    host.context().inKikanCD = 500;
    TZXKikanID& keyKikan = *view.ZXOpenKey()->ZXKikanID();
    // The key starts on station 500, so choosing 503 below is a real change.
    keyKikan.SetKikanID(500);
    keyKikan.SetJigyosyoCD(5);
    keyKikan.SetSigenCD(4910);
    view.ZXOpenKey()->ZXSyokuinID()->SetNumber(77);

    withScreen([&](TfrmZXMain1& form) {
        QComboBox* combo = form.cobServiceKikan->GetComboBox();
        QStringList listed;
        for (int i = 0; i < combo->count(); ++i)
            listed << combo->itemText(i);
        // The 13 after the name is the service kind code stored with resource 4910.
        EXPECT_EQ(listed, (QStringList{QStringLiteral("さくら訪問看護ステーション: 13"), QStringLiteral("さくら訪問看護分室: 13")}));

        row("青木", "ｱｵｷ");
        form.sdgRiyosyaList->ZXLoadFromClass();
        form.SetZXChanged(false);
        chooseText(*form.cobServiceKikan, QStringLiteral("さくら訪問看護分室: 13"));
        // One choice has to arrive in three places: the list's filter, the context and the key
        // with its name. The social resource stays 4910 because both stations share it.
        EXPECT_EQ(view.CKikanID->Number(), 503);
        EXPECT_EQ(host.context().inKikanCD, 503);
        EXPECT_EQ(host.context().inSocialResourceCD, 4910);
        EXPECT_EQ(keyKikan.KikanName(), QStringLiteral("さくら訪問看護分室"));
        EXPECT_EQ(keyKikan.HokenKyufuKbn(), QStringLiteral("8"));
        // The list was read again for the chosen station, which has no recipients.
        EXPECT_TRUE(shownNames(form).isEmpty());
    }, smClearLoad);
    // The loader is a local of this test while the context lives on into TearDown, so the pointer
    // is taken back before the loader ends.
    host.context().clMasterLoader = nullptr;
}


// The desk on a month of plans of each kind, every tab of it: no caption cut, no controls
// over each other or outside the window, a title naming it.
TEST_P(MainScreenTest, TheDeskIsLaidOutWhole)
{
    const auto expectWhole = [](QWidget& AWindow, const QString& AWhat) {
        const QStringList faults = layoutcheck::LayoutChecker().faults(AWindow);
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(AWhat) << ":\n" << qPrintable(faults.join(QLatin1Char('\n')));
    };
    // A plan of kind 1, one of kind 3 at the other care level and a person without a plan put
    // cells of different length and empty ones on the same screen.
    withPlan(row("相川", "ｱｲｶﾜ"), "1");
    withPlan(row("井上", "ｲﾉｳｴ", "4"), "3");
    row("上田", "ｳｴﾀﾞ");
    withScreen([&](TfrmZXMain1& form) { expectWhole(form, QStringLiteral("desk")); });
}

TEST_P(MainScreenTest, TheActualsFilterOpensAsStoredAndCountsEveryVisitorForAUserWithoutStaffCode)
{
    host.context().inSystemKind = 1;
    // Written before the screen opens, since the filter takes its starting value then. The test
    // has its own home, so the value does not reach other tests.
    ZXR().ZXIniWrite(QStringLiteral("ComponentSet"), QStringLiteral("nursingplans.frmZXMain1.cboJisseki"),
                     QStringLiteral("3"));
    // A user named by a staff code keeps to their own visits; one without any to no one's.
    for (const int staff : {77, 0}) {
        SCOPED_TRACE(staff);
        // The key is changed on the same view in both rounds. The first sets 77 and expects the
        // visitor filter to be 77; the second clears the number, so the 77 left from before must
        // give way to null, which is not the same as a filter on 0.
        TZXSyokuinID& user = *view.ZXOpenKey()->ZXSyokuinID();
        if (staff != 0)
            user.SetNumber(staff);
        else
            user.Clear();
        withScreen([&](TfrmZXMain1& form) {
            EXPECT_EQ(view.CJissekiKikanKbn->Text(), QStringLiteral("3"));
            EXPECT_EQ(form.cboJisseki->GetComboBox()->currentText(), QStringLiteral("直近３ヶ月"));
            if (staff != 0)
                EXPECT_EQ(view.CJissekiSyokuinID->Number(), staff);
            else
                EXPECT_TRUE(view.CJissekiSyokuinID->IsNull());
        }, smClearLoad);
    }
}

} // namespace
