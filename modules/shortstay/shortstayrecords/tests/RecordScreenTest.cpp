// The usage record screen driven as a person would, offscreen: the criteria's defaults,
// a recipient chosen in the grid, his days marked on the calendars (stays added and
// removed, the refusals, the erase mode) and saved as he is left; the programme's buttons
// and panels; the commands over ticked recipients; the previews without data.
//
// Office 1 (木漏れ日苑), last year's quarter 1 (April to June), programme 1:
//   A (青木): 4/2 basic with transport; registered with card N-1.
//   B (井上): 5/10 welfare.

#include "modules/shortstay/common/ZOJissekiKakuninExcelPrint.h"
#include "modules/shortstay/common/ZOJissekiKakuninhyo.h"
#include "modules/shortstay/common/ZORiyoJissekiMarking.h"
#include "modules/shortstay/common/tests/ShortStayTemplates.h"
#include "modules/shortstay/shortstayrecords/shortstayrecordsD01.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/tests/HostEngineTest.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/addin/ToolBarEx.h"
#include "framework/forms/controls/ZXCalender.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXRunSelectCtrl.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"

#include "framework/host/ZXModuleExports.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"
#include "framework/forms/tests/LayoutCheck.h"

#include "platform/office/tests/LibreOffice.h"
#include "platform/os/DocumentOpener.h"
#include "platform/os/SharedLibrary.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"
#include "platform/testing/PdfPrinters.h"
#include "platform/testing/QtPrinters.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/ScriptedModalService.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The marking test makes this folder with mkpath before it saves its picture, because saving a
// pixmap does not create folders.
const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/ss76c"));
// The ids are kept as text of fifteen digits: the same strings go into the SQL of the fixture and
// are compared with RiyosyaID().
const QString A = QStringLiteral("100000000000001");
const QString B = QStringLiteral("100000000000002");

// The calendar year of today, not the fiscal one: on a day of February 2027 it gives 2027 although
// the fiscal year is still 2026.
int thisYear()
{
    int year = 0, month = 0, day = 0;
    rtl::decodeDate(rtl::today(), year, month, day);
    return year;
}

// Picks an entry by its exact caption, whichever of its two forms the combo has: a real QComboBox,
// or a tool button whose entries are actions. It returns void because the ASSERT and FAIL macros
// can only leave a void function.
void choose(TZXComboBoxEdit& ACombo, const QString& AText)
{
    if (QComboBox* combo = ACombo.GetComboBox()) {
        // findText gives -1 when no entry has the caption, which fails here by name rather than
        // clearing the selection below.
        const int index = combo->findText(AText);
        ASSERT_GE(index, 0) << AText.toStdString();
        combo->setCurrentIndex(index);
        // Qt emits activated only for a choice made by the user, so setCurrentIndex alone would
        // not reach whatever listens to that signal.
        emit combo->activated(index);
        return;
    }
    // Without a QComboBox the entries are QAction children of the tool button; the first with the
    // caption is triggered, as a click on it would do.
    for (QAction* action : ACombo.GetTBComboBox()->findChildren<QAction*>())
        if (action->text() == AText) {
            action->trigger();
            return;
        }
    FAIL() << "no entry " << AText.toStdString();
}

