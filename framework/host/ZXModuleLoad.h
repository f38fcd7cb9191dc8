#pragma once

// What every module file sets up when it is loaded, before its first export is called,
// and takes down again when it is unloaded:
// - the process-wide text formats: dates without an explicit format read 2021/04/01,
//   a negative amount reads ¥-1,000 (every module sets the same values, so the last
//   module loaded leaves them as they were);
// - the module-wide objects: the install-control object, the class-type table and the
//   two module-wide texts of the host context (the sub-session name the module got
//   at entry, and one further text).
// The module entry calls ZXModuleLoad from its load sequence and ZXModuleUnload from
// its unload sequence; a second load without an unload keeps the objects it has.

#include "framework/core/ZXClass.h"
#include "platform/rtl/DateTime.h"

#include <QString>

class TZXClassTypes;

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

// Sets the formats and creates the module-wide objects.
void ZXModuleLoad();
// Frees the module-wide objects and empties the module-wide texts.
void ZXModuleUnload();

// The module-wide objects; none before ZXModuleLoad and after ZXModuleUnload.
TZXInstallCtrl* ModuleInstallCtrl();
TZXClassTypes* ModuleClassTypes();

// The module-wide texts of the host context: the sub-session name the module got at
// entry and one further text. Empty after ZXModuleUnload.
QString& ModuleSubSessionName();
QString& ModuleContextText();
