#pragma once

// The care-record lists printed through the module's printer object into PDF files on a
// fresh database of each engine, and read back with pdftotext -bbox: operation group 1
// "本館" with project 1 "特養さくら" (its report entry 5 "ケア記録（個人）"), residents
// "1" 山田 太郎 and "2" 鈴木 花子, record items 1 食事 (a text), 2 体温 (a decimal, ℃)
// and 3 排泄 (a text), and the records a test adds.

#include "framework/core/tests/HostEngineTest.h"
#include "framework/forms/reports/ZXPrinter.h"
#include "framework/forms/reports/ZXReportRunner.h"
#include "framework/forms/reports/ZXReportSet.h"

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

class TZXBasic;

namespace caretest {

rtl::TDateTime ymd(int year, int month, int day);

// A word of a printed page, its box in points from the page's top left.
struct Word {
    QString text;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
};
using Page = std::vector<Word>;

// The left edge of a report pixel position on a page with 10 mm margins, in points.
double pointsOfPixel(int APixel);

class CareListWorld : public zxtest::HostOnEngine {
protected:
    explicit CareListWorld(db::EngineKind engine) : HostOnEngine(engine) {}

    void SetUp() override;

    // A care record of project 1 by user 7; time -1 for none; empty note and values
    // for none.
    void addRecord(int id, rtl::TDateTime day, const QString& resident, int item, int time, const QString& note,
                   const QString& text, const QString& number = QString());
    // The data object the lists take: its open key on group 1, project 1 and the report.
    std::unique_ptr<TZXBasic> target(int report = 5) const;

    // Prints the form of the class for the data object into a PDF file and gives its
    // pages; none when nothing was printed. The file is kept as name.pdf and its first
    // page as name.png under /tmp/shots/care61b/.
    std::vector<Page> print(const QMetaObject& AForm, TZXBasic& ATarget, const QString& name);

    // The words of a page within the columns' pixel range, top to bottom.
    static QStringList column(const Page& page, int fromPixel, int toPixel, double belowPoints = 0);
    // Whether the page holds a word with the text.
    static bool has(const Page& page, const QString& text);

    TZXQtReportDialogs dialogs;
    std::unique_ptr<TZXReportRunner> runner;
    TZXPrinter printer;
    QTemporaryDir folder;
};

} // namespace caretest
