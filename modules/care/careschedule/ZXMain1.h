#pragma once

// The care schedule's main screen: one day's care schedule of the residents of a
// business unit, one line per scheduled care action (start and end time, record item,
// recorded value, special note, states, recorder). Staff plan lines by dragging record
// items from the item window onto a resident's line (a one-off line at once, or the
// repeat dialog when the drag carries the repeat mark), edit times, items and values in
// place, fill a value into every line below in one step, delete lines or whole repeat
// patterns and manage a resident's repeating patterns. Every edit of a line is saved at
// once, the line and its care record in one transaction.

#include "modules/care/careschedule/CareScheduleEnv.h"

#include "framework/core/ZXIdentifiers.h"
#include "framework/forms/controls/ZXMain.h"

#include "modules/care/common/TimeSetForm.h"

#include <memory>
#include <vector>

class QColor;
class QComboBox;
class QMenu;
class QPainter;
class QPushButton;
class QRect;
class TfrmCKKomokuSel;
class TfrmInputForm;
class TfrmTimeSet;
class TfrmTransSet;
class TZXKirokuValueStateView;
class TZXStateRelationView;
class TZBCareKirokuDefultView;
class TfrmTokkiSet;
class TZBCareKirokuM;
class TZBCKKomoku;
class TZXCareScheduleCtrl;
class TZXCareScheduleExec;
class TZXComboBoxEdit;
class TZXPrinter;
class TZXReportDialogs;
class TZXReportRunner;
class TZXProgressDialog;
class TZXComboBoxEditA;
class TZXDateEdit;
class TZXDragObject;
class TZXHanyoKomokuView;
class TZXKirokuKomokuValueList;
class TZXMultiGrid;
class TZXState;
class TZXStateView;
class TZXSyokuinSel;
class TZBCareKiroku;
class TZXUnyoProject;
class TZXUnyoRoleView;
namespace carereport {
class ItemUnits;
}

class TfrmZXMain1 : public TfrmZXMain {
    Q_OBJECT
public:
    enum TColumn {
        colCheck = 0,
        colRoom,
        colName,
        colRiyoKbn,
        colStartTime,
        colEndTime,
        colSyoyoTime,
        colKomoku,
        colValue,
        colTokki,
        colState,
        colKirokusya,
        ColCount
    };
    // The run menu's codes.
    static inline const QString kRunBulkSet = QStringLiteral("1");
    static inline const QString kRunMonthList = QStringLiteral("2");
    static inline const QString kRunYearList = QStringLiteral("3");
    static inline const QString kRunRiyosyaList = QStringLiteral("4");
    static inline const QString kRunRiyosyaTokkiList = QStringLiteral("5");

    explicit TfrmZXMain1(QWidget* AParent = nullptr);
    ~TfrmZXMain1() override;

    // What the screen starts outside itself; set before it opens.
    void SetEnv(TZXCareScheduleEnv AEnv, TZBTimeSetEnv ATimeEnv);

    TZXDateEdit* dtpKijuynDate = nullptr;
    QComboBox* cboUnyoProject = nullptr;
    QWidget* pnlRoleList = nullptr;
    QComboBox* cboRoleList = nullptr;
    QWidget* pnlFloor = nullptr;
    QComboBox* cboFloor = nullptr;
    QWidget* pnlRoomGroup = nullptr;
    QComboBox* cboRoomGroup = nullptr;
    QPushButton* spbCKKomokuAdd = nullptr;
    TZXComboBoxEdit* cboKirokuKomoku = nullptr;
    TZXComboBoxEditA* cboSort = nullptr;
    TZXComboBoxEditA* cboDispNyuinRiyosya = nullptr;
    TZXSyokuinSel* selKirokusyaID = nullptr;
    TZXMultiGrid* sdgCareScheduleDayList = nullptr;
    QPushButton* spbRunSelectCtrl = nullptr;
    QMenu* popRunSelect = nullptr;
    QPushButton* spbPatternCtrl = nullptr;
    QPushButton* btnNewData = nullptr;
    QPushButton* btnDeleteData = nullptr;
    // The bulk set's progress (cancel asks first) and the printing's progress over the
    // checked residents.
    std::unique_ptr<TZXProgressDialog> dlgProgress;
    std::unique_ptr<TZXProgressDialog> dlgPrintProgress;

    // ---- what a person does ----
    void ZXFormSetInitialize();
    void ZXFormSetLoadDBBefore();
    void cboUnyoProjectZXChange(bool AByUser);
    void cboRoleListZXChange(bool AByUser);
    void cboFloorZXChange();
    void cboRoomGroupZXChange();
    void cboKirokuKomokuZXChange();
    void dtpKijuynDateZXChange();
    void sdgCareScheduleDayListZXCellMouseDown(int ACol, int ARow);
    void sdgCareScheduleDayListZXChange();
    // A drop of the dragged object at a point of the grid (the grid's own coordinates).
    void sdgCareScheduleDayListZXDragRecieve(TZXDragObject* ADragObject, const QPoint& AAt);
    void btnNewDataClick();
    void btnDeleteDataClick();
    void spbCKKomokuAddClick();
    void spbPatternCtrlClick();
    void spbRunSelectCtrlZXRun(const QString& ACode);
    // The recorder chosen (or cleared) in the selector becomes the screen's recorder.
    void selKirokusyaIDZXChange();

