// What a person types into the statement screen reaches the statement: every edit of every
// tab writes its field of the record and marks the statement changed, so that closing asks
// to save it; the totals grids open an editor on the cells that take typing and write what
// is typed there; the start dates of the emergency care start from the service month.
// Driven on the health-facility statement of June 2024 (form 8) of each engine, whose only
// payer is public assistance.

#include "StatementEditorFixture.h"

#include "modules/claims/engine/EditorOperations.h"
#include "modules/claims/statementeditor/ScreenControls.h"
#include "modules/claims/statementeditor/StatementEdits.h"

#include "framework/forms/controls/ZXInplaceEdit.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QTest>

namespace {

using ui::MessageAnswer;

class EditsWriteBack : public editortest::StatementEditor {
protected:
    // The health-facility month with public assistance as its payer, 100 yen of the
    // assistance's own payment above the ceiling already stored.
    void makeAssistedHealthFacilityClaim()
    {
        storeFacilityAs(
            8,
            [](THknRepKyotaku& s) {
                THknRepKohiBetu& payer = *s.KohiBetu.front();
                payer.TokuteiSinryo.clear();
                payer.Order = 1;
                payer.KohiFutansyaNo = QStringLiteral("12130011");
                payer.KohiJukyusyaNo = QStringLiteral("1234567");
                payer.KohiName = QStringLiteral("12：生活保護");
                payer.KohiRitu = QStringLiteral("100");
                payer.Syukei.KohiFutanChoka = QStringLiteral("100");
            },
            202407, 202406);
    }

    // Replaces what the edit shows by the text, key by key, as a person types it.
    static void typeInto(QLineEdit& edit, const QString& text)
    {
        edit.setFocus();
        edit.selectAll();
        QTest::keyClicks(&edit, text);
    }

