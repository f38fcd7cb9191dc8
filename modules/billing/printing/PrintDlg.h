#pragma once

// The print settings of a batch issue, shown before the documents print: the issue
// kind, the number of targets and the print order, with the issue date and how it
// shows, and the notice of each document kind. "はい" sets them on the batch-print
// object and closes with 1; "いいえ" closes with 2 and changes nothing.

#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class TZUBatchPrint;

class TfrmPrintDlg : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmPrintDlg(QWidget* parent = nullptr);

    // The object the dialog shows and sets; not owned.
    void SetBatchPrint(TZUBatchPrint* ABatch);

    QLabel* lblHakkoSyubetu = nullptr;
    QLabel* lblTaisyoKensu = nullptr;
    QLabel* lblSyuturyokuJyun = nullptr;
    QComboBox* cboHakkoDateDispKbn = nullptr;
    QCheckBox* chkHakkoDate = nullptr;
    QDateEdit* dtpHakkoDate = nullptr;
    // Per document kind (invoice, receipt, invoice with receipt): the notice kind and text.
    QComboBox* cboRenrakuJikoKbn[3] = {};
    QLineEdit* edtRenrakuJiko[3] = {};
    QPushButton* btnYes = nullptr;
    QPushButton* btnNo = nullptr;

    void btnYesClick();

private:
    TZUBatchPrint* FBatch = nullptr;
};
