// The nursing record II entry screen driven offscreen as a person would: the history list
// and the record chosen at opening, the reference date, the old and the new layout as the
// record environment says, the input-item captions, the fields of the April 2020 revision,
// the approval-check mode, the refusals of the history buttons, and saving with its checks,
// the same-day overlap question, the care records following a moved start and a failure
// injected at every statement of the save.

#include "modules/nursing/nursingrecords/KangoKiroku2Entry.h"
#include "modules/nursing/nursingrecords/KangoKiroku2EntryCopySel.h"
#include "modules/nursing/nursingrecords/nursingrecordsD06.h"
#include "modules/nursing/nursingrecords/nursingrecordsR01.h"
#include "modules/nursing/nursingrecords/tests/CareKirokuProgramFixture.h"

#include "modules/nursing/records/ZLKangoKiroku2View.h"
#include "modules/nursing/records/tests/RecordsFixture.h"

#include "modules/nursing/common/ZLHKSijisyo.h"
#include "modules/nursing/common/ZLIdoHomonJyokyo.h"

#include "framework/business/MasterInfo.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "framework/business/MasterRecords.h"
#include "plans/schedules/CarecalcMasters.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "framework/forms/edits/ZXCheckListEdit.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXRegistStateEdit.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/ZXResource.h"
#include "framework/core/ZXBinaryTypes.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/host/HostCoreServices.h"
#include "framework/host/ZXContenaForm.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/host/tests/ModuleRuntimeStandIn.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXProgramFile.h"
#include "framework/system/ZXUnyoType.h"
#include "framework/system/movements/ZBRiyosyaDataEnv.h"
#include "framework/system/movements/ZVRiyosyaDataSakusei.h"

#include "platform/office/tests/LibreOffice.h"
#include "platform/os/DocumentOpener.h"
#include "platform/office/CellReference.h"
#include "framework/forms/tests/LayoutCheck.h"

#include "platform/testing/FaultInjector.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/ScriptedModalService.h"

#include <QBuffer>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>
#include <QGroupBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <QDate>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using namespace recordstest;

// The folder the screenshots of shot() go to, under the scratch path. It is a namespace constant,
// so scratchPath runs while the program starts, before a test has set anything up. The folder
// itself is made by shot() when the first picture is saved.
const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/nrec67a"));

// Notes the workbooks that would open on the desktop.
class NotingOpener : public os::DocumentOpener {
public:
    // Reports that nothing was opened, so a caller that falls back on a text editor is told that
    // this failed and leaves no path in the list.
    bool openInTextEditor(const QString&) override { return false; }
    bool openDocument(const QString& path) override
    {
        // The path is kept and success reported, so the caller goes on as if the desktop had
        // opened the workbook. The file stays closed and the test can read it afterwards.
        opened << path;
        return true;
    }
    // The paths in the order they were opened. The preview test clears the list before each case,
    // so a size of 1 afterwards means that one click opened exactly one workbook.
    QStringList opened;
};

// Reads a cell of a sheet by its name, such as "E34" or "J7". The parsed row and column serve
// directly as list indexes, and the column is checked against the length of its own row, because
// rows may differ in length. A name that does not parse and a cell outside the sheet both give an
// empty string, so a comparison with a non-empty text fails instead of reading past the end.
QString cellOf(const QList<QStringList>& ARows, const QString& AName)
{
    const auto address = office::parseCellAddress(AName);
    if (!address || address->row >= ARows.size() || address->column >= ARows[address->row].size())
        return QString();
    return ARows[address->row][address->column];
}

// One entry of the record environment as environment() writes it: the kind of entry, the format
// kind of the records it applies to, the caption and the care-record items. The defaults let a
// test write just {60, "1"} for an entry without caption and items. The texts are UTF-8 literals.
struct TEnvEntry {
    int kind;
    const char* layout;
    const char* name = "";
    // Care-record item IDs. environment() puts them into the patient-state list for kind 70 and
    // into the care-given list for other kinds, and in both cases into the entry's general item
    // list as well.
    std::vector<int> items = {};
};

// The fixture runs once for each database engine. A test stores its rows with add(), environment()
// and the SQL helpers, then opens the screen with withScreen(), which hands the live form to a
// callback and closes it afterwards. What the screen did is read from the form, from the recorded
// messages and from the database. The history object and the scripted modal service are members,
// so they last over several openings within one test, together with what those openings left in
// them.
class EntryScreenTest : public zxtest::OnEngines<RecordsHost> {
protected:
    void SetUp() override
    {
        RecordsHost::SetUp();
        // A skip raised in the base set-up ends only that function, so it has to be asked for
        // here. Without the return the set-up would go on with a host that was not prepared.
        if (IsSkipped())
            return;
        installed.emplace(services);
        // The history gets a fresh key first and the recipient's values afterwards. User 101 and
        // environment version 1 match the keys that environment() and add() write. A record of
        // another version finds no environment, as the test with version 2 shows.
        rireki.OpenKeyAssign(nullptr);
        keyOf(*rireki.ZXOpenKey());
        rireki.ZXOpenKey()->ZXUserID()->SetNumber(101);
        rireki.ZXOpenKey()->ZXEnvVersion()->SetNumber(1);
    }

    void TearDown() override
    {
        // The services go before the host is taken down, in the reverse order of SetUp. After a
        // skipped set-up the optional is empty and the reset does nothing.
        installed.reset();
        RecordsHost::TearDown();
    }

    // A saved record of the recipient; the callback adjusts it before it is saved.
    void add(int eventID, TDateTime day, const char* status,
             const std::function<void(TZLKangoKiroku2&)>& adjust = {})
    {
        // The record comes with planned times of 10:00-11:00 and actual times of 10:05-11:05,
        // which the expectations of the tests rely on. A test that needs other times changes or
        // clears them in the callback.
        auto r = record(eventID, day, QString::fromUtf8(status));
        r->ZXOpenKey()->ZXEnvVersion()->SetNumber(1);
        if (adjust)
            adjust(*r);
        // A failed assertion leaves add() but not the test that called it: the failure is reported
        // and the test runs on without the record. The same holds for the other helpers that
        // assert, such as environment(), typeTime() and chooseEntry().
        ASSERT_TRUE(save(*r));
    }

    // The environment of task 3, version 1, of the layout kind with the entries.
    void environment(int yosiki, std::initializer_list<TEnvEntry> entries,
                     const std::function<void(TZBRiyosyaDataEnv&)>& more = {})
    {
        TZBRiyosyaDataEnv env;
        TZXOpenKey& key = *env.ZXOpenKey();
        // The key is filled without a recipient and the recipient is then cleared as well: the
        // environment belongs to the task and its version, not to a person.
        keyOf(key, QString());
        key.ZXRiyosyaID()->Clear();
        key.ZXEnvVersion()->SetNumber(1);
        key.ZXUserID()->SetNumber(101);
        // Loaded first, as the settings screen does, so that the save replaces the stored one.
        ASSERT_TRUE(env.LoadFromDB());
        // The stored entries and the new layout's settings are emptied after loading, so a second
        // call in the same test replaces the environment of the first instead of adding to it. The
        // tests that go from layout kind 2 to 1, or run through both in a loop, need this.
        env.RiyosyaDataSakuseiList->Clear();
        env.ZBKiroku2NewEnv->Clear();
        env.YosikiKbn->SetNumber(yosiki);
        for (const TEnvEntry& e : entries) {
            // ZXAdd makes the entry inside the list and returns it as the base type, so the cast
            // only gives access to its fields. The list keeps the entry.
            auto& entry = *zx::zx_cast<TZBRiyosyaDataSakusei>(env.RiyosyaDataSakuseiList->ZXAdd());
            entry.KankyoSyubetuID->SetNumber(e.kind);
            entry.SyosikiKbn->SetText(QString::fromUtf8(e.layout));
            entry.BikoDispName->SetText(QString::fromUtf8(e.name));
            for (int item : e.items) {
                TZXList& values = e.kind == 70 ? *entry.KanjyaJyotaiList : *entry.JissiKangoNaiyoList;
                // Each item goes in twice, once into the entry's general list and once into the
                // list of its kind. {70, "1", "", {21}} therefore puts 21 into
                // RiyosyaDataSakuseiCKList and KanjyaJyotaiList, and {80, "1", "", {23}} puts 23
                // into RiyosyaDataSakuseiCKList and JissiKangoNaiyoList.
                for (TZXList* list : {entry.RiyosyaDataSakuseiCKList, &values})
                    zx::zx_cast<TZBRiyosyaDataSakuseiCK>(list->ZXAdd())->CareKirokuKomokuID->SetNumber(item);
            }
        }
        // The callback runs once the entries are built, so it can reach them by their position, as
        // Items(0) for the first, and can set the fields of the new layout that TEnvEntry does not
        // carry.
        if (more)
            more(env);
        ASSERT_TRUE(inTransaction([&] { return env.SaveToDB(); }));
    }

    // Two institutions: 北病院 (1) with 佐藤 of 内科 (1) and 鈴木 of 外科 (2), both physician
    // 1, and 南医院 (2) with its only physician 田中 (5) of 小児科 (1).
    void institutions()
    {
        // Both physicians of the first institution carry the number 1 in different departments, so
        // a physician is told apart only by institution, department and number together. The rows
        // go in from the institution over the department to the physician.
        const char* const rows[] = {
            "insert into BASIC.医療機関マスタ (医療機関分類, 医療機関ＣＤ, 医療機関名, 医療機関名カナ) values ('病院', 1, '北病院', 'ｷﾀ')",
            "insert into BASIC.医療機関マスタ (医療機関分類, 医療機関ＣＤ, 医療機関名, 医療機関名カナ) values ('病院', 2, '南医院', 'ﾐﾅﾐ')",
            "insert into BASIC.診療科目マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 診療科目) values ('病院', 1, 1, '内科')",
            "insert into BASIC.診療科目マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 診療科目) values ('病院', 1, 2, '外科')",
            "insert into BASIC.診療科目マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 診療科目) values ('病院', 2, 1, '小児科')",
            "insert into BASIC.主治医マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 主治医ＣＤ, 氏名姓, 氏名名, 氏名姓カナ) "
            "values ('病院', 1, 1, 1, '佐藤', '一郎', 'ｻﾄｳ')",
            "insert into BASIC.主治医マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 主治医ＣＤ, 氏名姓, 氏名名, 氏名姓カナ) "
            "values ('病院', 1, 2, 1, '鈴木', '次郎', 'ｽｽﾞｷ')",
            "insert into BASIC.主治医マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 主治医ＣＤ, 氏名姓, 氏名名, 氏名姓カナ) "
            "values ('病院', 2, 1, 5, '田中', '三郎', 'ﾀﾅｶ')",
        };
        for (const char* row : rows)
            host.run(QString::fromUtf8(row));
    }

