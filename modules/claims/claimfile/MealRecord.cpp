// The meal costs of a statement (kind 05): one record of the payer-order-1 row of
// RECEIPT.食事費用情報 with the meal days and claims of each payer, checked against each other,
// the statement's days of stay and its payers.

#include "modules/claims/claimfile/StatementRecordKinds.h"

#include "calc/FeeRevisionDates.h"
#include "platform/db/Query.h"

#include <array>
#include <optional>

namespace claimfile {

namespace {

// The facility service kind of the form: 51 for form 7, 52 for 8, 53 for 9.
QString facilityKind(int yosikiCD)
{
    // The result is compared with サービス種類コード in fGetKohiHonninFutanChoka, so for another form the
    // lookup asks for kind 0.
    switch (yosikiCD) {
    case 7:
        return QStringLiteral("51");
    case 8:
        return QStringLiteral("52");
    case 9:
        return QStringLiteral("53");
    default:
        return QStringLiteral("0");
    }
}

// Keeps NULL apart from a stored 0, which the check of the daily burden needs; elsewhere a missing
// value is taken as 0.
std::optional<qint64> keptValue(const db::RowCursor& row, const QString& column)
{
    if (isNull(row, column))
        return std::nullopt;
    return intOf(row, column);
}

// Writes the start of the record from the payer-order-1 row and holds back the values whose fields
// come after the payers' days. These are known only when all rows are read, so complete writes the
// rest.
class MealWriter : public TRecordWriter {
public:
    MealWriter(const TRecordWriterArgs& args, int dayLimit, const std::array<QString, 3>& payerNumbers)
        : TRecordWriter(args), m_dayLimit(dayLimit), m_payerNumbers(payerNumbers),
          m_before2003(!fChkSinTeikyo2003(key().TeikyoYM))
    {
    }

    int write()
    {
        return run([this] {
            // Payer order 1 has to come first, as it decides whether there is a meal record at all
            // and begins the line.
            openSource({QStringLiteral("*"), QStringLiteral("RECEIPT.食事費用情報"), {}, {}, QStringLiteral("適用順位")},
                       QStringLiteral("食事費用情報"));
            bool any = false;
            for (db::RowCursor& row = rows(); !row.eof(); row.next()) {
                any = true;
                // A payer-order-1 row without meals ends the whole statement here; payer rows
                // after it are not read.
                if (!take(row))
                    return kWriterEmpty;
            }
            if (!any)
                return kWriterEmpty;
            if (!m_started) {
                // Payer rows without the statement's own meal row: there is nothing to head
                // a record with.
                log(QStringLiteral("08081"), QStringLiteral("食事費用情報"));
                return kWriterEmpty;
            }
            complete();
            return m_result;
        });
    }

private:
    // False when the statement has no meal record.
    bool take(const db::RowCursor& row)
    {
        const qint64 order = intOf(row, QStringLiteral("適用順位"));
        // The lookup closes the query it is given, so it must not get the one whose rows are being
        // read here.
        m_excess = guardedRead(QStringLiteral("M3025"), QStringLiteral("食事費用情報"),
                               [&] { return fGetKohiHonninFutanChoka(lookup(), key(), static_cast<int>(order)); });
        if (order == 1)
            return start(row);
        // Payer orders 2 and 3 go to index 1 and 2; start stores index 0 itself. Rows of other
        // orders add nothing to the payer fields.
        if (order == 2 || order == 3)
            payer(row, static_cast<int>(order) - 1);
        return true;
    }

    bool start(const db::RowCursor& row)
    {
        const qint64 mealDays = intOf(row, QStringLiteral("食事延べ日数"));
        if (mealDays == 0)
            return false;
        // The head is checked also when the record then proves empty.
        writeHead(m_line, "05");
        // Under the older rule the meal days alone are not enough: basic or special meal days must
        // be there too.
        if (m_before2003 && intOf(row, QStringLiteral("基本食日数")) == 0 && intOf(row, QStringLiteral("特別食日数")) == 0)
            return false;
        // Set only after both ways out, so it means that m_line holds a record worth completing.
        m_started = true;
        // The split into basic and special meals is filled only for the older months. Later ones
        // get six blank fields, so both layouts have the same number of fields.
        for (const char16_t* column : {u"基本食日数", u"基本食単価", u"基本食金額", u"特別食日数", u"特別食単価", u"特別食金額"}) {
            if (m_before2003)
                pCsvFieldNumber(row, QString::fromUtf16(column), m_line);
            else
                fCsvAddComma(m_line);
        }
        pCsvFieldNumber(row, QStringLiteral("食事延べ日数"), m_line);
        // For the older months 20 basic and 5 special days need 25 meal days in all; 24 would be
        // logged as 08051.
        if (m_before2003 && intOf(row, QStringLiteral("基本食日数")) + intOf(row, QStringLiteral("特別食日数")) != mealDays)
            log(QStringLiteral("08051"));
        // Meal days equal to the limit pass; only more are logged.
        if (mealDays > m_dayLimit)
            log(QStringLiteral("08052"));
        m_total = keptValue(row, QStringLiteral("食事提供費合計"));
        if (m_before2003
            && intOf(row, QStringLiteral("基本食金額")) + intOf(row, QStringLiteral("特別食金額")) != m_total.value_or(0))
            log(QStringLiteral("08053"));
        // These values are kept and not written yet, because the days of all three payers stand
        // before them in the line.
        m_monthlyBurden = keptValue(row, QStringLiteral("標準負担額月額"));
        m_claim = keptValue(row, QStringLiteral("食事請求額"));
        m_dailyBurden = keptValue(row, QStringLiteral("標準負担額日額"));
        // Only a NULL daily burden is logged; a stored 0 is a valid burden.
        if (!m_dailyBurden && mealDays > 0)
            log(QStringLiteral("05001"), QStringLiteral("標準負担額日額"));
        payer(row, 0);
        return true;
    }

