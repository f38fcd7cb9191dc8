/*
 * Reads the versions of public-expense programmes from a care-insurance and a medical-insurance
 * table, and on the medical side also saves and deletes single versions. Each table has one row
 * reader, so a column is mapped to its field in one place. The list views pick either the newest
 * version of each programme or the versions in force at a given time, and append them to their
 * list. The find methods search that list in memory and send no statement, so they see nothing
 * until a load has filled it.
 */
#include "framework/business/commonmasters/ZBKohiM.h"

#include "framework/business/recipients/RecipientRows.h"
#include "framework/core/ZXRecordGuard.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <QDate>

ZX_REGISTER_CLASS(TZBKohiM, TZXBasic)
ZX_REGISTER_CLASS(TZBKohiMListView, TZXBasic)
ZX_REGISTER_CLASS(TZLIryoKouhiM, TZXBasic)
ZX_REGISTER_CLASS(TZLIryoKouhiListView, TZXBasic)

namespace {

using recipients::RowInsert;
using recipients::Statement;

const QString kCareTable = QStringLiteral("BASIC.公費負担医療等マスタ");
const QString kMedicalTable = QStringLiteral("BASIC.M医療公費");

// Only the exact text "2" is yes; "1" and anything else, such as an empty text, read as no.
bool flagOf(const db::Query& query, const QString& column)
{
    return query.field(column).asText() == QStringLiteral("2");
}

void readCareRow(const db::Query& query, TZBKohiM& kohi)
{
    // The integer column is turned into text because FindKohiM() compares codes as text.
    kohi.KohiCD->SetText(recipients::integerText(query, QStringLiteral("公費負担医療等ＣＤ")));
    recipients::readRange(query, QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), *kohi.TekiyoKikan);
    recipients::readText(query, QStringLiteral("公費負担医療等名称"), *kohi.KohiMeisyo);
    recipients::readNumber(query, QStringLiteral("公費給付率"), *kohi.KohiKyufuritu);
    recipients::readNumber(query, QStringLiteral("優先順位"), *kohi.YusenJuni);
    recipients::readText(query, QStringLiteral("法別番号"), *kohi.HobetuNum);
    recipients::readText(query, QStringLiteral("公費番号"), *kohi.KohiNum);
    // Kept as stored text on this side, whereas readMedicalRow() turns its column of the same name
    // into a true or false value through flagOf().
    recipients::readText(query, QStringLiteral("本人負担額有無"), *kohi.HonninFutanUmu);
    recipients::readNumber(query, QStringLiteral("期間重複チェック"), *kohi.KikanCheck);
    recipients::readText(query, QStringLiteral("公費略称"), *kohi.KohiRyaku);
    kohi.JyogenKanriUm->SetValue(flagOf(query, QStringLiteral("上限管理有無")));
}

// Shared by the single record and the list view, so both fill a version in the same way. A column
// added here also needs its place in SaveToDB(), or a saved version would lose it.
void readMedicalRow(const db::Query& query, TZLIryoKouhiM& kouhi)
{
    recipients::readNumber(query, QStringLiteral("公費負担医療等ID"), *kouhi.KouhiFutanID);
    recipients::readRange(query, QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), *kouhi.TekiyouDate);
    recipients::readText(query, QStringLiteral("公費負担医療等名称"), *kouhi.Meisyou);
    recipients::readNumber(query, QStringLiteral("公費負担率"), *kouhi.Futanritu);
    recipients::readNumber(query, QStringLiteral("優先順位"), *kouhi.YusenJyuni);
    // Law number and programme number are numeric fields here but text fields on the care side, so
    // values of the two sides cannot be compared directly.
    recipients::readNumber(query, QStringLiteral("法別番号"), *kouhi.HoubetuNo);
    recipients::readNumber(query, QStringLiteral("公費番号"), *kouhi.KouhiNo);
    recipients::readText(query, QStringLiteral("公費略称"), *kouhi.KouhiRyakuName);
    kouhi.HonninFutanUmu->SetValue(flagOf(query, QStringLiteral("本人負担額有無")));
    recipients::readText(query, QStringLiteral("公費負担者番号"), *kouhi.KohiFutanNO);
    kouhi.RyoyohiSeikyusakiKbn->SetValue(flagOf(query, QStringLiteral("療養費請求先区分")));
    recipients::readText(query, QStringLiteral("代表法別名称"), *kouhi.DaihyoHobetuName);
    recipients::readNumber(query, QStringLiteral("療養費請求保険者番号"), *kouhi.RyoyohiSeikyuHokensyaNum);
    kouhi.JyogenKanriUm->SetValue(flagOf(query, QStringLiteral("上限管理有無")));
}

