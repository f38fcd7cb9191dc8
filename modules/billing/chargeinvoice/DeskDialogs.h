#pragma once

// The dialogs of the billing desk: the due dates and numbering of new invoices, the
// numbering order of a renumbering, and the entry of a payment on one of the month's
// invoices. Each closes with 1 on OK, having set what it shows, and with 2 otherwise.

#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;
class QSpinBox;
class TZUDispSeikyuRyosyu;
class TZUUnyoKanri;

// 請求書支払期日設定: the due date of each payment method, the invoice number order and
// whether new invoices copy the recipient's previous one.
class TfrmKijituSettei : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmKijituSettei(QWidget* parent = nullptr);

    // The record the dialog sets, and the action ("1" add/update, "2" add) it runs for.
    void Open(TZUUnyoKanri& AUnyoKanri, const QString& AAction);

    // Cash, account transfer, bank transfer.
    QCheckBox* chkKijitu[3] = {};
    QDateEdit* dtpKijitu[3] = {};
    QComboBox* cboSeikyusyoNOJunjyo = nullptr;
    QCheckBox* chkPrevCopy = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void OkClick();

    TZUUnyoKanri* FUnyoKanri = nullptr;
};

// 請求書NO振りなおし: the order in which the unissued invoices are numbered.
class TfrmZXSeikyusyoNOSet : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmZXSeikyusyoNOSet(QWidget* parent = nullptr);

    void Open(TZUUnyoKanri& AUnyoKanri);

    QComboBox* cboSeikyusyoNOJunjyo = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    TZUUnyoKanri* FUnyoKanri = nullptr;
};

// 入金情報 〔追加〕: a payment on one of the month's invoices, saved at once with what it
// settles of the invoice's charge records.
class TfrmZXMainE : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmZXMainE(QWidget* parent = nullptr);

    void Open(TZUDispSeikyuRyosyu& ADisp);

    QComboBox* cboSeikyusyo = nullptr;
    QDateEdit* dtpNyukinDate = nullptr;
    QSpinBox* spnNyukingaku = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void OkClick();
    // The chosen invoice's unpaid amount as the amount paid.
    void OfferUnpaidAmount();

    TZUDispSeikyuRyosyu* FDisp = nullptr;
};

// 請求情報一括変更: which invoice settings a bulk change applies, with their values, and
// the document whose issue date and kind it sets (YosikiType "1" to "4").
class TfrmSeikyuSaiSettei : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmSeikyuSaiSettei(QWidget* parent = nullptr);

    void Open(TZUUnyoKanri& AUnyoKanri);

    QCheckBox* chkCyohyoPattern = nullptr;
    QSpinBox* spnCyohyoPattern = nullptr;
    QCheckBox* chkKobetuSiteiKaijo = nullptr;
    QCheckBox* chkHakkoCyohyo = nullptr;
    QComboBox* cboHakkoCyohyo = nullptr;
    QCheckBox* chkHakkoTani = nullptr;
    QComboBox* cboHakkoTani = nullptr;
    // Cash, account transfer, bank transfer.
    QCheckBox* chkKijitu[3] = {};
    QDateEdit* dtpKijitu[3] = {};
    QCheckBox* chkRiyosyaJyoho = nullptr;
    QComboBox* cboYosikiType = nullptr;
    QCheckBox* chkHakkoDate = nullptr;
    QDateEdit* dtpHakkoDate = nullptr;
    QCheckBox* chkHakkoKbn = nullptr;
    QComboBox* cboHakkoKbn = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void OkClick();

    TZUUnyoKanri* FUnyoKanri = nullptr;
};

// 領収情報一括変更: which receipt settings a bulk change of payments applies.
class TfrmRyosyuSaiSettei : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmRyosyuSaiSettei(QWidget* parent = nullptr);

    void Open(TZUUnyoKanri& AUnyoKanri);

    QCheckBox* chkCyohyoPattern = nullptr;
    QSpinBox* spnCyohyoPattern = nullptr;
    QCheckBox* chkKobetuSiteiKaijo = nullptr;
    QCheckBox* chkNyukinDate = nullptr;
    QDateEdit* dtpNyukinDate = nullptr;
    QCheckBox* chkNyukinHoho = nullptr;
    QComboBox* cboNyukinHoho = nullptr;
    QCheckBox* chkHakkoDate = nullptr;
    QDateEdit* dtpHakkoDate = nullptr;
    QCheckBox* chkHakkoKbn = nullptr;
    QComboBox* cboHakkoKbn = nullptr;
    QCheckBox* chkHikaePrintKbn = nullptr;
    QComboBox* cboHikaePrintKbn = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void OkClick();

    TZUUnyoKanri* FUnyoKanri = nullptr;
};

// The order items "1" フリガナ, "2" 利用者ID, "3" 請求書NO.
void FillJunjyo(QComboBox& ACombo);
