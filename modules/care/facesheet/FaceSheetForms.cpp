#include "modules/care/facesheet/FaceSheetForms.h"

#include "modules/care/facesheet/FaceSheetForm.h"
#include "modules/care/facesheet/ZVComRep.h"

#include "modules/care/facesheetdata/ZVFaceSheet.h"

#include "framework/host/workflow/ZXWorkFlowForm.h"
#include "framework/system/ZXWorkFlowCtrlA.h"

std::vector<TZXFormEntry> FaceSheetForms()
{
    std::vector<TZXFormEntry> forms(kFaceSheetPrintForm + 1);
    forms[0] = ZXForm<TfrmFaceSheet, TZVFaceSheetView>();
    // A print form: the printer makes it from its class, the module makes no screen of it.
    forms[kFaceSheetPrintForm].FormClass = &TfrmComRep::staticMetaObject;
    forms[kFaceSheetPrintForm].DataClass = [] { return TZXDataClass::Of<TZVKirokuKbnBetuKiroku>(); };
    // The circulation settings the screen's "回覧" shows by class, under no number.
    forms.push_back(ZXDialog<TfrmWorkFlowForm, TZXWorkFlow>());
    return forms;
}
