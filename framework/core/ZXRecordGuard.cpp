#include "framework/core/ZXRecordGuard.h"

#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSql.h"

#include "framework/core/FuncParam.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include <QCryptographicHash>
#include <QHash>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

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

// The rows of the exclusive-control table that new keys are claimed under; the rows
// below serialize other work and are lasting.
constexpr std::int64_t kFirstClaimRow = 10000;
constexpr std::int64_t kLastClaimRow = 99999;
const QString kControlTable = QStringLiteral("BASIC.ＺＸ汎用排他制御");

db::Database* hostDatabase()
{
    return gFuncParam != nullptr ? gFuncParam->clDatabase : nullptr;
}

QString valueText(const TObject* AValue)
{
    const auto* field = dynamic_cast<const TZXFieldType*>(AValue);
    return field != nullptr ? field->ValueText() : QString();
}

QString tableOf(const TZXGuardedRows& ARows)
{
    return ARows.NamedTable ? ARows.NamedTable() : ARows.Table;
}

// The text as a pattern of "like ... escape '!'" that matches it literally.
QString literalLikeText(const QString& AText)
{
    QString escaped;
    escaped.reserve(AText.size());
    for (const QChar c : AText) {
        if (c == QLatin1Char('!') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('!');
        escaped += c;
    }
    return escaped;
}

// A field as one piece of a row's text: nulls and blobs apart from any text. A blob is
// told by a digest of its bytes; BLAKE2b, as strong as SHA-256 and some times faster on
// the pictures a record holds (hundreds of kilobytes, digested at every load).
QString fieldPiece(const db::Field& AField)
{
    if (AField.isNull())
        return QStringLiteral("\x01");
    if (AField.isBlob())
        return QString::fromLatin1(QCryptographicHash::hash(AField.asBytes(), QCryptographicHash::Blake2b_256).toHex());
    return AField.asText();
}

} // namespace

TZXGuardedRows::Condition TZXGuardedRows::KeyWhenSet(const QString& AColumn, KeyValue AValue)
{
    // A value that is not set has no text.
    const auto isSet = [](const TObject* AObject) {
        const auto* field = dynamic_cast<const TZXFieldType*>(AObject);
        return field != nullptr && !field->ValueText().isEmpty();
    };
    return {[AColumn, AValue, isSet](TZXSQL& ASql) {
                if (const TObject* value = AValue(); isSet(value))
                    ASql.AddWhere(AColumn + QStringLiteral(" = :") + AColumn, AColumn, value);
            },
            [AValue] { return valueText(AValue()); }};
}

std::unique_ptr<TZXRecordGuard> TZXRecordGuard::Stamped(TZXGuardedRows AMain)
{
    return std::unique_ptr<TZXRecordGuard>(new TZXRecordGuard(std::move(AMain), {}));
}

std::unique_ptr<TZXRecordGuard> TZXRecordGuard::Compared(TZXGuardedRows AMain, std::vector<TZXGuardedRows> AOtherRows)
{
    return std::unique_ptr<TZXRecordGuard>(new TZXRecordGuard(std::move(AMain), std::move(AOtherRows)));
}

std::unique_ptr<TZXRecordGuard> TZXRecordGuard::ComparedTogether(TZXGuardedRows AMain,
                                                                 std::vector<TZXGuardedRows> AOtherRows)
{
    for (const TZXGuardedRows& rows : AOtherRows) {
        if (!rows.Periods.empty() || !rows.Conditions.empty() || !rows.Prefixes.empty() || rows.NamedTable)
            throw std::logic_error("rows read together are told by key columns alone");
    }
    return std::unique_ptr<TZXRecordGuard>(new TZXRecordGuard(std::move(AMain), std::move(AOtherRows), true));
}

std::unique_ptr<TZXRecordGuard> TZXRecordGuard::ComparedInOne(TZXGuardedRows AMain, std::vector<TZXGuardedRows> AOtherRows)
{
    const auto byKeysAndPeriods = [](const TZXGuardedRows& ARows) {
        return ARows.Conditions.empty() && ARows.Prefixes.empty() && !ARows.NamedTable;
    };
    if (!byKeysAndPeriods(AMain) || !std::all_of(AOtherRows.begin(), AOtherRows.end(), byKeysAndPeriods))
        throw std::logic_error("rows read in one statement are told by key columns and periods alone");
    auto guard = std::unique_ptr<TZXRecordGuard>(new TZXRecordGuard(std::move(AMain), std::move(AOtherRows)));
    guard->FAllTogether = true;
    return guard;
}

