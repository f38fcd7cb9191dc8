#pragma once

// What the two special-treatment detail dialogs share: the grid of the master's items, the
// units of the chosen item, the insurance and public counts with the units they make, the
// remark, and the checks of 設定 (an item chosen, the units given, each count with its
// units). The dialogs differ in where their items come from and in what else they carry.

#include "modules/claims/statementeditor/DetailDialog.h"
#include "platform/db/Query.h"

#include <vector>

class QFormLayout;
class QVBoxLayout;
class TTokuteiMeisai;
class TZXEdit;
class TZXStringDataGrid;

class TTokuteiDetailDialog : public TDetailDialog {
    Q_OBJECT
public:
    TTokuteiMeisai* Meisai = nullptr;
    int ServiceYM = 0;

    TZXStringDataGrid* sagTokuteiMeisai = nullptr;
    TZXEdit* edtTen = nullptr;
    TZXEdit* edtHokenKai = nullptr;
    TZXEdit* edtHokenTen = nullptr;
    TZXEdit* edtKohiKai = nullptr;
    TZXEdit* edtKohiTen = nullptr;
    TZXEdit* edtTekiyo = nullptr;

    void sagTokuteiMeisaiClick(int row);

protected:
    // One item of the master: its code as the grid shows it, name and units.
    struct Item {
        QString SikibetuNo;
        QString Meisyo;
        QString Tani;
    };
    // How the checks name the fields of the counts.
    struct CountLabels {
        QString HokenTen;
        QString HokenKai;
        QString KohiTen;
        QString KohiKai;
    };
    TTokuteiDetailDialog(db::Database& database, const char* name, QWidget* parent);

    // The items the grid shows.
    virtual const std::vector<Item>& items() const = 0;
    virtual CountLabels countLabels() const = 0;
    // The dialog's own check after the item and before the units; false after showing it.
    virtual bool checkOwnFields() { return true; }
    // The figures were worked out again.
    virtual void figuresChanged() {}

    bool checkFields() override;
    void fillGrid();
    void clearEdits();
    // The chosen item, none when no item row is selected.
    const Item* chosenItem() const;
    // Selects the item row of the code; none when the grid has no such item.
    void selectCode(const QString& code);
    // Shows the figures of the record in the edits, and writes them back with the item's
    // name, as typed.
    void showFigures(const TTokuteiMeisai& item);
    void writeFigures(TTokuteiMeisai& item, const Item& chosen) const;
    // False after refusing with the message and moving the focus.
    bool refuse(const QString& code, const QString& text, QWidget* focus);

    QVBoxLayout* m_layout = nullptr;  // the grid first, then the fields
    QFormLayout* m_fields = nullptr;  // the edits; members add theirs
    db::Query m_query;

private:
    enum class Products { Both, Hoken, Kohi };
    // The units of the counts: 単位数 × count; empty for 0.
    void figures(Products which);
};
