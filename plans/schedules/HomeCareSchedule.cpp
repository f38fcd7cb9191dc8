/*
 * Writes and deletes the database rows of a single schedule entry. An entry is stored in one of
 * three shapes: a monthly equipment rental, an unplanned actual, or a plan line with its performed
 * side. The insert and the delete test for them in that same order. The last two shapes spread
 * over a line table and an item table, whose rows are tied together by recipient, date, resource,
 * kind, start time and branch number, so both methods must build that key alike. The calculation
 * unit lends the query and the master data, and the open key supplies the recipient. No statement
 * here starts or ends a transaction.
 */
#include "plans/schedules/HomeCareSchedule.h"

#include "framework/business/MasterInfo.h"
#include "plans/schedules/ScheduleStatements.h"
#include "framework/core/ZXOpenKey.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

using schedules::bindDate;
using schedules::bindNumber;
using schedules::guarded;
using schedules::kDeleteFailed;
using schedules::kWriteFailed;
using schedules::textNumber;

ZX_REGISTER_CLASS(TZKKaigoHknTime, TCarecalcHknTimeJ)
ZX_REGISTER_CLASS(TZKGekkanTime, TZKKaigoHknTime)

namespace {

// The rental table stays in HOMECARE whatever schema the entry is saved to. This constant is just
// the name handed to guarded; the rental SQL spells the table out again, so a rename has to touch
// both statements as well.
const QString kRentalTable = QStringLiteral("HOMECARE.月間利用計画福祉用具");

// Folds a missing date object and an empty one into day 0, so callers have a single value to test;
// InsertRows turns that 0 back into a null performed date.
TDateTime dateOf(const TZXDate* date)
{
    return date == nullptr || date->IsNull() ? TDateTime(0) : date->Date();
}

// A time as its hhmm number; the fallback when it is none.
int hhmm(const TZXTime* time, int fallback)
{
    return textNumber(time->Time(), fallback);
}

// An empty time is stored as null, which keeps "not entered" apart from an entered zero minutes.
void bindMinutes(db::Query& query, const QString& name, const TZXTime* time)
{
    if (time->IsNull())
        query.parameter(name).setNull();
    else
        query.parameter(name).setInteger(time->ValueMin());
}

} // namespace

// The benefit class of a resource, taken from the first master entry with its code. Two different
// defaults apply: a resource that is listed with a blank class gives "9", while one that is not in
// the list at all gives "1". An empty master list therefore yields "1" for any code.
QString pGetHokenKyufuKbn(const TMasterInfo& Master, int SigenCD)
{
    for (const auto& sigen : Master.SigenList) {
        if (sigen->SigenCD == SigenCD)
            return sigen->HokenKyufuKbn.isEmpty() ? QStringLiteral("9") : sigen->HokenKyufuKbn;
    }
    return QStringLiteral("1");
}

// The rental's lending sequence and its two texts. MemberInsert takes ownership and the fields
// keep plain pointers into the member list, so they must not be deleted here.
TZKKaigoHknTime::TZKKaigoHknTime(TObject* AOwner) : TCarecalcHknTimeJ(AOwner)
{
    FTaiyoSEQ = MemberInsert(std::make_unique<TZXNumber>());
    FTekiyo = MemberInsert(std::make_unique<TZXText>());
    FBiko = MemberInsert(std::make_unique<TZXText>());
}

TZKGekkanTime::TZKGekkanTime(TObject* AOwner) : TZKKaigoHknTime(AOwner)
{
    FSikakuYusenJuni = MemberInsert(std::make_unique<TZXNumber>());
}

// Decided from the resource code alone, with no stored flag. Changing the code of an entry can
// therefore move it to another table, and rows saved under the old code have to be deleted before
// the change.
bool TZKGekkanTime::IsRental() const
{
    return TMasterInfo::IsSigenCD150Group(GetSigenCD());
}

// Reads no rows of its own: the month view runs the selects and fills the entries it creates. The
// call goes straight to TZXBasic, so an override added to a class in between would be passed over.
bool TZKGekkanTime::LoadFromDB()
{
    return TZXBasic::LoadFromDB();
}

