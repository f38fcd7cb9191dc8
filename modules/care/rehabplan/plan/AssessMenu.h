#pragma once

// What the four item menus of the assessment grids share: each menu is a list of entries
// with an item ID and a name, filled in memory from a fixed table of "ID,name" texts.

#include "framework/core/ZXData.h"
#include "framework/core/ZXFieldType.h"

#include <QString>

#include <initializer_list>

namespace assessmenu {

using Table = std::initializer_list<const char*>;

// The ID part of a table text: trimmed; blank gives null, a text that is no number 0.
void setID(TZXNumber& AID, const QString& AText);

// Appends one entry per text of the table to the list (which is not emptied first): the
// part before the first comma sets the ID, the rest the name.
template <class Item>
void append(TZXList& AList, Table ATable, TZXNumber* const Item::*AID, TZXText* const Item::*AName)
{
    for (const char* line : ATable) {
        const QString text = QString::fromUtf8(line);
        const qsizetype comma = text.indexOf(QLatin1Char(','));
        auto& item = *zx::zx_cast<Item>(AList.ZXAdd());
        setID(*(item.*AID), comma < 0 ? text : text.left(comma));
        (item.*AName)->SetText(comma < 0 ? QString() : text.mid(comma + 1));
    }
}

} // namespace assessmenu
