/*
 * Stores, reads and deletes a single plan line and its item rows through the query of the line's
 * calculation unit. Deletes and the item read address rows by recipient, date, resource, kind,
 * start time and branch, which one shared binder takes from the line as it stands. An insert works
 * out a fresh branch and leaves it on the line, so that a later delete finds the row just written.
 * Since the statements share one query, each result is closed before the next statement goes on
 * it. Without a unit no plan row is touched and the method reports failure.
 */
#include "plans/monthlyplans/ZSGekkanTimeA.h"

#include "plans/monthlyplans/PlanRows.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/FuncParam.h"
#include "platform/db/Query.h"

using monthlyplans::dateOf;
using monthlyplans::execute;
using monthlyplans::hhmm;
using schedules::StatementText;
using schedules::textNumber;

ZX_REGISTER_CLASS(TZSGekkanTime, TCarecalcHknTimeJ)

QString carePlanSchema(const TCarecalcUnit &Unit)
{
    const TFuncParam *host = Unit.HostContext();
    return host != nullptr && host->inSystemKind != 0 ? QStringLiteral("CAREPLAN")
                                                      : QStringLiteral("HOMECARE");
}

namespace {

// The key of a line's rows, bound as RiyosyaID, Date, SigenCD, SigenSyuCD and StartTime,
// with its branch as EdaNO when asked.
std::function<void(db::Query &)> lineKey(const TZSGekkanTime &line, bool withBranch = true)
{
    // The values are taken out of the line now and captured by copy, so the binder still gives the
    // same key if the line changes before the statement runs.
    const QString recipient = line.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    const TDateTime day = line.EntryDate();
    const int sigen = line.GetSigenCD();
    const int kind = textNumber(line.KaigoNaiyoKbn()->Text(), 10);
    const int start = hhmm(line.ZXTimeRange()->FrTime(), 0);
    // InsertDB treats 0 as a failure and never writes it, so a line without a branch addresses no
    // row that InsertDB stored.
    const int branch = line.StartTimeEdaNO()->IsNull() ? 0 : line.StartTimeEdaNO()->Number();
    return [=](db::Query &q) {
        q.parameter(QStringLiteral("RiyosyaID")).setText(recipient);
        q.parameter(QStringLiteral("Date")).setDateTime(day);
        q.parameter(QStringLiteral("SigenCD")).setInteger(sigen);
        q.parameter(QStringLiteral("SigenSyuCD")).setInteger(kind);
        q.parameter(QStringLiteral("StartTime")).setInteger(start);
        if (withBranch)
            q.parameter(QStringLiteral("EdaNO")).setInteger(branch);
    };
}

} // namespace

TZSGekkanTime::TZSGekkanTime(TObject *AOwner) : TCarecalcHknTimeJ(AOwner)
{
    ZXTimeRange()->FrTime()->SetTime(QStringLiteral("0000"));
    ZXTimeRange()->ToTime()->SetTime(QStringLiteral("2400"));
    StartTimeEdaNO()->SetNumber(1);
}

int TZSGekkanTime::GetNextEdaNO()
{
    TCarecalcUnit *unit = CalcUnit();
    if (unit == nullptr)
        return 0;
    db::Query &query = unit->Query();
    // Over every line of the key without its branch: a line whose actual kind differs
    // (or is empty) holds a branch of the key too, and a new line must not take it.
    StatementText select;
    // The organisation is not part of the condition, so a branch held by another organisation's
    // row with the same key counts as taken too.
    select.add(
        QStringLiteral(
            "select max(開始時間枝番) as max開始時間枝番 from %1.月間利用計画 where ＩＤ番号 = :RiyosyaID "
            "and 日付 = :Date and 開始時間 = :StartTime and 社会資源ＣＤ = :SigenCD "
            "and 社会資源種類ＣＤ = :SigenSyuCD")
            .arg(carePlanSchema(*unit)));
    select.bind(lineKey(*this, false));
    if (!monthlyplans::open(query, select))
        return 0;
    // With branches 1, 2 and 4 stored the result is 5; the gap at 3 is not filled. An aggregate
    // over no rows still returns one row holding null, which the fallback 0 turns into 1.
    const int next = query.eof() ? 1 : schedules::integerOf(query, QStringLiteral("max開始時間枝番"), 0) + 1;
    query.close();
    return next;
}

