#pragma once

// An independent reader of the exchange format for the tests: it splits CP932 bytes into
// records at CR LF and each record into fields by the quoting rules (a field in double
// quotes may hold commas and doubled quotes), and keeps for every field whether it was
// quoted and how many CP932 bytes its content has. It shares no code with the writers.

#include <QByteArray>
#include <QString>

#include <vector>

namespace claimfiletest {

struct TExchangeField {
    QByteArray Bytes;  // the content, quotes removed and doubled quotes undone
    bool Quoted = false;
    QString text() const;
};

using TExchangeRecord = std::vector<TExchangeField>;

// The records of the bytes. A record not ended by CR LF, a lone CR or LF, a quote inside an
// unquoted field or an unterminated quote is a parse error: the test fails with its place.
struct TExchangeFile {
    std::vector<TExchangeRecord> Records;
    QString Error;  // empty when the bytes parsed
};

TExchangeFile parseExchange(const QByteArray& bytes);

} // namespace claimfiletest
