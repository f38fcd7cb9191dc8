// The master cache: narrowing to a month, the care-service lookup, the in-memory lookups of
// agencies, resources, kinds, items and claim forms, the month switches and the fixed rules.

#include "framework/business/CalcHelpers.h"
#include "framework/business/MasterInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

using rtl::encodeDate;

// A day of June 2024, the month to which most of these tests narrow the master.
rtl::TDateTime june(int day)
{
    return encodeDate(2024, 6, day);
}

// Builds a care-service row, cutting the code into kind and item: "111111" becomes "11" and
// "1111". An end of 0 means that the row has no end. The lookups search by key, so the tests add
// rows in key order or sort them afterwards.
std::unique_ptr<TKaigoService> service(int sigenCD, const char* code, rtl::TDateTime start,
                                       rtl::TDateTime end, int tanisu, const QString& name = {})
{
    auto row = std::make_unique<TKaigoService>();
    row->SigenCD = sigenCD;
    row->ServiceSyuruiCD = QString::fromLatin1(code).left(2);
    row->ServiceKomokuCD = QString::fromLatin1(code).mid(2);
    row->TekiyoStart = start;
    row->TekiyoEnd = end;
    row->Tanisu = tanisu;
    row->ServiceRyakusyo = name;
    return row;
}

// Builds a resource row valid from start to end, both days included; an end of 0 leaves it open.
std::unique_ptr<TSigen> resource(int sigenCD, rtl::TDateTime start, rtl::TDateTime end,
                                 const QString& name)
{
    auto row = std::make_unique<TSigen>();
    row->SigenCD = sigenCD;
    row->TekiyoStart = start;
    row->TekiyoEnd = end;
    row->SigenName = name;
    return row;
}

// ---- Month narrowing --------------------------------------------------------------------------

TEST(MasterMonth, RowsTouchingTheMonthAreKept)
{
    // The rows lie around the two edges of June. One that ends on 1 June or starts on 30 June
    // shares a day with the month and is kept; one that ends on 31 May or starts on 1 July shares
    // none and falls out.
    TMasterInfo master;
    master.SigenList.push_back(resource(110, encodeDate(2000, 4, 1), 0, QStringLiteral("open")));
    master.SigenList.push_back(resource(120, encodeDate(2000, 4, 1), encodeDate(2024, 5, 31),
                                        QStringLiteral("ended before")));
    master.SigenList.push_back(resource(130, encodeDate(2000, 4, 1), june(1), QStringLiteral("ends first day")));
    master.SigenList.push_back(resource(140, june(30), 0, QStringLiteral("starts last day")));
    master.SigenList.push_back(resource(150, encodeDate(2024, 7, 1), 0, QStringLiteral("starts after")));
    auto kasan = std::make_unique<TKasan>();
    // This item covers neither the first nor the last day of June: an overlap inside the month is
    // enough.
    kasan->TekiyoKaisi = encodeDate(2024, 6, 10);
    kasan->TekiyoSyuryo = encodeDate(2024, 6, 20);
    master.KasanList.push_back(std::move(kasan));

    EXPECT_EQ(master.SetTaisyoMonth(june(15)), 1);
    // The day given is kept as it is, not moved to the first of the month. The area-class prices
    // below depend on that.
    EXPECT_EQ(master.TukiDate, june(15));
    QStringList names;
    for (const TSigen* row : master.TukiSigenList)
        names << row->SigenName;
    EXPECT_EQ(names, (QStringList{QStringLiteral("open"), QStringLiteral("ends first day"),
                                  QStringLiteral("starts last day")}));
    EXPECT_EQ(master.TukiKasanList.size(), 1u);

    // Another month replaces the views; the rows stay the full lists'.
    EXPECT_EQ(master.SetTaisyoMonth(encodeDate(2024, 7, 3)), 1);
    EXPECT_EQ(master.TukiSigenList.size(), 3u);  // open, starts last day, starts after
    // The item ended on 20 June, so July has none; the June view must not linger.
    EXPECT_TRUE(master.TukiKasanList.empty());
    EXPECT_EQ(master.SigenList.size(), 5u);
}

TEST(MasterMonth, ADateNotAboveZeroChangesNothing)
{
    // The return value tells the two outcomes apart: 1 when the month was set, 0 when the date was
    // refused and the master left as it was.
    TMasterInfo master;
    master.SigenList.push_back(resource(110, encodeDate(2000, 4, 1), 0, QStringLiteral("open")));
    EXPECT_EQ(master.SetTaisyoMonth(0), 0);
    EXPECT_EQ(master.SetTaisyoMonth(-1), 0);
    // -1 is the date of a master that has not been narrowed yet.
    EXPECT_EQ(master.TukiDate, -1);
    EXPECT_TRUE(master.TukiSigenList.empty());
}

TEST(MasterMonth, AnAgencysMonthFacilityRowsTakeAllItsRows)
{
    // Unlike the resource and item lists, an agency's facility rows go into its month list without
    // a date test. Code that reads the list has to check the validity itself, as the unit price
    // does with the master's date.
    TMasterInfo master;
    auto kikan = std::make_unique<TKikan>();
    for (int i = 0; i < 2; ++i)
        kikan->TaiseiList.push_back(std::make_unique<TTaiseiData>());
    kikan->TaiseiList[0]->TekiyoEnd = encodeDate(2020, 3, 31);  // ended long ago: still taken
    master.KikanList.push_back(std::move(kikan));
    master.SetTaisyoMonth(june(1));
    EXPECT_EQ(master.KikanList[0]->TukiTaiseiList.size(), 2u);
    master.SetTaisyoMonth(june(2));
    EXPECT_EQ(master.KikanList[0]->TukiTaiseiList.size(), 2u);  // rebuilt, not appended
}

TEST(MasterMonth, BeforeNarrowingMonthLookupsGiveTheirFallbacks)
{
    // Some lookups read the month's lists and others the full lists. The first kind can answer
    // before SetTaisyoMonth only with a fallback, though the rows are already in the master.
    TMasterInfo master;
    auto sigen = resource(110, encodeDate(2000, 4, 1), 0, QStringLiteral("訪問介護"));
    master.SigenList.push_back(std::move(sigen));
    auto withKind = resource(150, encodeDate(2000, 4, 1), 0, QStringLiteral("福祉用具"));
    withKind->ServiceSyuruiCode = QStringLiteral("17");
    master.SigenList.push_back(std::move(withKind));
    master.KaigoServiceList.push_back(service(110, "111111", encodeDate(2024, 4, 1), 0, 163));

    // The fallbacks are ordinary looking values, \"1\" for the system class and 15 for the units,
    // so they do not tell the caller that no row was found.
    EXPECT_EQ(master.GetSystemKbn(110, 21), QStringLiteral("1"));
    EXPECT_EQ(master.GetServiceTanisu(110, QStringLiteral("111111")), 15);
    EXPECT_TRUE(master.GetSigenName(110).isEmpty());
    // The kind code needs no narrowing. It is "17" as stored, "99" for a resource that has no code
    // and empty for a resource that does not exist.
    EXPECT_EQ(master.GetServiceSyuruiCode(150), QStringLiteral("17"));
    EXPECT_EQ(master.GetServiceSyuruiCode(110), QStringLiteral("99"));
    EXPECT_TRUE(master.GetServiceSyuruiCode(999).isEmpty());

    master.SetTaisyoMonth(june(1));
    // After narrowing the row itself answers, 163 units instead of the fallback of 15.
    EXPECT_EQ(master.GetServiceTanisu(110, QStringLiteral("111111")), 163);
    EXPECT_EQ(master.GetSigenName(110), QStringLiteral("訪問介護"));
}

// ---- Care-service lookup ----------------------------------------------------------------------