bool TZSGekkanTime::InsertDB()
{
    TCarecalcUnit *unit = CalcUnit();
    if (unit == nullptr)
        return false;
    JissekiAdjust();
    // A branch that could not be worked out is no branch to write under.
    const int branch = GetNextEdaNO();
    if (branch == 0)
        return false;
    // The row below reads its branch from the line, so this has to come first. As the branch is
    // worked out anew on each call, inserting the same line twice stores two rows, for example
    // branches 1 and 2.
    StartTimeEdaNO()->SetNumber(branch);
    const int kind = textNumber(KaigoNaiyoKbn()->Text(), 10);
    monthlyplans::PlanRow row;
    row.Recipient = ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    row.KikanCD = GetKikanCD();
    row.JigyosyoCD = ZXOpenKey()->ZXKikanID()->JigyosyoCD();
    row.Date = EntryDate();
    row.Status = QStringLiteral("2");
    row.SigenCD = GetSigenCD();
    row.Kind = kind;
    row.Range = ZXTimeRange();
    // The actual side is filled from the plan side, not from the line's own actual fields: a plan
    // of 0900 to 1000 is stored as an actual of 0900 to 1000, whatever actual range a load read.
    row.ActualKind = kind;
    row.ActualRange = ZXTimeRange();
    row.ActualDate = EntryDate();
    row.EdaNO = StartTimeEdaNO()->Number();
    row.KyufuKbn = KyufuKbn()->Text();
    row.HokenKbn = HokenKbn()->Text();
    row.JisiHokenKbn = HokenKbn()->Text();
    row.BenefitKind = monthlyplans::currentBenefitKind(*unit);
    // The selected items go in twice, under データ区分 2 and 1, so three items make six item rows.
    // Loads take only the 2 rows.
    row.Items = {{QStringLiteral("2"), SanteiKomokuSelList()->Strings()},
                 {QStringLiteral("1"), SanteiKomokuSelList()->Strings()}};
    return monthlyplans::insertPlanRow(unit->Query(), carePlanSchema(*unit), row);
}

bool TZSGekkanTime::SaveToDB()
{
    // The inherited step runs first and its refusal stops the insert; the branch is then worked
    // out from the rows left at that point.
    return TZXBasic::SaveToDB() && InsertDB();
}

bool TZSGekkanTime::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    TCarecalcUnit *unit = CalcUnit();
    if (unit == nullptr)
        return false;
    const QString schema = carePlanSchema(*unit);
    // The key comes from the line's present values, so date, resource, kind, start time and branch
    // must still be those the rows were stored under.
    const auto key = lineKey(*this);
    StatementText items;
    items.add(QStringLiteral(
                  "delete from %1.月間利用計画算定項目 where ＩＤ番号 = :RiyosyaID and 日付 = :Date "
                  "and 社会資源ＣＤ = :SigenCD and 社会資源種類ＣＤ = :SigenSyuCD and 開始時間 = :StartTime "
                  "and 開始時間枝番 = :EdaNO")
                  .arg(schema));
    items.bind(key);
    // The line's own row only, not those of the other lines of its day.
    StatementText row;
    row.add(QStringLiteral(
                "delete from %1.月間利用計画 where ＩＤ番号 = :RiyosyaID and サービス機関ＣＤ = :KikanCD "
                "and 日付 = :Date and 社会資源ＣＤ = :SigenCD and 社会資源種類ＣＤ = :SigenSyuCD "
                "and 開始時間 = :StartTime and 開始時間枝番 = :EdaNO")
                .arg(schema));
    row.bind(key);
    const int kikan = GetKikanCD();
    row.bind([kikan](db::Query &q) { q.parameter(QStringLiteral("KikanCD")).setInteger(kikan); });
    db::Query &query = unit->Query();
    return execute(query, items) && execute(query, row);
}

