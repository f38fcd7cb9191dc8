#pragma once

// "給付管理票", the benefit-management slip a care-management office submits for one recipient
// and service month: the header (creation kind, who drew up the plan, care level, benefit
// limit and its period, the care manager in charge, the consignment to another
// care-management office) and one line per service office and kind with its planned units
// (planned days on the short-stay slip). Loaded and saved through the claim engine, the
// statement's care level and the slip written in one transaction; the claim error check of the
// slip shown; the stored slip previewed or printed. A confirmed statement opens read-only.

#include "platform/rtl/DateTime.h"
#include "platform/ui/Form.h"

#include <memory>
#include <vector>

class QDateEdit;
class QListWidget;
class QTreeWidget;
class TMasterInfo;
class TZXButton;
class TZXCheckBox;
class TZXComboBox;
class TZXEdit;
class TZXLabel;
class TZXPageControl;
class TZXRadioGroup;
class TfrmInpKyufuKanri;
class THKyufuKanri;
class TTKyufuKanri;

namespace claimtargets {
class TClaimTargetRuns;
struct TSlipOffice;
struct TSlipStaff;
}

namespace db {
class Database;
}

namespace claims {
class TClaimRowsGuard;
}

namespace statementforms {
class StatementOutput;
}

class TfrmKyuhuKanri : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmKyuhuKanri(QWidget* parent = nullptr);
    ~TfrmKyuhuKanri() override;

    void SetParam(const QString& riyosyaID, const QString& riyosyaName, int jigyosyoCD, const QString& jigyosyoName,
                  const QString& jigyosyoNo, const QString& address, int yosikiCD, int seikyuYM, int serviceYM,
                  int seikyuKbn, const QString& hihokenNo, int sichosonCD, int tankiKey);
    // The statement's confirmation date; above 0 the slip is read-only.
    void SetKakutei(rtl::TDateTime kakutei) { m_kakutei = kakutei; }
    // The claim database, the master, and the claim list's runs whose current statement values
    // (set for the row) the writers and the check read.
    void SetClaim(db::Database& database, TMasterInfo& master, claimtargets::TClaimTargetRuns& runs);
    // Where previews and prints go; the preview window and the system's printers until set.
    void SetOutput(statementforms::StatementOutput& output) { m_output = &output; }

    bool KyufuChanged() const { return m_changed; }
    const THKyufuKanri& Slip() const { return *m_slip; }

    TZXLabel* lblSeikyuNengetu = nullptr;
    TZXLabel* lblTeikyoNengetu = nullptr;
    TZXLabel* lblJigyosyoName = nullptr;
    TZXLabel* lblRiyosyaID = nullptr;
    TZXLabel* lblRiyosyaName = nullptr;
    TZXRadioGroup* RdGSksiKbn = nullptr;
    TZXRadioGroup* rgSakuseiKbn = nullptr;
    TZXPageControl* PageControl1 = nullptr;
    QTreeWidget* lsvKyuhuKanri = nullptr;
    TZXButton* bibSinki = nullptr;
    TZXButton* bibSyusei = nullptr;
    TZXButton* bibSakujo = nullptr;
    TZXLabel* pnlSitei = nullptr;
    TZXLabel* pnlKijunGaito = nullptr;
    TZXLabel* pnlTotal = nullptr;
    TZXLabel* lblZengetu = nullptr;
    TZXEdit* edtZengetu = nullptr;
    TZXComboBox* cboTantoSienSyokuinCD = nullptr;
    TZXEdit* edtTantoSienNO = nullptr;
    TZXCheckBox* chkItakuUmu = nullptr;
    TZXComboBox* cboItakuJigyosyo = nullptr;
    TZXEdit* edtItakuJigyosyoNO = nullptr;
    TZXComboBox* cmbItakuTantoSyokuinCD = nullptr;
    TZXEdit* edtItakuTantoSienNO = nullptr;
    TZXComboBox* cbYokaigoNiteiKubun = nullptr;
    QDateEdit* dtpStartDate = nullptr;
    QDateEdit* dtpEndDate = nullptr;
    TZXEdit* edtSikyuGendo = nullptr;
    QListWidget* lboErr = nullptr;
    TZXButton* bibPreView = nullptr;
    TZXButton* bibPriMonitor = nullptr;
    TZXButton* bibUpdate = nullptr;
    TZXButton* bibEnd = nullptr;

    std::unique_ptr<TfrmInpKyufuKanri> frmInpKyufuKanri;

    void bibSinkiClick();
    void bibSyuseiClick();
    void bibSakujoClick();
    void bibUpdateClick();
    void bibEndClick();
    void bibPrint(bool print);

protected:
    void doShow() override;
    bool doCloseQuery() override;

private:
    bool shortStay() const { return m_yosikiCD == 11; }
    // A short-stay slip opened with a short-stay key lives in the short-stay system's twin
    // tables: it is read, checked and written there.
    bool twinTables() const { return shortStay() && m_tankiKey != 0; }
    bool LoadKyufuKanri();
    void ShowMeisai();
    void ShowErrList();
    bool checksPass();
    bool SaveKyufuKanri();
    bool readRecipientLimit(QString& limit, rtl::TDateTime& from, rtl::TDateTime& to);
    void setItakuVisible(bool visible);
    void fillItakuStaff(const QString& office);
    void changed() { m_changed = true; }

    db::Database* m_database = nullptr;
    TMasterInfo* m_master = nullptr;
    claimtargets::TClaimTargetRuns* m_runs = nullptr;
    statementforms::StatementOutput* m_output = nullptr;
    struct Owned;
    std::unique_ptr<Owned> m_owned;
    QString m_riyosyaID, m_riyosyaName, m_jigyosyoName, m_jigyosyoNo, m_address, m_hihokenNo;
    int m_jigyosyoCD = 0, m_yosikiCD = 12, m_seikyuYM = 0, m_serviceYM = 0, m_seikyuKbn = 1, m_sichosonCD = 0,
        m_tankiKey = 0;
    rtl::TDateTime m_kakutei = 0;
    std::unique_ptr<THKyufuKanri> m_slip;
    std::unique_ptr<TTKyufuKanri> m_tslip;
    // The slip's rows as read, held against another workstation's save of the slip.
    std::unique_ptr<claims::TClaimRowsGuard> m_guard;
    std::vector<claimtargets::TSlipOffice> m_itakuOffices;
    std::vector<claimtargets::TSlipStaff> m_staff;
    std::vector<claimtargets::TSlipStaff> m_itakuStaff;
    bool m_changed = false;
    bool m_loading = false;
    bool m_closing = false;
};
