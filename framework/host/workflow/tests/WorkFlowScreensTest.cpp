// The circulation settings screens driven as a person would, offscreen, with the
// scripted message service answering: a new circulation takes its approvers from the
// circulation pattern of its task, from a stamp pattern, from the staff list of another
// module file or one by one among the users; the event record saves them and they are
// found again; bad input is refused with a clear message and changes nothing; only the
// applicant changes a circulation, and the approvers who have started approving are
// protected by questions.

#include "framework/host/workflow/ZXWorkFlowApprovalEntry.h"
#include "framework/host/workflow/ZXWorkFlowForm.h"
#include "framework/host/workflow/ZXWorkFlowUserAdd.h"

#include "framework/host/tests/TestHost.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/host/ZXModuleRuntime.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXEventRec.h"
#include "framework/system/ZXSystemUser.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserConfig.h"
#include "framework/system/ZXWorkFlowCtrlA.h"
#include "framework/system/ZXWorkFlowPatternA.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/ui/Grab.h"
#include "platform/ui/ScriptedModalService.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// The runtime of the module these screens belong to: here, the test's own.
TZXModuleRuntime* gRuntime = nullptr;

} // namespace

// The screens under test ask this function for their module's runtime. Hidden visibility keeps the
// symbol out of the dynamic symbol table, so a module file loaded at run time cannot bind to it in
// place of its own. gRuntime is set from SetUp to TearDown, and calls belong inside that span.
__attribute__((visibility("hidden"))) TZXModuleRuntime& ZXModuleRuntime()
{
    return *gRuntime;
}

