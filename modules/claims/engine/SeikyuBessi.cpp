/*
 * Builds the annex of a benefit claim for one office and service month, and stores its rows where
 * a confirmed claim exists. fMakeSeikyuBessi reads the office's class and area, then turns each
 * institution with a known resource into a line, shortening master codes to the annex's digits.
 * fSaveSeikyuBessi takes such lines one by one, deletes the stored rows of the line's type and
 * inserts the new row only after finding a confirmed claim. The queries belong to the caller and
 * are reused from step to step, so each step closes what it finds open before setting its own SQL.
 */
#include "modules/claims/engine/SeikyuBessi.h"

#include "modules/claims/engine/ClaimRows.h"
#include "platform/db/Query.h"

#include <memory>
#include <optional>

namespace {

// The name stands without its schema because it also labels the write steps; the insert puts the
// schema in front.
const QString kTable = QStringLiteral("介護給付費請求書別紙");

// The annex row a social resource gives: its service type and where its classes come from.
struct ResourceRow {
    int sigenCD;
    const char* serviceType;
    bool sisetuKbn;   // 施設等区分 from 施設等区分ＣＤ
    bool jininHaiti;  // 人員配置区分 from 人員配置区分ＣＤ
};

// An institution whose resource is absent here gives no annex line. The flags decide which classes
// are read: 330 takes both for type 22, 510 only 人員配置区分 for type 52, and 100 neither.
constexpr ResourceRow kResourceRows[] = {
    {100, "11", false, false}, {110, "12", false, false}, {130, "13", true, false}, {150, "17", false, false},
    {300, "15", true, false},  {310, "16", true, false},  {320, "21", true, true},  {330, "22", true, true},
    {340, "23", true, true},   {400, "32", true, false},  {410, "33", true, false}, {500, "51", true, true},
    {510, "52", false, true},  {520, "53", true, true},   {600, "43", false, false},
};

// The result points into the constant table, so nobody has to free it; nullptr tells the caller to
// pass over the institution.
const ResourceRow* resourceRow(qint64 sigenCD)
{
    for (const ResourceRow& row : kResourceRows)
        if (row.sigenCD == sigenCD)
            return &row;
    return nullptr;
}

// The structure item of a structure class; nullptr for a class the annex does not show.
QString* structureItem(THknRepGaitoTaisei& t, qint64 taiseiKbn)
{
    // Several classes share one item: 110, 120, 130 and 170 lead to KijunFusoku, 150 and 200 to
    // YakanKinmu. As readStructure assigns in order of start date, the latest of the sharing
    // classes wins, whichever it is.
    switch (taiseiKbn) {
    case 20: return &t.TokubetuTiiki;
    case 30: return &t.KinkyuHomonKango;
    case 40: return &t.TokubetuKanri;
    case 50: return &t.KinoKunren;
    case 60: return &t.SyokujiTeikyo;
    case 70: return &t.Nyuyoku;
    case 80: return &t.TokubetuNyuyoku;
    case 90: return &t.Sogei;
    case 100: return &t.Rehabiri;
    case 110:
    case 120:
    case 130:
    case 170: return &t.KijunFusoku;
    case 140: return &t.JokinIsi;
    case 150:
    case 200: return &t.YakanKinmu;
    case 180: return &t.IsiHaiti;
    case 190: return &t.Seisinka;
    case 210: return &t.TihoSenmon;
    case 220: return &t.SyokujiKanri;
    case 230: return &t.Further1;  // 特別食提供有無
    default: return nullptr;
    }
}

rtl::TDateTime firstDayOf(int yyyymm)
{
    // Division and remainder split 201204 into 2012 and 4.
    return rtl::encodeDate(yyyymm / 100, yyyymm % 100, 1);
}

// Sets the two parameters that the text of validInMonth refers to, so the two belong together in a
// statement. For 201204 they are 1 and 30 April 2012.
void bindMonth(db::Query& query, int teikyoYM)
{
    query.parameter(QStringLiteral("Hajime")).setDateTime(firstDayOf(teikyoYM));
    query.parameter(QStringLiteral("Owari")).setDateTime(rtl::lastDayOfMonth(firstDayOf(teikyoYM)));
}

// Keeps a row whose validity overlaps the month by even one day; a null end means it is still
// open. For April 2012 a row starting on the 30th counts, and one that ended on 31 March does not.
// The text begins with "and", so it must follow another condition.
QString validInMonth(const QString& alias = {})
{
    return QStringLiteral(" and %1適用開始日 <= :Owari and (%1適用終了日 is null or %1適用終了日 >= :Hajime)").arg(alias);
}

// The steps return nothing, so a failure can reach the wrapper only as an exception. The label
// tells which read was running.
template <class Step>
bool readStep(const QString& label, Step&& step)
{
    return claims::writeStep(QStringLiteral("M3025"), claims::claimCalcCaption(), label, std::forward<Step>(step));
}

// The structure items of one organisation valid in the month, later starts overwriting
// earlier ones.
void readStructure(db::Query& query, qint64 kikanCD, int teikyoYM, THknRepTeikyoServiceBetuMeisai& row)
{
    query.close();
    query.setSql(QStringLiteral("select 体制設備区分ＣＤ, 体制設備ＣＤ from BASIC.MSVC機関体制設備VIEW"
                                " where サービス機関ＣＤ = :KikanCD")
                 + validInMonth() + QStringLiteral(" order by 適用開始日"));
    query.parameter(QStringLiteral("KikanCD")).setInteger(kikanCD);
    bindMonth(query, teikyoYM);
    query.open();
    // Each row assigns its item even when its code converts to empty text, so a later row with
    // code 70 blanks the "2" that an earlier row left.
    for (; !query.eof(); query.next()) {
        const qint64 kbn = query.field(QStringLiteral("体制設備区分ＣＤ")).asInteger();
        QString* item = structureItem(row.GaitoTaisei, kbn);
        if (!item)
            continue;
        // YakanKinmu is blanked for type 22 with 施設等区分 1 and for type 52. The test reads
        // ServiceSyurui and SisetuKbn from the line, so the caller must fill both before calling.
        const bool cleared = (kbn == 150 || kbn == 200)
                             && ((row.ServiceSyurui == QLatin1String("22") && row.SisetuKbn == QLatin1String("1"))
                                 || row.ServiceSyurui == QLatin1String("52"));
        *item = cleared ? QString() : fTaiseiCdConv(query.field(QStringLiteral("体制設備ＣＤ")).asInteger());
    }
    query.close();
}

} // namespace

