#pragma once

// The care-record module's main screen: the day's care of the residents of one of the
// user's responsibility ranges, recorded cell by cell. The top bar chooses the range,
// the role and the view; the side panel the item; the record grid shows the day's
// residents against that item, and every cell opens its popup, every change saved at
// once: a value's states and destinations follow the project's rules, its warning level
// the project's warnings. The standard view shows the residents against one item, the
// real-time view the residents and the items of a record set against the day's hours and
// the exact times recorded; the other views show an empty grid until they are built.

#include "framework/forms/controls/ZXMain.h"

#include "modules/care/carerecords/KirokuDateEdit.h"
#include "modules/care/carerecords/PopupKeys.h"
#include "modules/care/common/TransSetForm.h"
#include "modules/care/common/TimeSetForm.h"
#include "modules/care/common/TokkiSetForm.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/forms/textgrid/ZXInputForm.h"

#include <QPixmap>
#include <QString>
#include <QStyle>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QMenu;
class QPainter;
class QRect;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;
class QTreeWidget;
class QToolButton;
class TfrmInputForm;
class TfrmTimeSet;
class TfrmTokkiSet;
class TfrmTransSet;
class TfrmZXWarningLevel;
class TObject;
class TZXReadTogether;
class TZBWarningLevelView;
namespace carereport {
class ItemUnits;
}
namespace carerecords {
struct TStandardValueOptions;
}
class TZBWarningManageCtrl;
class TZXKirokuValueStateView;
class TZXOpenKey;
class TZXPrinter;
class TZXReportDialogs;
class TZXReportRunner;
class TZXStateRelationView;
class TZXStateView;
class TZXUnyoReport;
class TCaseKirokuListPanel;
class TCasePeriodPanel;
class TZBCaseKirokuKanriView;
class TZBCareKiroku;
class TZBCaseKirokuView;
class TZBCareKirokuDefultView;
class TZBCareKirokuPTN;
class TZBCareKirokuPTNView;
class TZBCKTaisyosyaKomokuView;
class TZBDipTimeListView;
class TZBCareKirokuM;
class TZBCareKirokuView;
class TZBCKKomoku;
class TZBCKKomokuBunruiView;
class TZBCKScheduleKiroku;
class TZBCKScheduleView;
class TZBTimeInfoView;
class TZXList;
class TZBDispCKKomoku;
class TZBDispCKKomokuView;
class TZBRiyoRireki;
class TZXHanyoKomokuListNaiyo;
class TZXStringDataGrid;
class TZBDispCKRiyosyaView;
class TfrmGraph;
class TZXShowParam;
class TZBDipTime;
class TZBDispRiyosya;
class TZBRiyoRirekiView;
class TZXHanyoKomokuView;
class TZXKirokuKomokuValueList;
class TZXMultiGrid;
class TZXTantoRange;
class TZXUnyoProject;
class TZXUnyoRoleView;

// What the screen starts outside itself; a test puts its own in.
struct TZBCareScreenEnv {
    // Shows form 0 of the warning-management module for the key; false when that
    // module is not installed.
    std::function<bool(const TZXOpenKey& AKey)> RunWarningModule;
    // Starts the program of an operation task (the host's current resident set first).
    std::function<void(int AUnyoGroupID, int AUnyoGyomuID, int AUnyoProjectID)> RunUnyoProgram;
    // The picture of a resource (the pictures a choice list's entries may show); none for
    // an unknown resource.
    std::function<QPixmap(int AResourceID)> ResourcePicture;

    static TZBCareScreenEnv FromHost();
};

class TfrmCareKirokuKomokuView : public TfrmZXMain {
    Q_OBJECT
public:
    // The columns of the standard view's record grid.
    enum TRiyosyaColumn {
        colRoom = 0,
        colName = 1,
        colRiyoKbn = 2,
        colStandard = 3,
        colWarning = 4,
        colTime = 5,
        colValue = 6,
        colTokki = 7,
        colState = 8,
        colKirokusya = 9,
        RiyosyaColCount = 10
    };