class CareServiceLookup : public ::testing::Test {
protected:
    // Code 111111 has two rows that meet at the turn of March to April 2024, 167 units before and
    // 163 after. Code A21111 exists for the resources 6001 and 6002 with different units, so a
    // lookup that ignores the resource would show.
    void SetUp() override
    {
        // In the order of the search key: prefix, kind, item, then start.
        master.KaigoServiceList.push_back(service(110, "111111", encodeDate(2021, 4, 1),
                                                  encodeDate(2024, 3, 31), 167));
        master.KaigoServiceList.push_back(service(110, "111111", encodeDate(2024, 4, 1), 0, 163));
        master.KaigoServiceList.push_back(service(110, "112111", encodeDate(2024, 4, 1), 0, 244));
        master.KaigoServiceList.push_back(service(500, "151111", encodeDate(2024, 4, 1), 0, 370));
        master.KaigoServiceList.push_back(service(500, "156350", encodeDate(2024, 4, 1), 0, 10));
        master.KaigoServiceList.push_back(service(150, "171001", encodeDate(2024, 4, 1), 0, 0));
        master.KaigoServiceList.push_back(service(6001, "A21111", encodeDate(2024, 4, 1), 0, 300));
        master.KaigoServiceList.push_back(service(6002, "A21111", encodeDate(2024, 4, 1), 0, 280));
        // Everything is narrowed to the whole period at once for these lookups.
        for (const auto& row : master.KaigoServiceList)
            all.push_back(row.get());
    }

    TMasterInfo master;
    // Borrowed pointers into the master's list, valid while the master keeps the rows. Filling it
    // by hand goes round the narrowing, so dates of past years can be asked too.
    std::vector<TKaigoService*> all;
};

TEST_F(CareServiceLookup, TheEntryOfTheCodeValidOnTheDateIsFound)
{
    // Both ends of the validity count: 31 March 2024 still finds the ended row and 1 April the one
    // that follows it.
    const TKaigoService* before = fGetKaigoService(QStringLiteral("111111"), 110, encodeDate(2024, 3, 31), all);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->Tanisu, 167);
    const TKaigoService* after = fGetKaigoService(QStringLiteral("111111"), 110, encodeDate(2024, 4, 1), all);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->Tanisu, 163);
    EXPECT_EQ(after, master.KaigoServiceList[1].get());  // the list's own entry
    // One day before the first start, and one digit beside the code: the search gives null rather
    // than the nearest entry.
    EXPECT_EQ(fGetKaigoService(QStringLiteral("111111"), 110, encodeDate(2021, 3, 31), all), nullptr);
    EXPECT_EQ(fGetKaigoService(QStringLiteral("111112"), 110, june(1), all), nullptr);
    // A date of 0 or below finds nothing, even though the second row has no end.
    EXPECT_EQ(fGetKaigoService(QStringLiteral("111111"), 110, -1, all), nullptr);
    EXPECT_EQ(fGetKaigoService(QStringLiteral("111111"), 110, 0, all), nullptr);
}

// The rows carry their position in the key table, 1 to 8, as units. A search that lands on a
// neighbour with a similar key therefore shows as a wrong number and not merely as a hit.
TEST(CareServiceKeys, KeysOfEveryShapeAreFoundInTheOrderOfTheirTexts)
{
    // Usual keys (four-digit prefix, six ASCII characters) and unusual ones: a five-digit
    // prefix, codes of five and seven characters, a full-width character.
    struct Key {
        int sigenCD;
        const char* code;
    };
    const Key keys[] = {{110, "111111"}, {110, "11111"},   {110, "1111111"}, {110, "\xef\xbc\x91" "11111"},
                        {6001, "A21111"}, {12000, "111111"}, {9999, "ZZZZZZ"}, {110, "A21111"}};
    TOwnedList<TKaigoService> rows;
    int units = 0;
    for (const Key& key : keys) {
        // The code is left empty here and set below from UTF-8 text, because service() reads its
        // code as Latin-1 and would break the full-width character.
        rows.push_back(service(key.sigenCD, "", encodeDate(2024, 4, 1), 0, ++units));
        const QString code = QString::fromUtf8(key.code);
        // The cut is by characters and not by bytes: the full-width digit counts as one and falls
        // into the kind.
        rows.back()->ServiceSyuruiCD = code.left(2);
        rows.back()->ServiceKomokuCD = code.mid(2);
    }
    std::vector<TKaigoService*> list;
    for (const auto& row : rows)
        list.push_back(row.get());
    // The search relies on this order. It has to be the byte order of fStrCompare on the whole
    // key, as comparing resource and code separately or by code point could place the unusual keys
    // differently.
    std::sort(list.begin(), list.end(), [](const TKaigoService* a, const TKaigoService* b) {
        return fStrCompare(KaigoServiceKey(a->SigenCD, a->ServiceCode()), KaigoServiceKey(b->SigenCD, b->ServiceCode())) < 0;
    });
    for (std::size_t index = 0; index < std::size(keys); ++index) {
        const QString code = QString::fromUtf8(keys[index].code);
        SCOPED_TRACE(qPrintable(KaigoServiceKey(keys[index].sigenCD, code)));
        const TKaigoService* found = fGetKaigoService(code, keys[index].sigenCD, june(1), list);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->Tanisu, int(index) + 1);
    }
    // Near misses: "1111" only begins other keys, and 12001 and 9998 stand next to the resources
    // 12000 and 9999.
    EXPECT_EQ(fGetKaigoService(QStringLiteral("1111"), 110, june(1), list), nullptr);
    EXPECT_EQ(fGetKaigoService(QStringLiteral("111111"), 12001, june(1), list), nullptr);
    EXPECT_EQ(fGetKaigoService(QStringLiteral("ZZZZZZ"), 9998, june(1), list), nullptr);
    // The key is a prefix followed by the code. Resources from 6000 up put in their own number,
    // without padding or cutting, so 12000 makes the key eleven characters long. Resource 520 puts
    // in "0000", which lets all national resources share one set of rows.
    EXPECT_EQ(KaigoServiceKey(12000, QStringLiteral("111111")), QStringLiteral("12000111111"));
    EXPECT_EQ(KaigoServiceKey(6001, QStringLiteral("A21111")), QStringLiteral("6001A21111"));
    EXPECT_EQ(KaigoServiceKey(520, QStringLiteral("151111")), QStringLiteral("0000151111"));
}

TEST_F(CareServiceLookup, NationalCodesServeResourcesBelow6000AndInsurerResourcesTheirOwn)
{
    // The resource code of a national row does not matter; only the prefix does.
    const TKaigoService* national = fGetKaigoService(QStringLiteral("151111"), 520, june(1), all);
    ASSERT_NE(national, nullptr);
    EXPECT_EQ(national->Tanisu, 370);
    const TKaigoService* own = fGetKaigoService(QStringLiteral("A21111"), 6002, june(1), all);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->Tanisu, 280);
    // Resource 500 makes the key 0000A21111 and resource 6003 makes 6003A21111; the list has that
    // code only under 6001 and 6002.
    EXPECT_EQ(fGetKaigoService(QStringLiteral("A21111"), 500, june(1), all), nullptr);
    EXPECT_EQ(fGetKaigoService(QStringLiteral("A21111"), 6003, june(1), all), nullptr);
    // This overload answers with a bool and hands the entry out through its third argument, the
    // list's own row again.
    const TKaigoService* viaFlag = nullptr;
    EXPECT_TRUE(fGetKaigoService(QStringLiteral("171001"), 150, viaFlag, june(1), all));
    EXPECT_EQ(viaFlag, master.KaigoServiceList[5].get());
}

TEST_F(CareServiceLookup, MasterLookupsUseTheMonthList)
{
    // From here the lookups go through the master, which searches the rows of June and not the
    // full list.
    master.SetTaisyoMonth(june(10));
    EXPECT_EQ(master.GetServiceTanisu(110, QStringLiteral("111111")), 163);
    EXPECT_NE(master.GetKaigoService(110, QStringLiteral("111111"), june(30)), nullptr);
    // The month list holds only the rows valid in June 2024.
    EXPECT_EQ(master.GetKaigoService(110, QStringLiteral("111111"), encodeDate(2024, 3, 1)), nullptr);
}

