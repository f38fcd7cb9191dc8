#pragma once

// The plan workbook tests' surroundings on each engine: two recipients, the care-level
// codes and an office in the master tables, an installation home of the test's own (the
// user's template copies and output folder), an install folder holding the shipped
// templates, plans of either layout, and the workbook read back by LibreOffice through
// the template's defined names.

#include "modules/care/rehabplan/plan/ZBRihaKeikakuAssess.h"

#include "framework/core/tests/HostEngineTest.h"
#include "platform/rtl/DateTime.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace rihatest {

extern const QString kFirst;   // recipient 1, a woman born 1940-05-06
extern const QString kSecond;  // recipient 2, a man
constexpr int kOffice = 31;    // office code; its office number is "2712345678"
constexpr int kCareLevel = 23; // the code of "要介護３"

// The shipped template of the layout ("2" the newer, anything else the older).
QString ShippedTemplate(const QString& ALayout);

class PlanWorkbookFixture : public zxtest::HostOnEngine {
protected:
    explicit PlanWorkbookFixture(db::EngineKind engine) : HostOnEngine(engine) {}

    void SetUp() override;
    void TearDown() override;

    // The shipped templates copied into an install folder of their own; the context's
    // module path names a module file there.
    QString InstallTemplates();
    // What the install folder holds: each file with its size and last-write time.
    QMap<QString, QString> InstallTree() const;

    // A plan of the recipient in the layout, keyed by the event, with its lists built
    // and unsaved; its event date is its creation date.
    static std::unique_ptr<TZBRihaKeikakuAssess> Plan(const QString& ALayout, const QString& ARecipient = kFirst,
                                                      int AEventID = 1,
                                                      rtl::TDateTime AEventDate = rtl::encodeDate(2024, 4, 3));
    bool Save(TZBRihaKeikakuAssess& APlan);

    // Each defined name's key (the name without the common prefix) with the text
    // LibreOffice reads in its cell, over every sheet of the workbook.
    static QMap<QString, QString> NamedCells(const QString& AWorkbook);
    // Every cell text of every sheet, as LibreOffice reads them, joined by line breaks.
    static QString AllCells(const QString& AWorkbook);

    QTemporaryDir FHome;
    QTemporaryDir FInstall;
    QTemporaryDir FWork;

private:
    QByteArray FPreviousHome;
    bool FHadHome = false;
};

} // namespace rihatest
