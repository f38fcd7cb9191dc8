#pragma once

// One care-record condition of an environment entry ("ケア記録"): the care-record item
// (the show parameter's first object is the item master), the name shown for it, and
// which recorded values are taken: one value of the item's choice list (condition "1")
// or the records in some states (condition "2"), of the last record, the last of the
// period or all of the period.

#include "framework/forms/reports/ZXSub.h"

#include <QString>

#include <memory>

class QComboBox;
class QLineEdit;
class QListWidget;
class QWidget;
class TZBCareKirokuM;
class TZBCKKomoku;
class TZBRiyosyaDataSakuseiCK;
class TZXStateView;

class TfrmCareKirokuSet : public TfrmZXSub {
    Q_OBJECT
public:
    explicit TfrmCareKirokuSet(QWidget* AParent = nullptr);
    ~TfrmCareKirokuSet() override;

    QComboBox* cboCareKiroku = nullptr;
    QLineEdit* txtDispKomokuName = nullptr;
    QComboBox* cboKirokuSitei = nullptr;
    QWidget* pnlValue = nullptr;
    QComboBox* cboItem = nullptr;
    QWidget* pnlState = nullptr;
    QListWidget* clbJyotai = nullptr;
    QComboBox* cboSyutokuHani = nullptr;

    // The longest display name.
    static constexpr int kMaxDispNameLength = 100;

    // An item as the choice shows it: "■ " for an item not displayed, else "□ ", then
    // its name.
    static QString ItemCaption(const TZBCKKomoku& AItem);

    void ZXFormSetInitialize();
    void ZXFormSetLoadClassAfter();
    void ZXFormSetCheck(bool& AError, QString& AMessage);
    void ZXFormSetSaveClassAfter();
    // The user chose an item: its name becomes the display name, and its choice list is
    // offered for condition "1".
    void cboCareKirokuZXChange(bool AByUser);
    // The panel of the condition shows.
    void cboKirokuSiteiZXChange();

private:
    TZBRiyosyaDataSakuseiCK* Condition() const;
    const TZBCKKomoku* ChosenItem() const;
    void FillValueChoices(const QVariant& AValue);

    TZBCareKirokuM* FMaster = nullptr;
    std::unique_ptr<TZXStateView> FStates;
};
