#pragma once

// Every field of the calculation's records as lines of text ("YokaigoList[0].SeqNo=2"), so
// that two records compare field by field and a difference names its field.

#include "framework/business/CalcRecords.h"

#include <QStringList>

class TSyukeiInfo;

namespace calctest {

QStringList recordText(const TRiyosyaInfo& riyosya);
QStringList recordText(const TSyukeiInfo& summary);
QStringList recordText(const TOwnedList<TTimeData>& lines);

} // namespace calctest
