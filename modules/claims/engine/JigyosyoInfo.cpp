#include "modules/claims/engine/JigyosyoInfo.h"

#include "modules/claims/engine/ClaimRows.h"
#include "modules/claims/engine/ClaimRunContext.h"
#include "platform/db/Query.h"
#include "platform/zxcommon/ZXcommon.h"

namespace {

const QString kTable = QStringLiteral("事業所情報");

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
bool readOffice(db::Query& query, int jigyosyoCD, TOfficeMonthValues& office)
{
    query.close();
    query.setSql(QStringLiteral("select J.事業所番号, J.事業所名, J.郵便番号, J.住所１, J.住所２, J.ＴＥＬ"
                                " from BASIC.事業所マスタ J where J.事業所ＣＤ = :JigyosyoCD"));
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
    query.open();
    office.Found = !query.eof();
    if (office.Found) {
        office.No = query.field(QStringLiteral("事業所番号")).asText();
        office.Name = query.field(QStringLiteral("事業所名")).asText();
        office.PostalCode = query.field(QStringLiteral("郵便番号")).asText();
        office.Address1 = query.field(QStringLiteral("住所１")).asText();
        office.Address2 = query.field(QStringLiteral("住所２")).asText();
        office.Tel = query.field(QStringLiteral("ＴＥＬ")).asText();
    }
    query.close();
    return office.Found;
}

// The office's care-plan unit price of the month: the price row of resource 600 of the
// newest structure row of the office that has one (an office keeps structure rows of several
// classes, and the newest of them need not be priced for care plans). Both writers of the
// office row store this value, so that the row is the same whichever of them wrote it last.
void readCarePlanPrice(db::Query& query, int jigyosyoCD, int teikyoYM, TOfficeMonthValues& office)
{
    query.close();
    query.setSql(QStringLiteral("select T.単価分子 from BASIC.M事業所体制設備 J, BASIC.社会資源別単価マスタ T"
                                " where J.体制設備区分ＣＤ = T.体制設備区分ＣＤ and J.体制設備ＣＤ = T.体制設備ＣＤ"
                                " and J.事業所ＣＤ = :JigyosyoCD and T.社会資源ＣＤ = 600")
                 + validInMonth(QStringLiteral("J.")) + validInMonth(QStringLiteral("T."))
                 + QStringLiteral(" order by J.適用開始日 desc, T.適用開始日 desc"));
    query.parameter(QStringLiteral("JigyosyoCD")).setInteger(jigyosyoCD);
    bindMonth(query, teikyoYM);
    query.open();
    const bool found = !query.eof();
    office.TankaNumber = found ? static_cast<int>(query.field(QStringLiteral("単価分子")).asInteger()) : 0;
    office.Tanka = claims::integerMinusOneNull(found ? query.field(QStringLiteral("単価分子")).asText() : QString());
    query.close();
}

// The office's values of the month into office, from the run when it read them already.
// Each read runs through step(label, work), which gives false when the work failed. Without
// a master row the price is left unread (and nothing kept) unless withoutOffice asks for it.
template <class Step>
bool officeOfMonth(db::Query& query, int teikyoYM, int jigyosyoCD, TClaimRunContext* run, bool withoutOffice,
                   TOfficeMonthValues& office, Step&& step)
{
    const TClaimRunContext::MonthOffice key{teikyoYM, jigyosyoCD};
    if (run != nullptr) {
        if (const TOfficeMonthValues* known = run->Offices.Find(key)) {
            office = *known;
            return true;
        }
    }
    if (!step(QStringLiteral("事業所マスタ"), [&] { readOffice(query, jigyosyoCD, office); }))
        return false;
    if (!office.Found && !withoutOffice)
        return true;
    if (!step(QStringLiteral("M事業所体制設備・社会資源別単価マスタ"),
              [&] { readCarePlanPrice(query, jigyosyoCD, teikyoYM, office); }))
        return false;
    if (run != nullptr)
        run->Offices.Keep(key, office);
    return true;
}

void writeOfficeRow(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD, bool shortStay,
                    const TOfficeMonthValues& office)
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
        .set(QStringLiteral("点数単価"), office.Tanka)
        .insertInto(query, claims::receiptTable(kTable, shortStay));
}

