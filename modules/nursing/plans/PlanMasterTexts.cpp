/*
 * Looks up the recipient, the office and the attending physician of a plan or letter in the
 * masters and copies their texts onto its writer. Both entry functions bundle the document's key
 * and codes in one struct for the recipient and physician helpers, while the office is found from
 * the key and the master info. A helper that finds nothing gives up quietly, so the writer's
 * fields keep the values they had and the other lookups still run.
 */
#include "modules/nursing/plans/PlanMasterTexts.h"

#include "modules/nursing/plans/ZLJyohoTeikyoExcelRep.h"
#include "modules/nursing/plans/ZLKangoJyohoteikyo.h"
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

#include <optional>

namespace {

// What a document names in the masters.
struct DocumentRefs {
    // The members are references into the plan or letter, so this struct must not outlive that
    // document.
    const TZXOpenKey& key;
    const TZXNumber& ninteiNo;
    const TZXNumber& iryouKikanCD;
    const TZXNumber& sinryoKamokuCD;
    const TZXNumber& syujiiCD;
};

// Sets the writer in stages: birth date and address need only the recipient's row, the care level
// also a certification, so an early return keeps what was already set. Sex and phone go out only
// where the caller passes a target.
void setRecipientTexts(TZLPlanSheetRep& AWriter, const DocumentRefs& ARefs, const TZBKakusyuCodeM& ACodes,
                       QString* ASex = nullptr, QString* ATel = nullptr)
{
    TZBRiyosyaB recipient;
    recipient.OpenKeyAssign(&ARefs.key);
    if (!recipient.LoadFromDB())
        return;
    AWriter.BirthDate = recipient.BirthDay()->IsNull() ? 0 : static_cast<double>(recipient.BirthDay()->Date());
    AWriter.Address = recipient.Address()->GetAddressText();
    if (ASex != nullptr)
        *ASex = recipient.SeibetuCD()->Text();
    if (ATel != nullptr)
        *ATel = recipient.Tel()->GetText(0);
    // A number of -1 counts as no certification, just like null.
    if (ARefs.ninteiNo.IsNull() || ARefs.ninteiNo.Number() == -1)
        return;
    const TZBKaigoJyoho* certification = recipient.FindKaigoJyoho(ARefs.ninteiNo.Number());
    if (certification == nullptr)
        return;
    const QString code = certification->YokaigoKubunCD->Text();
    if (ACodes.FindByCode(QStringLiteral("要介護状態区分"), code, QString()) != nullptr)
        AWriter.YokaigoCD = code;
}

struct OfficeTexts {
    QString address;
    QString provider;
    QString name;
    QString tel;
    QString daihyo;
};

// Returns nothing unless the office itself is loaded; a provider without a code or row only leaves
// its text empty.
std::optional<OfficeTexts> officeTexts(const TZXOpenKey& AKey, const TMasterInfo* AMasterInfo)
{
    if (AMasterInfo == nullptr)
        return std::nullopt;
    const int officeCD = AMasterInfo->GetJigyosyoCD(AKey.ZXKikanID()->KikanID());
    if (officeCD < 0)
        return std::nullopt;
    TZBJigyosyoM office;
    office.OpenKeyAssign(&AKey);
    office.JigyosyoCD->SetNumber(officeCD);
    if (!office.LoadFromDB() || office.JigyosyoCD->IsNull())
        return std::nullopt;
    OfficeTexts texts;
    if (!office.JigyosyaCD->IsNull()) {
        TZBJigyosyaM operatorMaster;
        operatorMaster.OpenKeyAssign(&AKey);
        operatorMaster.JigyosyaCD->SetNumber(office.JigyosyaCD->Number());
        if (operatorMaster.LoadFromDB())
            texts.provider = operatorMaster.CorpName()->Text();
    }
    texts.address = office.Address()->GetAddressText();
    texts.name = office.CorpName()->Text();
    texts.tel = office.Tel()->GetTelText();
    texts.daihyo = office.Daihyo()->Text();
    return texts;
}

struct PhysicianTexts {
    QString institution;
    QString address;
    QString physician; // empty when the department or physician is not found
};

// The institution is required and the physician optional: without the former nothing is returned,
// without the latter an empty name.
std::optional<PhysicianTexts> physicianTexts(const DocumentRefs& ARefs)
{
    if (ARefs.iryouKikanCD.IsNull())
        return std::nullopt;
    TZBIryouKikanListView institutions;
    institutions.OpenKeyAssign(&ARefs.key);
    if (!institutions.LoadFromDB())
        return std::nullopt;
    TZBIryouKikanM* institution = institutions.FindIryouKikan(ARefs.iryouKikanCD.Number());
    // The list entry is itself loaded before its name, address, departments and physicians are
    // read.
    if (institution == nullptr || !institution->LoadFromDB())
        return std::nullopt;
    PhysicianTexts texts{institution->IryouKikanName->Text(), institution->Address->GetAddressText(), QString()};
    // The physician is sought by department and physician code together, and only once the
    // department is found at this institution.
    if (!ARefs.sinryoKamokuCD.IsNull() && !ARefs.syujiiCD.IsNull() &&
        institution->FindSinryoKamoku(ARefs.sinryoKamokuCD.Number()) != nullptr)
        if (const TZBSyujiiM* physician = institution->FindSyujii(ARefs.sinryoKamokuCD.Number(), ARefs.syujiiCD.Number()))
            texts.physician = physician->PersonName()->GetFullName(0);
    return texts;
}

} // namespace

