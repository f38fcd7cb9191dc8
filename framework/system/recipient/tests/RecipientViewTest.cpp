// The recipient search: every condition of the selection screens finds exactly the
// recipients it should, with typed texts holding quotes, "%", "_" and full-width
// characters matched as plain text; the usage states; the age range; and each user's
// latest selections, capped and newest first.

#include "RecipientTestSupport.h"

#include "framework/core/ZXKankyoSetA.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXStringList.h"
#include "framework/core/ZXUnyoGroup.h"
#include "framework/business/recipients/ZVRiyosya.h"
#include "framework/business/recipients/ZVRiyosyaView.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"

#include <QDate>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each test runs once per engine. It writes rows with plain SQL through the host, searches through
// a TZVRiyosyaView and compares the display IDs that come back, order included.
class RecipientViewTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        host = recipienttest::makeHost(GetParam());
        // A skip in SetUp keeps the test body from running, so the tests use the host without
        // asking again whether it is available.
        if (!host->available())
            GTEST_SKIP() << host->unavailableReason().toStdString();
    }

    // AColumns and AValues are pasted in as SQL, so they must list the same columns in the same
    // order, and text values bring their own quotes, with an inner quote doubled. The ID goes
    // through TZXRiyosyaID first, so the row gets the form that class gives back rather than the
    // text passed in.
    void addRecipient(const QString& AId, const QString& AColumns, const QString& AValues)
    {
        TZXRiyosyaID id;
        id.SetRiyosyaID(AId);
        host->run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, %1) values ('%2', %3)").arg(AColumns, id.RiyosyaID(), AValues));
    }

    // Gives the same key that addRecipient writes. Rows in related tables must take their ID from
    // here, or they would not be sure to belong to the recipient.
    QString stored(const QString& AId) const
    {
        TZXRiyosyaID id;
        id.SetRiyosyaID(AId);
        return id.RiyosyaID();
    }

    // Three recipients with names, kana, addresses and phones worth searching.
    void addThree()
    {
        // The three value lists below follow this column order; a new column needs a value in each
        // of them.
        const QString columns = QStringLiteral("氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ, 性別, 地域ＣＤ, 生年月日, ＴＥＬ, 携帯番号, 住所１, 住所２");
        // The blanks after the kana surname matter: a search for surname and first name run
        // together matches only if they are dropped before the two are joined. The percent sign in
        // the second address line is there to be searched for as text.
        addRecipient(QStringLiteral("1"), columns,
                     QStringLiteral("'O''Brien', '太郎', 'ｵﾌﾞﾗｲｴﾝ  ', 'ﾀﾛｳ', '1', '01', to_date('1950-03-10', 'YYYY-MM-DD'), "
                                    "'03-1234-5678', null, '東京都港区', '100%ビル'"));
        // Holds an underscore in the first name but none in the address, so an address search for
        // "_" that returned this recipient would be treating it as a wildcard.
        addRecipient(QStringLiteral("2"), columns,
                     QStringLiteral("'山田', '花_子', 'ﾔﾏﾀﾞ', 'ﾊﾅｺ', '2', '02', to_date('1960-07-01', 'YYYY-MM-DD'), "
                                    "'06-6312-0000', null, '大阪府', 'Ａビル'"));
        // Has a mobile number but no telephone, and no second address line, so the searches must
        // cope with a null in either pair of columns.
        addRecipient(QStringLiteral("12"), columns,
                     QStringLiteral("'１００％', '次郎', 'ﾔﾏﾓﾄ', 'ｼﾞﾛｳ', '2', '01', to_date('1940-12-24', 'YYYY-MM-DD'), "
                                    "null, '090-8888-1111', '京都府_x', null"));
        // The family member shares the recipient's kana surname but has another first name, which
        // lets a family search be told from a search on the recipient.
        host->run(QStringLiteral("insert into BASIC.家族状況 (ＩＤ番号, 家族ＣＤ, 氏名姓カナ, 氏名名カナ) values ('%1', 1, 'ｵﾌﾞﾗｲｴﾝ ', 'ﾊﾅｺ')")
                      .arg(stored(QStringLiteral("1"))));
        // Recipient 2 gets two insurance cards with different numbers. The 2023 card is the
        // latest, so a search for the end of the 2020 number must find nobody.
        host->run(QStringLiteral("insert into BASIC.介護保険証 (ＩＤ番号, 交付年月日, 被保険者番号) values ('%1', "
                                 "to_date('2020-04-01', 'YYYY-MM-DD'), 'H000000001')")
                      .arg(stored(QStringLiteral("2"))));
        host->run(QStringLiteral("insert into BASIC.介護保険証 (ＩＤ番号, 交付年月日, 被保険者番号) values ('%1', "
                                 "to_date('2023-04-01', 'YYYY-MM-DD'), 'H000000777')")
                      .arg(stored(QStringLiteral("2"))));
    }

    // The display IDs the view lists, in its order.
    QStringList found(TZVRiyosyaView& AView)
    {
        // A failed load is recorded as a failure but does not stop the test; the IDs are then read
        // from whatever the list holds.
        EXPECT_TRUE(AView.LoadFromDB());
        QStringList ids;
        for (int i = 0; i < AView.RiyosyaList()->Count(); ++i)
            ids << static_cast<const TZVRiyosya*>(AView.RiyosyaList()->Items(i))->DispRiyosyaID()->Text();
        return ids;
    }

    // Made anew in SetUp, because the test framework builds a separate fixture object for each
    // test.
    std::unique_ptr<testhost::TestHost> host;
};