    // Closes the screen without saving what was typed.
    void discard(TfrmPMeisai& screen)
    {
        if (screen.Modified())
            messages.queueAnswer(MessageAnswer::No);
        screen.bibEndClick();
    }
};

using Field = std::function<QString(TfrmPMeisai&)>;

struct EditCase {
    const char* name;
    std::function<QLineEdit*(TfrmPMeisai&)> edit;
    const char* typed;
    Field field;
};

THknRepKinkyuRyoyo& kinkyu(TfrmPMeisai& s)
{
    return *s.CurKinkyu();
}

THknRepTokuteiSinryo& tokutei(TfrmPMeisai& s)
{
    return *s.CurTokutei();
}

std::vector<EditCase> editCases()
{
    std::vector<EditCase> cases{
        // 緊急時施設療養費
        {"TEdit1", [](TfrmPMeisai& s) { return s.TEdit1; }, "120", [](TfrmPMeisai& s) { return kinkyu(s).RehabiriTensu; }},
        {"TEdit2", [](TfrmPMeisai& s) { return s.TEdit2; }, "30", [](TfrmPMeisai& s) { return kinkyu(s).SyotiTensu; }},
        {"TEdit3", [](TfrmPMeisai& s) { return s.TEdit3; }, "45", [](TfrmPMeisai& s) { return kinkyu(s).SyujutuTensu; }},
        {"TEdit4", [](TfrmPMeisai& s) { return s.TEdit4; }, "12", [](TfrmPMeisai& s) { return kinkyu(s).MasuiTensu; }},
        {"TEdit5", [](TfrmPMeisai& s) { return s.TEdit5; }, "7", [](TfrmPMeisai& s) { return kinkyu(s).HosyasenTensu; }},
        {"Edit10", [](TfrmPMeisai& s) { return s.Edit10; }, "511", [](TfrmPMeisai& s) { return kinkyu(s).KinkyuTensu; }},
        {"Edit11", [](TfrmPMeisai& s) { return s.Edit11; }, "3", [](TfrmPMeisai& s) { return kinkyu(s).KinkyuNissu; }},
        {"Edit12", [](TfrmPMeisai& s) { return s.Edit12; }, "2", [](TfrmPMeisai& s) { return kinkyu(s).OusinNissu; }},
        {"Edit13", [](TfrmPMeisai& s) { return s.Edit13; }, "East", [](TfrmPMeisai& s) { return kinkyu(s).OusinKikan; }},
        {"Edit14", [](TfrmPMeisai& s) { return s.Edit14; }, "4", [](TfrmPMeisai& s) { return kinkyu(s).TuinNissu; }},
        {"Edit15", [](TfrmPMeisai& s) { return s.Edit15; }, "West", [](TfrmPMeisai& s) { return kinkyu(s).TuinKikan; }},
        {"SYEdit4", [](TfrmPMeisai& s) { return s.SYEdit4; }, "239", [](TfrmPMeisai& s) { return kinkyu(s).SyoteiTensu; }},
        {"SYEdit5", [](TfrmPMeisai& s) { return s.SYEdit5; }, "5", [](TfrmPMeisai& s) { return kinkyu(s).SyoteiNissu; }},
        {"edtRiyosyaDPCCode", [](TfrmPMeisai& s) { return s.edtRiyosyaDPCCode; }, "040120",
         [](TfrmPMeisai& s) { return s.CurMeisai()->DpcCode; }},
        // 特別療養費 and the special treatment of the older layout
        {"Edit20", [](TfrmPMeisai& s) { return s.Edit20; }, "Pneumonia", [](TfrmPMeisai& s) { return tokutei(s).Syobyo; }},
        {"Edit17", [](TfrmPMeisai& s) { return s.Edit17; }, "Fracture", [](TfrmPMeisai& s) { return tokutei(s).Syobyo; }},
        // 請求額集計
        {"edtJituKohiHonnin", [](TfrmPMeisai& s) { return s.edtJituKohiHonnin; }, "2500",
         [](TfrmPMeisai& s) { return s.CurKohi()->Syukei.KohiFutanChoka; }},
        {"Edit21", [](TfrmPMeisai& s) { return s.Edit21; }, "80", [](TfrmPMeisai& s) { return s.CurKohi()->HokenRituText; }},
        {"Edit1", [](TfrmPMeisai& s) { return s.Edit1; }, "12345", [](TfrmPMeisai& s) { return s.CurKohi()->HokenSeikyu; }},
        {"Edit2", [](TfrmPMeisai& s) { return s.Edit2; }, "2345", [](TfrmPMeisai& s) { return s.CurKohi()->HokenFutan; }},
        {"Edit22", [](TfrmPMeisai& s) { return s.Edit22; }, "90", [](TfrmPMeisai& s) { return s.CurKohi()->KohiRitu; }},
        {"Edit3", [](TfrmPMeisai& s) { return s.Edit3; }, "678", [](TfrmPMeisai& s) { return s.CurKohi()->KohiSeikyu; }},
        {"Edit4", [](TfrmPMeisai& s) { return s.Edit4; }, "89", [](TfrmPMeisai& s) { return s.CurKohi()->KohiFutan; }},
        // 食事費用 before April 2003
        {"Edit5", [](TfrmPMeisai& s) { return s.Edit5; }, "9", [](TfrmPMeisai& s) { return s.CurKohi()->Syokuji.KohiNobeNissu; }},
        {"Edit6", [](TfrmPMeisai& s) { return s.Edit6; }, "23400", [](TfrmPMeisai& s) { return s.CurKohi()->Syokuji.HyojunGetugaku; }},
        {"Edit7", [](TfrmPMeisai& s) { return s.Edit7; }, "780", [](TfrmPMeisai& s) { return s.CurKohi()->Syokuji.HyojunNitigaku; }},
        {"Edit8", [](TfrmPMeisai& s) { return s.Edit8; }, "41000", [](TfrmPMeisai& s) { return s.CurKohi()->Syokuji.Seikyu; }},
        {"Edit9", [](TfrmPMeisai& s) { return s.Edit9; }, "1200", [](TfrmPMeisai& s) { return s.CurKohi()->Syokuji.KohiSeikyu; }},
        // 特定入所
        {"edtTHiyoGakuGokei", [](TfrmPMeisai& s) { return s.edtTHiyoGakuGokei; }, "80280",
         [](TfrmPMeisai& s) { return s.CurKohi()->TokuteiNyusyosya.HiyoGokei; }},
        {"edtTHokenSeikyu", [](TfrmPMeisai& s) { return s.edtTHokenSeikyu; }, "43980",
         [](TfrmPMeisai& s) { return s.CurKohi()->TokuteiNyusyosya.HokenSeikyuGokei; }},
        {"edtTRiyosyaFutanGokei", [](TfrmPMeisai& s) { return s.edtTRiyosyaFutanGokei; }, "36300",
         [](TfrmPMeisai& s) { return s.CurKohi()->TokuteiNyusyosya.RiyosyaFutanGokei; }},
        {"edtTKohiFutanGakuGokei", [](TfrmPMeisai& s) { return s.edtTKohiFutanGakuGokei; }, "1500",
         [](TfrmPMeisai& s) { return s.CurKohi()->TokuteiNyusyosya.KohiFutanGokei; }},
        {"edtTKohiSeikyu", [](TfrmPMeisai& s) { return s.edtTKohiSeikyu; }, "1400",
         [](TfrmPMeisai& s) { return s.CurKohi()->TokuteiNyusyosya.KohiSeikyu; }},
        {"edtTKohiHonnin", [](TfrmPMeisai& s) { return s.edtTKohiHonnin; }, "100",
         [](TfrmPMeisai& s) { return s.CurKohi()->TokuteiNyusyosya.KohiHonninGetugaku; }},
        // 社福軽減
        {"edtKeigenRitu", [](TfrmPMeisai& s) { return s.edtKeigenRitu; }, "12.5",
         [](TfrmPMeisai& s) { return QString::number(s.CurMeisai()->Riyosya.SyafukuKeigenRitu); }},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        cases.push_back({"BEdit", [i](TfrmPMeisai& s) { return s.BEdit[i]; }, "Sepsis",
                         [i](TfrmPMeisai& s) { return kinkyu(s).Syobyo[i]; }});
        cases.push_back({"SYEdit", [i](TfrmPMeisai& s) { return s.SYEdit[i]; }, "Cystitis",
                         [i](TfrmPMeisai& s) { return kinkyu(s).SyoteiSyobyo[i]; }});
    }
    for (std::size_t i = 0; i < 6; ++i) {
        cases.push_back({"HEdit", [i](TfrmPMeisai& s) { return s.HEdit[i]; }, "21",
                         [i](TfrmPMeisai& s) { return tokutei(s).Tensu[i]; }});
        cases.push_back({"KEdit", [i](TfrmPMeisai& s) { return s.KEdit[i]; }, "13",
                         [i](TfrmPMeisai& s) { return tokutei(s).KohiTensu[i]; }});
    }
    // 食事費用 from April 2003
    const std::pair<std::size_t, QString THknRepSyokuji::*> meals[] = {
        {0, &THknRepSyokuji::NobeNissu},      {1, &THknRepSyokuji::KohiNobeNissu}, {2, &THknRepSyokuji::TeikyohiGokei},
        {3, &THknRepSyokuji::HyojunNitigaku}, {4, &THknRepSyokuji::HyojunGetugaku}, {5, &THknRepSyokuji::Seikyu},
        {6, &THknRepSyokuji::KohiSeikyu}};
    for (const auto& [i, field] : meals)
        cases.push_back({"SEdit", [i = i](TfrmPMeisai& s) { return s.SEdit[i]; }, "31",
                         [field = field](TfrmPMeisai& s) { return s.CurKohi()->Syokuji.*field; }});
    return cases;
}

// Each edit, typed into on a statement just opened, holds its field and marks the statement:
// closing then asks whether to save.
TEST_P(EditsWriteBack, EveryEditWritesItsFieldAndMarksTheStatement)
{
    ASSERT_NO_FATAL_FAILURE(makeAssistedHealthFacilityClaim());
    const std::vector<EditCase> cases = editCases();
    // The table holds every edit of the screen a person can type into.
    session([&](TfrmPMeisai& screen) {
        QStringList walked;
        for (const EditCase& c : cases)
            walked << c.edit(screen)->objectName();
        for (const TZXEdit* edit : screen.findChildren<TZXEdit*>()) {
            if (!edit->isReadOnly() && edit->window() == &screen)
                EXPECT_TRUE(walked.contains(edit->objectName())) << qPrintable(edit->objectName());
        }
        screen.bibEndClick();
    });
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const EditCase& c = cases[n];
        SCOPED_TRACE(QStringLiteral("%1 (case %2)").arg(QString::fromUtf8(c.name)).arg(n).toStdString());
        session([&](TfrmPMeisai& screen) {
            ASSERT_FALSE(screen.Modified());
            QLineEdit* edit = c.edit(screen);
            ASSERT_TRUE(edit->isEnabled());
            typeInto(*edit, QString::fromUtf8(c.typed));
            EXPECT_EQ(edit->text(), QString::fromUtf8(c.typed));
            EXPECT_EQ(c.field(screen), QString::fromUtf8(c.typed));
            EXPECT_TRUE(screen.Modified());
            EXPECT_TRUE(screen.lblIsReCalc->isVisibleTo(&screen));
            messages.clear();
            discard(screen);
            EXPECT_EQ(messages.messages().size(), 1u) << "closing asks whether to save";
        });
    }
}

