/*
 * Reads the stored day digits of a month, either for one recipient on demand or for a list of them
 * ahead of time. The prefetch runs in portions and builds its result aside, so that lookups see a
 * complete read or none at all. Both ways share the table name, the test for organisation-keyed
 * schemas and the value standing for a missing row, so they give the same answer for the same key.
 */
#include "plans/schedules/PerDiemDays.h"

#include "plans/schedules/ScheduleStatements.h"
#include "platform/db/Query.h"

namespace schedules {

namespace {

QString tableOf(const QString& Schema)
{
    return Schema + QStringLiteral(".月間例外日割日");
}

PerDiemDays noneStored()
{
    return {QString(), QString(31, QLatin1Char('0'))};
}

PerDiemDays daysOf(const db::Query& Row)
{
    return {Row.field(QStringLiteral("自動手動区分")).asText(), Row.field(QStringLiteral("例外日割日")).asText()};
}

} // namespace

bool perDiemByOrganisation(const QString& Schema)
{
    return Schema.compare(QLatin1String("DAY"), Qt::CaseInsensitive) == 0
           || Schema.compare(QLatin1String("HELPER"), Qt::CaseInsensitive) == 0;
}

PerDiemDays readPerDiemDays(db::Query& Query, const QString& Schema, const QString& RiyosyaID, int YearMonth,
                            int KikanID)
{
    const bool byOrganisation = perDiemByOrganisation(Schema);
    Query.close();
    Query.clearSql();
    Query.addSql(QStringLiteral("select 自動手動区分, 例外日割日 from ") + tableOf(Schema));
    Query.addSql(QStringLiteral("where 利用者ID = :利用者ID and 年月 = :年月"));
    if (byOrganisation)
        Query.addSql(QStringLiteral("and サービス機関ID = :サービス機関ID"));
    Query.parameter(QStringLiteral("利用者ID")).setText(RiyosyaID);
    Query.parameter(QStringLiteral("年月")).setText(QString::number(YearMonth));
    if (byOrganisation)
        Query.parameter(QStringLiteral("サービス機関ID")).setInteger(KikanID);
    Query.open();
    // The row is copied out before the close. Only the first row is looked at, so the conditions
    // above must identify a single one.
    const PerDiemDays days = Query.eof() ? noneStored() : daysOf(Query);
    Query.close();
    return days;
}

// FKikanID is worked out from FSchema, not from the parameter that was just moved from; this
// relies on FSchema being declared first in the class.
PerDiemMonthRows::PerDiemMonthRows(QString Schema, int YearMonth, int KikanID)
    : FSchema(std::move(Schema)), FYearMonth(YearMonth), FKikanID(perDiemByOrganisation(FSchema) ? KikanID : 0)
{
}

bool PerDiemMonthRows::read(db::Query& Query, const QStringList& RiyosyaIDs)
{
    FDays.clear();
    QHash<QString, PerDiemDays> days;
    const bool byOrganisation = perDiemByOrganisation(FSchema);
    const bool loaded = guarded(kReadFailed, tableOf(FSchema), [&] {
        // Works in portions of RecipientsPerStatement: 1200 recipients give statements of 500, 500
        // and 200. The parameter names start again at :R0 in each. An empty list runs no statement
        // and still counts as read.
        for (qsizetype first = 0; first < RiyosyaIDs.size(); first += RecipientsPerStatement) {
            const QStringList part = RiyosyaIDs.mid(first, RecipientsPerStatement);
            QStringList names;
            for (qsizetype index = 0; index < part.size(); ++index)
                names << QStringLiteral(":R%1").arg(index);
            Query.close();
            Query.clearSql();
            Query.addSql(QStringLiteral("select 利用者ID, 自動手動区分, 例外日割日 from ") + tableOf(FSchema));
            Query.addSql(QStringLiteral("where 年月 = :年月 and 利用者ID in (") + names.join(QStringLiteral(", "))
                         + QLatin1Char(')'));
            if (byOrganisation)
                Query.addSql(QStringLiteral("and サービス機関ID = :サービス機関ID"));
            Query.parameter(QStringLiteral("年月")).setText(QString::number(FYearMonth));
            if (byOrganisation)
                Query.parameter(QStringLiteral("サービス機関ID")).setInteger(FKikanID);
            for (qsizetype index = 0; index < part.size(); ++index)
                Query.parameter(QStringLiteral("R%1").arg(index)).setText(part[index]);
            Query.open();
            for (; !Query.eof(); Query.next())
                days.insert(Query.field(QStringLiteral("利用者ID")).asText(), daysOf(Query));
            Query.close();
            // A recipient without a row gets an explicit empty entry, so find can tell "read,
            // nothing stored" from "not read".
            for (const QString& id : part) {
                if (!days.contains(id))
                    days.insert(id, noneStored());
            }
        }
    });
    if (loaded)
        FDays = std::move(days);
    return loaded;
}

const PerDiemDays* PerDiemMonthRows::find(const QString& Schema, int YearMonth, int KikanID,
                                          const QString& RiyosyaID) const
{
    if (Schema.compare(FSchema, Qt::CaseInsensitive) != 0 || YearMonth != FYearMonth
        || (perDiemByOrganisation(FSchema) && KikanID != FKikanID))
        return nullptr;
    const auto found = FDays.constFind(RiyosyaID);
    // The pointer leads into FDays and is valid only until the next read, which clears the hash.
    return found == FDays.cend() ? nullptr : &*found;
}

} // namespace schedules
