#pragma once

// 請求書／入金情報: the month's billing desk of one billing group. Three tabs list the
// month's invoices, the payments with their receipts and the recipients' balances; the
// invoice tab creates, recomputes, deletes and renumbers invoices and hands ticked ones
// to the batch issue module, the payment tab records and deletes payments and hands
// ticked receipts over; the month is closed and reopened (確定) with its balances
// carried or cleared; the base's preview shows the selected invoice, the selected
// payment's receipt or the balance list. Every change is saved by the action itself.
// The desk opens on the group serving the organisation it was opened for, else on the
// first group; in the integrated system it lists only the groups of the user's offices.
//
// Show parameters: the first string "010" opens on the payments, "020" on the balances;
// in show mode 1 the second is the month (yyyymm) and the third the group number.

#include "framework/forms/controls/ZXMain.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TSeikyuRun;
class TZUBatchPrint;
class TZUDispSeikyuRyosyu;
class TZUNyukinKanri;
class TZUSeikyuKanriGroup;
class TZUSeikyuKanriGroupListView;
class TZUSeikyusyo;
class TZUServiceNames;
class TZUUnyoKanriListView;
class TZXComboBoxEdit;
class TZXDate;
class TZXFixedMonthStore;
class TZXLabel;
class TZXNumber;
class TZXPrinter;
class TZXReportDialogs;
class TZXReportRunner;
class TZXSelMonthA;

class TfrmZXMainA : public TfrmZXMain {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmZXMainA(QWidget* parent = nullptr);
    ~TfrmZXMainA() override;

    TZUDispSeikyuRyosyu* Disp() const;
    const TZUSeikyuKanriGroup& Group() const { return *FGroup; }

    // Where the staff member's fixed month is kept: the host's store until given.
    void SetFixedMonthStore(std::unique_ptr<TZXFixedMonthStore> AStore);
    // Where the previews go: the screen's own printer (its reports laid out by a report
    // runner) until a caller gives another.
    void SetPrinter(TZXPrinter* APrinter) { FPrinterOverride = APrinter; }
    TZXPrinter& Printer() const;
    // Previews what the shown tab selects: the invoice of the selected row, the receipt
    // of the selected payment (refused when it is not one to issue), or the balance list.
    void ZXFormSetPreview();
    // Told the progress text of each record of a run.
    std::function<void(const QString&)> OnRunProgress;

    TZXComboBoxEdit* cmbSeikyuGroup = nullptr;
    TZXSelMonthA* slmSeikyuTaisyoiTuki = nullptr;
    QPushButton* spbKakutei = nullptr;
    TZXLabel* lblTukiKotei = nullptr;
    QComboBox* cmbServiceSyurui = nullptr;
    QLineEdit* edtKana = nullptr;
    QLineEdit* edtRiyosyaID = nullptr;
    QComboBox* cboHyojiJun = nullptr;
    QComboBox* cboHakkoKbn = nullptr;
    QComboBox* cmbSiharaiHoho = nullptr;
    QTabWidget* pcSeikyuRyosyu = nullptr;
    QWidget* tsSeikyusyo = nullptr;
    QWidget* tsRyosyusyo = nullptr;
    QWidget* tsSeikyuZandaka = nullptr;
    QComboBox* cmbSeikyuDataSyori = nullptr;
    QPushButton* btnSeikyuJikko = nullptr;
    QTableWidget* sdgSeikyusyo = nullptr;
    QPushButton* btnSeikyusyoEdit = nullptr;
    QPushButton* btnSeikyusyoDelete = nullptr;
    QPushButton* btnSeikyusyo = nullptr;
    QComboBox* cmbRyosyuDataSyori = nullptr;
    QPushButton* btnRyosyuJikko = nullptr;
    QTableWidget* sdgNyukinList = nullptr;
    QPushButton* btnNyukinEdit = nullptr;
    QPushButton* btnNyukinDelete = nullptr;
    QTableWidget* sdgSeikyuZandaka = nullptr;

    // The invoice and payment shown in a grid row; none for another row.
    TZUSeikyusyo* SeikyusyoOfRow(int ARow) const;
    TZUNyukinKanri* NyukinOfRow(int ARow) const;
    // Ticks or clears the check column of a row.
    static void SetChecked(QTableWidget& AGrid, int ARow, bool AChecked);

    void btnSeikyuJikkoClick();
    void btnRyosyuJikkoClick();
    void spbKakuteiClick();
    void lblTukiKoteiClick();
    void btnSeikyusyoDeleteClick();
    void btnNyukinDeleteClick();
    void btnSeikyusyoClick();
    void cmbSeikyuGroupZXChange();
    void slmSeikyuTaisyoiTukiZXChange();
    // Reads the filters into the data object, loads it and refills the grids.
    void Reload();
    // After every load of the data object: the closing button, the grids and the service
    // kinds follow what was loaded, with the host's current recipient selected.
    void ZXFormSetLoadClassAfter();

private:
    void ZXFormSetInitialize();
    void ZXFormSetInitialOpen();
    void MonthChanged();
    void SetSansyoMode(bool AReference);
    void FillGrids();
    void FillServiceSyurui();
    void FillSeikyusyo();
    void FillNyukin();
    void FillZandaka();
    // Selects the host's current recipient in each grid.
    void SelectRiyosya();
    QString SeikyuAction() const;
    std::vector<int> CheckedRows(const QTableWidget& AGrid) const;
    std::unique_ptr<TSeikyuRun> NewRun() const;
    // Runs the invoice actions "1" to "3"; false when nothing ran.
    bool RunCreateOrUpdate(const QString& ACode);
    // Hands the objects to the batch issue module with the document kind; false when it
    // could not be loaded.
    bool HandToBatchPrint(const std::vector<TObject*>& AObjects, const QString& AKind);
    bool Reopen();
    bool Close();
    // Readies the batch print for a look at one document of the month and group.
    void PrepareBatchPrint(const TZXDate& AMonth, const TZXNumber& AGroupNO);

    std::unique_ptr<TZUSeikyuKanriGroupListView> FGroupList;
    std::unique_ptr<TZUSeikyuKanriGroup> FGroup;
    std::unique_ptr<TZUUnyoKanriListView> FUnyoKanriList;
    std::unique_ptr<TZXFixedMonthStore> FMonthStore;
    std::unique_ptr<TZXReportDialogs> FDialogs;
    std::unique_ptr<TZXReportRunner> FRunner;
    std::unique_ptr<TZXPrinter> FPrinter;
    TZXPrinter* FPrinterOverride = nullptr;
    // The batch print the invoice and receipt previews go through.
    std::unique_ptr<TZUBatchPrint> FBatchPrint;
    // What the service kinds are called, read when the desk opens.
    std::unique_ptr<TZUServiceNames> FServiceNames;
    std::vector<TZUSeikyusyo*> FSeikyusyoRows;
    std::vector<TZUNyukinKanri*> FNyukinRows;
    bool FKofuriUse = false;
    bool FReference = false;
    // Whether the group's closing records were read: while not, every month is for reference.
    bool FClosingRead = false;
    bool FReady = false;
};
