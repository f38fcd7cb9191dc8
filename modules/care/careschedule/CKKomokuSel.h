#pragma once

// "記録項目選択": the modeless window listing a business unit's record items, from which
// staff drag an item onto a resident's line of the care schedule. It searches the items
// by keywords (all must appear), narrows them by role, marks the drag as repeating
// ("繰り返し設定"), can stay above other windows, and adds items or opens the item
// master through the item-master module when that is installed. Items hidden in the
// master stay listed while they have schedule lines or care records on the day.
//
// The two settings "RepeatUmu" and "StayOnTop" of section "CARESCHEDULE" of the
// settings file hold the check box and the stay-on-top button ("2" on, "1" off;
// absent means on, and is written so).

#include "modules/care/careschedule/CareScheduleEnv.h"

#include "framework/core/ZXDateTypes.h"

#include "platform/ui/Form.h"

#include <QPixmap>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
class TZBCareKirokuBunruiView;
class TZBCareKirokuM;
class TZBCKKomoku;
class TZXDragObject;
class TZXMultiGrid;
class TZXUnyoRoleView;

class TfrmCKKomokuSel : public ui::Form {
    Q_OBJECT
public:
    static inline const QString kIniSection = QStringLiteral("CARESCHEDULE");

    explicit TfrmCKKomokuSel(TZXCareScheduleEnv AEnv = TZXCareScheduleEnv::FromHost(), QWidget* AParent = nullptr);
    ~TfrmCKKomokuSel() override;
    TfrmCKKomokuSel(const TfrmCKKomokuSel&) = delete;
    TfrmCKKomokuSel& operator=(const TfrmCKKomokuSel&) = delete;

    QComboBox* cboUnyoProject = nullptr;
    QComboBox* cboRoleList = nullptr;
    // Not shown: the classification filter stays at "no classification".
    QComboBox* cboCKBunrui = nullptr;
    QLineEdit* edtSearchKeyWord = nullptr;
    QCheckBox* chkRepeat = nullptr;
    QToolButton* spbFront = nullptr;
    TZXMultiGrid* sdgCKKomokuList = nullptr;
    QPushButton* btnMaster = nullptr;
    QPushButton* btnAdd = nullptr;

    // What the main screen hands over before showing the window.
    void SetOpenKeys(int AUnyoGroupID, int AUnyoProjectID, const QString& ARoleCode, TDateTime ADate);
    // The main screen reloads its item master and record-item filter after the master
    // changed here.
    std::function<void()> OnMasterChanged;

    // ---- what a person does ----
    void FormShow();
    // The role choice is shown only for a unit with roles.
    bool RoleListVisible() const;
    void cboUnyoProjectZXChange();
    void cboRoleListZXChange();
    void cboCKBunruiZXChange();
    void edtSearchKeyWordZXChange();
    void chkRepeatClick();
    void spbFrontClick();
    void btnMasterClick();
    void btnAddClick();
    // The main screen's reference date changed: the hidden items are marked for it and
    // the selected item stays selected.
    void RefreshForDate(TDateTime ADate);
    bool IsMasterLoaded() const;

    // The drag of the selected item: the item as the dragged object, "2" (repeating) or
    // "1" as its one string, its picture the item's name.
    void sdgCKKomokuListZXDragSend(TZXDragObject& ADragObject);
    // The names of the listed items, in order.
    QStringList ListedNames() const;
    // The item of a listed row (1 the first); none outside.
    TZBCKKomoku* ListedItem(int ARow) const;
    TZBCKKomoku* SelectedItem() const;
    bool SelectItem(int ACKKomokuID);

    TZBCareKirokuM* Master() const { return FMaster.get(); }
    // The window's date.
    TDateTime Date() const { return FDate; }

protected:
    void doShow() override;

private:
    void LoadMaster();
    void MarkHidden();
    void ReloadGrid();
    void SetRowHeights();
    void ApplyStayOnTop();
    QString BunruiName(const TZBCKKomoku& AKomoku) const;
    void DrawItem(QPainter& ACanvas, const QRect& ARect, const TZBCKKomoku& AKomoku) const;

    TZXCareScheduleEnv FEnv;
    QWidget* FRolePanel = nullptr;
    int FUnyoGroupID = -1;
    int FUnyoProjectID = -1;
    QString FRoleCode;
    TDateTime FDate = 0;
    bool FShown = false;
    std::unique_ptr<TZBCareKirokuBunruiView> FBunrui;
    std::unique_ptr<TZBCareKirokuM> FMaster;
    std::unique_ptr<TZXUnyoRoleView> FRoles;
};
