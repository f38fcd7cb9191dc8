#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// Shift-JIS as the system writes and reads it: the Microsoft code page 932 (CP932), which
// holds the NEC and IBM extensions (①, ㈱, ⅰ, 髙). Every byte edge of the system goes through
// these routines, and every rule that counts, cuts or pads text in bytes uses the helpers
// below, which never split a double-byte character.
//
// Before encoding, characters that other programs type for a CP932 character are written as
// that character: 〜 (U+301C) as ～, − (U+2212) as －, ‖ (U+2016) as ∥, — (U+2014) as ―,
// ¢ £ ¬ as ￠ ￡ ￢, ¥ as the byte 5C and ‾ as the byte 7E. A character CP932 cannot hold at all
// is written as one "?" and reported.
//
// All functions are thread-safe; the conversion tables are built once, on first use.

namespace rtl {

struct UnmappableCharacter {
    qsizetype index;     // position in the text (UTF-16 code units)
    char32_t codePoint;  // the character, a surrogate pair as one code point
};

struct Cp932Bytes {
    QByteArray bytes;
    std::vector<UnmappableCharacter> unmappable;  // in text order; empty when all were written

    bool isComplete() const { return unmappable.empty(); }
};

Cp932Bytes toCp932(QStringView text);

// The text of CP932 bytes. An invalid byte or pair becomes U+FFFD.
QString fromCp932(QByteArrayView bytes);
// The same, but nullopt when any byte or pair is invalid.
std::optional<QString> tryFromCp932(QByteArrayView bytes);

// Whether every character of the text can be written in CP932.
bool isCp932Encodable(QStringView text);

// Byte length of the text in CP932 (an unmappable character counts one, as its "?").
qsizetype byteLength(QStringView text);

// True when the text holds no double-byte character / only double-byte characters
// (both hold for the empty text).
bool isSingleByteOnly(QStringView text);
bool isDoubleByteOnly(QStringView text);

// The first byteCount bytes of the text; a double-byte character that would be cut in
// half is left out, so the result may be one byte shorter.
QString leftBytes(QStringView text, qsizetype byteCount);

// The characters lying wholly within byteCount bytes from the 1-based byte position
// firstByte; a double-byte character cut at either end is left out.
QString midBytes(QStringView text, qsizetype firstByte, qsizetype byteCount);

// The text padded with pad on the right (left) up to width bytes; a text already as wide
// or wider is returned unchanged. A double-byte pad character is added only while it fits.
QString padRightBytes(QStringView text, qsizetype width, QChar pad = u' ');
QString padLeftBytes(QStringView text, qsizetype width, QChar pad = u' ');

// A fixed-width field: the text cut to width bytes (never splitting a character), then
// padded on the right to width bytes (exactly width with a single-byte pad character).
QString fitBytes(QStringView text, qsizetype width, QChar pad = u' ');

} // namespace rtl
