/*
 * Shows how far a long run has got and lets the user ask for it to stop. The button does not end
 * the run: it sets the bool bound in the constructor, which must outlive the window because it is
 * held by reference.
 */
#include "modules/claims/targets/RKD00440.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

TfrmRKD00440::TfrmRKD00440(bool& cancelFlag, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_cancelFlag(cancelFlag)
{
    setWindowTitle(QStringLiteral("請求データ作成状況"));
    setModal(false);
    lblMsg1 = new QLabel(this);
    lblCnt1 = new QLabel(this);
    proSyori1 = new QProgressBar(this);
    proSyori1->setTextVisible(false);
    proSyori1->setMinimum(0);
    // The window flags ask for a title but no close button, which leaves this button as the
    // visible way to stop.
    button1 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    lblCnt1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblCnt1->setMinimumWidth(lblCnt1->fontMetrics().horizontalAdvance(QStringLiteral("99999/99999")));
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("○")) * 36);
    auto* line = new QHBoxLayout;
    line->addWidget(lblMsg1, 1);
    line->addWidget(lblCnt1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(line);
    layout->addWidget(proSyori1);
    layout->addWidget(button1, 0, Qt::AlignHCenter);
    connect(button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    SetProgress(0, 0, QString());
}

void TfrmRKD00440::SetProgress(int position, int maximum, const std::optional<QString>& message)
{
    // The maximum is set before the value, which is clamped to it. After SetProgress(3, 10) the
    // counter reads "3/10"; SetProgress(4, -1) then gives "4/10".
    if (maximum != -1)
        proSyori1->setMaximum(std::max(0, maximum));
    proSyori1->setValue(std::clamp(position, proSyori1->minimum(), proSyori1->maximum()));
    // Painted at once, without waiting for the event loop.
    proSyori1->repaint();
    if (message)
        lblMsg1->setText(*message);
    lblCnt1->setText(QString::number(position) + u'/' + QString::number(proSyori1->maximum()));
}

void TfrmRKD00440::Button1Click()
{
    m_cancelFlag = true;
}

void TfrmRKD00440::showEvent(QShowEvent* event)
{
    proSyori1->setMinimum(0);
    proSyori1->setMaximum(0);
    proSyori1->setValue(0);
    lblMsg1->clear();
    lblCnt1->clear();
    QDialog::showEvent(event);
    repaint();
}
