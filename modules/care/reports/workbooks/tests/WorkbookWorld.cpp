/*
 * Sets up the database for the workbook tests, drives a report from template to saved file and
 * reads the result back. SetUp adds the blood-pressure item to the care-list data, and the add and
 * print helpers store what a test needs. write then fills a copy of the template and gives the
 * path that read, fontSize, rowHeight and shapeShown take. Cell texts come from the sheets as
 * LibreOffice reads them, while sizes and visibility come straight from the XML parts inside the
 * file.
 */
#include "modules/care/reports/workbooks/tests/WorkbookWorld.h"

#include "plans/monthlyplans/ZBRiyoRireki.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/forms/reports/ZXExcelRep.h"
#include "framework/system/recipient/ZXReportDispEnv.h"

#include "platform/office/CellReference.h"
#include "platform/office/TemplateWorkbook.h"
#include "platform/office/tests/LibreOffice.h"
#include "platform/testing/ScratchFolder.h"

#include <QDate>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace caretest {

namespace {

QString templateFolder()
{
    return QStringLiteral(TESSIVANE_SOURCE_TREE) + QStringLiteral("/resources/templates/ケア記録");
}

// Namespace processing is off, so tags are matched with their prefix as written, such as
// xdr:cNvPr. A part that does not parse leaves an empty document, in which the lookups find no
// elements.
QDomDocument partXml(const QString& APath, const QString& APart)
{
    QDomDocument doc;
    doc.setContent(office::testing::zipEntry(APath, APart), false);
    return doc;
}

// Copies the node list into a vector so that callers can use a range-based for; the elements keep
// their document order.
std::vector<QDomElement> elements(const QDomDocument& ADoc, const QString& ATag)
{
    std::vector<QDomElement> found;
    const QDomNodeList nodes = ADoc.elementsByTagName(ATag);
    for (int index = 0; index < nodes.size(); ++index)
        found.push_back(nodes.at(index).toElement());
    return found;
}

} // namespace

void WorkbookWorld::SetUp()
{
    CareListWorld::SetUp();
    // A skip in the base SetUp only returns from that function, so this one has to stop by itself
    // before it touches the database.
    if (IsSkipped())
        return;
    // 血圧: two numbers, red (0x0000FF as a colour value), values 40 to 200 in steps of 20.
    host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, 汎用項目名, コンポーネントID, 記録数区分, "
                            "区切り文字区分, グラフ範囲指定区分, グラフ範囲上, グラフ範囲下, グラフ色, グラフ刻み区分, グラフ刻み値) "
                            "values (4, '血圧', 3, 2, 3, '2', 200, 40, 255, '2', 20)"));
    host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 順位) "
                            "values (1, 1, 4, 4, '血圧', 4)"));
    // 体温 drawn in blue (0xFF0000 as a colour value).
    host.run(QStringLiteral("update GROUPWARE.MK汎用項目 set グラフ色 = 16711680 where 汎用項目ID = 2"));
}

void WorkbookWorld::printItems(const std::vector<PrintItem>& AItems, bool AWithoutDiseases)
{
    TZXReportDispEnv env;
    // The three numbers must match the report entry the tests print with: group 1, project 1,
    // report 5.
    env.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    env.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
    env.ZXOpenKey()->ZXUnyoReportID()->SetNumber(5);
    env.NotDisopSippeiInfo()->SetValue(AWithoutDiseases);
    for (const PrintItem& item : AItems) {
        auto* print = static_cast<TZXCareKirokuPrintKomoku*>(env.CareKirokuPrintKomokuList()->ZXAdd());
        print->KomokuID()->SetNumber(item.item);
        print->SyukeiJyoken()->SetNumber(item.mode);
        // The two display switches are stored as 2 for on and 1 for off.
        print->GraphDispKbn()->SetNumber(item.graph ? 2 : 1);
        print->TimeDispKbn()->SetNumber(item.timeShown ? 2 : 1);
    }
    host.database().startTransaction();
    // ASSERT_TRUE leaves the function when the save fails, so the commit is reached only after a
    // good save.
    ASSERT_TRUE(env.SaveToDB());
    host.database().commit();
}