// Runs the screen against a real database of each engine. SetUp writes one quarter of two
// recipients, withScreen opens a new form over the record set kept here, and the helpers below it
// press, mark and read what a person would. Results are then checked twice where it matters: on
// the screen inside the action, and in the tables through host.scalar after it.
class RecordScreenTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip raised in the base's SetUp leaves only that function, so it must be asked for
        // here; going on would load schemas without a database.
        if (IsSkipped())
            return;
        // The tables of these four schemas have to stand before the inserts that follow.
        for (const char* schema : {"BASIC", "HOMECARE", "CAREPLAN", "OPTIONS"})
            host.loadSchema(QString::fromLatin1(schema));
        // The screen shows the office as name and number together, "木漏れ日苑 1234567890", which the
        // tests compare as a whole.
        host.run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所番号, 事業所名, 他自区分) "
                                "values (1, '1234567890', '木漏れ日苑', '1')"));
        // Ties office 1 to institution 900 and resource 320; the plan line of planOfB carries the
        // same three codes.
        host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (900, 320, 1)"));
        // Both get the given name 花子, so the tests tell them apart by the surname, the start of
        // the name cell in the grid.
        const char* names[][3] = {{"100000000000001", "アオキ", "青木"}, {"100000000000002", "イノウエ", "井上"}};
        for (const auto& name : names)
            host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ, 性別) "
                                    "values ('%1', '%3', '花子', '%2', 'ハナコ', '2')")
                         .arg(QString::fromUtf8(name[0]), QString::fromUtf8(name[1]), QString::fromUtf8(name[2])));
        // The fourth argument is the kind of stay, "1" basic and "2" welfare; the last is
        // transport, "2" with and "1" without. A's day thus shows as "○" with 送迎, and B's counts a
        // day but no transport.
        day(A, 4, 2, "1", "2");
        day(B, 5, 10, "2", "1");
        // Only A is registered. B stays without a row here, so that his card number has to come up
        // empty when he is chosen.
        host.run(QStringLiteral("insert into OPTIONS.ＳＳ利用者登録情報 (事業所ＣＤ, 事業区分, 年, 四半期区分, ＩＤ番号, 登録証番号) "
                                "values (1, '1', %1, 1, '%2', 'N-1')")
                     .arg(year)
                     .arg(A));
        // The screen looks for its templates in the folder of its module, so the module path is
        // set to a file name inside the tests' template folder.
        host.context().stModulePath = QDir(shortstaytest::templateFolder()).filePath(QStringLiteral("shortstayrecords.so"));
    }

    // Stores one day of a recipient directly, past the screen. The quarter is fixed at 1 and the
    // fiscal year is also the year of the date, so the month has to be 4, 5 or 6 for the row to be
    // consistent.
    void day(const QString& AID, int AMonth, int ADay, const char* AKind, const char* ATransport)
    {
        host.run(QStringLiteral("insert into OPTIONS.ＳＳ利用実績 (事業所ＣＤ, 事業区分, 年, 四半期区分, ＩＤ番号, 日付, "
                                "サービス利用区分, 送迎利用有無) values (1, '1', %1, 1, '%2', TO_DATE('%3', 'YYYY/MM/DD'), "
                                "'%4', '%5')")
                     .arg(year)
                     .arg(AID, date(AMonth, ADay), QString::fromLatin1(AKind), QString::fromLatin1(ATransport)));
    }

    // Pads month and day to two digits to fit the mask YYYY/MM/DD: with year 2025, date(4, 2)
    // gives "2025/04/02".
    QString date(int AMonth, int ADay) const
    {
        return QStringLiteral("%1/%2/%3").arg(year).arg(AMonth, 2, 10, QLatin1Char('0')).arg(ADay, 2, 10, QLatin1Char('0'));
    }

    // Opens a new form and runs the action from within its modal run, so the action sees the
    // screen after its initialisation. The record set is the fixture's and lives on: criteria set
    // by one call are still in it at the next.
    void withScreen(const std::function<void(TfrmKomorebiRiyoJisseki&)>& AAction)
    {
        // Declared before the form, which keeps a pointer to it, so that it is destroyed after the
        // form.
        TZXShowParam param;
        TfrmKomorebiRiyoJisseki form;
        form.ZXTarget = &set;
        form.ZXShowParam = &param;
        // The action must be queued before showModal, which is what runs it. Cancel is set once
        // the action is through, so a test that wants the result the screen gave itself has to
        // read it inside the action.
        modal.queueAction([&](ui::Form&) {
            AAction(form);
            form.setModalResult(ui::mrCancel);
        });
        form.showModal();
    }

    // The quarter of the fixture chosen on the criteria.
    void chooseQuarter(TfrmKomorebiRiyoJisseki& AForm)
    {
        // The captions name the year by its era, so the entry is found by its code, the western
        // year, and then chosen by the caption that belongs to it.
        for (const auto& [code, caption] : shortstay::NendoCodes(rtl::today()))
            if (code == QString::number(year))
                choose(*AForm.cboKikan, caption);
        // Entry 0 is April to June, the quarter that day() writes into.
        choose(*AForm.cboSihankiKbn, shortstay::SihankiCodes()[0].second);
    }

    // Finds the grid row whose name starts with the surname, or -1. Row 0 is the heading and is
    // passed over; the row is looked up anew after each reload, since deleting a recipient moves
    // the others.
    static int rowOf(TfrmKomorebiRiyoJisseki& AForm, const QString& ASei)
    {
        TZXStringDataGrid& grid = AForm.grdRiyosyaList->Grid();
        for (int r = 1; r < grid.RowCount(); ++r)
            if (grid.Cells(1, r).startsWith(ASei))
                return r;
        return -1;
    }

    static void chooseRecipient(TfrmKomorebiRiyoJisseki& AForm, const QString& ASei)
    {
        TZXStringDataGrid& grid = AForm.grdRiyosyaList->Grid();
        const int row = rowOf(AForm, ASei);
        // Turns down both -1 and the heading row, as neither has a cell to click.
        ASSERT_GT(row, 0) << ASei.toStdString();
        // The grid counts its heading as row 0 but the model does not, so grid row 1 is model row
        // 0. The point is the centre of the name cell in viewport coordinates, where the mouse
        // events are sent.
        const QPoint at = grid.visualRect(grid.model()->index(row - 1, 1)).center();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
    }

    // The quarter's calculation-item entry and a plan line of B on 6/3 (a stay with
    // transport); the day as SQL.
    QString planOfB()
    {
        // Valid from April 1st, so it covers the whole quarter. It names resource kind 51, item
        // 601 for the stay and item 602 for transport, the codes by which the import recognises
        // the plan line below.
        host.run(QStringLiteral("insert into OPTIONS.ＳＳ算定項目マスタ (事業所ＣＤ, 履歴ＮＯ, 適用開始年月日, 介_木漏_社会資源種類, "
                                "介_木漏_利用算定項目, 介_木漏_送迎算定項目) values (1, 1, TO_DATE('%1', 'YYYY/MM/DD'), 51, 601, 602)")
                     .arg(date(4, 1)));
        // A piece of SQL rather than a date, so that it can be put into the inserts here and into
        // the queries of the callers alike.
        const QString day = QStringLiteral("TO_DATE('%1', 'YYYY/MM/DD')").arg(date(6, 3));
        // Recipient, date, resource 320, kind 51, start time 1000 and branch 0 are repeated in the
        // item rows; a change to one of them here has to be made there too.
        host.run(QStringLiteral("insert into HOMECARE.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, "
                                "サービス機関ＣＤ, 事業所ＣＤ, 実施状況) values ('%1', %2, 320, 51, 1000, 0, 900, 1, '2')")
                     .arg(B, day));
        // Two items on the one plan line: 601 makes it a stay at the basic rate, 602 adds the
        // transport. Imported, the day is stored as kind "1" with transport "2".
        for (const int item : {601, 602})
            host.run(QStringLiteral("insert into HOMECARE.月間利用計画算定項目 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, "
                                    "開始時間枝番, データ区分, 算定項目ＣＤ) values ('%1', %2, 320, 51, 1000, 0, '2', %3)")
                         .arg(B, day)
                         .arg(item));
        return day;
    }

    // The same day as date() gives, as a value for the calendars instead of text for SQL.
    rtl::TDateTime ymd(int AMonth, int ADay) const { return rtl::encodeDate(year, AMonth, ADay); }

    // DoubleClickCell takes no date and acts on the selected cell, so the day has to be selected
    // first.
    static void doubleClick(TZXCalender& ACalender, rtl::TDateTime ADate)
    {
        ACalender.SelectDate(ADate);
        ACalender.DoubleClickCell();
    }

    // The calendar is addressed by column and row, so the day is first turned into its cell. The
    // result belongs to the calendar and can be null.
    static const TZXDaySet* cell(TZXCalender& ACalender, int ADay)
    {
        const QPoint at = ACalender.CellOfDay(ADay);
        return ACalender.DaySet(at.x(), at.y());
    }

    // Gives the stay and the transport of a day as one text: "○|送迎" is a stay with transport,
    // "|送迎" transport alone and "|" an empty day. A day without a cell reads differently from an
    // empty one, so the two cannot be mixed up in a comparison.
    static QString mark(TZXCalender& ACalender, int ADay)
    {
        const TZXDaySet* set = cell(ACalender, ADay);
        return set == nullptr ? QStringLiteral("<no cell>") : set->DetailText + QLatin1Char('|') + set->HeaderText;
    }

    // Questions count as messages too: after a command has asked for confirmation, this is the
    // text of its question.
    QString lastMessage()
    {
        return host.messages().messages().empty() ? QString() : host.messages().lastMessage().text;
    }

    // The number of day rows as text, over all quarters. Two of them joined read as a pair: "11"
    // is one day for each recipient, "01" none for A and one for B.
    QString stored(const QString& AID)
    {
        return host.scalar(QStringLiteral("select count(*) from OPTIONS.ＳＳ利用実績 where ＩＤ番号 = '%1'").arg(AID));
    }

    // April to June of last year is over on whatever day the tests run. SetUp already writes with
    // this value, which is fixed when the fixture is constructed.
    const int year = thisYear() - 1;
    // Belongs to the fixture, not to a screen, so that a test can look at the criteria and the
    // list behind the form, and open several screens over it.
    TZOJissekiKakuninhyo set;
    ui::ScriptedModalService modal;
    // Declared after the service it puts in force, so it is destroyed first and the service is not
    // left installed after its end.
    ui::ScopedModalService modalScope{modal};
};

