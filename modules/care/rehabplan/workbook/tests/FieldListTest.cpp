// The workbook field list: its fixed entries, in the list's own order (not by ID), each
// with its caption.

#include "modules/care/rehabplan/workbook/ZBExcelRep.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Both the number of entries and their order are checked: 260 stands at index 21, between 210 and
// 220, and 200 closes the list at index 26.
TEST(WorkbookFieldList, TheLoadGivesTheFixedFieldsInTheirOwnOrder)
{
    TZBExcelRepKomokuMView view;
    ASSERT_TRUE(view.LoadFromDB());
    std::vector<int> ids;
    for (int index = 0; index < view.ExcelRepKomokuList->Count(); ++index)
        ids.push_back(view.Komoku(index)->KomokuID->Number());
    // Comparing whole vectors makes a missing, added or moved entry fail alike; a new field has to
    // be entered here at its own place.
    const std::vector<int> expected = {10,  20,  30,  40,  50,  65,  70,  75,  80,  90,  100, 110, 120, 130,
                                       140, 160, 170, 180, 185, 190, 210, 260, 220, 230, 240, 250, 200};
    EXPECT_EQ(ids, expected);
    // Indexes are positions in the list above, so index 5 is ID 65 and not 60.
    const struct {
        int index;
        const char* name;
    } names[] = {{0, "[利用者] 利用者フリガナ"},
                 {5, "[利用者] 性別"},
                 {12, "[事業所] 法人名"},
                 {21, "[基本情報] 対象日（日付型）"},
                 {26, "[その他] 内容"}};
    for (const auto& n : names)
        EXPECT_EQ(view.Komoku(n.index)->KomokuName->Text(), QString::fromUtf8(n.name)) << n.index;
}

} // namespace