QString fTaiseiCdConv(qint64 masterCode)
{
    // Code 10 gives "1" and 60 gives "6". Values such as 0, 15 or 70 have no digit here and give
    // empty text.
    if (masterCode >= 10 && masterCode <= 60 && masterCode % 10 == 0)
        return QString::number(masterCode / 10);
    return {};
}

// Lines are appended and never cleared, so hand in an annex without any: lines left from before
// would stay and would also keep a type 32 line out. After a false result the annex may be partly
// filled.
bool fMakeSeikyuBessi(db::Query& query1, db::Query& query2, int jigyosyoCD, int teikyoYM,
                      THknRepKaigoKyuhuhiSeikyuBessi& annex)
{
    if (!readStep(QStringLiteral("事業所マスタ"), [&] {
            query1.close();
            query1.setSql(QStringLiteral("select 事業所区分ＣＤ from BASIC.事業所マスタ where 事業所ＣＤ = :JigyosyoCD"));
            query1.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
            query1.open();
            annex.JigyosyoKbn = query1.eof() ? QString() : query1.field(QStringLiteral("事業所区分ＣＤ")).asText();
            query1.close();
        }))
        return false;

    if (!readStep(QStringLiteral("事業所体制設備"), [&] {
            query1.close();
            query1.setSql(QStringLiteral("select 体制設備ＣＤ from BASIC.M事業所体制設備 where 事業所ＣＤ = :JigyosyoCD")
                          + validInMonth() + QStringLiteral(" order by 適用開始日 desc"));
            query1.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
            bindMonth(query1, teikyoYM);
            query1.open();
            // Only the first row is read, so the descending order makes it the one with the latest
            // start. readStructure reaches the same end by sorting upwards and overwriting.
            annex.TiikiKbn = query1.eof() ? QString() : fTaiseiCdConv(query1.field(QStringLiteral("体制設備ＣＤ")).asInteger());
            query1.close();
        }))
        return false;

    std::unique_ptr<THknRepTeikyoServiceBetuMeisai> groupHome;
    return readStep(QStringLiteral("MSVC機関体制設備"), [&] {
        query1.close();
        query1.setSql(QStringLiteral("select サービス機関ＣＤ, 社会資源ＣＤ, 施設等区分ＣＤ, 人員配置区分ＣＤ, 生保指定有無"
                                     " from BASIC.サービス機関 where 事業所ＣＤ = :JigyosyoCD order by サービス機関ＣＤ"));
        query1.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
        query1.open();
        // query1 stays open on the institutions for the whole loop while readStructure runs its
        // own statement on query2. The two must be different objects, or the list would be lost at
        // the first institution.
        for (; !query1.eof(); query1.next()) {
            const ResourceRow* kind = resourceRow(query1.field(QStringLiteral("社会資源ＣＤ")).asInteger());
            if (!kind)
                continue;
            auto row = std::make_unique<THknRepTeikyoServiceBetuMeisai>();
            row->ServiceSyurui = QString::fromLatin1(kind->serviceType);
            if (kind->sisetuKbn) {
                qint64 sisetu = query1.field(QStringLiteral("施設等区分ＣＤ")).asInteger();
                // The 20 is added before the conversion, so the upper limit of 60 applies to the
                // sum: 10 becomes 30 and gives "3", while 50 would become 70 and give empty text.
                if (kind->sigenCD == 300 && query1.field(QStringLiteral("人員配置区分ＣＤ")).asInteger() == 10)
                    sisetu += 20;  // raised by 2 in the annex's digits
                row->SisetuKbn = fTaiseiCdConv(sisetu);
            }
            if (kind->jininHaiti)
                row->JininHaiti = fTaiseiCdConv(query1.field(QStringLiteral("人員配置区分ＣＤ")).asInteger());
            row->GaitoTaisei.Further3 = query1.field(QStringLiteral("生保指定有無")).asText();  // 生活保護法指定有無
            readStructure(query2, query1.field(QStringLiteral("サービス機関ＣＤ")).asInteger(), teikyoYM, *row);
            // Type 32 is held back instead of added. Each such institution overwrites the type and
            // classes kept so far, so the one with the highest code remains; its structure items
            // are not carried over.
            if (row->ServiceSyurui == QLatin1String("32")) {
                if (!groupHome)
                    groupHome = std::make_unique<THknRepTeikyoServiceBetuMeisai>();
                groupHome->ServiceSyurui = row->ServiceSyurui;
                groupHome->SisetuKbn = row->SisetuKbn;
                groupHome->JininHaiti = row->JininHaiti;
                continue;
            }
            annex.Lines.push_back(std::move(row));
        }
        query1.close();
        // An office with only resource 400 gets a single line of type 32. If it also has resource
        // 110, the annex holds the type 12 line and no type 32 line.
        if (annex.Lines.empty() && groupHome)
            annex.Lines.push_back(std::move(groupHome));
    });
}

