// The care-plan fee of the later fee revisions, priced by the calculation library on the
// demonstration database: recipient 0000001 (care level code 4) planned by agency 103 of
// office 1 (resource 600, area class 1: 1140 hundredths of a yen a unit, notified
// 2024/03/25). In June 2024 the base fee 431111 has 1086 units and the first-plan addition
// 434001 (added by calculation item 10) 300.

#include "calc/MasterCache.h"
#include "calc/tests/TestSupport.h"
#include "framework/business/MasterInfo.h"
#include "framework/core/FuncParam.h"
#include "framework/host/HostFuncParam.h"
#include "modules/claims/engine/KyotakuKikkCalc.h"
#include "modules/claims/engine/KyotakuKikkInfo.h"
#include "modules/claims/engine/RiyosyaErrLog.h"
#include "modules/claims/engine/SRiyosyaInfo.h"
#include "modules/claims/engine/tests/ClaimSchema.h"
#include "platform/db/Query.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/ScriptedMessageService.h"

#include <gtest/gtest.h>

namespace {

// Prices the care-plan fee by the 2006 and 2009 calculations, saves and reloads a 2009 claim, and
// looks up the notification date of consigned care management, on the engines the suite is
// instantiated for. The fixture builds a database, opens two queries on it and publishes a host
// context through the global gFuncParam, so its set-up must finish before a calculation runs. A
// priced test stores the month's choice, loads the recipient, lets the calculation fill a claim
// object, then reads that object's header and detail lines. Line building and the choice of
// resource are checked at the end without a database.
constexpr int kServiceYM = 202406;
constexpr int kAgency = 103;
constexpr int kOffice = 1;

class CarePlanFeeByRevision : public ::testing::TestWithParam<db::EngineKind> {
protected:
    // The order matters: the database comes before the queries opened on it, and the host context
    // is published before the master data is read.
    void SetUp() override
    {
        demo = std::make_unique<calctest::DemonstrationDatabase>(GetParam());
        // An engine that cannot be reached skips the test, while a database that was reached but
        // could not be built fails it on the next line. Either way the test body does not run, but
        // TearDown does.
        if (!demo->unavailableReason().isEmpty())
            GTEST_SKIP() << qPrintable(demo->unavailableReason());
        ASSERT_TRUE(demo->creationError().isEmpty()) << qPrintable(demo->creationError());
        messageGuard = std::make_unique<ui::ScopedMessageService>(messages);
        query = std::make_unique<db::Query>(demo->database());
        query2 = std::make_unique<db::Query>(demo->database());
        // The context holds a bare pointer, so query2 has to live as long as library code may use
        // the context.
        context.clQuery1 = query2.get();
        gFuncParam = &context;
        ASSERT_TRUE(fGetMasterInfo(*query, *query2, master));
        // This is the seven-character number, whereas the stored rows and the recipient's load use
        // the same number filled up to fifteen characters with asterisks.
        hoken.RiyosyaID = QStringLiteral("0000001");
        hoken.HiHokensyaNo = QStringLiteral("0000012345");
        hoken.SichosonCD = 131016;
        // The dates span the month of kServiceYM; change the two together.
        hoken.StartDate = rtl::encodeDate(2024, 6, 1);
        hoken.EndDate = rtl::encodeDate(2024, 6, 30);
    }

    void TearDown() override
    {
        // The global points at a member of this fixture and would dangle once the test object is
        // gone, so it is cleared first. The queries then go before the database they were opened
        // on. After a skipped set-up the pointers are still empty, and resetting them does
        // nothing.
        gFuncParam = nullptr;
        query.reset();
        query2.reset();
        messageGuard.reset();
        demo.reset();
    }

    void exec(const QString& sql)
    {
        // A statement object of its own leaves query and query2 in whatever state the calculation
        // left them.
        db::Query statement(demo->database());
        statement.setSql(sql);
        statement.execute();
    }

    QString scalar(const QString& sql)
    {
        db::Query select(demo->database());
        select.setSql(sql);
        select.open();
        return select.eof() || select.field(0).isNull() ? QString() : select.field(0).asText();
    }

