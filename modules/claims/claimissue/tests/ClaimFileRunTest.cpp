// The claim file creation run of one office on the demonstration database of each engine,
// with a database failure made at each of its statements in turn: every failure is told and
// ends the run as a failure with the office's files of the earlier run and its state as they
// were, or (a slip that could not be written) records the office in error without a slip
// file cut short; never a success with a file half-written.

#include "IssueWorld.h"

#include "modules/claims/claimissue/ClaimFileRun.h"
#include "modules/claims/claimissue/ClaimOutputSettings.h"
#include "modules/claims/claimissue/MediaOutputRun.h"

#include "modules/claims/claimfile/ClaimFileFrame.h"
#include "platform/testing/FaultInjector.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <map>

namespace {

using claimissue::TIssueEnd;
using claimissuetest::IssueWorld;

const QString kClaimFile = QStringLiteral("2024072024061370100011K.csv");
const QString kSlipFile = QStringLiteral("2024071370100011S.csv");
// A file of an earlier run of the month that this run does not make.
const QString kEarlierOnly = QStringLiteral("2024072024051370100011K.csv");

class NoProgress : public claimissue::TIssueProgress {
public:
    void Show(const QString&) override {}
    void Hide() override {}
    void SetProgress(int, int, int, int, const QString&, const QString&) override {}
    bool Cancelled() override { return false; }
};

// Keeps the lower lines with the recipients' bar, and cancels once told to at a lower line.
class RecipientProgress : public claimissue::TIssueProgress {
public:
    struct Step {
        int Position;
        int Maximum;
        QString Lower;
    };
    std::vector<Step> steps;
    QString cancelAfter;  // a lower line
    bool cancel = false;

    void Show(const QString&) override {}
    void Hide() override {}
    void SetProgress(int, int, int innerPosition, int innerMaximum, const QString&, const QString& lowerText) override
    {
        if (lowerText.isEmpty())
            return;
        steps.push_back({innerPosition, innerMaximum, lowerText});
        if (!cancelAfter.isEmpty() && lowerText.contains(cancelAfter))
            cancel = true;
    }
    bool Cancelled() override { return cancel; }
};

// Keeps bar 1 as it moves: its position and maximum each time either changes.
class BarProgress : public claimissue::TIssueProgress {
public:
    std::vector<std::pair<int, int>> bar;

