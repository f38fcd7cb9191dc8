/*
 * Builds the records for report bands and for stamp patterns, and moves the patterns between
 * memory and two tables, one of patterns and one of their stampers. Constructors create the member
 * fields inside their owner, so the raw pointers kept here stay owned by the record. The view
 * loads the patterns first and then hangs each stamper row on the pattern with the same ID. Saving
 * goes the other way: after the base save step, InsertRows writes a pattern row and then its
 * stamper rows. InsertRows only inserts, so the rows stored before must be gone by the time it
 * runs.
 */
#include "framework/core/ZXReportBands.h"

#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"

ZX_REGISTER_CLASS(TZXBandInfo, TZXBasic, zx::publish(QStringLiteral("_SystemEnabled"), &TZXBandInfo::SystemEnabled),
                  zx::publish(QStringLiteral("_UserEnabled"), &TZXBandInfo::UserEnabled))
ZX_REGISTER_CLASS(TZXBandInfoText, TZXBandInfo, zx::publish(QStringLiteral("_Text"), &TZXBandInfoText::Text))
ZX_REGISTER_CLASS(TZXBandInfoKeninPTN, TZXBandInfo,
                  zx::publish(QStringLiteral("_KeninPattern"), &TZXBandInfoKeninPTN::KeninPattern))
ZX_REGISTER_CLASS(TZXKeninPatternKeninsya, TZXBasic,
                  zx::publish(QStringLiteral("_KeninsyaID"), &TZXKeninPatternKeninsya::KeninsyaID),
                  zx::publish(QStringLiteral("_KeninsyaName"), &TZXKeninPatternKeninsya::KeninsyaName),
                  zx::publish(QStringLiteral("_ApprovalUserID"), &TZXKeninPatternKeninsya::ApprovalUserID),
                  zx::publish(QStringLiteral("_V_ApprovalUserName"), &TZXKeninPatternKeninsya::V_ApprovalUserName))
ZX_REGISTER_CLASS(TZXKeninPattern, TZXBasic, zx::publish(QStringLiteral("_PatternID"), &TZXKeninPattern::PatternID),
                  zx::publish(QStringLiteral("_PatternName"), &TZXKeninPattern::PatternName),
                  zx::publish(QStringLiteral("_KeninsyaList"), &TZXKeninPattern::KeninsyaList))
ZX_REGISTER_CLASS(TZXKeninPatternView, TZXBasic,
                  zx::publish(QStringLiteral("_KeninPatternList"), &TZXKeninPatternView::KeninPatternList))

namespace {

const QString kPatternTable = QStringLiteral("GROUPWARE.MK検印パターン");
const QString kStamperTable = QStringLiteral("GROUPWARE.MK検印パターン検印者");
const QString kPatternID = QStringLiteral("検印パターンID");

// Hands ownership of a default-constructed field to the owner and returns a plain pointer for
// access; callers must not delete it. Members that need an owner argument, such as the nested
// pattern and the lists, call MemberInsert directly instead.
template <class T>
T* member(TZXData& owner)
{
    return owner.MemberInsert(std::make_unique<T>());
}

TZXSystemConnection host()
{
    return TZXSystemConnection{}.Resolved();
}

} // namespace

TZXBandInfo::TZXBandInfo(TObject* AOwner) : TZXBasic(AOwner)
{
    FSystemEnabled = member<TZXBoolean>(*this);
    FUserEnabled = member<TZXBoolean>(*this);
}

TZXBandInfoText::TZXBandInfoText(TObject* AOwner) : TZXBandInfo(AOwner)
{
    FText = member<TZXText>(*this);
}

TZXBandInfoKeninPTN::TZXBandInfoKeninPTN(TObject* AOwner) : TZXBandInfo(AOwner)
{
    FKeninPattern = MemberInsert(std::make_unique<TZXKeninPattern>(this));
}

