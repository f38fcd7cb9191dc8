/*
 * Builds numbered sample recipients and lays them out as a tabular list report. The constructor
 * takes over the rows and connects a data source whose callback records the current index. The
 * detail band's text callbacks then read that row through current(), so the index has to be set
 * before they run. Band heights and the rows-per-page figure come from the same constants.
 */
#include "SampleListReport.h"

#include <cmath>

namespace report::testing {

// count must not be negative, since it is cast to an unsigned size for reserve, and perOffice must
// not be zero, since it is a divisor. A count of 0 gives an empty list.
std::vector<SampleRecipient> sampleRecipients(int count, int perOffice)
{
    static const QStringList familyNames = {
        QStringLiteral("山田"), QStringLiteral("佐藤"), QStringLiteral("鈴木"), QStringLiteral("髙橋"),
        QStringLiteral("渡邊"), QStringLiteral("伊藤"), QStringLiteral("中村"), QStringLiteral("小林")};
    static const QStringList givenNames = {
        QStringLiteral("太郎"), QStringLiteral("花子"), QStringLiteral("一郎"), QStringLiteral("幸子"),
        QStringLiteral("健太"), QStringLiteral("美咲"), QStringLiteral("翔"), QStringLiteral("愛")};
    std::vector<SampleRecipient> recipients;
    recipients.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // The family name changes on each row and the given name every eight rows, so names repeat
        // after 64 rows while codes stay unique. For i = 9 the code is 000010 and both name
        // indexes are 1; with perOffice 50, i = 50 starts office 2.
        recipients.push_back({QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0')),
                              familyNames[i % familyNames.size()] + QStringLiteral("　")
                                  + givenNames[(i / familyNames.size()) % givenNames.size()],
                              QStringLiteral("第%1事業所").arg(i / perOffice + 1)});
    }
    return recipients;
}

// The size is read from m_recipients, as the parameter has been moved from by then; this relies on
// m_recipients being declared before m_source. The callbacks capture this, so the object must stay
// at its address while the report is in use.
SampleListReport::SampleListReport(std::vector<SampleRecipient> recipients)
    : m_recipients(std::move(recipients))
    , m_source(static_cast<int>(m_recipients.size()), [this](int index) { m_current = index; })
    , m_report(QString::fromUtf8(kTitle))
{
    m_report.setDataSource(&m_source);

    QFont titleFont(QStringLiteral("IPAPMincho"));
    titleFont.setPointSizeF(14);
    QFont smallFont(QStringLiteral("IPAPMincho"));
    smallFont.setPointSizeF(9);
    Band& header = m_report.addBand(BandKind::PageHeader, QStringLiteral("qrbHeader"), kHeaderHeight);
    header.add<Label>(QStringLiteral("qrlReportTitle"), QRectF(0, 0, 190, 8), QString::fromUtf8(kTitle), titleFont)
        .setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // Ends at 140 + 50 = 190, the full width of the title and rules.
    header.add<DataText>(QStringLiteral("qrlPage"), QRectF(140, 9, 50, 5), pageOfPagesText, smallFont)
        .setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    header.add<Label>(QStringLiteral("qrlCodeCaption"), QRectF(0, 18, 25, 6), QStringLiteral("利用者コード"));
    header.add<Label>(QStringLiteral("qrlNameCaption"), QRectF(30, 18, 60, 6), QStringLiteral("氏名"));
    header.add<Label>(QStringLiteral("qrlOfficeCaption"), QRectF(100, 18, 60, 6), QStringLiteral("事業所"));
    header.add<Line>(QStringLiteral("qrsHeaderRule"), QRectF(0, 24.5, 190, 0), Line::Direction::Horizontal);

    Band& detail = m_report.addBand(BandKind::Detail, QStringLiteral("qrbDetail"), kDetailHeight);
    // The callback fetches the text when it is called, so one detail band serves every recipient.
    detail.add<DataText>(QStringLiteral("qrdCode"), QRectF(0, 0, 25, kDetailHeight),
                         [this](const PrintContext&) { return current().code; });
    detail.add<DataText>(QStringLiteral("qrdName"), QRectF(30, 0, 60, kDetailHeight),
                         [this](const PrintContext&) { return current().name; });
    detail.add<DataText>(QStringLiteral("qrdOffice"), QRectF(100, 0, 60, kDetailHeight),
                         [this](const PrintContext&) { return current().office; });
    // Drawn on the band's bottom edge, so it separates a row from the next.
    detail.add<Line>(QStringLiteral("qrsRowRule"), QRectF(0, kDetailHeight, 190, 0), Line::Direction::Horizontal)
        .setPen({0.1, Qt::gray, Qt::SolidLine});

    QFont footerFont(QStringLiteral("IPAPMincho"));
    footerFont.setPointSizeF(8);
    footerFont.setItalic(true);
    Band& footer = m_report.addBand(BandKind::PageFooter, QStringLiteral("qrbFooter"), kFooterHeight);
    footer.add<Line>(QStringLiteral("qrsFooterRule"), QRectF(0, 1, 190, 0), Line::Direction::Horizontal);
    footer.add<Label>(QStringLiteral("qrlSystemName"), QRectF(90, 3, 100, 6), QString::fromUtf8(kSystemName), footerFont)
        .setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

int SampleListReport::rowsPerPage()
{
    // Page height less both margins and the two fixed bands: 297 - 20 - 25 - 10 = 242.
    const qreal body = 297.0 - 20.0 - kHeaderHeight - kFooterHeight;
    // 242 / 6 is 40.33, giving 40 full rows. The small addition keeps an exact fit from losing a
    // row to floating-point rounding.
    return static_cast<int>(std::floor(body / kDetailHeight + 1e-9));
}

} // namespace report::testing
