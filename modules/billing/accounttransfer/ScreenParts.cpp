/*
 * Builds small widgets for the account-transfer screens and moves codes in and out of combo boxes.
 * fillCodes stores each code as the item's data, and comboCode and selectCode work on that data,
 * so callers deal in codes and not in positions or shown texts. Widgets are created under the
 * parent passed in, which owns them the Qt way.
 */
#include "modules/billing/accounttransfer/ScreenParts.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace accounttransfer::screen {

void fillCodes(QComboBox& ACombo, std::initializer_list<std::pair<const char*, const char*>> AItems, bool AWithEmpty)
{
    // Adding the first item to an emptied combo makes it the current one, so a connected change
    // handler can run during the fill.
    ACombo.clear();
    if (AWithEmpty)
        ACombo.addItem(QString(), QString());
    for (const auto& [code, text] : AItems)
        ACombo.addItem(QString::fromUtf8(text), QString::fromUtf8(code));
}

QString comboCode(const QComboBox& ACombo)
{
    return ACombo.currentData().toString();
}

void selectCode(QComboBox& ACombo, const QString& ACode)
{
    // findData gives -1 for an unlisted code, and index -1 clears the choice.
    ACombo.setCurrentIndex(ACombo.findData(ACode));
}

QTableWidget* grid(QWidget* AParent, const QStringList& ATitles, const QList<int>& AWidths)
{
    auto* table = new QTableWidget(0, static_cast<int>(ATitles.size()), AParent);
    table->setHorizontalHeaderLabels(ATitles);
    for (int column = 0; column < AWidths.size(); ++column) {
        table->setColumnWidth(column, AWidths[column]);
        // A hidden column still counts, so the texts given to setRow must include one for it.
        table->setColumnHidden(column, AWidths[column] == 0);
    }
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    return table;
}

void setRow(QTableWidget& ATable, int ARow, const QStringList& ATexts)
{
    // The row must exist beforehand; the grid then owns the new items and deletes those they
    // replace.
    for (int column = 0; column < ATexts.size(); ++column)
        ATable.setItem(ARow, column, new QTableWidgetItem(ATexts[column]));
}

RecordButtons recordButtons(QWidget* AParent, QBoxLayout& ALayout, const QString& ANewCaption)
{
    auto* row = new QHBoxLayout;
    const RecordButtons buttons{new QPushButton(ANewCaption, AParent), new QPushButton(QStringLiteral("変更"), AParent),
                                new QPushButton(QStringLiteral("削除"), AParent)};
    for (QPushButton* button : {buttons.New, buttons.Edit, buttons.Delete})
        row->addWidget(button);
    row->addStretch();
    ALayout.addLayout(row);
    return buttons;
}

ClosingButtons closingButtons(QWidget* AParent, const QString& AAcceptCaption, const QString& ARejectCaption)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    // The row has no parent layout yet; it gets one when the caller adds it.
    const ClosingButtons buttons{row, new QPushButton(AAcceptCaption, AParent), new QPushButton(ARejectCaption, AParent)};
    row->addWidget(buttons.Accept);
    row->addWidget(buttons.Reject);
    return buttons;
}

QLabel* valueLabel(QWidget* AParent)
{
    auto* label = new QLabel(AParent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace accounttransfer::screen