// A claim counts as confirmed when its 確定日付 lies after the zero date. The query is still open on
// return, so the caller closes it. Errors are not caught here, so the call belongs inside a
// guarded step.
bool fChkKakuteiSeikyu(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD, bool shortStay,
                       bool slipForms)
{
    query.close();
    QString sql = QStringLiteral("select * from ") + claims::receiptTable(QStringLiteral("利用者請求情報"), shortStay)
                  + QStringLiteral(" where 請求年月 = :SkNengetsu and 事業所ＣＤ = :JigyosyoCD and 確定日付 > :ZeroDate");
    // The two conditions divide the form numbers between them. Forms 10 to 12 are looked for
    // across the whole claim month; 1 to 9 and 13 upwards must also match the service month.
    sql += slipForms ? QStringLiteral(" and 様式ＣＤ between 10 and 12")
                     : QStringLiteral(" and サービス提供年月 = :TeikyoYM and (様式ＣＤ between 1 and 9 or 様式ＣＤ >= 13)");
    query.setSql(sql);
    query.parameter(QStringLiteral("SkNengetsu")).setInteger(skNengetsu);
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
    query.parameter(QStringLiteral("ZeroDate")).setDateTime(0);
    // The text for forms 10 to 12 has no :TeikyoYM, so the parameter is set only in the other
    // case.
    if (!slipForms)
        query.parameter(QStringLiteral("TeikyoYM")).setInteger(teikyoYM);
    query.open();
    return !query.eof();
}

