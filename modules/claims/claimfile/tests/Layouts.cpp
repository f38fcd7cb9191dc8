/*
 * Holds the item layouts of the exchange records, as attribute and greatest byte width, and checks
 * parsed records against them. Statement records are looked up by their kind in the second item,
 * the other records by the record ID in the first. A second path reads layouts from CSV files in a
 * reference folder and applies the same item checks to them. The check functions return their
 * faults as texts, and an empty list means that the record fits.
 */
#include "Layouts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <map>

namespace claimfiletest {

namespace {

// The six head items every statement record begins with.
std::vector<TLayoutItem> withHead(std::vector<TLayoutItem> items)
{
    // The order is that of the head in the records: record ID, kind, month and three numbers, such
    // as 7131, 02, 202404, 1370000001, 00131016 and 0000012345.
    std::vector<TLayoutItem> layout{{'X', 4}, {'N', 2}, {'N', 6}, {'X', 10}, {'N', 8}, {'X', 10}};
    layout.insert(layout.end(), items.begin(), items.end());
    return layout;
}

// Eleven items and the note make 18 fields with the head. Kind 14 has 19.
std::vector<TLayoutItem> detail(bool kind14)
{
    std::vector<TLayoutItem> items{{'X', 2}, {'X', 4}, {'N', 4}, {'N', 2}, {'N', 2}, {'N', 2}, {'N', 2},
                                   {'N', 6}, {'N', 6}, {'N', 6}, {'N', 6}};
    // The facility insurer number stands between the points and the note, so it must be added
    // before the note's 20 bytes.
    if (kind14)
        items.push_back({'N', 6});
    items.push_back({'X', 20});
    return withHead(items);
}

} // namespace

// An unknown kind gives an empty layout, which the caller must test for. The reference stays
// valid, since the map and the empty vector are static.
const std::vector<TLayoutItem>& statementLayout(const QString& kind)
{
    static const std::map<QString, std::vector<TLayoutItem>> layouts{
        {QStringLiteral("01"),
         withHead({{'N', 8}, {'N', 7}, {'N', 8}, {'N', 7}, {'N', 8}, {'N', 7}, {'N', 8}, {'N', 1}, {'N', 2}, {'N', 1},
                   {'N', 8}, {'N', 8}, {'N', 1}, {'X', 10}, {'N', 8}, {'N', 8}, {'N', 1}, {'N', 8}, {'N', 8}, {'N', 2},
                   {'N', 2}, {'N', 1}, {'N', 3}, {'N', 3}, {'N', 3}, {'N', 3}, {'N', 8}, {'N', 9}, {'N', 8}, {'N', 9},
                   {'N', 9}, {'N', 8}, {'N', 8}, {'N', 8}, {'N', 8}, {'N', 8}, {'N', 8}, {'N', 8}, {'N', 8}, {'N', 8},
                   {'N', 8}, {'N', 8}, {'N', 8}, {'N', 8}, {'N', 8}, {'N', 8}, {'N', 8}, {'N', 8}, {'N', 8}, {'N', 8}})},
        {QStringLiteral("02"), detail(false)},
        {QStringLiteral("14"), detail(true)},
        {QStringLiteral("10"),
         withHead({{'X', 2}, {'N', 2}, {'N', 6}, {'N', 6}, {'N', 6}, {'N', 2}, {'N', 2}, {'N', 8}, {'N', 4}, {'N', 9},
                   {'N', 8}, {'N', 6}, {'N', 9}, {'N', 6}, {'N', 6}, {'N', 9}, {'N', 6}, {'N', 6}, {'N', 9}, {'N', 6},
                   {'N', 8}, {'N', 9}, {'N', 8}, {'N', 8}, {'N', 9}, {'N', 8}, {'N', 8}, {'N', 9}, {'N', 8}, {'N', 8},
                   {'N', 9}, {'N', 8}})},
        {QStringLiteral("11"),
         withHead({{'N', 2}, {'X', 2}, {'X', 4}, {'N', 4}, {'N', 4}, {'N', 2}, {'N', 2}, {'N', 2}, {'N', 2}, {'N', 6},
                   {'N', 6}, {'N', 6}, {'N', 6}, {'N', 6}, {'N', 5}, {'N', 6}, {'N', 6}, {'N', 5}, {'N', 6}, {'N', 6},
                   {'N', 5}, {'N', 6}, {'N', 6}, {'N', 5}, {'N', 6}, {'N', 6}, {'N', 5}})},
        {QStringLiteral("12"), withHead({{'N', 4}, {'X', 2}, {'N', 8}, {'N', 8}, {'N', 8}, {'X', 20}})},
        {QStringLiteral("16"), withHead({{'N', 2}, {'X', 20}})},
    };
    static const std::vector<TLayoutItem> none;
    const auto found = layouts.find(kind);
    return found == layouts.end() ? none : found->second;
}

// Returns null for an unknown record ID. The pointer leads into a static map and is not the
// caller's to delete.
const TExchangeLayout* exchangeLayout(const QString& recordID)
{
    static const std::map<QString, TExchangeLayout> layouts{
        {QStringLiteral("7111"),
         {{{'X', 4}, {'N', 6}, {'X', 10}, {'N', 1}, {'N', 2}, {'N', 2}, {'N', 6}, {'N', 11}, {'N', 12}, {'N', 12}, {'N', 12},
           {'N', 12}, {'N', 6}, {'N', 8}, {'N', 12}, {'N', 12}, {'N', 12}, {'N', 12}},
          false}},
        {QStringLiteral("8222"),
         {{{'X', 4}, {'N', 6}, {'N', 8}, {'X', 10}, {'N', 1}, {'N', 8}, {'N', 1}, {'N', 2}, {'X', 10}, {'N', 8}, {'N', 1},
           {'N', 2}, {'N', 6}, {'N', 6}, {'N', 6}, {'N', 1}, {'X', 10}, {'N', 1}, {'X', 2}, {'N', 6}, {'N', 3}, {'N', 6},
           {'N', 6}, {'N', 6}, {'N', 8}, {'X', 10}, {'N', 8}},
          false}},
        // Items 1 to 21 are transcribed.
        {QStringLiteral("8124"),
         {{{'X', 4}, {'X', 10}, {'N', 1}, {'N', 6}, {'N', 6}, {'N', 4}, {'X', 10}, {'N', 8}, {'N', 7}, {'N', 8}, {'N', 1},
           {'N', 2}, {'N', 8}, {'N', 8}, {'N', 8}, {'N', 2}, {'X', 6}, {'N', 4}, {'N', 2}, {'N', 6}, {'N', 6}},
          true}},
    };
    // 8125 has the same items as 8124 and shares its entry.
    QString id = recordID == QLatin1String("8125") ? QStringLiteral("8124") : recordID;
    const auto found = layouts.find(id);
    return found == layouts.end() ? nullptr : &found->second;
}

namespace {

// Adds to faults and compares just the items that both sides have; a difference in their number is
// for the caller to report.
void checkItems(const TExchangeRecord& record, const std::vector<TLayoutItem>& layout, const QString& name, QStringList& faults)
{
    // An empty item passes as numeric, and so does a leading minus. The minus counts towards the
    // width: -123456 has seven bytes and is too long for six.
    static const QRegularExpression numeric(QStringLiteral("^-?[0-9]*$"));
    for (std::size_t i = 0; i < std::min(record.size(), layout.size()); ++i) {
        const TExchangeField& field = record[i];
        // The width is in CP932 bytes, not characters, so 介護 takes four.
        if (field.Bytes.size() > layout[i].MaxBytes)
            faults << QStringLiteral("%1 item %2: %3 bytes, at most %4").arg(name).arg(i + 1).arg(field.Bytes.size()).arg(layout[i].MaxBytes);
        // Latin-1 turns each byte into one character, so no byte of a double-byte character can
        // pass for a digit. The message uses the decoded text to stay readable.
        if (layout[i].Attribute == 'N' && !numeric.match(QString::fromLatin1(field.Bytes)).hasMatch())
            faults << QStringLiteral("%1 item %2: \"%3\" is not numeric").arg(name).arg(i + 1).arg(field.text());
    }
}

} // namespace

QStringList exchangeLayoutFaults(const TExchangeRecord& record)
{
    if (record.empty())
        return {QStringLiteral("an empty record")};
    const QString id = record[0].text();
    const TExchangeLayout* layout = exchangeLayout(id);
    if (!layout)
        return {QStringLiteral("no layout for ") + id};
    QStringList faults;
    // A partial layout lists the first items, so a longer record is fine and just a shorter one is
    // a fault: for 8124, 21 items or more pass.
    if (layout->Partial ? record.size() < layout->Items.size() : record.size() != layout->Items.size())
        faults << QStringLiteral("%1: %2 items, the layout has %3").arg(id).arg(record.size()).arg(layout->Items.size());
    checkItems(record, layout->Items, id, faults);
    return faults;
}

// Kinds for which the number of items is known but not their widths. Kind 04 may have either of
// two counts. For other kinds the result is empty, and layoutFaults() goes on to the full layout.
const std::vector<std::size_t>& untranscribedItemCounts(const QString& kind)
{
    static const std::map<QString, std::vector<std::size_t>> counts{
        {QStringLiteral("03"), {46}}, {QStringLiteral("13"), {55}}, {QStringLiteral("04"), {56, 23}}, {QStringLiteral("05"), {23}}};
    static const std::vector<std::size_t> none;
    const auto found = counts.find(kind);
    return found == counts.end() ? none : found->second;
}

QStringList layoutFaults(const TExchangeRecord& record)
{
    QStringList faults;
    // The kind is the second item, so a shorter record cannot be looked up.
    if (record.size() < 2)
        return {QStringLiteral("no record kind")};
    const QString kind = record[1].text();
    static const QRegularExpression numeric(QStringLiteral("^-?[0-9]*$"));
    const std::vector<std::size_t>& counts = untranscribedItemCounts(kind);
    if (!counts.empty()) {
        if (std::find(counts.begin(), counts.end(), record.size()) == counts.end())
            faults << QStringLiteral("kind %1: %2 items").arg(kind).arg(record.size());
        for (std::size_t i = 0; i < record.size(); ++i) {
            // With no attribute to go by, the quoting decides: an unquoted item has to be numeric,
            // a quoted one may hold anything.
            if (!record[i].Quoted && !numeric.match(QString::fromLatin1(record[i].Bytes)).hasMatch())
                faults << QStringLiteral("kind %1 item %2: unquoted \"%3\" is not numeric").arg(kind).arg(i + 1).arg(record[i].text());
        }
        return faults;
    }
    const std::vector<TLayoutItem>& layout = statementLayout(kind);
    if (layout.empty())
        return {QStringLiteral("no layout for kind ") + kind};
    // A wrong count does not end the check; the items up to the shorter length are still compared,
    // so one run shows all their faults.
    if (record.size() != layout.size())
        faults << QStringLiteral("kind %1: %2 items, the layout has %3").arg(kind).arg(record.size()).arg(layout.size());
    for (std::size_t i = 0; i < std::min(record.size(), layout.size()); ++i) {
        const TExchangeField& field = record[i];
        if (field.Bytes.size() > layout[i].MaxBytes)
            faults << QStringLiteral("kind %1 item %2: %3 bytes, at most %4").arg(kind).arg(i + 1).arg(field.Bytes.size()).arg(layout[i].MaxBytes);
        if (layout[i].Attribute == 'N' && !numeric.match(QString::fromLatin1(field.Bytes)).hasMatch())
            faults << QStringLiteral("kind %1 item %2: \"%3\" is not numeric").arg(kind).arg(i + 1).arg(field.text());
    }
    return faults;
}

// ---- the reference folder ----------------------------------------------------------------

namespace {

// The fields of one CSV line: commas outside double quotes part them, "" is a quote.
QStringList csvFields(const QString& line)
{
    // A doubled quote counts as one within quotes, so "a,""b""",c gives a,"b" and c. The line must
    // be complete, as a quoted field cannot run on into the next one.
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field has no comma after it. A line ending in a comma therefore gets an empty last
    // field, and an empty line one empty field.
    fields << field;
    return fields;
}

// The '-' marks a row that is no item with a width of its own. readReferenceLayout() accepts such
// a row without a number for its width, and layoutItems() leaves it out.
char attributeOf(const QString& text)
{
    if (text == QStringLiteral("数字"))
        return 'N';
    if (text == QStringLiteral("英数") || text == QStringLiteral("漢字"))
        return 'X';
    return '-';
}

} // namespace

QString referenceFolder()
{
    // The macro has to be a string literal set by the build, since QStringLiteral works at compile
    // time.
    return QStringLiteral(TESSIVANE_CLAIMFILE_LAYOUTS);
}

// Returns an empty vector with error set when something fails. The caller must pass error in
// empty: it is not cleared here, and an old text would make a good file come back empty.
std::vector<TReferenceItem> readReferenceLayout(const QString& file, const QString& record, QString& error)
{
    QFile in(QDir(referenceFolder()).filePath(file));
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = in.fileName() + QStringLiteral(": ") + in.errorString();
        return {};
    }
    // Empty lines are dropped before counting, so the line number in a message counts the header
    // as 1 and leaves them out.
    const QStringList lines = QString::fromUtf8(in.readAll()).split(u'\n', Qt::SkipEmptyParts);
    if (lines.isEmpty()) {
        error = file + QStringLiteral(": empty");
        return {};
    }
    const QStringList header = csvFields(lines.front().trimmed());
    // The columns are found by their names, so their order is free and further columns do no harm.
    const qsizetype number = header.indexOf(QStringLiteral("item_no"));
    const qsizetype name = header.indexOf(QStringLiteral("name"));
    const qsizetype attribute = header.indexOf(QStringLiteral("attribute"));
    const qsizetype bytes = header.indexOf(QStringLiteral("max_bytes"));
    if (number < 0 || name < 0 || attribute < 0 || bytes < 0) {
        error = file + QStringLiteral(": no item_no, name, attribute and max_bytes columns");
        return {};
    }
    std::vector<TReferenceItem> items;
    for (qsizetype l = 1; l < lines.size(); ++l) {
        const QStringList fields = csvFields(lines[l].trimmed());
        // Guards the indexing below: a row must reach the rightmost of the four columns, but may
        // lack those after it.
        if (fields.size() <= std::max({number, name, attribute, bytes})) {
            error = QStringLiteral("%1 line %2: %3 fields").arg(file).arg(l + 1).arg(fields.size());
            return {};
        }
        // The record filter looks at the first column, whatever its name. An empty record takes
        // all rows.
        if (!record.isEmpty() && fields.front() != record)
            continue;
        TReferenceItem item{fields[number], fields[name], attributeOf(fields[attribute]), 0};
        bool ok = false;
        const int width = fields[bytes].toInt(&ok);
        if (ok)
            item.MaxBytes = width;
        else if (item.Attribute != '-')
            error = QStringLiteral("%1 item %2: width \"%3\"").arg(file, item.Number, fields[bytes]);
        items.push_back(item);
    }
    if (!error.isEmpty())
        return {};
    // Without this a misspelt record name would look like a layout without items.
    if (items.empty())
        error = QStringLiteral("%1: no items of %2").arg(file, record);
    return items;
}