// The expected quarter and year come from the same functions for today's date, so the test holds
// on any day of the year.
TEST_P(RecordScreenTest, TheCriteriaDefaultToTheQuarterBeforeTodaysInItsFiscalYear)
{
    withScreen([&](TfrmKomorebiRiyoJisseki& form) {
        EXPECT_EQ(set.CJigyosyoCD()->Number(), 1);
        EXPECT_EQ(form.cboJigyosyo->GetSelText(), QStringLiteral("木漏れ日苑 1234567890"));
        EXPECT_EQ(set.CSihankiKbn()->Text(), shortstay::DefaultSihankiKbn(rtl::today()));
        EXPECT_EQ(set.CNendo()->Number(), shortstay::DefaultNendo(rtl::today()));
        EXPECT_EQ(set.CJigyoKbn()->Text(), QStringLiteral("1"));
        EXPECT_EQ(form.cboKikan->ItemCount(), 7);
        // SetUp inserts no row of the calculation-item master, and with none the labels read 2,900
        // a day and 600 a transport.
        EXPECT_EQ(form.ZXLabel18->text(), QStringLiteral("市への請求額   2,900円/日"));
        EXPECT_EQ(form.ZXLabel22->text(), QStringLiteral("市への請求額     600円/回"));
        // isVisibleTo asks whether the button would show if the form did, so the check does not
        // depend on the window being on the screen.
        EXPECT_TRUE(form.btnSougei->isVisibleTo(&form));
        EXPECT_EQ(form.MarkButton(), form.btnMaru);
    });
}

TEST_P(RecordScreenTest, BeforeARecipientIsChosenTheCalendarsShowTheChosenQuartersMonths)
{
    withScreen([&](TfrmKomorebiRiyoJisseki& form) {
        chooseQuarter(form);
        const auto quarters = shortstay::SihankiCodes();
        // With q = 1 the first month is 4 + 3 × 1 = 7, so the calendars have to show July, August
        // and September; q = 3 starts in January of the next calendar year.
        for (std::size_t q = 0; q < quarters.size(); ++q) {
            SCOPED_TRACE(q + 1);
            choose(*form.cboSihankiKbn, quarters[q].second);
            // Quarters 1 to 3 are April to December of the fiscal year, quarter 4 the January
            // to March after it.
            const rtl::TDateTime first = q < 3 ? rtl::encodeDate(year, 4 + 3 * int(q), 1) : rtl::encodeDate(year + 1, 1, 1);
            // The values are compared as whole days, the first of each month; int cuts off a time
            // of day.
            for (int m = 0; m < 3; ++m)
                EXPECT_EQ(int(form.grdCal[m]->ZXSelMonth()), int(rtl::incMonth(first, m))) << m;
        }
    });
}

TEST_P(RecordScreenTest, TheScreenHasACloseButtonAndItsProgrammesReadWhole)
{
    withScreen([&](TfrmKomorebiRiyoJisseki& form) {
        // The widths below mean something only after the layout has run at this size, which takes
        // the show and one round of events.
        form.resize(993, 685);
        form.show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(form.btnClose->isVisible());
        EXPECT_EQ(form.btnClose->text(), QStringLiteral("閉じる"));
        // A button at least as wide as its size hint has room for its whole caption.
        EXPECT_GE(form.btnClose->width(), form.btnClose->sizeHint().width());
        const QList<QRadioButton*> programmes = form.rdoSyurui->findChildren<QRadioButton*>();
        ASSERT_EQ(programmes.size(), 2);
        for (const QRadioButton* programme : programmes) {
            EXPECT_TRUE(programme->isVisible());
            // The same measure for the radio buttons: narrower than the hint, the programme's name
            // would be cut.
            EXPECT_GE(programme->width(), programme->sizeHint().width()) << programme->text().toStdString();
            // Inside the window, not cut by its edge.
            const QRect inForm(programme->mapTo(&form, QPoint(0, 0)), programme->size());
            EXPECT_TRUE(form.rect().contains(inForm)) << programme->text().toStdString();
        }
        // Nothing was changed, so no answer is queued and the close has to go through with Cancel
        // by itself. The result is read here, before withScreen sets its own.
        form.btnClose->click();
        EXPECT_EQ(form.modalResult(), ui::mrCancel);
    });
}

