/*
 * Gives a social-welfare reduction row the display name of its service type by looking the type
 * code up in one of two fixed tables, chosen by service month.
 */
#include "modules/claims/engine/ReportRecords.h"

#include <iterator>

namespace {

struct SyuruiName {
    const char16_t* syurui;
    const char16_t* name;
};

constexpr SyuruiName kOldNames[] = {
    {u"11", u"訪問介護サービス費"},
    {u"15", u"通所介護サービス費"},
    {u"21", u"短期入所生活介護サービス費"},
    {u"51", u"施設介護サービス費"},
};

constexpr SyuruiName kNames[] = {
    {u"11", u"訪問介護"},
    {u"15", u"通所介護"},
    {u"71", u"夜間対応型訪問介護"},
    {u"72", u"認知症対応型通所介護"},
    {u"73", u"小規模多機能型居宅介護"},
    {u"76", u"定期巡回・随時対応型訪問介護看護"},
    {u"77", u"複合型サービス"},
    {u"78", u"地域密着型通所介護"},
    {u"A2", u"訪問型サービス（独自）"},
    {u"A3", u"訪問型サービス（独自／定率）"},
    {u"A4", u"訪問型サービス（独自／定額）"},
    {u"A6", u"通所型サービス（独自）"},
    {u"A7", u"通所型サービス（独自／定率）"},
    {u"A8", u"通所型サービス（独自／定額）"},
    {u"75", u"介護予防小規模多機能型居宅介護"},
    {u"61", u"介護予防訪問介護"},
    {u"65", u"介護予防通所介護"},
    {u"74", u"介護予防認知症対応型通所介護"},
    {u"21", u"短期入所生活介護"},
    {u"24", u"介護予防短期入所生活介護"},
    {u"51", u"介護福祉施設サービス"},
    {u"54", u"地域密着型介護老人福祉施設入所者生活介護"},
};

// The table size is deduced from the argument, so rows can be added without changing a count. The
// first matching row wins; without a match the name is left untouched.
template <std::size_t N>
void applyName(const SyuruiName (&table)[N], const QString& syurui, QString& name)
{
    for (const SyuruiName& row : table) {
        if (syurui == QStringView(row.syurui)) {
            name = QString::fromUtf16(row.name);
            return;
        }
    }
}

} // namespace

void THknRepSyafukuKeigenMeisai::SetOldServiceName()
{
    applyName(kOldNames, ServiceSyurui, ServiceSyuruiName);
}

void THknRepSyafukuKeigenMeisai::SetServiceName()
{
    applyName(kNames, ServiceSyurui, ServiceSyuruiName);
}

void THknRepSyafukuKeigenMeisai::SetServiceNameFor(int serviceYM)
{
    // Months are compared as yyyymm numbers: for type 15, 200603 gives 通所介護サービス費 and 200604 gives
    // 通所介護.
    if (serviceYM >= 200604)
        SetServiceName();
    else
        SetOldServiceName();
}
