/*
 * Stores, restores and deletes one row of search conditions for the organisation and staff member
 * of the open key. The object has no key fields of its own: load, save, delete and the record
 * guard each take the owner from the open key when they run, so the same object addresses another
 * row once that key changes. Loading and saving are not symmetrical, since the usage status is
 * written as it stands but replaced by a fixed value on every successful load.
 */
#include "framework/business/commonmasters/ZBRiyosyaCyusyutu.h"

#include "framework/business/recipients/RecipientRows.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"

#include "platform/db/Query.h"

ZX_REGISTER_CLASS(TZBRiyosyaCyusyutu, TZXBasic)

namespace {

const QString kTable = QStringLiteral("BASIC.利用者抽出条件");
// The extraction always starts from this usage status.
const QString kStartingStatus = QStringLiteral("5");

// The row of the open key's organisation and staff member.
recipients::Statement byOwner(const QString& sql, const TZXBasic& object)
{
    // Statements passed in must use the parameter names KikanCD and SyokuinID. Both values come
    // from the object's open key, so that key has to be set before a load or delete.
    const TZXOpenKey& key = *object.ZXOpenKey();
    return std::move(recipients::Statement(sql)
                         .integer(QStringLiteral("KikanCD"), key.ZXKikanID()->KikanID())
                         .integer(QStringLiteral("SyokuinID"), key.ZXSyokuinID()->Number()));
}

} // namespace

TZBRiyosyaCyusyutu::TZBRiyosyaCyusyutu(TObject* AOwner) : TZXBasic(AOwner)
{
    // One row per office and staff member: the conditions a staff member keeps.
    SetRecordGuard(TZXRecordGuard::Compared({kTable, {{QStringLiteral("サービス機関ＣＤ"), [this] { return ZXOpenKey()->ZXKikanID(); }},
                                                      {QStringLiteral("職員ＣＤ"), [this] { return ZXOpenKey()->ZXSyokuinID(); }}}}));
}

bool TZBRiyosyaCyusyutu::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    db::Query* query = recipients::hostQuery();
    if (query == nullptr || !byOwner(QStringLiteral("select * from %1 where サービス機関ＣＤ = :KikanCD and 職員ＣＤ = :SyokuinID "
                                                     "order by サービス機関ＣＤ, 職員ＣＤ")
                                         .arg(kTable),
                                     *this)
                                 .open(*query))
        return false;
    // A staff member without a stored row is a normal case: the conditions are not filled from the
    // database and the load still succeeds.
    if (!query->eof()) {
        recipients::readText(*query, QStringLiteral("利用区分ＣＤ"), *RiyoKbnCD);
        recipients::readText(*query, QStringLiteral("検索区分ＣＤ"), *KensakuKbnCD);
        recipients::readText(*query, QStringLiteral("地域区分ＣＤ"), *TikiKbnCD);
        recipients::readText(*query, QStringLiteral("利用状況"), *RiyoJyokyo);
        recipients::readText(*query, QStringLiteral("担当者抽出"), *TantosyaC);
        recipients::readText(*query, QStringLiteral("保険給付区分"), *HokenKyufuKbn);
        recipients::readNumber(*query, QStringLiteral("介護支援専門員ＣＤ"), *SienSenmoninCD);
        recipients::readText(*query, QStringLiteral("利用者表示順"), *HyojiJyun);
    }
    query->close();
    // Placed after the block so that it applies with or without a row. It overrides the status
    // just read: a stored "3" comes back as "5".
    RiyoJyokyo->SetText(kStartingStatus);
    return true;
}

bool TZBRiyosyaCyusyutu::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    db::Query* query = recipients::hostQuery();
    // The null test comes first because the query is dereferenced in the same expression.
    return query != nullptr &&
           byOwner(QStringLiteral("delete from %1 where サービス機関ＣＤ = :KikanCD and 職員ＣＤ = :SyokuinID").arg(kTable), *this)
               .execute(*query);
}

bool TZBRiyosyaCyusyutu::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    db::Query* query = recipients::hostQuery();
    const TZXOpenKey& key = *ZXOpenKey();
    // The two owner columns must match those byOwner() filters on, or the saved row would not be
    // found again. The care manager is passed as a field, not as a plain value like the owner IDs.
    // The status is stored although LoadFromDB() does not restore it.
    return query != nullptr && recipients::RowInsert(kTable)
                                   .integer(QStringLiteral("サービス機関ＣＤ"), key.ZXKikanID()->KikanID())
                                   .integer(QStringLiteral("職員ＣＤ"), key.ZXSyokuinID()->Number())
                                   .text(QStringLiteral("利用区分ＣＤ"), RiyoKbnCD->Text())
                                   .text(QStringLiteral("検索区分ＣＤ"), KensakuKbnCD->Text())
                                   .text(QStringLiteral("地域区分ＣＤ"), TikiKbnCD->Text())
                                   .text(QStringLiteral("保険給付区分"), HokenKyufuKbn->Text())
                                   .number(QStringLiteral("介護支援専門員ＣＤ"), *SienSenmoninCD)
                                   .text(QStringLiteral("利用者表示順"), HyojiJyun->Text())
                                   .text(QStringLiteral("利用状況"), RiyoJyokyo->Text())
                                   .text(QStringLiteral("担当者抽出"), TantosyaC->Text())
                                   .execute(*query);
}