TEST_P(RecordScreenTest, TheOpenKeysOrganisationNamesTheOfficeOutsideACarePlanInstallation)
{
    host.run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所番号, 事業所名, 他自区分) "
                            "values (2, '2234567890', '夕凪荘', '1')"));
    // Institution 901 belongs to office 2, which is how the key's organisation leads to an office
    // other than the first.
    host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (901, 1320, 2)"));
    // In the last row 555 is an institution no office has, so the choice falls back to office 1,
    // as it does with no organisation at all.
    struct Case {
        const char* name;
        int systemKind;
        int organisation; // 0 none
        int office;
    } const cases[] = {
        {"the key's organisation", 0, 901, 2},
        {"no organisation: the first", 0, 0, 1},
        {"an organisation of no listed office: the first", 0, 555, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.context().inSystemKind = c.systemKind;
        // The three screens share one record set: without clearing the key and the office, office
        // 2 of the first case would still stand in the criteria of the second.
        set.ZXOpenKey()->ZXKikanID()->Clear();
        set.CJigyosyoCD()->Clear();
        if (c.organisation != 0)
            set.ZXOpenKey()->ZXKikanID()->SetKikanID(c.organisation);
        withScreen([&](TfrmKomorebiRiyoJisseki& form) {
            EXPECT_EQ(form.cboJigyosyo->ItemCount(), 2);
            EXPECT_EQ(set.CJigyosyoCD()->Number(), c.office);
        });
    }
    host.context().inSystemKind = 0;
}

// Both offices are in the tables, but the user's range holds only 2. A single entry in the list
// shows that the range narrows the offices, and the criteria have to take that entry rather than
// office 1.
TEST_P(RecordScreenTest, TheIntegratedInstallationOffersTheOfficesOfTheUsersRanges)
{
    host.run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所番号, 事業所名, 他自区分) "
                            "values (2, '2234567890', '夕凪荘', '1')"));
    host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (901, 1320, 2)"));
    TTessivaneAppEx menu;
    auto user = std::make_unique<TZXUser>();
    user->RangeJigyosyoList()->Add(QStringLiteral("2"));
    // The menu takes the user over, so the range has to be filled before this line.
    menu.SetUser(std::move(user));
    host.context().clMenu = &menu;
    host.context().inSystemKind = 1;
    withScreen([&](TfrmKomorebiRiyoJisseki& form) {
        EXPECT_EQ(form.cboJigyosyo->ItemCount(), 1);
        EXPECT_EQ(form.cboJigyosyo->GetSelText(), QStringLiteral("夕凪荘 2234567890"));
        EXPECT_EQ(set.CJigyosyoCD()->Number(), 2);
    });
    // The menu is a local of this test; the context has to let go of it before it is destroyed.
    host.context().inSystemKind = 0;
    host.context().clMenu = nullptr;
}

TEST_P(RecordScreenTest, DaysAreMarkedRefusedAndErasedOnTheCalendarsAndSavedWhenTheRecipientIsLeft)
{
    withScreen([&](TfrmKomorebiRiyoJisseki& form) {
        chooseQuarter(form);
        // The heading and two recipients.
        ASSERT_EQ(form.grdRiyosyaList->Grid().RowCount(), 3);
        // The count cell holds "1 ", with a trailing blank that belongs to its text.
        EXPECT_EQ(form.grdRiyosyaList->Grid().Cells(3, rowOf(form, QStringLiteral("青木"))), QStringLiteral("1 "));
        chooseRecipient(form, QStringLiteral("青木"));
        ASSERT_NE(form.Current(), nullptr);
        EXPECT_EQ(form.Current()->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), A);
        EXPECT_TRUE(form.btnMaru->isEnabled());
        EXPECT_EQ(form.lblMonth[0]->text(), QStringLiteral("4 月"));
        EXPECT_EQ(form.lblRiyoNissu[0]->text(), QStringLiteral("利用日数:1日"));
        EXPECT_EQ(form.lblSougeiKaisu[0]->text(), QStringLiteral("送迎回数:1回"));
        // Comes from the registration row that SetUp wrote for A.
        EXPECT_EQ(form.edtTourokusyoNo->Edit()->text(), QStringLiteral("N-1"));
        TZXCalender& april = *form.grdCal[0];
        EXPECT_EQ(mark(april, 2), QStringLiteral("○|送迎"));

        // "○" twice adds and removes a stay.
        doubleClick(april, ymd(4, 10));
        EXPECT_EQ(mark(april, 10), QStringLiteral("○|"));
        EXPECT_EQ(form.lblRiyoNissu[0]->text(), QStringLiteral("利用日数:2日"));
        doubleClick(april, ymd(4, 10));
        EXPECT_EQ(mark(april, 10), QStringLiteral("|"));
        // A stay with transport is not removed; transport needs a stay.
        doubleClick(april, ymd(4, 2));
        EXPECT_EQ(lastMessage(), QStringLiteral("送迎が既に設定されていますので、サービス利用を取り消す事はできません。"));
        EXPECT_EQ(mark(april, 2), QStringLiteral("○|送迎"));
        // From here a double click sets transport instead of a stay.
        form.btnSougei->click();
        EXPECT_EQ(form.MarkButton(), form.btnSougei);
        // May 11th has no stay, unlike April 2nd, so the transport has nothing to go with and the
        // day must stay empty.
        doubleClick(*form.grdCal[1], ymd(5, 11));
        EXPECT_EQ(lastMessage(), QStringLiteral("サービスを利用していない状態で、送迎のみの設定は行えません。"));
        EXPECT_EQ(mark(*form.grdCal[1], 11), QStringLiteral("|"));
        // "◎" on a day of June, then the "○" button raised erases the stay of 4/2 and
        // keeps its transport.
        form.btnMaruMaru->click();
        doubleClick(*form.grdCal[2], ymd(6, 30));
        EXPECT_EQ(mark(*form.grdCal[2], 30), QStringLiteral("◎|"));
        // Two clicks are needed because "◎" is down: the first changes to "○", the second raises
        // it and leaves no button marked.
        form.btnMaru->click();
        form.btnMaru->click();
        EXPECT_EQ(form.MarkButton(), nullptr);
        EXPECT_FALSE(form.btnMaru->isChecked());
        doubleClick(april, ymd(4, 2));
        EXPECT_EQ(mark(april, 2), QStringLiteral("|送迎"));
        // April 10th was taken away again and April 2nd has just lost its stay, so no day is left;
        // the transport of April 2nd is still counted.
        EXPECT_EQ(form.lblRiyoNissu[0]->text(), QStringLiteral("利用日数:0日"));
        EXPECT_EQ(form.lblSougeiKaisu[0]->text(), QStringLiteral("送迎回数:1回"));
        EXPECT_TRUE(form.ZXChanged());
        QDir().mkpath(kShots);
        EXPECT_TRUE(form.grab().save(kShots + QStringLiteral("/usage-record-screen.png")));

        // His card number typed in.
        form.edtTourokusyoNo->Edit()->selectAll();
        // Typed key by key, so that the edit itself has to pass the text on to the record, which
        // the next line reads.
        QTest::keyClicks(form.edtTourokusyoNo->Edit(), QStringLiteral("N-9"));
        EXPECT_EQ(form.Current()->RiyosyaTourokuInfo()->TourokusyouNo()->Text(), QStringLiteral("N-9"));

        // Leaving him for B stores his days and registration.
        chooseRecipient(form, QStringLiteral("井上"));
        EXPECT_TRUE(form.edtTourokusyoNo->Edit()->text().isEmpty());
        EXPECT_EQ(form.Current()->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), B);
    });
    // The first row by date is April 2nd. Its kind is null after the erasing, which coalesce turns
    // into "-", and its transport is still "2".
    EXPECT_EQ(host.scalar(QStringLiteral("select to_char(日付, 'MM/DD') || ':' || coalesce(サービス利用区分, '-') || 送迎利用有無 "
                                         "from OPTIONS.ＳＳ利用実績 where ＩＤ番号 = '%1' order by 日付")
                              .arg(A)),
              QStringLiteral("04/02:-2"));
    // April 2nd and June 30th; the day added and removed again, April 10th, has left no row.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from OPTIONS.ＳＳ利用実績 where ＩＤ番号 = '%1'").arg(A)),
              QStringLiteral("2"));
    EXPECT_EQ(host.scalar(QStringLiteral("select 登録証番号 from OPTIONS.ＳＳ利用者登録情報 where ＩＤ番号 = '%1'").arg(A)),
              QStringLiteral("N-9"));
}

