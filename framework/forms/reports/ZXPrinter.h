#pragma once

// The printer object through which a module prints or previews a report form: the
// caller's objects and lines for the report, the copy count, whether the caller
// supplied the data object, and the caller's print settings. Drawing the report is
// the work of the report runner the module installs; a printer without one prints
// nothing and says so by its result.

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QMetaObject;
class TObject;
class TZXData;

class TZXPrinter {
public:
    // Report kinds.
    static constexpr int rkPrint = 0;
    static constexpr int rkPreview = 1;

    using TReportRunner =
        std::function<void(TZXPrinter& APrinter, int AKind, const QMetaObject* ARepFormClass, TZXData* ATarget)>;

    TZXPrinter() = default;
    TZXPrinter(const TZXPrinter&) = delete;
    TZXPrinter& operator=(const TZXPrinter&) = delete;

    // The caller's objects (the same objects, not copies) and lines, the given copy
    // count and the caller's two numeric settings and flag setting.
    void AssignSettings(const TZXPrinter& ACaller, int ACount);

    // False when no report runner is installed (nothing printed).
    bool RepPrint(const QMetaObject* ARepFormClass, TZXData* ATarget);
    bool RepPreview(const QMetaObject* ARepFormClass, TZXData* ATarget);

    std::vector<TObject*> Objects; // the caller's; never freed here
    QStringList Strings;
    int Copies = 1;
    bool DataSupplied = false; // the caller supplied the data object
    int Setting1 = 0;
    int Setting2 = 0;
    bool SettingFlag = false;
    bool MenuPrint = false; // printing started from a menu
    TReportRunner OnRun;

private:
    bool Run(int AKind, const QMetaObject* ARepFormClass, TZXData* ATarget);
};
