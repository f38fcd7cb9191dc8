#include "framework/forms/textgrid/ZXFrTransInfo.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSql.h"
#include "framework/core/FuncParam.h"
#include "platform/db/Query.h"

ZX_REGISTER_CLASS(TZXFrTrans, TZXBasic)
ZX_REGISTER_CLASS(TZXToTrans, TZXBasic)
ZX_REGISTER_CLASS(TZXFrTransInfo, TZXBasic)

namespace {

const QString kTable = QStringLiteral("GROUPWARE.RC転送先");

// The six columns that identify the source record.
void addSourceConditions(TZXSQL& sql, const TZXFrTrans& source)
{
    const TZXOpenKey* key = source.ZXOpenKey();
    sql.AddWhereEqual(QStringLiteral("転送元記録区分"), source.KirokuKbn());
    sql.AddWhereEqual(QStringLiteral("転送元運用ID"), key->ZXUnyoGroupID());
    sql.AddWhereEqual(QStringLiteral("転送元運用事業ID"), key->ZXUnyoProjectID());
    sql.AddWhereEqual(QStringLiteral("転送元ユーザーID"), key->ZXUserID());
    sql.AddWhereEqual(QStringLiteral("転送元記録日"), source.KirokuDate());
    sql.AddWhereEqual(QStringLiteral("転送元記録ID"), source.KirokuID());
}

} // namespace

TZXFrTrans::TZXFrTrans(TObject* AOwner) : TZXBasic(AOwner)
{
    FKirokuKbn = MemberInsert(std::make_unique<TZXNumber>());
    FKirokuDate = MemberInsert(std::make_unique<TZXDate>());
    FKirokuID = MemberInsert(std::make_unique<TZXNumber>());
}

TZXToTrans::TZXToTrans(TObject* AOwner) : TZXBasic(AOwner)
{
    FTransKey = KeyInsert(std::make_unique<TZXAutoNumber>());
    AutoNumberInsert(FTransKey, atManual);
    FRoomGroupID = MemberInsert(std::make_unique<TZXNumber>());
    FSEQ = MemberInsert(std::make_unique<TZXNumber>());
    FGyomuKbnID = MemberInsert(std::make_unique<TZXNumber>());
    FFrUpdateDate = MemberInsert(std::make_unique<TZXDateTime>());
}

TZXFrTransInfo::TZXFrTransInfo(TObject* AOwner) : TZXBasic(AOwner)
{
    // A key member: loading clears the destinations, never the source they belong to.
    FFrTrans = KeyInsert(std::make_unique<TZXFrTrans>(this));
    FToTransList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXToTrans>()));
    // The source's destination rows as stored.
    const TZXFrTrans* source = FFrTrans;
    SetRecordGuard(TZXRecordGuard::Compared(
        {kTable,
         {{QStringLiteral("転送元記録区分"), [source] { return source->KirokuKbn(); }},
          {QStringLiteral("転送元運用ID"), [source] { return source->ZXOpenKey()->ZXUnyoGroupID(); }},
          {QStringLiteral("転送元運用事業ID"), [source] { return source->ZXOpenKey()->ZXUnyoProjectID(); }},
          {QStringLiteral("転送元ユーザーID"), [source] { return source->ZXOpenKey()->ZXUserID(); }},
          {QStringLiteral("転送元記録日"), [source] { return source->KirokuDate(); }},
          {QStringLiteral("転送元記録ID"), [source] { return source->KirokuID(); }}}}));
}

TZXToTrans* TZXFrTransInfo::ToTrans(int Index) const
{
    return zx::zx_cast<TZXToTrans>(FToTransList->Items(Index));
}

int TZXFrTransInfo::NewTransKey() const
{
    int largest = 0;
    for (int i = 0; i < FToTransList->Count(); ++i) {
        const TZXAutoNumber* key = ToTrans(i)->TransKey();
        if (!key->IsNull())
            largest = std::max(largest, key->Number());
    }
    return largest + 1;
}

bool TZXFrTransInfo::FindToTrans(int AUnyoGroupID, int AUnyoProjectID, int AUnyoGyomuID,
                                 const QString& AGyomuKbnID) const
{
    for (int i = 0; i < FToTransList->Count(); ++i) {
        const TZXToTrans* destination = ToTrans(i);
        const TZXOpenKey* key = destination->ZXOpenKey();
        if (key->ZXUnyoGroupID()->Number() == AUnyoGroupID && key->ZXUnyoProjectID()->Number() == AUnyoProjectID &&
            key->ZXUnyoGyomuID()->Number() == AUnyoGyomuID &&
            (AGyomuKbnID.isEmpty() || destination->GyomuKbnID()->GetNumberText() == AGyomuKbnID))
            return true;
    }
    return false;
}

