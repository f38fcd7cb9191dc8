// The insured-person lists of the five layouts, the basic remarks list and the social-welfare
// reduction list printed from a stored claim month on both engines and read back from the
// PDF: every statement's line with its cells on the page it must fall on, the groups'
// subtotal lines and the total, the pages the line limits make; the marks, the coded cells
// and the stacked cells from the page model; the filters; the empty list.

#include "DocumentTestSupport.h"
#include "ExpectedLines.h"
#include "InsuredListMonth.h"
#include "ListReading.h"

#include "calc/FeeRevisionDates.h"
#include "modules/claims/claimlists/RKR00930.h"
#include "modules/claims/claimlists/ReportOffer.h"
#include "modules/claims/claimlists/RKR00940.h"
#include "modules/claims/claimlists/RKR00990.h"
#include "modules/claims/claimlists/RKR01000.h"
#include "modules/claims/claimlists/RKR01010.h"
#include "modules/claims/claimlists/RKR01050.h"
#include "modules/claims/claimlists/RKR01060.h"
#include "platform/db/Query.h"
#include "platform/report/Output.h"
#include "modules/claims/claimlists/InsuredPersonTexts.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"
#include "platform/testing/ScratchFolder.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace insuredliststest {
namespace {

using claimdocuments::StatementListRequest;
using Entry =
    std::function<bool(db::Query&, db::Query&, const StatementListRequest&, statementforms::StatementOutput&)>;

// The band of the page whose insured-person number reads `anchor`: its top, in mm.
std::optional<qreal> bandTop(const report::Page& page, const QString& anchor)
{
    // The first item with this text wins, which works because the insured numbers in a test
    // differ. The top of the number's cell stands for the top of its band. No match means that the
    // line is on another page or not printed.
    for (const report::PageItem* item : page.itemsNamed(QStringLiteral("qrlHiHokensya")))
        if (item->text() == anchor)
            return item->rect.top();
    return std::nullopt;
}

// The items of the name drawn within the band top..top+height.
std::vector<const report::PageItem*> inBand(const report::Page& page, const QString& name, qreal top, qreal height)
{
    // An item belongs to the band when its vertical middle lies strictly inside. Cells that only
    // touch the edge of the next band are thus left out, and one that starts slightly above the
    // number's cell still counts. A line has no text box to measure, so the middle of its end
    // points is taken.
    std::vector<const report::PageItem*> items;
    for (const report::PageItem* item : page.itemsNamed(name)) {
        const qreal middle =
            item->kind == report::ItemKind::Line ? (item->line.y1() + item->line.y2()) / 2 : item->rect.center().y();
        if (middle > top && middle < top + height)
            items.push_back(item);
    }
    return items;
}

QStringList textsInBand(const report::Page& page, const QString& name, qreal top, qreal height)
{
    // An item drawn with an empty text gives one empty entry, while no item gives an empty list.
    // The tests below rely on that difference to tell a blank cell from a cell that was not drawn.
    QStringList texts;
    for (const report::PageItem* item : inBand(page, name, top, height))
        texts << item->text();
    return texts;
}

QString field(const Record& row, const char* column)
{
    // A column that is not in the row gives an empty text, so this also works on the empty Record
    // the tests put in for a missing usage row. The helpers below use at(), which throws when an
    // existing row lacks the column.
    const auto at = row.find(QString::fromUtf8(column));
    return at == row.end() ? QString() : at->second.asText();
}

std::optional<int> code(const std::optional<Record>& row, const char* column)
{
    // A missing row and a null column both come back as no value, so the text functions need a
    // single check for them.
    if (!row || row->at(QString::fromUtf8(column)).isNull())
        return std::nullopt;
    return static_cast<int>(row->at(QString::fromUtf8(column)).asInteger());
}

QString dateOf(const std::optional<Record>& row, const char* column)
{
    return row ? eraDay(row->at(QString::fromUtf8(column))) : QString();
}

qint64 numberOf(const std::optional<Record>& row, const char* column)
{
    // A missing row counts as 0, which separated() then turns into a blank cell.
    return row ? row->at(QString::fromUtf8(column)).asInteger() : 0;
}

// The coded texts as the lists word them, by claim month.
QString dischargeText(std::optional<int> value, int claimYM)
{
    // From May 2006 code 2 has no text of its own and the kinds of facility have codes 6 to 9.
    // Before that month the table ends at 5.
    static const QStringList before = {"居宅", "介護保険施設", "医療機関入院", "死亡", "その他"};
    static const QStringList since = {"居宅",
                                      "",
                                      "医療機関入院",
                                      "死亡",
                                      "その他",
                                      "介護老人福祉施設入所",
                                      "介護老人保健施設入所",
                                      "介護療養型医療施設入院",
                                      "介護医療院入所"};
    // The table goes by the claim month, not by the service month. Codes run from 1, so code 6
    // reads entry 5 of the newer table, while with the older table it is out of range and gives an
    // empty text, as 0 and 10 do with both.
    const QStringList& table = claimYM >= 200605 ? since : before;
    return value && *value >= 1 && *value <= table.size() ? table[*value - 1] : QString();
}

QString beforeAdmissionText(std::optional<int> value)
{
    // Unlike the other two texts, an unknown or missing code gives one blank and not an empty
    // text, because the cell is drawn with that blank.
    static const QStringList table = {"居宅",
                                      "医療機関",
                                      "介護老人福祉施設",
                                      "介護老人保健施設",
                                      "介護療養型医療施設",
                                      "認知症対応型共同生活介護",
                                      "特定施設入居者生活介護",
                                      "その他",
                                      "介護医療院"};
    return value && *value >= 1 && *value <= 9 ? table[*value - 1] : QStringLiteral(" ");
}

QString stopText(std::optional<int> value, int claimYM)
{
    // The same scheme as for the discharge state, but code 1 has another text, so the two cannot
    // share their tables.
    static const QStringList before = {"非該当", "介護保険施設", "医療機関入院", "死亡", "その他"};
    static const QStringList since = {"非該当",
                                      "",
                                      "医療機関入院",
                                      "死亡",
                                      "その他",
                                      "介護老人福祉施設入所",
                                      "介護老人保健施設入所",
                                      "介護療養型医療施設入院",
                                      "介護医療院入所"};
    const QStringList& table = claimYM >= 200605 ? since : before;
    return value && *value >= 1 && *value <= table.size() ? table[*value - 1] : QString();
}

claimdocuments::TSeikyuJyoken allStates()
{
    // Each state flag listed is set, since storedLines knows no filter by state: a flag left out
    // would drop lines from the printed list that the expectation still holds.
    claimdocuments::TSeikyuJyoken f;
    for (bool* flag : {&f.Sinki, &f.Tukiokure, &f.Saiseikyu, &f.Mikakutei, &f.Miokuri, &f.Seijo, &f.Nasi, &f.Henrei,
                       &f.Satei, &f.Horyu, &f.HoryuFukkatu, &f.HoryuHenrei, &f.Torisage})
        *flag = true;
    return f;
}

// The same list in two forms. The document knows items by name, with their font and place; the
// pages hold the words read back from the PDF, as a reader of the paper would find them.
struct Printed {
    report::Document document;
    std::vector<PdfPage> pages;
};

// The text of a label on the first page.
QString drawn(const Printed& list, const char* name)
{
    const auto items = list.document.pages.front().itemsNamed(QString::fromLatin1(name));
    // The word (none) tells a label that was not drawn from one drawn with an empty text.
    return items.empty() ? QStringLiteral("(none)") : items.front()->text();
}

// Holds a stored claim month on one engine and the two queries the lists read through. A test
// stores statements, works out lines and bands with storedLines, sortLines and planBands, prints
// through a list's entry function and compares the two. The expectation reads the tables itself
// and does not use the list's own data.
class InsuredLists : public ::testing::TestWithParam<db::EngineKind> {
protected:
    // The month stands ready at 202407; a test about another claim month calls open again.
    void SetUp() override { open(202407); }

