#pragma once

// The column filter's dialog: the distinct display texts of one column over the
// rows shown, each with its count when it occurs more than once, to be checked.
// What is checked when the dialog is confirmed is the column's new filter.

#include "platform/ui/Form.h"

#include <QStringList>

#include <utility>
#include <vector>

class QListWidget;
class QPushButton;

class TZXExtractDialog : public ui::Form
{
    Q_OBJECT
public:
    // The item that stands for the empty value.
    static inline const QString kBlankItem = QStringLiteral("（ 空 白 ）");

    // AValues: the distinct texts, sorted, with their counts; AChosen: the
    // values checked at the start.
    TZXExtractDialog(const QString &AColumnTitle, const std::vector<std::pair<QString, int>> &AValues,
                     const QStringList &AChosen, QWidget *AParent = nullptr);

    QListWidget *clbSearchList = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;

    // The values of the checked items, in list order.
    QStringList CheckedValues() const;
    // The checked items' texts, one a line: the title hint of a filtering column.
    QString CheckedHint() const;

    // The list's popup menu: check all, uncheck all, invert.
    void CheckAll(bool AChecked);
    void InvertChecks();

private:
    QStringList FValues;
};
