/*
 * Decides which labels a service line without a note earns, by one of two routes chosen from the
 * service month. The older route walks a built-in table in order, with a database count only for
 * the enhanced-function rules. The newer one reads the master rules valid in the month and runs
 * one count per candidate rule, stopping at the first that finds a row. Both routes send their
 * reads through queries the caller lends, so each read closes its query before setting new SQL.
 * The caller's flags are only ever raised here, so they gather over several lines.
 */
#include "modules/claims/claimfile/NoteRules.h"

#include "calc/FeeRevisionDates.h"
#include "modules/claims/claimfile/MonthBounds.h"
#include "modules/claims/claimfile/RecordSink.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace claimfile {

namespace {

// Items compares with the listed codes, Range with a pair of bounds, Every accepts whatever item
// the kind has, and Enhanced asks the database through fIsKinoKyokagataService.
enum class Match { Items, Range, Every, Enhanced };

// One row of the fixed rules. A rule matches when the service month is at or after its
// month and the item matches; an "else" rule is tried only when the rule of its kind above
// it did not match.
struct FixedRule {
    std::vector<int> Kinds;
    // First service month as yyyymm. There is no last month: a rule ends only by an else pair or
    // by the switch to the master rules.
    int From = 0;
    bool OrElse = false;
    Match How = Match::Items;
    std::vector<const char*> Items;  // Items: the codes; Range: after, up to
    // Null only in the rows with a Flag, which noteFindings leaves before it reads a label.
    const char16_t* Label = nullptr;
    // Null when the wording did not change. For kind 16 item 5610 it replaces Label while
    // fChkSinTeikyo201504 does not hold for the month.
    const char16_t* LabelBefore201504 = nullptr;
    // Narrows a row shared by several kinds: item 4000 is listed for 73 and 75, but holds() turns
    // 75 away.
    bool Kind73Only = false;
    int Flag = 0;  // 1 designated disease, 2 emergency treatment: no finding
};

// The table is built at the first call and kept. Its order matters twice: labels come out in it,
// and an else row refers to the nearest row above that shares the line's kind. A new row of that
// kind put between the two would break the pair.
const std::vector<FixedRule>& fixedRules()
{
    using M = Match;
    static const std::vector<FixedRule> rules{
        {{13}, 200904, false, M::Items, {"7000"}, u"ターミナルケア加算の摘要に死亡日"},
        {{13}, 201204, false, M::Items, {"4003"}, u"退院時共同指導加算の摘要に医療機関での指導実施月日"},
        {{13}, 201204, false, M::Items, {"4004"},
         u"訪問看護介護連携強化加算の摘要に介護職員と同行したんの吸引等の実施状況を確認した日又は会議等の出席日"},
        {{13}, 201204, false, M::Items, {"3111", "3112", "3113", "3114", "3115", "3116", "3117", "3118"},
         u"定期巡回･随時対応サービスの摘要に訪問看護の実施回数"},
        {{63}, 201204, false, M::Items, {"4003"}, u"退院時共同指導加算の摘要に医療機関での指導実施月日"},
        {{14, 64}, 200904, false, M::Items, {"5001", "5002"}, u"短期集中ﾘﾊﾋﾞﾘﾃｰｼｮﾝ実施加算の摘要に退院・退所日又は認定日"},
        {{14, 64}, 201504, true, M::Items, {"5003"}, u"短期集中ﾘﾊﾋﾞﾘﾃｰｼｮﾝ実施加算の摘要に退院・退所日又は認定日"},
        {{16}, 200904, false, M::Items, {"5602", "5603"}, u"短期集中ﾘﾊﾋﾞﾘﾃｰｼｮﾝ実施加算の摘要に退院・退所日又は認定日"},
        {{16}, 201504, false, M::Items, {"5613"}, u"短期集中個別ﾘﾊﾋﾞﾘﾃｰｼｮﾝ実施加算の摘要に退院・退所日又は認定日"},
        {{16}, 201204, false, M::Items, {"5610"}, u"重度療養管理加算の摘要に利用者(要3、要4又は要5)の状態(ｲからﾘ)",
         u"重度療養管理加算の摘要に利用者(要4又は要5)の状態(ｲからﾘ)"},
        {{17, 67}, 200904, false, M::Range, {"0000", "8000"}, u"福祉用具貸与の摘要に商品コード等"},
        {{17, 67}, 200904, false, M::Range, {"8000", "8100"}, u"福祉用具貸与特地加算の摘要に貸与開始日"},
        {{17, 67}, 200904, false, M::Range, {"8100", "8200"}, u"福祉用具貸与小規模加算の摘要に貸与開始日"},
        {{17, 67}, 200904, false, M::Range, {"8200", "8300"}, u"福祉用具貸与中山間地域加算の摘要に貸与開始日"},
        {{21}, 201504, false, M::Items, {"6116"}, u"医療連携強化加算の摘要に利用者の状態"},
        {{22}, 201204, false, M::Items, {"6278", "6279"}, u"重度療養管理加算の摘要に利用者(要4又は要5)の状態(ｲからﾘ)"},
        {{23, 26}, 201504, false, M::Enhanced, {}, u"療養機能強化型の基本サービスに状態"},
        {{31, 34}, 200904, false, M::Every, {}, u"居宅療養管理指導の摘要に訪問日等"},
        {{32}, 200904, false, M::Items, {"6142"}, u"看取り介護加算の摘要に死亡日"},
        {{33}, 200904, false, M::Range, {"2000", "2012"}, u"福祉用具貸与の摘要に商品コード等"},
        {{33}, 201204, false, M::Items, {"6125", "6126", "6127"}, u"看取り介護加算の摘要に死亡日"},
        {{35}, 200904, false, M::Range, {"1900", "1912"}, u"福祉用具貸与の摘要に商品コード等"},
        {{36}, 201204, false, M::Items, {"6125", "6126", "6127"}, u"看取り介護加算の摘要に死亡日"},
        {{51, 54}, 201204, false, M::Items, {"6501"}, u"退所前訪問相談援助加算の摘要に家庭等への訪問日"},
        {{51, 54}, 200904, true, M::Items, {"6501"}, u"退所前後訪問相談援助加算の摘要に家庭等への訪問日"},
        {{51, 54}, 200904, false, M::Items, {"6276", "6277", "6283"}, u"看取り介護加算の摘要に死亡日"},
        {{51, 54}, 201204, false, M::Items, {"6504"}, u"退所後訪問相談援助加算の摘要に家庭等への訪問日"},
        {{52}, 201204, false, M::Items, {"6501", "6506"}, u"退所前訪問指導加算の摘要に家庭等への訪問日"},
        {{52}, 200904, true, M::Items, {"6501"}, u"退所前後訪問指導加算の摘要に家庭等への訪問日"},
        {{52}, 200904, false, M::Items, {"6503"}, u"老人訪問看護指示加算の摘要に訪問看護指示書の交付日"},
        {{52}, 200904, false, M::Items, {"6252", "6253"}, u"（認知症）短期集中ﾘﾊﾋﾞﾘﾃｰｼｮﾝ実施加算の摘要に入所日"},
        {{52}, 200904, false, M::Items, {"6600", "6602"}, u"ターミナルケア加算の摘要に死亡日"},
        {{52}, 201204, false, M::Items, {"6401", "6402"}, u"入所前後訪問指導加算の摘要に家庭等への訪問日"},
        {{52}, 201504, true, M::Items, {"6403", "6404"}, u"入所前後訪問指導加算の摘要に家庭等への訪問日"},
        {{52}, 201204, false, M::Items, {"6507", "6508"}, u"退所後訪問指導加算の摘要に家庭等への訪問日"},
        {{52}, 201204, false, M::Items, {"6136", "6137"},
         u"地域連携診療計画情報提供加算の摘要に入所者が入所する直前に、対象となる医療機関を退院した日"},
        {{52}, 201204, false, M::Items, {"6100", "9100"}, nullptr, nullptr, false, 1},
        {{52}, 201204, false, M::Items, {"6000", "9000"}, nullptr, nullptr, false, 2},
        {{53}, 200904, false, M::Items, {"2831", "3831", "4831"}, u"他科受診時費用の摘要に他科受診を行った日"},
        {{53}, 201204, false, M::Items, {"2851", "3851", "4851"}, u"退院前問指導加算の摘要に家庭等への訪問日"},
        {{53}, 200904, true, M::Items, {"2851", "3851", "4851"}, u"退院前後訪問指導加算の摘要に家庭等への訪問日"},
        {{53}, 200904, false, M::Items, {"2853", "3853", "4853"}, u"老人訪問看護指示加算の摘要に訪問看護指示書の交付日"},
        {{53}, 201204, false, M::Items, {"2856", "3856", "4856"}, u"退院後訪問指導加算の摘要に家庭等への訪問日"},
        {{53}, 201504, false, M::Enhanced, {}, u"療養機能強化型の基本サービスに診断群分類(DPC)ｺｰﾄﾞ及び状態"},
        {{73, 75}, 200904, false, M::Items, {"6139", "6140"}, u"事業者開始時加算の摘要に事業開始日"},
        {{73, 75}, 201504, false, M::Items, {"4000"}, u"看取り連携体制加算の摘要に死亡日", nullptr, true},
        {{76}, 201204, false, M::Items, {"6100"}, u"ターミナルケア加算の摘要に死亡日"},
        {{76}, 201204, false, M::Items, {"4003"}, u"退院時共同指導加算の摘要に医療機関での指導実施月日"},
        {{77}, 200904, false, M::Items, {"6139", "6140"}, u"事業者開始時加算の摘要に事業開始日"},
        {{77}, 201204, false, M::Items, {"6100"}, u"ターミナルケア加算の摘要に死亡日"},
        {{77}, 201204, false, M::Items, {"4003"}, u"退院時共同指導加算の摘要に医療機関での指導実施月日"},
    };
    return rules;
}

// Tests month, kind restriction and item for one rule. The caller has already matched the rule's
// kinds and settled the else case, so neither is looked at here.
bool holds(const FixedRule& rule, int kind, db::Query& lookup, const TNoteLine& line)
{
    // Plain integer comparison orders yyyymm values correctly, as the year stands in the higher
    // digits: 201203 is below 201204.
    if (line.TeikyoYM < rule.From)
        return false;
    if (rule.Kind73Only && kind != 73)
        return false;
    switch (rule.How) {
    case Match::Items:
        for (const char* item : rule.Items) {
            if (line.Item == QLatin1String(item))
                return true;
        }
        return false;
    case Match::Range:
        // The lower bound is excluded and the upper one included, so adjoining ranges never both
        // match. For kind 17, item 8000 falls in the range 0000 to 8000 and item 8001 in the range
        // 8000 to 8100. The comparison is by text, which agrees with number order for codes of
        // four digits.
        return QLatin1String(rule.Items[0]) < line.Item && line.Item <= QLatin1String(rule.Items[1]);
    case Match::Every:
        return true;
    case Match::Enhanced:
        // The only kind of rule that reads the database; the error code and table name given here
        // go with a failed read.
        return guardedRead(QStringLiteral("M3025"), QStringLiteral("サービス項目部分Ｍ"), [&] {
            return fIsKinoKyokagataService(lookup, line.TeikyoYM, line.Kind, line.Item);
        });
    }
    return false;
}

// Text that is not a number becomes 0, which no fixed rule lists, so such a line gets no label
// from the table.
int kindNumber(const QString& kind)
{
    bool ok = false;
    const int number = kind.trimmed().toInt(&ok);
    return ok ? number : 0;
}

// Raises a flag and never clears one, so a later line cannot undo what an earlier line set.
void setFlag(int flag, TNoteFlags& flags)
{
    if (flag == 1)
        flags.DesignatedDisease = true;
    else if (flag == 2)
        flags.EmergencyTreatment = true;
}

// A row valid in the month: begun on or before its last day, not ended before its first.
QString validIn(const QString& alias)
{
    // The alias carries its own dot ("a.") or is empty. The text starts with a space but has no
    // leading "and", so the caller's SQL must end in one. In April 2015 a row that ended on the
    // 15th still counts, while one beginning on 1 May does not. A null end date means the row is
    // still open.
    return QStringLiteral(" %1適用開始日 <= :LastDay and (%1適用終了日 is null or %1適用終了日 >= :FirstDay)").arg(alias);
}

// Fills the two parameters that validIn() leaves in the SQL; a statement using the one needs the
// other.
void bindMonth(db::Query& query, int teikyoYM)
{
    const TMonthBounds bounds = monthBounds(teikyoYM);
    query.parameter(QStringLiteral("FirstDay")).setDateTime(bounds.First);
    query.parameter(QStringLiteral("LastDay")).setDateTime(bounds.Last);
}

} // namespace

