/*
 * Converts text between UTF-16 and CP932, and measures, cuts and pads it by its CP932 byte width.
 * Both directions read lookup tables that iconv fills when tables() first runs; later lookups need
 * no iconv call. Code that walks text gets a length and a code from characterAt and must advance
 * by that length, so that a surrogate pair counts as one character. Byte input goes through
 * decode, which substitutes bad bytes and reports them in a flag; its two public callers differ in
 * whether they heed that flag.
 */
#include "platform/rtl/ShiftJis.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>
#include <memory>
#include <stdexcept>

namespace rtl {

namespace {

constexpr char16_t noCharacter = 0xFFFF;    // in the decoding tables: not a valid code
// Cannot collide with a real code: the highest pair the range checks allow is FC FC, which gives
// 0xFCFC.
constexpr quint16 noCode = 0xFFFF;          // in the encoding table: not in CP932
constexpr char16_t replacementCharacter = 0xFFFD;

bool isLeadByte(quint8 b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

bool isTrailByte(quint8 b)
{
    // The range overlaps ASCII and the lead bytes: 0x5C can be a backslash position or the second
    // half of a pair. A byte's role is therefore known only by scanning from the start of the
    // text.
    return b >= 0x40 && b <= 0xFC && b != 0x7F;
}

// A glibc iconv conversion, used only while the tables are built.
class Iconv {
public:
    Iconv(const char* to, const char* from) : handle_(iconv_open(to, from))
    {
        // Throwing here means the destructor does not run, so iconv_close never sees the invalid
        // handle.
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    }
    ~Iconv() { iconv_close(handle_); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    // The whole input converted, or an empty result when any of it could not be.
    std::string convert(const char* input, size_t length)
    {
        // Puts the conversion back into its initial state, so a failed earlier input cannot affect
        // this one.
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        char out[16];
        char* in = const_cast<char*>(input);
        char* o = out;
        size_t inLeft = length;
        size_t outLeft = sizeof out;
        // An incomplete sequence, such as a lead byte alone, also makes iconv return -1. The
        // callers pass one or two bytes, for which 16 bytes of output are ample.
        if (iconv(handle_, &in, &inLeft, &o, &outLeft) == static_cast<size_t>(-1) || inLeft != 0)
            return {};
        return std::string(out, o);
    }

private:
    iconv_t handle_;
};

char16_t decodedUnit(const std::string& utf16le)
{
    // A failed conversion arrives as an empty string, and a character outside the BMP would take
    // four bytes. Both are refused because a table entry holds a single code unit.
    if (utf16le.size() != 2)
        return noCharacter;
    return static_cast<char16_t>(static_cast<quint8>(utf16le[0]) | (static_cast<quint8>(utf16le[1]) << 8));
}

struct Cp932Tables {
    std::array<char16_t, 256> single;    // byte -> character
    std::array<char16_t, 65536> pair;    // lead << 8 | trail -> character
    std::array<quint16, 65536> encode;   // character -> byte (< 0x100) or lead << 8 | trail

    Cp932Tables()
    {
        single.fill(noCharacter);
        pair.fill(noCharacter);
        encode.fill(noCode);

        Iconv decoder("UTF-16LE", "CP932");
        for (int b = 0; b < 256; ++b) {
            // A lead byte means nothing alone, so its entry in single stays noCharacter.
            if (isLeadByte(static_cast<quint8>(b)))
                continue;
            const char byte = static_cast<char>(b);
            const char16_t c = decodedUnit(decoder.convert(&byte, 1));
            single[b] = c;
            // The check keeps encode[0xFFFF] at noCode; without it, undefined bytes would give
            // U+FFFF a code.
            if (c != noCharacter)
                encode[c] = static_cast<quint16>(b);
        }

        // The characters of the double-byte codes; where CP932 has one character under
        // two codes (the NEC and IBM extensions), the encoder's choice is the one written.
        Iconv encoder("CP932", "UTF-16LE");
        for (int lead = 0x81; lead <= 0xFC; ++lead) {
            if (!isLeadByte(static_cast<quint8>(lead)))
                continue;
            for (int trail = 0x40; trail <= 0xFC; ++trail) {
                if (!isTrailByte(static_cast<quint8>(trail)))
                    continue;
                const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
                const char16_t c = decodedUnit(decoder.convert(bytes, 2));
                if (c == noCharacter)
                    continue;
                pair[lead << 8 | trail] = c;
                // The character already has a code, either a single byte from the first loop or an
                // earlier pair. The single-byte loop must therefore run first, so that the shorter
                // code wins.
                if (encode[c] != noCode)
                    continue;
                // Low byte first, as UTF-16LE demands: U+3042 is passed as 42 30.
                const char unit[2] = {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
                const std::string preferred = encoder.convert(unit, 2);
                encode[c] = preferred.size() == 2
                                ? static_cast<quint16>(static_cast<quint8>(preferred[0]) << 8 | static_cast<quint8>(preferred[1]))
                                : static_cast<quint16>(lead << 8 | trail);
            }
        }

        // Look-alikes other programs type in place of a CP932 character.
        const std::pair<char16_t, char16_t> lookAlikes[] = {
            {0x301C, 0xFF5E}, {0x2212, 0xFF0D}, {0x2016, 0x2225}, {0x2014, 0x2015},
            {0x00A2, 0xFFE0}, {0x00A3, 0xFFE1}, {0x00AC, 0xFFE2}, {0x00A5, 0x005C}, {0x203E, 0x007E},
        };
        // Must come after both loops, since it copies finished entries. Only encode changes, so
        // decoding never produces a look-alike because of this step.
        for (const auto& [from, to] : lookAlikes)
            encode[from] = encode[to];
    }
};

const Cp932Tables& tables()
{
    // A local static is initialized by one thread while others wait. If iconv is unavailable, the
    // exception reaches the caller and the next call tries again.
    static const std::unique_ptr<const Cp932Tables> instance = std::make_unique<const Cp932Tables>();
    return *instance;
}

// One character of the text at index: its length in code units and its CP932 code.
struct Character {
    qsizetype length;
    quint16 code;

    // noCode needs its own test: as 0xFFFF it would otherwise count as two bytes, while toCp932
    // writes a single "?" for it.
    qsizetype byteWidth() const { return code == noCode || code < 0x100 ? 1 : 2; }
};

Character characterAt(const Cp932Tables& t, QStringView text, qsizetype index)
{
    const QChar c = text[index];
    // The table is indexed by one code unit, so a full pair is reported as unmappable without a
    // lookup. An unpaired surrogate takes the ordinary path with length 1.
    if (c.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate())
        return {2, noCode};
    return {1, t.encode[c.unicode()]};
}

char32_t codePointAt(QStringView text, qsizetype index, qsizetype length)
{
    return length == 2 ? QChar::surrogateToUcs4(text[index], text[index + 1]) : text[index].unicode();
}

qsizetype byteWidthOf(const Cp932Tables& t, QStringView text)
{
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size();) {
        const Character ch = characterAt(t, text, i);
        bytes += ch.byteWidth();
        i += ch.length;
    }
    return bytes;
}

QString decode(QByteArrayView bytes, bool* valid)
{
    const Cp932Tables& t = tables();
    QString text;
    text.reserve(bytes.size());
    *valid = true;
    const auto* data = reinterpret_cast<const quint8*>(bytes.data());
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
        const quint8 b = data[i];
        char16_t c = noCharacter;
        if (isLeadByte(b)) {
            // When the trail byte is missing or out of range, only the lead is consumed and the
            // next byte is read afresh: 82 20 gives U+FFFD and a space. A well-formed pair without
            // a character consumes both bytes and gives one U+FFFD.
            if (i + 1 < size && isTrailByte(data[i + 1])) {
                c = t.pair[b << 8 | data[i + 1]];
                i += 2;
            } else {
                i += 1;
            }
        } else {
            c = t.single[b];
            i += 1;
        }
        if (c == noCharacter) {
            *valid = false;
            c = replacementCharacter;
        }
        text.append(QChar(c));
    }
    return text;
}

QString padded(QStringView text, qsizetype width, QChar pad, bool onTheLeft)
{
    const Cp932Tables& t = tables();
    const qsizetype padWidth = byteWidthOf(t, QStringView(&pad, 1));
    qsizetype bytes = byteWidthOf(t, text);
    qsizetype count = 0;
    // Ends because padWidth is at least 1. With 3 bytes of text, a width of 8 and a two-byte pad,
    // the total goes 5, 7 and stops, so two pads are added and one byte stays unfilled.
    while (bytes + padWidth <= width) {
        bytes += padWidth;
        ++count;
    }
    const QString fill(count, pad);
    return onTheLeft ? fill + text.toString() : text.toString() + fill;
}

} // namespace

Cp932Bytes toCp932(QStringView text)
{
    const Cp932Tables& t = tables();
    Cp932Bytes result;
    // Two bytes per code unit is the upper bound, which lets the loop write through a raw pointer
    // without checks. The truncate at the end drops what was not used.
    result.bytes.resize(text.size() * 2);
    char* out = result.bytes.data();
    for (qsizetype i = 0; i < text.size();) {
        const Character ch = characterAt(t, text, i);
        if (ch.code == noCode) {
            // The index counts UTF-16 units of the input, not bytes of the output.
            result.unmappable.push_back({i, codePointAt(text, i, ch.length)});
            *out++ = '?';
        } else if (ch.code < 0x100) {
            *out++ = static_cast<char>(ch.code);
        } else {
            *out++ = static_cast<char>(ch.code >> 8);
            *out++ = static_cast<char>(ch.code & 0xFF);
        }
        i += ch.length;
    }
    result.bytes.truncate(out - result.bytes.data());
    return result;
}

QString fromCp932(QByteArrayView bytes)
{
    bool valid = true;
    return decode(bytes, &valid);
}

std::optional<QString> tryFromCp932(QByteArrayView bytes)
{
    bool valid = true;
    QString text = decode(bytes, &valid);
    // One bad byte discards the whole text, including what was decoded correctly.
    if (!valid)
        return std::nullopt;
    return text;
}

bool isCp932Encodable(QStringView text)
{
    const Cp932Tables& t = tables();
    for (qsizetype i = 0; i < text.size();) {
        const Character ch = characterAt(t, text, i);
        if (ch.code == noCode)
            return false;
        i += ch.length;
    }
    return true;
}

qsizetype byteLength(QStringView text)
{
    return byteWidthOf(tables(), text);
}

bool isSingleByteOnly(QStringView text)
{
    const Cp932Tables& t = tables();
    for (qsizetype i = 0; i < text.size();) {
        const Character ch = characterAt(t, text, i);
        if (ch.byteWidth() != 1)
            return false;
        i += ch.length;
    }
    return true;
}

bool isDoubleByteOnly(QStringView text)
{
    const Cp932Tables& t = tables();
    for (qsizetype i = 0; i < text.size();) {
        const Character ch = characterAt(t, text, i);
        // An unmappable character has width 1, so it fails this test and passes the one in
        // isSingleByteOnly.
        if (ch.byteWidth() != 2)
            return false;
        i += ch.length;
    }
    return true;
}

QString leftBytes(QStringView text, qsizetype byteCount)
{
    const Cp932Tables& t = tables();
    qsizetype bytes = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const Character ch = characterAt(t, text, i);
        // Stops at the first character that does not fit, even if a later one would: "aあb" cut to
        // 2 bytes gives "a". A zero or negative byteCount gives an empty text.
        if (bytes + ch.byteWidth() > byteCount)
            break;
        bytes += ch.byteWidth();
        i += ch.length;
    }
    return text.left(i).toString();
}

QString midBytes(QStringView text, qsizetype firstByte, qsizetype byteCount)
{
    const Cp932Tables& t = tables();
    firstByte = std::max<qsizetype>(firstByte, 1);
    if (byteCount <= 0)
        return QString();
    // A count reaching past the largest position takes the rest of the text.
    const qsizetype largest = std::numeric_limits<qsizetype>::max();
    // Compares before adding, because firstByte + byteCount could overflow. A start of 2 and a
    // count of 3 give lastByte 4.
    const qsizetype lastByte = byteCount > largest - firstByte ? largest : firstByte + byteCount - 1;
    qsizetype position = 1;  // byte position of the character at i
    qsizetype begin = -1;
    qsizetype end = -1;
    for (qsizetype i = 0; i < text.size();) {
        const Character ch = characterAt(t, text, i);
        const qsizetype last = position + ch.byteWidth() - 1;
        if (last > lastByte)
            break;
        // With "aあいb", bytes 2 to 4 give "あ", as い ends at byte 5. From byte 3, あ starts too early
        // and is skipped.
        if (position >= firstByte) {
            if (begin < 0)
                begin = i;
            end = i + ch.length;
        }
        position = last + 1;
        i += ch.length;
    }
    return begin < 0 ? QString() : text.mid(begin, end - begin).toString();
}

QString padRightBytes(QStringView text, qsizetype width, QChar pad)
{
    return padded(text, width, pad, false);
}

QString padLeftBytes(QStringView text, qsizetype width, QChar pad)
{
    return padded(text, width, pad, true);
}

QString fitBytes(QStringView text, qsizetype width, QChar pad)
{
    // Cutting comes first, so padding can fill the byte left by a dropped half: "aあ" at width 2
    // becomes "a" and one space.
    return padRightBytes(leftBytes(text, width), width, pad);
}

} // namespace rtl
