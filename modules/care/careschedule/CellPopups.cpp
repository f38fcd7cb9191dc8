/*
 * Two popup editors that change a schedule line in place, one its duration and one its record
 * item. Each binds its edit once in the constructor, reads the target line when the form set
 * initializes, and writes to the line from the edit's change event. The target is cast anew on
 * each use, so a missing target or one of another type is met by a null check in every handler.
 */
#include "modules/care/careschedule/CellPopups.h"

#include "modules/care/careschedule/ItemChoices.h"
#include "modules/care/careschedule/ScheduleTimes.h"
#include "modules/care/careschedule/schedule/ZXScheduleCtrlA.h"
#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/core/ZXFormSet.h"
#include "framework/core/ZXTimeData.h"
#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/edits/ZXPartEdits.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {

// The popups have no buttons of their own: every change applies at once.
void hideFormButtons(TfrmZXBase& AForm)
{
    for (QPushButton* button : {AForm.btnSave, AForm.btnClose})
        if (button != nullptr)
            button->hide();
}

} // namespace

// ---- duration ------------------------------------------------------------------------

TfrmSetSyoyoTime::TfrmSetSyoyoTime(QWidget* AParent)
    : TfrmZXBase(AParent)
{
    setObjectName(QStringLiteral("frmSetSyoyoTime"));
    // The popup edits the line in place: it neither loads nor saves.
    ZXFormSet->SetZXFormTypes({});
    hideFormButtons(*this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    edtSyoyoTime = new TZXTimeEdit(this);
    edtSyoyoTime->setObjectName(QStringLiteral("edtSyoyoTime"));
    edtSyoyoTime->SetZXCaption(QStringLiteral("所要時間"));
    edtSyoyoTime->SetZXEditable(true);
    edtSyoyoTime->SetZXChangingSave(true);
    // The edit works on the popup's own FDuration, not on a field of the line, because the line
    // holds a time span and no duration. FDuration must therefore be filled from the line before
    // the edit loads, and carried back to the line after a change.
    edtSyoyoTime->SetZXObject(&FDuration);
    layout->addWidget(edtSyoyoTime);
    edtSyoyoTime->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { edtSyoyoTimeZXChange(); };
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
}

TfrmSetSyoyoTime::~TfrmSetSyoyoTime() = default;

TZXTimeData* TfrmSetSyoyoTime::Line() const
{
    return zx::zx_cast<TZXTimeData>(ZXTarget);
}

void TfrmSetSyoyoTime::ZXFormSetInitialize()
{
    // Cleared first so that a line without a duration shows an empty edit instead of the value of
    // the line opened before.
    FDuration.Clear();
    if (const TZXTimeData* line = Line())
        if (const std::optional<int> minutes = careschedule::DurationMinutes(*line->ZXTimePattern()->TimeSpan()))
            FDuration.SetValueMin(std::min(*minutes, 24 * 60));
    edtSyoyoTime->ZXLoadFromClass();
}

void TfrmSetSyoyoTime::edtSyoyoTimeZXChange()
{
    TZXTimeData* line = Line();
    if (line == nullptr)
        return;
    // An emptied edit is passed on as "no duration", which keeps it distinct from a typed duration
    // of zero minutes.
    const std::optional<int> minutes =
        FDuration.IsNull() ? std::nullopt : std::optional<int>(FDuration.ValueMin());
    careschedule::ApplyDuration(*line->ZXTimePattern()->TimeSpan(), minutes);
}

// ---- record item ---------------------------------------------------------------------

TfrmSetCKKomoku::TfrmSetCKKomoku(QWidget* AParent)
    : TfrmZXBase(AParent)
{
    setObjectName(QStringLiteral("frmSetCKKomoku"));
    ZXFormSet->SetZXFormTypes({});
    hideFormButtons(*this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    cboKirokuKomoku = new TZXComboBoxEdit(this);
    cboKirokuKomoku->setObjectName(QStringLiteral("cboKirokuKomoku"));
    cboKirokuKomoku->SetZXCaption(QStringLiteral("記録項目"));
    cboKirokuKomoku->SetZXAutoChecks(TZXAutoChecks{acNull});
    cboKirokuKomoku->SetZXChangingSave(true);
    cboKirokuKomoku->setMinimumWidth(220);
    layout->addWidget(cboKirokuKomoku);
    // Sets the callbacks that give the combo its names, codes and visibility; they are in place
    // before ZXFormSetInitialize assigns a list.
    careschedule::BindItemCombo(*cboKirokuKomoku);
    cboKirokuKomoku->OnZXChange = [this](TZXCustomEdit*, TZXObject*) { cboKirokuKomokuZXChange(); };
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
}

TfrmSetCKKomoku::~TfrmSetCKKomoku() = default;

TZXCustomSchedulePattern* TfrmSetCKKomoku::Line() const
{
    return zx::zx_cast<TZXCustomSchedulePattern>(ZXTarget);
}

void TfrmSetCKKomoku::ZXFormSetInitialize()
{
    TZXCustomSchedulePattern* line = Line();
    // Both the master and the line are needed: one gives the choices, the other the ID field the
    // combo is bound to. If either is missing the combo is unlinked, so that it does not stay
    // bound to the list and line of an earlier opening.
    if (FMaster == nullptr || line == nullptr) {
        cboKirokuKomoku->UnlinkData();
        return;
    }
    // The list and the line's ID field are assigned before ReloadItems, so the items are rebuilt
    // from this master and not from the previous one.
    cboKirokuKomoku->ZXAssign(FMaster->CKKomokuList(), line->LinkCKKomokuID());
    cboKirokuKomoku->ReloadItems();
}

void TfrmSetCKKomoku::cboKirokuKomokuZXChange()
{
    TZXCustomSchedulePattern* line = Line();
    const auto* komoku = zx::zx_cast<TZBCKKomoku>(cboKirokuKomoku->GetZXSelClass());
    // Without a chosen item the line keeps the name it has.
    if (line == nullptr || komoku == nullptr)
        return;
    // Only the name is copied here. The ID belongs to the combo's binding to LinkCKKomokuID, made
    // in ZXFormSetInitialize.
    line->ScheduleItemName()->SetText(komoku->CKKomokuName()->Text());
}
