#pragma once

// One record value of the patient-state or care-given list ("記録値登録"): the record
// item, chosen from the environment entry's conditions (show parameter object 0), and
// its value in the editor the item's input kind asks for: text, memo, one or two
// numbers, a decimal (the item's precision; kind 15 one decimal) or a choice among the
// item's list entries, for kind 18 with the master commands "新規追加" and "マスタ管理"
// of the general-purpose item module. The care-record item master comes as object 1. String item 0
// "2" is the new layout: no special note and a lower dialog.

#include "framework/forms/reports/ZXSub.h"
#include "framework/forms/textgrid/ZXHanyoMasterScreen.h"

#include <QString>

#include <memory>

class QComboBox;
class QIcon;
class QLineEdit;
class QMenu;
class QPushButton;
class QPlainTextEdit;
class QWidget;
class TZBCareKirokuM;
class TZBCKKomoku;
class TZVRiyosyaCareKiroku;
class TZXHanyoKomokuListNaiyo;
class TZXList;
class TZXResourceCtrl;

class TfrmKanjyaJyotai : public TfrmZXSub {
    Q_OBJECT
public:
    explicit TfrmKanjyaJyotai(QWidget* AParent = nullptr);
    ~TfrmKanjyaJyotai() override;

    // The dialog's height in the new layout and in the old one.
    static constexpr int kNewLayoutHeight = 300 - 50;
    static constexpr int kOldLayoutHeight = 445;

    QComboBox* cboKirokuKomoku = nullptr;
    QWidget* pnlText = nullptr;
    QLineEdit* edtText = nullptr;
    QWidget* pnlMemo = nullptr;
    QPlainTextEdit* edtMemo = nullptr;
    QWidget* pnlNum = nullptr;
    QLineEdit* edtNumValue1 = nullptr;
    QLineEdit* edtNumValue2 = nullptr;
    QWidget* pnlFloat = nullptr;
    QLineEdit* edtFloat = nullptr;
    QWidget* pnlRadio = nullptr;
    QComboBox* edtRadioGroup = nullptr;
    QWidget* pnlRadioMaster = nullptr;
    QComboBox* edtRadioGroupMaster = nullptr;
    QPushButton* btnHanyoMaster = nullptr;
    QMenu* pmHanyoMaster = nullptr;
    QWidget* pnlTokki = nullptr;
    QLineEdit* edtTokki = nullptr;

    void ZXFormSetInitialize();
    void ZXFormSetLoadClassAfter();
    void ZXFormSetCheck(bool& AError, QString& AMessage);
    void ZXFormSetSaveClassAfter();
    // The editor of the chosen condition's item shows, loaded from the value row.
    void cboKirokuKomokuZXChange();
    // The master commands of a kind-18 choice: the popup, "新規追加" and "マスタ管理".
    void btnHanyoMasterClick();
    void miAddMasterClick();
    void miDispMasterClick();

    // How the general-purpose item module is reached; the module loader's when unset.
    TZXHanyoMasterScreen HanyoMasterScreen;

    // The decimals a decimal item takes: one for input kind 15, else the item's own.
    static int FloatPrecision(int AComponentID, int AMaxPrecision);
    // A choice entry as listed: "【" position "】  " name.
    static QString ChoiceText(int APosition, const QString& AName);
    // The width of the slot in which a choice entry shows its picture.
    static constexpr int kChoicePictureWidth = 21;
    // The input kind of the chosen condition's item; 0 without one.
    int InputKind() const { return FKind; }
    int FloatDecimals() const { return FDecimals; }

private:
    TZVRiyosyaCareKiroku* Value() const;
    const TZBCKKomoku* ChosenItem() const;
    bool TwoValues() const;
    // The chosen item's list entries into the choice, the entry of AListID chosen.
    void FillChoice(QComboBox& AChoice, const QString& AListID);
    // An entry's picture in its slot; none for an entry without one.
    QIcon ChoicePicture(const TZXHanyoKomokuListNaiyo& AEntry);
    void ShowHanyoMaster(bool AAdd);

    const TZXList* FConditions = nullptr;  // the caller's
    const TZBCareKirokuM* FMaster = nullptr;  // the caller's
    int FKind = 0;
    int FDecimals = 0;
    // The pictures of the choice entries, read on the first entry that has one.
    std::unique_ptr<TZXResourceCtrl> FResources;
    bool FResourcesLoaded = false;
};
