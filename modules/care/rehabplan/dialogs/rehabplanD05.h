#pragma once

// "活動": the value of an activity cell, chosen by the plan's layout, the grid ("1" the
// activity grid, "2" the IADL grid), the clicked column and the item. It carries the
// scales of every activity item in both layouts:
// - newer layout ("2"), activity grid: column 6 the present state (a scale per item, or
//   for items 40, 370, 360 and 380 the situation as text with the tests used), column 7
//   the prospect;
// - newer layout, IADL grid: column 7 the present state, column 8 the prospect;
// - older layout: columns 2 (現状), 3 (改善の可能性) and 5 (モニタリング), as a scale per
//   item, or for items 40 (a time) and 60 (a score) as free text.
// Any other column or item binds nothing. The show parameter's texts are the column, the
// layout and the grid.

#include "modules/care/rehabplan/dialogs/AssessDialog.h"

#include <utility>
#include <vector>

class QGroupBox;
class QLabel;
class TZBAccessKatudo;
class TZXBoolean;
class TZXCheckBoxEdit;
class TZXMemoEdit;
class TZXNumber;
class TZXRadioGroupEditA;
class TZXText;
class TZXTextEdit;

namespace rehabplan {

// What the evaluation dialog shows for one cell.
struct KatudoHyokaSetup {
    // The radio group, when the value is chosen from a scale.
    bool radio = false;
    QString radioCaption;
    Choices choices;
    TZXNumber* radioValue = nullptr;
    // The situation as text, with the tests used.
    TZXText* memoValue = nullptr;
    std::vector<std::pair<QString, TZXBoolean*>> checks;
    // A free value with its note.
    TZXText* textValue = nullptr;
    QString textCaption;
    QString note;

    bool Bound() const { return radio || memoValue != nullptr || textValue != nullptr; }
};

// The grid codes of the show parameter.
inline const QString kKatudoGrid = QStringLiteral("1");
inline const QString kIADLGrid = QStringLiteral("2");

KatudoHyokaSetup katudoHyokaSetup(TZBAccessKatudo& AItem, int AColumn, const QString& ASyosikiKbn, const QString& AGrid);

} // namespace rehabplan

class TfrmKatudoHyoka : public TfrmAssessSub {
    Q_OBJECT
public:
    explicit TfrmKatudoHyoka(QWidget* AParent = nullptr);

    TZXRadioGroupEditA* rdoHyoka = nullptr;
    QLabel* lblNote = nullptr;
    TZXTextEdit* edtHyoka = nullptr;
    TZXMemoEdit* memJyokyo = nullptr;
    QGroupBox* grpCheck = nullptr;
    TZXCheckBoxEdit* chkCheck1 = nullptr;
    TZXCheckBoxEdit* chkCheck2 = nullptr;

    void ZXFormSetInitialize();
};