// InsertRows holds nothing but insert statements, so replacing a stored entry means deleting its
// old rows first. If the base class refuses the save, no row is written.
bool TZKGekkanTime::SaveToDB()
{
    return TZXBasic::SaveToDB() && InsertRows(SchemaName);
}

bool TZKGekkanTime::DeleteDB()
{
    // The base class has its say before any row is touched; a refusal there leaves the tables as
    // they were.
    if (!TZXBasic::DeleteDB())
        return false;
    // Without a calculation unit there is no query to run on, so the delete reports failure
    // instead of passing as done.
    TCarecalcUnit* unit = CalcUnit();
    if (unit == nullptr)
        return false;
    db::Query& query = unit->Query();
    const QString recipient = ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    const TDateTime planDate = EntryDate();
    // Runs one statement on the unit's shared query. It is closed first because the previous
    // statement used the same object, and the SQL is set before binding because the parameter
    // names come from its text. Binding happens inside guarded too, so an error there is handled
    // like one from the execution.
    const auto run = [&](const QString& table, const QString& sql, const std::function<void()>& bind) {
        return guarded(kDeleteFailed, table, [&] {
            query.close();
            query.setSql(sql);
            bind();
            query.execute();
        });
    };

    // Rentals are tested first, before the unplanned check, as in InsertRows. Their key holds the
    // month of the entry date and not the day, so any date within the month finds the row.
    if (IsRental()) {
        // A rental stored without a branch number is its row without one.
        const bool branch = !StartTimeEdaNO()->IsNull();
        // The condition has two forms because in SQL a comparison with null by "=" matches
        // nothing. EdaNO is bound in the first form alone, since the second has no such parameter.
        return run(kRentalTable,
                   QStringLiteral("delete from HOMECARE.月間利用計画福祉用具 where ＩＤ番号 = :ID and 年月 = :年月 "
                                  "and サービス機関ＣＤ = :KikanCD and 算定項目ＣＤ = :SanteiCD and ")
                       + (branch ? QStringLiteral("算定項目枝番 = :EdaNO") : QStringLiteral("算定項目枝番 is null")),
                   [&] {
                       query.parameter(QStringLiteral("ID")).setText(recipient);
                       query.parameter(QStringLiteral("年月")).setText(QString::number(rtl::toMonthKey(planDate)));
                       query.parameter(QStringLiteral("KikanCD")).setInteger(GetKikanCD());
                       query.parameter(QStringLiteral("SanteiCD")).setInteger(textNumber(KaigoNaiyoKbn()->Text(), 0));
                       if (branch)
                           bindNumber(query, QStringLiteral("EdaNO"), StartTimeEdaNO());
                   });
    }
    // Visits store a missing branch number as 0, unlike rentals, so 0 is also what has to be
    // searched for.
    const int edaNO = StartTimeEdaNO()->IsNull() ? 0 : StartTimeEdaNO()->Number();
    // An unplanned actual is keyed by its performed side: date, kind and start time all come from
    // the J fields.
    if (IsUnplanned()) {
        const TDateTime actualDate = dateOf(ZXTimePatternJ()->GetDate());
        // The fallback 10 is part of the key: InsertRows stores the same value when the kind is
        // not a number, and a different one here would miss those rows.
        const int kind = textNumber(KaigoNaiyoKbnJ()->Text(), 10);
        const int start = hhmm(ZXTimeRangeJ()->FrTime(), 0);
        // The key columns shared by the item table and the line table. The organisation is left
        // out because item rows have none; it is added for the line statement alone.
        const auto bindKey = [&] {
            query.parameter(QStringLiteral("RiyosyaID")).setText(recipient);
            query.parameter(QStringLiteral("Date")).setDateTime(actualDate);
            query.parameter(QStringLiteral("SigenCD")).setInteger(GetSigenCD());
            query.parameter(QStringLiteral("SigenSyuCD")).setInteger(kind);
            query.parameter(QStringLiteral("StartTime")).setInteger(start);
            query.parameter(QStringLiteral("StartTimeEdaNO")).setInteger(edaNO);
        };
        // Items go before their line, and a failure on the items keeps the line from being
        // deleted. The line's start time is compared through NVL so that a line with a null start
        // is found by 0, the value its item rows carry in that case.
        return run(SchemaName + QStringLiteral(".計画外実績算定項目"),
                   QStringLiteral("DELETE FROM %1.計画外実績算定項目 A WHERE A.ＩＤ番号 = :RiyosyaID and A.実施日付 = :Date "
                                  "and A.社会資源ＣＤ = :SigenCD and A.社会資源種類ＣＤ = :SigenSyuCD "
                                  "and A.実施開始時間 = :StartTime and A.実施開始時間枝番 = :StartTimeEdaNO")
                       .arg(SchemaName),
                   bindKey)
               && run(SchemaName + QStringLiteral(".計画外実績"),
                      QStringLiteral("DELETE FROM %1.計画外実績 A WHERE A.ＩＤ番号 = :RiyosyaID and A.サービス機関ＣＤ = :KikanCD "
                                     "and A.実施日付 = :Date and A.実施開始時間枝番 = :StartTimeEdaNO "
                                     "and A.社会資源ＣＤ = :SigenCD and A.社会資源種類ＣＤ = :SigenSyuCD "
                                     "and NVL(A.実施開始時間, 0) = :StartTime")
                          .arg(SchemaName),
                      [&] {
                          bindKey();
                          query.parameter(QStringLiteral("KikanCD")).setInteger(GetKikanCD());
                      });
    }
    // A plan line is keyed by its planned side even if the visit was performed at another time. An
    // entry planned for 9:00 and performed at 10:00 is found by 9:00, so the planned start must
    // still be the stored one when this runs.
    const int kind = textNumber(KaigoNaiyoKbn()->Text(), 10);
    const int start = hhmm(ZXTimeRange()->FrTime(), 0);
    const auto bindKey = [&] {
        query.parameter(QStringLiteral("RiyosyaID")).setText(recipient);
        query.parameter(QStringLiteral("Date")).setDateTime(planDate);
        query.parameter(QStringLiteral("SigenCD")).setInteger(GetSigenCD());
        query.parameter(QStringLiteral("SigenSyuCD")).setInteger(kind);
        query.parameter(QStringLiteral("StartTime")).setInteger(start);
        query.parameter(QStringLiteral("EdaNO")).setInteger(edaNO);
    };
    // There is no condition on データ区分, so this one statement removes the planned and the performed
    // items together. The line follows once they are gone.
    return run(SchemaName + QStringLiteral(".月間利用計画算定項目"),
               QStringLiteral("DELETE FROM %1.月間利用計画算定項目 A WHERE A.ＩＤ番号 = :RiyosyaID and A.日付 = :Date "
                              "and A.社会資源ＣＤ = :SigenCD and A.社会資源種類ＣＤ = :SigenSyuCD "
                              "and A.開始時間 = :StartTime and A.開始時間枝番 = :EdaNO")
                   .arg(SchemaName),
               bindKey)
           && run(SchemaName + QStringLiteral(".月間利用計画"),
                  QStringLiteral("DELETE FROM %1.月間利用計画 A WHERE A.ＩＤ番号 = :RiyosyaID and A.サービス機関ＣＤ = :KikanCD "
                                 "and A.日付 = :Date and A.社会資源ＣＤ = :SigenCD and A.社会資源種類ＣＤ = :SigenSyuCD "
                                 "and A.開始時間 = :StartTime and A.開始時間枝番 = :EdaNO")
                      .arg(SchemaName),
                  [&] {
                      bindKey();
                      query.parameter(QStringLiteral("KikanCD")).setInteger(GetKikanCD());
                  });
}

