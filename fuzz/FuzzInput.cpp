/*
 * Decodes typed values from one span of bytes. The readers all advance the shared cursor m_next,
 * so the order of a harness's calls decides which bytes feed which value.
 */
#include "fuzz/FuzzInput.h"

#include <algorithm>
#include <bit>

namespace fuzz {

quint64 FuzzInput::nextBits(int byteCount)
{
    quint64 bits = 0;
    for (int i = 0; i < byteCount && !atEnd(); ++i)
        bits |= quint64(m_bytes[m_next++]) << (8 * i);
    return bits;
}

qint64 FuzzInput::integer(qint64 low, qint64 high)
{
    if (high <= low)
        return low;
    const quint64 range = quint64(high) - quint64(low);
    // For [0, 12] the range is 12, four bits wide, so one byte is read; a byte of 200 gives 200 %
    // 13 = 5.
    const int byteCount = (std::bit_width(range) + 7) / 8;
    const quint64 bits = nextBits(byteCount);
    // For the full 64-bit range, range + 1 would wrap to zero and be a division by zero, so the
    // bits are used as they are.
    const quint64 offset = range == ~quint64(0) ? bits : bits % (range + 1);
    return qint64(quint64(low) + offset);
}

qint64 FuzzInput::anyInteger()
{
    return qint64(nextBits(8));
}

double FuzzInput::anyNumber()
{
    return std::bit_cast<double>(nextBits(8));
}

QString FuzzInput::text()
{
    if (atEnd())
        return {};
    const auto begin = m_bytes.begin() + std::ptrdiff_t(m_next);
    const auto end = std::find(begin, m_bytes.end(), std::uint8_t(0));
    const auto length = std::size_t(end - begin);
    const QString field = QString::fromUtf8(reinterpret_cast<const char*>(&*begin), qsizetype(length));
    // The extra step takes the NUL away; when the field ran to the end there is none, and m_next
    // must not pass the size.
    m_next += length + (end == m_bytes.end() ? 0 : 1);
    return field;
}

QByteArray FuzzInput::restBytes()
{
    if (atEnd())
        return {};
    const QByteArray bytes(reinterpret_cast<const char*>(m_bytes.data() + m_next), qsizetype(m_bytes.size() - m_next));
    m_next = m_bytes.size();
    return bytes;
}

} // namespace fuzz
