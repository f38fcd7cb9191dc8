/*
 * Cuts the bytes of a result file into records, checks them and carries their result codes over to
 * transfer lines. Record 0 is the header, so a media row number is also the index of its data
 * record, and the trailer is found by its leading 8. The checks answer message lines, with an
 * empty list meaning no objection, and the caller decides what to show. parse keeps badly sized
 * records instead of failing, so layoutError and recordLengthError should be asked before the
 * results are applied. The apply functions change only the lines passed in and touch neither the
 * run nor the database.
 */
#include "modules/billing/transfer/TransferResultFile.h"

#include "modules/billing/transfer/TransferMediaRecords.h"

#include "platform/rtl/ShiftJis.h"
#include "platform/rtl/Strings.h"

#include <algorithm>

namespace accounttransfer {

namespace {

// These positions count from 1, as field expects. Direct indexing into a record has to subtract 1,
// as headerMatches does.
constexpr qsizetype kRedebitMark = 108;
constexpr qsizetype kAmount = 81;
constexpr qsizetype kAmountWidth = 10;
constexpr qsizetype kResultCode = 112;

// Bytes from the 1-based position; empty when the record is too short to hold them all.
QByteArray field(const QByteArray& record, qsizetype position, qsizetype width)
{
    // A result code at position 112 with width 1 needs 112 bytes: a record of 111 bytes gives an
    // empty field, one of 112 bytes gives its last byte.
    if (record.size() < position - 1 + width)
        return {};
    return record.mid(position - 1, width);
}

// A count or amount of the trailer; 0 when the bytes are not a number.
qint64 trailerNumber(const QByteArray& record, qsizetype position, qsizetype width)
{
    const QByteArray bytes = field(record, position, width);
    return rtl::toInt64Def(QString::fromLatin1(bytes), 0);
}

// A field of digits only as its number; none when it is missing or holds anything else.
std::optional<qint64> digitsField(const QByteArray& record, qsizetype position, qsizetype width)
{
    const QByteArray bytes = field(record, position, width);
    // The test for empty is needed because all_of is true for an empty range. A field of blanks
    // gives none here, while trailerNumber would make it 0.
    if (bytes.isEmpty() || !std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return bytes.toLongLong();
}

// Accepts printable ASCII and the half-width katakana of CP932. The code field is one byte wide,
// so the first byte of a two-byte character, such as 0x82, could not be decoded alone and is
// refused.
bool isSingleByteCharacter(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= 0x20 && byte < 0x7F) || (byte >= 0xA1 && byte <= 0xDF);
}

// Sets the code and derives the date from it. Any code but 0 clears the date. In a re-debit file,
// code 0 on a line without a date gives SaiFurikaeDate, while a line that already has a date was
// debited before and gets FurikaeDate. The date therefore has to hold the line's earlier result
// when this is called.
void setResult(ResultLine& line, const QString& code, const ResultRun& run, bool redebit)
{
    line.KekkaCode = code;
    if (code != QLatin1String("0"))
        line.FurikaeDate = QDate();
    else if (redebit && !line.FurikaeDate.isValid())
        line.FurikaeDate = run.SaiFurikaeDate;
    else
        line.FurikaeDate = run.FurikaeDate;
}

QStringList lineLengthWarning(int line, qsizetype length)
{
    return {QStringLiteral("選択された媒体データの%1行目の長さ（%2バイト）が%3バイトの倍数でないため")
                .arg(line)
                .arg(length)
                .arg(kMediaRecordBytes),
            QStringLiteral("媒体入力を実行できません")};
}

QStringList fileLengthWarning(qsizetype length)
{
    return {QStringLiteral("選択された媒体データは改行のないファイルですが、長さ（%1バイト）が%2バイトの倍数でないため")
                .arg(length)
                .arg(kMediaRecordBytes),
            QStringLiteral("媒体入力を実行できません")};
}

// The mark is looked at only for a post-office format; in other formats position 108 has no say in
// the date.
bool redebitResults(const TransferResultFile& file, const ResultRun& run)
{
    return isPostOfficeFormat(run.OutputFormat) && file.hasRedebitMark();
}

} // namespace

// Walks the bytes line by line and cuts a line into records where needed. Three records without
// line ends are 360 bytes and give three records; with an end-of-file mark they are 361 bytes and
// give four. Short lines of a file with line ends are kept as they are and left to
// recordLengthError.
TransferResultFile TransferResultFile::parse(QByteArrayView bytes)
{
    TransferResultFile file;
    const bool lineEnds = bytes.contains('\n');
    qsizetype start = 0;
    int lineNumber = 0;
    while (start < bytes.size()) {
        ++lineNumber;
        qsizetype end = bytes.indexOf('\n', start);
        // The next line starts after the LF. A file ending in LF therefore gives no empty record
        // at its end, while an empty line in the middle does give one.
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0)
            end = bytes.size();
        QByteArray line = bytes.sliced(start, end - start).toByteArray();
        start = next;
        if (line.endsWith('\r'))
            line.chop(1);
        // The end-of-file mark after records that no line end separates is a record of its own.
        const bool endMark = start == bytes.size() && line.size() > kMediaRecordBytes && line.endsWith('\x1A');
        // The mark is taken off before the length is tested, as 241 bytes would otherwise not be a
        // multiple of 120. It is put back below as its own record, so that the record count shows
        // it.
        if (endMark)
            line.chop(1);
        // Without any line end the whole file is one line and must divide evenly, even when it is
        // shorter than one record.
        if (!lineEnds || line.size() > kMediaRecordBytes) {
            if (line.size() % kMediaRecordBytes != 0) {
                // Only the first fault is kept, so the message names the first line that cannot be
                // cut.
                if (file.m_layoutError.isEmpty())
                    file.m_layoutError = lineEnds ? lineLengthWarning(lineNumber, line.size()) : fileLengthWarning(line.size());
                file.m_records.push_back(std::move(line));
            } else {
                for (qsizetype at = 0; at < line.size(); at += kMediaRecordBytes)
                    file.m_records.push_back(line.mid(at, kMediaRecordBytes));
            }
        } else {
            file.m_records.push_back(std::move(line));
        }
        if (endMark)
            file.m_records.emplace_back(1, '\x1A');
    }
    return file;
}

