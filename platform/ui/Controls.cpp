/*
 * Reads and writes per-control settings through Qt's own storage, so no table of controls has to
 * be kept in step with their lifetimes.
 */
#include "platform/ui/Controls.h"

#include "platform/ui/Form.h"

#include <QVariant>
#include <QWidget>

namespace ui {
namespace {

constexpr const char* tagProperty = "Tag";

} // namespace

qintptr tag(const QObject* component)
{
    // A property never set yields an invalid QVariant, which converts to 0.
    return component ? component->property(tagProperty).value<qintptr>() : 0;
}

void setTag(QObject* component, qintptr value)
{
    if (component)
        component->setProperty(tagProperty, QVariant::fromValue(value));
}

bool enabledFlag(const QWidget* control)
{
    return !control->testAttribute(Qt::WA_ForceDisabled);
}

bool visibleFlag(const QWidget* control)
{
    return !control->isHidden();
}

QWidget* ownerOf(const QWidget* control)
{
    if (!control || !control->parentWidget())
        return nullptr;
    // Starts at the parent, so a form embedded in another form is owned by the outer one, not by
    // itself.
    for (QWidget* around = control->parentWidget(); around; around = around->parentWidget()) {
        if (qobject_cast<Form*>(around))
            return around;
    }
    return control->window();
}

} // namespace ui
