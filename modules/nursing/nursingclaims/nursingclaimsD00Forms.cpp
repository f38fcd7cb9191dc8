// The claim forms, summary sheets, welfare-medical forms and registered templates of
// the claim target list.

#include "modules/nursing/nursingclaims/nursingclaimsD00.h"

#include "modules/nursing/nursingclaims/StatementOutput.h"

#include "modules/nursing/claims/StatementRunReads.h"
#include "modules/nursing/claims/ZLKangoReportExcelRep.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanriView.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyusyo.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyusyoExcelRep.h"
#include "modules/nursing/claims/ZLRyoyohiSokatuhyoExcelRep.h"
#include "modules/nursing/common/ZLKangoReport.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRoutine.h"
#include "framework/forms/controls/ZXProgress.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXRunSelectCtrl.h"
#include "framework/forms/grid/ZXMultiGridChecks.h"
#include "framework/forms/grid/ZXMultiGrid.h"
#include "framework/forms/reports/ZXExcelRep.h"

#include <QDir>
#include <QLabel>

using namespace nursingclaims;

namespace {

// Shown by the previews when their grid has no selected row. The print runs work on ticked rows
// and never use it.
const QString kNoTarget = QStringLiteral("対象の請求書を選択してください");
const QString kNoPrefecture = QStringLiteral("対象の都道府県を選択してください");

// Label for the progress dialog of the combined run. A number outside 1 to 3 gives a null string,
// so the dialog shows empty brackets and the run goes on.
QString formKind(int AYoshikiNo)
{
    switch (AYoshikiNo) {
    case 1:
        return QStringLiteral("社保");
    case 2:
        return QStringLiteral("国保");
    case 3:
        return QStringLiteral("後期高齢");
    default:
        return {};
    }
}

// Turns a date into a number that compares in month order: a day in April 2012 gives 201204. A
// null date gives 0, which is lower than any real month, so comparisons with a starting month
// treat it as too early.
int monthKey(const TZXDate& ADate)
{
    return ADate.IsNull() ? 0 : ADate.AsYYYYMM();
}

// The checked rows of a grid in row order.
std::vector<TObject*> checkedRows(TZXMultiGrid& AGrid, int ACheckCol)
{
    // The result holds bare pointers to the grid's row objects, so the grid must not be refilled
    // while a run still walks them. With nothing ticked the result is empty.
    std::vector<TObject*> rows;
    // Grid rows count from 1, hence the inclusive upper bound. A row without an object is skipped
    // before its tick is asked for.
    for (int row = 1; row <= AGrid.RowObjectCount(); ++row)
        if (TObject* object = AGrid.GetRowObject(row); object != nullptr && AGrid.IsCheckedObject(ACheckCol, object))
            rows.push_back(object);
    return rows;
}

} // namespace

// Tells a blank code apart from one that is not a number. A blank code sets AEmpty and returns 0;
// a code such as "x" also returns 0 but leaves AEmpty false; "23" with blanks around it returns
// 23. Callers must test AEmpty before they read 0 as a choice.
int TfrmSeikyuTaisyosyaList::PrefectureNumber(bool& AEmpty) const
{
    const QString code = PrefectureCode().trimmed();
    AEmpty = code.isEmpty();
    bool numeric = false;
    const int number = code.toInt(&numeric);
    return numeric ? number : 0;
}

// Common last step of the forms, summaries and statements. After a preview the workbook stays
// open, so the caller has to keep AWriter alive; after a print it is closed and the writer may go.
void TfrmSeikyuTaisyosyaList::Output(TExcelRep& AWriter, const QString& ATemplate, TObject* AData, bool APreview)
{
    // The hook comes before TemplateOpen, so whatever it sets on the writer is in place when the
    // template is opened with the data.
    if (OnWriterPrepared)
        OnWriterPrepared(AWriter);
    AWriter.TemplateOpen(QDir(templateFolder()).filePath(ATemplate), QString(), AData);
    if (APreview) {
        AWriter.ExcelShow();
        return;
    }
    AWriter.ExcelPrint();
    AWriter.ExcelClose();
}

