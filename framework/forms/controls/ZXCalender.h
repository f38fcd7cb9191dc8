#pragma once

// The month calendar: one month as seven weekday columns by six week rows
// under a row of weekday names, with the schedule records (TZXTimeData) of a
// linked list placed in the cells of their dates. A cell shows its day number
// in a circle, a header text, background texts, a detail text and a footer
// bar; when several records fall on one day, a page box ("2/3") whose press
// pages through them. Screens decide every text of a cell through OnZXDaySet.
// The new and delete buttons add a record for the current day and remove the
// record the current cell shows, and with ZXGridTypes also save or delete it
// in the database, each in a transaction of its own.

#include "framework/core/ZXConst.h"
#include "framework/forms/ZXButtonAlign.h"
#include "framework/forms/ZXRecordEditing.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "platform/rtl/DateTime.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <vector>

class TZXDate;
class TZXStringDataGrid;
class TZXData;
class TZXShowParam;
class TZXTimeData;
class TZXTimeList;

enum TZXCalenderButton : quint8 { cbNew, cbUpd, cbCopy, cbDel };
using TZXCalenderButtons = std::set<TZXCalenderButton>;
// What one cell of the calendar shows.
struct TZXDaySet {
    int Col = 0;
    int Row = 0;
    // Day of the month; -1 for the weekday row and for cells outside the month.
    int Day = -1;
    TZXWeekDay WeekDay = wdMon;
    rtl::TDateTime DateTime = 0;
    QString HeaderText;
    QString BackGroundText;
    QString DetailText;
    QString FooterText;
    QString HintText;
    // The record the cell shows now (not owned); none when no visible record
    // falls on the date.
    TZXTimeData* ZXTimeData = nullptr;
};

struct TZXCellColorSet {
    QColor FixSunDay{0xFF, 0xC4, 0xE1};
    QColor FixSaturday{0x93, 0xC9, 0xFF};
    QColor FixNormal{0xDF, 0xFF, 0xFF};
    QColor Normal{0xFF, 0xFF, 0xF4};
    QColor OutOfDay{0xFF, 0xFF, 0xE1};
    QColor StatusBar{0xEC, 0xFF, 0xEC};
    QColor Day{0xE1, 0xE1, 0xFF};
    QColor Today{0xFF, 0xDF, 0xEF};
    QColor Frame{0xF0, 0xF0, 0xF0};
    QColor Page{0xFF, 0xDD, 0xDD};
};

struct TZXCellSizeSet {
    int FixHeight = 30;
    int Width = 120;
    int Height = 100;
    int HeaderHeight = 23;
    int FooterHeight = 20;
    int PageWidth = 30;
};

struct TZXFontSet {
    QFont FixText;
    QFont HeaderDay;
    QFont HeaderText;
    QFont DetailText;
    QFont FooterText;
    QFont FooterPage;
    QFont BackGroundText;
    QColor FixTextColor{0x69, 0x69, 0x69};
    QColor HeaderDayColor{0x69, 0x69, 0x69};
    QColor HeaderTextColor{0xFF, 0x80, 0x80};
    QColor DetailTextColor{0x69, 0x69, 0x69};
    QColor FooterTextColor{0x69, 0x69, 0x69};
    QColor FooterPageColor{0x69, 0x69, 0x69};
    QColor BackGroundTextColor{0xFF, 0xDF, 0xEF};
};

class TZXCalender : public QWidget {
    Q_OBJECT
public:
    using TDaySetEvent = std::function<void(TZXStringDataGrid& grid, rtl::TDateTime DateTime, int Day,
                                            TZXWeekDay WeekDay, int Col, int Row, TZXTimeData* ZXTimeData,
                                            QString& HeaderText, QString& BackGroundText, QString& DetailText,
                                            QString& FooterText, QString& HintText)>;
    using TMouseDownEvent = std::function<void(TZXStringDataGrid& grid, TZXDaySet* AZXDaySet)>;
    using TSetVisibleEvent = std::function<void(TZXStringDataGrid& grid, TZXTimeData* record, bool& Visible)>;
    // The show parameter is the one the edit form is shown with: a handler may add to it.
    using TBtnClickBeforeEvent = std::function<void(TZXButton& sender, TZXCalenderButton button, TZXTimeData* object,
                                                    TZXShowParam& param, bool& ACancel)>;
    using TBtnClickAfterEvent = std::function<void(TZXButton& sender, TZXCalenderButton button, TZXTimeData* object,
                                                   TZXShowParam& param, bool& AChanged)>;
    using TGridDblClickEvent = std::function<void(TZXStringDataGrid& grid, bool& ACancel)>;

    // The database work of the buttons.
    enum TZXGridType : quint8 { gtDBLoad, gtDBSave, gtDBDelete };
    using TZXGridTypes = std::set<TZXGridType>;

    explicit TZXCalender(QWidget* parent = nullptr);
    ~TZXCalender() override;

    TZXGridTypes ZXGridTypes;