// The emergency care's special treatment points are summed as typed, taken by the
// recalculation, saved and read back.
TEST_P(EditsWriteBack, TheSpecialTreatmentPointsAreSummedRecalculatedAndSaved)
{
    ASSERT_NO_FATAL_FAILURE(makeAssistedHealthFacilityClaim());
    session([&](TfrmPMeisai& screen) {
        screen.pgcSyurui->setCurrentWidget(screen.tbsRyoyo);
        screen.pagKinkyu->setCurrentWidget(screen.tabKinkyuji);
        typeInto(*screen.TEdit1, QStringLiteral("120"));
        typeInto(*screen.TEdit2, QStringLiteral("30"));
        EXPECT_EQ(screen.TEdit6->text(), QStringLiteral("150"));
        EXPECT_EQ(screen.pnl3_PTotal->text(), QStringLiteral("150単位"));
        EXPECT_EQ(kinkyu(screen).GoukeiTensu, QStringLiteral("150"));
        // An emptied edit counts nothing.
        screen.TEdit2->clear();
        EXPECT_EQ(screen.TEdit6->text(), QStringLiteral("120"));
        typeInto(*screen.TEdit2, QStringLiteral("30"));
        messages.queueAnswer(MessageAnswer::Yes);
        screen.BitBtn4Click();
        EXPECT_EQ(kinkyu(screen).RehabiriTensu, QStringLiteral("120"));
        EXPECT_EQ(kinkyu(screen).GoukeiTensu, QStringLiteral("150")) << "the recalculation adds what was typed";
        messages.queueAnswer(MessageAnswer::Yes);
        screen.bibRepUpdClick();
        EXPECT_FALSE(screen.Modified());
        screen.bibEndClick();
    });
    session([&](TfrmPMeisai& screen) {
        EXPECT_EQ(screen.TEdit1->text(), QStringLiteral("120"));
        EXPECT_EQ(screen.TEdit2->text(), QStringLiteral("30"));
        EXPECT_EQ(screen.TEdit6->text(), QStringLiteral("150"));
        EXPECT_FALSE(screen.Modified());
        screen.bibEndClick();
    });
}

