/*
 * Holds the key and query pieces that event-based nursing records share, so that their rows in
 * several tables are found under the same three columns. eventKey and readEventKey are the two
 * directions: one turns an open key into columns, the other fills the key from a row.
 * addEventConditions is addEventJoin plus one recipient; for several recipients a caller pairs
 * addEventJoin with TRecipientsCondition, which must outlive the statement's run.
 */
#include "modules/nursing/common/NursingEventRows.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/system/ZXEventRec.h"

#include <deque>

namespace nursing {

movements::KeyColumns eventKey(const TZXBasic& ARecord)
{
    return eventKey(*ARecord.ZXOpenKey());
}

movements::KeyColumns eventKey(const TZXOpenKey& key)
{
    return {{QStringLiteral("運用グループID"), key.ZXUnyoGroupID()},
            {QStringLiteral("イベント日"), key.ZXEventDate()},
            {QStringLiteral("イベントID"), key.ZXEventID()}};
}

std::unique_ptr<TZXRecordGuard> eventGuard(const TZXBasic& ARecord, const QStringList& ATables)
{
    const TZXBasic* record = &ARecord;
    // The guard gets functions instead of values, so that the key can be read when it is needed: a
    // record may set its guard in its constructor, before its key is filled. The functions hold
    // the record's address, so the guard must not outlive the record.
    const auto rowsOf = [record](const QString& ATable) {
        return TZXGuardedRows{ATable,
                              {{QStringLiteral("運用グループID"), [record] { return record->ZXOpenKey()->ZXUnyoGroupID(); }},
                               {QStringLiteral("イベント日"), [record] { return record->ZXOpenKey()->ZXEventDate(); }},
                               {QStringLiteral("イベントID"), [record] { return record->ZXOpenKey()->ZXEventID(); }}}};
    };
    std::vector<TZXGuardedRows> others{rowsOf(QStringLiteral("GROUPWARE.REイベント記録XML"))};
    for (const QString& table : ATables)
        others.push_back(rowsOf(table));
    return TZXRecordGuard::Compared(rowsOf(QStringLiteral("GROUPWARE.REイベント記録")), std::move(others));
}

void setPeriodEvent(TZXEventRec& ARecord, const TZXDateRange& APeriod)
{
    TZXOpenKey& key = *ARecord.ZXOpenKey();
    key.ZXDateRange()->Assign(&APeriod);
    // Subject and time span are filled only when empty; a value the caller has set stays.
    if (key.ZXSubjectID()->IsNull())
        key.ZXSubjectID()->SetNumber(skRecipient);
    if (key.ZXTimeSpanID()->IsNull())
        key.ZXTimeSpanID()->SetNumber(tsPeriod);
}

void addEventConditions(TZXLockingSQL& ASql, const QString& AEvent, const QString& ARows, const TZXOpenKey& AKey,
                        TaskCondition ATask)
{
    addEventJoin(ASql, AEvent, ARows, AKey, ATask);
    ASql.AddWhere(AEvent + QStringLiteral(".利用者ID = :RiyosyaID"), QStringLiteral("RiyosyaID"), AKey.ZXRiyosyaID());
}

// A deque leaves its elements in place while emplace_back adds more, which matters because the
// statement is given pointers to them.
struct TRecipientsCondition::TValues {
    std::deque<TZXRiyosyaID> Ids;
};

TRecipientsCondition::TRecipientsCondition(const QStringList& ARecipients) : FValues(std::make_unique<TValues>())
{
    for (const QString& recipient : ARecipients)
        FValues->Ids.emplace_back().SetText(recipient);
}

TRecipientsCondition::~TRecipientsCondition() = default;

void TRecipientsCondition::AddTo(TZXLockingSQL& ASql, const QString& AColumn) const
{
    QStringList names;
    for (const TZXRiyosyaID& id : FValues->Ids) {
        // The number is the count of names so far: two recipients give Riyosya0 and Riyosya1, and
        // the condition ends as "in (:Riyosya0, :Riyosya1)".
        const QString name = QStringLiteral("Riyosya%1").arg(names.size());
        ASql.AddWhereParam(name, &id);
        names << QLatin1Char(':') + name;
    }
    ASql.AddWhereString(AColumn + QStringLiteral(" in (") + names.join(QStringLiteral(", ")) + QLatin1Char(')'));
}

void addEventJoin(TZXLockingSQL& ASql, const QString& AEvent, const QString& ARows, const TZXOpenKey& AKey,
                  TaskCondition ATask)
{
    const QString e = AEvent + QLatin1Char('.');
    const QString r = ARows + QLatin1Char('.');
    ASql.AddWhere(e + QStringLiteral("運用グループID = :UnyoGroupID"), QStringLiteral("UnyoGroupID"), AKey.ZXUnyoGroupID());
    ASql.AddWhere(e + QStringLiteral("運用事業ID = :UnyoProjectID"), QStringLiteral("UnyoProjectID"),
                  AKey.ZXUnyoProjectID());
    // With Never, or with an empty task in the key, the records of every task of the project come
    // through.
    if (ATask == TaskCondition::WhenSet && !AKey.ZXUnyoGyomuID()->IsNull())
        ASql.AddWhere(e + QStringLiteral("運用業務ID = :UnyoGyomuID"), QStringLiteral("UnyoGyomuID"), AKey.ZXUnyoGyomuID());
    for (const QString& column : {QStringLiteral("運用グループID"), QStringLiteral("イベント日"), QStringLiteral("イベントID")})
        ASql.AddWhereString(e + column + QStringLiteral(" = ") + r + column);
}

void readEventKey(TZXLockingSQL& ASql, TZXBasic& ARecord)
{
    TZXOpenKey& key = *ARecord.ZXOpenKey();
    ASql.LoadClass(QStringLiteral("運用グループID"), key.ZXUnyoGroupID());
    ASql.LoadClass(QStringLiteral("イベント日"), key.ZXEventDate());
    ASql.LoadClass(QStringLiteral("イベントID"), key.ZXEventID());
}

} // namespace nursing
