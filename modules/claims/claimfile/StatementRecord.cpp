/*
 * Supplies the steps that the record writers of a claim statement have in common. A writer passes
 * its body to run(), which opens its rows with openSource(), starts each line with writeHead() or
 * appendHead(), adds its own fields and ends with finish(). Rows come from the office batch when
 * it covers the statement and from the queries otherwise. THeadLookup keeps the last head rows, so
 * consecutive records of one statement do not read them again. Failed reads travel as TReadFailure
 * up to run(), which turns them into a message and kWriterFailed.
 */
#include "modules/claims/claimfile/StatementRecord.h"

#include "modules/claims/engine/ClaimTables.h"
#include "platform/db/Query.h"

namespace claimfile {

// The returned reference points at the single kept entry, so a call with another key overwrites
// what an earlier caller still holds. A lookup outside the batch reuses m_lookup, so a caller must
// not be in the middle of reading rows from it.
const THeadRows& THeadLookup::rows(const TStatementKey& key, int jigyosyoCD, const QString& riyosyaID, bool twin)
{
    const Key wanted{key.SkNengetsu, key.TeikyoYM, jigyosyoCD, key.SichosonCD, riyosyaID, key.HiHokensyaNo,
                     key.RecordID, twin};
    if (m_key && *m_key == wanted)
        return m_rows;
    // Dropping the key first means that a read that throws leaves no entry to match. The new rows
    // are gathered in a local and stored, with their key, only after both reads succeed.
    m_key.reset();
    THeadRows rows;
    // The batch is asked only for the statement's own office and recipient; a head for any other
    // pair is read through the query below.
    if (m_batch && m_batch->covers(key) && jigyosyoCD == key.JigyosyoCD && riyosyaID == key.RiyosyaID) {
        readFromBatch(key, twin, rows);
        m_rows = rows;
        m_key = wanted;
        return m_rows;
    }
    guardedRead(QStringLiteral("M3006"), QStringLiteral("事業所情報"), [&] {
        rows.HasOffice = openJigyosyoInfoRow(m_lookup, key.SkNengetsu, key.TeikyoYM, jigyosyoCD, twin);
        if (rows.HasOffice)
            rows.OfficeNo = textOf(m_lookup, QStringLiteral("事業所番号"));
    });
    guardedRead(QStringLiteral("M3006"), QStringLiteral("利用者情報"), [&] {
        rows.HasRecipient = openRiyosyaInfoRow(m_lookup, QString::number(jigyosyoCD), key.SkNengetsu, key.TeikyoYM,
                                               riyosyaID, key.HiHokensyaNo, key.SichosonCD, key.yosikiCD(), twin);
        if (rows.HasRecipient) {
            rows.HokensyaNo = textOf(m_lookup, QStringLiteral("保険者番号"));
            rows.HiHokensyaNo = textOf(m_lookup, QStringLiteral("被保険者番号"));
        }
    });
    m_rows = rows;
    m_key = wanted;
    return m_rows;
}

void THeadLookup::readFromBatch(const TStatementKey& key, bool twin, THeadRows& rows)
{
    const TSourceSelect office{QStringLiteral("*"), claims::receiptTable(QStringLiteral("事業所情報"), twin), {}, {}, {}, true};
    const db::RowCursor officeRow(guardedRead(QStringLiteral("M3006"), QStringLiteral("事業所情報"),
                                              [&] { return m_batch->rows(office, key); }));
    rows.HasOffice = !officeRow.eof();
    if (rows.HasOffice)
        rows.OfficeNo = textOf(officeRow, QStringLiteral("事業所番号"));
    const TSourceSelect recipient{
        QStringLiteral("*"), claims::receiptTable(QStringLiteral("利用者情報"), twin), {}, {}, {}};
    const db::RowCursor recipientRow(guardedRead(QStringLiteral("M3006"), QStringLiteral("利用者情報"),
                                                 [&] { return m_batch->rows(recipient, key); }));
    rows.HasRecipient = !recipientRow.eof();
    if (rows.HasRecipient) {
        rows.HokensyaNo = textOf(recipientRow, QStringLiteral("保険者番号"));
        rows.HiHokensyaNo = textOf(recipientRow, QStringLiteral("被保険者番号"));
    }
}

// The result is whatever the body returns; m_result is not consulted here, so a body that relies
// on finish() has to return it. Only a TReadFailure is turned into kWriterFailed, and any other
// exception passes through. The queries are closed before the message is shown.
int TRecordWriter::run(const std::function<int()>& body)
{
    try {
        const int result = body();
        m_rows = {};
        m_args.Source.close();
        m_args.Lookup.close();
        return result;
    } catch (const TReadFailure& failure) {
        m_rows = {};
        m_args.Source.close();
        m_args.Lookup.close();
        showReadFailure(failure);
        return kWriterFailed;
    }
}

QString TRecordWriter::table(const QString& name, bool twinFlag) const
{
    return claims::receiptTable(name, twinFlag);
}

QString TRecordWriter::keyCondition(const QString& alias)
{
    return statementKeyCondition(alias);
}

void TRecordWriter::bindKey(db::Query& query) const
{
    bindStatementKey(query, key());
}

// Replaces the rows of the previous selection, so positions or values still needed from those must
// be taken before this call.
bool TRecordWriter::openSource(const TSourceSelect& select, const QString& caption)
{
    m_rows = db::RowCursor(guardedRead(QStringLiteral("M3025"), caption, [&] {
        TOfficeBatch* batch = m_args.Batch;
        return batch && batch->covers(key()) ? batch->rows(select, key()) : readStatementRows(source(), select, key());
    }));
    return !m_rows.eof();
}

// Call this after openSource() with the same selection, since without a batch the names are looked
// up in the rows now open. In that case the result sits in m_positions and the next call
// overwrites it.
const std::vector<int>& TRecordWriter::positions(const TSourceSelect& select, std::span<const QStringView> names)
{
    TOfficeBatch* batch = m_args.Batch;
    if (batch && batch->covers(key()))
        return batch->positions(select, names);
    m_positions = columnPositions(m_rows.rows(), names);
    return m_positions;
}

// Only appends and logs nothing, for writers that need other labels or checks than writeHead(). A
// missing recipient row still takes two empty fields, so the head is six fields long in every
// case.
const THeadRows& TRecordWriter::appendHead(TCsvRecord& line, const char* kind, int jigyosyoCD,
                                           const QString& riyosyaID)
{
    line.begin();
    pCsvQuote(key().RecordID, line);
    pCsvZeroPadText(QString::fromLatin1(kind), line, 2);
    pCsvQuote(QString::number(key().TeikyoYM), line);
    const THeadRows& rows = m_args.Heads.rows(key(), jigyosyoCD, riyosyaID, twin());
    if (rows.HasOffice)
        pCsvZeroPadText(rows.OfficeNo, line, 10);
    else
        fCsvAddComma(line);
    if (rows.HasRecipient) {
        pCsvZeroPadText(rows.HokensyaNo, line, 8);
        pCsvQuote(rows.HiHokensyaNo, line);
    } else {
        fCsvAddComma(line);
        fCsvAddComma(line);
    }
    return rows;
}

const THeadRows& TRecordWriter::writeHead(TCsvRecord& line, const char* kind, const QString& prefix)
{
    const THeadRows& rows = appendHead(line, kind, key().JigyosyoCD, key().RiyosyaID);
    if (!fChkMojiType(rows.OfficeNo, 3))
        log(QStringLiteral("05001"), prefix + QStringLiteral("事業所番号"));
    if (!fChkMojiType(rows.HokensyaNo, 3))
        log(QStringLiteral("05001"), prefix + QStringLiteral("保険者番号"));
    checkInsured(rows, prefix + QStringLiteral("被保険者番号"));
    return rows;
}

void TRecordWriter::checkInsured(const THeadRows& rows, const QString& label) const
{
    // Without a row only 05001 is logged. With one, the two checks below are independent and can
    // both log.
    if (!rows.HasRecipient) {
        log(QStringLiteral("05001"), label);
        return;
    }
    if (!fChkMojiType(rows.HiHokensyaNo, 3))
        log(QStringLiteral("05001"), label);
    if (rows.HiHokensyaNo.size() != 10 || rows.HiHokensyaNo.startsWith(u'h'))
        log(QStringLiteral("08001"), label);
}

void TRecordWriter::checkSequence(const db::RowCursor& row, const QString& column, const QString& label,
                                  const QString& code)
{
    if (isNull(row, column))
        log(QStringLiteral("05001"), label);
    const qint64 value = intOf(row, column);
    // The count starts at 0, so the first value must be 1. It goes up by one for each row and is
    // not moved to the stored value: 1, 2, 4, 5 logs the code for 4 and again for 5. Values from
    // 99 up are neither counted nor compared. Nothing here resets the count, so it runs on for the
    // life of the writer.
    if (value < 99) {
        ++m_sequence;
        if (value != m_sequence)
            log(code, label);
    }
}

void TRecordWriter::finish(const TCsvRecord& line, const char* kind)
{
    // The sink gets the record name with the kind in brackets, such as 7131(01) for record id 7131
    // and kind 01.
    m_args.Sink.finish(line, key().RecordID + QStringLiteral("(") + QString::fromLatin1(kind) + u')');
    m_result = kWriterWrote;
}

QStringList TRecordWriter::readNotes(const QString& noteKind, qint64 tekiyoJun, bool twinFlag)
{
    return guardedRead(QStringLiteral("M3025"), QStringLiteral("適用情報"), [&] {
        // This takes over the lookup query and closes whatever was open on it, so values from an
        // earlier sub-query must be copied out first. Head rows are kept as copies and are not
        // affected.
        db::Query& query = lookup();
        query.close();
        query.setSql(QStringLiteral("select 摘要 from ") + table(QStringLiteral("摘要情報"), twinFlag) + QStringLiteral(" where ")
                     + keyCondition() + QStringLiteral(" and 摘要区分 = :NoteKind and 適用順位 = :TekiyoJun order by 摘要番号"));
        bindKey(query);
        query.parameter(QStringLiteral("NoteKind")).setText(noteKind);
        query.parameter(QStringLiteral("TekiyoJun")).setInteger(tekiyoJun);
        query.open();
        QStringList notes;
        // The loop stops at kMaxNotes even when more rows remain; the surplus notes are left out
        // without a log entry.
        for (; !query.eof() && notes.size() < kMaxNotes; query.next())
            notes << textOf(query, QStringLiteral("摘要"));
        query.close();
        return notes;
    });
}

void TRecordWriter::appendNotes(TCsvRecord& line, const QStringList& notes)
{
    // Runs over the field count and not over the notes, so the line always gains 20 fields: three
    // notes give three texts and 17 empty fields.
    for (int i = 0; i < kMaxNotes; ++i) {
        if (i >= notes.size()) {
            fCsvAddComma(line);
            continue;
        }
        pCsvQuote(notes[i], line);
        checkFullWidth(notes[i], QStringLiteral("摘要"));
    }
}

void TRecordWriter::checkFullWidth(const QString& text, const QString& label) const
{
    if (!fChkMojiType(text, 2))
        log(QStringLiteral("05004"), label);
}

} // namespace claimfile