bool TZXFrTransInfo::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(kTable);
    addSourceConditions(sql, *FFrTrans);
    sql.AddOrderBy(QStringLiteral("転送先キー"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto* destination = zx::zx_cast<TZXToTrans>(FToTransList->ZXAdd());
        TZXOpenKey* key = destination->ZXOpenKey();
        sql.LoadClass(QStringLiteral("転送先キー"), destination->TransKey());
        sql.LoadClass(QStringLiteral("転送先運用ID"), key->ZXUnyoGroupID());
        sql.LoadClass(QStringLiteral("転送先運用事業ID"), key->ZXUnyoProjectID());
        sql.LoadClass(QStringLiteral("転送先運用業務ID"), key->ZXUnyoGyomuID());
        sql.LoadClass(QStringLiteral("転送先業務区分ID"), destination->GyomuKbnID());
        sql.LoadClass(QStringLiteral("転送先主体ID"), key->ZXSubjectID());
        sql.LoadClass(QStringLiteral("転送先居室グループID"), destination->RoomGroupID());
        sql.LoadClass(QStringLiteral("転送先利用者ID"), key->ZXRiyosyaID());
        sql.LoadClass(QStringLiteral("転送先イベント日"), key->ZXEventDate());
        sql.LoadClass(QStringLiteral("転送先イベントID"), key->ZXEventID());
        sql.LoadClass(QStringLiteral("転送先SEQ"), destination->SEQ());
        sql.LoadClass(QStringLiteral("転送元更新日時"), destination->FrUpdateDate());
    }
    sql.Fin();
    return true;
}

bool TZXFrTransInfo::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    const TZXOpenKey* source = FFrTrans->ZXOpenKey();
    TZXSQL& sql = ZXS();
    for (int i = 0; i < FToTransList->Count(); ++i) {
        TZXToTrans* destination = ToTrans(i);
        if (destination->TransKey()->IsNull())
            destination->TransKey()->SetNumber(NewTransKey());
        const TZXOpenKey* key = destination->ZXOpenKey();
        sql.Ini(gFuncParam->clQuery1, rmInsert);
        sql.AddTable(kTable);
        sql.SaveClass(QStringLiteral("転送元記録区分"), FFrTrans->KirokuKbn());
        sql.SaveClass(QStringLiteral("転送元運用ID"), source->ZXUnyoGroupID());
        sql.SaveClass(QStringLiteral("転送元運用事業ID"), source->ZXUnyoProjectID());
        sql.SaveClass(QStringLiteral("転送元ユーザーID"), source->ZXUserID());
        sql.SaveClass(QStringLiteral("転送元記録日"), FFrTrans->KirokuDate());
        sql.SaveClass(QStringLiteral("転送元記録ID"), FFrTrans->KirokuID());
        sql.SaveClass(QStringLiteral("転送先キー"), destination->TransKey());
        sql.SaveClass(QStringLiteral("転送先運用ID"), key->ZXUnyoGroupID());
        sql.SaveClass(QStringLiteral("転送先運用事業ID"), key->ZXUnyoProjectID());
        sql.SaveClass(QStringLiteral("転送先運用業務ID"), key->ZXUnyoGyomuID());
        sql.SaveClass(QStringLiteral("転送先業務区分ID"), destination->GyomuKbnID());
        sql.SaveClass(QStringLiteral("転送先主体ID"), key->ZXSubjectID());
        sql.SaveClass(QStringLiteral("転送先居室グループID"), destination->RoomGroupID());
        sql.SaveClass(QStringLiteral("転送先利用者ID"), key->ZXRiyosyaID());
        sql.SaveClass(QStringLiteral("転送先イベント日"), key->ZXEventDate());
        sql.SaveClass(QStringLiteral("転送先イベントID"), key->ZXEventID());
        sql.SaveClass(QStringLiteral("転送先SEQ"), destination->SEQ());
        sql.SaveClass(QStringLiteral("転送元更新日時"), destination->FrUpdateDate());
        sql.Run();
        if (sql.Error())
            return false;
    }
    return true;
}

bool TZXFrTransInfo::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmDelete);
    sql.AddTable(kTable);
    addSourceConditions(sql, *FFrTrans);
    sql.Run();
    return !sql.Error();
}
