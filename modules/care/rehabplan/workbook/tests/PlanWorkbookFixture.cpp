/*
 * Gives each test a database with master rows, a home folder of its own and, on request, an
 * install folder with the templates. SetUp points TESSIVANE_HOME at a temporary folder and fills
 * the tables; TearDown puts the variable back. Plan builds an unsaved plan in memory and Save
 * stores it. The reading helpers go by the finished workbook file alone, so they check what was
 * written and not what the writer holds in memory.
 */
#include "modules/care/rehabplan/workbook/tests/PlanWorkbookFixture.h"

#include "modules/care/rehabplan/workbook/RihaPlanCells.h"

#include "framework/core/FuncParam.h"
#include "framework/core/ZXOpenKey.h"
#include "platform/office/TemplateWorkbook.h"
#include "platform/office/tests/LibreOffice.h"
#include "platform/testing/EngineDatabases.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace rihatest {

// The same ten-digit texts are spelled out in the inserts of SetUp; a change here needs the same
// change there, or plans point at recipients that don't exist.
const QString kFirst = QStringLiteral("0000000041");
const QString kSecond = QStringLiteral("0000000042");

namespace {

constexpr int kGroup = 1;
constexpr int kProject = 2;
constexpr int kTask = 3;

// Used both for the source tree and for the install folder, so the copies lie in a folder of the
// same name as the shipped templates.
const QString kFolder = QStringLiteral("日常業務支援");

} // namespace

QString ShippedTemplate(const QString& ALayout)
{
    const QString name = ALayout == QLatin1String("2") ? QStringLiteral("リハビリテーション計画書_H3004.zxt")
                                                       : QStringLiteral("リハビリテーション計画書（アセスメント）.zxt");
    return QStringLiteral(TESSIVANE_SOURCE_TREE "/resources/templates/") + kFolder + u'/' + name;
}

void PlanWorkbookFixture::SetUp()
{
    HostOnEngine::SetUp();
    if (IsSkipped())
        return;
    // qgetenv returns an empty array both for an unset variable and for an empty one, so the flag
    // is kept beside the value to restore either state exactly.
    FHadHome = qEnvironmentVariableIsSet("TESSIVANE_HOME");
    FPreviousHome = qgetenv("TESSIVANE_HOME");
    qputenv("TESSIVANE_HOME", FHome.path().toLocal8Bit());
    // The schemas come before the inserts below, which write into BASIC tables.
    for (const char* schema : {"BASIC", "GROUPWARE", "DAY"})
        host.loadSchema(QString::fromLatin1(schema));
    host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 性別, 生年月日) values "
                            "('0000000041', '山田', '花子', '2', to_date('1940/05/06', 'yyyy/mm/dd'))"));
    // This recipient gets no birth date, unlike the first one.
    host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 性別) values "
                            "('0000000042', '佐藤', '一郎', '1')"));
    // The code type and the code row belong together through '0010'; code '23' is the one
    // kCareLevel names.
    host.run(QStringLiteral("insert into BASIC.M各種コード種別 (コード種別, コード種別名称) values ('0010', '要介護状態区分')"));
    host.run(QStringLiteral("insert into BASIC.M各種コード (サービス機関ＣＤ, コード種別, コード, コード名称, 順位) "
                            "values (9999, '0010', '23', '要介護３', 1)"));
    host.run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所番号, 事業所名, 他自区分) "
                            "values (31, '2712345678', 'リハビリ通所', '1')"));
}

void PlanWorkbookFixture::TearDown()
{
    if (FHadHome)
        qputenv("TESSIVANE_HOME", FPreviousHome);
    else
        qunsetenv("TESSIVANE_HOME");
    HostOnEngine::TearDown();
}

// Points the host context at the install folder as well as copying, so it has to run before the
// output that looks for a template there. Returns the folder's path.
QString PlanWorkbookFixture::InstallTemplates()
{
    const QDir install(FInstall.path());
    install.mkpath(kFolder);
    for (const char* layout : {"1", "2"}) {
        const QString source = ShippedTemplate(QString::fromLatin1(layout));
        QFile::copy(source, install.filePath(kFolder + u'/' + QFileInfo(source).fileName()));
    }
    // The module's file lies in the program folder's modules/, the templates below the
    // program folder itself.
    host.context().stProgramDir = install.path() + u'/';
    // Only the path is set; no such file is created.
    host.context().stModulePath = install.filePath(QStringLiteral("modules/rehabplan.so"));
    return install.path();
}

