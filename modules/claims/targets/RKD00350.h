#pragma once

// "給付管理明細設定": one line of a benefit-management slip: the service office, the service
// identification kind, the service kind and the planned units (or days on the short-stay
// slip), among the offices and kinds the slip's form and month allow. It writes nothing.

#include "modules/claims/targets/SlipLines.h"

#include "platform/ui/Form.h"

#include <vector>

class TZXButton;
class TZXComboBox;
class TZXEdit;
class TZXLabel;

namespace db {
class Database;
}

class TfrmInpKyufuKanri : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmInpKyufuKanri(QWidget* parent = nullptr);

    void SetDatabase(db::Database& database) { m_database = &database; }
    // Shows the dialog for a new line (mode 1) or the line in the record (mode 2) of the
    // slip kind (0 visit and day services, 1 short stay); the record's form code and service
    // month are the slip's. True with the line set into the record; false (the record's
    // texts emptied, its kind -1) when closed.
    bool Execute(int mode, int syubetu, claimtargets::TKyufuItem& item);

    TZXComboBox* cmbJigyosyoNM = nullptr;
    TZXLabel* lblJigyosyoNo = nullptr;
    TZXLabel* lblSikibetuKbn = nullptr;
    TZXComboBox* cmbSyubetu = nullptr;
    TZXComboBox* cboSrvSyurui = nullptr;
    TZXLabel* lblSrvSyuruiCD = nullptr;
    TZXLabel* lblTanni = nullptr;
    TZXEdit* edtTanni = nullptr;
    TZXButton* bibSettei = nullptr;
    TZXButton* bibEnd = nullptr;

    void cmbJigyosyoNMChange();
    void cboSrvSyuruiChange();
    void bibSetteiClick();
    void bibEndClick();

private:
    void loadKinds(bool withoutName);

    db::Database* m_database = nullptr;
    claimtargets::TKyufuItem* m_item = nullptr;
    int m_syubetu = 0;
    bool m_set = false;
    std::vector<claimtargets::TSlipOffice> m_offices;
    std::vector<claimtargets::TSlipServiceKind> m_kinds;
};
