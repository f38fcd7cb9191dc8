#pragma once

// One special-treatment item of a facility statement before April 2003 ("特定診療費明細設定"):
// the category chosen, the item picked from the category's items, its units, the insurance
// and public counts with the units they make, and the remark, which is made from the item
// and its figures as they are typed. The categories and items are those valid in January
// 2001, read once.

#include "modules/claims/statementeditor/TokuteiDetailDialog.h"

class QComboBox;

class TfrmTokuteiMeisai : public TTokuteiDetailDialog {
    Q_OBJECT
public:
    explicit TfrmTokuteiMeisai(db::Database& database, QWidget* parent = nullptr);

    QComboBox* cbbTokuteiKubun = nullptr;

    void cbbTokuteiKubunChange();

protected:
    void doShow() override;
    bool checkOwnFields() override;
    void writeDetail() override;
    void clearForNext() override;
    void figuresChanged() override;
    const std::vector<Item>& items() const override;
    CountLabels countLabels() const override;

private:
    struct Category {
        QString Kubun;  // ０５コード
        QString Name;   // ０６コード略称
        std::vector<Item> Items;
    };
    void loadMasters();
    // The category chosen, none when there is none.
    const Category* category() const;
    // The remark of the item and figures: ＠code　name　units×count　／.
    void makeRemark();

    std::vector<Category> m_categories;
    std::vector<Item> m_none;
};
