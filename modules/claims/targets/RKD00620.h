#pragma once

// "給付管理票提出ファイル取り込み", the import of a consignee's benefit-management slip file
// for the office and claim month the claim target list shows: a file chosen is read and
// checked against the masters and its findings listed (and previewed as the log print); on
// request its slips are written as the month's slip statements, the office's slip summary
// rebuilt, all in one transaction on the claim database. The import is refused while the
// check found an error and when the chosen consignee's slips are already in the month.
//
// The claim target list creates it, hands it the month, the office, the consignee and the
// claim objects, shows it modally: the modal result is 1 when a file was taken in, 2 otherwise.

#include "modules/claims/targets/ConsigneeSlipImport.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Form.h"

#include <functional>
#include <memory>
#include <vector>

class QPlainTextEdit;
class QProgressBar;
class TMasterInfo;
class TZXButton;
class TZXComboBox;
class TZXEdit;
class TZXLabel;

namespace claimtargets {
class TClaimTargetRuns;
struct TSlipOffice;
}

namespace db {
class Database;
}

namespace statementforms {
class StatementOutput;
}

class TfrmKyufukanriInput : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmKyufukanriInput(QWidget* parent = nullptr);
    ~TfrmKyufukanriInput() override;

    // The first day of the claim month, the claiming office and the consignee to choose first.
    void SetParam(rtl::TDateTime teisyutuDate, int jigyosyoCD, int itakuJigyosyoCD);
    // The claim database the import writes on, the master, and the claim list's runs whose
    // claim data check and statement keys the writers use.
    void SetClaim(db::Database& database, TMasterInfo& master, claimtargets::TClaimTargetRuns& runs);
    // Where the log is previewed; the preview window until set.
    void SetOutput(statementforms::StatementOutput& output) { m_output = &output; }
    // Asks for the file to read, starting in the folder; empty when none was chosen. The
    // system's file dialog until set.
    std::function<QString(const QString& folder)> ChooseFile;

    // Whether a file was taken in during this showing.
    bool Imported() const { return m_imported; }
    // The last walk's import (its log and masters); none before the first file.
    const claimtargets::TConsigneeSlipImport* LastImport() const { return m_import.get(); }

    TZXLabel* lblTeisyutuNen = nullptr;
    TZXLabel* lblHokatuJigyosyoNum = nullptr;
    TZXLabel* lblHokatuJigyosyoName = nullptr;
    TZXComboBox* cobJigyosyo = nullptr;
    TZXLabel* lblMsg = nullptr;
    TZXEdit* edtFileName = nullptr;
    TZXButton* btnOpen = nullptr;
    QPlainTextEdit* memResult = nullptr;
    TZXLabel* lblPreview = nullptr;
    TZXButton* btnInput = nullptr;
    TZXButton* btnClose = nullptr;
    QProgressBar* prgProcess = nullptr;

    void cobJigyosyoChange();
    void btnOpenClick();
    void btnInputClick();
    void btnCloseClick();
    void lblPreviewClick();

protected:
    void doShow() override;

private:
    void FormShow();
    // Whether the chosen consignee's slips are already in the month (lblMsg shown then).
    bool ExistsSeikyu();
    bool CheckFile(claimtargets::TConsigneeSlipImport::Mode mode);
    int chosenConsignee() const;
    statementforms::StatementOutput& output();

    db::Database* m_database = nullptr;
    TMasterInfo* m_master = nullptr;
    claimtargets::TClaimTargetRuns* m_runs = nullptr;
    statementforms::StatementOutput* m_output = nullptr;
    struct Owned;
    std::unique_ptr<Owned> m_owned;
    rtl::TDateTime m_teisyutuDate = 0;
    int m_jigyosyoCD = -1;
    int m_itakuJigyosyoCD = -1;
    bool m_officeFound = false;
    QString m_jigyosyoNo;
    QString m_jigyosyoName;
    std::vector<claimtargets::TSlipOffice> m_consignees;
    claimtargets::TSlipFileContent m_file;
    std::unique_ptr<claimtargets::TConsigneeSlipImport> m_import;
    bool m_imported = false;
};
