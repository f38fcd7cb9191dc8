// The case-record entry dialog driven offscreen: the quick entry saving a note and
// starting the next one, a closed date and time refused with the entered text kept, the
// mode mark of each show mode and the resident selector fixed only in a correction.

#include "modules/care/carerecords/CaseKirokuSetForm.h"

#include "modules/care/common/TransSetForm.h"
#include "modules/care/common/ZBCaseKiroku.h"

#include "framework/core/ZXComposites.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXState.h"
#include "framework/core/tests/HostEngineTest.h"
#include "framework/forms/textgrid/ZXFrTransInfo.h"
#include "framework/forms/textgrid/ZXInputForm.h"
#include "framework/forms/textgrid/ZXStateRelation.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/textgrid/ZXInputForm.h"
#include "framework/forms/textgrid/ZXSyokuinView.h"
#include "framework/forms/textgrid/ZXRiyosyaSel2.h"
#include "framework/forms/controls/ZXStdCtrls.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/ScratchFolder.h"

#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTextCursor>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test drives a real dialog offscreen against a database engine: it fills the shared note,
// opens the form on it, types or clicks as a user would, then checks widgets, the note object and
// the stored rows. The form works directly on the fixture's note, so what one opening leaves in it
// is what the next opening finds. Tables must be filled before the form is opened with its
// settings, and answers to questions must be queued before the click or close that raises them.
// The whole set runs once per engine.
const QString kShots = tessivane::testing::scratchPath(QStringLiteral("shots/case71"));