// One row of the search table: set puts the condition on a new view, and expected is compared in
// list order, so it checks the sorting as well as the selection.
struct SearchCase {
    const char* name;
    std::function<void(TZVRiyosyaView&)> set;
    QStringList expected;
};

// These are display IDs, as the view's list is compared with them. For SQL they must go through
// stored() first.
const QString k1 = QStringLiteral("1");
const QString k2 = QStringLiteral("2");
const QString k12 = QStringLiteral("12");

// Makes a setter for one text condition from a pointer to the view's accessor. Both arguments are
// captured by value, because the setter is kept in the table and called long after this function
// has returned.
std::function<void(TZVRiyosyaView&)> text(TZXText* (TZVRiyosyaView::*AField)() const, const QString& AValue)
{
    return [AField, AValue](TZVRiyosyaView& AView) { (AView.*AField)()->SetText(AValue); };
}

// Without an order condition the IDs sort as text, giving 1, 12, 2. Kana order gives ｵﾌﾞﾗｲｴﾝ,
// ﾔﾏﾀﾞ, ﾔﾏﾓﾄ, which is 1, 2, 12 and so the same as the numeric order. Being a local static, the
// table is built at the first call, when the ID constants above are already initialised.
const std::vector<SearchCase>& searchCases()
{
    // Some matches span columns or ignore part of a value. "0312" matches 03-1234-5678 once the
    // hyphens are gone, and "港区100" runs from the end of the first address line into the second.
    // The birth month ignores year and day: 31 July 2001 finds 1 July 1960. Keywords must all
    // match, so "O'Brien 大阪" finds nobody, as the words belong to recipients 1 and 2. Case is
    // ignored, but widths stay apart: "１００％" finds 12 and not the "100%" of recipient 1.
    static const std::vector<SearchCase> cases = {
        {"Everyone", [](TZVRiyosyaView&) {}, {k1, k12, k2}},
        {"IdBeginsWith", text(&TZVRiyosyaView::CRiyosyaID, QStringLiteral("1")), {k1, k12}},
        {"IdWildcardIsText", text(&TZVRiyosyaView::CRiyosyaID, QStringLiteral("%")), {}},
        {"IdUnderscoreIsText", text(&TZVRiyosyaView::CRiyosyaID, QStringLiteral("_")), {}},
        {"KanaBeginsWith", text(&TZVRiyosyaView::CRiyosyaKana, QStringLiteral("ﾔﾏ")), {k12, k2}},
        {"KanaAcrossTrailingBlanks", text(&TZVRiyosyaView::CRiyosyaKana, QStringLiteral("ｵﾌﾞﾗｲｴﾝﾀ")), {k1}},
        {"KanaQuoteIsText", text(&TZVRiyosyaView::CRiyosyaKana, QStringLiteral("' or ''='")), {}},
        {"Sex", text(&TZVRiyosyaView::CSeibetuCD, QStringLiteral("2")), {k12, k2}},
        {"Area", text(&TZVRiyosyaView::CTikiCD, QStringLiteral("01")), {k1, k12}},
        {"TelIgnoresHyphens", text(&TZVRiyosyaView::CTel, QStringLiteral("0312")), {k1}},
        {"TelFindsMobile", text(&TZVRiyosyaView::CTel, QStringLiteral("8888")), {k12}},
        {"AddressPercentIsText", text(&TZVRiyosyaView::CAddress, QStringLiteral("100%")), {k1}},
        {"AddressUnderscoreIsText", text(&TZVRiyosyaView::CAddress, QStringLiteral("_")), {k12}},
        {"AddressFullWidth", text(&TZVRiyosyaView::CAddress, QStringLiteral("Ａビ")), {k2}},
        {"AddressAcrossLines", text(&TZVRiyosyaView::CAddress, QStringLiteral("港区100")), {k1}},
        {"FamilyKana", text(&TZVRiyosyaView::CKazokuKana, QStringLiteral("ｵﾌﾞﾗｲｴﾝﾊ")), {k1}},
        {"BirthMonth",
         [](TZVRiyosyaView& AView) { AView.CBirthMonthDate()->SetDate(rtl::encodeDate(2001, 7, 31)); },
         {k2}},
        {"KeywordsWithQuote", text(&TZVRiyosyaView::CSearchKeyWord, QStringLiteral("O'Brien 太郎")), {k1}},
        {"KeywordsFullWidthBlankAndCase", text(&TZVRiyosyaView::CSearchKeyWord, QStringLiteral("o'brien　港区")), {k1}},
        {"KeywordsBothRequired", text(&TZVRiyosyaView::CSearchKeyWord, QStringLiteral("O'Brien 大阪")), {}},
        {"KeywordSex", text(&TZVRiyosyaView::CSearchKeyWord, QStringLiteral("女 大阪")), {k2}},
        {"KeywordFullWidthPercent", text(&TZVRiyosyaView::CSearchKeyWord, QStringLiteral("１００％")), {k12}},
        {"KeywordPercentIsText", text(&TZVRiyosyaView::CSearchKeyWord, QStringLiteral("%")), {k1}},
        {"KeywordInsuredNumber", text(&TZVRiyosyaView::CSearchKeyWord, QStringLiteral("h000000777")), {k2}},
        {"InsuredNumberOfLatestCard", text(&TZVRiyosyaView::CHiHokensyaNum, QStringLiteral("777")), {k2}},
        {"InsuredNumberOfOlderCard", text(&TZVRiyosyaView::CHiHokensyaNum, QStringLiteral("0001")), {}},
        {"KanaOrder", text(&TZVRiyosyaView::CHyojiJyun, QStringLiteral("1")), {k1, k2, k12}},
        {"NumericIdOrder", [](TZVRiyosyaView& AView) { AView.SetPaddedIdOrder(true); }, {k1, k2, k12}},
    };
    return cases;
}

