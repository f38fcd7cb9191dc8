#pragma once

// 口座振替: the account-transfer workflow screen. For one transfer group and processing
// month it lists the group's creditor accounts, one transfer run each, and drives the
// selected account's month through five steps, each with its undo:
//   ① 請求データ取込 the unpaid invoices taken in as lines (all at once or chosen),
//   ② 媒体出力 the request file written, ③ 振替結果入力 the results read from the
//   returned file or every line marked debited, ④ 確定処理 the results confirmed, and
//   ⑤ 入金処理 the debited amounts posted as payments (only where the group posts them).
// Each command is allowed only in the run's state, asks first, runs in one transaction
// and ends by reading the row again; a refusal or a failure changes nothing.

#include "framework/forms/controls/ZXMain.h"

#include <QString>

#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QWidget;
class TZBBankListView;
class TZUKofuri;
class TZUKofuriGroup;
class TZUKofuriGroupView;
class TZUKofuriView;
class TZUSeikyuKanriGroupListView;
class TZXFixedMonthStore;
class TZXLabel;
class TZXPrinter;
class TZXReportDialogs;
class TZXReportRunner;
class TZXSelMonth;

namespace os {
class IniFile;
}

class TfrmZXMain1 : public TfrmZXMain {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmZXMain1(QWidget* AParent = nullptr);
    ~TfrmZXMain1() override;

    TZUKofuriView* View() const;
    // The current transfer group (loaded whenever the group changes).
    const TZUKofuriGroup& Group() const { return *FGroup; }
    // The run of the selected row; none without one.
    TZUKofuri* Selected() const;
    // The grid row of the creditor account; -1 when it is not listed.
    int RowOfKoza(int ATorihikiKozaCD) const;

    // Where the staff member's fixed month is kept: the host's store until given.
    void SetFixedMonthStore(std::unique_ptr<TZXFixedMonthStore> AStore);
    // Where the transfer lists go: the screen's own printer until a caller gives another.
    void SetPrinter(TZXPrinter* APrinter) { FPrinterOverride = APrinter; }
    TZXPrinter& Printer() const;
    // The settings file the output folder is remembered in: the installation's until given.
    void SetSystemSettings(std::unique_ptr<os::IniFile> ASettings);
    // Asks for the returned result file; an empty answer cancels. A file dialog unless set.
    std::function<QString(QWidget& AParent)> ChooseResultFile;

    // --- the header ---
    QPushButton* lblKofuriGroup = nullptr;
    QComboBox* cboKofuriGroup = nullptr;
    TZXSelMonth* slmSeikyuTaisyoTuki = nullptr;
    TZXLabel* lblTukiKotei = nullptr;
    // --- the accounts ---
    QTableWidget* sdgSeikyuGroupKoza = nullptr;
    // --- the step diagram ---
    QLabel* lblTorihikiKoza = nullptr;
    QLabel* lblSakuseiKbnName = nullptr;
    TZXLabel* lblTorikomi = nullptr;
    TZXLabel* lblTorikomiSelect = nullptr;
    TZXLabel* lblTorikomiTorikesi = nullptr;
    TZXLabel* lblOutPut = nullptr;
    TZXLabel* lblOutPutTorikesi = nullptr;
    TZXLabel* lblKekkaSet = nullptr;
    TZXLabel* lblSeijyoKekkaSet = nullptr;
    TZXLabel* lblKekkaSetTorikesi = nullptr;
    TZXLabel* lblManualKekka = nullptr;
    TZXLabel* lblSyosaiInfo = nullptr;
    TZXLabel* lblKakutei = nullptr;
    TZXLabel* lblKakuteiTorikesi = nullptr;
    TZXLabel* lblNyukinSyori = nullptr;
    TZXLabel* lblNyukinTorikesi = nullptr;
    TZXLabel* ZXLabel4 = nullptr;
    TZXLabel* lblKofuriDataItiran = nullptr;
    TZXLabel* lblKofuriDataKekkaItiran = nullptr;
    TZXLabel* lblHikiotosisakiGokeiItiran = nullptr;
    TZXLabel* imgSeikyusyo = nullptr;
    TZXLabel* imgRyosyusyo = nullptr;
    QLabel* lbl5NyukinSyori = nullptr;
    QLabel* shpNextSyori[5] = {};
    QLabel* shpEnd = nullptr;
    QLabel* lblEnd = nullptr;
    QLabel* imgKakuteiZumi = nullptr;
    QLabel* lblNyukinSimeTuki = nullptr;
    QWidget* pnlFurikaeKaisu1 = nullptr;
    QLabel* lblOutPutTani = nullptr;
    QLabel* lblFurikaeDate = nullptr;
    QLabel* lblSaiFurikaeDate = nullptr;

