// Building a claim from the recipient's stored records on a small station: the stops
// before anything is saved, the insurance and the main diseases the build takes, the
// visit period, and a build that leaves the tables as they were when any of its
// statements fails.

#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/claims/tests/ClaimsFixture.h"
#include "modules/nursing/common/ZLHKSijisyo.h"
#include "modules/nursing/common/ZLIdoHomonJyokyo.h"
#include "modules/nursing/common/ZLRiyosyaIryoHokenInfo.h"
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"

#include "framework/business/commonmasters/ZLIryoHokenJyoho.h"
#include "framework/business/MasterInfo.h"
#include "plans/schedules/CarecalcHknTime.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace claimstest;
using nursingtest::kRecipient;

constexpr int kOffice = 7;
constexpr int kStation = 4801;
// The build receives this number together with the record's event date and must find the insurance
// record stored under it. A second record in the last test uses the next number, 21.
constexpr int kInsuranceEvent = 20;

class ClaimBuildTest : public zxtest::OnEngines<ClaimsHost> {
protected:
    void SetUp() override
    {
        ClaimsHost::SetUp();
        if (IsSkipped())
            return;
        addRecipient(kRecipient, QStringLiteral("山田"), QStringLiteral("花子"), QStringLiteral("ﾔﾏﾀﾞ"), QStringLiteral("ﾊﾅｺ"));
        // Resource 4910 is what a row in サービス機関 must point to for the organisation to count as the
        // office's visit-nursing station.
        host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名, サービス種類ＣＤ) values (4910, '訪問看護', 99)"));
        host.run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名) values (%1, '本店')").arg(kOffice));
        // Another visit-nursing station; the recipient's second other station is not listed.
        host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名, サービス分類区分) values (4920, '他訪問看護', '030')"));
        host.run(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名) values (8, '他社')"));
        // Organisation 7100 joins office 8 and resource 4920. Its two address columns and its name
        // are the parts of the note that a claim writes about another station.
        host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 事業所ＣＤ, 社会資源ＣＤ, サービス機関名, 住所１, 住所２) "
                                "values (7100, 8, 4920, '緑ステーション', '福岡市', '中央区1-1')"));
    }

    // March 2015's claim of the recipient, claimed in April.
    static void keyOfMarch(TZLRyoyohiSeikyuKanri& claim) { keyOf(claim, 201504, kOffice, kRecipient, 201503); }

    // Stores insurance valid from 1 January 2015 with no end, so it also covers the 2020 and 2024
    // tests. The insurer number is stored as the number 1234567, and the claim is expected to show
    // it padded to eight digits.
    void storeInsurance()
    {
        TZLIryoHokenJyoho hoken;
        eventKeyOf(*hoken.ZXOpenKey(), kInsuranceEvent);
        hoken.ZXOpenKey()->ZXUnyoGyomuID()->Clear();
        hoken.ZXOpenKey()->ZXEventDate()->SetDate(ymd(2015, 1, 1));
        hoken.TekiyoKikan->FrDate()->SetDate(ymd(2015, 1, 1));
        // Seven digits on purpose: the leading zero exists only in the claim's text.
        hoken.HokensyaNum->SetNumber(1234567);
        hoken.HokenSyurui1->SetText(QStringLiteral("1"));
        hoken.HokenSyurui2->SetText(QStringLiteral("1"));
        hoken.KyufuWariaiKbn->SetNumber(3);
        ASSERT_TRUE(inTransaction([&] { return hoken.SaveToDB(); }));
    }

    // The start of the visits on 1 February 2015, ending the visits on the date given,
    // with the disease record.
    void storeVisitStatus(rtl::TDateTime visitEnd)
    {
        // The event date and the start of the visits are both 1 February 2015. The end date
        // decides whether a claim shows one: it appears when it falls in the service month and
        // stays empty when it lies later.
        TZLIdoHomonInfo info;
        eventKeyOf(*info.ZXOpenKey(), 1);
        info.ZXOpenKey()->ZXEventDate()->SetDate(ymd(2015, 2, 1));
        info.OpenKeyAssign(info.ZXOpenKey());
        info.GyomuKbnID()->SetNumber(ikHomonKaisi);
        info.IdoDate->SetDate(ymd(2015, 2, 1));
        info.IdoHomonJyokyo->SvcKikanID->SetNumber(kStation);
        info.IdoHomonJyokyo->HomonDate->ToDate()->SetDate(visitEnd);
        // These texts differ from those that storeDocument writes, so a claim shows whether its
        // diseases or its physician came from this record or from a document.
        info.IdoRiyoSyusyobyo->Syobyo1->SetText(QStringLiteral("記録病"));
        info.IdoRiyoSyusyobyo->SyobyoNaiyo->SetText(QStringLiteral("記録の内容"));
        info.IdoRiyoSyusyobyo->JyokusoUmu->SetValue(true);
        info.IdoSyujiiInfo->IryoKikanName->SetText(QStringLiteral("市民病院"));
        info.IdoSyujiiInfo->SyujiiName->SetText(QStringLiteral("佐藤医師"));
        // 7100 exists among the organisations and 7200 does not, which gives one note with an
        // address and one without.
        info.IdoTaSvcRiyo->TaSvcKikanID1->SetNumber(7100);
        info.IdoTaSvcRiyo->TaSvcKikanID2->SetNumber(7200);
        ASSERT_TRUE(inTransaction([&] { return info.SaveToDB(); }));
    }

    // Stores an instruction document valid from one date to the other, with the start also serving
    // as event date, so a later start makes a newer document. The diseases get the suffixes 1 to
    // 4, the fourth being the text of the disease's content. Without an institution the document
    // names no physician.
    void storeDocument(int eventID, int kind, rtl::TDateTime from, rtl::TDateTime to, const QString& disease,
                       const QString& institution = QString())
    {
        TZLHKSijisyo document;
        eventKeyOf(*document.ZXOpenKey(), eventID);
        document.ZXOpenKey()->ZXEventDate()->SetDate(from);
        document.SijisyoKbn->SetNumber(kind);
        document.SijiDateRnage->FrDate()->SetDate(from);
        document.SijiDateRnage->ToDate()->SetDate(to);
        document.IsHKSijisyo->SetValue(true);
        for (int which = 1; which <= 4; ++which)
            document.SetSyusyobyo(which, disease + QString::number(which));
        if (!institution.isEmpty()) {
            // The three key texts are institution, department and physician. 22 and 33 match the
            // master rows of the physician test, so the institution alone decides whether the
            // physician can be found.
            document.SetSyujiiKeyText(1, institution);
            document.SetSyujiiKeyText(2, QStringLiteral("22"));
            document.SetSyujiiKeyText(3, QStringLiteral("33"));
        }
        ASSERT_TRUE(inTransaction([&] { return document.SaveToDB(); }));
    }

    // The tables' rows but the lock numbers, which the reads draw as they go.
    QStringList snapshot()
    {
        // In the snapshot a table's heading starts at the margin and its rows are indented.
        // Skipping is decided anew at each heading, so it drops the lock table with all its rows
        // and ends at the next table. Without this, two snapshots would differ merely because
        // records were read in between.
        QStringList lines;
        bool skipping = false;
        for (const QString& line : db::testing::databaseSnapshot(host.database())) {
            if (!line.startsWith(QLatin1Char(' ')))
                skipping = line.startsWith(QStringLiteral("BASIC.ＺＸ汎用排他制御"));
            if (!skipping)
                lines << line;
        }
        return lines;
    }

    // A period without a start prints as a dash, so a missing period fails a comparison with
    // readable text.
    static QString range(const TZXDateRange& r)
    {
        return r.FrDate()->IsNull() ? QStringLiteral("-")
                                    : QStringLiteral("%1-%2").arg(r.FrDate()->AsYYYYMMDD()).arg(r.ToDate()->AsYYYYMMDD());
    }

    // Runs the basic part of the build alone, for March 2015, in a transaction of its own. The
    // first date must be the event date of the stored insurance record; the other two limit the
    // service month. Since the claim is passed in, the test can look at its fields afterwards.
    bool buildBasics(TZLRyoyohiSeikyuKanri& claim)
    {
        keyOfMarch(claim);
        claim.HomonDateSetKbn->SetText(QStringLiteral("2"));
        return inTransaction(
            [&] { return claim.ImportKihonInfo(kInsuranceEvent, ymd(2015, 1, 1), ymd(2015, 3, 1), ymd(2015, 3, 31)); });
    }
};

