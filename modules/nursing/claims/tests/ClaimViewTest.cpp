// The claim lists: conditions (a kana prefix holding a quote among them), the order in
// which statements go to the insurers, the claims of one claim form, the recipients
// still to be claimed and the months with claims.

#include "modules/nursing/claims/ZLRyoyohiSeikyuKanriView.h"
#include "modules/nursing/claims/tests/ClaimsFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace claimstest;

// Each test runs once for each database engine. Claims are stored through the claim class itself
// and plan lines through SQL, and the views then read them back, so the queries are checked
// against real rows.
class ClaimViewTest : public zxtest::OnEngines<ClaimsHost> {
protected:
    // The defaults describe one ordinary claim, made in May 2024 for April, and a test names only
    // what differs. Designated initialisers have to follow the order of declaration, so moving a
    // field here can break the save calls.
    struct Claim {
        int seikyuMonth = 202405;
        int office = 10;
        QString recipient;
        int serviceMonth = 202404;
        const char* hs1 = "1";
        const char* hs2 = "1";
        const char* hk = "1";
        const char* insurer = "01130012";
        const char* todofuken = "40";
        int hokensyaID = 1;
        int kbn = 1;
        const char* kigo = "";
    };

    // Stores one claim in its own transaction and returns its number. The number is not set here;
    // the tests rely on it counting up from 1 for a recipient, in the order of the save calls.
    int save(const Claim& c)
    {
        TZLRyoyohiSeikyuKanri claim;
        keyOf(claim, c.seikyuMonth, c.office, c.recipient, c.serviceMonth);
        claim.HokenSyurui1->SetText(QString::fromLatin1(c.hs1));
        claim.HokenSyurui2->SetText(QString::fromLatin1(c.hs2));
        claim.HonninKazokuKbn->SetText(QString::fromLatin1(c.hk));
        claim.HokensyaNo->SetText(QString::fromLatin1(c.insurer));
        claim.Todofuken->SetText(QString::fromLatin1(c.todofuken));
        claim.HokensyaID->SetNumber(c.hokensyaID);
        claim.SeikyuKbn->SetNumber(c.kbn);
        claim.KigoBango->SetText(QString::fromLatin1(c.kigo));
        // EXPECT is used because the ASSERT macros of GoogleTest return without a value and cannot
        // stand in a function that returns an int.
        EXPECT_TRUE(inTransaction([&] { return claim.SaveToDB(); }));
        return claim.SeikyuNo->Number();
    }

    // "recipient/number" of each claim of a list, in order.
    static QString listed(const TZXList& list)
    {
        QStringList keys;
        for (int index = 0; index < list.Count(); ++index) {
            const auto& claim = *zx::zx_cast<TZLRyoyohiSeikyuKanri>(list.Items(index));
            // Only the last two digits of the recipient ID are shown, so recipients in one test
            // must differ there. A claim without a number leaves nothing after the slash, as in
            // "01/".
            keys << claim.ZXOpenKey()->ZXRiyosyaID()->Text().right(2) + QLatin1Char('/') + claim.SeikyuNo->Text();
        }
        return keys.join(QLatin1Char(' '));
    }

    // Adds one plan line in April 2024, the month being fixed in the SQL. The day is also used as
    // the branch number of the start time, which keeps a recipient's lines apart although they all
    // start at 900.
    void planLine(const QString& recipient, int office, int day, const char* state, int resource = 4910)
    {
        // QString::arg fills the lowest marker still open, so the calls below must follow the
        // marker numbers and not their place in the text, where %5 comes before %4. Day 12 with
        // resource 4911 gives '2024/04/12', 4911, 1, 900, 12.
        host.run(QStringLiteral("insert into KANGO.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, "
                                "サービス機関ＣＤ, 事業所ＣＤ, 保険給付区分, 実施状況) values ('%1', "
                                "to_date('2024/04/%2','yyyy/mm/dd'), %3, 1, 900, %5, 7, %4, '8', '%6')")
                     .arg(recipient)
                     .arg(day, 2, 10, QLatin1Char('0'))
                     .arg(resource)
                     .arg(office)
                     .arg(day)
                     .arg(QString::fromLatin1(state)));
    }
};

