#pragma once

// What every module file sets up when it is loaded, before its first export is called:
// the process-wide text formats (dates without an explicit format read 2021/04/01, a
// negative amount reads ¥-1,000) and the data types' services over the host context
// (HostCoreServices, unless services are installed already). Every module sets the same values, so loading a second
// module changes nothing. The module-wide objects (install control, class-type table,
// the module-wide texts) belong to each module file's runtime (ZXModuleRuntime.h): the
// framework is one library shared by every module of the process.

#include "framework/core/ZXClass.h"
#include "platform/rtl/DateTime.h"

#include <QString>

// The process-wide text formats.
struct TFormatSettings {
    QString ShortDateFormat;  // format of a date converted without one
    QChar DateSeparator;
    int NegCurrFormat = 0;    // 2: currency symbol, minus sign, number
    QString CurrencyString;   // the currency symbol
};

// The formats now in force (those of the last module loaded).
const TFormatSettings& FormatSettings();

// The date in the short date format of FormatSettings.
QString DateToStr(rtl::TDateTime ADate);
// The whole amount with thousands separators in the currency format of
// FormatSettings: ¥1,000 and, with format 2, ¥-1,000.
QString CurrToStr(qint64 AValue);

// The installation control of a module: it carries nothing the modules use.
class TZXInstallCtrl : public TObject {
    ZX_CLASS(TZXInstallCtrl)
};

// Sets the formats and installs the host's data-type services.
void ZXModuleLoad();
