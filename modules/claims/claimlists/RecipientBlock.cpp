/*
 * Draws the opening columns of a list line and builds the SQL text that reads them. drawHeadings
 * and fill share one set of column constants, so a caption and its cells move together. fill takes
 * its prepared texts from RecipientTexts::of and adds the care level, sex and dates itself. The
 * SQL helpers return fragments a list's query strings together: tables, conditions, then the
 * optional service type parts, whose value bindServiceType sets once the statement is in place.
 */
#include "modules/claims/claimlists/RecipientBlock.h"

#include "modules/claims/claimlists/ListCells.h"
#include "modules/claims/claimlists/RecipientCells.h"
#include "modules/claims/documents/StatementListFrame.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

namespace claimlists {

using claimdocuments::ListBand;

namespace {

// Columns in mm from the page's left edge; the short block moves the care level left.
constexpr ListColumn kKbn{8, 11};
// Each column starts where the one before it ends (8 + 11 = 19, 19 + 11 = 30, up to 159 + 14 =
// 173), so a changed width shifts every left edge after it.
constexpr ListColumn kKekka{19, 11};
constexpr ListColumn kNengetu{30, 13};
constexpr ListColumn kHokenNum{43, 13};
constexpr ListColumn kHiHokensya{56, 18};
constexpr ListColumn kName{74, 34};
constexpr ListColumn kSex{108, 10};
constexpr ListColumn kBirthday{118, 14};
constexpr ListColumn kYokaigoFull{132, 13};
constexpr ListColumn kNStart{145, 14};
constexpr ListColumn kNEnd{159, 14};
// Takes the place of the sex column at 108, right after the name, since the short block leaves out
// everything between.
constexpr ListColumn kYokaigoShort{108, 13};

// Points to millimetres: 72 points make an inch of 25.4 mm.
constexpr qreal kCharWidth = kCellPoints * 25.4 / 72;  // a full-width character

// A heading of two lines in the column's full height.
void heading2(ListBand& band, const ListColumn& column, qreal height, const QString& upper, const QString& lower)
{
    heading(band, QString(), column, 0, height / 2, upper);
    heading(band, QString(), column, height / 2, height / 2, lower);
}

}  // namespace

void RecipientBlock::drawHeadings(ListBand& band, qreal height) const
{
    heading2(band, kKbn, height, QStringLiteral("請求"), QStringLiteral("区分"));
    heading2(band, kKekka, height, QStringLiteral("請求"), QStringLiteral("状況"));
    heading2(band, kNengetu, height, QStringLiteral("サービス"), QStringLiteral("提供年月"));
    heading2(band, kHokenNum, height, QStringLiteral("保険者"), QStringLiteral("番号"));
    heading2(band, kHiHokensya, height, QStringLiteral("被保険者"), QStringLiteral("番号"));
    heading2(band, kName, height, QStringLiteral("利用者ＩＤ"), QStringLiteral("利用者名"));
    if (m_kind == Kind::Short) {
        // The short block ends here; the columns below would overlap its care level, which covers
        // 108 to 121.
        heading2(band, kYokaigoShort, height, QStringLiteral("要介護"), QStringLiteral("認定区分"));
        return;
    }
    heading(band, QString(), kSex, 0, height, QStringLiteral("性別"));
    heading(band, QString(), kBirthday, 0, height, QStringLiteral("生年月日"));
    heading2(band, kYokaigoFull, height, QStringLiteral("要介護"), QStringLiteral("認定区分"));
    // One caption spans both date columns, 145 to 173, in the upper half; the rule below it and
    // the two captions in the lower half split it into start and end.
    band.text(QString(), kNStart.left, 0, kNStart.width + kNEnd.width, height / 2, QStringLiteral("要介護認定有効期間"),
              kHeadingPoints, Qt::AlignCenter);
    band.rule(kNStart.left, height / 2, kNEnd.left + kNEnd.width, height / 2);
    heading(band, QString(), kNStart, height / 2, height / 2, QStringLiteral("開始年月日"));
    heading(band, QString(), kNEnd, height / 2, height / 2, QStringLiteral("終了年月日"));
}

void RecipientBlock::fill(ListBand& band, qreal height, const db::Query& row)
{
    const auto text = [&](const char* column) { return row.field(QString::fromUtf8(column)).asText(); };
    const RecipientTexts texts = RecipientTexts::of(row);
    cellOf(band, "qrlSeikyuKbn", kKbn, 0, height, texts.seikyuKbn);
    cellOf(band, "qrlSeikyuKekka", kKekka, 0, height, texts.seikyuKekka);
    cellOf(band, "qrlNengetu", kNengetu, 0, height, texts.nengetu);
    cellOf(band, "qrlHokenNum", kHokenNum, 0, height, texts.hokenNum);
    cellOf(band, "qrlHiHokensya", kHiHokensya, 0, height, texts.hiHokensya);
    // The ID over the name, with the honorific fixed at the cell's right.
    cellOf(band, "qrlID", kName, 0, height / 2, texts.id, Qt::AlignLeft | Qt::AlignVCenter);
    // The name gives up one character's width plus 1 mm, so a long name cannot run under the
    // honorific.
    cellOf(band, "qrlName", {kName.left, kName.width - kCharWidth - 1}, height / 2, height / 2, texts.name,
           Qt::AlignLeft | Qt::AlignVCenter);
    // Starts exactly where the name cell ends and stops 0.5 mm short of the column's right edge at
    // 108.
    band.text(QString(), kName.left + kName.width - kCharWidth - 1, height / 2, kCharWidth + 0.5, height / 2,
              QStringLiteral("様"), kCellPoints, Qt::AlignCenter);
    // Read ahead of the branch because both kinds print it. recipientColumns does not select this
    // column, so the list's query has to add it.
    const QString careLevel =
        m_careLevels.name(row.field(QStringLiteral("要介護状態区分コード")).asInteger());
    if (m_kind == Kind::Short) {
        cellOf(band, "qrlYokaigo", kYokaigoShort, 0, height, careLevel);
        return;
    }
    const QString sex = text("性別");
    // Code 1 gives choice 0, code 2 gives choice 1, and anything else, a blank included, gives -1
    // for neither.
    markedChoice(band, kSex, height, QStringLiteral("男"), QStringLiteral("女"),
                 sex == u'1'   ? 0
                 : sex == u'2' ? 1
                               : -1,
                 QStringLiteral("qrlMan"), QStringLiteral("qrlWoman"));
    dateCellOf(band, "qrlBirthday", kBirthday, 0, height, row, "生年月日");
    cellOf(band, "qrlYokaigo", kYokaigoFull, 0, height, careLevel);
    dateCellOf(band, "qrlNStart", kNStart, 0, height, row, "認定有効期間開始");
    dateCellOf(band, "qrlNEnd", kNEnd, 0, height, row, "認定有効期間終了");
}

QString recipientColumns(bool withFormerMeasure)
{
    // Ends without a comma, so a query appends its own columns with a leading one; the optional
    // column brings its own separator.
    return QStringLiteral("H.市町村名, S.請求区分, S.請求状況, S.取下有無, S.確定日付, R.サービス提供年月, R.ＩＤ番号,"
                          " R.被保険者番号, R.保険者番号, R.ＩＤ番号, R.氏名, R.性別, R.生年月日, ")
           + (withFormerMeasure ? QStringLiteral("R.旧措置入所者特例CD, ") : QString())
           + QStringLiteral("R.認定有効期間開始, R.認定有効期間終了");
}

QString recipientTables()
{
    return QStringLiteral("RECEIPT.利用者情報 R, RECEIPT.利用者請求情報 S, BASIC.市町村マスタ H");
}

QString claimKeyJoin(const QString& alias, bool outer, const QString& from)
{
    // The mark has to stand on all seven terms: one term without it would drop the rows that have
    // no partner, as an inner join does. For S, outer, a term reads "R.請求年月 = S.請求年月(+)".
    const QString plus = outer ? QStringLiteral("(+)") : QString();
    QStringList terms;
    for (const char* key :
         {"請求年月", "サービス提供年月", "事業所ＣＤ", "市町村ＣＤ", "ＩＤ番号", "被保険者番号", "様式ＣＤ"})
        terms << QStringLiteral("%4.%1 = %2.%1%3").arg(QString::fromUtf8(key), alias, plus, from);
    return terms.join(QStringLiteral(" and "));
}

QString recipientConditions(const QString& stateCondition)
{
    // The caller binds :SeikyuYM, :JigyosyoCD and :YosikiCD. stateCondition is set straight behind
    // the join, so it is either empty or starts with its own " and ".
    return QStringLiteral("R.請求年月 = :SeikyuYM and R.事業所ＣＤ = :JigyosyoCD and R.様式ＣＤ = :YosikiCD and ")
           + claimKeyJoin(QStringLiteral("S"), false) + stateCondition
           + QStringLiteral(" and R.市町村ＣＤ = H.市町村ＣＤ");
}

QString serviceTypeTable(const QString& syuruiCD)
{
    // The leading comma lets it follow recipientTables(). Give serviceTypeCondition the same code:
    // the table without its condition would multiply the rows, and the condition without the table
    // names an unknown SY.
    return syuruiCD.isEmpty() ? QString() : QStringLiteral(", RECEIPT.集計情報 SY");
}

QString serviceTypeCondition(const QString& syuruiCD)
{
    if (syuruiCD.isEmpty())
        return {};
    return QStringLiteral(" and ") + claimKeyJoin(QStringLiteral("SY"), false)
           + QStringLiteral(" and SY.適用順位 = 1 and SY.サービス種類コード = :SyuruiCD");
}

void bindServiceType(db::Query& query, const QString& syuruiCD)
{
    // A list without a service type has no such parameter, so callers can call this for either
    // statement, after the SQL is set.
    if (query.parameterNames().contains(QStringLiteral("SyuruiCD")))
        query.parameter(QStringLiteral("SyuruiCD")).setText(syuruiCD);
}

}  // namespace claimlists
