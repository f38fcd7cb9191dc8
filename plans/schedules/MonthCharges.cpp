/*
 * Reads, deletes and inserts a recipient's charge rows for a period, and expands per-period
 * entries into one entry per day. The scope fixed at construction supplies the conditions of load
 * and remove, and the organisation that save writes. A stored row becomes a list line of kind 999
 * on load, and save turns such lines back into rows. As save only inserts, remove has to clear the
 * period first. rowsOf gives the rows save would insert, so a caller can compare them with those
 * load read and leave the table alone when they agree.
 */
#include "plans/schedules/MonthCharges.h"

#include "framework/business/MasterInfo.h"
#include "plans/schedules/ScheduleStatements.h"
#include "framework/core/ZXOpenKey.h"
#include "platform/db/Query.h"

#include <algorithm>

namespace schedules {

namespace {

const QString kChargeTable = QStringLiteral("homecare.月間利用計画料金");
const QString kChargeKind = QStringLiteral("999");

TDateTime dateOf(const TZXDate* date)
{
    return date->IsNull() ? TDateTime(0) : date->Date();
}

// Keeps a null apart from a stored 0, so a line whose amount was emptied does not compare equal to
// a row with amount 0.
std::optional<int> optionalNumber(const TZXNumber* number)
{
    return number->IsNull() ? std::nullopt : std::optional<int>(number->Number());
}

} // namespace

const QString MonthCharges::kTable = kChargeTable;

bool MonthCharges::isCharge(const TCarecalcHknTime& entry)
{
    return entry.KaigoNaiyoKbn()->Text() == kChargeKind;
}

// Appends the scope's conditions to a statement that ends with the table under the alias a. The
// filtered form starts with a comma because it first extends the from list with the organisation
// table, so nothing may stand between the alias and this text.
void MonthCharges::addConditions(StatementText& statement) const
{
    if (m_scope.filter)
        statement.add(QStringLiteral(", BASIC.サービス機関 b where a.サービス機関ＣＤ = b.サービス機関ＣＤ "
                                     "and b.事業所ＣＤ = :事業所ＣＤ and b.社会資源ＣＤ = :社会資源ＣＤ and "));
    else
        statement.add(QStringLiteral("where a.サービス機関ＣＤ = :サービス機関ＣＤ and "));
    statement.add(QStringLiteral("a.ＩＤ番号 = :ＩＤ番号 and a.日付 between :FrDate and :ToDate"));
    // The binder gets its own copy of the scope, as it runs when the statement is applied to a
    // query and not here. It sets just the parameters that the chosen branch put into the text.
    statement.bind([scope = m_scope](db::Query& q) {
        if (scope.filter) {
            q.parameter(QStringLiteral("事業所ＣＤ")).setInteger(scope.office);
            q.parameter(QStringLiteral("社会資源ＣＤ")).setInteger(scope.sigen);
        } else {
            q.parameter(QStringLiteral("サービス機関ＣＤ")).setInteger(scope.kikan);
        }
        q.parameter(QStringLiteral("ＩＤ番号")).setText(scope.recipient);
        q.parameter(QStringLiteral("FrDate")).setDateTime(scope.from);
        q.parameter(QStringLiteral("ToDate")).setDateTime(scope.to);
    });
}

bool MonthCharges::load(db::Query& query, const TZXOpenKey& key, TCarecalcHknTimeList& list, Rows* read) const
{
    StatementText charges;
    charges.add(QStringLiteral("select a.* from homecare.月間利用計画料金 a "));
    addConditions(charges);
    charges.add(QStringLiteral("order by a.日付, a.算定項目ＣＤ"));
    return guarded(kReadFailed, kChargeTable, [&] {
        charges.applyTo(query);
        query.open();
        for (; !query.eof(); query.next()) {
            auto* line = zx::zx_cast<TCarecalcHknTimeJ>(list.ZXAdd());
            // The key is assigned first and its organisation replaced after: a filtered scope can
            // return rows of several organisations, and each line must name its own.
            line->OpenKeyAssign(&key);
            line->ZXOpenKey()->ZXKikanID()->SetKikanID(integerOf(query, QStringLiteral("サービス機関ＣＤ"), 0));
            line->ZXTimePattern()->PatternKbn = 2;
            line->KaigoNaiyoKbn()->SetText(kChargeKind);
            line->ZXTimePattern()->BaseDate()->SetDate(query.field(QStringLiteral("日付")).asDateTime());
            TCarecalcHknTime::AddSelected(*line->SanteiKomokuSelList(),
                                          QString::number(integerOf(query, QStringLiteral("算定項目ＣＤ"), 0)));
            readNumber(query, QStringLiteral("数量"), line->Suryo());
            readNumber(query, QStringLiteral("金額"), line->Kingaku());
            line->ServiceStatus()->SetText(QStringLiteral("2"));
            line->ZXTimeRange()->FrTime()->SetTime(QStringLiteral("0000"));
            line->ZXTimeRange()->ToTime()->SetTime(QStringLiteral("2400"));
            // Copies plan to actual, so it comes after the date, quantity, amount and times are
            // set. Clearing the data status comes last, so that the values filled in here do not
            // leave the line marked as changed.
            line->YoteiToJisseki();
            line->DataStatusClear();
            // Rows arrive in date and item order, while Row compares by organisation first, so the
            // receiver has to sort them before comparing with rowsOf. When the read fails midway,
            // the rows taken so far stay in the vector.
            if (read != nullptr)
                read->push_back({line->GetKikanCD(), line->EntryDate(), integerOf(query, QStringLiteral("算定項目ＣＤ"), 0),
                                 optionalNumber(line->Suryo()), optionalNumber(line->Kingaku())});
        }
        query.close();
    });
}

bool MonthCharges::remove(db::Query& query) const
{
    StatementText charges;
    if (m_scope.filter) {
        // A delete names one table: the office and resource become a subquery.
        charges.add(QStringLiteral("delete from homecare.月間利用計画料金 a where a.サービス機関ＣＤ in "
                                   "(select b.サービス機関ＣＤ from BASIC.サービス機関 b "
                                   "where b.事業所ＣＤ = :事業所ＣＤ and b.社会資源ＣＤ = :社会資源ＣＤ) and "));
        charges.add(QStringLiteral("a.ＩＤ番号 = :ＩＤ番号 and a.日付 between :FrDate and :ToDate"));
        charges.bind([scope = m_scope](db::Query& q) {
            q.parameter(QStringLiteral("事業所ＣＤ")).setInteger(scope.office);
            q.parameter(QStringLiteral("社会資源ＣＤ")).setInteger(scope.sigen);
            q.parameter(QStringLiteral("ＩＤ番号")).setText(scope.recipient);
            q.parameter(QStringLiteral("FrDate")).setDateTime(scope.from);
            q.parameter(QStringLiteral("ToDate")).setDateTime(scope.to);
        });
    } else {
        // Without a filter the conditions name no second table, so the text shared with load also
        // fits a delete.
        charges.add(QStringLiteral("delete from homecare.月間利用計画料金 a "));
        addConditions(charges);
    }
    return guarded(kDeleteFailed, kChargeTable, [&] {
        charges.applyTo(query);
        query.execute();
    });
}

// Inserts one row per charge line and stops at the first failure; rows inserted before it are left
// to the caller's transaction. Lines of other kinds and charge lines without an item are passed
// over.
bool MonthCharges::save(db::Query& query, const TCarecalcHknTimeList& list) const
{
    for (int i = 0; i < list.Count(); ++i) {
        const TCarecalcHknTime* line = list.Entry(i);
        if (!isCharge(*line) || line->SanteiKomokuSelList()->Count() == 0)
            continue;
        const bool ok = guarded(kWriteFailed, kChargeTable, [&] {
            query.close();
            query.clearSql();
            query.addSql(QStringLiteral("insert into homecare.月間利用計画料金 (ＩＤ番号, サービス機関ＣＤ, 日付, 算定項目ＣＤ, 数量, 金額)"));
            query.addSql(QStringLiteral("values (:ＩＤ番号, :サービス機関ＣＤ, :日付, :算定項目ＣＤ, :数量, :金額)"));
            query.parameter(QStringLiteral("ＩＤ番号")).setText(m_scope.recipient);
            query.parameter(QStringLiteral("サービス機関ＣＤ")).setInteger(m_scope.kikan);
            query.parameter(QStringLiteral("日付")).setDateTime(line->EntryDate());
            // Of the selected items the first one is stored, and rowsOf takes the same one.
            query.parameter(QStringLiteral("算定項目ＣＤ")).setInteger(textNumber((*line->SanteiKomokuSelList())[0], 0));
            bindNumber(query, QStringLiteral("数量"), line->Suryo());
            bindNumber(query, QStringLiteral("金額"), line->Kingaku());
            query.execute();
        });
        if (!ok)
            return false;
    }
    return true;
}

// Selects lines by the same test as save and must be changed together with it, or a comparison
// with the loaded rows would report the wrong result. Equal rows are kept: two identical charges
// do not match a single stored one.
MonthCharges::Rows MonthCharges::rowsOf(const TCarecalcHknTimeList& list, int kikan)
{
    Rows rows;
    for (int i = 0; i < list.Count(); ++i) {
        const TCarecalcHknTime* line = list.Entry(i);
        if (!isCharge(*line) || line->SanteiKomokuSelList()->Count() == 0)
            continue;
        rows.push_back({kikan, line->EntryDate(), textNumber((*line->SanteiKomokuSelList())[0], 0),
                        optionalNumber(line->Suryo()), optionalNumber(line->Kingaku())});
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void spreadPeriodLines(const TMasterInfo& master, TCarecalcHknTimeList& list)
{
    // Runs from the end so that the copies, which are appended behind the original entries, are
    // never visited and spread again.
    for (int i = list.Count() - 1; i >= 0; --i) {
        auto* entry = zx::zx_cast<TCarecalcHknTimeJ>(list.Items(i));
        if (!master.IsSanteiTani3(entry->GetSigenCD(), TCarecalcHknTime::KindNumber(entry->KaigoNaiyoKbn())))
            continue;
        TDateTime day = dateOf(entry->TekiyoKikan()->FrDate());
        const TDateTime last = dateOf(entry->TekiyoKikan()->ToDate());
        entry->ZXTimePattern()->BaseDate()->SetDate(day);
        // For a period from the 3rd to the 5th the entry itself takes the 3rd and copies are added
        // for the 4th and 5th. A one-day period adds none.
        while (day < last) {
            day += 1;
            auto* copy = zx::zx_cast<TCarecalcHknTimeJ>(list.ZXAdd());
            copy->OpenKeyAssign(entry->ZXOpenKey());
            copy->Assign(entry);
            copy->ZXTimePattern()->PatternKbn = 1;
            // Assign has brought over the entry's first day, so the copy's own day is set
            // afterwards, on both the planned and the performed pattern.
            copy->ZXTimePattern()->BaseDate()->SetDate(day);
            copy->ZXTimePatternJ()->BaseDate()->SetDate(day);
            copy->YoteiToJisseki();
            copy->ZXTimeRangeJ()->Assign(copy->ZXTimeRange());
            copy->DataStatusClear();
        }
    }
}

} // namespace schedules
