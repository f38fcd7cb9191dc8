#pragma once

// The transfer-destination popup of the care-record grids: the states the record's
// project forwards by, laid out three to a row, toggled by click, Space or the digits
// 1 to 9 as on a keypad; the destinations follow from the project's transfer
// conditions each time a state changes.

#include "modules/care/common/ValueState.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>

class QCheckBox;
class QListWidget;
class QTableWidget;
class TObject;
class TZBCareKiroku;
class TZBCaseKiroku;
class TZXBoolean;
class TZXFrTransInfo;
class TZXList;
class TZXOpenKey;
class TZXRiyosyaID;
class TZXState;
class TZXStateRelationView;
class TZXStateView;
class TZXToTrans;

// What the calling grid hands over for one opening; the popup owns none of it. The link
// holds the parts of the record it edits, so care records and case records alike open it.
struct TZXTransLink {
    std::function<void(QWidget* AGrid)> OnRefresh;
    std::function<void(QWidget* AGrid, TObject* ARecord, int& AKey)> OnKey;
    const TZXStateView* States = nullptr;
    const TZXStateRelationView* Relations = nullptr;
    // The record handed back to OnKey.
    TObject* Record = nullptr;
    // The record's key: its operation project decides the states offered.
    const TZXOpenKey* OpenKey = nullptr;
    // What the popup changes: the states (TZXState entries), the destinations, and
    // whether the destinations were changed by hand.
    TZXList* StateList = nullptr;
    TZXFrTransInfo* FrTransInfo = nullptr;
    TZXBoolean* TransKobetu = nullptr;
    // The resident a destination about a resident is about.
    const TZXRiyosyaID* Riyosya = nullptr;
    // The room group a destination about a room group takes; 0 none.
    int RoomGroupID = 0;
    bool Modeless = true;
    int Top = 0;
    int Left = 0;
    QRect CellRect;

    // The record's parts into the link.
    void Bind(TZBCareKiroku& ARecord);
    void Bind(TZBCaseKiroku& ARecord);
    bool IsBound() const { return OpenKey != nullptr && StateList != nullptr && FrTransInfo != nullptr; }
};

struct TZBTransSetEnv {
    // The text of a destination line; the group, project and task names by default.
    std::function<QString(const TZXToTrans&)> DestinationText;
    // Who a destination's program is about.
    std::function<int(const TZXRelationGyomu&)> SubjectOf;
    std::function<QRect()> WorkArea;

    static TZBTransSetEnv FromHost();
};

class TfrmTransSet : public QWidget {
    Q_OBJECT
public:
    explicit TfrmTransSet(TZBTransSetEnv AEnv = TZBTransSetEnv::FromHost(), QWidget* AParent = nullptr);

    void TransFormShow(QWidget* AGrid, const TZXTransLink& ALink);
    void TransFormHide();

    // The state in the cell on or off; a cell without a state does nothing.
    void ToggleCell(int ARow, int AColumn);
    void btnClearClick();
    void imgCloseClick();

    QTableWidget* StateGrid() const { return FStates; }
    QListWidget* Destinations() const { return FDestinations; }
    // Whether the cell's state is among the record's.
    bool IsCellSelected(int ARow, int AColumn) const;
    // Bound to the record's TransKobetu; hidden, as the destinations follow the states.
    QCheckBox* chkKobetu() const { return FKobetu; }

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;
    void paintEvent(QPaintEvent* AEvent) override;

private:
    const TZXState* StateAt(int ARow, int AColumn) const;
    void RebuildDestinations();
    void LoadDestinations();
    void Recolour();
    bool StateKey(int AKey);

    TZBTransSetEnv FEnv;
    TZXTransLink FLink;
    QPointer<QWidget> FGrid;
    QTableWidget* FStates = nullptr;
    QListWidget* FDestinations = nullptr;
    QCheckBox* FKobetu = nullptr;
    bool FAsking = false;
};