    // The month's choice of the first-plan addition at the agency: "2" claimed.
    void firstPlan(const char* claimed)
    {
        // Adds a row without removing an earlier one, so a caller that changes the choice has to
        // empty the table first.
        exec(QStringLiteral("insert into HOMECARE.月間居宅介護支援費 (ＩＤ番号, サービス機関ＣＤ, 年月, 算定項目ＣＤ, 算定有無) "
                            "values ('0000001********', %1, %2, 10, '%3')")
                 .arg(kAgency)
                 .arg(kServiceYM)
                 .arg(QLatin1String(claimed)));
    }

    std::unique_ptr<TSRiyosyaInfo> recipient()
    {
        auto info = std::make_unique<TSRiyosyaInfo>(hoken);
        int office = 0;
        const bool loaded = info->fLoadSRiyosyaInfo(*query, kServiceYM, QStringLiteral("0000001********"), office, 6);
        // An ASSERT cannot be used in a function that returns a value, so a failed load is
        // recorded here and the object is still handed back.
        EXPECT_TRUE(loaded) << shown().toStdString();
        return info;
    }

    QString shown() const
    {
        // The messages are not cleared between the cases of a loop, so the text printed for a
        // failing case can include messages of earlier ones.
        QStringList texts;
        for (const auto& message : messages.messages())
            texts << message.text;
        return texts.join(QLatin1Char('\n'));
    }

