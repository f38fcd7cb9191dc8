#pragma once

// "サービス予定・実績の設定": one home-help visit with its plan and its actual side by side:
// its recipient and organisation, the provision times, the status, the cancellation reason,
// the helpers of each side and what the actual changed against the plan. A change of the
// organisation reloads the content kinds and items it offers; a change of organisation or
// recipient takes the content kind of the recipient's calculation settings. A change of status converts the sides and leaves only
// the editable side enabled; a save with one helper's working times overlapping on a side is
// refused and that helper's other row selected. The dialog returns the edited visit to its
// caller, or writes it in place, as the view holding it tells.

#include "framework/forms/reports/ZXSub.h"

#include "modules/homehelp/homehelpadjust/VisitSetting.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class TZPGekkanTime;
class TZPGekkanView;
class TCarecalcNaiyoKbnM;
class TZBSvcKikanMListView;
class TZXClbEdit;
class TZXRiyosyaSel;
class TZXComboBoxEdit;
class TZXDateEdit;
class TZXComboBoxEditA;
class TZXTimeEdit;
class TZXMemoEdit;
class TZXRadioGroupEditA;
class TZXSanteiKomokuM;
class TZXText;
class TZXTimeRangeEdit;
class TZPKakusyuCodeM;
class TZPUnyoGroupListView;

class TfrmZXSubA : public TfrmZXSub {
    Q_OBJECT
public:
    explicit TfrmZXSubA(QWidget* AParent = nullptr);
    ~TfrmZXSubA() override;

    // "利用者名": the visit's recipient; selectable only when the dialog saves in place.
    TZXRiyosyaSel* btnRiyosyaSel = nullptr;
    // "ｻｰﾋﾞｽ事業": the visit's organisation, shown only when the dialog saves in place.
    TZXComboBoxEdit* cobKikanList = nullptr;
    // The provision date of the visit ("ｻｰﾋﾞｽ提供日").
    TZXDateEdit* cboTeikyoDate = nullptr;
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
    // The row buttons of each helper grid: a helper searched and added, the current row's
    // activity edited or copied into a new row, delete, up and down.
    QPushButton* btnHelperSearch = nullptr;
    QPushButton* btnHelperSearchJ = nullptr;
    QPushButton* btnHelperUpdate = nullptr;
    QPushButton* btnHelperUpdateJ = nullptr;
    QPushButton* btnHelperCopy = nullptr;
    QPushButton* btnHelperCopyJ = nullptr;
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
    // A stored visit given another organisation or recipient is stored under another key:
    // its rows under the key it was read with go in the same transaction, and it is
    // numbered afresh under the new one.
    void ZXFormSetSaveDBBefore();

    // The view whose list holds the visit tells how the dialog saves. The adjustment screen's
    // and a helper's schedule: "保存" writes the visit in place (after the save question) and
    // the dialog stays open; the organisation and the recipient can be chosen; the search
    // offers the helpers of the view's operation group. A helper's schedule also starts a new
    // visit with its helper on the plan side. Any other view (a recipient's schedule), or
    // none: "設定" returns the visit to its caller, which stores it; the organisation is not
    // shown, the recipient is read-only, and a second plan like one of the caller's visits
    // handed over asks first. Set before the dialog is shown.
    void SetOwnerView(const TZPGekkanView* AView);
    homehelpadjust::VisitOwner Owner() const { return FOwner; }

    // The operation group of the view's helper, whom a new visit of a helper's schedule starts
    // with (the search offers the group serving the organisation on the visit date).
    void SetUnyoGroupCD(int AUnyoGroupCD) { FUnyoGroupCD = AUnyoGroupCD; }
    // Searches a helper for the side (leaving out the side's helpers) and adds it with the
    // group serving the visit's organisation on the visit date and the group's first charge
    // kind. Without an organisation, or without a group serving it that day, a warning and
    // nothing is added.
    void HelperSearchClick(bool AActual);

    // The sides the user may edit now.
    homehelpadjust::VisitSides Sides() const { return FSides; }

private:
    TZPGekkanTime* Visit() const;
    // The key the visit's rows stand under now (none before it is first saved).
    void KeepStoredKey();
    void ragJissiJokyoZXChange();
    void cboTimeRangeZXChange(bool AActual);
    void cboKaigoNaiyoKbnZXChange(bool AActual);
    // What follows a side's content kind: its living-support edit shown or not, the helpers
    // that follow the content, its item list, the price.
    void ContentKindFollows(bool AActual);
    // The organisations offered (loaded once, when the combo is shown).
    void LoadOrganisations();
    // The visit takes its organisation's resource and office from the calculation master, the
    // content kinds and items of the organisation are loaded again and, with AApplyDefault,
    // the recipient's default kind is taken; a new visit's plan items are those of its kind.
    void OrganisationChanged(bool AApplyDefault);
    // The user chose another organisation: as above, then the status applied again.
    void cobKikanListZXChange();
    // Before the search: an organisation is required.
    void btnRiyosyaSelZXBtnClickBefore(bool& ACancel);
    void btnRiyosyaSelZXChange();
    // The content kind of the recipient's calculation settings for the organisation's resource
    // on the visit date, when they give one: the plan takes it unless the visit is unplanned,
    // the actual when it is done or unplanned.
    void ApplyDefaultContentKind();
    // The content kinds of the visit's organisation valid on the visit date.
    void LoadContentKinds();
    // Each side's living-support time is shown while its content kind has one.
    void ShowLivingSupport();
    void ApplySides();
    void Recompute();
    void LoadHelperGrid(bool AActual);
    // The groups and the codes of every group the helper rows are read against.
    // Offers the statuses of the code master.
    void FillStatuses();
    void LoadHelperMasters();
    // The group serving the visit's organisation on the visit date; none (after the warning)
    // when the visit has no organisation or no group serves it that day.
    std::optional<int> ServingUnyoGroupCD();
    void LoadSanteiGrid(bool AActual);
    // Deletes the side's current helper row, or moves it by AStep rows.
    void HelperRowAction(bool AActual, int AStep, bool ADelete);
    // Opens the helper activity of the side's current row: edited in place (update) or, as a
    // new row numbered afresh, a copy of it (ACopy). A cancelled dialog changes nothing.
    void HelperActivityClick(bool AActual, bool ACopy);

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
    std::unique_ptr<TCarecalcNaiyoKbnM> FKinds;
    std::unique_ptr<TZBSvcKikanMListView> FKikanList;
    std::unique_ptr<TZXSanteiKomokuM> FKagenM;
    std::unique_ptr<TZPUnyoGroupListView> FGroups;
    std::unique_ptr<TZPKakusyuCodeM> FCodes;
    // The codes each item list shows and writes back, kept as the visit's selections.
    QStringList FKagenCodes;
    QStringList FKagenCodesJ;
    QString FPreviousStatus;
    homehelpadjust::VisitSides FSides;
    int FUnyoGroupCD = 0;
    homehelpadjust::VisitOwner FOwner = homehelpadjust::VisitOwner::RecipientSchedule;
    bool FSavesInPlace = false;
    // The helper whose schedule opened the dialog (a helper's schedule only).
    QString FScheduleHelperCD;
    // The key a stored visit was read with (none for a new visit).
    std::unique_ptr<TZPGekkanTime> FStoredKey;
};
