#pragma once

// The case-record list of the care-record screen's case view: the case records of the
// chosen period, one row each (date, time, night-shift mark, warning, resident, text,
// recorder, states), with buttons that add, correct, copy and delete them through the
// case-record entry dialog, shown modally on a note of its own: while it is open the
// buttons start nothing, so the note being typed is never replaced. A correction or
// deletion of a closed day or time is refused. The quick entry is a dialog of its own,
// shown beside the screen.
// The state column opens the transfer popup and the warning column the warning levels;
// what they change is saved at once, the note alone in its own transaction.

#include "modules/care/carerecords/CaseKirokuEntry.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QPainter;
class QPushButton;
class TZBCaseKiroku;
class TZBCaseKirokuView;
class TZBWarningLevelView;
class TZXMultiGrid;
class TZXNumber;
class TZXStateRelationView;
class TZXStateView;
class TZXSyokuinID;
class TZXTimeRange;
class TZXUserCtrl;
class TfrmCaseKirokuSet;
class TfrmTransSet;

namespace carerecords {

enum TCaseListCol : int { clDate, clTime, clNight, clWarning, clName, clNaiyo, clKirokusya, clState, clCaseColCount };

// What the list shows besides the records; each part used only when given.
struct TCaseListMasters {
    const TZXStateView* States = nullptr;
    const TZBWarningLevelView* WarningLevels = nullptr;
    // The operation project's night-shift range; none when it has no night-shift time.
    const TZXTimeRange* NightShift = nullptr;
    // The transfer conditions the state column's popup follows.
    const TZXStateRelationView* Relations = nullptr;
    // The system users, for the nurse mark of a note's creator.
    const TZXUserCtrl* Users = nullptr;
};

// A column's width: the night-shift column only with a night-shift time, the warning
// column only when warning levels exist, the resident column hidden.
int caseListColWidth(int ACol, const TCaseListMasters& AMasters);

// The cell text; a date, time, resident or text equal to the row above (APrevious) is
// left out, the warning, recorder and states always show.
QString caseListCellText(int ACol, const TZBCaseKiroku& ARecord, const TZBCaseKiroku* APrevious,
                         const TCaseListMasters& AMasters);

// The refusal of a correction or deletion of a closed record: the day, or the date and
// time when the record has a time.
QString caseListClosedMessage(const TZBCaseKiroku& ARecord);

// Whether the note's recorder column carries the nurse mark: its creator is a system user
// whose icon is the nursing staff's (IconID 1).
bool caseListNurseMark(const TZBCaseKiroku& ARecord, const TZXUserCtrl* AUsers);

} // namespace carerecords

class TCaseKirokuListPanel : public QWidget {
    Q_OBJECT
public:
    // The screen's part in the list: the period, the proposed recorder, the closing
    // check and the keys of the saves.
    struct TEnv {
        std::function<bool(const TZXSimekiriKeys&)> IsClosed;
        carerecords::TCaseKirokuEntryKeys Keys;
        rtl::TDateTime CaseDate = 0;
        bool SingleDay = true;
        int RecorderID = 0;
        // The screen's proposed recorder; takes the recorder of each saved note.
        TZXSyokuinID* CurKirokusya = nullptr;
        std::function<rtl::TDateTime()> Now;
        // The module's transfer popup; without one the state column opens nothing.
        QPointer<TfrmTransSet> TransSet;
        // The room-group text of a note: the room group chosen on the screen, else its
        // resident's; empty without either.
        std::function<QString(const TZBCaseKiroku&)> RoomGroupText;
        // Opens the warning levels for a note's level beside the cell (screen
        // coordinates); AChanged runs when the level changed.
        std::function<void(TZXNumber* ALevelID, const QRect& ACell, std::function<void()> AChanged)> ShowWarningLevel;
        // Hides the screen's popups before the list's notes are read again.
        std::function<void()> HidePopups;
    };