    void open(int claimYM)
    {
        // Replaces an earlier month and its database, so both queries are bound anew below. The
        // skip only leaves this function, so a test that calls it has to ask IsSkipped afterwards.
        month = std::make_unique<InsuredListMonth>(GetParam(), claimYM);
        if (month->skipped())
            GTEST_SKIP() << qPrintable(month->whyNot());
        ASSERT_TRUE(month->whyNot().isEmpty()) << qPrintable(month->whyNot());
        query.setDatabase(&month->database());
        lookup.setDatabase(&month->database());
        careNames = careLevelNames(month->database());
    }

    StatementListRequest request(int yosikiCD, int subtotalKey = 1, const QString& syurui = {}) const
    {
        // Sort key and direction are not set here; the tests that keep them sort their expected
        // lines with 0 and 0, by kana and ascending. The subtotal key defaults to 1, the insurer,
        // to match byInsurer and insurerCaption.
        StatementListRequest r;
        r.subtotalKey = subtotalKey;
        r.seikyuYM = month->claimYM();
        r.jigyosyoCD = kOffice;
        r.yosikiCD = yosikiCD;
        r.syuruiCD = syurui;
        r.jyoken = allStates();
        return r;
    }

    // Previews the list and reads it back from its PDF; the first page is saved to look at.
    Printed printed(const Entry& entry, const StatementListRequest& r, const QString& shot = {})
    {
        claimdocuments::testing::RecordingOutput output;
        EXPECT_TRUE(entry(query, lookup, r, output));
        // A list that prints must stay silent; the text of an unexpected message is shown with the
        // failure.
        EXPECT_TRUE(messages.messages().empty())
            << (messages.messages().empty() ? "" : qPrintable(messages.messages().front().text));
        Printed result;
        // Returns an empty result after the failure is recorded, as there is no single document to
        // read.
        if (output.previewed.size() != 1) {
            ADD_FAILURE() << "previewed " << output.previewed.size();
            return result;
        }
        result.document = std::move(output.previewed.front());
        const QString pdf = folder.filePath(QStringLiteral("list.pdf"));
        EXPECT_TRUE(report::writePdf(result.document, pdf));
        result.pages = readPdf(pdf);
        if (!shot.isEmpty()) {
            // QFile::copy does not overwrite, so the shot of an earlier run has to go first.
            QFile::remove(tessivane::testing::scratchPath(QStringLiteral("shots/lists56b/")) + shot + QStringLiteral(".pdf"));
            QFile::copy(pdf, tessivane::testing::scratchPath(QStringLiteral("shots/lists56b/")) + shot + QStringLiteral(".pdf"));
        }
        if (!shot.isEmpty()) {
            // Guards against a page that comes out blank or nearly so, which the checks on words
            // and items alone would not show.
            EXPECT_GT(claimdocuments::testing::darkDotsOfShot(result.document, QStringLiteral("lists56b"), shot), 500);
        }
        return result;
    }

    // Every planned band on its page: a line's cells in order, a subtotal's caption and count,
    // the total's count; as many pages as planned.
    void expectBands(const Printed& list, const std::vector<StoredLine>& lines, const std::vector<PlannedBand>& bands,
                     const std::function<QStringList(const StoredLine&)>& cellsOf,
                     const std::function<QString(const StoredLine&)>& captionOf = insurerCaption)
    {
        // The page counts are settled first, because the loop indexes the pages by the planned
        // page numbers.
        ASSERT_FALSE(bands.empty());
        ASSERT_EQ(static_cast<int>(list.pages.size()), bands.back().page);
        ASSERT_EQ(list.document.pageCount(), bands.back().page);
        for (const PlannedBand& band : bands) {
            const PdfPage& page = list.pages[static_cast<std::size_t>(band.page - 1)];
            QString why;
            if (band.kind == PlannedBand::Line) {
                const StoredLine& line = lines[static_cast<std::size_t>(band.line)];
                // The line is looked for only on the page it was planned for, so a page break in
                // the wrong place fails here even if the line is printed elsewhere.
                const auto words = page.lineOf(insuredNumber(line));
                ASSERT_FALSE(words.empty()) << "line " << band.line << " not on page " << band.page;
                const QStringList cells = cellsOf(line);
                EXPECT_TRUE(inOrder(words, cells, &why)) << "line " << band.line << ": " << qPrintable(why);
                // No date printed where the line has none: as many era dates as expected (the
                // reader may run neighbouring cells together into one word).
                static const QRegularExpression eraDate(QStringLiteral("[MTSHR]\\d\\d\\.\\d\\d\\.\\d\\d"));
                QString joined;
                for (const PdfWord& word : words)
                    joined += word.text;
                qsizetype printedDates = 0;
                for (auto match = eraDate.globalMatch(joined); match.hasNext(); match.next())
                    ++printedDates;
                // The check in order accepts further words between the expected ones, so a date
                // printed where none belongs would pass it. Counting closes that gap: a line with
                // a birth date and no certification period may hold only as many dates as its
                // expected cells.
                EXPECT_EQ(printedDates, cells.filter(eraDate).size()) << "line " << band.line << ": " << qPrintable(joined);
            } else if (band.kind == PlannedBand::Subtotal) {
                // The group is named by its first line; the lines are sorted by the group's key,
                // so any line of the group would give the same insurer.
                const QString caption = captionOf(lines[static_cast<std::size_t>(band.firstLine)]);
                const auto words = page.lineOf(caption);
                ASSERT_FALSE(words.empty()) << qPrintable(caption) << " not on page " << band.page;
                EXPECT_TRUE(inOrder(
                    words, {caption, separated(band.count), QStringLiteral("件"), QStringLiteral("小計")}, &why))
                    << qPrintable(why);
            } else {
                const auto words = page.lineOf(QStringLiteral("合計"));
                ASSERT_FALSE(words.empty()) << "no total on page " << band.page;
                EXPECT_TRUE(inOrder(words, {separated(band.count), QStringLiteral("件"), QStringLiteral("合計")}, &why))
                    << qPrintable(why);
            }
        }
    }

    // The page of the document a line was planned on and its band's top there.
    std::pair<const report::Page*, qreal> placed(const Printed& list, const StoredLine& line) const
    {
        // Searches all pages and returns the first hit. The pointer leads into the list's document
        // and is valid only as long as the Printed lives. Callers check for null before they look
        // into the band.
        for (const report::Page& page : list.document.pages)
            if (const auto top = bandTop(page, insuredNumber(line)))
                return {&page, *top};
        return {nullptr, 0};
    }

