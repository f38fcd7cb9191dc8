/*
 * Writes and deletes the database rows of one monthly plan line, with the line's status choosing
 * the tables. InsertDB sends an unplanned line to insertUnplanned and copies any other line into a
 * PlanRow for monthlyplans::insertPlanRow; DeleteDB makes the same choice and finds the rows again
 * by their key values. Insert and delete therefore have to derive recipient, day, resource, kind,
 * start time and branch in the same way, or a delete misses the rows that were written. Both work
 * through the query of the calculation unit and give false when the line has no unit.
 */
#include "framework/business/monthlyplans/ZHGekkanTimeA.h"

#include "framework/business/monthlyplans/PlanRows.h"
#include "framework/core/ZXOpenKey.h"
#include "platform/db/Query.h"

using monthlyplans::dateOf;
using monthlyplans::execute;
using monthlyplans::hhmm;
using schedules::StatementText;
using schedules::textNumber;

ZX_REGISTER_CLASS(TZHGekkanTime, TCarecalcHknTimeJ)

namespace {

// Only insertPlanRow gets this schema; the statements below spell HOMECARE out, so a change of
// schema has to be made in both places.
const QString kSchema = QStringLiteral("HOMECARE");

// A line without a branch number counts as branch 0. The deletes of unplanned rows turn a stored
// NULL into 0 with NVL, so the two sides meet.
int branchOf(const TCarecalcHknTime &line)
{
    return line.StartTimeEdaNO()->IsNull() ? 0 : line.StartTimeEdaNO()->Number();
}

QString recipientOf(const TZXBasic &line)
{
    return line.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
}

// Writes the visit's row first and then one row per calculation item, with values from the actual
// side of the line. False at the first refused statement; what was inserted before it is left to
// the caller's transaction.
bool insertUnplanned(db::Query &query, const TZHGekkanTime &line, const QString &benefitKind)
{
    const QString recipient = recipientOf(line);
    const TDateTime day = dateOf(line.ZXTimePatternJ()->GetDate());
    // DeleteDB computes the kind of an unplanned line with the same call and the same 10. Changed
    // on one side only, the delete would look for a different 社会資源種類ＣＤ than the one stored.
    const int kind = textNumber(line.KaigoNaiyoKbnJ()->Text(), 10);
    const int sigen = line.GetSigenCD();
    StatementText row;
    row.add(QStringLiteral(
        "insert into HOMECARE.計画外実績 (ＩＤ番号, サービス機関ＣＤ, 実施日付, 社会資源ＣＤ, "
        "社会資源種類ＣＤ, "
        "実施開始時間, 実施終了時間, 実施開始時間枝番, 実施しきい値, 保険給付区分) values (:ＩＤ番号, "
        ":サービス機関ＣＤ, :実施日付, :社会資源ＣＤ, :社会資源種類ＣＤ, :実施開始時間, :実施終了時間, "
        ":実施開始時間枝番, :実施しきい値, :保険給付区分)"));
    // Capturing by reference holds here because the statement is executed inside this function,
    // while recipient, day and line still exist.
    row.bind([&](db::Query &q) {
        q.parameter(QStringLiteral("ＩＤ番号")).setText(recipient);
        q.parameter(QStringLiteral("サービス機関ＣＤ")).setInteger(line.GetKikanCD());
        q.parameter(QStringLiteral("実施日付")).setDateTime(day);
        q.parameter(QStringLiteral("社会資源ＣＤ")).setInteger(sigen);
        q.parameter(QStringLiteral("社会資源種類ＣＤ")).setInteger(kind);
        schedules::bindRange(q, QStringLiteral("実施開始時間"), QStringLiteral("実施終了時間"),
                             *line.ZXTimeRangeJ());
        schedules::bindNumber(q, QStringLiteral("実施開始時間枝番"), line.StartTimeEdaNO());
        // A missing value is written as NULL, which keeps it distinct from a stored 0.
        if (line.SeikatuTimeJ()->IsNull())
            q.parameter(QStringLiteral("実施しきい値")).setNull();
        else
            q.parameter(QStringLiteral("実施しきい値")).setInteger(line.SeikatuTimeJ()->ValueMin());
        q.parameter(QStringLiteral("保険給付区分")).setText(benefitKind);
    });
    if (!execute(query, row))
        return false;
    // An empty list writes no item rows, and the insert still succeeds.
    for (const QString &code : line.SanteiKomokuSelListJ()->Strings()) {
        StatementText item;
        item.add(QStringLiteral(
            "insert into HOMECARE.計画外実績算定項目 (ＩＤ番号, 実施日付, 社会資源ＣＤ, 社会資源種類ＣＤ, "
            "実施開始時間, 実施算定項目ＣＤ, 実施開始時間枝番) values (:ＩＤ番号, :実施日付, :社会資源ＣＤ, "
            ":社会資源種類ＣＤ, :実施開始時間, :実施算定項目ＣＤ, :実施開始時間枝番)"));
        item.bind([&](db::Query &q) {
            q.parameter(QStringLiteral("ＩＤ番号")).setText(recipient);
            q.parameter(QStringLiteral("実施日付")).setDateTime(day);
            q.parameter(QStringLiteral("社会資源ＣＤ")).setInteger(sigen);
            q.parameter(QStringLiteral("社会資源種類ＣＤ")).setInteger(kind);
            // The item row keeps NULL for a missing start time; DeleteDB finds such a row by
            // comparing NVL(実施開始時間, -1) with -1.
            if (line.ZXTimeRangeJ()->FrTime()->IsNull())
                q.parameter(QStringLiteral("実施開始時間")).setNull();
            else
                q.parameter(QStringLiteral("実施開始時間"))
                    .setInteger(hhmm(line.ZXTimeRangeJ()->FrTime(), 0));
            q.parameter(QStringLiteral("実施算定項目ＣＤ")).setInteger(textNumber(code, 0));
            schedules::bindNumber(q, QStringLiteral("実施開始時間枝番"), line.StartTimeEdaNO());
        });
        if (!execute(query, item))
            return false;
    }
    return true;
}

} // namespace

