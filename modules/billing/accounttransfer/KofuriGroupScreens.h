#pragma once

// The settings of a transfer group on screen: the checks a group and a billing-group
// link must pass before they are saved, and the dialog of one creditor account
// (TfrmTorihikiKoza) with its account information and its output settings.

#include "framework/forms/controls/ZXMain.h"
#include "platform/ui/Form.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TZBBank;
class TZBBankListView;
class TZUKofuriGroup;
class TZUKofuriGroupView;
class TZUSeikyuKanriGroupListView;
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
    QPushButton* lblSiten = nullptr;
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
    // The customised output edited on a copy of the account, taken over on OK.
    void btnCustomClick();
    // The bank master (ZB320) on the chosen bank; the banks and branches are read again after.
    void lblGinkoClick();
    // The bank master's branches of the chosen bank (a bank must be chosen first).
    void lblSitenClick();
    // The save checks (told, with the page and control shown); true when it may be kept.
    bool ZXFormSetCheck();
    void btnOKClick();

private:
    // Starts the bank master with the form and codes, then reads the banks and the chosen
    // bank's branches again, keeping the choices that still exist.
    void startBankMaster(int AFormIndex, const QStringList& ACodes);
    void fillBanks();
    QString KozaKbn() const;
    void LockAccount();

    TZUKofuriTorihikiKoza* FKoza = nullptr;
    std::unique_ptr<TZBBankListView> FBanks;
    std::unique_ptr<TZBBank> FBank;
};

class QCheckBox;
class QDateEdit;
class QTableWidget;
class TZUKofuriGroupView;
class TZUSeikyuKanriGroupListView;

// 請求グループの設定: one billing-group link of a group.
class TfrmSeikyuGroup : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmSeikyuGroup(QWidget* AParent = nullptr);
    ~TfrmSeikyuGroup() override;

    // Shows the link; ALinks is the group's list the overlap check reads.
    void Open(TZUKofuriSeikyuGroup& ALink, const TZXList& ALinks);

    QComboBox* cboSeikyuGroup = nullptr;
    QDateEdit* cboKanriFrDate = nullptr;
    QCheckBox* chkKanriEndKbn = nullptr;
    QDateEdit* cboKanriToDate = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    void btnOKClick();

private:
    TZUKofuriSeikyuGroup* FLink = nullptr;
    const TZXList* FLinks = nullptr;
    std::unique_ptr<TZUSeikyuKanriGroupListView> FSeikyuGroups;
};

// The settings of one transfer group: its name and months, its billing-group links and
// its creditor accounts, saved together.
class TfrmZXMain8 : public ui::Form {
    Q_OBJECT
public:
    // The group (loaded by the caller, or new); ASecondPage opens on the accounts.
    explicit TfrmZXMain8(TZUKofuriGroup& AGroup, bool ASecondPage = false, QWidget* AParent = nullptr);
    ~TfrmZXMain8() override;

    QLineEdit* edtKofuriGroupName = nullptr;
    QTabWidget* pcGroup = nullptr;
    QDateEdit* cboKanriFrDate = nullptr;
    QCheckBox* chkKanriEndKbn = nullptr;
    QDateEdit* cboKanriToDate = nullptr;
    QCheckBox* chkIsKeiyakuKozaDupOK = nullptr;
    QCheckBox* chkIsTogetuFunoTorikomiOK = nullptr;
    QTableWidget* sdgSeikyuGroupList = nullptr;
    QPushButton* btnSeikyuGroupAdd = nullptr;
    QPushButton* btnSeikyuGroupEdit = nullptr;
    QPushButton* btnSeikyuGroupDelete = nullptr;
    QTableWidget* sdgTorihikiKozaList = nullptr;
    QComboBox* cboSiyoKbn = nullptr;
    QPushButton* btnKozaAdd = nullptr;
    QPushButton* btnKozaEdit = nullptr;
    QPushButton* btnKozaDelete = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnClose = nullptr;