// Base of the tests here. It holds the note being edited and the save counter, and its helpers
// fill the tables and operate the widgets.
class CaseKirokuSetFormTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip in the base set-up ends that function alone, so this one has to leave by itself
        // before it touches a database that may not be there.
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        // The default note belongs to group 1, project 10, resident R1 on 2024-04-01, is of kind 2
        // and names staff member 55 as recorder. Tests that need kind 1 or an empty recorder
        // change it before opening the form.
        record.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        record.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
        record.ZXOpenKey()->ZXUserID()->SetNumber(3);
        record.ZXOpenKey()->ZXDate()->SetDate(rtl::encodeDate(2024, 4, 1));
        record.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("R1"));
        record.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaName(QStringLiteral("山田 花子"));
        record.TorokuKbn()->SetNumber(2);
        record.KirokusyaID()->SetNumber(55);
        // Two states are attached: 1, which the dialog can name, and 2, which it can't. The strip
        // test relies on this pair and its order.
        for (int state : {1, 2})
            static_cast<TZXState*>(record.StateList()->ZXAdd())->StateID()->SetNumber(state);
    }

    // Builds a form with its own saver. The argument decides whether a date and time is closed;
    // most tests pass an empty one and still save.
    std::unique_ptr<TfrmCaseKirokuSet> dialog(carerecords::TCaseKirokuSaver::TIsClosed AIsClosed)
    {
        auto form = std::make_unique<TfrmCaseKirokuSet>(
            carerecords::TCaseKirokuSaver({1, 10, 30, -1}, std::move(AIsClosed)),
            [](int AStateID) { return AStateID == 1 ? QStringLiteral("報告") : QString(); });
        // The callback writes to the fixture's counter, so a test can tell a completed save from a
        // click that was refused or cancelled.
        form->OnSaved = [this] { ++saves; };
        return form;
    }

    // Replaces time and text as a user would. Both fields are emptied first, so a second call on
    // the same form doesn't append to the earlier entry.
    static void enter(TfrmCaseKirokuSet& AForm, const QString& ATime, const QString& AText)
    {
        AForm.edtTime->clear();
        QTest::keyClicks(AForm.edtTime, ATime);
        AForm.edtNaiyo->clear();
        AForm.edtNaiyo->setFocus();
        // The text goes in as one key event carrying the whole string, because keyClicks maps
        // single Latin characters to keys and can't type Japanese.
        QTest::sendKeyEvent(QTest::Click, AForm.edtNaiyo, Qt::Key_unknown, AText, Qt::NoModifier);
    }

    QString scalar(const char* sql) { return host.scalar(QString::fromUtf8(sql)); }
    void run(const char* sql) { host.run(QString::fromUtf8(sql)); }

    // Settings of group 1, project 10, task 3 stored under version 2: the task
    // classifications 食事 (1) and 排泄 (2) and, when asked, the other classification
    // 居室 (kind 1, ID 1) under the caption 場所.
    void storeSettings(bool AWithOthers)
    {
        TZBCaseKirokuEnv env;
        TZXOpenKey& key = *env.ZXOpenKey();
        key.ZXUnyoGroupID()->SetNumber(1);
        key.ZXUnyoProjectID()->SetNumber(10);
        key.ZXUnyoGyomuID()->SetNumber(3);
        // Has to agree with the version that the show parameter reports as the newest, or the form
        // would look for settings that aren't stored.
        key.ZXEnvVersion()->SetNumber(2);
        key.ZXUserID()->SetNumber(3);
        // The caption is stored even when no other classification is, so the caption check holds
        // for both variants.
        env.HokaBunrui1_KomokuName()->SetText(QStringLiteral("場所"));
        // No ID is given to the task classifications. They count by the order added, so 排泄, added
        // second, is later expected in the saved note as 2.
        for (const char* name : {"食事", "排泄"})
            static_cast<TZBCaseGyomuBunrui*>(env.CaseGyomuBunruiList()->ZXAdd())->GyomuBunruiName()->SetText(
                QString::fromUtf8(name));
        if (AWithOthers) {
            auto* other = static_cast<TZBCaseSonotaBunrui*>(env.CaseSonotaBunruiList()->ZXAdd());
            other->BunruiKbnID()->SetNumber(1);
            other->SonotaBunruiName()->SetText(QStringLiteral("居室"));
        }
        // An assertion in a helper ends the helper and not the calling test, which would go on
        // with no settings stored after a failure.
        ASSERT_TRUE(db::testing::inTransaction(host.database(), [&] { return env.SaveToDB(); }));
    }
    // Adds two special-note classifications whose order numbers, 1 and 2, give the sequence
    // expected in the combo. Without these rows a kind 2 note shows no such combo.
    void storeTokkiBunrui()
    {
        for (const char* row : {"(1, 10, 1, '転倒', 1)", "(1, 10, 2, '受診', 2)"})
            host.run(QStringLiteral("insert into GROUPWARE.RCその他特記分類 (運用ID, 運用事業ID, その他特記分類ID, "
                                    "その他特記分類名, 順位) values ") + QString::fromUtf8(row));
    }
    // Adds two working staff members and a retired one, 57, marked 有. ID order would put 山田 (55)
    // before 佐藤 (56), while the kana puts 佐藤 first, so the combo test can tell the two orders
    // apart.
    void storeStaff()
    {
        for (const char* row : {"(55, '山田', '太郎', 'ﾔﾏﾀﾞ', 'ﾀﾛｳ', '無', '1')", "(56, '佐藤', '次郎', 'ｻﾄｳ', 'ｼﾞﾛｳ', '無', '1')",
                                "(57, '鈴木', '三郎', 'ｽｽﾞｷ', 'ｻﾌﾞﾛｳ', '有', '1')"})
            host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名, 職員姓カナ, 職員名カナ, 退職有無, "
                                    "自他区分) values ") + QString::fromUtf8(row));
    }
    // The show parameter of the case list: settings of group 1, project 10, task 3,
    // whose newest version is 2.
    TfrmCaseKirokuSet::TShowParams params(TZXSyokuinID* ARecorderCopy = nullptr)
    {
        TfrmCaseKirokuSet::TShowParams shown;
        shown.ParamStrings = {QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("3")};
        shown.RecorderCopy = ARecorderCopy;
        shown.LatestEnvVersion = [](int AGroup, int AProject, int ATask) {
            // Other keys give an empty version, so a form that asks with the wrong group, project
            // or task doesn't get version 2.
            return AGroup == 1 && AProject == 10 && ATask == 3 ? QStringLiteral("2") : QString();
        };
        return shown;
    }
    // Returns the combo's texts from index 0. Callers drop the first with mid(1), since that entry
    // stands for no choice.
    static QStringList entries(const TZXComboBoxEdit& ACombo)
    {
        QStringList texts;
        for (int index = 0; index < ACombo.ItemCount(); ++index)
            texts << ACombo.ItemText(index);
        return texts;
    }
    // Picks an entry by its text as a user would. A missing text gives index -1 and fails here,
    // though the calling test still continues.
    static void choose(TZXComboBoxEdit& ACombo, const QString& AText)
    {
        QComboBox* inner = ACombo.GetComboBox();
        const int index = inner->findText(AText);
        ASSERT_GE(index, 0) << AText.toStdString();
        inner->setCurrentIndex(index);
        // Setting the index from code doesn't emit activated, which Qt reserves for a choice by
        // the user, so the signal is raised by hand.
        inner->activated(index);
    }

    // The form edits this object in place. Checks on it after a click therefore see what the form
    // wrote, and reopening starts from those values.
    TZBCaseKiroku record;
    int saves = 0;
};

