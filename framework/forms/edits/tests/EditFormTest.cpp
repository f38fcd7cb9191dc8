// A screen holding every kind of edit bound to one data object, through the base
// form's cycle on both engines: open, change, check, save, reopen; an unchanged
// screen saves nothing and asks nothing; leaving a changed screen asks whether to
// save. Also the base form's sequences as the edits see them, and pictures of the
// edits for a person to look at.

#include "framework/core/ZXCodeMaster.h"
#include "framework/core/ZXComposites.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFormSet.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXCheckListEdit.h"
#include "framework/forms/edits/ZXDateEdits.h"
#include "framework/forms/edits/ZXRunSelectCtrl.h"
#include "framework/forms/edits/ZXSelMonth.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/edits/tests/EditTestSupport.h"

#include "platform/testing/FaultInjector.h"
#include "platform/ui/Grab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// One care record, a row of the test's table CARE_RECORD.
class TCareRecord : public TZXBasic {
public:
    // The base takes over each new member and hands back a plain pointer, so the fields below own
    // nothing and are valid as long as the record is.
    TCareRecord()
    {
        Name = MemberInsert(std::make_unique<TZXText>());
        Note = MemberInsert(std::make_unique<TZXText>());
        Visits = MemberInsert(std::make_unique<TZXNumber>());
        Rate = MemberInsert(std::make_unique<TZXFloat>());
        // Two decimals, as in the RATE column: 2.5 is shown as "2.50".
        Rate->SetPrecision(2);
        Start = MemberInsert(std::make_unique<TZXDate>());
        Birth = MemberInsert(std::make_unique<TZXDate>());
        Period = MemberInsert(std::make_unique<TZXDateRange>());
        EraPeriod = MemberInsert(std::make_unique<TZXDateRange>());
        Visit = MemberInsert(std::make_unique<TZXTime>());
        Hours = MemberInsert(std::make_unique<TZXTimeRange>());
        Pickup = MemberInsert(std::make_unique<TZXBoolean>());
        Postal = MemberInsert(std::make_unique<TZXYubin>());
        Address = MemberInsert(std::make_unique<TZXAddress>());
        Tel = MemberInsert(std::make_unique<TZXTel>());
        Kind = MemberInsert(std::make_unique<TZXText>());
        Level = MemberInsert(std::make_unique<TZXNumber>());
        Area = MemberInsert(std::make_unique<TZXText>());
    }
    TZXText* Name;
    TZXText* Note;
    TZXNumber* Visits;
    TZXFloat* Rate;
    TZXDate* Start;
    TZXDate* Birth;
    TZXDateRange* Period;
    TZXDateRange* EraPeriod;
    TZXTime* Visit;
    TZXTimeRange* Hours;
    TZXBoolean* Pickup;
    TZXYubin* Postal;
    TZXAddress* Address;
    TZXTel* Tel;
    TZXText* Kind;
    TZXNumber* Level;
    TZXText* Area;
    // Counts the calls of SaveToDB, including one whose transaction is rolled back afterwards, so
    // a count of 1 does not mean that the row was stored.
    int Saves = 0;

    // Fills the members from row 1. A missing row is not a failure: the result is true and the
    // record stays empty.
    bool LoadFromDB() override
    {
        // Comes before the query so that nothing of an earlier row survives, neither when there is
        // no row nor in a member that a NULL column leaves untouched.
        Clear();
        db::Query query(*gFuncParam->clDatabase);
        query.setSql(QStringLiteral("select * from CARE_RECORD where ID = 1"));
        query.open();
        if (query.eof())
            return true;
        const auto text = [&query](const char* column) { return query.field(QString::fromLatin1(column)).asText(); };
        // A NULL column has to become a null date explicitly, because a date value alone could not
        // say that there is none.
        const auto date = [&query](const char* column, TZXDate& target) {
            const db::Field field = query.field(QString::fromLatin1(column));
            if (field.isNull())
                target.SetIsNull(true);
            else
                target.SetDate(field.asDateTime());
        };
        Name->SetText(text("NAME"));
        Note->SetText(text("NOTE"));
        Visits->SetNumberText(text("VISITS"));
        // Skipped for NULL: the value stays as Clear() left it, instead of turning into a number
        // that was not stored.
        if (!query.field(QStringLiteral("RATE")).isNull())
            Rate->SetValue(query.field(QStringLiteral("RATE")).asFloat());
        date("START_DATE", *Start);
        date("BIRTH_DATE", *Birth);
        date("FROM_DATE", *Period->FrDate());
        date("TO_DATE", *Period->ToDate());
        date("ERA_FROM", *EraPeriod->FrDate());
        date("ERA_TO", *EraPeriod->ToDate());
        // Times are kept as four digits of text, hours then minutes, so "2400" can be stored as
        // well, which a time of day could not hold.
        Visit->SetTime(text("VISIT_TIME"));
        Hours->FrTime()->SetTime(text("TIME_FROM"));
        Hours->ToTime()->SetTime(text("TIME_TO"));
        Pickup->SetValueText(text("PICKUP"));
        Postal->SetYubinText(text("POSTAL"));
        Address->SetAddress1(text("ADDRESS1"));
        Address->SetAddress2(text("ADDRESS2"));
        Tel->SetTelText(text("TEL"));
        Kind->SetText(text("KIND"));
        Level->SetNumberText(text("LEVEL_CD"));
        Area->SetText(text("AREA"));
        return true;
    }

