#pragma once

// The claim target list of a home-visit nursing station: for an office and a claim
// month, the month's care-cost claims with the commands that add, re-import, delete
// and print them and that claim returned or deferred claims of earlier months again;
// on further tabs the month's claim forms, the Fukuoka welfare-medical forms and the
// registered templates, chosen by the prefecture layout kept in the settings file.

#include "framework/forms/controls/ZXMain.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QTabWidget;
class QWidget;
class TZBJigyosyoListView;
class TExcelRep;
class TZLIryoHokensyaListView;
class TZLKangoReportExec;
class TZLKangoReportGroupView;
class TZLKangoReportView;
class TZLRyoyohiSeikyuKanri;
class TZLRyoyohiSeikyuKanriView;
class TZLRyoyohiSeikyusyo;
class TZLRyoyohiSeikyusyoYoshiki;
class TZXButton;
class TZXComboBoxEditA;
class TZXDate;
class TZXDateEdit;
class TZXMultiGrid;
class TZXRunSelectCtrl;
class TZXSelMonth;
class TZXText;
class TZXTextEdit;

class TZXMultiGridChecks;

namespace nursingclaims {
class StatementRunReads;
class TClaimDesk;
}

class TfrmSeikyuTaisyosyaList : public TfrmZXMain {
    Q_OBJECT
public:
    explicit TfrmSeikyuTaisyosyaList(QWidget* AParent = nullptr);
    ~TfrmSeikyuTaisyosyaList() override;

    TZXComboBoxEditA* cboJigyosyo = nullptr;
    TZXSelMonth* slmSeikyuTaisyoiTuki = nullptr;
    TZXTextEdit* edtRiyosyaKana = nullptr;
    TZXComboBoxEditA* cboMeisaisyoSort = nullptr;
    TZXComboBoxEditA* cboSeikyusyoSort = nullptr;
    QTabWidget* ZXPageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* tsFukuRece = nullptr;
    QWidget* tsSeikyusyoNew = nullptr;
    TZXMultiGrid* sdgList = nullptr;
    TZXRunSelectCtrl* runSelCtrl = nullptr;
    TZXButton* btnAddHenreiMiokuri = nullptr;
    TZXDateEdit* edtSeikyusyoDate = nullptr;
    TZXMultiGrid* sdgSeikyusyo = nullptr;
    TZXRunSelectCtrl* runSelCtrl2 = nullptr;
    TZXButton* btnSokatuPreview = nullptr;
    TZXButton* btnSeikyusyoPreview = nullptr;
    TZXDateEdit* edtSeikyusyoDateFR = nullptr;
    TZXMultiGrid* sdgSeikyusyoFR = nullptr;
    TZXButton* btnSeikyusyoPreviewFR = nullptr;
    TZXButton* btnAllPrintFR = nullptr;
    TZXRunSelectCtrl* runSelCtrl3 = nullptr;
    TZXDateEdit* edtSeikyusyoDateNew = nullptr;
    TZXMultiGrid* sdgSeikyusyoNew = nullptr;
    TZXRunSelectCtrl* runSelCtrl2New = nullptr;
    TZXButton* btnSeikyusyoPreviewNew = nullptr;

    // The check column the statement commands work on.
    static constexpr int kCheckCol = 10;

    void ZXFormSetInitialize();
    void ZXFormSetLoadClassAfter();
    // The tabs the prefecture layout shows; the choice is remembered.
    void cboSeikyusyoSortZXChange();
    void ZXPageControl1Change();
    // The text of a cell of the claim list.
    QString sdgListCellText(int ACol, const TZLRyoyohiSeikyuKanri& AClaim) const;
    QString sdgSeikyusyoCellText(int ACol, const TZLRyoyohiSeikyusyoYoshiki& AForm) const;
    // The returned or deferred claims chosen in the adding dialog claimed again.
    void AddChosenClaims(TZLRyoyohiSeikyuKanriView& AChosen, bool AReimport);
    // The list read again from the database and shown.
    void ReloadList();
    // The desk the commands run on (a test gives one with its own builds).
    void SetDesk(std::unique_ptr<nursingclaims::TClaimDesk> ADesk);