// Prints or shows one claim form and, when asked, the statements of the claims behind it. Those
// statements go to the printer even when APreview is true, because PrintFormStatement has no
// preview path.
void TfrmSeikyuTaisyosyaList::PrintForm(const TZLRyoyohiSeikyusyoYoshiki& AForm, bool AWithStatements, bool APreview)
{
    TZLRyoyohiSeikyuKanriView* view = View();
    if (view == nullptr)
        return;
    bool empty = false;
    const int prefecture = PrefectureNumber(empty);
    auto writer = std::make_unique<TZLRyoyohiSeikyusyoExcelRep>();
    writer->SeikyuDate->Assign(FSeikyusyoDate.get());
    // With no prefecture chosen the writer keeps its own initial number, and the template is
    // looked up with 0 instead.
    if (!empty)
        writer->TodofukenNum->SetNumber(prefecture);
    // These two numbers are the ones that also have summary writers of their own in PrintSummary.
    // For other prefectures this writer gets no view.
    if (prefecture == 23 || prefecture == 42)
        writer->SeikyuKanriView = view;
    // The template depends on the form number, the prefecture and the service month. Form 2 for
    // prefecture 23 in April 2020 asks for TemplateName(2, 23, 202004); with no prefecture the
    // middle value is 0.
    const QString name = TZLRyoyohiSeikyusyoExcelRep::TemplateName(AForm.YoshikiNo->Number(), empty ? 0 : prefecture,
                                                                   monthKey(*AForm.TaisyoNentuki));
    // Output takes a plain TObject pointer, so the const is cast away here.
    Output(*writer, name, const_cast<TZLRyoyohiSeikyusyoYoshiki*>(&AForm), APreview);
    // A shown writer must outlive this call, so FShown takes it over. The local pointer is null
    // after the move and must not be used below this point.
    if (APreview)
        FShown.push_back(std::move(writer));
    if (!AWithStatements || !SelectFormClaims(AForm))
        return;
    // Declared outside the loop so that the statements of this form share one set of reads.
    StatementRunReads reads;
    for (int index = 0; index < view->RyoyohiSeikyuKanriTaisyosyaList->Count(); ++index)
        PrintFormStatement(*view->Taisyosya(index), reads);
}

// Narrows the shared view to the claims behind one form and loads them into its target list. The
// conditions stay set in the view afterwards, and pointers taken from the target list for an
// earlier form should not be kept across this call. A false result means there is no list to print
// from.
bool TfrmSeikyuTaisyosyaList::SelectFormClaims(const TZLRyoyohiSeikyusyoYoshiki& AForm)
{
    TZLRyoyohiSeikyuKanriView* view = View();
    if (view == nullptr)
        return false;
    view->CHokensyaNo->Assign(AForm.HokensyaNo);
    view->CTodofuken->Assign(AForm.HokensyaTodofuken);
    view->CStationCd->Assign(AForm.StationCd);
    view->CYoshikiNo->SetText(AForm.YoshikiNo->Text());
    if (!view->LoadSeikyusyoTaisyo())
        return false;
    // Sorting has to follow the load, since it orders the claims just read. The key is the class
    // that GetKubun gives each claim.
    view->SortTaisyosyaList([](TZLRyoyohiSeikyuKanri* AClaim) { return TZLRyoyohiSeikyusyoYoshiki::GetKubun(1, *AClaim); });
    return true;
}

// Prints the first sheet of one claim. A claim that cannot be loaded, or a sheet for which no
// writer is made, is passed over without a message, so the rest of a run continues.
void TfrmSeikyuTaisyosyaList::PrintFormStatement(TZLRyoyohiSeikyuKanri& AClaim, StatementRunReads& ARunReads)
{
    if (!AClaim.LoadFromDB())
        return;
    // Calling front() requires that statementSheets returns at least one sheet. The claim is
    // loaded first because the choice of sheets is made from its data.
    const StatementSheet sheet = statementSheets(AClaim, false).front();
    if (const std::unique_ptr<TExcelRep> statement = makeStatementWriter(sheet, ARunReads))
        Output(*statement, sheet.Template, &AClaim, false);
}

