#include "framework/system/movements/ZBCareKirokuBunrui.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/system/movements/MovementRows.h"

using zx::publish;

ZX_REGISTER_CLASS(TZBCareKirokuBunrui, TZXBasic,
                  publish(QStringLiteral("_CareKirokuBunruiID"), &TZBCareKirokuBunrui::CareKirokuBunruiID),
                  publish(QStringLiteral("_CareKirokuBunruiName"), &TZBCareKirokuBunrui::CareKirokuBunruiName))
ZX_REGISTER_CLASS(TZBCareKirokuBunruiView, TZXBasic,
                  publish(QStringLiteral("_CareKirokuBunruiList"), &TZBCareKirokuBunruiView::CareKirokuBunruiList))

namespace {

const QString kCategoryTable = QStringLiteral("GROUPWARE.RCケア記録分類");

movements::KeyColumns businessKey(const TZXBasic& AView)
{
    return {{QStringLiteral("運用ID"), AView.ZXOpenKey()->ZXUnyoGroupID()},
            {QStringLiteral("運用事業ID"), AView.ZXOpenKey()->ZXUnyoProjectID()}};
}

} // namespace

TZBCareKirokuBunrui::TZBCareKirokuBunrui(TObject* AOwner) : TZXBasic(AOwner)
{
    FCareKirokuBunruiID = MemberInsert(std::make_unique<TZXAutoNumber>());
    FCareKirokuBunruiID->SetListAutoSetType(laCode);
    AutoNumberInsert(FCareKirokuBunruiID, atCreating);
    FCareKirokuBunruiName = MemberInsert(std::make_unique<TZXText>());
    FCareKirokuBunruiName->SetListAutoSetType(laName);
}

TZBCareKirokuBunruiView::TZBCareKirokuBunruiView(TObject* AOwner) : TZXBasic(AOwner)
{
    FCareKirokuBunruiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBCareKirokuBunrui>()));
    // The business's rows as stored: a list saved whole by another workstation shows.
    SetRecordGuard(TZXRecordGuard::Compared({kCategoryTable,
                                             {{QStringLiteral("運用ID"), [this] { return ZXOpenKey()->ZXUnyoGroupID(); }},
                                              {QStringLiteral("運用事業ID"), [this] { return ZXOpenKey()->ZXUnyoProjectID(); }}}}));
}

TZBCareKirokuBunrui* TZBCareKirokuBunruiView::Bunrui(int AIndex) const
{
    return static_cast<TZBCareKirokuBunrui*>(FCareKirokuBunruiList->Items(AIndex));
}

TZBCareKirokuBunrui* TZBCareKirokuBunruiView::AddBunrui()
{
    return static_cast<TZBCareKirokuBunrui*>(FCareKirokuBunruiList->ZXAdd());
}

TZBCareKirokuBunrui* TZBCareKirokuBunruiView::FindBunrui(int AID) const
{
    // The stored value is compared as it stands: a category still without an ID holds 0.
    for (int index = 0; index < FCareKirokuBunruiList->Count(); ++index) {
        if (Bunrui(index)->CareKirokuBunruiID()->Number() == AID)
            return Bunrui(index);
    }
    return nullptr;
}

bool TZBCareKirokuBunruiView::LoadFromDB()
{
    if (!TZXBasic::LoadFromDB())
        return false;
    TZXLockingSQL sql;
    movements::openRows(sql, kCategoryTable, businessKey(*this), QStringLiteral("順位"));
    if (sql.Error())
        return false;
    for (; !sql.GetEOF(); sql.Next()) {
        TZBCareKirokuBunrui& category = *AddBunrui();
        category.OpenKeyAssign(ZXOpenKey());
        sql.LoadClass(QStringLiteral("ケア記録分類ID"), category.CareKirokuBunruiID());
        sql.LoadClass(QStringLiteral("ケア記録分類名"), category.CareKirokuBunruiName());
    }
    sql.Fin();
    return true;
}

bool TZBCareKirokuBunruiView::SaveToDB()
{
    if (!TZXBasic::SaveToDB())
        return false;
    for (int index = 0; index < FCareKirokuBunruiList->Count(); ++index) {
        TZBCareKirokuBunrui& category = *Bunrui(index);
        if (category.CareKirokuBunruiID()->IsNull())
            category.CareKirokuBunruiID()->SetNumber(
                zx::nextNumberAmong(*FCareKirokuBunruiList, &TZBCareKirokuBunrui::CareKirokuBunruiID));
        TZXNumber rank;
        rank.SetNumber(index + 1);
        if (!movements::insertRow(kCategoryTable,
                                  businessKey(*this) +
                                      movements::Columns{{QStringLiteral("ケア記録分類ID"), category.CareKirokuBunruiID()},
                                                         {QStringLiteral("ケア記録分類名"), category.CareKirokuBunruiName()},
                                                         {QStringLiteral("順位"), &rank}}))
            return false;
    }
    return true;
}

bool TZBCareKirokuBunruiView::DeleteDB()
{
    return TZXBasic::DeleteDB() && movements::deleteRows(kCategoryTable, businessKey(*this));
}
