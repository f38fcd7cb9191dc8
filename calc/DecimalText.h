#pragma once

#include "platform/rtl/Strings.h"

#include <QStringView>
#include <QtGlobal>

#include <iterator>

namespace carecalc {

// The decimal text of an integer exactly as QString::number writes it ("-12"), held in the
// object: the calculation compares item codes with the texts of a line's lists many times
// per line, without a text allocated for each comparison.
class DecimalText {
public:
    explicit DecimalText(qint64 value)
    {
        // The magnitude in unsigned arithmetic: the most negative value has no positive twin.
        quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
        do {
            m_text[--m_first] = char16_t(u'0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
        if (value < 0)
            m_text[--m_first] = u'-';
    }

    QStringView view() const { return QStringView(m_text + m_first, std::end(m_text)); }
    operator QStringView() const { return view(); }

private:
    char16_t m_text[20] = {};  // a sign and the 19 digits of the largest magnitude
    int m_first = 20;
};

// The integer of a text as rtl::toIntDef reads it (the default for a text that is no
// number). The calculation reads clock parts, code digits and day counts of one to four
// ASCII digits many times per line: those are read here directly, any other text by
// rtl::toIntDef.
inline int integerOfText(QStringView text, int defaultValue)
{
    if (text.size() >= 1 && text.size() <= 4) {
        int value = 0;
        bool digits = true;
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            digits = digits && u >= u'0' && u <= u'9';
            value = value * 10 + int(u - u'0');
        }
        if (digits)
            return value;
    }
    return rtl::toIntDef(text, defaultValue);
}

} // namespace carecalc
