#pragma once

// The form of a stand-in for a program of another module file, built only for the
// tests: the person types what they pick into "edtChosen"; the save hands that text
// to the program and ends with 1. The show parameter stays on the form for the test
// to read.

#include "framework/core/ZXFormSet.h"
#include "framework/forms/ZXBase.h"
#include "framework/forms/ZXShowParam.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

class TfrmStandInProgram : public TfrmZXBase {
protected:
    explicit TfrmStandInProgram(const char* AName, QWidget* AParent)
        : TfrmZXBase(AParent)
    {
        setObjectName(QString::fromLatin1(AName));
        ZXFormSet->SetZXFormTypes(TZXFormTypes{ftSaveReturn});
        auto* layout = new QVBoxLayout(this);
        auto* chosen = new QLineEdit(this);
        chosen->setObjectName(QStringLiteral("edtChosen"));
        layout->addWidget(chosen);
        layout->addWidget(btnSave);
        layout->addWidget(btnClose);
        ZXFormSet->OnSaveClassAfter = [this, chosen](QObject*) {
            if (ZXShowParam != nullptr)
                Choose(*ZXShowParam, chosen->text());
        };
    }

    // What the program does with the person's pick.
    virtual void Choose(TZXShowParam& AParam, const QString& AChosen) = 0;
};
