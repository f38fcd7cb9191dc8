#pragma once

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

} // namespace carecalc
