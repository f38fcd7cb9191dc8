/*
 * Cuts the bytes of a slip file into lines, decodes each as CP932 and turns the non-blank ones
 * into records, noting faults beside them instead of stopping. One pass in file order does the
 * work; the record's own field accessors supply the values that decide its kind, its required item
 * count and the key of its slip. A record is therefore split first and classified next, before the
 * checks that ask for its kind.
 */
#include "modules/claims/targets/ConsigneeSlipFile.h"

#include "platform/rtl/ShiftJis.h"
#include "platform/rtl/StringList.h"

#include <QByteArray>

#include <map>
#include <optional>
#include <tuple>

namespace claimtargets {

const QString TConsigneeSlipFile::kBadTextTitle = QStringLiteral("文字コードが不正");
const QString TConsigneeSlipFile::kTruncatedTitle = QStringLiteral("レコードの項目数が不足");
const QString TConsigneeSlipFile::kDuplicateTitle = QStringLiteral("給付管理票が重複");

namespace {

// Appended to every line before it is split, so that a short record reads empty fields.
const QString kPadding = QString(21, u',');

const QString kAskConsignee = QStringLiteral("委託先居宅介護支援事業所に確認ください。");

// The lines of the bytes, each without its ending (CR LF, CR or LF). CR and LF are never
// the second byte of a double-byte character, so the bytes can be cut before decoding.
std::vector<QByteArrayView> byteLines(QByteArrayView bytes)
{
    std::vector<QByteArrayView> lines;
    qsizetype start = 0;
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        const char c = bytes[at];
        if (c != '\r' && c != '\n')
            continue;
        lines.push_back(bytes.sliced(start, at - start));
        // CR LF counts as one ending; without the skip the LF would yield an extra empty line and
        // shift the numbers of the lines after it.
        if (c == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n')
            ++at;
        start = at + 1;
    }
    // A last line without an ending is still taken, while a file that ends in CR LF gets no empty
    // line after it.
    if (start < bytes.size())
        lines.push_back(bytes.sliced(start));
    return lines;
}

TSlipRecordKind kindOf(const TSlipFileRecord& record)
{
    // An empty or non-numeric kind reads 0 and so falls to Other.
    switch (record.number(slipfield::Kind)) {
    case 1:
        return TSlipRecordKind::Control;
    case 2:
        return TSlipRecordKind::Data;
    default:
        return TSlipRecordKind::Other;
    }
}

// The items a record of its kind must hold; 0 when the reader does not count them.
int requiredItems(const TSlipFileRecord& record)
{
    if (record.Kind == TSlipRecordKind::Control)
        return kControlRecordItems;
    if (record.Kind == TSlipRecordKind::Data && record.text(slipfield::ExchangeId) == kSlipExchangeId)
        return kSlipRecordItems;
    // No item count is below 0, so records outside both layouts are not reported as truncated.
    return 0;
}

} // namespace

QString TSlipFileRecord::text(int position) const
{
    return position >= 1 && position <= Fields.size() ? Fields.at(position - 1).trimmed() : QString();
}

int TSlipFileRecord::number(int position) const
{
    bool ok = false;
    const int value = text(position).toInt(&ok);
    return ok ? value : 0;
}

TSlipFileContent TConsigneeSlipFile::read(QByteArrayView bytes)
{
    TSlipFileContent content;
    const std::vector<QByteArrayView> lines = byteLines(bytes);
    content.LineCount = static_cast<int>(lines.size());
    // The first closing record of each slip: service month, insurer, insured number.
    std::map<std::tuple<QString, QString, QString>, int> slips;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const int lineNo = static_cast<int>(index) + 1;
        const std::optional<QString> decoded = rtl::tryFromCp932(lines[index]);
        // The fallback text keeps the record in the result, so the remaining checks still run on a
        // line that is also reported as unreadable.
        const QString text = decoded ? *decoded : rtl::fromCp932(lines[index]);
        if (text.trimmed().isEmpty())
            continue;
        TSlipFileRecord record;
        record.Line = lineNo;
        // Counted before the padding is added: a line of 10 items has ItemCount 10 but 31 fields,
        // and counting the padded text would hide a line cut short.
        const QStringList items = rtl::splitCommaText(text);
        record.ItemCount = static_cast<int>(items.size());
        record.Fields = rtl::splitCommaText(text + kPadding);
        record.Kind = kindOf(record);
        const auto fault = [&](const QString& title, const QString& detail, const QString& advice) {
            content.Findings.push_back(TSlipFileFinding{lineNo, title, detail, advice});
            record.Faulty = true;
        };
        if (!decoded)
            fault(kBadTextTitle,
                  QString::number(lineNo) + QStringLiteral("行目にシフトJISとして読めない文字があります。"),
                  kAskConsignee + QStringLiteral("ファイルが壊れているか、給付管理票情報のファイルではありません。"));
        const int required = requiredItems(record);
        if (record.ItemCount < required)
            fault(kTruncatedTitle,
                  QString::number(lineNo) + QStringLiteral("行目のレコードの項目数が ") + QString::number(record.ItemCount)
                      + QStringLiteral(" 個で、") + QString::number(required) + QStringLiteral(" 個に足りません。"),
                  kAskConsignee + QStringLiteral("ファイルが途中で切れている可能性があります。"));
        if (record.isClosing() && record.text(slipfield::ExchangeId) == kSlipExchangeId) {
            const auto key = std::make_tuple(record.text(slipfield::ServiceMonth), record.text(slipfield::Insurer),
                                             record.text(slipfield::Hihoken));
            const auto [first, fresh] = slips.emplace(key, lineNo);
            if (!fresh)
                fault(kDuplicateTitle,
                      QStringLiteral("被保険者番号 '") + std::get<2>(key) + QStringLiteral("' の対象年月 '") + std::get<0>(key)
                          + QStringLiteral("' の給付管理票が ") + QString::number(first->second)
                          + QStringLiteral("行目にもあります。"),
                      kAskConsignee + QStringLiteral("同じ給付管理票を二度取り込むことはできません。"));
        }
        // Moved last, because the fault lambda above still sets Faulty on this record.
        content.Records.push_back(std::move(record));
    }
    return content;
}

} // namespace claimtargets