    // Writes the record as a whole: the old row is deleted and a new one inserted, which works the
    // same whether or not a row was there. It neither starts nor commits a transaction, so undoing
    // both statements is left to the caller.
    bool SaveToDB() override
    {
        ++Saves;
        db::Query query(*gFuncParam->clDatabase);
        // Has to run before the insert, because ID is the primary key and a second row 1 would be
        // refused.
        query.setSql(QStringLiteral("delete from CARE_RECORD where ID = 1"));
        query.execute();
        query.setSql(QStringLiteral(
            "insert into CARE_RECORD (ID, NAME, NOTE, VISITS, RATE, START_DATE, BIRTH_DATE, FROM_DATE, TO_DATE, "
            "ERA_FROM, ERA_TO, VISIT_TIME, TIME_FROM, TIME_TO, PICKUP, POSTAL, ADDRESS1, ADDRESS2, TEL, KIND, "
            "LEVEL_CD, AREA) values (1, :NAME, :NOTE, :VISITS, :RATE, :START_DATE, :BIRTH_DATE, :FROM_DATE, "
            ":TO_DATE, :ERA_FROM, :ERA_TO, :VISIT_TIME, :TIME_FROM, :TIME_TO, :PICKUP, :POSTAL, :ADDRESS1, "
            ":ADDRESS2, :TEL, :KIND, :LEVEL_CD, :AREA)"));
        const auto text = [&query](const char* name, const QString& value) {
            query.parameter(QString::fromLatin1(name)).setText(value);
        };
        // The counterpart of the lambda in LoadFromDB: a null date is written as NULL, so an open
        // end of a period is still open after reloading.
        const auto date = [&query](const char* name, const TZXDate& value) {
            if (value.IsNull())
                query.parameter(QString::fromLatin1(name)).setNull();
            else
                query.parameter(QString::fromLatin1(name)).setDateTime(value.Date());
        };
        // Used for VISITS and LEVEL_CD. An empty number goes in as NULL and not as 0, which would
        // be a valid count of visits.
        const auto number = [&query](const char* name, const TZXNumber& value) {
            if (value.IsNull())
                query.parameter(QString::fromLatin1(name)).setNull();
            else
                query.parameter(QString::fromLatin1(name)).setInteger(value.Number());
        };
        text("NAME", Name->Text());
        text("NOTE", Note->Text());
        number("VISITS", *Visits);
        if (Rate->IsNull())
            query.parameter(QStringLiteral("RATE")).setNull();
        else
            query.parameter(QStringLiteral("RATE")).setFloat(Rate->Value());
        date("START_DATE", *Start);
        date("BIRTH_DATE", *Birth);
        date("FROM_DATE", *Period->FrDate());
        date("TO_DATE", *Period->ToDate());
        date("ERA_FROM", *EraPeriod->FrDate());
        date("ERA_TO", *EraPeriod->ToDate());
        text("VISIT_TIME", Visit->Time());
        text("TIME_FROM", Hours->FrTime()->Time());
        text("TIME_TO", Hours->ToTime()->Time());
        // Stored as the flag's text, "1" for false and "2" for true, the same form that
        // SetValueText reads back.
        text("PICKUP", Pickup->GetValueText());
        text("POSTAL", Postal->GetYubinText());
        text("ADDRESS1", Address->Address1());
        text("ADDRESS2", Address->Address2());
        text("TEL", Tel->GetTelText());
        text("KIND", Kind->Text());
        number("LEVEL_CD", *Level);
        text("AREA", Area->Text());
        query.execute();
        return true;
    }
};

// An edit whose final save hook writes a line of its own in the save's transaction.
class TLogEdit : public TZXTextEdit {
public:
    using TZXTextEdit::TZXTextEdit;
    // Set by a test to make the hook fail before it has written anything.
    bool Refuse = false;
    // Returning false fails the form's whole save. The text is taken straight from the inner
    // control, because the screen binds this edit to no data object.
    bool ZXSaveDB() override
    {
        if (Refuse)
            return false;
        db::Query query(*gFuncParam->clDatabase);
        query.setSql(QStringLiteral("insert into CARE_LOG (NOTE) values (:NOTE)"));
        query.parameter(QStringLiteral("NOTE")).setText(Edit()->text());
        query.execute();
        return true;
    }
};