TEST_F(CareServiceLookup, MasterLookupsAnswerAsTheListSearchWhateverTheShapeOfTheKeys)
{
    // Every key of the month list, and codes next to them, asked of the master and of the
    // list itself; then with a key of an unusual shape in the list, and with a row added to
    // the month list after narrowing.
    const auto expectSameAnswers = [this] {
        // The loop runs over the month list as it stands at the call, so rows added between two
        // calls are asked for as well.
        for (const TKaigoService* row : master.TukiKaigoServiceList) {
            // For 111111 this asks 111111, then 111110 with the last character replaced, then
            // 1111111 with one appended, so that hits and near misses are compared alike.
            for (const QString& code : {row->ServiceCode(), row->ServiceCode().left(5) + u'0', row->ServiceCode() + u'1'}) {
                // The row's own resource, a national one and an insurer's one without rows: the
                // same code is asked under different prefixes.
                for (int sigenCD : {row->SigenCD, 110, 6003}) {
                    SCOPED_TRACE(qPrintable(KaigoServiceKey(sigenCD, code)));
                    EXPECT_EQ(master.GetKaigoService(sigenCD, code, june(10)),
                              fGetKaigoService(code, sigenCD, june(10), master.TukiKaigoServiceList));
                    // A date of 0 finds nothing, whether or not the key exists.
                    EXPECT_EQ(master.GetKaigoService(sigenCD, code, 0), nullptr);
                }
            }
        }
    };
    master.SetTaisyoMonth(june(10));
    expectSameAnswers();
    const TKaigoService* insurer = master.GetKaigoService(6002, QStringLiteral("A21111"), june(10));
    ASSERT_NE(insurer, nullptr);
    EXPECT_EQ(insurer->Tanisu, 280);

    // The five-digit resource makes the key 12000111111, eleven characters where the usual keys
    // have ten.
    master.KaigoServiceList.push_back(service(12000, "111111", encodeDate(2024, 4, 1), 0, 5));
    master.SetTaisyoMonth(june(10));
    expectSameAnswers();
    const TKaigoService* unusual = master.GetKaigoService(12000, QStringLiteral("111111"), june(10));
    ASSERT_NE(unusual, nullptr);
    EXPECT_EQ(unusual->Tanisu, 5);

    // Removing the row frees it while the month list still points to it, so the narrowing must
    // follow before anything is looked up.
    master.KaigoServiceList.pop_back();
    master.SetTaisyoMonth(june(10));
    // A key that sorts last keeps the list in order.
    master.KaigoServiceList.push_back(service(9999, "ZZZZZZ", encodeDate(2024, 4, 1), 0, 7));
    // The row goes into the month list directly, without narrowing. The master has to answer from
    // the list as it is now, not from a state remembered at the last SetTaisyoMonth.
    master.TukiKaigoServiceList.push_back(master.KaigoServiceList.back().get());
    expectSameAnswers();
    const TKaigoService* added = master.GetKaigoService(9999, QStringLiteral("ZZZZZZ"), june(10));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Tanisu, 7);
}

TEST(InsurerUnits, TheRowCoveringTheDateGivesTheUnits)
{
    // Insurer rows are a list of their own and are told apart by the municipality code; the
    // resource code stays 0 in them.
    TMasterInfo master;
    auto ended = service(0, "A21111", encodeDate(2023, 4, 1), encodeDate(2024, 5, 31), 300);
    ended->SichosonCD = 13101;
    auto current = service(0, "A21111", june(1), 0, 320);
    current->SichosonCD = 13101;
    auto other = service(0, "A21111", june(1), 0, 999);
    other->SichosonCD = 13102;
    master.HokensyaServiceList.push_back(std::move(ended));
    master.HokensyaServiceList.push_back(std::move(current));
    master.HokensyaServiceList.push_back(std::move(other));
    master.SetTaisyoMonth(june(1));
    // The ended row is out of June's list; a row valid in the month but not on the date
    // does not count either.
    EXPECT_EQ(master.GetInsurerUnits(13101, QStringLiteral("A21111"), june(10)), 320);
    EXPECT_EQ(master.GetInsurerUnits(13102, QStringLiteral("A21111"), june(10)), 999);
    // -1 stands for no row, so it cannot be taken for a service of 0 units. An unknown insurer and
    // an unknown code give the same answer.
    EXPECT_EQ(master.GetInsurerUnits(13103, QStringLiteral("A21111"), june(10)), -1);
    EXPECT_EQ(master.GetInsurerUnits(13101, QStringLiteral("A21112"), june(10)), -1);
    // Narrowed to May the picture turns round: the row that ends on 31 May is in the list and
    // covers its last day, while the rows from 1 June are not there.
    master.SetTaisyoMonth(encodeDate(2024, 5, 1));
    EXPECT_EQ(master.GetInsurerUnits(13101, QStringLiteral("A21111"), encodeDate(2024, 5, 31)), 300);
}

TEST(InsurerUnits, OfSeveralRowsCoveringTheDateTheLastWins)
{
    TMasterInfo master;
    // Both rows hold the same insurer, code and period, so only their place in the list differs.
    // The second one's 310 is the answer, which makes the load order count.
    for (int units : {300, 310}) {
        auto row = service(0, "A21111", encodeDate(2024, 4, 1), 0, units);
        row->SichosonCD = 13101;
        master.HokensyaServiceList.push_back(std::move(row));
    }
    master.SetTaisyoMonth(june(1));
    EXPECT_EQ(master.GetInsurerUnits(13101, QStringLiteral("A21111"), june(10)), 310);
}

// ---- Care-service rules -----------------------------------------------------------------------

struct ServiceRuleCase {
    // The name, then the fields of the service row, then the four answers expected for it.
    const char* name;
    const char* code;
    // UTF-8, since the name is Japanese; the other texts are read as Latin-1. It matters to the
    // result because some rules recognise a service by words in its name.
    const char* ryakusyo;
    const char* gosei;
    const char* tokubetuTiiki;
    const char* yobi51;
    const char* gendoTaisyo;
    // From here on the expected answers, in the order in which the test asks them.
    bool tiikiKasanTaisyo;
    bool tokubetuTiikiKasan;
    bool taiseiKasan;
    bool yoguTokubetuTiiki;
};

// A failing case is shown by its service code.
void PrintTo(const ServiceRuleCase& c, std::ostream* os)
{
    *os << c.code;
}

class ServiceRules : public ::testing::TestWithParam<ServiceRuleCase> {};

// The four rules are asked of the same single row, so a change to one rule that disturbs another
// shows in the same case.
TEST_P(ServiceRules, AreaAdditionAndSystemAdditionTests)
{
    const ServiceRuleCase& c = GetParam();
    TMasterInfo master;
    auto row = service(110, c.code, encodeDate(2024, 4, 1), 0, 10, QString::fromUtf8(c.ryakusyo));
    row->GoseiSikibetuKbn = QString::fromLatin1(c.gosei);
    row->TokubetuTiikiKasan = QString::fromLatin1(c.tokubetuTiiki);
    row->Yobi51 = QString::fromLatin1(c.yobi51);
    row->GendoTaisyoKbn = QString::fromLatin1(c.gendoTaisyo);
    master.KaigoServiceList.push_back(std::move(row));
    // The rules look the service up in the month's list. Without this call they would answer as
    // for an unknown service.
    master.SetTaisyoMonth(june(1));
    const QString code = QString::fromLatin1(c.code);
    EXPECT_EQ(master.IsTiikiKasanTaisyo(110, code), c.tiikiKasanTaisyo);
    EXPECT_EQ(master.IsTokubetuTiikiKasan(110, code), c.tokubetuTiikiKasan);
    EXPECT_EQ(master.IsTaiseiKasan(110, code), c.taiseiKasan);
    EXPECT_EQ(master.IsYoguTokubetuTiiki(110, code), c.yoguTokubetuTiiki);
}

// Pairs of cases show what decides. 111111 has the composite class 3 and is subject to the area
// addition, 111112 has class 1 and is not. 118000 becomes subject to it as 118001, where Yobi51 is
// "2". 116361 counts as a system addition, 116362 with limit class "1" does not. 171001 has the
// same special-area class as 118000, but the equipment rule leaves it out.
INSTANTIATE_TEST_SUITE_P(
    Codes, ServiceRules,
    ::testing::Values(
        ServiceRuleCase{"CompositeCode", "111111", "身体介護１", "3", "", "", "", true, true, false, false},
        ServiceRuleCase{"NotComposite", "111112", "身体介護１", "1", "", "", "", false, true, false, false},
        ServiceRuleCase{"SpecialAreaWithoutRate", "118000", "特別地域訪問介護加算", "3", "2", "", "",
                        false, false, false, true},
        ServiceRuleCase{"SpecialAreaRate", "118001", "特別地域訪問介護加算", "3", "2", "2", "", true,
                        false, false, true},
        ServiceRuleCase{"MountainArea", "118110", "訪問介護中山間地域等提供加算", "3", "2", "", "",
                        true, false, false, true},
        ServiceRuleCase{"Symbiotic", "118300", "共生型訪問介護", "3", "", "", "", false, true, false,
                        false},
        // The other codes priced as a share of a line's units are no more subject to the
        // area addition than the symbiotic ones.
        ServiceRuleCase{"TopUp", "118310", "訪問介護上乗せ分", "3", "", "", "", false, true, false,
                        false},
        ServiceRuleCase{"SpecificOfficeV", "118320", "訪問介護特定事業所加算Ⅴ", "3", "", "", "",
                        false, true, false, false},
        ServiceRuleCase{"ContinuedRehabReduction", "168330", "通所リハ生活行為向上リハ継続減算",
                        "3", "", "", "", false, true, false, false},
        ServiceRuleCase{"ExcludedCode", "166143", "通所介護", "3", "", "", "", false, true, false,
                        false},
        ServiceRuleCase{"ProvisionSystem", "116361", "訪問介護サービス提供体制加算", "3", "", "", "",
                        true, true, true, false},
        ServiceRuleCase{"WithinLimitClass", "116362", "訪問介護サービス提供体制加算", "3", "", "", "1",
                        true, false, false, false},
        ServiceRuleCase{"EquipmentKind17", "171001", "特別地域福祉用具", "3", "2", "", "", false, false,
                        false, false}),
    [](const ::testing::TestParamInfo<ServiceRuleCase>& info) { return std::string(info.param.name); });

