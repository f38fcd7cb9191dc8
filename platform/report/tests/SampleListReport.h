#pragma once

#include "platform/report/Report.h"

#include <QString>

#include <vector>

namespace report::testing {

// One row of the sample list.
struct SampleRecipient {
    QString code;
    QString name;
    QString office;
};

// The recipients of the sample list: codes 000001.., Japanese names, and an
// office that changes every `perOffice` recipients.
std::vector<SampleRecipient> sampleRecipients(int count, int perOffice = 50);

// A list report as the system's lists are built: a page header with the title,
// the column captions and "n / m 頁", one detail band per recipient, a page
// footer with the system name; A4 portrait, 10 mm margins.
class SampleListReport {
public:
    static constexpr qreal kHeaderHeight = 25;
    static constexpr qreal kDetailHeight = 6;
    static constexpr qreal kFooterHeight = 10;
    static constexpr const char* kTitle = "利用者一覧表";
    static constexpr const char* kSystemName = "Tessivane - 基本情報システム -";

    explicit SampleListReport(std::vector<SampleRecipient> recipients);

    Report& report() { return m_report; }
    Band& pageHeader() { return *m_report.pageHeader(); }
    Band& detail() { return *m_report.detail(); }
    Band& pageFooter() { return *m_report.pageFooter(); }
    const SampleRecipient& current() const { return m_recipients[static_cast<std::size_t>(m_current)]; }
    int currentIndex() const { return m_current; }

    // Detail rows on a page: what fits between the page header and footer.
    static int rowsPerPage();

private:
    std::vector<SampleRecipient> m_recipients;
    int m_current = -1;
    CallbackDataSource m_source;
    Report m_report;
};

} // namespace report::testing
