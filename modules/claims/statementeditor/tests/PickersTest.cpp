// The pickers of the statement screen that show a screen of a sibling module (disease names,
// DPC codes), driven as a person would on the health-facility statement of each engine with
// stand-ins of those modules: the choice reaches the edit and the statement, a name already
// there is kept or replaced as the user answers, and a pick without a choice changes nothing.

#include "StatementEditorFixture.h"

#include "framework/host/ZXModuleRuntime.h"
#include "modules/claims/statementeditor/TokuteiMeisai2.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using ui::MessageAnswer;

class Pickers : public editortest::StatementEditor {
protected:
    void SetUp() override
    {
        StatementEditor::SetUp();
        // A skip or fatal failure inside the base SetUp returns from that function alone, so it
        // has to be checked here before the editor is built on the fixture's database.
        if (IsSkipped() || HasFatalFailure())
            return;
        shotFolder = QStringLiteral("editor3");
        context.stProgramDir = QStringLiteral(STATEMENTEDITOR_TEST_PROGRAM_DIR);
        // The runtime receives the context before the editor is built with a pointer to its
        // module.
        runtime.SetFuncParam(&context);
        editor = std::make_unique<TfrmPMeisai>(
            TStatementEditorContext{database(), context, master, findingWriters, *printer, &runtime.Module()});
    }
    void TearDown() override
    {
        // The editor goes first, while the runtime, context and database it was built with still
        // exist. After a skipped SetUp the pointer is empty and the reset does nothing.
        editor.reset();
        runtime.SetFuncParam(nullptr);
        StatementEditor::TearDown();
    }

