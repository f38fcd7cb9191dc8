#pragma once

// The service line dialog ("給付費明細設定"): the user picks a service kind allowed on the
// statement, filters the care-service master of that kind for the service month, picks a
// code and sets the line's units, counts, public-expense count and units, remark, facility
// insurer number and benefit rate. It reads the master and hands the line back through the
// exchange of the statement screen; it writes nothing to the database. Made once with the
// statement screen and shown modally each time; a confirmed statement opens it read-only.

#include "modules/claims/statementeditor/StatementEdits.h"
#include "platform/ui/Form.h"

#include <QString>

#include <vector>

class QPushButton;
class TMasterInfo;
class TSigen;
class TZXCheckBox;
class TZXComboBox;
class TZXEdit;
class TZXStringDataGrid;

namespace db {
class Database;
}

// The line exchange of the statement screen with the dialog.
struct TTeireExchange {
    QString Mode;      // "修正" when an existing line is edited, empty for a new one
    statementeditor::TTeireLine Line;   // in and out; an empty Naiyo on return: nothing to apply
    QString AllKohi;   // out: "1" when changed public counts go to every programme
    // In: "1" when the statement has two or more payers (edits only). Out, in Line.GendoKbn:
    // the line's limit-target mark.
    QString ManyKohi;
};

class TfrmTeire : public ui::Form {
    Q_OBJECT
public:
    TfrmTeire(db::Database& database, const TMasterInfo& master, TTeireExchange& exchange, QWidget* parent = nullptr);
    ~TfrmTeire() override;

    // Set by the opener before each showing.
    int YosikiCD = 0;
    rtl::TDateTime KakuteiDate = 0;
    int ServiceYM = 0;
    // Kept between showings: the kind chosen last.
    int SyuruiIndex = 0;

    TZXComboBox* ComboBox1 = nullptr;
    TZXComboBox* ComboBox2 = nullptr;
    TZXComboBox* ComboBox3 = nullptr;
    TZXEdit* edtRyaku1 = nullptr;
    TZXEdit* edtRyaku2 = nullptr;
    TZXEdit* edtRyaku3 = nullptr;
    TZXStringDataGrid* lvsMeisai = nullptr;
    TZXEdit* Edit1 = nullptr;
    TZXEdit* Edit2 = nullptr;
    TZXEdit* Edit3 = nullptr;
    TZXEdit* Edit4 = nullptr;
    TZXEdit* Edit5 = nullptr;
    TZXEdit* Edit6 = nullptr;
    QPushButton* Button1 = nullptr;
    TZXEdit* Edit7 = nullptr;
    TZXEdit* Edit8 = nullptr;
    TZXEdit* edtKyufuritu = nullptr;
    TZXEdit* Edit9 = nullptr;
    TZXCheckBox* chkWari = nullptr;
    TZXEdit* edtWari = nullptr;
    QPushButton* bibWari = nullptr;
    QPushButton* bib_1 = nullptr;
    QPushButton* bib_2 = nullptr;

    void ComboBox1Change();
    // The master row of the list row (0-based) chosen.
    void lvsMeisaiClick(int row);
    void Edit3Change();
    void Edit5Change();
    void Button1Click();
    void bibWariClick();
    void chkWariClick();
    void bib_1Click();
    void bib_2Click();

    // The master rows listed: the code, the name and the units shown.
    int ListedCount() const { return static_cast<int>(m_rows.size()); }

protected:
    void doShow() override;
    // Esc sets as the 設定 button does.
    bool doKeyDown(int key, Qt::KeyboardModifiers shift) override;
    // Closing the window is 閉じる: nothing goes back to the statement.
    void windowCloseCommand() override;

private:
    struct MasterRow {
        QString kind, item, name, units, kyufuritu, gendoKbn;
        int shownUnits = 0;
    };
    void ListService();
    void ApplyWaribikiRitu(int rate);
    void showRows();
    const TSigen* chosenSigen() const;

    db::Database& m_database;
    const TMasterInfo& m_master;
    TTeireExchange& m_exchange;
    std::vector<const TSigen*> m_kinds;
    std::vector<MasterRow> m_rows;
    QString m_gendoKbn;
    bool m_filling = false;
};