// The public assistance's own payment above the ceiling is shown for the assisted payer,
// taken as typed and saved.
TEST_P(EditsWriteBack, ThePublicAssistancesOwnPaymentIsTakenAndSaved)
{
    ASSERT_NO_FATAL_FAILURE(makeAssistedHealthFacilityClaim());
    session([&](TfrmPMeisai& screen) {
        screen.pgcSyurui->setCurrentWidget(screen.tbsSyukei_2);
        ASSERT_TRUE(screen.edtJituKohiHonnin->isVisible());
        EXPECT_EQ(screen.edtJituKohiHonnin->text(), QStringLiteral("100"));
        typeInto(*screen.edtJituKohiHonnin, QStringLiteral("2500"));
        EXPECT_EQ(screen.CurKohi()->Syukei.KohiFutanChoka, QStringLiteral("2500"));
        EXPECT_TRUE(screen.Modified());
        messages.queueAnswer(MessageAnswer::Yes);
        screen.bibRepUpdClick();
        screen.bibEndClick();
    });
    session([&](TfrmPMeisai& screen) {
        EXPECT_EQ(screen.edtJituKohiHonnin->text(), QStringLiteral("2500"));
        screen.bibEndClick();
    });
}

// Every start date of the emergency tab shows the service month's first day until a date
// is stored: ticking its box stores that day.
TEST_P(EditsWriteBack, TheStartDatesStartFromTheServiceMonth)
{
    ASSERT_NO_FATAL_FAILURE(makeAssistedHealthFacilityClaim());
    session([&](TfrmPMeisai& screen) {
        screen.pgcSyurui->setCurrentWidget(screen.tbsRyoyo);
        for (std::size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(screen.DateTimePicker[i]->date(), QDate(2024, 6, 1));
            EXPECT_EQ(screen.DateTimePickerSY[i]->date(), QDate(2024, 6, 1));
            EXPECT_FALSE(screen.CheckBoxKI[i]->isChecked());
            EXPECT_FALSE(screen.CheckBoxSY[i]->isChecked());
            screen.CheckBoxKI[i]->click();
            screen.CheckBoxSY[i]->click();
            EXPECT_EQ(kinkyu(screen).TiryoStartDate[i], editortest::d(2024, 6, 1));
            EXPECT_EQ(kinkyu(screen).SyoteiStartDate[i], editortest::d(2024, 6, 1));
        }
        discard(screen);
    });
}

