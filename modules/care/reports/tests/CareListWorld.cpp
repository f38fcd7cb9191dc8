/*
 * Fills a test database with the master rows the care lists need, prints a form into a PDF file
 * and turns that file back into words with positions. SetUp has to run first, since the helpers
 * that add residents, stays, rooms and records build on its group, project and items. Tests then
 * call print, which sends the form through the shared printer and runner, and pick words from the
 * pages by pixel range. Stays and room stays draw their event numbers from one shared counter.
 */
#include "modules/care/reports/tests/CareListWorld.h"

#include "plans/monthlyplans/ZBRiyoRireki.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXOpenKey.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>

namespace caretest {

rtl::TDateTime ymd(int year, int month, int day)
{
    return rtl::fromQDate(QDate(year, month, day));
}

// At 96 pixels to the inch a pixel is 0.75 points, and the 10 mm margin adds 28.35: pixel 0 lies
// at 28.35 points, pixel 39 at 57.60.
double pointsOfPixel(int APixel)
{
    return (10.0 + APixel * 25.4 / 96.0) * 72.0 / 25.4;
}

void CareListWorld::SetUp()
{
    HostOnEngine::SetUp();
    // A skip in the base SetUp returns only from that function, so it is asked for here before the
    // database is used.
    if (IsSkipped())
        return;
    host.loadSchema(QStringLiteral("BASIC"));
    host.loadSchema(QStringLiteral("GROUPWARE"));
    host.run(QStringLiteral("insert into GROUPWARE.UG運用グループ (運用グループID, 運用グループ名, 運用グループ略名, 順番) "
                            "values (1, '本館', '本', 1)"));
    host.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業名, 運用事業略名, 運用種別ID, 順番) "
                            "values (1, 1, '特養さくら', '特', 3, 1)"));
    // With '1' in 居室情報有無 the matrix lists number their residents; useRooms sets it to '2' to get
    // the rooms instead.
    host.run(QStringLiteral("insert into GROUPWARE.UT運用種別 (運用種別ID, 運用種別名, 居室情報有無, 順番) "
                            "values (3, '特養', '1', 1)"));
    host.run(QStringLiteral("insert into GROUPWARE.UTレポート (運用種別ID, レポートID, レポート名) values (3, 5, 'ケア記録一覧')"));
    host.run(QStringLiteral("insert into GROUPWARE.UG運用レポート (運用グループID, 運用事業ID, 運用レポートID, 運用レポート名, "
                            "レポートID, 順番) values (1, 1, 5, 'ケア記録（個人）', 5, 1)"));
    host.run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名, 名前) values (7, 'kaigo', '介護一郎')"));
    host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ, 性別) "
                            "values ('1**************', '山田', '太郎', 'ﾔﾏﾀﾞ', 'ﾀﾛｳ', '1')"));
    host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ, 性別) "
                            "values ('2**************', '鈴木', '花子', 'ｽｽﾞｷ', 'ﾊﾅｺ', '2')"));
    host.run(QStringLiteral("insert into BASIC.各種名称マスタ (区分, ＣＤ, 名称) values ('単位', '1', '℃')"));
    // The unit is SQL text put in without further quotes, hence "'1'" with its own; it refers to
    // the ℃ row inserted above.
    const struct {
        int id;
        const char* name;
        int component;
        const char* unit;
    } items[] = {{1, "食事", 1, "null"}, {2, "体温", 4, "'1'"}, {3, "排泄", 1, "null"}};
    for (const auto& item : items) {
        host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目 (汎用項目ID, 汎用項目名, コンポーネントID, 単位ID, 小数点桁数) "
                                "values (%1, '%2', %3, %4, 1)")
                     .arg(item.id)
                     .arg(QString::fromUtf8(item.name))
                     .arg(item.component)
                     .arg(QLatin1String(item.unit)));
        // One arg call fills every %1, so the ID serves as record item, general item and order: 体温
        // gives (1, 1, 2, 2, '体温', 2).
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, 順位) "
                                "values (1, 1, %1, %1, '%2', %1)")
                     .arg(item.id)
                     .arg(QString::fromUtf8(item.name)));
    }
    runner = std::make_unique<TZXReportRunner>(dialogs);
    runner->Install(printer);
}