// Two maps taken before and after an output are equal only if no file was added, removed, resized
// or given a new write time. Hidden files count too, so a leftover lock file would show.
QMap<QString, QString> PlanWorkbookFixture::InstallTree() const
{
    QMap<QString, QString> files;
    QDirIterator it(FInstall.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        files.insert(file.filePath(),
                     QString::number(file.size()) + u' ' + file.lastModified().toString(Qt::ISODateWithMs));
    }
    return files;
}

// Two plans of one recipient need different event IDs to be told apart by key; the group, project
// and task are the same for every plan made here.
std::unique_ptr<TZBRihaKeikakuAssess> PlanWorkbookFixture::Plan(const QString& ALayout, const QString& ARecipient,
                                                               int AEventID, rtl::TDateTime AEventDate)
{
    auto plan = std::make_unique<TZBRihaKeikakuAssess>();
    TZXOpenKey& key = *plan->ZXOpenKey();
    key.ZXUnyoGroupID()->SetNumber(kGroup);
    key.ZXUnyoProjectID()->SetNumber(kProject);
    key.ZXUnyoGyomuID()->SetNumber(kTask);
    key.ZXSubjectID()->SetNumber(skRecipient);
    key.ZXRiyosyaID()->SetText(ARecipient);
    // The name is set by hand to match the master row; any ID other than kFirst gets the second
    // recipient's name.
    key.ZXRiyosyaID()->SetRiyosyaName(ARecipient == kFirst ? QStringLiteral("山田 花子") : QStringLiteral("佐藤 一郎"));
    key.ZXUserID()->SetNumber(9);
    key.ZXEventDate()->SetDate(AEventDate);
    key.ZXEventID()->SetNumber(AEventID);
    plan->SakuseiDate->SetDate(AEventDate);
    plan->SyosikiKbn->SetText(ALayout);
    // The lists are built last, when the key, dates and layout are already in place.
    plan->SetAccessList();
    return plan;
}

// A failed save that left a message also fails the test with that text; the result is still
// returned, so callers assert on it themselves.
bool PlanWorkbookFixture::Save(TZBRihaKeikakuAssess& APlan)
{
    const bool saved = db::testing::inTransaction(host.database(), [&] { return APlan.SaveToDB(); });
    if (!saved && !host.messages().messages().empty())
        ADD_FAILURE() << host.messages().lastMessage().text.toStdString();
    return saved;
}

// The defined names come from the workbook's own reader and the texts from LibreOffice, joined by
// sheet name and cell position. A workbook that can't be opened fails the test and gives an empty
// map.
QMap<QString, QString> PlanWorkbookFixture::NamedCells(const QString& AWorkbook)
{
    QMap<QString, QString> values;
    QString error;
    const auto book = office::TemplateWorkbook::open(AWorkbook, error);
    if (!book) {
        ADD_FAILURE() << error.toStdString();
        return values;
    }
    const auto sheets = office::testing::sheetsAsRead(AWorkbook);
    for (const QString& name : book->definedNames()) {
        if (!name.startsWith(TRihaPlanCells::Prefix()))
            continue;
        const auto named = book->namedRange(name);
        if (!named)
            continue;
        const QList<QStringList> rows = sheets.value(book->sheet(named->sheet).name());
        // A name over several cells is read at its first cell.
        const office::CellAddress cell = named->range.first;
        // The rows read may end before the named cell. The name then still gets an entry with
        // empty text, which keeps a blank cell apart from a name that is absent.
        const QString text = cell.row < rows.size() && cell.column < rows[cell.row].size()
                                 ? rows[cell.row][cell.column]
                                 : QString();
        values.insert(name.mid(TRihaPlanCells::Prefix().size()), text);
    }
    return values;
}

QString PlanWorkbookFixture::AllCells(const QString& AWorkbook)
{
    QStringList cells;
    const auto sheets = office::testing::sheetsAsRead(AWorkbook);
    for (const auto& rows : sheets)
        for (const QStringList& row : rows)
            for (const QString& cell : row)
                if (!cell.isEmpty())
                    cells << cell;
    // The line break keeps the texts of two neighbouring cells from running together into a false
    // match.
    return cells.join(u'\n');
}

} // namespace rihatest