TEST_P(ClaimViewTest, ConditionsAndAKanaPrefixHoldingAQuoteSelectExactlyTheirClaims)
{
    addRecipient(QStringLiteral("0000000001"), QStringLiteral("大原"), QStringLiteral("太郎"), QStringLiteral("ｵ'ﾊﾗ"),
                 QStringLiteral("ﾀﾛｳ"));
    addRecipient(QStringLiteral("0000000002"), QStringLiteral("小原"), QStringLiteral("次郎"), QStringLiteral("ｵﾊﾗ"),
                 QStringLiteral("ｼﾞﾛｳ"));
    addRecipient(QStringLiteral("0000000003"), QStringLiteral("オニール"), QStringLiteral("ジョン"),
                 QStringLiteral("ｵ'ﾆｰﾙ"), QStringLiteral("ｼﾞｮﾝ"));
    // A percent sign in the stored kana lets the search for it find a real match, while a wildcard
    // would also bring in the other recipients whose kana starts with ｵ.
    addRecipient(QStringLiteral("0000000004"), QStringLiteral("大%"), QStringLiteral("四郎"), QStringLiteral("ｵ%"),
                 QStringLiteral("ｼﾛｳ"));
    // Recipient 09 gets a claim but no master row, and the lists below leave that claim out.
    for (const char* id : {"01", "02", "03", "04", "09"})
        save({.recipient = QStringLiteral("00000000") + QString::fromLatin1(id)});
    // The second claim of recipient 01 in the same claim month, so it gets number 2. It alone has
    // service month March and kind 2, which makes it the single answer to both of those
    // conditions.
    save({.recipient = QStringLiteral("0000000001"), .serviceMonth = 202403, .kbn = 2});
    // Belongs to June, so it stays out of the lists for May and appears only in the range further
    // down.
    save({.seikyuMonth = 202406, .recipient = QStringLiteral("0000000001"), .kbn = 3});

    // The expected order follows the character codes of the kana: the percent sign comes before
    // the quote, the quote before ﾊ, and after the quote ﾆ before ﾊ. Recipient 01's two claims
    // then follow by number.
    const struct {
        const char* what;
        std::function<void(TZLRyoyohiSeikyuKanriView&)> set;
        const char* claims;
    } cases[] = {
        {"the claim month, by kana; recipient 09 is not in the master", [](auto&) {}, "04/1 03/1 01/1 01/2 02/1"},
        {"kana with a quote", [](auto& v) { v.CRiyosyaKana->SetText(QStringLiteral("ｵ'ﾊ")); }, "01/1 01/2"},
        {"kana quote only", [](auto& v) { v.CRiyosyaKana->SetText(QStringLiteral("ｵ'")); }, "03/1 01/1 01/2"},
        {"a wildcard is a character", [](auto& v) { v.CRiyosyaKana->SetText(QStringLiteral("ｵ%")); }, "04/1"},
        {"family and given kana run on", [](auto& v) { v.CRiyosyaKana->SetText(QStringLiteral("ｵﾊﾗｼﾞ")); }, "02/1"},
        {"service month", [](auto& v) { v.CTaisyonentukiForLoad->SetDate(monthOf(202403)); }, "01/2"},
        {"claim kind", [](auto& v) { v.CSeikyuKbn->SetNumber(2); }, "01/2"},
        {"recipient", [](auto& v) { v.CRiyosyaID->SetText(QStringLiteral("0000000003")); }, "03/1"},
        {"office", [](auto& v) { v.CJigyosyoID->SetNumber(11); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new view for each row, so no condition is carried over from the row before.
        TZLRyoyohiSeikyuKanriView view;
        view.ZXOpenKey()->ZXMonthDate()->SetDate(monthOf(202405));
        c.set(view);
        ASSERT_TRUE(view.LoadFromDB());
        EXPECT_EQ(listed(*view.RyoyohiSeikyuKanriList), QString::fromUtf8(c.claims));
    }

    // Over a range of claim months the newest comes first for a recipient.
    TZLRyoyohiSeikyuKanriView range;
    // The month of the key stays unset here; the range of claim months takes its place.
    range.CRiyosyaID->SetText(QStringLiteral("0000000001"));
    range.CSeikyuTukiRange->FrDate()->SetDate(monthOf(202405));
    range.CSeikyuTukiRange->ToDate()->SetDate(monthOf(202406));
    ASSERT_TRUE(range.LoadFromDB());
    ASSERT_EQ(range.RyoyohiSeikyuKanriList->Count(), 3);
    const TZLRyoyohiSeikyuKanri& newest = *range.Seikyu(0);
    EXPECT_EQ(newest.ZXOpenKey()->ZXMonthDate()->AsYYYYMM(), 202406);
    EXPECT_EQ(newest.SeikyuKbn->Number(), 3);
    EXPECT_EQ(newest.ZXOpenKey()->ZXRiyosyaID()->RiyosyaName(), QStringLiteral("大原 太郎"));
    // The display name has a space between family and given kana, although the prefix search above
    // runs across the two without one.
    EXPECT_EQ(newest.ZXOpenKey()->ZXRiyosyaID()->RiyosyaKanaName(), QStringLiteral("ｵ'ﾊﾗ ﾀﾛｳ"));
    EXPECT_EQ(range.Seikyu(1)->ZXOpenKey()->ZXMonthDate()->AsYYYYMM(), 202405);
    // The key is claim month, office, recipient and number. The same call with office 11 finds
    // nothing, so the office counts as well.
    const TZLRyoyohiSeikyuKanri* late = range.FindByKey(202405, 10, QStringLiteral("0000000001"), 2);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->SeikyuKbn->Number(), 2);
    EXPECT_EQ(range.FindByKey(202405, 11, QStringLiteral("0000000001"), 2), nullptr);
    // Finds a claim by service month and gives the same object as the search by key. March is used
    // because it has one claim, while April was claimed both in May and in June.
    EXPECT_EQ(range.FindTaisyo(QStringLiteral("0000000001"), 202403), late);
    EXPECT_EQ(range.FindTaisyo(QStringLiteral("0000000001"), 202402), nullptr);
}

// One recipient owns all the claims, so kana cannot influence the order; it comes from the sort
// rules and, where these tie, from the insurer and the card.
TEST_P(ClaimViewTest, InClaimFormOrderTheStationsOwnLateStageClaimsComeFirst)
{
    addRecipient(QStringLiteral("0000000001"), QStringLiteral("一"), QStringLiteral("一"), QStringLiteral("ｱ"), QString());
    const QString r = QStringLiteral("0000000001");
    // Numbers 1 to 7, saved in an order the rules change.
    save({.recipient = r, .hk = "5", .insurer = "01400001"});               // 1: social, elderly 70 %
    save({.recipient = r, .hk = "4", .insurer = "01130012"});               // 2: social, elderly general
    // Digits three and four of the insurer number, 40, equal the claim's default prefecture; the
    // next claim has 13 there and is sorted 30 places later.
    save({.recipient = r, .hs1 = "4", .hk = "4", .insurer = "39401010"});   // 3: late-stage, own prefecture
    save({.recipient = r, .hs1 = "4", .hk = "4", .insurer = "39131015"});   // 4: late-stage, elsewhere
    save({.recipient = r, .hs1 = "3", .insurer = "99999999"});              // 5: public expense alone
    save({.recipient = r, .hs1 = "9"});                                     // 6: no rule
    save({.recipient = r, .hk = "4", .insurer = "01130012", .kigo = "12"}); // 7: as 2, a later card
    save({.recipient = r, .hk = "4", .insurer = "01130005", .kigo = "99"}); // 8: as 2, a smaller insurer

    TZLRyoyohiSeikyuKanriView view;
    view.ZXOpenKey()->ZXMonthDate()->SetDate(monthOf(202405));
    // The same code 2 selects the rule set that is loaded directly further down.
    view.CSort->SetText(QStringLiteral("2"));
    ASSERT_TRUE(view.LoadFromDB());
    // Claims 8, 2 and 7 share index 62. The smaller insurer number 01130005 puts 8 first, and
    // between 2 and 7, which have the same insurer, the empty card symbol comes before 12.
    EXPECT_EQ(listed(*view.RyoyohiSeikyuKanriList), QStringLiteral("01/6 01/3 01/4 01/8 01/2 01/7 01/1 01/5"));
    QStringList indexes;
    for (int index = 0; index < view.RyoyohiSeikyuKanriList->Count(); ++index)
        indexes << view.Seikyu(index)->V_SortIndex->Text();
    // A claim that no rule covers gets -1 and therefore comes before all the others.
    EXPECT_EQ(indexes.join(QLatin1Char(',')), QStringLiteral("-1,2,32,62,62,62,93,184"));

    TZLRyoyohiSeikyuSortView rules;
    rules.CSortType->SetText(QStringLiteral("2"));
    ASSERT_TRUE(rules.LoadFromDB());
    // Indexes count from 0, so 185 rules end at 184, the index of the last row below.
    ASSERT_EQ(rules.RyoyohiSeikyuSortList->Count(), 185);
    // The texts are the arguments of FindSortIndex in call order. The same values give 0 in the
    // station's own prefecture and 30 elsewhere, and likewise 29 and 59. A law may have a rule for
    // one hk and none for another: 07 gives 146 with hk 1 and -1 with hk 3.
    const struct {
        const char *station, *prefecture, *hs1, *hk, *hs2, *law, *sr;
        int index;
    } cases[] = {
        {"40", "40", "4", "4", "2", "39", "", 0},   {"40", "13", "4", "4", "2", "39", "", 30},
        {"40", "40", "2", "2", "1", "67", "", 29},  {"40", "13", "2", "2", "1", "67", "", 59},
        {"40", "13", "1", "4", "3", "06", "", 61},  {"40", "13", "1", "4", "1", "02", "0", 64},
        {"40", "13", "1", "4", "1", "33", "2", 71}, {"40", "13", "1", "4", "1", "34", "3", 84},
        {"40", "13", "1", "4", "1", "75", "", 90},  {"40", "13", "1", "5", "1", "03", "", -1},
        {"40", "13", "1", "5", "1", "75", "", 119}, {"40", "13", "1", "1", "1", "07", "", 146},
        {"40", "13", "1", "1", "1", "75", "", 151}, {"40", "13", "1", "3", "1", "07", "", -1},
        {"40", "13", "1", "3", "1", "01", "", 154}, {"40", "13", "1", "2", "1", "75", "", 183},
        {"40", "40", "3", "9", "9", "99", "9", 184},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(rules.FindSortIndex(QString::fromLatin1(c.station), QString::fromLatin1(c.prefecture),
                                      QString::fromLatin1(c.hs1), QString::fromLatin1(c.hk), QString::fromLatin1(c.hs2),
                                      QString::fromLatin1(c.law), QString::fromLatin1(c.sr)),
                  c.index);
    }
    // A sort type without rules is no failure: the load succeeds and the list is empty.
    TZLRyoyohiSeikyuSortView other;
    other.CSortType->SetText(QStringLiteral("1"));
    ASSERT_TRUE(other.LoadFromDB());
    EXPECT_EQ(other.RyoyohiSeikyuSortList->Count(), 0);
}

// Kind 1 collects claims with hs1 1 and 3, kind 2 those with 2 and 5, and kind 3 those with 4.
// Insurer and prefecture must match as well.
TEST_P(ClaimViewTest, AClaimFormCollectsTheClaimsOfItsKindInsurerAndPrefecture)
{
    // The master holds the insurer as a number, without its leading zero. The forms below ask for
    // 06130012, 01130012 and 39130012 and all reach this insurer: the first two digits differ, the
    // last six agree.
    host.run(QStringLiteral("insert into BASIC.M医療保険者マスタ (保険者ID, 保険者名, 保険者番号, 療養費請求保険者番号) "
                            "values (1, '協会', 1130012, 1130012)"));
    host.run(QStringLiteral("insert into BASIC.M医療保険者マスタ (保険者ID, 保険者名, 保険者番号, 療養費請求保険者番号) "
                            "values (2, '国保', 138016, 138016)"));
    const QString r = QStringLiteral("0000000001");
    addRecipient(r, QStringLiteral("一"), QStringLiteral("一"), QStringLiteral("ｱ"), QString());
    save({.recipient = r, .hs1 = "1", .todofuken = "13"});                  // 1
    save({.recipient = r, .hs1 = "3", .todofuken = "13"});                  // 2
    save({.recipient = r, .hs1 = "2", .todofuken = "13"});                  // 3
    save({.recipient = r, .hs1 = "5", .todofuken = "13"});                  // 4
    save({.recipient = r, .hs1 = "4", .todofuken = "13"});                  // 5
    save({.recipient = r, .hs1 = "1", .todofuken = "13", .hokensyaID = 2}); // 6: another insurer
    save({.recipient = r, .hs1 = "1", .todofuken = "14"});                  // 7: another prefecture
    // Insurer ID 77 has no master row to compare a number with, so this claim is on none of the
    // forms.
    save({.recipient = r, .hs1 = "1", .todofuken = "13", .hokensyaID = 77}); // 8: not in the master

    TZLRyoyohiSeikyuKanriView view;
    view.ZXOpenKey()->ZXMonthDate()->SetDate(monthOf(202405));
    ASSERT_TRUE(view.LoadFromDB());
    const struct {
        const char *kind, *insurer, *claims;
    } cases[] = {
        {"1", "06130012", "01/1 01/2"}, {"2", "01130012", "01/3 01/4"}, {"3", "39130012", "01/5"},
        {"1", "00138016", "01/6"},      {"4", "01130012", ""},
    };
    // One view serves all rows. Each load replaces the target list, so the claims of one form do
    // not remain in the next, and the last row ends with an empty list.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        view.CYoshikiNo->SetText(QString::fromLatin1(c.kind));
        view.CHokensyaNo->SetText(QString::fromLatin1(c.insurer));
        view.CTodofuken->SetText(QStringLiteral("13"));
        ASSERT_TRUE(view.LoadSeikyusyoTaisyo());
        EXPECT_EQ(listed(*view.RyoyohiSeikyuKanriTaisyosyaList), QString::fromUtf8(c.claims));
    }
    view.CYoshikiNo->SetText(QStringLiteral("1"));
    view.CHokensyaNo->SetText(QStringLiteral("01130012"));
    ASSERT_TRUE(view.LoadSeikyusyoTaisyo());
    ASSERT_EQ(view.RyoyohiSeikyuKanriTaisyosyaList->Count(), 2);
    EXPECT_EQ(view.Taisyosya(1)->HokenSyurui1->Text(), QStringLiteral("3"));
    // Service month and claim month are different fields and must not be mixed up when the claim
    // is read back.
    EXPECT_EQ(view.Taisyosya(1)->TaisyoNentuki->AsYYYYMM(), 202404);
    EXPECT_EQ(view.Taisyosya(1)->ZXOpenKey()->ZXMonthDate()->AsYYYYMM(), 202405);
}

