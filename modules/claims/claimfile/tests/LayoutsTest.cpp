// The records the writers produce against the federation's published layouts as the
// reference folder holds them: every file of the folder is a layout checked here or is set
// aside with its reason; the layouts the other tests check by are those of the folder; a
// statement of every form code in every record order its service months give, the office
// records of every case and the volume files' control, data and end records, read back by
// the test's own reader, each fit the layout of their kind (item count, attribute, width in
// CP932 bytes); each kind written has its layout or a stated reason, and no layout of the
// folder goes unused. Statements and office records on both engines.

#include "ExchangeCsv.h"
#include "Layouts.h"
#include "OfficeCases.h"
#include "StatementFixture.h"

#include "modules/claims/claimfile/ClaimFileFrame.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

namespace {

using namespace claimfiletest;

// The layout files of the folder and the records written by them.
struct LayoutFile {
    const char* file;
    const char* kind;    // the statement record kind, or the exchange identifiers ("8124/8125")
    bool statement;      // a statement record (its kind in item 2) or an office record (its id in item 1)
};
const LayoutFile kLayoutFiles[] = {
    {"meisai_01_kihon.csv", "01", true},
    {"meisai_02_meisai.csv", "02", true},
    {"meisai_10_shukei.csv", "10", true},
    {"meisai_11_tokutei_nyusho.csv", "11", true},
    {"meisai_12_shafuku_keigen.csv", "12", true},
    {"meisai_14_meisai_jushochi.csv", "14", true},
    {"meisai_16_kihon_tekiyo.csv", "16", true},
    {"7111_seikyusho.csv", "7111", false},
    {"8222_kyufukanrihyo.csv", "8222", false},
    {"8124_kyotaku_keikakuhi_partial.csv", "8124/8125", false},
};
// The frame records of the volume files, all in one file.
const char* const kFrameFile = "common_records.csv";

// The files of the folder that are no record layout, with what they are.
struct SetAside {
    const char* file;
    const char* reason;
};
const SetAside kNotLayouts[] = {
    {"README.md", "the folder's own description"},
    {"common_examples.md", "prose examples of the frame records; the frame records are checked by common_records.csv"},
    {"codes_kyotsu.csv", "code lists (their values, not record items)"},
    {"data_shubetsu.csv", "the data kinds of the control record and the identifiers each file holds, not record items"},
    {"interface_list_jigyosho.csv", "the exchange identifiers a provider sends, not record items"},
};

// The record kinds written whose layouts the folder does not transcribe (its README says so):
// only their item count and the numeric form of their unquoted items are checked, by
// untranscribedItemCounts().
const std::map<QString, const char*> kStatementKindsWithoutLayout{
    {QStringLiteral("03"), "emergency facility care: not transcribed"},
    {QStringLiteral("13"), "emergency facility care of 7195: not transcribed"},
    {QStringLiteral("04"), "special medical costs, both stored layouts: not transcribed"},
    {QStringLiteral("05"), "meal costs: not transcribed"},
};
const std::map<QString, const char*> kOfficeIdsWithoutLayout{
    {QStringLiteral("7113"), "the comprehensive programme's invoice: only 7111 is transcribed"},
    {QStringLiteral("7121"), "the invoice annex of service months before 2002: not transcribed"},
    {QStringLiteral("8211"), "the slip summary: not transcribed"},
    {QStringLiteral("8221"), "the slip before April 2006: only 8222 is transcribed"},
    {QStringLiteral("8121"), "care-plan fees before April 2006: only 8124/8125 are transcribed"},
    {QStringLiteral("8122"), "care-plan fees from April 2006 to March 2009: only 8124/8125 are transcribed"},
    {QStringLiteral("8123"), "preventive care-plan fees from April 2006 to March 2009: only 8124/8125 are transcribed"},
    {QStringLiteral("8171"), "the comprehensive programme's care-management fees: not transcribed"},
};

std::vector<TReferenceItem> read(const char* file, const QString& record = {})
{
    QString error;
    std::vector<TReferenceItem> items = readReferenceLayout(QString::fromUtf8(file), record, error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    return items;
}

const LayoutFile* layoutOfOfficeId(const QString& id)
{
    for (const LayoutFile& layout : kLayoutFiles) {
        if (!layout.statement && QString::fromLatin1(layout.kind).split(u'/').contains(id))
            return &layout;
    }
    return nullptr;
}

bool sameItems(const std::vector<TLayoutItem>& a, const std::vector<TLayoutItem>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const TLayoutItem& x, const TLayoutItem& y) {
        return x.Attribute == y.Attribute && x.MaxBytes == y.MaxBytes;
    });
}

