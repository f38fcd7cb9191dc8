#pragma once

// The admission and discharge dialogs of facility statements from April 2009
// ("入退所状況", "入退所（院）状況"): the two dates, the days stayed and away, and the
// situations before admission and after discharge chosen from lists; the hospital variant
// also the main disease, picked from the disease-name master or copied from the recipient's
// previous claim. The opener hands the statement's values in and, on OK, takes them back;
// the discharge situation can only be chosen while the discharge date is complete. A
// confirmed statement opens read-only. Nothing is written to the database.

#include "modules/claims/statementeditor/NyusyoStay.h"
#include "platform/ui/Form.h"

class QComboBox;
class QLabel;
class QPushButton;
class TZXEdit;
class TZXWarekiEdit;

// What both list dialogs share.
class TNyusyoListDialog : public ui::Form, public TNyusyoExchange {
    Q_OBJECT
public:
    int NyusyoMae = -1;       // list item index; -1 none (TaisyoGo likewise)

    TZXWarekiEdit* edtNyusyoDate = nullptr;
    TZXWarekiEdit* edtTaisyoDate = nullptr;
    QLabel* lblNyusyoDate = nullptr;
    QLabel* lblTaisyoDate = nullptr;
    QLabel* lblNyusyoMae = nullptr;
    QLabel* lblTaisyoGo = nullptr;
    QLabel* lblNyusyoNissu = nullptr;
    QComboBox* cboNyusyoMae = nullptr;
    QComboBox* cboTaisyoGo = nullptr;
    TZXEdit* edtNyusyoNissu = nullptr;
    TZXEdit* edtGaihakuNissu = nullptr;
    QPushButton* bibExtract = nullptr;
    QPushButton* bibCancel = nullptr;

    void bibExtractClick();
    void bibCancelClick();
    // The discharge date changed.
    void edtTaisyoDateZXChange();

protected:
    TNyusyoListDialog(const QString& name, const QString& caption, bool pointWording, QWidget* parent);
    void doShow() override;
    // The member's own wording before the values are shown.
    virtual void wording() {}
    // The member's own checks and fields; false refuses (the dialog stays open).
    virtual bool checkAdmission(rtl::TDateTime admission) { return admission >= 0; }
    virtual void showOwnFields(bool editable) { (void)editable; }
    virtual void takeOwnFields() {}
    virtual void clearOwnFields() {}
    QWidget* m_extra = nullptr;  // where members put their own fields

private:
    bool m_pointWording;
};

// The welfare and residential facilities' dialog: only residents placed before April 2000
// under the former system may be admitted before that day.
class Tfrm_2_2 : public TNyusyoListDialog {
    Q_OBJECT
public:
    explicit Tfrm_2_2(QWidget* parent = nullptr);
    int KyuSotiKbn = 0;  // 2: a former placement

protected:
    void wording() override;
    bool checkAdmission(rtl::TDateTime admission) override;
};
