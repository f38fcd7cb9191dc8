#pragma once

// The body-function dialogs that choose one value of the item with a radio group: its
// state, whether it hinders activity, its prospect.

#include "modules/care/rehabplan/dialogs/AssessDialog.h"

class TZBAccessSinsinKino;
class TZXFieldType;
class TZXRadioGroupEditA;

class TfrmSinsinRadio : public TfrmAssessSub {
    Q_OBJECT
public:
    using TMember = TZXFieldType* (*)(TZBAccessSinsinKino&);

    TfrmSinsinRadio(const QString& AName, const QString& ACaption, const char* ARadioName, const QString& ARadioCaption,
                    rehabplan::Choices AChoices, TMember AMember, QWidget* AParent = nullptr);

    TZXRadioGroupEditA* Radio() const { return FRadio; }

    // Binds the radio group to the item's member.
    void ZXFormSetInitialize();

private:
    TZXRadioGroupEditA* FRadio;
    rehabplan::Choices FChoices;
    TMember FMember;
};
