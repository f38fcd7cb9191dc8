#pragma once

// The time-entry popup of the care-record grids: a small borderless window beside a
// cell in which a record time is picked with hour and minute buttons, "＋" and "－",
// the current time or typed hour and minute. It edits the caller's time in place,
// refuses any time past the record's closing deadline and tells the caller of changes,
// confirmation, keys it does not use and its closing.

#include "framework/forms/textgrid/ZXInputForm.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QTime>
#include <QWidget>

#include <array>
#include <functional>

class QEventLoop;
class QLineEdit;
class QMenu;
class QPushButton;
class TZXTime;

// What the calling grid hands over for one opening; the popup owns none of it.
struct TZXTimeLink {
    using TNotify = std::function<void(QWidget* AGrid)>;
    using TKey = std::function<void(QWidget* AGrid, void* AKeyContext, int& AKey, Qt::KeyboardModifiers AShift)>;

    TZXTime* EditTime = nullptr;
    TNotify OnChange;
    TNotify OnEnter;
    TKey OnKeyDown;
    // Called once when the popup hides.
    TNotify OnHide;
    // The closing check's keys; its time is set by the popup for each check.
    TZXSimekiriKeys SimekiriKeys;
    // The record's own time: checked at opening and naming the refusal.
    const TZXTime* KirokuTime = nullptr;
    // 1 modeless, 0 modal.
    int ShowModeless = 1;
    int Top = 0;
    int Left = 0;
    QRect AnchorRect;
    // The hour of the first hour button; empty: the current hour.
    QString FirstHourText;
    bool TimeRequired = false;
    void* KeyContext = nullptr;
};

// What the popup asks of its surroundings; FromHost answers from the host.
struct TZBTimeSetEnv {
    std::function<bool(const TZXSimekiriKeys&)> IsClosed;
    // The area the popup must stay inside; the primary screen's work area when empty.
    std::function<QRect()> WorkArea;
    std::function<QTime()> Now;

    static TZBTimeSetEnv FromHost();
};

class TfrmTimeSet : public QWidget {
    Q_OBJECT
public:
    explicit TfrmTimeSet(TZBTimeSetEnv AEnv = TZBTimeSetEnv::FromHost(), QWidget* AParent = nullptr);
    ~TfrmTimeSet() override;
    TfrmTimeSet(const TfrmTimeSet&) = delete;
    TfrmTimeSet& operator=(const TfrmTimeSet&) = delete;

    // Opens the popup for the cell; a closed record opens nothing (after the warning).
    void TimeFormShow(QWidget* AGrid, const TZXTimeLink& ALink);
    // Calls and forgets OnHide, then hides.
    void TimeFormHide();

    // ---- the buttons, as a click does ---------------------------------------------------
    void btnHour1Click(int AHour);
    void btnMin00Click(int AMinute);
    // "＋" (1) and "－" (-1).
    void btnPlusClick(int AStep);
    void btnNowClick();
    void btnClearTimeClick();
    void btnHourOthersClick();
    // The close images (and F23, F24): refused while a required time is empty.
    void imgCloseClick();

    QLineEdit* HourEdit() const { return FHourEdit; }
    QLineEdit* MinuteEdit() const { return FMinuteEdit; }
    QPushButton* HourButton(int AIndex) const { return FHourButtons.at(AIndex); }
    QPushButton* MinuteButton(int AIndex) const { return FMinuteButtons.at(AIndex); }
    QMenu* HourOthersMenu() const { return FHourOthersMenu; }
    QStringList HourButtonCaptions() const;
    QStringList HourOthersCaptions() const;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;
    void paintEvent(QPaintEvent* AEvent) override;

private:
    bool IsClosedTime(const QString& ATime);
    // Sets the time from a button unless the record is already closed; a time past the
    // deadline is undone.
    void ApplyTime(const QString& ATime);
    void LoadEdits();
    // The time the two edits spell, "hhmm", or empty when both are empty.
    QString TypedTime() const;
    bool IsClosedSilently(const QString& ATime) const;
    void EditsChanged();
    // A typed time past the deadline, left, confirmed or closed on: told, and the time
    // the typing started from is put back. False when the typed time stands.
    bool RefuseClosedTyping(QLineEdit* AEdit);
    void RebuildHourButtons(int AFirstHour);
    void PlaceOnScreen();
    // False when the key was used here.
    bool EditKey(QLineEdit* AEdit, int AKey, Qt::KeyboardModifiers AShift);
    void HandKey(int& AKey, Qt::KeyboardModifiers AShift);
    void Warn(const QString& AText);

    TZBTimeSetEnv FEnv;
    TZXTimeLink FLink;
    QPointer<QWidget> FGrid;
    QLineEdit* FHourEdit = nullptr;
    QLineEdit* FMinuteEdit = nullptr;
    std::array<QPushButton*, 6> FHourButtons{};
    std::array<QPushButton*, 6> FMinuteButtons{};
    QMenu* FHourOthersMenu = nullptr;
    QEventLoop* FModalLoop = nullptr;
    // The time before the typing in the edits, put back when the typed one is refused.
    QString FTypingFrom;
    bool FRefusing = false;
    bool FLoading = false;
    bool FWarning = false;
};
