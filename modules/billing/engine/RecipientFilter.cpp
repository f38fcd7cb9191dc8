/*
 * Collects optional recipient conditions and turns them into one bound statement. The setters can
 * be called in any order or left out, and build does not change them, so one filter can build
 * several selects. Each condition is tested twice, once for its SQL text and once for its values;
 * the two tests must stay the same, or a placeholder and its value no longer match.
 */
#include "modules/billing/engine/RecipientFilter.h"

#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"

namespace billing {

RecipientFilter& RecipientFilter::office(const TZXNumber& office, const TZXNumber& resource)
{
    m_office = !office.IsNull() && !resource.IsNull();
    m_jigyosyo = office.Number();
    m_sigen = resource.Number();
    return *this;
}

RecipientFilter& RecipientFilter::recipient(const QString& id, const QString& kana)
{
    m_id = id.trimmed();
    m_kana = kana.trimmed();
    return *this;
}

RecipientFilter& RecipientFilter::numberColumn(const QString& column)
{
    m_numberColumn = column;
    return *this;
}

// The select must already have a where clause, because the conditions are appended with "and". A
// kana condition or order "1" also needs the recipients' master joined as b.
Statement RecipientFilter::build(const QString& select, int month, const TZXNumber& group, const QString& order) const
{
    const QString a = m_alias + QLatin1Char('.');
    QString sql = select;
    // An exists test keeps one row per recipient however many charges match; a join would repeat
    // the row.
    if (m_office)
        sql += QStringLiteral(" and exists (select 1 from RYOKIN.S種類別請求管理 s where s.請求処理対象年月 = %1請求処理対象年月 "
                              "and s.請求管理グループＮＯ = %1請求管理グループＮＯ and s.ＩＤ番号 = %1ＩＤ番号 "
                              "and s.事業所ＣＤ = :FJ and s.社会資源ＣＤ = :FS)")
                   .arg(a);
    if (!m_id.isEmpty())
        sql += QStringLiteral(" and REPLACE(%1ＩＤ番号, '*', '') = :FID").arg(a);
    if (!m_kana.isEmpty())
        sql += QStringLiteral(" and (b.氏名姓カナ || b.氏名名カナ) like :FK escape '!'");
    // Texts of equal length sort like numbers: "9" comes before "10" once both are filled with
    // zeros.
    const QString padded = QStringLiteral("LPAD(REPLACE(%1ＩＤ番号, '*', ''), 15, '0')").arg(a);
    if (order == QLatin1String("1"))
        sql += QStringLiteral(" order by b.氏名姓カナ, b.氏名名カナ, %1").arg(padded);
    else if (order == QLatin1String("3") && !m_numberColumn.isEmpty())
        sql += QStringLiteral(" order by %1, %2").arg(m_numberColumn, padded);
    else
        sql += QStringLiteral(" order by %1").arg(padded);
    Statement statement(sql);
    statement.integer(QStringLiteral("M"), month).number(QStringLiteral("G"), group);
    if (m_office)
        statement.integer(QStringLiteral("FJ"), m_jigyosyo).integer(QStringLiteral("FS"), m_sigen);
    if (!m_id.isEmpty())
        statement.text(QStringLiteral("FID"), QString(m_id).remove(QLatin1Char('*')));
    // The text is compared with surname and given name joined without a space. The % is added
    // after literalLikeText, so it stays a wildcard.
    if (!m_kana.isEmpty())
        statement.text(QStringLiteral("FK"), recipients::literalLikeText(m_kana) + QLatin1Char('%'));
    return statement;
}

void readRecipient(const Row& row, const QString& column, TZXRiyosyaID& riyosya)
{
    riyosya.SetRiyosyaID(row.field(column).asText());
    const auto joined = [&](const QString& surname, const QString& given) {
        return row.field(surname).asText().trimmed() + QLatin1Char(' ') + row.field(given).asText().trimmed();
    };
    riyosya.SetRiyosyaName(joined(QStringLiteral("氏名姓"), QStringLiteral("氏名名")));
    riyosya.SetRiyosyaKanaName(joined(QStringLiteral("氏名姓カナ"), QStringLiteral("氏名名カナ")));
}

} // namespace billing