bool fIsKinoKyokagataService(db::Query& query, int teikyoYM, const QString& kind, const QString& item)
{
    // The query is reused from line to line and an earlier failed read may have left it open, so
    // it is closed before its SQL changes.
    query.close();
    // One matching pair among the four numbered column pairs is enough: the 区分 column must hold
    // 1180 and the column beside it 20, 30 or 40. The validity dates tested are those of the
    // partial item row, alias a.
    query.setSql(QStringLiteral(
                     "select count(*) as 件数 from BASIC.サービス項目部分Ｍ a, BASIC.社会資源マスタ b"
                     " where a.社会資源ＣＤ = b.社会資源ＣＤ and a.部分項目ＣＤ = :Item and b.サービス種類ＣＤ = :Kind and")
                 + validIn(QStringLiteral("a."))
                 + QStringLiteral(
                     " and a.桁番号 = 5 and ((a.体制設備区分ⅠＣＤ = 1180 and a.体制設備ⅠＣＤ in (20, 30, 40))"
                     " or (a.体制設備区分ⅡＣＤ = 1180 and a.体制設備ⅡＣＤ in (20, 30, 40))"
                     " or (a.体制設備区分ⅢＣＤ = 1180 and a.体制設備ⅢＣＤ in (20, 30, 40))"
                     " or (a.体制設備区分ⅣＣＤ = 1180 and a.体制設備ⅣＣＤ in (20, 30, 40)))"));
    query.parameter(QStringLiteral("Item")).setText(item);
    query.parameter(QStringLiteral("Kind")).setInteger(kindNumber(kind));
    bindMonth(query, teikyoYM);
    query.open();
    const bool found = !query.eof() && query.field(QStringLiteral("件数")).asInteger() > 0;
    query.close();
    return found;
}

