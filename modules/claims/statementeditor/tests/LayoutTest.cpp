// Every page and dialog of the statement editor's special parts shown offscreen as a person
// would open them, on the facility statements of each engine, each page of each: no caption
// cut, no controls over each other or outside their window, and a title naming the screen.
// A picture of each is kept under shots/editor3 in the test process's own folder.

#include "StatementEditorFixture.h"

#include "modules/claims/statementeditor/RKD00311.h"
#include "modules/claims/statementeditor/RKD00312.h"
#include "modules/claims/statementeditor/RKD00313.h"
#include "modules/claims/statementeditor/RKD00314.h"
#include "modules/claims/statementeditor/RKD00322.h"
#include "modules/claims/statementeditor/RKD00323.h"
#include "modules/claims/statementeditor/RKD00380.h"
#include "modules/claims/statementeditor/RKD00390.h"
#include "modules/claims/statementeditor/RKD00391.h"
#include "modules/claims/statementeditor/RKD00394.h"
#include "modules/claims/statementeditor/RKD00395.h"
#include "modules/claims/statementeditor/RKD00340.h"
#include "modules/claims/statementeditor/ScreenControls.h"
#include "modules/claims/statementeditor/RKD00400.h"
#include "modules/claims/statementeditor/SyokujiMeisai.h"
#include "modules/claims/statementeditor/TokuteiMeisai.h"
#include "modules/claims/statementeditor/TokuteiMeisai2.h"
#include "modules/claims/statementeditor/YokaigoJyoho.h"

#include "framework/forms/tests/LayoutCheck.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>

namespace {

using ui::MessageAnswer;

// The application's font scaled while it lives, as a desktop may give a larger one than the
// platform's.
class ScaledFont {
public:
    explicit ScaledFont(double scale) : m_font(QApplication::font())
    {
        QFont larger = m_font;
        larger.setPointSizeF(m_font.pointSizeF() * scale);
        QApplication::setFont(larger);
    }
    ~ScaledFont() { QApplication::setFont(m_font); }
    ScaledFont(const ScaledFont&) = delete;
    ScaledFont& operator=(const ScaledFont&) = delete;

private:
    QFont m_font;
};

// What the editor shows on purpose.
const std::vector<layoutcheck::Allowed> kAllowed = {};

class Layout : public editortest::StatementEditor {
protected:
    void SetUp() override
    {
        StatementEditor::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        shotFolder = QStringLiteral("editor3");
        context.clQuery1 = &query;
        gFuncParam = &context;
    }
    void TearDown() override
    {
        gFuncParam = nullptr;
        StatementEditor::TearDown();
    }

    // The window checked and kept as a picture.
    void look(QWidget& window, const QString& picture)
    {
        shot(window, picture);
        const layoutcheck::LayoutChecker checker;
        const QStringList faults = checker.faults(window, kAllowed) + checker.cellFaults(window, kAllowed);
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(picture + QStringLiteral(":\n") + faults.join(QLatin1Char('\n')));
    }

    // The column titles and the cells of the lists on the page shown, each whole.
    void cellsWhole(QWidget& window, const QString& picture)
    {
        const QStringList faults = layoutcheck::LayoutChecker().cellFaults(window, kAllowed);
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(picture + QStringLiteral(":\n") + faults.join(QLatin1Char('\n')));
    }

    // The dialog a command opens, looked at and closed without a change.
    void dialogOf(const std::function<void()>& command, const QString& picture)
    {
        bool opened = false;
        modal.queueAction([&](ui::Form& dialog) {
            opened = true;
            look(dialog, picture);
            dialog.setModalResult(ui::mrCancel);
        });
        command();
        EXPECT_TRUE(opened) << qPrintable(picture);
    }

    // The action run on every page and inner page of the screen shown, with the page's name;
    // the page shown first is shown again at the end.
    void eachPage(TfrmPMeisai& screen, const QString& prefix, const std::function<void(const QString&)>& action)
    {
        const QWidget* shownPage = screen.pgcSyurui->currentWidget();
        for (int i = 0; i < screen.pgcSyurui->count(); ++i) {
            if (!screen.pgcSyurui->isTabVisible(i))
                continue;
            screen.pgcSyurui->setCurrentIndex(i);
            action(prefix + QStringLiteral("-tab-") + screen.pgcSyurui->widget(i)->objectName());
            for (TZXPageControl* inner : {screen.pagKinkyu, screen.pagIryo, screen.pgcSinryo}) {
                if (!inner->isVisible())
                    continue;
                for (int k = 0; k < inner->count(); ++k) {
                    if (!inner->isTabVisible(k))
                        continue;
                    inner->setCurrentIndex(k);
                    action(prefix + QStringLiteral("-tab-") + inner->widget(k)->objectName());
                }
            }
        }
        screen.pgcSyurui->setCurrentWidget(const_cast<QWidget*>(shownPage));
    }