TEST(ServiceRulesOther, UnknownServicesAnswerFalse)
{
    // The master is empty and was never narrowed, so each rule has to cope with a lookup that
    // finds no row.
    const TMasterInfo master;
    const QString code = QStringLiteral("111111");
    EXPECT_FALSE(master.IsTiikiKasanTaisyo(110, code));
    EXPECT_FALSE(master.IsTokubetuTiikiKasan(110, code));
    EXPECT_FALSE(master.IsYobi51Flag(110, code));
    EXPECT_FALSE(master.IsYobi18Flag(110, code, june(1)));
}

TEST(ServiceRulesOther, SpareFlagsOfTheCareService)
{
    TMasterInfo master;
    auto row = service(110, "116275", encodeDate(2024, 4, 1), 0, 10);
    // "2" is the value that sets these flags.
    row->Yobi18 = QStringLiteral("2");
    row->Yobi51 = QStringLiteral("2");
    master.KaigoServiceList.push_back(std::move(row));
    master.SetTaisyoMonth(june(1));
    EXPECT_TRUE(master.IsYobi18Flag(110, QStringLiteral("116275"), june(15)));
    // The rule for Yobi18 takes a date, and the row starts only on 1 April 2024. The one for
    // Yobi51 below takes none and goes by the month's list.
    EXPECT_FALSE(master.IsYobi18Flag(110, QStringLiteral("116275"), encodeDate(2024, 3, 31)));
    EXPECT_TRUE(master.IsYobi51Flag(110, QStringLiteral("116275")));
}

TEST(FixedAddOns, TheCodeDependsOnResourceKindFlagAndClass)
{
    TMasterInfo master;
    // The rows have resource 0, thus the national prefix, and are found for the resources 410 to
    // 2500 alike.
    for (const char* code : {"336126", "516277", "516285", "546283", "526602", "526003"})
        master.KaigoServiceList.push_back(service(0, code, encodeDate(2024, 4, 1), 0, 10));
    // The codes above are not in order, 546283 stands before 526602, and the lookup needs key
    // order. All rows share one prefix, so sorting by code is enough.
    std::sort(master.KaigoServiceList.begin(), master.KaigoServiceList.end(),
              [](const auto& a, const auto& b) { return a->ServiceCode() < b->ServiceCode(); });
    master.SetTaisyoMonth(june(1));
    // Gives the code of the service found or "none", which makes a null result comparable and
    // readable in a failure.
    const auto codeOf = [&](int sigen, int n, int kind, const char* flag, const char* kbn) {
        const TKaigoService* found = master.FindKasanService(sigen, n, kind, QString::fromLatin1(flag),
                                                             june(1), QString::fromLatin1(kbn));
        return found != nullptr ? found->ServiceCode() : QStringLiteral("none");
    };
    // For resource 410 the kind decides: 20 has an add-on, 30 has none.
    EXPECT_EQ(codeOf(410, 2, 20, "", ""), QStringLiteral("336126"));
    EXPECT_EQ(codeOf(410, 2, 30, "", ""), QStringLiteral("none"));
    // For resource 500 kind and flag decide together. Kind 20 with "1" and kind 30 with "2" lead
    // to the same code, kind 30 with "1" to another, and kind 30 without a flag to none.
    EXPECT_EQ(codeOf(500, 2, 20, "1", ""), QStringLiteral("516277"));
    EXPECT_EQ(codeOf(500, 2, 30, "2", ""), QStringLiteral("516277"));
    EXPECT_EQ(codeOf(500, 2, 30, "1", ""), QStringLiteral("516285"));
    EXPECT_EQ(codeOf(500, 2, 30, "", ""), QStringLiteral("none"));
    EXPECT_EQ(codeOf(2500, 3, 20, "", ""), QStringLiteral("546283"));
    // For resource 510 the class in the last argument decides: "15" and "50" have a code here,
    // "45" has none.
    EXPECT_EQ(codeOf(510, 2, 20, "", "15"), QStringLiteral("526602"));
    EXPECT_EQ(codeOf(510, 3, 20, "", "50"), QStringLiteral("526003"));
    EXPECT_EQ(codeOf(510, 3, 20, "", "45"), QStringLiteral("none"));
    // Number 4 has no add-on for resource 410, although number 2 has one with the same kind.
    EXPECT_EQ(codeOf(410, 4, 20, "", ""), QStringLiteral("none"));
    EXPECT_EQ(codeOf(400, 1, 20, "", ""), QStringLiteral("none"));  // code not in the master
}

// ---- Agencies, offices and unit prices --------------------------------------------------------

class AgencyLookups : public ::testing::Test {
protected:
    // Three agencies of one office, each with a different obstacle: 10 has a usable facility row,
    // 11 has one with code -1, and 12 has none. Their resources differ too: 110 is plain, 720 is
    // local and 510 belongs to another system.
    void SetUp() override
    {
        auto office = std::make_unique<TJigyosyo>();
        office->JigyosyoCD = 1;
        office->JigyosyoNo = QStringLiteral("1370000011");
        master.JigyosyoList.push_back(std::move(office));
        addKikan(10, 110, 1, 1, 6, 2);
        addKikan(11, 510, 1, 2, 6, -1);
        addKikan(12, 720, 1, 3, 0, 0);
        master.SigenList.push_back(resource(110, encodeDate(2000, 4, 1), 0, QStringLiteral("訪問介護")));
        auto local = resource(720, encodeDate(2000, 4, 1), 0, QStringLiteral("地域密着型"));
        local->TiikiMittyaku = true;
        master.SigenList.push_back(std::move(local));
        auto otherSystem = resource(510, encodeDate(2000, 4, 1), 0, QStringLiteral("施設"));
        // "2" marks the other system, which the agency classification puts first.
        otherSystem->SeidoKbn = QStringLiteral("2");
        master.SigenList.push_back(std::move(otherSystem));
        // Comes last, because the month lists take up only what is in the master at that moment.
        master.SetTaisyoMonth(june(1));
    }

    // Adds an agency with at most one facility row. A facility class of 0 means no row at all,
    // which is not the same as a row whose code is -1.
    void addKikan(int kikanCD, int sigenCD, int jigyosyoCD, int kbn, int taiseiKbn, int taisei)
    {
        auto kikan = std::make_unique<TKikan>();
        kikan->KikanCD = kikanCD;
        kikan->SigenCD = sigenCD;
        kikan->JigyosyoCD = jigyosyoCD;
        kikan->JigyosyoKbnCD = kbn;
        kikan->JigyosyoName = QStringLiteral("事業所") + QString::number(kikanCD);
        auto row = std::make_unique<TTaiseiData>();
        row->TaiseiKbnCD = taiseiKbn;
        row->TaiseiCD = taisei;
        if (taiseiKbn != 0)
            kikan->TaiseiList.push_back(std::move(row));
        master.KikanList.push_back(std::move(kikan));
    }

    // Adds a unit price as the fraction bunsi / bunbo for a resource and a facility class with its
    // code. The tests call it after the narrowing, and the price counts at once.
    void addPrice(int sigenCD, int taiseiKbn, int taisei, int bunsi, int bunbo)
    {
        auto price = std::make_unique<TSigenTanka>();
        price->SigenCD = sigenCD;
        price->TaiseiKbnCD = taiseiKbn;
        price->TaiseiCD = taisei;
        price->Bunsi = bunsi;
        price->Bunbo = bunbo;
        master.SigenTankaList.push_back(std::move(price));
    }