TEST_P(ClaimViewTest, TheTargetListLeavesOutRecipientsWhoAlreadyHaveAClaim)
{
    const QString a = QStringLiteral("0000000001"), b = QStringLiteral("0000000002"), c = QStringLiteral("0000000003"),
                  d = QStringLiteral("0000000004");
    addRecipient(a, QStringLiteral("相川"), QStringLiteral("一"), QStringLiteral("ｱｲｶﾜ"), QStringLiteral("ﾊｼﾞﾒ"));
    addRecipient(b, QStringLiteral("井上"), QStringLiteral("二"), QStringLiteral("ｲﾉｳｴ"), QStringLiteral("ﾂｷﾞ"));
    addRecipient(c, QStringLiteral("上田"), QStringLiteral("三"), QStringLiteral("ｳｴﾀﾞ"), QStringLiteral("ﾐﾂ"));
    addRecipient(d, QStringLiteral("江藤"), QStringLiteral("四"), QStringLiteral("ｴﾄｳ"), QStringLiteral("ﾖﾂ"));
    // Recipient 04 is entered first but is expected last, because the targets are ordered by kana.
    // The two lines of recipient 01 on the 3rd and the 10th share a resource and give one target.
    planLine(d, 10, 5, "2");
    planLine(a, 10, 3, "2");
    planLine(a, 10, 10, "4");
    planLine(b, 10, 4, "2");
    planLine(c, 10, 6, "1");  // not done
    planLine(c, 11, 7, "2");  // another office
    save({.recipient = b});                           // b is claimed for April
    // A claim counts as already made only for the same service month, so this one for March does
    // not remove the recipient from the April targets.
    save({.recipient = d, .serviceMonth = 202403});   // d only for March

    TZLRyoyohiSeikyuKanriView view;
    view.ZXOpenKey()->ZXMonthDate()->SetDate(monthOf(202405));
    view.CJigyosyoID->SetNumber(10);
    // The target list has its own service month condition, separate from CTaisyonentukiForLoad,
    // which narrows LoadFromDB.
    view.CTaisyonentuki->SetDate(monthOf(202404));
    ASSERT_TRUE(view.LoadTaisyosyaList());
    EXPECT_EQ(listed(*view.RyoyohiSeikyuKanriTaisyosyaList), QStringLiteral("01/ 04/"));
    // A target is a claim prepared but not yet saved: name, months, office and kind 1 are filled
    // in, and the number is still null. This reference is not used after the second load, which
    // refills the list.
    const TZLRyoyohiSeikyuKanri& first = *view.Taisyosya(0);
    EXPECT_EQ(first.ZXOpenKey()->ZXRiyosyaID()->RiyosyaName(), QStringLiteral("相川 一"));
    EXPECT_EQ(first.ZXOpenKey()->ZXRiyosyaID()->RiyosyaKanaName(), QStringLiteral("ｱｲｶﾜ ﾊｼﾞﾒ"));
    EXPECT_EQ(first.ZXOpenKey()->ZXMonthDate()->AsYYYYMM(), 202405);
    EXPECT_EQ(first.TaisyoNentuki->AsYYYYMM(), 202404);
    EXPECT_EQ(first.JigyosyoID->Number(), 10);
    EXPECT_EQ(first.SeikyuKbn->Number(), 1);
    EXPECT_TRUE(first.SeikyuNo->IsNull());

    // A second resource of a recipient gives a second target.
    planLine(a, 10, 12, "2", 4911);
    ASSERT_TRUE(view.LoadTaisyosyaList());
    EXPECT_EQ(listed(*view.RyoyohiSeikyuKanriTaisyosyaList), QStringLiteral("01/ 01/ 04/"));

    // Sorted by row code on the form, then by kana.
    view.Taisyosya(0)->HokenSyurui1->SetText(QStringLiteral("2"));
    view.Taisyosya(1)->HokenSyurui1->SetText(QStringLiteral("2"));
    view.Taisyosya(2)->HokenSyurui1->SetText(QStringLiteral("1"));
    // The caller supplies the sort key, and smaller keys come first. The two targets with key 2
    // follow the one with key 1.
    view.SortTaisyosyaList([](TZLRyoyohiSeikyuKanri* claim) { return claim->HokenSyurui1->TextToNumber(0); });
    EXPECT_EQ(listed(*view.RyoyohiSeikyuKanriTaisyosyaList), QStringLiteral("04/ 01/ 01/"));
}

