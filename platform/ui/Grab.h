#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace ui {

// A picture of the widget as it would look on the screen, also when it was
// never shown (offscreen tests): its layout is settled first.
QImage grabImage(QWidget& widget);

// The picture written as a PNG file; false when the file cannot be written.
bool grabToPng(QWidget& widget, const QString& path);

} // namespace ui
