#pragma once

// The utility library's postal-code lookups over the postal-code table
// BASIC.郵便番号マスタ (a postal code of seven digits, the prefecture, the
// municipality and the town area). The address of a row is the three names
// joined.

#include <QString>

namespace db {
class Query;
}

namespace zxcommon {

// The address of the postal code (seven digits, a hyphen allowed); the first
// town area in name order when several share the code. False, with the
// address unchanged, when the code is not seven digits or not in the table.
// The last argument is the lookup kind; 1 is the only one.
bool fGetJyusyo(db::Query& query, QString& postalCode, QString& address, int kind);

// The postal code (seven digits) of the address: the row whose address the
// given one begins with, the longest such. False, with the code unchanged,
// when no row fits.
bool fGetYubinNo(db::Query& query, QString& postalCode, QString& address, int kind);

} // namespace zxcommon