namespace {

// These are the IDs of user rows that SetUp inserts. 100 is also the signed-in user, so a
// circulation with another applicant, such as 101, opens read-only.
constexpr int kApplicant = 100;
constexpr int kTanaka = 101;
constexpr int kSato = 102;

TDateTime day(int year, int month, int dayOfMonth)
{
    return rtl::encodeDate(year, month, dayOfMonth);
}

template <class T>
T* child(QObject& form, const char* name)
{
    T* found = form.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// The form as the screen class it is.
template <class T>
T& as(ui::Form& form)
{
    T* screen = qobject_cast<T*>(&form);
    // The result is a reference and cannot be null, so a wrong screen ends the action with an
    // exception that names the form that came up.
    if (screen == nullptr)
        throw std::logic_error("another screen: " + form.objectName().toStdString());
    return *screen;
}

void click(QObject& form, const char* button)
{
    child<QPushButton>(form, button)->click();
}

void typeInto(TZXTextEdit& edit, const QString& text)
{
    edit.Edit()->setText(text);
    // QLineEdit emits textEdited for typing but not for setText, so it is emitted here by hand;
    // without it, code that listens for a person's typing would not run.
    emit edit.Edit()->textEdited(text);
}

void choose(TZXComboBoxEdit& combo, const QString& text)
{
    QComboBox* box = combo.GetComboBox();
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which QComboBox keeps for a person's choice, so the
    // signal is sent separately.
    emit box->activated(index);
}

// The grid's rows as "no|approver|post|state|time".
QStringList rows(TZXMultiGrid& grid)
{
    QStringList lines;
    // Row 0 is the title row, so the objects are in rows 1 to RowObjectCount. A row of five cells
    // with no time ends in a bar, as in "1|佐藤 花子|施設長|未承認|".
    for (int row = 1; row <= grid.RowObjectCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < 5; ++col)
            cells << grid.Grid().Cells(col, row);
        lines << cells.join(QLatin1Char('|'));
    }
    return lines;
}

// The login names the user grid shows, sorted.
QStringList logins(TZXMultiGrid& grid)
{
    QStringList names;
    for (int row = 1; row <= grid.RowObjectCount(); ++row)
        names << grid.Grid().Cells(0, row);
    names.sort();
    return names;
}

void selectLogin(TZXMultiGrid& grid, const QString& login)
{
    for (int row = 1; row <= grid.RowObjectCount(); ++row) {
        if (grid.Grid().Cells(0, row) == login) {
            grid.Grid().SetRow(row);
            return;
        }
    }
    ADD_FAILURE() << "no row " << login.toStdString();
}

// A left click on an edit's caption.
void clickCaption(TZXCustomEdit& edit)
{
    // The button state is NoButton because a release event reports the buttons still held, and the
    // left one has just been let go.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // sendEvent delivers at once, so a dialog that the caption opens has run and closed when this
    // returns.
    QCoreApplication::sendEvent(edit.CaptionLabel(), &release);
}

void saveShot(QWidget& form, const QString& name)
{
    if (const QString folder = qEnvironmentVariable("TESSIVANE_SCREENSHOT_DIR"); !folder.isEmpty())
        ui::grabToPng(form, QDir(folder).filePath(name));
}

// Each test gets a fresh TestHost for the engine under test, with the same users, staff and stamp
// pattern, and user 100 signed in. Tests change the circulation in memory through showWorkFlow,
// and those that check storage call save and then reload or query the tables.
class WorkFlowScreensTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        host = std::make_unique<testhost::TestHost>(GetParam());
        if (!host->available())
            GTEST_SKIP() << host->unavailableReason().toStdString();
        host->loadSchema(QStringLiteral("BASIC"));
        host->loadSchema(QStringLiteral("GROUPWARE"));
        struct User {
            int id;
            const char* login;
            const char* name;
            const char* staff;
            const char* refused;
        };
        // The five users differ where the tests need it: 103 has the value 2 in ログイン拒否 and must
        // not be offered for choice, and 104 has no staff record. The staff ID goes into the SQL
        // unquoted, so the text null becomes a real NULL there.
        for (const User& user : {User{kApplicant, "yamada", "山田 太郎", "200", "1"},
                                 User{kTanaka, "tanaka", "田中 一郎", "201", "1"},
                                 User{kSato, "sato", "佐藤 花子", "202", "1"},
                                 User{103, "takada", "高田 次郎", "203", "2"},
                                 User{104, "yoshida", "吉田 三郎", "null", "1"}})
            host->run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, 名前, 職員ID, ログイン拒否) "
                                     "values (%1, '%2', '%3', %4, '%5')")
                          .arg(user.id)
                          .arg(QString::fromUtf8(user.login), QString::fromUtf8(user.name),
                               QString::fromUtf8(user.staff), QString::fromUtf8(user.refused)));
        // The staff category decides the post name offered for a user: user 101 has staff 201,
        // category 01, and so becomes 介護主任. QString::arg fills both places of %1, so the code
        // serves as the given name too.
        for (const auto& [code, category] : {std::pair{200, "03"}, {201, "01"}, {202, "02"}, {203, "01"}})
            host->run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名, 職員区分ＣＤ) "
                                     "values (%1, '職員', '%1', '%2')")
                          .arg(code)
                          .arg(QString::fromLatin1(category)));
        for (const auto& [code, name] : {std::pair{"01", "介護主任"}, {"02", "看護師"}, {"03", "事務員"}})
            host->run(QStringLiteral("insert into BASIC.各種名称マスタ (区分, ＣＤ, 名称) values ('職員区分', '%1', '%2')")
                          .arg(QString::fromLatin1(code), QString::fromUtf8(name)));
        host->run(QStringLiteral("insert into GROUPWARE.MK検印パターン (検印パターンID, 検印パターン名, 順位) "
                                 "values (1, '施設長承認', 1)"));
        // This order, 102 then 101, is the reverse of storePattern's, so the resulting rows show
        // which of the two patterns supplied the approvers.
        host->run(QStringLiteral("insert into GROUPWARE.MK検印パターン検印者 (検印パターンID, 検印者ID, 検印者名, 順位, 承認者ID) "
                                 "values (1, 1, '施設長', 1, 102)"));
        host->run(QStringLiteral("insert into GROUPWARE.MK検印パターン検印者 (検印パターンID, 検印者ID, 検印者名, 順位, 承認者ID) "
                                 "values (1, 2, '主任', 2, 101)"));

        host->context().stProgramDir = QStringLiteral(WORKFLOW_PROGRAM_DIR);
        host->context().clMenu = &menu;
        signIn(kApplicant);
        // The user list is read after the inserts above, so that it holds all five users. A failed
        // load ends SetUp, and googletest then leaves out the test body.
        ASSERT_TRUE(menu.UserCtrl()->LoadFromDB());
        runtime = std::make_unique<TZXModuleRuntime>(std::vector<TZXFormEntry>{});
        runtime->SetFuncParam(&host->context());
        gRuntime = runtime.get();
    }

    void TearDown() override
    {
        gRuntime = nullptr;
        // host outlives menu, being declared before it, so its context must let go of the pointer
        // before menu is destroyed.
        if (host && host->available())
            host->context().clMenu = nullptr;
    }

    void signIn(int userID)
    {
        auto user = std::make_unique<TZXUser>();
        user->UserID()->SetNumber(userID);
        user->UserConfig()->SyokuinSyozokuUnyoGroupID()->SetNumber(7);
        menu.SetUser(std::move(user));
    }

    // The pattern of task (1, 2, 3) from 2024/04/01 for the room groups 5 and 6:
    // 田中 (主任) and 佐藤 (施設長) in a fixed order.
    void storePattern()
    {
        TZXWorkFlowPatternRec pattern;
        auto* entry = static_cast<TZXWorkFlowPattern*>(pattern.WorkFlowPatternList()->ZXAdd());
        entry->TekiyoDateRange()->FrDate()->SetDate(day(2024, 4, 1));
        entry->PatternName()->SetText(QStringLiteral("ケア記録回覧"));
        entry->UnyoGroupID()->SetNumber(1);
        entry->UnyoProjectID()->SetNumber(2);
        entry->UnyoGyomuID()->SetNumber(3);
        // event() uses room group 9 for a room group subject, which is in neither entry, so such
        // an event gets nothing from this pattern.
        entry->RoomGroupIDS()->SetStrings({QStringLiteral("5"), QStringLiteral("6")});
        entry->ApprovalOrderKbn()->SetNumber(aokFixed);
        entry->IsWorkFlowSiyoUmu()->SetValue(true);
        for (const auto& [user, post] : {std::pair{kTanaka, "主任"}, {kSato, "施設長"}}) {
            auto* approver = static_cast<TZXWorkFlowPatternApproval*>(entry->WorkFlowPatternApprovalList()->ZXAdd());
            approver->ApprovalUserID()->SetNumber(user);
            approver->PostName()->SetText(QString::fromUtf8(post));
        }
        host->database().startTransaction();
        ASSERT_TRUE(pattern.SaveToDB());
        host->database().commit();
    }

    // An event of task (1, 2, 3) on 2024/05/01 about a recipient (or a room group).
    std::unique_ptr<TZXEventRec> event(int subject = skRecipient)
    {
        auto record = std::make_unique<TZXEventRec>();
        TZXOpenKey& key = *record->ZXOpenKey();
        key.ZXUnyoGroupID()->SetNumber(1);
        key.ZXUnyoProjectID()->SetNumber(2);
        key.ZXUnyoGyomuID()->SetNumber(3);
        key.ZXSubjectID()->SetNumber(subject);
        // A recipient event is identified by the recipient's ID in the key, while a room group
        // event leaves that empty and carries group 9 on the record instead.
        if (subject == skRecipient)
            key.ZXRiyosyaID()->SetText(QStringLiteral("0000000042"));
        else
            record->RoomGroupID()->SetNumber(9);
        key.ZXTimeSpanID()->SetNumber(tsDate);
        key.ZXDate()->SetDate(day(2024, 5, 1));
        key.ZXEventDate()->SetDate(day(2024, 5, 1));
        key.ZXEventID()->SetNumber(1);
        // The circulation is given the key after its last field is set, and the room group
        // separately, because the group is held by the record and not set in the key.
        record->WorkFlow()->OpenKeyAssign(&key);
        record->WorkFlow()->RoomGroupID()->Assign(record->RoomGroupID());
        return record;
    }

    std::unique_ptr<TZXEventRec> reload()
    {
        // A new record with the same key is loaded, so what the tests then see comes from the
        // tables and not from the objects they saved.
        auto loaded = event();
        EXPECT_TRUE(loaded->LoadFromDB());
        return loaded;
    }

    // Saves the record with its circulation in one transaction, as a record screen does.
    void save(TZXEventRec& record)
    {
        host->database().startTransaction();
        // The result is kept so that the transaction is ended either way before ASSERT leaves the
        // function; asserting at once would leave it open on failure.
        const bool saved = record.SaveToDB();
        if (saved)
            host->database().commit();
        else
            host->database().rollback();
        ASSERT_TRUE(saved);
    }

    // Shows the circulation settings for the circulation as the record screens do
    // (mode 2, the event's date first); the modal result.
    int showWorkFlow(TZXWorkFlow& flow, const std::function<void(TfrmWorkFlowForm&)>& action)
    {
        // param is declared before form and so outlives it, which matters because the form holds a
        // pointer to it.
        TZXShowParam param;
        param.ShowMode = smExisting;
        param.ParamStrings << QStringLiteral("2024/05/01");
        TfrmWorkFlowForm form;
        form.ZXTarget = &flow;
        form.ZXShowParam = &param;
        // The action must be queued first, since showModal returns only when the dialog has
        // closed. It runs while the dialog is open and must itself end by closing it, with 設定 or
        // 閉じる. form is gone after the return, so checks on its controls belong in the action.
        modal.queueAction([&](ui::Form&) { action(form); });
        return form.showModal();
    }

    int count(const QString& sql) { return host->scalar(sql).toInt(); }

    // Members are destroyed in reverse order: modalScope before the modal it refers to, then
    // runtime, menu and host. Moving a declaration changes that.
    std::unique_ptr<testhost::TestHost> host;
    TTessivaneAppEx menu;
    std::unique_ptr<TZXModuleRuntime> runtime;
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};
};