    void careRecord(int id, int item, int time, int day)
    {
        // The day is a day of May 2024 padded to two digits, so 10 becomes 2024/05/10. The time is
        // stored as an hhmm number: 1005 is 10:05, the start of the actual times that add() gives
        // a record.
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, "
                                "ケア記録項目ID, 記録時間) values (1, 2, 101, to_date('2024/05/%1','yyyy/mm/dd'), %2, '%3', %4, %5)")
                     .arg(day, 2, 10, QLatin1Char('0'))
                     .arg(id)
                     .arg(nursingtest::kRecipient)
                     .arg(item)
                     .arg(time));
    }

    // Care-record items "項目<id>" of text values (general item 600 + id).
    void textItems(std::initializer_list<int> AItems)
    {
        for (int item : AItems) {
            host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID) values (%1, 1)").arg(600 + item));
            // The marker %1 stands twice in the statement and a single arg() fills both places.
            // Item 21 is thus stored as "項目21" with general item 621.
            host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称) "
                                    "values (1, 2, %1, %2, '項目%1')")
                         .arg(item)
                         .arg(600 + item));
        }
    }

    // Opens the screen on the fixture's history and runs the callback while the screen is shown.
    // The strings are the caller's visit day, status, approval mode ("1" switches it on) and
    // visitor, in this order; a missing or empty one leaves its part out. The option is the call
    // option, 1 for the combined call. The objects carry the caller's record. showModal blocks
    // until the queued callback has ended, so locals captured by reference stay valid.
    void withScreen(const std::function<void(TfrmKangoKiroku2&)>& action, const QStringList& strings = {},
                    int option = 0, std::vector<TObject*> objects = {})
    {
        // A new parameter for each opening. It is a member rather than a local so that a callback
        // can read back what the screen returns in it, as the overlap test does with
        // ParamStrings2.
        param = std::make_unique<TZXShowParam>();
        param->ShowMode = 2;
        param->ParamStrings = strings;
        param->ParamValue = option;
        param->ParamObjects = std::move(objects);
        TfrmKangoKiroku2 form;
        // The form works on the fixture's own history and not on a copy. The pointers that
        // byEvent() returns are therefore the same records the form selects, and a change of the
        // history's key, such as a cleared recipient, is still there at the next opening of the
        // same test.
        form.ZXTarget = &rireki;
        form.ZXShowParam = param.get();
        // The action is queued before the form is shown, because showModal returns only after the
        // modal loop has ended. An assertion that fails inside the callback returns from the
        // callback alone, so the steps after it still run and the screen closes.
        modal.queueAction([&](ui::Form&) {
            form.resize(1180, 780);
            action(form);
            // The changed mark is taken off before the screen closes, so changes a test left
            // behind on purpose raise no question about saving. The cancel result then ends the
            // modal loop.
            form.ZXChangedClear();
            form.setModalResult(ui::mrCancel);
        });
        form.showModal();
    }

    // The texts of one column of the history list. Row 0 holds the headings, so the records start
    // at row 1 and end at the count of row objects, inclusive.
    static QStringList historyCells(TfrmKangoKiroku2& form, int col)
    {
        QStringList cells;
        TZXStringDataGrid& grid = form.sdgRirekiList->Grid();
        for (int row = 1; row <= form.sdgRirekiList->RowObjectCount(); ++row)
            cells << grid.Cells(col, row);
        return cells;
    }

    // Tells whether the tab is offered in the tab bar. That is independent of which page is open,
    // so the tests can ask for several tabs without switching to them.
    static bool tabShown(TfrmKangoKiroku2& form, QWidget* tab)
    {
        return form.pgcKiroku->isTabVisible(form.pgcKiroku->indexOf(tab));
    }

    static QString tabText(TfrmKangoKiroku2& form, QWidget* tab)
    {
        return form.pgcKiroku->tabText(form.pgcKiroku->indexOf(tab));
    }

    // Moves the grid's row and then has the list select it, the two steps that make the row's
    // record the form's selected one. Rows count from 1, as RowOf() gives them.
    static void selectRow(TfrmKangoKiroku2& form, int row)
    {
        form.sdgRirekiList->Grid().SetRow(row);
        form.sdgRirekiList->SelectCurrentRow();
    }

    // Chooses the hour and the minute of "hhmm" in the time edit's lists.
    static void typeTime(TZXTimeEdit* edit, const QString& text)
    {
        // "1130" is split into "11" for the hour list and "30" for the minute list. The hour is
        // chosen first, so for a moment the edit holds the new hour with the old minute.
        const std::pair<QComboBox*, QString> parts[] = {{edit->Hour(), text.left(2)}, {edit->Minute(), text.mid(2, 2)}};
        for (const auto& [list, item] : parts) {
            // The text must stand in the list exactly, with its leading zero. A missing one gives
            // -1 and ends the helper with a failure, because setting the index to -1 would empty
            // the choice.
            const int index = list->findText(item);
            ASSERT_GE(index, 0) << item.toStdString();
            list->setCurrentIndex(index);
            // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the
            // user. It is emitted by hand so that code listening for the user's choice runs as it
            // would after a click.
            emit list->activated(index);
        }
    }

    static QString shownTime(TZXTimeEdit* edit)
    {
        // The hour and the minute joined without a separator, so 10:05 reads "1005". Two empty
        // lists give an empty string, which the status test uses for a cleared range.
        return edit->Hour()->currentText() + edit->Minute()->currentText();
    }

    // The listed record of the event ID.
    TZLKangoKiroku2* byEvent(int eventID) const
    {
        // Searches the history that is currently loaded, so the tests call it from within the
        // screen's action. It returns the first record with the event ID, or null when none is
        // listed. The history keeps the record; the caller gets a plain pointer.
        for (int index = 0; index < rireki.Kiroku2RirekiList->Count(); ++index)
            if (TZLKangoKiroku2* r = rireki.Rireki(index); r->ZXOpenKey()->ZXEventID()->Number() == eventID)
                return r;
        return nullptr;
    }

    QStringList messageTexts()
    {
        // Questions and plain messages are recorded alike, in the order they came, and stay until
        // they are cleared. A test therefore clears the messages before the click it looks at, so
        // that the list compares with exactly what that click raised.
        QStringList texts;
        for (const ui::Message& m : host.messages().messages())
            texts << m.text;
        return texts;
    }

    void shot(QWidget& form, const QString& name)
    {
        // The picture is for looking at and is compared with nothing. The result of save() is not
        // checked, so a picture that cannot be written does not fail the test.
        QDir().mkpath(kShots);
        form.grab().save(kShots + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    // Declared before the scope that installs it, since members are destroyed in reverse order:
    // the installation ends before the services do.
    HostCoreServices services;
    // Optional because SetUp may end early for a skipped test, and so that TearDown can end the
    // installation ahead of the host.
    std::optional<zx::ScopedCoreServices> installed;
    // The history the screen works on. It outlives each form, and a test that clears or changes
    // its key has to expect that state at its next opening.
    TZLKangoKiroku2Rireki rireki;
    std::unique_ptr<TZXShowParam> param;
    // Modal forms run through this service, which executes one queued action for a form that is
    // shown. An action queued from inside a running action serves the next form, for instance a
    // dialog opened by a button. shownForms() counts the screen itself too.
    ui::ScriptedModalService modal;
    // Puts the scripted service in place for the whole life of the fixture. It refers to modal and
    // is therefore declared after it.
    ui::ScopedModalService modalScope{modal};
};

TEST_P(EntryScreenTest, TheHistoryListsTheRecipientsRecordsWithTheirTimesAndStatus)
{
    add(1, ymd(2024, 5, 10), "2");
    add(2, ymd(2024, 5, 12), "3");
    // The unplanned visit has no planned times, and the next record shares its day but belongs to
    // another recipient. Its absence from the list shows that the history goes by recipient and
    // not by day.
    add(3, ymd(2024, 5, 14), "4", [](TZLKangoKiroku2& r) { r.HomonTimeRangeY->Clear(); });
    add(4, ymd(2024, 5, 14), "2", [](TZLKangoKiroku2& r) {
        r.ZXOpenKey()->ZXRiyosyaID()->SetText(kRecipient2);
    });
    withScreen([&](TfrmKangoKiroku2& form) {
        ASSERT_EQ(form.sdgRirekiList->RowObjectCount(), 3) << "the other recipient's record is not listed";
        QStringList statuses = historyCells(form, 2);
        // The symbols are sorted because this test does not fix the order of the rows. By code
        // point × comes before ○ and ○ before 外.
        statuses.sort();
        EXPECT_EQ(statuses, (QStringList{"×", "○", "外"}));
        for (int row = 1; row <= 3; ++row) {
            const auto* r = zx::zx_cast<TZLKangoKiroku2>(form.sdgRirekiList->GetRowObject(row));
            ASSERT_NE(r, nullptr);
            const QString date = r->HomonDate->WarekiShortString();
            const QString status = r->ServiceStatus->Text();
            // What a row shows follows the status and not just what is stored. The cancelled
            // record still holds its actual times of 10:05-11:05, yet its cell names the planned
            // ones alone; the done record shows both and the unplanned one the actual ones.
            const QString expected = status == QStringLiteral("2")   ? date + "\r\n【予】10:00-11:00\r\n【実】10:05-11:05"
                                     : status == QStringLiteral("3") ? date + "\r\n【予】10:00-11:00"
                                                                     : date + "\r\n【実】10:05-11:05";
            EXPECT_EQ(form.sdgRirekiList->Grid().Cells(1, row), expected) << status.toStdString();
        }
        EXPECT_EQ(form.sdgRirekiList->Grid().Cells(2, 0), QStringLiteral("実施\r\n状況"));
        // Without a caller's record the first row is selected and shown.
        ASSERT_NE(form.Selected(), nullptr);
        EXPECT_EQ(form.Selected(), form.sdgRirekiList->GetRowObject(1));
        // The start edit shows the actual 10:05 and not the planned 10:00. The label beside it
        // counts the minutes from 10:05 to 11:05, which are 60.
        EXPECT_EQ(shownTime(form.dtpHomonTimeRange->FromEdit()),
                  QStringLiteral("1005"));
        EXPECT_EQ(form.lblHomonTimeRange->text(), QStringLiteral("（60分）"));
    });
}

TEST_P(EntryScreenTest, ARecordWithoutFormatKindIsOfFormatOneAndWithoutStateRegistered)
{
    add(1, ymd(2024, 5, 10), "2", [](TZLKangoKiroku2& r) {
        r.SyosikiKbn->Clear();
        r.TourokuJyokyo()->Clear();
    });
    // Makes sure that the empty state really reached the database. If the save had filled it in,
    // the checks below would pass without the loading having supplied anything.
    ASSERT_EQ(value(QStringLiteral("select count(*) from GROUPWARE.REイベント記録 where 登録状況 is null")), QStringLiteral("1"));
    withScreen([&](TfrmKangoKiroku2& form) {
        TZLKangoKiroku2* r = form.Selected();
        ASSERT_NE(r, nullptr);
        // Both values are supplied while the record is loaded: format kind 1 and state 3, which
        // the state choice shows as "本登録".
        EXPECT_EQ(r->SyosikiKbn->Text(), QStringLiteral("1"));
        EXPECT_EQ(r->TourokuJyokyo()->Number(), 3);
        EXPECT_EQ(form.cboRegistStateEdit->GetSelText(), QStringLiteral("本登録"));
    });
}

TEST_P(EntryScreenTest, TheCallersRecordIsSelectedAndAReferenceDateWinsOverIt)
{
    add(1, ymd(2024, 5, 10), "2");
    add(2, ymd(2024, 5, 12), "2");
    add(3, ymd(2024, 5, 14), "2");
    TZLKangoKiroku2 caller;
    // The caller's record is a fresh object that carries a key and a date and no content. Record 2
    // is neither the first nor the last of the three, so selecting it cannot come from a default.
    eventKeyOf(*caller.ZXOpenKey(), 2);
    caller.ZXOpenKey()->ZXEventDate()->SetDate(ymd(2024, 5, 12));
    withScreen(
        [&](TfrmKangoKiroku2& form) {
            ASSERT_NE(form.Selected(), nullptr);
            EXPECT_EQ(form.Selected()->ZXOpenKey()->ZXEventID()->Number(), 2);
        },
        {}, 0, {&caller});

    // The history's own key names record 3: its visit date is the reference date, which
    // with a range of 0 days lists that day only.
    rireki.ZXOpenKey()->ZXEventDate()->SetDate(ymd(2024, 5, 14));
    // The event ID completes the key. No caller's record and no strings are handed over this time,
    // so the date and the selection have to come from the history's own key.
    rireki.ZXOpenKey()->ZXEventID()->SetNumber(3);
    rireki.CRegistDateKbn->SetText(QStringLiteral("30"));
    withScreen([&](TfrmKangoKiroku2& form) {
        EXPECT_EQ(rireki.CKijyunDate->Date(), ymd(2024, 5, 14));
        ASSERT_NE(form.Selected(), nullptr);
        EXPECT_EQ(form.Selected()->ZXOpenKey()->ZXEventID()->Number(), 3);
    });
    // A visit date handed over as the first string wins over the key's record.
    rireki.CKijyunDate->Clear();
    // The previous opening had left the 14th in the reference date of the same history, which is
    // why it is emptied first. The key still names record 3 of the 14th, so the 12th can only have
    // come from the string.
    withScreen([&](TfrmKangoKiroku2& form) { EXPECT_EQ(rireki.CKijyunDate->Date(), ymd(2024, 5, 12)); },
               {QStringLiteral("2024/05/12")});
}

TEST_P(EntryScreenTest, TheOldLayoutShowsTheEnvironmentsTabsWithTheirCaptions)
{
    // The kinds 40, 41 and 43 belong to the first, second and fourth input-item tab, so the third
    // stays hidden for want of an entry. The fourth has an entry, but one of format kind 2, while
    // the record is of kind 1. Kind 70 brings the patient-state tab and kind 60 the next-visit
    // group.
    environment(1, {{40, "1", "観察項目その一二三四"},
                    {41, "1", "観察項目その一二三四A"},
                    {43, "2", "別様式"},
                    {70, "1", "", {21}},
                    {60, "1"}});
    add(1, ymd(2024, 5, 10), "2");
    withScreen([&](TfrmKangoKiroku2& form) {
        ASSERT_NE(form.Selected(), nullptr);
        EXPECT_FALSE(form.IsNewLayout());
        EXPECT_TRUE(tabShown(form, form.tabBiko[0]));
        // The caption limit lies at ten characters. "観察項目その一二三四" has exactly ten and stays whole;
        // with the added "A" it has eleven and is cut after the tenth, with "…" in place of the
        // rest.
        EXPECT_EQ(tabText(form, form.tabBiko[0]), QStringLiteral("観察項目その一二三四"));
        EXPECT_TRUE(tabShown(form, form.tabBiko[1]));
        EXPECT_EQ(tabText(form, form.tabBiko[1]), QStringLiteral("観察項目その一二三四…"));
        EXPECT_FALSE(tabShown(form, form.tabBiko[2]));
        EXPECT_FALSE(tabShown(form, form.tabBiko[3])) << "an entry of format 2 is not this record's";
        EXPECT_TRUE(tabShown(form, form.tabKanjyaJyotai));
        EXPECT_FALSE(tabShown(form, form.tabJissiNaiyo));
        for (QWidget* tab : {form.tabBaital, form.tabSoap, form.tabJissiKangoNaiyo})
            EXPECT_FALSE(tabShown(form, tab));
        EXPECT_TRUE(form.grpNextHomon->isVisibleTo(&form));
        EXPECT_NE(form.KanjyaJyotaiEntry(), nullptr);
        // The environment has no entry of kind 80, so there is no care-given entry, in line with
        // the hidden tabJissiNaiyo above.
        EXPECT_EQ(form.JissiKangoNaiyoEntry(), nullptr);
        // isHidden asks for the label's own flag, so the answer does not depend on the page that
        // is open.
        EXPECT_TRUE(form.lblFaceHandan->isHidden());
        form.pgcKiroku->setCurrentWidget(form.tabKihon);
        shot(form, QStringLiteral("entry-old-layout"));
    });
}

TEST_P(EntryScreenTest, TheNewLayoutFollowsTheEnvironmentOrTheCombinedCall)
{
    // Layout kind 2 opens the new layout. Its own three tabs replace the tabs of the old one, so
    // the entry of kind 40 brings no input-item tab here. Without an entry of kind 60 the
    // next-visit group is missing too.
    environment(2, {{40, "1", "観察"}, {80, "1", "", {23}}});
    add(1, ymd(2024, 5, 10), "2", [](TZLKangoKiroku2& r) {
        r.IsSetSOAP->SetValue(true);
        r.Biko->SetText(QStringLiteral("S: 息苦しさなし"));
        r.Biko2->SetText(QStringLiteral("備考の一行"));
    });
    withScreen([&](TfrmKangoKiroku2& form) {
        ASSERT_NE(form.Selected(), nullptr);
        EXPECT_TRUE(form.IsNewLayout());
        for (QWidget* tab : {form.tabBaital, form.tabSoap, form.tabJissiKangoNaiyo})
            EXPECT_TRUE(tabShown(form, tab));
        for (QWidget* tab : {form.tabKanjyaJyotai, form.tabJissiNaiyo, form.tabBiko[0]})
            EXPECT_FALSE(tabShown(form, tab));
        EXPECT_NE(form.JissiKangoNaiyoEntry(), nullptr);
        EXPECT_FALSE(form.grpNextHomon->isVisibleTo(&form)) << "no next-visit entry";
        EXPECT_TRUE(form.lblFaceHandan->isHidden()) << "face judgement only with the combined call";
        form.pgcKiroku->setCurrentWidget(form.tabSoap);
        // The two input items that the old layout keeps on separate tabs both stand on the SOAP
        // page here: Biko in the first edit and Biko2 in the second.
        EXPECT_EQ(form.edtBiko1_P1->GetDataText(), QStringLiteral("S: 息苦しさなし"));
        EXPECT_EQ(form.edtBiko2_P1->GetDataText(), QStringLiteral("備考の一行"));
        shot(form, QStringLiteral("entry-new-layout"));
        form.pgcKiroku->setCurrentWidget(form.tabKihon);
        shot(form, QStringLiteral("entry-new-layout-basic"));
    });
    // An environment of the old layout kind still opens in the new one with call option 1,
    // and shows the face judgement.
    environment(1, {{40, "1", "観察"}});
    withScreen(
        [&](TfrmKangoKiroku2& form) {
            // The layout is new although the stored kind is 1, so the call option alone is enough.
            // The first opening of this test shows the other way: the environment's kind 2 without
            // the option.
            EXPECT_TRUE(form.IsNewLayout());
            EXPECT_FALSE(tabShown(form, form.tabBiko[0]));
            EXPECT_FALSE(form.lblFaceHandan->isHidden());
        },
        {}, 1);
}

TEST_P(EntryScreenTest, TheValueGridsOpenTheValueDialogWithTheirEntrysConditionsAndLayout)
{
    const struct {
        int yosiki;
        // A pointer to member names the grid before a form exists; the form of each case resolves
        // it. The patientState flag beside it says which of the two environment entries the grid
        // belongs to.
        TZXMultiGrid* TfrmKangoKiroku2::*grid;
        bool patientState;
        // The strings the value dialog should be opened with. The old layout passes an empty one
        // followed by "1", the new layout the single string "2".
        QStringList strings;
        bool note;
    } cases[] = {
        {1, &TfrmKangoKiroku2::sdgKanjyaJyotai, true, {QString(), QStringLiteral("1")}, true},
        {1, &TfrmKangoKiroku2::sdgJissiKangoNaiyo, false, {QString(), QStringLiteral("1")}, true},
        {2, &TfrmKangoKiroku2::sdgKanjyaJyotai_P1, true, {QStringLiteral("2")}, false},
    };
    add(1, ymd(2024, 5, 10), "2");
    for (const auto& c : cases) {
        // The trace combines both columns into a number: 11 and 10 for the two grids of the old
        // layout, 21 for the grid of the new one.
        SCOPED_TRACE(c.yosiki * 10 + int(c.patientState));
        environment(c.yosiki, {{70, "1", "", {21}}, {80, "1", "", {23}}});
        withScreen([&](TfrmKangoKiroku2& form) {
            ASSERT_NE(form.Selected(), nullptr);
            const TZBRiyosyaDataSakusei* entry = c.patientState ? form.KanjyaJyotaiEntry() : form.JissiKangoNaiyoEntry();
            ASSERT_NE(entry, nullptr);
            bool opened = false;
            QStringList strings;
            std::vector<TObject*> objects;
            // Starts as the opposite of what is expected, so that the last check cannot pass by
            // chance when the dialog never set the value.
            bool note = !c.note;
            modal.queueAction([&](ui::Form& AForm) {
                // The pointer form of dynamic_cast gives null for a form of another class. The
                // test then reports a failure instead of throwing, and the result set below closes
                // the form in either case, so the modal loop cannot hang.
                auto* dialog = dynamic_cast<TfrmKanjyaJyotai*>(&AForm);
                opened = dialog != nullptr;
                if (dialog != nullptr) {
                    strings = dialog->ZXShowParam->ParamStrings;
                    objects = dialog->ZXShowParam->ParamObjects;
                    note = dialog->edtTokki->isVisibleTo(dialog);
                }
                AForm.setModalResult(ui::mrCancel);
            });
            (form.*c.grid)->BtnClick(mbNew);
            ASSERT_TRUE(opened);
            EXPECT_EQ(strings, c.strings);
            ASSERT_EQ(objects.size(), 2u);
            // The pointers are compared, so the dialog has to get the entry's own condition list
            // and not a copy of it. Of the second object the test asks only that it is there.
            EXPECT_EQ(objects[0], c.patientState ? entry->KanjyaJyotaiList : entry->JissiKangoNaiyoList);
            EXPECT_NE(objects[1], nullptr);
            EXPECT_EQ(note, c.note);
        });
    }
}

TEST_P(EntryScreenTest, CareGivenChoicesJoinWithinTheLimitOfTheCallOptionAndAreNeverOfferedTwice)
{
    constexpr int kNaiyoItem = 310;
    host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分) values (710, 11, 1)"));
    // Entry n gets the ID 100 + n, the name "清拭n" and the place n, so 1 to 26 give the IDs 101 to
    // 126. One arg() fills both places of %2. 26 entries are enough to go beyond the larger limit
    // of 24.
    for (int entry = 1; entry <= 26; ++entry)
        host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目リスト内容 (汎用項目ID, 汎用項目リストID, 汎用項目リスト名, 順位) "
                                "values (710, %1, '清拭%2', %2)")
                     .arg(100 + entry)
                     .arg(entry));
    host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, "
                            "ケア記録分類ID, 順位) values (1, 2, %1, 710, '実施内容', 3, 1)")
                 .arg(kNaiyoItem));
    // The item stands both in the care-given entry and in the new layout's own setting. The tests
    // with option 0 and option 1 therefore offer the same 26 choices.
    environment(2, {{80, "1", "", {kNaiyoItem}}},
                [](TZBRiyosyaDataEnv& env) { env.ZBKiroku2NewEnv->CKKomokuID_JissiNaiyo->SetNumber(kNaiyoItem); });
    add(1, ymd(2024, 5, 10), "2");
    const auto offered = [](TfrmKangoKiroku2& form) {
        QStringList names;
        for (int i = 0; i < form.sdgSelJissiKangoNaiyo_P1->count(); ++i)
            names << form.sdgSelJissiKangoNaiyo_P1->item(i)->text();
        return names;
    };
    // Ticks the first choices and presses "←"; without ticks the current choice is added.
    const auto addChoices = [&](TfrmKangoKiroku2& form, int ticks) {
        // The messages are cleared first, so the returned text belongs to this press alone. An
        // empty result means that the press raised no message.
        host.messages().clear();
        // Entries that were added leave the list of choices, so ticking from the top again takes
        // the next ones. After a batch of ten the first item offered is the eleventh entry.
        for (int i = 0; i < ticks; ++i)
            form.sdgSelJissiKangoNaiyo_P1->item(i)->setCheckState(Qt::Checked);
        if (ticks == 0)
            form.sdgSelJissiKangoNaiyo_P1->setCurrentRow(0);
        form.btnAddJissiNaiyo->click();
        return host.messages().messages().empty() ? QString() : host.messages().lastMessage().text;
    };
    const QString limit15 = QStringLiteral("設定できる実施内容は15項目までです");
    const QString limit24 = QStringLiteral("設定できる実施内容は24項目までです");
    // With option 1 the limit is 15, without it 24. 14 held and 3 ticked make 17: refused under
    // the first limit, taken under the second. 15 held and one more make 16, with the same
    // difference. 24 and one more exceed the larger limit as well. 13 and 2 make exactly 15, which
    // is still allowed.
    const struct {
        int option;
        int held;
        int ticks;
        QString refusal;
    } cases[] = {
        {1, 14, 3, limit15}, {0, 14, 3, QString()}, {1, 15, 0, limit15}, {0, 15, 0, QString()},
        {0, 24, 0, limit24}, {1, 13, 2, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("option %1, %2 held, %3 ticked").arg(c.option).arg(c.held).arg(c.ticks).toStdString());
        // Nothing is saved in these openings, so each case starts from the stored record without
        // any care given.
        withScreen(
            [&](TfrmKangoKiroku2& form) {
                TZLKangoKiroku2* record = form.Selected();
                ASSERT_NE(record, nullptr);
                ASSERT_TRUE(form.IsNewLayout());
                ASSERT_EQ(form.sdgSelJissiKangoNaiyo_P1->count(), 26);
                // Held entries come in batches the limit allows.
                for (int held = 0; held < c.held;) {
                    // For 24 held entries the batches are 10, 10 and 4. Each batch has to go in
                    // without a message, or the case would start from a wrong number.
                    const int batch = std::min(10, c.held - held);
                    ASSERT_EQ(addChoices(form, batch), QString());
                    held += batch;
                }
                ASSERT_EQ(record->JissiKangoNaiyoList->Count(), c.held);
                EXPECT_EQ(addChoices(form, c.ticks), c.refusal);
                // A refusal takes none of the ticked choices, not even those that would still fit:
                // 14 held and 3 ticked under the limit of 15 stay at 14. Without ticks one press
                // adds the current choice, hence at least 1.
                const int added = c.refusal.isEmpty() ? std::max(1, c.ticks) : 0;
                EXPECT_EQ(record->JissiKangoNaiyoList->Count(), c.held + added);
                // What the list holds is never offered, whatever the search text.
                const QStringList names = offered(form);
                // The choices and the held entries together stay at 26. With 14 held and 3 added,
                // 9 are left to choose from.
                EXPECT_EQ(names.size(), 26 - c.held - added);
                // The search goes by the beginning of the name, so "清拭1" also finds 清拭10 to 清拭19
                // as far as they are not held. 清拭1 itself is held and must not come back through
                // the search.
                form.edtJissiNaiyo->setText(QStringLiteral("清拭1"));
                for (const QString& name : offered(form))
                    EXPECT_TRUE(name.startsWith(QStringLiteral("清拭1")));
                const auto* first = zx::zx_cast<TZVRiyosyaCareKiroku>(record->JissiKangoNaiyoList->Items(0));
                ASSERT_NE(first, nullptr);
                // The value kept in the record is the ID of the chosen entry, 101, and not its
                // name. The item ID beside it says which care-record item the value belongs to.
                EXPECT_EQ(first->ValueText()->Text(), QStringLiteral("101"));
                EXPECT_EQ(first->CareKirokuKomokuID->Number(), kNaiyoItem);
                EXPECT_FALSE(offered(form).contains(QStringLiteral("清拭1")));
                form.edtJissiNaiyo->clear();
            },
            {}, c.option);
    }
    // "→" gives the selected entry back to the choices; nothing selected is refused.
    withScreen([&](TfrmKangoKiroku2& form) {
        TZLKangoKiroku2* record = form.Selected();
        ASSERT_NE(record, nullptr);
        host.messages().clear();
        // At this point no entry is held and none is selected, so the button answers with a
        // message in place of a removal.
        form.btnDelJissiNaiyo->click();
        EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("実施内容を選択してください"));
        ASSERT_EQ(addChoices(form, 2), QString());
        // Selects the held entry by its object. Taking away the first of two, ID 101, leaves ID
        // 102 in the record, and 清拭1 is offered again while 清拭2 stays held.
        form.sdgJissiKangoNaiyo_P1->SetZXSelClass(0, record->JissiKangoNaiyoList->Items(0));
        form.btnDelJissiNaiyo->click();
        ASSERT_EQ(record->JissiKangoNaiyoList->Count(), 1);
        EXPECT_EQ(zx::zx_cast<TZVRiyosyaCareKiroku>(record->JissiKangoNaiyoList->Items(0))->ValueText()->Text(),
                  QStringLiteral("102"));
        EXPECT_TRUE(offered(form).contains(QStringLiteral("清拭1")));
        EXPECT_FALSE(offered(form).contains(QStringLiteral("清拭2")));
        form.pgcKiroku->setCurrentWidget(form.tabJissiKangoNaiyo);
        shot(form, QStringLiteral("entry-new-layout-care-given"));
    });
}

