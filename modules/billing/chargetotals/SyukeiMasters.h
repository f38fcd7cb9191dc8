#pragma once

// The masters the module's reports read while they prepare: the general codes
// (care levels), municipalities, offices, social resources, the public-expense
// master and the billing groups' names, with the lookups the reports make.

#include "framework/business/commonmasters/ZBCodeTables.h"
#include "framework/business/commonmasters/ZBKohiM.h"
#include "framework/business/masters/ZBSyakaiSigen.h"
#include "framework/business/providers/ZBJigyosya.h"
#include "framework/business/recipients/ZBSityouson.h"
#include "modules/billing/engine/ZUSeikyuGroup.h"

#include <QFont>
#include <QString>

class TZXOpenKey;

namespace chargetotals {

class TSyukeiMasters {
public:
    // Loads every master; false when a read fails.
    bool Load(const TZXOpenKey* AOpenKey);

    QString GroupName(int AGroupNO) const;
    QString OfficeName(int AJigyosyoCD) const;
    QString ResourceName(int ASigenCD) const;
    // The care level's name (コード名称), or its first short name; empty when unknown.
    QString CareLevelName(const TZXNumber& ACode, bool AShort) const;
    // The municipality of the code; none when unknown.
    const TZBSityouson* Sityouson(const TZXNumber& ACode) const;

    TZBKakusyuCodeM CodeM;
    TZBSityousonListView SityousonList;
    TZBJigyosyoListView JigyosyoList;
    TZBSyakaiSigenListView SyakaiSigenList;
    TZBKohiMListView KohiMList;
    TZUSeikyuKanriGroupListView SeikyuGroupList;
};

// Texts the reports share.
// The service month as the tables print it: era initial, two-digit era year, month.
QString TeikyoMonthText(const TZXDate& AMonth);
// "フリガナ順" or "利用者ＩＤ順" for the row orders "1" and "2"; the design text otherwise.
QString NarabiJyunText(const QString& ANarabiJyun);
// Thousands separators.
QString MoneyText(qint64 AValue);
// The CP932 byte length of a text.
int ByteLength(const QString& AText);
// The reports' font in the size given.
QFont ReportFont(qreal APoints);

} // namespace chargetotals
