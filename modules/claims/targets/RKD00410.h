#pragma once

// "請求対象者一覧", the claim target list: for one office, claim month and claim form, the
// statements of the month with their claim category, the insurer's result, the confirmation
// date, the error mark, the withdrawal and the care-need level, narrowed by eight conditions
// and sorted; and the commands on the rows chosen in it: re-creating the statements from the
// recorded actuals, confirming and un-confirming them, entering the insurer's results,
// editing one in the statement editor, deleting, printing and previewing them, copying in
// statements of an earlier month; the office's data-error checklist of the month; and the
// jump to the screen where an agency's actuals of the month are recorded.
//
// The issuance screen opens it modally after SetParam and SetDatabase; every write runs in a
// transaction on that screen's own connection.

#include "modules/claims/targets/ActualsPrograms.h"
#include "modules/claims/targets/ClaimTargetQuery.h"

#include "framework/core/ZXDateTypes.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Form.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class TCsvRecordWriters;
class TFuncParam;
class TMasterInfo;
class TStatementPrinter;
class TZXButton;
class TZXCheckBox;
class TZXComboBox;
class TZXEdit;
class TZXLabel;
class TZXModule;
class TZXRadioGroup;
class TZXRunSelectCtrl;
class TZXSelMonth;
class TZXTreeView;
class TfrmKyuhuKanri;
class TfrmKyufukanriInput;
class TfrmRKD00440;
class Tfrm_RKD00470;
class Tfrm_RKD00480;
class Tfrm_RKD00490;

namespace claimtargets {
class TClaimRunProgress;
class TClaimTargetRuns;
}

namespace db {
class Database;
}

namespace statementforms {
class StatementOutput;
}

class Tfrm_RKD00410 : public ui::Form {
    Q_OBJECT
public:
    explicit Tfrm_RKD00410(QWidget* parent = nullptr);
    ~Tfrm_RKD00410() override;

    // The office (-1: the first listed) and its list text, the claim month as yyyymm and as
    // a date, the form to choose first, and the calculation master.
    void SetParam(int jigyosyoCD, const QString& jigyosyoName, int seikyuYM, rtl::TDateTime seikyuDate, int yosikiCD,
                  TMasterInfo& master);
    // The claim database: the issuance screen's own connection.
    void SetDatabase(db::Database* database) { m_database = database; }
    // The record writers of the claim data check; the claim file's check until set.
    void SetRecordWriters(TCsvRecordWriters& writers) { m_writers = &writers; }
    // The print dispatcher of the statements; the statement editor's until set.
    void SetPrinter(TStatementPrinter& printer) { m_printer = &printer; }
    // Where the data-error checklist is previewed; the preview window until set.
    void SetDocumentOutput(statementforms::StatementOutput& output) { m_documentOutput = &output; }
    // The module loader the statement editor is handed; none until set.
    void SetModules(TZXModule* modules) { m_modules = modules; }
    // The progress of the long runs; the window RKD00440 until set.
    void SetRunProgress(claimtargets::TClaimRunProgress& progress) { m_runProgress = &progress; }
    // The moment a confirmation writes; now until set.
    void SetClock(std::function<rtl::TDateTime()> clock) { m_clock = std::move(clock); }

    int SeikyuYM() const { return m_seikyuYM; }
    int JigyosyoCD() const { return m_jigyosyoCD; }
    int YosikiCD() const;
    // The form codes of the form selector, in its order.
    const std::vector<int>& Forms() const { return m_forms; }
    // The rows listed, in list order, and those chosen.
    const std::vector<claimtargets::TClaimTargetRow>& Rows() const { return m_rows; }
    std::vector<claimtargets::TClaimTargetRow> SelectedRows() const;