    void payer(const db::RowCursor& row, int index)
    {
        m_payerDays[index] = intOf(row, QStringLiteral("公費食事延べ日数"));
        // The claim stays unset unless the row has a claim or days. With 3 days and a claim of 0
        // it is set to 0, which still marks the payer as taking part.
        if (intOf(row, QStringLiteral("公費食事請求分")) > 0 || intOf(row, QStringLiteral("公費食事延べ日数")) > 0)
            m_payerClaims[index] = intOf(row, QStringLiteral("公費食事請求分"));
    }

    void complete()
    {
        // Each payer's days in its own field, 0 for a payer without row.
        for (const std::optional<qint64>& days : m_payerDays)
            pCsvIntField(days.value_or(0), m_line);
        for (const std::optional<qint64>& kept : {m_total, m_monthlyBurden, m_claim})
            pCsvIntField(kept.value_or(0), m_line);
        // The total must be covered exactly: with a total of 30000, a burden of 10000, a claim of
        // 18000, an excess of 0 and a payer claim of 2000 pass, while a payer claim of 1500 is
        // logged as 08055.
        qint64 parts = m_monthlyBurden.value_or(0) + m_claim.value_or(0) + m_excess;
        for (const std::optional<qint64>& claim : m_payerClaims)
            parts += claim.value_or(0);
        if (parts != m_total.value_or(0))
            log(QStringLiteral("08055"));
        for (std::size_t n = 0; n < m_payerClaims.size(); ++n) {
            const QString& number = m_payerNumbers[n];
            // A claim is written only for a payer that took part and whose number is longer than
            // two characters. Numbers beginning with 10, 11 or 21 are logged as 08054, but their
            // claim is written all the same.
            if (m_payerClaims[n] && number.size() > 2) {
                pCsvIntField(*m_payerClaims[n], m_line);
                if (number.startsWith(QLatin1String("10")) || number.startsWith(QLatin1String("11"))
                    || number.startsWith(QLatin1String("21")))
                    log(QStringLiteral("08054"));
            } else {
                // The 0 keeps the payer's place, so the daily burden always follows three claim
                // fields.
                pCsvIntField(0, m_line);
            }
        }
        pCsvIntField(m_dailyBurden.value_or(0), m_line);
        finish(m_line, "05");
    }

    const int m_dayLimit;
    const std::array<QString, 3> m_payerNumbers;
    const bool m_before2003;
    TCsvRecord m_line;
    bool m_started = false;
    qint64 m_excess = 0;
    std::optional<qint64> m_total;
    std::optional<qint64> m_monthlyBurden;
    std::optional<qint64> m_claim;
    std::optional<qint64> m_dailyBurden;
    std::array<std::optional<qint64>, 3> m_payerDays{};
    // Index n belongs to payer order n + 1 and to the same index of m_payerNumbers.
    std::array<std::optional<qint64>, 3> m_payerClaims{};
};

} // namespace

int fMakeSyokujiHiyoCsv(const TRecordWriterArgs& args, int dayLimit, const std::array<QString, 3>& payerNumbers)
{
    // The meal record's head always names the ordinary office and recipient rows.
    TRecordWriterArgs ordinary = args;
    // The switch is changed on a copy, so the caller's arguments keep their own setting for the
    // other records.
    ordinary.Twin = false;
    return MealWriter(ordinary, dayLimit, payerNumbers).write();
}

// Reads the payer's excess for the facility service of the statement's form. The query passed in
// is closed and gets new SQL, so whatever it had open is lost.
qint64 fGetKohiHonninFutanChoka(db::Query& query, const TStatementKey& key, int tekiyoJun)
{
    query.close();
    query.setSql(QStringLiteral("select 公費本人負担額超 from RECEIPT.集計情報 where 請求年月 = :SkYM and サービス提供年月 = :SvsYM"
                                " and 事業所ＣＤ = :JigyosyoCD and 市町村ＣＤ = :SichosonCD and ＩＤ番号 = :RiyosyaID"
                                " and 被保険者番号 = :HHknsBng and 様式ＣＤ = :YoskCD and 適用順位 = :TekiyoJun"
                                " and サービス種類コード = :Kind"));
    query.parameter(QStringLiteral("SkYM")).setInteger(key.SkNengetsu);
    query.parameter(QStringLiteral("SvsYM")).setInteger(key.TeikyoYM);
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(key.JigyosyoCD);
    query.parameter(QStringLiteral("SichosonCD")).setInteger(key.SichosonCD);
    query.parameter(QStringLiteral("RiyosyaID")).setText(key.RiyosyaID);
    query.parameter(QStringLiteral("HHknsBng")).setText(key.HiHokensyaNo);
    query.parameter(QStringLiteral("YoskCD")).setInteger(key.yosikiCD());
    query.parameter(QStringLiteral("TekiyoJun")).setInteger(tekiyoJun);
    query.parameter(QStringLiteral("Kind")).setText(facilityKind(key.yosikiCD()));
    query.open();
    // Without a matching row the excess is 0, so it adds nothing to the sum checked in complete.
    const qint64 value = query.eof() ? 0 : intOf(query, QStringLiteral("公費本人負担額超"));
    query.close();
    return value;
}

} // namespace claimfile
