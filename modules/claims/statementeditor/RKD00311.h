#pragma once

// The pick list of the disease-name master ("病名検索"): every disease of BASIC.病名マスタ
// by code, chosen with 選択 (or a double click), and registered, changed, copied and
// deleted through the registration dialog. A disease that a stored statement names as
// its main disease is not deleted.

#include "platform/ui/Form.h"

#include <memory>

class QPushButton;
class TfrmByomeiToroku;
class TZXStringDataGrid;

namespace db {
class Database;
}

class TfrmByomeiKensaku : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmByomeiKensaku(db::Database& database, QWidget* parent = nullptr);
    ~TfrmByomeiKensaku() override;

    // Shows the list with the code as the current one; true with the chosen row's name and
    // code when the user chose one, false leaving both unchanged.
    bool fByomeiKensaku(QString& name, QString& code);

    TZXStringDataGrid* sgdByomei = nullptr;
    QPushButton* BitBtn2 = nullptr;     // 選択
    QPushButton* bibSinki = nullptr;    // 新規
    QPushButton* bibSyusei = nullptr;   // 編集
    QPushButton* bibCopy = nullptr;     // 複写
    QPushButton* bibDel = nullptr;      // 削除
    QPushButton* bibModoru = nullptr;   // 閉じる
    std::unique_ptr<TfrmByomeiToroku> frmByomeiToroku;

    void bibSentakuClick();
    void bibSiTorokuClick();
    void bibSyuseiClick();
    void bibCopyClick();
    void bibDelClick();
    void bibTojiruClick();
    // False after a failed read (shown); the list then shows no disease.
    bool fillList();

protected:
    void doShow() override;

private:
    db::Database& m_database;
    QString m_code;
    QString m_chosenName;
    QString m_chosenCode;
};
