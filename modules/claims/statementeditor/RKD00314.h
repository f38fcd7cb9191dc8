#pragma once

// The registration dialog of the medical-institution master ("医療機関登録"): a new
// institution, a change of one (its classification and code kept) or a copy, saved into
// BASIC.医療機関マスタ in one transaction under the lowest free code; it writes what it saved
// into the pick list's row. The list deletes a row through it as well.

#include "modules/claims/statementeditor/RKD00315.h"
#include "framework/forms/ZXMasterPickList.h"
#include "platform/db/Query.h"

#include <array>

class QComboBox;
class QPushButton;
class TZXEdit;
class TZXStringDataGrid;

using TByoinToroku = TZXMasterRequest;

class TfrmByoinToroku : public TZXMasterRegistration {
    Q_OBJECT
public:
    TfrmByoinToroku(db::Database& database, TZXStringDataGrid& list, QWidget* parent = nullptr);

    bool fByoinToroku(const TByoinToroku& request) { return Run(request); }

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

    void bibSiTorokuClick() { bibSaveClick(); }
    void bibTojiruClick() { bibCloseClick(); }
    void bibJusyoKensakuClick();
    void cboBunruiChange();

protected:
    void doShow() override;
    bool save() override;
    bool deleteCurrent() override;
    void clearForNextEntry() override;

private:
    bool fCheckInput();
    void clearInputs();

    db::Database& m_database;
    db::Query m_query;
    TdamKakusyu m_kakusyu;
    QString m_kikanCD;  // the code of the row being edited
};
