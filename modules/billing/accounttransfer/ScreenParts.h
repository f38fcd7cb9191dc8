#pragma once

// The small pieces the account-transfer screens are laid out with: code combos whose
// items carry their codes, read-only grids filled row by row, and value labels.

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

class QBoxLayout;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;

namespace accounttransfer::screen {

// The combo's items replaced by the texts, each carrying its code; with AWithEmpty an
// empty entry (code "") first.
void fillCodes(QComboBox& ACombo, std::initializer_list<std::pair<const char*, const char*>> AItems,
               bool AWithEmpty = false);
// The code of the chosen item ("" for none).
QString comboCode(const QComboBox& ACombo);
// Chooses the item of the code (none when it is not listed).
void selectCode(QComboBox& ACombo, const QString& ACode);

// A grid of whole-row selection that cannot be edited in place; a width of 0 hides
// its column.
QTableWidget* grid(QWidget* AParent, const QStringList& ATitles, const QList<int>& AWidths);
// The row's cells, from the first column on.
void setRow(QTableWidget& ATable, int ARow, const QStringList& ATexts);

// The record buttons under a grid, left in a row of their own added to the layout: the
// first captioned ANewCaption ("追加" or "新規"), then "変更" and "削除".
struct RecordButtons {
    QPushButton* New;
    QPushButton* Edit;
    QPushButton* Delete;
};
RecordButtons recordButtons(QWidget* AParent, QBoxLayout& ALayout, const QString& ANewCaption);

// The closing buttons of a screen (accept, then reject), right-aligned in a row that the
// caller places.
struct ClosingButtons {
    QHBoxLayout* Row;
    QPushButton* Accept;
    QPushButton* Reject;
};
ClosingButtons closingButtons(QWidget* AParent, const QString& AAcceptCaption, const QString& ARejectCaption);

// A label showing a value, selectable for copying.
QLabel* valueLabel(QWidget* AParent);

} // namespace accounttransfer::screen