TZXRecordGuard::TZXRecordGuard(TZXGuardedRows AMain, std::vector<TZXGuardedRows> AOtherRows, bool AOthersTogether)
    : FMain(std::move(AMain)), FOtherRows(std::move(AOtherRows)), FOthersTogether(AOthersTogether),
      FState(std::make_shared<State>())
{
}

TZXRecordGuard::~TZXRecordGuard() = default;

db::Database* TZXRecordGuard::Database() const
{
    return FDatabase != nullptr ? FDatabase : hostDatabase();
}

QString TZXRecordGuard::KeyText() const
{
    QStringList values;
    if (FMain.NamedTable)
        values << FMain.NamedTable();
    for (const auto& [column, value] : FMain.Key) {
        const TObject* held = value();
        values << (held != nullptr ? valueText(held) : QStringLiteral("\x02"));
    }
    for (const auto& [column, period] : FMain.Periods) {
        const auto [from, to] = period();
        values << QString::number(from, 'f', 0) + QLatin1Char('-') + QString::number(to, 'f', 0);
    }
    for (const auto& [column, prefix] : FMain.Prefixes)
        values << QStringLiteral("\x03") + valueText(prefix());
    for (const TZXGuardedRows::Condition& condition : FMain.Conditions)
        values << condition.Key();
    return values.join(QLatin1Char('\x1f'));
}