TZHGekkanTime::TZHGekkanTime(TObject *AOwner) : TCarecalcHknTimeJ(AOwner) {}

bool TZHGekkanTime::LoadFromDB()
{
    return TZXBasic::LoadFromDB();
}

bool TZHGekkanTime::SaveToDB()
{
    // The insert runs only when the base save has succeeded.
    return TZXBasic::SaveToDB() && InsertDB();
}

bool TZHGekkanTime::InsertDB()
{
    TCarecalcUnit *unit = CalcUnit();
    if (unit == nullptr)
        return false;
    // Has to come before the status test and the copying below: it changes the line's sides to
    // suit the status, and values read earlier would be written as they were before that.
    JissekiAdjust();
    const QString benefitKind = monthlyplans::currentBenefitKind(*unit);
    if (IsUnplanned())
        return insertUnplanned(unit->Query(), *this, benefitKind);

    monthlyplans::PlanRow row;
    row.Recipient = recipientOf(*this);
    row.KikanCD = GetKikanCD();
    row.JigyosyoCD = ZXOpenKey()->ZXKikanID()->JigyosyoCD();
    // The row is filed under the plan day, the day DeleteDB searches by; the day of the actual
    // side travels separately in ActualDate.
    row.Date = EntryDate();
    row.Status = ServiceStatus()->Text();
    row.SigenCD = GetSigenCD();
    row.Kind = textNumber(KaigoNaiyoKbn()->Text(), 10);
    row.Range = ZXTimeRange();
    row.ActualKind = textNumber(KaigoNaiyoKbnJ()->Text(), 10);
    row.ActualRange = ZXTimeRangeJ();
    row.ActualDate = dateOf(ZXTimePatternJ()->GetDate());
    row.EdaNO = branchOf(*this);
    row.KyufuKbn = KyufuKbn()->Text();
    row.HokenKbn = HokenKbn()->Text();
    row.JisiHokenKbn = JisiHokenKbn()->Text();
    row.BenefitKind = benefitKind;
    row.WithHomeCareColumns = true;
    row.Seikatu = SeikatuTime();
    row.SeikatuJ = SeikatuTimeJ();
    row.Tekiyo = TekiyoKikan();
    row.Items = {{QStringLiteral("1"), SanteiKomokuSelList()->Strings()},
                 {QStringLiteral("2"), SanteiKomokuSelListJ()->Strings()}};
    return monthlyplans::insertPlanRow(unit->Query(), kSchema, row);
}

