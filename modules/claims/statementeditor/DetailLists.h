#pragma once

// How the statement screen works its detail lists (meal lines, specified-resident lines,
// special-treatment items) through their detail dialogs: records added in the dialog's add
// mode, one changed in its change mode, and rows moved within the list.

#include "platform/ui/Form.h"

#include <functional>
#include <memory>
#include <optional>

class QAbstractItemView;
class QBoxLayout;
class QPushButton;
class QWidget;

namespace statementeditor {

// Records added through the dialog in add mode: an empty record for each entry the user
// starts (prepared as given), the last one taken back when it is not settled. True when
// the dialog settled one, also when it then ended without OK on the next, empty entry.
template <class List, class Dialog, class Record = typename List::value_type::element_type>
bool addThroughDialog(List& list, Dialog& dialog, const std::function<void(Record&)>& prepare = {})
{
    const auto addRecord = [&list, prepare] {
        list.push_back(std::make_unique<Record>());
        if (prepare)
            prepare(*list.back());
        return list.back().get();
    };
    dialog.Meisai = addRecord();
    dialog.SyoriMode = 0;
    dialog.AddRow = [&dialog, addRecord] { dialog.Meisai = addRecord(); };
    dialog.DropRow = [&list] { list.pop_back(); };
    const bool ok = dialog.showModal() == ui::mrOk;
    if (!ok)
        list.pop_back();
    const bool settled = ok || dialog.Settled();
    dialog.AddRow = {};
    dialog.DropRow = {};
    return settled;
}

// The record changed through the dialog in change mode; true when it was settled.
template <class Record, class Dialog>
bool changeThroughDialog(Record& record, Dialog& dialog)
{
    dialog.Meisai = &record;
    dialog.SyoriMode = 1;
    return dialog.showModal() == ui::mrOk;
}

// The index a list row (1 for the first) moves to by the step among count rows; none when
// the row or its target lies outside the list.
std::optional<std::size_t> moveTarget(int row, int step, std::size_t count);

// The buttons of a detail list: 新規, 編集, 削除, 上へ and 下へ, named as the screen names
// them, put in the box (a stretch after them) and into the screen's places, and connected
// to the handlers; a double click of the list edits as 編集 does.
struct TDetailCommandNames {
    const char* Add;
    const char* Edit;
    const char* Del;
    const char* Up;
    const char* Down;
};
struct TDetailCommandSlots {
    QPushButton** Add;
    QPushButton** Edit;
    QPushButton** Del;
    QPushButton** Up;
    QPushButton** Down;
};
struct TDetailCommandHandlers {
    std::function<void()> Add;
    std::function<void()> Edit;
    std::function<void()> Del;
    std::function<void(int)> Move;  // -1 up, 1 down
};
void detailCommands(QWidget* parent, QBoxLayout& box, const TDetailCommandNames& names, const TDetailCommandSlots& places,
                    QAbstractItemView& list, const TDetailCommandHandlers& handlers);

} // namespace statementeditor