    // The sex circle of every line.
    void expectSexMarks(const Printed& list, const std::vector<StoredLine>& lines, qreal height)
    {
        for (const StoredLine& line : lines) {
            const auto [page, top] = placed(list, line);
            ASSERT_NE(page, nullptr);
            // A recipient without a stored sex must have neither circle, so both names are checked
            // on each line and not just the expected one.
            const QString sex = field(line.r, "性別");
            EXPECT_EQ(inBand(*page, QStringLiteral("qrlMan"), top, height).size(), sex == u'1' ? 1u : 0u);
            EXPECT_EQ(inBand(*page, QStringLiteral("qrlWoman"), top, height).size(), sex == u'2' ? 1u : 0u);
        }
    }

    // The pages of a list: at most `lines` bands a page before a forced break (none: only
    // full pages break), the bands as high as the list draws them.
    PageRule pageRule(const claimdocuments::StatementListReport& report, int lines = 9999999) const
    {
        // The heights are taken from the report itself, since headings and bands differ between
        // the layouts. What is left for bands is the space between header and page bottom less the
        // headings. The default limit is too high to be reached, so then only the height breaks
        // pages.
        return {lines, claimdocuments::kListBodyBottom - claimdocuments::kListHeaderBottom - report.headingsHeight(),
                report.bandHeight(claimdocuments::ListBandKind::Detail),
                report.bandHeight(claimdocuments::ListBandKind::Subtotal)};
    }