std::string describe(const std::vector<TLayoutItem>& items)
{
    std::string text;
    for (const TLayoutItem& item : items)
        text += item.Attribute + std::to_string(item.MaxBytes) + ' ';
    return text;
}

TEST(ReferenceLayouts, EveryFileOfTheFolderIsALayoutCheckedOrSetAsideWithItsReason)
{
    const QDir folder(referenceFolder());
    ASSERT_TRUE(folder.exists()) << referenceFolder().toStdString();
    std::set<QString> known;
    for (const LayoutFile& layout : kLayoutFiles)
        known.insert(QString::fromUtf8(layout.file));
    known.insert(QString::fromUtf8(kFrameFile));
    for (const SetAside& aside : kNotLayouts) {
        EXPECT_GT(std::strlen(aside.reason), 0u);
        known.insert(QString::fromUtf8(aside.file));
    }
    const QStringList present = folder.entryList(QDir::Files, QDir::Name);
    for (const QString& file : present)
        EXPECT_EQ(known.count(file), 1u) << "a file neither checked nor set aside: " << file.toStdString();
    for (const QString& file : known)
        EXPECT_TRUE(present.contains(file)) << "no longer in the folder: " << file.toStdString();
}

// The layouts the record tests check by (Layouts.cpp) are the folder's, item for item.
TEST(ReferenceLayouts, TheLayoutsOfTheRecordTestsAreTheFoldersLayouts)
{
    for (const LayoutFile& layout : kLayoutFiles) {
        SCOPED_TRACE(layout.file);
        const std::vector<TReferenceItem> items = read(layout.file);
        ASSERT_FALSE(items.empty());
        // The items are numbered 1, 2, ... in order.
        for (std::size_t i = 0; i < items.size(); ++i) {
            const QString expected = QString::number(i + 1);
            EXPECT_TRUE(items[i].Number == expected || items[i].Number == expected + u'+') << items[i].Number.toStdString();
        }
        const std::vector<TLayoutItem> reference = layoutItems(items);
        if (layout.statement) {
            const std::vector<TLayoutItem>& ours = statementLayout(QLatin1String(layout.kind));
            EXPECT_TRUE(sameItems(ours, reference)) << describe(ours) << "\n" << describe(reference);
            EXPECT_FALSE(isPartial(items));
            continue;
        }
        for (const QString& id : QString::fromLatin1(layout.kind).split(u'/')) {
            const TExchangeLayout* ours = exchangeLayout(id);
            ASSERT_NE(ours, nullptr) << id.toStdString();
            EXPECT_TRUE(sameItems(ours->Items, reference)) << describe(ours->Items) << "\n" << describe(reference);
            EXPECT_EQ(ours->Partial, isPartial(items));
        }
    }
}