    TMasterInfo master;
};

TEST_F(AgencyLookups, AgencyFieldsWithTheirFallbacks)
{
    // An unknown agency gives -1 where a number is asked and an empty text where a name is asked.
    EXPECT_EQ(master.GetSigenCD(10), 110);
    EXPECT_EQ(master.GetSigenCD(99), -1);
    EXPECT_EQ(master.GetJigyosyoCD(99), -1);
    EXPECT_EQ(master.GetJigyosyoName(11), QStringLiteral("事業所11"));
    EXPECT_TRUE(master.GetJigyosyoName(99).isEmpty());
    // The number belongs to the office: the lookup goes from agency 10 to office 1 and takes the
    // number there.
    EXPECT_EQ(master.GetJigyosyoNo(10), QStringLiteral("1370000011"));
    EXPECT_TRUE(master.GetJigyosyoNo(99).isEmpty());
    EXPECT_EQ(master.FindKikan(12), master.KikanList[2].get());
}

TEST_F(AgencyLookups, AgencyClassificationTakesLocalAndOtherSystemResourcesIntoAccount)
{
    // Agency 10 has a plain resource and keeps its own class 1.
    EXPECT_EQ(master.GetKikanKbn(10), 1);
    EXPECT_EQ(master.GetKikanKbn(11), 9);  // other system beats its own class 2
    EXPECT_EQ(master.GetKikanKbn(12), 3);  // class 3 stays although the resource is local
    master.KikanList[2]->JigyosyoKbnCD = 7;  // not an own class: starts from 1
    // Class 7 is replaced by 1, and from 1 the local resource leads to 5. With class 3 the same
    // resource changed nothing.
    EXPECT_EQ(master.GetKikanKbn(12), 5);
    EXPECT_EQ(master.GetKikanKbn(99), 1);
}

struct PriceCase {
    const char* name;
    int bunsi;
    int bunbo;
    // 1000 times bunsi / bunbo, rounded to a whole number.
    int expected;
};

void PrintTo(const PriceCase& c, std::ostream* os)
{
    *os << c.bunsi << "/" << c.bunbo << " -> " << c.expected;
}

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class UnitPrice : public AgencyLookups, public ::testing::WithParamInterface<PriceCase> {};

// The price goes to resource 110 with facility class 6 and code 2, the row that agency 10 has, so
// the fraction alone decides the result.
TEST_P(UnitPrice, ThousandTimesTheFractionRoundedHalfToEven)
{
    addPrice(110, 6, 2, GetParam().bunsi, GetParam().bunbo);
    EXPECT_EQ(master.GetKikanRitu(110, 10), GetParam().expected);
}

// Exact halves go to the even neighbour: 1/2000 makes 0.5 and gives 0, 3/2000 makes 1.5 and gives
// 2, 5/2000 makes 2.5 and gives 2. This is not the rounding of fSisyaGonyu, which would give 1, 2
// and 3. A denominator of 0 gives 0 instead of a division.
INSTANTIATE_TEST_SUITE_P(Fractions, UnitPrice,
                         ::testing::Values(PriceCase{"OneThird", 1, 3, 333},
                                           PriceCase{"TwoThirds", 2, 3, 667},
                                           PriceCase{"HalfDownToEven", 1, 2000, 0},
                                           PriceCase{"HalfUpToEven", 3, 2000, 2},
                                           PriceCase{"HalfDownToEvenTwo", 5, 2000, 2},
                                           PriceCase{"TokyoVisit", 1140, 1000, 1140},
                                           PriceCase{"ZeroDenominator", 1, 0, 0}),
                         [](const ::testing::TestParamInfo<PriceCase>& info) {
                             // GoogleTest builds the test's name from this, so the names must be
                             // unique and made of letters and digits.
                             return std::string(info.param.name);
                         });

TEST_F(AgencyLookups, UnitPriceNeedsAFacilityRowAndAPriceRow)
{
    addPrice(110, 6, 2, 1090, 1000);
    // A price for code -1 is there on purpose: agency 11 has exactly this class and code and still
    // gets 0, so -1 counts as no facility code and is not matched.
    addPrice(510, 6, -1, 1000, 100);
    // 1000 x 1090 / 1000 = 1090. A result of 0 in the lines below means that there is no price.
    EXPECT_EQ(master.GetKikanRitu(110, 10), 1090);  // 10.90 yen
    EXPECT_EQ(master.GetKikanRitu(510, 11), 0);  // facility code -1
    EXPECT_EQ(master.GetKikanRitu(720, 12), 0);  // no facility row
    EXPECT_EQ(master.GetKikanRitu(120, 10), 0);  // no price for the resource
    EXPECT_EQ(master.GetKikanRitu(110, 99), 0);  // no agency
}

// The area class (facility class 10) of an agency changes with a revision: its price is the one
// of the class in force on the master's date, also when the month lists were rebuilt without
// the unit prices being read again (a master reload keeps the month and its prices).
TEST_F(AgencyLookups, UnitPriceTakesTheAreaClassInForceOnTheMastersDate)
{
    // Agency 13 has three facility rows of class 10 that follow each other without a gap. The last
    // change falls inside June, so the month alone cannot tell which row applies.
    auto kikan = std::make_unique<TKikan>();
    kikan->KikanCD = 13;
    kikan->SigenCD = 110;
    kikan->JigyosyoCD = 1;
    const struct {
        rtl::TDateTime from;
        rtl::TDateTime to;
        int taisei;
    } areas[] = {{encodeDate(2021, 4, 1), encodeDate(2024, 3, 31), 3},
                 {encodeDate(2024, 4, 1), june(24), 2},
                 {june(25), 0, 4}};
    for (const auto& area : areas) {
        auto row = std::make_unique<TTaiseiData>();
        row->KikanCD = 13;
        row->TaiseiKbnCD = 10;
        row->TekiyoStart = area.from;
        row->TekiyoEnd = area.to;
        row->TaiseiCD = area.taisei;
        kikan->TaiseiList.push_back(std::move(row));
    }
    master.KikanList.push_back(std::move(kikan));
    // 1000 x 1070 / 1000 = 1070 (10.70 yen a unit), 1090 (10.90 yen), 1100 (11.00 yen).
    addPrice(110, 10, 3, 1070, 1000);
    // The prices differ by facility code only; which one applies follows from the agency's row in
    // force.
    addPrice(110, 10, 2, 1090, 1000);
    addPrice(110, 10, 4, 1100, 1000);

    // 20 and 24 June lie in the row with code 2 and give 1090. On 25 June code 4 takes over with
    // 1100. On 31 March code 3 still applies with 1070.
    const struct {
        rtl::TDateTime date;
        int price;
    } cases[] = {{june(20), 1090}, {june(24), 1090}, {june(25), 1100}, {encodeDate(2024, 3, 31), 1070}};
    for (const auto& c : cases) {
        // The lookup has no date argument: the day comes from the master, so the date set here has
        // to be the very day and not just its month.
        master.SetTaisyoMonth(c.date);
        EXPECT_EQ(master.GetKikanRitu(110, 13), c.price) << c.date;
    }
}

// ---- Resources and kinds ----------------------------------------------------------------------