TEST_P(RecordScreenTest, ClosingAChangedScreenAsksAndStoresTheChosenRecipient)
{
    // No has to come first: it leaves the one stored day as it was. After a Yes, April 25th would
    // already be stored, and the double click would remove the stay instead of adding it.
    for (const auto answer : {ui::MessageAnswer::No, ui::MessageAnswer::Yes}) {
        withScreen([&](TfrmKomorebiRiyoJisseki& form) {
            chooseQuarter(form);
            chooseRecipient(form, QStringLiteral("青木"));
            doubleClick(*form.grdCal[0], ymd(4, 25));
            host.messages().queueAnswer(answer);
            form.btnClose->click();
            // No answer left over means that the question was really asked.
            EXPECT_EQ(host.messages().pendingAnswers(), 0u);
        });
        EXPECT_EQ(stored(A), answer == ui::MessageAnswer::Yes ? QStringLiteral("2") : QStringLiteral("1"));
    }
}

TEST_P(RecordScreenTest, AFailureAtAnyStatementOfTheSaveLeavesTheTablesAsTheyWere)
{
    // Condenses both tables into one text: rows, rows of the basic kind, and the card number. The
    // fixture gives "2/1|N-1", a complete save "3/2|N-2", so a save that got only half through
    // would match neither.
    const auto tables = [&] {
        return host.scalar(QStringLiteral("select count(*) || '/' || coalesce(sum(case when サービス利用区分 = '1' then 1 else 0 end), 0) "
                                          "from OPTIONS.ＳＳ利用実績")) +
               QLatin1Char('|') +
               host.scalar(QStringLiteral("select coalesce(max(登録証番号), '-') from OPTIONS.ＳＳ利用者登録情報"));
    };
    const QString before = tables();
    // A stay added on 4/20 and the card number changed, then B chosen: the save's statements.
    const auto editAndLeave = [&](TfrmKomorebiRiyoJisseki& AForm, qint64 AFailing, bool& AFired, qint64& ASeen) {
        chooseQuarter(AForm);
        chooseRecipient(AForm, QStringLiteral("青木"));
        doubleClick(*AForm.grdCal[0], ymd(4, 20));
        AForm.Current()->RiyosyaTourokuInfo()->TourokusyouNo()->SetText(QStringLiteral("N-2"));
        // Set up after the edits and just before the recipient is left, so that statement 1 is the
        // first one of leaving him and the reads before it are not counted.
        db::testing::FaultInjector fault(host.database(), AFailing);
        chooseRecipient(AForm, QStringLiteral("井上"));
        // Read while the injector still exists; it goes at the end of this function.
        AFired = fault.fired();
        ASeen = fault.statementsSeen();
    };
    qint64 statements = 0;
    bool fired = false;
    // A trial run: a million lies far beyond the last statement, so nothing fails and the run only
    // counts how many there are.
    withScreen([&](TfrmKomorebiRiyoJisseki& form) { editAndLeave(form, 1000000, fired, statements); });
    const QString saved = tables();
    EXPECT_NE(saved, before);
    EXPECT_EQ(saved, QStringLiteral("3/2|N-2"));
    ASSERT_GT(statements, 2);
    int refused = 0;
    // One screen for each statement counted, with that statement failing, from the first of the
    // save to the last of reading B.
    for (qint64 failing = 1; failing <= statements; ++failing) {
        // Takes back what a completed save of the round before may have left. After a round that
        // was rolled back, both statements find the tables already as they should be.
        host.run(QStringLiteral("delete from OPTIONS.ＳＳ利用実績 where 日付 = TO_DATE('%1', 'YYYY/MM/DD')").arg(date(4, 20)));
        host.run(QStringLiteral("update OPTIONS.ＳＳ利用者登録情報 set 登録証番号 = 'N-1'"));
        ASSERT_EQ(tables(), before);
        // Otherwise the message of an earlier round could pass for this one's.
        host.messages().clear();
        withScreen([&](TfrmKomorebiRiyoJisseki& form) {
            qint64 seen = 0;
            editAndLeave(form, failing, fired, seen);
        });
        SCOPED_TRACE(failing);
        ASSERT_TRUE(fired);
        const QString after = tables();
        // A failure in the save leaves the tables as they were and is told; one after it
        // (reading B) finds the save done.
        EXPECT_TRUE(after == before || after == saved) << after.toStdString();
        // Unchanged tables mean that the save itself was hit; such rounds are counted and must
        // have told the user.
        if (after == before) {
            ++refused;
            EXPECT_EQ(lastMessage(), QStringLiteral("利用実績を保存できませんでした。"));
        }
    }
    // Every statement of the save (its days and its registration) was made to fail.
    EXPECT_GE(refused, 4);
}