// The control, data and end records of the volume files. The line end the layout lists as
// an item (ブランク(改行)) is the record's CR LF, not a field; the data record's "データ"
// item is the bare line of the intermediate file.
TEST(ReferenceLayouts, TheVolumeFilesFrameRecordsFitTheirLayouts)
{
    const auto withoutLineEnd = [](std::vector<TReferenceItem> items) {
        std::erase_if(items, [](const TReferenceItem& item) { return item.Name.startsWith(QStringLiteral("ブランク")); });
        return items;
    };
    const std::vector<TReferenceItem> control = withoutLineEnd(read(kFrameFile, QStringLiteral("control(1)")));
    const std::vector<TReferenceItem> end = withoutLineEnd(read(kFrameFile, QStringLiteral("end(3)")));
    std::vector<TReferenceItem> data = withoutLineEnd(read(kFrameFile, QStringLiteral("data(2)")));
    ASSERT_EQ(data.size(), 3u);
    ASSERT_EQ(data.back().Attribute, '-');
    data.pop_back();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("2024072024061370000001K.csv"));
    const QList<QByteArray> bare{"\"7111\",\"202406\"", "\"7131\",\"01\",\"202406\"", "\"7131\",\"02\",\"202406\""};
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (const QByteArray& line : bare)
            file.write(line + "\r\n");
    }
    for (const int baitai : {1, 2, 7}) {
        SCOPED_TRACE(baitai);
        claimfile::TVolumeRequest request;
        request.IntermediatePath = path;
        request.VolumePrefix = claimfile::volumePrefix(path);
        request.ExchangeID = QStringLiteral("711");
        request.OfficeNo = QStringLiteral("1370000001");
        request.ClaimMonth = 202407;
        request.Medium = claimfile::TMedium{baitai};
        request.Capacity = 30;  // more than one volume
        const QStringList volumes = claimfile::writeVolumeFiles(request);
        ASSERT_GE(volumes.size(), 2);
        int dataRecords = 0;
        for (const QString& volume : volumes) {
            QFile file(volume);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const TExchangeFile parsed = parseExchange(file.readAll());
            ASSERT_TRUE(parsed.Error.isEmpty()) << parsed.Error.toStdString();
            ASSERT_GE(parsed.Records.size(), 3u);
            EXPECT_EQ(referenceFaults(parsed.Records.front(), control, QStringLiteral("control")), QStringList());
            EXPECT_EQ(referenceFaults(parsed.Records.back(), end, QStringLiteral("end")), QStringList());
            for (std::size_t r = 1; r + 1 < parsed.Records.size(); ++r) {
                const TExchangeRecord& record = parsed.Records[r];
                const TExchangeRecord head(record.begin(), record.begin() + 2);
                EXPECT_EQ(referenceFaults(head, data, QStringLiteral("data")), QStringList());
                const TExchangeFile line = parseExchange(bare[dataRecords++] + "\r\n");
                EXPECT_EQ(record.size(), 2 + line.Records.front().size());
            }
            QFile::remove(volume);
        }
        EXPECT_EQ(dataRecords, bare.size());
    }
}

class StatementLayouts : public StatementFixture {};

// A statement of every form code in each record order and identifier its service months
// give, every source holding a row.
TEST_P(StatementLayouts, EveryRecordOfAStatementOfEachFormFitsTheFoldersLayout)
{
    const int months[] = {200112, 200303, 200304, 200509, 200510, 200804, 200805, 201203, 201204, 201803, 201804, 202404};
    std::map<QString, std::vector<TReferenceItem>> layouts;
    for (const LayoutFile& layout : kLayoutFiles) {
        if (layout.statement)
            layouts[QLatin1String(layout.kind)] = read(layout.file);
    }
    std::set<QString> kindsWritten;
    std::set<int> formsWritten;
    for (int yosikiCD = 1; yosikiCD < 100; ++yosikiCD) {
        std::set<std::pair<QString, std::vector<claimfile::TStatementRecord>>> plans;
        for (const int month : months) {
            const std::optional<claimfile::TStatementPlan> plan = claimfile::statementPlan(yosikiCD, month);
            if (!plan || !plans.insert({plan->RecordID, plan->Records}).second)
                continue;
            SCOPED_TRACE(testing::Message() << "form " << yosikiCD << " in " << month);
            fullStatement(yosikiCD, month);
            lines();
            totals();
            facilityRows();
            ASSERT_TRUE(make(0));
            const TExchangeFile parsed = parseExchange(written);
            ASSERT_TRUE(parsed.Error.isEmpty()) << parsed.Error.toStdString();
            ASSERT_FALSE(parsed.Records.empty());
            formsWritten.insert(yosikiCD);
            for (const TExchangeRecord& record : parsed.Records) {
                ASSERT_GE(record.size(), 2u);
                EXPECT_EQ(record[0].text(), plan->RecordID);
                const QString kind = record[1].text();
                kindsWritten.insert(kind);
                if (const auto found = layouts.find(kind); found != layouts.end()) {
                    EXPECT_EQ(referenceFaults(record, found->second, QStringLiteral("kind ") + kind), QStringList());
                } else {
                    EXPECT_EQ(kStatementKindsWithoutLayout.count(kind), 1u) << "a kind without layout or reason: " << kind.toStdString();
                    EXPECT_EQ(layoutFaults(record), QStringList());
                }
            }
        }
    }
    // Every form code with statement records was written.
    for (int yosikiCD = 1; yosikiCD < 100; ++yosikiCD) {
        if (claimfile::statementFamily(yosikiCD)) {
            EXPECT_EQ(formsWritten.count(yosikiCD), 1u) << yosikiCD;
        }
    }
    // No layout of the folder goes unused, no kind written goes unchecked.
    for (const auto& [kind, items] : layouts)
        EXPECT_EQ(kindsWritten.count(kind), 1u) << "a layout no statement uses: " << kind.toStdString();
    for (const auto& [kind, reason] : kStatementKindsWithoutLayout)
        EXPECT_EQ(kindsWritten.count(kind), 1u) << "set aside but never written: " << kind.toStdString() << " (" << reason << ")";
}

