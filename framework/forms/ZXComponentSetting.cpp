#include "framework/forms/ZXComponentSetting.h"

#include "platform/rtl/Strings.h"
#include "platform/ui/Controls.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QObject>
#include <QWidget>

namespace {

const QString defaultSection = QStringLiteral("ComponentSet");

// The component's owner: a control's form, any other component's parent.
const QObject* ownerOf(const QObject& component)
{
    if (component.isWidgetType())
        return ui::ownerOf(static_cast<const QWidget*>(&component));
    return component.parent();
}

// Section and key of a control-level call, with the defaults filled in.
struct StoreKey {
    QString section;
    QString key;
};

StoreKey storeKeyOf(const QString& ModuleName, const QObject* Component, const QString& Section,
                    const QString& Key)
{
    StoreKey result{Section.isEmpty() ? defaultSection : Section, Key};
    if (!result.key.isEmpty() || !Component)
        return result;
    result.key = Component->objectName();
    if (const QObject* owner = ownerOf(*Component))
        result.key = owner->objectName() + QLatin1Char('.') + result.key;
    if (!ModuleName.isEmpty())
        result.key = ModuleName + QLatin1Char('.') + result.key;
    return result;
}

} // namespace

bool ZXSysIniReadString(const QString& Section, const QString& Key, QString& Value)
{
    return zxcommon::fIniInfoget(Section, Key, Value);
}

void ZXSysIniWriteString(const QString& Section, const QString& Key, const QString& Value)
{
    zxcommon::pIniInfoput(Section, Key, Value);
}

int ZXCompoReadInteger(const QString& ModuleName, const QObject* Component, const QString& Section,
                       const QString& Key, int Default)
{
    const StoreKey store = storeKeyOf(ModuleName, Component, Section, Key);
    QString text;
    if (!ZXSysIniReadString(store.section, store.key, text))
        return Default;
    return rtl::toIntDef(text, Default);
}

void ZXCompoWriteInteger(const QString& ModuleName, const QObject* Component, const QString& Section,
                         const QString& Key, int Value)
{
    const StoreKey store = storeKeyOf(ModuleName, Component, Section, Key);
    ZXSysIniWriteString(store.section, store.key, QString::number(Value));
}

QString ZXCompoReadString(const QString& ModuleName, const QObject* Component, const QString& Section,
                          const QString& Key)
{
    const StoreKey store = storeKeyOf(ModuleName, Component, Section, Key);
    QString text;
    ZXSysIniReadString(store.section, store.key, text);
    return text;
}

void ZXCompoWriteString(const QString& ModuleName, const QObject* Component, const QString& Section,
                        const QString& Key, const QString& Value)
{
    const StoreKey store = storeKeyOf(ModuleName, Component, Section, Key);
    ZXSysIniWriteString(store.section, store.key, Value);
}
