/*
 * Lets the user tick which of a column's values to filter by. The constructor builds one checkable
 * row per value and stores the raw value in FValues at the same index. The buttons only set the
 * modal result; the ticks stay in the list widget, where CheckedValues and CheckedHint read them.
 * The context menu changes the ticks in bulk.
 */
#include "framework/forms/grid/ZXExtractDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

TZXExtractDialog::TZXExtractDialog(const QString &AColumnTitle,
                                   const std::vector<std::pair<QString, int>> &AValues,
                                   const QStringList &AChosen, QWidget *AParent)
    : ui::Form(AParent)
{
    setObjectName(QStringLiteral("frmExtract"));
    setCaption(QStringLiteral("列内容の抽出条件を選択"));
    QFont bigger = font();
    bigger.setPointSize(11);
    setFont(bigger);
    auto *layout = new QVBoxLayout(this);
    QString title = AColumnTitle;
    // The CRLF pair has to go first; replacing the bare line feed before it would leave carriage
    // returns in the label.
    title.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ');
    layout->addWidget(new QLabel(QStringLiteral("列名: ") + title, this));

    clbSearchList = new QListWidget(this);
    clbSearchList->setObjectName(QStringLiteral("clbSearchList"));
    clbSearchList->setMinimumSize(360, 200);
    for (const auto &[value, count] : AValues) {
        // Only the display text is substituted for a blank value; FValues still receives the empty
        // string.
        QString text = value.isEmpty() ? kBlankItem : value;
        // The count is shown from two occurrences on, so a value found once appears alone.
        if (count >= 2)
            text += QStringLiteral("  （%1件）").arg(count);
        auto *item = new QListWidgetItem(text, clbSearchList);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Earlier choices are matched against the raw value, not the row text, which may carry a
        // count.
        item->setCheckState(AChosen.contains(value) ? Qt::Checked : Qt::Unchecked);
        // Row i of the list must stay paired with FValues[i]; sorting, inserting or removing rows
        // without the same change here would make CheckedValues return the wrong values.
        FValues << value;
    }
    auto *menu = new QMenu(clbSearchList);
    connect(menu->addAction(QStringLiteral("すべて選択")), &QAction::triggered, this,
            [this] { CheckAll(true); });
    connect(menu->addAction(QStringLiteral("選択の解除")), &QAction::triggered, this,
            [this] { CheckAll(false); });
    menu->addSeparator();
    connect(menu->addAction(QStringLiteral("選択の切り替え")), &QAction::triggered, this,
            [this] { InvertChecks(); });
    // Without this policy the list would not emit the signal connected below.
    clbSearchList->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in viewport coordinates, so it is mapped from the viewport rather than
    // from the list widget.
    connect(clbSearchList, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint &at) { menu->popup(clbSearchList->viewport()->mapToGlobal(at)); });
    layout->addWidget(clbSearchList);
    layout->addWidget(new QLabel(QStringLiteral("※右クリックでメニュー表示"), this));

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnCancel = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    for (QPushButton *button : {btnOK, btnCancel}) {
        button->setFixedSize(68, 30);
        buttons->addWidget(button);
    }
    connect(btnOK, &QPushButton::clicked, this, [this] { setModalResult(ui::mrOk); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { setModalResult(ui::mrCancel); });
    layout->addLayout(buttons);
}

// Returns raw values in row order. A ticked blank row yields a list holding one empty string,
// which differs from the empty list returned when nothing is ticked.
QStringList TZXExtractDialog::CheckedValues() const
{
    QStringList values;
    for (int i = 0; i < clbSearchList->count(); ++i)
        if (clbSearchList->item(i)->checkState() == Qt::Checked)
            values << FValues[i];
    return values;
}

// Joins the row texts as displayed, counts included, so the result is for reading and can't serve
// as filter values.
QString TZXExtractDialog::CheckedHint() const
{
    QStringList texts;
    for (int i = 0; i < clbSearchList->count(); ++i)
        if (clbSearchList->item(i)->checkState() == Qt::Checked)
            texts << clbSearchList->item(i)->text();
    return texts.join(QStringLiteral("\r\n")).trimmed();
}

void TZXExtractDialog::CheckAll(bool AChecked)
{
    for (int i = 0; i < clbSearchList->count(); ++i)
        clbSearchList->item(i)->setCheckState(AChecked ? Qt::Checked : Qt::Unchecked);
}

void TZXExtractDialog::InvertChecks()
{
    for (int i = 0; i < clbSearchList->count(); ++i) {
        QListWidgetItem *item = clbSearchList->item(i);
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
}