    // Members are destroyed in reverse order, so even without TearDown the queries would go before
    // the database, and the guard before the message service it refers to.
    std::unique_ptr<calctest::DemonstrationDatabase> demo;
    ui::ScriptedMessageService messages;
    std::unique_ptr<ui::ScopedMessageService> messageGuard;
    std::unique_ptr<db::Query> query;
    std::unique_ptr<db::Query> query2;
    THostFuncParam context;
    TMasterInfo master;
    THokenInfo hoken;
};

struct RevisionCase {
    const char* name;
    const char* firstPlanClaimed;  // nullptr: no choice stored
    // Selects the calculation function directly; the service month is June 2024 in both cases.
    bool from2009;
    const char* code;               // the header's service code
    int units;
    // Stays empty for 2006, where the code is in the header. From 2009 the header code is empty
    // instead and the codes are split here into type and item, 431111 becoming "43" and "1111".
    std::vector<std::array<const char*, 5>> lines;  // type, item, units, times, service units
};

TEST_P(CarePlanFeeByRevision, CalculatedByTheRevisionOfTheServiceMonth)
{
    // The same stored choice "2" separates the revisions: 2006 keeps to 1086 units, 2009 adds 300
    // and reaches 1386. A stored "1" must price like no row at all.
    const RevisionCase cases[] = {
        {"2006: the base fee", nullptr, false, "431111", 1086, {}},
        {"2006: the first code only, with the addition", "2", false, "431111", 1086, {}},
        {"2009: one line", nullptr, true, "", 1086, {{"43", "1111", "1086", "1", "1086"}}},
        {"2009: the addition claimed", "2", true, "", 1386,
         {{"43", "1111", "1086", "1", "1086"}, {"43", "4001", "300", "1", "300"}}},
        {"2009: the addition left out", "1", true, "", 1086, {{"43", "1111", "1086", "1", "1086"}}},
    };
    for (const RevisionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the "2" of the second case would still be stored in the third, which
        // expects the base fee alone.
        exec(QStringLiteral("delete from HOMECARE.月間居宅介護支援費"));
        if (c.firstPlanClaimed != nullptr)
            firstPlan(c.firstPlanClaimed);
        auto info = recipient();
        TKyotakuKikkInfo claim(hoken);
        const bool done = c.from2009
                              ? fCalcKyotakuKikk2009(hoken, master, *query, kAgency, 6, *info, kOffice, kServiceYM, claim, 1)
                              : fCalcKyotakuKikk2006(hoken, master, *query, kAgency, 6, *info, kOffice, kServiceYM, claim);
        // A failed calculation ends the whole test, so the cases after it are not run.
        ASSERT_TRUE(done) << shown().toStdString();
        EXPECT_EQ(claim.ServiceCode, QLatin1String(c.code));
        EXPECT_EQ(claim.Tensu, c.units);
        // units × 11.40 yen, cut to whole yen: 1086 → 12380.4, 1386 → 15800.4.
        EXPECT_EQ(claim.Kingaku, c.units == 1086 ? 12380 : 15800);
        EXPECT_EQ(claim.TodokedeDate, rtl::encodeDate(2024, 3, 25));
        EXPECT_EQ(claim.KohiFutansyaNo, QStringLiteral("-1"));
        // Has to be fatal, because the loop below indexes the claim's lines by the expected count.
        // For 2006 it also proves that no line was written.
        ASSERT_EQ(claim.Meisai.size(), c.lines.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            const TKyotakuMeisai& line = *claim.Meisai[i];
            EXPECT_EQ(line.SeqNo, static_cast<int>(i) + 1);
            // The extra parentheses keep the commas inside the braces from being taken as
            // separators of macro arguments.
            EXPECT_EQ((std::array<QString, 5>{line.ServiceSyurui, line.ServiceKomoku, line.Tanisu, line.Kaisu,
                                              line.ServiceTanisu}),
                      (std::array<QString, 5>{QLatin1String(c.lines[i][0]), QLatin1String(c.lines[i][1]),
                                              QLatin1String(c.lines[i][2]), QLatin1String(c.lines[i][3]),
                                              QLatin1String(c.lines[i][4])}));
            EXPECT_FALSE(line.ServiceName.isEmpty());
            EXPECT_TRUE(line.HokensyaNo.isEmpty()) << "only resource 2600 names an insurer";
        }
    }
}

// Calculated from 2009, saved and loaded back: the detail lines travel with the header.
TEST_P(CarePlanFeeByRevision, The2009ClaimIsSavedWithItsLinesAndLoadedBack)
{
    firstPlan("2");
    auto info = recipient();
    TKyotakuKikkInfo claim(hoken);
    ASSERT_TRUE(fCalcKyotakuKikk2009(hoken, master, *query, kAgency, 6, *info, kOffice, kServiceYM, claim, 1));
    TClaimKey key = claimtest::sampleClaim(6);
    // The claim month follows the service month, 202406 giving 202407. Plain addition is enough
    // only because the month is not December.
    key.SkNengetsu = kServiceYM + 1;
    key.TeikyoYM = kServiceYM;
    key.JigyosyoCD = kOffice;
    key.RiyosyaID = hoken.RiyosyaID;
    TRiyosyaErrLog log(hoken);
    int status = 0;
    ASSERT_TRUE(claim.fSaveKyotakuKikk(*query, true, key, log, status, 3, QStringLiteral("摘要"), QStringLiteral("12345678")));
    // From 2009 the header has no service code, which the save's own check reports; the
    // claim check run afterwards replaces its rows.
    EXPECT_EQ(status, 2);
    // A new object, so the figures checked below can only have come from the database.
    TKyotakuKikkInfo loaded(hoken);
    ASSERT_TRUE(loaded.fLoadKyotakuKikk(*query, kServiceYM + 1, kServiceYM, kOffice, hoken.RiyosyaID));
    EXPECT_EQ(loaded.Tensu, 1386);
    EXPECT_EQ(loaded.Kingaku, 15800);
    ASSERT_EQ(loaded.Meisai.size(), 2u);
    // The base fee and the addition must come back in the order they were calculated, the addition
    // second.
    EXPECT_EQ(loaded.Meisai[1]->ServiceKomoku, QStringLiteral("4001"));
    EXPECT_EQ(loaded.Meisai[1]->ServiceTanisu, QStringLiteral("300"));
    // Compared with the calculated claim rather than a literal, so the test does not depend on the
    // wording of the name.
    EXPECT_EQ(loaded.Meisai[0]->ServiceName, claim.Meisai[0]->ServiceName);
}

// A preventive-support agency 104 of office 1 (resource 1600) consigns recipient 0000001's care
// management; the consignment record comes from a movement event. The notification date is
// that of the event's movement (business kind 1) or of its parent's (any other kind), and only
// while an operation project of kind 20 lists an agency of the office with the resource and
// the record is a consignment (委託元有無 '2') of a kind-20 project.
TEST_P(CarePlanFeeByRevision, ConsignedCareManagerGivesTheNotificationDate)
{
    exec(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, サービス機関名, 社会資源ＣＤ, 事業所ＣＤ)"
                        " values (104, 'デモ予防支援', 1600, 1)"));
    // The fixture's master data was read before agency 104 was inserted, so it has to be read
    // again to include it.
    TMasterInfo withAgency;
    ASSERT_TRUE(fGetMasterInfo(*query, *query2, withAgency));
    // Movement 1 was notified on 1 May and movement 2 on 19 May. Event 2 below is of kind 1 and
    // uses its own movement; event 3 is of kind 5, has no movement row and leads to movement 1
    // through its parent's date and number.
    exec(QStringLiteral("insert into BASIC.RI異動 (運用ID, イベント日, イベントID, 届出年月日)"
                        " values (7, to_date('2024/05/02', 'yyyy/mm/dd'), 1, to_date('2024/05/01', 'yyyy/mm/dd'))"));
    exec(QStringLiteral("insert into BASIC.RI異動 (運用ID, イベント日, イベントID, 届出年月日)"
                        " values (7, to_date('2024/05/20', 'yyyy/mm/dd'), 2, to_date('2024/05/19', 'yyyy/mm/dd'))"));
    exec(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 業務区分ID, 親イベント日, 親イベントID)"
                        " values (7, to_date('2024/05/20', 'yyyy/mm/dd'), 2, 1, null, null)"));
    exec(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 業務区分ID, 親イベント日, 親イベントID)"
                        " values (7, to_date('2024/06/03', 'yyyy/mm/dd'), 3, 5, to_date('2024/05/02', 'yyyy/mm/dd'), 1)"));
    // The last three cases each break one condition of the first two: the project's kind, its
    // agency list, or the consignment mark. An expected 0 means no date.
    const struct {
        const char* name;
        int projectKind;
        const char* agencies;
        const char* consigned;
        int event;              // REイベント記録 of the record: 2 kind 1, 3 kind 5 with parent 1
        rtl::TDateTime expected;
    } cases[] = {
        {"the event's own movement", 20, "103,104", "2", 2, rtl::encodeDate(2024, 5, 19)},
        {"the parent event's movement", 20, "104", "2", 3, rtl::encodeDate(2024, 5, 1)},
        {"no consigning project", 30, "104", "2", 2, 0},
        {"a project without the office's 1600 agency", 20, "103", "2", 2, 0},
        {"not a consignment", 20, "104", "1", 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both tables are emptied so that a case sees exactly one project and one consignment,
        // joined by group 7 and project 8.
        exec(QStringLiteral("delete from GROUPWARE.UG運用事業"));
        exec(QStringLiteral("delete from GROUPWARE.ZXケアマネVIEW"));
        exec(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用種別ID, サービス機関IDS)"
                            " values (7, 8, %1, '%2')").arg(c.projectKind).arg(QLatin1String(c.agencies)));
        // The record starts on 1 May and has no end, so it covers June in each case of the loop.
        // An event is identified by its day and number together, which is why both are switched by
        // c.event.
        exec(QStringLiteral("insert into GROUPWARE.ZXケアマネVIEW (運用グループID, 運用事業ID, 利用者ID, 支援事業者ＣＤ, 開始日, 終了日,"
                            " 委託元有無, 委託元事業者ＣＤ, イベント日, イベントID) values (7, 8, '0000001********', 301,"
                            " to_date('2024/05/01', 'yyyy/mm/dd'), null, '%1', 104, %2, %3)")
                 .arg(QLatin1String(c.consigned))
                 .arg(c.event == 2 ? QStringLiteral("to_date('2024/05/20', 'yyyy/mm/dd')")
                                   : QStringLiteral("to_date('2024/06/03', 'yyyy/mm/dd')"))
                 .arg(c.event));
        // Set to 0 for each case, so a date found by an earlier case cannot carry over.
        rtl::TDateTime todokede = 0;
        // Finding no consignment still returns true; only the date tells whether one was found.
        ASSERT_TRUE(fKyotakuKikkItakuTodokede(*query, withAgency, hoken.RiyosyaID, kOffice, 1600, kServiceYM, todokede))
            << shown().toStdString();
        EXPECT_EQ(todokede, c.expected);
    }
    // A consignment ended before the month does not count.
    exec(QStringLiteral("update GROUPWARE.UG運用事業 set 運用種別ID = 20, サービス機関IDS = '104'"));
    // The last case left event 2 and the mark '1' in the row. With the mark back at '2' the record
    // would give 19 May again, so the 0 expected below comes from the end date alone, one day
    // before June.
    exec(QStringLiteral("update GROUPWARE.ZXケアマネVIEW set 委託元有無 = '2', 終了日 = to_date('2024/05/31', 'yyyy/mm/dd')"));
    rtl::TDateTime todokede = 0;
    ASSERT_TRUE(fKyotakuKikkItakuTodokede(*query, withAgency, hoken.RiyosyaID, kOffice, 1600, kServiceYM, todokede));
    EXPECT_EQ(todokede, 0);
    // Finding nothing is an ordinary answer and must not show a message to the user.
    EXPECT_TRUE(messages.messages().empty()) << shown().toStdString();
}