// Types the text into the cell's in-place editor and leaves the cell, as a person does;
// false when the cell opens no editor.
bool typeIntoCell(TZXStringDataGrid& grid, int col, int row, const QString& text)
{
    const QModelIndex index = grid.Grid().index(row - 1, col);
    // The editor of the cell before is gone, not merely closed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    grid.setFocus();
    grid.setCurrentIndex(index);
    grid.edit(index);
    TInplaceEditList* editor = grid.InplaceEditor();
    if (editor == nullptr)
        return false;
    editor->selectAll();
    QTest::keyClicks(editor, text);
    grid.setFocus();
    return true;
}

struct CellCase {
    TZXStringDataGrid* TfrmPMeisai::*grid;
    int col;
    int row;
    const char* typed;
    Field field;  // none: the cell takes no typing
};

void expectCells(TfrmPMeisai& screen, const std::vector<CellCase>& cases)
{
    for (const CellCase& c : cases) {
        TZXStringDataGrid& grid = *(screen.*c.grid);
        SCOPED_TRACE(QStringLiteral("%1 (%2,%3)").arg(grid.objectName()).arg(c.col).arg(c.row).toStdString());
        const QString before = grid.Cells(c.col, c.row);
        const bool opened = typeIntoCell(grid, c.col, c.row, QString::fromUtf8(c.typed));
        if (!c.field) {
            EXPECT_FALSE(opened);
            EXPECT_EQ(grid.Cells(c.col, c.row), before);
            continue;
        }
        ASSERT_TRUE(opened) << "the cell opens an editor";
        EXPECT_EQ(grid.Cells(c.col, c.row), QString::fromUtf8(c.typed));
        EXPECT_EQ(c.field(screen), QString::fromUtf8(c.typed));
    }
}

// The totals of the facility statement: claimed amounts, units, rates and the public
// columns take typing; the unit prices and the public column's plan rows do not.
TEST_P(EditsWriteBack, TheFacilityTotalsGridsTakeTypingInTheCellsTheyWriteBack)
{
    ASSERT_NO_FATAL_FAILURE(makeAssistedHealthFacilityClaim());
    const auto block = [](std::size_t b, QString THknRepIryohiBlock::*field) {
        return [b, field](TfrmPMeisai& s) { return s.CurKohi()->Syukei.Iryohi[b].*field; };
    };
    session([&](TfrmPMeisai& screen) {
        screen.pgcSyurui->setCurrentWidget(screen.tbsSyukei_2);
        expectCells(screen, {
            {&TfrmPMeisai::sgdBill_1, 1, 4, "20050", [](TfrmPMeisai& s) { return s.CurKohi()->Syukei.TensuGokei; }},
            {&TfrmPMeisai::sgdBill_1, 1, 6, "90", [](TfrmPMeisai& s) { return s.CurKohi()->HokenRituText; }},
            {&TfrmPMeisai::sgdBill_1, 1, 7, "196000", [](TfrmPMeisai& s) { return s.CurKohi()->HokenSeikyu; }},
            {&TfrmPMeisai::sgdBill_1, 2, 8, "1500", [](TfrmPMeisai& s) { return s.CurKohi()->KohiFutan; }},
            {&TfrmPMeisai::sgdBill_1, 2, 5, "9", nullptr},
            {&TfrmPMeisai::sgdBill_1, 0, 7, "9", nullptr},
        });
        for (auto [page, grid, b] : {std::tuple{screen.tabGokei, &TfrmPMeisai::sgdBill_2, std::size_t(0)},
                                     {screen.tabKinkyu, &TfrmPMeisai::sgdBill_2_Kinkyu, std::size_t(1)},
                                     {screen.tabTokutei, &TfrmPMeisai::sgdBill_2_Tokutei, std::size_t(2)}}) {
            screen.pagIryo->setCurrentWidget(page);
            expectCells(screen, {
                {grid, 1, 1, "511", block(b, &THknRepIryohiBlock::Tensu)},
                {grid, 1, 4, "4600", block(b, &THknRepIryohiBlock::Seikyu)},
                {grid, 2, 5, "30", block(b, &THknRepIryohiBlock::KohiFutan)},
                {grid, 1, 2, "9", nullptr},
            });
        }
        discard(screen);
    });
}