// An empty note, text or number and a negative time become null, while time 0 is stored as 0. The
// number goes in unquoted and has to be a numeric literal such as 36.5. Callers choose the record
// ID themselves.
void CareListWorld::addRecord(int id, rtl::TDateTime day, const QString& resident, int item, int time,
                              const QString& note, const QString& text, const QString& number)
{
    const auto literal = [](const QString& value) {
        return value.isEmpty() ? QStringLiteral("null") : QStringLiteral("'%1'").arg(value);
    };
    host.run(QStringLiteral("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, "
                            "ケア記録項目ID, 記録時間, 特記事項, 記録値TEXT, 記録値NUM) "
                            "values (1, 1, 7, TO_DATE('%1', 'YYYY/MM/DD'), %2, '%3', %4, %5, %6, %7, %8)")
                 .arg(rtl::toQDate(day).toString(QStringLiteral("yyyy/MM/dd")))
                 .arg(id)
                 .arg(resident.leftJustified(15, QLatin1Char('*')))
                 .arg(item)
                 .arg(time < 0 ? QStringLiteral("null") : QString::number(time))
                 .arg(literal(note), literal(text), number.isEmpty() ? QStringLiteral("null") : number));
}

std::unique_ptr<TZXBasic> CareListWorld::target(int report) const
{
    auto data = std::make_unique<TZXBasic>();
    data->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    data->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
    data->ZXOpenKey()->ZXUnyoReportID()->SetNumber(report);
    return data;
}

std::unique_ptr<TZBRiyoRirekiView> CareListWorld::screenView(rtl::TDateTime day, int report) const
{
    auto view = std::make_unique<TZBRiyoRirekiView>();
    view->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
    view->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(1);
    view->ZXOpenKey()->ZXUnyoReportID()->SetNumber(report);
    view->CKijunDate()->SetDate(day);
    return view;
}

namespace {

// A complete SQL expression, to be inserted without quotes around it. An invalid date gives null,
// which is how a stay without an end is written.
QString sqlDate(const QDate& day)
{
    return day.isValid() ? QStringLiteral("TO_DATE('%1', 'YYYY/MM/DD')").arg(day.toString(QStringLiteral("yyyy/MM/dd")))
                         : QStringLiteral("null");
}

// Pads with * to the 15 characters under which SetUp stores its residents: "1" becomes 1 and
// fourteen asterisks. An ID already padded comes back unchanged.
QString residentID(const QString& resident)
{
    return resident.leftJustified(15, QLatin1Char('*'));
}

} // namespace

// The delete comes first so that a fixture resident's ID isn't inserted twice; for a new ID it
// removes nothing. Stays and records lie in other tables and remain.
void CareListWorld::addResident(const QString& resident, const QString& name, const QString& kana)
{
    host.run(QStringLiteral("delete from BASIC.要介護者マスタ where ＩＤ番号 = '%1'").arg(residentID(resident)));
    host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ, 性別) "
                            "values ('%1', '%2', ' ', '%3', ' ', '1')")
                 .arg(residentID(resident), name, kana));
}

// Writes three rows: the event, the movement tied to it by the same day and event number, and the
// usage history, which shares institution 9001 with the movement and alone carries the end date.
void CareListWorld::addStay(const QString& resident, const QDate& from, const QDate& to)
{
    // Counted together with addRoomStay, so a stay and a room move on the same day get different
    // event numbers.
    ++lastEvent;
    host.run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, "
                            "運用事業ID, 業務区分ID) values (1, %1, %2, '%3', 1, 1)")
                 .arg(sqlDate(from))
                 .arg(lastEvent)
                 .arg(residentID(resident)));
    host.run(QStringLiteral("insert into BASIC.RI異動 (運用ID, イベント日, イベントID, 開終サービス機関ID, 開終開始年月日) "
                            "values (1, %1, %2, 9001, %1)")
                 .arg(sqlDate(from))
                 .arg(lastEvent));
    host.run(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日) "
                            "values ('%1', 9001, %2, %3)")
                 .arg(residentID(resident), sqlDate(from), sqlDate(to)));
}

