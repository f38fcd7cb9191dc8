#pragma once

// The lines of one transfer run: the line list (TfrmZXMain2) with its filters and totals,
// the delete of a line, the reload of a line's recipient account and the issue of the
// invoices of ticked lines; and the line dialog (TfrmZXMain3) that shows one line and
// lets what the run's progress allows be changed and saved.
//
// What may change follows the run's progress: below "3" (not yet written to media) lines
// may be deleted, their accounts reloaded and their new-customer code changed; at "4"
// (results entered) the dialog changes the result code (in mode "2") and the debit date.

#include "framework/core/ZXFixedMonthStore.h"
#include "platform/ui/Form.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TZBBank;
class TZBBankListView;
class TZUKofuri;
class TZUKofuriGroup;
class TZUKofuriMeisai;
class TZXTextEdit;
class TZUBatchPrint;
class TZUSeikyuKanriGroupListView;
class TZUSeikyusyo;
class TZXPrinter;
class TZXReportDialogs;
class TZXReportRunner;

namespace accounttransfer {

// The nine parameter strings the list hands the line dialog, in order: the output
// format, the progress, the result state, the confirmation flag, the list's mode, the
// consignor code, the debit date (yyyy/mm/dd), the transfer count kind and the second
// debit date.
QStringList MeisaiDialogParams(const TZUKofuri& AKofuri, const QString& AMode);

// The result codes the dialog offers for an output format, as "code: text".
QStringList KekkaCodeItems(const QString& ASakuseiKbn);

// Deletes the run's line and gives its invoice its transfer state again, and deletes the
// run itself when the line was its only one, in one transaction; false (rolled back)
// at the first failure. The run in memory is left as it was.
bool DeleteKofuriMeisai(TZUKofuri& AKofuri, TZUKofuriMeisai& ALine);

// Gives the line the recipient's account of its code as it stands in the recipient
// master, its customer number by the creditor account's setting (2 the recipient's ID,
// 3 the recipient's link code), and saves the line in one transaction.
enum class KozaReload { Saved, NoAccount, Failed };
KozaReload ReloadMeisaiKoza(const TZUKofuri& AKofuri, TZUKofuriMeisai& ALine);

} // namespace accounttransfer

// 振替明細: one line of a run.
class TfrmZXMain3 : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmZXMain3(QWidget* AParent = nullptr);
    ~TfrmZXMain3() override;

    // Shows the line with the list's parameter strings (MeisaiDialogParams); none: every
    // control as when nothing was passed.
    void Open(TZUKofuriMeisai& ALine, const QStringList& AParams);

    QLabel* btnRiyosyaSel = nullptr;
    QLineEdit* edtHikiotosiKingaku = nullptr;
    // The memo, with the person's stored phrases for it.
    TZXTextEdit* edtTekiyo = nullptr;
    QLabel* lblSeikyuTaisyoTuki = nullptr;
    QLabel* lblSeikyusyoNO = nullptr;
    QLabel* lblSeikyugaku = nullptr;
    QLabel* lblSeikyuGroup = nullptr;
    QComboBox* cboSinkiCode = nullptr;
    QWidget* pnlGinko = nullptr;
    QLabel* lblGinkoName = nullptr;
    QLabel* lblSitenName = nullptr;
    QLabel* lblKozaNum = nullptr;
    QLabel* lblKozaMeigi = nullptr;
    QLabel* lblKokyakuNum = nullptr;
    QWidget* pnlYubinkyoku = nullptr;
    QLabel* lblTucyoKigo = nullptr;
    QLabel* lblYucyoKozaNum = nullptr;
    QLabel* lblYucyoKozaMeigi = nullptr;
    QLabel* lblYucyoKokyakuNum = nullptr;
    QGroupBox* grbKekka = nullptr;
    QDateEdit* dtpFurikaeDate = nullptr;
    QLabel* lblFurikaeDateWareki = nullptr;
    QComboBox* cboKekkaCode = nullptr;
    QGroupBox* grbKekka2 = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnClose = nullptr;

    // The result code chosen (OnZXChange of cboKekkaCode).
    void cboKekkaCodeZXChange();
    // Refuses a debited line without a debit date at progress "4" (told).
    bool ZXFormSetCheck();
    // Asks, checks and saves the line; closes with OK when it was saved.
    void btnSaveClick();
    // Closes; a changed line is offered for saving first (Yes saves, No drops the
    // changes and gives the line back as it was opened, Cancel stays).
    void btnCloseClick();

protected:
    bool doCloseQuery() override;