TEST(ResourceLookups, MonthRowsOfResourcesAndKinds)
{
    // One resource with most fields filled, a second row under the same code and an approved
    // resource, which together show what the lookups read and how they fall back.
    TMasterInfo master;
    auto sigen = resource(1010, encodeDate(2000, 4, 1), 0, QStringLiteral("福祉用具貸与"));
    sigen->ServiceSyuruiCode = QStringLiteral("17");
    sigen->Ryakusyo1 = QStringLiteral("福祉用具");
    sigen->HokenKyufuKbn = QStringLiteral("2");
    sigen->ServiceBunruiKbn = QStringLiteral("080");
    sigen->ServiceKbnCD = 3;
    sigen->TaniKbn = QStringLiteral("5");
    sigen->TukiTeigaku = true;
    sigen->JyusyotiTokurei = true;
    sigen->JitaiKanriKbn = QStringLiteral("1");
    sigen->SigenHokensyaNo = QStringLiteral("131016");
    sigen->SigenHokensyaName = QStringLiteral("千代田区");
    master.SigenList.push_back(std::move(sigen));
    // The code 1010 now occurs twice. The lookups below give the filled values, so the first row
    // in the list answers.
    auto notApproved = resource(1010, encodeDate(2000, 4, 1), 0, QStringLiteral("second row"));
    master.SigenList.push_back(std::move(notApproved));
    auto approved = resource(110, encodeDate(2000, 4, 1), 0, QStringLiteral("訪問介護"));
    approved->KouseisyoSeitei = true;
    master.SigenList.push_back(std::move(approved));
    for (int kind : {10, 20}) {
        auto syu = std::make_unique<TSigenSyu>();
        syu->SigenCD = 1010;
        syu->SyuruiCD = kind;
        syu->SyuruiName = QStringLiteral("種類") + QString::number(kind);
        // The two kinds get different calculation units, "1" for kind 10 and "3" for kind 20, so
        // that it shows which row answered.
        syu->SanteiTani = kind == 10 ? QStringLiteral("1") : QStringLiteral("3");
        syu->SystemKbn = QStringLiteral("9");
        syu->KaigoNaiyoSyubetu = QStringLiteral("4");
        master.SigenSyuList.push_back(std::move(syu));
    }
    master.SetTaisyoMonth(june(1));

    EXPECT_EQ(master.GetSigenRyakusyo(1010), QStringLiteral("福祉用具"));
    EXPECT_EQ(master.GetHokenKyufuKbn(1010), QStringLiteral("2"));
    EXPECT_EQ(master.GetServiceBunruiKbn(1010), QStringLiteral("080"));
    EXPECT_EQ(master.GetServiceKbn(1010), 3);
    EXPECT_EQ(master.GetServiceKbn(999), -1);
    EXPECT_TRUE(master.IsTaniKbn5(1010));
    // Asked by the service kind code and not by the resource: "17" is the code set on resource
    // 1010 above.
    EXPECT_TRUE(master.IsTukiTeigakuService(QStringLiteral("17")));
    EXPECT_FALSE(master.IsTukiTeigakuService(QStringLiteral("11")));
    EXPECT_TRUE(master.IsSyuruiJyusyotiTokurei(QStringLiteral("17")));
    EXPECT_TRUE(master.IsJyusyotiTokurei(1010));
    EXPECT_EQ(master.GetJitaiKanriKbn(QStringLiteral("17")), QStringLiteral("1"));
    // Insurer number and name are joined without a separator.
    EXPECT_EQ(master.GetSigenHokensya(1010), QStringLiteral("131016千代田区"));
    EXPECT_FALSE(master.IsKouseisyoSeitei(1010));
    EXPECT_TRUE(master.IsKouseisyoSeitei(110));
    // A resource that is not in the master counts as approved, whereas a known one needs its flag.
    EXPECT_TRUE(master.IsKouseisyoSeitei(999));

    // Writes a new class into the resource and hands the old one back, so the caller can put it
    // back later. For an unknown resource nothing is written and the old value is -1, not what the
    // variable held before.
    int old = 0;
    master.SwapServiceKbnCD(1010, 1, old);
    EXPECT_EQ(old, 3);
    EXPECT_EQ(master.GetServiceKbn(1010), 1);
    master.SwapServiceKbnCD(999, 1, old);
    EXPECT_EQ(old, -1);

    EXPECT_EQ(master.GetSigenSyuruiName(1010, 20), QStringLiteral("種類20"));
    EXPECT_TRUE(master.GetSigenSyuruiName(1010, 30).isEmpty());
    // Kind 0 names no kind, and the first row of the resource answers with its unit "1".
    EXPECT_EQ(master.GetSanteiTani(1010, 0), QStringLiteral("1"));
    EXPECT_EQ(master.GetSanteiTani(1010, 20), QStringLiteral("3"));
    // With kind 0 the test is true although the first kind has unit "1": kind 20 with its "3" is
    // enough. Asked for kind 10 it is false.
    EXPECT_TRUE(master.IsSanteiTani3(1010, 0));
    EXPECT_FALSE(master.IsSanteiTani3(1010, 10));
    EXPECT_FALSE(master.IsSanteiTani2(1010, 0));
    EXPECT_TRUE(master.IsSanteiTani1(1010, 0));
    EXPECT_FALSE(master.IsSanteiTani1(1010, 10));
    EXPECT_EQ(master.GetSystemKbn(1010, 10), QStringLiteral("9"));
    // A kind without a row falls back to "1", here and for the content class below, so these two
    // do not show whether the kind exists.
    EXPECT_EQ(master.GetSystemKbn(1010, 30), QStringLiteral("1"));
    EXPECT_EQ(master.GetKaigoNaiyoSyubetu(1010, 10), QStringLiteral("4"));
    EXPECT_EQ(master.GetKaigoNaiyoSyubetu(1010, 30), QStringLiteral("1"));
}

// The class of a kind is that of its row valid in the month: a service day ("1"), a day away
// ("2"); a kind the month does not hold has none, and the text given is cleared.
TEST(ResourceLookups, KindClassOfTheMonth)
{
    TMasterInfo master;
    // Adds a kind of resource 500 with its class and period; an end of 0 leaves it open.
    const auto addKind = [&](int kind, const char* kbn, rtl::TDateTime start, rtl::TDateTime end) {
        auto syu = std::make_unique<TSigenSyu>();
        syu->SigenCD = 500;
        syu->SyuruiCD = kind;
        syu->TekiyoStart = start;
        syu->TekiyoEnd = end;
        syu->KaigoNaiyoSyubetu = QString::fromLatin1(kbn);
        master.SigenSyuList.push_back(std::move(syu));
    };
    addKind(20, "1", encodeDate(2000, 4, 1), 0);
    addKind(120, "2", encodeDate(2000, 4, 1), 0);
    addKind(130, "2", encodeDate(2000, 4, 1), encodeDate(2024, 5, 31));
    addKind(140, "", encodeDate(2000, 4, 1), 0);
    master.SetTaisyoMonth(june(1));

    // The result and the text say different things. Kind 140 exists without a class and gives true
    // with an empty text. Kind 130 ended on 31 May and gives false, as do the unknown kind 150 and
    // kind 20 asked under resource 510.
    const struct {
        int sigenCD;
        int kind;
        bool found;
        const char* kbn;
    } cases[] = {{500, 20, true, "1"}, {500, 120, true, "2"}, {500, 130, false, ""},
                 {500, 140, true, ""}, {500, 150, false, ""},  {510, 20, false, ""}};
    for (const auto& c : cases) {
        // A value that no row has, so a text left untouched would show.
        QString kbn = QStringLiteral("x");
        EXPECT_EQ(master.GetSigenSyuruiKbn(c.sigenCD, c.kind, kbn), c.found) << c.sigenCD << "/" << c.kind;
        EXPECT_EQ(kbn, QString::fromLatin1(c.kbn)) << c.sigenCD << "/" << c.kind;
    }
}

// ---- Calculation items and partial items ------------------------------------------------------

TEST(ItemLookups, OfficeItemsBelongToTheirOffice)
{
    TMasterInfo master;
    // Adds an item and returns the master's own entry. The pointer outlives later additions,
    // because the list holds owning pointers and the item itself does not move.
    const auto addItem = [&](int jigyosyoCD, int item, int kind, rtl::TDateTime start, rtl::TDateTime end) {
        auto kasan = std::make_unique<TKasan>();
        kasan->JigyosyoCD = jigyosyoCD;
        kasan->SigenCD = 510;
        kasan->SyuruiCD = kind;
        kasan->SanteiKomokuCD = item;
        kasan->TekiyoKaisi = start;
        kasan->TekiyoSyuryo = end;
        master.KasanList.push_back(std::move(kasan));
        return master.KasanList.back().get();
    };
    // Office -1 makes the item one of every office, but it is bound to kind 20.
    TKasan* masterItem = addItem(-1, 1200, 20, encodeDate(2024, 4, 1), 0);
    // The reverse case: bound to office 1, for any kind, and ending inside the month.
    TKasan* officeItem = addItem(1, 9010, -1, encodeDate(2024, 4, 1), june(20));
    master.SetTaisyoMonth(june(1));

    // Office 5 has no item of its own and still finds 1200. Item 9010 is found for office 1 only,
    // and not under another resource.
    EXPECT_EQ(master.FindSanteiKomoku(5, 510, 1200), masterItem);
    EXPECT_EQ(master.FindSanteiKomoku(1, 510, 9010), officeItem);
    EXPECT_EQ(master.FindSanteiKomoku(2, 510, 9010), nullptr);
    EXPECT_EQ(master.FindSanteiKomoku(1, 520, 9010), nullptr);

    // The item must suit the kind and be valid on the day itself. 9010 is in June's list, yet on
    // 21 June, one day after its end, it no longer counts.
    EXPECT_TRUE(master.IsSanteiKomokuValid(510, 20, 1200, june(25)));
    EXPECT_FALSE(master.IsSanteiKomokuValid(510, 30, 1200, june(25)));
    EXPECT_TRUE(master.IsSanteiKomokuValid(510, 30, 9010, june(20)));  // any kind
    EXPECT_FALSE(master.IsSanteiKomokuValid(510, 30, 9010, june(21)));
}