TEST_P(EntryScreenTest, TheCareGivenEntriesAreAddedAndMaintainedThroughTheGeneralItemModule)
{
    constexpr int kNaiyoItem = 310;
    host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分) values (710, 11, 1)"));
    for (int entry = 1; entry <= 2; ++entry)
        host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目リスト内容 (汎用項目ID, 汎用項目リストID, 汎用項目リスト名, 順位) "
                                "values (710, %1, '清拭%2', %2)")
                     .arg(100 + entry)
                     .arg(entry));
    host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, "
                            "ケア記録分類ID, 順位) values (1, 2, %1, 710, '実施内容', 3, 1)")
                 .arg(kNaiyoItem));
    environment(2, {{80, "1", "", {kNaiyoItem}}},
                [](TZBRiyosyaDataEnv& env) { env.ZBKiroku2NewEnv->CKKomokuID_JissiNaiyo->SetNumber(kNaiyoItem); });
    add(1, ymd(2024, 5, 10), "2");
    // The module stand-in records how it was shown and hands back the item with one more
    // entry, numbered after the entries it was given, and that entry to choose; it
    // refuses a second "新規追加".
    QStringList calls;
    // Counts the entries handed back so far. It numbers the next one and decides whether a further
    // "新規追加" is refused.
    int added = 0;
    const auto screen = [&](TZXHanyoMasterCall& ACall) {
        // Each call is written down as one line, with the number of entries the item held at that
        // moment. The expected lines at the end show that entries added before are handed on to
        // the next call.
        calls << QStringLiteral("%1 form%2 option%3 mode%4 entries%5 strings=%6")
                     .arg(ACall.Module)
                     .arg(ACall.FormIndex)
                     .arg(ACall.Mode)
                     .arg(ACall.ShowMode)
                     .arg(ACall.HanyoKomoku->HanyoKomokuListNaiyoList()->Count())
                     .arg(ACall.Texts.join(u','));
        ACall.Loaded = true;
        // Form 1 is the "新規追加" and form 2 the "マスタ管理". The first press finds added at 0 and is
        // confirmed with result 1. The second is form 2 and is confirmed whatever the count. The
        // third is form 1 again with added at 2 and gets result 2, which returns neither item nor
        // ID.
        ACall.Result = ACall.FormIndex == 1 && added > 0 ? 2 : 1;
        if (ACall.Result != 1)
            return;
        // The counter is raised before it is used, so the IDs are 201 and 202 and the names 新項目1
        // and 新項目2.
        const int id = 200 + ++added;
        ACall.Returned = std::make_unique<TZXHanyoKomoku>();
        // The returned item is a copy of the one handed in with an entry added to it, so the
        // screen's own item stays as it was until the screen takes the result over.
        ACall.Returned->Assign(ACall.HanyoKomoku);
        auto* entry = static_cast<TZXHanyoKomokuListNaiyo*>(ACall.Returned->HanyoKomokuListNaiyoList()->ZXAdd());
        entry->HanyoKomokuListID()->SetNumber(id);
        entry->HanyoKomokuListName()->SetText(QStringLiteral("新項目%1").arg(added));
        // Names the entry the screen should make current. The screen is expected to select it
        // after it has renewed its choices.
        ACall.IDs = {QString::number(id)};
    };
    withScreen([&](TfrmKangoKiroku2& form) {
        ASSERT_NE(form.Selected(), nullptr);
        ASSERT_TRUE(form.IsNewLayout());
        // Replaces the call of the general item module for this form alone. The function writes to
        // calls and added, which are declared outside the screen and so outlive it.
        form.HanyoMasterScreen = screen;
        const auto offered = [&form] {
            QStringList names;
            for (int i = 0; i < form.sdgSelJissiKangoNaiyo_P1->count(); ++i)
                names << form.sdgSelJissiKangoNaiyo_P1->item(i)->text();
            return names;
        };
        const auto current = [&form] {
            const QListWidgetItem* item = form.sdgSelJissiKangoNaiyo_P1->currentItem();
            return item != nullptr ? item->text() : QString();
        };
        EXPECT_EQ(form.btnAdd->text(), QStringLiteral("新規追加"));
        EXPECT_EQ(form.btnHanyoMaster->text(), QStringLiteral("マスタ管理"));
        form.btnAdd->click();
        EXPECT_EQ(offered(), (QStringList{QStringLiteral("清拭1"), QStringLiteral("清拭2"), QStringLiteral("新項目1")}));
        EXPECT_EQ(current(), QStringLiteral("新項目1"));
        // The first choice is made current because the maintenance passes the current entry on:
        // the second recorded call has strings=101.
        form.sdgSelJissiKangoNaiyo_P1->setCurrentRow(0);
        form.btnHanyoMaster->click();
        EXPECT_EQ(offered().size(), 4);
        EXPECT_EQ(current(), QStringLiteral("新項目2"));
        // A "新規追加" the module does not confirm changes nothing.
        form.btnAdd->click();
        EXPECT_EQ(offered().size(), 4);
    });
    // The module gets 2, then 3, then 4 entries, the item as it stands after the earlier calls.
    // The add calls carry no ID, the maintenance call that of the chosen entry.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("日常業務支援\\ZB99950 form1 option1 mode1 entries2 strings="),
                                  QStringLiteral("日常業務支援\\ZB99950 form2 option1 mode2 entries3 strings=101"),
                                  QStringLiteral("日常業務支援\\ZB99950 form1 option1 mode1 entries4 strings=")}));
}

TEST_P(EntryScreenTest, VisitsFromApril2020ShowTheQualificationsAndMoveTheVisitorSelectors)
{
    // The first two records lie on both sides of the change, 31 March and 1 April 2020, and share
    // content kind 12, so what differs between them comes from the date. The third lies after the
    // change with kind 50, which tells the GAF fields apart from the qualifications.
    add(1, ymd(2020, 3, 31), "2", [](TZLKangoKiroku2& r) { r.KaigoNaiyoKbn->SetNumber(12); });
    add(2, ymd(2020, 4, 1), "2", [](TZLKangoKiroku2& r) { r.KaigoNaiyoKbn->SetNumber(12); });
    add(3, ymd(2020, 4, 2), "2", [](TZLKangoKiroku2& r) { r.KaigoNaiyoKbn->SetNumber(50); });
    withScreen([&](TfrmKangoKiroku2& form) {
        const struct {
            // The expected state by record: before the change neither the qualifications nor the
            // GAF fields show and the visitor selectors sit at 31. From 1 April the qualifications
            // show and the selectors move up to 15, while the GAF fields show for kind 12 and not
            // for kind 50.
            int eventID;
            bool qualifications;
            bool gaf;
            int top;
        } cases[] = {{1, false, false, 31}, {2, true, true, 15}, {3, true, false, 15}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.eventID);
            TZLKangoKiroku2* r = byEvent(c.eventID);
            ASSERT_NE(r, nullptr);
            // All three cases run in the same opening, so each one also proves that the state of
            // the record before is taken back, as for the GAF fields from the second to the third.
            selectRow(form, form.sdgRirekiList->RowOf(r));
            ASSERT_EQ(form.Selected(), r);
            EXPECT_EQ(form.cboHokokuSakuseisyaSikakuID->ZXVisible(), c.qualifications);
            EXPECT_EQ(form.cboHokokuSakuseisyaSikakuID2->ZXVisible(), c.qualifications);
            EXPECT_EQ(form.dtpGaf->ZXVisible(), c.gaf) << "old layout";
            EXPECT_EQ(form.dtpGafHanteiAtai->ZXVisible(), c.gaf);
            EXPECT_EQ(form.selMainHomonsyaID->y(), c.top);
            EXPECT_EQ(form.selSubHomonsyaID->y(), c.top);
        }
    });
}

TEST_P(EntryScreenTest, AChangedStatusMovesTheTimesBetweenThePlannedAndTheActualRange)
{
    const struct {
        const char* from;
        const char* to;
        const char* planned; // after the change
        const char* actual;
        bool travelKept;
    } cases[] = {
        {"1", "2", "10:00-11:00", "10:00-11:00", false},
        {"2", "1", "10:00-11:00", "", false},
        {"2", "3", "10:00-11:00", "", false},
        {"2", "4", "", "10:05-11:05", true},
        {"4", "2", "10:05-11:05", "10:05-11:05", true},
        {"4", "1", "10:05-11:05", "", false},
        {"4", "3", "10:05-11:05", "10:05-11:05", true},
        {"3", "4", "", "10:00-11:00", false},
    };
    const QString labels[] = {QStringLiteral("予定"), QStringLiteral("実施"), QStringLiteral("ｷｬﾝｾﾙ"),
                              QStringLiteral("予定外")};
    int eventID = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        // The history should list just the record of this case. The statement empties the table of
        // the records and leaves their events, so the event ID goes up from case to case instead
        // of being used again.
        host.run(QStringLiteral("delete from KANGO.HK訪問看護記録書2"));
        // Planned and cancelled visits are stored without actual times. Done and unplanned ones
        // keep them and get a travel time of 15 minutes, so the table can tell whether it
        // survives.
        const bool plannedKind = *c.from == '1' || *c.from == '3';
        add(++eventID, ymd(2024, 5, 10), c.from, [&](TZLKangoKiroku2& r) {
            if (plannedKind)
                r.HomonTimeRange->Clear();
            else
                r.IdoTime->SetTime(QStringLiteral("0015"));
            r.Homonsaki->SetText(QStringLiteral("1"));
        });
        withScreen([&](TfrmKangoKiroku2& form) {
            TZLKangoKiroku2* r = form.Selected();
            ASSERT_NE(r, nullptr);
            // The status digits '1' to '4' map to the places 0 to 3 of the captions by subtracting
            // '1'.
            const QString wanted = labels[*c.to - '1'];
            QRadioButton* choice = nullptr;
            // The button is found by its caption among the children of the group and clicked, so
            // the change runs through the group's own handling and not through the record.
            for (QRadioButton* b : form.rgServiceStatus->findChildren<QRadioButton*>())
                if (b->text() == wanted)
                    choice = b;
            ASSERT_NE(choice, nullptr);
            choice->click();
            EXPECT_EQ(r->ServiceStatus->Text(), QString::fromUtf8(c.to));
            // An empty range is turned into an empty string, so it can be compared with the "" of
            // the table without asking for its text.
            const auto shown = [](const TZXTimeRange& range) { return range.IsNull() ? QString() : range.GetShortText(); };
            EXPECT_EQ(shown(*r->HomonTimeRangeY), QString::fromUtf8(c.planned));
            EXPECT_EQ(shown(*r->HomonTimeRange), QString::fromUtf8(c.actual));
            EXPECT_EQ(!r->IdoTime->IsNull(), c.travelKept);
            // The planned times can be entered unless the visit is unplanned. The actual times can
            // be entered for done and unplanned visits; a cancelled one keeps them locked even
            // where it still shows some.
            EXPECT_EQ(form.dtpHomonTimeRangeY->ZXEnabled(), *c.to != '4');
            EXPECT_EQ(form.dtpHomonTimeRange->ZXEnabled(), *c.to == '2' || *c.to == '4');
            EXPECT_EQ(form.lblHomonTimeRange->text(), *c.actual ? QStringLiteral("（60分）") : QString());
            // The edits show the moved ranges.
            EXPECT_EQ(shownTime(form.dtpHomonTimeRangeY->FromEdit()), QString::fromUtf8(c.planned).left(5).remove(':'));
        });
    }
}

TEST_P(EntryScreenTest, ARangePastMidnightShowsItsMinutes)
{
    add(1, ymd(2024, 5, 10), "2", [](TZLKangoKiroku2& r) {
        // An end earlier than the start counts as the next day: from 23:30 to 0:30 makes 60
        // minutes and not a negative number. The planned 10:00-11:00 also make 60, so both labels
        // read the same.
        r.HomonTimeRange->FrTime()->SetTime(QStringLiteral("2330"));
        r.HomonTimeRange->ToTime()->SetTime(QStringLiteral("0030"));
    });
    withScreen([&](TfrmKangoKiroku2& form) {
        EXPECT_EQ(form.lblHomonTimeRange->text(), QStringLiteral("（60分）"));
        EXPECT_EQ(form.lblHomonTimeRangeY->text(), QStringLiteral("（60分）"));
        // The end is set to the start, 23:30. The label is then empty; the pair is taken neither
        // as 0 minutes nor as a whole day.
        typeTime(form.dtpHomonTimeRange->ToEdit(), QStringLiteral("2330"));
        EXPECT_EQ(form.lblHomonTimeRange->text(), QString()) << "two equal times make no range";
    });
}

TEST_P(EntryScreenTest, WithoutARecipientTheHistoryButtonsAreRefused)
{
    add(1, ymd(2024, 5, 10), "2");
    withScreen([&](TfrmKangoKiroku2& form) {
        // The list was filled while the key still had its recipient. Clearing the key afterwards
        // leaves the row in place, so the refusals below come from the missing recipient and not
        // from an empty list.
        ASSERT_EQ(form.sdgRirekiList->RowObjectCount(), 1);
        // The recipient is taken off the screen: new, copy and delete are refused.
        rireki.ZXOpenKey()->ZXRiyosyaID()->Clear();
        for (TZXMultiButton b : {mbNew, mbCopy, mbDel}) {
            SCOPED_TRACE(int(b));
            host.messages().clear();
            form.sdgRirekiList->BtnClick(b);
            // The list holds a single message: the delete asks no question of its own before it
            // refuses.
            EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("利用者を選択してください")});
            EXPECT_EQ(form.sdgRirekiList->RowObjectCount(), 1);
        }
    });
    EXPECT_EQ(count(QStringLiteral("KANGO.HK訪問看護記録書2")), 1);
}

TEST_P(EntryScreenTest, ANewRecordTakesTheHandedOverDayStatusAndInApprovalModeItsVisitor)
{
    // The stored record names the helper as second visitor. The new record below has none, so its
    // second visitor is not carried over from the listed record.
    add(1, ymd(2024, 5, 10), "2", [](TZLKangoKiroku2& r) { r.SubHomonsyaID->SetNumber(kHelper); });
    withScreen(
        [&](TfrmKangoKiroku2& form) {
            form.sdgRirekiList->BtnClick(mbNew);
            // From here the selected record is the new one. It exists in memory with status
            // dsNewData and gets its row at the save.
            TZLKangoKiroku2* r = form.Selected();
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->DataStatus(), dsNewData);
            EXPECT_EQ(r->ZXOpenKey()->ZXRiyosyaID()->Text(), nursingtest::kRecipient);
            EXPECT_EQ(r->ZXOpenKey()->ZXUnyoProjectID()->Number(), 2);
            EXPECT_EQ(r->HomonDate->Date(), ymd(2024, 5, 20));
            EXPECT_EQ(r->ServiceStatus->Text(), QStringLiteral("4"));
            EXPECT_TRUE(r->IsSetSOAP->Value());
            // The main visitor comes from the fourth string and the status from the second. The
            // next visit starts with the day of the visit itself.
            EXPECT_EQ(r->MainHomonsyaID->Number(), kHelper);
            EXPECT_TRUE(r->SubHomonsyaID->IsNull());
            EXPECT_EQ(r->NextHomonDate->Date(), r->HomonDate->Date());
            EXPECT_TRUE(form.IsApprovalCheck());
            EXPECT_FALSE(form.rgServiceStatus->ZXEnabled()) << "the status is locked in approval-check mode";
        },
        {QStringLiteral("2024/05/20"), QStringLiteral("4"), QStringLiteral("1"), QString::number(kHelper)});
    // Outside approval-check mode the fourth string is no visitor.
    withScreen(
        [&](TfrmKangoKiroku2& form) {
            // The same day and visitor are handed over with an empty third string. The visitor is
            // then left out and the status stays open to change.
            form.sdgRirekiList->BtnClick(mbNew);
            TZLKangoKiroku2* r = form.Selected();
            ASSERT_NE(r, nullptr);
            EXPECT_TRUE(r->MainHomonsyaID->IsNull());
            EXPECT_TRUE(form.rgServiceStatus->ZXEnabled());
            // Planned from 9:00 to 9:30 it is saved as the recipient's record of the day.
            typeTime(form.dtpHomonTimeRangeY->FromEdit(), QStringLiteral("0900"));
            typeTime(form.dtpHomonTimeRangeY->ToEdit(), QStringLiteral("0930"));
            host.messages().clear();
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            form.spbSave->click();
            // The first message is the save question, so neither a refusal nor an overlap question
            // came before it.
            EXPECT_EQ(host.messages().messages().front().text, QStringLiteral("登録しますか？"));
            EXPECT_TRUE(form.ZXIsSaveExec) << messageTexts().join('|').toStdString();
        },
        {QStringLiteral("2024/05/20"), QStringLiteral("1"), QString(), QString::number(kHelper)});
    // The record is joined to its event by group, event day and event ID, since recipient and
    // project stand with the event. The planned start of 9:00 is stored as the number 900.
    EXPECT_EQ(value(QStringLiteral("select count(*) from KANGO.HK訪問看護記録書2 c, GROUPWARE.REイベント記録 a "
                                   "where a.運用グループID = c.運用グループID and a.イベント日 = c.イベント日 and "
                                   "a.イベントID = c.イベントID and a.利用者ID = '0000000042' and a.運用事業ID = 2 "
                                   "and c.訪問日 = to_date('2024/05/20','yyyy/mm/dd') and c.予定開始時間 = 900")),
              QStringLiteral("1"));
}

// Events of today restored with IDs 1 to 3 while the group's numbering has none: a new
// record's event takes the next ID past them.
TEST_P(EntryScreenTest, ANewRecordsEventIsNumberedPastTheStoredEventsOfTheDay)
{
    // The rows carry today's date because the new record's event is filed under the day it is made
    // and not under the visit day 2024/05/20. They have no nursing record, so the history does not
    // list them.
    for (int id : {1, 2, 3})
        host.run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID) "
                                "values (1, to_date('%1', 'yyyy/mm/dd'), %2)")
                     .arg(QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")))
                     .arg(id));
    withScreen(
        [&](TfrmKangoKiroku2& form) {
            form.sdgRirekiList->BtnClick(mbNew);
            ASSERT_NE(form.Selected(), nullptr);
            typeTime(form.dtpHomonTimeRangeY->FromEdit(), QStringLiteral("0900"));
            typeTime(form.dtpHomonTimeRangeY->ToEdit(), QStringLiteral("0930"));
            host.messages().clear();
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            form.spbSave->click();
            EXPECT_TRUE(form.ZXIsSaveExec) << messageTexts().join('|').toStdString();
        },
        {QStringLiteral("2024/05/20"), QStringLiteral("1")});
    // The IDs 1 to 3 are taken, so the record gets 4. The second check finds four events in all:
    // the save added one and replaced none.
    EXPECT_EQ(value(QStringLiteral("select イベントID from KANGO.HK訪問看護記録書2")), QStringLiteral("4"));
    EXPECT_EQ(value(QStringLiteral("select count(*) from GROUPWARE.REイベント記録")), QStringLiteral("4"));
}

TEST_P(EntryScreenTest, ANewRecordTakesTheOrganisationTheRecipientsMovementsNameForTheVisitDay)
{
    add(1, ymd(2024, 5, 10), "2");
    // The index of the organisation choice at the last opening. It is kept outside the function so
    // that two openings can be compared.
    int shown = -1;
    const auto newRecordsOrganisation = [&] {
        // Starts at -1 and stays so when an assertion ends the callback early. That is different
        // from 0, which stands for a new record without organisation.
        int organisation = -1;
        withScreen(
            [&](TfrmKangoKiroku2& form) {
                form.sdgRirekiList->BtnClick(mbNew);
                const TZLKangoKiroku2* r = form.Selected();
                ASSERT_NE(r, nullptr);
                organisation = r->KikanID->IsNull() ? 0 : r->KikanID->Number();
                shown = form.cobServiceKikan->GetComboBox()->currentIndex();
            },
            {QStringLiteral("2024/05/20"), QStringLiteral("1")});
        return organisation;
    };
    EXPECT_EQ(newRecordsOrganisation(), 0) << "no movement names one";

    // A visit start of organisation 501 under another task: the visit status names it.
    auto visits = std::make_unique<TZLIdoHomonInfo>();
    // The event belongs to task 4, another one than that of the records, and starts on 1 April.
    // The visit day 20 May lies after it, so the start is in force on that day.
    eventKeyOf(*visits->ZXOpenKey(), 61, nursingtest::kRecipient, 4);
    visits->GyomuKbnID()->SetNumber(ikHomonKaisi);
    visits->IdoDate->SetDate(ymd(2024, 4, 1));
    visits->IdoHomonJyokyo->SvcKikanID->SetNumber(kKikan140);
    ASSERT_TRUE(inTransaction([&] { return visits->SaveToDB(); }));
    EXPECT_EQ(newRecordsOrganisation(), kKikan140);
    const int shown140 = shown;

    // A use of kind 5 at organisation 500 in force on the visit day comes first.
    host.run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 運用事業ID, 運用業務ID, "
                            "利用者ID, 業務区分ID) values (1, to_date('2024/04/01','yyyy/mm/dd'), 62, 2, 7, '%1', 1)")
                 .arg(nursingtest::kRecipient));
    host.run(QStringLiteral("insert into BASIC.RI異動 (運用ID, イベント日, イベントID, 異動日, 開終サービス機関ID, 開終開始年月日, "
                            "利用区分ID) values (1, to_date('2024/04/01','yyyy/mm/dd'), 62, to_date('2024/04/01','yyyy/mm/dd'), "
                            "%1, to_date('2024/04/01','yyyy/mm/dd'), 5)")
                 .arg(kKikan130));
    host.run(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日) values ('%1', %2, "
                            "to_date('2024/04/01','yyyy/mm/dd'))")
                 .arg(nursingtest::kRecipient)
                 .arg(kKikan130));
    // The visit start of the other organisation is still stored. The result changes all the same,
    // so the use is asked before the visit status.
    EXPECT_EQ(newRecordsOrganisation(), kKikan130);
    EXPECT_NE(shown, shown140) << "the organisation choice shows the record's organisation";
}

