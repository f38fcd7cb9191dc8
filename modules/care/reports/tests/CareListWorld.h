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

class TZBRiyoRirekiView;
class TZXBasic;
class QDate;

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
    // The care-record screen's usage-history view the matrix lists take: the same key, its
    // base day, no rows.
    std::unique_ptr<TZBRiyoRirekiView> screenView(rtl::TDateTime day, int report) const;

    // The resident in the master under the name and reading (in the family-name fields, so
    // that the list prints them as one word), replacing a resident of the fixture.
    void addResident(const QString& resident, const QString& name, const QString& kana);
    // A stay at the project from the first day to the last (an invalid date: no end), as
    // the usage history and the movement that opened it record it.
    void addStay(const QString& resident, const QDate& from, const QDate& to);
    // The resident's room from the first day to the last (invalid: no end).
    void addRoomStay(const QString& resident, int room, const QDate& from, const QDate& to);
    // The project's operation type keeps rooms: room groups 1 "東" and 2 "西" in that
    // order; rooms 11 "東101", 12 "東102" of group 1 and 21 "西201" of group 2, in the order
    // 12, 11, 21.
    void useRooms();

    // Prints the form of the class for the data object into a PDF file and gives its
    // pages; none when nothing was printed. The file is kept as name.pdf in the world's
    // folder.
    std::vector<Page> print(const QMetaObject& AForm, TZXBasic& ATarget, const QString& name);

    // The words of a page within the columns' pixel range, top to bottom.
    static QStringList column(const Page& page, int fromPixel, int toPixel, double belowPoints = 0);
    // Whether the page holds a word with the text.
    static bool has(const Page& page, const QString& text);

    int lastEvent = 0;
    TZXQtReportDialogs dialogs;
    std::unique_ptr<TZXReportRunner> runner;
    TZXPrinter printer;
    QTemporaryDir folder;
};

} // namespace caretest