// Walks the master rules of the kind and asks, for each that fits the item, whether the partial
// items hold a matching row. The first hit ends the search, so a line gets at most one message;
// without a hit the message is left untouched. The two queries must be different objects, because
// the rule rows stay open while the counts run.
bool fChkTekiyoJoken(db::Query& ruleQuery, db::Query& countQuery, int teikyoYM, const QString& kind,
                     const QString& item, QString& message)
{
    // A rule that could not be tried is no answer: the statement stops in every mode, as a
    // finding would be dropped unseen when the file is only written.
    const auto closed = [&](const QString& caption, const auto& read) {
        try {
            return read();
        } catch (const db::EngineError& error) {
            // Both queries are closed before the error is passed on, as the count may fail while
            // the rule rows are still open.
            countQuery.close();
            ruleQuery.close();
            throw TReadFailure{error, QStringLiteral("M3025"), caption};
        }
    };
    closed(QStringLiteral("サービス種類摘要条件"), [&] {
        ruleQuery.close();
        ruleQuery.setSql(QStringLiteral("select サービス項目コード, 社会資源ＣＤ, 範囲指定条件, エラー項目, エラー内容"
                                        " from BASIC.サービス種類摘要条件 where サービス種類コード = :Kind and")
                         + validIn(QString()));
        ruleQuery.parameter(QStringLiteral("Kind")).setText(kind);
        bindMonth(ruleQuery, teikyoYM);
        ruleQuery.open();
        return true;
    });
    for (; !ruleQuery.eof(); ruleQuery.next()) {
        const QString ruleItem = textOf(ruleQuery, QStringLiteral("サービス項目コード"));
        // A rule without an item code applies to every item of the kind.
        if (!ruleItem.isEmpty() && ruleItem != item)
            continue;
        // The condition is the master's own SQL over the partial items' columns.
        const QString condition = textOf(ruleQuery, QStringLiteral("範囲指定条件"));
        const qint64 count = closed(QStringLiteral("サービス項目部分Ｍ"), [&] {
            countQuery.close();
            // The rule's condition joins the fixed conditions with "and"; an empty one adds
            // nothing, and the count then depends on resource code, item and validity alone.
            countQuery.setSql(QStringLiteral("select count(*) as 件数 from BASIC.サービス項目部分Ｍ where 社会資源ＣＤ = :SigenCD"
                                             " and 部分項目ＣＤ = :Item and")
                              + validIn(QString()) + (condition.isEmpty() ? QString() : QStringLiteral(" and ") + condition));
            // The resource code comes from the current rule row, so this read too needs ruleQuery
            // to stay on its row.
            countQuery.parameter(QStringLiteral("SigenCD")).setInteger(intOf(ruleQuery, QStringLiteral("社会資源ＣＤ")));
            countQuery.parameter(QStringLiteral("Item")).setText(item);
            bindMonth(countQuery, teikyoYM);
            countQuery.open();
            const qint64 found = countQuery.eof() ? 0 : countQuery.field(QStringLiteral("件数")).asInteger();
            countQuery.close();
            return found;
        });
        if (count > 0) {
            // The message is put together before ruleQuery closes, since both of its parts are
            // read from the current row.
            message = textOf(ruleQuery, QStringLiteral("エラー項目")) + QStringLiteral("の摘要に")
                      + textOf(ruleQuery, QStringLiteral("エラー内容"));
            ruleQuery.close();
            return true;
        }
    }
    ruleQuery.close();
    return false;
}