// What the run keeps of an office row it wrote.
TOfficeRowWritten writtenRow(const TOfficeMonthValues& office)
{
    return TOfficeRowWritten{office.No, office.Tanka, office.Name, office.PostalCode, office.Address1, office.Address2,
                             office.Tel};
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

// Writes the office row afresh (deleting the old one first), unless the run wrote it already:
// the values of the month are the same for every writer, so a second write changes nothing.
void replaceOfficeRow(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD, bool shortStay,
                      const TOfficeMonthValues& office, TClaimRunContext* run)
{
    const TClaimRunContext::OfficeRowKey key{skNengetsu, teikyoYM, jigyosyoCD, shortStay};
    if (run != nullptr && run->OfficeRows.Find(key) != nullptr)
        return;
    deleteOfficeRow(query, skNengetsu, teikyoYM, jigyosyoCD, shortStay);
    writeOfficeRow(query, skNengetsu, teikyoYM, jigyosyoCD, shortStay, office);
    if (run != nullptr)
        run->OfficeRows.Keep(key, writtenRow(office));
}

} // namespace

bool fSaveJigyosyoInfo(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD, bool shortStay,
                       TClaimRunContext* run)
{
    // A code below 1 (a claim without a care-plan office, a slip line without a service
    // office) names no office: there is no row to write for it.
    if (jigyosyoCD < 1)
        return true;
    return claims::writeStep(QStringLiteral("M3025"), claims::claimCalcCaption(), kTable, [&] {
        TOfficeMonthValues office;
        officeOfMonth(query, teikyoYM, jigyosyoCD, run, true, office, [](const QString&, const auto& work) {
            work();
            return true;
        });
        replaceOfficeRow(query, skNengetsu, teikyoYM, jigyosyoCD, shortStay, office, run);
    });
}

bool TJigyosyoInfo::Load(db::Query& query, int teikyoYM, int sigenCD, int jigyosyoCD, TClaimRunContext* run)
{
    const auto step = [](const QString& label, const auto& work) {
        return claims::writeStep(QStringLiteral("M3006"), QString(), label, work);
    };
    TOfficeMonthValues office;
    if (!officeOfMonth(query, teikyoYM, jigyosyoCD, run, false, office, step))
        return false;
    if (!office.Found)
        return false;

    const TClaimRunContext::MonthResourceOffice areaKey{teikyoYM, sigenCD, jigyosyoCD};
    const bool* knownArea = run != nullptr ? run->SpecialAreas.Find(areaKey) : nullptr;
    bool tokubetuTiiki = knownArea != nullptr && *knownArea;
    if (knownArea == nullptr) {
        if (!step(QStringLiteral("サービス機関・MSVC機関体制設備"), [&] {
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
        if (run != nullptr)
            run->SpecialAreas.Keep(areaKey, tokubetuTiiki);
    }

    JigyosyoNo = office.No;
    Name = office.Name;
    PostalCode = office.PostalCode;
    Address1 = office.Address1;
    Address2 = office.Address2;
    Tel = office.Tel;
    Tanka = office.TankaNumber;
    StoredTanka = office.Tanka;
    TokubetuTiiki = tokubetuTiiki;
    Loaded = true;
    return true;
}

bool TJigyosyoInfo::Delete(db::Query& query, int skNengetsu, int teikyoYM, int jigyosyoCD, bool shortStay,
                           TClaimRunContext* run)
{
    return claims::writeStep(QStringLiteral("M3014"), QString(), kTable, [&] {
        deleteOfficeRow(query, skNengetsu, teikyoYM, jigyosyoCD, shortStay);
        if (run != nullptr)
            run->OfficeRows.Forget({skNengetsu, teikyoYM, jigyosyoCD, shortStay});
    });
}

bool TJigyosyoInfo::Insert(db::Query& query, bool deleteFirst, bool shortStay, int jigyosyoCD, int teikyoYM,
                           int skNengetsu, TClaimRunContext* run)
{
    const TClaimRunContext::OfficeRowKey key{skNengetsu, teikyoYM, jigyosyoCD, shortStay};
    // A row the run wrote holds these values already.
    if (deleteFirst && run != nullptr && run->OfficeRows.Find(key) != nullptr)
        return true;
    if (deleteFirst && !Delete(query, skNengetsu, teikyoYM, jigyosyoCD, shortStay))
        return false;
    TOfficeMonthValues office;
    office.Found = Loaded;
    office.No = JigyosyoNo;
    office.Name = Name;
    office.PostalCode = PostalCode;
    office.Address1 = Address1;
    office.Address2 = Address2;
    office.Tel = Tel;
    office.Tanka = StoredTanka;
    return claims::writeStep(QStringLiteral("M3008"), QString(), kTable, [&] {
        writeOfficeRow(query, skNengetsu, teikyoYM, jigyosyoCD, shortStay, office);
        if (run != nullptr)
            run->OfficeRows.Keep(key, writtenRow(office));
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
