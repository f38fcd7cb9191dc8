#pragma once

// 請求書／領収書 発行: the issue of one billing group's month in one run, of its
// invoices, its receipts, or both as a set, their copies (控え), or a look at the list of
// what would print. The targets come from the billing tables or, when another screen
// opens this one (show modes 1 and 2), from that screen; the screen's data object, the
// batch print, confirms, prints and records the issue state.
//
// Show parameters of modes 1 and 2: the strings group number, billing month (yyyymm)
// and document kind ("1" invoices, "2" receipts); the first object an invoice or a
// payment (mode 1) or a list of them (mode 2).

#include "framework/forms/controls/ZXMain.h"

#include "platform/rtl/DateTime.h"

#include <functional>
#include <memory>
#include <optional>

class QTabWidget;
class TZUBatchPrint;
class TZUNyukinKanrView;
class TZUSeikyuKanriGroup;
class TZUSeikyuKanriGroupListView;
class TZUSeikyusyoView;
class TZUUnyoKanriListView;
class TZXButton;
class TZXCheckBoxEdit;
class TZXComboBoxEdit;
class TZXComboBoxEditA;
class TZXFixedMonthStore;
class TZXLabel;
class TZXPrinter;
class TZXReportDialogs;
class TZXReportRunner;
class TZXSelMonthA;

class TfrmBatchPrint : public TfrmZXMain {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmBatchPrint(QWidget* parent = nullptr);
    ~TfrmBatchPrint() override;

    TZXComboBoxEdit* cmbSeikyuGroup = nullptr;
    TZXSelMonthA* slmSeikyuTaisyoiTuki = nullptr;
    TZXLabel* lblTukiKotei = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    TZXComboBoxEditA* cboSyuturyokuJyun = nullptr;
    TZXButton* btnSeikyusyo = nullptr;
    TZXButton* btnRyosyusyo = nullptr;
    TZXButton* btnSeikyusyoRyosyusyo = nullptr;
    TZXButton* btnSeikyusyoHikae = nullptr;
    TZXButton* btnRyosyusyoHikae = nullptr;
    TZXButton* btnSeikyusyoRyosyusyoHikae = nullptr;
    TZXCheckBoxEdit* chkSeikyusyoHikaeSet = nullptr;
    TZXCheckBoxEdit* chkRyosyusyoHikaeSet = nullptr;
    TZXCheckBoxEdit* chkSeikyusyoRyosyusyoHikaeSet = nullptr;
    TZXLabel* lblSeikyusyo = nullptr;
    TZXLabel* lblRyosyusyo = nullptr;
    TZXLabel* lblSeikyusyoRyosyusyo = nullptr;
    TZXLabel* lblSeikyusyoHikae = nullptr;
    TZXLabel* lblRyosyusyoHikae = nullptr;
    TZXLabel* lblSeikyusyoRyosyusyoHikae = nullptr;

    // The document kind a calling screen passed: 1 invoices, 2 receipts, 0 none.
    int CallKbn() const { return FCallKbn; }
    TZUBatchPrint* BatchPrint() const;

    // Where the documents print: the screen's own printer (its reports laid out by a
    // report runner) until a caller gives another.
    void SetPrinter(TZXPrinter* APrinter) { FPrinterOverride = APrinter; }
    TZXPrinter& Printer() const;
    // Where the staff member's fixed month is kept: the host's store until given.
    void SetFixedMonthStore(std::unique_ptr<TZXFixedMonthStore> AStore);
    // The office codes of the logged-in user as a comma list, for the group list of the
    // integrated system; none without a logged-in user (every group is listed then).
    std::function<std::optional<QString>()> UserOfficeCodes;

    void ZXFormSetInitialize();
    void ZXFormSetInitialOpen();
    void cmbSeikyuGroupZXChange();
    void slmSeikyuTaisyoiTukiZXChange();
    void lblTukiKoteiClick();
    void btnPreviewClick(QObject* ASender);

private:
    // Rebinds the month selector to the batch's month within the group's period.
    void MonthChanged();
    void MonthItemSet(rtl::TDateTime AMonth, QString& AItemName) const;
    void GroupItemSet(TObject* AObject, QString& AItemName) const;
    void GroupVisible(TObject* AObject, bool& AVisible) const;
    void SetRowEnabled(int ARow, bool AEnabled);
    void FindStartGroup();
    rtl::TDateTime FixedMonth() const;
    bool SystemKind() const;

    int FCallKbn = 0;
    std::unique_ptr<TZUSeikyuKanriGroupListView> FGroupList;
    std::unique_ptr<TZUSeikyuKanriGroup> FGroup;
    std::unique_ptr<TZUUnyoKanriListView> FUnyoKanri;
    std::unique_ptr<TZUSeikyusyoView> FSeikyusyoView;
    std::unique_ptr<TZUNyukinKanrView> FNyukinView;
    std::unique_ptr<TZXFixedMonthStore> FMonthStore;
    std::unique_ptr<TZXReportDialogs> FDialogs;
    std::unique_ptr<TZXReportRunner> FRunner;
    std::unique_ptr<TZXPrinter> FPrinter;
    TZXPrinter* FPrinterOverride = nullptr;
};