// Chooses the route by service month and gathers the labels. The fixed table can give several
// labels for one line, the master rules one at most.
QStringList noteFindings(db::Query& lookup, db::Query& ruleQuery, const TNoteLine& line, TNoteFlags& flags)
{
    QStringList labels;
    if (fChkSinTeikyo201804(line.TeikyoYM)) {
        // The master rules carry no flags, so the four codes are tested here. Unlike in the fixed
        // table, a flagged line still goes on to the rules and can get a label as well.
        if (line.Kind == QLatin1String("52")) {
            if (line.Item == QLatin1String("6100") || line.Item == QLatin1String("9100"))
                flags.DesignatedDisease = true;
            if (line.Item == QLatin1String("6000") || line.Item == QLatin1String("9000"))
                flags.EmergencyTreatment = true;
        }
        QString message;
        // Here lookup walks the rule rows and ruleQuery runs the counts, the reverse of what its
        // name suggests.
        if (fChkTekiyoJoken(lookup, ruleQuery, line.TeikyoYM, line.Kind, line.Item, message))
            labels << message;
        return labels;
    }
    const int kind = kindNumber(line.Kind);
    bool aboveMatched = false;
    for (const FixedRule& rule : fixedRules()) {
        if (std::find(rule.Kinds.begin(), rule.Kinds.end(), kind) == rule.Kinds.end())
            continue;
        // Example with kind 52 and item 6501: in 201204 the 退所前 row matches and the else row below
        // it is passed over, giving one label. In 201003 the first row fails on its month, so the
        // else row, valid from 200904, is tried and gives the 退所前後 label.
        if (rule.OrElse && aboveMatched) {
            aboveMatched = false;  // the else rule was not tried: it did not match either
            continue;
        }
        aboveMatched = holds(rule, kind, lookup, line);
        if (!aboveMatched)
            continue;
        // A flag row matches like the others but adds no label.
        if (rule.Flag != 0) {
            setFlag(rule.Flag, flags);
            continue;
        }
        const bool before201504 = rule.LabelBefore201504 && !fChkSinTeikyo201504(line.TeikyoYM);
        labels << QString::fromUtf16(before201504 ? rule.LabelBefore201504 : rule.Label);
    }
    return labels;
}

} // namespace claimfile
