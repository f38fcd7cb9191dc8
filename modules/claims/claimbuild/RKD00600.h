#pragma once

// "請求対象事業所登録": which offices this module claims for. Every office is listed with a
// check mark (the office master's claim-target class 請求対象区分: "2" claimed, "1" not), the
// claimed ones first; saving stores the marks of every listed office in one transaction on
// the connection the opener hands over. In the integrated system only the offices of the
// signed-in user's ranges are listed and stored. A modal result of 1 means a save ran (the opener then
// lists its organisations again), 2 that the person closed the dialog.

#include "platform/ui/Form.h"

#include <vector>

class TZXButton;
class TZXTreeView;

namespace db {
class Database;
}

class TfrmJigyosyoSeikyuSet : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmJigyosyoSeikyuSet(QWidget* parent = nullptr);

    // The connection the dialog reads and saves on; the opener's, set before showing.
    db::Database* Database = nullptr;

    TZXTreeView* lvsJigyoList = nullptr;  // 事業者名, 事業所番号, 事業所名; checked: claimed
    TZXButton* bibSave = nullptr;
    TZXButton* bibEnd = nullptr;

    void LoadJigyosyoList();
    // False when the marks could not be stored (after its message); nothing changed then.
    bool SaveJigyosyoList();
    void bibSaveClick();
    void bibEndClick();

    // The office code of each list row, in row order.
    const std::vector<int>& JigyosyoCodes() const { return m_codes; }

protected:
    void doShow() override;

private:
    std::vector<int> m_codes;
};