// The version's own row: the programme and its start.
Statement byVersion(const QString& sql, const TZLIryoKouhiM& kouhi)
{
    // Any statement text passed in must use exactly the parameter names KouhiFutanID and
    // TekiyoDate. The start date is needed beside the programme because several versions share one
    // programme ID.
    return std::move(Statement(sql)
                         .number(QStringLiteral("KouhiFutanID"), *kouhi.KouhiFutanID)
                         .date(QStringLiteral("TekiyoDate"), *kouhi.TekiyouDate->FrDate()));
}

} // namespace

// ---- Care-insurance side

TZBKohiM::TZBKohiM(TObject* AOwner) : TZXBasic(AOwner)
{
    KohiCD->SetListAutoSetType(laCode);
    KohiMeisyo->SetListAutoSetType(laName);
}

TZBKohiMListView::TZBKohiMListView(TObject* AOwner) : TZXBasic(AOwner) {}

// Gives typed access to the list; the cast fits because KohiMList is created for TZBKohiM entries.
TZBKohiM* TZBKohiMListView::KohiM(int Index) const
{
    return zx::zx_cast<TZBKohiM>(KohiMList->Items(Index));
}

bool TZBKohiMListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    // The columns are qualified with "a", so both statements below must give the table that alias.
    const QString order = QStringLiteral(" order by a.法別番号, a.公費負担医療等ＣＤ, a.適用開始日");
    // Without a reference date the subquery keeps the latest start of each code: of versions
    // starting in 2015 and 2018 the 2018 one is listed, even if it has already ended or has yet to
    // begin. With a date both ends count as in force and a missing end means open-ended, so
    // overlapping periods can put one code in the list twice.
    Statement select = CKijyunBi->IsNull()
        ? Statement(QStringLiteral("select a.* from %1 a where a.適用開始日 = (select max(b.適用開始日) from %1 b "
                                   "where b.公費負担医療等ＣＤ = a.公費負担医療等ＣＤ)")
                        .arg(kCareTable) +
                    order)
        : std::move(Statement(QStringLiteral("select a.* from %1 a where a.適用開始日 <= :KijyunBi and "
                                             "(a.適用終了日 >= :KijyunBi or a.適用終了日 is null)")
                                  .arg(kCareTable) +
                              order)
                        .date(QStringLiteral("KijyunBi"), *CKijyunBi));
    if (!select.open(*query))
        return false;
    for (; !query->eof(); query->next())
        readCareRow(*query, *zx::zx_cast<TZBKohiM>(KohiMList->ZXAdd()));
    query->close();
    return true;
}

TZBKohiM* TZBKohiMListView::FindKohiM(const QString& ACode) const
{
    // If a code is listed in several versions, the first in load order is returned.
    for (int index = 0; index < KohiMList->Count(); ++index)
        if (KohiM(index)->KohiCD->Text() == ACode)
            return KohiM(index);
    return nullptr;
}

TZBKohiM* TZBKohiMListView::FindHobetuNum(const QString& AHobetuNum, const QString& AName) const
{
    for (int index = 0; index < KohiMList->Count(); ++index) {
        TZBKohiM* kohi = KohiM(index);
        // Law number and name must both match exactly; an entry with the right number and another
        // name is passed over.
        if (kohi->HobetuNum->Text() == AHobetuNum && kohi->KohiMeisyo->Text() == AName)
            return kohi;
    }
    return nullptr;
}

// ---- Medical-insurance side

TZLIryoKouhiM::TZLIryoKouhiM(TObject* AOwner) : TZXBasic(AOwner)
{
    // The key is read through lambdas, so the guard gets the programme and start held when it
    // asks, not those at construction. They are the same two values that byVersion() binds.
    SetRecordGuard(TZXRecordGuard::Compared({kMedicalTable, {{QStringLiteral("公費負担医療等ID"), [this] { return KouhiFutanID; }},
                                             {QStringLiteral("適用開始日"), [this] { return TekiyouDate->FrDate(); }}}}));
    KouhiFutanID->SetListAutoSetType(laCode);
    Meisyou->SetListAutoSetType(laName);
}

bool TZLIryoKouhiM::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr ||
        !byVersion(QStringLiteral("select * from %1 where 公費負担医療等ID = :KouhiFutanID and 適用開始日 = :TekiyoDate")
                       .arg(kMedicalTable),
                   *this)
             .open(*query))
        return false;
    // A version that does not exist is not a failure: no field is filled from a row and the result
    // is still true.
    if (!query->eof())
        readMedicalRow(*query, *this);
    query->close();
    return true;
}

bool TZLIryoKouhiM::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    // Removes the one version with this start; other versions of the programme stay.
    return query != nullptr &&
           byVersion(QStringLiteral("delete from %1 where 公費負担医療等ID = :KouhiFutanID and 適用開始日 = :TekiyoDate")
                         .arg(kMedicalTable),
                     *this)
               .execute(*query);
}

