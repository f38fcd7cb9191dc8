#include "modules/care/rehabplan/RehabPlanForms.h"

#include "modules/care/rehabplan/rehabplanD01.h"

#include "modules/care/rehabplan/plan/ZBRihaKeikakuAssess.h"
#include "modules/care/rehabplan/workbook/ZBRihaKeikakuuDammyRep.h"

std::vector<TZXFormEntry> RehabPlanForms()
{
    std::vector<TZXFormEntry> forms(kRehabPlanPrintForm + 1);
    forms[0] = ZXForm<TfrmRihaKeikaku, TZBRihaKeikakuAssessView>();
    // A print form: the printer makes it from its class, the module makes no screen of it.
    forms[kRehabPlanPrintForm].FormClass = &TfrmRihaKeikakuuDammyRep::staticMetaObject;
    forms[kRehabPlanPrintForm].DataClass = [] { return TZXDataClass::Of<TZBRihaKeikakuAssess>(); };
    return forms;
}