void fSetPlanMasterTexts(TZLPlanSheetRep& AWriter, const TZLKangoKeikakusyo& APlan, const TZBKakusyuCodeM& ACodes,
                         const TMasterInfo* AMasterInfo)
{
    const DocumentRefs refs{*APlan.ZXOpenKey(), *APlan.NinteiNo, *APlan.IryouKikanCD, *APlan.SinryoKamokuCD,
                            *APlan.SyujiiCD};
    setRecipientTexts(AWriter, refs, ACodes);
    if (const auto office = officeTexts(*APlan.ZXOpenKey(), AMasterInfo)) {
        // Provider "A" and office "B" give two lines, "A" above "B"; without a provider the text
        // is just "B", with no blank first line.
        AWriter.OfficeText = office->provider.isEmpty() ? office->name : office->provider + QLatin1Char('\n') + office->name;
        AWriter.OfficeDaihyo = office->daihyo;
    }
    // A plan still names the institution when its physician is not found, unlike the letter below.
    if (const auto physician = physicianTexts(refs))
        AWriter.SyujiiText = physician->physician.isEmpty() ? physician->institution
                                                            : physician->institution + QLatin1Char('\n') + physician->physician;
}

void fSetJyohoteikyoMasterTexts(TZLJyohoTeikyoExcelRep& AWriter, const TZLKangoJyohoteikyo& ALetter,
                                const TZBKakusyuCodeM& ACodes, const TMasterInfo* AMasterInfo)
{
    const DocumentRefs refs{*ALetter.ZXOpenKey(), *ALetter.NinteiNo, *ALetter.IryouKikanCD, *ALetter.SinryoKamokuCD,
                            *ALetter.SyujiiCD};
    setRecipientTexts(AWriter, refs, ACodes, &AWriter.SeibetuCD, &AWriter.RecipientTel);
    if (const auto office = officeTexts(*ALetter.ZXOpenKey(), AMasterInfo)) {
        AWriter.OfficeAddress = office->address;
        AWriter.ProviderName = office->provider;
        AWriter.OfficeName = office->name;
        AWriter.OfficeTel = office->tel;
        AWriter.OfficeDaihyo = office->daihyo;
    }
    // All or nothing: when the institution is found but the physician is not, PhysicianFound and
    // the three texts stay untouched.
    if (const auto physician = physicianTexts(refs); physician && !physician->physician.isEmpty()) {
        AWriter.PhysicianFound = true;
        AWriter.SyujiiName = physician->physician;
        AWriter.IryouKikanName = physician->institution;
        AWriter.IryouKikanAddress = physician->address;
    }
}