TEST_P(EntryScreenTest, AnApprovedRecordIsLockedAndNotDeletedInApprovalCheckMode)
{
    add(1, ymd(2024, 5, 10), "2");
    // The approval is stored per staff member and day and not with the record. The record is taken
    // as approved because its main visitor is this nurse and its day the 10th.
    host.run(QStringLiteral("insert into KANGO.HK職員別訪問記録 (運用グループID, 運用事業ID, 職員ID, 日付, 承認区分) "
                            "values (1, 2, %1, to_date('2024/05/10','yyyy/mm/dd'), '3')")
                 .arg(kNurse));
    const QStringList approvalMode{QStringLiteral("2024/05/10"), QString(), QStringLiteral("1")};
    withScreen(
        [&](TfrmKangoKiroku2& form) {
            ASSERT_NE(form.Selected(), nullptr);
            // The state stands with the record as a looked-up value, and the save button is hidden
            // because of it.
            EXPECT_EQ(form.Selected()->V_SyoninKbn->Text(), QStringLiteral("3"));
            EXPECT_FALSE(form.spbSave->isVisibleTo(&form));
            host.messages().clear();
            // The delete is refused right away: its message is the only one, with no question
            // before it, and the row stays in the list.
            form.sdgRirekiList->BtnClick(mbDel);
            EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("承認済みの為削除できません")});
            EXPECT_EQ(form.sdgRirekiList->RowObjectCount(), 1);
        },
        approvalMode);
    EXPECT_EQ(count(QStringLiteral("KANGO.HK訪問看護記録書2")), 1);
    // A new record in approval-check mode whose main visitor's day is approved is not saved.
    withScreen(
        [&](TfrmKangoKiroku2& form) {
            // The new record itself has no approval state yet. What locks it is the day of the
            // visitor it was given, so the check can only come at the save.
            form.sdgRirekiList->BtnClick(mbNew);
            ASSERT_NE(form.Selected(), nullptr);
            EXPECT_EQ(form.Selected()->MainHomonsyaID->Number(), kNurse);
            host.messages().clear();
            form.spbSave->click();
            EXPECT_FALSE(form.ZXIsSaveExec);
            EXPECT_TRUE(messageTexts().contains(
                QStringLiteral("設定された主訪問者、訪問日は承認済みのため\r\n新規登録はできません")))
                << messageTexts().join('|').toStdString();
        },
        {QStringLiteral("2024/05/10"), QStringLiteral("2"), QStringLiteral("1"), QString::number(kNurse)});
    EXPECT_EQ(count(QStringLiteral("KANGO.HK訪問看護記録書2")), 1);
    // An approval state that cannot be read is no "not approved": the new record is not saved.
    host.run(QStringLiteral("update KANGO.HK職員別訪問記録 set 承認区分 = '1'"));
    withScreen(
        [&](TfrmKangoKiroku2& form) {
            form.sdgRirekiList->BtnClick(mbNew);
            ASSERT_NE(form.Selected(), nullptr);
            host.messages().clear();
            // Armed after the new record has been made, so the fault meets a statement of the save
            // and not of the preparation. It ends with the callback. fired() proves that it was
            // reached; otherwise the save could have failed for another reason.
            db::testing::FaultInjector fault(host.database(), 1);
            form.spbSave->click();
            EXPECT_TRUE(fault.fired());
            // The stored state is now '1', which is not the approved one. Without the fault this
            // check would have nothing to refuse, so the failed reading alone keeps the record
            // from being saved.
            EXPECT_FALSE(form.ZXIsSaveExec);
            EXPECT_FALSE(host.messages().messages().empty()) << "the database error is shown";
        },
        {QStringLiteral("2024/05/10"), QStringLiteral("2"), QStringLiteral("1"), QString::number(kNurse)});
    EXPECT_EQ(count(QStringLiteral("KANGO.HK訪問看護記録書2")), 1);
    // Outside that mode the record can be saved.
    withScreen([&](TfrmKangoKiroku2& form) { EXPECT_TRUE(form.spbSave->isVisibleTo(&form)); });
}

TEST_P(EntryScreenTest, SavingChecksTheTimesTheStatusNeeds)
{
    // The planned times are needed for the statuses 1 and 3, the actual times for 4. The done
    // record is tried with both. An empty message means that the save goes through.
    const struct {
        const char* what;
        const char* status;
        bool planned;
        bool actual;
        const char* message; // empty: saved
    } cases[] = {
        {"planned without planned times", "1", false, true, "訪問時間（予定）の開始時間が未設定です"},
        {"unplanned without planned times", "4", false, true, ""},
        {"unplanned without actual times", "4", true, false, "訪問時間の開始時間が未設定です"},
        {"cancelled without actual times", "3", true, false, ""},
        {"cancelled without planned times", "3", false, true, "訪問時間（予定）の開始時間が未設定です"},
        {"done with both", "2", true, true, ""},
    };
    int eventID = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        host.run(QStringLiteral("delete from KANGO.HK訪問看護記録書2"));
        add(++eventID, ymd(2024, 5, 10), "2");
        withScreen([&](TfrmKangoKiroku2& form) {
            TZLKangoKiroku2* r = form.Selected();
            ASSERT_NE(r, nullptr);
            // The status and the times are set on the record directly. A click on the status would
            // move the times between the two ranges, and the combinations of the table could not
            // be reached.
            r->ServiceStatus->SetText(QString::fromUtf8(c.status));
            if (!c.planned)
                r->HomonTimeRangeY->Clear();
            if (!c.actual)
                r->HomonTimeRange->Clear();
            // The edits are loaded again from the record. The save writes the edits back into it,
            // so edits still showing the old times would undo what was just cleared.
            for (TZXCustomEdit* e : {static_cast<TZXCustomEdit*>(form.rgServiceStatus),
                                     static_cast<TZXCustomEdit*>(form.dtpHomonTimeRange),
                                     static_cast<TZXCustomEdit*>(form.dtpHomonTimeRangeY)})
                e->ZXLoadFromClass();
            host.messages().clear();
            // An answer is queued just for the cases that reach the save question. The refused
            // ones end with their message before a question is asked.
            if (*c.message == '\0')
                host.messages().queueAnswer(ui::MessageAnswer::Yes);
            form.spbSave->click();
            if (*c.message != '\0') {
                EXPECT_TRUE(messageTexts().contains(QString::fromUtf8(c.message))) << messageTexts().join('|').toStdString();
                EXPECT_FALSE(form.ZXIsSaveExec);
            } else {
                EXPECT_TRUE(form.ZXIsSaveExec) << messageTexts().join('|').toStdString();
            }
        });
        // The record was stored with status 2. After a refusal the database still has 2; after a
        // save it has the status of the case.
        const QString stored = value(QStringLiteral("select 実施状況 from KANGO.HK訪問看護記録書2"));
        EXPECT_EQ(stored, *c.message == '\0' ? QString::fromUtf8(c.status) : QStringLiteral("2"));
    }
}

TEST_P(EntryScreenTest, ASameDayOverlapIsAskedAboutAndTheRecordItselfNeverConflicts)
{
    // Record 1 done 10:05-11:05 on the 10th; record 2 of the same day done 11:05-12:00.
    add(1, ymd(2024, 5, 10), "2");
    add(2, ymd(2024, 5, 10), "2", [](TZLKangoKiroku2& r) {
        // Record 2 starts at the very minute at which record 1 ends. Both share day and recipient,
        // so just the times decide about the overlap.
        r.HomonTimeRange->FrTime()->SetTime(QStringLiteral("1105"));
        r.HomonTimeRange->ToTime()->SetTime(QStringLiteral("1200"));
    });
    withScreen([&](TfrmKangoKiroku2& form) {
        TZLKangoKiroku2* first = byEvent(1);
        ASSERT_NE(first, nullptr);
        selectRow(form, form.sdgRirekiList->RowOf(first));
        // Touching at 11:05 only: no overlap, the standard question follows.
        host.messages().clear();
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.spbSave->click();
        EXPECT_TRUE(form.ZXIsSaveExec);
        // One message means that the overlap question was not asked. It also shows that the record
        // was not compared with its own stored 10:05-11:05, which it overlaps completely.
        ASSERT_EQ(host.messages().messages().size(), 1u);
        EXPECT_NE(host.messages().lastMessage().text, QStringLiteral("同一日に訪問時間が重複するデータが登録済みです。\r\nこのまま保存しますか？"));

        // Moved to end at 11:30 it overlaps: "No" keeps it unsaved, with no other question.
        form.ZXIsSaveExec = false;
        // The record now runs from 10:05 to 11:30 and shares 25 minutes with the other, which
        // starts at 11:05. The flag was reset by hand just before, because the first save had left
        // it true.
        typeTime(form.dtpHomonTimeRange->ToEdit(), QStringLiteral("1130"));
        host.messages().clear();
        host.messages().queueAnswer(ui::MessageAnswer::No);
        form.spbSave->click();
        EXPECT_FALSE(form.ZXIsSaveExec);
        ASSERT_EQ(host.messages().messages().size(), 1u);
        EXPECT_EQ(host.messages().lastMessage().text,
                  QStringLiteral("同一日に訪問時間が重複するデータが登録済みです。\r\nこのまま保存しますか？"));
        // "No" is the preselected answer, so a hasty Enter does not save the overlap.
        EXPECT_EQ(host.messages().lastMessage().defaultAnswer, ui::MessageAnswer::No);
        EXPECT_EQ(value(QStringLiteral("select count(*) from KANGO.HK訪問看護記録書2 where 終了時間 = 1130")),
                  QStringLiteral("0"));
        // "Yes" saves it anyway.
        host.messages().clear();
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        // The record still holds the unsaved end of 11:30 from before, so the same click leads to
        // the same question, this time answered with "Yes".
        form.spbSave->click();
        EXPECT_TRUE(form.ZXIsSaveExec);
        // After the save the caller gets back the visit day and the event ID of the saved record.
        EXPECT_EQ(param->ParamStrings2, (QStringList{QStringLiteral("2024/05/10"), QStringLiteral("1")}));
    });
    EXPECT_EQ(value(QStringLiteral("select count(*) from KANGO.HK訪問看護記録書2 where 終了時間 = 1130")), QStringLiteral("1"));
}

TEST_P(EntryScreenTest, AMovedStartTakesTheVisitsCareRecordsAlongAndAnUnchangedOneDoesNot)
{
    environment(1, {{70, "1", "", {21}}, {80, "1", "", {23}}});
    add(1, ymd(2024, 5, 10), "2");
    // The three care records all have the time 10:05, the stored start of the visit. That shared
    // time ties them to the visit, and the items 21 and 23 to the entries of its environment.
    careRecord(1, 21, 1005, 10);
    careRecord(2, 23, 1005, 10);
    careRecord(3, 99, 1005, 10); // an item of no entry
    const auto times = [&] {
        // Gives all care records as one text such as "1:1005,2:1005,3:1005", ordered by record ID,
        // so a single comparison covers the moved ones and the one that has to stay.
        return host.scalar(QStringLiteral("select listagg(to_char(記録ID) || ':' || to_char(記録時間), ',') within group "
                                          "(order by 記録ID) from GROUPWARE.RCケア記録"));
    };
    withScreen([&](TfrmKangoKiroku2& form) {
        ASSERT_NE(form.Selected(), nullptr);
        // Only the end changes: nothing moves, the last saved range is renewed.
        typeTime(form.dtpHomonTimeRange->ToEdit(), QStringLiteral("1130"));
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.spbSave->click();
        ASSERT_TRUE(form.ZXIsSaveExec);
        EXPECT_EQ(times(), QStringLiteral("1:1005,2:1005,3:1005"));
        // The range of the last save is what the next save compares the start with. It has to be
        // renewed after each save, or a later move would look for care records at a time they no
        // longer have.
        EXPECT_EQ(form.Selected()->W_HomonTimeRange->ToTime()->GetValueText(), QStringLiteral("1130"));
        // The start moves to 10:20: the entries' care records follow.
        typeTime(form.dtpHomonTimeRange->FromEdit(), QStringLiteral("1020"));
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.spbSave->click();
        // The items 21 and 23 follow to 10:20. Item 99 stands in no entry of the environment and
        // keeps 10:05, although it had the same time.
        EXPECT_EQ(times(), QStringLiteral("1:1020,2:1020,3:1005"));
        EXPECT_EQ(form.Selected()->W_HomonTimeRange->FrTime()->GetValueText(), QStringLiteral("1020"));
    });
}

TEST_P(EntryScreenTest, AFailureAtAnyStatementOfTheSaveLeavesRecordAndCareRecordsAsBefore)
{
    environment(1, {{70, "1", "", {21}}});
    add(1, ymd(2024, 5, 10), "2");
    careRecord(1, 21, 1005, 10);
    withScreen([&](TfrmKangoKiroku2& form) {
        ASSERT_NE(form.Selected(), nullptr);
        typeTime(form.dtpHomonTimeRange->FromEdit(), QStringLiteral("1020"));
        // The save is run again and again with a failing statement, and the stored data are
        // compared after each failure. The callback therefore has to bring everything it needs
        // itself: cleared messages, a fresh answer and a reset flag. Its return value tells
        // whether this run got through.
        const int failures = db::testing::expectAtomic(host.database(), [&] {
            host.messages().clear();
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            form.ZXIsSaveExec = false;
            form.spbSave->click();
            return form.ZXIsSaveExec;
        });
        // At least five statements could fail. A small number would mean that the save ended early
        // and the steps after it were not tried at all.
        EXPECT_GE(failures, 5);
    });
    // The last run had no fault. The moved start stands in both tables, so the failed runs before
    // it have not spoiled the state the save works from.
    EXPECT_EQ(value(QStringLiteral("select 記録時間 from GROUPWARE.RCケア記録")), QStringLiteral("1020"));
    EXPECT_EQ(value(QStringLiteral("select 開始時間 from KANGO.HK訪問看護記録書2")), QStringLiteral("1020"));

    // A new record: its event is numbered inside the save.
    withScreen(
        [&](TfrmKangoKiroku2& form) {
            form.sdgRirekiList->BtnClick(mbNew);
            ASSERT_NE(form.Selected(), nullptr);
            typeTime(form.dtpHomonTimeRangeY->FromEdit(), QStringLiteral("0900"));
            typeTime(form.dtpHomonTimeRangeY->ToEdit(), QStringLiteral("0930"));
            // The form keeps the same new record over all runs. A run that failed must not leave
            // it marked as stored or with a number that is already used up, or the next run could
            // not save it.
            const int failures = db::testing::expectAtomic(host.database(), [&] {
                host.messages().clear();
                host.messages().queueAnswer(ui::MessageAnswer::Yes);
                form.ZXIsSaveExec = false;
                form.spbSave->click();
                return form.ZXIsSaveExec;
            });
            EXPECT_GE(failures, 5);
        },
        {QStringLiteral("2024/05/20"), QStringLiteral("1")});
    // The record from the beginning and one new record. The failed runs left no rows of their own.
    EXPECT_EQ(count(QStringLiteral("KANGO.HK訪問看護記録書2")), 2);
}

TEST_P(EntryScreenTest, TheWorkbookPreviewWritesTheEditedRecordIntoItsTemplate)
{
    QTemporaryDir folder;
    // The templates are copied into a temporary program folder with the subfolder the application
    // looks in, so the test works with the delivered templates without touching the folder they
    // come from.
    const QDir templates(folder.filePath(QStringLiteral("訪問看護")));
    ASSERT_TRUE(QDir().mkpath(templates.path()));
    for (const QString& name : {QStringLiteral("訪問看護記録書Ⅱ.zxt"), QStringLiteral("介医_訪問看護記録書Ⅱ.zxt")})
        ASSERT_TRUE(QFile::copy(QStringLiteral(TESSIVANE_SOURCE_TREE "/resources/templates/訪問看護/") + name,
                                templates.filePath(name)));
    host.context().stProgramDir = folder.path();
    environment(2, {{70, "1", "", {21}}});
    add(1, ymd(2024, 5, 10), "2", [](TZLKangoKiroku2& r) { r.IsSetSOAP->SetValue(true); });
    // Without an organisation its format kind stays as stored.
    add(2, ymd(2024, 5, 12), "2", [](TZLKangoKiroku2& r) {
        // Format kind 3 is used for the last part of the test, where the preview opens nothing.
        r.SyosikiKbn->SetText(QStringLiteral("3"));
        r.KikanID->Clear();
    });
    NotingOpener opener;
    // Puts the noting opener in place of the desktop's until the end of the test. It refers to
    // opener and is declared after it, so it goes first.
    const os::ScopedDocumentOpener openerScope(opener);
    // The call option decides about the template: the plain name without it, the one with the
    // prefix "介医_" for the combined call.
    const struct {
        int option;
        const char* name;
    } cases[] = {{0, "訪問看護記録書Ⅱ"}, {1, "介医_訪問看護記録書Ⅱ"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        opener.opened.clear();
        withScreen(
            [&](TfrmKangoKiroku2& form) {
                selectRow(form, form.sdgRirekiList->RowOf(byEvent(1)));
                ASSERT_TRUE(form.spbExcelPreview->isVisibleTo(&form));
                form.pgcKiroku->setCurrentWidget(form.tabSoap);
                // The text goes into the memo inside the edit, as typing would. click() moves no
                // focus, so the text has to reach the workbook without the memo having been left
                // and without a save.
                auto* memo = form.edtBiko1_P1->findChild<QPlainTextEdit*>();
                ASSERT_NE(memo, nullptr);
                memo->setFocus();
                memo->selectAll();
                memo->insertPlainText(QStringLiteral("S: 画面で書いた所見"));
                form.spbExcelPreview->click();
            },
            {}, c.option);
        ASSERT_EQ(opener.opened.size(), 1);
        const QString workbook = opener.opened.front();
        EXPECT_TRUE(QFileInfo(workbook).fileName().startsWith(QString::fromUtf8(c.name))) << workbook.toStdString();
        const auto rows = office::testing::sheetAsRead(workbook);
        // E34 has to hold the text just typed, which is not in the database. J7 is compared by its
        // end alone, because the date stands before the actual times.
        EXPECT_EQ(cellOf(rows, QStringLiteral("E34")), QStringLiteral("S: 画面で書いた所見"));
        EXPECT_TRUE(cellOf(rows, QStringLiteral("J7")).endsWith(QStringLiteral("10:05-11:05")))
            << cellOf(rows, QStringLiteral("J7")).toStdString();
    }
    // A record of format kind 3 has no workbook.
    opener.opened.clear();
    withScreen([&](TfrmKangoKiroku2& form) {
        selectRow(form, form.sdgRirekiList->RowOf(byEvent(2)));
        form.spbExcelPreview->click();
    });
    // The opener was cleared before this part, so an empty list shows that the click opened
    // nothing for format kind 3.
    EXPECT_TRUE(opener.opened.isEmpty());
}

TEST_P(EntryScreenTest, ACopyTakesAnEarlierRecordOfTheSameFormatChosenInTheDialog)
{
    // The source of the copy. Its note and its place of visit differ from what a plain record has,
    // so the target shows whether they were taken over.
    add(1, ymd(2024, 5, 10), "2", [](TZLKangoKiroku2& r) {
        r.IsSetSOAP->SetValue(true);
        r.Biko->SetText(QStringLiteral("前回の所見"));
        r.Homonsaki->SetText(QStringLiteral("2"));
    });
    // It shares the day with the source and differs in the format kind, so the day alone cannot
    // keep it out of the offer. Its times lie apart from those of the source.
    add(2, ymd(2024, 5, 10), "2", [](TZLKangoKiroku2& r) {
        r.SyosikiKbn->SetText(QStringLiteral("2"));
        r.HomonTimeRange->FrTime()->SetTime(QStringLiteral("1400"));
        r.HomonTimeRange->ToTime()->SetTime(QStringLiteral("1500"));
    });
    add(3, ymd(2024, 5, 12), "2");
    withScreen([&](TfrmKangoKiroku2& form) {
        TZLKangoKiroku2* target = byEvent(3);
        selectRow(form, form.sdgRirekiList->RowOf(target));
        ASSERT_EQ(form.Selected(), target);
        QStringList offeredOnTheDay;
        QStringList offeredBefore;
        // Queued before the copy button is clicked, because the click returns only after the
        // dialog has closed.
        modal.queueAction([&](ui::Form& shown) {
            // The reference form of dynamic_cast throws when another form is shown. The rest of
            // the action could not work without the copy dialog.
            auto& dialog = dynamic_cast<TfrmCopySel&>(shown);
            const auto offered = [&dialog] {
                QStringList ids;
                for (int row = 1; row <= dialog.sdgKangoKiroku2List->RowObjectCount(); ++row)
                    ids << QString::number(zx::zx_cast<TZLKangoKiroku2>(dialog.sdgKangoKiroku2List->GetRowObject(row))
                                               ->ZXOpenKey()->ZXEventID()->Number());
                return ids;
            };
            // Opened on the visit's own day: the edited record itself is never offered.
            offeredOnTheDay = offered();
            auto* view = zx::zx_cast<TZLKangoKiroku2View>(dialog.ZXTarget);
            // The reference date is set on the dialog's data object. The edit is then loaded from
            // it and the list read again; setting the data alone would leave the dialog with the
            // list of the old day.
            view->CKijyunDate->SetDate(ymd(2024, 5, 10));
            dialog.dtpKijunDate->ZXLoadFromClass();
            dialog.dtpKijunDate->RefreshFromData();
            // The 10th: only the record of the same format kind.
            offeredBefore = offered();
            // Row 1 is the first record below the headings, here the only one offered. btnSave
            // confirms the choice and closes the dialog.
            dialog.sdgKangoKiroku2List->Grid().SetRow(1);
            dialog.btnSave->click();
        });
        form.btnCopy->click();
        EXPECT_EQ(offeredOnTheDay, QStringList());
        EXPECT_EQ(offeredBefore, QStringList{QStringLiteral("1")});
        EXPECT_EQ(target->Biko->Text(), QStringLiteral("前回の所見"));
        EXPECT_EQ(target->Homonsaki->Text(), QStringLiteral("2"));
        // The copy changes the record in memory and marks the form as changed. It is stored with
        // the next save and not by the copy itself.
        EXPECT_TRUE(form.ZXChanged());
    });
}

TEST_P(EntryScreenTest, TheCopyIsRefusedWithoutRecipientOrVisitTimes)
{
    add(1, ymd(2024, 5, 10), "1", [](TZLKangoKiroku2& r) { r.HomonTimeRange->Clear(); });
    withScreen([&](TfrmKangoKiroku2& form) {
        ASSERT_NE(form.Selected(), nullptr);
        host.messages().clear();
        form.btnCopy->click();
        // The record has planned times only. The copy wants the actual ones and refuses before it
        // opens a dialog.
        EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("訪問日時を設定してください")});
        rireki.ZXOpenKey()->ZXRiyosyaID()->Clear();
        host.messages().clear();
        // The actual times are still missing here. The single message is about the recipient, so
        // the recipient is checked before the times.
        form.btnCopy->click();
        // Not the history's "利用者を選択してください": the copy has a text of its own.
        EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("利用者を設定してください")});
    });
}