TEST(ItemLookups, PartialItemsWithKind50)
{
    TMasterInfo master;
    auto row = std::make_unique<TSabisuKomoku>();
    row->SigenCD = 520;
    // The digit position counts as well as the code: at 5 the row is found, at 9 below it is not.
    row->KetaNo = 5;
    row->BubunKomokuCD = QStringLiteral("6100");
    row->SyuruiCD3 = 50;
    row->TekiyoKaisi = encodeDate(2024, 4, 1);
    master.ServiceKomokuList.push_back(std::move(row));
    master.SetTaisyoMonth(june(1));
    EXPECT_TRUE(master.HasSyurui50Komoku(520, QStringLiteral("6100")));
    EXPECT_FALSE(master.HasSyurui50Komoku(520, QStringLiteral("6101")));
    // Changed in the full list without narrowing again: the month list points to the same row, so
    // the change takes effect at once.
    master.ServiceKomokuList[0]->KetaNo = 9;
    EXPECT_FALSE(master.HasSyurui50Komoku(520, QStringLiteral("6100")));
}

// ---- Claim forms ------------------------------------------------------------------------------

class ClaimForms : public ::testing::Test {
protected:
    // Months are whole numbers such as 200904 for April 2009, and 999912 serves as an open end.
    // These lookups take the month as an argument, so the master is not narrowed here.
    void SetUp() override
    {
        // Form 10 stands first and covers the same resource and months as form 2, so a search that
        // merely took the first match would return it.
        addFormResource(10, 110, 200904, 999912);
        addFormResource(2, 110, 200904, 999912, 30, 1);
        // The forms 3 and 4 share resource 510 and change over between March and April 2018.
        addFormResource(3, 510, 201804, 999912);
        addFormResource(4, 510, 200904, 201803);
        auto form = std::make_unique<TYosikiM>();
        form->YosikiCD = 2;
        form->StartYM = 200904;
        form->EndYM = 999912;
        form->YosikiNo = QStringLiteral("2");
        form->KyufuKbn = QStringLiteral("2");
        form->YosikiName = QStringLiteral("居宅サービス");
        master.YosikiList.push_back(std::move(form));
        // A form without a number and without a benefit class, for the blanks in the display text.
        auto unnumbered = std::make_unique<TYosikiM>();
        unnumbered->YosikiCD = 11;
        unnumbered->StartYM = 200904;
        unnumbered->EndYM = 999912;
        unnumbered->YosikiName = QStringLiteral("給付管理票");
        master.YosikiList.push_back(std::move(unnumbered));
    }

    // Ties a form to a resource for a span of months, both ends included. The service kind follows
    // from the resource: "11" for 110 and "21" for the others.
    void addFormResource(int form, int sigenCD, int start, int end, int systemCD = 0, int seq = 0)
    {
        auto row = std::make_unique<TYosikiSigenM>();
        row->YosikiCD = form;
        row->SigenCD = sigenCD;
        row->StartYM = start;
        row->EndYM = end;
        // The lookup by kind depends on this code, not on the resource.
        row->ServiceSyuruiCode = sigenCD == 110 ? QStringLiteral("11") : QStringLiteral("21");
        row->SystemCD = systemCD;
        row->SystemSeqNo = seq;
        master.YosikiSigenList.push_back(std::move(row));
    }

    TMasterInfo master;
};

TEST_F(ClaimForms, FormsTenToTwelveAreNeverChosenByResource)
{
    EXPECT_EQ(master.GetYousikiCD(202406, 110), 2);
    EXPECT_EQ(master.GetYousikiCD(202406, 510), 3);
    EXPECT_EQ(master.GetYousikiCD(201803, 510), 4);
    EXPECT_EQ(master.GetYousikiCD(200903, 110), -1);
    // This one asks for the month before the given one: 201804 looks at 201803 and finds form 4,
    // and 200904 looks at 200903, where no form applies.
    EXPECT_EQ(master.GetYousikiCDBefore(202406, 510), 3);
    EXPECT_EQ(master.GetYousikiCDBefore(201804, 510), 4);
    EXPECT_EQ(master.GetYousikiCDBefore(200904, 510), -1);
    // Form 10 is not chosen by a search, but it is confirmed when it is named. The check gives the
    // form back if it fits the month and resource and -1 if not, as form 3 in March 2018.
    EXPECT_EQ(master.CheckYousikiCD(10, 202406, 110), 10);
    EXPECT_EQ(master.CheckYousikiCD(3, 201803, 510), -1);
    EXPECT_EQ(master.GetYousikiCDBySyurui(202406, QStringLiteral("21")), 3);
    // No match is 0 here, while the lookups by resource give -1.
    EXPECT_EQ(master.GetYousikiCDBySyurui(202406, QStringLiteral("99")), 0);
    // System code and sequence number must both match those of the row, 30 and 1.
    EXPECT_TRUE(master.IsYosikiSystem(2, 110, 30, 1, 202406));
    EXPECT_FALSE(master.IsYosikiSystem(2, 110, 30, 2, 202406));
    // The end month still belongs to the span: form 4 applies in 201803 and no longer in 201804.
    EXPECT_TRUE(master.IsYosikiSigen(4, 510, 201803));
    EXPECT_FALSE(master.IsYosikiSigen(4, 510, 201804));
}

TEST_F(ClaimForms, FormDisplayText)
{
    // Benefit class "2" puts the bracketed mark before the name. Without number and class, blanks
    // fill the space, so that both names start after 13 Shift-JIS bytes and line up in a
    // fixed-width list.
    EXPECT_EQ(master.GetYousikiName(2, 202406), QStringLiteral("様 2    [予] 居宅サービス"));
    EXPECT_EQ(master.GetYousikiName(11, 202406), QStringLiteral("　     ") + QStringLiteral("      給付管理票"));
    // A form outside its months and an unknown form both give an empty text.
    EXPECT_TRUE(master.GetYousikiName(2, 200903).isEmpty());
    EXPECT_TRUE(master.GetYousikiName(7, 202406).isEmpty());
}

// ---- Month switches ---------------------------------------------------------------------------

TEST(MonthSwitches, TheFirstSwitchLimitsTheQualifyingMonths)
{
    TMasterInfo master;
    EXPECT_TRUE(master.IsTaisyoMonth(encodeDate(2001, 1, 1)));  // switch off: every month
    // Turning the switch on restricts. From here the enable flag is asked first and the start
    // month after it.
    master.TaisyoSwitch = true;
    master.TaisyoStartYM = 202404;
    EXPECT_FALSE(master.IsTaisyoMonth(june(1)));  // enable flag off: no month
    master.TaisyoEnable = true;
    // Only year and month are compared: 31 March makes 202403, below 202404, and 1 April reaches
    // it.
    EXPECT_FALSE(master.IsTaisyoMonth(encodeDate(2024, 3, 31)));
    EXPECT_TRUE(master.IsTaisyoMonth(encodeDate(2024, 4, 1)));
}