bool TransferResultFile::hasRedebitMark() const
{
    return !m_records.empty() && field(m_records.front(), kRedebitMark, 1) == "2";
}

bool TransferResultFile::headerMatches(const QByteArray& runHeader, bool postOffice) const
{
    if (m_records.empty())
        return false;
    // Bytes beyond 120 are ignored, and a header shorter than that gives an empty field and never
    // matches.
    QByteArray header = field(m_records.front(), 1, kMediaRecordBytes);
    if (header.isEmpty())
        return false;
    // The file's mark is overwritten in the copy, so a returned 2 compares like a 0 and a re-debit
    // file can still match the run's header.
    if (postOffice)
        header[kRedebitMark - 1] = '0';
    return header == runHeader;
}

QStringList TransferResultFile::headerDifference(const QByteArray& runHeader) const
{
    const QByteArray fileHeader = m_records.empty() ? QByteArray() : m_records.front().left(kMediaRecordBytes);
    return {QStringLiteral("Ｔｅｓｓｉｖａｎｅ上のデータと返却データ間に相違があります。\r\n取り込み処理を続行しますか？"),
            QString(),
            QStringLiteral("【対象項目】"),
            QString(),
            QStringLiteral(" 取引先口座情報、振替日、再振替日（郵便局標準２の場合）"),
            QString(),
            QStringLiteral("【対象データ】"),
            QString(),
            u' ' + rtl::fromCp932(runHeader),
            u' ' + rtl::fromCp932(fileHeader),
            QString(),
            QStringLiteral(" ※上: Ｔｅｓｓｉｖａｎｅ上のデータ  下: 返却された媒体のデータ"),
            QStringLiteral(" ※ｶﾀｶﾅの大文字・小文字の相違（「ﾕ」と「ｭ」等）が原因となる場合があります")};
}

