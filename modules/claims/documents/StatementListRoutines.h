#pragma once

// The small routines the claim statement lists and their print menu share: number and
// position texts, the office's header data, the texts of a statement's claim category and
// result, the care level's and service type's names, the claim-state condition of the lists'
// queries and the texts of the print order and the form number.

#include <QHash>
#include <QString>

#include <optional>

namespace db {
class Query;
}

namespace claimdocuments {

// The claim categories and results to include: three categories (請求区分 1, 2, 3), then the
// unconfirmed statements, the confirmed ones by result, and the withdrawn ones.
struct TSeikyuJyoken {
    bool Sinki = false;         // new claim (請求区分 1)
    bool Tukiokure = false;     // late claim (2)
    bool Saiseikyu = false;     // re-claim (3)
    bool Mikakutei = false;     // not confirmed
    bool Miokuri = false;       // confirmed, deferred (請求状況 2)
    bool Seijo = false;         // confirmed, normal (1)
    bool Nasi = false;          // confirmed, no result yet (0)
    bool Henrei = false;        // confirmed, returned or corrected (3, 8)
    bool Satei = false;         // confirmed, assessed (4)
    bool Horyu = false;         // confirmed, held (5)
    bool HoryuFukkatu = false;  // held, revived (6)
    bool HoryuHenrei = false;   // held, returned (7)
    bool Torisage = false;      // withdrawn (取下有無 2)

    bool anyCategory() const { return Sinki || Tukiokure || Saiseikyu; }
    bool anyStatus() const
    {
        return Mikakutei || Miokuri || Seijo || Nasi || Henrei || Satei || Horyu || HoryuFukkatu || HoryuHenrei
               || Torisage;
    }
};

// The header data of an office's claim month.
struct JigyosyoInfo {
    QString tanka;          // unit price as "10.72"; empty when not stored
    QString jigyosyoName;   // 事業所名称, trimmed
    QString jigyosyoNum;    // 事業所番号
    QString jigyosyaName;   // the provider's name, trimmed
};

// The number with thousands separators ("1,234,567"); zero gives an empty text.
QString pNumText(qint64 number);
// The same, but zero gives "0".
QString pNumTextZero(qint64 number);

// 1-based position of the first occurrence of part in text; 0 when none.
int fStrPos(const QString& text, const QString& part);
// The text with every occurrence of old replaced by new.
QString pStrReplaceAll(const QString& text, const QString& oldText, const QString& newText);

// A unit price in hundredths of a yen as its text: 1000 gives "10.00", 1072 "10.72".
QString unitPriceText(qint64 price);

// Reads the office's provider name, number, name and unit price of the claim month from
// the office's newest service month; no row leaves them all empty. Database errors pass on.
void pGetJigyosyoInfo(db::Query& query, int seikyuYM, int jigyosyoCD, JigyosyoInfo& info);

// "月遅れ" for 2, "再請求" for 3, else three full-width blanks.
QString pGetSeikyuKbnName(const QString& kbn);
// "未確定" when not confirmed; "取下" when withdrawn; else the result's short text.
QString pGetSeikyuJokyoName(const QString& jokyo, const QString& torisage, bool confirmed);
// Whether a stored confirmation date confirms: after the zero date 1899/12/30.
bool isConfirmedDate(std::optional<double> kakutei);

// The short name of a care level (last row's; empty when none) and the same trimmed.
QString pGetYokaigoName(db::Query& query, qint64 yokaigoCD);
QString pGetYokaigoNameTrim(db::Query& query, qint64 yokaigoCD);
// The care levels' short names read once each during one print.
class YokaigoNames {
public:
    explicit YokaigoNames(db::Query& query) : m_query(query) {}
    const QString& name(qint64 yokaigoCD);

private:
    db::Query& m_query;
    QHash<qint64, QString> m_names;
};

// The name of the service type's social resource (last row's; empty when none).
QString pGetSyuruiName(db::Query& query, const QString& syuruiCD);

// The claim-state condition of the flags, on the claim table aliased S. Only fixed fragments.
QString pMakeSeikyuJyoken(const TSeikyuJyoken& flags);

// "利用者名カナ", "利用者ＩＤ" or "被保険者番号" followed by "（昇順）" or "（降順）".
QString pGetSortName(int sortKey, int direction);

// Number of characters of the integer written in decimal.
int fIntLength(qint64 value);
// Pads a text shorter than width (in CP932 bytes) with blanks: alignment 0 on the right,
// 1 on the left; a longer text is unchanged.
QString pPadText(const QString& text, int width, int alignment);

// A stored date column of the row as "gee.mm.dd"; empty when null or not after the zero date.
QString storedDateText(const db::Query& row, const QString& column);

// The form number a form code prints as: 1-11 the code + 1, 12 "11", 22 "2-2".
QString yosikiText(int yosikiCD);
// A month as "gee.mm" (H14.06).
QString eraMonthText(int yyyymm);
// A month as era name, year and month ("平成17年10月").
QString eraYearMonthText(int yyyymm);
// A date as era name, year, month and day ("令和08年12月28日").
QString eraDateText(double date);

} // namespace claimdocuments
