#include "modules/claims/claimfile/RecordSink.h"

#include "modules/claims/claimfile/ClaimFileIo.h"
#include "modules/claims/engine/ClaimTables.h"
#include "platform/db/Query.h"

#include <QIODevice>

#include <cmath>
#include <stdexcept>

namespace claimfile {

void TRecordSink::log(const QString& code, const QString& label) const
{
    m_logger.fCsvErrLog(label, code, m_mode);
}

void TRecordSink::finish(const TCsvRecord& line, const QString& recordName) const
{
    for (const TCsvRecord::Unencodable& place : line.unencodable()) {
        const char32_t character = place.character;
        log(QStringLiteral("05002"), QStringLiteral("%1レコードの%2番目の項目に使用できない文字「%3」があります。")
                                         .arg(recordName)
                                         .arg(place.field)
                                         .arg(QString::fromUcs4(&character, 1)));
    }
    if (!writes())
        return;
    if (!m_file)
        throw std::invalid_argument("a claim file record written without a claim file");
    writeRecordLine(*m_file, line.bytes());
}

void showReadFailure(const TReadFailure& failure)
{
    claims::showClaimDatabaseError(failure.MessageCode, QString(), failure.Error, failure.Caption);
}

bool readOrShow(const QString& table, const std::function<void()>& read)
{
    try {
        read();
        return true;
    } catch (const db::EngineError& error) {
        claims::showClaimDatabaseError(QStringLiteral("M3006"), QString(), error, table);
        return false;
    }
}

bool isNull(const db::Query& query, const QString& column)
{
    return query.field(column).isNull();
}

QString textOf(const db::Query& query, const QString& column)
{
    const db::Field field = query.field(column);
    return field.isNull() ? QString() : field.asText();
}

qint64 intOf(const db::Query& query, const QString& column)
{
    const db::Field field = query.field(column);
    if (field.isNull())
        return 0;
    if (field.value().kind() == db::Value::Kind::Text) {
        bool ok = false;
        const double value = field.asText().trimmed().toDouble(&ok);
        return ok ? std::llround(value) : 0;
    }
    return field.asInteger();
}

bool zeroOrMissing(const db::Query& query, const QString& column)
{
    return isNull(query, column) || intOf(query, column) == 0;
}

QString zeroFilled(const QString& text, int width)
{
    return text.size() < width ? QString(width - text.size(), u'0') + text : text;
}

} // namespace claimfile
