/*
 * Fills a drop-down with three fixed states and puts a round coloured badge with one letter before
 * each entry. The badges are painted once during construction and kept; the drawing handler turns
 * an entry's code into its badge through StatePicture. SetLabelPosition then adjusts the layout
 * the base class makes.
 */
#include "framework/forms/edits/ZXRegistStateEdit.h"

#include "framework/core/ZXCodeMaster.h"
#include "framework/core/ZXClass.h"

#include <QComboBox>
#include <QPainter>

namespace {

// A round badge in the state's colour with the state's first letter.
QPixmap badge(const QColor& colour, const QString& letter)
{
    QPixmap picture(TZXRegistStateEdit::kPictureSize, TZXRegistStateEdit::kPictureSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour.darker(130));
    painter.setBrush(colour);
    // The half-pixel inset keeps the one-pixel outline inside the picture: with 21 pixels the
    // ellipse runs from 0.5 to 20.5.
    painter.drawEllipse(QRectF(0.5, 0.5, picture.width() - 1.0, picture.height() - 1.0));
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(12);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter, letter);
    return picture;
}

} // namespace

TZXRegistStateEdit::TZXRegistStateEdit(QWidget* AParent)
    : TZXComboBoxEditA(AParent)
    , FPending(badge(QColor(0xE0, 0x9A, 0x20), QStringLiteral("保")))
    , FProvisional(badge(QColor(0x3A, 0x8F, 0xD8), QStringLiteral("仮")))
    , FRegistration(badge(QColor(0x2E, 0xA0, 0x5A), QStringLiteral("本")))
{
    OnZXItemSetEx = [this](TObject* AObject, TZXItemDrawOptions& AOptions) {
        AOptions.BitmapAlign = 0;
        AOptions.BitmapBasePos = 2;
        // The gap is part of the reserved width, 21 + 5 = 26 pixels, so the text does not touch
        // the badge.
        AOptions.BitmapWidth = kPictureSize + kPictureGap;
        AOptions.BitmapCount = 1;
        const auto* entry = zx::zx_cast<TZXCodeName>(AObject);
        AOptions.Bitmap1 = entry != nullptr ? StatePicture(entry->Code()->Text()) : QPixmap();
    };
    SetZXDefault(3);
    SetZXHeight(29);
    SetZXLabelAlign(laTop);
    setFixedWidth(120);
    AddItem(QStringLiteral("1"), QStringLiteral("保留"));
    AddItem(QStringLiteral("2"), QStringLiteral("仮登録"));
    AddItem(QStringLiteral("3"), QStringLiteral("本登録"));
    // Virtual calls made while the base constructor runs cannot reach this class's override, so
    // the layout is applied here.
    SetLabelPosition();
}

void TZXRegistStateEdit::SetLabelPosition()
{
    // The base layout comes first, so that the margins and alignment below have the last word.
    TZXComboBoxEditA::SetLabelPosition();
    Body()->setContentsMargins(3, 0, 3, 0);
    if (QWidget* list = GetComboBox())
        Body()->setAlignment(list, Qt::AlignVCenter);
}

QPixmap TZXRegistStateEdit::StatePicture(const QString& ACode) const
{
    if (ACode == QLatin1String("1"))
        return FPending;
    if (ACode == QLatin1String("2"))
        return FProvisional;
    if (ACode == QLatin1String("3"))
        return FRegistration;
    return QPixmap();
}