// The plan units of a short stay take typing in the insurance column only.
TEST_P(EditsWriteBack, ThePlanUnitsOfAShortStayAreTypedIntoTheTotals)
{
    ASSERT_NO_FATAL_FAILURE(storeFacilityAs(2, [](THknRepKyotaku&) {}, 202407, 202406));
    session([&](TfrmPMeisai& screen) {
        screen.pgcSyurui->setCurrentWidget(screen.tbsSyukei_2);
        expectCells(screen, {
            {&TfrmPMeisai::sgdBill_1, 1, 1, "30000", [](TfrmPMeisai& s) { return s.CurKohi()->Syukei.KeikakuTensu; }},
            {&TfrmPMeisai::sgdBill_1, 1, 2, "20050", [](TfrmPMeisai& s) { return s.CurKohi()->Syukei.GendoTensu; }},
            {&TfrmPMeisai::sgdBill_1, 2, 1, "9", nullptr},
        });
        discard(screen);
    });
}

// Two public-expense programmes, so that the statement has two payers.
void addProgramme(TfrmPMeisai& screen, int form, int serviceYM, const statementeditor::SyuruiSyukeiAdder& addSyurui = {})
{
    statementeditor::TKohi kohi;
    kohi.Yusen = 5;
    kohi.FutanNo = QStringLiteral("54136015");
    kohi.JyukyuNo = QStringLiteral("1234567");
    kohi.KyufuRitu = 100;
    kohi.Hobetu = QStringLiteral("54");
    kohi.KohiName = QStringLiteral("難病");
    // The first takes the place of the statement's placeholder; the second is a payer of its own.
    statementeditor::addKohi(*screen.CurMeisai(), kohi, 0, form, serviceYM, QStringLiteral("0000034567"), addSyurui);
    kohi.Yusen = 6;
    kohi.FutanNo = QStringLiteral("51136018");
    kohi.Hobetu = QStringLiteral("51");
    statementeditor::addKohi(*screen.CurMeisai(), kohi, 0, form, serviceYM, QStringLiteral("0000034567"), addSyurui);
    ASSERT_EQ(screen.CurMeisai()->KohiBetu.size(), 2u);
}

// The plan, limit and benefit units typed into the totals of a short stay are every payer's;
// the claimed amount stays with the payer shown.
TEST_P(EditsWriteBack, ThePlanUnitsTypedGoToEveryPayerTheAmountsToThePayerShown)
{
    ASSERT_NO_FATAL_FAILURE(storeFacilityAs(2, [](THknRepKyotaku&) {}, 202407, 202406));
    session([&](TfrmPMeisai& screen) {
        ASSERT_NO_FATAL_FAILURE(addProgramme(screen, 2, 202406));
        screen.pgcSyurui->setCurrentWidget(screen.tbsSyukei_2);
        ASSERT_EQ(screen.CurKohiIndex(), 0);
        const THknRepKohiBetu& other = *screen.CurMeisai()->KohiBetu[1];
        const QString otherClaim = other.HokenSeikyu;
        ASSERT_TRUE(typeIntoCell(*screen.sgdBill_1, 1, 1, QStringLiteral("30000")));
        ASSERT_TRUE(typeIntoCell(*screen.sgdBill_1, 1, 4, QStringLiteral("20050")));
        ASSERT_TRUE(typeIntoCell(*screen.sgdBill_1, 1, 7, QStringLiteral("196000")));
        for (const auto& payer : screen.CurMeisai()->KohiBetu) {
            EXPECT_EQ(payer->Syukei.KeikakuTensu, QStringLiteral("30000"));
            EXPECT_EQ(payer->Syukei.TensuGokei, QStringLiteral("20050"));
        }
        EXPECT_EQ(screen.CurKohi()->HokenSeikyu, QStringLiteral("196000"));
        EXPECT_EQ(other.HokenSeikyu, otherClaim);
        discard(screen);
    });
}