// The screen: every edit kind on one page or another of a tab control.
class TfrmCareRecord : public TfrmZXBase {
public:
    // Builds the pages and edits first, then their settings and choices, and binds the data last.
    // The form keeps pointers into ARecord, so the record must outlive the form.
    explicit TfrmCareRecord(TCareRecord& ARecord)
    {
        setObjectName(QStringLiteral("frmCareRecord"));
        btnSave->setText(QStringLiteral("保存"));
        pages = new QTabWidget(this);
        pages->setObjectName(QStringLiteral("pgcMain"));
        // The pages get no parent here; addTab passes them to the tab control, which deletes them.
        auto* first = new QWidget;
        auto* second = new QWidget;
        pages->addTab(first, QStringLiteral("基本"));
        pages->addTab(second, QStringLiteral("連絡先"));
        auto* one = new QVBoxLayout(first);
        auto* two = new QVBoxLayout(second);
        // Gives an edit its name and caption and adds it to a page, whose layout makes the page
        // its parent. Captions are Japanese literals and so are read as UTF-8; the names are plain
        // ASCII.
        const auto place = [](QVBoxLayout* layout, TZXCustomEdit* edit, const char* name, const char* caption) {
            edit->setObjectName(QString::fromLatin1(name));
            edit->SetZXCaption(QString::fromUtf8(caption));
            layout->addWidget(edit);
        };
        // The field is assigned inside the argument, so each line both creates the edit and
        // remembers it.
        place(one, edtName = new TZXTextEdit, "edtName", "氏名");
        place(one, memNote = new TZXMemoEdit, "memNote", "備考");
        place(one, edtVisits = new TZXNumberEdit, "edtVisits", "回数");
        place(one, edtRate = new TZXFloatEdit, "edtRate", "割合");
        place(one, dteStart = new TZXDateEdit, "dteStart", "開始日");
        place(one, wrkBirth = new TZXWarekiEdit, "wrkBirth", "生年月日");
        place(one, dtrPeriod = new TZXDateRangeEdit, "dtrPeriod", "期間");
        place(one, wrrEraPeriod = new TZXWarekiRangeEdit, "wrrEraPeriod", "有効期間");
        place(one, tmeVisit = new TZXTimeEdit, "tmeVisit", "訪問時刻");
        place(one, tmrHours = new TZXTimeRangeEdit, "tmrHours", "提供時間");
        place(one, chkPickup = new TZXCheckBoxEdit, "chkPickup", "送迎あり");
        place(two, ybnPostal = new TZXYubinEdit, "ybnPostal", "郵便番号");
        place(two, adrAddress = new TZXAddressEdit, "adrAddress", "住所");
        place(two, telTel = new TZXTelEdit, "telTel", "電話番号");
        place(two, cmbKind = new TZXComboBoxEditA, "cmbKind", "種別");
        place(two, rdgLevel = new TZXRadioGroupEditA, "rdgLevel", "介護度");
        place(two, lstArea = new TZXListBoxEdit, "lstArea", "地域");
        place(two, edtLog = new TLogEdit, "edtLog", "記録");
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(pages);
        layout->addWidget(btnSave);
        layout->addWidget(btnClose);

        ybnPostal->ZXAddressEdit = adrAddress;
        edtName->SetZXMaxLength(20);
        // acNull makes the name required, which is what the check tests rely on when they empty
        // it.
        edtName->SetZXAutoChecks(acNull | acMaxLength);
        // The limits belong to the acInvalid check two lines down: 40 visits are refused with a
        // message naming the range 0 to 31.
        edtVisits->SetZXMinValue(0);
        edtVisits->SetZXMaxValue(31);
        edtVisits->SetZXAutoChecks(acInvalid);
        dtrPeriod->SetZXCheckVisibles(cvBoth);
        dtrPeriod->SetZXAutoChecks(acInvalid);
        // The first text is the stored code, the second the name shown: a KIND of "2" appears as
        // 通所.
        cmbKind->AddItem(QStringLiteral("1"), QStringLiteral("訪問"));
        cmbKind->AddItem(QStringLiteral("2"), QStringLiteral("通所"));
        cmbKind->AddItem(QStringLiteral("3"), QStringLiteral("短期入所"));
        cmbKind->ZXIsUnSelect = true;
        rdgLevel->SetZXColumns(3);
        // Codes 1 to 5 in order, so the button at index 4 stands for code 5.
        for (int level = 1; level <= 5; ++level)
            rdgLevel->AddItem(QString::number(level), QStringLiteral("要介護%1").arg(level));
        for (const auto& [code, name] : {std::pair{"N", "北部"}, std::pair{"S", "南部"}}) {
            // The cast holds because areas is created for TZXCodeName, the class of the entries it
            // adds.
            auto* area = static_cast<TZXCodeName*>(areas.ZXAdd());
            area->Code()->SetText(QString::fromLatin1(code));
            area->Name()->SetText(QString::fromUtf8(name));
        }

        // The object the form itself loads and saves. The edits below are bound to members of the
        // same record, so whatever they write back is what SaveToDB stores.
        ZXTarget = &ARecord;
        edtName->SetZXObject(ARecord.Name);
        memNote->SetZXObject(ARecord.Note);
        edtVisits->SetZXObject(ARecord.Visits);
        edtRate->SetZXObject(ARecord.Rate);
        dteStart->SetZXObject(ARecord.Start);
        wrkBirth->SetZXObject(ARecord.Birth);
        dtrPeriod->SetZXObject(ARecord.Period);
        wrrEraPeriod->SetZXObject(ARecord.EraPeriod);
        tmeVisit->SetZXObject(ARecord.Visit);
        tmrHours->SetZXObject(ARecord.Hours);
        chkPickup->SetZXObject(ARecord.Pickup);
        ybnPostal->SetZXObject(ARecord.Postal);
        adrAddress->SetZXObject(ARecord.Address);
        telTel->SetZXObject(ARecord.Tel);
        // Code edits are bound by SetCodeValue, which takes a text for the kind and a number for
        // the level.
        cmbKind->SetCodeValue(ARecord.Kind);
        rdgLevel->SetCodeValue(ARecord.Level);
        // Two objects: the list the choices come from and the text that receives the code of the
        // chosen one.
        lstArea->ZXAssign(&areas, ARecord.Area);
        // No data object: what is typed here reaches the database through ZXSaveDB of the edit and
        // not through the record.
        edtLog->SetZXObject(nullptr);
    }