// Runs the whole table over one set of rows, with a new view per case so that no condition carries
// over to the next.
TEST_P(RecipientViewTest, EachConditionFindsExactlyItsRecipients)
{
    addThree();
    for (const SearchCase& search : searchCases()) {
        SCOPED_TRACE(search.name);
        TZVRiyosyaView view;
        // The usage state is cleared before the case sets its condition. addThree writes no usage
        // history, and recipients without one must still be listed here.
        view.CRiyoJyokyo()->SetText(QString());
        search.set(view);
        EXPECT_EQ(found(view), search.expected);
    }
}

// The same view is loaded twice with the setting changed in between, so the order has to follow
// the setting at load time, not at the time the view was made.
TEST_P(RecipientViewTest, TheStaffMembersSettingOrdersIdsAsNumbers)
{
    addThree();
    TZXKankyoSet settings;
    settings.KankyoSyokuinSet->RiyosyaIDSortHoho->SetText(QStringLiteral("2"));
    // The context keeps a plain pointer to this local object, so it must be reset before the test
    // returns.
    host->context().clKankyoSet = &settings;
    TZVRiyosyaView view;
    view.CRiyoJyokyo()->SetText(QString());
    const QStringList numeric = found(view);
    settings.KankyoSyokuinSet->RiyosyaIDSortHoho->SetText(QStringLiteral("1"));
    // This local hides the fixture's stored() for the rest of the test.
    const QStringList stored = found(view);
    host->context().clKankyoSet = nullptr;
    // As numbers 2 comes before 12; as text "12" comes before "2".
    EXPECT_EQ(numeric, (QStringList{k1, k2, k12}));
    EXPECT_EQ(stored, (QStringList{k1, k12, k2}));
}

