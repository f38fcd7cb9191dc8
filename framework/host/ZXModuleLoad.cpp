#include "framework/host/ZXModuleLoad.h"

#include "framework/host/HostCoreServices.h"

#include "platform/rtl/Strings.h"

#include <QLocale>

ZX_REGISTER_CLASS(TZXInstallCtrl, TObject)

namespace {

// Until a module is loaded the formats are those a module sets, so that code running
// outside any module (the host, tests) reads dates and amounts the same way.
TFormatSettings& formats()
{
    static TFormatSettings settings{QStringLiteral("yyyy/mm/dd"), QLatin1Char('/'), 2, QStringLiteral("¥")};
    return settings;
}

// The data types' services over the host context of the current call: they hold no
// state, so one serves every module of the process.
HostCoreServices& hostServices()
{
    static HostCoreServices services;
    return services;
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
    // Without them a data type reading its row (a staff member's name, say) finds no
    // database. Services installed already (a test's own) stay.
    if (zx::CoreServices* installed = zx::installCoreServices(&hostServices()); installed != nullptr)
        zx::installCoreServices(installed);
}