class OfficeRecordLayouts : public OfficeRecords {};

TEST_P(OfficeRecordLayouts, EveryOfficeRecordOfEachCaseFitsTheFoldersLayout)
{
    std::set<QString> idsWritten;
    // The cases, and a care-plan fee of each form and revision the cases leave out.
    std::vector<OfficeCase> cases = officeCases();
    struct Fee {
        int form;
        int claimMonth;
        int serviceMonth;
    };
    for (const Fee fee : {Fee{6, 200604, 200603}, Fee{72, 200904, 200903}, Fee{72, 200905, 200904}}) {
        cases.push_back({"care-plan fee", fee.claimMonth, fee.serviceMonth,
                         [fee](OfficeRecords& r) {
                             r.reset();
                             r.claimOf(fee.form, kRecipient);
                             r.plan(fee.form, kPlanRow, {QStringLiteral("43,1111,1000,1,1000")});
                         },
                         planOf(fee.form, fee.serviceMonth < 200904), {}, {}});
    }
    for (const OfficeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.serviceMonth);
        key.SkNengetsu = c.claimMonth;
        key.TeikyoYM = c.serviceMonth;
        key.HiHokensyaNo = QStringLiteral("0000012345");
        written.clear();
        reset();
        c.setUp(*this);
        ASSERT_TRUE(run(0, [&](const claimfile::TRecordSink& s) { return c.writer(*this, s); }));
        const TExchangeFile parsed = parseExchange(written);
        ASSERT_TRUE(parsed.Error.isEmpty()) << parsed.Error.toStdString();
        for (const TExchangeRecord& record : parsed.Records) {
            ASSERT_FALSE(record.empty());
            const QString id = record[0].text();
            idsWritten.insert(id);
            if (const LayoutFile* layout = layoutOfOfficeId(id))
                EXPECT_EQ(referenceFaults(record, read(layout->file), id), QStringList());
            else
                EXPECT_EQ(kOfficeIdsWithoutLayout.count(id), 1u) << "an identifier without layout or reason: " << id.toStdString();
        }
    }
    for (const LayoutFile& layout : kLayoutFiles) {
        if (layout.statement)
            continue;
        for (const QString& id : QString::fromLatin1(layout.kind).split(u'/'))
            EXPECT_EQ(idsWritten.count(id), 1u) << "a layout no office record uses: " << id.toStdString();
    }
    for (const auto& [id, reason] : kOfficeIdsWithoutLayout)
        EXPECT_EQ(idsWritten.count(id), 1u) << "set aside but never written: " << id.toStdString() << " (" << reason << ")";
}

INSTANTIATE_TEST_SUITE_P(Engines, StatementLayouts, db::testing::testEngines(), db::testing::engineTestName);
INSTANTIATE_TEST_SUITE_P(Engines, OfficeRecordLayouts, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