bool TZLIryoKouhiM::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    db::Query* query = recipients::hostQuery();
    // Writes one complete version row. The start goes in through the range and is half of the key,
    // so the row is stored under the start the object holds now. The flags become text again
    // through yesNo().
    return query != nullptr &&
           RowInsert(kMedicalTable)
               .number(QStringLiteral("公費負担医療等ID"), *KouhiFutanID)
               .range(QStringLiteral("適用開始日"), QStringLiteral("適用終了日"), *TekiyouDate)
               .text(QStringLiteral("公費負担医療等名称"), Meisyou->Text())
               .number(QStringLiteral("公費負担率"), *Futanritu)
               .number(QStringLiteral("優先順位"), *YusenJyuni)
               .number(QStringLiteral("法別番号"), *HoubetuNo)
               .number(QStringLiteral("公費番号"), *KouhiNo)
               .text(QStringLiteral("公費略称"), KouhiRyakuName->Text())
               .text(QStringLiteral("本人負担額有無"), recipients::yesNo(HonninFutanUmu->Value()))
               .text(QStringLiteral("公費負担者番号"), KohiFutanNO->Text())
               .text(QStringLiteral("療養費請求先区分"), recipients::yesNo(RyoyohiSeikyusakiKbn->Value()))
               .text(QStringLiteral("代表法別名称"), DaihyoHobetuName->Text())
               .number(QStringLiteral("療養費請求保険者番号"), *RyoyohiSeikyuHokensyaNum)
               .text(QStringLiteral("上限管理有無"), recipients::yesNo(JyogenKanriUm->Value()))
               .execute(*query);
}

TZLIryoKouhiListView::TZLIryoKouhiListView(TObject* AOwner) : TZXBasic(AOwner) {}

TZLIryoKouhiM* TZLIryoKouhiListView::Kouhi(int Index) const
{
    return zx::zx_cast<TZLIryoKouhiM>(KouhiList->Items(Index));
}

bool TZLIryoKouhiListView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr)
        return false;
    // Every ordering ends with programme ID and start, which settles ties, for example between
    // programmes of equal priority. An empty or unknown CSort falls to the last branch.
    QString order;
    const QString sort = CSort->Text();
    if (sort == QStringLiteral("2"))
        order = QStringLiteral(" order by a.法別番号, a.公費番号, a.公費負担医療等ID, a.適用開始日");
    else if (sort == QStringLiteral("3"))
        order = QStringLiteral(" order by a.優先順位, a.公費負担医療等ID, a.適用開始日");
    else
        order = QStringLiteral(" order by a.公費負担医療等ID, a.適用開始日");

    // An empty placeholder; both branches below replace it before it is opened.
    Statement select(QString{});
    if (CSiteiTukiChk->Value()) {
        // Any version in force on some day of the month.
        const QDate month = rtl::toQDate(CSiteiTuki->Date());
        // The day within the month does not matter: 15 February 2024 gives 1 February as the first
        // day and 29 February as the last.
        const QDate first(month.year(), month.month(), 1);
        const QDate last(month.year(), month.month(), month.daysInMonth());
        // This changes the caller's key. Loading again stays in the same month and gives the same
        // bounds.
        CSiteiTuki->SetDate(rtl::fromQDate(last));
        // Two periods overlap when each starts no later than the other ends. For February 2024 a
        // version that ended on 31 January is left out, while one ending on 1 February or starting
        // on 29 February is listed. A programme that changes version during the month appears with
        // both.
        select = std::move(Statement(QStringLiteral("select a.* from %1 a where (a.適用終了日 >= :FirstDay or a.適用終了日 is null) "
                                                    "and a.適用開始日 <= :LastDay")
                                         .arg(kMedicalTable) +
                                     order)
                               .dateTime(QStringLiteral("FirstDay"), rtl::fromQDate(first))
                               .dateTime(QStringLiteral("LastDay"), rtl::fromQDate(last)));
    } else {
        // CSiteiTuki is ignored here; the latest start counts even when it lies in the future.
        select = Statement(QStringLiteral("select a.* from %1 a where a.適用開始日 = (select max(b.適用開始日) from %1 b "
                                          "where b.公費負担医療等ID = a.公費負担医療等ID)")
                               .arg(kMedicalTable) +
                           order);
    }
    if (!select.open(*query))
        return false;
    for (; !query->eof(); query->next())
        readMedicalRow(*query, *zx::zx_cast<TZLIryoKouhiM>(KouhiList->ZXAdd()));
    query->close();
    return true;
}

TZLIryoKouhiM* TZLIryoKouhiListView::FindKouhiFutanID(const QString& AID) const
{
    for (int index = 0; index < KouhiList->Count(); ++index) {
        TZLIryoKouhiM* kouhi = Kouhi(index);
        // An entry without an ID is skipped before its number is read. The comparison is on plain
        // decimal text, so "012" does not find programme 12. With a month given, several versions
        // can share the ID and the first in the chosen order is returned.
        if (!kouhi->KouhiFutanID->IsNull() && QString::number(kouhi->KouhiFutanID->Number()) == AID)
            return kouhi;
    }
    return nullptr;
}