// Runs two tables of cases over one usage history: first with the organisation set directly on the
// view, then with organisations looked up through a group's businesses and their detail entries.
TEST_P(RecipientViewTest, UsageStatesFollowTheUsageHistory)
{
    addThree();
    // A null AEnd is written as SQL null and makes the usage open-ended. An end date is wrapped in
    // to_date here, since the statement takes the last value without quotes.
    const auto usage = [&](const QString& AId, const char* AStart, const char* AEnd) {
        host->run(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 終了年月日) values "
                                 "('%1', 100, to_date('%2', 'YYYY-MM-DD'), %3)")
                      .arg(stored(AId), QString::fromUtf8(AStart),
                           AEnd == nullptr ? QStringLiteral("null")
                                           : QStringLiteral("to_date('%1', 'YYYY-MM-DD')").arg(QString::fromUtf8(AEnd))));
    };
    // At organisation 100, recipient 1 is still in service, 2 left on 31 March 2024 and 12 on 15
    // January 2024.
    usage(k1, "2020-01-01", nullptr);
    usage(k2, "2020-01-01", "2024-03-31");
    usage(k12, "2020-01-01", "2024-01-15");
    // Another organisation's open usage does not count.
    host->run(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日) values ('%1', 200, "
                             "to_date('2020-01-01', 'YYYY-MM-DD'))")
                  .arg(stored(k12)));

    struct StateCase {
        const char* name;
        const char* state;
        int organisation; // 0: none
        // 0 leaves the ended-since condition of the view unset.
        TDateTime endedSince;
        QStringList expected;
    };
    // State "1" does not filter when no organisation is given. The ended-since day is inclusive:
    // from 1 February recipient 12, who left on 15 January, drops out, while from 31 March
    // recipient 2, who left that very day, stays. State "3" lists 12 for organisation 200, where
    // nobody else has a history.
    const StateCase cases[] = {
        {"InServiceWithoutOrganisationListsEveryone", "1", 0, 0, {k1, k12, k2}},
        {"InService", "1", 100, 0, {k1}},
        {"Ended", "2", 100, 0, {k12, k2}},
        {"EndedSince", "2", 100, rtl::encodeDate(2024, 2, 1), {k2}},
        {"EndedOnTheDayBeforeIsEnded", "2", 100, rtl::encodeDate(2024, 3, 31), {k2}},
        {"AnyOtherStateKeepsTheOrganisationsRecipients", "3", 200, 0, {k12}},
    };
    for (const StateCase& state : cases) {
        SCOPED_TRACE(state.name);
        TZVRiyosyaView view;
        view.CRiyoJyokyo()->SetText(QString::fromUtf8(state.state));
        // The reference day is the day after recipient 2's last day, the earliest on which that
        // usage counts as ended.
        view.CKijyunbi()->SetDate(rtl::encodeDate(2024, 4, 1));
        // A zero is not passed on, so the case runs with the condition unset rather than set to 0.
        if (state.organisation != 0)
            view.CSvcKikanID()->SetNumber(state.organisation);
        if (state.endedSince != 0)
            view.CCyusiTaisyoST()->SetDate(state.endedSince);
        EXPECT_EQ(found(view), state.expected);
    }

    // The organisations of a group's business come from the register: business 2
    // serves 100, business 3 serves 200; an unknown business stands for all of them.
    TZXUnyoGroupCtrl groups;
    // The views below get a pointer to this register, so it is declared outside the loop and
    // outlives them.
    auto* group = static_cast<TZXUnyoGroup*>(groups.UnyoGroupList()->ZXAdd());
    group->UnyoGroupID()->SetNumber(1);
    for (const auto& [projectID, organisation] : {std::pair{2, QStringLiteral("100")}, std::pair{3, QStringLiteral("200")}}) {
        auto* project = static_cast<TZXUnyoProject*>(group->UnyoProjectList()->ZXAdd());
        project->UnyoProjectID()->SetNumber(projectID);
        // Organisations are listed as text here, while the usage rows hold them as numbers.
        project->KikanList()->SetStrings({organisation});
    }
    // Business 2's detail entry 7 serves organisation 200 only.
    auto* detail = static_cast<TZXDetailCapacity*>(
        static_cast<TZXUnyoProject*>(group->UnyoProjectList()->Items(0))->DetailCapacityList()->ZXAdd());
    // Organisation 200 is not in business 2's own list, so a result from there shows that the
    // detail entry replaced the list of the business.
    detail->SEQNO()->SetNumber(7);
    detail->KikanList()->SetStrings({QStringLiteral("200")});
    struct GroupCase {
        const char* name;
        const char* state;
        int project;
        QStringList expected;
        // The default lets the cases without a detail entry leave the last value out; 0 means that
        // none is set on the view.
        int detail = 0;
    };
    // State "5" asks for usage that overlaps February 2024. At business 2 that leaves recipient 2:
    // usage of 12 ended on 15 January, and that of 1 is moved to start on 1 March. At business 3,
    // recipient 12 has open usage at 200. Detail entry 7 leads to 200 as well and gives 12. The
    // unknown entry 8 gives 12 and 2, the same as the unknown business 99, so it widens the search
    // to all organisations instead of falling back to those of business 2.
    const GroupCase groupCases[] = {
        {"InServiceOfTheBusiness", "1", 2, {k1}},
        {"InServiceOfEveryBusiness", "1", 99, {k1, k12}},
        {"EndedInTheBusiness", "2", 2, {k12, k2}},
        {"UsedInThePeriodAtTheBusiness", "5", 2, {k2}},
        {"UsedInThePeriodAtTheOtherBusiness", "5", 3, {k12}},
        {"UsedInThePeriodAtAnyOrganisation", "5", 99, {k12, k2}},
        {"UsedInThePeriodAtTheDetailEntry", "5", 2, {k12}, 7},
        {"UsedInThePeriodWithAnUnknownDetailEntry", "5", 2, {k12, k2}, 8},
    };
    for (const GroupCase& groupCase : groupCases) {
        SCOPED_TRACE(groupCase.name);
        TZVRiyosyaView view;
        view.SetUnyoGroupCtrl(&groups);
        view.CRiyoJyokyo()->SetText(QString::fromUtf8(groupCase.state));
        view.CKijyunbi()->SetDate(rtl::encodeDate(2024, 4, 1));
        view.CUnyoGroupID()->SetNumber(1);
        view.CUnyoProjectID()->SetNumber(groupCase.project);
        if (groupCase.detail != 0)
            view.CUnyoKbnID()->SetNumber(groupCase.detail);
        // The period is set for all states, but "1" and "2" must go by the reference day:
        // recipient 1 is expected in service although the usage starts after February.
        view.CRiyoDateRange()->FrDate()->SetDate(rtl::encodeDate(2024, 2, 1));
        view.CRiyoDateRange()->ToDate()->SetDate(rtl::encodeDate(2024, 2, 29));
        // Only recipient 1's usage at 100 is open; it started after the period.
        host->run(QStringLiteral("update BASIC.利用履歴 set 開始年月日 = to_date('2024-03-01', 'YYYY-MM-DD') where ＩＤ番号 = '%1'")
                      .arg(stored(k1)));
        EXPECT_EQ(found(view), groupCase.expected);
    }
}

// Both ends of the range are inclusive and ages are in completed years. The four births lie on
// either side of the two limits, one day apart.
TEST_P(RecipientViewTest, AnAgeRangeKeepsWholeYearsAtToday)
{
    // Births are worked out from the current date, because constant ones would drift out of the
    // range as time passes.
    const QDate today = QDate::currentDate();
    const auto born = [&](const QString& AId, QDate ABirth) {
        addRecipient(AId, QStringLiteral("生年月日"),
                     QStringLiteral("to_date('%1', 'YYYY-MM-DD')").arg(ABirth.toString(QStringLiteral("yyyy-MM-dd"))));
    };
    // Turns 75 tomorrow, so is still 74 and inside; the next one turns 75 today and is outside. At
    // the lower limit, A65 turns 65 today and is inside, while A64 has one day to go.
    born(QStringLiteral("A74"), today.addYears(-75).addDays(1));
    born(QStringLiteral("A75"), today.addYears(-75));
    born(QStringLiteral("A65"), today.addYears(-65));
    born(QStringLiteral("A64"), today.addYears(-65).addDays(1));
    TZVRiyosyaView view;
    view.CRiyoJyokyo()->SetText(QString());
    view.CFrAge()->SetNumber(65);
    view.CToAge()->SetNumber(74);
    EXPECT_EQ(found(view), (QStringList{QStringLiteral("A65"), QStringLiteral("A74")}));
    // The same view is loaded again. The load must still report success, and the two recipients
    // listed before must be gone.
    view.CForceNotLoad()->SetValue(true);
    EXPECT_EQ(found(view), QStringList{});
}