TEST_P(CaseKirokuSetFormTest, TheQuickEntrySavesAndStartsTheNextNoteOfTheSameHeading)
{
    auto form = dialog({});
    // The last argument turns on the quick entry, in which a save keeps the form open for another
    // note.
    form->Open(&record, TfrmCaseKirokuSet::smNew, true);
    form->show();
    EXPECT_TRUE(form->lblRiyosya->NameEdit()->text().startsWith(QStringLiteral("山田 花子"))) << form->lblRiyosya->NameEdit()->text().toStdString();
    enter(*form, QStringLiteral("05:00"), QStringLiteral("夜間に発熱"));
    QDir().mkpath(kShots);
    // The engine's name is part of the file name, so the runs for different engines don't
    // overwrite each other's picture.
    form->grab().save(kShots + QStringLiteral("/case-record-entry-%1.png").arg(QString::fromStdString(db::testing::engineName(GetParam()))));

    // Saving asks for confirmation during the click below, so the answer has to be waiting
    // already.
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    QTest::mouseClick(form->spbSave, Qt::LeftButton);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録"), QStringLiteral("1"));
    EXPECT_EQ(scalar("select 内容 from GROUPWARE.RCケース記録"), QStringLiteral("夜間に発熱"));
    EXPECT_TRUE(form->isVisible());
    // The next note keeps date, time, resident and mode new, but not the text or states.
    EXPECT_TRUE(form->edtNaiyo->toPlainText().isEmpty());
    EXPECT_EQ(form->edtTime->text(), QStringLiteral("05:00"));
    EXPECT_EQ(form->dtpKirokuDate->date(), QDate(2024, 4, 1));
    EXPECT_EQ(form->lblMode->text(), QStringLiteral("新 規"));
    // The states are removed from the note object itself and not just from the strip, so the next
    // note can't take them over.
    EXPECT_EQ(record.StateList()->Count(), 0);

    enter(*form, QStringLiteral("05:10"), QStringLiteral("解熱剤を服用"));
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    QTest::mouseClick(form->spbSave, Qt::LeftButton);
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録"), QStringLiteral("2"));
    // Two different IDs show that the second save added a note. A form still holding the first
    // note's ID would have overwritten that row.
    EXPECT_EQ(scalar("select count(distinct 記録ID) from GROUPWARE.RCケース記録"), QStringLiteral("2"));
}

TEST_P(CaseKirokuSetFormTest, AClosedDateAndTimeIsRefusedAndTheTextStays)
{
    // The closed check gets the time as four digits without the colon, so the typed 23:30 arrives
    // as 2330 and is refused, while 12:00 arrives as 1200 and passes.
    auto form = dialog([](const TZXSimekiriKeys& AKeys) { return AKeys.KirokuTime == QStringLiteral("2330"); });
    form->Open(&record, TfrmCaseKirokuSet::smNew, false);
    form->show();
    enter(*form, QStringLiteral("23:30"), QStringLiteral("巡視"));
    QTest::mouseClick(form->spbSave, Qt::LeftButton);
    // The refusal comes as a message of its own, and no answer is queued for this click. The
    // counter and the table then show that nothing was written.
    EXPECT_EQ(host.messages().lastMessage().text, QStringLiteral("この日時は締め切られています"));
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録"), QStringLiteral("0"));
    EXPECT_EQ(form->edtNaiyo->toPlainText(), QStringLiteral("巡視"));
    EXPECT_TRUE(form->isVisible());

    // An open time saves and the form closes.
    enter(*form, QStringLiteral("12:00"), QStringLiteral("巡視"));
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    QTest::mouseClick(form->spbSave, Qt::LeftButton);
    EXPECT_EQ(saves, 1);
    // Opened without the quick entry, the form closes after a successful save, unlike in the test
    // before.
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録"), QStringLiteral("1"));
}

