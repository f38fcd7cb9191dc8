#pragma once

// The managed-staff dialog: the staff whose days the user manages, in the order the
// user gives them. Rows are removed and moved with the grid's buttons and added from
// the installation's staff selection; the save keeps the codes in grid order in the
// user's settings.

#include "framework/forms/ZXBase.h"

#include <QString>

#include <memory>

class TZBKakusyuMeisyoM;
class TZVSyokuin;
class TZVSyokuinView;
class TZXButton;
class TZXList;
class TZXMultiGrid;

class TfrmZXSub1 : public TfrmZXBase {
    Q_OBJECT
public:
    explicit TfrmZXSub1(QWidget* AParent = nullptr);
    ~TfrmZXSub1() override;

    static constexpr int kColCount = 3;

    TZXMultiGrid* sdgKanriSyokuinList = nullptr;
    TZXButton* btnFromSyokuinAdd = nullptr;

    void ZXFormSetInitialize();
    void ZXFormSetLoadClassBefore();
    void ZXFormSetSaveDBAfter();
    void btnFromSyokuinAddClick();
    QString sdgKanriSyokuinListCellText(int ACol, const TZVSyokuin& AStaff) const;

    // The listed staff, in grid order.
    const TZXList& SyokuinList() const { return *FSyokuinList; }
    // Whether the last save stored the list in the user's settings.
    bool SettingsSaved() const { return FSettingsSaved; }

private:
    std::unique_ptr<TZBKakusyuMeisyoM> FKakusyuMeisyo;
    std::unique_ptr<TZXList> FSyokuinList;
    std::unique_ptr<TZVSyokuinView> FSyokuinView;
    // The staff selection's last affiliation choice, handed back to it the next time.
    QString FSelectText1;
    QString FSelectText2;
    bool FSettingsSaved = false;
};