// "固定" keeps the plan units typed through a recalculation; the other choice makes them the
// limit-managed units again.
TEST_P(EditsWriteBack, TheFixedChoiceKeepsTheTypedPlanUnitsThroughARecalculation)
{
    ASSERT_NO_FATAL_FAILURE(storeFacilityAs(2, [](THknRepKyotaku&) {}, 202407, 202406));
    session([&](TfrmPMeisai& screen) {
        screen.pgcSyurui->setCurrentWidget(screen.tbsSyukei_2);
        ASSERT_TRUE(typeIntoCell(*screen.sgdBill_1, 1, 1, QStringLiteral("30000")));
        screen.ragKotei->setChecked(true);
        messages.queueAnswer(MessageAnswer::Yes);
        screen.BitBtn4Click();
        EXPECT_EQ(screen.CurKohi()->Syukei.KeikakuTensu, QStringLiteral("30000"));
        EXPECT_EQ(screen.sgdBill_1->Cells(1, 1), QStringLiteral("30000"));
        screen.ragNotKotei->setChecked(true);
        messages.queueAnswer(MessageAnswer::Yes);
        screen.BitBtn4Click();
        EXPECT_EQ(screen.CurKohi()->Syukei.KeikakuTensu, screen.CurKohi()->Syukei.GendoTensu);
        EXPECT_NE(screen.CurKohi()->Syukei.KeikakuTensu, QStringLiteral("30000"));
        discard(screen);
    });
}

// The detail lists keep nothing of the statement shown before, also on tabs the next
// statement does not show.
TEST_P(EditsWriteBack, TheDetailListsOfTheStatementShownBeforeAreEmptiedOnOpening)
{
    ASSERT_NO_FATAL_FAILURE(makeVisitClaim());
    for (TZXStringDataGrid* list : {editor->lvsSyokujiMeisai, editor->lvsTokuteiNyusyosyaMeisai, editor->lvsTokuteiMeisai2}) {
        list->SetRowCount(2);
        list->SetCells(0, 1, QStringLiteral("前の明細"));
    }
    session([&](TfrmPMeisai& screen) {
        for (TZXStringDataGrid* list : {screen.lvsSyokujiMeisai, screen.lvsTokuteiNyusyosyaMeisai, screen.lvsTokuteiMeisai2})
            EXPECT_NE(list->Cells(0, 1), QStringLiteral("前の明細")) << qPrintable(list->objectName());
        discard(screen);
    });
}

// On a visit statement the days, units and unit prices of each service type typed into its
// totals are every payer's; the public units and the amounts stay with the payer shown.
TEST_P(EditsWriteBack, TheDaysAndUnitsOfEachServiceTypeGoToEveryPayer)
{
    ASSERT_NO_FATAL_FAILURE(makeVisitClaim());
    session([&](TfrmPMeisai& screen) {
        ASSERT_NO_FATAL_FAILURE(addProgramme(screen, 1, 202404, [&](const QString& code, THknRepKyotaku& statement) {
            claims::pAddSyuruiSyukei(query, code, statement, 202404, 1);
        }));
        screen.pgcSyurui->setCurrentWidget(screen.tbsSyukei_1);
        const THknRepKohiBetu& other = *screen.CurMeisai()->KohiBetu[1];
        ASSERT_EQ(other.SyuruiSyukei.size(), screen.CurKohi()->SyuruiSyukei.size());
        const QString otherClaim = other.SyuruiSyukei.front()->Seikyu;
        ASSERT_TRUE(typeIntoCell(*screen.sgdItiran, 1, 2, QStringLiteral("4")));
        ASSERT_TRUE(typeIntoCell(*screen.sgdItiran, 1, 9, QStringLiteral("15000")));
        for (const auto& payer : screen.CurMeisai()->KohiBetu)
            EXPECT_EQ(payer->SyuruiSyukei.front()->JitNissuText, QStringLiteral("4"));
        EXPECT_EQ(screen.CurKohi()->SyuruiSyukei.front()->Seikyu, QStringLiteral("15000"));
        EXPECT_EQ(other.SyuruiSyukei.front()->Seikyu, otherClaim);
        discard(screen);
    });
}