TEST_P(CaseKirokuSetFormTest, TheModeMarkFollowsTheShowMode)
{
    const struct {
        int mode;
        // A copy carries the mark of a new note, since saving it adds one.
        const char* text;
    } cases[] = {{TfrmCaseKirokuSet::smNew, "新 規"}, {TfrmCaseKirokuSet::smUpdate, "修 正"},
                 {TfrmCaseKirokuSet::smCopy, "新 規"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        auto form = dialog({});
        form->Open(&record, c.mode, false);
        EXPECT_EQ(form->lblMode->text(), QString::fromUtf8(c.text));
    }
}

TEST_P(CaseKirokuSetFormTest, ClosingAChangedNoteAsksWhetherToSaveItFirst)
{
    auto form = dialog({});
    form->Open(&record, TfrmCaseKirokuSet::smNew, false);
    form->show();
    // Nothing entered: the form closes without a question.
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(host.messages().messages().empty());

    form->Open(&record, TfrmCaseKirokuSet::smNew, false);
    form->show();
    enter(*form, QStringLiteral("10:00"), QStringLiteral("面会あり"));
    ASSERT_TRUE(form->IsChanged());
    // Cancel keeps the form open and the entry unsaved, so the second click on the same button has
    // to ask again and needs an answer of its own.
    host.messages().queueAnswer(ui::MessageAnswer::Cancel);
    QTest::mouseClick(form->spbClose, Qt::LeftButton);
    EXPECT_TRUE(form->isVisible());
    host.messages().queueAnswer(ui::MessageAnswer::No);
    QTest::mouseClick(form->spbClose, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    // Answering No closes the form without writing, so the single row read at the end can come
    // from the Yes answer alone.
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録"), QStringLiteral("0"));

    form->Open(&record, TfrmCaseKirokuSet::smNew, false);
    form->show();
    enter(*form, QStringLiteral("10:00"), QStringLiteral("面会あり"));
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    QTest::mouseClick(form->spbClose, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(scalar("select 内容 from GROUPWARE.RCケース記録"), QStringLiteral("面会あり"));
}

// The time's clear button changes the note as typing does: closing asks about it.
TEST_P(CaseKirokuSetFormTest, ClearingTheTimeCountsAsAChange)
{
    // The note keeps its time as four digits. It needs one before opening, because clearing an
    // empty field would change nothing.
    record.ZXTimeRange()->FrTime()->SetTime(QStringLiteral("0930"));
    auto form = dialog({});
    form->Open(&record, TfrmCaseKirokuSet::smNew, false);
    form->show();
    // Loading the stored time into the field must not count as a change, or the check after the
    // click would prove nothing.
    ASSERT_FALSE(form->IsChanged());
    // The button is looked up by its object name, so renaming it in the form breaks this test at
    // run time and not when it is built.
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("lblClear")), Qt::LeftButton);
    EXPECT_TRUE(form->edtTime->text().isEmpty());
    EXPECT_TRUE(form->IsChanged());
    host.messages().queueAnswer(ui::MessageAnswer::No);
    form->close();
    EXPECT_FALSE(host.messages().messages().empty());
}

TEST_P(CaseKirokuSetFormTest, TheResidentCanBeClearedExceptInACorrection)
{
    auto form = dialog({});
    form->Open(&record, TfrmCaseKirokuSet::smUpdate, false);
    // isHidden is asked because the form isn't shown yet: isVisible would be false for each child
    // here, whether or not it had been hidden.
    EXPECT_TRUE(form->btnRiyosyaClear->isHidden());
    // The same form is opened again in another mode, so the button hidden for the correction has
    // to be brought back.
    form->Open(&record, TfrmCaseKirokuSet::smNew, false);
    form->show();
    ASSERT_FALSE(form->btnRiyosyaClear->isHidden());
    QTest::mouseClick(form->btnRiyosyaClear, Qt::LeftButton);
    EXPECT_TRUE(form->lblRiyosya->NameEdit()->text().isEmpty());
    // Clearing empties the resident in the note object at once, without waiting for a save.
    EXPECT_TRUE(record.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID().isEmpty());
    EXPECT_TRUE(form->IsChanged());
}

// The resident is chosen in the selector, which a correction fixes; the quick entry
// keeps it open to a choice, also for the next note after a save.
TEST_P(CaseKirokuSetFormTest, TheResidentSelectorIsFixedOnlyWhenANoteIsCorrected)
{
    const struct {
        const char* Name;
        int Mode;
        bool Quick;
        bool Fixed;
    } cases[] = {
        {"new", TfrmCaseKirokuSet::smNew, false, false},
        {"correction", TfrmCaseKirokuSet::smUpdate, false, true},
        {"copy", TfrmCaseKirokuSet::smCopy, false, false},
        {"quick entry on a stored note", TfrmCaseKirokuSet::smUpdate, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto form = dialog({});
        form->Open(&record, c.Mode, c.Quick);
        form->show();
        EXPECT_EQ(form->lblRiyosya->ZXReadOnly(), c.Fixed);
        EXPECT_EQ(form->lblRiyosya->SearchButton()->isVisible(), !c.Fixed);
        EXPECT_EQ(form->lblRiyosya->MenuButton()->isVisible(), !c.Fixed);
        // Compares addresses: the selector has to work on the note's own resident object, so that
        // a choice lands in the note with no copying back.
        EXPECT_EQ(form->lblRiyosya->RiyosyaID(), record.ZXOpenKey()->ZXRiyosyaID());
        if (!c.Quick)
            continue;
        enter(*form, QStringLiteral("09:00"), QStringLiteral("朝の様子"));
        host.messages().queueAnswer(ui::MessageAnswer::Yes);
        QTest::mouseClick(form->spbSave, Qt::LeftButton);
        // After a quick save the mode has changed from correction to new, so the next save adds a
        // note and doesn't correct the stored one again.
        ASSERT_EQ(form->ShowMode(), TfrmCaseKirokuSet::smNew);
        EXPECT_FALSE(form->lblRiyosya->ZXReadOnly());
        EXPECT_TRUE(form->lblRiyosya->SearchButton()->isVisible());
        EXPECT_TRUE(form->lblRiyosya->NameEdit()->text().startsWith(QStringLiteral("山田 花子")));
    }
}

TEST_P(CaseKirokuSetFormTest, TheStateStripFramesEachKnownStateInItsSlot)
{
    // Slot 0 a known state, slot 1 one the master no longer has, slot 2 known again.
    static_cast<TZXState*>(record.StateList()->ZXAdd())->StateID()->SetNumber(1);
    auto form = dialog({});
    form->Open(&record, TfrmCaseKirokuSet::smUpdate, false);
    // Opening is enough to draw the strip, so the form needn't be shown.
    const QImage strip = form->imgState->pixmap().toImage();
    ASSERT_EQ(strip.size(), QSize(281, 25));
    const QColor blue(0, 0, 255);
    const QColor white(Qt::white);
    const struct {
        const char* Name;
        int X;
        int Y;
        // Slots are 20 pixels apart and start at x 3: slot 0 has its left edge at 3, slot 2 at 3 +
        // 2 * 20 = 43, and a slot 3 would begin at 63. A box reaches from 3 to 19 both ways, so x
        // 21 lies in the gap before slot 1 at 23.
        QColor Colour;
    } pixels[] = {
        {"slot 0's left edge", 3, 12, blue},      {"slot 0's top edge", 12, 3, blue},
        {"slot 0's right edge", 19, 12, blue},    {"slot 0's bottom edge", 12, 19, blue},
        {"between slots 0 and 1", 21, 12, white}, {"slot 1 left empty", 23, 12, white},
        {"slot 1's top left empty", 30, 3, white}, {"slot 2's left edge", 43, 12, blue},
        {"slot 2's bottom edge", 50, 19, blue},   {"no slot 3", 63, 12, white},
        {"above the boxes", 12, 1, white},
    };
    for (const auto& p : pixels)
        EXPECT_EQ(strip.pixelColor(p.X, p.Y), p.Colour) << p.Name;
    // The state's first character stands inside its box, from 2 pixels in.
    int inked = 0;
    // The scanned area, x 5 to 18 and y 6 to 18, stays inside the frame at 3 and 19, so blue edge
    // pixels aren't counted. The low threshold leaves room for differences between fonts.
    for (int y = 6; y < 19; ++y)
        for (int x = 5; x < 19; ++x)
            inked += strip.pixelColor(x, y) != white ? 1 : 0;
    EXPECT_GT(inked, 5);
}

TEST_P(CaseKirokuSetFormTest, AddingStatesOpensTheTransferPopupOnTheNoteAndRedrawsTheStrip)
{
    // Room 101 belongs to room group 7, and the two inserts below place the resident in that room
    // from 2024-03-01 with no end date. The event row holds the resident as R1 filled up with
    // asterisks, while the note says plain R1.
    run("insert into GROUPWARE.UG居室情報 (運用グループID, 運用事業ID, 居室ID, 居室グループID) values (1, 10, 101, 7)");
    run("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 運用事業ID, 利用者ID) "
        "values (1, TO_DATE('2024/03/01', 'YYYY/MM/DD'), 1, 10, 'R1*************')");
    run("insert into BASIC.RI異動居室 (運用ID, イベント日, イベントID, 居室ID, 開始日, 終了日) values "
        "(1, TO_DATE('2024/03/01', 'YYYY/MM/DD'), 1, 101, TO_DATE('2024/03/01', 'YYYY/MM/DD'), null)");
    TZXStateView states;
    for (int id : {1, 2}) {
        auto* state = static_cast<TZXState*>(states.StateList()->ZXAdd());
        state->StateID()->SetNumber(id);
        state->StateName()->SetText(id == 1 ? QStringLiteral("報告") : QStringLiteral("相談"));
    }
    TZXStateRelationView relations;
    auto* condition = static_cast<TZXStateRelation*>(relations.StateRelationList()->ZXAdd());
    condition->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    condition->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
    condition->JyokenKbn()->SetText(QStringLiteral("2"));
    // Both states are tied to the one destination below, so setting either should add a single
    // transfer to the note.
    condition->StateIDS()->SetCommaText(QStringLiteral("1,2"));
    auto* target = static_cast<TZXRelationGyomu*>(condition->RelationGyomuList()->ZXAdd());
    target->TransUnyoGroupID()->SetNumber(1);
    target->TransUnyoProjectID()->SetNumber(20);
    target->TransUnyoGyomuID()->SetNumber(5);
    TZBTransSetEnv env;
    env.SubjectOf = [](const TZXRelationGyomu&) { return 2; }; // about a room group
    // A fixed work area makes the popup's position independent of the screen the test runs on.
    env.WorkArea = [] { return QRect(0, 0, 1280, 1024); };
    TfrmTransSet popup(env);

    // Removes the states from the set-up, so the count of 1 further down can come from the toggled
    // cell alone.
    record.StateList()->Clear();
    // The room group is the resident's on the date entered, not the note's stored date.
    const struct {
        // The stay starts on 2024-03-01, so 2024-04-01 gives group 7 and 2024-02-15 none. The
        // stored date is 2024-04-01, so a form using that one would fail the second case.
        QDate Date;
        int RoomGroup; // 0: none
    } cases[] = {{QDate(2024, 4, 1), 7}, {QDate(2024, 2, 15), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Date.toString(Qt::ISODate).toStdString());
        auto form = dialog({});
        form->SetTransfer(&popup, &states, &relations);
        form->Open(&record, TfrmCaseKirokuSet::smNew, false);
        form->show();
        form->dtpKirokuDate->setDate(c.Date);
        EXPECT_TRUE(form->btnTransRepaint->isHidden());
        QTest::mouseClick(form->spbAddState, Qt::LeftButton);
        ASSERT_TRUE(popup.isVisible());
        EXPECT_EQ(popup.StateGrid()->item(0, 1)->text(), QStringLiteral("【2】相談"));
        EXPECT_GE(popup.y(), form->spbAddState->mapToGlobal(QPoint(0, 0)).y());
        // Column 0 holds state 1, the one the dialog can name, so its box can appear in the strip.
        popup.ToggleCell(0, 0);
        ASSERT_EQ(record.StateList()->Count(), 1);
        ASSERT_EQ(record.FrTransInfo()->ToTransList()->Count(), 1);
        const TZXToTrans* destination = record.FrTransInfo()->ToTrans(0);
        // A missing room group is held as null, so it is mapped to the table's 0 before comparing.
        EXPECT_EQ(destination->RoomGroupID()->IsNull() ? 0 : destination->RoomGroupID()->Number(), c.RoomGroup);
        EXPECT_TRUE(form->IsChanged());
        // The strip was drawn again: slot 0 now framed.
        EXPECT_EQ(form->imgState->pixmap().toImage().pixelColor(3, 12), QColor(0, 0, 255));
        if (c.RoomGroup != 0) {
            QDir().mkpath(kShots);
            form->grab().save(kShots + QStringLiteral("/case-record-entry-states-%1.png")
                                           .arg(QString::fromStdString(db::testing::engineName(GetParam()))));
        }
        popup.btnClearClick();
        EXPECT_EQ(record.StateList()->Count(), 0);
        EXPECT_EQ(form->imgState->pixmap().toImage().pixelColor(3, 12), QColor(Qt::white));
        // The popup lives on into the next pass while the form ends with this one, so it is put
        // away before the form is destroyed.
        popup.TransFormHide();
    }
}

TEST_P(CaseKirokuSetFormTest, TheClassificationsFollowTheNoteKindAndTheSettings)
{
    storeTokkiBunrui();
    const struct {
        const char* name;
        int kind;
        int mode;
        bool others;
        bool tokki;
        bool panel;
        bool otherPanel;
        int tokkiLeft;
    } cases[] = {
        {"kind 1 with other classifications", 1, TfrmCaseKirokuSet::smNew, true, false, true, true, 0},
        {"kind 1 without other classifications", 1, TfrmCaseKirokuSet::smNew, false, false, true, false, 0},
        {"kind 2, new", 2, TfrmCaseKirokuSet::smNew, true, true, false, true, 370},
        {"kind 2, correction", 2, TfrmCaseKirokuSet::smUpdate, true, true, false, true, 270},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case stores its settings under the same keys and version 2, so those of the case
        // before have to go first.
        host.run(QStringLiteral("delete from GROUPWARE.UG運用業務XML"));
        host.run(QStringLiteral("delete from GROUPWARE.UG運用業務VER"));
        storeSettings(c.others);
        record.TorokuKbn()->SetNumber(c.kind);
        auto form = dialog({});
        form->Open(&record, c.mode, false, params());
        form->show();
        EXPECT_EQ(form->cboSonotaTokkiBunrui->isVisible(), c.tokki);
        EXPECT_EQ(form->pnlBunrui->isVisible(), c.panel);
        // For kind 2 the outer panel is hidden, which makes isVisible false for what is inside it.
        // isVisibleTo tells whether the inner panel would appear together with the outer one.
        EXPECT_EQ(form->pnlSonotaBunrui->isVisibleTo(form->pnlBunrui), c.otherPanel);
        if (c.tokki) {
            // The combo stands at 370 for a new note and at 270 for a correction, where the
            // resident's clear button is hidden.
            EXPECT_EQ(form->cboSonotaTokkiBunrui->x(), c.tokkiLeft);
            EXPECT_EQ(entries(*form->cboSonotaTokkiBunrui).mid(1), (QStringList{QStringLiteral("転倒"), QStringLiteral("受診")}));
        }
        if (c.panel) {
            EXPECT_EQ(entries(*form->cboGyomuBunrui).mid(1), (QStringList{QStringLiteral("食事"), QStringLiteral("排泄")}));
            EXPECT_EQ(form->cboSonotaBunrui->ZXCaption(), QStringLiteral("場所"));
            EXPECT_EQ(form->edtNaiyo->minimumHeight(), 140);
        } else {
            // The note text takes the room of the hidden classification panel.
            EXPECT_EQ(form->edtNaiyo->minimumHeight(), 140 + form->pnlBunrui->sizeHint().height());
        }
    }
}

TEST_P(CaseKirokuSetFormTest, AKindTwoNoteWithoutSpecialNoteClassificationsShowsNoClassificationAndKeepsItsOwn)
{
    storeSettings(true);
    storeStaff();
    // Classification 5 isn't among the stored ones, 1 and 2, so a form that wrote its combos back
    // regardless would lose it.
    record.GyomuBunruiID()->SetNumber(5);
    record.SonotaBunruiID()->SetNumber(1);
    // Written by a staff member who has retired since.
    record.KirokusyaID()->SetNumber(57);
    record.KirokusyaID()->SetSyokuinName(QStringLiteral("鈴木 三郎"));
    auto form = dialog({});
    form->Open(&record, TfrmCaseKirokuSet::smUpdate, false, params());
    form->show();
    EXPECT_FALSE(form->cboSonotaTokkiBunrui->isVisible());
    EXPECT_FALSE(form->cboGyomuBunrui->isVisible());
    EXPECT_FALSE(form->cboSonotaBunrui->isVisible());
    enter(*form, QStringLiteral("10:00"), QStringLiteral("面会"));
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    QTest::mouseClick(form->spbSave, Qt::LeftButton);
    ASSERT_EQ(saves, 1);
    // Combos the note does not show leave its classifications as they were.
    EXPECT_EQ(scalar("select 業務分類ID from GROUPWARE.RCケース記録"), QStringLiteral("5"));
    EXPECT_EQ(scalar("select その他分類ID from GROUPWARE.RCケース記録"), QStringLiteral("1"));
    // The retired recorder isn't offered in the combo, yet saving must not replace or empty the ID
    // already in the note.
    EXPECT_EQ(scalar("select 記録者ID from GROUPWARE.RCケース記録"), QStringLiteral("57"));
}

TEST_P(CaseKirokuSetFormTest, TheQuickEntrySavesTheChosenClassificationsAndCarriesTheRecorderAndKind)
{
    storeSettings(true);
    storeStaff();
    record.TorokuKbn()->SetNumber(1);
    record.KirokusyaID()->Clear();
    // Declared before the form, which is given its address and fills it on saving.
    TZXSyokuinID recorderCopy;
    auto form = dialog({});
    form->Open(&record, TfrmCaseKirokuSet::smNew, true, params(&recorderCopy));
    form->show();
    // The working staff by full name; the retired one is not offered.
    EXPECT_EQ(entries(*form->cboKirokusyaEx).mid(1), (QStringList{QStringLiteral("佐藤 次郎"), QStringLiteral("山田 太郎")}));
    choose(*form->cboKirokusyaEx, QStringLiteral("山田 太郎"));
    choose(*form->cboGyomuBunrui, QStringLiteral("排泄"));
    choose(*form->cboSonotaBunrui, QStringLiteral("居室"));
    enter(*form, QStringLiteral("07:30"), QStringLiteral("排便あり"));
    QDir().mkpath(kShots);
    form->grab().save(kShots + QStringLiteral("/case-record-dialog-classified-%1.png")
                                   .arg(QString::fromStdString(db::testing::engineName(GetParam()))));
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    QTest::mouseClick(form->spbSave, Qt::LeftButton);
    ASSERT_EQ(saves, 1);
    // One string checks the four columns together: task classification 2, other classification 1,
    // recorder 55, kind 1.
    EXPECT_EQ(scalar("select 業務分類ID || '/' || その他分類ID || '/' || 記録者ID || '/' || 登録区分 "
                     "from GROUPWARE.RCケース記録"),
              QStringLiteral("2/1/55/1"));
    EXPECT_EQ(recorderCopy.Number(), 55);
    EXPECT_EQ(recorderCopy.SyokuinName(), QStringLiteral("山田 太郎"));

    // The next note: recorder and kind stay, the classifications are cleared.
    EXPECT_EQ(form->cboGyomuBunrui->GetZXSelClass(), nullptr);
    EXPECT_EQ(form->cboSonotaBunrui->GetZXSelClass(), nullptr);
    EXPECT_EQ(form->cboKirokusyaEx->GetSelText(), QStringLiteral("山田 太郎"));
    EXPECT_EQ(form->lblMode->text(), QStringLiteral("新 規"));
    EXPECT_TRUE(form->edtNaiyo->toPlainText().isEmpty());
    enter(*form, QStringLiteral("07:40"), QStringLiteral("水分補給"));
    host.messages().queueAnswer(ui::MessageAnswer::Yes);
    QTest::mouseClick(form->spbSave, Qt::LeftButton);
    ASSERT_EQ(saves, 2);
    EXPECT_EQ(scalar("select 業務分類ID || '/' || 記録者ID || '/' || 登録区分 from GROUPWARE.RCケース記録 "
                     "where 内容 = '水分補給'"),
              QStringLiteral("/55/1"));
    EXPECT_EQ(scalar("select count(*) from GROUPWARE.RCケース記録 where その他分類ID is null"), QStringLiteral("1"));
}

TEST_P(CaseKirokuSetFormTest, ANewNoteWithoutRecorderTakesTheStaffMemberChosenLast)
{
    storeStaff();
    record.KirokusyaID()->Clear();
    auto form = dialog({});
    form->Open(&record, TfrmCaseKirokuSet::smNew, false, params());
    form->show();
    // Choosing no one forgets an earlier choice.
    choose(*form->cboKirokusyaEx, form->cboKirokusyaEx->ItemText(0));
    // The recorder is emptied again before reopening, so that a name in the combo could come only
    // from a remembered choice.
    record.KirokusyaID()->Clear();
    form->Open(&record, TfrmCaseKirokuSet::smNew, false, params());
    EXPECT_EQ(form->cboKirokusyaEx->GetZXSelClass(), nullptr);
    choose(*form->cboKirokusyaEx, QStringLiteral("佐藤 次郎"));
    // Hiding sends no close event, so the question about unsaved changes doesn't come up here.
    form->hide();

    TZBCaseKiroku next;
    next.Assign(&record);
    next.KirokusyaID()->Clear();
    form->Open(&next, TfrmCaseKirokuSet::smNew, false, params());
    EXPECT_EQ(form->cboKirokusyaEx->GetSelText(), QStringLiteral("佐藤 次郎"));
    // The remembered recorder is written into the note on opening and not merely shown, so it
    // would be saved even if the combo is left alone.
    EXPECT_EQ(next.KirokusyaID()->Number(), 56);
    // A note that names its recorder keeps it.
    next.KirokusyaID()->SetNumber(55);
    form->Open(&next, TfrmCaseKirokuSet::smUpdate, false, params());
    EXPECT_EQ(form->cboKirokusyaEx->GetSelText(), QStringLiteral("山田 太郎"));
}

TEST_P(CaseKirokuSetFormTest, APhraseGoesInAtTheCaretNarrowedByTheChosenClassification)
{
    storeSettings(false);
    // Eleven long phrases have no keyword, and the twelfth, a short one, is tied to 排泄. Twelve are
    // more than the menu shows, so both the limit and the narrowing can be seen.
    for (int seq = 1; seq <= 12; ++seq)
        host.run(QStringLiteral("insert into BASIC.M定型文データ (アクセスキー, SEQNO, 定型文, 選択回数, 公開有無, 作成者ＣＤ, "
                                "キーワード) values ('ZV_CASEKIROKU_NAIYO', %1, '%2', 0, '2', 0, %3)")
                     .arg(seq)
                     .arg(seq == 12 ? QStringLiteral("排便あり、")
                                    : QStringLiteral("見守りを続ける。とても長い文の例として五十バイトを超える文章を書く%1").arg(seq))
                     .arg(seq == 12 ? QStringLiteral("'排泄'") : QStringLiteral("null")));
    // A phrase of another field. Its short text would match neither form accepted below, so it
    // would fail the loop if it got into the menu.
    host.run(QStringLiteral("insert into BASIC.M定型文データ (アクセスキー, SEQNO, 定型文, 選択回数, 公開有無, 作成者ＣＤ) "
                            "values ('ZV_CAREKIROKU_TOKKI', 1, '別の欄', 0, '2', 0)"));
    // The classification that narrows the phrases can be chosen in a kind 1 note; kind 2 hides
    // that combo.
    record.TorokuKbn()->SetNumber(1);
    auto form = dialog({});
    form->Open(&record, TfrmCaseKirokuSet::smNew, false, params());
    form->show();

    QMenu* menu = form->BuildPhraseMenu();
    // With no classification chosen, the twelve phrases of this field are cut to ten entries, and
    // the long texts are shortened to end in dots.
    ASSERT_EQ(menu->actions().size(), 10);
    for (QAction* action : menu->actions())
        EXPECT_TRUE(action->text() == QStringLiteral("1: 排便あり、") || action->text().endsWith(QStringLiteral("...")))
            << action->text().toStdString();

    choose(*form->cboGyomuBunrui, QStringLiteral("排泄"));
    // The menu is built anew after the choice, since the entries are picked when it is built. Just
    // the phrase with keyword 排泄 remains.
    menu = form->BuildPhraseMenu();
    ASSERT_EQ(menu->actions().size(), 1);
    form->edtNaiyo->setPlainText(QStringLiteral("朝食後。トイレ誘導。"));
    QTextCursor caret = form->edtNaiyo->textCursor();
    // Position 4 is right after 朝食後。, so the phrase has to land between the two sentences and not
    // at the end or over the text.
    caret.setPosition(4);
    // textCursor returns a copy, so moving it has no effect on the editor until it is set back.
    form->edtNaiyo->setTextCursor(caret);
    menu->actions().at(0)->trigger();
    // What goes in is the stored phrase, without the number that the menu puts before it.
    EXPECT_EQ(form->edtNaiyo->toPlainText(), QStringLiteral("朝食後。排便あり、トイレ誘導。"));
    EXPECT_TRUE(form->IsChanged());
}

// Without this line the parameterised tests above would have no engine to run on and none of them
// would be executed.
INSTANTIATE_TEST_SUITE_P(Engines, CaseKirokuSetFormTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
