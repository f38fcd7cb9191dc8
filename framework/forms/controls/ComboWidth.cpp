#include "framework/forms/controls/ComboWidth.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace zxforms {

namespace {

// The least width of the combo that shows each entry whole.
int widthForEntries(const QComboBox& ACombo)
{
    const QFontMetrics fm(ACombo.font());
    int text = 0;
    bool icons = false;
    for (int i = 0; i < ACombo.count(); ++i) {
        text = std::max(text, fm.horizontalAdvance(ACombo.itemText(i)));
        icons = icons || !ACombo.itemIcon(i).isNull();
    }
    if (text == 0)
        return 0;
    if (icons)
        text += ACombo.iconSize().width() + 4;
    // The style draws the text a pixel in from each side; an edit keeps its own margins.
    text += ACombo.isEditable() ? 4 : 2;
    QStyleOptionComboBox option;
    option.initFrom(&ACombo);
    option.editable = ACombo.isEditable();
    option.frame = ACombo.hasFrame();
    option.iconSize = ACombo.iconSize();
    const QSize contents(text, fm.height());
    return ACombo.style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, &ACombo).width();
}

} // namespace

void keepWideEnoughForEntries(QComboBox& ACombo)
{
    QComboBox* combo = &ACombo;
    const auto fit = [combo] {
        const int least = widthForEntries(*combo);
        if (least > 0)
            combo->setMinimumWidth(least);
    };
    QAbstractItemModel* model = combo->model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, combo, fit);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, combo, fit);
    QObject::connect(model, &QAbstractItemModel::modelReset, combo, fit);
    QObject::connect(model, &QAbstractItemModel::dataChanged, combo, fit);
    fit();
}

} // namespace zxforms
