#pragma once

// The registration dialog of the medical-institution master ("医療機関登録"): a new
// institution, a change of one (its classification and code kept) or a copy, saved into
// BASIC.医療機関マスタ in one transaction under the lowest free code; it writes what it saved
// into the pick list's row. The list deletes a row through it as well.

#include "modules/claims/statementeditor/RKD00315.h"
#include "platform/db/Query.h"
#include "platform/ui/Form.h"

#include <array>

class QComboBox;
class QPushButton;
class TZXEdit;
class TZXStringDataGrid;

struct TByoinToroku {
    QString CallerCaption;
    int Mode = 1;  // 1 new, 2 edit, 3 copy, 4 delete
};

class TfrmByoinToroku : public ui::Form {
    Q_OBJECT
public:
    TfrmByoinToroku(db::Database& database, TZXStringDataGrid& list, QWidget* parent = nullptr);

    bool fByoinToroku(const TByoinToroku& request);

    QComboBox* cboBunrui = nullptr;
    TZXEdit* edtByoinKana = nullptr;
    TZXEdit* edtByoin = nullptr;
    std::array<TZXEdit*, 2> edtYubin{};
    TZXEdit* edtJyusyo1 = nullptr;
    TZXEdit* edtJyusyo2 = nullptr;
    std::array<TZXEdit*, 3> edtTel1{};
    std::array<TZXEdit*, 3> edtTel2{};
    std::array<TZXEdit*, 3> edtFax{};
    QComboBox* cboTiiki = nullptr;
    QPushButton* bibJusyoKensaku = nullptr;
    QPushButton* bibSiToroku = nullptr;
    QPushButton* bibTojiru = nullptr;

    void bibSiTorokuClick();
    void bibTojiruClick();
    void bibJusyoKensakuClick();
    void cboBunruiChange();

protected:
    void doShow() override;

private:
    bool fCheckInput();
    bool fSave();
    bool pDelete();
    void clearInputs();

    db::Database& m_database;
    TZXStringDataGrid& m_list;
    db::Query m_query;
    TdamKakusyu m_kakusyu;
    TByoinToroku m_request;
    int m_target = 0;
    QString m_kikanCD;  // the code of the row being edited
    bool m_didSave = false;
    bool m_changed = false;
    bool m_filling = false;
    bool m_closeOnShow = false;
};