    void Show(const QString&) override {}
    void Hide() override {}
    void SetProgress(int outerPosition, int outerMaximum, int, int, const QString&, const QString&) override
    {
        const std::pair<int, int> now{outerPosition, outerMaximum};
        if (bar.empty() || bar.back() != now)
            bar.push_back(now);
    }
    bool Cancelled() override { return false; }
};

using Folder = std::map<QString, QByteArray>;

class ClaimFileRun : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        world = std::make_unique<IssueWorld>(GetParam());
        if (world->skipped())
            GTEST_SKIP() << qPrintable(world->whyNot());
        ASSERT_TRUE(world->whyNot().isEmpty()) << qPrintable(world->whyNot());
        ASSERT_TRUE(world->makeConfirmedClaim());
        ASSERT_TRUE(world->makeConfirmedSlip());
    }

    QString folder() const { return claimfile::officeFolder(world->folder(QStringLiteral("base")), office.Number, office.Code).value(); }

    TIssueEnd run()
    {
        messages.clear();
        NoProgress progress;
        claimissue::TClaimFileRun creation(world->database(), *world->master, progress, world->folder(QStringLiteral("base")),
                                           QStringLiteral("請求書発行"), rtl::encodeDate(2024, 7, 10));
        QStringList started;
        return creation.Run(202407, {office}, started);
    }

    Folder contents() const
    {
        Folder files;
        for (const QString& name : QDir(folder()).entryList(QDir::Files | QDir::Hidden)) {
            QFile file(QDir(folder()).filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            files[name] = file.readAll();
        }
        return files;
    }

    void plant(const Folder& files)
    {
        ASSERT_TRUE(QDir(folder()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(folder()));
        for (const auto& [name, bytes] : files) {
            QFile file(QDir(folder()).filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
    }

    QStringList states() { return world->rows(QStringLiteral("select 事業所ＣＤ, 請求年月, 請求状況 from RECEIPT.請求管理")); }
    QString shown() const
    {
        QStringList texts;
        for (const ui::Message& message : messages.messages())
            texts << message.text;
        return texts.join(u'|');
    }

    std::unique_ptr<IssueWorld> world;
    const claimissue::TIssueOffice office{1, QStringLiteral("1370100011"), QStringLiteral("デモ在宅ケアセンター"), {}};
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService guard{messages};
};

// An office number is data: one that would lead out of the transmission folder is
// refused with a message naming it, and nothing is written or removed anywhere.
TEST_P(ClaimFileRun, AnOfficeNumberThatLeadsOutOfTheFolderIsRefusedAndNothingIsWritten)
{
    const QString base = world->folder(QStringLiteral("base"));
    const QString outside = QDir(base).filePath(QStringLiteral("../outside"));
    ASSERT_TRUE(QDir().mkpath(outside));
    QFile earlier(QDir(outside).filePath(QStringLiteral("202407earlier.csv")));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.close();
    const QStringList statesBefore = states();

    // The office's caption names its folder.
    {
        messages.clear();
        NoProgress progress;
        claimissue::TClaimFileRun creation(world->database(), *world->master, progress, base, QStringLiteral("請求書発行"),
                                           rtl::encodeDate(2024, 7, 10));
        QStringList started;
        const claimissue::TIssueOffice escaping{1, QStringLiteral("../../../x"), office.Name, {}};
        EXPECT_EQ(creation.Run(202407, {escaping}, started), TIssueEnd::Refused);
        EXPECT_TRUE(shown().contains(QStringLiteral("「../../../x」"))) << qPrintable(shown());
    }
    // The number of the office's row names its files and the earlier files removed.
    world->execute(QStringLiteral("update RECEIPT.事業所情報 set 事業所番号 = '../outsid'"));
    EXPECT_NE(run(), TIssueEnd::Done);
    EXPECT_TRUE(shown().contains(QStringLiteral("「../outsid」"))) << qPrintable(shown());

    EXPECT_EQ(QDir(outside).entryList(QDir::Files), QStringList{QStringLiteral("202407earlier.csv")});
    EXPECT_FALSE(QFileInfo::exists(QDir(base).filePath(QStringLiteral("../../x_1"))));
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).isEmpty()) << "no claim file was made";
    EXPECT_EQ(states(), statesBefore);
}

TEST_P(ClaimFileRun, AFailureAtAnyStatementKeepsTheEarlierFilesAndState)
{
    ASSERT_EQ(run(), TIssueEnd::Done) << qPrintable(shown());
    const Folder made = contents();
    ASSERT_EQ(made.size(), 2u);
    ASSERT_TRUE(made.count(kClaimFile) && made.count(kSlipFile));
    ASSERT_EQ(states(), QStringList{QStringLiteral("1|202407|3")});

    // The earlier run's files: other bytes under the same names, and one this run does not make.
    Folder earlier;
    for (const auto& [name, bytes] : made)
        earlier[name] = "earlier " + name.toLatin1() + "\r\n";
    earlier[kEarlierOnly] = "earlier\r\n";
    int failed = 0;
    int inError = 0;
    bool reachedTheEnd = false;
    for (int failing = 1; !reachedTheEnd && failing < 400; ++failing) {
        SCOPED_TRACE(failing);
        plant(earlier);
        world->execute(QStringLiteral("update RECEIPT.請求管理 set 請求状況 = '3'"));
        const QStringList statesBefore = states();
        TIssueEnd end = TIssueEnd::Done;
        bool fired = false;
        {
            db::testing::FaultInjector fault(world->database(), failing);
            end = run();
            fired = fault.fired();
        }
        if (!fired) {
            reachedTheEnd = true;
            EXPECT_EQ(end, TIssueEnd::Done) << qPrintable(shown());
            EXPECT_EQ(contents(), made);
            continue;
        }
        // Every failure is told.
        EXPECT_TRUE(shown().contains(QStringLiteral("ORA-"))) << qPrintable(shown());
        if (end == TIssueEnd::Failed) {
            ++failed;
            EXPECT_EQ(contents(), earlier) << qPrintable(shown());
            EXPECT_EQ(states(), statesBefore);
            continue;
        }
        // A slip that could not be written: the office in error, its claim file whole and no
        // slip file at all.
        ++inError;
        EXPECT_EQ(end, TIssueEnd::Done) << qPrintable(shown());
        EXPECT_EQ(states(), QStringList{QStringLiteral("1|202407|2")}) << qPrintable(shown());
        const Folder after = contents();
        EXPECT_EQ(after, (Folder{{kClaimFile, made.at(kClaimFile)}})) << qPrintable(shown());
    }
    EXPECT_TRUE(reachedTheEnd);
    EXPECT_GT(failed, 10) << "the run took many statements, each one tried";
    EXPECT_GT(inError, 0) << "the slips' own reads were reached";
}

// Each recipient of the statements is shown by name with its place in the list as its
// statements are written; a cancel heard there ends the month's file after that recipient.
TEST_P(ClaimFileRun, EachRecipientIsShownAsItsStatementsAreWrittenAndACancelEndsThere)
{
    const QString line = QStringLiteral("様の6月の介護給付費請求明細書を作成しています。");
    const auto runWith = [&](RecipientProgress& progress) {
        claimissue::TClaimFileRun creation(world->database(), *world->master, progress, world->folder(QStringLiteral("base")),
                                           QStringLiteral("請求書発行"), rtl::encodeDate(2024, 7, 10));
        QStringList started;
        return creation.Run(202407, {office}, started);
    };
    RecipientProgress progress;
    ASSERT_EQ(runWith(progress), TIssueEnd::Done) << qPrintable(shown());
    std::vector<std::pair<int, int>> places;
    for (const RecipientProgress::Step& step : progress.steps) {
        if (step.Lower.endsWith(line))
            places.emplace_back(step.Position, step.Maximum);
    }
    EXPECT_EQ(places, (std::vector<std::pair<int, int>>{{1, 1}}));

    RecipientProgress cancelling;
    cancelling.cancelAfter = line;
    EXPECT_EQ(runWith(cancelling), TIssueEnd::Cancelled) << qPrintable(shown());
    EXPECT_EQ(states(), QStringList{QStringLiteral("1|202407|3")}) << "the office keeps the state of the run before";
}

// The message about a month whose invoice was not made names the office as the master's
// office list has it, not as the screen's list row shows it with its marks.
TEST_P(ClaimFileRun, AMissingInvoiceNamesTheOfficeAsTheMasterHasIt)
{
    world->execute(QStringLiteral("delete from RECEIPT.介護給付費請求書情報"));
    NoProgress progress;
    claimissue::TClaimFileRun creation(world->database(), *world->master, progress, world->folder(QStringLiteral("base")),
                                       QStringLiteral("請求書発行"), rtl::encodeDate(2024, 7, 10));
    QStringList started;
    const claimissue::TIssueOffice marked{office.Code, office.Number, QStringLiteral("【総合事業混在エラー】 ") + office.Name, {}};
    EXPECT_EQ(creation.Run(202407, {marked}, started), TIssueEnd::Failed);
    EXPECT_TRUE(shown().contains(QStringLiteral("事業所名： デモ在宅ケアセンター\r\n\r\n【対処方法】"))) << qPrintable(shown());
}

// The output run's bar 1 counts the offices' months against the number of offices chosen: an
// office whose files were never made counts too, before the run stops at it.
TEST_P(ClaimFileRun, TheOutputsFirstBarCountsTheMonthsOfTheOfficesChosen)
{
    ASSERT_EQ(run(), TIssueEnd::Done) << qPrintable(shown());
    const QString medium = world->folder(QStringLiteral("fd"));
    ASSERT_TRUE(QDir().mkpath(medium));
    world->settings({{QStringLiteral("BAITAI"), QStringLiteral("2")}, {QStringLiteral("FD"), medium}});
    const claimissue::TIssueOffice made{office.Code, office.Number, office.Name, QStringLiteral("データ作成済み")};
    const claimissue::TIssueOffice never{2, QStringLiteral("1370100029"), QStringLiteral("デモ訪問看護"), {}};
    ASSERT_TRUE(QDir().mkpath(claimfile::officeFolder(world->folder(QStringLiteral("base")), never.Number, never.Code).value()));
    struct Case {
        const char* name;
        std::vector<claimissue::TIssueOffice> offices;
        TIssueEnd end;
        std::vector<std::pair<int, int>> bar;
    };
    const Case cases[] = {
        {"one office of one month", {made}, TIssueEnd::Done, {{1, 1}}},
        {"then an office never made", {made, never}, TIssueEnd::Failed, {{1, 2}, {2, 2}}},
    };
    const claimissue::TClaimOutputSettings settings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        messages.queueAnswers({ui::MessageAnswer::Yes});
        BarProgress progress;
        claimissue::TMediaOutputRun output(world->database(), settings, progress, world->folder(QStringLiteral("base")),
                                           QStringLiteral("請求書発行"), rtl::encodeDate(2024, 7, 10));
        QStringList started;
        EXPECT_EQ(output.Run(202407, c.offices, started), c.end) << qPrintable(shown());
        std::vector<std::pair<int, int>> moved;
        for (const std::pair<int, int>& step : progress.bar) {
            if (step.first > 0)
                moved.push_back(step);
        }
        EXPECT_EQ(moved, c.bar);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ClaimFileRun, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
