#pragma once

// "予定/実績調整": an operation group's home-help visits of one month, one row per visit with
// its plan and its actual side. The checked visits are marked done or cancelled, aligned,
// reset, deleted or given a helper in one run, each written in a transaction of its own; a
// single visit is opened in the visit dialog; the extracted visits are printed as the
// service provision list.

#include "framework/forms/controls/ZXMain.h"

#include "modules/homehelp/homehelpadjust/AdjustRun.h"

#include <QString>

#include <memory>
#include <vector>

class QPushButton;
class TCarecalcUnit;
class TMasterInfo;
class TZBKakusyuMeisyoM;
class TZBKikanBetuM;
class TZPGekkanTime;
class TZPGekkanViewT;
class TZPHelperAssignInfo;
class TZPHelperListM;
class TZPKakusyuCodeM;
class TZPUnyoGroupListView;
class TZXCodeMasterA;
class TZXComboBoxEdit;
class TZXComboBoxEditA;
class TZXDateEdit;
class TZXMultiGrid;
class TZXSelMonth;
class TZXPrinter;
class TZXRiyosyaSel;
class TZXReportDialogs;
class TZXReportRunner;
class TZXText;

namespace db {
class Query;
}

class TfrmZXMainA : public TfrmZXMain {
    Q_OBJECT
public:
    explicit TfrmZXMainA(QWidget* AParent = nullptr);
    ~TfrmZXMainA() override;

    TZXSelMonth* cboSelMonth = nullptr;
    TZXComboBoxEdit* cobUnyoGroup = nullptr;
    TZXComboBoxEdit* cobServiceKikan = nullptr;
    TZXComboBoxEditA* cobRiyoJyokyo = nullptr;
    TZXComboBoxEdit* cobTiki = nullptr;
    TZXComboBoxEdit* cobRiyoKbn = nullptr;
    TZXComboBoxEdit* cobKensakuKbn = nullptr;
    TZXRiyosyaSel* btnRiyosyaSel = nullptr;
    TZXComboBoxEditA* cboJissiJokyo = nullptr;
    TZXComboBoxEdit* cboHelperList = nullptr;
    TZXDateEdit* dtpTeikyoDate = nullptr;
    TZXComboBoxEditA* cboCyusyutuHoho = nullptr;
    QPushButton* btnCyusyutu = nullptr;
    TZXComboBoxEditA* cboRunSelect = nullptr;
    QPushButton* btnKeikakuGet = nullptr;
    TZXMultiGrid* sdgGekkanList = nullptr;

    // The grid's columns: the row number, then the check column that selects visits.
    static constexpr int kColCount = 16;
    static constexpr int kCheckCol = 1;

    void ZXFormSetInitialize();
    void ZXFormSetPreview();
    void cboSelMonthZXChange(bool AInitial = false);
    void cobUnyoGroupZXChange();
    void cobServiceKikanZXChange();
    // The usage and search kinds filter only the recipients in use: they are offered only
    // with a usage status other than "4".
    void cobRiyoJyokyoZXChange();
    // A filter changed: extracts at once with method 0, empties the grid with method 1.
    void dtpTeikyoDateZXChange();
    // The helper search for the helper filter.
    void cboHelperListZXLabelClick();
    void btnCyusyutuClick();
    void btnKeikakuGetClick();

    // The printer the preview goes through (a test gives its own).
    void SetPrinter(TZXPrinter* APrinter) { FPrinterOverride = APrinter; }

    // The bulk-assignment settings; they keep their values between runs.
    TZPHelperAssignInfo& AssignInfo() const { return *FAssignInfo; }
    // The cell text of a visit as the grid shows it.
    QString CellText(int ACol, TZPGekkanTime& AVisit);

private:
    TZPGekkanViewT* View() const;
    TMasterInfo& Master() const;
    bool RequireGroup();
    void LoadView();
    // Whether an operation group of any period lists the organisation: one of this
    // screen's kind.
    bool IsGroupsOrganisation(int AKikanCD) const;
    void FillGroups();
    void FillKikans();
    void FillHelpers();
    // The organisation's own usage and search kinds.
    void FillKinds();
    // The edits whose change is a condition change of the extraction.
    std::vector<TZXCustomEdit*> Filters() const;
    // Whether the plan content kind of the visit is hidden for the organisation's resource.
    bool IsHidden(const TZPGekkanTime& AVisit) const;
    bool ExtractOnChange() const;

    std::unique_ptr<db::Query> FQuery;
    std::unique_ptr<TCarecalcUnit> FUnit;
    std::unique_ptr<TZPUnyoGroupListView> FGroups;
    std::unique_ptr<TZXCodeMasterA> FGroupCodes;
    std::unique_ptr<TZXCodeMasterA> FKikanCodes;
    std::unique_ptr<TZPHelperListM> FHelpers;
    std::unique_ptr<TZBKakusyuMeisyoM> FTikiNames;
    std::unique_ptr<TZBKikanBetuM> FRiyoKbnNames;
    std::unique_ptr<TZBKikanBetuM> FKensakuKbnNames;
    std::unique_ptr<TZPKakusyuCodeM> FCodes;
    std::unique_ptr<TZPHelperAssignInfo> FAssignInfo;
    std::unique_ptr<TZXText> FCyusyutuHoho;
    std::unique_ptr<TZXText> FRunSelect;
    std::unique_ptr<TZXReportDialogs> FDialogs;
    std::unique_ptr<TZXReportRunner> FRunner;
    std::unique_ptr<TZXPrinter> FPrinter;
    TZXPrinter* FPrinterOverride = nullptr;
    bool FChanging = false;
};
