#pragma once

// "請求確定入力": whether the chosen statements are confirmed or have their confirmation
// cancelled.

#include "platform/rtl/DateTime.h"
#include "platform/ui/Form.h"

class TZXButton;
class TZXLabel;
class TZXRadioGroup;

class Tfrm_RKD00470 : public ui::Form {
    Q_OBJECT
public:
    explicit Tfrm_RKD00470(QWidget* parent = nullptr);

    // Proposes "未確定" for a confirmed date, else "確定済み"; 1 (未確定), 2 (確定済み) or -1
    // when closed.
    int Execute(rtl::TDateTime proposed);

    TZXLabel* Label1 = nullptr;
    TZXRadioGroup* RadioGroup1 = nullptr;
    TZXButton* bibToroku = nullptr;
    TZXButton* bibEnd = nullptr;

    void bibTorokuClick();
    void bibEndClick();

private:
    int m_result = -1;
};
