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
#include "modules/claims/claimlists/RKR00940.h"
#include "modules/claims/claimlists/RKR00990.h"
#include "modules/claims/claimlists/RKR01000.h"
#include "modules/claims/claimlists/RKR01010.h"
#include "modules/claims/claimlists/RKR01050.h"
#include "modules/claims/claimlists/RKR01060.h"
#include "platform/db/Query.h"
#include "platform/report/Output.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace insuredliststest {
namespace {

using claimdocuments::StatementListRequest;
using Entry =
    std::function<bool(db::Query&, db::Query&, const StatementListRequest&, statementforms::StatementOutput&)>;

// The band of the page whose insured-person number reads `anchor`: its top, in mm.
std::optional<qreal> bandTop(const report::Page& page, const QString& anchor)
{
    for (const report::PageItem* item : page.itemsNamed(QStringLiteral("qrlHiHokensya")))
        if (item->text() == anchor)
            return item->rect.top();
    return std::nullopt;
}

// The items of the name drawn within the band top..top+height.
std::vector<const report::PageItem*> inBand(const report::Page& page, const QString& name, qreal top, qreal height)
{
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
    QStringList texts;
    for (const report::PageItem* item : inBand(page, name, top, height))
        texts << item->text();
    return texts;
}

QString field(const Record& row, const char* column)
{
    const auto at = row.find(QString::fromUtf8(column));
    return at == row.end() ? QString() : at->second.asText();
}

std::optional<int> code(const std::optional<Record>& row, const char* column)
{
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
    return row ? row->at(QString::fromUtf8(column)).asInteger() : 0;
}

// The coded texts as the lists word them, by claim month.
QString dischargeText(std::optional<int> value, int claimYM)
{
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
    const QStringList& table = claimYM >= 200605 ? since : before;
    return value && *value >= 1 && *value <= table.size() ? table[*value - 1] : QString();
}

QString beforeAdmissionText(std::optional<int> value)
{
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
    claimdocuments::TSeikyuJyoken f;
    for (bool* flag : {&f.Sinki, &f.Tukiokure, &f.Saiseikyu, &f.Mikakutei, &f.Miokuri, &f.Seijo, &f.Nasi, &f.Henrei,
                       &f.Satei, &f.Horyu, &f.HoryuFukkatu, &f.HoryuHenrei, &f.Torisage})
        *flag = true;
    return f;
}

struct Printed
{
    report::Document document;
    std::vector<PdfPage> pages;
};

// The text of a label on the first page.
QString drawn(const Printed& list, const char* name)
{
    const auto items = list.document.pages.front().itemsNamed(QString::fromLatin1(name));
    return items.empty() ? QStringLiteral("(none)") : items.front()->text();
}

class InsuredLists : public ::testing::TestWithParam<db::EngineKind>
{
protected:
    void SetUp() override { open(202407); }

    void open(int claimYM)
    {
        month = std::make_unique<InsuredListMonth>(GetParam(), claimYM);
        if (month->skipped())
            GTEST_SKIP() << qPrintable(month->whyNot());
        ASSERT_TRUE(month->whyNot().isEmpty()) << qPrintable(month->whyNot());
        query.setDatabase(&month->database());
        lookup.setDatabase(&month->database());
        careNames = careLevelNames(*month);
    }

    StatementListRequest request(int yosikiCD, int subtotalKey = 1, const QString& syurui = {}) const
    {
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
        EXPECT_TRUE(messages.messages().empty())
            << (messages.messages().empty() ? "" : qPrintable(messages.messages().front().text));
        Printed result;
        if (output.previewed.size() != 1) {
            ADD_FAILURE() << "previewed " << output.previewed.size();
            return result;
        }
        result.document = std::move(output.previewed.front());
        const QString pdf = folder.filePath(QStringLiteral("list.pdf"));
        EXPECT_TRUE(report::writePdf(result.document, pdf));
        result.pages = readPdf(pdf);
        if (!shot.isEmpty()) {
            QFile::remove(QStringLiteral("/tmp/shots/lists56b/") + shot + QStringLiteral(".pdf"));
            QFile::copy(pdf, QStringLiteral("/tmp/shots/lists56b/") + shot + QStringLiteral(".pdf"));
        }
        if (!shot.isEmpty())
            EXPECT_GT(claimdocuments::testing::darkDotsOfShot(result.document, QStringLiteral("lists56b"), shot), 500);
        return result;
    }

