/*
 * Fills the master-based fields of a plan's print writer in three steps: recipient, office, then
 * institution with physician. Each step opens its masters under the plan's own key and returns as
 * soon as something it needs is missing. The fields it has not reached then keep the values the
 * writer came with. The steps share no results, so a recipient that cannot be loaded does not stop
 * the office or the physician from being set.
 */
#include "modules/nursing/nursingplans/PlanMasterTexts.h"

#include "modules/nursing/plans/ZLKangoKeikakusyo.h"
#include "modules/nursing/plans/ZLKeikakuExcelRep.h"

#include "framework/business/MasterInfo.h"
#include "framework/business/commonmasters/ZBCodeTables.h"
#include "framework/business/commonmasters/ZBIryouKikan.h"
#include "framework/business/providers/ZBJigyosyaM.h"
#include "framework/business/providers/ZBJigyosyoM.h"
#include "framework/business/recipients/ZBKaigoJyoho.h"
#include "framework/business/recipients/ZBRiyosyaB.h"
#include "framework/core/ZXOpenKey.h"

namespace {

void setRecipientTexts(TZLPlanSheetRep& AWriter, const TZLKangoKeikakusyo& APlan, const TZBKakusyuCodeM& ACodes)
{
    TZBRiyosyaB recipient;
    recipient.OpenKeyAssign(APlan.ZXOpenKey());
    if (!recipient.LoadFromDB())
        return;
    AWriter.BirthDate = recipient.BirthDay()->IsNull() ? 0 : static_cast<double>(recipient.BirthDay()->Date());
    AWriter.Address = recipient.Address()->GetAddressText();
    // -1 is the number the care-level choice stores for being independent. No certification stands
    // behind it, so none is looked up.
    if (APlan.NinteiNo->IsNull() || APlan.NinteiNo->Number() == -1)
        return;
    const TZBKaigoJyoho* certification = recipient.FindKaigoJyoho(APlan.NinteiNo->Number());
    if (certification == nullptr)
        return;
    const QString code = certification->YokaigoKubunCD->Text();
    if (ACodes.FindByCode(QStringLiteral("要介護状態区分"), code, QString()) != nullptr)
        AWriter.YokaigoCD = code;
}

void setOfficeTexts(TZLPlanSheetRep& AWriter, const TZLKangoKeikakusyo& APlan, const TMasterInfo* AMasterInfo)
{
    if (AMasterInfo == nullptr)
        return;
    const int officeCD = AMasterInfo->GetJigyosyoCD(APlan.ZXOpenKey()->ZXKikanID()->KikanID());
    // A negative code means that the master knows no office for the plan's agency; 0 still goes on
    // to the load.
    if (officeCD < 0)
        return;
    TZBJigyosyoM office;
    office.OpenKeyAssign(APlan.ZXOpenKey());
    office.JigyosyoCD->SetNumber(officeCD);
    if (!office.LoadFromDB() || office.JigyosyoCD->IsNull())
        return;
    // Stays empty when the office names no provider or the provider's master cannot be read. The
    // office name then stands alone: provider "A" and office "B" give "A", a line break and "B",
    // without a provider just "B".
    QString provider;
    if (!office.JigyosyaCD->IsNull()) {
        TZBJigyosyaM operatorMaster;
        operatorMaster.OpenKeyAssign(APlan.ZXOpenKey());
        operatorMaster.JigyosyaCD->SetNumber(office.JigyosyaCD->Number());
        if (operatorMaster.LoadFromDB())
            provider = operatorMaster.CorpName()->Text();
    }
    AWriter.OfficeText = provider.isEmpty() ? office.CorpName()->Text()
                                            : provider + QLatin1Char('\n') + office.CorpName()->Text();
    AWriter.OfficeDaihyo = office.Daihyo()->Text();
}

void setPhysicianText(TZLPlanSheetRep& AWriter, const TZLKangoKeikakusyo& APlan)
{
    if (APlan.IryouKikanCD->IsNull())
        return;
    TZBIryouKikanListView institutions;
    institutions.OpenKeyAssign(APlan.ZXOpenKey());
    if (!institutions.LoadFromDB())
        return;
    TZBIryouKikanM* institution = institutions.FindIryouKikan(APlan.IryouKikanCD->Number());
    // The entry found in the list is loaded itself before its name, departments and physicians are
    // read.
    if (institution == nullptr || !institution->LoadFromDB())
        return;
    QString text = institution->IryouKikanName->Text();
    // The physician takes the second line. With either code null, a department the institution
    // does not have or a physician not found under it, the institution's name is printed alone.
    if (!APlan.SinryoKamokuCD->IsNull() && !APlan.SyujiiCD->IsNull() &&
        institution->FindSinryoKamoku(APlan.SinryoKamokuCD->Number()) != nullptr)
        if (const TZBSyujiiM* physician =
                institution->FindSyujii(APlan.SinryoKamokuCD->Number(), APlan.SyujiiCD->Number()))
            text += QLatin1Char('\n') + physician->PersonName()->GetFullName(0);
    AWriter.SyujiiText = text;
}

} // namespace

void fSetPlanMasterTexts(TZLPlanSheetRep& AWriter, const TZLKangoKeikakusyo& APlan, const TZBKakusyuCodeM& ACodes,
                         const TMasterInfo* AMasterInfo)
{
    setRecipientTexts(AWriter, APlan, ACodes);
    setOfficeTexts(AWriter, APlan, AMasterInfo);
    setPhysicianText(AWriter, APlan);
}
