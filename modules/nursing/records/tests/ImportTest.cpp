// The daily list's import of planned visits: candidates of a day less the records the
// list holds, of a month less every stored record of the period, a branch number telling
// rows apart, and each candidate saved under its own savepoint so that a failure at any
// statement of one leaves it out and the others committed.

#include "modules/nursing/records/ZLKangoKiroku2Import.h"
#include "modules/nursing/records/tests/RecordsFixture.h"

#include "framework/business/MasterInfo.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace recordstest;
using nursingtest::kRecipient;

class ImportTest : public zxtest::OnEngines<RecordsHost> {
protected:
    void SetUp() override
    {
        RecordsHost::SetUp();
        if (IsSkipped())
            return;
        resource.SigenCD = 130;
        resource.HokenKyufuKbn = QStringLiteral("1");
        master.TukiSigenList.push_back(&resource);
        kind.SigenCD = 130;
        kind.SyuruiCD = 50;
        kind.SanteiTani = QStringLiteral("1");
        master.TukiSigenSyuList.push_back(&kind);
        // The 7th of May: two rows of one start told apart by their branch and one of the
        // other recipient; the 8th: one row; the 3rd of June: one row.
        planVisit(kRecipient, 5, 7, 1000, 0);
        planVisit(kRecipient, 5, 7, 1000, 1);
        planVisit(kRecipient2, 5, 7, 1100, 0);
        planVisit(kRecipient, 5, 8, 1000, 0);
        planVisit(kRecipient, 6, 3, 1000, 0);
        screen.SetMaster(&master);
        keyOf(*screen.ZXOpenKey(), QString(), 0);
        screen.ZXOpenKey()->ZXRiyosyaID()->Clear();
        screen.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2024, 5, 1));
        screen.CKijyunDate->SetDate(ymd(2024, 5, 7));
        screen.CDispCalender->SetText(QStringLiteral("1"));
        screen.COrder->SetText(QStringLiteral("2"));
    }

    // The candidates as "recipient day start/branch".
    static QStringList listed(const TZLKangoKiroku2Import& AImport)
    {
        QStringList out;
        for (int i = 0; i < AImport.Count(); ++i) {
            const TZLKangoKiroku2& c = *AImport.Candidate(i);
            out << QStringLiteral("%1 %2 %3/%4")
                       .arg(c.ZXOpenKey()->ZXRiyosyaID()->Text().left(10))
                       .arg(rtl::formatDateTime(u"mm/dd", c.HomonDate->Date()))
                       .arg(c.Gekkan_StartTime->Text(), c.Gekkan_StartTimeEdaNO->Text());
        }
        out.sort();
        return out;
    }

    // What the host gives a new record: its task, user and event date.
    static void stamp(TZLKangoKiroku2& ARecord)
    {
        ARecord.ZXOpenKey()->ZXUnyoGyomuID()->SetNumber(3);
        ARecord.ZXOpenKey()->ZXUserID()->SetNumber(101);
        ARecord.ZXOpenKey()->ZXEventDate()->Assign(ARecord.HomonDate);
    }

    // Numbers the candidates' events as the host would and saves them in one transaction.
    void saveAll(TZLKangoKiroku2Import& AImport, int AFirstEventID, const std::function<bool(int)>& AKeep = {})
    {
        db::Database& database = host.database();
        database.startTransaction();
        for (int i = 0; i < AImport.Count(); ++i) {
            if (AKeep && !AKeep(i))
                continue;
            TZLKangoKiroku2& c = *AImport.Candidate(i);
            c.ZXOpenKey()->ZXEventID()->SetNumber(AFirstEventID + i);
            stamp(c);
            EXPECT_TRUE(TZLKangoKiroku2Import::SaveCandidate(database, c, false));
        }
        database.commit();
    }

    void loadScreen()
    {
        screen.KangoKiroku2List->Clear();
        ASSERT_TRUE(screen.LoadFromDB());
    }

    TMasterInfo master;
    TSigen resource;
    TSigenSyu kind;
    TZLKangoKiroku2View screen;
};

TEST_P(ImportTest, ADayGivesItsPlannedRowsLessThoseTheListHolds)
{
    loadScreen();
    TZLKangoKiroku2Import import(screen);
    import.SetMaster(&master);
    import.CollectDay();
    EXPECT_EQ(listed(import), QStringList({QStringLiteral("0000000042 05/07 10:00/0"), QStringLiteral("0000000042 05/07 10:00/1"),
                                           QStringLiteral("0000000043 05/07 11:00/0")}));
    // Only the row of branch 0 recorded: its sibling of branch 1 is still a candidate.
    saveAll(import, 1, [&](int i) { return import.Candidate(i)->Gekkan_StartTimeEdaNO->Number() == 0 &&
                                           import.Candidate(i)->ZXOpenKey()->ZXRiyosyaID()->Text().startsWith(kRecipient); });
    loadScreen();
    import.CollectDay();
    EXPECT_EQ(listed(import), QStringList({QStringLiteral("0000000042 05/07 10:00/1"), QStringLiteral("0000000043 05/07 11:00/0")}));
    // Every row recorded: nothing is left.
    saveAll(import, 11);
    loadScreen();
    import.CollectDay();
    EXPECT_EQ(import.Count(), 0);
    EXPECT_EQ(count(QStringLiteral("KANGO.HK訪問看護記録書2")), 3);
}

