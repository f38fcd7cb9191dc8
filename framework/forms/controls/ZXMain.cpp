/*
 * Builds the frame shared by the main forms and settles, on show, what depends on the host. The
 * constructor makes the background label and the three panels and stacks the panels in a vertical
 * layout. The background is in no layout, so resizeEvent and doShow size it by hand. doShow also
 * sets the caption and decides on the preview button before it hands over to the base.
 * ScrollingWorkArea is an optional step for a screen that lays its work on the middle panel.
 */
#include "framework/forms/controls/ZXMain.h"

#include "framework/forms/controls/ZXShapeA.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/core/FuncParam.h"
#include "framework/core/ZXFormSet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>

namespace {

TZXShapeA* panel(QWidget* parent, const QColor& brush, const QColor& pen, const QString& name)
{
    auto* shape = new TZXShapeA(parent);
    shape->setObjectName(name);
    shape->SetBrush(brush);
    shape->SetPen(QPen(pen));
    shape->SetAlpha(150);
    shape->SetSelectedColor(Qt::white);
    shape->SetShadowColor(QColor(0x80, 0x80, 0x80));
    shape->SetShadowDepth(3);
    shape->SetRoundValue(50);
    return shape;
}

} // namespace

TfrmZXMain::TfrmZXMain(QWidget* parent) : TfrmZXBase(parent)
{
    imgZXBackground = new QLabel(this);
    imgZXBackground->setObjectName(QStringLiteral("imgZXBackground"));
    imgZXBackground->setScaledContents(true);

    const QColor green(0x80, 0xFF, 0x80);
    const QColor blue(0xDF, 0xEF, 0xFF);
    shpFixed1 = panel(this, green, green, QStringLiteral("shpFixed1"));
    shpFixed2 = panel(this, blue, blue, QStringLiteral("shpFixed2"));
    shpFixed3 = panel(this, QColor(0xFF, 0xFF, 0xE6), Qt::white, QStringLiteral("shpFixed3"));
    // The title and button strips are as high as the design gives them, or as their
    // contents need where a screen puts more in them.
    for (auto [strip, height] : {std::pair{shpFixed1, 41}, std::pair{shpFixed3, 50}}) {
        strip->setMinimumHeight(height);
        strip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    btnPreview = new TZXButton(shpFixed3);
    btnPreview->setObjectName(QStringLiteral("btnPreview"));
    btnPreview->setText(QStringLiteral("ﾌﾟﾚﾋﾞｭｰ"));
    btnPreview->setFixedSize(80, 30);
    connect(btnPreview, &QPushButton::clicked, this, &TfrmZXMain::btnPreviewClick);
    auto* buttons = new QHBoxLayout(shpFixed3);
    buttons->setContentsMargins(11, 8, 11, 8);
    buttons->addWidget(btnPreview);
    // The stretch keeps the preview button at the left; a widget added to this layout later, as
    // placeCloseInButtonStrip does, lands after it at the right end.
    buttons->addStretch();

    auto* panels = new QVBoxLayout(this);
    panels->setContentsMargins(10, 8, 6, 5);
    panels->setSpacing(4);
    panels->addWidget(shpFixed1);
    // The only panel with a stretch factor: the work area takes the height the two fixed strips
    // leave.
    panels->addWidget(shpFixed2, 1);
    panels->addWidget(shpFixed3);
    resize(841, 604);
}

void TfrmZXMain::resizeEvent(QResizeEvent* event)
{
    TfrmZXBase::resizeEvent(event);
    imgZXBackground->setGeometry(rect());
}

void TfrmZXMain::doShow()
{
    // The host names the screen by the menu item that started it; a module started
    // without one keeps the caption its form was made with.
    if (gFuncParam && !gFuncParam->stTitle.isEmpty()) {
        const QString title = gFuncParam->stTitle;
        // System "A" and title "B" give "[A] - B"; without a system name the title stands alone.
        setCaption(gFuncParam->stSystemName.isEmpty()
                       ? title
                       : QStringLiteral("[") + gFuncParam->stSystemName + QStringLiteral("] - ") + title);
    }
    // A pixmap of zero width or height is null and cannot be filled, hence at least 1 x 1. The
    // label scales its contents, so the plain white need not be made anew on a resize.
    QPixmap background(imgZXBackground->size().expandedTo(QSize(1, 1)));
    background.fill(Qt::white);
    imgZXBackground->setPixmap(background);
    imgZXBackground->setGeometry(rect());
    imgZXBackground->lower();
    for (TZXShapeA* shape : {shpFixed1, shpFixed2, shpFixed3})
        shape->SetShadowDepth(0);
    // A screen without a report has no preview: its button would do nothing and say nothing.
    if (!ZXFormSet->OnPreview)
        btnPreview->hide();
    TfrmZXBase::doShow();
}

QWidget* TfrmZXMain::ScrollingWorkArea()
{
    // A widget holds one layout, so call this once and before anything else lays out shpFixed2.
    auto* areaLayout = new QVBoxLayout(shpFixed2);
    areaLayout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(shpFixed2);
    scroll->setObjectName(QStringLiteral("scbWorkArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The rounded panel shows through.
    scroll->viewport()->setAutoFillBackground(false);
    areaLayout->addWidget(scroll);
    auto* work = new QWidget(scroll);
    work->setObjectName(QStringLiteral("pnlWorkArea"));
    work->setAutoFillBackground(false);
    scroll->setWidget(work);
    return work;
}