TEST_P(RecordScreenTest, ProgrammeTwoHidesTheTransportButtonAndTheUnits)
{
    withScreen([&](TfrmKomorebiRiyoJisseki& form) {
        chooseQuarter(form);
        EXPECT_TRUE(form.pnlKaigoRiyoTani->isVisibleTo(&form));
        // The programme is clicked by its caption, so the change goes the same way as a person's
        // choice.
        for (QRadioButton* option : form.rdoSyurui->findChildren<QRadioButton*>())
            if (option->text() == QStringLiteral("ゆうなぎショートステイ"))
                option->click();
        EXPECT_EQ(set.CJigyoKbn()->Text(), QStringLiteral("2"));
        EXPECT_FALSE(form.btnSougei->isVisibleTo(&form));
        EXPECT_TRUE(form.ZXLabel22->text().isEmpty());
        EXPECT_EQ(form.ZXLabel18->text(), QStringLiteral("市への請求額   2,500円/日"));
        EXPECT_FALSE(form.pnlKaigoRiyoTani->isVisibleTo(&form));
        // The fixture's days are all of programme 1, so the list read again for programme 2 is
        // empty.
        EXPECT_EQ(set.RiyoJissekiList()->Count(), 0);
    });
}

TEST_P(RecordScreenTest, CommandsActOnTheTickedRecipientsOnly)
{
    withScreen([&](TfrmKomorebiRiyoJisseki& form) {
        chooseQuarter(form);
        // Nobody ticked: the delete processes nobody.
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        // Code "2" is the delete. One row for each recipient has to remain, because no box was
        // ticked.
        form.runSelCtrl->ZXRunByCode(QStringLiteral("2"));
        EXPECT_EQ(stored(A) + stored(B), QStringLiteral("11"));
        // A ticked: only his rows go; the screen reads the quarter again.
        form.grdRiyosyaList->CellMouseDown(0, rowOf(form, QStringLiteral("青木")), Qt::LeftButton);
        // Column 0 holds the tick boxes; the count makes sure that the press ticked exactly one.
        ASSERT_EQ(form.grdRiyosyaList->GetCheckCount(0), 1);
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.runSelCtrl->ZXRunByCode(QStringLiteral("2"));
        EXPECT_EQ(lastMessage(), QStringLiteral("選択されている利用者の実績確認表のデータを削除します。よろしいですか？"));
        EXPECT_EQ(stored(A) + stored(B), QStringLiteral("01"));
        // The heading and B: with his last day gone, A is no longer listed, although the row of B
        // has moved up.
        EXPECT_EQ(form.grdRiyosyaList->Grid().RowCount(), 2);
        // Declining changes nothing.
        form.grdRiyosyaList->CellMouseDown(0, rowOf(form, QStringLiteral("井上")), Qt::LeftButton);
        host.messages().queueAnswer(ui::MessageAnswer::No);
        // B is ticked, so it is the No alone that keeps his day.
        form.runSelCtrl->ZXRunByCode(QStringLiteral("2"));
        EXPECT_EQ(stored(B), QStringLiteral("1"));
    });
}

// The print commands print the confirmation table of each ticked recipient, with the
// circles of the days (3) or without (4), after asking; the tables are read back from the
// PDF files they printed into.
TEST_P(RecordScreenTest, ThePrintCommandsPrintEachTickedRecipientsTable)
{
    // Declared outside the screen, so that the folder is still there while the printers write into
    // it.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    withScreen([&](TfrmKomorebiRiyoJisseki& form) {
        chooseQuarter(form);
        // Each table prints on the report's printer: here one that writes a PDF file a job.
        report::testing::PdfPrinters printers(folder.path());
        const auto printedFiles = [&] { return printers.Files(); };
        // Nobody ticked: nothing prints.
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.runSelCtrl->ZXRunByCode(QStringLiteral("3"));
        EXPECT_TRUE(printedFiles().isEmpty());
        // Presses the boxes only when none is ticked, so it can be called whether or not earlier
        // ticks still stand. The check on 2 catches a state with a single tick.
        const auto tickBoth = [&] {
            if (form.grdRiyosyaList->GetCheckCount(0) == 0)
                for (const QString& name : {QStringLiteral("青木"), QStringLiteral("井上")})
                    form.grdRiyosyaList->CellMouseDown(0, rowOf(form, name), Qt::LeftButton);
            ASSERT_EQ(form.grdRiyosyaList->GetCheckCount(0), 2);
        };
        tickBoth();
        // Declined: nothing prints.
        host.messages().queueAnswer(ui::MessageAnswer::No);
        form.runSelCtrl->ZXRunByCode(QStringLiteral("4"));
        EXPECT_EQ(lastMessage(), QStringLiteral("選択されている利用者の実績確認表(印なし)を出力します。よろしいですか？"));
        EXPECT_TRUE(printedFiles().isEmpty());
        const struct {
            const char* code;
            const char* question;
            bool marks;
        } commands[] = {{"3", "選択されている利用者の実績確認表(印あり)を出力します。よろしいですか？", true},
                        {"4", "選択されている利用者の実績確認表(印なし)を出力します。よろしいですか？", false}};
        for (const auto& command : commands) {
            SCOPED_TRACE(command.code);
            // The command reads the quarter again afterwards.
            tickBoth();
            // The files of both commands gather in one folder, so only those after this count
            // belong to the command being tested.
            const qsizetype before = printedFiles().size();
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            form.runSelCtrl->ZXRunByCode(QString::fromLatin1(command.code));
            EXPECT_EQ(lastMessage(), QString::fromUtf8(command.question));
            const QStringList printed = printedFiles();
            // One file for each ticked recipient.
            ASSERT_EQ(printed.size(), before + 2);
            QStringList names;
            for (qsizetype k = before; k < printed.size(); ++k) {
                ASSERT_TRUE(QFile::exists(printed[k])) << qPrintable(lastMessage());
                // The embedded font gives some ideographs back as radicals: compared in their
                // compatibility form.
                const QString text =
                    office::testing::pdfText(printed[k]).simplified().normalized(QString::NormalizationForm_KC);
                // Matched without the first character of the surname, so the match does not hang
                // on how that character comes back from the font.
                if (text.contains(QStringLiteral("木 花子"))) {
                    names << QStringLiteral("青木");
                    // 青木's stay of April 13th is circled only on the table with marks.
                    const QString april = text.section(QStringLiteral("4月 "), 1).section(QStringLiteral(" 利用日数"), 0, 0);
                    EXPECT_EQ(april.contains(QStringLiteral("12 13 ○ 14")), command.marks) << qPrintable(april);
                    EXPECT_EQ(april.contains(QStringLiteral("○")), command.marks) << qPrintable(april);
                } else {
                    // A page of neither recipient puts its whole text into the list, where the
                    // failed comparison shows it.
                    names << (text.contains(QStringLiteral("井上 花子")) ? QStringLiteral("井上") : text);
                }
            }
            // Sorted because the order of printing is not what is tested; by code point 井 comes
            // before 青.
            names.sort();
            EXPECT_EQ(names, (QStringList{QStringLiteral("井上"), QStringLiteral("青木")}));
        }
    });
}