// Builds the summary from a copy of the current forms and hands it to the writer for the chosen
// prefecture. Ticks and the selected row play no part: the forms in FSeikyusyo all go in.
void TfrmSeikyuTaisyosyaList::PrintSummary(bool APreview)
{
    TZLRyoyohiSeikyuKanriView* view = View();
    bool empty = false;
    const int prefecture = PrefectureNumber(empty);
    // Unlike a claim form, a summary cannot be made without a prefecture. A missing view ends in
    // the same warning.
    if (view == nullptr || empty) {
        ZXR().MWarning(kNoPrefecture);
        cboSeikyusyoSort->ZXSetFocus();
        return;
    }
    // The writer gets a set of its own, so the forms in FSeikyusyo stay untouched by the summary.
    // Clearing first keeps the forms of an earlier preview out: three forms in FSeikyusyo give
    // exactly three copies.
    FSokatuSeikyusyo->Clear();
    for (int index = 0; index < FSeikyusyo->RyoyohiSeikyusyoYoshikiList->Count(); ++index) {
        auto& copy = *zx::zx_cast<TZLRyoyohiSeikyusyoYoshiki>(FSokatuSeikyusyo->RyoyohiSeikyusyoYoshikiList->ZXAdd());
        copy.Assign(FSeikyusyo->Yoshiki(index));
    }
    // An empty name means there is no summary template to open for this prefecture; nothing is
    // printed or shown in that case.
    const QString name = TZLRyoyohiSokatuhyoExcelRep::TemplateName(PrefectureCode().trimmed().toInt());
    if (FSokatuSeikyusyo->RyoyohiSeikyusyoYoshikiList->Count() > 0 && !name.isEmpty()) {
        // The writers head the sheet with the month before the set's own claim month.
        FSokatuSeikyusyo->SeikyuNentuki->Assign(view->ZXOpenKey()->ZXMonthDate());
        // The month is set both as the set's claim month and in its open key, so a reader of
        // either finds the same value.
        FSokatuSeikyusyo->ZXOpenKey()->ZXMonthDate()->Assign(view->ZXOpenKey()->ZXMonthDate());
        std::unique_ptr<TExcelRep> writer;
        // Each branch fills its writer through the concrete type, because SeikyuDate and
        // SeikyuKanriView are set there, and then hands it over as a plain TExcelRep for the
        // shared output step.
        if (prefecture == 23) {
            auto aichi = std::make_unique<TZLRyoyohiSokatuhyoExcelRep_Aichi>();
            aichi->SeikyuDate->Assign(FSeikyusyoDate.get());
            aichi->SeikyuKanriView = view;
            writer = std::move(aichi);
        } else if (prefecture == 42) {
            auto nagasaki = std::make_unique<TZLRyoyohiSokatuhyoExcelRep_Nagasaki>();
            nagasaki->SeikyuKanriView = view;
            writer = std::move(nagasaki);
        } else {
            auto base = std::make_unique<TZLRyoyohiSokatuhyoExcelRep>();
            base->SeikyuDate->Assign(FSeikyusyoDate.get());
            base->SeikyuKanriView = view;
            writer = std::move(base);
        }
        Output(*writer, name, FSokatuSeikyusyo.get(), APreview);
        if (APreview)
            FShown.push_back(std::move(writer));
    }
    // After a print the copies are no longer needed. After a preview they stay, because the shown
    // writer was given this very set as its data; the next call replaces them.
    if (!APreview)
        FSokatuSeikyusyo->Clear();
}

void TfrmSeikyuTaisyosyaList::PrintWelfareForm(const TZLRyoyohiSeikyusyoYoshiki& AForm, bool APreview)
{
    // No welfare-medical template exists for service months before April 2012.
    if (APreview && monthKey(*AForm.TaisyoNentuki) < 201204)
        return;
    auto writer = std::make_unique<TZLRyoyohiSeikyusyoFukuReceExcelRep>();
    // The welfare forms have a claim date of their own, separate from the one PrintForm uses.
    writer->SeikyuDate->Assign(FSeikyusyoDateFR.get());
    Output(*writer, TZLRyoyohiSeikyusyoFukuReceExcelRep::TemplateName(), const_cast<TZLRyoyohiSeikyusyoYoshiki*>(&AForm),
           APreview);
    if (APreview)
        FShown.push_back(std::move(writer));
}

