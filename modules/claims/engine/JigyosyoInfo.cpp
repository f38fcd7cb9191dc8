#include "modules/claims/engine/JigyosyoInfo.h"

#include "modules/claims/engine/ClaimRows.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

namespace {

const QString kTable = QStringLiteral("事業所情報");

// The office's master texts; all empty when the office is unknown.
struct OfficeTexts {
    QString No, Name, PostalCode, Address1, Address2, Tel;
};

rtl::TDateTime firstDayOf(int yyyymm)
{
    return rtl::encodeDate(yyyymm / 100, yyyymm % 100, 1);
}

void bindMonth(db::Query& query, int teikyoYM)
{
    const rtl::TDateTime first = firstDayOf(teikyoYM);
    query.parameter(QStringLiteral("Hajime")).setDateTime(first);
    query.parameter(QStringLiteral("Owari")).setDateTime(rtl::lastDayOfMonth(first));
}

// " and <alias>適用開始日 <= :Owari and (<alias>適用終了日 is null or ... >= :Hajime)".
QString validInMonth(const QString& alias = {})
{
    return QStringLiteral(" and %1適用開始日 <= :Owari and (%1適用終了日 is null or %1適用終了日 >= :Hajime)").arg(alias);
}

// Reads the master row; false when the office has none.
bool readOffice(db::Query& query, int jigyosyoCD, OfficeTexts& office)
{
    query.close();
    query.setSql(QStringLiteral("select J.事業所番号, J.事業所名, J.郵便番号, J.住所１, J.住所２, J.ＴＥＬ"
                                " from BASIC.事業所マスタ J where J.事業所ＣＤ = :JigyosyoCD"));
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
    query.open();
    const bool found = !query.eof();
    if (found) {
        office.No = query.field(QStringLiteral("事業所番号")).asText();
        office.Name = query.field(QStringLiteral("事業所名")).asText();
        office.PostalCode = query.field(QStringLiteral("郵便番号")).asText();
        office.Address1 = query.field(QStringLiteral("住所１")).asText();
        office.Address2 = query.field(QStringLiteral("住所２")).asText();
        office.Tel = query.field(QStringLiteral("ＴＥＬ")).asText();
    }
    query.close();
    return found;
}

void writeOfficeRow(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD, bool shortStay,
                    const OfficeTexts& office, db::Value tanka)
{
    claims::ClaimRow()
        .integer(QStringLiteral("請求年月"), skNengetsu)
        .integer(QStringLiteral("サービス提供年月"), teikyoYM)
        .integer(QStringLiteral("事業所ＣＤ"), jigyosyoCD)
        .text(QStringLiteral("事業所番号"), office.No)
        .text(QStringLiteral("事業所名称"), office.Name)
        .text(QStringLiteral("郵便番号"), office.PostalCode)
        .text(QStringLiteral("住所１"), office.Address1)
        .text(QStringLiteral("住所２"), office.Address2)
        .text(QStringLiteral("連絡先"), office.Tel)
        .set(QStringLiteral("点数単価"), std::move(tanka))
        .insertInto(query, claims::receiptTable(kTable, shortStay));
}

void deleteOfficeRow(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD, bool shortStay)
{
    query.close();
    query.setSql(QStringLiteral("delete from ") + claims::receiptTable(kTable, shortStay)
                 + QStringLiteral(" where 請求年月 = :SkNengetsu and サービス提供年月 = :TeikyoYM"
                                  " and 事業所ＣＤ = :JigyosyoCD"));
    query.parameter(QStringLiteral("SkNengetsu")).setInteger(skNengetsu);
    query.parameter(QStringLiteral("TeikyoYM")).setInteger(teikyoYM);
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
    query.execute();
}

} // namespace

bool fSaveJigyosyoInfo(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD, bool shortStay)
{
    return claims::writeStep(QStringLiteral("M3025"), claims::claimCalcCaption(), kTable, [&] {
        OfficeTexts office;
        readOffice(query, jigyosyoCD, office);

        qint64 taiseiKbn = 0;
        qint64 taiseiCD = 0;
        query.close();
        query.setSql(QStringLiteral("select 体制設備区分ＣＤ, 体制設備ＣＤ from BASIC.M事業所体制設備"
                                    " where 事業所ＣＤ = :JigyosyoCD")
                     + validInMonth() + QStringLiteral(" order by 適用開始日 desc"));
        query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
        bindMonth(query, teikyoYM);
        query.open();
        if (!query.eof()) {
            taiseiKbn = query.field(QStringLiteral("体制設備区分ＣＤ")).asInteger();
            taiseiCD = query.field(QStringLiteral("体制設備ＣＤ")).asInteger();
        }

        query.close();
        query.setSql(QStringLiteral("select 単価分子 from BASIC.社会資源別単価マスタ where 社会資源ＣＤ = 600"
                                    " and 体制設備区分ＣＤ = :TaiseiKbn and 体制設備ＣＤ = :TaiseiCD")
                     + validInMonth() + QStringLiteral(" order by 適用開始日 desc"));
        query.parameter(QStringLiteral("TaiseiKbn")).setInteger(taiseiKbn);
        query.parameter(QStringLiteral("TaiseiCD")).setInteger(taiseiCD);
        bindMonth(query, teikyoYM);
        query.open();
        const QString tanka = query.eof() ? QString() : query.field(QStringLiteral("単価分子")).asText();
        query.close();

        deleteOfficeRow(query, skNengetsu, teikyoYM, jigyosyoCD, shortStay);
        writeOfficeRow(query, skNengetsu, teikyoYM, jigyosyoCD, shortStay, office, claims::integerMinusOneNull(tanka));
    });
}