    // Every planned band on its page: a line's cells in order, a subtotal's caption and count,
    // the total's count; as many pages as planned.
    void expectBands(const Printed& list, const std::vector<StoredLine>& lines, const std::vector<PlannedBand>& bands,
                     const std::function<QStringList(const StoredLine&)>& cellsOf,
                     const std::function<QString(const StoredLine&)>& captionOf = insurerCaption)
    {
        ASSERT_FALSE(bands.empty());
        ASSERT_EQ(static_cast<int>(list.pages.size()), bands.back().page);
        ASSERT_EQ(list.document.pageCount(), bands.back().page);
        for (const PlannedBand& band : bands) {
            const PdfPage& page = list.pages[static_cast<std::size_t>(band.page - 1)];
            QString why;
            if (band.kind == PlannedBand::Line) {
                const StoredLine& line = lines[static_cast<std::size_t>(band.line)];
                const auto words = page.lineOf(insuredNumber(line));
                ASSERT_FALSE(words.empty()) << "line " << band.line << " not on page " << band.page;
                EXPECT_TRUE(inOrder(words, cellsOf(line), &why)) << "line " << band.line << ": " << qPrintable(why);
            } else if (band.kind == PlannedBand::Subtotal) {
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
            const QString sex = field(line.r, "性別");
            EXPECT_EQ(inBand(*page, QStringLiteral("qrlMan"), top, height).size(), sex == u'1' ? 1u : 0u);
            EXPECT_EQ(inBand(*page, QStringLiteral("qrlWoman"), top, height).size(), sex == u'2' ? 1u : 0u);
        }
    }

    PageRule pageRule(const claimdocuments::StatementListReport& report) const
    {
        return {report.linesPerPage(),
                claimdocuments::kListBodyBottom - claimdocuments::kListHeaderBottom - report.headingsHeight(),
                report.bandHeight(claimdocuments::ListBandKind::Detail),
                report.bandHeight(claimdocuments::ListBandKind::Subtotal)};
    }

    std::unique_ptr<InsuredListMonth> month;
    db::Query query;
    db::Query lookup;
    std::map<qint64, QString> careNames;
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService guard{messages};
    QTemporaryDir folder;
};

const auto byInsurer = [](const StoredLine& line) { return field(line.r, "保険者番号"); };

// The facility list of form 9: every stored statement with a claim header and a known
// municipality, 23 bands a page, a subtotal per insurer, the coded cells by the months.
TEST_P(InsuredLists, TheFacilityListPrintsEveryStatementWithItsStay)
{
    month->storeMonth(9, 44);
    // Not listed: a statement without its claim header, one of an unknown municipality.
    StatementKey alone{202406, calctest::stored("X1"), 9, 1, QStringLiteral("9999000001")};
    month->insert(QStringLiteral("RECEIPT.利用者情報"),
                  {{QStringLiteral("請求年月"), db::Value::integer(month->claimYM())},
                   {QStringLiteral("サービス提供年月"), db::Value::integer(202406)},
                   {QStringLiteral("事業所ＣＤ"), db::Value::integer(kOffice)},
                   {QStringLiteral("市町村ＣＤ"), db::Value::integer(1)},
                   {QStringLiteral("ＩＤ番号"), db::Value::text(alone.id)},
                   {QStringLiteral("被保険者番号"), db::Value::text(alone.hihokenNo)},
                   {QStringLiteral("様式ＣＤ"), db::Value::integer(9)},
                   {QStringLiteral("保険者番号"), db::Value::integer(139998)}});
    month->statement({202406, calctest::stored("X2"), 9, kUnknownSichoson, QStringLiteral("9999000002")});
    // Service month March 2009: the diagonal stroke instead of the situation before admission.
    const StatementKey early{200903, calctest::stored("X3"), 9, 1, QStringLiteral("9999000003")};
    month->statement(early);
    month->usage(early, {{QStringLiteral("中止理由コード"), db::Value::integer(3)}});

    std::vector<StoredLine> lines = storedLines(*month, {9});
    ASSERT_EQ(lines.size(), 45u);
    sortLines(lines, 1, 0, 0);
    const StatementListRequest r = request(9);
    claimlists::TfrmHihokensya1 report(r, lookup);
    const auto bands = planBands(lines, byInsurer, pageRule(report));
    ASSERT_EQ(bands.back().page, 3); // 45 lines and 2 subtotals at 23 a page, the total on the third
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
    EXPECT_EQ(drawn(list, "qrlYosiki"), QStringLiteral("10"));

    const qreal height = report.bandHeight(claimdocuments::ListBandKind::Detail);
    expectSexMarks(list, lines, height);
    int reasons = 0;
    for (const StoredLine& line : lines) {
        const auto [page, top] = placed(list, line);
        ASSERT_NE(page, nullptr);
        const bool discharged = !dateOf(line.j, "退所年月日").isEmpty();
        const QString after = discharged ? dischargeText(code(line.j, "退所後状態コード"), claimYM) : QString();
        EXPECT_EQ(textsInBand(*page, QStringLiteral("qrlRiyu"), top, height),
                  discharged ? QStringList{after} : QStringList{})
            << qPrintable(insuredNumber(line));
        if (discharged) {
            const std::optional<int> state = code(line.j, "退所後状態コード");
            EXPECT_EQ(inBand(*page, QStringLiteral("qrlRiyu"), top, height).front()->font.pointSizeF(),
                      state && *state >= 6 && *state <= 8 ? 7 : 8);
        }
        const bool since200904 = field(line.r, "サービス提供年月").toInt() >= 200904;
        EXPECT_EQ(textsInBand(*page, QStringLiteral("qrlRiyuBefore"), top, height),
                  since200904 ? QStringList{beforeAdmissionText(code(line.j, "中止理由コード"))} : QStringList{});
        EXPECT_EQ(inBand(*page, QStringLiteral("shpWaku"), top, height).size(), since200904 ? 0u : 1u);
        reasons += !after.isEmpty();
    }
    EXPECT_GT(reasons, 10);
}

INSTANTIATE_TEST_SUITE_P(Engines, InsuredLists, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
} // namespace insuredliststest
