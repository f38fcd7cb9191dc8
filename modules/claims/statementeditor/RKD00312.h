#pragma once

// The registration dialog of the disease-name master ("病名登録"): a new disease, a change
// of one, or a copy, typed as name and kana reading (each at most 50 bytes of Shift_JIS)
// and saved into BASIC.病名マスタ at once; it writes what it saved into the pick list's
// row. The list deletes a row through it as well. Every save and delete runs in one
// transaction of its own.

#include "framework/forms/ZXMasterPickList.h"
#include "platform/db/Query.h"

class QPushButton;
class TZXEdit;
class TZXStringDataGrid;

// A request of the pick list.
using TByomeiToroku = TZXMasterRequest;

class TfrmByomeiToroku : public TZXMasterRegistration {
    Q_OBJECT
public:
    // The list grid the dialog writes into: columns name, kana, code.
    TfrmByomeiToroku(db::Database& database, TZXStringDataGrid& list, QWidget* parent = nullptr);

    // Mode 4 deletes the list's current row from the master (no dialog) and answers whether
    // it did; modes 1-3 show the dialog and answer whether it saved.
    bool fByomeiToroku(const TByomeiToroku& request) { return Run(request); }

    TZXEdit* edtByomei = nullptr;
    TZXEdit* edtByomeiKana = nullptr;
    QPushButton* bibSiToroku = nullptr;
    QPushButton* bibSiModoru = nullptr;

    void bibSiTorokuClick() { bibSaveClick(); }
    void bibSiModoruClick() { bibCloseClick(); }
    void edtByomeiChange(TZXEdit* sender);

    static constexpr int kMaxBytes = 50;

protected:
    void doShow() override;
    bool save() override;
    bool deleteCurrent() override;
    void clearForNextEntry() override;

private:
    db::Database& m_database;
    db::Query m_query;
};