TEST_P(RecordScreenTest, TheAddCommandImportsTheQuarterFromThePlansAfterAskingForIt)
{
    const QString day = planOfB();
    withScreen([&](TfrmKomorebiRiyoJisseki& form) {
        chooseQuarter(form);
        // The year part is taken from the combo, as its caption moves with the date of the run;
        // the rest is fixed for quarter 1.
        const QString question = form.cboKikan->GetSelText() + QStringLiteral(" 第１四半期（ 4月～ 6月） の実績を取り込みます。\nよろしいですか？");
        // Declined: nothing is imported.
        host.messages().queueAnswer(ui::MessageAnswer::No);
        form.runSelCtrl->ZXRunByCode(QStringLiteral("5"));
        EXPECT_EQ(lastMessage(), question);
        EXPECT_EQ(stored(B), QStringLiteral("1"));
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.runSelCtrl->ZXRunByCode(QStringLiteral("5"));
        // The day of the plan, June 3rd, is added to the stored May 10th, which this command
        // leaves in place.
        EXPECT_EQ(stored(B), QStringLiteral("2"));
        // The screen shows the quarter read again.
        const int row = rowOf(form, QStringLiteral("井上"));
        // Two cells joined, each with its trailing blank: two days, and one transport from the
        // imported stay.
        EXPECT_EQ(form.grdRiyosyaList->Grid().Cells(3, row) + form.grdRiyosyaList->Grid().Cells(4, row),
                  QStringLiteral("2 1 "));
    });
    // "1" is the basic kind and "2" with transport, taken from items 601 and 602 of the plan line.
    EXPECT_EQ(host.scalar(QStringLiteral("select サービス利用区分 || 送迎利用有無 from OPTIONS.ＳＳ利用実績 where ＩＤ番号 = '%1' "
                                         "and 日付 = %2")
                              .arg(B, day)),
              QStringLiteral("12"));
    // A, without plan lines, keeps his day.
    EXPECT_EQ(stored(A), QStringLiteral("1"));
}

TEST_P(RecordScreenTest, AReImportOfTwoTickedRecipientsTakesEachFromThePlans)
{
    const QString day = planOfB();
    withScreen([&](TfrmKomorebiRiyoJisseki& form) {
        chooseQuarter(form);
        form.grdRiyosyaList->CellMouseDown(0, rowOf(form, QStringLiteral("青木")), Qt::LeftButton);
        form.grdRiyosyaList->CellMouseDown(0, rowOf(form, QStringLiteral("井上")), Qt::LeftButton);
        ASSERT_EQ(form.grdRiyosyaList->GetCheckCount(0), 2);
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        // Code "1" takes the ticked recipients afresh, whereas code "5" goes over the whole
        // quarter without any tick.
        form.runSelCtrl->ZXRunByCode(QStringLiteral("1"));
        EXPECT_EQ(lastMessage(), QStringLiteral("選択されている利用者の実績を再取り込みします。よろしいですか？\n\n"
                                                "※現在設定中の内容は破棄されます。"));
        // Each recipient in turn, by name.
        EXPECT_EQ(host.messages().busyShownCount(), 2);
        // The last text names B, so A was the first of the two; the notice must be gone again when
        // the command ends.
        EXPECT_EQ(host.messages().lastBusyText(), QStringLiteral("井上 花子様のデータ処理を行っています"));
        EXPECT_FALSE(host.messages().busyVisible());
    });
    // B's days are his plan's: the stored 5/10 replaced by 6/3.
    EXPECT_EQ(host.scalar(QStringLiteral("select to_char(日付, 'MM/DD') || ':' || サービス利用区分 || 送迎利用有無 "
                                         "from OPTIONS.ＳＳ利用実績 where ＩＤ番号 = '%1'")
                              .arg(B)),
              QStringLiteral("06/03:12"));
}

TEST_P(RecordScreenTest, PreviewsOfAQuarterWithoutRecordsHaveNothingToPrint)
{
    withScreen([&](TfrmKomorebiRiyoJisseki& form) {
        chooseQuarter(form);
        // The fixture has rows in quarter 1 only, so entry 1, July to September, is empty.
        choose(*form.cboSihankiKbn, shortstay::SihankiCodes()[1].second);
        EXPECT_EQ(set.RiyoJissekiList()->Count(), 0);
        EXPECT_FALSE(form.lblJissekiKakuninPreview1->isEnabled());
        form.lblRiyoJissekiItiran->click();
        EXPECT_EQ(lastMessage(), QStringLiteral("印刷すべきデータがありません"));
        // Without the host's menu object nothing can be started.
        host.messages().clear();
        form.btnKihonSet->click();
        EXPECT_TRUE(host.messages().messages().empty());
        // The base settings are started as the host starts a program, which says when
        // the module is not there.
        TTessivaneAppEx menu;
        // In the context only for this one click, and taken out again before the menu is destroyed
        // at the end of the action.
        host.context().clMenu = &menu;
        form.btnKihonSet->click();
        host.context().clMenu = nullptr;
        EXPECT_EQ(lastMessage(), QStringLiteral("モジュールをロードできませんでした"));
    });
}

