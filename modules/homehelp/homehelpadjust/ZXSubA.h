#pragma once

// "サービス予定・実績の設定": one home-help visit with its plan and its actual side by side:
// the provision times, the status, the cancellation reason, the helpers of each side and what
// the actual changed against the plan. A change of status converts the sides and leaves only
// the editable side enabled; a save with one helper's working times overlapping on a side is
// refused and that helper's other row selected. The dialog returns the edited visit to its
// caller, which stores it.

#include "framework/forms/reports/ZXSub.h"

#include "modules/homehelp/homehelpadjust/VisitSetting.h"

#include <QString>
#include <QStringList>

#include <memory>

class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class TZPGekkanTime;
class TZXClbEdit;
class TZXCodeMasterA;
class TZXComboBoxEdit;
class TZXComboBoxEditA;
class TZXTimeEdit;
class TZXMemoEdit;
class TZXRadioGroupEditA;
class TZXSanteiKomokuM;
class TZXText;
class TZXTimeRangeEdit;

class TfrmZXSubA : public TfrmZXSub {
    Q_OBJECT
public:
    explicit TfrmZXSubA(QWidget* AParent = nullptr);
    ~TfrmZXSubA() override;

    TZXTimeRangeEdit* cboTimeRange = nullptr;
    TZXTimeRangeEdit* cboTimeRangeJ = nullptr;
    TZXComboBoxEdit* cboKaigoNaiyoKbn = nullptr;
    TZXComboBoxEdit* cboKaigoNaiyoKbnJ = nullptr;
    TZXTimeEdit* edtSeikatuTime = nullptr;
    TZXTimeEdit* edtSeikatuTimeJ = nullptr;
    // "加減算項目": each side's chosen additions and reductions, offered for the side's
    // content kind and the organisation's office.
    TZXClbEdit* clbKagen = nullptr;
    TZXClbEdit* clbKagenJ = nullptr;
    TZXRadioGroupEditA* ragJissiJokyo = nullptr;
    TZXComboBoxEditA* cboEdaNO = nullptr;
    TZXMemoEdit* memCancelRiyu = nullptr;
    // "算定結果": each side's calculated lines, read-only.
    QTableWidget* sdgSanteiList = nullptr;
    QTableWidget* sdgSanteiListJ = nullptr;
    QTableWidget* sdgHelperList = nullptr;
    QTableWidget* sdgHelperListJ = nullptr;
    // The row buttons of each helper grid: a helper searched and added, delete, up and down.
    QPushButton* btnHelperSearch = nullptr;
    QPushButton* btnHelperSearchJ = nullptr;
    QPushButton* btnHelperDelete = nullptr;
    QPushButton* btnHelperUp = nullptr;
    QPushButton* btnHelperDown = nullptr;
    QPushButton* btnHelperDeleteJ = nullptr;
    QPushButton* btnHelperUpJ = nullptr;
    QPushButton* btnHelperDownJ = nullptr;
    QPlainTextEdit* memDiffMsg = nullptr;

    void ZXFormSetInitialize();
    void ZXFormSetCheck(bool& AError, QString& AMessage);
    void ZXFormSetSaveClassBefore();
    void ZXFormSetSaveClassAfter();

    // Opened from the adjustment screen: "保存" writes the visit in place (after the save
    // question) and the dialog stays open. Otherwise "設定" returns the visit to its caller,
    // which stores it.
    void SetSavesInPlace(bool AValue);

    // The operation group whose helpers the search offers.
    void SetUnyoGroupCD(int AUnyoGroupCD) { FUnyoGroupCD = AUnyoGroupCD; }
    // Searches a helper for the side (leaving out the side's helpers) and adds it.
    void HelperSearchClick(bool AActual);

    // The sides the user may edit now.
    homehelpadjust::VisitSides Sides() const { return FSides; }

private:
    TZPGekkanTime* Visit() const;
    void ragJissiJokyoZXChange();
    void cboTimeRangeZXChange(bool AActual);
    void cboKaigoNaiyoKbnZXChange(bool AActual);
    // The content kinds of the visit's resource in the master's month.
    void LoadContentKinds();
    // Each side's living-support time is shown while its content kind has one.
    void ShowLivingSupport();
    void ApplySides();
    void Recompute();
    void LoadHelperGrid(bool AActual);
    void LoadSanteiGrid(bool AActual);
    // Deletes the side's current helper row, or moves it by AStep rows.
    void HelperRowAction(bool AActual, int AStep, bool ADelete);

    int ChosenEdaNO() const;
    // The organisation's additions and reductions in the visit's month, bound to both lists.
    void LoadKagen();
    // Shows the side's chosen items afresh (after its content kind or the status changed them).
    void ReloadKagen(bool AActual);
    // The user checked or unchecked an item of the side: the visit takes the choice and is
    // priced again.
    void clbKagenZXChange(bool AActual);

    // The branch number chosen, as the combo's code ("1" to "9").
    std::unique_ptr<TZXText> FEdaNO;
    std::unique_ptr<TZXCodeMasterA> FKinds;
    std::unique_ptr<TZXSanteiKomokuM> FKagenM;
    // The codes each item list shows and writes back, kept as the visit's selections.
    QStringList FKagenCodes;
    QStringList FKagenCodesJ;
    QString FPreviousStatus;
    homehelpadjust::VisitSides FSides;
    int FUnyoGroupCD = 0;
};