    QTabWidget* pages;
    TZXTextEdit* edtName;
    TZXMemoEdit* memNote;
    TZXNumberEdit* edtVisits;
    TZXFloatEdit* edtRate;
    TZXDateEdit* dteStart;
    TZXWarekiEdit* wrkBirth;
    TZXDateRangeEdit* dtrPeriod;
    TZXWarekiRangeEdit* wrrEraPeriod;
    TZXTimeEdit* tmeVisit;
    TZXTimeRangeEdit* tmrHours;
    TZXCheckBoxEdit* chkPickup;
    TZXYubinEdit* ybnPostal;
    TZXAddressEdit* adrAddress;
    TZXTelEdit* telTel;
    TZXComboBoxEditA* cmbKind;
    TZXRadioGroupEditA* rdgLevel;
    TZXListBoxEdit* lstArea;
    TLogEdit* edtLog;
    TZXList areas{nullptr, TZXDataClass::Of<TZXCodeName>()};
};

// What a person does to an edit's inner controls.
void type(QLineEdit& AEdit, const QString& AText)
{
    AEdit.setText(AText);
    emit AEdit.textEdited(AText);
}

// setCurrentIndex does not send activated, which Qt keeps for a choice made by a person. A text
// that is not in the list gives index -1, which leaves nothing selected.
void choose(QComboBox& AList, const QString& AText)
{
    AList.setCurrentIndex(AList.findText(AText));
    emit AList.activated(AList.currentIndex());
}

// A null date becomes an invalid QDate, so comparing it with a real day fails cleanly instead of
// converting a value that is not there.
QDate dateOf(const TZXDate& ADate)
{
    return ADate.IsNull() ? QDate() : rtl::toQDate(ADate.Date());
}

// Runs every test once for each database engine. The host is made in SetUp, where the engine is
// taken from the parameter, and each test gets a new one with its own tables.
class EditFormTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        host = std::make_unique<testhost::TestHost>(GetParam());
        // An engine that cannot be reached skips the test with its reason; a skip in SetUp keeps
        // the test body from running.
        if (!host->available())
            GTEST_SKIP() << host->unavailableReason().toStdString();
        host->run(QStringLiteral(
            "create table CARE_RECORD (ID number(5) primary key, NAME varchar2(40 char), NOTE varchar2(400 char), "
            "VISITS number(5), RATE number(6,2), START_DATE date, BIRTH_DATE date, FROM_DATE date, TO_DATE date, "
            "ERA_FROM date, ERA_TO date, VISIT_TIME varchar2(4 char), TIME_FROM varchar2(4 char), "
            "TIME_TO varchar2(4 char), PICKUP varchar2(1 char), POSTAL varchar2(8 char), ADDRESS1 varchar2(60 char), "
            "ADDRESS2 varchar2(60 char), TEL varchar2(20 char), KIND varchar2(2 char), LEVEL_CD number(3), "
            "AREA varchar2(2 char))"));
        host->run(QStringLiteral("create table CARE_LOG (NOTE varchar2(40 char))"));
        edits_testing::createEraMaster(*host);
        // The starting row the tests compare with: 4 visits, PICKUP '1' for not picked up, KIND
        // '2', level 3 and area 'S'.
        host->run(QStringLiteral(
            "insert into CARE_RECORD (ID, NAME, NOTE, VISITS, RATE, START_DATE, BIRTH_DATE, FROM_DATE, TO_DATE, "
            "ERA_FROM, ERA_TO, VISIT_TIME, TIME_FROM, TIME_TO, PICKUP, POSTAL, ADDRESS1, ADDRESS2, TEL, KIND, "
            "LEVEL_CD, AREA) values (1, '山田 花子', '一行目', 4, 1.5, to_date('2024/04/01'), "
            "to_date('1940/05/10'), to_date('2024/04/01'), to_date('2026/03/31'), to_date('2024/04/01'), "
            "to_date('2025/03/31'), '0930', '0900', '1700', '1', '160-0023', '東京都新宿区西新宿', '２丁目', "
            "'03-1234-5678', '2', 3, 'S')"));
    }
    // Reads the column from the database and not through the record, so it shows what was really
    // stored. The column name is put into the text because a name cannot be a bound parameter.
    QString stored(const QString& column)
    {
        return host->scalar(QStringLiteral("select %1 from CARE_RECORD where ID = 1").arg(column));
    }

    std::unique_ptr<testhost::TestHost> host;
};

