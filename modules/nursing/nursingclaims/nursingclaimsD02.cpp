// The detail line entry of a claim.

#include "modules/nursing/nursingclaims/nursingclaimsD01.h"

#include "modules/nursing/nursingclaims/ClaimEntryRules.h"

#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"

#include "framework/business/masters/CarecalcServiceM.h"
#include "framework/core/DateFormatting.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXFormSet.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXTextEdits.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace nursingclaims;

namespace {

// Creates a control as a child of AParent, which then owns and deletes it under Qt's rules. The
// object name is read as Latin-1, so it must stay plain ASCII; captions come as QString and can
// hold Japanese.
template <class T>
T* named(QWidget* AParent, const char* AName, const QString& ACaption)
{
    auto* control = new T(AParent);
    control->setObjectName(QString::fromLatin1(AName));
    control->SetZXCaption(ACaption);
    return control;
}

// The first day of the service month the claim entry hands over, 0 without one.
rtl::TDateTime serviceMonthOf(const TZXShowParam* AParam)
{
    if (AParam == nullptr || AParam->ParamStrings.isEmpty())
        return 0;
    try {
        // Any date within the month will do: 15 April 2012 gives 1 April 2012. Text that cannot be
        // read as a date ends in the same 0 as a missing parameter, which the service filter takes
        // as no limit by month.
        return rtl::firstDayOfMonth(zx::textToDate(AParam->ParamStrings.front()));
    } catch (const zx::Error&) {
        return 0;
    }
}

// Both ends of the period count as inside, and a null end is open. For April 2012, a service
// ending on 31 March is out, one starting on 30 April is in, and one with neither date always
// fits.
bool overlaps(const TZBKaigoServiceM& AService, rtl::TDateTime AFirst, rtl::TDateTime ALast)
{
    const TZXDate& from = *AService.TekiyoKikan->FrDate();
    const TZXDate& to = *AService.TekiyoKikan->ToDate();
    return (from.IsNull() || from.Date() <= ALast) && (to.IsNull() || to.Date() >= AFirst);
}

} // namespace

// Builds the controls and their callbacks only. The edits get their fields later, in
// ZXFormSetInitialize, once there is a line to work on.
TfrmRyoyohiMeisaientry::TfrmRyoyohiMeisaientry(QWidget* AParent)
    : TfrmZXBase(AParent), FServices(std::make_unique<TZBKaigoServiceListM>())
{
    setObjectName(QStringLiteral("frmRyoyohiMeisaientry"));
    setWindowTitle(QStringLiteral("療養費明細登録"));
    resize(665, 301);
    auto* grid = new QGridLayout(this);
    cboService = named<TZXComboBoxEdit>(this, "cboService", QStringLiteral("算定項目名"));
    grid->addWidget(cboService, 0, 0, 1, 4);
    edtServiceSyuruiCode = named<TZXTextEdit>(this, "edtServiceSyuruiCode", QStringLiteral("ｻｰﾋﾞｽ種類ｺｰﾄﾞ"));
    grid->addWidget(edtServiceSyuruiCode, 1, 0);
    edtServiceKomokuCode = named<TZXTextEdit>(this, "edtServiceKomokuCode", QStringLiteral("ｻｰﾋﾞｽ項目ｺｰﾄﾞ"));
    grid->addWidget(edtServiceKomokuCode, 1, 1);
    edtServiceName = named<TZXTextEdit>(this, "edtServiceName", QStringLiteral("ｻｰﾋﾞｽ名"));
    grid->addWidget(edtServiceName, 1, 2);
    edtTanka = named<TZXNumberEdit>(this, "edtTanka", QStringLiteral("単価"));
    grid->addWidget(edtTanka, 2, 0);
    grid->addWidget(new QLabel(QStringLiteral("×"), this), 2, 1);
    edtNissu = named<TZXNumberEdit>(this, "edtNissu", QStringLiteral("日数等"));
    grid->addWidget(edtNissu, 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("="), this), 2, 3);
    edtKingaku = named<TZXNumberEdit>(this, "edtKingaku", QStringLiteral("金額"));
    grid->addWidget(edtKingaku, 2, 4);
    edtKohiFutan1 = named<TZXNumberEdit>(this, "edtKohiFutan1", QStringLiteral("公費負担額①"));
    grid->addWidget(edtKohiFutan1, 3, 0);
    edtKohiFutan2 = named<TZXNumberEdit>(this, "edtKohiFutan2", QStringLiteral("公費負担額②"));
    grid->addWidget(edtKohiFutan2, 3, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    // The two buttons are only placed here, not created, so they must already exist when this body
    // runs.
    buttons->addWidget(btnSave);
    buttons->addWidget(btnClose);
    grid->addLayout(buttons, 4, 0, 1, 5);
    // The codes of the fee table take their digits, the amounts (signless) at most seven.
    edtServiceSyuruiCode->SetZXEditType(ttNumber);
    edtServiceSyuruiCode->SetZXMaxLength(2);
    edtServiceKomokuCode->SetZXEditType(ttNumber);
    edtServiceKomokuCode->SetZXMaxLength(4);
    edtServiceName->SetZXEditType(ttIMEOff);
    for (TZXNumberEdit* edit : {edtTanka, edtNissu, edtKingaku, edtKohiFutan1, edtKohiFutan2})
        edit->SetZXMaxLength(7);
    for (TZXNumberEdit* edit : {edtTanka, edtNissu})
        edit->SetZXChangingSave(true);
    // Builds the text of an entry as kind code, dot, item code, space and name. An object of
    // another type leaves AName as it came.
    cboService->OnZXItemSet = [](TObject* AObject, QString& AName) {
        if (const auto* service = zx::zx_cast<TZBKaigoServiceM>(AObject))
            AName = service->ServiceSyuruiCD->Text() + QStringLiteral("･") + service->ServiceKomokuCD->Text() +
                    QLatin1Char(' ') + service->ServiceName->Text();
    };
    cboService->OnZXSetVisible = [this](TObject* AObject, bool& AVisible) {
        // The month is read each time the callback runs, not when the form is built, so it follows
        // the parameter in force at that moment.
        const rtl::TDateTime first = serviceMonthOf(ZXShowParam);
        const auto* service = zx::zx_cast<TZBKaigoServiceM>(AObject);
        AVisible = service != nullptr && (first == 0 || overlaps(*service, first, rtl::lastDayOfMonth(first)));
    };
    cboService->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboServiceZXChange(); };
    edtTanka->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { Recompute(); };
    edtNissu->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { Recompute(); };
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    // The check copies the selected service into the line once more, unit price included, and
    // recomputes the amounts. With no service selected the typed values stand. Neither argument is
    // touched, so this callback raises no objection itself.
    ZXFormSet->OnCheck = [this](bool&, QString&) {
        if (const auto* service = zx::zx_cast<TZBKaigoServiceM>(cboService->GetZXSelClass()); service != nullptr && Line())
            cboServiceZXChange();
    };
}

