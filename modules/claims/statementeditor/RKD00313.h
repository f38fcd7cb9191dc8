#pragma once

// The pick list of the medical-institution master ("医療機関検索"): the institutions of
// BASIC.医療機関マスタ with their area, chosen with 選択 (or a double click) and registered,
// changed, copied and deleted through the registration dialog. An institution a stored
// statement names as the place of a visit or outpatient care is not deleted.

#include "platform/ui/Form.h"

#include <memory>

class QPushButton;
class TfrmByoinToroku;
class TZXStringDataGrid;

namespace db {
class Database;
}

// The institution chosen (the caller passes it empty).
struct TByoinKensaku {
    QString Bunrui;  // 医療機関分類
    QString Name;    // 医療機関名
    QString Code;    // 医療機関ＣＤ as decimal text
};

class TfrmByoinKensaku : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmByoinKensaku(db::Database& database, QWidget* parent = nullptr);
    ~TfrmByoinKensaku() override;

    // True with the chosen institution in the request; false leaving it as it was.
    bool fByoinKensaku(TByoinKensaku& request);

    TZXStringDataGrid* sgdByoin = nullptr;
    QPushButton* bibSentaku = nullptr;
    QPushButton* bibSinki = nullptr;
    QPushButton* bibSyusei = nullptr;
    QPushButton* bibCopy = nullptr;
    QPushButton* bibDel = nullptr;
    QPushButton* bibModoru = nullptr;
    std::unique_ptr<TfrmByoinToroku> frmByoinToroku;

    void bibSentakuClick();
    void bibSinkiClick();
    void bibSyuseiClick();
    void bibCopyClick();
    void bibDelClick();
    bool fillList();

    enum Column { cName, cKana, cYubin, cJyusyo1, cJyusyo2, cTel1, cTel2, cFax, cTiiki, cBunrui, cCode, cTiikiCD };

protected:
    void doShow() override;

private:
    db::Database& m_database;
    TByoinKensaku m_current;
    TByoinKensaku m_chosen;
};