std::vector<TLayoutItem> layoutItems(const std::vector<TReferenceItem>& items)
{
    std::vector<TLayoutItem> layout;
    for (const TReferenceItem& item : items) {
        // A number ending in + stands for the items from there on, which have no single width.
        // Leaving it out keeps the position in the vector equal to the position in the record.
        if (item.Attribute != '-' && !item.Number.endsWith(u'+'))
            layout.push_back({item.Attribute, item.MaxBytes});
    }
    return layout;
}

// Looks at the last row alone: a layout of 1, 2, 3 and 4+ is partial, with three items to compare.
bool isPartial(const std::vector<TReferenceItem>& items)
{
    return !items.empty() && items.back().Number.endsWith(u'+');
}

QStringList referenceFaults(const TExchangeRecord& record, const std::vector<TReferenceItem>& items, const QString& name)
{
    const std::vector<TLayoutItem> layout = layoutItems(items);
    QStringList faults;
    // With the rows 1, 2, 3 and 4+ a record of five items passes and one of two is a fault.
    // Without the + row the count must match exactly.
    if (isPartial(items) ? record.size() < layout.size() : record.size() != layout.size())
        faults << QStringLiteral("%1: %2 items, the layout has %3").arg(name).arg(record.size()).arg(layout.size());
    checkItems(record, layout, name, faults);
    return faults;
}

} // namespace claimfiletest
