#pragma once

// 出力対象者一覧: before anything is issued, which documents a batch issue would
// print, one row per print target in print order (the batch object's targets, sorted
// and grouped), with the recipient, the document kind, the invoice number and the
// amounts, and one total row.

#include "modules/billing/printing/ListReportParts.h"

#include "framework/forms/reports/ZXRepList.h"

class TZUBatchPrint;

class TfrmZXRepALTaisyoList : public TfrmZXRepAutoList {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmZXRepALTaisyoList(QObject* AParent = nullptr);

    report::Label* const lblGroupName;
    report::Label* const lblTaisyoTuki;
    report::Label* const lblHakkoDate;
    report::Label* const lblNarabiJyun;
    report::Shape* const shpShade;
    report::Label* const lblNo;
    report::Label* const lblRiyosyaID;
    report::Label* const lblRiyosyaName;
    report::Label* const lblMarkS;
    report::Label* const lblMarkSR;
    report::Label* const lblMarkR;
    report::Label* const lblSeikyusyoNO;
    report::Label* const lblSeikyugaku;
    report::Label* const lblRyosyugaku;
    report::Label* const lblMisyugaku;
    report::Band* const qrcTotal;
    report::Label* const lblTotalSeikyugaku;
    report::Label* const lblTotalRyosyugaku;
    report::Label* const lblTotalMisyugaku;

protected:
    void SetDetailBand(int AIndex, int ARow, TObject* AItem, TObject* APrevItem, bool AIsLast, bool& AContinue,
                       bool& ACancel) override;
    void ClearDetailBand() override;
    void SetInsertBand(int AIndex, int ARow, int AReserved, bool AIsEnd, report::Band*& ABand, bool& AInsert) override;

private:
    void Initialize();

    TZUBatchPrint* FBatch = nullptr;
    int FRowNo = 0;
    billingreport::TotalRow FTotal;
    qint64 FSeikyuSum = 0;
    qint64 FRyosyuSum = 0;
    qint64 FMisyuSum = 0;
};