TEST(MonthSwitches, TimeRuleAndBoundaryClassFromTheirStartMonth)
{
    TMasterInfo master;
    // Switched off, this rule holds in no month, the opposite of the switch above, where off means
    // every month.
    EXPECT_FALSE(master.IsNewTimeRule(june(1)));
    master.TimeRuleSwitch = true;
    master.TimeRuleStartYM = 202406;
    EXPECT_FALSE(master.IsNewTimeRule(encodeDate(2024, 5, 31)));
    EXPECT_TRUE(master.IsNewTimeRule(june(1)));

    EXPECT_EQ(master.GetIjoMiman(1, june(1)), 1);  // switch off: the agency's class
    master.IjoMimanSwitch = true;
    master.IjoMimanStartYM = 202406;
    master.IjoMimanKbn = QStringLiteral("1");
    // Before the start month the agency's own class still stands, although the switch is on.
    EXPECT_EQ(master.GetIjoMiman(1, encodeDate(2024, 5, 31)), 1);
    // From the start month the master's class overrides the agency's: "1" gives 0 for an agency
    // with 1, and "2" gives 1 for an agency with 0.
    EXPECT_EQ(master.GetIjoMiman(1, june(1)), 0);
    master.IjoMimanKbn = QStringLiteral("2");
    EXPECT_EQ(master.GetIjoMiman(0, june(1)), 1);
    master.IjoMimanKbn = QStringLiteral("3");
    EXPECT_EQ(master.GetIjoMiman(0, june(1)), 0);
}

// ---- Fixed rules ------------------------------------------------------------------------------

TEST(FixedRules, CareLevelCodesOrdersNamesAndModes)
{
    // The order is a rank of its own and does not follow the code numerically: "12" comes after
    // "25", and "06" after both.
    EXPECT_EQ(TMasterInfo::GetYokaigodoOrder("01"), 1);
    EXPECT_EQ(TMasterInfo::GetYokaigodoOrder("21"), 3);
    EXPECT_EQ(TMasterInfo::GetYokaigodoOrder("25"), 7);
    EXPECT_EQ(TMasterInfo::GetYokaigodoOrder("12"), 8);
    EXPECT_EQ(TMasterInfo::GetYokaigodoOrder("06"), 10);
    // An unknown code has order 0, for which GetKaigoYoboKbn answers "9".
    EXPECT_EQ(TMasterInfo::GetYokaigodoOrder("26"), 0);
    // Takes the order and not the code, so a care-level code has to go through GetYokaigodoOrder
    // first. Order 11 is out of range and gives an empty name.
    EXPECT_EQ(TMasterInfo::GetYokaigodoName(2), QStringLiteral("要支(経)"));
    EXPECT_EQ(TMasterInfo::GetYokaigodoName(7), QStringLiteral("要介護５"));
    EXPECT_EQ(TMasterInfo::GetYokaigodoName(10), QStringLiteral("事業対象者"));
    EXPECT_TRUE(TMasterInfo::GetYokaigodoName(11).isEmpty());
    // The class changes between order 7, which is "1", and order 8, which is "2".
    EXPECT_EQ(TMasterInfo::GetKaigoYoboKbn(7), QStringLiteral("1"));
    EXPECT_EQ(TMasterInfo::GetKaigoYoboKbn(8), QStringLiteral("2"));
    EXPECT_EQ(TMasterInfo::GetKaigoYoboKbn(0), QStringLiteral("9"));
    // Resource 500 answers with the class it is given. Resource 510 is given "1" with order 9 and
    // answers "2", so there the passed class does not decide.
    EXPECT_EQ(TMasterInfo::GetKaigoYoboKbnEx(500, "1", 9), QStringLiteral("1"));
    EXPECT_EQ(TMasterInfo::GetKaigoYoboKbnEx(500, "2", 9), QStringLiteral("2"));
    EXPECT_EQ(TMasterInfo::GetKaigoYoboKbnEx(510, "1", 9), QStringLiteral("2"));
}

TEST(FixedRules, ResourceCodeRules)
{
    // These rules are static and work on the resource code alone, so no master has to be loaded
    // for them. A code outside the groups, such as 320, gives an empty text.
    EXPECT_EQ(TMasterInfo::GetSisetuSyubetu(520), QStringLiteral("1"));
    EXPECT_EQ(TMasterInfo::GetSisetuSyubetu(1330), QStringLiteral("2"));
    EXPECT_EQ(TMasterInfo::GetSisetuSyubetu(530), QStringLiteral("3"));
    EXPECT_TRUE(TMasterInfo::GetSisetuSyubetu(320).isEmpty());
    EXPECT_EQ(TMasterInfo::GetServiceKbnBySyurui(32), QStringLiteral("2"));
    EXPECT_EQ(TMasterInfo::GetServiceKbnBySyurui(33), QStringLiteral("1"));
    // The result depends on the resource and on the class: 110 with "2" gives 1150, and with "3"
    // there is no equipment resource and the answer is 0.
    EXPECT_EQ(TMasterInfo::GetYoguSigenCD(2410, "1"), 4017);
    EXPECT_EQ(TMasterInfo::GetYoguSigenCD(4061, "2"), 4067);
    EXPECT_EQ(TMasterInfo::GetYoguSigenCD(110, "2"), 1150);
    EXPECT_EQ(TMasterInfo::GetYoguSigenCD(110, "3"), 0);
    // Variants are led back to one code, 350 to 330 and 1340 to 1330; a code that is no variant,
    // such as 320, comes back unchanged.
    EXPECT_EQ(TMasterInfo::NormalizeTankiSigenCD(350), 330);
    EXPECT_EQ(TMasterInfo::NormalizeTankiSigenCD(1340), 1330);
    EXPECT_EQ(TMasterInfo::NormalizeTankiSigenCD(320), 320);
    EXPECT_EQ(TMasterInfo::GetSienSigenCD("2"), 1600);
    EXPECT_EQ(TMasterInfo::GetSienSigenCD("3"), 0);
    // Resource and item are judged together. Under 2350 the items 1771 and 3271 belong to the
    // group, while 1776 and 1781, close as they are, do not.
    EXPECT_TRUE(TMasterInfo::IsYoboSienItem(2350, 1771));
    EXPECT_TRUE(TMasterInfo::IsYoboSienItem(2350, 3271));
    EXPECT_FALSE(TMasterInfo::IsYoboSienItem(2350, 1776));
    EXPECT_FALSE(TMasterInfo::IsYoboSienItem(2350, 1781));
    EXPECT_FALSE(TMasterInfo::IsYoboSienItem(2370, 1681));
    EXPECT_TRUE(TMasterInfo::IsSigenCD4000Group(4078));
    EXPECT_FALSE(TMasterInfo::IsSigenCD4000Group(4018));
    // The group is not one unbroken range: 6000 and 7001 belong to it, 6500 between them does not.
    EXPECT_TRUE(TMasterInfo::IsSogoJigyoSigen(6000));
    EXPECT_FALSE(TMasterInfo::IsSogoJigyoSigen(6500));
    EXPECT_TRUE(TMasterInfo::IsSogoJigyoSigen(7001));
    EXPECT_TRUE(TMasterInfo::IsTankiSigenCD(3430));
    EXPECT_FALSE(TMasterInfo::IsTankiSigenCD(3350));
    EXPECT_TRUE(TMasterInfo::IsSienSigenCD(2600));
    EXPECT_TRUE(TMasterInfo::IsTusyoSigenCD(3400));
    EXPECT_TRUE(fIsYobiTaiseiKbn(655));
    EXPECT_FALSE(fIsYobiTaiseiKbn(10));
}

TEST(FixedRules, NameMarks)
{
    // These tests search the service's name for fixed words, so a name worded differently in the
    // master would change the answer.
    EXPECT_TRUE(TMasterInfo::IsDouitsuTatemono(QStringLiteral("訪問介護同一建物減算１")));
    EXPECT_TRUE(TMasterInfo::IsUwanose(QStringLiteral("訪問介護上乗せ分")));
    // The two names differ in the last numeral only, Ⅴ against Ⅳ. These are single full-width
    // characters, not Latin letters.
    EXPECT_TRUE(TMasterInfo::IsTokuteiJigyosyoV(QStringLiteral("訪問介護特定事業所加算Ⅴ")));
    EXPECT_FALSE(TMasterInfo::IsTokuteiJigyosyoV(QStringLiteral("訪問介護特定事業所加算Ⅳ")));
    EXPECT_TRUE(TMasterInfo::IsSeikatuKoiGenzan(QStringLiteral("通所リハ生活行為向上リハ継続減算")));
    EXPECT_TRUE(TMasterInfo::IsKinkyujiTiryo(QStringLiteral("保健施設緊急時治療管理")));
    EXPECT_TRUE(TMasterInfo::IsSyoteiSikkan(QStringLiteral("所定疾患施設療養費Ⅱ")));
    EXPECT_FALSE(TMasterInfo::IsKyouseigata(QStringLiteral("訪問介護")));
}

} // namespace
