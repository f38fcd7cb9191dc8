/*
 * Tests the text helpers with arbitrary text: one target covers CP932 conversion and the helpers
 * that count in bytes, the other covers copying, searching, trimming, number parsing, kana width
 * and comma text. Both build their text with textOf, so broken surrogate pairs reach the helpers
 * as well as ordinary text. Most checks tie two helpers together, such as a byte length and the
 * encoding it measures, so a change to one of them has to keep its partner in step.
 */
#include "fuzz/FuzzInput.h"
#include "fuzz/harnesses/Harnesses.h"

#include "platform/rtl/ConversionError.h"
#include "platform/rtl/KanaWidth.h"
#include "platform/rtl/ShiftJis.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/Strings.h"

#include <algorithm>

namespace fuzz {
namespace {

// Widths a caller pads to: wide enough to cross every case, small enough that
// padding stays cheap.
constexpr qint64 maxPadWidth = 4096;

// Bytes as text: UTF-8, or raw UTF-16 code units (lone surrogates included)
// when the flag says so.
QString textOf(const QByteArray& bytes, bool rawUtf16)
{
    if (!rawUtf16)
        return QString::fromUtf8(bytes);
    // Two bytes make one code unit, and an odd last byte is dropped: 5 bytes give 2 units.
    return QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
}

template <class Convert>
void convertOrRefuse(Convert convert)
{
    try {
        convert();
    } catch (const rtl::ConversionError&) {
        // not a number: the documented answer
    }
}

} // namespace

void convertCp932(Input input)
{
    FuzzInput in(input);
    const bool rawUtf16 = in.flag();
    const qint64 byteCount = in.anyInteger();
    const qint64 firstByte = in.anyInteger();
    const qint64 width = in.integer(-16, maxPadWidth);
    const QChar pad(char16_t(in.integer(0, 0xFFFF)));
    // The bytes are kept because they serve twice: as the text to encode, and further down as
    // CP932 to decode.
    const QByteArray restBytes = in.restBytes();
    const QString text = textOf(restBytes, rawUtf16);

    const rtl::Cp932Bytes encoded = rtl::toCp932(text);
    require(encoded.bytes.size() == rtl::byteLength(text), "the byte length is the length of the encoding");
    // The quick test and the real encoding must agree, so a character added to one mapping has to
    // be known to the other.
    require(encoded.isComplete() == rtl::isCp932Encodable(text), "encodable exactly when encoded completely");
    for (const rtl::UnmappableCharacter& character : encoded.unmappable)
        require(character.index >= 0 && character.index < text.size(), "an unmappable character lies in the text");

    // The input's bytes read as CP932.
    const QString decoded = rtl::fromCp932(restBytes);
    const std::optional<QString> strictlyDecoded = rtl::tryFromCp932(restBytes);
    // The strict decoder may refuse the bytes, while the lenient one gives a text for any bytes;
    // only when both give one are they compared.
    if (strictlyDecoded)
        require(*strictlyDecoded == decoded, "both decodings agree on valid bytes");

    rtl::isSingleByteOnly(text);
    rtl::isDoubleByteOnly(text);

    const QString left = rtl::leftBytes(text, byteCount);
    // Together these two checks forbid splitting a character: a count of 3 over two double-byte
    // characters may give one of them, but not one and a half.
    require(text.startsWith(left), "the left bytes begin the text");
    require(rtl::byteLength(left) <= std::max<qint64>(byteCount, 0), "the left bytes fit the count");

    const QString middle = rtl::midBytes(text, firstByte, byteCount);
    // Only the size is checked here, with a negative count again allowing nothing.
    require(rtl::byteLength(middle) <= std::max<qint64>(byteCount, 0), "the middle bytes fit the count");

    const QString right = rtl::padRightBytes(text, width, pad);
    require(right.startsWith(text), "padding on the right keeps the text in front");
    const QString leftPadded = rtl::padLeftBytes(text, width, pad);
    require(leftPadded.endsWith(text), "padding on the left keeps the text at the end");
    const QString field = rtl::fitBytes(text, width, u' ');
    // The exact width can be promised because a blank is one byte: three double-byte characters
    // fitted to 5 bytes become two characters and one blank. A double-byte pad cannot fill such an
    // odd gap, which is why the call below with any pad has no width check.
    if (width >= 0)
        require(rtl::byteLength(field) == width, "a field padded with blanks is exactly as wide as asked");
    rtl::fitBytes(text, width, pad);
}

void useTextHelpers(Input input)
{
    FuzzInput in(input);
    const bool rawUtf16 = in.flag();
    const qint64 index = in.anyInteger();
    const qint64 count = in.anyInteger();
    // 0 to 31 covers each combination of five flag bits.
    const unsigned kinds = unsigned(in.integer(0, 31));
    const QString sub = in.text();
    const QString text = textOf(in.restBytes(), rawUtf16);

    const QString piece = rtl::copy(text, index, count);
    require(piece.size() <= text.size(), "a copy is no longer than the text");
    const qsizetype found = rtl::pos(sub, text, index);
    // Positions start at 1 and 0 means not found, so for an empty text only 0 passes.
    require(found == 0 || (found >= 1 && found <= text.size()), "a position lies in the text");
    rtl::trim(text);
    rtl::trimLeft(text);
    rtl::trimRight(text);

    // The Def variants answer 0 for a text that is no number, so they run outside convertOrRefuse
    // and must not throw.
    rtl::toIntDef(text, 0);
    rtl::toInt64Def(text, 0);
    rtl::toFloatDef(text, 0);
    convertOrRefuse([&] { rtl::toInt(text); });
    convertOrRefuse([&] { rtl::toInt64(text); });
    convertOrRefuse([&] { rtl::toFloat(text); });

    const auto widthKinds = static_cast<rtl::WidthKinds>(kinds);
    rtl::toHalfWidth(text, widthKinds);
    rtl::toFullWidth(text, widthKinds);
    rtl::hiraganaToKatakana(text);

    // A list written as comma text reads back as the same list.
    const QStringList items = rtl::splitDelimited(text);
    // The lists are compared, not the texts, since different comma texts can stand for one list.
    // An empty list is left out.
    if (!items.isEmpty())
        require(rtl::splitDelimited(rtl::joinDelimited(items)) == items, "comma text reads back as written");
}

} // namespace fuzz