TEST_P(EntryScreenTest, TheHandOverIsRefusedWithoutRecipientTimesOrWithUnsavedChanges)
{
    add(1, ymd(2024, 5, 10), "2");
    add(2, ymd(2024, 5, 12), "1", [](TZLKangoKiroku2& r) { r.HomonTimeRange->Clear(); });
    const struct {
        const char* what;
        int event;
        bool changed;
        bool recipient;
        const char* message;
    } cases[] = {
        {"unsaved changes", 1, true, true, "ケア記録を登録する為には変更内容を保存する必要があります"},
        {"no actual times", 2, false, true, "提供時間を設定してください"},
        // The copy says "利用者を設定してください" for the same missing recipient.
        {"no recipient", 1, false, false, "利用者を選択してください"},
    };
    // The case without recipient stands last. It clears the key of the history, which the openings
    // of this test share, so a case after it would start without a recipient.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        withScreen([&](TfrmKangoKiroku2& form) {
            // Selects the record by its object, so the case does not depend on the order of the
            // rows.
            form.sdgRirekiList->SetZXSelClass(0, byEvent(c.event));
            ASSERT_EQ(form.Selected(), byEvent(c.event));
            if (c.changed)
                form.SetZXChanged(true);
            if (!c.recipient)
                rireki.ZXOpenKey()->ZXRiyosyaID()->Clear();
            host.messages().clear();
            // The screen itself is already counted, so the number is noted before the click and
            // has to be the same after it.
            const std::size_t shown = modal.shownForms().size();
            form.SpeedButton1->click();
            EXPECT_EQ(messageTexts(), QStringList{QString::fromUtf8(c.message)});
            EXPECT_EQ(modal.shownForms().size(), shown) << "no program was started";
        });
    }
}

TEST_P(EntryScreenTest, AfterTheHandOverTheValueGridsShowWhatTheCareRecordProgramRecorded)
{
    textItems({21, 23, 25});
    // Item 21 stands in both entries. The items of the patient state are given as 23, 21 and those
    // of the care given as 25, 21, so an order taken from the environment can be told from an
    // order by number.
    environment(1, {{70, "1", "", {23, 21}}, {80, "1", "", {25, 21}}});
    add(1, ymd(2024, 5, 10), "2");
    nursingrecordstest::CareKirokuProgram program(host);
    ASSERT_NO_FATAL_FAILURE(program.Install());

    withScreen([&](TfrmKangoKiroku2& form) {
        ASSERT_NE(form.Selected(), nullptr);
        // Each grid row's value: its item and the text recorded for it.
        const auto rows = [](TZXMultiGrid* AGrid) {
            QStringList texts;
            for (int row = 1; row <= AGrid->RowObjectCount(); ++row)
                if (const auto* value = zx::zx_cast<TZVRiyosyaCareKiroku>(AGrid->GetRowObject(row)))
                    texts << value->CareKirokuKomokuID->Text() + QLatin1Char('=') + value->ValueText()->Text();
            return texts;
        };
        EXPECT_TRUE(rows(form.sdgKanjyaJyotai).isEmpty()) << "nothing recorded yet";
        // Closes the window that holds the started program. The hand-over waits for this before it
        // reads the recorded values back.
        modal.queueAction([](ui::Form& AForm) { dynamic_cast<TfrmContenaForm&>(AForm).spbClose->click(); });
        host.messages().clear();
        form.SpeedButton1->click();
        EXPECT_TRUE(host.messages().messages().empty());
        ASSERT_EQ(modal.shownForms().size(), 2u) << "the program was shown after the screen";
        // The rows follow the order of the entries, 23 before 21, although the program had got the
        // items sorted. The value recorded once for item 21 appears in both grids.
        EXPECT_EQ(rows(form.sdgKanjyaJyotai), (QStringList{"23=記録23", "21=記録21"}));
        EXPECT_EQ(rows(form.sdgJissiKangoNaiyo), (QStringList{"25=記録25", "21=記録21"}));
    });
    // The program got the items once each, sorted as text, at the visit's day and start.
    EXPECT_EQ(host.scalar(QStringLiteral("select listagg(to_char(ケア記録項目ID) || '@' || to_char(記録時間), ',') within "
                                         "group (order by ケア記録項目ID) from GROUPWARE.RCケア記録 "
                                         "where 記録日 = to_date('2024/05/10','yyyy/mm/dd')")),
              QStringLiteral("21@1005,23@1005,25@1005"));
}

TEST_P(EntryScreenTest, TheSavedRecordGoesToTheOutsideReceiversUntilOneRefuses)
{
    add(1, ymd(2024, 5, 10), "2");
    // Three tasks of the outside project: a program of kind 7 without value "8" is no
    // receiver; the first receiver's module is missing, which stops the third.
    host.run(QStringLiteral("insert into GROUPWARE.UG運用グループ (運用グループID, 運用グループ名, 運用グループ略名, 順番) "
                            "values (9999999, '外部', '外部', 99)"));
    host.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業名, 運用事業略名, 運用種別ID, 順番) "
                            "values (9999999, 9999999, '外部', '外部', null, 1)"));
    // Task n belongs to program 70 + n, so the three programs are 71, 72 and 73. The values column
    // is a list: "2,8" contains the 8 that makes a receiver, "3" does not.
    const struct {
        int task;
        const char* name;
        const char* values;
    } receivers[] = {{1, "集計", "3"}, {2, "送信A", "2,8"}, {3, "送信B", "8"}};
    for (const auto& r : receivers) {
        host.run(QStringLiteral("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名, プログラムID, 順番) "
                                "values (9999999, 9999999, %1, '%2', %3, %1)")
                     .arg(r.task)
                     .arg(QString::fromUtf8(r.name))
                     .arg(70 + r.task));
        host.run(QStringLiteral("insert into GROUPWARE.UTプログラム (運用種別ID, プログラムID, プログラム名, プログラム識別, "
                                "プログラム識別詳細, モジュール名, 順番) values (9999999, %1, '%2', 7, '%3', 'ZXMissing.so', 1)")
                     .arg(70 + r.task)
                     .arg(QString::fromUtf8(r.name), QString::fromUtf8(r.values)));
    }
    nursingrecordstest::CareKirokuProgram menu(host);
    ASSERT_NO_FATAL_FAILURE(menu.UseMenu());
    QTemporaryDir folder;
    // An empty folder as program folder, so the module named by the programs cannot be found and
    // the start of the first receiver fails.
    host.context().stProgramDir = folder.path() + QLatin1Char('/');
    withScreen([&](TfrmKangoKiroku2& form) {
        ASSERT_NE(form.Selected(), nullptr);
        typeTime(form.dtpHomonTimeRange->ToEdit(), QStringLiteral("1130"));
        host.messages().clear();
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.spbSave->click();
        EXPECT_TRUE(form.ZXIsSaveExec);
        QStringList failures;
        // Of each failure message the part before "」" is kept, that is the opening bracket with
        // the name. The one entry "「送信A" proves two things: the program without value 8 was not
        // tried, and the receiver after the failed one was not reached.
        for (const QString& text : messageTexts())
            if (text.contains(QStringLiteral("の起動に失敗しました")))
                failures << text.section(QStringLiteral("」"), 0, 0);
        EXPECT_EQ(failures, QStringList{QStringLiteral("「送信A")});
    });
    // The refusal leaves the record saved.
    EXPECT_EQ(value(QStringLiteral("select count(*) from KANGO.HK訪問看護記録書2 where 終了時間 = 1130")), QStringLiteral("1"));
}

TEST_P(EntryScreenTest, TheOutsideReceiverRunsForTheHistorysGroupAndProject)
{
    add(1, ymd(2024, 5, 10), "2");
    // One receiver in the outside project, its program the module that records what its
    // send entry is handed.
    host.run(QStringLiteral("insert into GROUPWARE.UG運用グループ (運用グループID, 運用グループ名, 運用グループ略名, 順番) "
                            "values (9999999, '外部', '外部', 99)"));
    host.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業名, 運用事業略名, 運用種別ID, 順番) "
                            "values (9999999, 9999999, '外部', '外部', null, 1)"));
    QFile built(QStringLiteral(RECORD_SEND_PROBE));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    // The built module is read into memory and stored as a file of the program, so the screen has
    // to fetch it from the database and install it before it can run it.
    const QByteArray bytes = built.readAll();
    TZXProgram program;
    program.CUnyoTypeID()->SetNumber(9999999);
    program.ProgramID()->SetNumber(75);
    program.ProgramName()->SetText(QStringLiteral("記録連携"));
    program.MenuItemName()->SetText(QStringLiteral("記録連携"));
    program.ProgramType()->SetNumber(7);
    program.ProgramTypeSyubetuList()->SetCommaText(QStringLiteral("8"));
    // A GUID of its own: the installation record outlives the test.
    const QString guid = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
    program.ProgramGUID()->SetText(guid);
    program.UpdateNO()->SetNumber(1);
    program.ModuleFileName()->SetText(QStringLiteral("Linked.so"));
    auto* file = static_cast<TZXProgramFile*>(program.FileList()->ZXAdd());
    file->FileName()->SetText(QStringLiteral("Linked.so"));
    file->RegFileName()->SetText(QStringLiteral("Linked.so"));
    file->FileSize()->SetNumber(static_cast<int>(bytes.size()));
    file->Data()->Write(bytes);
    file->UpdateStatus()->SetNumber(1);
    // Stored with its task 75 of the outside project.
    ASSERT_TRUE(inTransaction([&] { return program.SaveToDB(); }));
    nursingrecordstest::CareKirokuProgram menu(host);
    ASSERT_NO_FATAL_FAILURE(menu.UseMenu());
    QTemporaryDir folder;
    host.context().stProgramDir = folder.path() + QLatin1Char('/');
    withScreen([&](TfrmKangoKiroku2& form) {
        ASSERT_NE(form.Selected(), nullptr);
        typeTime(form.dtpHomonTimeRange->ToEdit(), QStringLiteral("1130"));
        host.messages().clear();
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.spbSave->click();
        EXPECT_TRUE(form.ZXIsSaveExec);
        // A receiver that cannot be started raises a message and still leaves the record saved.
        // The flag alone would therefore not show that the module ran.
        EXPECT_TRUE(messageTexts().filter(QStringLiteral("の起動に失敗しました")).isEmpty())
            << messageTexts().join(QLatin1Char('|')).toStdString();
    });
    // The module writes what it was handed into a file beside itself, in the folder named by the
    // program's GUID. If it did not run, the file is missing and the test ends here.
    QFile sent(folder.path() + QStringLiteral("/パッケージ外/") + guid + QStringLiteral("/sent.txt"));
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    // Run for the history's group 1 and project 2, task 75, the record's date and ID, and
    // the history's group and project again as the record's.
    EXPECT_EQ(QString::fromUtf8(sent.readAll()),
              QStringLiteral("1 2 75 Linked.so %1 1 1 2 db").arg(ymd(2024, 5, 10)));
}

TEST_P(EntryScreenTest, AChosenEntrysPictureShowsInThePatientStateAndItsRowKeepsItsHeight)
{
    // Item 21 is a choice of two entries, the second with a picture 40 x 50.
    host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分) values (721, 11, 1)"));
    choiceWithPicture(721, QSize(40, 50), Qt::darkGreen);
    host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 順位) "
                            "values (1, 2, 21, 721, '表情', 1)"));
    environment(1, {{70, "1", "", {21}}});
    add(1, ymd(2024, 5, 10), "2");
    withScreen([&](TfrmKangoKiroku2& form) {
        TZLKangoKiroku2* r = form.Selected();
        ASSERT_NE(r, nullptr);
        // The list is emptied and filled by hand, the entry with the picture first and the one
        // without second. Row 1 is thus the picture row and row 2 the row it is compared with.
        r->KanjyaJyotaiList->Clear();
        for (const auto& [entry, text] : {std::pair{"2", "不機嫌"}, std::pair{"1", "良好"}}) {
            auto& value = *zx::zx_cast<TZVRiyosyaCareKiroku>(r->KanjyaJyotaiList->ZXAdd());
            value.CareKirokuKomokuID->SetNumber(21);
            // The type 11 is the component of general item 721, and the value is the ID of the
            // chosen entry. The display text is set separately, because the value itself carries
            // just the ID.
            value.SetClassTypeName(11);
            value.SetValueText(QString::fromLatin1(entry));
            value.V_Value->SetText(QString::fromUtf8(text));
        }
        form.sdgKanjyaJyotai->ZXLoadFromClass();
        form.pgcKiroku->setCurrentWidget(form.tabKanjyaJyotai);
        TZXStringDataGrid& grid = form.sdgKanjyaJyotai->Grid();
        EXPECT_EQ(grid.Cells(2, 1), QString()) << "the picture row's text is drawn beside the picture";
        EXPECT_EQ(grid.Cells(2, 2), QStringLiteral("良好"));
        // Taken before the first drawing. The height of the picture row is read after it, since
        // the row gets its height while it is drawn.
        const int plain = grid.RowHeights(2);
        form.grab();
        const int pictured = grid.RowHeights(1);
        // The picture is 50 high and the row has to leave at least 6 more. The check gives a lower
        // bound, so a larger margin passes.
        EXPECT_GE(pictured, 50 + 6);
        EXPECT_EQ(grid.RowHeights(2), plain) << "a row without picture keeps its height";
        shot(form, QStringLiteral("entry-old-layout-picture"));
        // Drawn again, later rows included, the picture row keeps its height.
        form.grab();
        // A second drawing gives the same height. A row that added its margin at each drawing
        // would grow here.
        EXPECT_EQ(grid.RowHeights(1), pictured);
    });
}

TEST_P(EntryScreenTest, TheClaimInformationNeedsARecipientAndItsModule)
{
    add(1, ymd(2024, 5, 10), "2");
    QTemporaryDir folder;
    host.context().stProgramDir = folder.path();
    // A runtime without forms of its own. It is a local that is registered globally, so it has to
    // be taken out again at the end of the test, before it is destroyed.
    TZXModuleRuntime runtime(std::vector<TZXFormEntry>{});
    runtime.SetFuncParam(&host.context());
    zxtest::SetModuleRuntime(&runtime);
    withScreen([&](TfrmKangoKiroku2& form) {
        ASSERT_NE(form.Selected(), nullptr);
        host.messages().clear();
        form.spbSeikyuInfo->click();
        // With a recipient but without the module in the program folder the click stays without a
        // message.
        EXPECT_EQ(messageTexts(), QStringList{});
        rireki.ZXOpenKey()->ZXRiyosyaID()->Clear();
        host.messages().clear();
        form.spbSeikyuInfo->click();
        // The same click without a recipient is refused with a message. The check on the recipient
        // thus comes before the look for the module.
        EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("利用者を選択してください")});
        EXPECT_FALSE(form.ZXChanged());
    });
    zxtest::SetModuleRuntime(nullptr);
}

TEST_P(EntryScreenTest, TheClaimInformationAndTheInstitutionMasterStartTheirModulesWhenInstalled)
{
    add(1, ymd(2024, 5, 10), "2");
    const QString programDir = QStringLiteral(TESSIVANE_TEST_PROGRAM_DIR);
    host.context().stProgramDir = programDir;
    host.context().clModuleFiles = QStringList{programDir + QStringLiteral("/ZB310.so")};
    host.context().stSavedTitle = QStringLiteral("訪問看護記録書Ⅱ");
    host.context().stTitle = host.context().stSavedTitle;
    TZXModuleRuntime runtime(std::vector<TZXFormEntry>{});
    runtime.SetFuncParam(&host.context());
    zxtest::SetModuleRuntime(&runtime);
    withScreen([&](TfrmKangoKiroku2& form) {
        ASSERT_NE(form.Selected(), nullptr);
        // The stored ID is filled up with "*". The module gets it without the filling, so the
        // expected text has to drop it as well.
        const QString riyosya = rireki.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID().remove(QLatin1Char('*'));
        QString call;
        modal.queueAction([&](ui::Form& shown) {
            // The module's form writes the way it was called into a label. The text is read while
            // the form is open, as it is gone once the click returns.
            call = shown.findChild<QLabel*>(QStringLiteral("lblCall"))->text();
            shown.setModalResult(ui::mrCancel);
        });
        host.messages().clear();
        form.spbSeikyuInfo->click();
        EXPECT_EQ(call, QStringLiteral("form0 value=1 mode=0 riyosya=%1 title=訪問看護記録書Ⅱ strings= objects=0").arg(riyosya));

        // The master registers an institution meanwhile: the choice offers it afterwards.
        modal.queueAction([&](ui::Form& shown) {
            call = shown.findChild<QLabel*>(QStringLiteral("lblCall"))->text();
            // The row is added while the master form is open and before it closes with OK. The
            // choice can then offer it only if it is read again after the return.
            host.run(QStringLiteral("insert into BASIC.医療機関マスタ (医療機関分類, 医療機関ＣＤ, 医療機関名, 医療機関名カナ) "
                                    "values ('病院', 3, '東クリニック', 'ﾋｶﾞｼ')"));
            shown.setModalResult(ui::mrOk);
        });
        // The master opens with a click on the caption of the institution field and not through a
        // button.
        QTest::mouseClick(form.cboIryoKikanID->CaptionLabel(), Qt::LeftButton);
        EXPECT_EQ(call, QStringLiteral("form0 value=0 mode=2 riyosya=%1 title=訪問看護記録書Ⅱ(医療機関マスタ登録) strings= objects=0")
                            .arg(riyosya));
        // For the call the title had the name of the master added in brackets. Afterwards the
        // plain title has to be back, or the next call would carry the addition along.
        EXPECT_EQ(host.context().stTitle, QStringLiteral("訪問看護記録書Ⅱ"));
        QStringList offered;
        for (int i = 0; i < form.cboIryoKikanID->ItemCount(); ++i)
            offered << form.cboIryoKikanID->ItemText(i);
        EXPECT_TRUE(offered.contains(QStringLiteral("東クリニック"))) << offered.join(u',').toStdString();
        EXPECT_EQ(messageTexts(), QStringList{});
        // Both queued actions were used, so each of the two clicks really opened a form.
        EXPECT_EQ(modal.pendingAnswers(), 0u);
    });
    zxtest::SetModuleRuntime(nullptr);
}

