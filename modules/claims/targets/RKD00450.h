#pragma once

// "様式７：居宅介護支援", one care-management claim of a care-planning office (forms 6, 72 and
// 73) reviewed and corrected: the claim's recipient record (care level and certification
// period) and its care-plan fee record (service code, units, amount, notification date,
// remarks and the care manager in charge), with the errors the claim data check logged for
// it. Both records are written in one transaction on the claim database, and the check is
// run again after every save. A confirmed claim opens read-only.
//
// The claim target list opens it modally after SetParam and SetClaim; the runs of the list
// hold the claim engine's objects, with the current statement values set for the row.

#include "platform/rtl/DateTime.h"
#include "platform/ui/Form.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class QDateEdit;
class QListWidget;
class TJigyosyoInfo;
class TKyotakuKikkInfo;
class TMasterInfo;
class TSRiyosyaInfo;
class TZXButton;
class TZXComboBox;
class TZXEdit;
class TZXLabel;
class TZXPageControl;

namespace claimtargets {
class TClaimTargetRuns;
}

namespace db {
class Database;
}

class Tfrm_RKD00450 : public ui::Form {
    Q_OBJECT
public:
    explicit Tfrm_RKD00450(QWidget* parent = nullptr);
    ~Tfrm_RKD00450() override;

    // The claim: recipient (stored key form) and name, office code, name, number and address,
    // form code, claim and service months (yyyymm), claim category, calculation master,
    // insured number, municipality, confirmation date (0 or less: not confirmed) and the
    // short-table flag.
    void SetParam(const QString& riyosyaID, const QString& riyosyaName, int jigyosyoCD, const QString& jigyosyoName,
                  const QString& jigyosyoNo, const QString& address, int yosikiCD, int seikyuYM, int serviceYM,
                  int seikyuKbn, TMasterInfo& master, const QString& hihokenNo, int sichosonCD, rtl::TDateTime kakutei,
                  int tankiKey);
    // The claim database the saves run on, and the claim list's runs.
    void SetClaim(db::Database& database, claimtargets::TClaimTargetRuns& runs);

    bool Changed() const { return m_changed; }
    bool ReadOnly() const { return m_readOnly; }

    // The care levels offered for the service month, and the internal care-level codes they
    // stand for (1 非該当, 2 要支(経), 3-7 要介護１-５, 8 要支援１, 9 要支援２, 10 事業対象者).
    static QStringList CareLevelEntries(int serviceYM);
    static int YokaigoCDToIndex(int code, int serviceYM);   // -1: no entry
    static std::optional<int> IndexToYokaigoCD(int index, int serviceYM);
    // The claim amount of the units at the unit price (hundredths of a yen), cut to whole yen.
    static qint64 AmountOf(int tanka, qint64 units);
    // The service kind the code list offers for the form.
    static QString ServiceKindOf(int yosikiCD);

    // ---- header
    TZXLabel* lblSeikyuNengetu = nullptr;
    TZXLabel* lblTeikyoNengetu = nullptr;
    TZXLabel* lblSeikyuKubun = nullptr;
    TZXLabel* lblJigyosyoID = nullptr;
    TZXLabel* lblJigyosyoName = nullptr;
    TZXLabel* lblRiyosyaID = nullptr;
    TZXLabel* lblRiyosyaName = nullptr;
    QListWidget* lboErr = nullptr;
    TZXPageControl* PageControl1 = nullptr;
    // ---- 請求明細
    TZXLabel* lblTanisuTanka = nullptr;
    TZXComboBox* cbServiceCode = nullptr;
    TZXEdit* edTanisuu = nullptr;
    TZXEdit* edSeikyuKingaku = nullptr;
    TZXLabel* lblTodokedeDate = nullptr;
    QDateEdit* dtpTodokedeDate = nullptr;
    TZXLabel* lblTekiyo = nullptr;
    TZXEdit* edTekiyo = nullptr;
    TZXLabel* lblSienSenmoninCD = nullptr;
    TZXComboBox* cbSienSenmoninCD = nullptr;
    TZXLabel* lblSienSenmoninNO = nullptr;
    TZXEdit* edSienSenmoninNO = nullptr;
    // ---- 利用者詳細
    TZXLabel* lblHokensyaCD = nullptr;
    TZXLabel* lblKohiFutansyaID = nullptr;
    TZXLabel* lblKohiJyukyusyaID = nullptr;
    TZXLabel* lblHiHokensyaCD = nullptr;
    TZXLabel* lblSeibetu = nullptr;
    TZXLabel* lblSeinengappi = nullptr;
    TZXComboBox* cbYokaigoJyotaiKubun = nullptr;
    QDateEdit* dtpStartDate = nullptr;
    QDateEdit* dtpEndDate = nullptr;
    // ---- commands
    TZXButton* bibRepUpd = nullptr;
    TZXButton* bibEnd = nullptr;

    // The pages of PageControl1.
    static constexpr int kPageMeisai = 0;    // 請求明細
    static constexpr int kPageRiyosya = 1;   // 利用者詳細

    // ---- handlers
    void bibRepUpdClick();
    void bibEndClick();
    void cbServiceCodeChange();
    void edTanisuuChange();
    void cbSienSenmoninCDChange();

protected:
    void doShow() override;
    bool doCloseQuery() override;
    void doClose(ui::CloseAction& action) override;

private:
    struct Staff {
        int Code = -1;
        QString SenmoninNo;
    };

    void FormCreate();
    bool Load();
    void ShowErrList();
    void LoadServiceCodes();
    void LoadCareManagers();
    void fillLabels();
    void setEditable(bool editable);
    void setRevisionControlsVisible(bool visible);
    void setNumberEditEnabled(bool enabled);
    // The validations in order; false after showing the first that fails.
    bool validate();
    // Saves (asking first unless fromClose); true when the records were written.
    bool save(bool ask);
    bool writeRecords();
    void runDataCheck();
    void changed();

    db::Database* m_database = nullptr;
    TMasterInfo* m_master = nullptr;
    claimtargets::TClaimTargetRuns* m_runs = nullptr;
    QString m_riyosyaID, m_riyosyaName, m_jigyosyoName, m_jigyosyoNo, m_address, m_hihokenNo;
    int m_jigyosyoCD = 0, m_yosikiCD = 6, m_seikyuYM = 0, m_serviceYM = 0, m_seikyuKbn = 1, m_sichosonCD = 0,
        m_tankiKey = 0;
    rtl::TDateTime m_kakutei = 0;

    std::unique_ptr<TKyotakuKikkInfo> m_fee;
    std::unique_ptr<TSRiyosyaInfo> m_recipient;
    std::unique_ptr<TJigyosyoInfo> m_office;
    int m_keikakuKbn = 0;
    int m_keikakuJigyosyoCD = -1;
    std::vector<Staff> m_staff;   // one per entry of cbSienSenmoninCD after "(設定しない)"

    bool m_changed = false;
    bool m_readOnly = false;
    bool m_loading = false;
    bool m_closing = false;
};
