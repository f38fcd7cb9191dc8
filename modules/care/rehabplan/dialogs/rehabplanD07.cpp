/*
 * Lets the user enter the importance number of one activity item, under two lines of guidance. The
 * constructor builds the controls, and the initialize event ties the number edit to the item's
 * Kadai field.
 */
#include "modules/care/rehabplan/dialogs/rehabplanD07.h"

#include "modules/care/rehabplan/plan/ZBRihaKeikakuAssess.h"

#include "framework/core/ZXFormSet.h"
#include "framework/forms/edits/ZXTextEdits.h"

#include <QBoxLayout>
#include <QLabel>

TfrmKadai::TfrmKadai(QWidget* AParent) : TfrmAssessSub(QStringLiteral("frmKadai"), QStringLiteral("活動（課題重要性）"), AParent)
{
    SetFormSize(460, 260);
    lblNote1 = new QLabel(QStringLiteral("※課題重要性は、「現状」と「改善の可能性」から取り上げる"), shpInput);
    lblNote1->setObjectName(QStringLiteral("lblNote1"));
    lblNote2 = new QLabel(QStringLiteral("　　課題の優先順位をつける"), shpInput);
    lblNote2->setObjectName(QStringLiteral("lblNote2"));
    edtKadai = new TZXNumberEdit(shpInput);
    edtKadai->setObjectName(QStringLiteral("edtKadai"));
    edtKadai->SetZXCaption(QStringLiteral("課題重要性"));
    // Sets the lower bound at zero, so 0 itself can be entered; no upper bound is set here.
    edtKadai->SetZXMinValue(0);
    SaveOnChange(*edtKadai);
    Inputs()->addWidget(lblNote1);
    Inputs()->addWidget(lblNote2);
    Inputs()->addWidget(edtKadai);
    Inputs()->addStretch(1);
    ZXFormSet->OnInitialize = [this](QObject*, TZXOpenKey*) { ZXFormSetInitialize(); };
}

void TfrmKadai::ZXFormSetInitialize()
{
    // The field is attached before the load, because ZXLoadFromClass takes no argument and relies
    // on the object already set.
    if (auto* item = ParamItem<TZBAccessKatudo>()) {
        edtKadai->SetZXObject(item->Kadai);
        edtKadai->ZXLoadFromClass();
    }
}
