#pragma once

// The manager's day of a visit-nursing project: the staff the user manages with the
// day's planned, performed, cancelled and unplanned visits as main visitor, their remark,
// the approval state of their day and their login state. A day is approved or withdrawn
// by a double click on its approval cell or through the run menu (one transaction a
// row); the run menu also prints the staff members' monthly actuals lists and
// attendance books; the buttons preview the list, show the
// attendance book and open the staff member's own record program.

#include "framework/forms/controls/ZXMain.h"

#include "framework/forms/controls/ZXProgress.h"

#include "platform/report/PrintCommand.h"

#include <QString>

#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class TZLSyokuinHomonKiroku;
class TZLSyokuinHomonKirokuListView;
class TZXComboBoxEditA;
class TZXDateEdit;
class TZXMultiGrid;
class TZXMultiGridChecks;
class TZXRunSelectCodeName;
class TZXRunSelectCtrl;
class TZXSpeedButton;
class TZXText;
namespace visitapproval {
class TKiroku2DayPrint;
}

class TfrmZXMain1 : public TfrmZXMain {
    Q_OBJECT
public:
    explicit TfrmZXMain1(QWidget* AParent = nullptr);
    ~TfrmZXMain1() override;

    static constexpr int kColCount = 11;
    static constexpr int kColBiko = 8;
    static constexpr int kColSyonin = 9;
    static constexpr int kColLogin = 10;

    TZXComboBoxEditA* cboUnyoProject = nullptr;
    TZXDateEdit* dtpTeikyoDate = nullptr;
    TZXComboBoxEditA* cboSort = nullptr;
    TZXComboBoxEditA* cboSyoninKbn = nullptr;
    QPushButton* btnRefresh = nullptr;
    TZXMultiGrid* sdgRiyosyaList = nullptr;
    TZXRunSelectCtrl* spbRunSelectCtrl = nullptr;
    TZXSpeedButton* btnCareKiroku = nullptr;
    TZXSpeedButton* spbGekkanJisseki = nullptr;
    TZXSpeedButton* spbSyukkinList = nullptr;
    QPushButton* spbClose = nullptr;

    void ZXFormSetInitialize();
    void ZXFormSetLoadClassAfter();
    void cboUnyoProjectZXChange();
    void dtpTeikyoDateZXChange();
    void cboSyoninKbnZXChange();
    void btnRefreshClick();
    QString sdgRiyosyaListCellText(int ACol, int ARow, const TZLSyokuinHomonKiroku& ARecord) const;
    bool sdgRiyosyaListZXSetVisible(const TZLSyokuinHomonKiroku& ARecord) const;
    void sdgRiyosyaListZXCellDblClick(int ACol, TZLSyokuinHomonKiroku* ARecord);
    void spbRunSelectCtrlZXRunBefore(TZXRunSelectCodeName* ARunObject, bool& ACancel);
    void spbRunSelectCtrlZXRunning(TZXObject* ACurObject, QLabel* AMessage);
    void spbRunSelectCtrlZXRun(TZXRunSelectCodeName* ARunObject, bool& ACancel);
    // Run item "1": a checked staff row (level 1) gives the day's records II as its
    // child list; each record (level 2) is printed.
    void RunKiroku2(int ALevel, TZXObject* ACurObject, const TZXRunList*& AChildList, QLabel* AMessage);
    void btnCareKirokuClick();
    void spbGekkanJissekiClick();
    void spbSyukkinListClick();

    // How many rows of the last approval run could not be saved.
    int FailedRows() const { return FFailedRows; }

private:
    TZLSyokuinHomonKirokuListView* View() const;
    TZLSyokuinHomonKiroku* Selected() const;
    // The logged-in user's ranges of visit-nursing projects.
    void FillProjects();
    bool ApplyProject();
    void Reload();
    // The host's masters narrowed to the day's month.
    void NarrowMasters();
    void PreviewOrPrintList(const TZLSyokuinHomonKiroku& ARow, bool APreview);
    bool PrintSyukkinbo(const TZLSyokuinHomonKiroku& ARow, bool AShow);
    QString TemplateDir() const;
    void DrawLogin(QPainter& ACanvas, const QRect& ARect, const TZLSyokuinHomonKiroku& ARecord) const;

    std::unique_ptr<TZXText> FProjectCode;
    std::unique_ptr<TZXMultiGridChecks> FRunGrid;
    QString FRunCode;
    int FFailedRows = 0;
    const std::unique_ptr<visitapproval::TKiroku2DayPrint> FKiroku2;
    int FKiroku2ProgramType = 0;
    // The prints of one run are one print command: without a printer the print dialog
    // is asked once for the run, not once per staff member or record.
    std::optional<report::PrintCommand> FPrintCommand;
};