// Each case adds one thing the case before lacked, so the errors also show the order of the
// checks: the organisation at the office, the project that serves it, then that project's task.
// The first case lacks all three and reports the first.
TEST_P(ClaimBuildTest, AStationThatCannotBeFoundStopsTheBuildBeforeAnythingIsSaved)
{
    const struct {
        const char* what;
        bool organisation;
        bool served;
        const char* error;
    } cases[] = {
        {"no visit-nursing organisation at the office", false, false, "事業所に訪問看護の機関が登録されていません"},
        {"no project serving the organisation", true, false, "訪問看護の機関を運用する事業がありません"},
        {"the project without the visit-status task", true, true, "訪問看護の事業に異動情報の業務がありません"},
    };
    storeInsurance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from nothing: no organisation rows and an empty project. The task list
        // is never filled again, which is what makes the third case fail.
        host.run(QStringLiteral("delete from BASIC.サービス機関"));
        serving()->KikanList()->Clear();
        serving()->UnyoGyomuList()->Clear();
        if (c.organisation)
            host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 事業所ＣＤ, 社会資源ＣＤ) values (%1, %2, 4910)")
                         .arg(kStation)
                         .arg(kOffice));
        if (c.served)
            serving()->KikanList()->Add(QString::number(kStation));
        TZLRyoyohiSeikyuKanri claim;
        keyOfMarch(claim);
        EXPECT_FALSE(inTransaction(
            [&] { return claim.ImportSeikyu(kInsuranceEvent, ymd(2015, 1, 1), ymd(2015, 3, 1), ymd(2015, 3, 31)); }));
        // The return value only says that the build stopped; the reason is kept in the claim and
        // has to be read from there.
        EXPECT_EQ(claim.ImportError(), QString::fromUtf8(c.error));
        EXPECT_EQ(rows(kBasicTable), 0);
        // No claim number is drawn for a build that stops this early, so a failed attempt uses
        // none up.
        EXPECT_TRUE(claim.SeikyuNo->IsNull());
    }
}