    // --- the handlers ---
    void ZXFormSetInitialize();
    void ZXFormSetInitialOpen();
    void cboKofuriGroupZXChange();
    void cboKofuriGroupZXLabelClick();
    void slmSeikyuTaisyoTukiZXChange();
    void lblTukiKoteiClick();
    void lblTorikomiClick();
    void lblTorikomiSelectClick();
    void lblTorikomiTorikesiClick();
    // ② output (AUndo false) or its undo.
    void lblOutPutClick(bool AUndo);
    // ③ from the file, every line debited, or the undo.
    enum class KekkaCommand { FromFile, AllNormal, Undo };
    void lblKekkaSetClick(KekkaCommand ACommand);
    void spbKekkaKakuteiClick(bool AUndo);
    void lblNyukinSyoriClick(bool AUndo);
    // AMode "1" to look at the lines, "2" to check and adjust their results.
    void lblSyosaiInfoClick(const QString& AMode);
    // The row's button (a double click): the run's lines, to adjust from results on.
    void sdgSeikyuGroupKozaZXBtnClick();
    void btnKeiyakuKozaSetClick();
    void lblKofuriDataItiranClick(TZXLabel& ASender);
    void imgSeikyusyoClick(bool AReceipts);

    // The cell text of a run's column (1 to 6).
    QString CellText(const TZUKofuri& AKofuri, int AColumn) const;
    // The lines the cell of a run's column draws in place of its text, with the first of them
    // drawn in red (none: the size); empty when the cell draws nothing.
    QStringList DrawnLines(const TZUKofuri& AKofuri, int AColumn, qsizetype& ARedFrom) const;
    // The step display: which commands the selected run's state allows and what it shows.
    void RefreshSteps();
    // Reads the runs of the group and month and refills the grid, keeping the row.
    void Reload();
    // Whether the last command on a run went through (its work was committed).
    bool LastCommandDone() const { return FLastCommandDone; }

private:
    // The selected run; without one the warning is shown. Opens a command.
    TZUKofuri* RequireSelected();
    // A run of the selected row's account read afresh.
    std::unique_ptr<TZUKofuri> LoadSelectedCopy() const;
    // The selected row's run read afresh when it stands, as stored, at one of the progress
    // states its step command is offered at; otherwise (another workstation moved it on
    // since the row was read) none, and the row shows the run as it is now.
    std::unique_ptr<TZUKofuri> LoadSelectedCopyAt(std::initializer_list<const char*> AProgress);
    // After a command went through: the row read again and redrawn.
    void CommonTail();
    void FillGroups();
    void FillRow(int ARow);
    bool IsGroupListed(const TZUKofuriGroup& AGroup) const;
    int Month() const;

    std::unique_ptr<TZUKofuriGroupView> FGroupView;
    std::unique_ptr<TZUKofuriGroup> FGroup;
    std::unique_ptr<TZUSeikyuKanriGroupListView> FSeikyuGroupList;
    std::unique_ptr<TZBBankListView> FBankList;
    std::unique_ptr<TZXFixedMonthStore> FMonthStore;
    std::unique_ptr<TZXReportDialogs> FDialogs;
    std::unique_ptr<TZXReportRunner> FRunner;
    std::unique_ptr<TZXPrinter> FPrinter;
    TZXPrinter* FPrinterOverride = nullptr;
    std::unique_ptr<os::IniFile> FSettings;
    bool FReady = false;
    bool FFilling = false;
    bool FLastCommandDone = false;
};