// Repeats the fixture's tests for each engine; the CarePlanFeeLines tests are plain tests and run
// once.
INSTANTIATE_TEST_SUITE_P(Engines, CarePlanFeeByRevision, db::testing::testEngines(), db::testing::engineTestName);

// Detail lines from computed codes, without a database.
TEST(CarePlanFeeLines, RepeatedCodesCountTogetherAndAFirstCodeWithoutUnitsDropsAll)
{
    const auto services = [](std::initializer_list<std::pair<const char*, int>> codes) {
        TOwnedList<TService> list;
        for (const auto& [code, units] : codes) {
            auto service = std::make_unique<TService>();
            service->ServiceCode = QLatin1String(code);
            service->Tanni = units;
            list.push_back(std::move(service));
        }
        return list;
    };
    // Names an insurer for the addition only, so the test can see that the lookup is made with the
    // line's own code.
    const auto insurer = [](const QString& code) { return code == QLatin1String("434001") ? QStringLiteral("131016") : QString(); };
    const THokenInfo hoken;
    {
        TKyotakuKikkInfo claim(hoken);
        // Four codes make three lines: the two at 1086 merge into 2 × 1086 = 2172, while the same
        // code at 900 stays apart. Merging needs both code and units to agree.
        pKyotakuKikkMeisai(services({{"431111", 1086}, {"431111", 1086}, {"434001", 300}, {"431111", 900}}), insurer, claim);
        ASSERT_EQ(claim.Meisai.size(), 3u);
        EXPECT_EQ(claim.Meisai[0]->Kaisu, QStringLiteral("2"));
        EXPECT_EQ(claim.Meisai[0]->ServiceTanisu, QStringLiteral("2172"));
        EXPECT_EQ(claim.Meisai[1]->SeqNo, 3) << "a new line is numbered by the code's position";
        EXPECT_EQ(claim.Meisai[1]->HokensyaNo, QStringLiteral("131016"));
        EXPECT_EQ(claim.Meisai[2]->Tanisu, QStringLiteral("900")) << "other units open a line of their own";
        // The total counts each code passed in, merged or not: 3372 units.
        EXPECT_EQ(claim.Tensu, 1086 + 1086 + 300 + 900);
    }
    {
        TKyotakuKikkInfo claim(hoken);
        // The addition has 300 units of its own, yet it is dropped too, because a first code worth
        // 0 leaves nothing to claim.
        pKyotakuKikkMeisai(services({{"431111", 0}, {"434001", 300}}), insurer, claim);
        EXPECT_TRUE(claim.Meisai.empty());
        EXPECT_EQ(claim.Tensu, 0);
    }
}

TEST(CarePlanFeeLines, ResourceOfTheFeeByFormAndRevision)
{
    // Form 73 is the one whose resource changes with the revision, from 1600 to 2600. Form 6 stays
    // at 600, and forms 72 and 1 show that 1600 is also the answer for other forms.
    const struct {
        int form;
        bool from2009;
        int sigen;
    } cases[] = {{6, false, 600}, {6, true, 600}, {73, true, 2600}, {73, false, 1600}, {72, true, 1600}, {1, false, 1600}};
    for (const auto& c : cases)
        EXPECT_EQ(fKyotakuKikkSigenCD(c.form, c.from2009), c.sigen) << c.form << " " << c.from2009;
}

} // namespace
