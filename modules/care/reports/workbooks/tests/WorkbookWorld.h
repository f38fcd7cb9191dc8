#pragma once

// The care-record workbooks written from our templates on a fresh database of each
// engine and read back with LibreOffice: the care-list world (group 1, project 1 with
// report entry 5, residents 1 山田 太郎 and 2 鈴木 花子, items 1 食事, 2 体温 (℃), 3 排泄)
// and item 4 血圧, a two-value number item drawn in red; 体温 is drawn in blue.

#include "modules/care/reports/tests/CareListWorld.h"

#include <QMap>

#include <initializer_list>
#include <memory>
#include <QTemporaryDir>

#include <optional>
#include <string>

class TExcelRep;

namespace caretest {

struct PrintItem {
    int item = 0;
    int mode = 1;
    bool graph = false;
    bool timeShown = false;
};

using Sheet = QList<QStringList>;

// A resident of the care-record screen: ID, name, reading and room group (0 for none).
struct ScreenLine {
    const char* id;
    const char* name;
    const char* kana;
    int roomGroup = 0;
};

class WorkbookWorld : public CareListWorld {
protected:
    explicit WorkbookWorld(db::EngineKind engine) : CareListWorld(engine) {}

    void SetUp() override;

    // The display environment of report entry 5.
    void printItems(const std::vector<PrintItem>& AItems, bool AWithoutDiseases = false);
    // The screen's usage-history view of the day and report with the residents.
    std::unique_ptr<TZBRiyoRirekiView> screenResidents(rtl::TDateTime day, int report,
                                                       std::initializer_list<ScreenLine> lines) const;
    // A blood-pressure record: the first (upper) and second (lower) value.
    void addTwoValues(int id, rtl::TDateTime day, const QString& resident, int time, int first, int second);
    void addDisease(const QString& resident, int seq, const QString& name, bool cured);

    // Fills the template of the name through the report for the target, saves the workbook
    // and gives its path; empty when nothing was written.
    QString write(TExcelRep& ARep, const QString& ATemplate, TObject& ATarget);

    // The workbook's sheets as LibreOffice reads them, by name.
    static QMap<QString, Sheet> read(const QString& APath);
    // A cell by its row and column (from 1), as read; empty outside.
    static QString at(const Sheet& ASheet, int ARow, int AColumn);
    // A cell by its A1 address.
    static QString at(const Sheet& ASheet, const char* AA1);
    // The font size and row height the saved workbook gives a cell and a row, read from
    // its parts.
    static std::optional<double> fontSize(const QString& APath, const QString& AA1);
    static std::optional<double> rowHeight(const QString& APath, int ARow);
    // The visibility of a drawing shape of the first sheet, read from its parts.
    static std::optional<bool> shapeShown(const QString& APath, const QString& AName);

    // A copy of the workbook under shots/wb71/ in the test process's own folder to look at.
    static void keepForLooking(const QString& APath, const QString& AName);

    QTemporaryDir work;
};

} // namespace caretest