    // The columns of the room-group view's grid.
    enum TRoomGroupColumn { rcTime, rcKomoku, rcWarning, rcValue, rcTokki, rcState, rcKirokusya, RoomGroupColCount };
    // The columns of the per-resident view's target list and record list.
    enum TTargetColumn { tcRoom, tcName, tcRiyoKbn, tcSex, tcCount, TargetColCount };
    enum TKomokuColumn {
        kcBunrui,
        kcKomoku,
        kcStandard,
        kcWarning,
        kcTime,
        kcValue,
        kcTokki,
        kcState,
        kcKirokusya,
        KomokuColCount
    };

    explicit TfrmCareKirokuKomokuView(QWidget* AParent = nullptr);
    ~TfrmCareKirokuKomokuView() override;

    // ---- top bar ----
    QComboBox* cboRole = nullptr;
    QWidget* pnlRoleList = nullptr;
    QComboBox* cboRoleList = nullptr;
    QToolButton* tbtnKaiso = nullptr;
    QToolButton* tbtnRiyosyaList = nullptr;
    QToolButton* btnRealTime = nullptr;
    QToolButton* btnCaseKiroku = nullptr;
    QToolButton* btnRoomGroup = nullptr;
    // Lists the day's records of residents who do not use the project that day.
    QPushButton* btnKirokuGai = nullptr;
    QPushButton* btnUpdate = nullptr;
    // ---- side panel ----
    QWidget* pnlSideContena = nullptr;
    // The item pages: the item list (tsKirokuKomoku) and the schedule page (tsSchedule)
    // whose chosen schedule's entries choose the item.
    QTabWidget* pctrlKirokuKomoku = nullptr;
    // The item list's columns: the item's classification and its name.
    enum TKomokuListCol { klBunrui = 0, klName = 1 };
    QTreeWidget* sdgCKKomokuList = nullptr;
    QComboBox* cboSchedule = nullptr;
    // The schedule list's columns: the entry's time and its item's name.
    enum TScheduleListCol { slTime = 0, slName = 1 };
    QTreeWidget* sdgScheduleList = nullptr;
    QListWidget* lstRoomGroup = nullptr;
    // The record sets ("ケア記録セット") of the real-time view.
    QListWidget* sdgCareKirokuPTNList = nullptr;
    // The sort order: kana (rbSortKana) or room (rbSortRoom), offered where rooms are kept.
    QWidget* pnlSort = nullptr;
    QRadioButton* rbSortKana = nullptr;
    QRadioButton* rbSortRoom = nullptr;
    // ---- record header and grids ----
    QPushButton* btnFixedTime = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnOK = nullptr;
    TZBKirokuDateEdit* dtpKirokuDate = nullptr;
    QLabel* lblKirokuTaisyoName = nullptr;
    QWidget* pnlCareKirokuMsg = nullptr;
    QLabel* lblCareKirokuMsg = nullptr;
    QStackedWidget* pnlGrids = nullptr;
    TZXMultiGrid* sdgCareKirokuRiyosyaList = nullptr;
    // The real-time view: four fixed columns, then one per hour of the day and one per
    // exact time recorded.
    TZXMultiGrid* sdgCareKirokuTimeList = nullptr;
    QPushButton* btnNewTime = nullptr;
    // The real-time view's day moves and the jump to the current time.
    QWidget* pnlKijunDateTime = nullptr;
    QPushButton* btnPrevDay = nullptr;
    QPushButton* btnNextDay = nullptr;
    QPushButton* btnNow = nullptr;
    // The case view: the case records of the chosen resident (or of none) in the period
    // chosen above them, beside the target list with each resident's count.
    QWidget* pnlCaseView = nullptr;
    TCasePeriodPanel* pnlCasePeriod = nullptr;
    TCaseKirokuListPanel* pnlCaseKiroku = nullptr;
    QMenu* popMenuTime = nullptr;
    // The per-resident view: the day's residents, and the chosen resident's records of
    // every item ("記録済のみ表示" where the screen was opened for one resident).
    QWidget* pnlRiyosyaView = nullptr;
    TZXMultiGrid* sdgKirokuTaisyosyaList = nullptr;
    TZXMultiGrid* sdgCareKirokuList = nullptr;
    QCheckBox* chkKirokuZumiOnly = nullptr;
    // The room-group view: the entries of the schedule chosen in cboScheduleRoomGroup,
    // recorded for the room group chosen in lstRoomGroup.
    QWidget* pnlRoomGroupView = nullptr;
    QComboBox* cboScheduleRoomGroup = nullptr;
    TZXMultiGrid* sdgCareKirokuRoomGroup = nullptr;
    // ---- bottom bar ----
    QPushButton* btnDeleteData = nullptr;
    QPushButton* btnNewData = nullptr;
    // The case view's quick entry of notes.
    QPushButton* btnCaseKirokuJyoji = nullptr;
    QPushButton* spbSyorMenu = nullptr;
    QMenu* popMenu = nullptr;
    QAction* chkDefaultValue = nullptr;
    QAction* spbDefaultAllSet = nullptr;
    QAction* memKaigoKihon = nullptr;
    QAction* spbAllClear = nullptr;
    QAction* memAllCellSet = nullptr;
    QAction* memWarningCtrl = nullptr;
    // The report menu: one item per report the project registers for the screen.
    QPushButton* btnPreview2 = nullptr;
    QMenu* pumPreview = nullptr;
    // Opens the record-history screen (form 1 of the module) beside this one, on the
    // current range, resident and role and the screen's record view; one screen, shown
    // again by a further press.
    QPushButton* spdGraphDisp = nullptr;
    TfrmGraph* Graph() const { return FGraph.get(); }