TEST_P(ClaimViewTest, TheMonthViewListsClaimMonthsOrServiceMonths)
{
    const QString r = QStringLiteral("0000000001");
    addRecipient(r, QStringLiteral("一"), QStringLiteral("一"), QStringLiteral("ｱ"), QString());
    save({.seikyuMonth = 202405, .recipient = r, .serviceMonth = 202404});
    save({.seikyuMonth = 202405, .recipient = r, .serviceMonth = 202403});
    save({.seikyuMonth = 202406, .recipient = r, .serviceMonth = 202405});
    save({.seikyuMonth = 202406, .office = 11, .recipient = r, .serviceMonth = 202405});
    // Type 2 lists claim months and type 1 service months, each month once for an office and the
    // newest first; offices are in ascending order. The range always limits claim months: in the
    // last row, claims made in May give the service months April and March, and May is missing
    // because it was claimed in June.
    const struct {
        const char* type;
        int office;
        int from, to;
        const char* months;
    } cases[] = {
        {"2", 10, 0, 0, "10:202406 10:202405"},
        {"1", 10, 0, 0, "10:202405 10:202404 10:202403"},
        {"2", 0, 0, 0, "10:202406 10:202405 11:202406"},
        {"1", 10, 202405, 202405, "10:202404 10:202403"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.months);
        TZLRyoyohiSeikyuMonthView view;
        view.CMonthType->SetText(QString::fromLatin1(c.type));
        // Zero leaves the condition unset, and the view then lists the months of both offices.
        if (c.office != 0)
            view.CJigyosyoID->SetNumber(c.office);
        if (c.from != 0) {
            view.CSeikyuTukiRange->FrDate()->SetDate(monthOf(c.from));
            view.CSeikyuTukiRange->ToDate()->SetDate(monthOf(c.to));
        }
        ASSERT_TRUE(view.LoadFromDB());
        QStringList months;
        for (int index = 0; index < view.RyoyohiSeikyuMonthList->Count(); ++index)
            months << QStringLiteral("%1:%2")
                          .arg(view.Month(index)->JigyosyoID->Number())
                          .arg(view.Month(index)->TaisyoNentuki->AsYYYYMM());
        EXPECT_EQ(months.join(QLatin1Char(' ')), QString::fromUtf8(c.months));
    }
}

// The TEST_P bodies run only through this line, once for each engine that testEngines returns,
// with engineTestName giving the name of each run.
INSTANTIATE_TEST_SUITE_P(Engines, ClaimViewTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
