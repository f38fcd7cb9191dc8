/*
 * Runs a small dialog that hands a recipient and a project back to its caller through the show
 * parameter. The constructor lays out the controls and wires them, initialization loads the
 * projects and the preset recipient, and saving writes the result strings. FRiyosyaID is the state
 * they share: the recipient selector works on it, ProjectOffered compares it with the caller's
 * key, and saving returns it. Whenever it changes, the project list has to be filled again,
 * because the filter depends on it.
 */
#include "modules/nursing/nursingplans/TajigyoFukusya.h"

#include "framework/business/commonmasters/ZXUnyoProjectCtrl.h"
#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/forms/ZXShowParam.h"
#include "framework/forms/controls/ZXStdCtrls.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/textgrid/ZXPersonSel.h"
#include "framework/host/ZXModule.h"
#include "framework/host/ZXModuleRuntime.h"

#include <QLabel>

TZXModuleRuntime& ZXModuleRuntime();

TfrmTajigyoFukusya::TfrmTajigyoFukusya(QWidget* AParent)
    : TfrmZXSub(AParent)
    , FRiyosyaID(std::make_unique<TZXRiyosyaID>())
    , FProjects(std::make_unique<TZXUnyoProjectCtrl>())
{
    setObjectName(QStringLiteral("frmTajigyoFukusya"));
    setWindowTitle(QStringLiteral("他の運用事業または利用者から複写"));
    ZXFormSet->SetZXFormTypes(TZXFormTypes{ftSaveReturn});
    constexpr int width = 460;
    constexpr int height = 190;
    resize(width, height);
    // With a width of 460 the save button runs from 276 to 356 and the close button from 364 to
    // 444, inside the frame that ends at 452. The lower frame starts at 128 and is 50 high, so the
    // buttons, 30 high, keep 10 above and below.
    shpInput->setGeometry(8, 8, width - 16, height - 80);
    shpButtons->setGeometry(8, height - 62, width - 16, 50);
    btnSave->setGeometry(width - 184, height - 52, 80, 30);
    btnClose->setGeometry(width - 96, height - 52, 80, 30);
    btnSave->setText(QStringLiteral("実行"));
    btnClose->setText(QStringLiteral("閉じる"));

    auto* riyosyaCaption = new QLabel(QStringLiteral("利用者名"), shpInput);
    riyosyaCaption->setGeometry(16, 20, 90, 24);
    lblRiyosya = new TZXRiyosyaSel(shpInput);
    lblRiyosya->setObjectName(QStringLiteral("lblRiyosya"));
    lblRiyosya->ZXHokenKyufuKbn = hoKaigo;
    // The name shows in its frame left of the search button.
    lblRiyosya->move(400, 16);
    // The offset reaches from the selector's 400 back to 110, just past the caption, which ends at
    // 106.
    lblRiyosya->SetZXNameLeft(-290);
    lblRiyosya->Relayout();
    // The selector gets the form's own ID object, not one of its own; the form keeps ownership.
    lblRiyosya->SetRiyosyaID(FRiyosyaID.get());

    cboUnyoProject = new TZXComboBoxEdit(shpInput);
    cboUnyoProject->setObjectName(QStringLiteral("cboUnyoProject"));
    cboUnyoProject->SetZXCaption(QStringLiteral("運用事業"));
    cboUnyoProject->setGeometry(16, 60, 400, 30);

    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
    ZXFormSet->OnSaveClassAfter = [this](QObject*) { ZXFormSetSaveClassAfter(); };
    lblRiyosya->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { lblRiyosyaZXChange(); };
    cboUnyoProject->OnZXItemSet = [](TObject* AObject, QString& AName) {
        if (const auto* project = zx::zx_cast<TZXUnyoGroupProject>(AObject))
            AName = project->GetDisplayText();
    };
    cboUnyoProject->OnZXSetVisible = [this](TObject* AObject, bool& AVisible) {
        const auto* project = zx::zx_cast<TZXUnyoGroupProject>(AObject);
        // Asked for each entry as the combo fills its list, so a changed recipient shows only
        // after ReloadItems.
        AVisible = project != nullptr && ProjectOffered(*project);
    };
}

// Defined here because the header only declares the types the two unique_ptr members delete.
TfrmTajigyoFukusya::~TfrmTajigyoFukusya() = default;

void TfrmTajigyoFukusya::ZXFormSetInitialize()
{
    lblRiyosya->SelectionScreen = selectionScreenThrough(ZXModuleRuntime().Module());
    FProjects->CUnyoTypeID->SetNumber(kUnyoTypeID);
    FProjects->LoadFromDB();
    // No document field is bound to the combo; the choice is read from its selected entry on
    // saving.
    cboUnyoProject->ZXAssign(FProjects->UnyoGroupProjectList, nullptr);
    if (ZXShowParam == nullptr)
        return;
    FRiyosyaID->Assign(ZXShowParam->OpenKey()->ZXRiyosyaID());
    FRiyosyaID->LoadFromDB();
    if (!ZXShowParam->ParamStrings.isEmpty() && ZXShowParam->ParamStrings.front() == QLatin1String("1")) {
        lblRiyosya->SetZXReadOnly(true);
        setWindowTitle(QStringLiteral("他の運用事業から複写"));
    }
    lblRiyosya->ZXLoadFromClass();
    // Filled again now that the recipient is known, since ProjectOffered compares it with the key.
    cboUnyoProject->ReloadItems();
}

bool TfrmTajigyoFukusya::ProjectOffered(const TZXUnyoGroupProject& AProject) const
{
    if (ZXShowParam == nullptr)
        return true;
    const TZXOpenKey& key = *ZXShowParam->OpenKey();
    // For another recipient even the key's own project is a possible source, so nothing is held
    // back.
    if (FRiyosyaID->Text() != key.ZXRiyosyaID()->Text())
        return true;
    // A null ID on either side does not count as equal. With group 3 and project 5 in the key, 3/5
    // is held back, while 3/6 and 4/5 are offered.
    const bool sameGroup = !key.ZXUnyoGroupID()->IsNull() && !AProject.UnyoGroupID->IsNull() &&
                           key.ZXUnyoGroupID()->Number() == AProject.UnyoGroupID->Number();
    const bool sameProject = !key.ZXUnyoProjectID()->IsNull() && !AProject.UnyoProjectID->IsNull() &&
                             key.ZXUnyoProjectID()->Number() == AProject.UnyoProjectID->Number();
    return !(sameGroup && sameProject);
}

void TfrmTajigyoFukusya::lblRiyosyaZXChange()
{
    cboUnyoProject->ReloadItems();
}

void TfrmTajigyoFukusya::ZXFormSetSaveClassAfter()
{
    if (ZXShowParam == nullptr)
        return;
    QStringList& result = ZXShowParam->ParamStrings2;
    // Cleared first so that no strings of an earlier run remain. The caller gets one string
    // without a chosen project and three with one, and tells the cases apart by the count.
    result.clear();
    result << FRiyosyaID->Text();
    if (const auto* project = zx::zx_cast<TZXUnyoGroupProject>(cboUnyoProject->GetZXSelClass()))
        result << project->UnyoGroupID->ValueText() << project->UnyoProjectID->ValueText();
}