    TCaseKirokuListPanel(TZBCaseKirokuView& AView, TEnv AEnv, carerecords::TCaseListMasters AMasters,
                         QWidget* AParent = nullptr);
    ~TCaseKirokuListPanel() override;

    void SetEnv(const TEnv& AEnv) { FEnv = AEnv; }
    const TEnv& Env() const { return FEnv; }
    void SetMasters(const carerecords::TCaseListMasters& AMasters) { FMasters = AMasters; }
    // Reads the view's records again and shows them.
    bool Reload();

    // A press on a cell: the state column opens the transfer popup of a note that is not
    // closed, when the module has states; the warning column opens the warning levels.
    void sdgCaseKirokuListZXCellMouseDown(Qt::MouseButton AButton, int ACol, int ARow);
    // A note changed in the grid: saved alone in its own transaction and its row redrawn;
    // a failed save is shown and the notes are read again as stored.
    bool sdgCaseKirokuListZXChange(TZBCaseKiroku& ARecord);

    // New, update, copy: the entry dialog opens modally on the note (update and copy on
    // the current row's). Delete asks, then deletes the current row's note in a
    // transaction. None of them does anything while the entry dialog is open.
    void btnNewClick();
    void btnUpdateClick();
    void btnCopyClick();
    void btnDeleteClick();
    // The quick entry: a new note of the chosen resident in its own dialog shown beside
    // the screen, which starts the next note after each save and refreshes the list. A
    // quick entry open with a changed note is only brought to the front.
    void OpenQuickEntry();
    // Closes the quick entry when it is shown; a changed note is first offered for
    // saving. False when the user keeps it open.
    bool CloseQuickEntry();

    // After the dialog saved a note or a note was deleted (the screen reloads its counts).
    std::function<void()> OnChanged;

    // The entry dialog while it is shown modally; none otherwise.
    TfrmCaseKirokuSet* EntryForm() const { return FEntry; }
    // The quick entry; none before its first opening.
    TfrmCaseKirokuSet* QuickEntryForm() const { return FQuickEntry.get(); }

    TZXMultiGrid* sdgCaseKirokuList = nullptr;
    QPushButton* btnNew = nullptr;
    QPushButton* btnUpdate = nullptr;
    QPushButton* btnCopy = nullptr;
    QPushButton* btnDelete = nullptr;

private:
    void SetUpGrid();
    TZBCaseKiroku* Current() const;
    // The closing refusal of a correction or deletion; true when it may go on.
    bool MayChange(const TZBCaseKiroku& ARecord) const;
    std::unique_ptr<TfrmCaseKirokuSet> MakeEntryForm() const;
    void OpenEntry(TfrmCaseKirokuSet& AForm, TZBCaseKiroku& ARecord, int AShowMode, bool AQuick);
    // Shows the entry dialog modally on the note; the list is read again when it saved.
    void EditModally(std::unique_ptr<TZBCaseKiroku> ARecord, int AShowMode);
    // A note for the entry dialog; the transfer popup on another note is closed first.
    std::unique_ptr<TZBCaseKiroku> StartEditing();
    // A new note of the case view's resident and key.
    std::unique_ptr<TZBCaseKiroku> NewNote();
    void HideTransfer();
    TZXSimekiriKeys ClosingKeys(const TZBCaseKiroku& ARecord) const;
    QRect CellOnScreen(int ACol, int ARow) const;
    void FitRowHeights();
    void DrawRecorder(QPainter& ACanvas, const QRect& ARect, const TZBCaseKiroku& ARecord) const;

    TZBCaseKirokuView& FView;
    TEnv FEnv;
    carerecords::TCaseListMasters FMasters;
    // The modal entry dialog while shown.
    TfrmCaseKirokuSet* FEntry = nullptr;
    // The quick entry's note, then the quick entry, which is destroyed first.
    std::unique_ptr<TZBCaseKiroku> FQuickRecord;
    std::unique_ptr<TfrmCaseKirokuSet> FQuickEntry;
};
