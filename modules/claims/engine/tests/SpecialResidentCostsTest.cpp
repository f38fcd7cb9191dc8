// The special-resident cost lines of a payer, as a table of cases. Unit costs a day: meals
// 1445 yen (from the 20th 1500), multi-bed room 915, unit-type private room 2066.

#include "StatementFixture.h"

#include "modules/claims/engine/SpecialResidentCosts.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

rtl::TDateTime june(int day)
{
    return rtl::encodeDate(2024, 6, day);
}

struct CostCase {
    const char* name;
    int sigenCD;                  // 500 (welfare facility, form 7) or 320 (short stay, form 2)
    std::vector<int> days;        // days of stay
    const char* roomClass;        // the recipient's class (facility) or the line's kind class
    int mealLimit;
    int roomLimit;                // of the room class
    int law;                      // programme of the payer: 0 none, else its law number
    bool uninsured;               // insured number beginning with "H"
    int plannedUnits;             // of the payer's first total; -1 none
    std::vector<const char*> expected;  // code|days|public days|unit cost|limit|cost|claim|public|user
};

class SpecialResidentCosts : public ::testing::TestWithParam<CostCase> {
protected:
    SpecialResidentCosts()
    {
        for (const auto& [kikanCD, sigenCD, form] : {std::tuple{501, 500, 7}, std::tuple{320, 320, 2}}) {
            auto kikan = std::make_unique<TKikan>();
            kikan->KikanCD = kikanCD;
            kikan->SigenCD = sigenCD;
            kikan->JigyosyoCD = 7;
            fixture.master.KikanList.push_back(std::move(kikan));
            auto link = std::make_unique<TYosikiSigenM>();
            link->YosikiCD = form;
            link->SigenCD = sigenCD;
            link->StartYM = 200004;
            link->EndYM = 999912;
            fixture.master.YosikiSigenList.push_back(std::move(link));
        }
    }

    claimtest::TestMaster fixture;
};

TEST_P(SpecialResidentCosts, Lines)
{
    const CostCase& c = GetParam();
    const bool shortStay = c.sigenCD == 320;
    std::vector<std::unique_ptr<TTimeData>> owned;
    std::vector<TTimeData*> lines;
    for (int day : c.days) {
        auto line = std::make_unique<TTimeData>();
        line->SigenCD = c.sigenCD;
        line->KikanCD = shortStay ? 320 : 501;
        // The kinds 20 to 50 stand for the room classes 1 to 4.
        line->SyuruiCD = line->JisiSyuruiCD = (QString::fromLatin1(c.roomClass).toInt() + 1) * 10;
        line->Date = line->JisiDate = june(day);
        line->JisiJyokyo = 2;
        auto item = std::make_unique<TService>();
        item->ServiceCode = shortStay ? QStringLiteral("212221") : QStringLiteral("511241");
        item->Tanni = item->Tanni2 = 800;
        line->ServiceList.push_back(std::move(item));
        lines.push_back(line.get());
        owned.push_back(std::move(line));
    }
    TRiyosyaInfo recipient;
    recipient.KyojuKankyoKbn = QString::fromLatin1(c.roomClass);
    TRituTable kohi;
    kohi.HobetuNo = c.law;
    for (int day = 1; day <= 30; ++day)
        kohi.DayValue[day] = 100;
    THokenInfo hoken;
    hoken.HiHokensyaNo = c.uninsured ? QStringLiteral("H000000001") : QStringLiteral("0000000001");
    const int mealLimit = c.mealLimit;
    const int roomLimit = c.roomLimit;
    const TTokuteiNyusyoInput input{
        fixture.master, recipient, lines, hoken, 202406, 7, shortStay ? 2 : 7, QStringLiteral("1"),
        [&](rtl::TDateTime) {
            TTokunyuGendogaku limits;
            limits.Syokuhi = mealLimit;
            limits.UnitKositu = limits.UnitJunKositu = limits.JuraiFukusi = limits.JuraiIryo = limits.Tasyositu = roomLimit;
            return std::optional<TTokunyuGendogaku>(limits);
        },
        [](const QString& code, rtl::TDateTime date) -> std::optional<TTokuteiService> {
            if (code.endsWith(QStringLiteral("11")))
                return TTokuteiService{QStringLiteral("食費"), date >= june(20) ? 1500 : 1445};
            if (code.endsWith(QStringLiteral("24")))
                return TTokuteiService{QStringLiteral("多床室"), 915};
            if (code.endsWith(QStringLiteral("21")))
                return TTokuteiService{QStringLiteral("ユニット型個室"), 2066};
            return std::nullopt;
        }};
    THknRepKohiBetu payer;
    pMakeTokuteiNyusyo(input, {TTokuteiPayer{&payer, c.law != 0 ? &kohi : nullptr, c.plannedUnits}});
    QStringList actual;
    for (const auto& item : payer.TokuteiNyusyosya.Lines)
        actual << QStringList{item->ServiceCode, item->Nissu, item->KohiNissu, item->HiyoTanka, item->FutanGendo,
                              item->Hiyo, item->HokenSeikyu, item->KohiFutan, item->RiyosyaFutan}
                      .join(u'|');
    QStringList expected;
    for (const char* line : c.expected)
        expected << QString::fromUtf8(line);
    EXPECT_EQ(actual, expected);
}