    // ---- what a person does ----
    void ZXFormSetInitialize();
    void ZXFormSetLoadClassAfter();
    void cboRoleZXChange();
    void cboRoleListZXChange();
    void lstRoomGroupZXChange();
    void tbtnKaisoClick();
    void dtpKirokuDateZXChange();
    void sdgCKKomokuListClick();
    void cboScheduleZXChange();
    // A schedule entry chosen: its item (when still in the master) is the standard view's.
    void sdgScheduleListClick();
    // The record set chosen: the real-time view reloads and the current hour's column
    // becomes the current column.
    void sdgCareKirokuPTNListClick();
    // Offers the ten-minute marks and the plain column of the current column's hour.
    void btnNewTimeClick();
    // "<< 前日" (-1) and "翌日 >>" (1): the day before or after at the same time of day.
    void btnNextDayClick(int ADays);
    // "現在時刻へ": today, with the column of the current time current and leftmost.
    void btnNowClick();
    // Minutes of the day, -1 the plain column of the current column's hour.
    void TimeMenuClick(int AMinutes);
    // A press on a time cell of the real-time view: the latest record of the cell's span
    // is opened in the value popup, a new one made when there is none (with the column's
    // time in a timed column, without a time in an hourly one).
    void sdgCareKirokuTimeListZXCellMouseDown(int ACol, int ARow);
    // A resident chosen in the per-resident view: the resident's records of the day are listed.
    void sdgKirokuTaisyosyaListSelect(TZBRiyoRireki* AResident);
    // A press on a record cell of the per-resident view: as in the standard view, for the row's item.
    void sdgCareKirokuListZXCellMouseDown(int ACol, int ARow);
    void cboScheduleRoomGroupZXChange();
    // A press on a record cell of the room-group view: the room group's record of the
    // entry's item and time, made when missing; nothing without a room group.
    void sdgCareKirokuRoomGroupZXCellMouseDown(int ACol, int ARow);
    void rgSortZXChange();
    // The target list of the per-resident and case views in the chosen order.
    void SortTargetRows();
    // A press on a cell of the standard view's grid: the row's record is made when
    // missing and the popup of the column opens.
    void sdgCareKirokuRiyosyaListZXCellMouseDown(int ACol, int ARow);
    void btnNewDataClick();
    void btnDeleteDataClick();
    void btnFixedTimeClick();
    // OK saves every changed record of the day, each in its own transaction; cancel
    // reloads the records as stored. Both ask first.
    void btnOKClick();
    void btnCancelClick();
    // The out-of-scope records of the range's project on the record date, in their dialog.
    void btnKirokuGaiClick();
    // Sets the processing menu's items for the current view and cell.
    void UpdateSyorMenu();
    void spbSyorMenuClick();
    void spbDefaultAllSetClick();
    void spbAllClearClick();
    void memAllCellSetClick();
    void memKaigoKihonClick();
    void memWarningCtrlClick();
    void btnPreview2Click();
    void spdGraphDispClick();
    // Shows the report items of the group and project that suit the current view.
    void SetPreviewMenuVisible(int AUnyoGroupID, int AUnyoProjectID);
    void PreviewMenuClick(const TZXUnyoReport& AReport);

