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
    QString Kana;  // the reading, in katakana (half- or full-width) or hiragana
};

// A row of the menu: its kana as captions and the half-width katakana each stands for.
struct KanaRow {
    QString Kana;          // e.g. "あいうえお"
    QString HalfWidthKana; // e.g. "ｱｲｳｴｵ"
};
const std::vector<KanaRow>& kanaRows();

// The letter a reading begins with as plain hiragana: half-width and full-width katakana
// and hiragana alike, a voiced or semi-voiced kana as its plain letter ("ｶﾞ", "ガ" and "が"
// give "か") and a small kana as its full-size one; none for an empty reading. Any other
// first character comes back as it is.
QChar plainKana(const QString& AReading);

// Adds the ten row items to the menu. A row is disabled until one of its kana has
// recipients; a kana item without recipients is hidden; a row whose kana all stay empty
// has no sub-items. Choosing a recipient calls the handler with its entry. Only the
// first letter of the reading counts, whether the reading is kept in half-width or
// full-width katakana or in hiragana, so a voiced kana falls under its plain letter.
void addKanaRows(QMenu& menu, const std::vector<RiyosyaMenuEntry>& recipients,
                 const std::function<void(const RiyosyaMenuEntry&)>& onChoose);

} // namespace textgrid