bool TZHGekkanTime::DeleteDB()
{
    // The base delete goes first, and when it fails none of the line's own rows are touched.
    if (!TZXBasic::DeleteDB())
        return false;
    TCarecalcUnit *unit = CalcUnit();
    if (unit == nullptr)
        return false;
    db::Query &query = unit->Query();
    const QString recipient = recipientOf(*this);
    const int sigen = GetSigenCD();
    const int kikan = GetKikanCD();
    const int branch = branchOf(*this);

    // A line removes its own rows only: its day, resource, kind, start time and branch
    // single it out among the lines of the day.
    if (IsUnplanned()) {
        // An unplanned line is keyed by its actual side: day, kind and start time come from the J
        // members, as in insertUnplanned.
        const TDateTime day = dateOf(ZXTimePatternJ()->GetDate());
        const int kind = textNumber(KaigoNaiyoKbnJ()->Text(), 10);
        // A missing start time becomes -1 and so does a stored NULL through NVL, so the two
        // compare equal; a plain comparison with NULL would match no row. As -1 is no time of day,
        // such a line does not take the rows of a line that has a start.
        const int start = hhmm(ZXTimeRangeJ()->FrTime(), -1);
        // The key is captured by value and bound to both statements, so the item rows and the
        // visit's row are searched with identical values.
        const auto bindKey = [=](db::Query &q) {
            q.parameter(QStringLiteral("RiyosyaID")).setText(recipient);
            q.parameter(QStringLiteral("Date")).setDateTime(day);
            q.parameter(QStringLiteral("SigenCD")).setInteger(sigen);
            q.parameter(QStringLiteral("SigenSyuCD")).setInteger(kind);
            q.parameter(QStringLiteral("StartTime")).setInteger(start);
            q.parameter(QStringLiteral("EdaNO")).setInteger(branch);
        };
        StatementText items;
        items.add(QStringLiteral(
            "delete from HOMECARE.計画外実績算定項目 where ＩＤ番号 = :RiyosyaID and 実施日付 = :Date "
            "and 社会資源ＣＤ = :SigenCD and 社会資源種類ＣＤ = :SigenSyuCD "
            "and NVL(実施開始時間, -1) = :StartTime and NVL(実施開始時間枝番, 0) = :EdaNO"));
        items.bind(bindKey);
        StatementText row;
        row.add(QStringLiteral(
            "delete from HOMECARE.計画外実績 where ＩＤ番号 = :RiyosyaID and サービス機関ＣＤ = :KikanCD "
            "and 実施日付 = :Date and 社会資源ＣＤ = :SigenCD and 社会資源種類ＣＤ = :SigenSyuCD "
            "and NVL(実施開始時間, -1) = :StartTime and NVL(実施開始時間枝番, 0) = :EdaNO"));
        row.bind(bindKey);
        // Bound apart from the shared key because only this statement has a :KikanCD parameter;
        // the item delete does not name サービス機関ＣＤ.
        row.bind([kikan](db::Query &q) { q.parameter(QStringLiteral("KikanCD")).setInteger(kikan); });
        // Items go before the row they belong to, and a refused item delete leaves that row in
        // place.
        return execute(query, items) && execute(query, row);
    }

    const TDateTime day = EntryDate();
    const int kind = textNumber(KaigoNaiyoKbn()->Text(), 10);
    // Planned rows are compared without NVL, so a missing start time is searched as 0 and a
    // missing branch as 0 too; a row holding NULL in either column would not match.
    const int start = hhmm(ZXTimeRange()->FrTime(), 0);
    const auto bindKey = [=](db::Query &q) {
        q.parameter(QStringLiteral("RiyosyaID")).setText(recipient);
        q.parameter(QStringLiteral("Date")).setDateTime(day);
        q.parameter(QStringLiteral("SigenCD")).setInteger(sigen);
        q.parameter(QStringLiteral("SigenSyuCD")).setInteger(kind);
        q.parameter(QStringLiteral("StartTime")).setInteger(start);
        q.parameter(QStringLiteral("EdaNO")).setInteger(branch);
    };
    // There is no condition on データ区分, so one statement clears both the plan items ("1") and the
    // actual items ("2") that InsertDB files under the same key.
    StatementText items;
    items.add(QStringLiteral(
        "delete from HOMECARE.月間利用計画算定項目 where ＩＤ番号 = :RiyosyaID and 日付 = :Date "
        "and 社会資源ＣＤ = :SigenCD and 社会資源種類ＣＤ = :SigenSyuCD and 開始時間 = :StartTime "
        "and 開始時間枝番 = :EdaNO"));
    items.bind(bindKey);
    StatementText row;
    row.add(QStringLiteral(
        "delete from HOMECARE.月間利用計画 where ＩＤ番号 = :RiyosyaID and サービス機関ＣＤ = :KikanCD "
        "and 日付 = :Date and 社会資源ＣＤ = :SigenCD and 社会資源種類ＣＤ = :SigenSyuCD "
        "and 開始時間 = :StartTime and 開始時間枝番 = :EdaNO"));
    row.bind(bindKey);
    row.bind([kikan](db::Query &q) { q.parameter(QStringLiteral("KikanCD")).setInteger(kikan); });
    return execute(query, items) && execute(query, row);
}