TEST_P(EntryScreenTest, AnInstitutionsOnlyPhysicianIsChosenAndOfTwoTheRecordsOwn)
{
    institutions();
    environment(2, {{40, "1", "観察"}});
    const auto physician = [](int kikan, int kamoku, int syujii) {
        // The returned function holds copies of the three numbers, so it can be used after the
        // outer call has ended. A physician of 0 leaves department and physician empty and sets
        // the institution alone.
        return [=](TZLKangoKiroku2& r) {
            r.IryoKikanID->SetNumber(kikan);
            if (syujii != 0) {
                r.SinryoKamokuID->SetNumber(kamoku);
                r.SyujiiID->SetNumber(syujii);
            }
        };
    };
    add(1, ymd(2024, 5, 10), "2", physician(2, 0, 0));
    add(2, ymd(2024, 5, 11), "2", physician(1, 2, 1));
    add(3, ymd(2024, 5, 12), "2", physician(1, 0, 0));
    withScreen([&](TfrmKangoKiroku2& form) {
        const struct {
            int eventID;
            const char* shown;
            const char* stored; // department/physician of the record
        } cases[] = {{1, "田中 三郎  【小児科】", "1/5"}, {2, "鈴木 次郎  【外科】", "2/1"}, {3, "", "/"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.eventID);
            TZLKangoKiroku2* r = byEvent(c.eventID);
            ASSERT_NE(r, nullptr);
            selectRow(form, form.sdgRirekiList->RowOf(r));
            EXPECT_TRUE(form.grpSyujii->isVisibleTo(&form));
            EXPECT_EQ(form.cboSyujiiID->GetSelText(), QString::fromUtf8(c.shown));
            EXPECT_EQ(r->SinryoKamokuID->Text() + "/" + r->SyujiiID->Text(), QString::fromUtf8(c.stored));
        }
        // The institution taken away: no physician is left.
        TZLKangoKiroku2* r = byEvent(2);
        selectRow(form, form.sdgRirekiList->RowOf(r));
        // The blank first entry is chosen by the program, which does not run the user's path.
        // Writing the edit to the record and calling the change handler are therefore done here,
        // in this order: the handler has to find the emptied institution.
        form.cboIryoKikanID->SetItemIndex(0);
        form.cboIryoKikanID->ZXSaveToClass();
        form.cboIryoKikanIDZXChange();
        EXPECT_TRUE(r->SyujiiID->IsNull());
        EXPECT_TRUE(r->SinryoKamokuID->IsNull());
        // A blank entry may be left in the list of physicians, but no physician of the institution
        // that was taken away.
        EXPECT_EQ(form.cboSyujiiID->ItemCount() <= 1, true);
    });
}

TEST_P(EntryScreenTest, AfterACopyTheImportedPhysicianIsShownInTheInstitutionAndPhysicianFields)
{
    institutions();
    // The doctor's instruction covers the whole of May and so the visit day of the target. Its
    // three key parts are institution 2, department 1 and physician 5, the only physician of that
    // institution.
    TZLHKSijisyo document;
    eventKeyOf(*document.ZXOpenKey(), 50);
    document.SijisyoKbn->SetNumber(skHKSijisyo);
    document.IsHKSijisyo->SetValue(true);
    document.SijiDateRnage->FrDate()->SetDate(ymd(2024, 5, 1));
    document.SijiDateRnage->ToDate()->SetDate(ymd(2024, 5, 31));
    document.SetSyujiiKeyText(1, QStringLiteral("2"));
    document.SetSyujiiKeyText(2, QStringLiteral("1"));
    document.SetSyujiiKeyText(3, QStringLiteral("5"));
    // Called once both dates are set, because the period of the event is made from them.
    document.SetEventPeriod();
    ASSERT_TRUE(inTransaction([&] { return document.SaveToDB(); }));
    // The copy source names another institution and physician than the document.
    add(1, ymd(2024, 5, 10), "2", [](TZLKangoKiroku2& r) {
        // The source names institution 1 with physician 1 of department 2. If the copy simply took
        // these over, the checks at the end would find 1 and 1 instead of 2 and 5.
        r.IryoKikanID->SetNumber(1);
        r.SinryoKamokuID->SetNumber(2);
        r.SyujiiID->SetNumber(1);
    });
    add(3, ymd(2024, 5, 12), "2");
    withScreen([&](TfrmKangoKiroku2& form) {
        TZLKangoKiroku2* target = byEvent(3);
        selectRow(form, form.sdgRirekiList->RowOf(target));
        ASSERT_EQ(form.Selected(), target);
        // The target starts without a physician, so what the field shows later comes from the
        // copy.
        ASSERT_EQ(form.cboSyujiiID->GetSelText(), QString());
        modal.queueAction([&](ui::Form& shown) {
            auto& dialog = dynamic_cast<TfrmCopySel&>(shown);
            auto* view = zx::zx_cast<TZLKangoKiroku2View>(dialog.ZXTarget);
            view->CKijyunDate->SetDate(ymd(2024, 5, 10));
            dialog.dtpKijunDate->ZXLoadFromClass();
            dialog.dtpKijunDate->RefreshFromData();
            dialog.sdgKangoKiroku2List->Grid().SetRow(1);
            dialog.btnSave->click();
        });
        host.messages().clear();
        form.btnCopy->click();
        EXPECT_TRUE(host.messages().messages().empty());
        EXPECT_EQ(target->IryoKikanID->Number(), 2);
        EXPECT_EQ(target->SyujiiID->Number(), 5);
        // The record and the fields are checked separately. The import changes the record, and the
        // fields show it only if they are loaded again after the copy.
        EXPECT_EQ(form.cboIryoKikanID->GetSelText(), QStringLiteral("南医院"));
        EXPECT_EQ(form.cboSyujiiID->GetSelText(), QStringLiteral("田中 三郎  【小児科】"));
    });
}

TEST_P(EntryScreenTest, ThePhysicianImportAsksTheUserAndANewRecordTakesItWithoutAsking)
{
    institutions();
    TZLHKSijisyo document;
    eventKeyOf(*document.ZXOpenKey(), 50);
    document.SijisyoKbn->SetNumber(skHKSijisyo);
    document.IsHKSijisyo->SetValue(true);
    document.SijiDateRnage->FrDate()->SetDate(ymd(2024, 5, 1));
    document.SijiDateRnage->ToDate()->SetDate(ymd(2024, 5, 31));
    document.SetSyujiiKeyText(1, QStringLiteral("2"));
    document.SetSyujiiKeyText(2, QStringLiteral("1"));
    document.SetSyujiiKeyText(3, QStringLiteral("5"));
    document.SetEventPeriod();
    ASSERT_TRUE(inTransaction([&] { return document.SaveToDB(); }));
    add(1, ymd(2024, 5, 10), "2");
    withScreen(
        [&](TfrmKangoKiroku2& form) {
            TZLKangoKiroku2* r = form.Selected();
            ASSERT_NE(r, nullptr);
            // The record was opened and selected without taking anything from the instruction,
            // though one covers its day. For a stored record the import waits for the button.
            ASSERT_TRUE(r->IryoKikanID->IsNull());
            host.messages().clear();
            host.messages().queueAnswer(ui::MessageAnswer::No);
            form.btnTorikomi->click();
            ASSERT_EQ(host.messages().messages().size(), 1u);
            // Only the beginning of the question is compared, since the rest after the blank lines
            // is not fixed by this test.
            EXPECT_TRUE(host.messages().lastMessage().text.startsWith(
                QStringLiteral("異動情報または訪問看護指示書から主治医の情報を取り込みますか？\r\n\r\n")));
            EXPECT_TRUE(r->IryoKikanID->IsNull()) << "\"No\" changes nothing";
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            form.btnTorikomi->click();
            EXPECT_EQ(r->IryoKikanID->Number(), 2);
            EXPECT_EQ(form.cboSyujiiID->GetSelText(), QStringLiteral("田中 三郎  【小児科】"));
            EXPECT_TRUE(form.ZXChanged());
            // A new record of a day in the document's period: no question is asked.
            host.messages().clear();
            form.sdgRirekiList->BtnClick(mbNew);
            // The new record is another object than the one just changed. It gets the same
            // institution and physician because its day, 20 May, lies within the period of the
            // instruction.
            ASSERT_NE(form.Selected(), r);
            EXPECT_EQ(form.Selected()->IryoKikanID->Number(), 2);
            EXPECT_EQ(form.Selected()->SyujiiID->Number(), 5);
            EXPECT_TRUE(host.messages().messages().empty());
        },
        {QStringLiteral("2024/05/20")});
}

TEST_P(EntryScreenTest, AMainVisitorsQualificationComesAlongAndNursesOfFourToSixMakeTheContentKind50)
{
    host.run(QStringLiteral("update BASIC.職員マスタ set 資格ID = 5 where 職員ＣＤ = %1").arg(kHelper));
    host.run(QStringLiteral("update BASIC.職員マスタ set 資格ID = 2 where 職員ＣＤ = %1").arg(kNurse));
    const struct {
        int kikan;
        int visitor;
        const char* qualification;
        int kind;  // 0: emptied, the recipient having no calculation setting
    } cases[] = {{kKikan130, kHelper, "5", 50}, {kKikan140, kHelper, "5", 0}, {kKikan130, kNurse, "2", 0}};
    int eventID = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kikan) + " " + std::to_string(c.visitor));
        host.run(QStringLiteral("delete from KANGO.HK訪問看護記録書2"));
        add(++eventID, ymd(2024, 5, 10), "2", [&](TZLKangoKiroku2& r) {
            r.KikanID->SetNumber(c.kikan);
            r.KaigoNaiyoKbn->SetNumber(12);
            r.MainHomonsyaID->Clear();
        });
        withScreen([&](TfrmKangoKiroku2& form) {
            TZLKangoKiroku2* r = form.Selected();
            ASSERT_NE(r, nullptr);
            auto* line = form.selMainHomonsyaID->findChild<QLineEdit*>();
            ASSERT_NE(line, nullptr);
            line->setFocus();
            // The number is typed into the selector's line and not set on the record, so the
            // handling of a visitor change runs. The selector fills in the qualification and the
            // name along with it.
            QTest::keyClicks(line, QString::number(c.visitor));
            EXPECT_EQ(r->MainHomonsyaID->Number(), c.visitor);
            EXPECT_EQ(r->MainHomonsyaSikakuID->Text(), QString::fromUtf8(c.qualification));
            EXPECT_EQ(form.cboHokokuSakuseisyaSikakuID->GetDataText(), QString::fromUtf8(c.qualification));
            EXPECT_EQ(r->KaigoNaiyoKbn->IsNull(), c.kind == 0);
            // An emptied kind is checked twice, as null and by its number, which reads 0.
            EXPECT_EQ(r->KaigoNaiyoKbn->Number(), c.kind);
            EXPECT_FALSE(r->MainHomonsyaID->SyokuinName().isEmpty());
        });
    }
}

// The recipient's content-kind setting of the organisation's resource gives the kind again
// when the main visitor changes; without one the kind is emptied; a nurse of 4 to 6
// at an organisation of benefit kind 1 or 2 still makes it 50. The recipient's ID is stored
// as the application stores it, filled to its length with "*".
TEST_P(EntryScreenTest, AMainVisitorChangeTakesTheKindOfTheRecipientsSettingsAgain)
{
    // Ten digits and five "*", fifteen characters in all. The settings below are stored under the
    // same filled form, so they are found only if the search uses it too.
    const QString recipient = QStringLiteral("0000000077*****");
    RecordsHost::recipient(recipient, QStringLiteral("川村"), QStringLiteral("優"), QStringLiteral("ｶﾜﾑﾗ"));
    rireki.ZXOpenKey()->ZXRiyosyaID()->SetText(recipient);
    host.run(QStringLiteral("update BASIC.職員マスタ set 資格ID = 5 where 職員ＣＤ = %1").arg(kHelper));
    host.run(QStringLiteral("update BASIC.職員マスタ set 資格ID = 2 where 職員ＣＤ = %1").arg(kNurse));
    // Item 880 is entered for both resources and leads to content kind 110. The settings of the
    // cases name the item, and the kind is found through this master.
    for (int sigen : {130, 140})
        host.run(QStringLiteral("insert into BASIC.社会資源算定項目Ｍ (社会資源ＣＤ, 社会資源種類ＣＤ, 施設等区分ＣＤ, 人員配置区分ＣＤ, "
                                "算定項目ＣＤ, 適用開始日, 算定区分) values (%1, 110, -1, -1, 880, to_date('2000/01/01', 'yyyy/mm/dd'), 8)")
                     .arg(sigen));
    const struct {
        const char* name;
        int kikan;
        int visitor;
        int settingSigen;  // 0: no setting
        int settingKikan;
        const char* settingFrom;
        int kind;  // 0: emptied
    } cases[] = {
        {"the setting's kind", kKikan140, kHelper, 140, -1, "2024/04/01", 110},
        {"the setting of the record's organisation", kKikan140, kHelper, 140, kKikan140, "2024/04/01", 110},
        {"the setting's kind for a visitor of no bound kind", kKikan130, kNurse, 130, -1, "2024/04/01", 110},
        {"a nurse of 5 at benefit kind 1 after the setting", kKikan130, kHelper, 130, -1, "2024/04/01", 50},
        {"a nurse of 5 at benefit kind 1 without setting", kKikan130, kHelper, 0, -1, "", 50},
        {"a setting of another resource empties the kind", kKikan140, kHelper, 130, -1, "2024/04/01", 0},
        {"a setting of another organisation empties the kind", kKikan140, kHelper, 140, kKikan130, "2024/04/01", 0},
        {"a setting starting after the visit empties the kind", kKikan140, kHelper, 140, -1, "2024/05/11", 0},
        {"no setting empties the kind", kKikan140, kHelper, 0, -1, "", 0},
        {"no setting empties the kind for a visitor of no bound kind", kKikan130, kNurse, 0, -1, "", 0},
    };
    int eventID = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.run(QStringLiteral("delete from KANGO.HK訪問看護記録書2"));
        // The settings of the case before are removed, so that the cases without a setting really
        // have none.
        host.run(QStringLiteral("delete from BASIC.RK利用者算定情報"));
        if (c.settingSigen != 0)
            host.run(QStringLiteral("insert into BASIC.RK利用者算定情報 (利用者ID, 社会資源ID, サービス機関ID, 算定項目ID, 適用開始日, 算定区分) "
                                    "values ('%1', %2, %3, 880, to_date('%4', 'yyyy/mm/dd'), 8)")
                         .arg(recipient)
                         .arg(c.settingSigen)
                         .arg(c.settingKikan)
                         .arg(QString::fromLatin1(c.settingFrom)));
        // The record is built directly and not with add(), since it belongs to the recipient of
        // this test. The environment version has to be set here for the same reason.
        auto stored = record(++eventID, ymd(2024, 5, 10), QStringLiteral("2"), recipient);
        stored->ZXOpenKey()->ZXEnvVersion()->SetNumber(1);
        stored->KikanID->SetNumber(c.kikan);
        stored->KaigoNaiyoKbn->SetNumber(12);
        stored->MainHomonsyaID->Clear();
        ASSERT_TRUE(save(*stored));
        withScreen([&](TfrmKangoKiroku2& form) {
            TZLKangoKiroku2* r = form.Selected();
            ASSERT_NE(r, nullptr);
            // The stored 12 fits none of the settings. It is still there after the opening, so the
            // settings are asked when the visitor changes and not when the record is loaded.
            EXPECT_EQ(r->KaigoNaiyoKbn->Number(), 12) << "opening takes nothing from the settings";
            auto* line = form.selMainHomonsyaID->findChild<QLineEdit*>();
            ASSERT_NE(line, nullptr);
            line->setFocus();
            QTest::keyClicks(line, QString::number(c.visitor));
            EXPECT_EQ(r->MainHomonsyaID->Number(), c.visitor);
            if (c.kind == 0) {
                EXPECT_TRUE(r->KaigoNaiyoKbn->IsNull()) << r->KaigoNaiyoKbn->Number();
                EXPECT_EQ(form.cboKaigoNaiyoKbn->GetSelText(), QString());
            } else {
                EXPECT_EQ(r->KaigoNaiyoKbn->Number(), c.kind);
            }
        });
    }
}

// Values read with their record carry neither their item's name nor their display text: the
// value grids take both from the care-record items.
TEST_P(EntryScreenTest, AStoredRecordsValuesAreShownInTheValueGrids)
{
    textItems({21, 23, 25});
    environment(1, {{70, "1", "", {23, 21}}, {80, "1", "", {25}}});
    add(1, ymd(2024, 5, 10), "2", [](TZLKangoKiroku2& r) {
        const struct {
            TZXList* list;
            int item;
            const char* text;
        } values[] = {{r.KanjyaJyotaiList, 23, "顔色良好"}, {r.KanjyaJyotaiList, 21, "食欲あり"}, {r.JissiKangoNaiyoList, 25, "清拭"}};
        for (const auto& v : values) {
            // The value gets its item, its type and its text, and neither name nor display text.
            // The type 1 is the component that textItems() gives the items.
            auto* value = zx::zx_cast<TZVRiyosyaCareKiroku>(v.list->ZXAdd());
            value->CareKirokuKomokuID->SetNumber(v.item);
            value->SetClassTypeName(1);
            value->ValueText()->SetText(QString::fromUtf8(v.text));
        }
    });
    withScreen([&](TfrmKangoKiroku2& form) {
        ASSERT_NE(form.Selected(), nullptr);
        ASSERT_EQ(form.Selected()->KanjyaJyotaiList->Count(), 2) << "the values were read with the record";
        const auto cells = [](TZXMultiGrid* AGrid) {
            QStringList texts;
            for (int row = 1; row <= AGrid->RowObjectCount(); ++row)
                texts << AGrid->Grid().Cells(1, row) + QLatin1Char('=') + AGrid->Grid().Cells(2, row);
            return texts;
        };
        // Column 1 holds the name of the item and column 2 its value. The rows follow the stored
        // order, 23 before 21.
        EXPECT_EQ(cells(form.sdgKanjyaJyotai), (QStringList{"項目23=顔色良好", "項目21=食欲あり"}));
        EXPECT_EQ(cells(form.sdgJissiKangoNaiyo), (QStringList{"項目25=清拭"}));
    });
}

// The old layout's value grids show each value's classification, item, value and special
// note; the new layout's vital signs show item and value only.
TEST_P(EntryScreenTest, TheValueGridsShowClassificationItemValueAndNoteByLayout)
{
    textItems({21, 25});
    host.run(QStringLiteral("insert into GROUPWARE.RCケア記録分類 (運用ID, 運用事業ID, ケア記録分類ID, ケア記録分類名, 順位) "
                            "values (1, 2, 4, 'バイタル', 1)"));
    // Item 21 gets the classification, while 25 and 27 stay without one. The expected rows thus
    // show the first column both filled and blank.
    host.run(QStringLiteral("update GROUPWARE.RCケア記録項目 set ケア記録分類ID = 4 where ケア記録項目ID = 21"));
    // Item 27 takes a number in the unit "℃".
    host.run(QStringLiteral("insert into BASIC.各種名称マスタ (区分, ＣＤ, 名称) values ('単位', '1', '℃')"));
    host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分, 単位ID) values (627, 3, 1, '1')"));
    host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称) "
                            "values (1, 2, 27, 627, '体温')"));
    add(1, ymd(2024, 5, 10), "2", [](TZLKangoKiroku2& r) {
        // The temperature is added first and becomes row 1; the text value follows as row 2. Its
        // type 3 keeps the value as a number, and the grid adds the unit of the item: 36 becomes
        // "36℃".
        auto* temperature = zx::zx_cast<TZVRiyosyaCareKiroku>(r.KanjyaJyotaiList->ZXAdd());
        temperature->CareKirokuKomokuID->SetNumber(27);
        temperature->SetClassTypeName(3);
        temperature->ValueNumber()->SetNumber(36);
        const struct {
            TZXList* list;
            int item;
            const char* text;
            const char* note;
        } values[] = {{r.KanjyaJyotaiList, 21, "食欲あり", "夕食は半分"}, {r.JissiKangoNaiyoList, 25, "清拭", ""}};
        for (const auto& v : values) {
            auto* value = zx::zx_cast<TZVRiyosyaCareKiroku>(v.list->ZXAdd());
            value->CareKirokuKomokuID->SetNumber(v.item);
            value->SetClassTypeName(1);
            value->ValueText()->SetText(QString::fromUtf8(v.text));
            value->Tokki->SetText(QString::fromUtf8(v.note));
        }
    });
    // One row as a list of texts, with "-" for a hidden column. A column that is hidden can so be
    // told from one that is shown and empty.
    const auto rowAt = [](TZXMultiGrid* AGrid, int ARow) {
        QStringList cells;
        for (int col = 0; col < AGrid->Grid().ColCount(); ++col)
            cells << (AGrid->Grid().isColumnHidden(col) ? QStringLiteral("-") : AGrid->Grid().Cells(col, ARow));
        return cells;
    };
    const auto row = [&rowAt](TZXMultiGrid* AGrid) { return rowAt(AGrid, 1); };
    const auto titles = [](TZXMultiGrid* AGrid) {
        QStringList cells;
        for (int col = 0; col < AGrid->Grid().ColCount(); ++col)
            cells << AGrid->Grid().Cells(col, 0);
        return cells;
    };
    environment(1, {{70, "1", "", {21}}, {80, "1", "", {25}}});
    withScreen([&](TfrmKangoKiroku2& form) {
        ASSERT_NE(form.Selected(), nullptr);
        ASSERT_FALSE(form.IsNewLayout());
        EXPECT_EQ(titles(form.sdgKanjyaJyotai), (QStringList{"記録分類", "記録項目", "記録値", "特記事項"}));
        // Item 27 stands in no entry of the environment and is shown all the same: the grid lists
        // the values of the record.
        EXPECT_EQ(row(form.sdgKanjyaJyotai), (QStringList{"", "体温", "36℃", ""}));
        EXPECT_EQ(rowAt(form.sdgKanjyaJyotai, 2), (QStringList{"バイタル", "項目21", "食欲あり", "夕食は半分"}));
        EXPECT_EQ(row(form.sdgJissiKangoNaiyo), (QStringList{"", "項目25", "清拭", ""}));
    });
    environment(2, {{70, "1", "", {21}}, {80, "1", "", {25}}});
    withScreen([&](TfrmKangoKiroku2& form) {
        ASSERT_NE(form.Selected(), nullptr);
        ASSERT_TRUE(form.IsNewLayout());
        // The new layout uses the same four columns and hides the first and the last, so the
        // classification and the note of this value exist but are not seen.
        EXPECT_EQ(rowAt(form.sdgKanjyaJyotai_P1, 2), (QStringList{"-", "項目21", "食欲あり", "-"}));
    });
}