// A type below 1 widens the delete: 12 removes the office's type 12 rows for the claim and service
// month, 0 removes its rows of every type for them.
bool fDelSeikyuBessi(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD, int serviceSyurui)
{
    return claims::writeStep(QStringLiteral("M3025"), claims::claimCalcCaption(), kTable, [&] {
        query.close();
        QString sql = QStringLiteral("delete from RECEIPT.介護給付費請求書別紙 where 請求年月 = :SkNengetsu"
                                     " and サービス提供年月 = :TeikyoYM and 事業所ＣＤ = :JigyosyoCD");
        if (serviceSyurui >= 1)
            sql += QStringLiteral(" and サービス種類コード = :ServiceSyurui");
        query.setSql(sql);
        query.parameter(QStringLiteral("SkNengetsu")).setInteger(skNengetsu);
        query.parameter(QStringLiteral("TeikyoYM")).setInteger(teikyoYM);
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
        if (serviceSyurui >= 1)
            query.parameter(QStringLiteral("ServiceSyurui")).setText(QString::number(serviceSyurui));
        query.execute();
    });
}

bool fInsSeikyuBessi(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD, const QString& jigyosyoKbn,
                     const QString& tiikiKbn, const THknRepTeikyoServiceBetuMeisai& line)
{
    return claims::writeStep(QStringLiteral("M3025"), claims::claimCalcCaption(), kTable, [&] {
        using claims::integerMinusOneNull;
        const THknRepGaitoTaisei& t = line.GaitoTaisei;
        const bool type23 = line.ServiceSyurui == QLatin1String("23");
        db::Value sisetu = integerMinusOneNull(line.SisetuKbn);
        // Type 23 is stored one lower, so "3" goes in as 2. A null has no number to lower and
        // stays null; the line itself is not changed.
        if (type23 && !sisetu.isNull())
            sisetu = integerMinusOneNull(QString::number(sisetu.integerValue() - 1));
        // The test uses the line's own text, not the lowered number, so it is met by the "3" that
        // is stored as 2. The KijunFusoku code then goes to 平成１０年省令 and 基準省令附則 becomes null; for
        // other lines it is the reverse.
        const bool heisei10 = type23 && line.SisetuKbn == QLatin1String("3");
        // YakanKinmu likewise fills one of two columns: 看護職員勤務条件基準 for types 23 and 53, 夜間勤務条件 for
        // the rest, with null in the other.
        const bool kangoKinmu = type23 || line.ServiceSyurui == QLatin1String("53");
        const db::Value kijun = integerMinusOneNull(t.KijunFusoku);
        const db::Value kinmu = integerMinusOneNull(t.YakanKinmu);
        claims::ClaimRow()
            .integer(QStringLiteral("請求年月"), skNengetsu)
            .integer(QStringLiteral("サービス提供年月"), teikyoYM)
            .integer(QStringLiteral("事業所ＣＤ"), jigyosyoCD)
            .set(QStringLiteral("サービス種類コード"), integerMinusOneNull(line.ServiceSyurui))
            .set(QStringLiteral("事業所区分コード"), integerMinusOneNull(jigyosyoKbn))
            .set(QStringLiteral("地域区分"), integerMinusOneNull(tiikiKbn))
            .set(QStringLiteral("施設等区分"), sisetu)
            .set(QStringLiteral("人員配置区分"), integerMinusOneNull(line.JininHaiti))
            .set(QStringLiteral("特別地域加算有無"), integerMinusOneNull(t.TokubetuTiiki))
            .set(QStringLiteral("緊急訪問看護加算有無"), integerMinusOneNull(t.KinkyuHomonKango))
            .set(QStringLiteral("特別管理体制"), integerMinusOneNull(t.TokubetuKanri))
            .set(QStringLiteral("機能訓練体制有無"), integerMinusOneNull(t.KinoKunren))
            .set(QStringLiteral("食事提供体制有無"), integerMinusOneNull(t.SyokujiTeikyo))
            .set(QStringLiteral("入浴介助加算有無"), integerMinusOneNull(t.Nyuyoku))
            .set(QStringLiteral("特別入浴介助加算有無"), integerMinusOneNull(t.TokubetuNyuyoku))
            .set(QStringLiteral("リハビリ体制有無"), integerMinusOneNull(t.Rehabiri))
            .set(QStringLiteral("基準省令附則"), heisei10 ? db::Value() : kijun)
            .set(QStringLiteral("平成１０年省令"), heisei10 ? kijun : db::Value())
            .set(QStringLiteral("常勤専従医師配置有無"), integerMinusOneNull(t.JokinIsi))
            .set(QStringLiteral("看護職員勤務条件基準"), kangoKinmu ? kinmu : db::Value())
            .set(QStringLiteral("夜間勤務条件"), kangoKinmu ? db::Value() : kinmu)
            .set(QStringLiteral("医師配置"), integerMinusOneNull(t.IsiHaiti))
            .set(QStringLiteral("精神科医師定診有無"), integerMinusOneNull(t.Seisinka))
            .set(QStringLiteral("痴呆専門棟有無"), integerMinusOneNull(t.TihoSenmon))
            .set(QStringLiteral("食事管理状況"), integerMinusOneNull(t.SyokujiKanri))
            .set(QStringLiteral("特別食提供有無"), integerMinusOneNull(t.Further1))
            .set(QStringLiteral("送迎体制"), integerMinusOneNull(t.Sogei))
            .set(QStringLiteral("職員欠員状況"), integerMinusOneNull(t.Further2))
            .set(QStringLiteral("生活保護法指定有無"), integerMinusOneNull(t.Further3))
            .insertInto(query, QStringLiteral("RECEIPT.") + kTable);
    });
}

