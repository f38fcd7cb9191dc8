/*
 * Changes the width of characters, by a constant code offset for ASCII and by one table for
 * katakana. toFullWidth indexes that table directly, while toHalfWidth uses a map built from it
 * once, so both directions share the same pairs. Voiced kana are not listed but computed from
 * their base kana, which lets one full-width character correspond to two half-width ones. The
 * chosen kinds decide which characters change; the others are copied through.
 */
#include "platform/rtl/KanaWidth.h"

#include <array>
#include <unordered_map>

namespace rtl {

namespace {

constexpr char16_t firstHalfWidthKana = 0xFF61;  // ｡
constexpr char16_t lastHalfWidthKana = 0xFF9F;   // ﾟ
constexpr char16_t halfVoicedMark = 0xFF9E;      // ﾞ
constexpr char16_t halfSemiVoicedMark = 0xFF9F;  // ﾟ
constexpr char16_t fullVoicedMark = 0x309B;      // ゛
constexpr char16_t fullSemiVoicedMark = 0x309C;  // ゜
constexpr char16_t combiningVoicedMark = 0x3099;
constexpr char16_t combiningSemiVoicedMark = 0x309A;
constexpr char16_t katakanaU = 0x30A6;           // ウ
constexpr char16_t katakanaVu = 0x30F4;          // ヴ
constexpr char16_t ideographicSpace = 0x3000;

bool has(WidthKinds kinds, WidthKinds kind)
{
    return (static_cast<unsigned>(kinds) & static_cast<unsigned>(kind)) != 0;
}

// The full-width form of ｡ to ﾟ, in code order.
constexpr char16_t fullWidthOfHalfKana[] =
    u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノ"
    u"ハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
// sizeof includes the closing zero, hence the minus one. The table must have one entry for each of
// the 63 codes, because it is indexed without a further check.
static_assert(sizeof fullWidthOfHalfKana / sizeof(char16_t) - 1 == lastHalfWidthKana - firstHalfWidthKana + 1);

bool takesVoicedMark(char16_t kana)
{
    // From カ to ヂ the plain kana have odd codes, each followed by its voiced form. The small ッ at
    // 0x30C3 shifts the pattern, so ツ, テ and ト are even and listed singly. The ハ row goes in
    // threes: ハ バ パ.
    return (kana >= 0x30AB && kana <= 0x30C2 && (kana & 1)) // カ to チ
           || kana == 0x30C4 || kana == 0x30C6 || kana == 0x30C8 // ツ テ ト
           || (kana >= 0x30CF && kana <= 0x30DB && (kana - 0x30CF) % 3 == 0) // ハ ヒ フ ヘ ホ
           || kana == katakanaU;
}

bool takesSemiVoicedMark(char16_t kana)
{
    return kana >= 0x30CF && kana <= 0x30DB && (kana - 0x30CF) % 3 == 0;
}

// Valid only for kana accepted by takesVoicedMark. ウ is the exception to the next-code rule, as
// the code after it is ェ.
char16_t voiced(char16_t kana)
{
    return kana == katakanaU ? katakanaVu : static_cast<char16_t>(kana + 1);
}

// Full-width katakana (and its punctuation) to the one or two half-width characters.
class HalfWidthKana {
public:
    HalfWidthKana()
    {
        // One base can give three entries: ﾊ yields ハ as ﾊ, バ as ﾊﾞ and パ as ﾊﾟ.
        for (char16_t half = firstHalfWidthKana; half <= lastHalfWidthKana; ++half) {
            const char16_t full = fullWidthOfHalfKana[half - firstHalfWidthKana];
            forms_[full] = QString(QChar(half));
            if (takesVoicedMark(full))
                forms_[voiced(full)] = QString(QChar(half)) + QChar(halfVoicedMark);
            if (takesSemiVoicedMark(full))
                forms_[static_cast<char16_t>(full + 2)] = QString(QChar(half)) + QChar(halfSemiVoicedMark);
        }
        // The combining marks are accepted in this direction only: a lone U+3099 becomes ﾞ, which
        // toFullWidth turns into ゛, not back into U+3099.
        forms_[combiningVoicedMark] = QString(QChar(halfVoicedMark));
        forms_[combiningSemiVoicedMark] = QString(QChar(halfSemiVoicedMark));
    }

