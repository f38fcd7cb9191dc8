#include "framework/core/ZXRecordGuard.h"

#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSql.h"

#include "framework/core/FuncParam.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include <QCryptographicHash>

#include <algorithm>

const QString TZXRecordGuard::ChangedMessage =
    QStringLiteral("このデータは、読み込んだ後に他の端末で変更または削除されたため、保存できません。\n"
                   "画面を開き直して最新の内容を確かめてから、もう一度入力してください。");
const QString TZXRecordGuard::ExistsMessage =
    QStringLiteral("同じコードのデータが他の端末で既に登録されているため、保存できません。\n"
                   "画面を開き直して登録済みの内容を確かめてください。");

struct TZXRecordGuard::State {
    // The version as this copy knows it: read at the load, or stored by its last save.
    std::optional<Version> Noted;
};

namespace {

// The statement builder with the row lock of the check.
class GuardSQL : public TZXSQL {
public:
    void LockRows() { SetForUpdate(QStringLiteral("for update")); }
};

QString valueText(const TObject* AValue)
{
    const auto* field = dynamic_cast<const TZXFieldType*>(AValue);
    return field != nullptr ? field->ValueText() : QString();
}

// A field as one piece of a row's text: nulls and blobs apart from any text.
QString fieldPiece(const db::Field& AField)
{
    if (AField.isNull())
        return QStringLiteral("\x01");
    if (AField.isBlob())
        return QString::fromLatin1(QCryptographicHash::hash(AField.asBytes(), QCryptographicHash::Sha256).toHex());
    return AField.asText();
}

} // namespace

std::unique_ptr<TZXRecordGuard> TZXRecordGuard::Stamped(TZXGuardedRows AMain)
{
    return std::unique_ptr<TZXRecordGuard>(new TZXRecordGuard(std::move(AMain), {}));
}

std::unique_ptr<TZXRecordGuard> TZXRecordGuard::Compared(TZXGuardedRows AMain, std::vector<TZXGuardedRows> AOtherRows)
{
    return std::unique_ptr<TZXRecordGuard>(new TZXRecordGuard(std::move(AMain), std::move(AOtherRows)));
}

TZXRecordGuard::TZXRecordGuard(TZXGuardedRows AMain, std::vector<TZXGuardedRows> AOtherRows)
    : FMain(std::move(AMain)), FOtherRows(std::move(AOtherRows)),
      FState(std::make_shared<State>())
{
}

TZXRecordGuard::~TZXRecordGuard() = default;

QString TZXRecordGuard::KeyText() const
{
    QStringList values;
    for (const auto& [column, value] : FMain.Key)
        values << valueText(value());
    return values.join(QLatin1Char('\x1f'));
}

std::optional<TZXRecordGuard::Version> TZXRecordGuard::Read(bool ALock) const
{
    db::Database* database = gFuncParam != nullptr ? gFuncParam->clDatabase : nullptr;
    if (database == nullptr)
        return std::nullopt;
    Version version;
    version.Key = KeyText();
    QCryptographicHash digest(QCryptographicHash::Sha256);
    const auto readRows = [&](const TZXGuardedRows& ARows, bool AMain) {
        db::Query query(*database);
        GuardSQL sql;
        sql.SetDataBase(database);
        sql.Ini(&query, rmSelect);
        sql.AddTable(ARows.Table);
        for (const auto& [column, value] : ARows.Key)
            sql.AddWhere(column + QStringLiteral(" = :") + column, column, value());
        if (AMain && ALock)
            sql.LockRows();
        sql.Run();
        if (sql.Error())
            return false;
        QStringList rows;
        for (; !sql.GetEOF(); sql.Next()) {
            QStringList pieces;
            for (int index = 0; index < query.fieldCount(); ++index)
                pieces << fieldPiece(query.field(index));
            rows << pieces.join(QLatin1Char('\x1f'));
        }
        sql.Fin();
        if (AMain)
            version.Exists = !rows.isEmpty();
        // The order the engine gives the rows in is no part of the version.
        std::sort(rows.begin(), rows.end());
        digest.addData(ARows.Table.toUtf8());
        digest.addData(QByteArrayView("\x1e", 1));
        digest.addData(rows.join(QLatin1Char('\x1d')).toUtf8());
        digest.addData(QByteArrayView("\x1e", 1));
        return true;
    };
    if (!readRows(FMain, true))
        return std::nullopt;
    for (const TZXGuardedRows& rows : FOtherRows)
        if (!readRows(rows, false))
            return std::nullopt;
    version.Digest = digest.result();
    return version;
}

bool TZXRecordGuard::Loaded()
{
    FState->Noted = Read(false);
    return FState->Noted.has_value();
}

bool TZXRecordGuard::CheckBeforeSave()
{
    const std::optional<Version> stored = Read(true);
    if (!stored)
        return false;
    const std::optional<Version>& noted = FState->Noted;
    const bool loadedUnderThisKey = noted && noted->Key == stored->Key && noted->Exists;
    if (loadedUnderThisKey) {
        if (!(*noted == *stored)) {
            ZXR().MWarning(ChangedMessage);
            return false;
        }
    } else if (stored->Exists) {
        ZXR().MWarning(ExistsMessage);
        return false;
    }
    db::Database* database = gFuncParam != nullptr ? gFuncParam->clDatabase : nullptr;
    if (database != nullptr && database->inTransaction()) {
        // What this save stores is the version of the next one.
        database->atCommit([this, state = std::weak_ptr<State>(FState)] {
            const std::shared_ptr<State> alive = state.lock();
            if (!alive)
                return;
            // A version that cannot be read fails the commit: a save whose result is
            // not known is no save.
            std::optional<Version> saved = Read(false);
            if (!saved)
                throw db::DatabaseError(
                    QStringLiteral("保存したデータを読み直せなかったため、保存を取り消しました。"));
            alive->Noted = std::move(saved);
        });
    }
    return true;
}
