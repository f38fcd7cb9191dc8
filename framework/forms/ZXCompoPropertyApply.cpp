#include "framework/forms/ZXCompoPropertyApply.h"

#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXKankyoSetA.h"
#include "framework/core/ZXRoutine.h"

#include <QFont>
#include <QVariant>
#include <QWidget>

namespace {

bool isFrameworkEdit(const QWidget& AControl)
{
    return TZXRoutine::IsClassType(&AControl, u"TZXCustomEdit");
}

// Changes the edit's font and, when it shows one, its caption label's font.
template <class Change>
void changeFonts(QWidget& AEdit, Change AChange)
{
    QFont font = AEdit.font();
    AChange(font);
    AEdit.setFont(font);
    const QVariant label = AEdit.property("ZXLabelFont");
    if (label.isValid()) {
        QFont labelFont = label.value<QFont>();
        AChange(labelFont);
        AEdit.setProperty("ZXLabelFont", labelFont);
    }
}

} // namespace

bool ApplyCompoProperty(const TZXCompoProperty& AProperty, QWidget& AEdit)
{
    if (!isFrameworkEdit(AEdit))
        return false;
    if (!AProperty.FontSize->IsNull() && AProperty.FontSize->Number() > 0) {
        const int size = AProperty.FontSize->Number();
        changeFonts(AEdit, [size](QFont& font) { font.setPointSize(size); });
    }
    if (!AProperty.PosTop->IsNull())
        AEdit.move(AEdit.x(), AProperty.PosTop->Number());
    if (!AProperty.PosLeft->IsNull())
        AEdit.move(AProperty.PosLeft->Number(), AEdit.y());
    if (!AProperty.Caption->IsNull()) {
        if (AProperty.TargetCaption->IsNull()) {
            AEdit.setProperty("ZXCaption", AProperty.Caption->Text());
        } else {
            QString caption = AEdit.property("ZXCaption").toString();
            caption.replace(AProperty.TargetCaption->Text(), AProperty.Caption->Text());
            AEdit.setProperty("ZXCaption", caption);
        }
    }
    if (!AProperty.FontName->IsNull()) {
        const QString family = AProperty.FontName->Text();
        changeFonts(AEdit, [&family](QFont& font) { font.setFamily(family); });
    }
    return true;
}

int ApplyCompoProperties(const TZXKankyoSet& ASettings, QWidget& AForm, const QString& AModuleName, int AKikanCD,
                         int ASyokuinCD)
{
    int applied = 0;
    for (int index = 0; index < ASettings.CompoPropertyList->Count(); ++index) {
        const TZXCompoProperty* property = ASettings.CompoProperty(index);
        if (property == nullptr || !property->AppliesTo(AModuleName, AForm.objectName(), AKikanCD, ASyokuinCD))
            continue;
        if (property->ComponentName->IsNull()) {
            for (QWidget* control : AForm.findChildren<QWidget*>())
                applied += ApplyCompoProperty(*property, *control) ? 1 : 0;
        } else if (auto* control = AForm.findChild<QWidget*>(property->ComponentName->Text())) {
            applied += ApplyCompoProperty(*property, *control) ? 1 : 0;
        }
    }
    return applied;
}
