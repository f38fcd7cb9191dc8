/*
 * Keeps a label's last non-blank text and measures the printed height of a memo's wrapped text,
 * which both TextSetHeight variants pass through measure with their own margin.
 */
#include "framework/forms/controls/ZXReportControls.h"

#include "platform/report/TextMetrics.h"

namespace {

// The text without spaces and control characters at either end.
QString trimmedOfControls(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= 32)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 32)
        --last;
    return text.mid(first, last - first);
}

} // namespace

void TZXLabelR::SetZXText(const QString& value)
{
    setText(value);
    const QString trimmed = trimmedOfControls(value);
    if (!trimmed.isEmpty())
        m_preText = trimmed;
}

QStringList TZXMemoR::Lines() const
{
    // Splitting an empty string would give one empty line instead of none.
    if (text().isEmpty())
        return {};
    QString normalized = text();
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return normalized.split(u'\n');
}

qreal TZXMemoR::measure(const report::TextMetrics& metrics, const QString& value, qreal margin, qreal& MaxHeight)
{
    MemoClear();
    SetMemoText(value);
    const QStringList lines = metrics.wrap(font(), text(), rect().width());
    const qreal result = lines.size() * metrics.lineHeight(font()) + margin;
    // Only ever raised, so the caller sets the starting value and passes the same variable through
    // each memo of a band.
    if (result > MaxHeight)
        MaxHeight = result;
    if (m_autoHeight) {
        QRectF sized = rect();
        sized.setHeight(result);
        setRect(sized);
    }
    return result;
}

qreal TZXMemoR::TextSetHeight(const report::TextMetrics& metrics, const QString& value, qreal& MaxHeight)
{
    // With the top at 2 and three lines of 5 the result is 3 * 5 + 2 * 2 = 19. Resizing leaves the
    // top alone, so measuring again gives the same margin.
    return measure(metrics, value, 2 * rect().top(), MaxHeight);
}

qreal TZXMemoR::TextSetHeightNoMargin(const report::TextMetrics& metrics, const QString& value, qreal& MaxHeight)
{
    return measure(metrics, value, 0, MaxHeight);
}
