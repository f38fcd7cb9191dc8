// The batch-print lists of a month: the physicians of the month's plans and of the
// previous month's reports with their documents, the letters by addressee and the plans
// by recipient, within the latest-history, visit, office-usage and project conditions.

#include "modules/nursing/nursingbatchprint/ZLPrintJyohoTeikyoListViewA.h"
#include "modules/nursing/nursingbatchprint/ZLPrintRiyosyaListViewA.h"
#include "modules/nursing/nursingbatchprint/ZLPrintSyujiiListViewA.h"
#include "modules/nursing/nursingbatchprint/tests/BatchPrintFixture.h"

#include "framework/core/ZXOpenKey.h"

#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

namespace {

using namespace batchprinttest;

// Each test stores plans, reports, letters or visits through the host's helpers, loads the list
// views with a key for April 2024 and compares them with short texts. Plans and letters are taken
// from April itself, reports from March, so one view can hold documents of two months. The texts
// built here show order, grouping, counts and document keys at once, which lets a document that is
// listed wrongly or left out appear as a plain difference.
class PrintListsTest : public zxtest::OnEngines<BatchPrintHost> {
protected:
    // "institution/department/physician:plans/reports[documents]" per physician.
    static QString physicians(const TZLPrintSyujiiListView& view)
    {
        // A physician with code 20 and one plan reads "20/1/1:1/0[P1-1@202404]": the three codes,
        // one plan, no report, then the plan of recipient 1 with history 1.
        QStringList rows;
        for (int index = 0; index < view.PrintSyujiiList->Count(); ++index) {
            const TZLPrintSyujii& s = *view.Syujii(index);
            QStringList documents;
            for (int d = 0; d < s.PrintRiyosyaList->Count(); ++d) {
                // The key is the one a document is opened with, so its month must be the
                // document's own: April for a plan, March for a report.
                const TZXOpenKey& key = *s.Riyosya(d)->ZXOpenKey();
                documents << QStringLiteral("%1%2-%3@%4")
                                 .arg(s.Riyosya(d)->DataKbn->Text() == QStringLiteral("1") ? QStringLiteral("P") : QStringLiteral("R"))
                                 .arg(key.ZXRiyosyaID()->Text().right(1))
                                 .arg(key.ZXRirekiNO()->Number())
                                 .arg(rtl::toMonthKey(key.ZXMonthDate()->Date()));
            }
            // The two counts are fields of the physician's row, separate from the documents in the
            // brackets, so a count that does not fit the list becomes visible.
            rows << QStringLiteral("%1/%2/%3:%4/%5[%6]")
                        .arg(s.IryouKikanCD->Text(), s.SinryoKamokuCD->Text(), s.SyujiiCD->Text())
                        .arg(s.KeikakuCnt->Number())
                        .arg(s.HokokuCnt->Number())
                        .arg(documents.join(QLatin1Char(',')));
        }
        return rows.join(QLatin1Char(' '));
    }

    static QString recipients(const TZLPrintRiyosyaListView& view)
    {
        QStringList rows;
        for (int index = 0; index < view.TaisyoRiyosyaList->Count(); ++index) {
            const TZXOpenKey& key = *view.TaisyoRiyosya(index)->ZXOpenKey();
            // Only the last digit of the recipient's ID is kept, which is enough to tell the few
            // test recipients apart: "2-5" is recipient 2 with history 5.
            rows << QStringLiteral("%1-%2").arg(key.ZXRiyosyaID()->Text().right(1)).arg(key.ZXRirekiNO()->Number());
        }
        return rows.join(QLatin1Char(','));
    }

