#include "framework/forms/reports/ZXPrinter.h"

void TZXPrinter::AssignSettings(const TZXPrinter& ACaller, int ACount)
{
    Objects = ACaller.Objects;
    Strings = ACaller.Strings;
    Copies = ACount;
    Setting1 = ACaller.Setting1;
    Setting2 = ACaller.Setting2;
    SettingFlag = ACaller.SettingFlag;
}

bool TZXPrinter::RepPrint(const QMetaObject* ARepFormClass, TZXData* ATarget)
{
    return Run(rkPrint, ARepFormClass, ATarget);
}

bool TZXPrinter::RepPreview(const QMetaObject* ARepFormClass, TZXData* ATarget)
{
    return Run(rkPreview, ARepFormClass, ATarget);
}

bool TZXPrinter::Run(int AKind, const QMetaObject* ARepFormClass, TZXData* ATarget)
{
    if (!OnRun)
        return false;
    OnRun(*this, AKind, ARepFormClass, ATarget);
    return true;
}