    TZLRyoyohiSeikyusyo& Seikyusyo() const { return *FSeikyusyo; }
    TZLKangoReportView& ReportView() const { return *FReportView; }

    // Every writer, before its template opens: where its pages go (a person's printer
    // unless told otherwise).
    std::function<void(TExcelRep& AWriter)> OnWriterPrepared;

    // The documents of the claim-form, welfare-medical and registered-template tabs.
    // A claim form, and with AWithStatements its claims' statements in statement order.
    void PrintForm(const TZLRyoyohiSeikyusyoYoshiki& AForm, bool AWithStatements, bool APreview);
    // The form's own claims, in the order the insurer reads them, in the claim list's
    // working list; false when they could not be read.
    bool SelectFormClaims(const TZLRyoyohiSeikyusyoYoshiki& AForm);
    // One claim of a form, reloaded, printed as its statement of the month (no copy),
    // with the reads of the print run it belongs to.
    void PrintFormStatement(TZLRyoyohiSeikyuKanri& AClaim, nursingclaims::StatementRunReads& ARunReads);
    // The summary sheet of the month for the chosen prefecture.
    void PrintSummary(bool APreview);
    void PrintWelfareForm(const TZLRyoyohiSeikyusyoYoshiki& AForm, bool APreview);
    void PrintRegistered(const TZLKangoReportExec& AExec, bool APreview);
    TZLRyoyohiSeikyusyo& FukuSeikyusyo() const { return *FFukuSeikyusyo; }

private:
    TZLRyoyohiSeikyuKanriView* View() const;
    // Entry 5: the template master module, when it is installed.
    void RunTemplateMaster();
    void BuildHeader();
    void BuildStatementTab();
    void BuildFormTabs();
    void SetupRunMenu();
    void SetupFormMenus();
    // Opens the template with the data; printed and closed, or shown.
    void Output(TExcelRep& AWriter, const QString& ATemplate, TObject* AData, bool APreview);
    int PrefectureNumber(bool& AEmpty) const;
    void RunBefore(const QString& ACode, bool& ACancel);
    bool RunAdd();
    // The claim's statement and its copy receipt, with the reads of the processing menu's
    // print run of the ticked rows.
    void PrintStatements(TZLRyoyohiSeikyuKanri& AClaim);
    void DeleteSelected();
    void btnAddHenreiMiokuriClick();
    QString PrefectureCode() const;

    std::unique_ptr<TZLRyoyohiSeikyusyo> FSeikyusyo;
    std::unique_ptr<TZXDate> FSeikyusyoDate;
    std::unique_ptr<TZLRyoyohiSeikyusyo> FFukuSeikyusyo;
    std::unique_ptr<TZXDate> FSeikyusyoDateFR;
    std::unique_ptr<TZXDate> FSeikyusyoDateNew;
    std::unique_ptr<TZLIryoHokensyaListView> FHokensyaList;
    std::unique_ptr<TZBJigyosyoListView> FJigyosyoList;
    std::unique_ptr<TZXText> FPrefecture;
    std::unique_ptr<TZLRyoyohiSeikyusyo> FSokatuSeikyusyo;
    std::unique_ptr<TZLKangoReportView> FReportView;
    std::unique_ptr<TZLKangoReportGroupView> FReportGroups;
    std::vector<std::unique_ptr<TExcelRep>> FShown;
    std::unique_ptr<nursingclaims::TClaimDesk> FDesk;
    // What the statements of the processing menu's print run read once: made as the run
    // begins, let go of once it ends, so that the next run reads the offices afresh.
    std::unique_ptr<nursingclaims::StatementRunReads> FPrintRunReads;
    std::unique_ptr<TZXMultiGridChecks> FChecks;
    // The ticks the form tabs' run menus work on.
    std::unique_ptr<TZXMultiGridChecks> FFormChecks;
    std::unique_ptr<TZXMultiGridChecks> FWelfareChecks;
    std::unique_ptr<TZXMultiGridChecks> FRegisteredChecks;
    bool FReimport = false;
};
