#pragma once

// The admission and discharge dialogs of facility statements before April 2009
// ("入退所状況", "入退所（院）状況"): the two dates, the days stayed and away, and where
// the resident went after discharge chosen by radio buttons; the hospital variant also the
// main disease. The opener hands the statement's values in and, on OK, takes them back; the
// situation can only be chosen while the discharge date is complete. A confirmed statement
// opens read-only. Nothing is written to the database.

#include "modules/claims/statementeditor/NyusyoStay.h"
#include "platform/ui/Form.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TZXEdit;
class TZXWarekiEdit;

// What both radio dialogs share.
class TNyusyoRadioDialog : public ui::Form, public TNyusyoExchange {
    Q_OBJECT
public:

    TZXWarekiEdit* edtNyusyoDate = nullptr;
    TZXWarekiEdit* edtTaisyoDate = nullptr;
    QLabel* lblNyusyoDate = nullptr;
    QLabel* lblTaisyoDate = nullptr;
    QLabel* lblNyusyoNissu = nullptr;
    QGroupBox* grpTaisyoGo = nullptr;
    std::array<QRadioButton*, 9> RadioButton{};
    TZXEdit* edtNyusyoNissu = nullptr;
    TZXEdit* edtGaihakuNissu = nullptr;
    QPushButton* bibExtract = nullptr;
    QPushButton* bibCancel = nullptr;

    void bibExtractClick();
    void bibCancelClick();
    // The discharge date changed.
    virtual void edtTaisyoDateZXChange() = 0;
    void RadioButtonClick(int number);

protected:
    TNyusyoRadioDialog(const QString& name, const QString& caption, QWidget* parent);
    void doShow() override;
    bool editable() const { return !(KakuteiDate > 0); }
    // The member's own wording and fields; see TNyusyoListDialog.
    virtual void wording() = 0;
    virtual bool checkAdmission(rtl::TDateTime admission) { return admission >= 0; }
    virtual void showOwnFields(bool editable) = 0;
    virtual void takeOwnFields() {}
    virtual void clearOwnFields() {}
    QWidget* m_extra = nullptr;  // where members put their own fields
};

// The welfare and residential facilities' dialog: only residents placed before April 2000
// under the former system may be admitted before that day.
class Tfrm_2 : public TNyusyoRadioDialog {
    Q_OBJECT
public:
    explicit Tfrm_2(QWidget* parent = nullptr);
    int KyuSotiKbn = 0;  // 2: a former placement

    // Clearing the whole discharge date clears the situation; the situation is offered
    // while the date is complete.
    void edtTaisyoDateZXChange() override;

protected:
    void wording() override;
    bool checkAdmission(rtl::TDateTime admission) override;
    void showOwnFields(bool editable) override;
};