TEST_P(EditFormTest, OpenChangeCheckSaveAndReopen)
{
    TCareRecord record;
    TfrmCareRecord form(record);
    form.show(); // the first showing opens the data
    EXPECT_FALSE(form.ZXChanged());
    // Every edit shows the stored row.
    EXPECT_EQ(form.edtName->Edit()->text(), QStringLiteral("山田 花子"));
    EXPECT_EQ(form.edtVisits->Edit()->text(), QStringLiteral("4"));
    EXPECT_EQ(form.dteStart->Picker()->date(), QDate(2024, 4, 1));
    EXPECT_EQ(form.wrkBirth->Era()->currentText(), QStringLiteral("昭和"));
    // 1940 is year 15 of 昭和, whose year 1 is 1926: 1940 - 1925 = 15.
    EXPECT_EQ(form.wrkBirth->Year()->text(), QStringLiteral("15"));
    EXPECT_EQ(form.tmeVisit->Hour()->currentText(), QStringLiteral("09"));
    EXPECT_FALSE(form.chkPickup->CheckBox()->isChecked());
    // The stored '160-0023' is split at the hyphen; the telephone number is split the same way
    // into three parts, counted from 0.
    EXPECT_EQ(form.ybnPostal->Part2()->text(), QStringLiteral("0023"));
    EXPECT_EQ(form.telTel->Part(2)->text(), QStringLiteral("5678"));
    EXPECT_EQ(form.cmbKind->GetSelText(), QStringLiteral("通所"));
    EXPECT_EQ(form.rdgLevel->GetSelText(), QStringLiteral("要介護3"));
    EXPECT_EQ(form.lstArea->GetSelText(), QStringLiteral("南部"));

    // The person changes every edit.
    type(*form.edtName->Edit(), QStringLiteral("佐藤 一郎"));
    // Checked after the first edit alone: one change is enough to mark the form.
    EXPECT_TRUE(form.ZXChanged());
    form.memNote->Memo()->setPlainText(QStringLiteral("一行目\n二行目"));
    type(*form.edtVisits->Edit(), QStringLiteral("12"));
    type(*form.edtRate->Edit(), QStringLiteral("0.75"));
    form.dteStart->Picker()->setDate(QDate(2024, 5, 20));
    // The parts of the date are entered one after another, as a person would, so the edit passes
    // through mixed dates such as the old day in the new era before the last part is in.
    form.wrkBirth->Era()->setCurrentIndex(form.wrkBirth->Era()->findText(QStringLiteral("平成")));
    type(*form.wrkBirth->Year(), QStringLiteral("2"));
    type(*form.wrkBirth->Month(), QStringLiteral("2"));
    type(*form.wrkBirth->Day(), QStringLiteral("29")); // no such day in 平成2年: checked below
    form.dtrPeriod->ToEdit()->CheckBox()->click();     // open end
    // The stored end is the 31st, and September has 30 days, so the date does not exist until the
    // day is typed as well.
    type(*form.wrrEraPeriod->ToEdit()->Month(), QStringLiteral("9"));
    type(*form.wrrEraPeriod->ToEdit()->Day(), QStringLiteral("30"));
    // The stored time is 09:30, yet the saved one is expected as "2400" and not "2430": choosing
    // 24 sets the minutes to zero.
    choose(*form.tmeVisit->Hour(), QStringLiteral("24"));
    choose(*form.tmrHours->ToEdit()->Hour(), QStringLiteral("18"));
    form.chkPickup->CheckBox()->click();
    // Only the first part is typed; the second keeps 0023, so the whole becomes 231-0023. The
    // telephone number below likewise keeps its last two parts.
    type(*form.ybnPostal->Part1(), QStringLiteral("231"));
    type(*form.adrAddress->Line1(), QStringLiteral("神奈川県横浜市中区山下町"));
    type(*form.telTel->Part(0), QStringLiteral("045"));
    choose(*form.cmbKind->GetComboBox(), QStringLiteral("短期入所"));
    form.rdgLevel->GetRadioGroup()->findChildren<QRadioButton*>().at(4)->click();
    // Selecting a row in code sends no itemClicked, so the click is emitted separately. Row 0 is
    // 北部 with code N.
    form.lstArea->GetListBox()->setCurrentRow(0);
    emit form.lstArea->GetListBox()->itemClicked(form.lstArea->GetListBox()->item(0));
    type(*form.edtLog->Edit(), QStringLiteral("変更"));

    // The check stops at the impossible era date, and nothing is saved.
    EXPECT_TRUE(form.ZXChanged());
    // The birth date has had no automatic check so far; with acInvalid the save has to stop at it.
    // The message names the edit by its caption.
    form.wrkBirth->SetZXAutoChecks(acInvalid);
    form.btnSaveClick();
    EXPECT_EQ(host->messages().lastMessage().text, QStringLiteral("'生年月日' の入力値が不正です。"));
    // The check runs before the question and the save: no answer was queued, and the record has
    // not been written.
    EXPECT_EQ(record.Saves, 0);
    type(*form.wrkBirth->Day(), QStringLiteral("28"));

    // Queued beforehand, because btnSaveClick asks and needs the answer before it returns.
    host->messages().queueAnswer(ui::MessageAnswer::Yes); // 保存しますか？
    form.btnSaveClick();
    EXPECT_EQ(host->messages().lastMessage().text, QStringLiteral("保存しますか？"));
    EXPECT_EQ(record.Saves, 1);
    EXPECT_FALSE(form.ZXChanged());
    // The line written by the hook of edtLog, which was stored by the same save as the record.
    EXPECT_EQ(host->scalar(QStringLiteral("select NOTE from CARE_LOG")), QStringLiteral("変更"));

    // A second screen on a new object reads back what was saved.
    TCareRecord again;
    TfrmCareRecord reopened(again);
    reopened.ZXOpen();
    EXPECT_EQ(again.Name->Text(), QStringLiteral("佐藤 一郎"));
    EXPECT_EQ(again.Note->Text(), QStringLiteral("一行目\n二行目"));
    EXPECT_EQ(again.Visits->Number(), 12);
    EXPECT_DOUBLE_EQ(again.Rate->Value(), 0.75);
    EXPECT_EQ(dateOf(*again.Start), QDate(2024, 5, 20));
    // 平成 began in 1989, so its year 2 is 1990, which is not a leap year. That is why the 29th was
    // refused and the 28th accepted.
    EXPECT_EQ(dateOf(*again.Birth), QDate(1990, 2, 28));
    EXPECT_EQ(dateOf(*again.Period->FrDate()), QDate(2024, 4, 1));
    // The end switched off on the screen was stored as NULL and comes back as no date.
    EXPECT_TRUE(again.Period->ToDate()->IsNull());
    EXPECT_EQ(dateOf(*again.EraPeriod->ToDate()), QDate(2025, 9, 30));
    EXPECT_EQ(again.Visit->Time(), QStringLiteral("2400"));
    EXPECT_EQ(again.Hours->ToTime()->Time(), QStringLiteral("1800"));
    // The start of the hours was not touched and must come through the save unchanged.
    EXPECT_EQ(again.Hours->FrTime()->Time(), QStringLiteral("0900"));
    EXPECT_TRUE(again.Pickup->Value());
    EXPECT_EQ(again.Postal->GetYubinText(), QStringLiteral("231-0023"));
    EXPECT_EQ(again.Address->Address1(), QStringLiteral("神奈川県横浜市中区山下町"));
    EXPECT_EQ(again.Address->Address2(), QStringLiteral("２丁目"));
    EXPECT_EQ(again.Tel->GetTelText(), QStringLiteral("045-1234-5678"));
    EXPECT_EQ(again.Kind->Text(), QStringLiteral("3"));
    EXPECT_EQ(again.Level->Number(), 5);
    EXPECT_EQ(again.Area->Text(), QStringLiteral("N"));
    EXPECT_EQ(reopened.edtName->Edit()->text(), QStringLiteral("佐藤 一郎"));
    EXPECT_FALSE(reopened.ZXChanged());
}