// Gives the first match, or null. The pointer leads into m_records and is valid only while this
// object and its records stay unchanged.
const QByteArray* TransferResultFile::trailer() const
{
    for (const QByteArray& record : m_records)
        if (record.startsWith('8'))
            return &record;
    return nullptr;
}

bool TransferResultFile::totalsSet() const
{
    const QByteArray* record = trailer();
    if (!record)
        return false;
    // One value other than 0 is enough. A run in which every debit succeeded has failed totals of
    // 0 and still counts as set.
    return trailerNumber(*record, 20, 6) != 0 || trailerNumber(*record, 26, 12) != 0
           || trailerNumber(*record, 38, 6) != 0 || trailerNumber(*record, 44, 12) != 0;
}

bool TransferResultFile::trailerMatches(qint64 count, qint64 total) const
{
    const QByteArray* record = trailer();
    if (!record || count < 0 || total < 0)
        return false;
    // Compared as zero-padded text: a count of 12 must stand as 000012. A number too long for its
    // field is not cut by rightJustified, so it cannot match.
    return field(*record, 2, 6) == QByteArray::number(count).rightJustified(6, '0')
           && field(*record, 8, 12) == QByteArray::number(total).rightJustified(12, '0');
}

std::optional<QString> TransferResultFile::resultCode(std::size_t record) const
{
    // Index 0 is the header and never holds a result. An index past the end is a normal answer of
    // none, so callers need no range check.
    if (record == 0 || record >= m_records.size())
        return std::nullopt;
    const QByteArray& bytes = m_records[record];
    if (!bytes.startsWith('2'))
        return std::nullopt;
    const QByteArray code = field(bytes, kResultCode, 1);
    if (code.isEmpty() || !isSingleByteCharacter(code.front()))
        return std::nullopt;
    return rtl::fromCp932(code);
}

QStringList TransferResultFile::recordLengthError() const
{
    const auto trailerAt = std::find_if(m_records.begin(), m_records.end(),
                                        [](const QByteArray& record) { return record.startsWith('8'); });
    for (auto record = m_records.begin(); record != m_records.end(); ++record) {
        if (record->size() == kMediaRecordBytes)
            continue;
        const bool afterTrailer = trailerAt != m_records.end() && record > trailerAt;
        // The mark is excused only as the very last record; the same byte anywhere else is
        // reported as a record of length 1.
        const bool endMark = *record == "\x1A" && record + 1 == m_records.end();
        if ((afterTrailer && record->isEmpty()) || endMark)
            continue;
        return {QStringLiteral("選択された媒体データの%1行目の長さ（%2バイト）が%3バイトでないため")
                    .arg(record - m_records.begin() + 1)
                    .arg(record->size())
                    .arg(kMediaRecordBytes),
                QStringLiteral("媒体入力を実行できません")};
    }
    return {};
}

