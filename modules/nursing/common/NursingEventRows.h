#pragma once

// What the nursing records kept as event records share: the event key their rows are
// stored under, the period event a record with a validity period saves as, and the
// conditions that list one recipient's records of a project.

#include "framework/system/movements/MovementRows.h"

#include <QString>
#include <QStringList>

#include <memory>

class TZXBasic;
class TZXRecordGuard;
class TZXDateRange;
class TZXEventRec;
class TZXLockingSQL;
class TZXOpenKey;

namespace nursing {

// 運用グループID, イベント日 and イベントID of the record's open key.
movements::KeyColumns eventKey(const TZXBasic& ARecord);
movements::KeyColumns eventKey(const TZXOpenKey& AKey);

// The guard of a record kept as an event: its event row, the event's XML row and its
// rows in the tables named, each under the event key, compared as stored. (The event
// row's update stamps are written only by a save with a host, so they alone cannot
// tell every save.)
std::unique_ptr<TZXRecordGuard> eventGuard(const TZXBasic& ARecord, const QStringList& ATables);

// The record saves as a recipient's event for the period.
void setPeriodEvent(TZXEventRec& ARecord, const TZXDateRange& APeriod);

// Whether the key's task restricts a list too.
enum class TaskCondition { WhenSet, Never };

// The events (alias AEvent) of the key's group, project, task (when set and asked)
// and recipient, joined to the rows (alias ARows) by the event key.
void addEventConditions(TZXLockingSQL& ASql, const QString& AEvent, const QString& ARows, const TZXOpenKey& AKey,
                        TaskCondition ATask = TaskCondition::WhenSet);

// The same without the recipient: the events of every recipient, or of those a further
// condition names.
void addEventJoin(TZXLockingSQL& ASql, const QString& AEvent, const QString& ARows, const TZXOpenKey& AKey,
                  TaskCondition ATask = TaskCondition::WhenSet);

// The recipients a list of many recipients' rows reads, as one condition on a column, each
// bound as a parameter; the values stay in place while the statement runs, as long as this.
class TRecipientsCondition {
public:
    explicit TRecipientsCondition(const QStringList& ARecipients);
    ~TRecipientsCondition();
    TRecipientsCondition(const TRecipientsCondition&) = delete;
    TRecipientsCondition& operator=(const TRecipientsCondition&) = delete;
    // "AColumn in (:Riyosya0, ...)".
    void AddTo(TZXLockingSQL& ASql, const QString& AColumn) const;

private:
    struct TValues;
    std::unique_ptr<TValues> FValues;
};

// Reads 運用グループID, イベント日 and イベントID of the current row into the record's key.
void readEventKey(TZXLockingSQL& ASql, TZXBasic& ARecord);

} // namespace nursing