TEST_P(WorkFlowScreensTest, ANewCirculationTakesThePatternsApproversAndIsFoundAgain)
{
    // The pattern must be stored before the circulation is switched on, as the click on the check
    // box is what fetches the approvers.
    storePattern();
    auto record = event();
    EXPECT_EQ(showWorkFlow(*record->WorkFlow(),
                           [&](TfrmWorkFlowForm& form) {
                               EXPECT_EQ(form.caption(), QStringLiteral("回覧設定"));
                               EXPECT_FALSE(form.sdgSyoninsyaList->isVisible()) << "shown only with circulation on";
                               EXPECT_FALSE(form.pnlSinseiInfo->isVisible());
                               form.chkExecWorkFlow->CheckBox()->click();
                               EXPECT_TRUE(form.sdgSyoninsyaList->isVisible());
                               for (TZXMultiButton kind : {mbNew, mbUpd, mbCopy, mbDel, mbUp, mbDown})
                                   EXPECT_TRUE(form.sdgSyoninsyaList->Button(kind)->isVisible()) << int(kind);
                               // With a fixed order approval runs from the bottom row up: 佐藤 in
                               // row 2 can approve now, while 田中 in row 1 waits for that.
                               EXPECT_EQ(rows(*form.sdgSyoninsyaList),
                                         (QStringList{QStringLiteral("1|田中 一郎|主任|他の承認待ち|"),
                                                      QStringLiteral("2|佐藤 花子|施設長|未承認|")}));
                               EXPECT_EQ(form.rdoSyoninJyunjyoKbn->GetSelText(), QStringLiteral("指定あり"));
                               // No applicant is shown yet; the signed-in user becomes the
                               // applicant at 設定, which the ID read after the dialog confirms.
                               EXPECT_EQ(form.lblTourokuksya->text(), QStringLiteral("(未設定)"));
                               form.edtBiko->Memo()->setPlainText(QStringLiteral("転倒の報告です"));
                               saveShot(form, QStringLiteral("workflow.png"));
                               click(form, "btnSave");
                           }),
              ui::mrOk);
    const TZXWorkFlow& flow = *record->WorkFlow();
    EXPECT_EQ(flow.ApplicantID()->Number(), kApplicant);
    EXPECT_EQ(flow.ApplyDate()->Date(), rtl::today()) << "the application date of a circulation switched on";
    save(*record);
    // The middle value is the approval order, taken over from the pattern and not touched in the
    // dialog.
    EXPECT_EQ(host->scalar(QStringLiteral("select 申請者ID || ',' || 承認順序区分 || ',' || 備考 from GROUPWARE.WF電子回覧")),
              QStringLiteral("100,2,転倒の報告です"));
    // Both rows are stored with 1, although the grid showed 他の承認待ち for one of them: waiting is
    // worked out for display from the order and is not a stored state.
    EXPECT_EQ(count(QStringLiteral("select count(*) from GROUPWARE.WF電子回覧承認状況 where 承認区分 = 1")), 2);

    auto loaded = reload();
    showWorkFlow(*loaded->WorkFlow(), [&](TfrmWorkFlowForm& form) {
        EXPECT_TRUE(form.Editable());
        EXPECT_TRUE(form.chkExecWorkFlow->CheckBox()->isChecked());
        EXPECT_EQ(form.lblTourokuksya->text(), QStringLiteral("山田 太郎"));
        EXPECT_EQ(rows(*form.sdgSyoninsyaList),
                  (QStringList{QStringLiteral("1|田中 一郎|主任|他の承認待ち|"),
                               QStringLiteral("2|佐藤 花子|施設長|未承認|")}));
        EXPECT_EQ(form.edtBiko->Memo()->toPlainText(), QStringLiteral("転倒の報告です"));
        // Nothing was changed since loading, so closing asks no question and no answer is queued.
        click(form, "btnClose");
    });
}

