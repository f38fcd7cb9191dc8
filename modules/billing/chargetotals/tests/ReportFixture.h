#pragma once

// The module's reports run through the module's printer object on the fixture
// month, into PDF files read back with pdftotext.

#include "modules/billing/chargetotals/RiyoryokinSyukei.h"
#include "modules/billing/chargetotals/tests/ChargeWorld.h"

#include "framework/core/tests/HostEngineTest.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/forms/reports/ZXReportSet.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace chargetest {

class ReportFixture : public zxtest::HostOnEngine {
protected:
    explicit ReportFixture(db::EngineKind AEngine) : HostOnEngine(AEngine) {}

    void SetUp() override;

    // The data object on the group's month and service, as the menu screen sets
    // it up for the aggregate table (basis "1", no split, kana order).
    std::unique_ptr<TZURiyoryokinSyukei> makeData() const;

    // Prints the report form of the class for the data into a PDF file and
    // gives the texts of its pages (pdftotext -layout); empty when nothing
    // was printed.
    QStringList printPages(const QMetaObject& AForm, TZURiyoryokinSyukei& AData);
    // The CSV lines of a preparing run.
    QStringList csvLines(const QMetaObject& AForm, TZURiyoryokinSyukei& AData);

    // The page texts of a PDF file.
    static QStringList pdfPages(const QString& APath);
    // Lines of a page text that hold the words, in order.
    static int countLines(const QString& APage, const QString& AText);

    std::unique_ptr<ChargeWorld> world;
    TZXQtReportDialogs dialogs;
    std::unique_ptr<TZXReportRunner> runner;
    TZXPrinter printer;
    QTemporaryDir folder;
    int printed = 0;
};

} // namespace chargetest
