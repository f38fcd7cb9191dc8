#pragma once

// The registration dialog of the disease-name master ("病名登録"): a new disease, a change
// of one, or a copy, typed as name and kana reading (each at most 50 bytes of Shift_JIS)
// and saved into BASIC.病名マスタ at once; it writes what it saved into the pick list's
// row. The list deletes a row through it as well. Every save and delete runs in one
// transaction of its own.

#include "platform/db/Query.h"
#include "platform/ui/Form.h"

class QPushButton;
class TZXEdit;
class TZXStringDataGrid;

// A request of the pick list.
struct TByomeiToroku {
    QString CallerCaption;
    int Mode = 1;  // 1 new, 2 edit, 3 copy, 4 delete
};

class TfrmByomeiToroku : public ui::Form {
    Q_OBJECT
public:
    // The list grid the dialog writes into: columns name, kana, code.
    TfrmByomeiToroku(db::Database& database, TZXStringDataGrid& list, QWidget* parent = nullptr);

    // Mode 4 deletes the list's current row from the master (no dialog) and answers whether
    // it did; modes 1-3 show the dialog and answer whether it saved.
    bool fByomeiToroku(const TByomeiToroku& request);

    TZXEdit* edtByomei = nullptr;
    TZXEdit* edtByomeiKana = nullptr;
    QPushButton* bibSiToroku = nullptr;
    QPushButton* bibSiModoru = nullptr;

    void bibSiTorokuClick();
    void bibSiModoruClick();
    void edtByomeiChange(TZXEdit* sender);
    // The list row the dialog writes to.
    int TargetRow() const { return m_target; }

    static constexpr int kMaxBytes = 50;

protected:
    void doShow() override;

private:
    bool fSave();
    bool pDelete();

    db::Database& m_database;
    TZXStringDataGrid& m_list;
    db::Query m_query;
    TByomeiToroku m_request;
    int m_target = 0;
    bool m_saved = false;     // a save was attempted
    bool m_didSave = false;   // a save succeeded during this showing
    bool m_changed = false;
    bool m_filling = false;
};
