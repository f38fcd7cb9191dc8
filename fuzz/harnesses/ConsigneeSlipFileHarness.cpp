/*
 * Feeds slip file bytes to TConsigneeSlipFile::read and checks that the parts of its result agree.
 * The first input byte chooses between a file composed from the input and the remaining bytes
 * taken raw. One pass over the records checks each of them and gathers line numbers, faulty lines
 * and the number of repeated slips. A second pass gathers faulty lines and repeats from the
 * findings, and the closing checks compare both sides.
 */
#include "fuzz/FuzzInput.h"
#include "fuzz/harnesses/Harnesses.h"

#include "modules/claims/targets/ConsigneeSlipFile.h"
#include "platform/rtl/ShiftJis.h"

#include <QSet>
#include <QStringList>

namespace fuzz {

namespace {

using claimtargets::TConsigneeSlipFile;
using claimtargets::TSlipFileContent;
using claimtargets::TSlipRecordKind;

// A slip file made from the input: a control record, then records of every kind with fields
// taken from the input (slip records mostly of their full width, some cut short), written in
// CP932 and possibly broken by raw bytes.
QByteArray generatedFile(FuzzInput& in)
{
    // The calls that index these two arrays carry their upper bounds as plain numbers, 4 and 5, so
    // adding or removing an entry means changing its bound too.
    static const char* const exchangeIds[] = {"8222", "8211", "8221", "7111", ""};
    static const char* const lineNumbers[] = {"01", "02", "99", "98", "", "x"};
    QStringList records;
    if (in.flag())
        records << QStringLiteral("1,1,0,0,%1,0,0,%2,0,7,%3,1").arg(in.text(), in.text(), in.text());
    const int count = static_cast<int>(in.integer(0, 12));
    for (int r = 0; r < count; ++r) {
        const int kind = static_cast<int>(in.integer(0, 3));
        QStringList fields;
        fields << QString::number(kind) << QString::number(r + 2)
               << QString::fromLatin1(exchangeIds[in.integer(0, 4)]) << in.text() << in.text();
        const int width = in.flag() ? claimtargets::kSlipRecordItems : static_cast<int>(in.integer(0, 35));
        // LineNo counts from one and size() is the zero-based index of the next field, hence the -
        // 1.
        while (fields.size() < width)
            fields << (fields.size() == claimtargets::slipfield::LineNo - 1 ? QString::fromLatin1(lineNumbers[in.integer(0, 5)])
                                                                            : in.text());
        // Five fields exist before the width applies, so a width of 3 drops two of them and a
        // width of 0 leaves an empty line.
        records << fields.mid(0, width).join(in.flag() ? u',' : u' ');
    }
    QByteArray bytes = rtl::toCp932(records.join(in.flag() ? QStringLiteral("\r\n") : QStringLiteral("\n"))).bytes;
    if (in.flag()) {
        // Everything after the cut is replaced by the unread input, so a record or a two-byte
        // character may be broken in the middle.
        const qsizetype at = static_cast<qsizetype>(in.integer(0, bytes.size()));
        bytes = bytes.left(at) + in.restBytes();
    }
    return bytes;
}

// No bytes at all count as blank, which lets an empty file give no records.
bool blankBytes(const QByteArray& bytes)
{
    for (const char c : bytes)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\v' && c != '\f')
            return false;
    return true;
}

} // namespace

void readConsigneeSlipFile(Input input)
{
    FuzzInput in(input);
    const QByteArray bytes = in.flag() ? generatedFile(in) : in.restBytes();
    const TSlipFileContent content = TConsigneeSlipFile::read(bytes);

    require(!content.Records.empty() || blankBytes(bytes), "a file with text gives records");
    require(static_cast<int>(content.Records.size()) <= content.LineCount, "no more records than lines");
    int previous = 0;
    QSet<int> lines, faulty;
    QSet<QString> slips;
    int duplicates = 0;
    for (const auto& record : content.Records) {
        require(record.Line > previous && record.Line <= content.LineCount, "records in line order, within the file");
        previous = record.Line;
        lines.insert(record.Line);
        if (record.Faulty)
            faulty.insert(record.Line);
        require(record.Fields.size() >= record.ItemCount, "the fields the line held are kept");
        // Runs from 0 to two past the field count, 0 to 5 for three fields, so positions without a
        // field are read too. The result of number() is dropped: it only has to return.
        for (int position = 0; position <= record.Fields.size() + 2; ++position) {
            const QString text = record.text(position);
            require(text == text.trimmed(), "a field is read without surrounding blanks");
            record.number(position);
        }
        const int kind = record.number(claimtargets::slipfield::Kind);
        require((kind == 1) == (record.Kind == TSlipRecordKind::Control)
                    && (kind == 2) == (record.Kind == TSlipRecordKind::Data),
                "the record kind is its first field");
        if (record.isClosing() && record.text(claimtargets::slipfield::ExchangeId) == claimtargets::kSlipExchangeId) {
            const QString key = record.text(claimtargets::slipfield::ServiceMonth) + u'|'
                                + record.text(claimtargets::slipfield::Insurer) + u'|'
                                + record.text(claimtargets::slipfield::Hihoken);
            // The first slip with a key is not a repeat, so three alike count as 2 duplicates.
            if (slips.contains(key))
                ++duplicates;
            slips.insert(key);
        }
    }
    int toldDuplicates = 0;
    QSet<int> toldLines;
    previous = 0;
    for (const auto& finding : content.Findings) {
        // Equal lines pass here, unlike in the record loop, because one record may have several
        // findings.
        require(finding.Line >= previous, "findings in line order");
        previous = finding.Line;
        require(lines.contains(finding.Line) && faulty.contains(finding.Line), "a finding marks the record of its line");
        require(!finding.Title.isEmpty() && !finding.Detail.isEmpty() && !finding.Advice.isEmpty(),
                "a finding says what and what to do");
        toldDuplicates += finding.Title == TConsigneeSlipFile::kDuplicateTitle;
        toldLines.insert(finding.Line);
    }
    require(toldDuplicates == duplicates, "every repeated slip is told, and only those");
    // The loop showed that each finding has a faulty record; equality adds the reverse, that no
    // faulty record lacks a finding.
    require(toldLines == faulty, "a record is faulty exactly when a finding is about it");
}

} // namespace fuzz
