// The printers a print without asking finds by name: the directory installed for a scope in
// place of the system's, the one before it put back afterwards.

#include "platform/report/PrinterDirectory.h"
#include "platform/report/PrinterSelection.h"
#include "platform/testing/QtPrinters.h"

#include <QPrinter>

#include <gtest/gtest.h>

#include <utility>

using namespace report;

namespace {

// Printers of the test's own.
class ListedPrinters : public PrinterDirectory {
public:
    ListedPrinters(QStringList names, QString defaultName) : m_names(std::move(names)), m_default(std::move(defaultName)) {}

    QStringList names() const override { return m_names; }
    QString defaultName() const override { return m_default; }
    void select(QPrinter& printer, const QString& name) override { printer.setPrinterName(name); }

private:
    QStringList m_names;
    QString m_default;
};

TEST(PrinterDirectoryTest, TheDirectoryInstalledForAScopeGivesThePrintersAndIsPutBackAfterIt)
{
    EXPECT_NE(dynamic_cast<SystemPrinterDirectory*>(&printerDirectory()), nullptr);
    {
        ListedPrinters outer({QStringLiteral("A")}, QString());
        const ScopedPrinterDirectory outerScope(outer);
        {
            ListedPrinters inner({QStringLiteral("B")}, QString());
            const ScopedPrinterDirectory innerScope(inner);
            EXPECT_EQ(&printerDirectory(), &inner);
            EXPECT_EQ(availablePrinterNames(), QStringList{QStringLiteral("B")});
        }
        EXPECT_EQ(&printerDirectory(), &outer);
        EXPECT_EQ(availablePrinterNames(), QStringList{QStringLiteral("A")});
    }
    EXPECT_NE(dynamic_cast<SystemPrinterDirectory*>(&printerDirectory()), nullptr);
}

} // namespace
