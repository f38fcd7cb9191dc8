#include "ClaimFileTest.h"

#include "platform/rtl/ShiftJis.h"

namespace claimfiletest {

QByteArray line(const QStringList& fields)
{
    return rtl::toCp932(fields.join(u',')).bytes + "\r\n";
}

QString q(const QString& text)
{
    return u'"' + text + u'"';
}

QStringList empties(int n)
{
    return QStringList(n, QString());
}

QStringList zeros(int n)
{
    return QStringList(n, QStringLiteral("0"));
}

void createNoteRuleTable(db::Database& database)
{
    claimtest::run(database, QStringLiteral(
        "create table BASIC.サービス種類摘要条件 (サービス種類コード varchar2(2), サービス項目コード varchar2(4),"
        " 社会資源ＣＤ number(5), 範囲指定条件 varchar2(400), エラー項目 varchar2(100), エラー内容 varchar2(200),"
        " 適用開始日 date, 適用終了日 date)"));
}

void ClaimFileTest::SetUp()
{
    EngineTest::SetUp();
    if (IsSkipped())
        return;
    claimtest::loadSchema(database(), QStringLiteral("RECEIPT"));
    claimtest::loadSchema(database(), QStringLiteral("BASIC"));
    if (withNoteRules)
        createNoteRuleTable(database());
    source.setDatabase(&database());
    lookup.setDatabase(&database());
    rules.setDatabase(&database());
}

void ClaimFileTest::insert(const QString& table, const std::map<QString, QString>& values, bool withKey)
{
    QStringList columns;
    QStringList sqlValues;
    if (withKey) {
        columns << QStringLiteral("請求年月") << QStringLiteral("サービス提供年月") << QStringLiteral("事業所ＣＤ")
                << QStringLiteral("市町村ＣＤ") << QStringLiteral("ＩＤ番号") << QStringLiteral("被保険者番号")
                << QStringLiteral("様式ＣＤ");
        sqlValues << QString::number(key.SkNengetsu) << QString::number(key.TeikyoYM) << QString::number(key.JigyosyoCD)
                  << QString::number(key.SichosonCD) << q(key.RiyosyaID).replace(u'"', u'\'')
                  << q(key.HiHokensyaNo).replace(u'"', u'\'') << QString::number(key.yosikiCD());
    }
    for (const auto& [column, value] : values) {
        columns << column;
        sqlValues << value;
    }
    const QString name = table.contains(u'.') ? table : (twin ? QStringLiteral("RECEIPT.短＿") : QStringLiteral("RECEIPT.")) + table;
    exec(QStringLiteral("insert into %1 (%2) values (%3)")
             .arg(name, columns.join(QStringLiteral(", ")), sqlValues.join(QStringLiteral(", "))));
}

void ClaimFileTest::office(const QString& officeNo, int tanka)
{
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
    for (qsizetype i = 0; i < columns.size(); ++i)
        values[columns[i]] = sqlValues.value(i);
    insert(QStringLiteral("利用者情報"), values);
}

claimfile::TRecordWriterArgs ClaimFileTest::args()
{
    if (!m_heads)
        m_heads = std::make_unique<claimfile::THeadLookup>(lookup);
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