std::optional<TZXRecordGuard::Version> TZXRecordGuard::Read(bool ALock, QStringList* AFound, const RowSeen* ASeen,
                                                            bool AInOne) const
{
    db::Database* database = Database();
    if (database == nullptr)
        return std::nullopt;
    Version version;
    version.Key = KeyText();
    QCryptographicHash digest(QCryptographicHash::Sha256);
    // ALockOnly: the main rows locked, their version left to another read.
    const auto readRows = [&](const TZXGuardedRows& ARows, bool AMain, bool ALockOnly = false) {
        db::Query query(*database);
        GuardSQL sql;
        sql.SetDataBase(database);
        sql.Ini(&query, rmSelect);
        const QString table = tableOf(ARows);
        sql.AddTable(table);
        for (const auto& [column, value] : ARows.Key) {
            if (const TObject* held = value(); held != nullptr)
                sql.AddWhere(column + QStringLiteral(" = :") + column, column, held);
        }
        for (const auto& [column, period] : ARows.Periods) {
            const auto [from, to] = period();
            sql.AddWhereDateBetween(column, from, to);
        }
        // The patterns stay bound until the read ends.
        std::vector<std::unique_ptr<TZXText>> patterns;
        for (const auto& [column, prefix] : ARows.Prefixes) {
            const QString text = valueText(prefix());
            if (text.isEmpty())
                continue;
            auto& pattern = patterns.emplace_back(std::make_unique<TZXText>());
            pattern->SetText(literalLikeText(text) + QLatin1Char('%'));
            const QString parameter = column + QStringLiteral("_前方");
            sql.AddWhere(column + QStringLiteral(" like :") + parameter + QStringLiteral(" escape '!'"), parameter,
                         pattern.get());
        }
        // A condition reads nothing of the database: one that failed to be made would
        // let this read succeed.
        for (const TZXGuardedRows::Condition& condition : ARows.Conditions)
            condition.Add(sql);
        if (AMain && ALock)
            sql.LockRows();
        sql.Run();
        if (sql.Error())
            return false;
        if (ALockOnly) {
            sql.Fin();
            return true;
        }
        QStringList rows;
        for (; !sql.GetEOF(); sql.Next()) {
            QStringList pieces;
            for (int index = 0; index < query.fieldCount(); ++index)
                pieces << fieldPiece(query.field(index));
            rows << pieces.join(QLatin1Char('\x1f'));
            if (ASeen != nullptr)
                (*ASeen)(table, query, 0, query.fieldCount());
        }
        sql.Fin();
        if (AMain)
            version.Exists = !rows.isEmpty();
        if (AFound != nullptr && !rows.isEmpty())
            *AFound << table;
        // The order the engine gives the rows in is no part of the version.
        std::sort(rows.begin(), rows.end());
        digest.addData(table.toUtf8());
        digest.addData(QByteArrayView("\x1e", 1));
        digest.addData(rows.join(QLatin1Char('\x1d')).toUtf8());
        digest.addData(QByteArrayView("\x1e", 1));
        return true;
    };
    const auto addTable = [&](const QString& ATable, QStringList& ARows) {
        // The order the engine gives the rows in is no part of the version.
        std::sort(ARows.begin(), ARows.end());
        digest.addData(ATable.toUtf8());
        digest.addData(QByteArrayView("\x1e", 1));
        digest.addData(ARows.join(QLatin1Char('\x1d')).toUtf8());
        digest.addData(QByteArrayView("\x1e", 1));
    };
    // The tables joined to a driving row of their own number each: one row for each
    // stored row, the columns of a table behind its marker, which is null where the
    // table has no row of the record. A period is put as the separate read puts it.
    const auto readTogether = [&](const std::vector<const TZXGuardedRows*>& AParts) {
        if (AParts.empty())
            return true;
        QStringList numbers;
        QStringList joins;
        std::vector<std::pair<QString, const TObject*>> parameters;
        for (std::size_t index = 0; index < AParts.size(); ++index) {
            const TZXGuardedRows& rows = *AParts[index];
            QStringList conditions;
            for (const auto& [column, value] : rows.Key) {
                const TObject* held = value();
                if (held == nullptr)
                    continue;
                // One parameter a column name while the parts name one value by it.
                QString parameter = column;
                const auto bound = std::find_if(parameters.begin(), parameters.end(),
                                                [&name = column](const auto& AParameter) { return AParameter.first == name; });
                if (bound == parameters.end())
                    parameters.emplace_back(column, held);
                else if (valueText(bound->second) != valueText(held)) {
                    parameter = QStringLiteral("%1_%2").arg(column).arg(index);
                    parameters.emplace_back(parameter, held);
                }
                conditions << QStringLiteral("q.%1 = :%2").arg(column, parameter);
            }
            for (const auto& [column, period] : rows.Periods) {
                const auto [from, to] = period();
                conditions << QStringLiteral("q.%1 between to_date('%2') and to_date('%3')")
                                  .arg(column, ZXR().DFormatString(from, QStringLiteral("yyyy/mm/dd")),
                                       ZXR().DFormatString(to, QStringLiteral("yyyy/mm/dd")));
            }
            const QString number = QString::number(index);
            numbers << QStringLiteral("select %1 as zpart from dual").arg(number);
            joins << QStringLiteral("left join (select %1 as zm%1, q.* from %2 q%3) z%1 on z%1.zm%1 = k.zpart")
                         .arg(number, rows.Table,
                              conditions.isEmpty() ? QString() : QStringLiteral(" where ") + conditions.join(QStringLiteral(" and ")));
        }
        db::Query query(*database);
        GuardSQL sql;
        sql.SetDataBase(database);
        sql.Ini(&query, rmSelect);
        sql.AddTable(QStringLiteral("(%1) k %2").arg(numbers.join(QStringLiteral(" union all ")), joins.join(QLatin1Char(' '))));
        // The keys bound go with a condition of the driving rows that holds for all.
        for (const auto& [column, held] : parameters)
            sql.AddWhereParam(column, held);
        sql.AddWhereString(QStringLiteral("k.zpart >= 0"));
        sql.Run();
        if (sql.Error())
            return false;
        // Each marker's name made once, not once for every column of the statement.
        QHash<QString, std::size_t> markerNames;
        for (std::size_t index = 0; index < AParts.size(); ++index)
            markerNames.insert(QStringLiteral("zm") + QString::number(index), index);
        std::vector<int> markers(AParts.size(), -1);
        const QStringList names = query.fieldNames();
        for (int column = 0; column < names.size(); ++column) {
            if (const auto found = markerNames.constFind(names[column].toLower()); found != markerNames.cend())
                markers[found.value()] = column;
        }
        if (std::find(markers.begin(), markers.end(), -1) != markers.end()) {
            sql.Fin();
            ZXR().MError(QStringLiteral("データベースエラーです。"));
            return false;
        }
        std::vector<QStringList> tableRows(AParts.size());
        for (; !sql.GetEOF(); sql.Next()) {
            const int part = static_cast<int>(query.field(0).asInteger());
            if (part < 0 || std::size_t(part) >= AParts.size() || query.field(markers[std::size_t(part)]).isNull())
                continue;
            const int end = std::size_t(part) + 1 < markers.size() ? markers[std::size_t(part) + 1] : query.fieldCount();
            QStringList pieces;
            for (int column = markers[std::size_t(part)] + 1; column < end; ++column)
                pieces << fieldPiece(query.field(column));
            tableRows[std::size_t(part)] << pieces.join(QLatin1Char('\x1f'));
            if (ASeen != nullptr)
                (*ASeen)(AParts[std::size_t(part)]->Table, query, markers[std::size_t(part)] + 1, end);
        }
        sql.Fin();
        // The main rows' table first, as the reads of a table each give the version,
        // wherever the statement put them.
        std::vector<std::size_t> order;
        for (std::size_t index = 0; index < AParts.size(); ++index)
            if (AParts[index] == &FMain)
                order.insert(order.begin(), index);
            else
                order.push_back(index);
        for (const std::size_t index : order) {
            if (AParts[index] == &FMain)
                version.Exists = !tableRows[index].isEmpty();
            if (AFound != nullptr && !tableRows[index].isEmpty())
                *AFound << AParts[index]->Table;
            addTable(AParts[index]->Table, tableRows[index]);
        }
        return true;
    };
    std::vector<const TZXGuardedRows*> others;
    for (const TZXGuardedRows& rows : FOtherRows)
        others.push_back(&rows);
    const bool mainInOne = FMain.Conditions.empty() && FMain.Prefixes.empty() && !FMain.NamedTable;
    if (FAllTogether || (AInOne && FOthersTogether && mainInOne)) {
        // The main rows are locked by a statement of their own (a lock does not go with
        // the joins); their version is read with the rest.
        if (ALock && !readRows(FMain, true, true))
            return std::nullopt;
        // An engine that joins row by row searches each later part again for every row of
        // an earlier one: the main rows, the many, come last.
        others.push_back(&FMain);
        if (!readTogether(others))
            return std::nullopt;
        version.Digest = digest.result();
        return version;
    }
    if (!readRows(FMain, true))
        return std::nullopt;
    if (FOthersTogether) {
        if (!readTogether(others))
            return std::nullopt;
    } else {
        for (const TZXGuardedRows& rows : FOtherRows)
            if (!readRows(rows, false))
                return std::nullopt;
    }
    version.Digest = digest.result();
    return version;
}

