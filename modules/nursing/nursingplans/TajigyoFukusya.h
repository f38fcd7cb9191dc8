#pragma once

// "他の運用事業または利用者から複写": chooses the recipient and the operation project
// whose latest plan or letter is copied. The show parameter's key gives the recipient;
// a first string "1" keeps it fixed. The project of the key's own recipient, group and
// project is not offered. "実行" hands back, as the show parameter's result strings, the
// chosen recipient and, when a project is chosen, its group and project.

#include "framework/forms/reports/ZXSub.h"

#include <memory>

class TZXComboBoxEdit;
class TZXRiyosyaID;
class TZXRiyosyaSel;
class TZXUnyoGroupProject;
class TZXUnyoProjectCtrl;

class TfrmTajigyoFukusya : public TfrmZXSub {
    Q_OBJECT
public:
    // The operation type of the nursing projects the list offers.
    static constexpr int kUnyoTypeID = 70;

    explicit TfrmTajigyoFukusya(QWidget* AParent = nullptr);
    ~TfrmTajigyoFukusya() override;

    TZXRiyosyaSel* lblRiyosya = nullptr;
    TZXComboBoxEdit* cboUnyoProject = nullptr;

    void ZXFormSetInitialize();
    // The recipient changed: the project list is filled again.
    void lblRiyosyaZXChange();
    void ZXFormSetSaveClassAfter();

    TZXRiyosyaID& RiyosyaID() const { return *FRiyosyaID; }

private:
    bool ProjectOffered(const TZXUnyoGroupProject& AProject) const;

    std::unique_ptr<TZXRiyosyaID> FRiyosyaID;
    std::unique_ptr<TZXUnyoProjectCtrl> FProjects;
};