std::unique_ptr<TZBRiyoRirekiView> WorkbookWorld::screenResidents(rtl::TDateTime day, int report,
                                                                  std::initializer_list<ScreenLine> lines) const
{
    auto view = screenView(day, report);
    for (const ScreenLine& entry : lines) {
        auto* line = static_cast<TZBRiyoRireki*>(view->RiyoRirekiList()->ZXAdd());
        TZXRiyosyaID& id = *line->ZXOpenKey()->ZXRiyosyaID();
        id.SetRiyosyaID(QString::fromUtf8(entry.id));
        id.SetRiyosyaName(QString::fromUtf8(entry.name));
        id.SetRiyosyaKanaName(QString::fromUtf8(entry.kana));
        // A resident without a room group keeps the field untouched rather than getting the number
        // 0.
        if (entry.roomGroup != 0)
            line->RoomGroupID()->SetNumber(entry.roomGroup);
    }
    return view;
}

// Stores the pair under item 4, the two-number item SetUp adds. The date text must match the
// TO_DATE mask, and the resident is padded with stars to 15 characters, so "1" becomes 1 and 14
// stars. Each arg call fills the lowest marker left, so the calls must keep the order of the
// markers.
void WorkbookWorld::addTwoValues(int id, rtl::TDateTime day, const QString& resident, int time, int first, int second)
{
    host.run(QStringLiteral("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, "
                            "ケア記録項目ID, 記録時間, 記録数区分, 記録値NUM, 記録値NUM2) "
                            "values (1, 1, 7, TO_DATE('%1', 'YYYY/MM/DD'), %2, '%3', 4, %4, 2, %5, %6)")
                 .arg(rtl::toQDate(day).toString(QStringLiteral("yyyy/MM/dd")))
                 .arg(id)
                 .arg(resident.leftJustified(15, QLatin1Char('*')))
                 .arg(time)
                 .arg(first)
                 .arg(second));
}

void WorkbookWorld::addDisease(const QString& resident, int seq, const QString& name, bool cured)
{
    // Marker %2 stands twice, so seq is both the sequence number and the sort order. The name and
    // the cured flag go in with one call, so a percent sign in the name is not taken for a marker.
    host.run(QStringLiteral("insert into BASIC.利用者疾病状況 (ＩＤ番号, ＳＥＱＮＯ, 傷病名, 治癒有無, 順位) "
                            "values ('%1', %2, '%3', '%4', %2)")
                 .arg(resident.leftJustified(15, QLatin1Char('*')))
                 .arg(seq)
                 .arg(name, cured ? QStringLiteral("2") : QStringLiteral("1")));
}

// Works on a copy in the test's own folder, so the template in the source tree stays unchanged.
// The checks are EXPECT and ADD_FAILURE because the fatal ASSERT forms cannot be used in a
// function that returns a value.
QString WorkbookWorld::write(TExcelRep& ARep, const QString& ATemplate, TObject& ATarget)
{
    const QString copy = QDir(work.path()).filePath(ATemplate);
    // QFile::copy does not overwrite, so a copy left by an earlier write in the same test has to
    // go first.
    QFile::remove(copy);
    EXPECT_TRUE(QFile::copy(QDir(templateFolder()).filePath(ATemplate), copy));
    ARep.Quiet = true;
    ARep.TemplateOpen(copy, work.path(), &ATarget);
    if (ARep.WorkBook() == nullptr) {
        ADD_FAILURE() << "no workbook from " << copy.toStdString();
        return {};
    }
    // The counter gives each workbook of the process its own name (filled1.xlsx, filled2.xlsx), so
    // a test can write twice and still read the first file.
    static int written = 0;
    const QString path = QDir(work.path()).filePath(QStringLiteral("filled%1.xlsx").arg(++written));
    EXPECT_TRUE(ARep.ExcelSaveAs(path));
    return path;
}