private:
    enum class Leave { Stay, Dropped, Saved };
    Leave LeaveCheck();
    bool Changed() const;
    // Checks and saves the line in its transaction; true when it was stored.
    bool SaveLine();
    QString Param(int APosition) const;
    void ShowFurikaeDate();
    void StateRules();
    void ShowAccount();

    TZUKofuriMeisai* FLine = nullptr;
    std::unique_ptr<TZUKofuriMeisai> FOpened;  // the line as it was opened
    QStringList FParams;
};

// 口座振替明細一覧: the lines of one run.
class TfrmZXMain2 : public ui::Form {
    Q_OBJECT
public:
    // The run (loaded by the caller) in the mode "1" view or "2" check results.
    TfrmZXMain2(TZUKofuri& AKofuri, const QString& AMode, QWidget* AParent = nullptr);
    ~TfrmZXMain2() override;

    QLabel* lblSeikyuGroupKozaName = nullptr;
    // The run's month: from the group's first month to six months after the shown one,
    // not beyond the group's last.
    QComboBox* slmSeikyuTaisyoTuki = nullptr;
    // Fixes the shown month as the staff member's working month, or releases it; the
    // fixed month's entry carries the fixed-month mark.
    QPushButton* lblTukiKotei = nullptr;
    QLineEdit* edtKana = nullptr;
    QLineEdit* edtRiyosyaID = nullptr;
    QComboBox* cboKozaKbn = nullptr;
    QComboBox* cboGinko = nullptr;
    QComboBox* cboSiten = nullptr;
    QComboBox* cboSeikyuGroup = nullptr;
    QCheckBox* chkKekkaError = nullptr;
    QTableWidget* sdgMeisaiList = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* lblSetRiyosyaKoza = nullptr;
    QPushButton* lblSeikyusyoPre = nullptr;
    QPushButton* btnSeikyusyoHakko = nullptr;
    QLabel* lblGokeiKensu = nullptr;
    QLabel* lblGokeiKingaku = nullptr;
    QPushButton* btnClose = nullptr;

    // Where the staff member's fixed month is kept: the host's store until given.
    void SetFixedMonthStore(std::unique_ptr<TZXFixedMonthStore> AStore);
    void lblTukiKoteiClick();
    // Where the invoice preview goes: the list's own printer (its reports laid out by a
    // report runner) until a caller gives another.
    void SetPrinter(TZXPrinter* APrinter) { FPrinterOverride = APrinter; }
    TZXPrinter& Printer() const;
    // The line of a grid row; none for another row.
    TZUKofuriMeisai* MeisaiOfRow(int ARow) const;
    // Ticks or clears the check column of a row.
    void SetChecked(int ARow, bool AChecked);

    // The grid's 削除 on the selected line.
    void DeleteClick();
    // The grid's 編集 on the selected line: the line dialog, then the totals.
    void EditClick();
    void lblSetRiyosyaKozaClick();
    // The selected line's invoice in the preview, read afresh, its issue state untouched.
    void lblSeikyusyoPreClick();
    void btnSeikyusyoHakkoClick();
    void cboKozaKbnZXChange();
    void cboGinkoZXChange();
    // Another month chosen: the run of that month is loaded.
    void slmSeikyuTaisyoTukiZXChange();
    // Refills the grid and the totals through the filters.
    void Reload();

private:
    bool RowVisible(const TZUKofuriMeisai& ALine) const;
    void FillMonths();
    void FillSeikyuGroups();
    bool AnyFilter() const;
    void Totals();
    void CommandRefresh();
    void FillRow(int ARow, const TZUKofuriMeisai& ALine);
    TZUKofuriMeisai* SelectedMeisai() const;

    TZUKofuri& FKofuri;
    QString FMode;
    std::unique_ptr<TZUKofuriGroup> FGroup;
    std::unique_ptr<TZBBankListView> FBanks;
    std::unique_ptr<TZBBank> FBank;
    std::unique_ptr<TZUSeikyuKanriGroupListView> FSeikyuGroups;
    std::unique_ptr<TZXReportDialogs> FDialogs;
    std::unique_ptr<TZXReportRunner> FRunner;
    std::unique_ptr<TZXPrinter> FPrinter;
    TZXPrinter* FPrinterOverride = nullptr;
    std::unique_ptr<TZUBatchPrint> FBatchPrint;
    std::unique_ptr<TZXFixedMonthStore> FMonthStore;
    // The invoice previewed last, which the preview may still print.
    std::unique_ptr<TZUSeikyusyo> FPreviewInvoice;
    std::vector<TZUKofuriMeisai*> FRows;
};
