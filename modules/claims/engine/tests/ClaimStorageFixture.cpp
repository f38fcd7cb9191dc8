/*
 * Builds in memory one claim statement with two payers, for tests that store it. The recipient and
 * the dates are filled first, then the insurance payer with its special parts, then a plainer
 * public payer and one reduction line. The helpers return filled objects that the statement takes
 * over by move, so it owns the whole tree. Most figures are texts, and among them are -1, blanks
 * and words that are no number.
 */
#include "ClaimStorageFixture.h"

#include "framework/core/ZXRoutine.h"

namespace claimtest {

namespace {

// The days and service units go into the public fields as well, so a line shows the same figures
// on both sides whichever payer it is added to.
std::unique_ptr<THknRepKohiBetuMeisai> line(const QString& code, const QString& name, const QString& tensu,
                                            const QString& nissu, const QString& serviceTensu, int sigenCD)
{
    auto l = std::make_unique<THknRepKohiBetuMeisai>();
    l->ServiceCode = code;
    l->ServiceName = name;
    l->Tensu = tensu;
    l->Nissu = nissu;
    l->ServiceTensu = serviceTensu;
    l->KohiNissu = nissu;
    l->KohiServiceTensu = serviceTensu;
    l->HokensyaNo = QStringLiteral("131016");
    l->KyufuRitu = QStringLiteral("90");
    l->SigenCD = sigenCD;
    return l;
}

// Only the type, units and claim vary. The public units stay 100 whatever units are passed, so the
// figures must not be expected to follow from one another. A caller that needs another value sets
// it afterwards.
std::unique_ptr<THknRepKohiBetuSyukei> totals(const QString& type, const QString& units, const QString& claim)
{
    auto t = std::make_unique<THknRepKohiBetuSyukei>();
    t->ServiceSyurui = type;
    t->ServiceSyuruiName = QStringLiteral("種類") + type;
    t->JitNissuText = QStringLiteral("4");
    t->TensuGokei = units;
    t->KohiTensuGokei = QStringLiteral("100");
    t->Tanka = QStringLiteral("1072");
    t->Seikyu = claim;
    t->RiyosyaFutan = QStringLiteral("-1");
    t->GendogaiTensu = QStringLiteral("-1");
    return t;
}

// The lists are appended to, so a second call on the same payer would double their entries, while
// the meal and facility figures would just be set again.
void fillSpecialParts(THknRepKohiBetu& payer)
{
    // The two entries differ only in the first illness and its start: 肺炎1 from 3 April and 肺炎2
    // from 4 April. A mix-up of their order would show there.
    for (int k = 0; k < 2; ++k) {
        auto kinkyu = std::make_unique<THknRepKinkyuRyoyo>();
        kinkyu->Syobyo[0] = QStringLiteral("肺炎%1").arg(k + 1);
        kinkyu->TiryoStartDate[0] = rtl::encodeDate(2024, 4, 3 + k);
        kinkyu->SyoteiSyobyo[0] = QStringLiteral("尿路感染症");
        kinkyu->SyoteiStartDate[0] = rtl::encodeDate(2024, 4, 10);
        kinkyu->KinkyuTensu = QStringLiteral("518");
        kinkyu->KinkyuNissu = QStringLiteral("2");
        // 518 units on 2 days make 1036, which is also the total, as no other units are added.
        kinkyu->KinkyuSyokei = QStringLiteral("1036");
        kinkyu->GoukeiTensu = QStringLiteral("1036");
        kinkyu->OusinNissu = QStringLiteral("-1");
        kinkyu->Tekiyo.add(QStringLiteral("摘要一"));
        kinkyu->Tekiyo.add(QStringLiteral("摘要二"));
        payer.KinkyuRyoyo.push_back(std::move(kinkyu));
    }
    auto tokutei = std::make_unique<THknRepTokuteiSinryo>();
    tokutei->Syobyo = QStringLiteral("脳梗塞");
    tokutei->Tensu = {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("30"),
                      QStringLiteral("40"), QStringLiteral("50"), QStringLiteral("60")};
    // The sum of the six values above: 10 + 20 + 30 + 40 + 50 + 60.
    tokutei->HokenGokei = QStringLiteral("210");
    tokutei->KohiGokei = QStringLiteral("0");
    tokutei->Tekiyo.add(QStringLiteral("特定一"));
    tokutei->Tekiyo.add(QStringLiteral("特定二"));
    // The items are numbered 11 and 12, with 100 and 101 units and KubunCD 01 and 02. With a count
    // of 1 the insured units equal the item's own.
    for (int i = 0; i < 2; ++i) {
        auto item = std::make_unique<TTokuteiMeisai>();
        item->SikibetuNo = QStringLiteral("%1").arg(11 + i);
        item->Name = QStringLiteral("特定診療%1").arg(i + 1);
        item->Tanisu = QStringLiteral("%1").arg(100 + i);
        item->HokenKaisu = QStringLiteral("1");
        item->HokenTanisu = QStringLiteral("%1").arg(100 + i);
        item->KubunCD = QStringLiteral("0%1").arg(i + 1);
        tokutei->Items.push_back(std::move(item));
    }
    payer.TokuteiSinryo.push_back(std::move(tokutei));

    payer.Syokuji.KihonNissu = QStringLiteral("30");
    payer.Syokuji.KihonTanka = QStringLiteral("760");
    // 30 days at 760 give 22800.
    payer.Syokuji.Seikyu = QStringLiteral("22800");
    payer.Syokuji.KohiSeikyu = QStringLiteral("0");

    payer.TokuteiNyusyosya.HokenSeikyuGokei = QStringLiteral("12000");
    payer.TokuteiNyusyosya.KohiSeikyu = QStringLiteral("500");
    // Equals the two lines below at 20000 each.
    payer.TokuteiNyusyosya.HiyoGokei = QStringLiteral("40000");
    for (int i = 0; i < 2; ++i) {
        auto item = std::make_unique<THknRepTokuteiNyusyosyaMeisai>();
        item->ServiceCode = i == 0 ? QStringLiteral("595111") : QStringLiteral("595121");
        item->ServiceName = i == 0 ? QStringLiteral("食費") : QStringLiteral("居住費");
        item->Nissu = QStringLiteral("30");
        item->Hiyo = QStringLiteral("20000");
        payer.TokuteiNyusyosya.Lines.push_back(std::move(item));
    }
}

} // namespace

// Each call builds a new statement that the caller owns, so a test can change its copy without
// touching another's.
std::unique_ptr<THknRepKyotaku> ClaimStorageTest::sampleStatement()
{
    auto s = std::make_unique<THknRepKyotaku>();
    THknRepRiyosyaInfo& r = s->Riyosya;
    r.Name = QStringLiteral("介護 花子");
    r.Kana = QStringLiteral("ｶｲｺﾞ ﾊﾅｺ");
    r.BirthDate = rtl::encodeDate(1935, 7, 7);
    r.Sex = 2;
    r.YokaigoKbn = 5;
    r.NinteiStart = rtl::encodeDate(2024, 1, 1);
    r.NinteiEnd = rtl::encodeDate(2025, 12, 31);
    r.KeikakuSakuseiKbn = 1;
    r.KyotakuJigyosyoCD = 31;
    r.KyusotiCD = 1;
    r.HihokenNo = QStringLiteral("0000012345");
    r.SichosonCD = 131016;
    r.SyafukuKeigen = true;
    r.SyafukuKeigenRitu = 25;
    r.TankiGendoNissu = QStringLiteral("15");
    s->KyotakuJigyosya.JigyosyoCD = 31;
    // Dates at this level are texts, unlike the date values held in the recipient's part above.
    s->KaisiDate = fGetWarekiDateText(rtl::encodeDate(2024, 4, 1));
    // Sixteen blanks stand where a date text would be. The text is not empty, so a plain test for
    // emptiness does not recognise it as having no date.
    s->TyusiDate = QString(16, u' ');
    s->NyusyoDate = fGetWarekiDateText(rtl::encodeDate(2024, 3, 20));
    s->NyusyoJitNissu = QStringLiteral("30");
    s->GaihakuNissu = QStringLiteral("-1");
    s->TyusiRiyu = 3;
    s->Syusyobyo = QStringLiteral("心不全");
    s->TankiKeikakuNissu = 8;
    s->TankiJitNissu = 7;
    s->DayMap = QStringLiteral("1100000000000000000000000000011");

    auto insurance = std::make_unique<THknRepKohiBetu>();
    insurance->HokenRituText = QStringLiteral("90");
    insurance->HokenSeikyu = QStringLiteral("9000");
    insurance->HokenFutan = QStringLiteral("1000");
    // Here -1 and, on the next line, a text that is no number take the place of amounts, so code
    // that reads these fields has to cope with both.
    insurance->KohiSeikyu = QStringLiteral("-1");
    insurance->KohiFutan = QStringLiteral("x");
    insurance->KohiName = QStringLiteral("(公費適用なし)");
    insurance->DairiJuryo = 2;
    insurance->Lines.push_back(line(QStringLiteral("111111"), QStringLiteral("身体介護１"), QStringLiteral("250"),
                                    QStringLiteral("4"), QStringLiteral("1000"), 110));
    insurance->Lines.push_back(line(QStringLiteral("116275"), QStringLiteral("処遇改善加算"), QStringLiteral("0"),
                                    QStringLiteral("1"), QStringLiteral("137"), 0));
    // 1137 is the sum of the two lines above, 1000 and 137. The second type has "abc" for its
    // units and no line of its own.
    insurance->SyuruiSyukei.push_back(totals(QStringLiteral("11"), QStringLiteral("1137"), QStringLiteral("10912")));
    insurance->SyuruiSyukei.push_back(totals(QStringLiteral("17"), QStringLiteral("abc"), QStringLiteral("0")));
    // Syukei is held by value, so the helper's object is copied into it. The assignment replaces
    // the whole member, which is why the fields below are set after it.
    insurance->Syukei = *totals(QStringLiteral("51"), QStringLiteral("24000"), QStringLiteral("230000"));
    insurance->Syukei.Iryohi[0].Seikyu = QStringLiteral("700");
    insurance->Syukei.Iryohi[0].KohiSeikyu = QStringLiteral("70");
    insurance->Syukei.Iryohi[1].Seikyu = QStringLiteral("800");
    insurance->Syukei.Iryohi[1].KohiSeikyu = QStringLiteral("80");
    insurance->Syukei.Iryohi[2].Seikyu = QStringLiteral("900");
    insurance->Syukei.Iryohi[2].KohiSeikyu = QStringLiteral("90");
    // Takes the place of the -1 that totals() put there.
    insurance->Syukei.GendogaiTensu = QStringLiteral("-999999");
    // Has to come before the move on the next line, which leaves the pointer null.
    fillSpecialParts(*insurance);
    s->KohiBetu.push_back(std::move(insurance));

    // The public payer comes second, after the insurance. It repeats the first insurance line with
    // its 1000 units and gets no special parts, so its lists for those stay empty.
    auto kohi = std::make_unique<THknRepKohiBetu>();
    kohi->HokenRituText = QStringLiteral("90");
    kohi->KohiFutansyaNo = QStringLiteral("12131016");
    kohi->KohiJukyusyaNo = QStringLiteral("1234567");
    kohi->KohiRitu = QStringLiteral("100");
    kohi->KohiName = QStringLiteral("生活保護");
    kohi->KohiSeikyu = QStringLiteral("1000");
    kohi->Lines.push_back(line(QStringLiteral("111111"), QStringLiteral("身体介護１"), QStringLiteral("250"),
                               QStringLiteral("4"), QStringLiteral("1000"), 110));
    kohi->SyuruiSyukei.push_back(totals(QStringLiteral("11"), QStringLiteral("1000"), QStringLiteral("0")));
    kohi->Syukei = *totals(QStringLiteral("51"), QStringLiteral("1000"), QStringLiteral("0"));
    s->KohiBetu.push_back(std::move(kohi));

    auto keigen = std::make_unique<THknRepSyafukuKeigenMeisai>();
    keigen->ServiceSyurui = QStringLiteral("11");
    // 1000 less 250 leaves 750; the 250 is a quarter, in line with the SyafukuKeigenRitu of 25 in
    // the recipient's part.
    keigen->JuryoFutan = QStringLiteral("1000");
    keigen->Keigen = QStringLiteral("250");
    keigen->KeigengoFutan = QStringLiteral("750");
    keigen->Biko = QStringLiteral("軽減");
    s->SyafukuKeigen.push_back(std::move(keigen));
    return s;
}

} // namespace claimtest
