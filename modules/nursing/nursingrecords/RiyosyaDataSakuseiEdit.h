#pragma once

// One entry of a recipient data environment ("利用者別データ環境設定"): its kind, offered
// from the kinds the caller allows (string item 0, a comma list; every kind without it),
// and what that kind needs: the ADL items of the operation group's ADL environment (the
// entry's version, else the ADL task's newest), the care-record conditions of kinds 20,
// 70 and 80 (each edited in its own dialog), the case-record states, an input item's display name and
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
class TZBCareKirokuM;
class TZBRiyosyaDataSakusei;
class TZBRiyosyaDataSakuseiCK;
class TZXOpenKey;
class TZXMultiGrid;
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
    // The care-record conditions of the care records (20), the patient state (70) and the
    // care given (80).
    TZXMultiGrid* sdgCareKiroku = nullptr;
    TZXMultiGrid* sdgKanjaJyotai = nullptr;
    TZXMultiGrid* sdgJissiKangoNaiyo = nullptr;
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
    // The kinds the program of that UID allows its entries, as a comma list; empty (every
    // kind) for the programs that pass their own list or name none here.
    static QString ProgramKinds(const QString& AProgramUID);
    // A check list of the care states (the name shown, the ID as the item's data): filled
    // afresh from the states, ticked by a stored ID list, and its ticked IDs in list order.
    static void FillStates(QListWidget& AList, TZXStateView& AStates);
    static void TickStates(QListWidget& AList, const QString& AStoredIDs);
    static QStringList TickedStates(const QListWidget& AList);
    // A condition grid's cell: row number, item ("■ " not displayed / "□ ", and its
    // name), display name, chosen value of the item's choice list, range of records.
    static QString ConditionCellText(int ACol, int ARow, const TZBRiyosyaDataSakuseiCK& ACondition,
                                     const TZBCareKirokuM& AMaster);

private:
    TZBRiyosyaDataSakusei* Entry() const;
    int ChosenKind() const;
    QStringList TickedADLIDs() const;
    // The ADL environment of the key's group and project: the version the entry names,
    // else (given to the entry) the newest of the group's ADL task; none without that task.
    void LoadADLEnv(const TZXOpenKey& AKey);
    void FillADLGrid();
    void SetupConditionGrid(TZXMultiGrid& AGrid);

    std::unique_ptr<TZXStateView> FStates;
    std::unique_ptr<TZBADLEnv> FADLEnv;
    std::unique_ptr<TZBCareKirokuM> FCareKirokuM;
};