    // The screen looked at on every page and inner page; a picture kept of each.
    void pages(TfrmPMeisai& screen, const QString& prefix)
    {
        eachPage(screen, prefix, [&](const QString& page) {
            shot(screen, page);
            cellsWhole(screen, page);
        });
        look(screen, prefix);
    }
};

TEST_P(Layout, TheFacilityPagesAndTheirDialogsFromApril2009)
{
    ASSERT_NO_FATAL_FAILURE(storeFacilityAs(8, [](THknRepKyotaku& s) { s.KohiBetu.front()->TokuteiSinryo.clear(); }, 202407,
                                            202406));
    session([&](TfrmPMeisai& screen) {
        pages(screen, QStringLiteral("health-2024"));
        dialogOf([&] { screen.bibNyusyo200904->click(); }, QStringLiteral("dialog-frm_3_2"));
        dialogOf([&] { screen.bibYokaigoJyohoClick(); }, QStringLiteral("dialog-yokaigo"));
        dialogOf([&] { screen.bibKyotakuClick(); }, QStringLiteral("dialog-kyotaku"));
        dialogOf([&] { screen.bibAdd2Click(); }, QStringLiteral("dialog-tokutei-meisai2"));
        dialogOf([&] { screen.btnTaddClick(); }, QStringLiteral("dialog-tokutei-kaigo"));
        dialogOf([&] { screen.SelectByoin(1); }, QStringLiteral("dialog-byoin-kensaku"));
        dialogOf([&] { screen.frmByoinKensaku->bibSinkiClick(); }, QStringLiteral("dialog-byoin-toroku"));
        dialogOf([&] {
            QString name, code;
            screen.frmByomeiKensaku->fByomeiKensaku(name, code);
        }, QStringLiteral("dialog-byomei-kensaku"));
        dialogOf([&] { screen.frmByomeiKensaku->bibSinkiClick(); }, QStringLiteral("dialog-byomei-toroku"));
        screen.pgcSyurui->setCurrentWidget(screen.tabTokuteiHojin);
        if (!screen.CurMeisai()->SyafukuKeigen.empty()) {
            screen.lvsSyafukuKeigenMeisai->SetRow(1);
            dialogOf([&] { screen.btnSyEditClick(); }, QStringLiteral("dialog-syafuku-keigen"));
        }
        screen.bibEndClick();
    });
    session([&](TfrmPMeisai& screen) {
        dialogOf([&] { screen.frm_2_2->showModal(); }, QStringLiteral("dialog-frm_2_2"));
        screen.bibEndClick();
    });
}

TEST_P(Layout, TheMedicalCarePagesAndDialogsBeforeApril2003)
{
    ASSERT_NO_FATAL_FAILURE(storeFacilityAs(9, [](THknRepKyotaku& s) {
        s.KohiBetu.front()->TokuteiSinryo.clear();
        s.KohiBetu.front()->TokuteiSinryo.push_back(std::make_unique<THknRepTokuteiSinryo>());
    }));
    session([&](TfrmPMeisai& screen) {
        pages(screen, QStringLiteral("medical-2003"));
        dialogOf([&] { screen.bibNyusyo->click(); }, QStringLiteral("dialog-frm_3"));
        dialogOf([&] { screen.bibAddClick(); }, QStringLiteral("dialog-tokutei-meisai"));
        messages.queueAnswer(MessageAnswer::No);
        screen.bibEndClick();
    });
}

TEST_P(Layout, TheWelfarePagesAndDialogsFromApril2003AndTheStopDialog)
{
    ASSERT_NO_FATAL_FAILURE(storeFacilityAs(7, [](THknRepKyotaku&) {}, 200307, 200306));
    session([&](TfrmPMeisai& screen) {
        pages(screen, QStringLiteral("welfare-2003"));
        dialogOf([&] { screen.bibNyusyo->click(); }, QStringLiteral("dialog-frm_2"));
        dialogOf([&] { screen.bibSAddClick(); }, QStringLiteral("dialog-syokuji-meisai"));
        messages.queueAnswer(MessageAnswer::No);
        screen.bibEndClick();
    });
}

TEST_P(Layout, TheWelfarePagesAndTheReductionDialogOf2024)
{
    ASSERT_NO_FATAL_FAILURE(makeFacilityClaim());
    session([&](TfrmPMeisai& screen) {
        pages(screen, QStringLiteral("welfare-2024"));
        screen.pgcSyurui->setCurrentWidget(screen.tabTokuteiHojin);
        screen.edtKeigenRitu->setText(QStringLiteral("25"));
        if (!screen.chkSyafukuTaisyo->isChecked())
            screen.chkSyafukuTaisyo->click();
        ASSERT_FALSE(screen.CurMeisai()->SyafukuKeigen.empty());
        screen.lvsSyafukuKeigenMeisai->SetRow(1);
        dialogOf([&] { screen.btnSyEditClick(); }, QStringLiteral("dialog-syafuku-keigen"));
        messages.queueAnswer(MessageAnswer::No);
        screen.bibEndClick();
    });
    Tfrm_1 stop;
    stop.ServiceYM = 201804;
    stop.YosikiCD = 1;
    dialogOf([&] { stop.showModal(); }, QStringLiteral("dialog-frm_1"));
}

// The screen on a visit care statement, as the claim target list opens it, with the
// dialogs of its header and its service lines.
TEST_P(Layout, TheVisitStatementAndItsDialogs)
{
    ASSERT_NO_FATAL_FAILURE(makeVisitClaim());
    session([&](TfrmPMeisai& screen) {
        pages(screen, QStringLiteral("visit"));
        dialogOf([&] { screen.bibYokaigoJyohoClick(); }, QStringLiteral("visit-dialog-yokaigo"));
        dialogOf([&] { screen.bibKyotakuClick(); }, QStringLiteral("visit-dialog-kyotaku"));
        select(screen, rowOf(screen, "111211"));
        dialogOf([&] { screen.BitBtn6Click(); }, QStringLiteral("visit-dialog-teire"));
        messages.queueAnswer(MessageAnswer::No);
        screen.bibEndClick();
    });
}

// The service line dialog shows every value of a line whole at the platform's font: the
// counts and units at their most digits (24060 units and more), the service name and the
// remark at their most double-byte characters.
TEST_P(Layout, TheLineDialogShowsItsValuesWhole)
{
    ASSERT_NO_FATAL_FAILURE(makeVisitClaim());
    session([&](TfrmPMeisai& screen) {
        select(screen, rowOf(screen, "111211"));
        bool opened = false;
        modal.queueAction([&](ui::Form& form) {
            opened = true;
            auto& dialog = static_cast<TfrmTeire&>(form);
            look(dialog, QStringLiteral("dialog-teire"));
            const QString name(24, u'\u3042');
            const std::pair<TZXEdit*, QString> widest[] = {
                {dialog.Edit1, name},   {dialog.Edit2, QStringLiteral("9999")},  {dialog.Edit3, QStringLiteral("99")},
                {dialog.Edit4, QStringLiteral("999999")}, {dialog.Edit5, QStringLiteral("99")},
                {dialog.Edit6, QStringLiteral("999999")}, {dialog.Edit7, QString(10, u'\u3042')},
                {dialog.Edit8, QStringLiteral("999999")}, {dialog.edtKyufuritu, QStringLiteral("99")},
                {dialog.edtWari, QStringLiteral("999")}};
            for (const auto& [edit, value] : widest) {
                const int needed = QFontMetrics(edit->font()).horizontalAdvance(value);
                EXPECT_LE(needed, statementeditor::shownTextWidth(*edit))
                    << qPrintable(edit->objectName()) << " is " << edit->width() << " px wide";
            }
            EXPECT_LE(QFontMetrics(dialog.Edit4->font()).horizontalAdvance(QStringLiteral("24060")),
                      statementeditor::shownTextWidth(*dialog.Edit4));
            dialog.setModalResult(ui::mrCancel);
        });
        screen.BitBtn6Click();
        EXPECT_TRUE(opened);
        messages.queueAnswer(MessageAnswer::No);
        screen.bibEndClick();
    });
}

// At a larger font than the platform's, the column titles and the values of every list and
// grid of the screen stay whole on every page: a visit statement, and a health-facility one
// with its emergency, special-care and reduction pages.
TEST_P(Layout, TheColumnTitlesAndValuesAreWholeAtALargerFontOnAVisitStatement)
{
    ASSERT_NO_FATAL_FAILURE(makeVisitClaim());
    const ScaledFont larger(1.5);
    session([&](TfrmPMeisai& screen) {
        eachPage(screen, QStringLiteral("visit-larger"), [&](const QString& page) {
            shot(screen, page);
            cellsWhole(screen, page);
        });
        messages.queueAnswer(MessageAnswer::No);
        screen.bibEndClick();
    });
}

TEST_P(Layout, TheColumnTitlesAndValuesAreWholeAtALargerFontOnAFacilityStatement)
{
    ASSERT_NO_FATAL_FAILURE(storeFacilityAs(8, [](THknRepKyotaku&) {}, 202407, 202406));
    const ScaledFont larger(1.5);
    session([&](TfrmPMeisai& screen) {
        eachPage(screen, QStringLiteral("health-larger"), [&](const QString& page) {
            shot(screen, page);
            cellsWhole(screen, page);
        });
        messages.queueAnswer(MessageAnswer::No);
        screen.bibEndClick();
    });
}

INSTANTIATE_TEST_SUITE_P(Engines, Layout, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
