/*
 * Makes Enter, and on request the Down key, move the selection through a form. pCursorControl puts
 * an event filter on each control; the filter claims the key at the shortcut stage, then on the
 * key press looks up the enclosing form and has it select the neighbouring control.
 */
#include "platform/zxcommon/ZXcommon.h"

#include "platform/ui/Form.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace zxcommon {

namespace {

// The filter lives as a child of its control, so it goes with it.
class CursorControl : public QObject {
public:
    CursorControl(QWidget& control, bool alsoDown) : QObject(&control), m_alsoDown(alsoDown) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        // The cast holds because both event types let through above are delivered as QKeyEvent.
        const auto* key = static_cast<QKeyEvent*>(event);
        const int code = key->key();
        const bool enter = code == Qt::Key_Return || code == Qt::Key_Enter;
        const bool down = m_alsoDown && code == Qt::Key_Down;
        if (!enter && !down)
            return false;
        auto* control = static_cast<QWidget*>(watched);
        ui::Form* form = formOf(*control);
        // Outside a form the key is left alone and the control handles it as usual.
        if (form == nullptr)
            return false;
        // Qt sends this event ahead of the key press; once accepted, the key comes back as a
        // KeyPress, which does the move below.
        if (event->type() == QEvent::ShortcutOverride) {
            // Claimed here, so that no default button or shortcut takes the key first.
            event->accept();
            return true;
        }
        // Shift+Enter goes backwards, while Down goes forward even with Shift held.
        const bool forward = down || !key->modifiers().testFlag(Qt::ShiftModifier);
        form->selectNext(control, forward);
        return true;
    }

private:
    static ui::Form* formOf(QWidget& control)
    {
        for (QWidget* w = control.parentWidget(); w != nullptr; w = w->parentWidget())
            if (auto* form = qobject_cast<ui::Form*>(w))
                return form;
        return nullptr;
    }

    bool m_alsoDown;
};

} // namespace

void pCursorControl(std::initializer_list<QWidget*> controls, bool alsoDown)
{
    for (QWidget* control : controls) {
        if (control == nullptr)
            continue;
        control->installEventFilter(new CursorControl(*control, alsoDown));
    }
}

} // namespace zxcommon