bool TJigyosyoInfo::Load(db::Query& query, int teikyoYM, int sigenCD, int jigyosyoCD)
{
    OfficeTexts office;
    bool found = false;
    if (!claims::writeStep(QStringLiteral("M3006"), QString(), QStringLiteral("事業所マスタ"),
                           [&] { found = readOffice(query, jigyosyoCD, office); }))
        return false;
    if (!found)
        return false;

    int tanka = 0;
    if (!claims::writeStep(QStringLiteral("M3006"), QString(), QStringLiteral("M事業所体制設備・社会資源別単価マスタ"), [&] {
            query.close();
            query.setSql(QStringLiteral("select T.単価分子 from BASIC.M事業所体制設備 J, BASIC.社会資源別単価マスタ T"
                                        " where J.体制設備区分ＣＤ = T.体制設備区分ＣＤ and J.体制設備ＣＤ = T.体制設備ＣＤ"
                                        " and J.事業所ＣＤ = :JigyosyoCD and T.社会資源ＣＤ = 600")
                         + validInMonth(QStringLiteral("J.")) + validInMonth(QStringLiteral("T."))
                         + QStringLiteral(" order by J.適用開始日 desc, T.適用開始日 desc"));
            query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
            bindMonth(query, teikyoYM);
            query.open();
            if (!query.eof())
                tanka = static_cast<int>(query.field(QStringLiteral("単価分子")).asInteger());
            query.close();
        }))
        return false;

    bool tokubetuTiiki = false;
    if (!claims::writeStep(QStringLiteral("M3006"), QString(), QStringLiteral("サービス機関・MSVC機関体制設備"), [&] {
            query.close();
            query.setSql(QStringLiteral("select V.体制設備ＣＤ from BASIC.サービス機関 S, BASIC.MSVC機関体制設備VIEW V"
                                        " where S.サービス機関ＣＤ = V.サービス機関ＣＤ and S.事業所ＣＤ = :JigyosyoCD"
                                        " and S.社会資源ＣＤ = :SigenCD and V.体制設備区分ＣＤ = 20")
                         + validInMonth(QStringLiteral("V.")) + QStringLiteral(" order by V.適用開始日 desc"));
            query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
            query.parameter(QStringLiteral("SigenCD")).setInteger(sigenCD);
            bindMonth(query, teikyoYM);
            query.open();
            tokubetuTiiki = !query.eof() && query.field(QStringLiteral("体制設備ＣＤ")).asInteger() == 20;
            query.close();
        }))
        return false;

    JigyosyoNo = office.No;
    Name = office.Name;
    PostalCode = office.PostalCode;
    Address1 = office.Address1;
    Address2 = office.Address2;
    Tel = office.Tel;
    Tanka = tanka;
    TokubetuTiiki = tokubetuTiiki;
    Loaded = true;
    return true;
}

bool TJigyosyoInfo::Delete(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD, bool shortStay)
{
    return claims::writeStep(QStringLiteral("M3014"), QString(), kTable,
                             [&] { deleteOfficeRow(query, skNengetsu, teikyoYM, jigyosyoCD, shortStay); });
}

bool TJigyosyoInfo::Insert(db::Query& query, bool deleteFirst, bool shortStay, int jigyosyoCD, int teikyoYM,
                           int skNengetsu)
{
    if (deleteFirst && !Delete(query, skNengetsu, teikyoYM, jigyosyoCD, shortStay))
        return false;
    const OfficeTexts office{JigyosyoNo, Name, PostalCode, Address1, Address2, Tel};
    return claims::writeStep(QStringLiteral("M3008"), QString(), kTable, [&] {
        writeOfficeRow(query, skNengetsu, teikyoYM, jigyosyoCD, shortStay, office, db::Value::integer(Tanka));
    });
}

bool TJigyosyoInfo::GetNoAddress(db::Query& query, int teikyoYM, int sigenCD, int jigyosyoCD, QString& jigyosyoNo,
                                 QString& address)
{
    if (!Loaded && !Load(query, teikyoYM, sigenCD, jigyosyoCD))
        return false;
    jigyosyoNo = JigyosyoNo;
    address = Address1 + Address2;
    return true;
}