    const QString* find(char16_t full) const
    {
        const auto it = forms_.find(full);
        return it == forms_.end() ? nullptr : &it->second;
    }

private:
    std::unordered_map<char16_t, QString> forms_;
};

const HalfWidthKana& halfWidthKana()
{
    static const HalfWidthKana instance;
    return instance;
}

// Expects a code from 0x21 to 0x7E, which both callers check first; whatever is not a digit or
// letter counts as a sign.
WidthKinds asciiKind(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return WidthKinds::Digits;
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))
        return WidthKinds::Letters;
    return WidthKinds::Signs;
}

// The offset is 0xFEE0: Ａ is 0xFF21, and 0xFF21 - 0xFEE0 = 0x41, the code of A.
constexpr char16_t asciiToFullWidthOffset = 0xFF01 - 0x21;

} // namespace

QString toHalfWidth(QStringView text, WidthKinds kinds)
{
    QString result;
    // A starting size only; the result can grow longer than the text, as ガ becomes two characters.
    result.reserve(text.size());
    for (const QChar qc : text) {
        const char16_t c = qc.unicode();
        if (c >= 0xFF01 && c <= 0xFF5E) {
            const char16_t ascii = static_cast<char16_t>(c - asciiToFullWidthOffset);
            result.append(QChar(has(kinds, asciiKind(ascii)) ? ascii : c));
        } else if (c == ideographicSpace && has(kinds, WidthKinds::Blank)) {
            result.append(QChar(u' '));
        } else if (const QString* half = has(kinds, WidthKinds::Katakana) ? halfWidthKana().find(c) : nullptr) {
            result.append(*half);
        } else {
            result.append(qc);
        }
    }
    return result;
}

QString toFullWidth(QStringView text, WidthKinds kinds)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x21 && c <= 0x7E) {
            result.append(QChar(has(kinds, asciiKind(c)) ? static_cast<char16_t>(c + asciiToFullWidthOffset) : c));
        } else if (c == u' ' && has(kinds, WidthKinds::Blank)) {
            result.append(QChar(ideographicSpace));
        } else if (c >= firstHalfWidthKana && c <= lastHalfWidthKana && has(kinds, WidthKinds::Katakana)) {
            const char16_t full = fullWidthOfHalfKana[c - firstHalfWidthKana];
            // Zero at the end of the text matches neither mark, so a last kana is written alone.
            const char16_t next = i + 1 < text.size() ? text[i + 1].unicode() : 0;
            // For ｶﾞ the kana 0x30AB becomes 0x30AC and the mark is skipped. After a kana that
            // cannot take it, as in ｱﾞ, the mark stays for the next round and becomes ゛.
            if (next == halfVoicedMark && takesVoicedMark(full)) {
                result.append(QChar(voiced(full)));
                ++i;
            } else if (next == halfSemiVoicedMark && takesSemiVoicedMark(full)) {
                result.append(QChar(static_cast<char16_t>(full + 2)));
                ++i;
            } else {
                result.append(QChar(full));
            }
        } else {
            result.append(text[i]);
        }
    }
    return result;
}

QString hiraganaToKatakana(QStringView text)
{
    QString result = text.toString();
    for (QChar& c : result) {
        // The two blocks run in parallel 0x60 apart: あ 0x3042 becomes ア 0x30A2. Other characters
        // are left as they are.
        if (c.unicode() >= 0x3041 && c.unicode() <= 0x3096)  // ぁ to ゖ
            c = QChar(static_cast<char16_t>(c.unicode() + 0x60));
    }
    return result;
}

} // namespace rtl
