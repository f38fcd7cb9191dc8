/*
 * Lays out a dialog with an input panel above a button panel, both partly transparent over a white
 * background. The constructor sets the default size and SetDialogSize places everything for
 * another one. A plain resize stretches only the background, while doShow fills in the caption and
 * the background before the base class shows the form.
 */
#include "framework/forms/reports/ZXSub.h"

#include "framework/core/ZXData.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/FuncParam.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

// A rounded, partly transparent panel (alpha 200 of 255, corners of 50 pixels).
QFrame* roundedPanel(QWidget& AParent, const char* AName, const QRect& AGeometry, const QColor& AColour,
                     const QColor& APen)
{
    auto* panel = new QFrame(&AParent);
    panel->setObjectName(QLatin1String(AName));
    panel->setGeometry(AGeometry);
    QColor fill = AColour;
    fill.setAlpha(200);
    // The selector names this one panel, so frames placed inside it do not take on its fill and
    // border. The radius of 25 is half the height of shpButtons, which rounds its ends fully.
    panel->setStyleSheet(QStringLiteral("QFrame#%1 { background-color: rgba(%2, %3, %4, %5); border: 1px solid %6;"
                                        " border-radius: 25px; }")
                             .arg(QLatin1String(AName))
                             .arg(fill.red())
                             .arg(fill.green())
                             .arg(fill.blue())
                             .arg(fill.alpha())
                             .arg(APen.name()));
    return panel;
}

} // namespace

TfrmZXSub::TfrmZXSub(QWidget* AParent)
    : TfrmZXBase(AParent)
{
    setObjectName(QStringLiteral("frmZXSub"));
    QFont formFont = font();
    formFont.setPointSize(12);
    setFont(formFont);

    imgZXBackground = new QLabel(this);
    imgZXBackground->setObjectName(QStringLiteral("imgZXBackground"));
    imgZXBackground->setScaledContents(true);
    shpInput = roundedPanel(*this, "shpInput", QRect(8, 8, 497, 425), QColor(0xDF, 0xEF, 0xFF), Qt::black);
    shpButtons = roundedPanel(*this, "shpButtons", QRect(8, 438, 497, 50), QColor(0xFF, 0xFF, 0xE6), Qt::white);
    btnSave->setGeometry(328, 448, 80, 30);
    btnClose->setGeometry(416, 448, 80, 30);
    // The panels were created after the base form's buttons and lie above them; without raising,
    // they would cover the buttons and take their clicks.
    btnSave->raise();
    btnClose->raise();
    ZXFormSet->SetZXFormTypes({ftSaveReturn, ftChangeMsg});
    resize(509, 493);
}

void TfrmZXSub::SetDialogSize(int AWidth, int AHeight)
{
    resize(AWidth, AHeight);
    // For 600 by 400 the input panel ends at y 328 and the button panel runs from 338 to 388. The
    // buttons start at x 416 and 504, 8 pixels apart, with 10 pixels free above and below.
    shpInput->setGeometry(8, 8, AWidth - 16, AHeight - 80);
    shpButtons->setGeometry(8, AHeight - 62, AWidth - 16, 50);
    btnSave->setGeometry(AWidth - 184, AHeight - 52, 80, 30);
    btnClose->setGeometry(AWidth - 96, AHeight - 52, 80, 30);
}

void TfrmZXSub::resizeEvent(QResizeEvent* AEvent)
{
    TfrmZXBase::resizeEvent(AEvent);
    imgZXBackground->setGeometry(rect());
}

void TfrmZXSub::doShow()
{
    // A caption of "#" stands for one still to be filled in: system "Stock" and title "List" give
    // "[Stock] - List", an empty system name gives "List". Another caption is left alone.
    if (caption() == QLatin1String("#") && gFuncParam != nullptr) {
        const QString& system = gFuncParam->stSystemName;
        setCaption(system.isEmpty() ? gFuncParam->stTitle
                                    : QStringLiteral("[") + system + QStringLiteral("] - ") + gFuncParam->stTitle);
    }
    // One white pixel is enough, as the label scales its content to the whole form.
    QPixmap white(QSize(1, 1));
    white.fill(Qt::white);
    imgZXBackground->setPixmap(white);
    imgZXBackground->lower();
    TfrmZXBase::doShow();
}
