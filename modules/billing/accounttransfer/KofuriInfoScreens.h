#pragma once

// The recipients' transfer contracts of one creditor account: the contract list
// (TfrmZXMain6) with its filters, single entry, bulk add and the delete of every unused
// contract; one contract (TfrmRiyosyaKozaSet); and the selection of recipients' accounts
// the bulk add takes its contracts from (TfrmZXMain5), which never offers an account
// already contracted.

#include "platform/ui/Form.h"

#include <QString>

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TZBBankListView;
class TZXOpenKey;
class TZBServiceKikanM;
class TZBRiyosyaB;
class TZXRiyosyaID;
class TZXRiyosyaSel2;
class TZBRiyosyaBKozaListView;
class TZBRiyosyaKoza;
class TZUKofuriGroup;
class TZUKofuriInfo;
class TZUKofuriInfoRiyosya;

namespace accounttransfer {
class BankFilter;

// The account as the contract screens show it: a bank account's bank and branch names
// (ABankPart), its deposit mark and number; a post-office account's transfer symbol and
// number.
QString KozaText(const TZBRiyosyaKoza& AKoza, const TZBBankListView& ABanks, bool ABankPart);

} // namespace accounttransfer

// 利用者口座設定: one contract.
class TfrmRiyosyaKozaSet : public ui::Form {
    Q_OBJECT
public:
    // AMode 1 new, 2 update, 3 copy. AKey (may be none; it outlives the dialog) is the key of
    // the list the line belongs to: the recipient master opens on it with the line's
    // recipient.
    explicit TfrmRiyosyaKozaSet(TZUKofuriInfoRiyosya& ALine, int AMode, const TZBBankListView& ABanks,
                                const TZXOpenKey* AKey = nullptr, QWidget* AParent = nullptr);
    ~TfrmRiyosyaKozaSet() override;

    // The recipient, chosen as on every screen (quick menu, search); the line takes it on OK.
    TZXRiyosyaSel2* btnRiyosyaSel = nullptr;
    // The recipient chosen so far.
    TZXRiyosyaID& Chosen() const { return *FChosen; }
    // Opens the recipient's accounts in the recipient master, then offers them afresh.
    QPushButton* lblRiyosyaKoza = nullptr;
    QComboBox* cboRiyosyaKoza = nullptr;
    QDateEdit* slmTekiyoStartTuki = nullptr;
    QCheckBox* chkTekiyoEnd = nullptr;
    QLineEdit* edtBiko = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    void lblRiyosyaKozaClick();
    // The chosen recipient is read with the accounts offered.
    void RiyosyaChanged();
    void btnOKClick();

private:
    TZUKofuriInfoRiyosya& FLine;
    int FMode;
    const TZBBankListView& FBanks;
    const TZXOpenKey* const FKey;
    std::unique_ptr<TZBRiyosyaB> FRiyosya;
    std::unique_ptr<TZXRiyosyaID> FChosen;
};

// The recipients' accounts to add as contracts.
class TfrmZXMain5 : public ui::Form {
    Q_OBJECT
public:
    // The view's accounts less those AInfo's contracts already hold.
    TfrmZXMain5(TZBRiyosyaBKozaListView& AView, const TZUKofuriInfo& AInfo, const TZBBankListView& ABanks,
                QWidget* AParent = nullptr);

    ~TfrmZXMain5() override;

    // The organisation whose users are listed ("" every recipient), from the view's open key.
    QComboBox* cobServiceKikan = nullptr;
    QDateEdit* dtpKijyunbi = nullptr;
    QComboBox* cobRiyoJyokyo = nullptr;
    QLineEdit* edtRiyosyaID = nullptr;
    QLineEdit* edtKana = nullptr;
    QComboBox* cboKozaKbn = nullptr;
    QComboBox* rgHyojiJun = nullptr;
    // Bank and branch, usable for bank accounts only.
    accounttransfer::BankFilter* Banks = nullptr;
    QTableWidget* sdgRiyosyaKozaList = nullptr;
    QPushButton* btnTuika = nullptr;
    QPushButton* btnClose = nullptr;

    // The view read again through the filters (ticks are cleared).
    void Reload();
    // The account of a grid row.
    TZBRiyosyaKoza* KozaOfRow(int ARow) const;
    void SetChecked(int ARow, bool AChecked);
    // Keeps only the ticked accounts in the view and closes with OK (asked).
    void btnTuikaClick();

private:
    bool Contracted(const TZBRiyosyaKoza& AKoza) const;
    void FillGrid();

    TZBRiyosyaBKozaListView& FView;
    const TZUKofuriInfo& FInfo;
    const TZBBankListView& FBanks;
    std::unique_ptr<TZBServiceKikanM> FKikanList;
    std::vector<TZBRiyosyaKoza*> FRows;
};

// The contracts of one creditor account.
class TfrmZXMain6 : public ui::Form {
    Q_OBJECT
public:
    // AInfo keyed by the caller (group and creditor account); AMonth (yyyymm) starts new
    // contracts.
    TfrmZXMain6(TZUKofuriInfo& AInfo, int AMonth, QWidget* AParent = nullptr);
    ~TfrmZXMain6() override;

    QComboBox* cboTorihikisakiKoza = nullptr;
    QComboBox* cboSiyoKbn = nullptr;
    QLineEdit* edtRiyosyaID = nullptr;
    QLineEdit* edtKana = nullptr;
    QComboBox* cboKozaKbn = nullptr;
    // The month whose contracts "有効な口座" lists.
    QDateEdit* slmSiteiTuki = nullptr;
    accounttransfer::BankFilter* Banks = nullptr;
    QTableWidget* sdgKofuriInfoRiyosyaList = nullptr;
    QPushButton* btnNew = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnRiyosyaKozaTuika = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* btnClose = nullptr;

    TZUKofuriInfoRiyosya* InfoOfRow(int ARow) const;
    // The contracts read again through the filters.
    void Reload();
    void EditClick(int AMode);
    void DeleteClick();
    void btnRiyosyaKozaTuikaClick();
    void Button1Click();

private:
    bool RequireKoza();

    TZUKofuriInfo& FInfo;
    int FMonth;
    std::unique_ptr<TZUKofuriGroup> FGroup;
    std::unique_ptr<TZBBankListView> FBanks;
};
