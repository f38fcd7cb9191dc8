/*
 * Loads, deletes and rewrites the codes of one owner, in the home-help or the care-plan tables;
 * the care-plan flag picks the table set and with it the column naming the owner. Loading joins
 * codes with their kinds and brings in the shared rows of 9999 beside the owner's own. Deleting
 * matches the owner alone, and saving only inserts, so the owner's stored rows have to be gone
 * before the list is written. The lookups work on the loaded list and depend on the order the load
 * gave it.
 */
#include "modules/homehelp/adjustdata/ZPKakusyuCodeM.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSql.h"

#include "platform/db/Query.h"

#include <memory>

ZX_REGISTER_CLASS(TZPCodeSyubetuM, TZXCodeMasterA)
ZX_REGISTER_CLASS(TZPKakusyuCode, TZXCodeName)
ZX_REGISTER_CLASS(TZPKakusyuCodeM, TZXCodeMaster)

namespace {

struct CodeTables {
    QString codes;
    QString kinds;
    // The column of the codes table that says whose codes they are.
    QString owner;
};

// Load, delete and save take their names from here, so a statement cannot mix a table of one
// schema with the owner column of the other.
CodeTables codeTables(bool AKyotaku)
{
    if (AKyotaku)
        return {QStringLiteral("KYOTAKU.M各種コード"), QStringLiteral("KYOTAKU.M各種コード種別"),
                QStringLiteral("サービス機関ＣＤ")};
    return {QStringLiteral("HELPER.M各種コード"), QStringLiteral("HELPER.M各種コード種別"),
            QStringLiteral("運用グループＣＤ")};
}

} // namespace

TZPCodeSyubetuM::TZPCodeSyubetuM(TObject* AOwner) : TZXCodeMasterA(AOwner)
{
    FCKyotakuDB = KeyInsert(std::make_unique<TZXBoolean>());
}

