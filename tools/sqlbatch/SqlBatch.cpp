/*
 * Reads a script file, splits it into statements and runs them in one transaction, so either all
 * of them take effect or none. Problems with the file or its form are found before the database is
 * opened. Whatever the outcome, BatchRunner::run returns a BatchResult, whose message() turns it
 * into the text shown to the person; exceptions other than DatabaseError pass through to the
 * caller.
 */
#include "tools/sqlbatch/SqlBatch.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Script.h"
#include "updater/BDECtrlA.h"

namespace sqlbatch {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Why a file cannot be run, as the person is told; nothing for a file that
// can. The result names the line to mend.
std::optional<QString> readProblem(const QString& path, const db::ScriptFile& file)
{
    switch (file.problem) {
    case db::ScriptFile::Problem::None:
        return std::nullopt;
    case db::ScriptFile::Problem::CannotRead:
        // Both values go in with one arg call, so a "%2" inside the path is not mistaken for the
        // second placeholder.
        return QStringLiteral("ファイルを読み込めません: %1（%2）").arg(path, file.reason);
    case db::ScriptFile::Problem::InvalidBytes:
        return QStringLiteral("ファイルの%1行目に UTF-8 でも Shift-JIS でもない文字があります: %2").arg(file.line).arg(path);
    }
    return std::nullopt;
}

QString faultText(const db::Script::Fault& fault)
{
    switch (fault.kind) {
    case db::Script::Fault::Kind::Unterminated:
        return QStringLiteral("%1行目からのSQL文が「/」だけの行で終わっていません。").arg(fault.line);
    case db::Script::Fault::Kind::Empty:
        return QStringLiteral("%1行目の「/」の前に実行するSQL文がありません。").arg(fault.line);
    }
    return {};
}

} // namespace

// Three statements run give "処理件数:3" and "エラー件数:0". On failure the statement section is left out
// when no statement was to blame, as when the database could not be opened.
QString BatchResult::message() const
{
    if (succeeded)
        return QStringLiteral("処理件数:%1").arg(executed) + CrLf + QStringLiteral("エラー件数:0");
    QString text = QStringLiteral("エラーが発生したため処理を中止しました。データベースは変更されていません。");
    if (!failedStatement.isEmpty()) {
        text += CrLf + CrLf + QStringLiteral("【SQL文】（%1行目から）").arg(failedLine) + CrLf + failedStatement;
    }
    text += CrLf + CrLf + QStringLiteral("【エラー】") + CrLf + errorMessage;
    return text;
}

BatchRunner::BatchRunner() = default;

BatchRunner::BatchRunner(db::ConnectionParameters parameters) : m_parameters(std::move(parameters)) {}

BatchRunner::~BatchRunner() = default;

BatchResult BatchRunner::run(const QString& scriptPath)
{
    BatchResult result;
    const db::ScriptFile file = db::ScriptFile::read(scriptPath);
    if (const std::optional<QString> problem = readProblem(scriptPath, file)) {
        result.errorMessage = *problem;
        result.failedLine = file.line;
        return result;
    }
    const db::Script script = db::Script::parse(file.text);
    if (const std::optional<db::Script::Fault> fault = script.fault()) {
        result.errorMessage = faultText(*fault);
        result.failedLine = fault->line;
        // The unfinished text is what follows the last complete statement, so it can be shown; an
        // empty statement has nothing to show.
        if (fault->kind == db::Script::Fault::Kind::Unterminated)
            result.failedStatement = script.trailingText.trimmed();
        return result;
    }

    // Points to the statement being run, and is null while opening, starting or committing, so the
    // handler below knows whether there is one to name.
    const db::Script::Statement* current = nullptr;
    try {
        // The connection is opened at the first run that needs it and kept for later ones. It is
        // stored only after open succeeds, so a failed attempt leaves m_database null and the next
        // run tries again.
        if (!m_database) {
            if (!m_parameters)
                m_parameters = updater::DatabaseOfAlias(QString::fromLatin1(DatabaseAlias));
            auto database = std::make_unique<db::Database>(QString::fromLatin1(DatabaseAlias), *m_parameters);
            database->open();
            m_database = std::move(database);
        }
        m_database->startTransaction();
        try {
            for (const db::Script::Statement& statement : script.statements) {
                current = &statement;
                // Sent as written: no parameters are bound.
                m_database->run(statement.sql, {}, db::Database::Fetch::NoRows);
                ++result.executed;
            }
            // Cleared so that a failing commit is not blamed on the last statement.
            current = nullptr;
            m_database->commit();
        } catch (...) {
            // Undoes the statements already run for any kind of exception, then passes it on to
            // the outer handler.
            m_database->rollback();
            throw;
        }
        result.succeeded = true;
    } catch (const db::DatabaseError& error) {
        // The rollback undid the earlier statements: a failure at the third resets the count from
        // 2 to 0.
        result.executed = 0;
        result.errorMessage = error.message();
        if (current) {
            result.failedStatement = current->sql;
            result.failedLine = current->firstLine;
        }
    }
    return result;
}

} // namespace sqlbatch