TEST_P(ImportTest, ADayDoesNotBringBackTheRowOfAStoredRecordTheListsFilterHides)
{
    loadScreen();
    TZLKangoKiroku2Import import(screen);
    import.SetMaster(&master);
    import.CollectDay();
    saveAll(import, 1, [&](int i) { return import.Candidate(i)->ZXOpenKey()->ZXRiyosyaID()->Text().startsWith(kRecipient2); });
    // The recipient kana filter hides the second recipient's stored visit from the list.
    screen.CRiyosyaKana->SetText(QStringLiteral("ﾔ"));
    loadScreen();
    for (int i = 0; i < screen.KangoKiroku2List->Count(); ++i)
        ASSERT_NE(screen.Kiroku2(i)->ZXOpenKey()->ZXRiyosyaID()->Text(), kRecipient2);
    import.CollectDay();
    EXPECT_EQ(listed(import), QStringList({QStringLiteral("0000000042 05/07 10:00/0"), QStringLiteral("0000000042 05/07 10:00/1")}));
    // Nor does a staff filter that no stored record of the day matches.
    screen.CRiyosyaKana->Clear();
    screen.CSyokuinKana->SetText(QStringLiteral("ﾝ"));
    loadScreen();
    import.CollectDay();
    EXPECT_EQ(listed(import), QStringList({QStringLiteral("0000000042 05/07 10:00/0"), QStringLiteral("0000000042 05/07 10:00/1")}));
    EXPECT_EQ(count(QStringLiteral("KANGO.HK訪問看護記録書2")), 1);
}

TEST_P(ImportTest, AMonthWithoutAChosenMonthTakesTheBaseDaysMonthAndEveryStoredRecord)
{
    loadScreen();
    TZLKangoKiroku2Import day(screen);
    day.SetMaster(&master);
    day.CollectDay();
    saveAll(day, 1, [&](int i) { return day.Candidate(i)->ZXOpenKey()->ZXRiyosyaID()->Text().startsWith(kRecipient2); });
    // A filter that hides the stored record from the list does not bring its row back.
    screen.CRiyosyaKana->SetText(QStringLiteral("ﾔ"));
    screen.ZXOpenKey()->ZXMonthDate()->Clear();
    loadScreen();
    TZLKangoKiroku2Import month(screen);
    month.SetMaster(&master);
    ASSERT_TRUE(month.CollectMonth());
    EXPECT_EQ(listed(month), QStringList({QStringLiteral("0000000042 05/07 10:00/0"), QStringLiteral("0000000042 05/07 10:00/1"),
                                          QStringLiteral("0000000042 05/08 10:00/0")}));
    // The chosen month wins over the base day.
    screen.ZXOpenKey()->ZXMonthDate()->SetDate(ymd(2024, 6, 1));
    ASSERT_TRUE(month.CollectMonth());
    EXPECT_EQ(listed(month), QStringList({QStringLiteral("0000000042 06/03 10:00/0")}));
}

TEST_P(ImportTest, AFailureAtAnyStatementOfTheSecondCandidateLeavesItOutAndCommitsTheOthers)
{
    loadScreen();
    TZLKangoKiroku2Import import(screen);
    import.SetMaster(&master);
    import.CollectDay();
    ASSERT_EQ(import.Count(), 3);
    db::Database& database = host.database();
    bool fired = true;
    int tried = 0;
    for (int statement = 1; fired && statement < 60; ++statement) {
        SCOPED_TRACE(statement);
        const int base = statement * 10;
        database.startTransaction();
        bool results[3] = {};
        for (int i = 0; i < 3; ++i) {
            TZLKangoKiroku2& c = *import.Candidate(i);
            c.ZXOpenKey()->ZXEventID()->SetNumber(base + i);
            stamp(c);
            if (i == 1) {
                db::testing::FaultInjector fault(database, statement);
                results[i] = TZLKangoKiroku2Import::SaveCandidate(database, c, false);
                fired = fault.fired();
            } else {
                results[i] = TZLKangoKiroku2Import::SaveCandidate(database, c, false);
            }
        }
        database.commit();
        if (!fired) {
            EXPECT_TRUE(results[1]) << "the save ended before the statement";
            break;
        }
        ++tried;
        EXPECT_TRUE(results[0]);
        EXPECT_FALSE(results[1]);
        EXPECT_TRUE(results[2]);
        for (const QString& table : {QStringLiteral("KANGO.HK訪問看護記録書2"), QStringLiteral("GROUPWARE.REイベント記録")})
            EXPECT_EQ(value(QStringLiteral("select count(*) from %1 where イベントID between %2 and %3")
                                .arg(table)
                                .arg(base)
                                .arg(base + 2)),
                      QStringLiteral("2"))
                << table.toStdString();
        EXPECT_EQ(value(QStringLiteral("select count(*) from KANGO.HK訪問看護記録書2 where イベントID = %1").arg(base + 1)),
                  QStringLiteral("0"));
    }
    EXPECT_GE(tried, 2) << "the save of a candidate took several statements";
}

INSTANTIATE_TEST_SUITE_P(Engines, ImportTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
