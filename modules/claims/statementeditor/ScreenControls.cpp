#include "modules/claims/statementeditor/ScreenControls.h"

#include "framework/core/ZXRoutine.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/controls/ZXStringDataGrid.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QPalette>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// The room a line edit keeps beside its text on each side (Qt's own margin).
constexpr int kLineEditTextMargin = 2;

} // namespace

namespace statementeditor {

QHBoxLayout* closingButtons(QWidget* parent, const TClosingButton& first, const TClosingButton& second)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (const TClosingButton* b : {&first, &second}) {
        QPushButton* made = button(parent, b->Name, b->Caption);
        if (b->Place != nullptr)
            *b->Place = made;
        row->addWidget(made);
        QObject::connect(made, &QPushButton::clicked, parent, b->Clicked);
    }
    return row;
}

TZXEdit* numberEdit(QWidget* parent, const char* name, int maxLength, bool digits)
{
    auto* e = new TZXEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    e->SetZXNumOnly(digits);
    if (digits)
        e->SetZXAlignment(Qt::AlignRight);
    return e;
}

int shownTextWidth(const TZXEdit& edit)
{
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QMargins text = edit.textMargins();
    return contents.width() - text.left() - text.right() - 2 * kLineEditTextMargin;
}

void fitWidest(TZXEdit& edit, const QString& widest)
{
    const int needed = QFontMetrics(edit.font()).horizontalAdvance(widest);
    // The frame and margins around the text, as the edit lays them out at its present width.
    const int around = edit.width() - shownTextWidth(edit);
    edit.setMinimumWidth(std::max(edit.minimumWidth(), needed + around + 1));
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QLabel* label(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QLabel* label(QWidget* parent, const char* name)
{
    return label(parent, name, QString());
}

bool escPresses(int key, QPushButton& button)
{
    if (key != Qt::Key_Escape)
        return false;
    if (button.isEnabled())
        button.click();
    return true;
}

TZXStringDataGrid* grid(QWidget* parent, const char* name, int cols, int rows)
{
    auto* g = new TZXStringDataGrid(parent);
    g->setObjectName(QString::fromLatin1(name));
    g->SetZXStripe(false);
    g->SetColCount(cols);
    g->SetRowCount(rows);
    for (int r = 1; r < rows; ++r)
        g->SetRowHeights(r, 20);
    return g;
}

bool wholeNumber(const QString& text, qint64& value)
{
    bool isNumber = false;
    value = text.toLongLong(&isNumber);
    if (!isNumber)
        ZXR().MError(QStringLiteral("'%1' は整数ではありません。").arg(text));
    return isNumber;
}

void setInputColour(QWidget& control, bool open)
{
    QPalette palette = control.palette();
    const QPalette standard = QApplication::palette(&control);
    palette.setColor(QPalette::Base, open ? standard.color(QPalette::Base) : standard.color(QPalette::Button));
    control.setPalette(palette);
}

bool hasInputColour(const QWidget& control)
{
    // The active colours: a closed entry draws its disabled colours whatever it was given.
    return control.palette().color(QPalette::Active, QPalette::Base)
           == QApplication::palette(&control).color(QPalette::Active, QPalette::Base);
}

} // namespace statementeditor
