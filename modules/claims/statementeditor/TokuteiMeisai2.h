#pragma once

// One special-treatment item of a facility statement from April 2003 ("特定診療費明細設定";
// from May 2008 on health facilities "特別療養費明細設定" and on medical-care institutions
// "特別診療費明細設定"): the item picked from the master of the month, its units, the
// insurance and public counts with the units they make, the remark and the diseases.

#include "modules/claims/statementeditor/TokuteiDetailDialog.h"

class QPlainTextEdit;
class QPushButton;

#include <functional>

class TfrmTokuteiMeisai2 : public TTokuteiDetailDialog {
    Q_OBJECT
public:
    explicit TfrmTokuteiMeisai2(db::Database& database, QWidget* parent = nullptr);

    int YosikiCD = 0;
    // Picks a disease name; false when none was picked. None: 追加 offers nothing.
    std::function<bool(QString& name)> PickDisease;

    QPlainTextEdit* edtSyobyo = nullptr;
    QPushButton* btnAddSyobyo = nullptr;  // 追加

    // A disease picked is added as a new line below those the memo holds.
    void btnAddSyobyoClick();

    // The master table, caption and item header of the month and form.
    struct TMasterChoice {
        QString Table;
        QString Caption;
        QString Header;
    };
    static TMasterChoice masterOf(int serviceYM, int yosikiCD);

protected:
    void doShow() override;
    void writeDetail() override;
    void clearForNext() override;
    const std::vector<Item>& items() const override { return m_master; }
    CountLabels countLabels() const override;

private:
    void loadMaster(const QString& table);

    std::vector<Item> m_master;
};
