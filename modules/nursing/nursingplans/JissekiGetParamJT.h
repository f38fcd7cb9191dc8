#pragma once

// "訪問実績取り込み": asks where a letter's visit-day count and visit count are taken
// from, the nursing records II ("1", offered only where the host's system kind is set) or
// the monthly schedule ("2"). "取込" hands the
// choice back as the show parameter's first output string, with modal result 1.

#include "framework/forms/reports/ZXSub.h"

#include <memory>

class TZXRadioGroupEditA;
class TZXText;

class TfrmJissekiGetParamJT : public TfrmZXSub {
    Q_OBJECT
public:
    explicit TfrmJissekiGetParamJT(QWidget* AParent = nullptr);
    ~TfrmJissekiGetParamJT() override;

    TZXRadioGroupEditA* ragJissekiGetKbn = nullptr;

    void ZXFormSetInitialize();
    void ZXFormSetSaveClassAfter();

protected:
    // Shown with its sources, the dialog grows to show each of them whole.
    void doShow() override;

private:
    std::unique_ptr<TZXText> FChoice;
};
