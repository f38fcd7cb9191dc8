#include "tools/sqlbatch/SqlBatch.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/rtl/ShiftJis.h"
#include "platform/rtl/StringList.h"
#include "updater/BDECtrlA.h"

#include <QFile>
#include <QStringDecoder>

namespace sqlbatch {

namespace {

const QString CrLf = QStringLiteral("\r\n");

} // namespace

BatchScript BatchScript::parse(const QString& text)
{
    BatchScript script;
    QStringList collected;
    int firstLine = 0;
    const QStringList lines = rtl::splitLines(text);
    for (int index = 0; index < lines.size(); ++index) {
        const QString& line = lines.at(index);
        if (line == QLatin1String("/")) {
            script.statements.push_back({collected.join(QLatin1Char('\n')), firstLine == 0 ? index + 1 : firstLine});
            collected.clear();
            firstLine = 0;
            continue;
        }
        if (collected.isEmpty())
            firstLine = index + 1;
        collected << line;
    }
    return script;
}

std::optional<QString> readScriptFile(const QString& path, QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("ファイルを読み込めません: %1（%2）").arg(path, file.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError()) {
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }
    if (std::optional<QString> cp932 = rtl::tryFromCp932(bytes))
        return cp932;
    error = QStringLiteral("ファイルの文字コードを判別できません（UTF-8 でも Shift-JIS でもありません）: %1").arg(path);
    return std::nullopt;
}

QString BatchResult::message() const
{
    if (succeeded)
        return QStringLiteral("処理件数:%1").arg(executed) + CrLf + QStringLiteral("エラー件数:0");
    QString text = QStringLiteral("エラーが発生したため処理を中止しました。データベースは変更されていません。");
    if (!failedStatement.isEmpty() || failedLine > 0) {
        text += CrLf + CrLf + QStringLiteral("【SQL文】（%1行目から）").arg(failedLine) + CrLf + failedStatement;
    }
    text += CrLf + CrLf + QStringLiteral("【エラー】") + CrLf + errorMessage;
    return text;
}

BatchRunner::BatchRunner() : BatchRunner(updater::DatabaseOfAlias(QString::fromLatin1(DatabaseAlias))) {}

BatchRunner::BatchRunner(db::ConnectionParameters parameters) : m_parameters(std::move(parameters)) {}

BatchRunner::~BatchRunner() = default;

BatchResult BatchRunner::run(const QString& scriptPath)
{
    BatchResult result;
    QString readError;
    const std::optional<QString> text = readScriptFile(scriptPath, readError);
    if (!text) {
        result.errorMessage = readError;
        return result;
    }
    const BatchScript script = BatchScript::parse(*text);

    const BatchScript::Statement* current = nullptr;
    try {
        if (!m_database) {
            m_login = admin::readAdminLogin();
            auto database = std::make_unique<db::Database>(QString::fromLatin1(DatabaseAlias), m_parameters);
            database->open();
            m_database = std::move(database);
        }
        m_database->startTransaction();
        try {
            for (const BatchScript::Statement& statement : script.statements) {
                current = &statement;
                // Sent as written: no parameters are bound.
                m_database->run(statement.sql, {}, db::Database::Fetch::NoRows);
                ++result.executed;
            }
            current = nullptr;
            m_database->commit();
        } catch (...) {
            m_database->rollback();
            throw;
        }
        result.succeeded = true;
    } catch (const db::DatabaseError& error) {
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