// Follows one user's list through filling up, overflowing and choosing a recipient again, then
// checks that other users and selections without a group stay apart from it.
TEST_P(RecipientViewTest, LatestSelectionsAreCappedPerUserAndNewestFirst)
{
    QStringList ids;
    // One more than the limit of 20 passed below, so that exactly one selection has to fall off.
    for (int i = 1; i <= 21; ++i) {
        ids << QStringLiteral("S%1").arg(i);
        addRecipient(ids.back(), QStringLiteral("氏名姓"), QStringLiteral("'利用者%1'").arg(i));
    }
    // Records a selection for user 5 in business 2, keeping at most 20. Times count in days, so
    // AMinute / 1440.0 adds that many minutes to midnight of 1 April 2024; larger values are
    // newer.
    const auto select = [&](const QString& AId, int AMinute, const QString& AGroup = QStringLiteral("1")) {
        TZVRiyosya record;
        record.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(AId);
        return fSetSelRiyosya(record, 5, AGroup, QStringLiteral("2"), 20, rtl::encodeDate(2024, 4, 1) + AMinute / 1440.0);
    };
    // Searches as the given user with state "9", for group 1 and business 2, the same pair that
    // select writes by default.
    const auto recent = [&](int AUser) {
        // The state lists the selections of the user signed in to the host context.
        const testhost::SignedIn signedIn(*host, AUser, 501);
        TZVRiyosyaView view;
        view.CRiyoJyokyo()->SetText(QStringLiteral("9"));
        view.CUnyoGroupID()->SetNumber(1);
        view.CUnyoProjectID()->SetNumber(2);
        return found(view);
    };
    EXPECT_EQ(recent(5), QStringList{});

    for (int i = 0; i < 21; ++i)
        ASSERT_TRUE(select(ids[i], i + 1));
    // S1 has the oldest time and is the one dropped, which leaves S21 down to S2.
    QStringList newestFirst = ids.mid(1);
    std::reverse(newestFirst.begin(), newestFirst.end());
    EXPECT_EQ(recent(5), newestFirst);

    // Choosing one already listed moves it to the top without adding a row.
    ASSERT_TRUE(select(ids[5], 100));
    // ids[5] is S6. Minute 100 is later than the 21 used so far, so it moves from the middle to
    // the front.
    newestFirst.removeOne(ids[5]);
    newestFirst.prepend(ids[5]);
    EXPECT_EQ(recent(5), newestFirst);
    EXPECT_EQ(host->scalar(QStringLiteral("select count(*) from GROUPWARE.SU選択利用者")), QStringLiteral("20"));

    // Another user and a selection without a group keep rows of their own.
    EXPECT_EQ(recent(6), QStringList{});
    // S1 is chosen again at minute 200, the latest time in the table, which is how the next query
    // finds its row. The missing group is stored as -1.
    ASSERT_TRUE(select(ids[0], 200, QString()));
    EXPECT_EQ(host->scalar(QStringLiteral("select 運用グループID from GROUPWARE.SU選択利用者 where 最終選択日時 = "
                                          "(select max(最終選択日時) from GROUPWARE.SU選択利用者)")),
              QStringLiteral("-1"));
    // The selection without a group neither shows in the list of group 1 nor pushes one of its 20
    // entries out.
    EXPECT_EQ(recent(5), newestFirst);
}