TEST_P(EntryScreenTest, TickingAnItemUnticksItsDuplicateKeyAndAVisitorChangeRenewsTheBoundItems)
{
    host.run(QStringLiteral("update BASIC.職員マスタ set 資格ID = 5 where 職員ＣＤ = %1").arg(kHelper));
    add(1, ymd(2024, 5, 10), "2", [](TZLKangoKiroku2& r) { r.MainHomonsyaID->Clear(); });
    withScreen([&](TfrmKangoKiroku2& form) {
        TZLKangoKiroku2* r = form.Selected();
        ASSERT_NE(r, nullptr);
        // Items 1 and 2 share duplicate key 7, 3 and 4 have none; 5 is of another content
        // kind and never offered; 6 is bound to a main visitor of qualification 5, 7 to
        // one of qualification 2.
        const struct {
            const char* code;
            int duplicate;
            const char* kind;
            const char* binding;
            const char* qualifications;
        } items[] = {{"1", 7, "", "", ""},  {"2", 7, "", "", ""},   {"3", 0, "", "", ""}, {"4", 0, "", "", ""},
                     {"5", 0, "12", "", ""}, {"6", 0, "", "1", "5"}, {"7", 0, "", "1", "2"}};
        for (const auto& i : items) {
            auto* item = zx::zx_cast<TZXSanteiKomoku>(form.SanteiKomokuM()->CodeList()->ZXAdd());
            item->Code()->SetText(QString::fromUtf8(i.code));
            item->Name()->SetText(QStringLiteral("加算") + QString::fromUtf8(i.code));
            item->SanteiKbn()->SetText(QStringLiteral("1"));
            item->KindText()->SetText(QString::fromUtf8(i.kind));
            item->SyujyuKbn()->SetText(QString::fromUtf8(i.binding));
            item->SikakuIDs()->SetCommaText(QString::fromUtf8(i.qualifications));
            if (i.duplicate != 0)
                item->JyufukuCheck()->SetNumber(i.duplicate);
        }
        // Item 7 is ticked from the start, so the visitor change at the end has something to take
        // away.
        r->SanteiKomokuList->SetStrings({QStringLiteral("7")});
        // The master was filled after the form had been opened, so the list has to be built again
        // before it offers the items.
        form.ReloadSanteiKomokuList();
        QListWidget* list = form.clbSanteiKomokuList->GetCheckListBox();
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
        // Item 5 is left out, so from here a place in the list and a code differ: the places 0 to
        // 3 are the codes 1 to 4, place 4 is code 6 and place 5 is code 7.
        EXPECT_EQ(shown, (QStringList{"加算1", "加算2", "加算3", "加算4", "加算6", "加算7"}));
        const auto tick = [&](int AIndex) {
            // Takes a place in the list, not a code, and returns the codes the record holds
            // afterwards.
            form.clbSanteiKomokuList->ClickCheck(AIndex);
            return r->SanteiKomokuList->Strings().join(QLatin1Char(','));
        };
        EXPECT_EQ(tick(0), QStringLiteral("1,7"));
        EXPECT_EQ(tick(1), QStringLiteral("2,7")) << "the earlier item of key 7 is unticked";
        EXPECT_EQ(tick(2), QStringLiteral("2,3,7"));
        EXPECT_EQ(tick(3), QStringLiteral("2,3,4,7")) << "items without a key untick nothing";
        form.pgcKihon->setCurrentWidget(form.tabSeikyu);
        shot(form, QStringLiteral("entry-claim-items"));

        // A main visitor of qualification 5: the item of qualification 2 goes, 6 comes.
        auto* line = form.selMainHomonsyaID->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        line->setFocus();
        QTest::keyClicks(line, QString::number(kHelper));
        // Of the bound items 7 goes and 6 comes without a click. The items 2, 3 and 4 are not
        // bound to a qualification and stay.
        EXPECT_EQ(r->SanteiKomokuList->Strings().join(QLatin1Char(',')), QStringLiteral("2,3,4,6"));
        EXPECT_TRUE(form.clbSanteiKomokuList->Checked(4));
        EXPECT_FALSE(form.clbSanteiKomokuList->Checked(5));
    });
}

// The host's calculation master: the two organisations, resource 130 offering content
// kinds 12 and 50 and resource 140 offering 12, 50 and 110, each per visit (unit "1"),
// and a per-month kind 60 of resource 130 that the entry never offers.
class ContentKindMaster {
public:
    // The pairs are resource and content kind. A test can pass its own list to decide what an
    // organisation offers, without database rows for it.
    explicit ContentKindMaster(TFuncParam& AContext, std::vector<std::pair<int, int>> AKinds = {
                                                          {130, 12}, {130, 50}, {140, 12}, {140, 50}, {140, 110}})
        : FContext(AContext)
    {
        for (const auto& [kikan, sigen] : {std::pair{kKikan130, 130}, std::pair{kKikan140, 140}}) {
            auto organisation = std::make_unique<TKikan>();
            organisation->KikanCD = kikan;
            organisation->SigenCD = sigen;
            FMaster.KikanList.push_back(std::move(organisation));
        }
        // Added to whatever list was passed. Each test with this master so has a kind of another
        // unit at hand that must not appear in the choice.
        AKinds.emplace_back(130, 60);
        for (const auto& [sigen, code] : AKinds) {
            auto kind = std::make_unique<TSigenSyu>();
            kind->SigenCD = sigen;
            kind->SyuruiCD = code;
            kind->SyuruiName = QStringLiteral("種類%1").arg(code);
            kind->SanteiTani = code == 60 ? QStringLiteral("2") : QStringLiteral("1");
            // In force from April 2000, before the visits the tests use it for.
            kind->TekiyoStart = ymd(2000, 4, 1);
            FMaster.SigenSyuList.push_back(std::move(kind));
        }
        // The loader points to the master in this object and the context to the loader. The object
        // must therefore stay where it is and outlive the screens, which is why copying is ruled
        // out.
        FLoader.MasterInfo = &FMaster;
        FContext.clMasterLoader = &FLoader;
    }
    // Takes the loader out of the context before the members go, so the next test or the next case
    // starts without one.
    ~ContentKindMaster() { FContext.clMasterLoader = nullptr; }
    ContentKindMaster(const ContentKindMaster&) = delete;
    ContentKindMaster& operator=(const ContentKindMaster&) = delete;

private:
    TFuncParam& FContext;
    TMasterInfo FMaster;
    TMasterLoader FLoader;
};

// Chooses the entry of the combo box whose text is AText, as a click in its list does.
void chooseEntry(TZXComboBoxEdit& ACombo, const QString& AText)
{
    // The entry is looked up by its text, which has to match in full. The focus is set before the
    // choice, as a click would do, and activated is emitted by hand because setting the index does
    // not emit it.
    QComboBox* box = ACombo.GetComboBox();
    ASSERT_NE(box, nullptr);
    const int index = box->findText(AText);
    ASSERT_GE(index, 0) << AText.toStdString();
    box->setFocus();
    box->setCurrentIndex(index);
    box->activated(index);
}

// The texts of all entries in the order of the list, a blank first entry included. Tests that
// compare the kinds remove it first.
QStringList entryTexts(const TZXComboBoxEdit& ACombo)
{
    QStringList texts;
    for (int index = 0; index < ACombo.ItemCount(); ++index)
        texts << ACombo.ItemText(index);
    return texts;
}

TEST_P(EntryScreenTest, TheContentKindSetsTheFormatKindByTheOrganisationsBenefitKind)
{
    // Two entries of kind 40 that differ in their format kind and caption. The caption on the tab
    // so tells which format kind the screen really uses after the change.
    environment(1, {{40, "1", "介護の入力"}, {40, "2", "精神の入力"}});
    const ContentKindMaster master(host.context());
    const struct {
        int kikan;
        int kind;
        const char* format;
        const char* tab;
        bool place;
    } cases[] = {{kKikan130, 12, "1", "介護の入力", false},
                 {kKikan140, 12, "2", "精神の入力", true},
                 {kKikan140, 50, "1", "介護の入力", false},
                 {kKikan140, 110, "2", "精神の入力", true}};
    int eventID = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kikan) + " " + std::to_string(c.kind));
        host.run(QStringLiteral("delete from KANGO.HK訪問看護記録書2"));
        add(++eventID, ymd(2024, 5, 10), "2", [&](TZLKangoKiroku2& r) {
            r.KikanID->SetNumber(c.kikan);
            // The record starts with another kind than the one to be chosen, 50 for 12 and 12 for
            // the rest, so that choosing is a real change.
            r.KaigoNaiyoKbn->SetNumber(c.kind == 12 ? 50 : 12);
        });
        withScreen([&](TfrmKangoKiroku2& form) {
            TZLKangoKiroku2* r = form.Selected();
            ASSERT_NE(r, nullptr);
            chooseEntry(*form.cboKaigoNaiyoKbn, QStringLiteral("種類%1").arg(c.kind));
            EXPECT_EQ(r->KaigoNaiyoKbn->Number(), c.kind);
            EXPECT_EQ(r->SyosikiKbn->Text(), QString::fromUtf8(c.format));
            EXPECT_EQ(form.rgHomonsaki->ZXVisible(), c.place);
            EXPECT_TRUE(tabShown(form, form.tabBiko[0]));
            EXPECT_EQ(tabText(form, form.tabBiko[0]), QString::fromUtf8(c.tab));
        });
    }
}

TEST_P(EntryScreenTest, AContentKindChosenByTheUserReloadsBothVisitors)
{
    const ContentKindMaster master(host.context());
    add(1, ymd(2024, 5, 10), "2", [](TZLKangoKiroku2& r) {
        r.KikanID->SetNumber(kKikan140);
        r.KaigoNaiyoKbn->SetNumber(50);
        r.SubHomonsyaID->SetNumber(kHelper);
    });
    withScreen([&](TfrmKangoKiroku2& form) {
        TZLKangoKiroku2* r = form.Selected();
        ASSERT_NE(r, nullptr);
        // Checks the names before they are changed in the database. Otherwise a name that had been
        // there from the start would pass for a reloaded one.
        EXPECT_FALSE(r->MainHomonsyaID->SyokuinName().contains(QStringLiteral("改名")));
        // Both visitors are renamed in the staff master meanwhile.
        host.run(QStringLiteral("update BASIC.職員マスタ set 職員姓 = '改名' where 職員ＣＤ in (%1, %2)").arg(kNurse).arg(kHelper));
        chooseEntry(*form.cboKaigoNaiyoKbn, QStringLiteral("種類12"));
        // Both visitors now carry the new family name, though neither of them was touched in the
        // form. The names have been read again because of the chosen content kind.
        EXPECT_TRUE(r->MainHomonsyaID->SyokuinName().startsWith(QStringLiteral("改名"))) << r->MainHomonsyaID->SyokuinName().toStdString();
        EXPECT_TRUE(r->SubHomonsyaID->SyokuinName().startsWith(QStringLiteral("改名"))) << r->SubHomonsyaID->SyokuinName().toStdString();
    });
}

TEST_P(EntryScreenTest, TheContentKindOffersTheOrganisationsPerVisitKindsAndKeepsAnUnlistedOne)
{
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> kinds;
        int kikan;
        int stored;  // 0: none
        QStringList offered;
        int shown;   // the kind the record holds after loading, 0 none
    } cases[] = {
        {"resource 130", {{130, 12}, {130, 50}, {140, 110}}, kKikan130, 50, {"種類12", "種類50"}, 50},
        {"resource 140", {{130, 12}, {140, 12}, {140, 110}}, kKikan140, 110, {"種類12", "種類110"}, 110},
        {"a kind the month no longer lists", {{130, 12}, {130, 50}}, kKikan130, 77, {"種類12", "種類50", "77"}, 77},
        {"one kind fills an empty kind", {{130, 12}}, kKikan130, 0, {"種類12"}, 12},
        {"two kinds leave it empty", {{130, 12}, {130, 50}}, kKikan130, 0, {"種類12", "種類50"}, 0},
    };
    int eventID = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case and gone at its end, after the screen, so that the kinds of one
        // case do not reach the next.
        const ContentKindMaster master(host.context(), c.kinds);
        host.run(QStringLiteral("delete from KANGO.HK訪問看護記録書2"));
        add(++eventID, ymd(2024, 5, 10), "2", [&](TZLKangoKiroku2& r) {
            r.KikanID->SetNumber(c.kikan);
            if (c.stored != 0)
                r.KaigoNaiyoKbn->SetNumber(c.stored);
            else
                r.KaigoNaiyoKbn->Clear();
        });
        withScreen([&](TfrmKangoKiroku2& form) {
            TZLKangoKiroku2* r = form.Selected();
            ASSERT_NE(r, nullptr);
            QStringList offered = entryTexts(*form.cboKaigoNaiyoKbn);
            ASSERT_FALSE(offered.isEmpty());
            offered.removeFirst();  // the blank entry
            EXPECT_EQ(offered, c.offered);
            // An empty kind is read as 0 here, in line with the table. The record is looked at
            // after loading and before anything was entered.
            EXPECT_EQ(r->KaigoNaiyoKbn->IsNull() ? 0 : r->KaigoNaiyoKbn->Number(), c.shown);
            // Saving writes the edits back: the kind stays, listed or not.
            host.messages().clear();
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
            form.spbSave->click();
            EXPECT_TRUE(form.ZXIsSaveExec) << messageTexts().join('|').toStdString();
        });
        const QString stored = value(QStringLiteral("select 社会資源種類ID from KANGO.HK訪問看護記録書2"));
        // An empty kind reaches the database as null, which value() gives as an empty string.
        EXPECT_EQ(stored, c.shown == 0 ? QString() : QString::number(c.shown));
    }
}

TEST_P(EntryScreenTest, TheNextVisitIsTakenFromTheRecipientsFollowingRecord)
{
    environment(1, {{60, "1"}});
    add(1, ymd(2024, 5, 10), "2");
    add(2, ymd(2024, 5, 12), "1", [](TZLKangoKiroku2& r) {
        // The following visit has planned times only, and those are what the first record has to
        // take over. Its own next visit of 20 May is there to be cleared in the last part.
        r.HomonTimeRange->Clear();
        r.HomonTimeRangeY->FrTime()->SetTime(QStringLiteral("0900"));
        r.HomonTimeRangeY->ToTime()->SetTime(QStringLiteral("0930"));
        r.NextHomonDate->SetDate(ymd(2024, 5, 20));
    });
    withScreen([&](TfrmKangoKiroku2& form) {
        TZLKangoKiroku2* first = byEvent(1);
        selectRow(form, form.sdgRirekiList->RowOf(first));
        ASSERT_TRUE(form.grpNextHomon->isVisibleTo(&form));
        host.messages().clear();
        host.messages().queueAnswer(ui::MessageAnswer::No);
        form.btnNextHomonTorikomi->click();
        // The clicks are asked about first. After "No" the next visit's times are still empty.
        EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("次回訪問日時を取り込みますか？")});
        EXPECT_TRUE(first->NextHomonTimeRange->IsNull()) << "\"No\" takes nothing";
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.btnNextHomonTorikomi->click();
        // The day and the planned 9:00-9:30 of record 2 arrive in record 1, and the label counts
        // 30 minutes. The clear button then takes the times away again, and the label with them.
        EXPECT_EQ(first->NextHomonDate->Date(), ymd(2024, 5, 12));
        EXPECT_EQ(first->NextHomonTimeRange->GetShortText(), QStringLiteral("9:00-9:30"));
        EXPECT_EQ(form.lblNextHomonTimeRange->text(), QStringLiteral("（30分）"));
        form.btnNextHomonTimeRangeClear->click();
        EXPECT_TRUE(first->NextHomonTimeRange->IsNull());
        EXPECT_EQ(form.lblNextHomonTimeRange->text(), QString());

        // The last visit has no next one: its next visit is cleared.
        form.ZXChangedClear();
        // The changed mark was taken off before, so that the change of record raises no question
        // that would use up the queued answer.
        TZLKangoKiroku2* last = byEvent(2);
        selectRow(form, form.sdgRirekiList->RowOf(last));
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        form.btnNextHomonTorikomi->click();
        // Record 2 had the 20th stored. No later record exists, so the take-over empties the date
        // instead of leaving the old one.
        EXPECT_TRUE(last->NextHomonDate->IsNull());
    });
}

// Stands for the person's dialogs: none is expected.
class NoDialogs : public TZXReportDialogs {
public:
    // A refused printer, an empty file name and a save that did not take place: a dialog that
    // comes up against expectation acts as if the person had cancelled it.
    bool setUpPrinter(QPrinter&, int, QWidget*) override { return false; }
    QString textFileName(const QString&, QWidget*) override { return {}; }
    bool SaveFile(TZXSaveRequest&, QWidget*) override { return false; }
};

TEST_P(EntryScreenTest, TheOldLayoutPreviewsTheRecordsPrintedForm)
{
    TZXModuleRuntime runtime(std::vector<TZXFormEntry>{});
    // The runtime has to be in place before the runner is installed into its printer. It is a
    // local and is taken out again at the end of the test.
    zxtest::SetModuleRuntime(&runtime);
    NoDialogs dialogs;
    TZXReportRunner runner(dialogs);
    runner.Install(runtime.Printer());
    std::vector<int> logged;
    // Notes the kind of each logged operation, so the test can say that a preview was logged and
    // no print beside it.
    runner.OnAccessLog = [&](int AOperation, const TZXData*) { logged.push_back(AOperation); };
    environment(1, {{40, "1", "観察"}});
    add(1, ymd(2024, 5, 10), "2");
    withScreen([&](TfrmKangoKiroku2& form) {
        ASSERT_NE(form.Selected(), nullptr);
        ASSERT_TRUE(form.spbPreview->isVisibleTo(&form));
        EXPECT_FALSE(form.spbExcelPreview->isVisibleTo(&form));
        form.spbPreview->click();
        ASSERT_NE(runner.LastForm(), nullptr);
        EXPECT_STREQ(runner.LastForm()->metaObject()->className(), "TfrmRepKangoKiroku2");
        // The printed form works on the selected record itself, so it shows the state on the
        // screen and not a record read again.
        EXPECT_EQ(runner.LastForm()->FZXTarget, form.Selected());
        EXPECT_EQ(logged, std::vector<int>{TZXReportRunner::aoPreview});
    });
    zxtest::SetModuleRuntime(nullptr);
}

