// The disease-name and medical-institution masters the statement editor picks from, driven as
// a person would on each engine: searched and chosen, registered, changed, copied and deleted,
// the texts typed bound as they are, a row that a stored statement names kept, and every
// save and delete left whole or not at all.

#include "modules/claims/engine/tests/DemoClaimFixture.h"

#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"
#include "modules/claims/statementeditor/MasterCodes.h"
#include "modules/claims/statementeditor/RKD00311.h"
#include "modules/claims/statementeditor/RKD00312.h"
#include "modules/claims/statementeditor/RKD00313.h"
#include "modules/claims/statementeditor/RKD00314.h"
#include "platform/rtl/ShiftJis.h"
#include "platform/testing/FaultInjector.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/Grab.h"
#include "platform/ui/ScriptedModalService.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTest>

namespace {

using ui::MessageAnswer;

// Keys the text into the edit character by character, as typing (or an input method) would.
void typeText(QWidget* edit, const QString& text)
{
    // Every character travels as its own key event with no real key code, since kanji and kana
    // have none. The edit therefore accepts or refuses them one by one, which the length test
    // relies on: 26 characters typed leave 25.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Fixture for the tests run on each engine. Modal forms are driven by scripts queued in advance: a
// test queues what the user will do, then makes the call or click that opens the form. The order
// matters, because that call does not return until the form has closed.
class MasterDialogs : public claimtest::DemoClaimTest {
protected:
    // Each row comes back as one string with its columns joined by "|", for example "0|肺炎|ハイエン".
    // Sorting by code makes the whole list comparable with a fixed one.
    QStringList diseases() { return rows(QStringLiteral("select 病名ＣＤ, 病名, 病名カナ from BASIC.病名マスタ order by 病名ＣＤ")); }

    // The list shows the master; the action works on it and closes it.
    void onList(TfrmByomeiKensaku& list, const std::function<void()>& action)
    {
        // Queued before the list is shown, because fByomeiKensaku below returns only when the list
        // closes. An action that chose a row has closed the list already, so the return button is
        // pressed only while it is still visible.
        modal.queueAction([&, action](ui::Form&) {
            action();
            if (list.isVisible())
                list.bibModoru->click();
        });
        // Both start empty, so the list is opened on no particular code, and what it hands back is
        // dropped. A test that needs the choice calls fByomeiKensaku itself.
        QString name, code;
        list.fByomeiKensaku(name, code);
    }

    // The registration dialog opens next: the name and kana typed, then saved.
    void typeAndSave(TfrmByomeiKensaku& list, const QString& name, const QString& kana)
    {
        // Name and kana are captured by value because the script runs after this method has
        // returned, at the next click that opens the dialog. The list is captured by reference and
        // has to outlive the script.
        modal.queueAction([&list, name, kana](ui::Form&) {
            TfrmByomeiToroku& dialog = *list.frmByomeiToroku;
            // Emptied first, since typed characters are added to whatever the dialog was opened
            // with.
            dialog.edtByomei->clear();
            typeText(dialog.edtByomei, name);
            dialog.edtByomeiKana->clear();
            typeText(dialog.edtByomeiKana, kana);
            dialog.bibSiToroku->click();
            // A save that was refused leaves the dialog open. Cancelling it here ends the modal
            // call, so the test goes on to its own checks instead of waiting in the dialog.
            if (dialog.isVisible())
                dialog.setModalResult(ui::mrCancel);
        });
    }

    // Finds a disease by the name shown in column 0. Cells takes the column first and the row
    // second; row 0 is the heading, so the search starts at 1.
    int rowOf(TfrmByomeiKensaku& list, const QString& name)
    {
        for (int r = 1; r < list.sgdByomei->RowCount(); ++r)
            if (list.sgdByomei->Cells(0, r) == name)
                return r;
        // No row shows the name; the delete test uses this to prove that a row has gone.
        return -1;
    }

    // Saves a picture with the engine in its name, so the runs on the two engines do not overwrite
    // each other: "disease-registration" gives disease-registration-sqlite.png and
    // disease-registration-postgres.png. The folder is created first if it is not there.
    void shot(QWidget& widget, const QString& name)
    {
        QDir().mkpath(tessivane::testing::scratchPath(QStringLiteral("shots/editor2")));
        ui::grabToPng(widget, tessivane::testing::scratchPath(QStringLiteral("shots/editor2/%1-%2.png"))
                                  .arg(name, GetParam() == db::EngineKind::SQLite ? QStringLiteral("sqlite")
                                                                                   : QStringLiteral("postgres")));
    }

    // Declared before the guard that refers to it. Members are built in this order and destroyed
    // in reverse, so the service exists for as long as the guard does.
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalGuard{modal};
};

// A plain TEST without the fixture, because the numbering works on a list of codes alone and needs
// no database.
TEST(MasterCodes, TheLowestCodeNoRowHoldsIsFree)
{
    struct Case {
        std::vector<long long> taken;
        int free;
    };
    // An empty master starts at 0, an unbroken run gives the number after it, and a gap is filled
    // first: 0, 1, 3, 4 gives 2. The last case shows that the codes may come unsorted, and that a
    // negative or very large one does not shift the result: with 0 taken, 1 is free.
    const Case cases[] = {{{}, 0}, {{0, 1, 2}, 3}, {{0, 1, 3, 4}, 2}, {{1, 2}, 0}, {{-5, 10'000'000, 0}, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(statementeditor::lowestFreeCode(c.taken), c.free);
}

// Follows one disease master from empty to three rows within a single showing of the list, then
// compares the table itself, so that the grid and the stored rows are both checked after new,
// change and copy.
TEST_P(MasterDialogs, DiseasesAreRegisteredUnderTheLowestFreeCodeChangedCopiedAndChosen)
{
    TfrmByomeiKensaku list(database());
    onList(list, [&] {
        // An empty master keeps one blank row; choosing it is refused.
        EXPECT_EQ(list.sgdByomei->RowCount(), 2);
        // Cleared so that the message checked next can only come from this click.
        messages.clear();
        list.BitBtn2->click();
        EXPECT_EQ(messages.lastMessage().text, QStringLiteral("病名検索(選択)\n病名の情報がありません。"))
            << qPrintable(messages.lastMessage().text);

        // The first disease gets code 0; answered No, a second is typed at once into a new row.
        modal.queueAction([&](ui::Form&) {
            // One script covers two registrations, because the dialog is opened once: the answer
            // No after the first save keeps it open with empty entries, and the answer Yes after
            // the second closes it.
            TfrmByomeiToroku& dialog = *list.frmByomeiToroku;
            EXPECT_EQ(dialog.caption(), QStringLiteral("病名登録（新規）"));
            typeText(dialog.edtByomei, QStringLiteral("肺炎"));
            typeText(dialog.edtByomeiKana, QStringLiteral("ハイエン"));
            // Enter acts on the control that has the focus, so the name gets it back after the
            // kana was typed.
            dialog.edtByomei->setFocus();
            QTest::keyClick(dialog.edtByomei, Qt::Key_Return);
            EXPECT_EQ(dialog.activeControl(), dialog.edtByomeiKana) << "Enter moves on to the kana";
            EXPECT_EQ(dialog.edtByomei->text(), QStringLiteral("肺炎"));
            shot(dialog, QStringLiteral("disease-registration"));
            // The answer has to be waiting before the click, because the question is asked and
            // answered inside the click.
            messages.queueAnswer(MessageAnswer::No);
            dialog.bibSiToroku->click();
            // The name must be empty here, or the second disease would be typed onto the end of
            // the first.
            EXPECT_TRUE(dialog.edtByomei->text().isEmpty());
            // Outside text goes in as typed, quotes and all.
            typeText(dialog.edtByomei, QStringLiteral("O'Neil症候群"));
            typeText(dialog.edtByomeiKana, QStringLiteral("オニールショウコウグン"));
            messages.queueAnswer(MessageAnswer::Yes);
            dialog.bibSiToroku->click();
        });
        list.bibSinki->click();
        // The heading and two diseases: the first took over the blank row, the second added its
        // own.
        EXPECT_EQ(list.sgdByomei->RowCount(), 3);
        // Column 2 holds the code and column 0 the name, so this is the code of the first disease.
        EXPECT_EQ(list.sgdByomei->Cells(2, 1), QStringLiteral("0"));
        EXPECT_EQ(list.sgdByomei->Cells(0, 2), QStringLiteral("O'Neil症候群"));

        // Changed: the code stays.
        list.sgdByomei->SetRow(1);
        modal.queueAction([&](ui::Form&) {
            TfrmByomeiToroku& dialog = *list.frmByomeiToroku;
            EXPECT_EQ(dialog.edtByomei->text(), QStringLiteral("肺炎"));
            // The two spaces at the end are dropped on the way to the master; both the list and
            // the stored row below show the name without them.
            dialog.edtByomei->setText(QStringLiteral("誤嚥性肺炎  "));
            dialog.edtByomeiKana->setText(QStringLiteral("ゴエンセイハイエン"));
            dialog.bibSiToroku->click();
        });
        list.bibSyusei->click();
        EXPECT_EQ(list.sgdByomei->Cells(0, 1), QStringLiteral("誤嚥性肺炎"));

        // Copied: a new code in a new row.
        list.sgdByomei->SetRow(1);
        modal.queueAction([&](ui::Form&) {
            TfrmByomeiToroku& dialog = *list.frmByomeiToroku;
            EXPECT_EQ(dialog.caption(), QStringLiteral("病名登録（コピー）"));
            // Only the name is replaced. The kana stays as copied from row 1, which is why 肺炎 is
            // stored with ゴエンセイハイエン.
            dialog.edtByomei->setText(QStringLiteral("肺炎"));
            dialog.bibSiToroku->click();
        });
        list.bibCopy->click();
        EXPECT_EQ(list.sgdByomei->RowCount(), 4);
        // Codes 0 and 1 are taken, so the copy gets 2 and stands in row 3, below the heading and
        // the two earlier rows.
        EXPECT_EQ(list.sgdByomei->Cells(2, 3), QStringLiteral("2"));
    });
    EXPECT_EQ(diseases(), (QStringList{QStringLiteral("0|誤嚥性肺炎|ゴエンセイハイエン"), QStringLiteral("1|O'Neil症候群|オニールショウコウグン"),
                                       QStringLiteral("2|肺炎|ゴエンセイハイエン")}));

    // Chosen from the list opened again on its code.
    modal.queueAction([&](ui::Form&) {
        // The list finds the code it was given: code 0 is in row 1 below the heading, so code 1 is
        // in row 2.
        EXPECT_EQ(list.sgdByomei->Row(), 2);
        list.BitBtn2->click();
    });
    QString name;
    // The code serves both ways: it tells the list where to open, and it carries the chosen code
    // back.
    QString code = QStringLiteral("1");
    // Stops here if nothing was chosen, as the name and code would then say nothing about the
    // choice.
    ASSERT_TRUE(list.fByomeiKensaku(name, code));
    EXPECT_EQ(name, QStringLiteral("O'Neil症候群"));
    EXPECT_EQ(code, QStringLiteral("1"));
}

// Covers two different treatments of bad input: a missing text refuses the save with a message,
// while a text that is too long is cut in the edit and the shorter one is stored.
TEST_P(MasterDialogs, ADiseaseWithoutNameOrKanaOrTooLongIsNotStoredAsTyped)
{
    TfrmByomeiKensaku list(database());
    onList(list, [&] {
        modal.queueAction([&](ui::Form&) {
            TfrmByomeiToroku& dialog = *list.frmByomeiToroku;
            struct Case {
                const char* name;
                const char* kana;
                const char* missing;
            };
            // Blanks count as missing. The second name is a full-width space followed by an
            // ordinary one, the last kana three ordinary spaces, and each is refused like an empty
            // text, with the message naming the entry at fault.
            const Case cases[] = {{"", "ハイエン", "病名"}, {"　 ", "ハイエン", "病名"}, {"肺炎", "   ", "病名カナ"}};
            for (const Case& c : cases) {
                dialog.edtByomei->setText(QString::fromUtf8(c.name));
                dialog.edtByomeiKana->setText(QString::fromUtf8(c.kana));
                messages.clear();
                dialog.bibSiToroku->click();
                EXPECT_EQ(messages.lastMessage().text, QString::fromUtf8(c.missing) + QStringLiteral("を入力してください。"));
                // The refusal must leave the dialog open, since the same script goes straight on
                // to the next case in it.
                EXPECT_TRUE(dialog.isVisible());
            }
            // 26 double-byte characters are 52 bytes: the 26th is not taken.
            dialog.edtByomei->clear();
            typeText(dialog.edtByomei, QString(26, u'肺'));
            EXPECT_EQ(dialog.edtByomei->text(), QString(25, u'肺'));
            // Text that is set rather than typed is cut too. The half-width character takes 1 byte
            // and each full-width one 2, so all 26 would need 1 + 25 × 2 = 51 bytes. The last one
            // would cross the limit of 50 and is left out whole: 1 + 24 × 2 = 49.
            dialog.edtByomeiKana->setText(QStringLiteral("ｱ") + QString(25, u'ア'));
            EXPECT_EQ(rtl::byteLength(dialog.edtByomeiKana->text()), 49) << "never half a character";
            messages.queueAnswer(MessageAnswer::Yes);
            dialog.bibSiToroku->click();
        });
        list.bibSinki->click();
    });
    // None of the refused cases left a row: the one save that went through got code 0, with 25
    // characters of name and 1 + 24 of kana.
    EXPECT_EQ(diseases(), (QStringList{QStringLiteral("0|") + QString(25, u'肺') + u'|' + QStringLiteral("ｱ") + QString(24, u'ア')}));
}

// Works down one list of three diseases: a delete refused because of a statement, one declined by
// the user, one carried out, and then a registration that fills the gap.
TEST_P(MasterDialogs, ADeletedCodeIsGivenAgainAndADiseaseAStatementNamesIsKept)
{
    // The table keeps the kana before the name, the reverse of the order in which diseases() reads
    // them. Every %1 takes the code, so code 1 becomes 病名1 with カナ1.
    for (int code : {0, 1, 2})
        execute(QStringLiteral("insert into BASIC.病名マスタ values (%1, 'カナ%1', '病名%1')").arg(code));
    // The statement holds the disease by its name in 主傷病, not by its code, so it is the name 病名2
    // that ties this row to the master.
    execute(QStringLiteral("insert into RECEIPT.利用状況 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 被保険者番号,"
                           " 様式ＣＤ, 主傷病) values (202407, 202406, 2, 1, '0000003********', '0000034567', 8, '病名2')"));
    TfrmByomeiKensaku list(database());
    onList(list, [&] {
        // Named by a statement: refused, the row stays.
        list.sgdByomei->SetRow(rowOf(list, QStringLiteral("病名2")));
        messages.clear();
        // The refused delete has to use up this Yes. Left in the queue, it would be taken by the
        // next delete, where the test wants its No to count.
        messages.queueAnswer(MessageAnswer::Yes);
        list.bibDel->click();
        EXPECT_EQ(messages.lastMessage().text, QStringLiteral("「請求明細書」で使用中です。このデータは削除できません。"));
        EXPECT_EQ(rowOf(list, QStringLiteral("病名2")), 3);
        // Answered No: nothing happens.
        list.sgdByomei->SetRow(2);
        // Row 2 is 病名1. The same row is tried with No and then with Yes, so only the answer can
        // make the difference.
        messages.queueAnswer(MessageAnswer::No);
        list.bibDel->click();
        EXPECT_EQ(list.sgdByomei->RowCount(), 4);
        messages.queueAnswer(MessageAnswer::Yes);
        list.bibDel->click();
        EXPECT_EQ(list.sgdByomei->RowCount(), 3);
        EXPECT_EQ(rowOf(list, QStringLiteral("病名1")), -1);
        // It stood in row 3 before 病名1 was taken out.
        EXPECT_EQ(rowOf(list, QStringLiteral("病名2")), 2) << "the rows below moved up";
        // The freed code is given to the next disease.
        typeAndSave(list, QStringLiteral("胃潰瘍"), QStringLiteral("イカイヨウ"));
        // Cleared after the deletes and before the save, so the count below covers the
        // registration alone.
        messages.clear();
        messages.queueAnswer(MessageAnswer::Yes);
        list.bibSinki->click();
        // The only message is the question that follows a stored disease. An ASSERT that fails
        // here leaves just this lambda, and onList still closes the list.
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.lastMessage().text, QStringLiteral("病名修正処理は終了しました。\n病名検索画面へ戻りますか？"));
    });
    // With 0 and 2 in use, the gap at 1 is filled before a 3 would be given.
    EXPECT_EQ(diseases(), (QStringList{QStringLiteral("0|病名0|カナ0"), QStringLiteral("1|胃潰瘍|イカイヨウ"), QStringLiteral("2|病名2|カナ2")}));
}

// Hands a copy, a change and a delete in turn to expectAtomic, then checks what the three left
// behind. The registration dialog is called directly, without the buttons of the list.
TEST_P(MasterDialogs, ASaveOrDeleteOfADiseaseIsWholeOrNotAtAll)
{
    execute(QStringLiteral("insert into BASIC.病名マスタ values (0, 'ハイエン', '肺炎')"));
    TfrmByomeiKensaku list(database());
    onList(list, [&] {
        list.sgdByomei->SetRow(1);
        // Makes one attempt at a save or delete and reports whether it was done. It sets up its
        // own dialog script and grid row each time, so it can be run again after an attempt that
        // failed.
        const auto run = [&](int mode, const QString& name) {
            // Mode 4 deletes without showing the dialog. A script queued for it would stay behind
            // and be run by the next form that opens.
            if (mode != 4) {
                modal.queueAction([&list, name](ui::Form&) {
                    TfrmByomeiToroku& dialog = *list.frmByomeiToroku;
                    dialog.edtByomei->setText(name);
                    dialog.bibSiToroku->click();
                    if (dialog.isVisible()) {
                        // The failure was shown; the user gives up.
                        dialog.setModalResult(ui::mrCancel);
                    }
                });
            }
            const int target = list.sgdByomei->RowCount();
            // Mode 3 copies into a new row, so the grid gets one more before the call. The old
            // count is put back afterwards, or repeated attempts would each leave a row behind.
            if (mode == 3)
                list.sgdByomei->SetRowCount(target + 1);
            // Adding a row must not change the source: every mode works on the disease in row 1.
            list.sgdByomei->SetRow(1);
            const bool done = list.frmByomeiToroku->fByomeiToroku({list.caption(), mode});
            if (mode == 3)
                list.sgdByomei->SetRowCount(target);
            return done;
        };
        // The order of the three matters. The copy needs the stored disease, the change then
        // renames it, and the delete comes last because it removes the row the other two work on.
        EXPECT_GT(db::testing::expectAtomic(database(), [&] { return run(3, QStringLiteral("肺炎（再）")); }), 1);
        EXPECT_GT(db::testing::expectAtomic(database(), [&] { return run(2, QStringLiteral("肺炎（改）")); }), 0);
        EXPECT_GT(db::testing::expectAtomic(database(), [&] { return run(4, {}); }), 1);
    });
    // The copy took code 1 and the kana of its source. Code 0 was renamed and then deleted, so
    // only the copy is left, and it appears once however many attempts were made.
    EXPECT_EQ(diseases(), (QStringList{QStringLiteral("1|肺炎（再）|ハイエン")}));
}

// Runs each TEST_P of the fixture once for every engine that testEngines gives, with the engine in
// the test's name.
INSTANTIATE_TEST_SUITE_P(Engines, MasterDialogs, db::testing::testEngines(), db::testing::engineTestName);

// ---- medical institutions --------------------------------------------------------------

class InstitutionDialogs : public MasterDialogs {
protected:
    void SetUp() override
    {
        MasterDialogs::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that method, so it is asked
        // about here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The institutions of these tests are their own: the demonstration data's go.
        for (const char* table : {"BASIC.主治医マスタ", "BASIC.診療科目マスタ", "BASIC.医療機関マスタ"})
            execute(QStringLiteral("delete from ") + QString::fromUtf8(table));
        // These names fill the two combo boxes of the registration dialog. Classification and area
        // are separate kinds in one name table, told apart by 区分. The first entry spells out
        // std::tuple, which fixes the type for the bare ones after it.
        for (auto [kind, code, name] : {std::tuple{"医療機関分類区分", "1", "病院"}, {"医療機関分類区分", "2", "診療所"},
                                        {"地域区分", "01", "東地区"}, {"地域区分", "02", "西地区"}})
            execute(QStringLiteral("insert into BASIC.各種名称マスタ (区分, ＣＤ, 名称) values ('%1', '%2', '%3')")
                        .arg(QString::fromUtf8(kind), QString::fromUtf8(code), QString::fromUtf8(name)));
    }

    // Sorted by classification and then code, because a code alone need not be unique here.
    // Columns that an insert left out appear as "-", as for 旧病院 below.
    QStringList institutions()
    {
        return rows(QStringLiteral("select 医療機関分類, 医療機関ＣＤ, 医療機関名, 医療機関名カナ, 郵便番号, ＴＥＬ１, 地域ＣＤ"
                                   " from BASIC.医療機関マスタ order by 医療機関分類, 医療機関ＣＤ"));
    }

    // Hides the method of the same name in the base fixture, so tests of this class open the
    // institution list with it. The script is queued first for the same reason as there.
    void onList(TfrmByoinKensaku& list, const std::function<void()>& action)
    {
        modal.queueAction([&, action](ui::Form&) {
            action();
            if (list.isVisible())
                list.bibModoru->click();
        });
        TByoinKensaku request;
        list.fByoinKensaku(request);
    }

    // Selects by the text the user sees, not by code. A text the list lacks gives index -1, which
    // leaves nothing selected.
    static void choose(QComboBox* combo, const QString& text) { combo->setCurrentIndex(combo->findText(text)); }
};

TEST_P(InstitutionDialogs, InstitutionsAreRegisteredChangedCopiedAndChosen)
{
    // An institution of an area the name master lacks is not listed.
    execute(QStringLiteral("insert into BASIC.医療機関マスタ (医療機関分類, 医療機関ＣＤ, 医療機関名, 地域ＣＤ) values ('1', 7, '旧病院', '99')"));
    TfrmByoinKensaku list(database());
    // 45 half-width characters, longer than the 40 that the copied row is expected to hold at the
    // end.
    const QString kana = QString(45, u'ｱ');
    onList(list, [&] {
        // The heading and one blank row: 旧病院 is in the table, but its area 99 has no name.
        EXPECT_EQ(list.sgdByoin->RowCount(), 2);
        EXPECT_TRUE(list.sgdByoin->Cells(0, 1).isEmpty());
        modal.queueAction([&](ui::Form&) {
            TfrmByoinToroku& dialog = *list.frmByoinToroku;
            EXPECT_EQ(dialog.caption(), QStringLiteral("医療機関登録（新規）"));
            // The two classifications added in SetUp; without them the choices below would select
            // nothing.
            ASSERT_EQ(dialog.cboBunrui->count(), 2);
            messages.clear();
            // Saving at once shows that the classification is asked for first. The area is refused
            // only later, once classification, reading and name are filled.
            dialog.bibSiToroku->click();
            EXPECT_EQ(messages.lastMessage().text, QStringLiteral("医療機関分類を入力してください。"));
            choose(dialog.cboBunrui, QStringLiteral("病院"));
            typeText(dialog.edtByoinKana, kana);
            typeText(dialog.edtByoin, QStringLiteral("みなみ総合病院"));
            // Enter in an entry or a list moves on and never saves or types.
            dialog.edtByoin->setFocus();
            QTest::keyClick(dialog.edtByoin, Qt::Key_Return);
            // Enter in the name goes to the first half of the postal code, and below, Enter in the
            // classification goes to the reading.
            EXPECT_EQ(dialog.activeControl(), dialog.edtYubin[0]);
            dialog.cboBunrui->setFocus();
            QTest::keyClick(dialog.cboBunrui, Qt::Key_Return);
            EXPECT_EQ(dialog.activeControl(), dialog.edtByoinKana);
            EXPECT_EQ(dialog.edtByoin->text(), QStringLiteral("みなみ総合病院"));
            dialog.bibSiToroku->click();
            EXPECT_EQ(messages.lastMessage().text, QStringLiteral("地域が設定されていません。"));
            choose(dialog.cboTiiki, QStringLiteral("西地区"));
            // Postal code and telephone are entered in parts and stored joined by hyphens: 100 and
            // 0001 become 100-0001, and 03, 1234 and 5678 become 03-1234-5678.
            dialog.edtYubin[0]->setText(QStringLiteral("100"));
            dialog.edtYubin[1]->setText(QStringLiteral("0001"));
            for (int i = 0; i < 3; ++i)
                dialog.edtTel1[std::size_t(i)]->setText(QStringList{"03", "1234", "5678"}[i]);
            shot(dialog, QStringLiteral("institution-registration"));
            messages.queueAnswer(MessageAnswer::Yes);
            dialog.bibSiToroku->click();
        });
        list.bibSinki->click();
        // Code 7 is taken by the unlisted 旧病院, so 0 is the lowest free one. The rest of the script
        // works on this row, hence the ASSERT.
        ASSERT_EQ(list.sgdByoin->Cells(TfrmByoinKensaku::cCode, 1), QStringLiteral("0"));
        // The list shows the name of the area, while the table keeps its code 02.
        EXPECT_EQ(list.sgdByoin->Cells(TfrmByoinKensaku::cTiiki, 1), QStringLiteral("西地区"));

        // Changed: classification and code kept, the reading stored whole.
        list.sgdByoin->SetRow(1);
        modal.queueAction([&](ui::Form&) {
            TfrmByoinToroku& dialog = *list.frmByoinToroku;
            EXPECT_FALSE(dialog.cboBunrui->isEnabled());
            EXPECT_EQ(dialog.cboBunrui->currentText(), QStringLiteral("病院"));
            // The stored number 03-1234-5678 is taken apart again, and its middle part lands in
            // the second edit.
            EXPECT_EQ(dialog.edtTel1[1]->text(), QStringLiteral("1234"));
            dialog.edtByoinKana->setText(kana);
            dialog.edtByoin->setText(QStringLiteral("みなみ中央病院"));
            dialog.bibSiToroku->click();
        });
        list.bibSyusei->click();
        // Copied under a new code.
        list.sgdByoin->SetRow(1);
        modal.queueAction([&](ui::Form&) {
            TfrmByoinToroku& dialog = *list.frmByoinToroku;
            EXPECT_EQ(dialog.caption(), QStringLiteral("医療機関登録（コピー）"));
            dialog.edtByoin->setText(QStringLiteral("みなみ診療所"));
            // Unlike a change, a copy may move to another classification; 診療所 is stored as 2.
            choose(dialog.cboBunrui, QStringLiteral("診療所"));
            dialog.bibSiToroku->click();
        });
        list.bibCopy->click();
        EXPECT_EQ(list.sgdByoin->RowCount(), 3);
        shot(list, QStringLiteral("institution-list"));
    });
    // The changed row keeps classification 1, code 0 and all 45 characters set for its reading.
    // The copy, whose reading the script leaves alone, is stored with 40, and 旧病院 is untouched
    // throughout.
    EXPECT_EQ(institutions(), (QStringList{QStringLiteral("1|0|みなみ中央病院|") + kana + QStringLiteral("|100-0001|03-1234-5678|02"),
                                           QStringLiteral("1|7|旧病院|-|-|-|99"),
                                           QStringLiteral("2|1|みなみ診療所|") + QString(40, u'ｱ')
                                               + QStringLiteral("|100-0001|03-1234-5678|02")}));
    modal.queueAction([&](ui::Form&) {
        // Row 1 is the changed hospital and row 2 the copy, as classification 1 comes before 2.
        list.sgdByoin->SetRow(2);
        list.bibSentaku->click();
    });
    TByoinKensaku chosen;
    ASSERT_TRUE(list.fByoinKensaku(chosen));
    EXPECT_EQ(chosen.Name, QStringLiteral("みなみ診療所"));
    EXPECT_EQ(chosen.Bunrui, QStringLiteral("2"));
    // Codes 0 and 7 are in use under classification 1. The copy is the first of classification 2
    // and still gets 1, not 0.
    EXPECT_EQ(chosen.Code, QStringLiteral("1")) << "the lowest free code, whatever the classification";
}

TEST_P(InstitutionDialogs, AnInstitutionAStatementNamesIsKeptAndADeleteRemovesOnlyItsOwnRow)
{
    execute(QStringLiteral("insert into BASIC.医療機関マスタ (医療機関分類, 医療機関ＣＤ, 医療機関名, 地域ＣＤ) values ('1', 0, '東病院', '01')"));
    execute(QStringLiteral("insert into BASIC.医療機関マスタ (医療機関分類, 医療機関ＣＤ, 医療機関名, 地域ＣＤ) values ('1', 1, '西医院', '02')"));
    // The same number under the other classification, as numbering per classification leaves it.
    execute(QStringLiteral("insert into BASIC.医療機関マスタ (医療機関分類, 医療機関ＣＤ, 医療機関名, 地域ＣＤ) values ('2', 1, '北診療所', '02')"));
    // The statement refers to the institution by its name, 東病院, so that name alone keeps row 1
    // from being deleted.
    execute(QStringLiteral("insert into RECEIPT.緊急時施設療養情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号,"
                           " 被保険者番号, 様式ＣＤ, 適用順位, 順次番号, 通院医療機関名)"
                           " values (202407, 202406, 2, 1, '0000003********', '0000034567', 8, 1, 1, '東病院')"));
    TfrmByoinKensaku list(database());
    onList(list, [&] {
        list.sgdByoin->SetRow(1);
        messages.clear();
        messages.queueAnswer(MessageAnswer::Yes);
        list.bibDel->click();
        EXPECT_EQ(messages.lastMessage().text, QStringLiteral("「請求明細書」で使用中です。このデータは削除できません。"));
        EXPECT_EQ(list.sgdByoin->Cells(0, 1), QStringLiteral("東病院"));
        // Row 2 is 西医院, classification 1 with code 1. 北診療所 has the same code under classification
        // 2, so a delete that went by code alone would take both.
        list.sgdByoin->SetRow(2);
        messages.queueAnswer(MessageAnswer::Yes);
        list.bibDel->click();
        EXPECT_EQ(list.sgdByoin->RowCount(), 3);
    });
    // One row is left in each classification, so sorting by classification is enough to fix the
    // order.
    EXPECT_EQ(rows(QStringLiteral("select 医療機関分類, 医療機関ＣＤ from BASIC.医療機関マスタ order by 医療機関分類")),
              (QStringList{QStringLiteral("1|0"), QStringLiteral("2|1")}));
}

TEST_P(InstitutionDialogs, ASaveOrDeleteOfAnInstitutionIsWholeOrNotAtAll)
{
    execute(QStringLiteral("insert into BASIC.医療機関マスタ (医療機関分類, 医療機関ＣＤ, 医療機関名, 医療機関名カナ, 地域ＣＤ)"
                           " values ('1', 0, '東病院', 'ヒガシ', '01')"));
    TfrmByoinKensaku list(database());
    onList(list, [&] {
        // Works like its counterpart for diseases, but puts the row count back after every mode,
        // so each attempt starts from a grid of the same size.
        const auto run = [&](int mode, const QString& name) {
            // Mode 4 shows no dialog, so nothing may be queued for it.
            if (mode != 4) {
                modal.queueAction([&list, name](ui::Form&) {
                    TfrmByoinToroku& dialog = *list.frmByoinToroku;
                    dialog.edtByoin->setText(name);
                    dialog.bibSiToroku->click();
                    if (dialog.isVisible())
                        dialog.setModalResult(ui::mrCancel);
                });
            }
            const int rowsBefore = list.sgdByoin->RowCount();
            if (mode == 3)
                list.sgdByoin->SetRowCount(rowsBefore + 1);
            list.sgdByoin->SetRow(1);
            const bool done = list.frmByoinToroku->fByoinToroku({list.caption(), mode});
            list.sgdByoin->SetRowCount(rowsBefore);
            return done;
        };
        // Copy, change, delete, in that order, because the delete removes the institution in row 1
        // that the other two start from.
        EXPECT_GT(db::testing::expectAtomic(database(), [&] { return run(3, QStringLiteral("東病院分院")); }), 2);
        EXPECT_GT(db::testing::expectAtomic(database(), [&] { return run(2, QStringLiteral("東中央病院")); }), 1);
        EXPECT_GT(db::testing::expectAtomic(database(), [&] { return run(4, {}); }), 1);
    });
    // The copy took code 1, since 0 was in use. The original was renamed to 東中央病院 and then
    // deleted, which leaves the copy alone.
    EXPECT_EQ(rows(QStringLiteral("select 医療機関分類, 医療機関ＣＤ, 医療機関名 from BASIC.医療機関マスタ")),
              (QStringList{QStringLiteral("1|1|東病院分院")}));
}

INSTANTIATE_TEST_SUITE_P(Engines, InstitutionDialogs, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