// Works in two passes, first the records after the trailer, then those between header and trailer,
// and compares the sums with the trailer at the end. Differences are collected rather than
// stopping at the first, so one message shows them all.
QStringList TransferResultFile::recordsDifference(const QString& outputFormat) const
{
    // The data records stand right after the header, as the media rows are numbered; after
    // the trailer only the end record, the end-of-file mark and empty lines may follow.
    std::size_t trailerIndex = 1;
    // The search starts behind the header. Without a trailer the index ends up past the last
    // record, and everything after the header is treated as data.
    while (trailerIndex < m_records.size() && !m_records[trailerIndex].startsWith('8'))
        ++trailerIndex;
    QStringList differences;
    for (std::size_t index = trailerIndex + 1; index < m_records.size(); ++index) {
        const QByteArray& record = m_records[index];
        if (!record.isEmpty() && !record.startsWith('9') && record != "\x1A")
            differences << QStringLiteral("  %1行目のレコード（トレーラーレコードの後にあります）").arg(index + 1);
    }
    // Every record counts in the totals; a record debited or failed in the trailer's result
    // totals only when its code is one of the format's.
    struct Totals {
        qint64 count = 0;
        qint64 amount = 0;
    };
    Totals all, debited, failed;
    for (std::size_t index = 1; index < trailerIndex; ++index) {
        const QByteArray& record = m_records[index];
        if (!record.startsWith('2')) {
            differences << QStringLiteral("  %1行目のレコード（データレコードではありません）").arg(index + 1);
            continue;
        }
        // Counted before the fields are read, so a data record that cannot be read still counts in
        // the number of records, though its amount is missing from the sum.
        ++all.count;
        const std::optional<qint64> amount = digitsField(record, kAmount, kAmountWidth);
        const std::optional<QString> code = resultCode(index);
        if (!amount || !code) {
            differences << QStringLiteral("  %1行目のデータレコード（引落金額または振替結果コードを読めません）").arg(index + 1);
            continue;
        }
        all.amount += *amount;
        if (rtl::trim(*code).isEmpty()) {
            differences << QStringLiteral("  %1行目のデータレコード（振替結果コードがありません）").arg(index + 1);
            continue;
        }
        if (!isResultCode(outputFormat, *code)) {
            differences << QStringLiteral("  %1行目のデータレコード（振替結果コード「%2」はありません）").arg(index + 1).arg(*code);
            continue;
        }
        // For amounts 1000 and 2000 with code 0 and 500 with code 1, debited holds 2 and 3000,
        // failed 1 and 500, and all 3 and 3500.
        Totals& result = *code == QLatin1String("0") ? debited : failed;
        ++result.count;
        result.amount += *amount;
    }
    const bool hasTrailer = trailerIndex < m_records.size();
    const QByteArray noTrailer;
    const QByteArray& record = hasTrailer ? m_records[trailerIndex] : noTrailer;
    // The result totals, which only a trailer holds, name the trailer's line.
    const QString trailerName = QStringLiteral("%1行目のトレーラーレコード").arg(trailerIndex + 1);
    // A trailer field that is missing or not purely digits counts as a difference, even when the
    // sum read is 0. With no trailer the empty record makes both overall totals differ, so such a
    // file is always refused.
    const auto compare = [&](const QString& item, const QString& source, qsizetype position, qsizetype width,
                             qint64 read, const QString& unit) {
        const std::optional<qint64> held = digitsField(record, position, width);
        if (held && *held == read)
            return;
        differences << QStringLiteral("  %1（%2 %3、データレコード %4%5）")
                           .arg(item, source, held ? QString::number(*held) : QStringLiteral("なし"))
                           .arg(read)
                           .arg(unit);
    };
    const QString count = QStringLiteral("件");
    const QString yen = QStringLiteral("円");
    const QString trailerOnly = QStringLiteral("トレーラーレコード");
    compare(QStringLiteral("合計件数"), trailerOnly, 2, 6, all.count, count);
    compare(QStringLiteral("合計金額"), trailerOnly, 8, 12, all.amount, yen);
    // Without a trailer the two lines above already report it, and four more about the result
    // totals would add nothing.
    if (hasTrailer) {
        compare(QStringLiteral("振替済件数"), trailerName, 20, 6, debited.count, count);
        compare(QStringLiteral("振替済金額"), trailerName, 26, 12, debited.amount, yen);
        compare(QStringLiteral("振替不能件数"), trailerName, 38, 6, failed.count, count);
        compare(QStringLiteral("振替不能金額"), trailerName, 44, 12, failed.amount, yen);
    }
    if (differences.isEmpty())
        return {};
    return QStringList{QStringLiteral("選択された媒体データのデータレコードがトレーラーレコードと合わないため"),
                       QStringLiteral("媒体入力を実行できません"), QString(), QStringLiteral("<相違項目>")}
           + differences;
}

