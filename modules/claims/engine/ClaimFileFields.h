#pragma once

// The fields of the electronic claim file: a text file of comma-separated records in the
// national exchange format, in CP932. Every record writer builds its line field by field
// with the appenders below and ends the line itself; the same writers run in a check mode
// that only logs data errors.
//
// Field forms:
//   text     the value in double quotes, each double quote inside doubled, each CR LF pair
//            replaced by two blanks; an empty value is an empty field (no quotes)
//   integer  decimal digits, "-" in front of a negative value, no quotes
//   date     the date formatted by a pattern ("yyyymmdd" unless given), in double quotes;
//            no date is an empty field
// Widths, fills and lengths count CP932 bytes. A character CP932 cannot hold is written as
// "?", so the line stays well formed, and the record keeps where it happened so that the
// writer can report it.

#include "platform/db/RowSet.h"
#include "platform/rtl/DateTime.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <vector>

namespace db {
class Query;
}

// One record line under construction. A new record starts with its first-field flag set:
// the first field has no comma in front of it (and replaces whatever the line held); every
// later field is preceded by one.
class TCsvRecord {
public:
    struct Unencodable {
        int field;          // 1-based number of the field in the line
        char32_t character;
    };

    // Starts a new record: the line emptied, the first-field flag set.
    void begin();

    const QByteArray& bytes() const { return m_bytes; }
    bool firstField() const { return m_first; }
    int fieldCount() const { return m_fields; }
    const std::vector<Unencodable>& unencodable() const { return m_unencodable; }

    // Adds one field of ready CP932 bytes by the separator rule.
    void appendField(const QByteArray& field);
    // Adds one text field: the text's CP932 bytes left-filled with "0" to the width when the
    // width is above 0, in double quotes, each double quote inside doubled and each CR LF
    // pair as two blanks; no bytes at all make an empty field.
    void appendText(QStringView text, int width = 0);
    // Adds one unquoted field of the value's decimal digits ("-" in front of a negative
    // value), left-filled with "0" to the width when it is above 0.
    void appendNumber(qint64 value, int width = 0);
    // The CP932 bytes of the text; characters it cannot hold become "?" and are noted
    // against the field about to be added.
    QByteArray encode(const QString& text);

private:
    // The separator rule: a comma before every field but the first.
    void startField();
    // The bytes of a text field after the comma.
    void appendQuoted(const char* bytes, qsizetype size, int width);

    QByteArray m_bytes;
    bool m_first = true;
    int m_fields = 0;
    std::vector<Unencodable> m_unencodable;
};

// ---- appenders ------------------------------------------------------------------------

// An empty field.
void fCsvAddComma(TCsvRecord& line);
// The value as an integer field.
void pCsvIntField(qint64 value, TCsvRecord& line);
void pCsvInt64Field(TCsvRecord& line, qint64 value);
// The value's decimal text left-filled with "0" to the width in bytes, unquoted; a longer
// text is not cut.
void pCsvIntZeroPad(qint64 value, TCsvRecord& line, int width);
// The column of the current row rounded to the nearest integer (a half to the even
// neighbour) as an integer field; 0 when the column is null.
void pCsvFieldNumber(const db::Query& query, const QString& column, TCsvRecord& line);
// The column as text, left-filled with "0" to the width when the width is above 0, as a text
// field; an empty field when the column is null.
void pCsvFieldText(const db::Query& query, const QString& column, TCsvRecord& line, int width);
// The text left-filled with "0" to the width when the width is above 0 (an empty text thus
// becomes a run of zeros), as a text field.
void pCsvZeroPadText(const QString& text, TCsvRecord& line, int width);
// The text as a text field; an empty text gives an empty field.
void pCsvQuote(const QString& text, TCsvRecord& line);
// The column's date formatted yyyymmdd (or by the pattern) as a date field; an empty field
// when the column is null.
void pCsvFieldDate(const db::Query& query, const QString& column, TCsvRecord& line);
void pCsvFieldDateFmt(const db::Query& query, const QString& column, const QString& pattern, TCsvRecord& line);
// The value formatted by the pattern, in double quotes.
void pCsvDateTime(const QString& pattern, TCsvRecord& line, rtl::TDateTime value);

// ---- conversions and checks ------------------------------------------------------------

// The decimal text: "-" for a negative value, no leading zeros, "0" for zero.
QString fInt64ToStr(qint64 value);
// Every byte a digit 0-9 (true for an empty text).
bool fChkSuji(const QString& text);
// No double-byte character (true for an empty text).
bool fChkHankaku(const QString& text);
// Only double-byte characters (true for an empty text).
bool fChkZenkaku(const QString& text);
// False for an empty text, "-1" and a text of zeros only.
bool fChkNotZero(const QString& text);
// Type 0 fChkHankaku, 1 fChkSuji, 2 fChkZenkaku, 3 fChkNotZero; any other type true.
bool fChkMojiType(const QString& text, int checkType);

// The claim tables' form code of an exchange record ID ("7131" gives 1); 0 for other IDs.
int fGetYosikiCd(const QString& recordID);
// The two-digit exchange code of a stored care-need level 1 to 10; the output is left as it
// was for any other level.
void pGetYokaigoKbnCd(int level, QString& code);

// ---- rows of one claim -------------------------------------------------------------------

// Closes the query, replaces its SQL, opens it; true when a row exists. Engine errors reach
// the caller.
bool fOpenSql(db::Query& query, const QString& sql);
// Moves to the next row; true while a row is current.
bool fNextRecord(db::Query& query);
// Runs the query (its SQL and parameters set) and gives a copy of its rows; the query is
// closed afterwards, also when the engine fails (the error reaches the caller).
db::RowSet fReadRowSet(db::Query& query);

// Opens the office's row of RECEIPT.事業所情報 (short-stay twin with the flag); true when it
// exists. False after showing M3006 on a database failure.
bool fOpenJigyosyoInfo(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD, bool shortStay);
// As fOpenJigyosyoInfo and fOpenRiyosyaInfo, but a database failure reaches the caller as its
// engine error: for writers that must not take a failed read for a missing row.
bool openJigyosyoInfoRow(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD, bool shortStay);
bool openRiyosyaInfoRow(db::Query& query, const QString& jigyosyoCD, int skNengetsu, int teikyoYM,
                        const QString& riyosyaID, const QString& hiHokensyaNo, int sichosonCD, int yosikiCD,
                        bool shortStay);
// 事業所番号 of the office in BASIC.事業所マスタ; empty when there is none, and empty after
// showing M3006 on a database failure. The query is closed afterwards.
QString pGetJigyosyoNo(db::Query& query, int jigyosyoCD);
// Opens the claim's row of RECEIPT.利用者情報 (short-stay twin with the flag); true when it
// exists. The office code is a text of digits. False after showing M3006 on a failure.
bool fOpenRiyosyaInfo(db::Query& query, const QString& jigyosyoCD, int skNengetsu, int teikyoYM,
                      const QString& riyosyaID, const QString& hiHokensyaNo, int sichosonCD, int yosikiCD,
                      bool shortStay);
