/*
 * Shows how far a long run has come, with two bars, each with a message and a count, and passes a
 * press of the cancel button on to the caller's flag. Updates go through SetProgress, which sets
 * the bars first and then reads the counts back from them. Showing the window empties its bars and
 * texts, so progress has to be set after the window is shown. Drawing is forced at once, because
 * the run may not return to the event loop between updates.
 */
#include "modules/claims/engine/RKD00210.h"

#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleOptionProgressBar>
#include <QStylePainter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A bar whose range is empty (maximum 0, before the run knows its count) is drawn as an empty
// bar; the toolkit would draw the moving bar of a task of unknown length.
class CountBar : public QProgressBar {
public:
    using QProgressBar::QProgressBar;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionProgressBar option;
        initStyleOption(&option);
        if (option.minimum == option.maximum) {
            // Only the painted copy gets the range 0 to 1; the bar itself keeps 0 to 0, so its
            // count still reads 0/0.
            option.maximum = option.minimum + 1;
            option.progress = option.minimum;
        }
        painter.drawControl(QStyle::CE_ProgressBar, option);
    }
};

// The maximum goes first so that the position is clamped to the new range: position 12 of 10
// becomes 10. Unclamped, setValue would ignore it and the bar would keep its old value.
void setBar(QProgressBar& bar, int position, int maximum)
{
    if (maximum != -1)
        bar.setMaximum(maximum);
    bar.setValue(std::clamp(position, bar.minimum(), bar.maximum()));
    bar.repaint();
}

QString countText(const QProgressBar& bar)
{
    return QString::number(bar.value()) + u'/' + QString::number(bar.maximum());
}

} // namespace

// The flag is held by reference, so it has to outlive the window.
TfrmRKD00210::TfrmRKD00210(bool& cancelFlag, QWidget* parent)
    : QDialog(parent), m_cancelFlag(cancelFlag)
{
    setWindowTitle(QStringLiteral("請求データ作成状況"));
    setModal(false);
    lblMsg1 = new QLabel(QStringLiteral("○○　事業所の請求データを作成中です。"), this);
    lblMsg2 = new QLabel(QStringLiteral("○○　××さんの請求データを作成中です。"), this);
    lblCnt2 = new QLabel(QStringLiteral("99/100"), this);
    lblCnt1 = new QLabel(QStringLiteral("99/100"), this);
    proSyori1 = new CountBar(this);
    proSyori2 = new CountBar(this);
    button1 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    for (QProgressBar* bar : {proSyori1, proSyori2})
        bar->setTextVisible(false);
    // Counts and messages change while the run goes on: their room is kept from the start.
    for (QLabel* count : {lblCnt1, lblCnt2}) {
        count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        count->setMinimumWidth(count->fontMetrics().horizontalAdvance(QStringLiteral("99999/99999")));
    }
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("○")) * 36);

    auto* grid = new QGridLayout;
    grid->addWidget(lblMsg1, 0, 0);
    grid->addWidget(lblCnt1, 0, 1);
    grid->addWidget(proSyori1, 1, 0, 1, 2);
    grid->addWidget(lblMsg2, 2, 0);
    grid->addWidget(lblCnt2, 2, 1);
    grid->addWidget(proSyori2, 3, 0, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(button1, 0, Qt::AlignHCenter);

    connect(button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // Comes last because SetProgress uses the labels, the bars and the layout built above.
    FormCreate();
}

void TfrmRKD00210::SetProgress(int outerPosition, int outerMaximum, int innerPosition, int innerMaximum,
                               const QString& outerMessage, const QString& innerMessage)
{
    setBar(*proSyori1, outerPosition, outerMaximum);
    setBar(*proSyori2, innerPosition, innerMaximum);
    if (!outerMessage.isEmpty())
        lblMsg1->setText(outerMessage);
    if (!innerMessage.isEmpty())
        lblMsg2->setText(innerMessage);
    lblCnt1->setText(countText(*proSyori1));
    lblCnt2->setText(countText(*proSyori2));
    // A message longer than the window was made for widens it rather than being cut.
    if (QLayout* windowLayout = layout()) {
        // The layout is recalculated first so that the sizes compared reflect the new texts. The
        // window never gets narrower here, and its height stays.
        windowLayout->activate();
        if (windowLayout->minimumSize().width() > width() || sizeHint().width() > width())
            resize(std::max(sizeHint().width(), width()), height());
    }
}

void TfrmRKD00210::FormCreate()
{
    SetProgress(0, 0, 0, 0, QString(), QString());
}

// Removes the sample texts of the constructor and whatever an earlier run left, so a window shown
// again starts empty.
void TfrmRKD00210::FormShow()
{
    for (QProgressBar* bar : {proSyori1, proSyori2}) {
        bar->setRange(0, 0);
        bar->setValue(0);
    }
    for (QLabel* label : {lblMsg1, lblMsg2, lblCnt1, lblCnt2})
        label->clear();
    repaint();
}

void TfrmRKD00210::Button1Click()
{
    m_cancelFlag = true;
}

void TfrmRKD00210::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}