bool TZPCodeSyubetuM::LoadFromDB()
{
    if (!TZXCodeMasterA::LoadFromDB())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(codeTables(FCKyotakuDB->Value()).kinds);
    sql.AddWhereString(QStringLiteral("システム区分 = '2'"));
    sql.AddOrderBy(QStringLiteral("コード種別"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto* kind = static_cast<TZXCodeName*>(CodeList()->ZXAdd());
        kind->Code()->SetText(sql.LoadString(QStringLiteral("コード種別")));
        kind->Name()->SetText(sql.LoadString(QStringLiteral("コード種別名称")));
    }
    sql.Fin();
    return true;
}

TZPKakusyuCode::TZPKakusyuCode(TObject* AOwner) : TZXCodeName(AOwner)
{
    FCodeSyubetu = MemberInsert(std::make_unique<TZXText>());
    FCodeSyubetuName = MemberInsert(std::make_unique<TZXText>());
    FCodeNO = MemberInsert(std::make_unique<TZXAutoNumber>());
    // The number is drawn during the save, so a code added on a screen has no number until then.
    AutoNumberInsert(FCodeNO, atSaving);
    FUnyoGroupCD = MemberInsert(std::make_unique<TZXNumber>());
}

TZPKakusyuCodeM::TZPKakusyuCodeM(TObject* AOwner) : TZXCodeMaster(AOwner)
{
    FCSyubetu = KeyInsert(std::make_unique<TZXText>());
    FCKyotakuDB = KeyInsert(std::make_unique<TZXBoolean>());
    FCUnyoGroupCD = KeyInsert(std::make_unique<TZXNumber>());
    SetCodeList(TZXList::CreateZXList(this, TZXDataClass::Of<TZPKakusyuCode>()));
}

TZPKakusyuCode* TZPKakusyuCodeM::Item(int AIndex) const
{
    return zx::zx_cast<TZPKakusyuCode>(CodeList()->Items(AIndex));
}

bool TZPKakusyuCodeM::Kyotaku() const
{
    return FCKyotakuDB->Value();
}

bool TZPKakusyuCodeM::LoadFromDB()
{
    // The owner's codes (of the kind asked for) that the save rewrites; the table and the
    // key are the ones of this load.
    const CodeTables tables = codeTables(Kyotaku());
    TZXGuardedRows codes{tables.codes, {}};
    // The owner is the open key's organisation on the care-plan side and the group key on the
    // home-help side, the same choice the select below makes.
    if (Kyotaku())
        codes.Key.push_back({tables.owner, [this] { return ZXOpenKey()->ZXKikanID(); }});
    else
        codes.Key.push_back({tables.owner, [this] { return FCUnyoGroupCD; }});
    // The kind narrows the guard only if it is set at this moment; a load over every kind guards
    // the owner's rows of every kind. The guard is built anew on each load because the flag and
    // the kind may have changed.
    if (!FCSyubetu->IsNull())
        codes.Key.push_back({QStringLiteral("コード種別"), [this] { return FCSyubetu; }});
    SetRecordGuard(TZXRecordGuard::Compared(std::move(codes)));
    if (!TZXCodeMaster::LoadFromDB())
        return false;
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmSelect);
    sql.AddTable(tables.codes, QStringLiteral("A"));
    sql.AddTable(tables.kinds, QStringLiteral("B"));
    sql.AddField(QStringLiteral("A.*, B.コード種別名称"));
    // This is an inner join: a code whose kind has no row in the kinds table does not appear in
    // the list.
    sql.AddWhereString(QStringLiteral("A.コード種別 = B.コード種別"));
    const TObject* owner = Kyotaku() ? static_cast<const TObject*>(ZXOpenKey()->ZXKikanID()) : FCUnyoGroupCD;
    // On the home-help side an empty group adds no owner condition, which reads the codes of every
    // group. With group 12 the condition accepts rows whose owner is 12 or 9999.
    if (Kyotaku() || !FCUnyoGroupCD->IsNull()) {
        sql.AddWhereParam(QStringLiteral("OwnerCD"), owner);
        sql.AddWhereString(QStringLiteral("(A.") + tables.owner + QStringLiteral(" = :OwnerCD or A.") + tables.owner +
                           QStringLiteral(" = ") + QString::number(kSharedGroupCD) + QLatin1Char(')'));
    }
    if (!FCSyubetu->IsNull())
        sql.AddWhere(QStringLiteral("A.コード種別 = :CodeSyubetu"), QStringLiteral("CodeSyubetu"), FCSyubetu);
    // GetFirstCode returns the first match in list order, so this sort makes its answer the code
    // with the lowest 順位 of the kind.
    sql.AddOrderBy(QStringLiteral("A.コード種別"));
    sql.AddOrderBy(QStringLiteral("A.順位"));
    sql.AddOrderBy(QStringLiteral("A.コード"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto* code = zx::zx_cast<TZPKakusyuCode>(CodeList()->ZXAdd());
        code->Code()->SetText(sql.LoadString(QStringLiteral("コード")));
        code->Name()->SetText(sql.LoadString(QStringLiteral("コード名称")));
        code->SyubetuName()->SetText(sql.LoadString(QStringLiteral("コード種別名称")));
        code->Ryaku1()->SetText(sql.LoadString(QStringLiteral("コード略称１")));
        code->Ryaku2()->SetText(sql.LoadString(QStringLiteral("コード略称２")));
        code->CodeSyubetu()->SetText(sql.LoadString(QStringLiteral("コード種別")));
        code->CodeSyubetuName()->SetText(code->SyubetuName()->Text());
        // A code that is no number (a care-plan code may be any text) stays unnumbered.
        const int number = code->Code()->TextToNumber(-1);
        // "12" gives the number 12 and the save keeps it; a text such as "A1" gives -1 and leaves
        // the number empty.
        if (number >= 0)
            code->CodeNO()->SetNumber(number);
        if (!Kyotaku())
            sql.LoadClass(QStringLiteral("運用グループＣＤ"), code->UnyoGroupCD());
    }
    sql.Fin();
    return true;
}

// Removes rows by exact owner, so the shared rows a group sees in its list stay stored unless the
// key itself is 9999.
bool TZPKakusyuCodeM::DeleteDB()
{
    if (!TZXCodeMaster::DeleteDB())
        return false;
    // A list over every group has no single owner whose rows could be removed, so this reports
    // success without running a statement.
    if (!Kyotaku() && FCUnyoGroupCD->IsNull())
        return true;
    const CodeTables tables = codeTables(Kyotaku());
    TZXSQL& sql = ZXS();
    sql.Ini(gFuncParam->clQuery1, rmDelete);
    sql.AddTable(tables.codes);
    if (Kyotaku())
        sql.AddWhereEqual(tables.owner, ZXOpenKey()->ZXKikanID());
    else
        sql.AddWhereEqual(tables.owner, FCUnyoGroupCD);
    // With a kind set, the owner's codes of the other kinds stay stored.
    if (!FCSyubetu->IsNull())
        sql.AddWhereEqual(QStringLiteral("コード種別"), FCSyubetu);
    sql.Run();
    return !sql.Error();
}

bool TZPKakusyuCodeM::SaveToDB()
{
    if (!TZXCodeMaster::SaveToDB())
        return false;
    if (FCUnyoGroupCD->IsNull())
        return true;
    const CodeTables tables = codeTables(Kyotaku());
    const TObject* owner = Kyotaku() ? static_cast<const TObject*>(ZXOpenKey()->ZXKikanID()) : FCUnyoGroupCD;
    TZXSQL& sql = ZXS();
    // Counts only the rows written. A list of own, shared and own code stores 順位 1 and 2, without
    // a gap for the skipped one.
    int order = 0;
    for (int i = 0; i < CodeList()->Count(); ++i) {
        TZPKakusyuCode* code = Item(i);
        // The shared codes a group's list shows belong to group 9999: written into the
        // group they would become copies of its own, clashing with its codes.
        if (!Kyotaku() && !code->UnyoGroupCD()->IsNull() && code->UnyoGroupCD()->Number() != FCUnyoGroupCD->Number())
            continue;
        // The number has to be there before the insert, because the code text is derived from it.
        // A number that is still empty ends the save, since the row would have no code.
        code->CodeNO()->ZXGetAndSetNewNumber();
        if (code->CodeNO()->IsNull())
            return false;
        code->Code()->SetText(QString::number(code->CodeNO()->Number()));
        sql.Ini(gFuncParam->clQuery1, rmInsert);
        sql.AddTable(tables.codes);
        sql.SaveClass(tables.owner, owner);
        sql.SaveString(QStringLiteral("コード"), code->Code()->Text());
        sql.SaveClass(QStringLiteral("コード名称"), code->Name());
        sql.SaveClass(QStringLiteral("コード略称１"), code->Ryaku1());
        sql.SaveClass(QStringLiteral("コード略称２"), code->Ryaku2());
        // Without a kind every code keeps its own.
        sql.SaveClass(QStringLiteral("コード種別"), FCSyubetu->IsNull() ? code->CodeSyubetu() : FCSyubetu);
        sql.SaveInteger(QStringLiteral("順位"), ++order);
        sql.Run();
        if (sql.Error())
            return false;
    }
    return true;
}

// The kind is matched by its name, not by its kind code, and the group by its number text, the
// form GetKikanUnyoGroupCD returns.
TZPKakusyuCode* TZPKakusyuCodeM::FindByCode(const QString& AUnyoGroupCD, const QString& ASyubetuName,
                                            const QString& ACode)
{
    for (int i = 0; i < CodeList()->Count(); ++i) {
        TZPKakusyuCode* code = Item(i);
        if (code->UnyoGroupCD()->GetNumberText() == AUnyoGroupCD && code->CodeSyubetuName()->Text() == ASyubetuName &&
            code->Code()->Text() == ACode)
            return code;
    }
    return nullptr;
}

// For group 12 a shared code does not count although the list may show it; the caller asks again
// with 9999 to get that one.
QString TZPKakusyuCodeM::GetFirstCode(int AUnyoGroupCD, const QString& ASyubetuName) const
{
    for (int i = 0; i < CodeList()->Count(); ++i) {
        const TZPKakusyuCode* code = Item(i);
        if (!code->UnyoGroupCD()->IsNull() && code->UnyoGroupCD()->Number() == AUnyoGroupCD &&
            code->CodeSyubetuName()->Text() == ASyubetuName)
            return code->Code()->Text();
    }
    return QString();
}
