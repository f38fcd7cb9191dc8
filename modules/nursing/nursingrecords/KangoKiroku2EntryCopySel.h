#pragma once

// The copy-source dialog of the record II entry screen: the recipient's earlier records II
// of a reference date (or of a range of days ending on it), only those of the edited
// record's format kind and never the edited record itself; "選択" hands the chosen one
// back as the show parameter's output object with modal result 1.

#include "framework/forms/reports/ZXSub.h"

class TZLKangoKiroku2;
class TZLKangoKiroku2View;
class TZXComboBoxEditA;
class TZXDateEdit;
class TZXMultiGrid;

class TfrmCopySel : public TfrmZXSub {
    Q_OBJECT
public:
    explicit TfrmCopySel(QWidget* AParent = nullptr);
    ~TfrmCopySel() override;

    TZXDateEdit* dtpKijunDate = nullptr;
    TZXComboBoxEditA* cboRegistDateKbn = nullptr;
    TZXMultiGrid* sdgKangoKiroku2List = nullptr;

    void ZXFormSetInitialize();
    void ZXFormSetSaveClassAfter();
    // Whether a listed record is offered: of the edited record's format kind, not it.
    bool sdgKangoKiroku2ListZXSetVisible(const TZLKangoKiroku2& ARecord) const;
    // A changed reference date reads the records afresh.
    void dtpKijunDateZXChange();

private:
    TZLKangoKiroku2View* View() const;
};