const CostCase kCases[] = {
    // Stage 2 in a multi-bed room: 3 × (1445 − 390) and 3 × (915 − 430) claimed.
    {"FacilityBelowTheLimits", 500, {3, 4, 5}, "4", 390, 430, 0, false, -1,
     {"595111|3||1445|390|4335|3165||1170", "595124|3||915|430|2745|1455||1290"}},
    {"MealLimitAtTheCostGivesNoMealLine", 500, {3, 4}, "4", 1445, 430, 0, false, -1,
     {"595124|2||915|430|1830|970||860"}},
    {"UnitPrivateRoomOfItsClass", 500, {3}, "1", 390, 820, 0, false, -1,
     {"595111|1||1445|390|1445|1055||390", "595121|1||2066|820|2066|1246||820"}},
    // Public assistance of an uninsured resident: no limits, the programme pays everything,
    // and there is no room line but for the multi-bed room.
    {"PublicAssistanceOfAnUninsuredResident", 500, {3, 4, 5}, "4", 390, 430, 12, true, -1,
     {"595111|3|3|1445||4335||4335|0", "595124|3|3|915||2745||2745|0"}},
    {"PublicAssistanceAndNoMultiBedRoom", 500, {3}, "1", 390, 820, 12, true, -1, {"595111|1|1|1445||1445||1445|0"}},
    // The same at a short stay claims nothing and is dropped.
    {"PublicAssistanceAtAShortStayIsDropped", 320, {3, 4}, "4", 390, 430, 12, true, -1, {}},
    // The meal cost changed on the 20th: two lines of the same code.
    {"TwoUnitCostsMakeTwoLines", 500, {19, 20, 21}, "4", 390, 430, 0, false, -1,
     {"595111|1||1445|390|1445|1055||390", "595111|2||1500|390|3000|2220||780", "595124|3||915|430|2745|1455||1290"}},
    // A limit the recipient does not have (-1, stored empty) makes no line of its cost.
    {"NoMealLimitMakesNoMealLine", 500, {3, 4}, "4", -1, 430, 0, false, -1, {"595124|2||915|430|1830|970||860"}},
    {"NoRoomLimitMakesNoRoomLine", 500, {3, 4}, "4", 390, -1, 0, false, -1, {"595111|2||1445|390|2890|2110||780"}},
    // An empty or unknown room class names a residence code the master does not have.
    {"AnEmptyRoomClassClaimsNoResidence", 500, {3}, "", 390, 430, 0, false, -1, {"595111|1||1445|390|1445|1055||390"}},
    {"AnUnknownRoomClassClaimsNoResidence", 500, {3}, "5", 390, 430, 0, false, -1, {"595111|1||1445|390|1445|1055||390"}},
    {"NoRoomClassAtAShortStayClaimsNoResidence", 320, {3}, "", 390, 430, 0, false, -1, {"592111|1||1445|390|1445|1055||390"}},
    // A short stay stops taking days once its units reach the planned 1600 (two days of 800).
    {"ShortStayUpToThePlannedUnits", 320, {3, 4, 5}, "4", 390, 430, 0, false, 1600,
     {"592111|2||1445|390|2890|2110||780", "592124|2||915|430|1830|970||860"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, SpecialResidentCosts, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Days away of a stage-2 resident in a multi-bed room (kind 50; away, kind 150 of class "2"):
// stays on the 3rd and 4th, away on the 5th with the overnight addition "440" and on the 6th
// without it. Meals only for the two days of stay: 2 × (1445 − 390) = 2110 claimed; the room
// for those and the 5th: 3 × (915 − 430) = 1455.
TEST(SpecialResidentDaysAway, NoMealAndTheRoomOnlyWithTheOvernightAddition)
{
    claimtest::TestMaster fixture;
    auto kikan = std::make_unique<TKikan>();
    kikan->KikanCD = 501;
    kikan->SigenCD = 500;
    kikan->JigyosyoCD = 7;
    fixture.master.KikanList.push_back(std::move(kikan));
    auto link = std::make_unique<TYosikiSigenM>();
    link->YosikiCD = 7;
    link->SigenCD = 500;
    link->StartYM = 200004;
    link->EndYM = 999912;
    fixture.master.YosikiSigenList.push_back(std::move(link));
    for (const auto& [kind, kbn] : {std::pair{50, "1"}, std::pair{150, "2"}}) {
        auto row = std::make_unique<TSigenSyu>();
        row->SigenCD = 500;
        row->SyuruiCD = kind;
        row->KaigoNaiyoSyubetu = QString::fromLatin1(kbn);
        fixture.master.TukiSigenSyuList.push_back(row.get());
        fixture.master.SigenSyuList.push_back(std::move(row));
    }
    std::vector<std::unique_ptr<TTimeData>> owned;
    std::vector<TTimeData*> lines;
    for (const auto& [day, kind, overnight] :
         {std::tuple{3, 50, false}, std::tuple{4, 50, false}, std::tuple{5, 150, true}, std::tuple{6, 150, false}}) {
        auto line = std::make_unique<TTimeData>();
        line->SigenCD = 500;
        line->KikanCD = 501;
        line->SyuruiCD = line->JisiSyuruiCD = kind;
        line->Date = line->JisiDate = june(day);
        line->JisiJyokyo = 2;
        if (overnight)
            line->SanteiKomokuList.add(QStringLiteral("440"));
        lines.push_back(line.get());
        owned.push_back(std::move(line));
    }
    TRiyosyaInfo recipient;
    recipient.KyojuKankyoKbn = QStringLiteral("4");
    THokenInfo hoken;
    hoken.HiHokensyaNo = QStringLiteral("0000000001");
    const TTokuteiNyusyoInput input{
        fixture.master, recipient, lines, hoken, 202406, 7, 7, QStringLiteral("1"),
        [](rtl::TDateTime) {
            TTokunyuGendogaku limits;
            limits.Syokuhi = 390;
            limits.Tasyositu = 430;
            return std::optional<TTokunyuGendogaku>(limits);
        },
        [](const QString& code, rtl::TDateTime) -> std::optional<TTokuteiService> {
            if (code == QStringLiteral("595111"))
                return TTokuteiService{QStringLiteral("食費"), 1445};
            if (code == QStringLiteral("595124"))
                return TTokuteiService{QStringLiteral("多床室"), 915};
            return std::nullopt;
        }};
    THknRepKohiBetu payer;
    pMakeTokuteiNyusyo(input, {TTokuteiPayer{&payer, nullptr, -1}});
    QStringList actual;
    for (const auto& item : payer.TokuteiNyusyosya.Lines)
        actual << QStringList{item->ServiceCode, item->Nissu, item->HiyoTanka, item->FutanGendo, item->Hiyo,
                              item->HokenSeikyu, item->RiyosyaFutan}
                      .join(u'|');
    EXPECT_EQ(actual, (QStringList{QStringLiteral("595111|2|1445|390|2890|2110|780"),
                                   QStringLiteral("595124|3|915|430|2745|1455|1290")}));
}

TEST(SpecialResidentKinds, OfTheirResources)
{
    const std::pair<int, const char*> kinds[] = {{320, "21"},  {330, "22"},  {340, "23"},  {350, "27"},  {1320, "24"},
                                                 {1330, "25"}, {1340, "26"}, {1350, "28"}, {500, "51"},  {510, "52"},
                                                 {520, "53"},  {530, "55"},  {2500, "54"}, {110, ""}};
    for (const auto& [sigenCD, kind] : kinds)
        EXPECT_EQ(fTokuteiSyurui(sigenCD), QString::fromLatin1(kind)) << sigenCD;
}

} // namespace
