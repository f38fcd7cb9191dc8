#pragma once

// The pick list of the disease-name master ("病名検索"): every disease of BASIC.病名マスタ
// by code, chosen with 選択 (or a double click), and registered, changed, copied and
// deleted through the registration dialog. A disease that a stored statement names as
// its main disease is not deleted.

#include "framework/forms/ZXMasterPickList.h"

#include <memory>

class TfrmByomeiToroku;

namespace db {
class Database;
}

class TfrmByomeiKensaku : public TZXMasterPickList {
    Q_OBJECT
public:
    explicit TfrmByomeiKensaku(db::Database& database, QWidget* parent = nullptr);
    ~TfrmByomeiKensaku() override;

    // Shows the list with the code as the current one; true with the chosen row's name and
    // code when the user chose one, false leaving both unchanged.
    bool fByomeiKensaku(QString& name, QString& code);

    TZXStringDataGrid* sgdByomei = nullptr;
    QPushButton* BitBtn2 = nullptr;     // 選択
    std::unique_ptr<TfrmByomeiToroku> frmByomeiToroku;

    void bibSiTorokuClick() { bibSinkiClick(); }
    bool fillList() override;

protected:
    TZXMasterRegistration& registration() override;
    void layoutColumns() override;
    bool isCurrent(int row) const override;
    void choose(int row) override;
    void shown() override;

private:
    db::Database& m_database;
    QString m_code;
    QString m_chosenName;
    QString m_chosenCode;
};
