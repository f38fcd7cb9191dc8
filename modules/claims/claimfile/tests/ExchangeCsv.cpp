/*
 * Splits the bytes of an exchange file into records and fields with a small state machine, and
 * decodes a field's content on request. Parsing stops at the first fault, which goes into Error,
 * while the records completed before it stay in the result. Callers must therefore look at Error
 * before they trust the records.
 */
#include "ExchangeCsv.h"

#include <QStringDecoder>

namespace claimfiletest {

QString TExchangeField::text() const
{
    QStringDecoder decoder("CP932");
    return decoder.decode(Bytes);
}

TExchangeFile parseExchange(const QByteArray& bytes)
{
    TExchangeFile file;
    TExchangeRecord record;
    TExchangeField field;
    // QuoteInQuoted means that a quote was just seen inside quotes: another quote makes it
    // content, while a comma or CR LF makes it the closing one. So "a""b",c gives a"b and c.
    enum { FieldStart, Unquoted, Quoted, QuoteInQuoted } state = FieldStart;
    int recordNo = 1;
    const auto fail = [&](const char* what, qsizetype at) {
        file.Error = QStringLiteral("record %1, byte %2: %3").arg(recordNo).arg(at).arg(QLatin1String(what));
    };
    const auto endField = [&] {
        record.push_back(field);
        field = {};
    };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        // Inside quotes a byte is content, whatever it is; the second byte of a double-byte
        // character is never a quote or a comma in CP932.
        if (state == Quoted) {
            if (c == '"')
                state = QuoteInQuoted;
            else
                field.Bytes += c;
            continue;
        }
        if (state == QuoteInQuoted && c == '"') {
            field.Bytes += '"';
            state = Quoted;
            continue;
        }
        if (c == ',') {
            endField();
            state = FieldStart;
        } else if (c == '\r') {
            if (i + 1 >= bytes.size() || bytes[i + 1] != '\n') {
                fail("a CR without LF", i);
                return file;
            }
            // The last field has no comma after it, so the line end closes it. An empty line thus
            // gives a record with one empty field.
            endField();
            file.Records.push_back(std::move(record));
            record = {};
            state = FieldStart;
            ++recordNo;
            // Skips the LF, which would otherwise be reported as one without CR.
            ++i;
        } else if (c == '\n') {
            fail("an LF without CR", i);
            return file;
        } else if (c == '"') {
            if (state != FieldStart) {
                fail("a quote inside a field", i);
                return file;
            }
            field.Quoted = true;
            state = Quoted;
        } else {
            if (state == QuoteInQuoted) {
                fail("a byte after a closing quote", i);
                return file;
            }
            field.Bytes += c;
            state = Unquoted;
        }
    }
    // Bytes that end right after CR LF leave FieldStart and an empty record. After a trailing
    // comma the state is FieldStart too, but the record holds a field, so it is still a fault.
    if (state == Quoted)
        fail("an unterminated quote", bytes.size());
    else if (state != FieldStart || !record.empty() || !field.Bytes.isEmpty())
        fail("a record not ended by CR LF", bytes.size());
    return file;
}

} // namespace claimfiletest
