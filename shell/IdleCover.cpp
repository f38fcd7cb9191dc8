/*
 * Shows a black, frameless window over one whole screen, without taking the focus.
 */
#include "shell/IdleCover.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

namespace host {

TfrmIdleCover::TfrmIdleCover()
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool)
{
    setObjectName(QStringLiteral("frmIdleCover"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    // The colour is painted only because the background is filled automatically.
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
}

void TfrmIdleCover::showEvent(QShowEvent* AEvent)
{
    // Chosen at each showing, so the cover follows the cursor; a position outside every screen
    // falls back to the primary one.
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen != nullptr)
        setGeometry(screen->geometry());
    QWidget::showEvent(AEvent);
}

} // namespace host
