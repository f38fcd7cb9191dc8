#pragma once

class QAbstractItemView;

namespace zxforms {

// Widens each shown column of a list or grid to what its title and its cells need at the
// view's own font, as the view and its header measure them; a column already wide enough
// keeps its width, and a stretched last column is left to its stretch. Widths chosen for
// one font never cut a title or a value at another.
void widenColumnsToContents(QAbstractItemView& AView);

} // namespace zxforms