// Defined here because destroying a std::unique_ptr needs the complete type of the service list,
// which this file includes.
TfrmRyoyohiMeisaientry::~TfrmRyoyohiMeisaientry() = default;

// Gives null when the target is not a detail line; each user in this form tests for that before
// touching a field.
TZLRyoyohiMeisai* TfrmRyoyohiMeisaientry::Line() const
{
    return zx::zx_cast<TZLRyoyohiMeisai>(ZXTarget);
}

void TfrmRyoyohiMeisaientry::ZXFormSetInitialize()
{
    TZLRyoyohiMeisai* line = Line();
    if (line == nullptr)
        return;
    // The kind code is the filter for the load, so it must be set before LoadFromDB, and the list
    // must be loaded before the combo box takes it over.
    FServices->CServiceSyuruiCD->SetText(QStringLiteral("99"));
    FServices->LoadFromDB();
    cboService->ZXAssign(FServices->KaigoServiceList, nullptr);
    // From here on the edits stand for the line's own fields. The combo box has no such link: a
    // chosen service reaches the line only through cboServiceZXChange.
    edtServiceSyuruiCode->SetZXObject(line->ServiceSyuruiCD);
    edtServiceKomokuCode->SetZXObject(line->ServiceKomokuCD);
    edtServiceName->SetZXObject(line->ServiceName);
    edtTanka->SetZXObject(line->Tanka);
    edtNissu->SetZXObject(line->Nissu);
    edtKingaku->SetZXObject(line->Kingaku);
    edtKohiFutan1->SetZXObject(line->KohiFutanKingaku1);
    edtKohiFutan2->SetZXObject(line->KohiFutanKingaku2);
}

void TfrmRyoyohiMeisaientry::cboServiceZXChange()
{
    TZLRyoyohiMeisai* line = Line();
    const auto* service = zx::zx_cast<TZBKaigoServiceM>(cboService->GetZXSelClass());
    // Without a selected service the line keeps its values, so codes and prices typed by hand are
    // not wiped.
    if (line == nullptr || service == nullptr)
        return;
    line->ServiceSyuruiCD->Assign(service->ServiceSyuruiCD);
    line->ServiceKomokuCD->Assign(service->ServiceKomokuCD);
    line->ServiceName->Assign(service->ServiceName);
    line->Tanka->Assign(service->Tanni);
    // The list type is spelled out because text and number edits are mixed, and the compiler could
    // not deduce one common pointer type.
    for (TZXCustomEdit* edit : std::initializer_list<TZXCustomEdit*>{edtServiceSyuruiCode, edtServiceKomokuCode,
                                                                     edtServiceName, edtTanka})
        edit->ZXLoadFromClass();
    // This must follow the new unit price, since the amounts are worked out from the line as it
    // now stands.
    Recompute();
}

void TfrmRyoyohiMeisaientry::Recompute()
{
    TZLRyoyohiMeisai* line = Line();
    if (line == nullptr)
        return;
    // The claim is expected as the first object of the show parameter. If it is missing or of
    // another type, the line is computed as if no public payer were set.
    const TZLRyoyohiSeikyuKanri* claim =
        ZXShowParam != nullptr && !ZXShowParam->ParamObjects.empty()
            ? zx::zx_cast<TZLRyoyohiSeikyuKanri>(ZXShowParam->ParamObjects.front())
            : nullptr;
    // Each flag says whether that payer's code is filled in the claim. A claim with only
    // KohiFutanCD1 set passes true and false. The results land in the line, so the three edits are
    // reloaded afterwards.
    computeDetail(*line, claim != nullptr && !claim->KohiFutanCD1->IsNull(),
                  claim != nullptr && !claim->KohiFutanCD2->IsNull());
    for (TZXNumberEdit* edit : {edtKingaku, edtKohiFutan1, edtKohiFutan2})
        edit->ZXLoadFromClass();
}

// Takes the texts from the combo box, not from FServices, so they come in the order and wording
// the box holds.
QStringList TfrmRyoyohiMeisaientry::OfferedItems() const
{
    QStringList items;
    for (int index = 0; index < cboService->ItemCount(); ++index)
        items << cboService->ItemText(index);
    return items;
}