TEST_P(WorkFlowScreensTest, AStampPatternReplacesTheApproversAfterAsking)
{
    auto record = event();
    TZXWorkFlow& flow = *record->WorkFlow();
    flow.HasWorkFlow()->SetValue(true);
    flow.ApplicantID()->SetNumber(kApplicant);
    flow.ApplyDate()->SetDate(day(2024, 5, 1));
    flow.ApprovalOrderKbn()->SetNumber(aokFree);
    auto* approved = static_cast<TZXWorkFlowApprovalState*>(flow.ApprovalStateList()->ZXAdd());
    approved->ApprovalUserID()->SetNumber(104);
    approved->PostName()->SetText(QStringLiteral("相談員"));
    approved->ApprovalKbn()->SetNumber(akApproved);
    // TDateTime counts in days, so 10.5 / 24 = 0.4375 adds ten and a half hours and the grid shows
    // 10:30.
    approved->ApprovalDateTime()->SetDateTime(day(2024, 5, 2) + 10.5 / 24);
    // The circulation is stored first so that replacing the approvers has a row to remove, which
    // the count for user 104 at the end checks.
    save(*record);

    auto loaded = reload();
    showWorkFlow(*loaded->WorkFlow(), [&](TfrmWorkFlowForm& form) {
        EXPECT_EQ(rows(*form.sdgSyoninsyaList), QStringList{QStringLiteral("1|吉田 三郎|相談員|承認済|2024/05/02 10:30")});
        // The answer has to be waiting before the choice, because the question is asked and
        // answered inside choose.
        host->messages().queueAnswer(ui::MessageAnswer::No);
        choose(*form.cboKeninPatternList, QStringLiteral("施設長承認"));
        const ui::Message& asked = host->messages().lastMessage();
        EXPECT_EQ(asked.text, QStringLiteral("承認者が上書きされますがよろしいですか？\r\n※承認区分は未承認に初期化されます"));
        EXPECT_EQ(asked.defaultAnswer, ui::MessageAnswer::Yes);
        EXPECT_EQ(form.cboKeninPatternList->ItemIndex(), -1) << "the combo goes back";
        EXPECT_EQ(form.sdgSyoninsyaList->RowObjectCount(), 1);

        host->messages().queueAnswer(ui::MessageAnswer::Yes);
        choose(*form.cboKeninPatternList, QStringLiteral("施設長承認"));
        // The order is free, so neither approver waits for the other and both rows read 未承認,
        // unlike under the fixed order.
        EXPECT_EQ(rows(*form.sdgSyoninsyaList),
                  (QStringList{QStringLiteral("1|佐藤 花子|施設長|未承認|"), QStringLiteral("2|田中 一郎|主任|未承認|")}));
        click(form, "btnSave");
    });
    save(*loaded);
    EXPECT_EQ(host->scalar(QStringLiteral("select 承認者ID || ',' || 役職名 || ',' || 承認区分 from GROUPWARE.WF電子回覧承認状況 "
                                          "where 順番 = 1")),
              QStringLiteral("102,施設長,1"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from GROUPWARE.WF電子回覧承認状況 where 承認区分 = 1")), 2);
    EXPECT_EQ(count(QStringLiteral("select count(*) from GROUPWARE.WF電子回覧承認状況 where 承認者ID = 104")), 0);
}

TEST_P(WorkFlowScreensTest, TheStaffListAddsItsStaffsUsersWithTheirPosts)
{
    auto record = event();
    TZXWorkFlow& flow = *record->WorkFlow();
    flow.HasWorkFlow()->SetValue(true);
    flow.ApplicantID()->SetNumber(kApplicant);
    auto* present = static_cast<TZXWorkFlowApprovalState*>(flow.ApprovalStateList()->ZXAdd());
    flow.ApprovalOrderKbn()->SetNumber(aokFree);
    present->ApprovalUserID()->SetNumber(kTanaka);
    present->PostName()->SetText(QStringLiteral("主任"));
    present->ApprovalKbn()->SetNumber(akNotApproved);

    showWorkFlow(flow, [&](TfrmWorkFlowForm& form) {
        // The staff list's action is queued from inside the running one, before the click that
        // opens the list; it then serves that next dialog.
        modal.queueAction([&](ui::Form& staffList) {
            const TZXShowParam& handed = *as<TfrmZXBase>(staffList).ZXShowParam;
            EXPECT_EQ(handed.ParamValue, 2);
            EXPECT_EQ(handed.ParamStrings, (QStringList{QStringLiteral("7"), QString(), QString(), QStringLiteral("2")}));
            ASSERT_EQ(handed.ParamObjects.size(), 1u) << "the staff of the present approver";
            EXPECT_EQ(static_cast<TZXSyokuinID*>(handed.ParamObjects.front())->SyokuinID(), 201);
            // Staff 202 and 200 belong to users 102 and 100, while 999 has neither a staff row nor
            // a user, so two approvers are added out of three codes.
            child<QLineEdit>(staffList, "edtChosen")->setText(QStringLiteral("202,200,999"));
            click(staffList, "btnSave");
        });
        click(form, "btnFromSyokuinAdd");
        // The existing approver keeps the post 主任, and the added ones get theirs from the staff
        // category: 202 has 02, 看護師, and 200 has 03, 事務員.
        EXPECT_EQ(rows(*form.sdgSyoninsyaList),
                  (QStringList{QStringLiteral("1|田中 一郎|主任|未承認|"), QStringLiteral("2|佐藤 花子|看護師|未承認|"),
                               QStringLiteral("3|山田 太郎|事務員|未承認|")}));
        EXPECT_EQ(form.sdgSyoninsyaList->GetZXSelClass(), flow.ApprovalStateList()->Items(2)) << "the last added";
        EXPECT_EQ(form.SyozokuGroup(), QStringLiteral("7"));
        EXPECT_EQ(form.Syozoku(), QStringLiteral("3"));
        click(form, "btnSave");
    });
    save(*record);
    EXPECT_EQ(host->scalar(QStringLiteral("select 承認者ID || ',' || 役職名 from GROUPWARE.WF電子回覧承認状況 where 順番 = 3")),
              QStringLiteral("100,事務員"));
    auto loaded = reload();
    EXPECT_EQ(loaded->WorkFlow()->ApprovalStateList()->Count(), 3);
}

TEST_P(WorkFlowScreensTest, ACopiedApproverIsANewUnapprovedOneThatSaves)
{
    auto record = event();
    TZXWorkFlow& flow = *record->WorkFlow();
    flow.HasWorkFlow()->SetValue(true);
    flow.ApplicantID()->SetNumber(kApplicant);
    auto* approved = static_cast<TZXWorkFlowApprovalState*>(flow.ApprovalStateList()->ZXAdd());
    approved->ApprovalUserID()->SetNumber(kSato);
    approved->PostName()->SetText(QStringLiteral("施設長"));
    approved->ApprovalKbn()->SetNumber(akApproved);
    approved->ApprovalDateTime()->SetDateTime(day(2024, 5, 2));
    save(*record);

    auto loaded = reload();
    showWorkFlow(*loaded->WorkFlow(), [&](TfrmWorkFlowForm& form) {
        modal.queueAction([&](ui::Form& entry) {
            auto& approver = as<TfrmApprovalEntry>(entry);
            EXPECT_FALSE(approver.btnSyoninsyaSel->isVisible()) << "an approved approver keeps the approver";
            typeInto(*approver.txtYakusyoku, QStringLiteral("施設長代理"));
            click(entry, "btnSave");
        });
        form.sdgSyoninsyaList->Grid().SetRow(1);
        form.sdgSyoninsyaList->Button(mbCopy)->click();
        // The copy carries the changed post but no approval time. Row 1 keeps its time, with 00:00
        // because the date was set without an hour, yet reads 未承認, since both rows belong to one
        // user.
        EXPECT_EQ(rows(*form.sdgSyoninsyaList),
                  (QStringList{QStringLiteral("1|佐藤 花子|施設長|未承認|2024/05/02 00:00"),
                               QStringLiteral("2|佐藤 花子|施設長代理|未承認|")}))
            << "in a fixed order the user's last approval counts";
        click(form, "btnSave");
    });
    save(*loaded);
    EXPECT_EQ(host->scalar(QStringLiteral("select 承認区分 || ',' || 役職名 from GROUPWARE.WF電子回覧承認状況 where 順番 = 2")),
              QStringLiteral("1,施設長代理"));
    // Two distinct values show that the copy did not take over its source's SEQNO.
    EXPECT_EQ(count(QStringLiteral("select count(distinct SEQNO) from GROUPWARE.WF電子回覧承認状況")), 2);
}

// Every TEST_P of this fixture runs once for each engine that testEngines gives, as these tests
// depend on what the database stores.
INSTANTIATE_TEST_SUITE_P(Engines, WorkFlowScreensTest, db::testing::testEngines(), db::testing::engineTestName);

// The tests that change nothing in the database run on the embedded engine.
class WorkFlowDialogTest : public WorkFlowScreensTest {};

TEST_P(WorkFlowDialogTest, OneApproverIsChosenAmongTheUsersWithTheStaffsPost)
{
    auto record = event();
    // No applicant is set, so anybody may change this circulation; the last check shows that
    // changing approvers does not set one.
    TZXWorkFlow& flow = *record->WorkFlow();
    flow.HasWorkFlow()->SetValue(true);
    flow.ApprovalOrderKbn()->SetNumber(aokFree);
    auto* chosen = static_cast<TZXWorkFlowApprovalState*>(flow.ApprovalStateList()->ZXAdd());
    chosen->ApprovalUserID()->SetNumber(kSato);
    chosen->ApprovalKbn()->SetNumber(akNotApproved);

    showWorkFlow(flow, [&](TfrmWorkFlowForm& form) {
        // Three dialogs are nested here: circulation, approver and user choice. The outer two
        // actions each queue the next dialog's action and then click the button that opens it.
        modal.queueAction([&](ui::Form& entry) {
            auto& approver = as<TfrmApprovalEntry>(entry);
            EXPECT_EQ(entry.caption(), QStringLiteral("承認者設定"));
            EXPECT_EQ(approver.lblSyonisyaName->text(), QStringLiteral("(未選択)"));
            modal.queueAction([&](ui::Form& users) {
                auto& add = as<TfrmUserAdd>(users);
                // 佐藤 is offered although already an approver of this circulation, because the new
                // entry has no approver yet and the list leaves out just the entry's own.
                EXPECT_EQ(logins(*add.sdgUserList),
                          (QStringList{QStringLiteral("sato"), QStringLiteral("tanaka"), QStringLiteral("yamada"),
                                       QStringLiteral("yoshida")}))
                    << "never a refused login";
                // The text also occurs in 高田 次郎, who stays out because the login is refused.
                typeInto(*add.edtUserDispName, QStringLiteral("田"));
                ASSERT_EQ(logins(*add.sdgUserList), (QStringList{QStringLiteral("tanaka"), QStringLiteral("yamada"),
                                                                 QStringLiteral("yoshida")}))
                    << "田中, 山田 and 吉田";
                selectLogin(*add.sdgUserList, QStringLiteral("tanaka"));
                saveShot(users, QStringLiteral("useradd.png"));
                click(users, "btnSave");
            });
            click(entry, "btnSyoninsyaSel");
            EXPECT_EQ(approver.lblSyonisyaName->text(), QStringLiteral("田中 一郎"));
            EXPECT_EQ(approver.txtYakusyoku->InnerText(), QStringLiteral("介護主任"));
            saveShot(entry, QStringLiteral("approvalentry.png"));
            click(entry, "btnSave");
        });
        form.sdgSyoninsyaList->Button(mbNew)->click();
        EXPECT_EQ(rows(*form.sdgSyoninsyaList),
                  (QStringList{QStringLiteral("1|佐藤 花子||未承認|"), QStringLiteral("2|田中 一郎|介護主任|未承認|")}));
        EXPECT_TRUE(form.ZXChanged());
        host->messages().queueAnswer(ui::MessageAnswer::No); // leave without setting
        click(form, "btnClose");
    });
    ASSERT_EQ(flow.ApprovalStateList()->Count(), 2) << "the approvers change at once";
    EXPECT_TRUE(flow.ApplicantID()->IsNull()) << "the applicant only at 設定";
}

TEST_P(WorkFlowDialogTest, BadInputIsRefusedWithAMessageAndChangesNothing)
{
    auto record = event();
    TZXWorkFlow& flow = *record->WorkFlow();
    flow.HasWorkFlow()->SetValue(true);
    auto* state = static_cast<TZXWorkFlowApprovalState*>(flow.ApprovalStateList()->ZXAdd());
    state->ApprovalUserID()->SetNumber(kSato);
    state->PostName()->SetText(QStringLiteral("施設長"));
    state->ApprovalKbn()->SetNumber(akNotApproved);

    showWorkFlow(flow, [&](TfrmWorkFlowForm& form) {
        modal.queueAction([&](ui::Form& entry) {
            auto& approver = as<TfrmApprovalEntry>(entry);
            modal.queueAction([&](ui::Form& users) {
                // This entry is opened for change and already holds 佐藤, so the list leaves that
                // user out.
                EXPECT_EQ(logins(*as<TfrmUserAdd>(users).sdgUserList),
                          (QStringList{QStringLiteral("tanaka"), QStringLiteral("yamada"), QStringLiteral("yoshida")}))
                    << "never the approver already chosen";
                // No name contains this text, so the grid is empty and 追加 has no selected user to
                // hand back.
                typeInto(*as<TfrmUserAdd>(users).edtUserDispName, QStringLiteral("該当なし"));
                click(users, "btnSave");
                EXPECT_EQ(host->messages().lastMessage().text, QStringLiteral("ユーザーを選択してください"));
                EXPECT_TRUE(users.isVisible()) << "the dialog stays";
                click(users, "btnClose");
            });
            click(entry, "btnSyoninsyaSel");
            EXPECT_EQ(approver.lblSyonisyaName->text(), QStringLiteral("佐藤 花子"));
            // 101 bytes in Shift-JIS: 50 double-byte characters and one more.
            typeInto(*approver.txtYakusyoku, QString(50, QChar(0x4E3B)) + QLatin1Char('A'));
            // The earlier refusal is still the last message, so the count proves that the save
            // raised a new one.
            const std::size_t before = host->messages().messages().size();
            click(entry, "btnSave");
            ASSERT_GT(host->messages().messages().size(), before);
            EXPECT_EQ(host->messages().lastMessage().text,
                      QStringLiteral("最大入力文字数（全角50文字または半角100文字）を超えています"));
            EXPECT_TRUE(entry.isVisible());
            host->messages().queueAnswer(ui::MessageAnswer::No); // leave without setting
            click(entry, "btnClose");
        });
        form.sdgSyoninsyaList->Grid().SetRow(1);
        form.sdgSyoninsyaList->Button(mbUpd)->click();
        EXPECT_EQ(rows(*form.sdgSyoninsyaList), QStringList{QStringLiteral("1|佐藤 花子|施設長|未承認|")});
        // The approver was left as it was, so the circulation counts as unchanged and closes
        // without a question.
        click(form, "btnClose");
    });
    EXPECT_EQ(state->PostName()->Text(), QStringLiteral("施設長"));
    // The circulation existed in memory only and save is not called, so a row here would mean that
    // a dialog had written it.
    EXPECT_EQ(count(QStringLiteral("select count(*) from GROUPWARE.WF電子回覧承認状況")), 0);
}

TEST_P(WorkFlowDialogTest, AnotherUserSeesTheCirculationReadOnly)
{
    auto record = event();
    TZXWorkFlow& flow = *record->WorkFlow();
    flow.HasWorkFlow()->SetValue(true);
    flow.ApplicantID()->SetNumber(kTanaka);
    auto* state = static_cast<TZXWorkFlowApprovalState*>(flow.ApprovalStateList()->ZXAdd());
    // Making the signed-in user an approver gives the form a row of the user's own to select.
    state->ApprovalUserID()->SetNumber(kApplicant);
    state->ApprovalKbn()->SetNumber(akNotApproved);

    showWorkFlow(flow, [&](TfrmWorkFlowForm& form) {
        EXPECT_FALSE(form.Editable());
        EXPECT_EQ(form.lblTourokuksya->text(), QStringLiteral("田中 一郎"));
        EXPECT_FALSE(form.chkExecWorkFlow->ZXEnabled());
        EXPECT_FALSE(form.cboKeninPatternList->ZXEnabled());
        EXPECT_FALSE(form.btnSave2->isVisible());
        EXPECT_FALSE(form.btnFromSyokuinAdd->isVisible());
        for (TZXMultiButton kind : {mbNew, mbUpd, mbCopy, mbDel, mbUp, mbDown})
            EXPECT_FALSE(form.sdgSyoninsyaList->Button(kind)->isVisible()) << "record button " << int(kind);
        EXPECT_EQ(form.sdgSyoninsyaList->GetZXSelClass(), state) << "the user's own approval";
        // Reached by keys, the record buttons still do nothing.
        form.sdgSyoninsyaList->BtnClick(mbDel);
        form.sdgSyoninsyaList->BtnClick(mbNew);
        EXPECT_EQ(form.sdgSyoninsyaList->RowObjectCount(), 1);
        click(form, "btnClose");
    });
    // An empty message list shows that the two BtnClick calls and the closing asked nothing: they
    // were ignored before any confirmation.
    EXPECT_TRUE(host->messages().messages().empty());
    EXPECT_EQ(flow.ApprovalStateList()->Count(), 1);
}

TEST_P(WorkFlowDialogTest, SwitchingOffAfterApprovalsStartedAsksFirst)
{
    auto record = event();
    TZXWorkFlow& flow = *record->WorkFlow();
    flow.HasWorkFlow()->SetValue(true);
    flow.ApplicantID()->SetNumber(kApplicant);
    auto* checking = static_cast<TZXWorkFlowApprovalState*>(flow.ApprovalStateList()->ZXAdd());
    checking->ApprovalUserID()->SetNumber(kSato);
    // akChecking is enough to count as started; no approval has to be finished for the question.
    checking->ApprovalKbn()->SetNumber(akChecking);

    showWorkFlow(flow, [&](TfrmWorkFlowForm& form) {
        host->messages().queueAnswer(ui::MessageAnswer::No);
        form.chkExecWorkFlow->CheckBox()->click();
        const ui::Message& asked = host->messages().lastMessage();
        EXPECT_EQ(asked.text, QStringLiteral("確認中または承認済のデータが存在します。\r\n変更してよろしいですか？"));
        EXPECT_EQ(asked.defaultAnswer, ui::MessageAnswer::No);
        // After No the box must be checked again, as the click had already cleared it by the time
        // of the question.
        EXPECT_TRUE(form.chkExecWorkFlow->CheckBox()->isChecked());
        EXPECT_TRUE(flow.HasWorkFlow()->Value());

        host->messages().queueAnswer(ui::MessageAnswer::Yes);
        form.chkExecWorkFlow->CheckBox()->click();
        EXPECT_FALSE(flow.HasWorkFlow()->Value());
        EXPECT_FALSE(form.sdgSyoninsyaList->isVisible());
        EXPECT_EQ(flow.ApprovalStateList()->Count(), 1) << "emptied only by 設定";
        click(form, "btnSave");
    });
    EXPECT_EQ(flow.ApprovalStateList()->Count(), 0);
}

TEST_P(WorkFlowDialogTest, DeletingAnApproverWhoStartedAsksWithNoPreselected)
{
    auto record = event();
    TZXWorkFlow& flow = *record->WorkFlow();
    flow.HasWorkFlow()->SetValue(true);
    flow.ApplicantID()->SetNumber(kApplicant);
    // Row 1 has not started and row 2 is approved, so deleting each in turn shows both ways
    // through the question.
    for (const auto& [user, kbn] : {std::pair{kTanaka, akNotApproved}, {kSato, akApproved}}) {
        auto* state = static_cast<TZXWorkFlowApprovalState*>(flow.ApprovalStateList()->ZXAdd());
        state->ApprovalUserID()->SetNumber(user);
        state->ApprovalKbn()->SetNumber(kbn);
    }
    const QString startedQuestion = QStringLiteral("確認中または承認済のデータですが削除しますか？");

    showWorkFlow(flow, [&](TfrmWorkFlowForm& form) {
        TZXMultiGrid& grid = *form.sdgSyoninsyaList;
        grid.Grid().SetRow(2);
        host->messages().queueAnswer(ui::MessageAnswer::No);
        grid.Button(mbDel)->click();
        EXPECT_EQ(host->messages().lastMessage().text, startedQuestion);
        EXPECT_EQ(host->messages().lastMessage().defaultAnswer, ui::MessageAnswer::No);
        EXPECT_EQ(grid.RowObjectCount(), 2);

        // Clearing the earlier question lets the size check below count the messages of this
        // deletion alone.
        host->messages().clear();
        grid.Grid().SetRow(1);
        host->messages().queueAnswer(ui::MessageAnswer::Yes); // the grid's own confirmation
        grid.Button(mbDel)->click();
        ASSERT_EQ(host->messages().messages().size(), 1u);
        EXPECT_NE(host->messages().lastMessage().text, startedQuestion);
        // The remaining approver moves up and is numbered 1 instead of 2.
        EXPECT_EQ(rows(grid), QStringList{QStringLiteral("1|佐藤 花子||承認済|")});
        click(form, "btnSave");
    });
    EXPECT_EQ(flow.ApprovalStateList()->Count(), 1);
}

TEST_P(WorkFlowDialogTest, ARoomGroupOutsideThePatternGetsNoApprovers)
{
    storePattern();
    // Task and date match the stored pattern; room group 9 against its 5 and 6 is what keeps the
    // approvers out.
    auto record = event(skRoomGroup);
    showWorkFlow(*record->WorkFlow(), [&](TfrmWorkFlowForm& form) {
        form.chkExecWorkFlow->CheckBox()->click();
        EXPECT_EQ(form.sdgSyoninsyaList->RowObjectCount(), 0);
        // 設定 accepts a circulation without approvers and still records the signed-in user as
        // applicant.
        click(form, "btnSave");
    });
    EXPECT_EQ(record->WorkFlow()->ApprovalStateList()->Count(), 0);
    EXPECT_EQ(record->WorkFlow()->ApplicantID()->Number(), kApplicant);
}

TEST_P(WorkFlowDialogTest, TheStampPatternMaintenanceIsOpenedFromTheCaptionAndItsPatternsOffered)
{
    auto record = event();
    TZXWorkFlow& flow = *record->WorkFlow();
    flow.HasWorkFlow()->SetValue(true);
    showWorkFlow(flow, [&](TfrmWorkFlowForm& form) {
        // The circulation has no approvers yet, so the pattern is taken without the overwrite
        // question and no answer is queued.
        choose(*form.cboKeninPatternList, QStringLiteral("施設長承認"));
        modal.queueAction([&](ui::Form& maintenance) {
            const TZXShowParam& handed = *as<TfrmZXBase>(maintenance).ZXShowParam;
            EXPECT_EQ(handed.ParamValue, 1);
            EXPECT_EQ(handed.ParamStrings, QStringList{QStringLiteral("1")}) << "the chosen pattern";
            child<QLineEdit>(maintenance, "edtChosen")->setText(QStringLiteral("看護部承認"));
            click(maintenance, "btnSave");
        });
        clickCaption(*form.cboKeninPatternList);
        EXPECT_EQ(form.cboKeninPatternList->ItemCount(), 2);
        EXPECT_EQ(form.cboKeninPatternList->GetSelText(), QStringLiteral("施設長承認")) << "the choice stays";
        // Choosing the pattern added approvers, so there is a change to ask about.
        host->messages().queueAnswer(ui::MessageAnswer::No); // leave without setting
        click(form, "btnClose");
    });
}

// googletest instantiates by suite name, so the empty subclass is what lets these tests run on
// SQLite alone while the ones above run on the engines from testEngines.
INSTANTIATE_TEST_SUITE_P(Embedded, WorkFlowDialogTest, ::testing::Values(db::EngineKind::SQLite),
                         db::testing::engineTestName);

} // namespace