// Stands in for the desktop's program starter: it notes the path and reports success, so the
// screen goes on as if the document had been opened and the test can read the file afterwards.
class RecordingOpener : public os::DocumentOpener {
public:
    bool openInTextEditor(const QString&) override { return false; }
    bool openDocument(const QString& APath) override
    {
        Opened << APath;
        return true;
    }
    QStringList Opened;
};

TEST_P(RecordScreenTest, ThePreviewsShowTheChosenRecipientsTableAndTheQuartersList)
{
    RecordingOpener opener;
    // In force before the screen opens; declared after the opener, so it lets go of it first.
    const os::ScopedDocumentOpener openerScope(opener);
    withScreen([&](TfrmKomorebiRiyoJisseki& form) {
        chooseQuarter(form);
        // The table is that of the chosen recipient, so A has to be chosen before the preview is
        // clicked.
        chooseRecipient(form, QStringLiteral("青木"));
        form.lblJissekiKakuninPreview2->click();
        ASSERT_EQ(opener.Opened.size(), 1) << lastMessage().toStdString();
        const auto table = office::testing::sheetAsRead(opener.Opened[0]);
        ASSERT_GT(table.size(), 10);
        // Rows and columns count from 0 here: [4][9] is row 5, column 10, and [5][50] is row 6,
        // column 51, which is AY (26 + 25).
        EXPECT_EQ(table[4][9].trimmed(), QStringLiteral("青木 花子")); // J5
        EXPECT_EQ(table[5][50].trimmed(), QStringLiteral("N-1"));      // AY6
        form.lblRiyoJissekiItiran->click();
        ASSERT_EQ(opener.Opened.size(), 2) << lastMessage().toStdString();
        const auto list = office::testing::sheetAsRead(opener.Opened[1]);
        // Guards the index 12 below. The recipients' blocks are six rows apart, so the names stand
        // in rows 7 and 13.
        ASSERT_GT(list.size(), 13);
        EXPECT_EQ(list[6][2].trimmed(), QStringLiteral("青木 花子"));
        EXPECT_EQ(list[12][2].trimmed(), QStringLiteral("井上 花子"));
        form.lblJissekiHoukokusyoPrint->click();
        ASSERT_EQ(opener.Opened.size(), 3) << lastMessage().toStdString();
        // The third document is a text document and is read as plain text; the office's name shows
        // that the template was filled.
        EXPECT_TRUE(office::testing::documentText(opener.Opened[2]).contains(QStringLiteral("木漏れ日苑")));
    });
}

TEST_P(RecordScreenTest, TheModuleShowsTheScreenOverANewRecordSet)
{
    // Declared first and so unloaded last: the class pointers read below point into the module.
    os::SharedLibrary module(QStringLiteral(SHORTSTAYRECORDS_MODULE));
    ASSERT_TRUE(module.isLoaded()) << module.errorText().toStdString();
    auto* formClass = module.resolveFunction<zxexports::GetFormClassFn>(zxexports::kGetFormClass);
    auto* run = module.resolveFunction<zxexports::TessivaneApRunFn>(zxexports::kTessivaneApRun);
    ASSERT_NE(formClass, nullptr);
    ASSERT_NE(run, nullptr);
    TZXShowParam param;
    formClass(0, &param.FormClass, &param.DataClass);
    ASSERT_NE(param.FormClass, nullptr);
    // Compared by name, since the class comes out of the loaded module and not out of this
    // program.
    EXPECT_STREQ(param.FormClass->className(), "TfrmKomorebiRiyoJisseki");
    // Starts as a valid class, so the null afterwards shows that the call wrote it: the module has
    // one form, number 0, and answers null for number 1.
    const QMetaObject* none = param.FormClass;
    formClass(1, &none, &param.DataClass);
    EXPECT_EQ(none, nullptr);

    QString office;
    modal.queueAction([&](ui::Form& AForm) {
        auto* form = AForm.findChild<TZXComboBoxEditA*>(QStringLiteral("cboJigyosyo"));
        // The office is left empty when the combo is not found, and the comparison at the end then
        // fails after the screen has been closed in the normal way.
        if (form != nullptr)
            office = form->GetSelText();
        AForm.findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
    });
    // The module makes its own record set, so the office shown is its own default and owes nothing
    // to the set of the fixture.
    EXPECT_TRUE(run(&host.context()));
    EXPECT_EQ(office, QStringLiteral("木漏れ日苑 1234567890"));
}

// The screen at the size it opens with, before and after a quarter is chosen: no caption cut,
// no controls over each other or outside the window, and the screen's title.
TEST_P(RecordScreenTest, TheScreenIsLaidOutWhole)
{
    withScreen([&](TfrmKomorebiRiyoJisseki& form) {
        QStringList faults = layoutcheck::LayoutChecker().faults(form);
        EXPECT_TRUE(faults.isEmpty()) << "opened:\n" << qPrintable(faults.join(QLatin1Char('\n')));
        chooseQuarter(form);
        // Checked a second time because the chosen quarter fills the grid and changes captions,
        // which can push or cut what fitted when the screen opened.
        faults = layoutcheck::LayoutChecker().faults(form);
        EXPECT_TRUE(faults.isEmpty()) << "quarter chosen:\n" << qPrintable(faults.join(QLatin1Char('\n')));
    });
}

} // namespace

// Runs each test above once per engine, with the engine's name in the test's name; without it the
// parameterised tests would have nothing to run on.
INSTANTIATE_TEST_SUITE_P(Engines, RecordScreenTest, db::testing::testEngines(), db::testing::engineTestName);