    // ---- header
    TZXSelMonth* cobTaisyoDate = nullptr;
    TZXComboBox* cboJigyosyo = nullptr;
    TZXComboBox* cboYosiki = nullptr;
    TZXCheckBox* chkSyukei = nullptr;
    // ---- conditions
    TZXEdit* edtHuri = nullptr;
    TZXComboBox* cboSkKbn = nullptr;
    TZXComboBox* cboKigKbn = nullptr;
    TZXComboBox* cboKakutei = nullptr;
    TZXComboBox* cboSkJky = nullptr;
    TZXComboBox* cboErr = nullptr;
    TZXEdit* edtHknBng = nullptr;
    TZXEdit* edtHknsBng = nullptr;
    TZXButton* bibJClear = nullptr;
    // ---- order
    TZXComboBox* cboHyoji = nullptr;
    TZXRadioGroup* rgOrder = nullptr;
    TZXCheckBox* cbHokensya = nullptr;
    TZXCheckBox* chkChokaOnly = nullptr;
    TZXLabel* LblNsu = nullptr;
    // ---- the slips by consignee
    QWidget* pnlSyukei = nullptr;
    TZXTreeView* dbgSyukei = nullptr;
    TZXRadioGroup* ragCyohyoType = nullptr;
    TZXLabel* lblItakubetuPrint = nullptr;        // プレビュー
    TZXLabel* lblItakubetuIkkatuPrint = nullptr;  // 委託先別一括印刷
    TZXLabel* lblKyufuKanriInput = nullptr;   // ファイルから 読み込む
    // ---- the list
    TZXTreeView* Itiran = nullptr;
    // ---- commands
    // 実績画面へ: one item per agency of the office that records actuals for the chosen form.
    TZXRunSelectCtrl* btnJissekiRunSel = nullptr;
    TZXLabel* Label15 = nullptr;   // ●請求データ再作成
    TZXLabel* Label17 = nullptr;   // ▲請求確定/解除
    TZXLabel* Label18 = nullptr;   // ■請求結果
    TZXButton* bibAdd = nullptr;
    TZXButton* bibAllSelect = nullptr;
    TZXButton* bibAllCancel = nullptr;
    TZXButton* bibUpdate = nullptr;
    TZXButton* bibDel = nullptr;
    TZXButton* bibErrPrev = nullptr;
    TZXButton* btnMeisaiList = nullptr;   // 介護給付費明細一覧
    TZXCheckBox* chkService = nullptr;
    TZXButton* bibPriMonitor = nullptr;
    TZXButton* bibPreView = nullptr;
    TZXButton* bibEnd = nullptr;
    // Reached by the keyboard only.
    TZXButton* bibGetData = nullptr;
    TZXButton* bibKakutei = nullptr;
    TZXButton* bibKekka = nullptr;
    TZXButton* bibDataCopy = nullptr;
    TZXButton* bibPHoryu = nullptr;

    std::unique_ptr<TfrmRKD00440> frmRKD00440;
    std::unique_ptr<Tfrm_RKD00470> frm_RKD00470;
    std::unique_ptr<Tfrm_RKD00480> frm_RKD00480;
    std::unique_ptr<Tfrm_RKD00490> frm_RKD00490;
    std::unique_ptr<TfrmKyuhuKanri> frmKyuhuKanri;
    // The consignee slip import while it is shown; made for each showing.
    std::unique_ptr<TfrmKyufukanriInput> frmKyufukanriInput;