TEST_P(EditFormTest, UnchangedFormClosesWithoutAskingOrSaving)
{
    TCareRecord record;
    TfrmCareRecord form(record);
    form.ZXOpen();
    const QString before = stored(QStringLiteral("NAME"));
    // An unanswered question would throw: none may be asked.
    form.btnCloseClick();
    EXPECT_EQ(record.Saves, 0);
    EXPECT_TRUE(host->messages().messages().empty());
    EXPECT_EQ(stored(QStringLiteral("NAME")), before);
}

TEST_P(EditFormTest, LeavingAChangedFormAsksTheChangedStateQuestion)
{
    TCareRecord record;
    TfrmCareRecord form(record);
    form.ZXOpen();
    type(*form.edtName->Edit(), QStringLiteral("変更した名前"));

    host->messages().queueAnswer(ui::MessageAnswer::Cancel);
    // False means that the form must not be left. Cancel neither saves nor drops the change, so
    // the same question can come again.
    EXPECT_FALSE(form.ZXSaveCheck());
    EXPECT_EQ(host->messages().lastMessage().text, QStringLiteral("内容が変更されています。\n保存しますか？"));
    EXPECT_TRUE(form.ZXChanged());

    host->messages().queueAnswer(ui::MessageAnswer::No);
    // No allows leaving without a save. The typed name is still in the edit, which is why the Yes
    // below can store it.
    EXPECT_TRUE(form.ZXSaveCheck());
    EXPECT_EQ(record.Saves, 0);
    EXPECT_EQ(stored(QStringLiteral("NAME")), QStringLiteral("山田 花子"));

    host->messages().queueAnswer(ui::MessageAnswer::Yes);
    EXPECT_TRUE(form.ZXSaveCheck());
    EXPECT_EQ(stored(QStringLiteral("NAME")), QStringLiteral("変更した名前"));
    EXPECT_FALSE(form.ZXChanged());
}

TEST_P(EditFormTest, SaveWithTheEditsHookIsAtomic)
{
    TCareRecord record;
    TfrmCareRecord form(record);
    form.ZXOpen();
    type(*form.edtName->Edit(), QStringLiteral("原子的"));
    type(*form.edtLog->Edit(), QStringLiteral("ログ"));
    // Copies the edits into the record first; ZXSaveDB writes what the record holds. Calling the
    // two directly leaves out the check and the question of the save button.
    form.SaveClass();
    // The save is passed as a function, and since the record was filled beforehand, each run of it
    // writes the same values.
    const int failures = db::testing::expectAtomic(host->database(), [&] { return form.ZXSaveDB(); });
    EXPECT_GE(failures, 3); // the delete, the insert and the edit's own line
    EXPECT_EQ(stored(QStringLiteral("NAME")), QStringLiteral("原子的"));
}

TEST_P(EditFormTest, AnEditsRefusedFinalSaveRollsTheWholeSaveBack)
{
    TCareRecord record;
    TfrmCareRecord form(record);
    form.ZXOpen();
    type(*form.edtName->Edit(), QStringLiteral("保存されない"));
    form.edtLog->Refuse = true;
    form.SaveClass();
    EXPECT_FALSE(form.ZXSaveDB());
    // The record's delete and insert had already run when the hook refused, so the old name in the
    // table below comes from the rollback and not from a save that never started.
    EXPECT_EQ(record.Saves, 1);
    EXPECT_EQ(stored(QStringLiteral("NAME")), QStringLiteral("山田 花子"));
    // The refusal must also end the transaction, or later work would continue inside it.
    EXPECT_FALSE(host->database().inTransaction());
}

INSTANTIATE_TEST_SUITE_P(Engines, EditFormTest, db::testing::testEngines(), db::testing::engineTestName);

// ---- the base form's sequences ------------------------------------------------------

class EditFormSequenceTest : public ::testing::Test {
protected:
    // The table has nothing but an ID and no row. That is enough for opening: LoadFromDB returns
    // at the end of the result, before it reads a column by name. Saving a record would need the
    // full table of the tests above.
    EditFormSequenceTest()
    {
        host.run(QStringLiteral("create table CARE_RECORD (ID number(5))"));
        edits_testing::createEraMaster(host);
    }
    testhost::TestHost host;
    // Lives in the fixture and so outlasts the forms, which are local to each test.
    TCareRecord record;
};

