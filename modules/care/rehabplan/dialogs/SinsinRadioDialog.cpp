/*
 * Shows one radio group and ties it to one field of a body-function item. A subclass supplies the
 * names, the choices and a function that picks the field. Binding waits for the form set's
 * initialize event, since the item comes from the show parameter.
 */
#include "modules/care/rehabplan/dialogs/SinsinRadioDialog.h"

#include "modules/care/rehabplan/plan/ZBRihaKeikakuAssess.h"

#include "framework/core/ZXFormSet.h"
#include "framework/forms/edits/ZXListEdits.h"

TfrmSinsinRadio::TfrmSinsinRadio(const QString& AName, const QString& ACaption, const char* ARadioName,
                                 const QString& ARadioCaption, rehabplan::Choices AChoices, TMember AMember,
                                 QWidget* AParent)
    : TfrmAssessSub(AName, ACaption, AParent)
    , FRadio(AddRadio(ARadioName, ARadioCaption))
    , FChoices(std::move(AChoices))
    , FMember(AMember)
{
    SetFormSize(360, 260);
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
}

void TfrmSinsinRadio::ZXFormSetInitialize()
{
    // When ParamItem gives null, nothing is bound.
    if (auto* item = ParamItem<TZBAccessSinsinKino>())
        BindRadio(*FRadio, FChoices, FMember(*item));
}