bool TZSGekkanTime::LoadFromDB()
{
    // The day to load is the line's own, which the inherited load clears with the rest.
    const TDateTime day = EntryDate();
    if (!TZXBasic::LoadFromDB())
        return false;
    TCarecalcUnit *unit = CalcUnit();
    if (unit == nullptr)
        return false;
    db::Query &query = unit->Query();
    const QString schema = carePlanSchema(*unit);
    const QString recipient = ZXOpenKey()->ZXRiyosyaID()->RiyosyaID();
    const int kikan = GetKikanCD();
    StatementText select;
    // Resource and kind are not asked for, and only the first row is used: of rows at 1300 branch
    // 1, 0900 branch 2 and 0900 branch 1, the last is taken.
    select.add(QStringLiteral(
                   "select A.* from %1.月間利用計画 A where A.サービス機関ＣＤ = :KikanCD and A.日付 = :Date "
                   "and A.ＩＤ番号 = :RiyosyaID order by A.開始時間, A.開始時間枝番")
                   .arg(schema));
    select.bind([=](db::Query &q) {
        q.parameter(QStringLiteral("KikanCD")).setInteger(kikan);
        q.parameter(QStringLiteral("Date")).setDateTime(day);
        q.parameter(QStringLiteral("RiyosyaID")).setText(recipient);
    });
    if (!monthlyplans::open(query, select))
        return false;
    // Finding no plan row is not an error: the fields stay as the inherited load left them, the
    // item read still runs and the result can be true.
    if (!query.eof()) {
        KaigoNaiyoKbn()->SetText(schedules::numberText(query, QStringLiteral("社会資源種類ＣＤ")));
        KaigoNaiyoKbnJ()->SetText(schedules::numberText(query, QStringLiteral("実施社会資源種類ＣＤ")));
        ZXTimePattern()->PatternKbn = 2;
        ZXTimePattern()->BaseDate()->SetDate(query.field(QStringLiteral("日付")).asDateTime());
        schedules::readRange(query, QStringLiteral("開始時間"), QStringLiteral("終了時間"), *ZXTimeRange());
        schedules::readRange(query, QStringLiteral("実施開始時間"), QStringLiteral("実施終了時間"),
                             *ZXTimeRangeJ());
        ServiceStatus()->SetText(schedules::textOf(query, QStringLiteral("実施状況")));
        schedules::readNumber(query, QStringLiteral("開始時間枝番"), StartTimeEdaNO());
        ZXOpenKey()->ZXKikanID()->SetSigenCD(schedules::integerOf(query, QStringLiteral("社会資源ＣＤ"), 0));
        ZXOpenKey()->ZXKikanID()->SetJigyosyoCD(schedules::integerOf(query, QStringLiteral("事業所ＣＤ"), 0));
        schedules::readDate(query, QStringLiteral("実施日付"), ZXTimePatternJ()->BaseDate());
        KyufuKbn()->SetText(schedules::textOf(query, QStringLiteral("給付区分")));
        HokenKbn()->SetText(schedules::textOf(query, QStringLiteral("保険対象区分")));
        JisiHokenKbn()->SetText(schedules::textOf(query, QStringLiteral("実施保険対象区分")));
    }
    query.close();

    StatementText items;
    items.add(
        QStringLiteral(
            "select 算定項目ＣＤ from %1.月間利用計画算定項目 where ＩＤ番号 = :RiyosyaID and 日付 = :Date "
            "and 社会資源ＣＤ = :SigenCD and 社会資源種類ＣＤ = :SigenSyuCD and 開始時間 = :StartTime "
            "and 開始時間枝番 = :EdaNO and データ区分 = '2' order by 算定項目ＣＤ")
            .arg(schema));
    // Built only here, after the row's kind, start time and branch are on the line; a key made
    // earlier would not look for the items of the row just read.
    items.bind(lineKey(*this));
    if (!monthlyplans::open(query, items))
        return false;
    for (; !query.eof(); query.next())
        TCarecalcHknTime::AddSelected(*SanteiKomokuSelList(),
                                      schedules::numberText(query, QStringLiteral("算定項目ＣＤ")));
    query.close();
    JissekiAdjust();
    return true;
}
