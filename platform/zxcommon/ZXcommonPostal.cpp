/*
 * Looks up addresses by postal code and postal codes by address in the same table. Both ways
 * select the same four columns and build a row's address with addressOf; the reverse way reads the
 * rows of the matching prefecture and compares them here. The caller's query is closed before use
 * and again after reading.
 */
#include "platform/zxcommon/ZXcommonPostal.h"

#include "platform/db/Query.h"

namespace zxcommon {

namespace {

// The full address of the row the query stands on.
QString addressOf(const db::Query& query)
{
    // The field numbers follow the select lists below: 0 is the postal code, 1 to 3 are the parts
    // of the address. Changing a list means changing this line.
    return query.field(1).asText() + query.field(2).asText() + query.field(3).asText();
}

// Drops hyphens and blanks only; other characters stay in and are refused by the caller's digit
// check.
QString digitsOnly(const QString& text)
{
    QString digits;
    for (const QChar c : text)
        if (c != QLatin1Char('-') && !c.isSpace())
            digits.append(c);
    return digits;
}

} // namespace

bool fGetJyusyo(db::Query& query, QString& postalCode, QString& address, int)
{
    const QString code = digitsOnly(postalCode);
    // "123-4567" becomes "1234567" and passes. Full-width digits pass this length test but fail
    // the next one.
    if (code.size() != 7)
        return false;
    for (const QChar c : code)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    query.close();
    query.setSql(QStringLiteral("select 郵便番号, 都道府県名, 市区町村名, 町域名 from BASIC.郵便番号マスタ "
                                "where 郵便番号 = :CODE order by 町域名"));
    query.parameter(QStringLiteral("CODE")).setText(code);
    query.open();
    const bool found = !query.eof();
    if (found)
        address = addressOf(query);
    query.close();
    return found;
}

bool fGetYubinNo(db::Query& query, QString& postalCode, QString& address, int)
{
    const QString given = address.trimmed();
    if (given.isEmpty())
        return false;
    // Prefecture names are three or four characters long.
    query.close();
    query.setSql(QStringLiteral("select 郵便番号, 都道府県名, 市区町村名, 町域名 from BASIC.郵便番号マスタ "
                                "where 都道府県名 = :P3 or 都道府県名 = :P4 order by 郵便番号"));
    // Both lengths are tried because the given text does not show where the name ends: "東京都千代田区"
    // matches with "東京都", "神奈川県横浜市" with "神奈川県".
    query.parameter(QStringLiteral("P3")).setText(given.left(3));
    query.parameter(QStringLiteral("P4")).setText(given.left(4));
    query.open();
    // The row whose address the given one begins with, the longest such.
    QString bestCode;
    qsizetype bestLength = 0;
    for (; !query.eof(); query.next()) {
        const QString candidate = addressOf(query);
        // The strict comparison skips rows with an empty address and, among equally long matches,
        // keeps the first, which is the lowest postal code by the sort order.
        if (candidate.size() > bestLength && given.startsWith(candidate)) {
            bestLength = candidate.size();
            bestCode = query.field(0).asText();
        }
    }
    query.close();
    if (bestCode.isEmpty())
        return false;
    postalCode = bestCode;
    return true;
}

} // namespace zxcommon