// Three builds over growing records show which source wins. With no document the visit record
// gives the diseases; with documents, the first listed one of a disease kind does, while the
// bedsore flag goes on coming from the visit record.
TEST_P(ClaimBuildTest, TheClaimTakesTheInsuranceAndTheMainDiseasesOfTheRecordsOrTheFirstDocument)
{
    addStation(kOffice, kStation);
    storeInsurance();
    // The end lies after March, so the claim must leave the end of the visits empty.
    storeVisitStatus(ymd(2015, 4, 10));

    TZLRyoyohiSeikyuKanri fromRecord;
    ASSERT_TRUE(buildBasics(fromRecord));
    EXPECT_EQ(fromRecord.HokensyaNo->Text(), QStringLiteral("01234567"));
    EXPECT_EQ(fromRecord.KyufuWariaiKbn->Number(), 3);
    EXPECT_EQ(fromRecord.IryoHknEventID->Number(), kInsuranceEvent);
    EXPECT_EQ(fromRecord.Syusyobyo1->Text(), QStringLiteral("記録病")) << "no instruction documents";
    EXPECT_EQ(fromRecord.SyusyobyoNaiyo->Text(), QStringLiteral("記録の内容"));
    EXPECT_TRUE(fromRecord.JyokusoUmu->Value());
    EXPECT_EQ(fromRecord.HomonDate->FrDate()->Date(), ymd(2015, 2, 1));
    EXPECT_TRUE(fromRecord.HomonDate->ToDate()->IsNull()) << "the visits end after the month";
    EXPECT_EQ(rows(kBasicTable), 1) << "the build saves the claim";
    EXPECT_EQ(fromRecord.IryoKikanName->Text(), QStringLiteral("市民病院")) << "no document names a physician";
    EXPECT_EQ(fromRecord.SyujiiName->Text(), QStringLiteral("佐藤医師"));
    EXPECT_TRUE(fromRecord.Tokki1_Hoka_Umu->Value());
    // The text is the two address parts joined directly, two spaces, then the name. For 7200 there
    // is nothing to look up, so the flag is set and the text stays empty.
    EXPECT_EQ(fromRecord.Tokki1_Hoka_Naiyo->Text(), QStringLiteral("福岡市中央区1-1  緑ステーション"));
    EXPECT_TRUE(fromRecord.Tokki2_Hoka_Umu->Value()) << "a station not listed is noted without a text";
    EXPECT_EQ(fromRecord.Tokki2_Hoka_Naiyo->Text(), QString());
    EXPECT_FALSE(fromRecord.Tokki5_KaigoUmu->Value()) << "no care insurance";

    // A special instruction and an ordinary one: the diseases are those of the
    // document of a disease kind.
    storeDocument(31, skHKTokuSijisyo, ymd(2015, 3, 2), ymd(2015, 3, 15), QStringLiteral("特別"));
    // This document is the older of the two: it starts in October, the special one on 2 March. It
    // still gives the diseases, because the kind is considered before the date.
    storeDocument(32, skHKSijisyo, ymd(2014, 10, 1), ymd(2015, 3, 31), QStringLiteral("指示"));
    TZLRyoyohiSeikyuKanri fromDocument;
    ASSERT_TRUE(buildBasics(fromDocument));
    EXPECT_EQ(fromDocument.Syusyobyo1->Text(), QStringLiteral("指示1"));
    EXPECT_EQ(fromDocument.Syusyobyo3->Text(), QStringLiteral("指示3"));
    EXPECT_EQ(fromDocument.SyusyobyoNaiyo->Text(), QStringLiteral("指示4"));
    EXPECT_TRUE(fromDocument.JyokusoUmu->Value()) << "the devices still come from the record";
    // Each document's period goes to the field of its own kind, so the ordinary and the special
    // instruction can stand side by side on one claim.
    EXPECT_EQ(range(*fromDocument.SijiKikan1), QStringLiteral("20141001-20150331"));
    EXPECT_EQ(range(*fromDocument.TokubetuSijiKikan1), QStringLiteral("20150302-20150315"));
    // Each claim object built here adds a row of its own; the second build does not replace the
    // first.
    EXPECT_EQ(rows(kBasicTable), 2);

    // A newer document of kind 2 is listed first and gives the diseases.
    storeDocument(33, skHKSijisyoRoken, ymd(2015, 3, 10), ymd(2015, 6, 30), QStringLiteral("老健"));
    // This document starts on 10 March 2015 and the ordinary one on 1 October 2014. Both kinds may
    // give the diseases, so here the later start decides.
    TZLRyoyohiSeikyuKanri newer;
    ASSERT_TRUE(buildBasics(newer));
    EXPECT_EQ(newer.Syusyobyo1->Text(), QStringLiteral("老健1"));
}