void WorkbookWorld::keepForLooking(const QString& APath, const QString& AName)
{
    const QString folder = tessivane::testing::scratchPath(QStringLiteral("shots/wb71"));
    QDir().mkpath(folder);
    // Removed first because QFile::copy refuses an existing target.
    QFile::remove(QDir(folder).filePath(AName));
    QFile::copy(APath, QDir(folder).filePath(AName));
}

QMap<QString, Sheet> WorkbookWorld::read(const QString& APath)
{
    return office::testing::sheetsAsRead(APath);
}

QString WorkbookWorld::at(const Sheet& ASheet, int ARow, int AColumn)
{
    // The column is checked against the length of its own row, so rows of different lengths are
    // fine.
    if (ARow < 1 || ARow > ASheet.size() || AColumn < 1 || AColumn > ASheet[ARow - 1].size())
        return {};
    return ASheet[ARow - 1][AColumn - 1];
}

QString WorkbookWorld::at(const Sheet& ASheet, const char* AA1)
{
    const auto cell = office::parseCellAddress(QString::fromLatin1(AA1));
    // The parsed address counts from 0, so "C5" is row 4 and column 2 and is read as at(sheet, 5,
    // 3). An address that does not parse gives an empty string, just as an empty cell does.
    return cell ? at(ASheet, cell->row + 1, cell->column + 1) : QString();
}

// Follows the style chain of the file: the cell's s attribute picks an xf in cellXfs, its fontId
// picks a font, and that font's sz holds the size. Gives nullopt when the sheet has no such cell.
std::optional<double> WorkbookWorld::fontSize(const QString& APath, const QString& AA1)
{
    const QDomDocument sheet = partXml(APath, QStringLiteral("xl/worksheets/sheet1.xml"));
    const QDomDocument styles = partXml(APath, QStringLiteral("xl/styles.xml"));
    for (const QDomElement& cell : elements(sheet, QStringLiteral("c"))) {
        if (cell.attribute(QStringLiteral("r")) != AA1)
            continue;
        // A cell without the attribute gives 0, which is the default style.
        const int xf = cell.attribute(QStringLiteral("s")).toInt();
        // The xf elements are counted inside cellXfs only, because cellStyleXfs holds elements of
        // the same name and would shift the index. The fonts are narrowed in the same way.
        const QDomElement cellXfs = styles.elementsByTagName(QStringLiteral("cellXfs")).at(0).toElement();
        const QDomElement style = cellXfs.elementsByTagName(QStringLiteral("xf")).at(xf).toElement();
        const QDomElement fonts = styles.elementsByTagName(QStringLiteral("fonts")).at(0).toElement();
        const QDomElement font = fonts.elementsByTagName(QStringLiteral("font")).at(style.attribute(QStringLiteral("fontId")).toInt()).toElement();
        return font.firstChildElement(QStringLiteral("sz")).attribute(QStringLiteral("val")).toDouble();
    }
    return std::nullopt;
}

// Gives nullopt both for a row that is not in the sheet and for one that states no height of its
// own.
std::optional<double> WorkbookWorld::rowHeight(const QString& APath, int ARow)
{
    const QDomDocument sheet = partXml(APath, QStringLiteral("xl/worksheets/sheet1.xml"));
    for (const QDomElement& row : elements(sheet, QStringLiteral("row")))
        if (row.attribute(QStringLiteral("r")).toInt() == ARow && row.hasAttribute(QStringLiteral("ht")))
            return row.attribute(QStringLiteral("ht")).toDouble();
    return std::nullopt;
}

std::optional<bool> WorkbookWorld::shapeShown(const QString& APath, const QString& AName)
{
    const QDomDocument drawing = partXml(APath, QStringLiteral("xl/drawings/drawing1.xml"));
    for (const QDomElement& properties : elements(drawing, QStringLiteral("xdr:cNvPr")))
        if (properties.attribute(QStringLiteral("name")) == AName)
            return properties.attribute(QStringLiteral("hidden")) != QLatin1String("1");
    return std::nullopt;
}

} // namespace caretest
