#pragma once

// The settings of a transfer group on screen: the checks a group and a billing-group
// link must pass before they are saved, and the dialog of one creditor account
// (TfrmTorihikiKoza) with its account information and its output settings.

#include "platform/ui/Form.h"

#include <QString>

#include <memory>
#include <optional>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TZBBank;
class TZBBankListView;
class TZUKofuriGroup;
class TZUKofuriSeikyuGroup;
class TZUKofuriTorihikiKoza;
class TZXList;

namespace accounttransfer {

// Why a group or link may not be saved, and the page of the group screen to show.
struct SettingRefusal {
    QString Message;
    QString Page;  // "基本設定" or "取引先口座"
};

// The group screen's checks in their order: transfer lines outside the group's months,
// no billing group, no creditor account, an end before the start, and each link's
// months within the group's. None when the group may be saved.
std::optional<SettingRefusal> CheckKofuriGroup(const TZUKofuriGroup& AGroup);

// The link dialog's checks: an end before the start, and another link of ALinks (the
// link itself left out) to the same billing group whose months overlap (open ends
// unbounded). Empty when the link may be kept.
QString CheckKofuriSeikyuGroup(const TZUKofuriSeikyuGroup& ALink, const TZXList& ALinks);

} // namespace accounttransfer

// 取引先口座の設定: one creditor account of a group.
class TfrmTorihikiKoza : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmTorihikiKoza(QWidget* AParent = nullptr);
    ~TfrmTorihikiKoza() override;

    // Shows the account (a row of the group's list); OK writes the controls into it.
    void Open(TZUKofuriTorihikiKoza& AKoza);

    QLineEdit* edtTorihikiKozaName = nullptr;
    QTabWidget* pcKoza = nullptr;
    QButtonGroup* rgKozaKbn = nullptr;
    QWidget* pnlGinko = nullptr;
    QPushButton* lblGinko = nullptr;
    QComboBox* cboGinko = nullptr;
    QComboBox* cboSiten = nullptr;
    QLabel* lblYokinSyumoku = nullptr;
    QComboBox* cboYokinSyumoku = nullptr;
    QLineEdit* edtKozaNum = nullptr;
    QLineEdit* edtItakusyaCD = nullptr;
    QLineEdit* edtItakusyaName = nullptr;
    QWidget* pnlYubinkyoku = nullptr;
    QLineEdit* edtKigou = nullptr;
    QLineEdit* edtYucyoKozaNum = nullptr;
    QLineEdit* edtJigyonusiNum = nullptr;
    QLineEdit* edtJigyonusiName = nullptr;
    QButtonGroup* rgSaiFurikae = nullptr;
    QLineEdit* edtToriatukaiTenName = nullptr;
    QComboBox* cboYucyoYokinSyumoku = nullptr;
    QLineEdit* edtJCCode = nullptr;
    QLabel* lblKofuriJyokyo = nullptr;
    QComboBox* cboSakuseiKbn = nullptr;
    QLineEdit* edtFileName = nullptr;
    QButtonGroup* rgSiyoKbn = nullptr;
    QButtonGroup* rgEOFFuka = nullptr;
    QComboBox* cboOutPutTani = nullptr;
    QComboBox* cboKokyakuNumSetKbn = nullptr;
    QComboBox* cboOutPutMeisaiOrder = nullptr;
    QPushButton* btnCustom = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    // The account's transfer progress the account information is locked by from "3";
    // nothing in the system sets it, so the information stays editable.
    QString KofuriJyokyo;

    void cboGinkoZXChange();
    void rgKozaKbnZXChange();
    void cboSakuseiKbnZXChange();
    // The master of banks, which this system does not carry: told, nothing changes.
    void lblGinkoClick();
    // The save checks (told, with the page and control shown); true when it may be kept.
    bool ZXFormSetCheck();
    void btnOKClick();

private:
    QString KozaKbn() const;
    void LockAccount();

    TZUKofuriTorihikiKoza* FKoza = nullptr;
    std::unique_ptr<TZBBankListView> FBanks;
    std::unique_ptr<TZBBank> FBank;
};
