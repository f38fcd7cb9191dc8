#include "framework/forms/ZXClassTypes.h"

#include "framework/host/controls/ToolBarEx.h"
#include "platform/ui/Form.h"

#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

ZX_REGISTER_CLASS(TZXClassTypes, TObject)

const std::array<const char*, TZXClassTypes::Count>& TZXClassTypes::ClassNames()
{
    static const std::array<const char*, Count> names{
        "TWinControl", "TZXCustomEdit", "TGraphicControl", "TForm",     "TTabSheet",
        "TPageControl", "TTabControl",  "TZXComboBox",     "TZXListBox", "TZXRadioGroup",
        "TZXCheckListBox", "TTBComboBox", "TZXObject",     "TZXList",    "TStringList",
        "TZXText",     "TZXNumber",     "TZXBasic",        "TZXData",    "TZXPerson"};
    return names;
}

TZXClassTypes::TZXClassTypes() = default;

void TZXClassTypes::Fill()
{
    // The control classes of this deliverable that stand for the named ones.
    const auto controlClass = [](QStringView name) -> const QMetaObject* {
        if (name == u"TWinControl" || name == u"TTabSheet")
            return &QWidget::staticMetaObject;
        if (name == u"TGraphicControl")
            return &QLabel::staticMetaObject;
        if (name == u"TForm")
            return &ui::Form::staticMetaObject;
        if (name == u"TPageControl")
            return &QTabWidget::staticMetaObject;
        if (name == u"TTabControl")
            return &QTabBar::staticMetaObject;
        if (name == u"TTBComboBox")
            return &TTBComboBox::staticMetaObject;
        return nullptr;
    };
    for (int i = 0; i < Count; ++i) {
        const QString name = QString::fromLatin1(ClassNames()[i]);
        FRefs[i] = {name, controlClass(name), zx::ClassRegistry::instance().find(name)};
    }
}

void TZXClassTypes::AssignFrom(const TZXClassTypes* AOther)
{
    if (AOther != nullptr)
        FRefs = AOther->FRefs;
}
