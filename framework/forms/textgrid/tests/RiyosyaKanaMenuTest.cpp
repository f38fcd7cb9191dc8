/*
 * Sorts recipients into a menu of ten kana rows by the first character of their reading and checks
 * the result through captions. The menu tests give entries to addKanaRows, then walk from row to
 * kana to recipient, where triggering an item hands its entry to the callback. Each test builds
 * its own QMenu, so no state passes between them. The last test reads the kanaRows table directly,
 * without a menu.
 */
#include "framework/forms/textgrid/RiyosyaKanaMenu.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

using textgrid::RiyosyaMenuEntry;

// A null result means either that no item has the caption or that the item has no submenu; callers
// that go a level deeper must know the row exists.
QMenu* subMenu(QMenu& menu, const QString& caption)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == caption)
            return action->menu();
    }
    return nullptr;
}

QStringList visibleCaptions(const QMenu& menu)
{
    QStringList captions;
    // Rows also hold kana items under which nobody falls, and those are hidden, so only visible
    // ones count.
    for (QAction* action : menu.actions()) {
        if (action->isVisible())
            captions << action->text();
    }
    return captions;
}

TEST(RiyosyaKanaMenu, RecipientsFallUnderTheFirstKanaOfTheirReading)
{
    const std::vector<RiyosyaMenuEntry> recipients{
        {"0000000001", "加藤 花子", "ｶﾄｳ ﾊﾅｺ"},  {"0000000002", "後藤 一郎", "ｺﾞﾄｳ ｲﾁﾛｳ"},
        {"0000000003", "蒲田 次郎", "ｶﾞﾏﾀ ｼﾞﾛｳ"}, {"0000000004", "和田 三郎", "ﾜﾀﾞ ｻﾌﾞﾛｳ"},
        {"0000000005", "読みなし", ""},
    };
    QMenu menu;
    QStringList chosen;
    textgrid::addKanaRows(menu, recipients, [&chosen](const RiyosyaMenuEntry& e) { chosen << e.ID; });

    ASSERT_EQ(menu.actions().size(), 10);
    const struct {
        const char* row;
        bool enabled;
        QStringList kana;      // the visible kana items
    } rows[] = {
        {"あ行", false, {}}, {"か行", true, {"か", "こ"}}, {"さ行", false, {}}, {"わ行", true, {"わ"}},
        {"や行", false, {}},
    };
    for (const auto& r : rows) {
        QMenu* row = subMenu(menu, QString::fromUtf8(r.row));
        ASSERT_NE(row, nullptr) << r.row;
        EXPECT_EQ(row->menuAction()->isEnabled(), r.enabled) << r.row;
        EXPECT_EQ(visibleCaptions(*row), r.kana) << r.row;
        // QMenu::isEmpty looks at visible actions only, so a disabled row passes even when it
        // holds hidden kana items.
        if (!r.enabled) {
            EXPECT_TRUE(row->isEmpty()) << r.row;
        }
    }
    QMenu* ka = subMenu(*subMenu(menu, QStringLiteral("か行")), QStringLiteral("か"));
    ASSERT_NE(ka, nullptr);
    EXPECT_EQ(visibleCaptions(*ka), (QStringList{"加藤 花子", "蒲田 次郎"}));  // ｶﾞ under か
    // Index 1 is the second recipient under か, 蒲田, so the callback must receive the entry with ID
    // 0000000003.
    ka->actions().at(1)->trigger();
    EXPECT_EQ(chosen, QStringList{"0000000003"});
}

TEST(RiyosyaKanaMenu, AReadingInFullWidthKatakanaOrHiraganaFindsItsKanaToo)
{
    const struct {
        const char* reading;
        const char* kana; // the kana item it falls under
    } cases[] = {
        {"ナカムラ", "な"}, {"イトウ", "い"},  {"ガモウ", "か"}, {"パク", "は"},   {"ヴィラ", "う"},
        {"ぎおん", "き"},   {"ｷﾞｵﾝ", "き"},   {"ヶ丘", "け"},   {"ャマ", "や"},   {"ンジャメナ", "ん"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reading);
        const QString kana = QString::fromUtf8(c.kana);
        QMenu menu;
        // The callback can be empty because no item is triggered here.
        textgrid::addKanaRows(menu, {{"1", "一人", QString::fromUtf8(c.reading)}}, {});
        QStringList found;
        for (QAction* row : menu.actions())
            for (QAction* item : row->menu()->actions())
                if (item->isVisible())
                    found << item->text();
        // The list is gathered over all ten rows, so this also proves that the recipient appears
        // under no second kana.
        EXPECT_EQ(found, QStringList{kana});
        EXPECT_EQ(textgrid::plainKana(QString::fromUtf8(c.reading)), kana.at(0));
    }
    // An empty reading gives a null QChar, while text that is not kana gives its own first
    // character, as "Abe" gives A.
    EXPECT_TRUE(textgrid::plainKana(QString()).isNull());
    EXPECT_EQ(textgrid::plainKana(QStringLiteral("Abe")), QChar(u'A'));
}

TEST(RiyosyaKanaMenu, EveryRowCarriesItsKana)
{
    QStringList rows;
    for (const auto& row : textgrid::kanaRows()) {
        EXPECT_EQ(row.Kana.size(), row.HalfWidthKana.size());
        rows << row.Kana.left(1);
    }
    EXPECT_EQ(rows.join(QString()), QStringLiteral("あかさたなはまやらわ"));
}

} // namespace
