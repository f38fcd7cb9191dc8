#pragma once

// One line of a recipient's home-care (or visit-nursing) monthly usage plan: a planned line
// with its performed side, an unplanned actual, or a welfare-equipment rental of the month.
// Where it is stored follows from what it is, in this order:
// - a rental (the entry's resource is a welfare-equipment resource): HOMECARE.月間利用計画福祉用具;
// - an unplanned actual (status "4"): <schema>.計画外実績 and 計画外実績算定項目;
// - otherwise a plan line: <schema>.月間利用計画 and 月間利用計画算定項目 (データ区分 "1" plan
//   items, "2" actual items, both under the plan date and start time).
// The schema is HOMECARE, or KANGO for visit nursing. Statements run on the calculation
// unit's query inside the caller's transaction; a failed one is shown and gives false.

#include "plans/schedules/CarecalcHknTime.h"

class TMasterInfo;

// The care-insurance entry with the values of a welfare-equipment rental.
class TZKKaigoHknTime : public TCarecalcHknTimeJ {
    ZX_CLASS(TZKKaigoHknTime)
public:
    explicit TZKKaigoHknTime(TObject* AOwner = nullptr);

    TZXNumber* FukusiYogu_TaiyoSEQ() const { return FTaiyoSEQ; }  // 福祉用具貸与SEQ
    TZXText* FukusiYogu_Tekiyo() const { return FTekiyo; }         // 摘要記載内容
    TZXText* FukusiYogu_Biko() const { return FBiko; }             // 備考

private:
    TZXNumber* FTaiyoSEQ;
    TZXText* FTekiyo;
    TZXText* FBiko;
};

class TZKGekkanTime : public TZKKaigoHknTime {
    ZX_CLASS(TZKGekkanTime)
public:
    explicit TZKGekkanTime(TObject* AOwner = nullptr);

    TZXNumber* V_SikakuYusenJuni() const { return FSikakuYusenJuni; }  // a priority rank kept with the entry
    QString SchemaName = QStringLiteral("HOMECARE");

    // The base load only: entries are filled by the monthly plan view.
    bool LoadFromDB() override;
    // Deletes the entry's own rows and writes them again.
    bool SaveToDB() override;
    // Deletes the entry's own rows of its table set (and no other entry's).
    bool DeleteDB() override;
    // Writes the entry's rows into the tables of the schema without deleting first.
    bool InsertRows(const QString& Schema);

    bool IsRental() const;
    bool IsUnplanned() const { return ServiceStatus()->Text() == QLatin1String("4"); }

private:
    TZXNumber* FSikakuYusenJuni;
};

// The benefit class (保険給付区分) of a resource in the master's resource list: "9" when its
// text is empty, "1" when the resource is not listed.
QString pGetHokenKyufuKbn(const TMasterInfo& Master, int SigenCD);