    // ---- handlers
    void bibChustClick();
    void dbgSyukeiCellClick();
    void lblKyufuKanriInputClick();
    void bibJClearClick();
    void cboJigyosyoChange();
    void cobTaisyoDateZXChange();
    void bibAllSelectClick();
    void bibAllCancelClick();
    void bibGetDataClick(bool ask);
    void bibKakuteiClick();
    void bibKekkaClick();
    void bibUpdateClick();
    void bibDelClick();
    void bibPrint(bool print);
    void bibDataCopyClick();
    void bibErrPrevClick();
    void btnMeisaiListClick();
    // Shows the item's actuals program for the current row's recipient and month with the
    // host switched to the item's agency, then offers to re-create the rows chosen.
    void btnJissekiRunSelZXRun(const claimtargets::TActualsItem& item);
    // The items of 実績画面へ as the last extraction built them.
    const std::vector<claimtargets::TActualsItem>& ActualsItems() const { return m_actualsItems; }
    void lblItakubetuPrintClick();
    void lblItakubetuIkkatuPrintClick();
    void bibAddClick();
    void bibPHoryuClick();
    // The statements added by the last addition: recipient IDs and, parallel, service months.
    const QStringList& AddedIDs() const { return m_addedIDs; }
    const QStringList& AddedMonths() const { return m_addedMonths; }
    void bibEndClick();

protected:
    void doShow() override;
    void doClose(ui::CloseAction& action) override;

private:
    class WindowProgress;

    void FormShow();
    void loadOffices();
    void loadForms(bool samePosition);
    claimtargets::TClaimTargetFilter filter() const;
    void applyColumns(int yosikiCD);
    void loadConsigneeSummary();
    void makeRuns();
    // Remembers the selection, runs the command, extracts again without choosing the first
    // row and chooses the remembered rows that are still listed.
    void refreshAfter(const std::function<void()>& command);
    void selectRows(const std::vector<claimtargets::TClaimTargetRow>& rows);
    void setRunControls(bool enabled);
    bool refused(const std::vector<claimtargets::TClaimTargetRow>& rows, int mode);
    claimtargets::TClaimRunProgress& runProgress();
    TStatementPrinter& printer();
    statementforms::StatementOutput& output();
    TCsvRecordWriters& writers();
    void editStatement(const claimtargets::TClaimTargetRow& row);
    // A care-management statement of April 2009 on, in the care-management module when it
    // is installed; else the person is told where it is edited.
    void editInCareManagement(const claimtargets::TClaimTargetRow& row);
    // Re-creates the rows from the actuals, after the question when one is given.
    void remake(const std::vector<claimtargets::TClaimTargetRow>& rows, const QString& question);
    void rebuildActualsItems();
    TFuncParam& context();
    // The name of a listed office; the list text given with the office when it is not listed.
    QString officeName(int jigyosyoCD) const;
    // Previews or prints the consignee list the report type chooses for a summary row.
    bool printConsigneeList(const claimtargets::TConsigneeRow& row, bool print);

    db::Database* m_database = nullptr;
    TMasterInfo* m_master = nullptr;
    std::unique_ptr<TFuncParam> m_ownContext;
    int m_jigyosyoCD = -1;
    QString m_jigyosyoName;
    int m_seikyuYM = 0;
    rtl::TDateTime m_seikyuDate = 0;
    int m_firstYosiki = 1;
    TZXDate m_taisyoDate;
    std::vector<claimtargets::TClaimOffice> m_offices;
    std::vector<int> m_forms;
    std::vector<claimtargets::TClaimTargetRow> m_rows;
    std::vector<claimtargets::TConsigneeRow> m_consignees;
    bool m_fromSummary = false;
    bool m_formsLoaded = false;
    bool m_keepSelection = false;
    bool m_monthChanging = false;
    bool m_cancel = false;
    QString m_insurerText;
    QStringList m_addedIDs;
    QStringList m_addedMonths;
    std::vector<claimtargets::TActualsItem> m_actualsItems;

    TCsvRecordWriters* m_writers = nullptr;
    TStatementPrinter* m_printer = nullptr;
    statementforms::StatementOutput* m_documentOutput = nullptr;
    TZXModule* m_modules = nullptr;
    claimtargets::TClaimRunProgress* m_runProgress = nullptr;
    std::function<rtl::TDateTime()> m_clock;
    struct Owned;
    std::unique_ptr<Owned> m_owned;
    std::unique_ptr<WindowProgress> m_windowProgress;
    std::unique_ptr<claimtargets::TClaimTargetRuns> m_runs;
};