void applyResultsByRowNO(const TransferResultFile& file, const ResultRun& run, std::vector<ResultLine>& lines)
{
    const bool redebit = redebitResults(file, run);
    for (ResultLine& line : lines) {
        // Lines without a row number never went onto the media. The test for 0 and below also
        // keeps a negative number from turning into a huge index in the cast.
        if (!line.OutPutRowNO || *line.OutPutRowNO <= 0)
            continue;
        if (const std::optional<QString> code = file.resultCode(static_cast<std::size_t>(*line.OutPutRowNO)))
            setResult(line, *code, run, redebit);
    }
}

void applyResultsByOrder(const TransferResultFile& file, const ResultRun& run, std::vector<ResultLine>& lines)
{
    const bool redebit = redebitResults(file, run);
    // Record 1 sets lines[0]. A record without a readable code is skipped but still uses up its
    // place, so the records after it stay with their own lines.
    for (std::size_t record = 1; record < file.records().size() && record <= lines.size(); ++record)
        if (const std::optional<QString> code = file.resultCode(record))
            setResult(lines[record - 1], *code, run, redebit);
}

// Each text must begin with its one-character code, because isResultCode reads the permitted codes
// from the first character of these items.
QStringList resultCodeItems(const QString& outputFormat)
{
    // Japan Post's codes, also for the Japan Post Bank transmission of the bank layout.
    if (isPostOfficeFormat(outputFormat) || outputFormat == mediaformat::ZenginYucho)
        return {QStringLiteral("0: 振替済（正常）"), QStringLiteral("1: 残高不足"), QStringLiteral("2: 口座なし"),
                QStringLiteral("3: 預金者からの取消し"), QStringLiteral("4: 契約なし"), QStringLiteral("7: 照合事故"),
                QStringLiteral("8: 事業者からの取消し"), QStringLiteral("9: その他")};
    QStringList items{QStringLiteral("0: 振替済"),
                      QStringLiteral("1: 資金不足"),
                      QStringLiteral("2: 預金取引なし"),
                      QStringLiteral("3: 預金者の都合により振替停止"),
                      QStringLiteral("4: 預金口座振替依頼書なし"),
                      QStringLiteral("7: 名義人相違（ゆうちょ銀行のみ）"),
                      QStringLiteral("8: 委託者の都合による振替停止"),
                      QStringLiteral("9: その他")};
    // Code E is known in both cases and only its text differs by format.
    if (outputFormat == mediaformat::ZenginPiyo)
        items << QStringLiteral("E: データ不備");
    else
        items << QStringLiteral("E: 請求処理エラー");
    return items;
}

// Exactly one character is accepted, so an empty code is refused before front() is called on it.
// The comparison is exact: a small e is not E.
bool isResultCode(const QString& outputFormat, const QString& code)
{
    if (code.size() != 1)
        return false;
    const QStringList items = resultCodeItems(outputFormat);
    return std::any_of(items.begin(), items.end(), [&](const QString& item) { return item.front() == code.front(); });
}

// Names the four trailer fields that totalsSet tests.
QStringList unsetTotalsWarning()
{
    return {QStringLiteral("選択された媒体データに振替結果件数／金額が未設定のため"),
            QStringLiteral("媒体入力を実行できません"), QString(), QStringLiteral("<未設定項目>"),
            QStringLiteral("  振替済件数、振替済金額、振替不能件数、振替不能金額")};
}

// Names the two trailer fields that trailerMatches compares with the run.
QStringList trailerDifferenceWarning()
{
    return {QStringLiteral("口座振替データと媒体データ間で、以下のいづれかの項目に"),
            QStringLiteral("相違があるため媒体入力を実行できません"), QString(), QStringLiteral("<相違項目>"),
            QStringLiteral("  合計件数、合計金額")};
}

} // namespace accounttransfer