    // Links the screen's month date and record list (both stay the screen's) and the
    // form the buttons open for a record (none: no form is shown); nothing is loaded.
    void ZXAssign(TZXDate* AMonthDate, TZXTimeList* AList, TZXEditFormClass AEditFormClass = {});
    // Rebuilds every cell from the list (see the class comment).
    void ZXLoadFromClass();
    // The month shown (its year and month count); writing it reloads.
    rtl::TDateTime ZXSelMonth() const { return m_selMonth; }
    void SetZXSelMonth(rtl::TDateTime month);
    // Makes the cell of the date the grid's current cell; nothing when none has it.
    void SelectDate(rtl::TDateTime ADate);
    // Refreshes every cell column by column up to the date's cell, and makes it current.
    void MoveToDate(rtl::TDateTime ADate);
    // False with an empty linked list (after the required-selection warning
    // naming ZXCaption unless silent); true without a list or with records.
    bool CheckNull(bool ASilent);
    // The name of the calendar in messages.
    QString ZXCaption;

    TZXWeekDay ZXStartWeekDay() const { return m_columnWeekDays[0]; }
    void SetZXStartWeekDay(TZXWeekDay day);
    TZXWeekDay ColumnWeekDay(int col) const { return m_columnWeekDays[size_t(col)]; }
    QString ZXTodayText() const { return m_todayText; }
    void SetZXTodayText(const QString& text);
    bool ZXDrawSelect = false;
    TZXCalenderButtons ZXCalenderButtons() const { return m_buttonsShown; }
    void SetZXCalenderButtons(const TZXCalenderButtons& buttons);
    TButtonAlign ZXButtonAlign() const { return m_buttonAlign; }
    void SetZXButtonAlign(TButtonAlign align);

    TZXCellColorSet& ZXCellColorSet() { return m_colors; }
    TZXCellSizeSet& ZXCellSizeSet() { return m_sizes; }
    TZXFontSet& ZXFontSet() { return m_fonts; }

    TDaySetEvent OnZXDaySet;
    TMouseDownEvent OnZXMouseDown;
    TSetVisibleEvent OnZXSetVisible;
    TBtnClickBeforeEvent OnZXBtnClickBefore;
    TBtnClickAfterEvent OnZXBtnClickAfter;
    TGridDblClickEvent OnZXGridDblClick;

    TZXStringDataGrid& Grid() { return *m_grid; }
    TZXButton* Button(TZXCalenderButton kind) const { return m_buttons[kind]; }
    // A double-click on the current cell: edits its record, or adds one on its day,
    // through the edit form (nothing without one).
    void DoubleClickCell();
    // The cell object of a cell; none before the first load.
    TZXDaySet* DaySet(int col, int row) const;
    // The current cell; (-1, -1) when none.
    QPoint CurrentCell() const;

    // The cell geometry: a day of the shown month and its cell.
    int ColumnOf(TZXWeekDay day) const;
    int DayOfCell(int col, int row) const;
    QPoint CellOfDay(int day) const;
    // The records of a date, as the cells count them.
    TZXTimeData* FirstRecordOf(rtl::TDateTime date) const;
    TZXTimeData* NextRecordAfter(TZXTimeData* record) const;
    int CountOf(rtl::TDateTime date) const;
    int PositionOf(const TZXTimeData* record) const;
    QString PageTextOf(const TZXTimeData* record) const;
    // The rectangle of a cell's page box in the grid's viewport.
    QRect PageRectOf(int col, int row) const;

    // A mouse press on a cell: pages through the cell's records when on its
    // page box, then OnZXMouseDown.
    void PressCell(int col, int row, const QPoint& viewportPoint);

    // Paints one data cell (rows 1..6).
    void DrawCell(QPainter& painter, const QRect& rect, int col, int row, bool selected);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isVisible(TZXTimeData* record) const;
    bool isOfDate(const TZXTimeData* record, rtl::TDateTime date) const;
    void refreshCell(int col, int row);
    void placeRecord(TZXTimeData* record);
    void layOutCells();
    void placeButtons();
    void showHeader();
    // Each button's click: a show parameter holding the list as the form sees it,
    // the branch of the button, then the owner form's change mark when it changed.
    void click(TZXCalenderButton kind);
    void clickNew(TZXShowParam& param, bool& changed);
    void clickEdit(TZXShowParam& param, bool& changed);
    void clickCopy(TZXShowParam& param, bool& changed);
    void clickDelete(TZXShowParam& param, bool& changed);
    // Adds the working object of new and copy to the list and shows it on its day.
    void insertRecord(TZXCalenderButton kind, std::unique_ptr<TZXData> working, TZXShowParam& param,
                      bool& changed);
    // The working object of edit and copy: the target's copy, reloaded when asked,
    // new for a copy; none when the before-event cancels.
    std::unique_ptr<TZXData> workingCopy(TZXCalenderButton kind, const TZXTimeData& target, TZXShowParam& param);
    // The cell's record, or none (with no list, an empty list or no current cell).
    TZXTimeData* currentRecord() const;

    TZXDate* m_monthDate = nullptr;
    TZXTimeList* m_list = nullptr;
    TZXEditFormClass m_editFormClass;
    std::array<TZXWeekDay, 7> m_columnWeekDays{};
    rtl::TDateTime m_selMonth;
    QString m_todayText = QStringLiteral("今 日");
    TZXCellColorSet m_colors;
    TZXCellSizeSet m_sizes;
    TZXFontSet m_fonts;
    TZXStringDataGrid* m_grid;
    std::array<TZXButton*, 4> m_buttons{};
    TZXCalenderButtons m_buttonsShown{cbNew, cbUpd, cbCopy, cbDel};
    TButtonAlign m_buttonAlign = baRight;
    std::vector<std::unique_ptr<TZXDaySet>> m_cells;
    bool m_loading = false;
};