// Any overlap with the month is enough. A certification ending on 28 February misses 1 March by a
// day and gives no note; one starting on 15 March covers only half the month and does.
TEST_P(ClaimBuildTest, CareInsuranceOverlappingThePeriodGivesNoteFive)
{
    addStation(kOffice, kStation);
    storeInsurance();
    storeVisitStatus(ymd(2015, 4, 10));
    const struct {
        const char* what;
        const char *from, *to;
        bool noted;
    } cases[] = {
        {"a certification ending before the month", "2014/03/01", "2015/02/28", false},
        {"a certification from the middle of the month", "2015/03/15", "2016/03/14", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The history and the certificate are cleared for each case, or the first certification
        // would still be there in the second.
        host.run(QStringLiteral("delete from BASIC.要介護認定情報履歴"));
        host.run(QStringLiteral("delete from BASIC.介護保険証"));
        host.run(QStringLiteral("insert into BASIC.介護保険証 (ＩＤ番号, 交付年月日) values ('%1', to_date('%2','yyyy/mm/dd'))")
                     .arg(kRecipient, QString::fromLatin1(c.from)));
        // Both rows carry the same issue date, taken from the start of the certification, which
        // ties the history line to its certificate.
        host.run(QStringLiteral("insert into BASIC.要介護認定情報履歴 (ＩＤ番号, ＳＥＱＮＯ, 交付年月日, 有効期間開始, 有効期間終了) "
                                "values ('%1', 1, to_date('%2','yyyy/mm/dd'), to_date('%2','yyyy/mm/dd'), "
                                "to_date('%3','yyyy/mm/dd'))")
                     .arg(kRecipient, QString::fromLatin1(c.from), QString::fromLatin1(c.to)));
        TZLRyoyohiSeikyuKanri claim;
        ASSERT_TRUE(buildBasics(claim));
        EXPECT_EQ(claim.Tokki5_KaigoUmu->Value(), c.noted);
    }
}

// Once a document names an institution, that document alone decides the physician. The visit
// record also holds one, but it serves only when no document names any.
TEST_P(ClaimBuildTest, ThePhysicianComesFromTheLatestDocumentThatNamesAnInstitution)
{
    addStation(kOffice, kStation);
    storeInsurance();
    storeVisitStatus(ymd(2015, 4, 10));
    // The three master rows share the keys 1, 11, 22 and 33, and storeDocument writes the same
    // ones. The claim joins the physician's two name columns with a space.
    host.run(QStringLiteral("insert into BASIC.医療機関マスタ (医療機関分類, 医療機関ＣＤ, 医療機関名) values ('1', 11, '県立病院')"));
    host.run(QStringLiteral("insert into BASIC.診療科目マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ) values ('1', 11, 22)"));
    host.run(QStringLiteral("insert into BASIC.主治医マスタ (医療機関分類, 医療機関ＣＤ, 診療科目ＣＤ, 主治医ＣＤ, 氏名姓, 氏名名) "
                            "values ('1', 11, 22, 33, '田中', '一郎')"));
    storeDocument(32, skHKSijisyo, ymd(2015, 3, 1), ymd(2015, 8, 31), QStringLiteral("指示"), QStringLiteral("11"));
    TZLRyoyohiSeikyuKanri named;
    ASSERT_TRUE(buildBasics(named));
    EXPECT_EQ(named.IryoKikanName->Text(), QStringLiteral("県立病院"));
    EXPECT_EQ(named.SyujiiName->Text(), QStringLiteral("田中 一郎"));

    // A newer document naming an institution the master does not hold leaves both empty.
    storeDocument(33, skHKSijisyo, ymd(2015, 3, 10), ymd(2015, 9, 9), QStringLiteral("新"), QStringLiteral("99"));
    // The older document with a known institution is still valid, and the visit record still has a
    // physician. Neither is used in place of the newer document, so both fields stay empty.
    TZLRyoyohiSeikyuKanri unknown;
    ASSERT_TRUE(buildBasics(unknown));
    EXPECT_EQ(unknown.IryoKikanName->Text(), QString());
    EXPECT_EQ(unknown.SyujiiName->Text(), QString());
}

// Both months have a plan with the same score. The date of the report is taken in each of them,
// but the score and its date reach the claim only from 202004 on.
TEST_P(ClaimBuildTest, ThePsychiatricPlanWithAReportGivesTheGafScoreFromApril2020)
{
    addStation(kOffice, kStation);
    storeInsurance();
    storeVisitStatus(ymd(2020, 6, 10));
    host.run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (7, '佐藤', '一郎')"));
    TMasterInfo master;
    db::Query query(host.database());
    // The unit is built on the query and the master and is then lent to each claim by pointer.
    // Declaring it after them and outside the loop lets it outlive the claims and go before what
    // it uses.
    TCarecalcUnit unit(query, master, 4910);
    for (const int month : {202003, 202004}) {
        SCOPED_TRACE(month);
        TZLKangoKeikakusyo plan;
        TZXOpenKey& key = *plan.ZXOpenKey();
        key.ZXRiyosyaID()->SetText(kRecipient);
        key.ZXMonthDate()->SetDate(monthOf(month));
        key.ZXUnyoGroupID()->SetNumber(1);
        key.ZXUnyoProjectID()->SetNumber(2);
        plan.UnyoGroupID->SetNumber(1);
        plan.UnyoProjectID->SetNumber(2);
        plan.SyosikiKbn->SetText(QStringLiteral("3"));
        plan.YosikiKbn->SetText(QStringLiteral("8"));
        // Dates are counted in days from the first of the month: +2 is the 3rd, +19 the 20th, +24
        // the 25th and +29 the 30th.
        plan.SakuseiDate->SetDate(monthOf(month) + 2);
        plan.SakuseisyaCD->SetNumber(7);
        plan.ZLKangoHokokusyo->HokokusyoUmu->SetValue(true);
        plan.ZLKangoHokokusyo->SakuseiDate->SetDate(monthOf(month) + 24);
        plan.ZLKangoHokokusyo->GafHanteiAtai->SetNumber(45);
        plan.ZLKangoHokokusyo->GafHanteiDate->SetDate(monthOf(month) + 19);
        ASSERT_TRUE(inTransaction([&] { return plan.SaveToDB(); }));

        TZLRyoyohiSeikyuKanri claim;
        // Adding 1 to the month number gives the month of claiming only because neither month is
        // December; 202012 would become 202013.
        keyOf(claim, month + 1, kOffice, kRecipient, month);
        claim.HomonDateSetKbn->SetText(QStringLiteral("2"));
        claim.SetCalcUnit(&unit);
        ASSERT_TRUE(inTransaction([&] {
            return claim.ImportKihonInfo(kInsuranceEvent, ymd(2015, 1, 1), monthOf(month), monthOf(month) + 29);
        }));
        EXPECT_EQ(claim.SyujiiTyokkinHokokuDate->Date(), monthOf(month) + 24) << "the first plan's report";
        // The flag, the score and its date go together. In 202003 the flag is false and the score
        // null, although the stored report holds 45.
        const bool gaf = month >= 202004;
        EXPECT_EQ(claim.Tokki10_GAFUmu->Value(), gaf);
        EXPECT_EQ(claim.Tokki10_GAFTensu->IsNull(), !gaf);
        if (gaf) {
            EXPECT_EQ(claim.Tokki10_GAFTensu->Number(), 45);
            EXPECT_EQ(claim.Tokki10_GAFHanteiDate->Date(), monthOf(month) + 19);
        }
    }
}

// The build runs again and again, with the fault one statement later each time, so every statement
// it makes is hit once. Each outcome is compared with one of two snapshots: the tables before any
// build, or after an undisturbed one.
TEST_P(ClaimBuildTest, ABuildThatFailsAtAnyStatementLeavesTheTablesAsTheyWere)
{
    addStation(kOffice, kStation);
    storeInsurance();
    storeVisitStatus(ymd(2015, 3, 20));
    storeDocument(32, skHKSijisyo, ymd(2015, 3, 1), ymd(2015, 8, 31), QStringLiteral("指示"));
    // A fault at each statement either fails the build with the tables as they were,
    // or (a read whose failure the records ignore) lets it finish as a clean build does.
    const QStringList before = snapshot();
    QStringList clean;
    {
        TZLRyoyohiSeikyuKanri claim;
        ASSERT_TRUE(buildBasics(claim));
        clean = snapshot();
        // Removing the claim row must bring back the first snapshot. This also proves that, lock
        // numbers aside, the build writes nothing but that row, which the loop relies on when it
        // cleans up the same way.
        host.run(QStringLiteral("delete from ") + kBasicTable);
        ASSERT_EQ(snapshot(), before);
    }
    int failures = 0;
    // The number of statements is not fixed here. The loop ends with the first run whose fault
    // position lies beyond the last statement.
    for (qint64 statement = 1;; ++statement) {
        SCOPED_TRACE(statement);
        bool built = false;
        bool fired = false;
        {
            // The injector lives only in this block. It has to be gone before the snapshots below,
            // whose own statements would otherwise run into it.
            db::testing::FaultInjector fault(host.database(), statement);
            TZLRyoyohiSeikyuKanri claim;
            // The commit reads back the version the save stored; a fault there fails
            // the commit, which rolls the build back.
            try {
                built = buildBasics(claim);
            } catch (const db::DatabaseError&) {
                built = false;
            }
            fired = fault.fired();
        }
        // When the fault did not fire, the build ran undisturbed and there is nothing to compare.
        // Its claim row stays in the table.
        if (!fired)
            break;
        // The fault fired and the build still finished, so it hit a read whose failure is ignored.
        // The result must then equal the undisturbed one in full, not merely be present.
        if (built) {
            EXPECT_EQ(snapshot(), clean);
            host.run(QStringLiteral("delete from ") + kBasicTable);
        } else {
            ++failures;
            EXPECT_EQ(snapshot(), before);
        }
    }
    // Guards the loop itself: if faults were swallowed everywhere, each pass could still match the
    // clean snapshot and the test would prove nothing about failing builds.
    EXPECT_GE(failures, 10) << "the build's reads and its save each fail it";
    TZLRyoyohiSeikyuKanri claim;
    ASSERT_TRUE(buildBasics(claim));
    // The visits end on 20 March here, inside the service month, so the claim carries the date,
    // unlike the builds with an end in April.
    EXPECT_EQ(claim.HomonDate->ToDate()->Date(), ymd(2015, 3, 20)) << "the visits ended in the month";
}

// The insurer changes within April 2024, and each insurance record valid in the month gets a
// claim. The old record has no end date, so it is listed as well, after the newer one.
TEST_P(ClaimBuildTest, TheWholeBuildMakesOneClaimPerInsuranceRecordOfTheMonth)
{
    addStation(kOffice, kStation);
    storeInsurance();
    storeVisitStatus(ymd(2024, 6, 10));
    // A new insurer from 16 April.
    {
        TZLIryoHokenJyoho hoken;
        eventKeyOf(*hoken.ZXOpenKey(), kInsuranceEvent + 1);
        hoken.ZXOpenKey()->ZXUnyoGyomuID()->Clear();
        hoken.ZXOpenKey()->ZXEventDate()->SetDate(ymd(2024, 4, 16));
        hoken.TekiyoKikan->FrDate()->SetDate(ymd(2024, 4, 16));
        hoken.HokensyaNum->SetNumber(39123456);
        hoken.HokenSyurui1->SetText(QStringLiteral("4"));
        hoken.HokenSyurui2->SetText(QStringLiteral("1"));
        hoken.KyufuWariaiKbn->SetNumber(1);
        ASSERT_TRUE(inTransaction([&] { return hoken.SaveToDB(); }));
    }
    TMasterInfo master;
    db::Query query(host.database());
    TCarecalcUnit unit(query, master, 4910);

    TZLRiyosyaIryoHokenInfo records;
    records.ZXOpenKey()->ZXRiyosyaID()->SetText(kRecipient);
    // The records are loaded for the whole month, which is how the one starting on 16 April and
    // the one from 2015 both come up.
    ASSERT_TRUE(records.LoadForMonth(ymd(2024, 4, 1), ymd(2024, 4, 30)));
    ASSERT_EQ(records.RiyosyaIryoHokenList->Count(), 2);
    QStringList built;
    for (int index = 0; index < records.RiyosyaIryoHokenList->Count(); ++index) {
        const TZLIryoHokenJyoho& record = *records.Jyoho(index);
        TZLRyoyohiSeikyuKanri claim;
        keyOf(claim, 202405, kOffice, kRecipient, 202404);
        claim.HomonDateSetKbn->SetText(QStringLiteral("2"));
        claim.SetCalcUnit(&unit);
        // Each claim is built from its record's own event number, event date and period. The two
        // claims share every other input, so what differs between them comes from the insurance
        // record.
        ASSERT_TRUE(inTransaction([&] {
            return claim.ImportSeikyu(record.ZXOpenKey()->ZXEventID()->Number(), record.ZXOpenKey()->ZXEventDate()->Date(),
                                      record.TekiyoKikan->FrDate()->Date(), record.TekiyoKikan->ToDate()->Date());
        })) << claim.ImportError().toStdString();
        // The key was given the office only; the build finds the station behind it.
        EXPECT_EQ(claim.SvcKikanID(), kStation);
        EXPECT_EQ(claim.UnyoGyomuID(), 3);
        EXPECT_EQ(claim.HomonDate->FrDate()->Date(), ymd(2015, 2, 1));
        EXPECT_TRUE(claim.HomonDate->ToDate()->IsNull());
        built << QStringLiteral("%1 %2 %3 %4")
                     .arg(claim.SeikyuNo->Number())
                     .arg(claim.HokensyaNo->Text())
                     .arg(claim.IryoHknEventID->Number())
                     .arg(claim.HokenSyurui1->Text());
    }
    // The order shows two things: the newer record comes first in the list, and claim numbers are
    // drawn in the order of building, 1 for the insurer from 16 April and 2 for the older one.
    EXPECT_EQ(built, QStringList({QStringLiteral("1 39123456 21 4"), QStringLiteral("2 01234567 20 1")}));
    // Counted in the table by the eight-digit text, which shows that the padded zero of 01234567
    // is stored and not merely displayed.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from ") + kBasicTable +
                          QStringLiteral(" where 保険者番号 in ('39123456', '01234567')")),
              QStringLiteral("2"));
}

INSTANTIATE_TEST_SUITE_P(Engines, ClaimBuildTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