bool TZXRecordGuard::Loaded()
{
    FKeyDrawn = TKeyDrawn::No;
    FState->Noted = Read(false, nullptr, FRowSeen ? &FRowSeen : nullptr);
    return FState->Noted.has_value();
}

TZXRecordGuard::Version TZXRecordGuard::NoRowsVersion() const
{
    Version version;
    version.Key = KeyText();
    QCryptographicHash digest(QCryptographicHash::Sha256);
    for (const QString& table : Tables()) {
        digest.addData(table.toUtf8());
        digest.addData(QByteArrayView("\x1e", 1));
        digest.addData(QByteArrayView("\x1e", 1));
    }
    version.Digest = digest.result();
    return version;
}

bool TZXRecordGuard::LoadedAsStored() const
{
    const std::optional<Version>& noted = FState->Noted;
    return noted && noted->Exists && noted->Key == KeyText();
}

QStringList TZXRecordGuard::Tables() const
{
    QStringList tables{tableOf(FMain)};
    for (const TZXGuardedRows& rows : FOtherRows)
        tables << tableOf(rows);
    return tables;
}

bool TZXRecordGuard::ClaimKey() const
{
    db::Database* database = Database();
    // Outside a transaction nothing would hold the claim; Read reports a missing database.
    if (database == nullptr || !database->inTransaction())
        return true;
    // The same number on every workstation, whatever the process: a hash of its own.
    const QByteArray hash =
        QCryptographicHash::hash((tableOf(FMain) + QLatin1Char('\x1e') + KeyText()).toUtf8(), QCryptographicHash::Sha256);
    std::uint32_t bits = 0;
    for (int index = 0; index < 4; ++index)
        bits = (bits << 8) | static_cast<unsigned char>(hash.at(index));
    const std::int64_t row = kFirstClaimRow + std::int64_t(bits % std::uint32_t(kLastClaimRow - kFirstClaimRow + 1));
    const QString rowParameter = QStringLiteral("排他制御ＮＯ");
    db::Query query(*database);
    const auto run = [&](const QString& ASql, bool AOpen) {
        query.setSql(ASql);
        query.parameter(rowParameter).setInteger(row);
        if (AOpen) {
            query.open();
            query.close();
        } else {
            query.execute();
        }
    };
    try {
        try {
            // The row made by this transaction is the claim: another one's insert of the
            // same number waits until this transaction ends, and finds no row then, as it
            // is removed again at once.
            run(QStringLiteral("insert into %1 (排他制御ＮＯ) values (:排他制御ＮＯ)").arg(kControlTable), false);
        } catch (const db::EngineError& error) {
            // A database without the control table (one made for a few tables alone)
            // has no claims: the saves of new keys are then not held against each other.
            if (error.nativeCode() == db::oracle_code::TableOrViewMissing)
                return true;
            if (error.nativeCode() != db::oracle_code::UniqueConstraint)
                throw;
            // A lasting row of that number: its lock is the claim.
            run(QStringLiteral("select 排他制御ＮＯ from %1 where 排他制御ＮＯ = :排他制御ＮＯ for update").arg(kControlTable),
                true);
            return true;
        }
        run(QStringLiteral("delete from %1 where 排他制御ＮＯ = :排他制御ＮＯ").arg(kControlTable), false);
    } catch (const db::DatabaseError& error) {
        ZXR().MError(QStringLiteral("データベースエラーです。\n") + error.message());
        return false;
    }
    return true;
}