    // The stand-in's screen, when the picker shows it, answers with the text (none: closed
    // without a choice) after noting what it was handed.
    void answer(const QString& choice)
    {
        // Must be called before the click that opens the picker. The action runs later, so the
        // choice is captured by value.
        modal.queueAction([this, choice](ui::Form& picker) {
            handed = picker.findChild<QLabel*>(QStringLiteral("lblInput"))->text();
            handedDate = picker.findChild<QLabel*>(QStringLiteral("lblDate"))->text();
            if (choice.isEmpty()) {
                picker.setModalResult(ui::mrCancel);
                return;
            }
            picker.findChild<QLineEdit*>(QStringLiteral("edtChoice"))->setText(choice);
            picker.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
    }

    TZXModuleRuntime runtime{std::vector<TZXFormEntry>{}};
    QString handed;
    QString handedDate;
};

TEST_P(Pickers, AnEmergencyDiseaseIsPickedAddedOrReplacedAsTheUserAnswers)
{
    // Form code 8, claim month 202407, service month 202406.
    ASSERT_NO_FATAL_FAILURE(storeFacilityAs(8, [](THknRepKyotaku&) {}, 202407, 202406));
    session([&](TfrmPMeisai& screen) {
        screen.pgcSyurui->setCurrentWidget(screen.tbsRyoyo);
        ASSERT_NE(screen.CurKinkyu(), nullptr);
        struct Case {
            const char* choice;
            MessageAnswer overwrite;  // asked only when the edit holds a name
            const char* shown;
        };
        // The cases build on one another: 肺炎 fills the empty edit, No appends 気管支炎 after "、", Yes
        // replaces both names with 尿路感染症, and the empty choice leaves that name standing.
        const Case cases[] = {{"肺炎", MessageAnswer::Yes, "肺炎"},
                              {"気管支炎", MessageAnswer::No, "肺炎、気管支炎"},
                              {"尿路感染症", MessageAnswer::Yes, "尿路感染症"},
                              {"", MessageAnswer::Yes, "尿路感染症"}};
        for (const Case& c : cases) {
            // Worked out before the click, which changes the edit. It is false for the first case
            // (empty edit) and the last (no choice), so the overwrite question is expected after a
            // choice and not on opening the picker.
            const bool asked = !screen.BEdit[1]->text().isEmpty() && *c.choice != '\0';
            messages.clear();
            if (asked)
                messages.queueAnswer(c.overwrite);
            answer(QString::fromUtf8(c.choice));
            screen.BitBtnByomei[1]->click();
            EXPECT_EQ(screen.BEdit[1]->text(), QString::fromUtf8(c.shown)) << c.choice;
            EXPECT_EQ(screen.CurKinkyu()->Syobyo[1], QString::fromUtf8(c.shown)) << c.choice;
            EXPECT_EQ(messages.messages().size(), asked ? 1u : 0u) << c.choice;
            if (asked) {
                EXPECT_EQ(messages.lastMessage().text, QStringLiteral("既に設定された病名を上書きしますか？"));
            }
        }
        // The specified diseases pick the same way.
        screen.pagKinkyu->setCurrentWidget(screen.tabSyotei);
        answer(QStringLiteral("尿路感染症"));
        screen.SYBtn[0]->click();
        EXPECT_EQ(screen.CurKinkyu()->SyoteiSyobyo[0], QStringLiteral("尿路感染症"));
        EXPECT_TRUE(screen.Modified());
        // The screen is modified, so leaving it asks a question whose answer must already be
        // queued.
        messages.queueAnswer(MessageAnswer::No);
        screen.bibEndClick();
    });
}

TEST_P(Pickers, TheDpcCodeIsPickedForTheServiceMonthFromTheCodeShown)
{
    ASSERT_NO_FATAL_FAILURE(storeFacilityAs(92, [](THknRepKyotaku&) {}, 202407, 202406));
    session([&](TfrmPMeisai& screen) {
        screen.pgcSyurui->setCurrentWidget(screen.tbsRyoyo);
        screen.edtRiyosyaDPCCode->setText(QStringLiteral("040120"));
        answer(QStringLiteral("040130"));
        screen.btnRiyosyaDPCCode->click();
        EXPECT_EQ(handed, QStringLiteral("040120")) << "the picker starts from the code shown";
        // The claim month is 202407, so 20240601 shows that the date comes from the service month
        // and not from the claim month.
        EXPECT_EQ(handedDate, QStringLiteral("20240601")) << "for the first day of the service month";
        EXPECT_EQ(screen.edtRiyosyaDPCCode->text(), QStringLiteral("040130"));
        EXPECT_EQ(screen.CurMeisai()->DpcCode, QStringLiteral("040130"));
        answer(QString());
        screen.btnRiyosyaDPCCode->click();
        EXPECT_EQ(screen.CurMeisai()->DpcCode, QStringLiteral("040130")) << "no choice, no change";
        messages.queueAnswer(MessageAnswer::No);
        screen.bibEndClick();
    });
}

TEST_P(Pickers, ADiseaseOfASpecialTreatmentItemIsAddedBelowThoseItHolds)
{
    // Emptied before the statement is stored. front() needs the statement to have at least one
    // KohiBetu entry.
    ASSERT_NO_FATAL_FAILURE(storeFacilityAs(8, [](THknRepKyotaku& s) { s.KohiBetu.front()->TokuteiSinryo.clear(); }, 202407,
                                            202406));
    session([&](TfrmPMeisai& screen) {
        // Two modal screens nest here. This action runs inside the dialog that bibAdd2Click opens,
        // and each answer() within it serves the picker opened on top by the next btnAddSyobyo
        // click.
        modal.queueAction([&](ui::Form&) {
            TfrmTokuteiMeisai2& dialog = *screen.frmTokuteiMeisai2;
            answer(QStringLiteral("肺炎"));
            dialog.btnAddSyobyo->click();
            EXPECT_EQ(dialog.edtSyobyo->toPlainText(), QStringLiteral("肺炎"));
            answer(QStringLiteral("褥瘡"));
            dialog.btnAddSyobyo->click();
            // Names are joined by a line break here, not by "、", and no overwrite answer is queued
            // because a new name is added below the old one.
            EXPECT_EQ(dialog.edtSyobyo->toPlainText(), QStringLiteral("肺炎\n褥瘡"));
            answer(QString());
            dialog.btnAddSyobyo->click();
            EXPECT_EQ(dialog.edtSyobyo->toPlainText(), QStringLiteral("肺炎\n褥瘡"));
            EXPECT_TRUE(dialog.Changed());
            messages.queueAnswer(MessageAnswer::No);
            dialog.bibModoruClick();
        });
        screen.bibAdd2Click();
        messages.queueAnswer(MessageAnswer::No);
        screen.bibEndClick();
    });
}

INSTANTIATE_TEST_SUITE_P(Engines, Pickers, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