TEST_P(EntryScreenTest, TheOrganisationChooserOffersTheProjectsOrganisations)
{
    host.run(QStringLiteral("update BASIC.サービス機関 set サービス機関名 = '北ステーション' where サービス機関ＣＤ = %1").arg(kKikan140));
    // Resource 140 gets the service type 13, which the second case expects behind the name of its
    // organisation.
    host.run(QStringLiteral("update BASIC.社会資源マスタ set サービス種類コード = '13' where 社会資源ＣＤ = 140"));
    add(1, ymd(2024, 5, 10), "2", [](TZLKangoKiroku2& r) { r.KikanID->SetNumber(kKikan140); });
    const struct {
        const char* name;
        QStringList projectOrganisations;  // empty: the user's menu holds no such project
        QStringList offered;  // in the list's order: resources with a service type first
        const char* chosen;
    } cases[] = {
        {"no project: every organisation by its name", {}, {"北ステーション", "訪問看護ステーション"}, "北ステーション"},
        {"the project's organisations with their service types",
         {QString::number(kKikan140)},
         {"北ステーション: 13"},
         "北ステーション: 13"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TTessivaneAppEx menu;
        if (!c.projectOrganisations.isEmpty()) {
            auto* group = static_cast<TZXUnyoGroup*>(menu.UnyoGroupCtrl()->UnyoGroupList()->ZXAdd());
            // Group 1 and project 2 are those of the history's key. The menu entry counts for the
            // screen because these numbers match.
            group->UnyoGroupID()->SetNumber(1);
            auto* project = static_cast<TZXUnyoProject*>(group->UnyoProjectList()->ZXAdd());
            project->UnyoProjectID()->SetNumber(2);
            project->UnyoTypeID()->SetNumber(70);
            project->KikanList()->SetStrings(c.projectOrganisations);
        }
        // The menu is a local of this case. The former pointer is kept and put back after the
        // screen, so the context does not point to a menu that is gone.
        TTessivaneAppEx* previous = host.context().clMenu;
        host.context().clMenu = &menu;
        withScreen([&](TfrmKangoKiroku2& form) {
            ASSERT_NE(form.Selected(), nullptr);
            EXPECT_EQ(entryTexts(*form.cobServiceKikan), c.offered);
            EXPECT_EQ(form.cobServiceKikan->GetSelText(), QString::fromUtf8(c.chosen)) << "the record's organisation";
        });
        host.context().clMenu = previous;
    }
}

TEST_P(EntryScreenTest, ChoosingAnotherOrganisationReloadsItsContentKindsAndTakesTheDefaultKind)
{
    host.run(QStringLiteral("update BASIC.サービス機関 set サービス機関名 = '北ステーション' where サービス機関ＣＤ = %1").arg(kKikan140));
    const ContentKindMaster master(host.context(), {{130, 12}, {130, 50}, {140, 12}, {140, 110}});
    add(1, ymd(2024, 5, 10), "2", [](TZLKangoKiroku2& r) {
        r.KikanID->SetNumber(kKikan130);
        r.KaigoNaiyoKbn->SetNumber(50);
    });
    withScreen([&](TfrmKangoKiroku2& form) {
        TZLKangoKiroku2* r = form.Selected();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(form.cobServiceKikan->GetSelText(), QStringLiteral("訪問看護ステーション"));
        // Organisation 500 offers the kinds 12 and 50. The record holds 50 and keeps it, so the
        // default kind is looked for at a change of the organisation and not at the opening.
        EXPECT_EQ(r->KaigoNaiyoKbn->Number(), 50) << "opening keeps the stored kind";
        EXPECT_FALSE(form.cboKihonSanteiKbn->ZXVisible());

        chooseEntry(*form.cobServiceKikan, QStringLiteral("北ステーション"));
        EXPECT_EQ(r->KikanID->Number(), kKikan140);
        // The choice sets the number of the organisation; the resource behind it has to be read.
        // The content kinds depend on it, as the offer below shows.
        EXPECT_EQ(r->KikanID->SigenCD(), 140) << "the organisation's details are read";
        QStringList offered = entryTexts(*form.cboKaigoNaiyoKbn);
        ASSERT_FALSE(offered.isEmpty());
        offered.removeFirst();  // the blank entry
        EXPECT_EQ(offered, (QStringList{"種類12", "種類110"}));
        // The recipient has no content-kind setting for the organisation: no default kind.
        EXPECT_TRUE(r->KaigoNaiyoKbn->IsNull());
        EXPECT_TRUE(form.cboKihonSanteiKbn->ZXVisible()) << "a medical-insurance organisation";
        EXPECT_TRUE(form.ZXChanged());

        chooseEntry(*form.cobServiceKikan, QStringLiteral("訪問看護ステーション"));
        EXPECT_EQ(r->KikanID->Number(), kKikan130);
        // The way back is checked as well: the field for the medical insurance hides again, so it
        // follows the chosen organisation and is not just switched on once.
        EXPECT_FALSE(form.cboKihonSanteiKbn->ZXVisible());
    });
}

// A new record starts with one value per patient-state condition of its environment: the
// conditions the settings keep for the kind-70 entry in the old layout, the vital signs of the
// new layout's settings in the new one.
TEST_P(EntryScreenTest, ANewRecordStartsWithAValueOfEveryPatientStateCondition)
{
    const struct {
        const char* name;
        int yosiki;
    } cases[] = {{"old layout", 1}, {"new layout", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.yosiki == 1) {
            environment(1, {{70, "1"}}, [](TZBRiyosyaDataEnv& env) {
                // The entry of kind 70 is the only one and so stands at place 0. Its conditions
                // are filled here because TEnvEntry carries items without condition IDs; the items
                // 21 and 22 get the IDs 1 and 2.
                auto& entry = *zx::zx_cast<TZBRiyosyaDataSakusei>(env.RiyosyaDataSakuseiList->Items(0));
                for (int item : {21, 22}) {
                    auto& condition = *zx::zx_cast<TZBRiyosyaDataSakuseiCK>(entry.KanjyaJyotaiList->ZXAdd());
                    condition.CareKirokuJyokenID->SetNumber(item - 20);
                    condition.CareKirokuKomokuID->SetNumber(item);
                    condition.DispKomokuName->SetText(QStringLiteral("項目%1").arg(item));
                }
            });
        } else {
            // The new layout has no entries at all here. Its conditions come from the settings for
            // temperature and pulse, with the same two items, so both cases can share the checks
            // below.
            environment(2, {}, [](TZBRiyosyaDataEnv& env) {
                env.ZBKiroku2NewEnv->CKKomokuID_Taion->SetNumber(21);
                env.ZBKiroku2NewEnv->CKKomokuDispName_Taion->SetText(QStringLiteral("項目21"));
                env.ZBKiroku2NewEnv->CKKomokuID_Myakuhaku->SetNumber(22);
                env.ZBKiroku2NewEnv->CKKomokuDispName_Myakuhaku->SetText(QStringLiteral("項目22"));
            });
        }
        withScreen([&](TfrmKangoKiroku2& form) {
            form.sdgRirekiList->BtnClick(mbNew);
            TZLKangoKiroku2* r = form.Selected();
            ASSERT_NE(r, nullptr);
            ASSERT_EQ(r->DataStatus(), dsNewData);
            EXPECT_EQ(form.IsNewLayout(), c.yosiki == 2);
            ASSERT_EQ(r->KanjyaJyotaiList->Count(), 2);
            for (int index = 0; index < 2; ++index) {
                const auto* value = zx::zx_cast<TZVRiyosyaCareKiroku>(r->KanjyaJyotaiList->Items(index));
                // The cast gives null for an object of another type, so the values are checked to
                // be of the expected type before their items are compared.
                ASSERT_NE(value, nullptr);
                EXPECT_EQ(value->CareKirokuKomokuID->Number(), 21 + index);
                // The value is tied to its condition and not just to the item. In the old layout
                // this is the ID set above.
                EXPECT_FALSE(value->CareKirokuJyokenID->IsNull());
            }
            TZXMultiGrid* grid = c.yosiki == 2 ? form.sdgKanjyaJyotai_P1 : form.sdgKanjyaJyotai;
            EXPECT_EQ(grid->RowObjectCount(), 2);
        });
    }
}

// The patient-state and care-given entries belong to the selected record's environment: a
// record of a version without environment has none, never the entries of the record before.
TEST_P(EntryScreenTest, ARecordWithoutEnvironmentKeepsNoEntriesOfTheRecordBefore)
{
    environment(1, {{70, "1", "", {21}}, {80, "1", "", {23}}});
    add(1, ymd(2024, 5, 10), "2");
    // Version 2 has no stored environment, while day, recipient and task are like those of the
    // first record.
    add(2, ymd(2024, 5, 12), "2", [](TZLKangoKiroku2& r) { r.ZXOpenKey()->ZXEnvVersion()->SetNumber(2); });
    withScreen([&](TfrmKangoKiroku2& form) {
        ASSERT_EQ(form.sdgRirekiList->RowObjectCount(), 2);
        // Looks for the row by the event ID in the list itself, because the rows' order is not
        // fixed by the test. 0 means that the record is not listed.
        const auto rowOf = [&form](int AEventID) {
            for (int row = 1; row <= form.sdgRirekiList->RowObjectCount(); ++row)
                if (zx::zx_cast<TZLKangoKiroku2>(form.sdgRirekiList->GetRowObject(row))->ZXOpenKey()->ZXEventID()->Number() ==
                    AEventID)
                    return row;
            return 0;
        };
        selectRow(form, rowOf(1));
        ASSERT_NE(form.Selected(), nullptr);
        ASSERT_NE(form.Selected()->DataEnv(), nullptr);
        EXPECT_NE(form.KanjyaJyotaiEntry(), nullptr);
        EXPECT_NE(form.JissiKangoNaiyoEntry(), nullptr);
        // The first record was selected just before, so the form held its two entries. Pointers
        // kept from there would belong to the environment of another record.
        selectRow(form, rowOf(2));
        ASSERT_NE(form.Selected(), nullptr);
        ASSERT_EQ(form.Selected()->ZXOpenKey()->ZXEventID()->Number(), 2);
        EXPECT_EQ(form.Selected()->DataEnv(), nullptr);
        EXPECT_EQ(form.KanjyaJyotaiEntry(), nullptr);
        EXPECT_EQ(form.JissiKangoNaiyoEntry(), nullptr);
        selectRow(form, rowOf(1));
        // Going back brings the entry again, so it is looked up at each change of the record and
        // not just once at the opening.
        EXPECT_NE(form.KanjyaJyotaiEntry(), nullptr);
    });
}

// The care given of the combined call is chosen from the item of the care-given entry's first
// condition; the new layout's own care-given item wins where the settings name one.
TEST_P(EntryScreenTest, TheCombinedCallChoosesTheCareGivenFromTheFirstConditionsItem)
{
    host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分) values (710, 11, 1)"));
    host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分) values (720, 11, 1)"));
    // Item 310 leads to general item 710 with 清拭 and 洗髪, item 320 to 720 with 入浴. The offered
    // names so tell which of the two items was used.
    const char* const entries[] = {"(710, 101, '清拭', 1)", "(710, 102, '洗髪', 2)", "(720, 201, '入浴', 1)"};
    for (const char* entry : entries)
        host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目リスト内容 (汎用項目ID, 汎用項目リストID, 汎用項目リスト名, 順位) values ") +
                 QString::fromUtf8(entry));
    for (const auto& [item, general] : {std::pair{310, 710}, std::pair{320, 720}})
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, "
                                "ケア記録分類ID, 順位) values (1, 2, %1, %2, '実施内容%1', 3, 1)")
                     .arg(item)
                     .arg(general));
    add(1, ymd(2024, 5, 10), "2");
    add(2, ymd(2024, 5, 11), "2");
    // In each case the care-given entry names item 310. Without an item of the new layout's own
    // the two choices of 310 are offered. Where the settings name 320 it wins, with the combined
    // call as well as without it.
    const struct {
        const char* name;
        int option;
        int yosiki;
        int newLayoutItem;  // 0: none named
        QStringList offered;
    } cases[] = {
        {"combined call, old settings", 1, 1, 0, {QStringLiteral("清拭"), QStringLiteral("洗髪")}},
        {"combined call, new settings naming an item", 1, 2, 320, {QStringLiteral("入浴")}},
        {"new settings naming an item", 0, 2, 320, {QStringLiteral("入浴")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        environment(c.yosiki, {{80, "1", "", {310}}}, [&](TZBRiyosyaDataEnv& env) {
            if (c.newLayoutItem != 0)
                env.ZBKiroku2NewEnv->CKKomokuID_JissiNaiyo->SetNumber(c.newLayoutItem);
        });
        withScreen(
            [&](TfrmKangoKiroku2& form) {
                ASSERT_NE(form.Selected(), nullptr);
                ASSERT_TRUE(form.IsNewLayout());
                const auto names = [&form] {
                    QStringList texts;
                    for (int i = 0; i < form.sdgSelJissiKangoNaiyo_P1->count(); ++i)
                        texts << form.sdgSelJissiKangoNaiyo_P1->item(i)->text();
                    return texts;
                };
                EXPECT_EQ(names(), c.offered);
                // A search narrows this record's choices only: another record starts unsearched.
                form.edtJissiNaiyo->setText(QStringLiteral("該当なし"));
                EXPECT_TRUE(names().isEmpty());
                // Goes to the other of the two records, whichever row is selected at the moment.
                // The same item serves both, so the full offer after the change comes from the
                // emptied search and not from other choices.
                selectRow(form, form.sdgRirekiList->Grid().Row() == 1 ? 2 : 1);
                EXPECT_EQ(form.edtJissiNaiyo->text(), QString());
                EXPECT_EQ(names(), c.offered);
            },
            {}, c.option);
    }
}

// Two claimed items of one exclusion group refuse the save after the warning naming both,
// on the claim page with the item list to be corrected.
TEST_P(EntryScreenTest, ClaimedItemsOfOneExclusionGroupRefuseTheSaveAtTheItemList)
{
    TMasterInfo master;
    // Owns the items. The master's list holds plain pointers to them, which stay valid when the
    // owning pointers are moved into the vector.
    std::vector<std::unique_ptr<TKasan>> items;
    for (const auto& [code, name] : {std::pair{10, "緊急時訪問看護加算"}, std::pair{12, "24時間対応体制加算"}}) {
        auto item = std::make_unique<TKasan>();
        item->SigenCD = 130;
        item->SanteiKomokuCD = code;
        item->SanteiName = QString::fromUtf8(name);
        // The same number for both items puts them into one exclusion group.
        item->JufukuCheck = 3;
        master.TukiKasanList.push_back(item.get());
        items.push_back(std::move(item));
    }
    add(1, ymd(2024, 5, 10), "2");
    withScreen([&](TfrmKangoKiroku2& form) {
        TZLKangoKiroku2* r = form.Selected();
        ASSERT_NE(r, nullptr);
        r->SetMaster(&master);
        r->AddSanteiKomoku(QStringLiteral("10"));
        r->AddSanteiKomoku(QStringLiteral("12"));
        // Another page is opened first, so that the jump to the claim page can be seen at the end.
        form.pgcKiroku->setCurrentWidget(form.tabSoap);
        bool error = false;
        QString message;
        host.messages().clear();
        // The check is called directly and not through the save button. The error flag refuses the
        // save; the message stays empty so that the user is not told twice.
        form.ZXFormSetCheck(error, message);
        EXPECT_TRUE(error);
        EXPECT_EQ(message, QString()) << "the item check has told the user itself";
        ASSERT_EQ(host.messages().messages().size(), 1u);
        EXPECT_TRUE(host.messages().lastMessage().text.startsWith(QStringLiteral("下記加減算項目は同時算定できません")));
        // The screen leads to the place to be corrected: the basic page, on it the claim page, and
        // there the list of items as the control to get the focus.
        EXPECT_EQ(form.pgcKiroku->currentWidget(), form.tabKihon);
        EXPECT_EQ(form.pgcKihon->currentWidget(), form.tabSeikyu);
        EXPECT_EQ(form.ZXFocusControl.data(), form.clbSanteiKomokuList);
        // The record belongs to the fixture's history and lives longer than the master of this
        // test, so the pointer is taken away again.
        r->SetMaster(nullptr);
    });
    // The list gives up its pointers before the items and the master are destroyed, as the items
    // belong to the vector.
    master.TukiKasanList.clear();
}

// Runs the tests of the fixture once for each engine. Google Test joins tests and instantiations
// when it registers them, so the test that follows further below is included too.
INSTANTIATE_TEST_SUITE_P(Engines, EntryScreenTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace

namespace {

// The screen in its old and new layouts, every page of each: no caption cut, no controls over
// each other or outside the window, and the screen's title.
TEST_P(EntryScreenTest, BothLayoutsAreLaidOutWhole)
{
    // No exceptions are granted: a single fault of either check fails the test. A control that has
    // to break a rule would be entered here.
    const std::vector<layoutcheck::Allowed> allowed = {};
    // Joins the faults of both checks into one list, so a failing run names them all at once
    // together with the state of the screen.
    const auto look = [&](TfrmKangoKiroku2& form, const char* layout) {
        const layoutcheck::LayoutChecker checker;
        const QStringList faults = checker.faults(form, allowed) + checker.readingFaults(form, allowed);
        EXPECT_TRUE(faults.isEmpty()) << layout << ":\n" << qPrintable(faults.join(QLatin1Char('\n')));
    };
    // Four states are looked at, each reached by adding to the one before: nothing stored, an
    // environment without record, a record in the old layout, and the same record in the new one.
    // The empty states count because the screen then shows controls without data.
    withScreen([&](TfrmKangoKiroku2& form) { look(form, "no environment, no record"); });
    environment(1, {{40, "1", "観察項目"}, {70, "1", "", {21}}, {60, "1"}});
    withScreen([&](TfrmKangoKiroku2& form) { look(form, "no record"); });
    add(1, ymd(2024, 5, 10), "2");
    withScreen([&](TfrmKangoKiroku2& form) { look(form, "old"); });
    environment(2, {{40, "1", "観察"}, {80, "1", "", {23}}});
    withScreen([&](TfrmKangoKiroku2& form) { look(form, "new"); });
}

} // namespace

namespace {

// A person types into the selected record's input item and clicks another record of the
// history: the typed text is neither dropped nor left unsaved without a word.
class HistoryLeaveTest : public EntryScreenTest {
protected:
    // Clicks a row as a person does, through the mouse. selectRow() would go past the handling of
    // a click, which is what this class is about. It inherits the fixture's helpers; the tests of
    // the base class do not run again for it.
    static void clickRow(TZXMultiGrid& AList, int ARow)
    {
        // The first columns of the history are narrowed away in the old layout: the
        // click goes to the first column shown.
        TZXStringDataGrid& grid = AList.Grid();
        // The rows of the model count from 0 and those of the list from 1. A hidden column has an
        // empty rectangle and is passed over. If no cell of the row can be seen, the failure is
        // reported and the test goes on without a click.
        for (int col = 0; col < grid.model()->columnCount(); ++col)
            if (const QRect cell = grid.visualRect(grid.model()->index(ARow - 1, col)); !cell.isEmpty()) {
                QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
                return;
            }
        ADD_FAILURE() << "row " << ARow << " is not shown";
    }
};

TEST_P(HistoryLeaveTest, TheTextTypedForARecordIsKeptOrAskedForWhenAnotherIsClicked)
{
    environment(1, {{40, "1", "観察"}});
    add(1, ymd(2024, 5, 10), "2");
    add(2, ymd(2024, 5, 12), "2");
    QString shownOnReturn;
    bool asked = false;
    withScreen([&](TfrmKangoKiroku2& form) {
        TZLKangoKiroku2* first = byEvent(1);
        TZLKangoKiroku2* second = byEvent(2);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        clickRow(*form.sdgRirekiList, form.sdgRirekiList->RowOf(first));
        ASSERT_EQ(form.Selected(), first);
        form.pgcKiroku->setCurrentWidget(form.tabBiko[0]);
        QPlainTextEdit* memo = form.edtBiko[0]->Memo();
        memo->setFocus();
        // The keys go to the memo one by one, as typing does, and the focus is still in it when
        // the other record is clicked.
        QTest::keyClicks(memo, QStringLiteral("walks well"));
        ASSERT_EQ(memo->toPlainText(), QStringLiteral("walks well"));
        ASSERT_TRUE(form.ZXChanged());
        host.messages().clear();
        // More answers than may be needed. The test does not fix at which step a question comes,
        // just that the text ends up stored.
        for (int i = 0; i < 4; ++i)
            host.messages().queueAnswer(ui::MessageAnswer::Yes);
        clickRow(*form.sdgRirekiList, form.sdgRirekiList->RowOf(second));
        ASSERT_EQ(form.Selected(), second);
        clickRow(*form.sdgRirekiList, form.sdgRirekiList->RowOf(first));
        ASSERT_EQ(form.Selected(), first);
        // Read after leaving the record and coming back, so the text had to survive two changes of
        // the selection.
        shownOnReturn = form.edtBiko[0]->Memo()->toPlainText();
        // The screen is closed with its own button, so unsaved changes can be asked about here.
        // The closing steps of withScreen() take off the changed mark only after this.
        form.btnClose->click();
        asked = !host.messages().messages().empty();
    });
    // The recorded messages are added to each failure, since they show which question came and in
    // what order.
    const std::string messages = messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(shownOnReturn, QStringLiteral("walks well")) << messages;
    EXPECT_TRUE(asked) << messages;
    // The final word is the database: whatever the screen asked on the way, the typed text has to
    // be stored with the first record.
    EXPECT_EQ(value(QStringLiteral("select 入力項目１ from KANGO.HK訪問看護記録書2 where イベントID = 1")), QStringLiteral("walks well"))
        << messages;
}

INSTANTIATE_TEST_SUITE_P(Engines, HistoryLeaveTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