void TZXRecordGuard::NoteAtCommit(std::optional<Version> AChecked)
{
    db::Database* database = Database();
    if (database == nullptr || !database->inTransaction())
        return;
    // A record read in one statement writes its rows straight: when no statement ran on
    // the connection after the check, the transaction wrote nothing and leaves the version
    // the check read under its lock.
    const qint64 statementsAtCheck = database->executedStatements();
    if (!FAllTogether)
        AChecked.reset();
    // What this transaction stores is the version of the next save.
    database->atCommit([this, database, statementsAtCheck, checked = std::move(AChecked),
                        state = std::weak_ptr<State>(FState)] {
        const std::shared_ptr<State> alive = state.lock();
        if (!alive)
            return;
        if (checked && database->executedStatements() == statementsAtCheck) {
            alive->Noted = checked;
            return;
        }
        // A version that cannot be read fails the commit: a save whose result is
        // not known is no save.
        std::optional<Version> saved = Read(false);
        if (!saved)
            throw db::DatabaseError(QStringLiteral("保存したデータを読み直せなかったため、保存を取り消しました。"));
        alive->Noted = std::move(saved);
    });
}

std::optional<bool> TZXRecordGuard::FoundAtCheck(const QString& ATable) const
{
    if (!FFoundAtCheck)
        return std::nullopt;
    bool held = tableOf(FMain) == ATable;
    for (const TZXGuardedRows& rows : FOtherRows)
        held = held || tableOf(rows) == ATable;
    if (!held)
        return std::nullopt;
    return FFoundAtCheck->contains(ATable);
}

bool TZXRecordGuard::CheckBeforeSave()
{
    FFoundAtCheck.reset();
    const std::optional<Version>& noted = FState->Noted;
    const bool loadedUnderThisKey = LoadedAsStored();
    // A key drawn under the numbering row's lock is this save's alone until its
    // transaction ends (KeyDrawnUnderNumberingLock): nothing to claim, no row to lock.
    const TKeyDrawn keyDrawn = loadedUnderThisKey ? TKeyDrawn::No : std::exchange(FKeyDrawn, TKeyDrawn::No);
    FKeyDrawn = TKeyDrawn::No;
    const bool drawn = keyDrawn != TKeyDrawn::No;
    // A record not stored when it was loaded has no row to lock: its key is claimed
    // before the read that tells whether another workstation stored it meanwhile.
    if (!loadedUnderThisKey && !drawn && !ClaimKey())
        return false;
    QStringList found;
    const std::optional<Version> stored =
        keyDrawn == TKeyDrawn::NoRowsStored ? std::optional<Version>(NoRowsVersion()) : Read(!drawn, &found, nullptr, drawn);
    if (!stored)
        return false;
    if (loadedUnderThisKey) {
        if (!(*noted == *stored)) {
            ZXR().MWarning(ChangedMessage);
            return false;
        }
    } else if (stored->Exists) {
        ZXR().MWarning(ExistsMessage);
        return false;
    } else if (noted && noted->Key == stored->Key && !(*noted == *stored)) {
        // None in the main table, but rows of the further tables came or went since the
        // load: a record kept in several tables is no new one then.
        ZXR().MWarning(ChangedMessage);
        return false;
    }
    NoteAtCommit(stored);
    FFoundAtCheck = std::move(found);
    return true;
}

bool TZXRecordGuard::CheckBeforeDelete()
{
    FKeyDrawn = TKeyDrawn::No;
    FFoundAtCheck.reset();
    QStringList found;
    const std::optional<Version> stored = Read(true, &found);
    if (!stored)
        return false;
    const std::optional<Version>& noted = FState->Noted;
    if (noted && noted->Key == stored->Key && !(*noted == *stored)) {
        ZXR().MWarning(ChangedMessage);
        return false;
    }
    NoteAtCommit(stored);
    FFoundAtCheck = std::move(found);
    return true;
}