// A registered report takes one of two ways. Prefecture code "99" stands for the standard form,
// which is built afresh from the claims; any other code uses the Excel file stored with the
// report.
void TfrmSeikyuTaisyosyaList::PrintRegistered(const TZLKangoReportExec& AExec, bool APreview)
{
    TZLRyoyohiSeikyuKanriView* view = View();
    if (view == nullptr)
        return;
    if (AExec.KangoReport->TodofukenNum->Text() == QLatin1String("99")) {
        // The standard social-insurance claim form of the representative insurer.
        for (int index = 0; index < view->RyoyohiSeikyuKanriList->Count(); ++index)
            if (TZLRyoyohiSeikyuKanri* claim = view->Seikyu(index);
                claim->HokenSyurui1->Text() == QLatin1String("1") || claim->HokenSyurui1->Text() == QLatin1String("3"))
                claim->LoadFromDB();
        // The shared set is emptied and rebuilt, so pointers to its earlier forms end here. Month,
        // date and the filter must be set before MakeSeikyusyo, which works from them.
        FSeikyusyo->Clear();
        FSeikyusyo->SeikyuNentuki->Assign(view->ZXOpenKey()->ZXMonthDate());
        FSeikyusyo->SeikyuDate->Assign(FSeikyusyoDate.get());
        FSeikyusyo->CSyahoOnly->SetValue(true);
        FSeikyusyo->MakeSeikyusyo(*view);
        // The filter is switched off again at once, so that a later build of the same set is not
        // limited to social insurance.
        FSeikyusyo->CSyahoOnly->SetValue(false);
        // The first form with number 1 and the representative insurer's number is output and ends
        // the search. If none matches, the method returns without a message.
        for (int index = 0; index < FSeikyusyo->RyoyohiSeikyusyoYoshikiList->Count(); ++index) {
            const TZLRyoyohiSeikyusyoYoshiki& form = *FSeikyusyo->Yoshiki(index);
            if (form.YoshikiNo->Number() != 1 || form.HokensyaNo->Text() != AExec.V_DaihyoHokensyaNum->Text())
                continue;
            auto writer = std::make_unique<TZLRyoyohiSeikyusyoExcelRep>();
            writer->SeikyuDate->Assign(FSeikyusyoDateNew.get());
            // Prefecture 0 goes with the 0 passed to TemplateName below, so writer and template
            // agree on the form without a prefecture.
            writer->TodofukenNum->SetNumber(0);
            writer->SeikyuKanriView = view;
            Output(*writer, TZLRyoyohiSeikyusyoExcelRep::TemplateName(1, 0, monthKey(*form.TaisyoNentuki)),
                   const_cast<TZLRyoyohiSeikyusyoYoshiki*>(&form), APreview);
            if (APreview)
                FShown.push_back(std::move(writer));
            return;
        }
        return;
    }
    if (APreview && AExec.KangoReport->KangoReportFile->InitFileName()->Text().isEmpty()) {
        ZXR().MWarning(QStringLiteral("Excelファイルが指定されていません"));
        return;
    }
    // The template is written from the report record into the work folder, and path receives the
    // place of the written file. On failure there is nothing to open.
    QString path;
    if (!TZLKangoReportExcelRep::WriteTemplateFile(*AExec.KangoReport, TZLKangoReportExcelRep::WorkFolder(), path))
        return;
    // The steps from here are those of Output, except that the file just written is opened instead
    // of one from templateFolder().
    auto writer = std::make_unique<TZLKangoReportExcelRep>();
    writer->SeikyuDate->Assign(FSeikyusyoDateNew.get());
    if (OnWriterPrepared)
        OnWriterPrepared(*writer);
    writer->TemplateOpen(path, QString(), const_cast<TZLKangoReportExec*>(&AExec));
    if (APreview) {
        writer->ExcelShow();
        FShown.push_back(std::move(writer));
        return;
    }
    writer->ExcelPrint();
    writer->ExcelClose();
}