    std::unique_ptr<InsuredListMonth> month;
    db::Query query;
    db::Query lookup;
    std::map<qint64, QString> careNames;
    ui::ScriptedMessageService messages;
    // Built from messages and therefore declared after it, so that it is also destroyed before it.
    ui::ScopedMessageService guard{messages};
    QTemporaryDir folder;
};

// The group key for planBands. It must agree with subtotal key 1 in sortLines: lines of one
// insurer have to be neighbours, or a group would be split into several.
const auto byInsurer = [](const StoredLine& line) { return field(line.r, "保険者番号"); };

// The facility list of form 9: every stored statement with a claim header and a known
// municipality, 23 bands a page, a subtotal per insurer, the coded cells by the months.
TEST_P(InsuredLists, TheFacilityListPrintsEveryStatementWithItsStay)
{
    month->storeMonth(9, 44);
    // Not listed: a statement without its claim header, one of an unknown municipality.
    StatementKey alone{202406, calctest::stored("X1"), 9, 1, QStringLiteral("9999000001")};
    // Only the recipient row is stored, by hand, because statement() would add the header as well.
    month->insert(QStringLiteral("RECEIPT.利用者情報"),
                  {{QStringLiteral("請求年月"), db::Value::integer(month->claimYM())},
                   {QStringLiteral("サービス提供年月"), db::Value::integer(202406)},
                   {QStringLiteral("事業所ＣＤ"), db::Value::integer(kOffice)},
                   {QStringLiteral("市町村ＣＤ"), db::Value::integer(1)},
                   {QStringLiteral("ＩＤ番号"), db::Value::text(alone.id)},
                   {QStringLiteral("被保険者番号"), db::Value::text(alone.hihokenNo)},
                   {QStringLiteral("様式ＣＤ"), db::Value::integer(9)},
                   {QStringLiteral("保険者番号"), db::Value::integer(139998)}});
    // This one is complete except for the municipality's master row, so that row alone decides
    // that it is not listed.
    month->statement({202406, calctest::stored("X2"), 9, kUnknownSichoson, QStringLiteral("9999000002")});
    // Service month March 2009: the diagonal stroke instead of the situation before admission.
    const StatementKey early{200903, calctest::stored("X3"), 9, 1, QStringLiteral("9999000003")};
    month->statement(early);
    // The code is stored although the cell must not show it: before April 2009 the stroke takes
    // its place.
    month->usage(early, {{QStringLiteral("中止理由コード"), db::Value::integer(3)}});
    // Service month April 2009, a code outside the table: the situation cell prints one blank.
    const StatementKey april2009{200904, calctest::stored("X4"), 9, 1, QStringLiteral("9999000004")};
    month->statement(april2009);
    month->usage(april2009, {{QStringLiteral("中止理由コード"), db::Value::integer(12)}});

    std::vector<StoredLine> lines = storedLines(month->database(), month->claimYM(), kOffice, {9});
    // The 44 of the month and the two early statements; X1 and X2 are not among them.
    ASSERT_EQ(lines.size(), 46u);
    sortLines(lines, 1, 0, 0);
    const StatementListRequest r = request(9);
    // This report only serves to measure the headings and bands. The list that is checked is
    // printed by its entry function below.
    claimlists::TfrmHihokensya1 report(r, lookup);
    const auto bands = planBands(lines, byInsurer, pageRule(report, 23));
    // 46 lines and the subtotals of two insurers make 48 bands: 23, 23 and 2, with the total after
    // them.
    ASSERT_EQ(bands.back().page, 3);  // 45 lines and 2 subtotals at 23 a page, the total on the third
    const Printed list = printed(claimlists::pPrintRKR00930, r, QStringLiteral("RKR00930"));
    const int claimYM = month->claimYM();
    expectBands(list, lines, bands, [&](const StoredLine& line) {
        return recipientTexts(line, careNames, true)
               << dateOf(line.j, "入所年月日") << dateOf(line.j, "退所年月日")
               << separated(numberOf(line.j, "入所実日数")) << separated(numberOf(line.j, "外泊日数"))
               << field(line.j.value_or(Record{}), "主傷病").trimmed();
    });
    EXPECT_FALSE(list.pages.front().lineOf(QStringLiteral("9999000001")).size());
    EXPECT_FALSE(list.pages.front().lineOf(QStringLiteral("9999000002")).size());
    EXPECT_EQ(drawn(list, "qrlTitle"), QStringLiteral("介護給付費明細書　被保険者情報等一覧"));
    // Form code 9 is printed as 10; the heading does not show the code itself.
    EXPECT_EQ(drawn(list, "qrlYosiki"), QStringLiteral("10"));

    const qreal height = report.bandHeight(claimdocuments::ListBandKind::Detail);
    expectSexMarks(list, lines, height);
    int reasons = 0;
    for (const StoredLine& line : lines) {
        const auto [page, top] = placed(list, line);
        ASSERT_NE(page, nullptr);
        // The discharge date decides whether the cell is drawn at all. With a date, a code without
        // a text still gives a drawn, empty cell; without one, a stored code must leave no item.
        const bool discharged = !dateOf(line.j, "退所年月日").isEmpty();
        const QString after = discharged ? dischargeText(code(line.j, "退所後状態コード"), claimYM) : QString();
        EXPECT_EQ(textsInBand(*page, QStringLiteral("qrlRiyu"), top, height),
                  discharged ? QStringList{after} : QStringList{})
            << qPrintable(insuredNumber(line));
        if (discharged) {
            const std::optional<int> state = code(line.j, "退所後状態コード");
            // Codes 6 to 8 are set one point smaller, 7 instead of 8. Code 9 keeps the usual size.
            EXPECT_EQ(inBand(*page, QStringLiteral("qrlRiyu"), top, height).front()->font.pointSizeF(),
                      state && *state >= 6 && *state <= 8 ? 7 : 8);
        }
        // Here the service month decides, not the claim month: 200903 must show the stroke and no
        // text, 200904 a text and no stroke. The text comes from the stop reason column, which
        // this list reads as the situation before admission.
        const bool since200904 = field(line.r, "サービス提供年月").toInt() >= 200904;
        EXPECT_EQ(textsInBand(*page, QStringLiteral("qrlRiyuBefore"), top, height),
                  since200904 ? QStringList{beforeAdmissionText(code(line.j, "中止理由コード"))} : QStringList{});
        EXPECT_EQ(inBand(*page, QStringLiteral("shpWaku"), top, height).size(), since200904 ? 0u : 1u);
        reasons += !after.isEmpty();
    }
    // Without this the loop could pass on lines that all have an empty state.
    EXPECT_GT(reasons, 10);
}

// The stay columns without the disease for the facility list of form 7; a circle over
// 有 or 無 by the former-measure mark.
TEST_P(InsuredLists, TheFormSevenListMarksTheFormerMeasureResidents)
{
    // storeMonth gives the marks 0, 1 and 2 in turn, so lines without any circle occur as well.
    month->storeMonth(7, 26);
    std::vector<StoredLine> lines = storedLines(month->database(), month->claimYM(), kOffice, {7});
    ASSERT_EQ(lines.size(), 26u);
    sortLines(lines, 1, 0, 0);
    const StatementListRequest r = request(7);
    claimlists::TfrmHihokensya2 report(r, lookup);
    const auto bands = planBands(lines, byInsurer, pageRule(report, 23));
    const Printed list = printed(claimlists::pPrintRKR00990, r, QStringLiteral("RKR00990"));
    // The words 有・無 are printed on each line whatever the mark; only the circle over them tells
    // which one holds.
    expectBands(list, lines, bands, [&](const StoredLine& line) {
        return recipientTexts(line, careNames, true)
               << dateOf(line.j, "入所年月日") << dateOf(line.j, "退所年月日")
               << separated(numberOf(line.j, "入所実日数")) << separated(numberOf(line.j, "外泊日数"))
               << QStringLiteral("有・無");
    });
    // The disease column belongs to the layout of form 9, so its heading must be gone here.
    EXPECT_FALSE(list.pages.front().has(QStringLiteral("主傷病")));
    const qreal height = report.bandHeight(claimdocuments::ListBandKind::Detail);
    int marked = 0;
    for (const StoredLine& line : lines) {
        const auto [page, top] = placed(list, line);
        ASSERT_NE(page, nullptr);
        const QString mark = field(line.r, "旧措置入所者特例CD");
        // Mark 2 circles 有 and mark 1 circles 無; 0 circles neither. Both circles are checked on
        // each line, so one drawn in addition fails too.
        EXPECT_EQ(inBand(*page, QStringLiteral("qrlKyuAri"), top, height).size(), mark == u'2' ? 1u : 0u);
        EXPECT_EQ(inBand(*page, QStringLiteral("qrlKyuNasi"), top, height).size(), mark == u'1' ? 1u : 0u);
        marked += mark == u'1' || mark == u'2';
    }
    // Of the 26 statements 17 carry mark 1 or 2.
    EXPECT_GT(marked, 10);
}

// The group homes' list: all statements, or those whose first summary row is of the service
// type asked, then titled by service type; 22 bands a page; the discharge state one point larger.
TEST_P(InsuredLists, TheGroupHomeListTakesAServiceTypeOrAll)
{
    month->storeMonth(5, 50);
    const QString type = QStringLiteral("15");
    // The name is read from the master table, so the test does not fix its wording. When several
    // rows fit, the last one is expected in the heading.
    const QStringList typeName =
        month->rows(QStringLiteral("select 社会資源名 from BASIC.社会資源マスタ where サービス種類コード = '15' and "
                                   "制度区分 <> '3' and 外部委託有無 <> '2'"));
    ASSERT_FALSE(typeName.isEmpty());
    for (const QString& syurui : {QString(), type}) {
        std::vector<StoredLine> lines = storedLines(month->database(), month->claimYM(), kOffice, {5, syurui});
        // The type keeps every fifth statement: index 4, 9 up to 49, ten of the 50.
        ASSERT_EQ(lines.size(), syurui.isEmpty() ? 50u : 10u);
        sortLines(lines, 1, 0, 0);
        const StatementListRequest r = request(5, 1, syurui);
        claimlists::TfrmHihokensya5 report(r, lookup);
        const auto bands = planBands(lines, byInsurer, pageRule(report, 22));
        const Printed list =
            printed(claimlists::pPrintRKR01010, r, syurui.isEmpty() ? QStringLiteral("RKR01010") : QString());
        expectBands(list, lines, bands, [&](const StoredLine& line) {
            return recipientTexts(line, careNames, true)
                   << dateOf(line.j, "入所年月日") << dateOf(line.j, "退所年月日")
                   << separated(numberOf(line.j, "入所実日数")) << separated(numberOf(line.j, "外泊日数"));
        });
        EXPECT_EQ(drawn(list, "qrlTitle"),
                  syurui.isEmpty() ? QStringLiteral("介護給付費明細書　被保険者情報等一覧")
                                   : QStringLiteral("介護給付費明細書　被保険者情報等一覧（サービス種類別）"));
        EXPECT_EQ(drawn(list, "qrlSyurui"), syurui.isEmpty() ? QStringLiteral("（すべて）") : typeName.last());
        EXPECT_EQ(drawn(list, "QRLabel2"), QStringLiteral("入居年月日"));
        EXPECT_EQ(drawn(list, "QRLabel12"), QStringLiteral("退居後の状況"));
        // The page count and the state cells are checked on the full list only; the list by type
        // has too few lines to fill pages.
        if (!syurui.isEmpty())
            continue;
        // 52 bands at 22 a page fill two pages and leave 8 for the third.
        ASSERT_EQ(bands.back().page, 3);  // 50 lines and 2 subtotals at 22 a page
        const qreal height = report.bandHeight(claimdocuments::ListBandKind::Detail);
        for (const StoredLine& line : lines) {
            const auto [page, top] = placed(list, line);
            ASSERT_NE(page, nullptr);
            const auto state = inBand(*page, QStringLiteral("qrlRiyu"), top, height);
            // No item means no discharge date, and such a line has no state to compare.
            if (state.empty())
                continue;
            const std::optional<int> c = code(line.j, "退所後状態コード");
            EXPECT_EQ(state.front()->font.pointSizeF(), c && *c >= 6 && *c <= 8 ? 8 : 9);
            EXPECT_EQ(state.front()->text(), dischargeText(c, month->claimYM()));
        }
    }
}

// The home services' list: start and stop, the stop reason (none on form 23), the
// care-planning office or the self-made plan; all planning offices or one, named in the footer.
TEST_P(InsuredLists, TheHomeServiceListShowsStopsAndPlanningOffices)
{
    month->storeMonth(1, 40);
    month->storeMonth(23, 6);
    // Three runs: form 1 for all planning offices, form 1 for a single one, and form 23. Both
    // months are stored, so each run also shows that the other form's statements stay out.
    for (const auto& [form, planner] : std::vector<std::pair<int, qint64>>{{1, -1}, {1, kPlanningOffice}, {23, -1}}) {
        LineFilter filter{form};
        filter.planningOffice = planner;
        std::vector<StoredLine> lines = storedLines(month->database(), month->claimYM(), kOffice, filter);
        // Of the 40 statements of form 1, ten have a self-made plan and name no office, so 30 are
        // left for the planning office.
        ASSERT_EQ(lines.size(), form == 23 ? 6u : planner == -1 ? 40u : 30u);
        sortLines(lines, 1, 0, 0);
        StatementListRequest r = request(form);
        // The value -1 asks for all offices, in the request as in the filter. The text is passed
        // on its own and is what the footer prints.
        r.sienCD = static_cast<int>(planner);
        r.sienText = planner == -1 ? QStringLiteral("(すべて)") : QStringLiteral("みなみヘルパーステーション");
        claimlists::TfrmHihokensya3 report(r, lookup);
        const auto bands = planBands(lines, byInsurer, pageRule(report, 22));
        const Printed list =
            printed(claimlists::pPrintRKR00940, r, planner == -1 && form == 1 ? QStringLiteral("RKR00940") : QString());
        expectBands(list, lines, bands, [&](const StoredLine& line) {
            return recipientTexts(line, careNames, true)
                   << dateOf(line.j, "開始年月日") << dateOf(line.j, "中止年月日");
        });
        // The footer has to name the office on each page, not only on the first.
        for (const PdfPage& page : list.pages)
            EXPECT_TRUE(inOrder(page.lineOf(QStringLiteral("抽出対象居宅介護支援事業所：")),
                                {QStringLiteral("抽出対象居宅介護支援事業所："), r.sienText}));
        EXPECT_EQ(drawn(list, "qrlRiyuLabel"), form == 23 ? QStringLiteral("(none)") : QStringLiteral("中止理由"));
        EXPECT_EQ(drawn(list, "QRLabel10"), QStringLiteral("居宅介護／介護予防支援事業所"));
        const qreal height = report.bandHeight(claimdocuments::ListBandKind::Detail);
        int reasons = 0;
        for (const StoredLine& line : lines) {
            const auto [page, top] = placed(list, line);
            ASSERT_NE(page, nullptr);
            const bool stopped = !dateOf(line.j, "中止年月日").isEmpty();
            const QString reason =
                stopped && form != 23 ? stopText(code(line.j, "中止理由コード"), month->claimYM()) : QString();
            // A long reason is spread over two items, such as 介護老人福祉施設 and 入所, so the texts are
            // joined before they are compared. No item at all joins to an empty text, which is
            // what form 23 and lines without a stop date must give.
            EXPECT_EQ(textsInBand(*page, QStringLiteral("qrlRiyu"), top, height).join(QString()), reason);
            reasons += !reason.isEmpty();
            const QString kind = field(line.r, "居宅SVC計画作成区分CD");
            // Categories 1 and 3 name an office, and only then is the office's row read. In this
            // month each such statement points to the planning office, which has a row. The
            // remaining lines must say that the insured person made the plan, and nothing of an
            // office.
            const bool byOffice = kind == u'1' || kind == u'3';
            EXPECT_EQ(textsInBand(*page, QStringLiteral("qrlSienNum"), top, height),
                      byOffice ? QStringList{u'[' + field(*line.g, "事業所番号") + u']'} : QStringList{});
            EXPECT_EQ(textsInBand(*page, QStringLiteral("qrlSienName"), top, height),
                      byOffice ? QStringList{field(*line.g, "事業所名称").trimmed()} : QStringList{});
            EXPECT_EQ(textsInBand(*page, QStringLiteral("qrlJiko"), top, height),
                      byOffice ? QStringList{} : QStringList{QStringLiteral("被保険者自己作成")});
        }
        // Holds both ways: form 1 must show at least one reason, form 23 none, although its rows
        // have stop dates and codes too.
        EXPECT_EQ(reasons > 0, form != 23);
    }
}

// The short stays' list: the form's service type gives the day counts and the calendar; a
// statement before 2002 shows the planned days instead of the dates; only full pages break.
TEST_P(InsuredLists, TheShortStayListShowsTheDaysAndTheCalendar)
{
    month->storeMonth(2, 24);
    const StatementKey early{200112, calctest::stored("E1"), 2, 1, QStringLiteral("9999000011")};
    month->statement(early);
    // The admission date is stored so that the test can tell it is held back: before 2002 the line
    // shows planned and actual days only.
    month->usage(early, {{QStringLiteral("入所年月日"), db::Value::dateTime(rtl::encodeDate(2001, 12, 3))}});
    month->summary(early, QStringLiteral("21"),
                   {{QStringLiteral("短期入所計画日数"), db::Value::integer(7)},
                    {QStringLiteral("短期入所実日数"), db::Value::integer(6)},
                    {QStringLiteral("サービス提供日"), db::Value::text(QStringLiteral("1010"))}});
    LineFilter filter{2};
    // This type only joins the summary row for day counts and calendar. It drops no line, so the
    // statements without such a row stay in and all 25 are listed.
    filter.shortStayType = QStringLiteral("21");
    std::vector<StoredLine> lines = storedLines(month->database(), month->claimYM(), kOffice, filter);
    ASSERT_EQ(lines.size(), 25u);
    sortLines(lines, 1, 0, 0);
    StatementListRequest r = request(2);
    r.sienText = QStringLiteral("(すべて)");
    claimlists::TfrmHihokensya4 report(r, lookup);
    const auto bands = planBands(lines, byInsurer, pageRule(report));
    EXPECT_GE(bands.back().page, 3);
    const Printed list = printed(claimlists::pPrintRKR01000, r, QStringLiteral("RKR01000"));
    // A missing summary row prints as 0, not as a blank. The counts are stored partly as text, so
    // they go through a number, which also removes leading zeros.
    const auto count = [](const std::optional<Record>& c, const char* column) {
        return QString::number(c ? c->at(QString::fromUtf8(column)).asText().toInt() : 0);
    };
    expectBands(list, lines, bands, [&](const StoredLine& line) {
        QStringList texts = recipientTexts(line, careNames, true);
        // From January 2002 the cells are two dates and the days of service; before it, planned
        // and actual days. The date count in expectBands makes sure that the early line shows no
        // admission date.
        if (field(line.r, "サービス提供年月").toInt() >= 200201)
            return texts << dateOf(line.j, "入所年月日") << dateOf(line.j, "退所年月日") << QStringLiteral("-")
                         << count(line.c, "サービス実日数");
        return texts << QStringLiteral("-") << QStringLiteral("-") << count(line.c, "短期入所計画日数")
                     << count(line.c, "短期入所実日数");
    });
    const qreal height = report.bandHeight(claimdocuments::ListBandKind::Detail);
    for (const StoredLine& line : lines) {
        const auto [page, top] = placed(list, line);
        ASSERT_NE(page, nullptr);
        const QString served = line.c ? field(*line.c, "サービス提供日") : QString();
        // The stored text has one character per day and may be shorter than 31; days beyond its
        // end are unmarked. The text 1010 marks days 1 and 3 and leaves 2 and 4 to 31 empty.
        for (int day = 1; day <= 31; ++day)
            EXPECT_EQ(inBand(*page, QStringLiteral("qrlDay%1").arg(day), top, height).size(),
                      served.size() >= day && served[day - 1] == u'1' ? 1u : 0u)
                << qPrintable(insuredNumber(line)) << " day " << day;
    }
    EXPECT_EQ(drawn(list, "QRLabel2"), QStringLiteral("入所年月日"));
    EXPECT_EQ(drawn(list, "qrlJokenSien"), QStringLiteral("(すべて)"));
}

// Forms 65 and 66 speak of moving in; their day counts come from their own service type.
TEST_P(InsuredLists, TheShortStayListOfFormSixtyFiveSpeaksOfMovingIn)
{
    month->storeMonth(65, 6);
    LineFilter filter{65};
    // Form 65 takes its counts from type 38; with the 21 of form 2 no row would be joined and the
    // counts would be 0.
    filter.shortStayType = QStringLiteral("38");
    std::vector<StoredLine> lines = storedLines(month->database(), month->claimYM(), kOffice, filter);
    ASSERT_EQ(lines.size(), 6u);
    sortLines(lines, 1, 0, 0);
    const StatementListRequest r = request(65);
    claimlists::TfrmHihokensya4 report(r, lookup);
    const Printed list = printed(claimlists::pPrintRKR01000, r);
    expectBands(list, lines, planBands(lines, byInsurer, pageRule(report)), [&](const StoredLine& line) {
        return recipientTexts(line, careNames, true)
               << dateOf(line.j, "入所年月日") << dateOf(line.j, "退所年月日") << QStringLiteral("-")
               << QString::number(line.c ? field(*line.c, "サービス実日数").toInt() : 0);
    });
    EXPECT_EQ(drawn(list, "QRLabel2"), QStringLiteral("入居年月日"));
    EXPECT_EQ(drawn(list, "QRLabel4"), QStringLiteral("退居年月日"));
    EXPECT_EQ(drawn(list, "QRLabel12"), QStringLiteral("短期入居"));
    EXPECT_EQ(drawn(list, "QRLabel73"), QStringLiteral("短期入居"));
}

// With a service type the remarks and home-service lists keep the statements whose first
// summary row is of that type, titled by service type.
TEST_P(InsuredLists, AServiceTypeLimitsTheRemarksAndHomeServiceLists)
{
    month->storeMonth(92, 12);
    month->storeMonth(1, 12);
    const QString type = QStringLiteral("15");
    const std::tuple<Entry, int, const char*> cases[] = {
        {claimlists::pPrintRKR01060, 92, "介護給付費明細書　基本摘要情報一覧（サービス種類別）"},
        {claimlists::pPrintRKR00940, 1, "介護給付費明細書　被保険者情報等一覧（サービス種類別）"}};
    for (const auto& [entry, form, title] : cases) {
        // The type stands in the filter's second field, which limits the lines, unlike the
        // short-stay type that only joins a row.
        std::vector<StoredLine> lines = storedLines(month->database(), month->claimYM(), kOffice, {form, type});
        // Of 12 statements only index 4 and 9 have a first summary row of type 15. Their kana
        // count down, 008 and 003, so index 9 is printed first.
        ASSERT_EQ(lines.size(), 2u);
        sortLines(lines, 0, 0, 0);
        const Printed list = printed(entry, request(form, 0, type));
        EXPECT_EQ(claimliststest::drawnAll(list.document, QStringLiteral("qrlHiHokensya")),
                  (QStringList{insuredNumber(lines[0]), insuredNumber(lines[1])}))
            << form;
        EXPECT_EQ(drawn(list, "qrlTitle"), QString::fromUtf8(title));
        EXPECT_NE(drawn(list, "qrlSyurui"), QStringLiteral("（すべて）"));
    }
}

// The basic remarks list: the two codes as stored, the DPC code on form 92 only; here in
// descending order of the insured-person number without groups.
TEST_P(InsuredLists, TheRemarksListPrintsTheCodesAsStored)
{
    // Form 43 is stored beside 92 to show that the DPC code depends on the form: its usage rows
    // hold such a code as well.
    month->storeMonth(92, 30);
    month->storeMonth(43, 8);
    for (const int form : {92, 43}) {
        std::vector<StoredLine> lines = storedLines(month->database(), month->claimYM(), kOffice, {form});
        // No subtotal key, sorted by insured person, descending. The request below has to carry
        // the same three choices.
        sortLines(lines, 0, 2, 1);
        StatementListRequest r = request(form, 0);
        r.sortKey = 2;
        r.direction = 1;
        claimlists::TfrmKihonTekiyo report(r, lookup);
        // Without a group function there are no subtotal bands, so 30 lines fill one page with 22
        // and leave 8 for the second. The 8 lines of form 43 fit on one.
        const auto bands = planBands(lines, {}, pageRule(report, 22));
        ASSERT_EQ(bands.back().page, form == 92 ? 2 : 1);
        const Printed list =
            printed(claimlists::pPrintRKR01060, r, form == 92 ? QStringLiteral("RKR01060") : QString());
        expectBands(list, lines, bands, [&](const StoredLine& line) {
            QStringList texts = recipientTexts(line, careNames, true)
                                << field(line.j.value_or(Record{}), "利用者状態等コード");
            if (form == 92)
                texts << field(line.j.value_or(Record{}), "DPCコード");
            return texts;
        });
        EXPECT_EQ(drawn(list, "qrlTitle"), QStringLiteral("介護給付費明細書　基本摘要情報一覧"));
        EXPECT_EQ(drawn(list, "qrlYosiki"), form == 92 ? QStringLiteral("9-2") : QStringLiteral("4-3"));
        EXPECT_EQ(drawn(list, "qrlRiyosyaDPCCodeL"),
                  form == 92 ? QStringLiteral("DPCコード") : QStringLiteral("(none)"));
        int dpc = 0;
        for (const report::Page& page : list.document.pages)
            dpc += static_cast<int>(page.itemsNamed(QStringLiteral("qrlRiyosyaDPCCode")).size());
        // On form 92 each line has the cell, also one without a usage row, where it is empty; on
        // form 43 there is none on any page.
        EXPECT_EQ(dpc, form == 92 ? static_cast<int>(lines.size()) : 0);
    }
}

// The reduction list: a line per reduction of the service type whose recipient has a rate,
// the amounts summed by insurer and over all.
TEST_P(InsuredLists, TheReductionListSumsTheAmountsByGroupAndInAll)
{
    month->storeMonth(1, 60);
    // A reduction of a recipient without a rate is left out, and so is one of another type.
    const StatementKey noRate{202406, calctest::stored("N1"), 1, 1, QStringLiteral("9999000021")};
    // The default recipient has no rate. Its amount of 99999 would also upset the sums if the line
    // were taken in.
    month->statement(noRate);
    month->reduction(noRate, QStringLiteral("11"), {{QStringLiteral("受領利用者負担総額"), db::Value::integer(99999)}});
    // The fields are form, service type, short-stay type, planning office and reduction type; only
    // the form and the last one limit anything here.
    std::vector<StoredLine> lines =
        storedLines(month->database(), month->claimYM(), kOffice, {1, {}, {}, -1, QStringLiteral("11")});
    // Even indexes have a reduction, which makes 30 of 60, and each of them has a rate.
    ASSERT_EQ(lines.size(), 30u);
    sortLines(lines, 1, 0, 0);
    const StatementListRequest r = request(1, 1, QStringLiteral("11"));
    claimlists::TfrmSyafukuKeigen report(r, lookup);
    const auto bands = planBands(lines, byInsurer, pageRule(report, 23));
    ASSERT_EQ(bands.back().page, 2);
    const Printed list = printed(claimlists::pPrintRKR01050, r, QStringLiteral("RKR01050"));
    const auto amount = [](const StoredLine& line, const char* column) { return numberOf(line.k, column); };
    // The rate is printed with one decimal, so 10 reads 10.0％. Amounts show a zero as 0, unlike
    // the day counts of the other lists, where it stays blank.
    expectBands(list, lines, bands, [&](const StoredLine& line) {
        return recipientTexts(line, careNames, false)
               << QString::number(line.r.at(QStringLiteral("社福軽減率")).asFloat(), 'f', 1) + QStringLiteral("％")
               << separated(amount(line, "受領利用者負担総額"), true) << separated(amount(line, "軽減額"), true)
               << separated(amount(line, "軽減後利用者負担額"), true) << field(*line.k, "備考");
    });
    // The sums of each group and of all, worked out from the stored reductions.
    const char* columns[] = {"受領利用者負担総額", "軽減額", "軽減後利用者負担額"};
    qint64 all[3] = {};
    int zeroReductions = 0;
    for (const PlannedBand& band : bands) {
        if (band.kind == PlannedBand::Line)
            continue;
        // A subtotal covers count lines from its first line, and the total covers all lines from
        // 0. This works because the lines are sorted by insurer, so a group is one unbroken run.
        const int first = band.kind == PlannedBand::Subtotal ? band.firstLine : 0;
        qint64 sums[3] = {};
        for (int i = first; i < first + band.count; ++i)
            for (int c = 0; c < 3; ++c)
                sums[c] += amount(lines[static_cast<std::size_t>(i)], columns[c]);
        const PdfPage& page = list.pages[static_cast<std::size_t>(band.page - 1)];
        const QString anchor = band.kind == PlannedBand::Subtotal
                                   ? insurerCaption(lines[static_cast<std::size_t>(band.firstLine)])
                                   : QStringLiteral("合計");
        QString why;
        EXPECT_TRUE(inOrder(
            page.lineOf(anchor),
            {QStringLiteral("件"), separated(sums[0], true), separated(sums[1], true), separated(sums[2], true)}, &why))
            << qPrintable(why);
        // Only subtotals are added up, since the total band would count each amount a second time.
        if (band.kind == PlannedBand::Subtotal)
            for (int c = 0; c < 3; ++c)
                all[c] += sums[c];
    }
    // The month holds reductions of 0 at index 0, 8, 16 and so on. The check makes sure that such
    // lines are in the list, so that the printing of zero amounts is really tested.
    for (const StoredLine& line : lines)
        zeroReductions += amount(line, "軽減額") == 0;
    EXPECT_GT(zeroReductions, 0);
    EXPECT_GT(all[1], 0);
    EXPECT_FALSE(list.pages.front().lineOf(QStringLiteral("9999000021")).size());
    EXPECT_EQ(drawn(list, "qrlTitle"), QStringLiteral("介護給付費明細書　社会福祉法人軽減額情報一覧"));
}

// Each list with nothing to print says so under its own caption and outputs nothing.
TEST_P(InsuredLists, AnEmptyListIsToldWithItsCaption)
{
    // Index 0 and 2 have the reductions, and all three statements have a first summary row of type
    // 32, so asking for type 51 finds nothing.
    month->storeMonth(1, 3);  // statements of another form, reductions of type 11
    struct Case {
        Entry entry;
        int form;
        QString syurui;
        const char* caption;
    };
    const Case cases[] = {
        {claimlists::pPrintRKR00930, 8, {}, "被保険者情報等一覧"},
        {claimlists::pPrintRKR00990, 7, {}, "被保険者情報等一覧"},
        {claimlists::pPrintRKR01010, 62, {}, "被保険者情報等一覧"},
        {claimlists::pPrintRKR00940, 22, {}, "被保険者情報等一覧"},
        {claimlists::pPrintRKR01000, 3, {}, "被保険者情報等一覧"},
        {claimlists::pPrintRKR01060, 44, {}, "基本摘要情報一覧"},
        {claimlists::pPrintRKR01050, 2, QStringLiteral("11"), "社会福祉法人軽減額情報一覧"},
        // Form 1 has reductions, but none without a service type.
        {claimlists::pPrintRKR01050, 1, {}, "社会福祉法人軽減額情報一覧"},
        {claimlists::pPrintRKR00940, 1, QStringLiteral("51"), "被保険者情報等一覧"},
    };
    for (const Case& c : cases) {
        // Messages of the case before must go, as each case expects exactly one.
        messages.clear();
        claimdocuments::testing::RecordingOutput output;
        EXPECT_FALSE(c.entry(query, lookup, request(c.form, 1, c.syurui), output)) << c.form;
        EXPECT_TRUE(output.previewed.empty() && output.printed.empty()) << c.form;
        ASSERT_EQ(messages.messages().size(), 1u) << c.form;
        EXPECT_EQ(messages.messages().front().caption, QString::fromUtf8(c.caption)) << c.form;
        EXPECT_TRUE(
            messages.messages().front().text.contains(QStringLiteral("表示又は印刷すべきデータがありません。")));
    }
}

// A failed read of a list's query is shown with the list's table word; nothing is output.
TEST_P(InsuredLists, AFailedReadNamesTheTableAndPrintsNothing)
{
    month->storeMonth(1, 4);
    const std::tuple<Entry, QString, const char*> cases[] = {
        {claimlists::pPrintRKR00940, QString(), "利用者情報"},
        {claimlists::pPrintRKR01050, QStringLiteral("11"), "社福利用者負担軽減"}};
    for (const auto& [entry, syurui, table] : cases) {
        bool named = false;
        // Each round makes a later database call fail, until a round in which no fault fires any
        // more. By then each call of the list has failed once, and the undisturbed run must
        // succeed. The upper bound only keeps the loop finite.
        for (qint64 n = 1; n < 40; ++n) {
            messages.clear();
            claimdocuments::testing::RecordingOutput output;
            bool ok = false;
            bool fired = false;
            try {
                // Made inside the block, so that it is gone before the messages are looked at and
                // the next round starts.
                db::testing::FaultInjector fault(month->database(), n);
                ok = entry(query, lookup, request(1, 1, syurui), output);
                fired = fault.fired();
            } catch (const std::exception&) {
                fired = true;  // a failed header read passes on as the frame lets it
            }
            if (!fired) {
                EXPECT_TRUE(ok) << table;
                break;
            }
            EXPECT_FALSE(ok) << n;
            EXPECT_TRUE(output.previewed.empty()) << n;
            // Not each failing call concerns the list's main query, so one message with both the
            // error and the table word is enough over all rounds.
            for (const ui::Message& m : messages.messages())
                named = named
                        || (m.text.contains(QStringLiteral("ORA-00600")) && m.text.contains(QString::fromUtf8(table)));
        }
        EXPECT_TRUE(named) << table;
    }
}

// The wording that changed with the claims of May 2006: the headings and the discharge and
// stop codes of the claim month before and of the month itself.
TEST_P(InsuredLists, TheClaimsOfMay2006ChangeTheWording)
{
    for (const int claimYM : {200604, 200605}) {
        // Opens a new database for each claim month. The skip inside open does not leave this
        // test, hence the question after it.
        open(claimYM);
        if (IsSkipped())
            return;
        const bool since = claimYM == 200605;
        const int serviceYM = claimYM - 1;
        // Two discharges of each layout: code 2 and code 6.
        for (const int form : {9, 5, 1}) {
            for (const int state : {2, 6}) {
                // Form 9 with state 2 gives the ID W92 and the number 8809000002, which cellsOf
                // builds again below to find the line.
                const StatementKey key{
                    serviceYM, calctest::stored(qPrintable(QStringLiteral("W%1%2").arg(form).arg(state))), form, 1,
                    QStringLiteral("88%1%2").arg(form, 2, 10, QLatin1Char('0')).arg(state, 6, 10, QLatin1Char('0'))};
                month->statement(key);
                // Discharge and stop are both filled, on the 20th of the service month and with
                // the same code, so one kind of usage row serves all three layouts.
                month->usage(key, {{QStringLiteral("退所年月日"),
                                    db::Value::dateTime(rtl::encodeDate(serviceYM / 100, serviceYM % 100, 20))},
                                   {QStringLiteral("中止年月日"),
                                    db::Value::dateTime(rtl::encodeDate(serviceYM / 100, serviceYM % 100, 20))},
                                   {QStringLiteral("退所後状態コード"), db::Value::integer(state)},
                                   {QStringLiteral("中止理由コード"), db::Value::integer(state)}});
                if (form == 5)
                    month->summary(key, QStringLiteral("32"));
            }
        }
        month->storeMonth(2, 1, serviceYM);
        // Gives the cells of the two statements as text/size, code 2 first, joined by a bar. An
        // empty cell still shows its size, as in /8, and a text spread over two items appears as
        // two entries.
        const auto cellsOf = [&](const Printed& list, int form, const char* name) {
            QStringList texts;
            for (const int state : {2, 6}) {
                const QString anchor =
                    QStringLiteral("88%1%2").arg(form, 2, 10, QLatin1Char('0')).arg(state, 6, 10, QLatin1Char('0'));
                const report::Page& page = list.document.pages.front();
                const auto top = bandTop(page, anchor);
                EXPECT_TRUE(top.has_value()) << qPrintable(anchor);
                for (const report::PageItem* item : inBand(page, QString::fromLatin1(name), top.value_or(0), 6.2))
                    texts << item->text() + QStringLiteral("/%1").arg(item->font.pointSizeF());
            }
            return texts.join(u'|');
        };
        const Printed facility = printed(claimlists::pPrintRKR00930, request(9));
        EXPECT_EQ(drawn(facility, "QRLabel12"),
                  since ? QStringLiteral("退所後の状況") : QStringLiteral("退所後の理由"));
        // Code 2 lost its text in May 2006 and code 6 gained one, so the two cells swap which is
        // empty.
        EXPECT_EQ(cellsOf(facility, 9, "qrlRiyu"),
                  since ? QStringLiteral("/8|介護老人福祉施設入所/7") : QStringLiteral("介護保険施設/8|/8"));
        const Printed groupHome = printed(claimlists::pPrintRKR01010, request(5));
        EXPECT_EQ(drawn(groupHome, "QRLabel2"), since ? QStringLiteral("入居年月日") : QStringLiteral("入所年月日"));
        EXPECT_EQ(drawn(groupHome, "QRLabel4"), since ? QStringLiteral("退居年月日") : QStringLiteral("退所年月日"));
        EXPECT_EQ(drawn(groupHome, "QRLabel12"),
                  since ? QStringLiteral("退居後の状況") : QStringLiteral("退所後の理由"));
        EXPECT_EQ(drawn(groupHome, "QRLabel15"), since ? QStringLiteral("入居") : QStringLiteral("入所"));
        // Both months use the size 8 for one of the cells, but from May 2006 the usual size is 9
        // and the long text takes 8.
        EXPECT_EQ(cellsOf(groupHome, 5, "qrlRiyu"),
                  since ? QStringLiteral("/9|介護老人福祉施設入所/8") : QStringLiteral("介護保険施設/8|/8"));
        const Printed home = printed(claimlists::pPrintRKR00940, request(1));
        EXPECT_EQ(drawn(home, "QRLabel10"),
                  since ? QStringLiteral("居宅介護／介護予防支援事業所") : QStringLiteral("居宅介護支援事業所"));
        // This layout keeps the size and breaks the long text into two items instead.
        EXPECT_EQ(cellsOf(home, 1, "qrlRiyu"),
                  since ? QStringLiteral("/8|介護老人福祉施設/8|入所/8") : QStringLiteral("介護保険施設/8|/8"));
        const Printed shortStay = printed(claimlists::pPrintRKR01000, request(2));
        const auto office = shortStay.document.pages.front().itemsNamed(QStringLiteral("QRLabel10"));
        ASSERT_EQ(office.size(), 1u);
        // Here the size changes with the month and not the wording that is checked.
        EXPECT_EQ(office.front()->font.pointSizeF(), since ? 8 : 7);
    }
}

// The menu's dispatch sends each of these lists, by its name and form, to the unit of its
// layout.
TEST_P(InsuredLists, TheMenuSendsEachListToTheUnitOfItsLayout)
{
    // Four statements stop before index 4, so outside the short-stay form all have a first summary
    // row of type 32. The cases that ask for that type therefore find lines.
    for (const int form : {9, 7, 5, 1, 2, 92})
        month->storeMonth(form, 4);
    struct Case {
        const char* name;
        int form;
        const char* syurui;
        const char* item;  // a label only that unit draws
    };
    // Several cases share one list name and differ by form alone, so the form must take part in
    // the choice of the layout.
    const Case cases[] = {
        {"被保険者情報等一覧", 9, "", "qrlSyobyo"},
        {"被保険者情報等一覧", 7, "32", "qrlKyuNasi"},
        {"被保険者情報等一覧", 5, "32", "QRLabel15"},
        {"被保険者情報等一覧", 1, "32", "qrlRiyuLabel"},
        {"被保険者情報等一覧", 2, "", "QRLabel73"},
        {"基本摘要情報一覧", 92, "", "qrRiyosyaJyotaiCode"},
        {"社会福祉法人軽減額情報一覧（サービス種類別）（平17.10.1～）", 1, "11", "qrlKeigenRitu"},
    };
    for (const Case& c : cases) {
        StatementListRequest gathered = request(c.form, 1, QString::fromLatin1(c.syurui));
        claimdocuments::testing::RecordingOutput output;
        EXPECT_TRUE(claimlists::dispatchReport(QString::fromUtf8(c.name), query, lookup, gathered, output)) << c.form;
        ASSERT_EQ(output.previewed.size(), 1u) << c.form;
        // Counted over all pages, because it only matters that the layout's own item was drawn
        // somewhere.
        int drawnItems = 0;
        for (const report::Page& page : output.previewed.front().pages)
            drawnItems += static_cast<int>(page.itemsNamed(QString::fromLatin1(c.item)).size());
        EXPECT_GT(drawnItems, 0) << c.name << " " << c.form;
    }
    EXPECT_TRUE(messages.messages().empty());
}

TEST(InsuredPersonTexts, EachShortStayFormStandsForItsServiceType)
{
    // The pairs agree with the types storeMonth stores, so the short-stay list finds its rows.
    // Forms 1 and 92 are no short stays and must give an empty type.
    const std::pair<int, const char*> cases[] = {{2, "21"},  {3, "22"},  {4, "23"},  {32, "24"}, {42, "25"}, {52, "26"},
                                                 {43, "2A"}, {44, "2B"}, {65, "38"}, {66, "39"}, {1, ""},    {92, ""}};
    for (const auto& [form, type] : cases)
        EXPECT_EQ(claimlists::shortStayServiceType(form), QString::fromLatin1(type)) << form;
}

INSTANTIATE_TEST_SUITE_P(Engines, InsuredLists, db::testing::testEngines(), db::testing::engineTestName);

}  // namespace
}  // namespace insuredliststest