TZXKeninPatternKeninsya::TZXKeninPatternKeninsya(TObject* AOwner) : TZXBasic(AOwner)
{
    FKeninsyaID = member<TZXAutoNumber>(*this);
    FKeninsyaID->SetListAutoSetType(laCode);
    FKeninsyaName = member<TZXText>(*this);
    FKeninsyaName->SetListAutoSetType(laName);
    FApprovalUserID = member<TZXNumber>(*this);
    FV_ApprovalUserName = member<TZXText>(*this);
    AutoNumberInsert(FKeninsyaID, atCreating);
}

TZXKeninPattern::TZXKeninPattern(TObject* AOwner) : TZXBasic(AOwner)
{
    FPatternID = member<TZXAutoNumber>(*this);
    FPatternID->SetListAutoSetType(laCode);
    FPatternName = member<TZXText>(*this);
    FPatternName->SetListAutoSetType(laName);
    FKeninsyaList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXKeninPatternKeninsya>()));
    AutoNumberInsert(FPatternID, atSaving);
}

// Writes one pattern and its stampers, for a single pattern's save and for the view's. It stops at
// the first failing statement and returns false without removing rows already inserted, so undoing
// them is left to the surrounding transaction.
bool TZXKeninPattern::InsertRows(int AOrder)
{
    // The number is settled before any insert because the pattern row and every stamper row carry
    // it as their key.
    FPatternID->ZXGetAndSetNewNumber();
    {
        TZXLockingSQL sql;
        sql.IniOn(host(), rmInsert);
        sql.AddTable(kPatternTable);
        sql.SaveClass(kPatternID, FPatternID);
        sql.SaveClass(QStringLiteral("検印パターン名"), FPatternName);
        // An order of 0 means the caller knows no position, and the column is then left out of the
        // insert.
        if (AOrder > 0)
            sql.SaveInteger(QStringLiteral("順位"), AOrder);
        sql.Run();
        if (sql.Error())
            return false;
    }
    for (int i = 0; i < FKeninsyaList->Count(); ++i) {
        const auto* stamper = static_cast<const TZXKeninPatternKeninsya*>(FKeninsyaList->Items(i));
        TZXLockingSQL sql;
        sql.IniOn(host(), rmInsert);
        sql.AddTable(kStamperTable);
        sql.SaveClass(kPatternID, FPatternID);
        sql.SaveClass(QStringLiteral("検印者ID"), stamper->KeninsyaID());
        sql.SaveClass(QStringLiteral("検印者名"), stamper->KeninsyaName());
        // The position in the list is stored counting from 1, so the third stamper (i = 2) gets 3.
        // The view's load sorts by this column, which brings the stampers back in the same order.
        sql.SaveInteger(QStringLiteral("順位"), i + 1);
        sql.SaveClass(QStringLiteral("承認者ID"), stamper->ApprovalUserID());
        sql.Run();
        if (sql.Error())
            return false;
    }
    return true;
}

bool TZXKeninPattern::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    return InsertRows(0);
}

bool TZXKeninPattern::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    // A failed delete does not stop the loop: the second table is still tried, and the result is
    // true only if both statements succeeded.
    bool ok = true;
    for (const QString& table : {kPatternTable, kStamperTable}) {
        TZXLockingSQL sql;
        sql.IniOn(host(), rmDelete);
        sql.AddTable(table);
        sql.AddWhereEqual(kPatternID, FPatternID);
        sql.Run();
        ok = ok && !sql.Error();
    }
    return ok;
}

TZXKeninPatternView::TZXKeninPatternView(TObject* AOwner) : TZXBasic(AOwner)
{
    // Every pattern with its stampers, rewritten whole by every save.
    SetRecordGuard(TZXRecordGuard::Compared({kPatternTable, {}}, {{kStamperTable, {}}}));
    FKeninPatternList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZXKeninPattern>()));
}