    static QString addressees(const TZLPrintJyohoTeikyoListView& view)
    {
        QStringList rows;
        for (int index = 0; index < view.PrintTeikyosakiList->Count(); ++index) {
            // The count is printed beside the letters themselves, as in "1東市:1[1-2]", where the
            // leading 1 is the addressee's kind.
            const TZLPrintTeikyosaki& t = *view.Teikyosaki(index);
            QStringList letters;
            for (int l = 0; l < t.PrintTaisyoRiyosyaList->Count(); ++l) {
                const TZXOpenKey& key = *t.TaisyoRiyosya(l)->ZXOpenKey();
                letters << QStringLiteral("%1-%2").arg(key.ZXRiyosyaID()->Text().right(1)).arg(key.ZXRirekiNO()->Number());
            }
            rows << QStringLiteral("%1%2:%3[%4]")
                        .arg(t.JyohoTeikyoSakiKbn->Text(), t.JyohoTeikyoSakiName->Text())
                        .arg(t.JyohoTeikyoCnt->Number())
                        .arg(letters.join(QLatin1Char(',')));
        }
        return rows.join(QLatin1Char(' '));
    }
};

TEST_P(PrintListsTest, PhysiciansOfReportsOnlyAreAddedWithNoPlansAndTheListIsSortedByCodesWithMissingOnesLast)
{
    // Physician 20 is stored before physician 10, so the order expected below cannot come from the
    // order of storing.
    plan(1, 1, 202404, 20, false);
    plan(2, 1, 202403, 10, true);
    // Physician 0 stands for a document without physician codes, which the list shows as "//".
    plan(3, 2, 202403, 0, true);
    // A plan of March without report, and a report of April: neither is listed.
    plan(1, 3, 202403, 10, false);
    // This April record has a report, but only its plan is listed, as P2-2@202404; an April report
    // would belong to the list of May.
    plan(2, 2, 202404, 0, true, QStringLiteral("null, null"));
    TZLPrintSyujiiListView view;
    keyOf(view);
    ASSERT_TRUE(view.LoadFromDB());
    // Physician 10 is there for a report alone and so has 0 plans. Documents without a physician
    // share one row, which joins recipient 2's plan with recipient 3's report and stands after all
    // the coded ones.
    EXPECT_EQ(physicians(view), QStringLiteral("10/1/1:0/1[R2-1@202403] 20/1/1:1/0[P1-1@202404] //:1/1[P2-2@202404,R3-2@202403]"));

    // Index 1 is physician 20, as the row with code 10 sorts before it.
    const TZLPrintSyujii& named = *view.Syujii(1);
    EXPECT_EQ(named.IryouKikanName->Text(), QStringLiteral("西医院"));
    EXPECT_EQ(named.SinryoKamoku->Text(), QStringLiteral("内科"));
    EXPECT_EQ(named.SyujiiName->Sei(), QStringLiteral("医師20"));
    const TZXOpenKey& key = *named.Riyosya(0)->ZXOpenKey();
    EXPECT_EQ(key.ZXRiyosyaID()->RiyosyaName(), QStringLiteral("姓1 名"));
    EXPECT_EQ(named.Riyosya(0)->SyosikiKbn->Text(), QStringLiteral("1"));
    EXPECT_EQ(key.ZXKikanID()->KikanID(), 500);
}

TEST_P(PrintListsTest, WithLatestOnlyOffEveryHistoryOfTheMonthIsListedNewestFirstForTheRecipients)
{
    // Recipient 1 gets two histories in the same month, of which only the second is the latest.
    plan(1, 1, 202404, 10, false);
    plan(1, 2, 202404, 10, false);
    plan(2, 5, 202404, 10, false);
    struct Case {
        bool latestOnly;
        const char* recipients;
        const char* physicians;
    };
    // Turning latest-only off adds 1-1 and raises the plan count from 2 to 3. Within a recipient
    // the higher history number comes first.
    for (const Case& c : {Case{true, "2-5,1-2", "10/1/1:2/0[P2-5@202404,P1-2@202404]"},
                          Case{false, "2-5,1-2,1-1", "10/1/1:3/0[P2-5@202404,P1-2@202404,P1-1@202404]"}}) {
        SCOPED_TRACE(c.latestOnly);
        TZLPrintRiyosyaListView byRecipient;
        keyOf(byRecipient, c.latestOnly);
        ASSERT_TRUE(byRecipient.LoadFromDB());
        EXPECT_EQ(recipients(byRecipient), QString::fromUtf8(c.recipients));
        TZLPrintSyujiiListView byPhysician;
        keyOf(byPhysician, c.latestOnly);
        ASSERT_TRUE(byPhysician.LoadFromDB());
        EXPECT_EQ(physicians(byPhysician), QString::fromUtf8(c.physicians));
    }
}

TEST_P(PrintListsTest, TheVisitConditionCountsFromTheFirstDayOfTheMonthsBeforeToTheLastDayOfTheMonth)
{
    plan(1, 1, 202404, 10, false);
    plan(2, 1, 202404, 10, false);
    plan(1, 2, 202403, 10, true);
    plan(2, 2, 202403, 10, true);
    // This visit, on the first day of the month before, is the only one of recipient 1 inside the
    // period. It is made by staff member 7, the helper's default.
    visit(1, 1, QStringLiteral("2024/03/01"));
    visit(2, 2, QStringLiteral("2024/02/29"), 8);
    // The last day of the month still counts, so recipient 2 qualifies even when no earlier month
    // is included.
    visit(2, 3, QStringLiteral("2024/04/30"), 8);
    // One day past the period: if it counted, recipient 1 would also appear in the case for staff
    // member 8.
    visit(1, 4, QStringLiteral("2024/05/01"), 8);
    struct Case {
        QString kikan;
        int staff;
        const char* recipients;
        const char* physicians;
    };
    // The text is the number of months before the key's month to include. "1" covers March 1 to
    // April 30, and "0" only April, which loses recipient 1, whose visit was on March 1. An empty
    // text sets no visit condition. The condition picks recipients, so the March reports come and
    // go together with the April plans.
    for (const Case& c : {Case{QString(), 0, "2-1,1-1", "10/1/1:2/2[P2-1@202404,P1-1@202404,R2-2@202403,R1-2@202403]"},
                          Case{QStringLiteral("1"), 0, "2-1,1-1", "10/1/1:2/2[P2-1@202404,P1-1@202404,R2-2@202403,R1-2@202403]"},
                          Case{QStringLiteral("1"), 7, "1-1", "10/1/1:1/1[P1-1@202404,R1-2@202403]"},
                          Case{QStringLiteral("1"), 8, "2-1", "10/1/1:1/1[P2-1@202404,R2-2@202403]"},
                          Case{QStringLiteral("0"), 0, "2-1", "10/1/1:1/1[P2-1@202404,R2-2@202403]"}}) {
        SCOPED_TRACE(c.kikan.toStdString() + " " + std::to_string(c.staff));
        TZLPrintRiyosyaListView byRecipient;
        TZLPrintSyujiiListView byPhysician;
        keyOf(byRecipient);
        keyOf(byPhysician);
        // The pairs hold pointers to the condition fields of the two views, so setting them here
        // changes the views themselves and gives both the same conditions.
        for (auto [kikan, staff] : {std::pair{byRecipient.CJissekiKikanKbn, byRecipient.CJissekiSyokuinID},
                                    std::pair{byPhysician.CJissekiKikanKbn, byPhysician.CJissekiSyokuinID}}) {
            kikan->SetText(c.kikan);
            // For 0 the field is left unset, meaning visits by any staff member; it is not a
            // search for a staff member 0.
            if (c.staff != 0)
                staff->SetNumber(c.staff);
        }
        ASSERT_TRUE(byRecipient.LoadFromDB());
        ASSERT_TRUE(byPhysician.LoadFromDB());
        EXPECT_EQ(recipients(byRecipient), QString::fromUtf8(c.recipients));
        EXPECT_EQ(physicians(byPhysician), QString::fromUtf8(c.physicians));
    }
}

TEST_P(PrintListsTest, OnlyRecipientsOfTheOfficeInTheMonthAndDocumentsOfNoOrTheKeysProjectAreListed)
{
    // A document without a project is listed under every project, while the one of project 9 in
    // the next line is not listed under the key's project.
    plan(1, 1, 202404, 10, false, QStringLiteral("null, null"));
    plan(2, 1, 202404, 10, false, QStringLiteral("1, 9"));
    // Recipients 3 and 4 have plans of the key's project, so it is the office condition for April
    // that keeps them out.
    plan(3, 1, 202404, 10, false);
    plan(4, 1, 202404, 10, false);
    // Recipient 3 still used the office in March, so his March report counts.
    plan(3, 2, 202403, 10, true);
    TZLPrintRiyosyaListView byRecipient;
    keyOf(byRecipient);
    ASSERT_TRUE(byRecipient.LoadFromDB());
    EXPECT_EQ(recipients(byRecipient), QStringLiteral("1-1"));
    TZLPrintSyujiiListView byPhysician;
    keyOf(byPhysician);
    ASSERT_TRUE(byPhysician.LoadFromDB());
    // The office condition is applied to each document's own month: recipient 3 is missing among
    // the April plans, yet his report of March is counted.
    EXPECT_EQ(physicians(byPhysician), QStringLiteral("10/1/1:1/1[P1-1@202404,R3-2@202403]"));

    // Without a project in the key every project's documents qualify.
    byRecipient.ZXOpenKey()->ZXUnyoProjectID()->Clear();
    // The same view is loaded a second time, and the result must replace the earlier rows, not add
    // to them.
    ASSERT_TRUE(byRecipient.LoadFromDB());
    // Clearing the project brings in recipient 2 only; 3 and 4 stay out, as the office condition
    // still holds.
    EXPECT_EQ(recipients(byRecipient), QStringLiteral("2-1,1-1"));
}

TEST_P(PrintListsTest, TheRecipientRowCarriesNamesSexAuthorAndTheKanaFilterIsABoundPrefix)
{
    plan(1, 1, 202404, 10, false);
    plan(2, 1, 202404, 10, false);
    TZLPrintRiyosyaListView view;
    keyOf(view);
    struct Case {
        const char* kana;
        const char* recipients;
    };
    // The stored kana is "ウエダ タロウ", but it is compared without its blank, so "ウエダタ" finds it and
    // "ウエダ タ" does not. An empty filter lists everyone. The quote in the last case is plain data:
    // the load succeeds and finds nothing.
    for (const Case& c : {Case{"", "2-1,1-1"}, Case{"ウエダタ", "1-1"}, Case{"ウエダ タ", ""}, Case{"ア'", ""}}) {
        SCOPED_TRACE(c.kana);
        view.CRiyosyaKana->SetText(QString::fromUtf8(c.kana));
        ASSERT_TRUE(view.LoadFromDB());
        EXPECT_EQ(recipients(view), QString::fromUtf8(c.recipients));
    }
    // Two letters are enough to narrow the list to recipient 1, whose row is then checked field by
    // field.
    view.CRiyosyaKana->SetText(QStringLiteral("ウエ"));
    ASSERT_TRUE(view.LoadFromDB());
    ASSERT_EQ(view.TaisyoRiyosyaList->Count(), 1);
    const TZLTaisyoRiyosya& row = *view.TaisyoRiyosya(0);
    EXPECT_EQ(row.ZXOpenKey()->ZXRiyosyaID()->RiyosyaName(), QStringLiteral("姓1 名"));
    // The row shows the kana with its blank, although the filter ignores it.
    EXPECT_EQ(row.RiyosyaKana->Text(), QStringLiteral("ウエダ タロウ"));
    EXPECT_EQ(row.Seibetu->Text(), QStringLiteral("2"));
    EXPECT_EQ(row.KeikakuSakuseisyaName->Text(), QStringLiteral("佐藤一郎"));
    EXPECT_EQ(row.KeikakuSakuseiDate->Date(), ymd(2024, 4, 2));
    EXPECT_EQ(row.DataKbn->Text(), QStringLiteral("1"));
}

TEST_P(PrintListsTest, LettersAreGroupedByAddresseeWithinTheBoundKindAndNamePrefix)
{
    letter(1, 1, QStringLiteral("1"), QStringLiteral("東市"));
    letter(1, 2, QStringLiteral("1"), QStringLiteral("東市"));
    letter(2, 1, QStringLiteral("1"), QStringLiteral("東市"));
    letter(3, 1, QStringLiteral("2"), QStringLiteral("東保健所"));
    letter(2, 2, QStringLiteral("5"), QStringLiteral("その他"));
    letter(4, 1, QStringLiteral("1"), QStringLiteral("東市"));
    // The letter of March has the highest history number of recipient 1 but must not appear, nor
    // hide the April ones: letters are taken from the key's month alone.
    letter(1, 3, QStringLiteral("1"), QStringLiteral("東市"), 202403);
    struct Case {
        bool latestOnly;
        QString kbn, name;
        const char* addressees;
    };
    // Recipient 2's latest letter goes to "その他", so with latest-only its letter to the
    // city is not listed; recipient 3 no longer uses the office in April.
    for (const Case& c : {Case{true, QString(), QString(), "1東市:1[1-2] 5その他:1[2-2]"},
                          Case{false, QString(), QString(), "1東市:3[2-1,1-2,1-1] 5その他:1[2-2]"},
                          Case{false, QStringLiteral("5"), QString(), "5その他:1[2-2]"},
                          Case{true, QStringLiteral("1"), QString(), "1東市:2[2-1,1-2]"},
                          Case{false, QString(), QStringLiteral("そ"), "5その他:1[2-2]"},
                          Case{false, QString(), QStringLiteral("東'"), ""}}) {
        SCOPED_TRACE(c.kbn.toStdString() + c.name.toStdString());
        // Every case starts with a new view, so no kind or name remains from the case before.
        TZLPrintJyohoTeikyoListView view;
        keyOf(view, c.latestOnly);
        view.CJyohoTeikyosakiKbn->SetText(c.kbn);
        view.CJyohoTeikyosakiName->SetText(c.name);
        ASSERT_TRUE(view.LoadFromDB());
        EXPECT_EQ(addressees(view), QString::fromUtf8(c.addressees));
    }
    TZLPrintJyohoTeikyoListView view;
    keyOf(view);
    ASSERT_TRUE(view.LoadFromDB());
    // The first group is the city, kind 1, which is sorted before kind 5.
    const TZLPrintTaisyoRiyosya& first = *view.Teikyosaki(0)->TaisyoRiyosya(0);
    EXPECT_EQ(first.ZXOpenKey()->ZXRiyosyaID()->RiyosyaName(), QStringLiteral("姓1 名"));
    // The addressee's name is carried by each letter's row too, not just by the group above it.
    EXPECT_EQ(first.JyohoTeikyoSakiName->Text(), QStringLiteral("東市"));
}

INSTANTIATE_TEST_SUITE_P(Engines, PrintListsTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
