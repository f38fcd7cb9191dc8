#pragma once

// The admission and discharge dialog of health facilities and medical-care institutions
// from April 2009 ("入退所（院）状況"), with the main disease: typed, picked from the
// disease-name master (検索) or copied from the recipient's previous claim of the office
// and form (前回複写).

#include "modules/claims/statementeditor/RKD00391.h"

class Tfrm_3_2 : public TNyusyoListDialog, public THospitalStay {
    Q_OBJECT
public:
    using DiseasePicker = TMainDiseaseRow::DiseasePicker;
    Tfrm_3_2(db::Database& database, DiseasePicker picker, QWidget* parent = nullptr);

protected:
    void showOwnFields(bool editable) override;
    void takeOwnFields() override;
    void clearOwnFields() override;
};