// Writes the entry's rows to the given schema, which need not be the entry's own SchemaName;
// DeleteDB, by contrast, looks in SchemaName. The first failing statement ends the method with
// false, and undoing the rows already written is left to the caller's transaction.
bool TZKGekkanTime::InsertRows(const QString& Schema)
{
    TCarecalcUnit* unit = CalcUnit();
    if (unit == nullptr)
        return false;
    db::Query& query = unit->Query();
    const QString recipient = ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    // Worked out from the master data at each write, so a saved row reflects the master as loaded
    // now and not a class read earlier.
    const QString kyufuKbn = pGetHokenKyufuKbn(unit->Master(), GetSigenCD());
    const int edaNO = StartTimeEdaNO()->IsNull() ? 0 : StartTimeEdaNO()->Number();
    const auto run = [&](const QString& table, const QString& sql, const std::function<void()>& bind) {
        return guarded(kWriteFailed, table, [&] {
            query.close();
            query.setSql(sql);
            bind();
            query.execute();
        });
    };

    // One row holds the whole rental, with no item rows.
    if (IsRental()) {
        return run(kRentalTable,
                   QStringLiteral("insert into HOMECARE.月間利用計画福祉用具 (ＩＤ番号, 年月, サービス機関ＣＤ, 算定項目ＣＤ, 金額, "
                                  "事業所ＣＤ, 摘要記載内容, 備考, 算定項目枝番, 福祉用具貸与SEQ, 実日数, 貸与開始日, 貸与終了日, "
                                  "保険給付区分) values (:ID, :年月, :KikanCD, :SanteiCD, :金額, :事業所ＣＤ, :摘要, :備考, "
                                  ":EdaNO, :SEQ, :実日数, :開始日, :終了日, :保険給付区分)"),
                   [&] {
                       query.parameter(QStringLiteral("ID")).setText(recipient);
                       query.parameter(QStringLiteral("年月")).setText(QString::number(rtl::toMonthKey(EntryDate())));
                       query.parameter(QStringLiteral("KikanCD")).setInteger(GetKikanCD());
                       // For a rental KaigoNaiyoKbn carries the item code, whereas for visits it
                       // carries the kind. That is why the fallback is 0 here and 10 below.
                       query.parameter(QStringLiteral("SanteiCD")).setInteger(textNumber(KaigoNaiyoKbn()->Text(), 0));
                       bindNumber(query, QStringLiteral("金額"), Kingaku());
                       query.parameter(QStringLiteral("事業所ＣＤ")).setInteger(ZXOpenKey()->ZXKikanID()->JigyosyoCD());
                       query.parameter(QStringLiteral("摘要")).setText(FukusiYogu_Tekiyo()->Text());
                       query.parameter(QStringLiteral("備考")).setText(FukusiYogu_Biko()->Text());
                       // Bound from the field and not from edaNO, where a missing number has
                       // already become 0; DeleteDB tells a rental without a branch from one with
                       // branch 0.
                       bindNumber(query, QStringLiteral("EdaNO"), StartTimeEdaNO());
                       bindNumber(query, QStringLiteral("SEQ"), FukusiYogu_TaiyoSEQ());
                       bindNumber(query, QStringLiteral("実日数"), Suryo());
                       bindDate(query, QStringLiteral("開始日"), TekiyoKikan()->FrDate());
                       bindDate(query, QStringLiteral("終了日"), TekiyoKikan()->ToDate());
                       query.parameter(QStringLiteral("保険給付区分")).setText(kyufuKbn);
                   });
    }

    if (IsUnplanned()) {
        const TDateTime actualDate = dateOf(ZXTimePatternJ()->GetDate());
        const int kind = textNumber(KaigoNaiyoKbnJ()->Text(), 10);
        if (!run(Schema + QStringLiteral(".計画外実績"),
                 QStringLiteral("insert into %1.計画外実績 (ＩＤ番号, サービス機関ＣＤ, 実施日付, 社会資源ＣＤ, 社会資源種類ＣＤ, "
                                "実施開始時間, 実施終了時間, 実施しきい値, 実施開始時間枝番, 保険給付区分) values (:ＩＤ番号, "
                                ":サービス機関ＣＤ, :実施日付, :社会資源ＣＤ, :社会資源種類ＣＤ, :実施開始時間, :実施終了時間, "
                                ":実施しきい値, :実施開始時間枝番, :保険給付区分)")
                     .arg(Schema),
                 [&] {
                     query.parameter(QStringLiteral("ＩＤ番号")).setText(recipient);
                     query.parameter(QStringLiteral("サービス機関ＣＤ")).setInteger(GetKikanCD());
                     query.parameter(QStringLiteral("実施日付")).setDateTime(actualDate);
                     query.parameter(QStringLiteral("社会資源ＣＤ")).setInteger(GetSigenCD());
                     query.parameter(QStringLiteral("社会資源種類ＣＤ")).setInteger(kind);
                     schedules::bindRange(query, QStringLiteral("実施開始時間"), QStringLiteral("実施終了時間"), *ZXTimeRangeJ());
                     bindMinutes(query, QStringLiteral("実施しきい値"), SeikatuTimeJ());
                     query.parameter(QStringLiteral("実施開始時間枝番")).setInteger(edaNO);
                     query.parameter(QStringLiteral("保険給付区分")).setText(kyufuKbn);
                 }))
            return false;
        // One row per selected code: two codes give one line and two item rows, and an empty list
        // leaves the line without items.
        for (const QString& code : SanteiKomokuSelListJ()->Strings()) {
            if (!run(Schema + QStringLiteral(".計画外実績算定項目"),
                     QStringLiteral("insert into %1.計画外実績算定項目 (ＩＤ番号, 実施日付, 社会資源ＣＤ, 社会資源種類ＣＤ, "
                                    "実施開始時間枝番, 実施開始時間, 実施算定項目ＣＤ) values (:ＩＤ番号, :実施日付, :社会資源ＣＤ, "
                                    ":社会資源種類ＣＤ, :実施開始時間枝番, :実施開始時間, :実施算定項目ＣＤ)")
                         .arg(Schema),
                     [&] {
                         query.parameter(QStringLiteral("ＩＤ番号")).setText(recipient);
                         query.parameter(QStringLiteral("実施日付")).setDateTime(actualDate);
                         query.parameter(QStringLiteral("社会資源ＣＤ")).setInteger(GetSigenCD());
                         query.parameter(QStringLiteral("社会資源種類ＣＤ")).setInteger(kind);
                         query.parameter(QStringLiteral("実施開始時間枝番")).setInteger(edaNO);
                         // Must stay the same conversion as in DeleteDB, with 0 for a missing
                         // start, or the item rows could no longer be found.
                         query.parameter(QStringLiteral("実施開始時間")).setInteger(hhmm(ZXTimeRangeJ()->FrTime(), 0));
                         query.parameter(QStringLiteral("実施算定項目ＣＤ")).setInteger(textNumber(code, 0));
                     }))
                return false;
        }
        return true;
    }

    const TDateTime planDate = EntryDate();
    const int kind = textNumber(KaigoNaiyoKbn()->Text(), 10);
    if (!run(Schema + QStringLiteral(".月間利用計画"),
             QStringLiteral("insert into %1.月間利用計画 (ＩＤ番号, サービス機関ＣＤ, 日付, 実施状況, 社会資源ＣＤ, 社会資源種類ＣＤ, "
                            "開始時間, 終了時間, 実施社会資源種類ＣＤ, 実施開始時間, 実施終了時間, 開始時間枝番, しきい値, "
                            "実施しきい値, 事業所ＣＤ, 実施日付, 給付区分, 保険対象区分, 実施保険対象区分, 保険給付区分, "
                            "適用開始日, 適用終了日, 取込状態) values (:ＩＤ番号, :サービス機関ＣＤ, :日付, :実施状況, "
                            ":社会資源ＣＤ, :社会資源種類ＣＤ, :開始時間, :終了時間, :実施社会資源種類ＣＤ, :実施開始時間, "
                            ":実施終了時間, :開始時間枝番, :しきい値, :実施しきい値, :事業所ＣＤ, :実施日付, :給付区分, "
                            ":保険対象区分, :実施保険対象区分, :保険給付区分, :適用開始日, :適用終了日, :取込状態)")
                 .arg(Schema),
             [&] {
                 query.parameter(QStringLiteral("ＩＤ番号")).setText(recipient);
                 query.parameter(QStringLiteral("サービス機関ＣＤ")).setInteger(GetKikanCD());
                 query.parameter(QStringLiteral("日付")).setDateTime(planDate);
                 query.parameter(QStringLiteral("実施状況")).setText(ServiceStatus()->Text());
                 query.parameter(QStringLiteral("社会資源ＣＤ")).setInteger(GetSigenCD());
                 query.parameter(QStringLiteral("社会資源種類ＣＤ")).setInteger(kind);
                 schedules::bindRange(query, QStringLiteral("開始時間"), QStringLiteral("終了時間"), *ZXTimeRange());
                 // The performed kind is kept as plain data on the line; the key uses the planned
                 // kind above.
                 query.parameter(QStringLiteral("実施社会資源種類ＣＤ")).setInteger(textNumber(KaigoNaiyoKbnJ()->Text(), 10));
                 schedules::bindRange(query, QStringLiteral("実施開始時間"), QStringLiteral("実施終了時間"), *ZXTimeRangeJ());
                 query.parameter(QStringLiteral("開始時間枝番")).setInteger(edaNO);
                 bindMinutes(query, QStringLiteral("しきい値"), SeikatuTime());
                 bindMinutes(query, QStringLiteral("実施しきい値"), SeikatuTimeJ());
                 query.parameter(QStringLiteral("事業所ＣＤ")).setInteger(ZXOpenKey()->ZXKikanID()->JigyosyoCD());
                 const TDateTime actualDate = dateOf(ZXTimePatternJ()->GetDate());
                 // Day 0 is what dateOf returns when no performed date is set, and it is stored as
                 // null instead of as a real calendar day.
                 if (actualDate == 0)
                     query.parameter(QStringLiteral("実施日付")).setNull();
                 else
                     query.parameter(QStringLiteral("実施日付")).setDateTime(actualDate);
                 query.parameter(QStringLiteral("給付区分")).setText(KyufuKbn()->Text());
                 query.parameter(QStringLiteral("保険対象区分")).setText(HokenKbn()->Text());
                 query.parameter(QStringLiteral("実施保険対象区分")).setText(JisiHokenKbn()->Text());
                 query.parameter(QStringLiteral("保険給付区分")).setText(kyufuKbn);
                 bindDate(query, QStringLiteral("適用開始日"), TekiyoKikan()->FrDate());
                 bindDate(query, QStringLiteral("適用終了日"), TekiyoKikan()->ToDate());
                 // The column 取込状態 is filled from KihonSanteiKbn despite the differing names, so
                 // code reading the column has to put it back in that field.
                 bindNumber(query, QStringLiteral("取込状態"), KihonSanteiKbn());
             }))
        return false;
    // Planned codes are marked "1" and performed codes "2" in データ区分, the one column that tells the
    // two sides apart. Two planned codes and one performed code give three rows: two with "1" and
    // one with "2".
    const std::pair<const TStringList*, const char*> sides[] = {{SanteiKomokuSelList(), "1"},
                                                               {SanteiKomokuSelListJ(), "2"}};
    for (const auto& [codes, dataKbn] : sides) {
        for (const QString& code : codes->Strings()) {
            if (!run(Schema + QStringLiteral(".月間利用計画算定項目"),
                     QStringLiteral("insert into %1.月間利用計画算定項目 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, データ区分, "
                                    "開始時間, 算定項目ＣＤ, 金額, 開始時間枝番) values (:ＩＤ番号, :日付, :社会資源ＣＤ, "
                                    ":社会資源種類ＣＤ, :データ区分, :開始時間, :算定項目ＣＤ, :金額, :開始時間枝番)")
                         .arg(Schema),
                     [&] {
                         query.parameter(QStringLiteral("ＩＤ番号")).setText(recipient);
                         query.parameter(QStringLiteral("日付")).setDateTime(planDate);
                         query.parameter(QStringLiteral("社会資源ＣＤ")).setInteger(GetSigenCD());
                         query.parameter(QStringLiteral("社会資源種類ＣＤ")).setInteger(kind);
                         query.parameter(QStringLiteral("データ区分")).setText(QString::fromLatin1(dataKbn));
                         // The planned start is used for performed items as well, since DeleteDB
                         // and the link to the line both go by the planned key.
                         query.parameter(QStringLiteral("開始時間")).setInteger(hhmm(ZXTimeRange()->FrTime(), 0));
                         query.parameter(QStringLiteral("算定項目ＣＤ")).setInteger(textNumber(code, 0));
                         query.parameter(QStringLiteral("金額")).setInteger(0);
                         query.parameter(QStringLiteral("開始時間枝番")).setInteger(edaNO);
                     }))
                return false;
        }
    }
    return true;
}
