#pragma once

#include <QString>
#include <QStringView>

// Half-width and full-width forms of the same characters, as Japanese input and printed forms
// mix them: katakana (ｶﾞ and ガ, ﾊﾟ and パ, ｳﾞ and ヴ, ｰ and ー, ･ ｢ ｣ ｡ ､ and ・ 「 」 。 、,
// ﾞ ﾟ and ゛ ゜), ASCII digits, letters and signs (1 and １, A and Ａ, - and －, ~ and ～),
// and the blank (U+0020 and U+3000). Characters without a form of the other width (kanji,
// hiragana, ヰ ヱ ヵ ヶ ヮ) are kept as they are.

namespace rtl {

// Which kinds of characters a conversion touches.
enum class WidthKinds : unsigned {
    Katakana = 1u << 0,  // katakana, voiced marks and the katakana punctuation
    Digits = 1u << 1,
    Letters = 1u << 2,
    Signs = 1u << 3,     // the ASCII signs
    Blank = 1u << 4,
    All = Katakana | Digits | Letters | Signs | Blank,
};

constexpr WidthKinds operator|(WidthKinds a, WidthKinds b)
{
    return static_cast<WidthKinds>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// The half-width form: ガ becomes the two characters ｶﾞ.
QString toHalfWidth(QStringView text, WidthKinds kinds = WidthKinds::All);

// The full-width form: ｶﾞ becomes the one character ガ.
QString toFullWidth(QStringView text, WidthKinds kinds = WidthKinds::All);

// Hiragana as katakana (あ → ア, ゔ → ヴ); combine with toHalfWidth for half-width kana.
QString hiraganaToKatakana(QStringView text);

} // namespace rtl
