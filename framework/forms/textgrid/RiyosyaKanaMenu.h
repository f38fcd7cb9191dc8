#pragma once

// The kana part of the recipient selector's quick menu: the recipients in use grouped by
// the first character of their reading (half-width katakana) under ten rows, あ行 to わ行,
// each row with one sub-menu per kana.

#include <QString>

#include <functional>
#include <vector>

class QMenu;

namespace textgrid {

struct RiyosyaMenuEntry {
    QString ID;
    QString Name;  // the caption of the recipient's item
    QString Kana;  // the reading, half-width katakana
};

// A row of the menu: its kana as captions and the half-width katakana each stands for.
struct KanaRow {
    QString Kana;          // e.g. "あいうえお"
    QString HalfWidthKana; // e.g. "ｱｲｳｴｵ"
};
const std::vector<KanaRow>& kanaRows();

// Adds the ten row items to the menu. A row is disabled until one of its kana has
// recipients; a kana item without recipients is hidden; a row whose kana all stay empty
// has no sub-items. Choosing a recipient calls the handler with its entry. Only the
// first character of the reading counts, so a voiced kana falls under its plain letter.
void addKanaRows(QMenu& menu, const std::vector<RiyosyaMenuEntry>& recipients,
                 const std::function<void(const RiyosyaMenuEntry&)>& onChoose);

} // namespace textgrid
