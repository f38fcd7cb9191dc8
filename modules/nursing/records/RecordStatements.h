#pragma once

// Statement pieces the nursing record objects share: the host connection, the event key
// of a record's rows, and lists of values bound one parameter each.

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/system/movements/MovementRows.h"

#include <QList>
#include <QString>

#include <memory>
#include <vector>

class TMasterInfo;
class TZXBasic;
class TZXLockingSQL;
class TZXOpenKey;
struct TZXSystemConnection;

namespace nursingrecords {

TZXSystemConnection connection();

// Starts a statement of the run mode on the host connection.
void start(TZXLockingSQL& ASql, int ARunMode);

// Values bound to parameters of their own; they live as long as this object, which must
// outlive the statement's run.
class BoundValues {
public:
    // "(:P1, :P2, ...)" with each number bound; "(null)" for an empty list.
    QString numbers(TZXLockingSQL& ASql, const QString& APrefix, const QList<int>& AValues);
    // Queues one text (date) under the name for the next AddWhereString.
    void text(TZXLockingSQL& ASql, const QString& AName, const QString& AValue);
    void date(TZXLockingSQL& ASql, const QString& AName, TDateTime AValue);
    void number(TZXLockingSQL& ASql, const QString& AName, int AValue);

private:
    std::vector<std::unique_ptr<TZXFieldType>> FValues;
};

// The key conditions of an event's rows, with the alias (and its dot) before each column.
void addEventKey(TZXLockingSQL& ASql, const TZXOpenKey& AKey, const QString& AAlias = QString());

// The event (alias AEvent) joined to the rows (alias ARows) on the event key.
void joinEventKey(TZXLockingSQL& ASql, const QString& AEvent, const QString& ARows);

// The host's master object; none outside a host or while it has none.
const TMasterInfo* hostMaster();

// The numbers of a list of decimal texts, the texts that are no number left out.
QList<int> numbersOf(const QStringList& ATexts);

} // namespace nursingrecords
