// Every page and dialog of the statement editor's special parts shown offscreen as a person
// would open them, on the facility statements of each engine: no caption is cut off and no
// two controls lie over each other. A picture of each is kept under /tmp/shots/editor3.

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

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>

namespace {

using ui::MessageAnswer;

// A control the user reads or works, not a part of another control.
bool isControl(const QWidget& w)
{
    for (const QWidget* p = w.parentWidget(); p != nullptr; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QComboBox*>(p)
            || qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QTabBar*>(p))
            return false;
    }
    return qobject_cast<const QLabel*>(&w) || qobject_cast<const QAbstractButton*>(&w)
           || qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QComboBox*>(&w)
           || qobject_cast<const QAbstractItemView*>(&w) || qobject_cast<const QGroupBox*>(&w)
           || qobject_cast<const QPlainTextEdit*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w);
}

// What is wrong with the layout of the window as it is shown: captions cut off, controls
// over each other, controls outside their parent.
QStringList layoutFaults(QWidget& window)
{
    QStringList faults;
    std::vector<QWidget*> shown;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->isVisible() && isControl(*w))
            shown.push_back(w);
    }
    const auto name = [](const QWidget* w) {
        const auto* text = qobject_cast<const QLabel*>(w);
        const auto* button = qobject_cast<const QAbstractButton*>(w);
        return w->objectName().isEmpty() ? (text ? text->text() : button ? button->text() : QString::fromLatin1(w->metaObject()->className()))
                                         : w->objectName();
    };
    for (QWidget* w : shown) {
        // A control given a fixed size was sized on purpose.
        const bool captioned = (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w))
                               && w->minimumWidth() != w->maximumWidth();
        if (captioned && w->width() + 1 < w->sizeHint().width())
            faults << QStringLiteral("cut off: %1 (%2 of %3)").arg(name(w)).arg(w->width()).arg(w->sizeHint().width());
        const QWidget* parent = w->parentWidget();
        if (parent != nullptr && !parent->rect().contains(w->geometry()))
            faults << QStringLiteral("outside its parent: %1").arg(name(w));
    }
    for (QTabBar* tabs : window.findChildren<QTabBar*>()) {
        if (tabs->isVisible() && tabs->width() < tabs->sizeHint().width())
            faults << QStringLiteral("page captions cut off: %1").arg(tabs->parentWidget()->objectName());
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            QWidget* a = shown[i];
            QWidget* b = shown[j];
            if (a->parentWidget() != b->parentWidget() || a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            if (a->geometry().intersects(b->geometry()))
                faults << QStringLiteral("over each other: %1 and %2").arg(name(a), name(b));
        }
    }
    return faults;
}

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
        const QStringList faults = layoutFaults(window);
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(picture + QStringLiteral(": ") + faults.join(QStringLiteral("; ")));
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

    // Every page of the screen and its inner pages, each looked at.
    void pages(TfrmPMeisai& screen, const QString& prefix)
    {
        for (int i = 0; i < screen.pgcSyurui->count(); ++i) {
            if (!screen.pgcSyurui->isTabVisible(i))
                continue;
            screen.pgcSyurui->setCurrentIndex(i);
            look(screen, prefix + QStringLiteral("-tab-") + screen.pgcSyurui->widget(i)->objectName());
            for (TZXPageControl* inner : {screen.pagKinkyu, screen.pagIryo, screen.pgcSinryo}) {
                if (!inner->isVisible())
                    continue;
                for (int k = 0; k < inner->count(); ++k) {
                    if (!inner->isTabVisible(k))
                        continue;
                    inner->setCurrentIndex(k);
                    look(screen, prefix + QStringLiteral("-tab-") + inner->widget(k)->objectName());
                }
            }
        }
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

INSTANTIATE_TEST_SUITE_P(Engines, Layout, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