// Display order "3" sorts by the room group's order number, and recipients with no room on the day
// come last.
TEST_P(RecipientViewTest, RoomsInForceOnTheDayAreShownAndOrderTheList)
{
    addThree();
    // Order numbers run against the group IDs: group 2 is first and group 1 second, so sorting by
    // ID would give a different list.
    host->run(QStringLiteral("insert into GROUPWARE.UG居室グループ (運用グループID, 運用事業ID, 居室グループID, 居室グループ名, 順番) values (1, 2, 1, '東棟', 2)"));
    host->run(QStringLiteral("insert into GROUPWARE.UG居室グループ (運用グループID, 運用事業ID, 居室グループID, 居室グループ名, 順番) values (1, 2, 2, '西棟', 1)"));
    for (const auto& [room, name, roomGroup] : {std::tuple{10, "101号", 1}, std::tuple{11, "102号", 1}, std::tuple{12, "201号", 2}})
        host->run(QStringLiteral("insert into GROUPWARE.UG居室情報 (運用グループID, 運用事業ID, 居室ID, 居室名, 居室グループID) values (1, 2, %1, '%2', %3)")
                      .arg(room)
                      .arg(QString::fromUtf8(name))
                      .arg(roomGroup));
    // Numbers the events, so that each move gets an ID of its own.
    int event = 0;
    // A move takes two rows joined by event day and event ID: the first holds the recipient and
    // the business, the second the room and the length of stay. The event day is the same for all
    // moves and says nothing about the stay. A null AEnd means the stay is still open.
    const auto move = [&](const QString& AId, int ARoom, const char* AStart, const char* AEnd, int AProject = 2) {
        ++event;
        host->run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 運用事業ID, 利用者ID) values "
                                 "(1, to_date('2023-01-01', 'YYYY-MM-DD'), %1, %2, '%3')")
                      .arg(event)
                      .arg(AProject)
                      .arg(stored(AId)));
        host->run(QStringLiteral("insert into BASIC.RI異動居室 (運用ID, イベント日, イベントID, 居室ID, 開始日, 終了日) values "
                                 "(1, to_date('2023-01-01', 'YYYY-MM-DD'), %1, %2, to_date('%3', 'YYYY-MM-DD'), %4)")
                      .arg(event)
                      .arg(ARoom)
                      .arg(QString::fromUtf8(AStart),
                           AEnd == nullptr ? QStringLiteral("null")
                                           : QStringLiteral("to_date('%1', 'YYYY-MM-DD')").arg(QString::fromUtf8(AEnd))));
    };
    // Recipient 1 changes rooms at the turn of the year, so the day asked for decides between 11
    // and 10.
    move(k1, 11, "2023-01-01", "2023-12-31");
    move(k1, 10, "2024-01-01", nullptr);
    // Recipient 2 has two open stays at once from March on; the one that started later, in room
    // 12, must win.
    move(k2, 10, "2024-02-01", nullptr);
    move(k2, 12, "2024-03-01", nullptr);
    // This stay belongs to business 3, so a search for business 2 must show recipient 12 without a
    // room.
    move(k12, 11, "2024-01-01", nullptr, 3);

    const auto rooms = [&](TDateTime ADay) {
        TZVRiyosyaView view;
        view.CRiyoJyokyo()->SetText(QString());
        view.CHyojiJyun()->SetText(QStringLiteral("3"));
        view.CUnyoGroupID()->SetNumber(1);
        view.CUnyoProjectID()->SetNumber(2);
        view.CKijyunbi()->SetDate(ADay);
        EXPECT_TRUE(view.LoadFromDB());
        QStringList lines;
        for (int i = 0; i < view.RiyosyaList()->Count(); ++i) {
            const auto* item = static_cast<const TZVRiyosya*>(view.RiyosyaList()->Items(i));
            // Without a room the four room fields are empty, and trimming leaves just the ID, as
            // in "12".
            lines << QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(item->DispRiyosyaID()->Text(), item->V_RoomID()->Text(), item->V_RoomName()->Text(),
                              item->V_RoomGroupID()->Text(), item->V_RoomGroupName()->Text())
                         .trimmed();
        }
        return lines;
    };
    // On 1 April 2024 recipient 2 is in 西棟, order number 1, and comes before recipient 1 in 東棟,
    // order number 2.
    EXPECT_EQ(rooms(rtl::encodeDate(2024, 4, 1)),
              (QStringList{QStringLiteral("2 12 201号 2 西棟"), QStringLiteral("1 10 101号 1 東棟"), QStringLiteral("12")}));
    // Without a room the kana order decides: ﾔﾏﾀﾞ before ﾔﾏﾓﾄ.
    EXPECT_EQ(rooms(rtl::encodeDate(2023, 6, 1)), (QStringList{QStringLiteral("1 11 102号 1 東棟"), QStringLiteral("2"),
                                                               QStringLiteral("12")}));
}

