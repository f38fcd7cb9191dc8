#pragma once

// Who made the recipient's care plan for the month ("居宅サービス計画"): a home care-plan
// office, the insured person, or (from April 2006) a prevention-plan office, and which
// office. It changes the statement record in place when the user sets it; OK tells the
// opener the statement changed. A confirmed statement opens read-only.

#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Form.h"

class QPushButton;
class QRadioButton;
class QTreeWidget;
class THknRepKyotaku;

namespace db {
class Database;
}

class TfrmKyotaku : public ui::Form {
    Q_OBJECT
public:
    explicit TfrmKyotaku(db::Database& database, QWidget* parent = nullptr);

    THknRepKyotaku* Kyotaku = nullptr;
    rtl::TDateTime KakuteiDate = 0;
    int ServiceYM = 0;

    // 居宅サービス計画作成区分: item 0 office, 1 the insured person, 2 prevention office.
    QWidget* RdSksiKbn = nullptr;
    std::array<QRadioButton*, 3> RdSksiItems{};
    QTreeWidget* lsvKyotaku = nullptr;
    QPushButton* bibRepUpd = nullptr;
    QPushButton* bibEnd = nullptr;

    // The plan kind item chosen; -1 none.
    int ItemIndex() const;
    void SetItemIndex(int index);
    bool Changed() const { return m_changed; }

    void RdSksiKbnClick();
    void lsvKyotakuChange();
    void bibRepUpdClick();
    void bibEndClick();
    // Fills the list with the offices of the plan kind; false after a failed read (shown).
    bool ListKyotakuJigyosyo();

protected:
    void doShow() override;

private:
    // True when the statement took the choice (the dialog closes with OK).
    bool setChoice();

    db::Query m_qryWork1;
    bool m_changed = false;
    bool m_filling = false;
};