TZXKeninPattern* TZXKeninPatternView::FindKeninPattern(int APatternID) const
{
    for (int i = 0; i < FKeninPatternList->Count(); ++i) {
        auto* pattern = static_cast<TZXKeninPattern*>(FKeninPatternList->Items(i));
        // A pattern whose ID is still null is passed over, so it matches no number searched for.
        if (!pattern->PatternID()->IsNull() && pattern->PatternID()->Number() == APatternID)
            return pattern;
    }
    return nullptr;
}

bool TZXKeninPatternView::LoadFromDB()
{
    // The base step runs before the selects because it notes the guard's version; a change stored
    // between the two is then refused at save time instead of being overwritten.
    if (!TZXBasic::LoadFromDB())
        return false;
    TZXLockingSQL sql;
    sql.IniOn(host(), rmSelect);
    sql.AddTable(kPatternTable);
    sql.AddField(QStringLiteral("*"));
    sql.AddOrderBy(kPatternID);
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        auto* pattern = static_cast<TZXKeninPattern*>(FKeninPatternList->ZXAdd());
        pattern->OpenKeyAssign(ZXOpenKey());
        sql.LoadClass(kPatternID, pattern->PatternID());
        sql.LoadClass(QStringLiteral("検印パターン名"), pattern->PatternName());
    }
    // The same statement object is used again for the stampers, so the first select is finished
    // before the second is set up.
    sql.Fin();

    sql.IniOn(host(), rmSelect);
    sql.AddTable(kStamperTable, QStringLiteral("a"));
    sql.AddTable(QStringLiteral("GROUPWARE.SUユーザー"), QStringLiteral("b"));
    sql.AddField(QStringLiteral("a.*,b.名前"));
    // The Oracle outer join keeps a stamper whose approver has no user row; an inner join would
    // drop it from the copy, and the next save would not write it back.
    sql.AddWhereString(QStringLiteral("a.承認者ID = b.ユーザーID(+)"));
    sql.AddOrderBy(QStringLiteral("a.検印パターンID,a.順位"));
    sql.Run();
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        TZXKeninPattern* pattern = FindKeninPattern(sql.LoadInteger(kPatternID));
        // A stamper row whose pattern is not in the list is skipped and so is not part of the
        // loaded copy.
        if (pattern == nullptr)
            continue;
        auto* stamper = static_cast<TZXKeninPatternKeninsya*>(pattern->KeninsyaList()->ZXAdd());
        stamper->OpenKeyAssign(ZXOpenKey());
        sql.LoadClass(QStringLiteral("検印者ID"), stamper->KeninsyaID());
        sql.LoadClass(QStringLiteral("検印者名"), stamper->KeninsyaName());
        sql.LoadClass(QStringLiteral("承認者ID"), stamper->ApprovalUserID());
        // This name comes from the joined user table and is for reading only: InsertRows stores
        // the approver's ID, not the name.
        sql.LoadClass(QStringLiteral("名前"), stamper->V_ApprovalUserName());
    }
    sql.Fin();
    return true;
}

bool TZXKeninPatternView::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    // The list position becomes the stored order, starting at 1, so a pattern moved in the list is
    // saved with its new place.
    for (int i = 0; i < FKeninPatternList->Count(); ++i) {
        if (!static_cast<TZXKeninPattern*>(FKeninPatternList->Items(i))->InsertRows(i + 1))
            return false;
    }
    return true;
}

bool TZXKeninPatternView::DeleteDB()
{
    if (!TZXBasic::DeleteDB())
        return false;
    // No condition is set, so both tables are emptied completely, in keeping with a record that
    // stands for all patterns. The first failure ends the loop.
    for (const QString& table : {kPatternTable, kStamperTable}) {
        TZXLockingSQL sql;
        sql.IniOn(host(), rmDelete);
        sql.AddTable(table);
        sql.Run();
        if (sql.Error())
            return false;
    }
    return true;
}