    TZBCareScreenEnv Env = TZBCareScreenEnv::FromHost();
    // The printer the report menu prints with; a test gives its own.
    void SetPrinter(TZXPrinter* APrinter) { FPrinterOverride = APrinter; }
    TZXPrinter& Printer() const;

    // ---- state the tests and the commands read ----
    TZBCareKirokuView* View() const;
    TZBDispCKRiyosyaView* RiyosyaRows() const { return FRiyosyaRows.get(); }
    TZBRiyoRirekiView* Residents() const { return FResidents.get(); }
    TZBCareKirokuM* KomokuMaster() const { return FKomokuMaster.get(); }
    // The range chosen in cboRole, or none.
    TZXTantoRange* SelectedRange() const;
    // The chosen range's operation project in the host's tree, or none.
    TZXUnyoProject* SelectedProject() const;
    // The item of the standard view, or none.
    TZBCKKomoku* SelKomoku() const { return FSelKomoku; }
    TZBCareKirokuPTN* SelPattern() const { return FSelPattern; }
    TZBCKTaisyosyaKomokuView* TimeRows() const { return FTimeRows.get(); }
    TZBDipTimeListView* DipTimes() const { return FDipTimes.get(); }
    TZBDispCKKomokuView* KomokuRows() const { return FKomokuRows.get(); }
    TZBCareKiroku* RecordOfKomokuRow(const TZBDispCKKomoku& ARow) const;
    // The room group chosen in lstRoomGroup; 0 none.
    int GetSelRoomGroupID() const;
    TfrmTimeSet* TimeSet() const { return FTimeSet.get(); }
    TfrmTokkiSet* TokkiSet() const { return FTokkiSet.get(); }
    TfrmInputForm* InputForm() const { return FInputForm.get(); }
    TfrmTransSet* TransSet() const { return FTransSet.get(); }
    TfrmZXWarningLevel* WarningLevelForm() const { return FWarningLevelForm.get(); }
    TZXStateView* States() const { return FStates.get(); }
    TZBWarningLevelView* WarningLevels() const { return FWarningLevels.get(); }
    TZBWarningManageCtrl* WarningManage() const { return FWarningManage.get(); }
    TZBCareKirokuDefultView* Defults() const { return FDefults.get(); }
    // The report entry of each item of pumPreview, in menu order.
    const std::vector<std::pair<QAction*, const TZXUnyoReport*>>& PreviewItems() const { return FPreviewItems; }
    const TZXTime& FixedTime() const { return FFixedTime; }
    bool IsTimeFixed() const { return FIsTimeFixed; }
    int SortKind() const { return FSortKind; }
    // The record of a grid row, or none.
    TZBCareKiroku* RecordOfRow(int ARow) const;

protected:
    bool doCloseQuery() override;

private:
    void BuildLayout();
    void BuildTimeList();
    void BuildRiyosyaView();
    // The per-resident view shown: the day's residents loaded, the chosen one's records listed.
    void ShowRiyosyaView();
    void LoadRiyosyaRecordsBefore();
    void SelectInitialRiyosya();
    const TZBCKKomoku* ItemOfKomokuRow(const TZBDispCKKomoku& ARow) const;
    bool KomokuRowShown(const TZBDispCKKomoku& ARow) const;
    // The chosen resident's standard values into the shown item rows without a value,
    // each saved at once.
    void ApplyResidentStandardValues(const carerecords::TStandardValueOptions& AOptions);
    QString BunruiName(int ACKBunruiID) const;
    // The classifications of the items the item master holds, built from its items as
    // just read rather than by reading them again.
    void BuildBunrui();
    const TZXHanyoKomokuListNaiyo* PictureEntry(const TZBCKKomoku& AItem, const TZBCareKiroku& ARecord) const;
    void KomokuCellText(int ACol, TObject* AObject, QString& AText) const;
    void DrawKomokuCell(QPainter& APainter, int ACol, int ARow, const QRect& ARect, TObject* AObject);
    // The category blocks: a line above a new category, and no line inside a category's
    // (and an item's) cells.
    void DrawKomokuBlock(TZXMultiGrid& AMulti, TZXStringDataGrid& AGrid, QPainter& ACanvas, int ACol, int ARow,
                         const QRect& ARect, TObject* AObject, QStyle::State AState) const;
    void KomokuRecordChanged(TZBDispCKKomoku& ARow, TZBCareKiroku& ARecord, int AColumn);
    QWidget* BuildItemPages();
    // Marks the range's hidden items without records on the record date (V_IsNotDisp).
    void SetNoKirokuFlag();
    // The range's resident items of the master into sdgCKKomokuList, the chosen one kept.
    void FillKomokuList();
    void FillKomokuList(int ASelectedID);
    bool IsSchedulePage() const;
    // The range's schedules into cboSchedule, the chosen one kept; its entries listed.
    // The standard schedules of the range into the schedule list; ARead: loaded already.
    void LoadScheduleList(bool ARead = false);
    void FillScheduleEntries();
    // The chosen entry's time ("hhnn") on the schedule page: a new record's time.
    QString ScheduleTime() const;
    void BuildRoomGroupView();
    void ShowRoomGroupView();
    void LoadRoomGroupRecordsBefore();
    const TZBCKKomoku* ItemOfEntry(const TZBCKScheduleKiroku& AEntry) const;
    // The entry's time "hh:mm" from its hour slot.
    QString EntryTime(const TZBCKScheduleKiroku& AEntry) const;
    TZBCareKiroku* RecordOfEntry(const TZBCKScheduleKiroku& AEntry) const;
    void RoomGroupCellText(int ACol, TObject* AObject, QString& AText) const;
    void RoomGroupRecordChanged(TZBCareKiroku& ARecord, int AColumn);
    // The range's record sets into sdgCareKirokuPTNList, the chosen one kept when listed.
    // The range's patterns among the reads given (the list emptied now); false without a
    // range. FillPatternList lists them once read.
    bool AddPatternsTo(TZXReadTogether& AReads);
    void FillPatternList();
    void LoadTimeListBefore();
    void TimeListCellText(int ACol, TObject* AObject, QString& AText) const;
    void DrawTimeListCell(QPainter& APainter, int ACol, int ARow, const QRect& ARect, TObject* AObject);
    void SelectTimeColumn(const TZBDipTime* AColumn);
    // The column holding the reference date-time becomes the current one.
    void SelectReferenceColumn();
    // The hour of the real-time view's current column; -1 when it is no time column.
    int CurrentTimeColumnHour() const;
    // The latest record of the real-time view's current cell (its row's resident and
    // item in the span of its time column); none on a fixed column or an empty cell.
    TZBCareKiroku* CurrentTimeListRecord() const;
    // The usage kinds of the chosen project's operation type.
    int UsageKindCount() const;
    // After a popup changed a record of the real-time view: the change protocol, then
    // the column of the record's time, added when missing, becomes the current column.
    void TimedRecordChanged(TZBCareKiroku& ARecord, const TZBCKKomoku& AItem);
    // The links of a record's value, time and special-note popups below the cell.
    TZXInputLink InputLinkFor(TZBCareKiroku& ARecord, const TZBCKKomoku& AItem, const QRect& ACell,
                              const std::function<void(QWidget*)>& AChanged);
    TZXTimeLink TimeLinkFor(TZBCareKiroku& ARecord, const QRect& ACell,
                            const std::function<void(QWidget*)>& AChanged) const;
    TZBLockLinkTokki TokkiLinkFor(TZBCareKiroku& ARecord, const QRect& ACell,
                                  const std::function<void(QWidget*)>& AChanged) const;
    TZXTransLink TransLinkFor(TZBCareKiroku& ARecord, const QRect& ACell,
                              const std::function<void(QWidget*)>& AChanged) const;
    // The popups of the cell clicked last, so that a popup's "next" key opens the next one.
    struct TCellOpeners {
        std::function<void()> Time;
        std::function<void()> Tokki;
        std::function<void()> Trans;
    };
    // A key a cell's popup hands back to its grid: the keypad's plus adds a record line,
    // Enter and the arrows move to another cell and open its popup (Enter after the last
    // cell closes it), the "next" key opens the cell's next popup.
    void PopupKeyDown(TZXMultiGrid& AGrid, int& AKey, Qt::KeyboardModifiers AShift, carerecords::TCellPopup AFrom);
    // The time, note and destination popups of a record's cell, each handing its keys back
    // to the grid; ABeforeTime runs before the time popup opens.
    TCellOpeners CellOpenersFor(TZXMultiGrid& AGrid, TZBCareKiroku& ARecord, const QRect& ACell,
                                const std::function<void(QWidget*)>& AChanged,
                                const std::function<void()>& ABeforeTime = {});
    // The value popup's buttons: 転送 (with states), 特記 and the time, and its keys.
    void SetCellButtons(TZXInputLink& ALink, TZXMultiGrid& AGrid, const TCellOpeners& AOpeners);
    void ShowInputOrRecorder(TZXStringDataGrid& AGrid, const TZXInputLink& ALink, bool ARecorder);
    // A record's field as the record grids write it.
    enum class TRecordField { Warning, Time, Value, Tokki, State, Kirokusya };
    QString RecordFieldText(TRecordField AField, const TZBCareKiroku& ARecord, const TZBCKKomoku* AItem) const;
    bool RangeShown(const TZXTantoRange& ARange) const;
    void LoadRecordsBefore();
    // The day before's records of the view's conditions, for the tallies of a
    // previous-day item.
    void LoadPrevDayRecords();
    // The record view's conditions emptied before a view sets its own.
    void ResetRecordConditions();
    void RefreshRecordGrid();
    // Rows holding many states grow to show all their marks.
    void FitRowHeights();
    void DrawCellMarks(QPainter& APainter, int ACol, const QRect& ARect, TObject* AObject) const;
    // The transfer conditions and value-state rules of the range (unless the opening read
    // them for it) and its warning levels and rules, among the reads given.
    void AddRulesAndWarningsTo(TZXReadTogether& AReads);
    void BuildPreviewMenu();
    // With a role chosen, its item IDs as one sorted comma text; nothing without a role.
    QStringList RoleItems() const;
    // The room-group entry of the chosen room group, or none.
    TObject* SelRoomGroupEntry() const;
    void ShowWarningLevel(TZBDispRiyosya& ARow, TZBCareKiroku& ARecord, const QRect& ACell);
    void ShowWarningLevelFor(TZBCareKiroku& ARecord, const QRect& ACell, const std::function<void()>& AChanged);
    void ShowWarningLevelFor(TZXNumber* AWarningLevelID, const QRect& ACell, const std::function<void()>& AChanged);
    void ShowTransSet(TZBDispRiyosya& ARow, TZBCareKiroku& ARecord, const QRect& ACell);
    void CellText(int ACol, TObject* AObject, QString& AText) const;
    // The resident's tally of the item as the name cell's second line, empty without one.
    QString TallyText(const TZBDispRiyosya& ARow) const;
    // The resident's tally of the item, "(前日:" for the day before; the real-time view
    // writes a sum with thousands separators (AGrouped).
    QString TallyText(const TZBCKKomoku* AItem, const QString& ARiyosyaID, bool AGrouped) const;
    bool RowShown(const TZBDispRiyosya& ARow) const;
    // The 1-based position of the row's resident among the residents shown.
    int ResidentNumber(const TZBDispRiyosya& ARow) const;
    // With a role chosen, the recorder choice is narrowed to the staff of the role.
    void NarrowStaffToRole();
    // Whether the next display row is another row of the same resident.
    bool ContinuesBelow(const TObject* ARow) const;
    void RecordChanged(TZBDispRiyosya& ARow, TZBCareKiroku& ARecord, int AColumn);
    TZXSimekiriKeys SimekiriKeys(const TZBCareKiroku& ARecord) const;
    // The room group handed to the cell popups and the closing check: the one chosen in
    // the room-group list, else the selected resident's when the list offers several.
    int PopupRoomGroupID() const;
    bool IsClosed(const TZBCareKiroku& ARecord) const;
    // The closing deadline of a record at a time ("hhnn").
    std::function<bool(const TZBCareKiroku&, const QString&)> ClosedAt() const;
    void UpdateDateBanner();
    // The range's group and project and the role as the user's last ones, saved.
    void StoreLastRange();
    void HidePopups();
    int ParamFlag() const;
    // Whether the chosen project's operation type keeps rooms.
    bool IsRoomManagement() const;

