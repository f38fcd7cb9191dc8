/*
 * Builds the command buttons of a detail list and works out where a moved row goes.
 * detailCommands() gives the Move handler a step of -1 or 1, in the form moveTarget() takes, and
 * moveTarget() answers with a zero-based index or none.
 */
#include "modules/claims/statementeditor/DetailLists.h"

#include "modules/claims/statementeditor/ScreenControls.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QPushButton>

namespace statementeditor {

std::optional<std::size_t> moveTarget(int row, int step, std::size_t count)
{
    const int from = row - 1;
    const int to = from + step;
    // With 3 records, row 3 and step -1 give index 1, while row 3 and step 1 would give index 3
    // and so none. Row 0 and an empty list give none too.
    if (row < 1 || std::size_t(from) >= count || to < 0 || std::size_t(to) >= count)
        return std::nullopt;
    return std::size_t(to);
}

void detailCommands(QWidget* parent, QBoxLayout& box, const TDetailCommandNames& names, const TDetailCommandSlots& places,
                    QAbstractItemView& list, const TDetailCommandHandlers& handlers)
{
    QPushButton* add = *places.Add = button(parent, names.Add, QStringLiteral("新規"));
    QPushButton* edit = *places.Edit = button(parent, names.Edit, QStringLiteral("編集"));
    QPushButton* del = *places.Del = button(parent, names.Del, QStringLiteral("削除"));
    QPushButton* up = *places.Up = button(parent, names.Up, QStringLiteral("上へ"));
    QPushButton* down = *places.Down = button(parent, names.Down, QStringLiteral("下へ"));
    for (QPushButton* b : {add, edit, del, up, down})
        box.addWidget(b);
    box.addStretch();
    // The handlers are copied into the connections, so the caller's structs may go after the call;
    // the connections end with parent. Each handler must be set, since calling an empty
    // std::function throws.
    QObject::connect(add, &QPushButton::clicked, parent, handlers.Add);
    QObject::connect(edit, &QPushButton::clicked, parent, handlers.Edit);
    // Qt drops the index that doubleClicked carries, because the handler takes no argument.
    QObject::connect(&list, &QAbstractItemView::doubleClicked, parent, handlers.Edit);
    QObject::connect(del, &QPushButton::clicked, parent, handlers.Del);
    QObject::connect(up, &QPushButton::clicked, parent, [move = handlers.Move] { move(-1); });
    QObject::connect(down, &QPushButton::clicked, parent, [move = handlers.Move] { move(1); });
}

} // namespace statementeditor
