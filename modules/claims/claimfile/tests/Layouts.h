#pragma once

// The federation's record layouts of the statement records the tests write, transcribed from
// its published record layouts: per item the attribute (N numeric, X alphanumeric) and the
// largest width in CP932 bytes. A record written must have the layout's item count, and each
// field must fit its width and, when numeric, hold digits only (a leading "-" for the signed
// items).

#include "ExchangeCsv.h"

#include <QString>

#include <vector>

namespace claimfiletest {

struct TLayoutItem {
    char Attribute;  // 'N' or 'X'
    int MaxBytes;
};

// The layout of the record kind ("01", "02", "10", "11", "12", "14", "16"); empty when none is
// transcribed.
const std::vector<TLayoutItem>& statementLayout(const QString& kind);

// The layout of an office-level record by its exchange record identifier ("7111", "8222",
// "8124" and "8125", of which items 1 to 21 are transcribed); null when none is.
struct TExchangeLayout {
    std::vector<TLayoutItem> Items;
    bool Partial = false;  // the record may have further items
};
const TExchangeLayout* exchangeLayout(const QString& recordID);
// The faults of an office-level record against the layout of its identifier.
QStringList exchangeLayoutFaults(const TExchangeRecord& record);

// The item counts of the statement records whose layouts the federation's published tables do
// not transcribe (emergency care 03 and 13, special medical costs 04 in both stored layouts,
// meal costs 05): only the count and the numeric form of unquoted items are checked for them.
const std::vector<std::size_t>& untranscribedItemCounts(const QString& kind);

// The faults of the record against the layout of its kind, one text each.
QStringList layoutFaults(const TExchangeRecord& record);

// ---- the federation's layouts as the reference folder holds them -----------------------

// The folder of the published layouts: layouts/ beside these tests, a copy kept in the
// repository (its README names the source).
QString referenceFolder();

// One item of a layout file: its number as printed, its name, the attribute ('N' for 数字,
// 'X' for 英数 and 漢字, '-' for none) and the width in CP932 bytes (0 for none).
struct TReferenceItem {
    QString Number;
    QString Name;
    char Attribute = '-';
    int MaxBytes = 0;
};
// The items of the record of the layout file, in order: the rows whose first column is the
// record (every row when the record is empty). A layout that goes on past what was
// transcribed ends in an item numbered "n+" without attribute. The error says what could not
// be read; nothing is read then.
std::vector<TReferenceItem> readReferenceLayout(const QString& file, const QString& record, QString& error);
// The items' attributes and widths as a layout of the tests; the "n+" item and any item
// without attribute are left out.
std::vector<TLayoutItem> layoutItems(const std::vector<TReferenceItem>& items);
// Whether the layout goes on past what was transcribed.
bool isPartial(const std::vector<TReferenceItem>& items);
// The faults of the record against the reference items: the item count (at least that many
// when partial), each field's width and, when numeric, its digits.
QStringList referenceFaults(const TExchangeRecord& record, const std::vector<TReferenceItem>& items, const QString& name);

} // namespace claimfiletest
