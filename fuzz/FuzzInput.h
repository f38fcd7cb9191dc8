#pragma once

#include "fuzz/Harness.h"

#include <QByteArray>
#include <QString>

#include <cstddef>

namespace fuzz {

// Reads the arguments of a target's calls from its input bytes, front to back.
// Reading past the end gives zeros and empty texts, so every input is usable.
class FuzzInput {
public:
    explicit FuzzInput(Input bytes) : m_bytes(bytes) {}

    bool atEnd() const { return m_next >= m_bytes.size(); }

    // A value within [low, high] made of as many next bytes as the range needs.
    qint64 integer(qint64 low, qint64 high);
    // Any 64-bit integer: the next 8 bytes.
    qint64 anyInteger();
    // The next 8 bytes as the bits of a double: extremes, infinities and NaN included.
    double anyNumber();
    bool flag() { return integer(0, 1) == 1; }

    // The next text field: UTF-8 up to the next NUL byte (taken away) or the end.
    QString text();
    // Everything not yet read, as bytes or as UTF-8 text.
    QByteArray restBytes();
    QString rest() { return QString::fromUtf8(restBytes()); }

private:
    quint64 nextBits(int byteCount);

    Input m_bytes;
    std::size_t m_next = 0;
};

} // namespace fuzz