// Works only from the annex's lines: stored rows of a type that is no longer among them stay, and
// an empty annex changes nothing. It stops at the first failure with the statements for earlier
// lines already run, so undoing them is up to the caller.
bool fSaveSeikyuBessi(db::Query& query, const THknRepKaigoKyuhuhiSeikyuBessi& annex, int skNengetsu, int teikyoYM,
                      int jigyosyoCD)
{
    for (const auto& line : annex.Lines) {
        qint64 type = 0;
        // Text that gives no number counts as 0, and the delete then covers every type.
        if (!claims::integerOfText(line->ServiceSyurui, type))
            type = 0;
        // The delete comes before the confirmation check, so without a confirmed claim the type
        // ends with no row. Where two lines share a type, the second delete removes the first
        // line's row and the last line stands.
        if (!fDelSeikyuBessi(query, skNengetsu, teikyoYM, jigyosyoCD, static_cast<int>(type)))
            return false;
        bool confirmed = false;
        // The check throws on a database error, so it runs inside a step that turns this into
        // false. Closing the query within the step frees it for the insert.
        if (!claims::writeStep(QStringLiteral("M3025"), claims::claimCalcCaption(), kTable, [&] {
                confirmed = fChkKakuteiSeikyu(query, skNengetsu, teikyoYM, jigyosyoCD, false, false);
                query.close();
            }))
            return false;
        if (confirmed && !fInsSeikyuBessi(query, skNengetsu, teikyoYM, jigyosyoCD, annex.JigyosyoKbn, annex.TiikiKbn, *line))
            return false;
    }
    return true;
}
