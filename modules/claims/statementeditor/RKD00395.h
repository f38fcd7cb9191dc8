#pragma once

// The admission and discharge dialog of health facilities and medical-care institutions
// before April 2009 ("入退所（院）状況"), with the main disease: typed, picked from the
// disease-name master (検索) or copied from the recipient's previous claim (前回複写).

#include "modules/claims/statementeditor/RKD00390.h"

class Tfrm_3 : public TNyusyoRadioDialog, public THospitalStay {
    Q_OBJECT
public:
    using DiseasePicker = TMainDiseaseRow::DiseasePicker;
    Tfrm_3(db::Database& database, DiseasePicker picker, QWidget* parent = nullptr);

    // Any blank part of the discharge date withdraws the situation and clears it.
    void edtTaisyoDateZXChange() override;

protected:
    void wording() override;
    void showOwnFields(bool editable) override;
    void takeOwnFields() override;
    void clearOwnFields() override;
};
