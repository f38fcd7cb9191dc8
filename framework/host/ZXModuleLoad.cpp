#include "framework/host/ZXModuleLoad.h"

#include "framework/core/ZXClassType.h"

#include "platform/rtl/Strings.h"

#include <QLocale>

#include <memory>

ZX_REGISTER_CLASS(TZXInstallCtrl, TObject)

namespace {

// Until a module is loaded the formats are those a module sets, so that code running
// outside any module (the host, tests) reads dates and amounts the same way.
TFormatSettings& formats()
{
    static TFormatSettings settings{QStringLiteral("yyyy/mm/dd"), QLatin1Char('/'), 2, QStringLiteral("¥")};
    return settings;
}

struct ModuleObjects {
    std::unique_ptr<TZXInstallCtrl> installCtrl;
    std::unique_ptr<TZXClassTypes> classTypes;
    QString subSessionName;
    QString contextText;
};

ModuleObjects& moduleObjects()
{
    static ModuleObjects objects;
    return objects;
}

} // namespace

const TFormatSettings& FormatSettings()
{
    return formats();
}

QString DateToStr(rtl::TDateTime ADate)
{
    return rtl::formatDateTime(formats().ShortDateFormat, ADate);
}

QString CurrToStr(qint64 AValue)
{
    const TFormatSettings& settings = formats();
    const QString digits = rtl::formatNumber(u"#,##0", AValue < 0 ? -AValue : AValue);
    if (AValue >= 0)
        return settings.CurrencyString + digits;
    switch (settings.NegCurrFormat) {
    case 0:
        return QLatin1Char('(') + settings.CurrencyString + digits + QLatin1Char(')');
    case 1:
        return QLatin1Char('-') + settings.CurrencyString + digits;
    case 3:
        return settings.CurrencyString + digits + QLatin1Char('-');
    default:
        return settings.CurrencyString + QLatin1Char('-') + digits;
    }
}

void ZXModuleLoad()
{
    TFormatSettings& settings = formats();
    settings.ShortDateFormat = QStringLiteral("yyyy/mm/dd");
    settings.DateSeparator = QLatin1Char('/');
    settings.NegCurrFormat = 2;
    settings.CurrencyString = QStringLiteral("¥");
    // Qt's own date controls take their short format from the default locale; the
    // Japanese one writes yyyy/MM/dd as well.
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));

    ModuleObjects& objects = moduleObjects();
    if (!objects.installCtrl)
        objects.installCtrl = std::make_unique<TZXInstallCtrl>();
    if (!objects.classTypes) {
        objects.classTypes = std::make_unique<TZXClassTypes>();
        objects.classTypes->Fill();
    }
}

void ZXModuleUnload()
{
    ModuleObjects& objects = moduleObjects();
    objects.installCtrl.reset();
    objects.classTypes.reset();
    objects.subSessionName.clear();
    objects.contextText.clear();
}

TZXInstallCtrl* ModuleInstallCtrl()
{
    return moduleObjects().installCtrl.get();
}

TZXClassTypes* ModuleClassTypes()
{
    return moduleObjects().classTypes.get();
}

QString& ModuleSubSessionName()
{
    return moduleObjects().subSessionName;
}

QString& ModuleContextText()
{
    return moduleObjects().contextText;
}