// Care management is used in two ways: as a search condition, and to fill the care manager fields
// of the listed recipients. Both must respect the business and the reference day.
TEST_P(RecipientViewTest, CareManagersAreSearchedAndShownForTheGroupAndBusiness)
{
    addThree();
    // Columns and values are pasted in as SQL and must match in number and order. The group is
    // always 1, and columns left out stay at the table's default.
    const auto careManagement = [&](const QString& AId, int AProject, const QString& AColumns, const QString& AValues) {
        host->run(QStringLiteral("insert into GROUPWARE.ZXケアマネVIEW (運用グループID, 運用事業ID, 利用者ID, %1) values (1, %2, '%3', %4)")
                      .arg(AColumns)
                      .arg(AProject)
                      .arg(stored(AId), AValues));
    };
    // In force from 1 January 2024 with no end. The blanks after the manager's name must be gone
    // when it is read back.
    careManagement(k1, 2,
                   QStringLiteral("支援担当者ＣＤ, 支援種類ＣＤ, 支援事業者名, 支援担当番号, 支援担当名, 支援事業者ＣＤ, 委託先有無, "
                                  "委託先事業者ＣＤ, 委託先事業者名, 委託先担当番号, 委託先担当名, 開始日"),
                   QStringLiteral("50, '1', '居宅A', 'T1', '佐藤  ', 300, '2', 400, '包括B', 'U9', '鈴木', "
                                  "to_date('2024-01-01', 'YYYY-MM-DD')"));
    // Has an end but no start, so it counts for days up to 31 December 2023.
    careManagement(k2, 2, QStringLiteral("支援担当者ＣＤ, 委託先有無, 委託先事業者名, 終了日"),
                   QStringLiteral("51, '1', 'X', to_date('2023-12-31', 'YYYY-MM-DD')"));
    // The same care manager 50 as recipient 1 but in business 3, so a search that ignored the
    // business would find recipient 12 too.
    careManagement(k12, 3, QStringLiteral("支援担当者ＣＤ, 支援事業者名"), QStringLiteral("50, '他事業'"));

    struct CareCase {
        const char* name;
        std::function<void(TZVRiyosyaView&)> set;
        QStringList expected;
    };
    // Manager 51 does exist, but that row ended before the reference day. The last two cases
    // differ in the entrusted organisation alone: 400 is on recipient 1's row, 999 on none.
    const CareCase cases[] = {
        {"CareManager", [](TZVRiyosyaView& AView) { AView.CSienSenmonin()->SetNumber(50); }, {k1}},
        {"CareManagerOutOfPeriod", [](TZVRiyosyaView& AView) { AView.CSienSenmonin()->SetNumber(51); }, {}},
        {"Entrusted",
         [](TZVRiyosyaView& AView) {
             AView.CItakuUmu()->SetText(QStringLiteral("2"));
             AView.CItakuKikanCD()->SetNumber(400);
         },
         {k1}},
        {"EntrustedElsewhere",
         [](TZVRiyosyaView& AView) {
             AView.CItakuUmu()->SetText(QStringLiteral("2"));
             AView.CItakuKikanCD()->SetNumber(999);
         },
         {}},
    };
    // Shared starting point of the searches: group 1, business 2 and a reference day, with no
    // usage state. A case adds its own condition afterwards.
    const auto inBusiness = [](TZVRiyosyaView& AView, TDateTime ADay) {
        AView.CRiyoJyokyo()->SetText(QString());
        AView.CUnyoGroupID()->SetNumber(1);
        AView.CUnyoProjectID()->SetNumber(2);
        AView.CKijyunbi()->SetDate(ADay);
    };
    for (const CareCase& care : cases) {
        SCOPED_TRACE(care.name);
        TZVRiyosyaView view;
        inBusiness(view, rtl::encodeDate(2024, 4, 1));
        care.set(view);
        EXPECT_EQ(found(view), care.expected);
    }

    // With no care condition set, recipients without a care row in force stay in the list and just
    // have empty fields.
    TZVRiyosyaView view;
    inBusiness(view, rtl::encodeDate(2024, 4, 1));
    // The checks below index the list, so the test must stop here if it does not hold these three
    // in this order.
    ASSERT_EQ(found(view), (QStringList{k1, k12, k2}));
    const auto* first = static_cast<const TZVRiyosya*>(view.RiyosyaList()->Items(0));
    EXPECT_EQ(first->V_CMSyuruiCD()->Text(), QStringLiteral("1"));
    EXPECT_EQ(first->V_CMKikanName()->Text(), QStringLiteral("居宅A"));
    EXPECT_EQ(first->V_CMTantoNum()->Text(), QStringLiteral("T1"));
    EXPECT_EQ(first->V_CMTantoName()->Text(), QStringLiteral("佐藤"));
    EXPECT_EQ(first->V_CMKikanCD()->Text(), QStringLiteral("300"));
    EXPECT_EQ(first->V_CMItakuSakiKikanName()->Text(), QStringLiteral("包括B"));
    EXPECT_EQ(first->V_CMItakuSakiTantoName()->Text(), QStringLiteral("鈴木"));
    // Another business's row is not read; a row out of period is not either.
    EXPECT_TRUE(static_cast<const TZVRiyosya*>(view.RiyosyaList()->Items(1))->V_CMKikanName()->Text().isEmpty());
    EXPECT_TRUE(static_cast<const TZVRiyosya*>(view.RiyosyaList()->Items(2))->V_CMItakuSakiUmu()->Text().isEmpty());

    // In the earlier period the second recipient's row counts: no provider name, so only
    // the entrusted columns are set.
    TZVRiyosyaView earlier;
    // In June 2023 the row of recipient 1 has not begun, while the one of recipient 2, without a
    // start, applies.
    inBusiness(earlier, rtl::encodeDate(2023, 6, 1));
    ASSERT_EQ(found(earlier), (QStringList{k1, k12, k2}));
    const auto* second = static_cast<const TZVRiyosya*>(earlier.RiyosyaList()->Items(2));
    EXPECT_TRUE(second->V_CMKikanName()->Text().isEmpty());
    EXPECT_EQ(second->V_CMItakuSakiUmu()->Text(), QStringLiteral("1"));
    EXPECT_EQ(second->V_CMItakuSakiKikanName()->Text(), QStringLiteral("X"));
}