TEST_F(EditFormSequenceTest, ChecksRunInTabOrderAndSkipHiddenOrDisabledEdits)
{
    TfrmCareRecord form(record);
    form.show(); // laid out: the tab order follows the positions
    form.edtName->Edit()->clear();
    // Beyond the upper limit of 31, so two edits are wrong at once and the message tells which was
    // checked first.
    type(*form.edtVisits->Edit(), QStringLiteral("40"));
    // The required name comes first in tab order.
    EXPECT_FALSE(form.ZXCheck());
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("'氏名' の入力は必須です。"));
    // Disabling takes the empty name out of the check, so the next failure, the range of the
    // visits, comes up.
    form.edtName->SetZXEnabled(false);
    EXPECT_FALSE(form.ZXCheck());
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("設定可能範囲(0～31)を超えています"));
    // With the second wrong edit hidden nothing is left to complain about. The period is checked
    // too, but it is empty and passes.
    form.edtVisits->SetZXVisible(false);
    EXPECT_TRUE(form.ZXCheck());
}

TEST_F(EditFormSequenceTest, EditsOnAHiddenTabPageAreStillChecked)
{
    TfrmCareRecord form(record);
    form.show();
    // The name is now out of sight because its page is behind, which differs from
    // SetZXVisible(false): such an edit is still checked.
    form.pages->setCurrentIndex(1);
    form.edtName->Edit()->clear();
    EXPECT_FALSE(form.ZXCheck());
    // The failing edit's page comes to the front.
    EXPECT_EQ(form.pages->currentIndex(), 0);
}

TEST_F(EditFormSequenceTest, OpeningRaisesNoChangeAndClearsEveryEditsMark)
{
    TfrmCareRecord form(record);
    std::vector<QObject*> senders;
    // Set before the opening, so a report from any edit being filled would be caught.
    form.OnOnZXChanged = [&senders](QObject* sender, bool&) { senders.push_back(sender); };
    form.ZXOpen();
    // Only the form's own clearing reports (without a sender).
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], nullptr);
    EXPECT_FALSE(form.ZXChanged());
    // The mark that an edit is being filled must be gone afterwards; the later typing of a person
    // has to count as a change.
    EXPECT_FALSE(form.edtName->Loading());
}

TEST_F(EditFormSequenceTest, EditWithAControlOwnerIsLeftToItsOwner)
{
    TfrmCareRecord form(record);
    form.edtRate->SetZXControlOwner(form.edtVisits);
    form.ZXOpen();
    // Set in the record after the opening, so an edit that follows the form's load would show it.
    record.Rate->SetValue(2.5);
    form.LoadClass();
    // LoadClass passes over the owned edit, which stays empty until its owner loads its children.
    EXPECT_EQ(form.edtRate->Edit()->text(), QString());
    form.edtVisits->ChildLoadFromClass();
    EXPECT_EQ(form.edtRate->Edit()->text(), QStringLiteral("2.50"));
    // Its change notifies its owner, not the form.
    int ownerChanges = 0;
    form.edtVisits->OnZXChange = [&ownerChanges](TZXCustomEdit*, TZXObject*) { ++ownerChanges; };
    type(*form.edtRate->Edit(), QStringLiteral("3"));
    EXPECT_EQ(ownerChanges, 1);
}

TEST_F(EditFormSequenceTest, PagesRestoreTheirRememberedPageWhenTheFormLoads)
{
    // Both screens below build the control through this, with the same object name on a form of
    // the same name.
    const auto addPages = [](QWidget& AForm) {
        auto* pages = new TZXPageControl(&AForm);
        pages->setObjectName(QStringLiteral("pgcRecord"));
        pages->addTab(new QWidget, QStringLiteral("1"));
        pages->addTab(new QWidget, QStringLiteral("2"));
        pages->ZXAutoIniSave = true; // set once the screen is built, as its settings are
        return pages;
    };
    {
        // This screen is destroyed at the end of the block, so the page has to be remembered
        // outside the form.
        TfrmCareRecord form(record);
        addPages(form)->setCurrentIndex(1); // remembered at once
    }
    TfrmCareRecord form(record);
    TZXPageControl* pages = addPages(form);
    // Adding the tabs leaves the first in front; it is LoadClass that restores the remembered
    // page.
    ASSERT_EQ(pages->currentIndex(), 0);
    form.LoadClass();
    EXPECT_EQ(pages->currentIndex(), 1);
}

TEST_F(EditFormSequenceTest, APageBroughtToTheFrontShowsItsEditsValuesAfresh)
{
    TZXText value;
    value.SetText(QStringLiteral("前"));
    TZXPageControl pages;
    pages.ZXLoadTabChange = true;
    pages.addTab(new QWidget, QStringLiteral("1"));
    auto* second = new QWidget;
    pages.addTab(second, QStringLiteral("2"));
    auto* edit = new TZXTextEdit(second);
    edit->SetZXObject(&value);
    // The page is still behind here, and the edit takes up the old value.
    edit->ZXLoadFromClass();
    // Changed behind the edit's back: nothing tells the edit, so the new text can appear only
    // through the page change below.
    value.SetText(QStringLiteral("後"));
    pages.setCurrentIndex(1);
    EXPECT_EQ(edit->Edit()->text(), QStringLiteral("後"));
}