// Wires menus, buttons and double clicks to the print methods. It is meant to run once per screen:
// a second call would connect the buttons again, and one click would then preview twice.
void TfrmSeikyuTaisyosyaList::SetupFormMenus()
{
    // The entries that print ticked rows are offered once a row is ticked.
    FFormChecks = std::make_unique<TZXMultiGridChecks>(*sdgSeikyusyo);
    FWelfareChecks = std::make_unique<TZXMultiGridChecks>(*sdgSeikyusyoFR);
    FRegisteredChecks = std::make_unique<TZXMultiGridChecks>(*sdgSeikyusyoNew);
    // Pairs each menu with the tick handler of its grid and the number of the tick column. The
    // columns 6, 3 and 3 must match those given to checkedRows below, or a menu would be offered
    // for ticks the run does not read.
    const std::pair<TZXRunSelectCtrl*, std::pair<TZXMultiGridChecks*, int>> owners[] = {
        {runSelCtrl2, {FFormChecks.get(), 6}}, {runSelCtrl3, {FWelfareChecks.get(), 3}},
        {runSelCtrl2New, {FRegisteredChecks.get(), 3}}};
    for (const auto& [menu, owner] : owners) {
        menu->ZXOwnerMultiGrid = owner.first;
        menu->ZXGridCheckNO = owner.second;
    }
    runSelCtrl2->AddItem(QStringLiteral("4"), QStringLiteral("【印刷】訪問看護療養費請求書"), 0, 1, 2);
    runSelCtrl2->AddItem(QStringLiteral("5"), QStringLiteral("【印刷】訪問看護療養費請求書＋明細書"), 0, 1, 2);
    runSelCtrl2->AddItem(QStringLiteral("6"), QStringLiteral("【印刷】訪問看護療養費総括票"), 0, 0, 2);
    runSelCtrl3->AddItem(QStringLiteral("1"), QStringLiteral("【印刷】乳障親訪問看護療養費請求書"), 0, 2, 2);
    runSelCtrl2New->AddItem(QStringLiteral("1"), QStringLiteral("【印刷】訪問看護療養費請求書"), 0, 1, 2);

    // Each run walks the ticked rows itself, one document after another, under a
    // progress dialog with the form's label.
    const auto walk = [](const QString& ATitle, const std::vector<TObject*>& ARows,
                         const std::function<QString(TObject*)>& ALabel, const std::function<void(TObject*)>& AWork) {
        TZXRunList rows;
        for (TObject* row : ARows)
            rows.append(zx::zx_cast<TZXObject>(row));
        // The dialog works with the address of rows and with references to the local callbacks, so
        // all of the work has to happen inside Execute.
        TZXProgressDialog dialog;
        dialog.Title = ATitle;
        dialog.SetRunList(&rows);
        dialog.OnZXRunning = [&](TZXProgressBar&, int, const TZXRunList*, TZXObject*, TZXObject* ACurrent, int,
                                 const TZXRunList*&, QLabel*& AMessage, TZXRunningStatus&) {
            if (AMessage != nullptr)
                AMessage->setText(ALabel(ACurrent));
            AWork(ACurrent);
        };
        dialog.Execute();
    };
    // Entry "5": the ticked forms on the first bar, the statements of each form's claims
    // on the second, each under the name of its recipient.
    const auto walkWithStatements = [this](const QString& ATitle, const std::vector<TObject*>& ARows) {
        TZXRunList rows;
        for (TObject* row : ARows)
            rows.append(zx::zx_cast<TZXObject>(row));
        // Kept outside the handler because the dialog goes on reading the list through AChildList
        // after the handler has returned.
        TZXRunList claims;
        // The statements of every ticked form are one print run.
        StatementRunReads reads;
        TZXProgressDialog dialog;
        dialog.Title = ATitle;
        dialog.ZXDouble = true;
        dialog.SetRunList(&rows);
        dialog.OnZXRunning = [&](TZXProgressBar&, int ALevel, const TZXRunList*, TZXObject*, TZXObject* ACurrent, int,
                                 const TZXRunList*& AChildList, QLabel*& AMessage, TZXRunningStatus&) {
            // Level 1 brings a form and the deeper level one of its claims, so the type to cast to
            // depends on ALevel. A form with three claims leads to one call for the form and three
            // for the claims.
            if (ALevel > 1) {
                auto& claim = *zx::zx_cast<TZLRyoyohiSeikyuKanri>(ACurrent);
                if (!claim.LoadFromDB())
                    return;
                if (AMessage != nullptr)
                    AMessage->setText(claim.ZXOpenKey()->ZXRiyosyaID()->RiyosyaName() +
                                      QStringLiteral("様のデータ処理を行っています"));
                PrintFormStatement(claim, reads);
                return;
            }
            const auto& form = *zx::zx_cast<TZLRyoyohiSeikyusyoYoshiki>(ACurrent);
            if (AMessage != nullptr)
                AMessage->setText(QStringLiteral("【 ") + formKind(form.YoshikiNo->Number()) +
                                  QStringLiteral(" 】 保険者名：") + form.HokensyaName->Text() +
                                  QStringLiteral("　のデータ処理を行っています"));
            // Printed without statements, since the child list set below brings them on the second
            // bar. Passing true here would print them twice.
            PrintForm(form, false, false);
            // Emptied for each form, so a form whose claims cannot be selected does not inherit
            // those of the form before it.
            claims.clear();
            TZLRyoyohiSeikyuKanriView* view = View();
            if (view == nullptr || !SelectFormClaims(form))
                return;
            for (int index = 0; index < view->RyoyohiSeikyuKanriTaisyosyaList->Count(); ++index)
                claims.append(view->Taisyosya(index));
            AChildList = &claims;
        };
        dialog.Execute();
    };
    runSelCtrl2->OnZXRunBefore = [this](QObject*, TZXRunSelectCodeName* ARun, TZXProgressDialog*, bool& ACancel) {
        const QString code = ARun->Code()->Text();
        if (code == QLatin1String("4"))
            ACancel = !ZXR().MQuestion(QStringLiteral("選択されている訪問看護療養費請求書を出力します。よろしいですか？"));
        else if (code == QLatin1String("5"))
            ACancel = !ZXR().MQuestion(
                QStringLiteral("選択されている訪問看護療養費請求書に明細書を合わせて出力します。よろしいですか？"));
        else if (code == QLatin1String("6") && PrefectureCode().isEmpty()) {
            // This test does not trim the code. A code made of blanks passes here and is stopped
            // by PrintSummary, which trims it and gives the same warning.
            ZXR().MWarning(kNoPrefecture);
            cboSeikyusyoSort->ZXSetFocus();
            ACancel = true;
        }
    };
    // The two walk helpers are locals of this method, so the handler captures copies; references
    // would dangle by the time the menu is used.
    runSelCtrl2->OnZXRun = [this, walk, walkWithStatements](QObject*, TZXRunSelectCodeName* ARun, bool&) {
        const QString code = ARun->Code()->Text();
        // The summary has one document for the whole set, so it goes straight to PrintSummary
        // without a progress dialog.
        if (code == QLatin1String("6")) {
            PrintSummary(false);
            return;
        }
        if (code == QLatin1String("5")) {
            walkWithStatements(ARun->Name()->Text(), checkedRows(*sdgSeikyusyo, 6));
            return;
        }
        walk(ARun->Name()->Text(), checkedRows(*sdgSeikyusyo, 6),
             [](TObject* ARow) {
                 return QStringLiteral("保険者番号：") + zx::zx_cast<TZLRyoyohiSeikyusyoYoshiki>(ARow)->HokensyaNo->Text() +
                        QStringLiteral("のデータ処理を行っています");
             },
             [this](TObject* ARow) { PrintForm(*zx::zx_cast<TZLRyoyohiSeikyusyoYoshiki>(ARow), false, false); });
    };
    runSelCtrl3->OnZXRunBefore = [](QObject*, TZXRunSelectCodeName*, TZXProgressDialog*, bool& ACancel) {
        ACancel = !ZXR().MQuestion(QStringLiteral("選択されている乳障親訪問看護療養費請求書を出力します。よろしいですか？"));
    };
    runSelCtrl3->OnZXRun = [this, walk](QObject*, TZXRunSelectCodeName* ARun, bool&) {
        walk(ARun->Name()->Text(), checkedRows(*sdgSeikyusyoFR, 3),
             [](TObject* ARow) {
                 return QStringLiteral("保険者番号：") + zx::zx_cast<TZLRyoyohiSeikyusyoYoshiki>(ARow)->HokensyaNo->Text() +
                        QStringLiteral("のデータ処理を行っています");
             },
             [this](TObject* ARow) { PrintWelfareForm(*zx::zx_cast<TZLRyoyohiSeikyusyoYoshiki>(ARow), false); });
    };
    runSelCtrl2New->OnZXRunBefore = [](QObject*, TZXRunSelectCodeName*, TZXProgressDialog*, bool& ACancel) {
        ACancel = !ZXR().MQuestion(QStringLiteral("選択されている訪問看護療養費請求書を出力します。よろしいですか？"));
    };
    runSelCtrl2New->OnZXRun = [this, walk](QObject*, TZXRunSelectCodeName* ARun, bool&) {
        walk(ARun->Name()->Text(), checkedRows(*sdgSeikyusyoNew, 3),
             [](TObject* ARow) {
                 const auto& exec = *zx::zx_cast<TZLKangoReportExec>(ARow);
                 const QString name = exec.KangoReport->KangoReportName->Text();
                 // The display name, when there is one, follows in angle brackets. This tells
                 // apart rows that share one report name.
                 return exec.DispName->IsNull() ? name + QStringLiteral(" のデータ処理を行っています")
                                                : name + QStringLiteral(" <") + exec.DispName->Text() +
                                                      QStringLiteral("> のデータ処理を行っています");
             },
             [this](TObject* ARow) { PrintRegistered(*zx::zx_cast<TZLKangoReportExec>(ARow), false); });
    };

    // Previews act on the selected row, not on ticks. The warning is given here, so callers merely
    // test for null.
    const auto selectedForm = [](TZXMultiGrid& AGrid) {
        const auto* form = zx::zx_cast<TZLRyoyohiSeikyusyoYoshiki>(AGrid.GetZXSelClass());
        if (form == nullptr)
            ZXR().MWarning(kNoTarget);
        return form;
    };
    const auto previewForm = [this, selectedForm] {
        if (const auto* form = selectedForm(*sdgSeikyusyo))
            PrintForm(*form, false, true);
    };
    const auto previewWelfare = [this, selectedForm] {
        if (const auto* form = selectedForm(*sdgSeikyusyoFR))
            PrintWelfareForm(*form, true);
    };
    // The rows of this grid are TZLKangoReportExec objects, not claim forms, so the shared
    // selectedForm helper cannot serve it.
    const auto previewRegistered = [this] {
        if (const auto* exec = zx::zx_cast<TZLKangoReportExec>(sdgSeikyusyoNew->GetZXSelClass()))
            PrintRegistered(*exec, true);
        else
            ZXR().MWarning(kNoTarget);
    };
    connect(btnSeikyusyoPreview, &QPushButton::clicked, this, previewForm);
    sdgSeikyusyo->OnZXCellDblClick = [previewForm](int, int, TObject*, bool&) { previewForm(); };
    connect(btnSokatuPreview, &QPushButton::clicked, this, [this] { PrintSummary(true); });
    connect(btnSeikyusyoPreviewFR, &QPushButton::clicked, this, previewWelfare);
    sdgSeikyusyoFR->OnZXCellDblClick = [previewWelfare](int, int, TObject*, bool&) { previewWelfare(); };
    // The button prints by way of the menu's entry "1". Ticks are tested first, so that an empty
    // run is answered with a hint instead.
    connect(btnAllPrintFR, &QPushButton::clicked, this, [this] {
        if (checkedRows(*sdgSeikyusyoFR, 3).empty()) {
            ZXR().MInformation(QStringLiteral("処理対象をチェックしてください"));
            return;
        }
        runSelCtrl3->ZXRunByCode(QStringLiteral("1"));
    });
    connect(btnSeikyusyoPreviewNew, &QPushButton::clicked, this, previewRegistered);
    sdgSeikyusyoNew->OnZXCellDblClick = [previewRegistered](int, int, TObject*, bool&) { previewRegistered(); };
}
