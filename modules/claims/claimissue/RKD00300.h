#pragma once

// "請求書発行/CSV出力", the claim issuance main screen: the offices that claim in the claim
// month with the state of their electronic claim files, the claim file creation followed by
// the output to the medium or transmission folder, the output alone, the medium settings and
// the output folder.
//
// The screen works on a connection of its own (see TZXHandOffSession); started without a
// hand-off record it closes at once. When the connection cannot be made it still opens on its
// month, with no offices listed, and the commands that need the database refuse. It closes
// only through "閉じる", which hands the record on to the next program.

#include "modules/claims/claimissue/IssueRun.h"

#include "framework/core/ZXDateTypes.h"
#include "framework/forms/ZXHandOffSession.h"
#include "framework/forms/controls/ZXMain.h"
#include "modules/claims/engine/ClaimScreenMasters.h"

#include <functional>
#include <memory>

class QTreeWidgetItem;
class TfrmKankySet;
class Tfrm_RKD00410;
class TMasterInfo;
class TZXButton;
class TZXLabel;
class TZXSelMonth;
class TZXTreeView;

namespace claimissue {
class TSelReceiptEntries;
}

namespace db {
class Database;
}

class TfrmSeikyuHako : public TfrmZXMain {
    Q_OBJECT
public:
    enum Column { colJigyosyoNo, colJigyosyoName, colJyokyo, colDate };

    explicit TfrmSeikyuHako(QWidget* parent = nullptr);
    ~TfrmSeikyuHako() override;

    TZXLabel* Label1 = nullptr;
    TZXSelMonth* cobTaisyoDate = nullptr;
    TZXTreeView* lvsJigyosyo = nullptr;
    TZXButton* bibAllSel = nullptr;
    TZXButton* bibAllCan = nullptr;
    TZXButton* SpeedButton1 = nullptr;   // "媒体出力": creation, then output
    TZXButton* SpeedButton3 = nullptr;   // "環境設定"
    TZXButton* btnOpenFolder = nullptr;
    TZXButton* bibDetails = nullptr;     // "請求データ一覧": the claim target list
    TZXButton* SpeedButton2 = nullptr;   // "請求書等印刷": the month's documents printed in one run
    TZXButton* bibBack = nullptr;
    // Outside the visible area, reached by the keyboard only.
    TZXButton* bibDtsksi2 = nullptr;     // "ＣＳＶﾃﾞｰﾀ作成": creation, then output
    TZXButton* bibSytryk2 = nullptr;     // "媒体出力": output alone
    TZXButton* bibPrint2 = nullptr;      // "請求書等印刷"
    TZXButton* bibKnky = nullptr;        // "環境設定"
    std::unique_ptr<TfrmKankySet> frmKankySet;
    std::unique_ptr<Tfrm_RKD00410> frm_RKD00410;

    // The claim month as yyyymm.
    int GetSeikyuYM() const;
    void SetSeikyuNen(rtl::TDateTime date);
    QString SeikyuNenText() const { return m_seikyuNenText; }
    void LoadJigyosyoList();
    // Records an office's claim file state of the month; false after its message.
    bool SetSeikyuKanri(int jigyosyoCD, int seikyuYM, rtl::TDateTime issueDate, int state);

    void cobTaisyoDateChange();
    void bibAllSelClick();
    void bibAllCanClick();
    void CreateClaimFiles();   // SpeedButton1, bibDtsksi2
    void OutputToMedia();      // bibSytryk2
    void SpeedButton3Click();
    void btnOpenFolderClick();
    // Opens the claim target list on the last chosen office (the first without a choice).
    void bibDetailsClick();
    void bibBackClick();
    // Opens the batch print of the month's documents for the offices of the list.
    void bibPrintClick();      // SpeedButton2, bibPrint2

    db::Database* Database1() const { return m_session.database(); }
    // The folder the offices' "SendData" folders are made in; the installation's until set.
    void SetBaseFolder(QString folder) { m_baseFolder = std::move(folder); }
    // The day; today until set.
    void SetToday(rtl::TDateTime today) { m_today = today; }
    // Opens a folder with the desktop; the shell's until set.
    void SetFolderOpener(std::function<bool(const QString&)> opener) { m_openFolder = std::move(opener); }
    // Makes the print entries the batch print hands its documents to; the report units until set.
    void SetPrintEntries(std::function<std::unique_ptr<claimissue::TSelReceiptEntries>()> make)
    {
        m_printEntries = std::move(make);
    }
    // The office codes chosen at the start of the last run.
    const QStringList& SelectedOffices() const { return m_selected; }

protected:
    void doShow() override;
    bool doCloseQuery() override;

private:
    class Progress;
    class RightButtons;

    bool FormShow();
    // Whether the screen has its connection; without it, says so and answers false.
    bool connected() const;
    std::vector<claimissue::TIssueOffice> chosenOffices() const;
    TMasterInfo& master();
    void runOutput(claimissue::TIssueProgress& progress);

    TZXHandOffSession m_session;
    claims::TClaimScreenMasters m_masters;
    std::unique_ptr<Progress> m_progress;
    // Keeps the right button from every window of the module while the screen is open.
    std::unique_ptr<RightButtons> m_rightButtons;
    TZXDate m_taisyoDate;
    rtl::TDateTime m_seikyuDate = 0;
    QString m_seikyuNenText;
    QStringList m_selected;
    QString m_launcher;
    QString m_baseFolder;
    rtl::TDateTime m_today = 0;
    std::function<bool(const QString&)> m_openFolder;
    std::function<std::unique_ptr<claimissue::TSelReceiptEntries>()> m_printEntries;
    bool m_closePermitted = false;
    bool m_mastersReady = false;  // master() may be asked
};