TEST_F(EditFormSequenceTest, ControlLockKeepsDisabledEditsDisabled)
{
    TfrmCareRecord form(record);
    // Neither edit is put into a layout or bound to data; being a child of the form is enough for
    // the lock to reach it.
    auto* loose = new TZXTextEdit(&form);
    auto* locked = new TZXTextEdit(&form);
    locked->SetZXEnabled(false);
    // The argument is the state wanted: false locks the edits, true releases them.
    form.ZXControlLock(false);
    EXPECT_FALSE(loose->ZXEnabled());
    form.ZXControlLock(true);
    EXPECT_TRUE(loose->ZXEnabled());
    // Releasing must not enable an edit that was disabled before the lock, or a screen's own
    // settings would be lost.
    EXPECT_FALSE(locked->ZXEnabled());
    EXPECT_TRUE(loose->Edit()->isReadOnly() == false);
    EXPECT_TRUE(locked->Edit()->isReadOnly());
}

// ---- pictures ------------------------------------------------------------------------

// A fixed month kept in memory.
class TMemoryFixedMonth : public TZXFixedMonthStore {
public:
    TZXDate month;
    // Copies the value into the caller's object, so the caller never holds a pointer to the month
    // kept here.
    void Load(TZXDate& AFixedMonth) override { AFixedMonth.Assign(&month); }
    // True reports success; keeping the month in memory has nothing that could be refused.
    bool Save(const TZXDate& AFixedMonth) override
    {
        month.Assign(&AFixedMonth);
        return true;
    }
};

TEST_F(EditFormSequenceTest, PicturesOfTheEdits)
{
    // The pictures are made on request: without the variable the test is skipped, so an ordinary
    // run writes no files.
    const QByteArray folder = qgetenv("TESSIVANE_PICTURES");
    if (folder.isEmpty())
        GTEST_SKIP() << "set TESSIVANE_PICTURES to a folder to write the pictures";
    TfrmCareRecord form(record);
    form.resize(720, 900);
    form.ZXOpen();
    // The name mixes a full-width space, a circled digit and a variant kanji, to show whether the
    // font draws them. The table is empty, so the other edits on these pages stay unfilled.
    form.edtName->Edit()->setText(QStringLiteral("介護　花子①髙"));
    form.pages->setCurrentIndex(0);
    EXPECT_TRUE(ui::grabToPng(form, QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("edits-page1.png"))));
    form.pages->setCurrentIndex(1);
    EXPECT_TRUE(ui::grabToPng(form, QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("edits-page2.png"))));

    // The other controls, filled, on a plain screen.
    TfrmZXBase other;
    other.resize(900, 620);
    auto* layout = new QVBoxLayout(&other);
    TZXDate month;
    month.SetDate(rtl::fromQDate(QDate(2024, 4, 15)));
    TMemoryFixedMonth fixed;
    // February, while the bound date is in April, so the two months can be told apart in the
    // picture.
    fixed.month.SetDate(rtl::fromQDate(QDate(2024, 2, 1)));
    auto* months = new TZXSelMonth(&other);
    months->SetZXCaption(QStringLiteral("対象月"));
    // The store is passed as a pointer and the settings are made before ZXAssign brings in the
    // date.
    months->SetFixedMonthStore(&fixed);
    months->SetZXDateLock(true);
    months->ZXDateLockNoInit = true;
    months->ZXAssign(&month);
    layout->addWidget(months);
    TZXDate start;
    start.SetDate(rtl::fromQDate(QDate(2024, 4, 15)));
    auto* dateText = new TZXDateEdit(&other);
    dateText->SetZXCaption(QStringLiteral("開始日"));
    dateText->SetZXDateInputType(ditOriginal);
    dateText->SetZXBtnVisible(true);
    dateText->SetZXDateChangeBtnType(dcbMonth);
    dateText->SetZXObject(&start);
    // This form is not opened, so each bound edit has to be loaded by hand to show its value.
    dateText->ZXLoadFromClass();
    layout->addWidget(dateText);
    TZXNumber visits;
    visits.SetNumber(4);
    auto* number = new TZXNumberEdit(&other);
    number->SetZXCaption(QStringLiteral("回数"));
    number->SetZXCaptionB(QStringLiteral("回"));
    number->SetZXMinValue(0);
    number->SetZXMaxValue(31);
    // The range message belongs to the limits 0 and 31 set just above.
    number->SetZXRangeMsg(true);
    number->SetZXObject(&visits);
    number->ZXLoadFromClass();
    layout->addWidget(number);
    auto* memo = new TZXMemoEdit(&other);
    memo->SetZXCaption(QStringLiteral("記録"));
    memo->SetZXTLink(true);
    // The memo has no data object; its text goes straight into the inner control.
    memo->Memo()->setPlainText(QStringLiteral("一行目\n二行目"));
    layout->addWidget(memo);
    // A list of codes and not a single one, since several entries can be ticked. The "2" in it
    // should tick 通所介護.
    QStringList kinds{QStringLiteral("2")};
    auto* checks = new TZXClbEditA(&other);
    checks->SetZXCaption(QStringLiteral("種類"));
    checks->AddItem(QStringLiteral("1"), QStringLiteral("訪問介護"));
    checks->AddItem(QStringLiteral("2"), QStringLiteral("通所介護"));
    checks->AddItem(QStringLiteral("3"), QStringLiteral("短期入所"));
    checks->SetCodeValue(&kinds);
    checks->ZXLoadFromClass();
    layout->addWidget(checks);
    auto* run = new TZXRunSelectCtrl(&other);
    layout->addWidget(run);
    layout->addWidget(other.btnSave);
    layout->addWidget(other.btnClose);
    EXPECT_TRUE(ui::grabToPng(other, QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("edits-other.png"))));
}

} // namespace