// A short stay carries no public share of the specified-resident costs: its public edits are
// closed, show nothing of what the screen held before, and so cannot put a public share into
// the statement; a welfare facility's are open.
TEST_P(EditsWriteBack, TheSpecifiedResidentPublicSharesOfAShortStayAreClosed)
{
    ASSERT_NO_FATAL_FAILURE(storeFacilityAs(2, [](THknRepKyotaku&) {}, 202407, 202406));
    // What an earlier statement left in the edits.
    for (TZXEdit* e : {editor->edtTKohiFutanGakuGokei, editor->edtTKohiSeikyu, editor->edtTKohiHonnin})
        e->setText(QStringLiteral("999"));
    session([&](TfrmPMeisai& screen) {
        for (TZXEdit* e : {screen.edtTKohiFutanGakuGokei, screen.edtTKohiSeikyu, screen.edtTKohiHonnin}) {
            EXPECT_FALSE(e->isEnabled()) << qPrintable(e->objectName());
            EXPECT_FALSE(statementeditor::hasInputColour(*e)) << qPrintable(e->objectName());
            EXPECT_TRUE(e->text().isEmpty()) << qPrintable(e->objectName());
        }
        EXPECT_TRUE(screen.edtTHokenSeikyu->isEnabled());
        EXPECT_TRUE(screen.CurKohi()->TokuteiNyusyosya.KohiSeikyu.isEmpty());
        discard(screen);
    });
    editor->SetMeisaiParam(QStringLiteral("0000003"), QStringLiteral("デモ 利用者"), 0, 1, QStringLiteral("0000034567"), 1,
                           202406, 202407, 7, QStringLiteral("デモ施設"), 2);
    session([&](TfrmPMeisai& screen) {
        for (TZXEdit* e : {screen.edtTKohiFutanGakuGokei, screen.edtTKohiSeikyu, screen.edtTKohiHonnin}) {
            EXPECT_TRUE(e->isEnabled()) << qPrintable(e->objectName());
            EXPECT_TRUE(statementeditor::hasInputColour(*e)) << qPrintable(e->objectName());
        }
        discard(screen);
    });
}

// The actual days and amounts of each service type of a visit statement are corrected in
// the grid of its totals.
TEST_P(EditsWriteBack, TheDaysOfAVisitStatementAreTypedIntoItsTotals)
{
    ASSERT_NO_FATAL_FAILURE(makeVisitClaim());
    session([&](TfrmPMeisai& screen) {
        screen.pgcSyurui->setCurrentWidget(screen.tbsSyukei_1);
        expectCells(screen, {
            {&TfrmPMeisai::sgdItiran, 1, 2, "4",
             [](TfrmPMeisai& s) { return s.CurKohi()->SyuruiSyukei.front()->JitNissuText; }},
            {&TfrmPMeisai::sgdItiran, 2, 9, "15000", [](TfrmPMeisai& s) { return s.CurKohi()->SyuruiSyukei[1]->Seikyu; }},
            {&TfrmPMeisai::sgdItiran, 0, 2, "9", nullptr},
        });
        discard(screen);
    });
}

// The meal days and amounts of a facility statement before April 2003 are typed into the
// meal grid; the total's unit price stays "-".
TEST_P(EditsWriteBack, TheMealDaysBeforeApril2003AreTypedIntoTheMealGrid)
{
    ASSERT_NO_FATAL_FAILURE(storeFacilityAs(7, [](THknRepKyotaku&) {}));
    session([&](TfrmPMeisai& screen) {
        screen.pgcSyurui->setCurrentWidget(screen.tbsSyokuji);
        expectCells(screen, {
            {&TfrmPMeisai::sgdSyokuji, 1, 1, "28", [](TfrmPMeisai& s) { return s.CurKohi()->Syokuji.KihonNissu; }},
            {&TfrmPMeisai::sgdSyokuji, 3, 3, "21840", [](TfrmPMeisai& s) { return s.CurKohi()->Syokuji.TeikyohiGokei; }},
            {&TfrmPMeisai::sgdSyokuji, 2, 3, "9", nullptr},
        });
        discard(screen);
    });
}

INSTANTIATE_TEST_SUITE_P(Engines, EditsWriteBack, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
