/*
 * Prepares the database for the claim file tests and builds the bytes they expect. SetUp loads
 * both schemas and connects the three queries before a test adds rows. office, recipient and row
 * turn their arguments into a map from column to SQL text and pass it to insert, which adds the
 * statement key where wanted and runs the statement. args hands the queries, the key and the twin
 * flag to a record writer, together with the sink that write() has made.
 */
#include "ClaimFileTest.h"

#include "platform/rtl/ShiftJis.h"

namespace claimfiletest {

// Fields are joined as they are, so text that needs quotes must come through q().
QByteArray line(const QStringList& fields)
{
    return rtl::toCp932(fields.join(u',')).bytes + "\r\n";
}

QString q(const QString& text)
{
    return u'"' + text + u'"';
}

// Joined by line(), n empty fields leave n - 1 commas between them: three give ",,".
QStringList empties(int n)
{
    return QStringList(n, QString());
}

QStringList zeros(int n)
{
    return QStringList(n, QStringLiteral("0"));
}

void ClaimFileTest::SetUp()
{
    EngineTest::SetUp();
    // A skip in the base class does not leave this function, so it is tested here before the
    // database is used.
    if (IsSkipped())
        return;
    claimtest::loadSchema(database(), QStringLiteral("RECEIPT"));
    claimtest::loadSchema(database(), QStringLiteral("BASIC"));
    source.setDatabase(&database());
    lookup.setDatabase(&database());
    rules.setDatabase(&database());
}

// The values are SQL text: strings bring their own quotes, and null or a function call can be
// given as it is.
void ClaimFileTest::insert(const QString& table, const std::map<QString, QString>& values, bool withKey)
{
    QStringList columns;
    QStringList sqlValues;
    if (withKey) {
        const std::pair<QString, QString> keyValues[] = {
            {QStringLiteral("請求年月"), QString::number(key.SkNengetsu)},
            {QStringLiteral("サービス提供年月"), QString::number(key.TeikyoYM)},
            {QStringLiteral("事業所ＣＤ"), QString::number(key.JigyosyoCD)},
            {QStringLiteral("市町村ＣＤ"), QString::number(key.SichosonCD)},
            {QStringLiteral("ＩＤ番号"), u'\'' + key.RiyosyaID + u'\''},
            {QStringLiteral("被保険者番号"), u'\'' + key.HiHokensyaNo + u'\''},
            {QStringLiteral("様式ＣＤ"), QString::number(key.yosikiCD())}};
        // A key column given with the values takes the given value.
        for (const auto& [column, value] : keyValues) {
            // Leaving out the key's own value keeps the column from appearing twice in the
            // statement.
            if (values.count(column) == 0) {
                columns << column;
                sqlValues << value;
            }
        }
    }
    for (const auto& [column, value] : values) {
        columns << column;
        sqlValues << value;
    }
    // A name with a dot is used unchanged, which reaches other schemas. Otherwise 利用者情報 becomes
    // RECEIPT.利用者情報, or RECEIPT.短＿利用者情報 when twin is set.
    const QString name = table.contains(u'.') ? table : (twin ? QStringLiteral("RECEIPT.短＿") : QStringLiteral("RECEIPT.")) + table;
    exec(QStringLiteral("insert into %1 (%2) values (%3)")
             .arg(name, columns.join(QStringLiteral(", ")), sqlValues.join(QStringLiteral(", "))));
}

void ClaimFileTest::row(const char* table, const QString& values)
{
    std::map<QString, QString> columns;
    for (const QString& pair : values.split(u'|', Qt::SkipEmptyParts)) {
        // The first equals sign splits the pair, so a value may contain more of them, but not a
        // '|'.
        const qsizetype equals = pair.indexOf(u'=');
        columns[pair.left(equals)] = pair.mid(equals + 1);
    }
    insert(QString::fromUtf8(table), columns);
}

void ClaimFileTest::office(const QString& officeNo, int tanka)
{
    // This table takes three key columns, given here, so the seven of the statement key are
    // switched off. A null officeNo is stored as SQL null, an empty one as ''.
    insert(QStringLiteral("事業所情報"),
           {{QStringLiteral("請求年月"), QString::number(key.SkNengetsu)},
            {QStringLiteral("サービス提供年月"), QString::number(key.TeikyoYM)},
            {QStringLiteral("事業所ＣＤ"), QString::number(key.JigyosyoCD)},
            {QStringLiteral("事業所番号"), officeNo.isNull() ? QStringLiteral("null") : u'\'' + officeNo + u'\''},
            {QStringLiteral("点数単価"), QString::number(tanka)}},
           false);
}

void ClaimFileTest::recipient(const QString& hokensyaNo, const QString& extraColumns, const QString& extraValues)
{
    std::map<QString, QString> values{{QStringLiteral("保険者番号"), u'\'' + hokensyaNo + u'\''},
                                      {QStringLiteral("氏名"), QStringLiteral("'介護 太郎'")}};
    const QStringList columns = extraColumns.split(u'|', Qt::SkipEmptyParts);
    const QStringList sqlValues = extraValues.split(u'|', Qt::SkipEmptyParts);
    // Columns and values pair up by position, and an extra column may replace one of the two
    // defaults. Empty parts are skipped, so an empty value must be written as '' or null or the
    // later ones shift.
    for (qsizetype i = 0; i < columns.size(); ++i)
        values[columns[i]] = sqlValues.value(i);
    insert(QStringLiteral("利用者情報"), values);
}

claimfile::TRecordWriterArgs ClaimFileTest::args()
{
    if (!m_heads)
        m_heads = std::make_unique<claimfile::THeadLookup>(lookup);
    // The sink must exist by now; write() creates it before it calls this.
    return claimfile::TRecordWriterArgs{source, lookup, *m_heads, *m_sink, key, twin};
}

QStringList ClaimFileTest::shownTexts() const
{
    QStringList texts;
    for (const ui::Message& message : messages.messages())
        texts << message.text;
    return texts;
}

} // namespace claimfiletest