// In state "5" a care manager's recipients are those whose care management overlaps
// the usage period too.
TEST_P(RecipientViewTest, InAPeriodTheCareManagementMustOverlapThePeriod)
{
    addThree();
    // Both recipients have the same open usage covering all the periods below, so differences in
    // the results come from the care management rows.
    for (const QString& id : {k1, k2})
        host->run(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日) values ('%1', 100, "
                                 "to_date('2020-01-01', 'YYYY-MM-DD'))")
                      .arg(stored(id)));
    // The two rows meet at the turn of the year: this one has no end, the next one no start, and a
    // missing date leaves that side open.
    host->run(QStringLiteral("insert into GROUPWARE.ZXケアマネVIEW (運用グループID, 運用事業ID, 利用者ID, 支援担当者ＣＤ, 開始日) "
                             "values (1, 2, '%1', 50, to_date('2024-01-01', 'YYYY-MM-DD'))")
                  .arg(stored(k1)));
    host->run(QStringLiteral("insert into GROUPWARE.ZXケアマネVIEW (運用グループID, 運用事業ID, 利用者ID, 支援担当者ＣＤ, 終了日) "
                             "values (1, 2, '%1', 50, to_date('2023-12-31', 'YYYY-MM-DD'))")
                  .arg(stored(k2)));
    const auto inPeriod = [&](TDateTime AFrom, TDateTime ATo) {
        TZVRiyosyaView view;
        view.CRiyoJyokyo()->SetText(QStringLiteral("5"));
        // Clears the reference day, leaving the usage period as the only dates given. No group or
        // business is set either.
        view.CKijyunbi()->Clear();
        view.CSienSenmonin()->SetNumber(50);
        view.CRiyoDateRange()->FrDate()->SetDate(AFrom);
        view.CRiyoDateRange()->ToDate()->SetDate(ATo);
        return found(view);
    };
    // February 2024 touches the first row alone and June 2023 the second alone. December to
    // January reaches both, since it takes in the last day of one and the first day of the other.
    EXPECT_EQ(inPeriod(rtl::encodeDate(2024, 2, 1), rtl::encodeDate(2024, 2, 29)), QStringList{k1});
    EXPECT_EQ(inPeriod(rtl::encodeDate(2023, 6, 1), rtl::encodeDate(2023, 6, 30)), QStringList{k2});
    EXPECT_EQ(inPeriod(rtl::encodeDate(2023, 12, 1), rtl::encodeDate(2024, 1, 31)), (QStringList{k1, k2}));
}

// The visit-record condition keeps the recipients with a visit record of the group and
// business from the first day of the month N months before the reference month to
// the end of the reference month, by the main visitor when one is given.
TEST_P(RecipientViewTest, VisitRecordsOfTheLastMonthsSelectTheirRecipients)
{
    // makeHost does not load this schema, and the visit records below are written to it.
    host->loadSchema(QStringLiteral("KANGO"));
    addThree();
    int event = 0;
    // Writes an event, which holds the recipient and the business, and a visit record under the
    // same key with the visit day and main visitor. The event day stays at 10 January, before all
    // the ranges searched, so the selection has to go by the visit day.
    const auto visit = [&](const QString& AId, int AProject, const char* ADay, int AVisitor) {
        ++event;
        host->run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID, 運用事業ID) "
                                 "values (1, to_date('2024-01-10', 'YYYY-MM-DD'), %1, '%2', %3)")
                      .arg(event)
                      .arg(stored(AId))
                      .arg(AProject));
        host->run(QStringLiteral("insert into KANGO.HK訪問看護記録書2 (運用グループID, イベント日, イベントID, 訪問日, 主訪問者ID) "
                                 "values (1, to_date('2024-01-10', 'YYYY-MM-DD'), %1, to_date('%2', 'YYYY-MM-DD'), %3)")
                      .arg(event)
                      .arg(QString::fromUtf8(ADay))
                      .arg(AVisitor));
    };
    // The days sit on month limits: the first of March, the last of February, and the last of
    // April, which is later than the reference day itself. The fourth visit is in business 3 and
    // must not count for 12.
    visit(k1, 2, "2024-03-01", 70);
    visit(k2, 2, "2024-02-29", 70);
    visit(k12, 2, "2024-04-30", 71);
    visit(k12, 3, "2024-03-15", 70);

    struct VisitCase {
        const char* name;
        // Text, as the view takes it; something that is not a number counts as no months back.
        const char* monthsBack;
        int visitor; // 0: anyone
        QStringList expected;
    };
    // From 15 April, "x" covers 1 to 30 April and finds 12. "1" starts on 1 March and adds
    // recipient 1, while the visit of 29 February stays out by one day. "2" starts on 1 February
    // and takes in all three. Visitor 70 then removes 12, whose visit in this business was by 71.
    const VisitCase cases[] = {
        {"ReferenceMonthOnlyWhenNotANumber", "x", 0, {k12}},
        {"OneMonthBack", "1", 0, {k1, k12}},
        {"TwoMonthsBack", "2", 0, {k1, k12, k2}},
        {"ByTheMainVisitor", "2", 70, {k1, k2}},
    };
    for (const VisitCase& visitCase : cases) {
        SCOPED_TRACE(visitCase.name);
        TZVRiyosyaView view;
        view.CRiyoJyokyo()->SetText(QString());
        view.CUnyoGroupID()->SetNumber(1);
        view.CUnyoProjectID()->SetNumber(2);
        // A day in mid-month, to show that the range is widened to whole months at both ends.
        view.CKijyunbi()->SetDate(rtl::encodeDate(2024, 4, 15));
        view.CJissekiKikanKbn()->SetText(QString::fromUtf8(visitCase.monthsBack));
        if (visitCase.visitor != 0)
            view.CJissekiSyokuinID()->SetNumber(visitCase.visitor);
        EXPECT_EQ(found(view), visitCase.expected);
    }
}

// Creates the tests above once for each engine that testEngines() yields, with engineTestName
// supplying the engine part of the test names.
INSTANTIATE_TEST_SUITE_P(Engines, RecipientViewTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
