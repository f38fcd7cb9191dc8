#pragma once

// One entry of a recipient data environment ("利用者別データ環境設定"): its kind, offered
// from the kinds the caller allows (string item 0, a comma list; every kind without it),
// and what that kind needs: the ADL items of the operation group's ADL environment (the
// entry's version, else the ADL task's newest), the case-record states, an input item's display name and
// empty-field options, or whether the remarks of the patient-state and care-given
// entries show. An update (show mode 2) keeps the kind. The other entries of the
// environment come as the show parameter's record list: a kind they hold in the same
// format is refused.

#include "framework/forms/reports/ZXSub.h"

#include <QString>
#include <QStringList>

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QTableWidget;
class QWidget;
class TZBADLEnv;
class TZBRiyosyaDataSakusei;
class TZXOpenKey;
class TZXStateView;

class TfrmSub : public TfrmZXSub {
    Q_OBJECT
public:
    explicit TfrmSub(QWidget* AParent = nullptr);
    ~TfrmSub() override;

    QComboBox* cboKankyoSyubetu = nullptr;
    // The ADL items: a tick, the classification and the item name; the item ID as the
    // tick's data.
    QTableWidget* sdgADL = nullptr;
    QWidget* pnlCaseKiroku = nullptr;
    QComboBox* cboCaseKirokuJyoken = nullptr;
    QListWidget* clbJyotai = nullptr;
    QWidget* pnlBiko = nullptr;
    QLineEdit* edtBikoDispName = nullptr;
    QCheckBox* chkBikoNoneDataDispKbn = nullptr;
    QCheckBox* chkBikoNoneDataHeightKbn = nullptr;
    QLineEdit* edtBikoRowCnt = nullptr;
    QCheckBox* chkIsNotDispTokki = nullptr;

    void ZXFormSetInitialize(const TZXOpenKey* AKey = nullptr);
    void ZXFormSetLoadClassAfter();
    void ZXFormSetCheck(bool& AError, QString& AMessage);
    void ZXFormSetSaveClassAfter();
    // The controls of the chosen kind show.
    void cboKankyoSyubetuZXChange();
    void chkBikoNoneDataDispKbnZXChange();
    void chkBikoNoneDataHeightKbnZXChange();

    // The kinds offered for an allowed-kinds list; all twelve for an empty one.
    static QList<int> OfferedKinds(const QString& AAllowed);
    // A stored ID list read back: entries split at commas and at line breaks, blanks
    // dropped, so that a list stored one per line reads as one stored with commas.
    static QStringList SplitIDs(const QString& AText);

private:
    TZBRiyosyaDataSakusei* Entry() const;
    int ChosenKind() const;
    QStringList TickedStateIDs() const;
    QStringList TickedADLIDs() const;
    // The ADL environment of the key's group and project: the version the entry names,
    // else (given to the entry) the newest of the group's ADL task; none without that task.
    void LoadADLEnv(const TZXOpenKey& AKey);
    void FillADLGrid();

    std::unique_ptr<TZXStateView> FStates;
    std::unique_ptr<TZBADLEnv> FADLEnv;
};