    TZBTimeSetEnv FEnv;
    std::unique_ptr<TZBRiyoRirekiView> FResidents;
    std::unique_ptr<TZBDispCKRiyosyaView> FRiyosyaRows;
    std::unique_ptr<TZBCareKirokuM> FKomokuMaster;
    std::unique_ptr<TZBCareKirokuDefultView> FDefults;
    std::unique_ptr<TZBCareKirokuPTNView> FPatterns;
    std::unique_ptr<TZBCKTaisyosyaKomokuView> FTimeRows;
    std::unique_ptr<TZBDipTimeListView> FDipTimes;
    std::unique_ptr<TZBDispCKKomokuView> FKomokuRows;
    std::unique_ptr<TZBCKKomokuBunruiView> FBunrui;
    // The resident chosen in the per-resident view, a row of FResidents; none.
    TZBRiyoRireki* FSelRiyosya = nullptr;
    // The schedules of the room-group view and of the standard view's schedule page.
    std::unique_ptr<TZBCKScheduleView> FSchedules;
    std::unique_ptr<TZBCKScheduleView> FStdSchedules;
    TZBCKScheduleKiroku* FSelScheduleEntry = nullptr;
    std::unique_ptr<TZBTimeInfoView> FTimeInfo;
    // The chosen schedule's entries, held by FSchedules.
    std::unique_ptr<TZXList> FRoomGroupEntries;
    std::unique_ptr<TZXHanyoKomokuView> FHanyoKomoku;
    std::unique_ptr<TZXUnyoRoleView> FRoles;
    std::unique_ptr<TZXKirokuKomokuValueList> FEditList;
    std::unique_ptr<TfrmTimeSet> FTimeSet;
    std::unique_ptr<TfrmTokkiSet> FTokkiSet;
    std::unique_ptr<TfrmInputForm> FInputForm;
    std::unique_ptr<carereport::ItemUnits> FUnits;
    std::unique_ptr<TZXStateView> FStates;
    std::unique_ptr<TZXStateRelationView> FRelations;
    std::unique_ptr<TZXKirokuValueStateView> FValueStates;
    std::unique_ptr<TZBWarningLevelView> FWarningLevels;
    std::unique_ptr<TZBWarningManageCtrl> FWarningManage;
    std::unique_ptr<TfrmTransSet> FTransSet;
    std::unique_ptr<TZXShowParam> FGraphShowParam;
    std::unique_ptr<TfrmGraph> FGraph;
    std::unique_ptr<TfrmZXWarningLevel> FWarningLevelForm;
    std::unique_ptr<TZXReportDialogs> FDialogs;
    std::unique_ptr<TZXReportRunner> FRunner;
    std::unique_ptr<TZXPrinter> FPrinter;
    TZXPrinter* FPrinterOverride = nullptr;
    std::vector<std::pair<QAction*, const TZXUnyoReport*>> FPreviewItems;
    TZXTime FFixedTime;
    TCellOpeners FCellOpeners;
    // The recorder a new record is proposed: the user's staff code at start, then the
    // recorder of the record saved last.
    TZXSyokuinID FCurKirokusyaID;
    QButtonGroup* FViewButtons = nullptr;
    TZBCKKomoku* FSelKomoku = nullptr;
    TZBCareKirokuPTN* FSelPattern = nullptr;
    bool FIsTimeFixed = false;
    bool FSettingUp = true;
    bool FRestoring = false;
    // While the screen opens: the transfer conditions and value-state rules were read
    // for the open key, which the first range's load need not read again.
    bool FRulesReadAtOpening = false;
    // The standard values and schedules of the range were read with its roles, for the
    // standard view shown next.
    bool FStandardReadAhead = false;
    // The pattern chosen before the patterns were read again.
    int FSelectedPatternID = 0;
    int FSortKind = 0;
    int FOpenProjectID = 0;
    // The resident chosen last (padded ID): a reload selects that resident's first row.
    QString FInitRiyosyaID;
    std::unique_ptr<TZBCaseKirokuView> FCaseView;
    std::unique_ptr<TZBCaseKirokuKanriView> FCaseCounts;
    // Shows the case view: the target residents with their counts of the period.
    void ShowCaseKiroku();
    // The target residents of the period with their counts; the resident chosen before
    // is chosen again.
    void LoadCaseTargets();
    // The chosen target's case records of the period; none without a chosen target.
    void LoadCaseKiroku();
    // The counts per resident of the period, shown in the target list.
    void LoadCaseCounts();
};
