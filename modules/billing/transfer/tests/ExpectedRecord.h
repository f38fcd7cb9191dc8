#pragma once

// Expected media records written out field by field, each at the byte position the layout
// gives it: a field placed anywhere else fails the test, so the expected bytes follow the
// layout tables rather than the writer.

#include "platform/rtl/ShiftJis.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

namespace transfertest {

// The text filled with blanks on the right to the width in bytes.
inline QString x(const QString& text, int width)
{
    return rtl::padRightBytes(text, width);
}

class ExpectedRecord {
public:
    ExpectedRecord& at(int position, const QString& text)
    {
        EXPECT_EQ(position, m_bytes.size() + 1) << "field " << text.toStdString() << " out of place";
        m_bytes += rtl::toCp932(text).bytes;
        return *this;
    }
    ExpectedRecord& blanks(int position, int width) { return at(position, QString(width, u' ')); }

    QByteArray bytes() const
    {
        EXPECT_EQ(m_bytes.size(), 120) << "record of another length";
        return m_bytes;
    }

private:
    QByteArray m_bytes;
};

} // namespace transfertest