// Leaves the usage history alone, so a resident who is to count as staying needs addStay as well.
// The room is one of the IDs that useRooms inserts.
void CareListWorld::addRoomStay(const QString& resident, int room, const QDate& from, const QDate& to)
{
    ++lastEvent;
    host.run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, "
                            "運用事業ID, 業務区分ID) values (1, %1, %2, '%3', 1, 1)")
                 .arg(sqlDate(from))
                 .arg(lastEvent)
                 .arg(residentID(resident)));
    host.run(QStringLiteral("insert into BASIC.RI異動居室 (運用ID, イベント日, イベントID, 居室ID, 開始日, 終了日) "
                            "values (1, %1, %2, %3, %1, %4)")
                 .arg(sqlDate(from))
                 .arg(lastEvent)
                 .arg(room)
                 .arg(sqlDate(to)));
}

void CareListWorld::useRooms()
{
    host.run(QStringLiteral("update GROUPWARE.UT運用種別 set 居室情報有無 = '2' where 運用種別ID = 3"));
    host.run(QStringLiteral("insert into GROUPWARE.UG居室グループ (運用グループID, 運用事業ID, 居室グループID, 居室グループ名, "
                            "フロア数, 順番) values (1, 1, 1, '東', 1, 1)"));
    host.run(QStringLiteral("insert into GROUPWARE.UG居室グループ (運用グループID, 運用事業ID, 居室グループID, 居室グループ名, "
                            "フロア数, 順番) values (1, 1, 2, '西', 2, 2)"));
    // Room 12 has order 1 and room 11 order 2, so sorting by order gives another result than
    // sorting by ID or name.
    const struct {
        int id;
        const char* name;
        int group;
        int order;
    } rooms[] = {{11, "東101", 1, 2}, {12, "東102", 1, 1}, {21, "西201", 2, 3}};
    for (const auto& room : rooms)
        host.run(QStringLiteral("insert into GROUPWARE.UG居室情報 (運用グループID, 運用事業ID, 居室ID, 居室名, 居室グループID, 順番) "
                                "values (1, 1, %1, '%2', %3, %4)")
                     .arg(room.id)
                     .arg(QString::fromUtf8(room.name))
                     .arg(room.group)
                     .arg(room.order));
}

namespace {

// Runs pdftotext with its output on stdout and waits up to 30 seconds. If the tool gives no
// output, the result holds no pages.
std::vector<Page> readPages(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    process.waitForFinished(30000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<Page> pages;
    // The part before the first page tag is the document's head and is dropped; two pages make
    // three parts.
    for (const QString& pageText : html.split(QStringLiteral("<page "), Qt::SkipEmptyParts).mid(1)) {
        Page page;
        for (auto match = word.globalMatch(pageText); match.hasNext();) {
            const auto m = match.next();
            page.push_back({m.captured(5).replace(QStringLiteral("&amp;"), QStringLiteral("&")), m.captured(1).toDouble(),
                            m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble()});
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

} // namespace

std::vector<Page> CareListWorld::print(const QMetaObject& AForm, TZXBasic& ATarget, const QString& name)
{
    const QString path = folder.filePath(name + QStringLiteral(".pdf"));
    // A file left under this name would pass the check below as a fresh print, and a list that
    // prints nothing could not be told from one that does.
    QFile::remove(path);
    runner->Settings.OutputFileName = path;
    printer.RepPrint(&AForm, &ATarget);
    if (!QFile::exists(path))
        return {};
    return readPages(path);
}

// A word belongs to the range in which its left edge lies, however far it runs to the right. The
// left limit gives way by half a point, the right one is exclusive: pixels 39 to 125 take edges
// from 57.10 up to, but not including, 122.10 points.
QStringList CareListWorld::column(const Page& page, int fromPixel, int toPixel, double belowPoints)
{
    std::vector<const Word*> words;
    for (const Word& word : page)
        if (word.xMin >= pointsOfPixel(fromPixel) - 0.5 && word.xMin < pointsOfPixel(toPixel) && word.yMin > belowPoints)
            words.push_back(&word);
    // Stable, so words at the same height keep the order in which pdftotext gave them.
    std::stable_sort(words.begin(), words.end(), [](const Word* a, const Word* b) { return a->yMin < b->yMin; });
    QStringList texts;
    for (const Word* word : words)
        texts << word->text;
    return texts;
}

// Compares whole words: 利用者名 doesn't match 利用者名:, and a text with a blank matches nothing, as
// pdftotext splits there.
bool CareListWorld::has(const Page& page, const QString& text)
{
    return std::any_of(page.begin(), page.end(), [&](const Word& word) { return word.text == text; });
}

} // namespace caretest
