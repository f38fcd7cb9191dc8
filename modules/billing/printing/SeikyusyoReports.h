#pragma once

// The invoice and receipt documents. Each prints one invoice object (the batch print's
// work invoice) as the document its kind names ("1" invoice, "2" invoice with receipt,
// "3" receipt), or its copy (控え), reading from the batch-print object that comes first
// in its parameter list the report pattern, billing group, payment and balance of the
// target and the issue-date and notice settings. Four layouts: upright ("1"), upright
// with a stub the office keeps ("2", landscape, the stub on the right), and the two
// older layouts without the balance box ("3", "4" with the stub).

#include "framework/forms/reports/ZXRepList.h"

class TZUBatchPrint;
class TZUSeikyusyo;

class TfrmZXRepALSeikyusyo : public TfrmZXRepList {
    Q_OBJECT
public:
    TfrmZXRepALSeikyusyo(bool AWithStub, bool AWithBalance, QObject* AParent = nullptr);

    report::Band* const qrcSheet;
    report::Label* const lblTitle;
    report::Label* const lblSeikyusakiName;
    report::Label* const lblSeikyusakiYubin;
    report::Label* const lblSeikyusakiAddress;
    report::Label* const lblGroupName;
    report::Label* const lblSeikyusyoNO;
    report::Label* const lblTaisyoTuki;
    report::Label* const lblHakkoDate;
    report::Label* const lblKingakuCaption;
    report::Label* const lblKingaku;
    report::Label* const lblKijitu;
    // The target lines: service month, service and amount, one line each, and the total.
    report::Label* const lblMeisaiTuki;
    report::Label* const lblMeisaiService;
    report::Label* const lblMeisaiKingaku;
    report::Label* const lblZandaka;
    report::Label* const lblRenrakuJiko;
    // The stub's texts; none on the layouts without one.
    report::Label* const lblStub;

    // The issue-date line for a display kind and a date (empty text for none).
    static QString HakkoDateLine(const QString& AKbn, const QString& ADate);

protected:
    bool ZXReportNeedData() override;

private:
    void Initialize();
    QString Notice(const TZUBatchPrint& ABatch, const TZUSeikyusyo& AInvoice) const;

    bool FWithBalance;
    bool FPrinted = false;
};

class TfrmZXRepALSeikyusyoTate : public TfrmZXRepALSeikyusyo {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmZXRepALSeikyusyoTate(QObject* AParent = nullptr);
};

class TfrmZXRepALSeikyusyoYoko : public TfrmZXRepALSeikyusyo {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmZXRepALSeikyusyoYoko(QObject* AParent = nullptr);
};

class TfrmZXRepALSeikyusyoTateOLD : public TfrmZXRepALSeikyusyo {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmZXRepALSeikyusyoTateOLD(QObject* AParent = nullptr);
};

class TfrmZXRepALSeikyusyoYokoOLD : public TfrmZXRepALSeikyusyo {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmZXRepALSeikyusyoYokoOLD(QObject* AParent = nullptr);
};
