#include "framework/forms/ZXFormSet.h"

TZXFormSet::TZXFormSet(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("ZXFormSet"));
}