    // ---- what the screen shows ----
    TZXCareScheduleCtrl* Ctrl() const;
    // The line of a grid row (1 the first); none for another row.
    TZXCareScheduleExec* LineAt(int ARow) const;
    TZXCareScheduleExec* SelectedLine() const;
    // The grid row showing the line; 0 when it is not shown.
    int RowOf(const TZXCareScheduleExec* ALine) const;
    TfrmCKKomokuSel* SelectionWindow() const { return FSelWindow.get(); }
    TZBCareKirokuM* Master() const { return FMaster.get(); }
    TfrmTimeSet* TimeSet() const { return FTimeSet.get(); }
    TfrmTokkiSet* TokkiSet() const { return FTokkiSet.get(); }
    TfrmInputForm* InputForm() const { return FInputForm.get(); }
    TfrmTransSet* TransSet() const { return FTransSet.get(); }
    // The text of a cell as the grid shows it.
    QString CellText(int ACol, const TZXCareScheduleExec& ALine) const;
    // Room mode: the unit's operation type keeps rooms.
    bool IsRoomMode() const { return FRoomMode; }
    const TZXSyokuinID& Kirokusya() const { return FKirokusyaID; }
    void SetKirokusya(int ASyokuinID, const QString& AName);
    // The printer the lists go through: the screen's own unless a test gives another.
    void SetPrinter(TZXPrinter* APrinter) { FPrinterOverride = APrinter; }
    TZXPrinter& Printer() const;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void ReloadSchedule();
    // Rows grow to the item's name and to the state frames they draw.
    void FitRowHeights();
    // Saves the line as every edit does; the row is redrawn on success.
    bool SaveLine(TZXCareScheduleExec& ALine);
    void SelectLine(const TZXCareScheduleExec* ALine);
    void SelectResidentLast(const QString& ARiyosyaID);
    void FillRoomGroups();
    void LoadMaster();
    // The residents' standard values of the unit on the reference date, offered by the value popup.
    void LoadDefaults();
    void RefreshKomokuFilter();
    void SaveUserUnit();
    const TZXUnyoProject* SelectedProject() const;
    QString RoleCode() const;
    TZBCKKomoku* KomokuOf(const TZXCareScheduleExec& ALine) const;
    // The record's states the state view knows, in the record's order; the others take no place.
    std::vector<const TZXState*> ShownStates(const TZBCareKiroku& ARecord) const;
    void HidePopups();
    void ShowTimePopup(int ACol, int ARow, TZXCareScheduleExec& ALine);
    void ShowTokkiPopup(int ARow, TZXCareScheduleExec& ALine);
    // The value popup (column 8) or its recorder choice (column 11) on the line's record.
    void ShowInputPopup(int ACol, int ARow, TZXCareScheduleExec& ALine);
    void ShowTransPopup(int ARow, TZXCareScheduleExec& ALine);
    QRect CellOnScreen(int ACol, int ARow) const;
    void RunBulkSet();
    // One line below the bulk set's source: false when its save failed, which ends the run.
    bool BulkSetLine(TZXCareScheduleExec& ALine, const TZXCareScheduleExec& ASource, int ACol);
    // A key a cell popup hands back: a new line, the next cell's popup or the popups closed.
    void PopupKey(int& AKey, Qt::KeyboardModifiers AShift, int ACol, int ARow);
    // The columns whose cells open a popup; the state column only where states exist.
    std::vector<int> PopupColumns() const;
    // The line before (-1) or after (1) the line in the schedule's own list; none at its ends.
    const TZXCareScheduleExec* ListNeighbour(const TZXCareScheduleExec& ALine, int AStep) const;
    // Columns 0-3 run on over a resident's lines: no border between two of them.
    void DrawResidentGroup(QPainter& ACanvas, const QRect& ARect, const QColor& ABackground,
                           const TZXCareScheduleExec& ALine) const;
    void RunPerformanceList(const QString& ACode);
    void RunRiyosyaList(const QString& ACode);
    // The run menu's caption of the code.
    QString RunCaption(const QString& ACode) const;
    // The selected role's record-item IDs as sorted comma text; empty without a role.
    QString RoleItems() const;
    void DrawCell(QPainter& ACanvas, int ACol, int ARow, const QRect& ARect, TZXCareScheduleExec& ALine);

    TZXCareScheduleEnv FEnv;
    TZBTimeSetEnv FTimeEnv;
    std::unique_ptr<TZBCareKirokuM> FMaster;
    std::unique_ptr<TZXUnyoRoleView> FRoles;
    std::unique_ptr<TZXStateView> FStates;
    std::unique_ptr<carereport::ItemUnits> FUnits;
    std::unique_ptr<TfrmCKKomokuSel> FSelWindow;
    std::unique_ptr<TfrmTimeSet> FTimeSet;
    std::unique_ptr<TfrmTokkiSet> FTokkiSet;
    std::unique_ptr<TZXHanyoKomokuView> FHanyoKomoku;
    std::unique_ptr<TZXKirokuKomokuValueList> FEditList;
    std::unique_ptr<TfrmInputForm> FInputForm;
    std::unique_ptr<TfrmTransSet> FTransSet;
    std::unique_ptr<TZXKirokuValueStateView> FValueStates;
    std::unique_ptr<TZXStateRelationView> FRelations;
    std::unique_ptr<TZBCareKirokuDefultView> FDefults;
    // The lists print through a runner of the screen's own, with the print dialog.
    std::unique_ptr<TZXReportDialogs> FDialogs;
    std::unique_ptr<TZXReportRunner> FRunner;
    std::unique_ptr<TZXPrinter> FPrinter;
    TZXPrinter* FPrinterOverride = nullptr;
    TZXSyokuinID FKirokusyaID;
    TZXNumber FKirokuKomokuFilter;
    bool FRoomMode = false;
    bool FShowRiyoKbn = false;
    bool FSettingUp = false;
};
