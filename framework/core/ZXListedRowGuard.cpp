/*
 * Refuses a write when the stored row no longer matches the version text noted at reading. Key,
 * version and read flag sit in one State, which the checks compare against a fresh locked read
 * through FStored. State changes that depend on a write wait in atCommit callbacks, so a rollback
 * leaves the earlier note in force. The callbacks hold the State weakly and do nothing once the
 * guard is gone.
 */
#include "framework/core/ZXListedRowGuard.h"

#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXSystemCtrl.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"

#include <QStringList>

#include <utility>

TZXListedRowGuard::TZXListedRowGuard(std::function<QString()> AKey, StoredRead AStored)
    : FKey(std::move(AKey)), FStored(std::move(AStored))
{
}

TZXListedRowGuard::~TZXListedRowGuard() = default;

void TZXListedRowGuard::Read(const QString& AVersion)
{
    FState->Read = true;
    FState->Key = FKey();
    FState->Version = AVersion;
}

void TZXListedRowGuard::CarryFrom(const TZXListedRowGuard& ASource)
{
    // Copies the values, not the pointer: each guard keeps its own State, so a later commit of one
    // copy does not alter the other's note.
    if (&ASource != this)
        *FState = *ASource.FState;
}

bool TZXListedRowGuard::CheckBeforeWrite()
{
    db::Database* database = TZXSystemConnection{}.Resolved().Database;
    // With no row read under the present key there is nothing to compare, so the write passes and
    // no commit note is registered.
    if (!FState->Read || FState->Key != FKey() || database == nullptr)
        return true;
    std::optional<QString> stored;
    if (!FStored(true, stored))
        return false;
    // An empty optional means the row was deleted since it was read, which is refused like a
    // changed version.
    if (!stored || *stored != FState->Version) {
        ZXR().MWarning(TZXRecordGuard::ChangedMessage);
        return false;
    }
    NoteAtCommit();
    return true;
}

bool TZXListedRowGuard::CheckBeforeSave()
{
    if (ReadUnderKey())
        return CheckBeforeWrite();
    db::Database* database = TZXSystemConnection{}.Resolved().Database;
    // A copy that stored its key as new before holds the row it left there as its own.
    if (database == nullptr || (!FState->Key.isEmpty() && FState->Key == FKey()))
        return true;
    std::optional<QString> stored;
    if (!FStored(true, stored))
        return false;
    if (stored) {
        ZXR().MWarning(TZXRecordGuard::ExistsMessage);
        return false;
    }
    // Read stays false but the key is kept: after storing key "12" as new, the next save finds
    // "12" equal to FKey() and passes without a lookup.
    if (database->inTransaction())
        database->atCommit([key = FKey(), state = std::weak_ptr<State>(FState)] {
            if (const std::shared_ptr<State> alive = state.lock())
                *alive = State{false, key, QString()};
        });
    return true;
}

void TZXListedRowGuard::Written(const QString& AVersion)
{
    db::Database* database = TZXSystemConnection{}.Resolved().Database;
    if (database == nullptr || !database->inTransaction())
        return;
    // The key is taken now, not at commit, so it belongs to the row just written even if the
    // record is given another key before then.
    database->atCommit([key = FKey(), AVersion, state = std::weak_ptr<State>(FState)] {
        if (const std::shared_ptr<State> alive = state.lock())
            *alive = State{true, key, AVersion};
    });
}

void TZXListedRowGuard::NoteAtCommit()
{
    db::Database* database = TZXSystemConnection{}.Resolved().Database;
    if (database != nullptr && database->inTransaction()) {
        // What this save or delete leaves stored is what the next one is held against.
        // The state lives as long as the record: when it is gone, so are its reads.
        database->atCommit([this, state = std::weak_ptr<State>(FState)] {
            // Holding the State proves the guard still exists, so this must come before any use of
            // FStored or FKey.
            const std::shared_ptr<State> alive = state.lock();
            if (!alive)
                return;
            std::optional<QString> saved;
            // A version that cannot be read fails the commit: a save whose result is
            // not known is no save.
            if (!FStored(false, saved))
                throw db::DatabaseError(QStringLiteral("保存したデータを読み直せなかったため、保存を取り消しました。"));
            alive->Read = saved.has_value();
            alive->Key = FKey();
            alive->Version = saved.value_or(QString());
        });
    }
}

QString TZXListedRowGuard::VersionOf(std::initializer_list<const TZXFieldType*> AFields)
{
    QStringList pieces;
    for (const TZXFieldType* field : AFields)
        pieces << field->ValueText();
    // The separator keeps field borders apart: "1","23" and "12","3" would otherwise both give
    // "123".
    return pieces.join(QLatin1Char('\x1f'));
}

QString TZXListedRowGuard::VersionOfColumns(const TZXSQL& ASql, const QStringList& AColumns)
{
    QStringList pieces;
    for (const QString& column : AColumns)
        pieces << ASql.LoadString(column);
    return pieces.join(QLatin1Char('\x1f'));
}
