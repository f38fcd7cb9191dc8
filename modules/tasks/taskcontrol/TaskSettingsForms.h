#pragma once

// The user's task settings: "表示設定（ユーザー別）" lists the tasks with their options
// and keeps them in the database or an XML file; "タスクの設定" defines one task
// (business or business kind, period, due-date rule, warnings, service organisation,
// attribute conditions); "付帯情報を追加" picks one attribute condition from the
// program's attribute master.

#include "framework/forms/edits/ZXListEdits.h"
#include "framework/forms/reports/ZXSub.h"

#include <QString>

#include <memory>
#include <vector>

class QCheckBox;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TZBSvcKikanMListView;
class TZXCheckBoxEdit;
class TZXComboBoxEditA;
class TZXMultiGrid;
class TZXNumberEdit;
class TZXOwnCodeList;
class TZXProgram;
class TZXSubXmlFiles;
class TZXTask;
class TZXTaskFutai;
class TZXTextEdit;
class TZXUnyoGroupCtrl;
class TZXUnyoTypeCtrl;
class TtaskcontrolUserEnv;

namespace taskcontrol {

// One entry of a program's attribute master.
struct TFutaiEntry {
    QString FutaiKbnID;
    QString FutaiKbnName;
    QString FutaiID;
    QString FutaiName;
    // -1: every organisation.
    int KikanID = -1;
};

// The program's attribute master, read through its registered statement (columns
// 付帯区分ID, 付帯区分名, 付帯ID, 付帯名, サービス機関ID); empty without one.
std::vector<TFutaiEntry> LoadFutaiMaster(const TZXProgram& AProgram);
// The entry of that kind and value for the organisation (-1: any), or none.
const TFutaiEntry* FindFutai(const std::vector<TFutaiEntry>& AMaster, const QString& AKind, const QString& AValue,
                             int AKikanID);

// The task list's texts: the period, the due-date rule and the warnings.
QString TimeRangeText(const TZXTask& ATask);
QString HyojiNaiyoText(const TZXTask& ATask);
QString WarningText(const TZXTask& ATask);

} // namespace taskcontrol

class TfrmZXSub1 : public TfrmZXSub {
    Q_OBJECT
public:
    explicit TfrmZXSub1(QWidget* AParent = nullptr);
    ~TfrmZXSub1() override;

    QTabWidget* pgcMain = nullptr;
    TZXMultiGrid* sdgTaskList = nullptr;
    TZXCheckBoxEdit* chkTantoRiyosyaOnly = nullptr;
    QPushButton* btnXMLOpen = nullptr;
    QPushButton* btnXMLSave = nullptr;

    void ZXFormSetInitialize();
    void btnXMLSaveClick();
    void btnXMLOpenClick();
    // Writes and reads the file without a dialog.
    void SaveXMLTo(const QString& AFileName);
    void LoadXMLFrom(const QString& AFileName);

private:
    TtaskcontrolUserEnv* Env() const;

    std::unique_ptr<TZXSubXmlFiles> FXmlFiles;
};

class TfrmZXSub2 : public TfrmZXSub {
    Q_OBJECT
public:
    explicit TfrmZXSub2(QWidget* AParent = nullptr);
    ~TfrmZXSub2() override;

    QTreeWidget* trvUnyoGroup = nullptr;
    TZXTextEdit* edtTaskName = nullptr;
    TZXComboBoxEditA* cboTimeRangeKbn = nullptr;
    TZXComboBoxEditA* cboHyojiNaiyo = nullptr;
    TZXNumberEdit* edtKeikaNissuu = nullptr;
    TZXCheckBoxEdit* chkIsNoData = nullptr;
    TZXCheckBoxEdit* chkIsWarningDayCnt = nullptr;
    TZXNumberEdit* edtWarningDayCnt = nullptr;
    TZXComboBoxEditA* cobServiceJigyo = nullptr;
    TZXMultiGrid* sdgFutaiORList = nullptr;
    TZXMultiGrid* sdgFutaiANDList = nullptr;

    void ZXFormSetInitialize();
    void ZXFormSetLoadClassAfter();
    void ZXFormSetCheck(bool& AError, QString& AMessage);
    void ZXFormSetSaveClassAfter();
    // A tree node was selected: the name, the program, the organisation choice.
    void trvUnyoGroupChange();
    void DependentFieldsChange();
    // The node of the business or business kind; none when not found.
    QTreeWidgetItem* FindNode(int AGroup, int AProject, int AGyomu, int AGyomuKbn) const;

private:
    TZXTask* Task() const;
    TZXProgram* SelectedProgram() const;
    int ChosenKikanID() const;
    void FillTree();
    void AddFutai(TZXMultiGrid& AGrid);

    std::unique_ptr<TZBSvcKikanMListView> FKikanList;
    std::vector<taskcontrol::TFutaiEntry> FFutaiMaster;
};

class TfrmZXSub3 : public TfrmZXSub {
    Q_OBJECT
public:
    explicit TfrmZXSub3(QWidget* AParent = nullptr);

    TZXMultiGrid* sdgFutaiMList = nullptr;

    void ZXFormSetInitialize();
    void ZXFormSetCheck(bool& AError, QString& AMessage);
    void ZXFormSetSaveClassAfter();
    // The entries offered, in the master's order.
    const std::vector<taskcontrol::TFutaiEntry>& Entries() const { return FEntries; }
    // Selects the offered entry.
    void SelectEntry(int AIndex);

private:
    std::vector<taskcontrol::TFutaiEntry> FEntries;
    std::unique_ptr<TZXOwnCodeList> FRows;
    int FSelected = -1;
};