    // The account of a row of the account grid (through the use filter).
    TZUKofuriTorihikiKoza* KozaOfRow(int ARow) const;
    void chkKanriEndKbnZXChange();
    // Takes the controls, checks (told, with the page shown) and saves the group.
    void btnSaveClick();
    void FillGrids();

private:
    void EditSeikyuGroup(bool ANew);
    void EditKoza(bool ANew);
    void TakeControls();

    TZUKofuriGroup& FGroup;
    std::unique_ptr<TZUSeikyuKanriGroupListView> FSeikyuGroups;
    std::unique_ptr<TZBBankListView> FBanks;
    std::vector<TZUKofuriTorihikiKoza*> FKozaRows;
};

namespace accounttransfer {

// Whether the group list shows the group. In the integrated system (with a signed-in
// user) the group's links are walked in order and the first whose billing group is
// registered decides: shown when that billing group serves one of the offices. A group
// none of whose billing groups is registered, and every group elsewhere, is shown.
bool IsGroupShownInList(const TZUKofuriGroup& AGroup, const TZUSeikyuKanriGroupListView& ABillingGroups,
                        bool ASystemKind, const std::optional<QString>& AOfficeCodes);

} // namespace accounttransfer

// 口座振替グループの登録を行います。: the transfer groups, each opened in its settings. The
// module's second start screen, over its target TZUKofuriGroupView; a first string of
// the show parameter selects the group of that number once the list is loaded.
class TfrmZXMain7 : public TfrmZXMain {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmZXMain7(QWidget* AParent = nullptr);
    ~TfrmZXMain7() override;

    TZUKofuriGroupView* View() const;

    QTableWidget* sdgKofuriGroupList = nullptr;
    QPushButton* btnNew = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;

    // Selects the group of the number; nothing when it is not listed.
    void SelectGroup(int AKofuriGroupNO);
    void Reload();
    void btnNewClick();
    void btnEditClick();
    void btnDeleteClick();

private:
    // The listed group of the selected row; none without one.
    const TZUKofuriGroup* SelectedGroup() const;

    std::unique_ptr<TZUSeikyuKanriGroupListView> FSeikyuGroups;
    std::vector<const TZUKofuriGroup*> FRows;  // the group of each grid row
};

class TZUUserCustom;

// 項目の設定: one item of the user-customised output.
class TfrmUserCustomSet : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmUserCustomSet(TZUUserCustom& AItem, QWidget* AParent = nullptr);

    QComboBox* cboCustomKomokuKey = nullptr;
    QLineEdit* edtFixedInfo = nullptr;
    QLineEdit* edtCustomKomokuName = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    // The key chosen by the person: the item's name follows it.
    void cboCustomKomokuKeyZXChange();

private:
    void FixedInfoRule();

    TZUUserCustom& FItem;
};

// ユーザーカスタマイズの設定: the customised output of a creditor account (a copy, taken
// over by the caller on OK).
class TfrmUserCustomList : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmUserCustomList(TZUKofuriTorihikiKoza& AKoza, QWidget* AParent = nullptr);

    QLineEdit* edtTemplatePath = nullptr;
    // Chooses the template workbook, starting in the folder last chosen.
    QPushButton* btnOpenFile = nullptr;
    QLineEdit* edtExcelStartRow = nullptr;
    QLineEdit* edtExcelStartCol = nullptr;
    QComboBox* cboCustomOutPutKbn = nullptr;
    QTableWidget* sdgUserCustomList = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    void FillGrid();
    void btnOpenFileClick();
    // Asks for the template file from the folder; an empty answer cancels. A file
    // dialog unless set.
    std::function<QString(QWidget& AParent, const QString& AFolder)> ChooseFile;

private:
    void EditItem(bool ANew);

    TZUKofuriTorihikiKoza& FKoza;
};
