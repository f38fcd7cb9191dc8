#include "framework/core/ZXChangeStatusCtrl.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStackedLayout>

namespace {

constexpr int kBorderWidth = 4;
constexpr int kWidthOnParent = 90;
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kRed = 255;

QColor ToQColor(TColor AColor)
{
    const TColor rgb = GraphUtil::ColorToRGB(AColor);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

} // namespace

// The rounded rectangle behind the caption: white brush, pen of width 1.
class TZXChangeStatusCtrl::RoundedShape : public QWidget {
public:
    explicit RoundedShape(QWidget* AParent) : QWidget(AParent) {}
    void SetPenColor(const QColor& AColor)
    {
        FPen = AColor;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(FPen, 1));
        painter.setBrush(QColor(Qt::white));
        const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const qreal radius = std::min(width(), height()) / 4.0;
        painter.drawRoundedRect(frame, radius, radius);
    }

private:
    QColor FPen = Qt::black;
};

TZXChangeStatusCtrl::TZXChangeStatusCtrl(QWidget* AOwner) : QFrame(nullptr)
{
    setFrameShape(QFrame::NoFrame);
    setContentsMargins(kBorderWidth, kBorderWidth, kBorderWidth, kBorderWidth);
    setAutoFillBackground(false);
    hide();

    auto* layout = new QStackedLayout(this);
    layout->setStackingMode(QStackedLayout::StackAll);
    layout->setContentsMargins(0, 0, 0, 0);
    FShape = new RoundedShape(this);
    FLabel = new QLabel(QStringLiteral("･･･"), this);
    QFont font(QStringLiteral("HGPｺﾞｼｯｸE"));
    font.setPointSize(16);
    FLabel->setFont(font);
    FLabel->setAlignment(Qt::AlignCenter);
    FLabel->setAttribute(Qt::WA_TranslucentBackground);
    layout->addWidget(FLabel);
    layout->addWidget(FShape);
    FLabel->raise();

    if (AOwner != nullptr)
        SetParent(AOwner);
}

TZXChangeStatusCtrl::~TZXChangeStatusCtrl() = default;

void TZXChangeStatusCtrl::SetParent(QWidget* AParent)
{
    // A widget moved to another parent is hidden by the toolkit: the badge keeps
    // whether it was shown.
    const bool shown = !isHidden();
    setParent(AParent);
    if (AParent != nullptr && shown)
        show();
}

bool TZXChangeStatusCtrl::event(QEvent* AEvent)
{
    if (AEvent->type() == QEvent::ParentChange) {
        if (FWatchedParent != nullptr)
            FWatchedParent->removeEventFilter(this);
        FWatchedParent = parentWidget();
        if (FWatchedParent != nullptr) {
            resize(kWidthOnParent, height());
            FWatchedParent->installEventFilter(this);
            AlignToParent();
        }
    }
    return QFrame::event(AEvent);
}

bool TZXChangeStatusCtrl::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == FWatchedParent && AEvent->type() == QEvent::Resize)
        AlignToParent();
    return QFrame::eventFilter(AWatched, AEvent);
}

void TZXChangeStatusCtrl::AlignToParent()
{
    if (QWidget* parent = parentWidget())
        setGeometry(parent->width() - width(), 0, width(), parent->height());
}

QWidget* TZXChangeStatusCtrl::Shape() const
{
    return FShape;
}

QString TZXChangeStatusCtrl::Caption() const
{
    return FLabel->text();
}

void TZXChangeStatusCtrl::SetZXChangeStatus(quint8 Value)
{
    QString caption;
    switch (Value) {
    case 1:
        caption = QStringLiteral("参照");
        FColor = kBlue;
        break;
    case 2:
        caption = QStringLiteral("新規");
        FColor = kRed;
        break;
    case 3:
        caption = QStringLiteral("変更");
        FColor = kRed;
        break;
    default:
        break;
    }
    if (!caption.isEmpty()) {
        FLabel->setText(caption);
        QPalette palette = FLabel->palette();
        palette.setColor(QPalette::WindowText, ToQColor(FColor));
        FLabel->setPalette(palette);
        FShape->SetPenColor(ToQColor(FColor));
    }
    setVisible(Value != 0);
    if (OnChange)
        OnChange(this);
}
