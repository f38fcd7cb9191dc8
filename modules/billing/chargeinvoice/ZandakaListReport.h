#pragma once

// 請求残高一覧: the recipients' receivable balances of a billing group's month as the
// desk lists them, one row per recipient (previous balance, payments and invoices of
// the month, balance), with one total row.

#include "modules/billing/printing/ListReportParts.h"

#include "framework/forms/reports/ZXRepList.h"

class TZUDispSeikyuRyosyu;

class TfrmSeikyuZandakaList : public TfrmZXRepAutoList {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSeikyuZandakaList(QObject* AParent = nullptr);

    report::Label* const lblGroupName;
    report::Label* const lblTaisyoTuki;
    report::Label* const lblNo;
    report::Label* const lblRiyosyaID;
    report::Label* const lblRiyosyaName;
    // Previous balance, payments, invoices, balance.
    report::Label* const lblKingaku[4];
    report::Band* const qrcTotal;
    report::Label* const lblTotal[4];

protected:
    void SetDetailBand(int AIndex, int ARow, TObject* AItem, TObject* APrevItem, bool AIsLast, bool& AContinue,
                       bool& ACancel) override;
    void ClearDetailBand() override;
    void SetInsertBand(int AIndex, int ARow, int AReserved, bool AIsEnd, report::Band*& ABand, bool& AInsert) override;

private:
    void Initialize();

    int FRowNo = 0;
    billingreport::TotalRow FTotal;
    qint64 FSums[4] = {};
};
