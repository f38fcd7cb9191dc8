// The claims of a month whose visits the calculation prices on the station's fee table:
// a recipient whose insurance changes on the 16th gets one claim per insurance record,
// each with the visit days, detail lines, totals and shares of its own part of the month,
// worked out by hand from the visits and the fee table, in the newer and the older layout
// of the visit days, as stored and read back.

#include "platform/testing/QtPrinters.h"

#include "modules/nursing/claims/ClaimStationRecords.h"
#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/claims/tests/PricedMonthFixture.h"
#include "modules/nursing/common/ZLHKSijisyo.h"
#include "modules/nursing/common/ZLIdoHomonJyokyo.h"
#include "modules/nursing/common/ZLKangoGekkanView.h"
#include "modules/nursing/plans/ZLKangoKeikakusyo.h"
#include "modules/nursing/common/ZLKogakuRyoyohi.h"
#include "modules/nursing/common/ZLRiyosyaIryoHokenInfo.h"

#include "framework/business/commonmasters/ZLIryoHokenJyoho.h"
#include "framework/core/ZXOpenKey.h"
#include "plans/schedules/HomeCareSchedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using namespace claimstest;

const QString& kPatient = kPricedPatient;
constexpr int kOffice = kPricedOffice;

// One detail line as the claim holds it: code, name, unit price, count, amount.
QString lineText(const TZLRyoyohiMeisai& ALine)
{
    return QStringLiteral("%1%2 %3 %4x%5=%6 kohi1:%7")
        .arg(ALine.ServiceSyuruiCD->Text(), ALine.ServiceKomokuCD->Text(), ALine.ServiceName->Text())
        .arg(ALine.Tanka->Number())
        .arg(ALine.Nissu->Number())
        .arg(ALine.Kingaku->Number())
        .arg(ALine.KohiFutanKingaku1->IsNull() ? QStringLiteral("-") : QString::number(ALine.KohiFutanKingaku1->Number()));
}

QString numberText(const TZXNumber& ANumber)
{
    return ANumber.IsNull() ? QStringLiteral("-") : QString::number(ANumber.Number());
}

class ClaimPricedMonthTest : public zxtest::OnEngines<PricedMonthHost> {
protected:
    // "day:marks" of the newer layout's visit days, in date order; the older layout's
    // 31-character text.
    static QString visitDays(const TZLRyoyohiSeikyuKanri& AClaim)
    {
        if (AClaim.HomonDateSetKbn->Text() != QStringLiteral("2"))
            return AClaim.GetHoumonDateText();
        std::map<rtl::TDateTime, QString> days;
        for (int index = 0; index < AClaim.HoumonDateInfoList->Count(); ++index)
            days[AClaim.HoumonDate(index)->HoumonDate()] = AClaim.HoumonDate(index)->HoumonKbnList->CommaText();
        QStringList text;
        for (const auto& [date, marks] : days) {
            int y = 0, m = 0, d = 0;
            rtl::decodeDate(date, y, m, d);
            text << QStringLiteral("%1/%2:%3").arg(m).arg(d).arg(marks);
        }
        return text.join(QLatin1Char(' '));
    }

    static QStringList lines(const TZLRyoyohiSeikyuKanri& AClaim)
    {
        QStringList text;
        for (int index = 0; index < AClaim.RyoyohiMeisaiList->Count(); ++index)
            text << lineText(*AClaim.Meisai(index));
        return text;
    }
};

TEST_P(ClaimPricedMonthTest, EachInsuranceRecordGetsTheVisitsAndAmountsOfItsOwnPartOfTheMonth)
{
    // Per claim: the days of the record's part of the month (the 2nd; the 4th with a
    // second visit billing its addition only; the 9th in the same building; the 11th an
    // unplanned emergency visit at night | the 18th, the 23rd, the 25th in the same
    // building), never the care-insurance visit of the 5th nor the cancelled one of the
    // 12th. The public expense covers the 1st to the 10th.
    const QStringList firstLines = {
        QStringLiteral("991010 訪問看護基本療養費Ⅰ 5550x3=16650 kohi1:16650"),
        QStringLiteral("991020 訪問看護基本療養費Ⅱ 2780x1=2780 kohi1:2780"),
        QStringLiteral("991030 難病等複数回訪問加算２回 4500x1=4500 kohi1:4500"),
        QStringLiteral("991060 緊急訪問看護加算 2650x1=2650 kohi1:2650"),
    };
    const QStringList laterLines = {
        QStringLiteral("991010 訪問看護基本療養費Ⅰ 5550x2=11100 kohi1:-"),
        QStringLiteral("991020 訪問看護基本療養費Ⅱ 2780x1=2780 kohi1:-"),
    };
    const struct {
        int month;
        const char* layout;
        int laterEvent;
        const char *firstDays, *laterDays;
    } cases[] = {
        // From April 2020 the same-building days carry mark 7.
        {202404, "2", 30, "4/2:1 4/4:1,4 4/9:1,7 4/11:1", "4/18:1 4/23:1 4/25:1,7"},
        // Before April 2012 every day has its code: "3" a day of two visits.
        {201203, "1", 40, "0103000010100000000000000000000", "0000000000000000010000101000000"},
    };
    for (const auto& c : cases)
        storeMonth(c.month, c.laterEvent);

    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        const rtl::TDateTime first = dayOf(c.month, 1);
        TZLRiyosyaIryoHokenInfo records;
        records.ZXOpenKey()->ZXRiyosyaID()->SetText(kPatient);
        ASSERT_TRUE(records.LoadForMonth(first, rtl::lastDayOfMonth(first)));
        ASSERT_EQ(records.RiyosyaIryoHokenList->Count(), 2);

        // The newest record first: the later-elderly insurance from the 16th.
        const struct {
            int eventID;
            const char* insurer;
            const char* days;
            int jituHoken, jituKohi1;
            QStringList lines;
            const char *total, *kohiTotal, *kohiShare;
            qint64 share;
        } claims[] = {
            // 13,880 at 3 tenths: 4,164.
            {c.laterEvent, "39123456", c.laterDays, 3, 0, laterLines, "13880", "-", "-", 4164},
            // 26,580 at 2 tenths: 5,316, lowered to the certificate's own 5,000.
            {kFirstInsurance, "01234567", c.firstDays, 4, 3, firstLines, "26580", "26580", "5000", 5000},
        };
        for (int index = 0; index < 2; ++index) {
            const auto& expected = claims[index];
            SCOPED_TRACE(expected.insurer);
            const TZLIryoHokenJyoho& record = *records.Jyoho(index);
            ASSERT_EQ(record.ZXOpenKey()->ZXEventID()->Number(), expected.eventID);
            TZLRyoyohiSeikyuKanri claim;
            keyOf(claim, c.month + 1, kOffice, kPatient, c.month);
            claim.HomonDateSetKbn->SetText(QString::fromLatin1(c.layout));
            claim.SetCalcUnit(unit.get());
            ASSERT_TRUE(inTransaction([&] {
                return claim.ImportSeikyu(expected.eventID, record.ZXOpenKey()->ZXEventDate()->Date(),
                                          record.TekiyoKikan->FrDate()->Date(), record.TekiyoKikan->ToDate()->Date());
            })) << claim.ImportError().toStdString();
            EXPECT_EQ(claim.FutanShare(), nursingclaims::ClaimShare::ofYen(expected.share));
            EXPECT_EQ(claim.SeikyuNo->Number(), index + 1);

            // What the tables hold.
            TZLRyoyohiSeikyuKanri stored;
            keyOf(stored, c.month + 1, kOffice, kPatient, c.month);
            stored.SeikyuNo->SetNumber(index + 1);
            ASSERT_TRUE(stored.LoadFromDB());
            EXPECT_EQ(stored.HokensyaNo->Text(), QString::fromLatin1(expected.insurer));
            EXPECT_EQ(visitDays(stored), QString::fromLatin1(expected.days));
            EXPECT_EQ(stored.JituNissu_Hoken->Number(), expected.jituHoken);
            EXPECT_EQ(stored.JituNissu_Kohi1->Number(), expected.jituKohi1);
            EXPECT_EQ(lines(stored), expected.lines);
            EXPECT_EQ(numberText(*stored.GokeiHokenSeikyuKingaku), QString::fromLatin1(expected.total));
            EXPECT_EQ(numberText(*stored.GokeiKohiSeikyuKingaku1), QString::fromLatin1(expected.kohiTotal));
            EXPECT_EQ(numberText(*stored.Gokei_Kohi1FutanKingaku), QString::fromLatin1(expected.kohiShare));
            EXPECT_TRUE(stored.GokeiHokenFutanKingaku->IsNull()) << "no high-cost ceiling";
            EXPECT_FALSE(stored.Tokki7_DoitubiUmu->Value()) << "no same-building note in these months";
            EXPECT_FALSE(stored.Tokki8_DoituKinkyuUmu->Value()) << "no other station's emergency visit";
        }
    }
    EXPECT_TRUE(host.messages().messages().empty()) << "nothing was asked or warned";
}

// The build saves the claim once, at its end, and the claims of a run share the station's
// records; saved after each of its steps and reading its own records instead, it stores the
// same rows in every table it writes, in more statements.
TEST_P(ClaimPricedMonthTest, ABuildSavedOnceStoresWhatItsStepsSavedOneByOneStore)
{
    const int months[][2] = {{202404, 30}, {201203, 40}};
    for (const auto& [month, event] : months)
        storeMonth(month, event);
    using Saves = TZLRyoyohiSeikyuKanri::TSaves;
    std::map<Saves, QStringList> stored;
    std::map<Saves, qint64> statements;
    for (const Saves saves : {Saves::EachStep, Saves::Held}) {
        SCOPED_TRACE(saves == Saves::Held ? "held, the station's records shared" : "each step");
        TClaimStationRecords station;
        for (const QString& table : {kBasicTable, kDayTable, kLineTable})
            host.run(QStringLiteral("delete from ") + table);
        const qint64 before = host.database().executedStatements();
        for (const auto& [month, event] : months) {
            const rtl::TDateTime first = dayOf(month, 1);
            TZLRiyosyaIryoHokenInfo records;
            records.ZXOpenKey()->ZXRiyosyaID()->SetText(kPatient);
            ASSERT_TRUE(records.LoadForMonth(first, rtl::lastDayOfMonth(first)));
            for (int index = 0; index < records.RiyosyaIryoHokenList->Count(); ++index) {
                const TZLIryoHokenJyoho& record = *records.Jyoho(index);
                TZLRyoyohiSeikyuKanri claim;
                keyOf(claim, month + 1, kOffice, kPatient, month);
                claim.HomonDateSetKbn->SetText(month >= 202004 ? QStringLiteral("2") : QStringLiteral("1"));
                claim.SetCalcUnit(unit.get());
                claim.SetSaves(saves);
                if (saves == Saves::Held)
                    claim.SetStationRecords(&station);
                ASSERT_TRUE(inTransaction([&] {
                    return claim.ImportSeikyu(record.ZXOpenKey()->ZXEventID()->Number(),
                                              record.ZXOpenKey()->ZXEventDate()->Date(),
                                              record.TekiyoKikan->FrDate()->Date(), record.TekiyoKikan->ToDate()->Date());
                })) << claim.ImportError().toStdString();
            }
        }
        statements[saves] = host.database().executedStatements() - before;
        stored[saves] = claimRows();
    }
    EXPECT_EQ(stored[Saves::Held].size(), 4 + 7 + 12) << stored[Saves::Held].join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(stored[Saves::Held], stored[Saves::EachStep]);
    EXPECT_LT(statements[Saves::Held], statements[Saves::EachStep]);
}

// A run that reads its recipients' insurance records, certificates, high-cost records,
// self-pay ceiling managements and care-insurance certifications ahead, a statement a
// table, and their visit-status records, instruction documents and plans once for all its
// claims, stores for each recipient exactly the rows of a run whose claims read their own:
// a recipient with a public expense and a managed ceiling (two insurance records in the
// month), one with a high-cost classification that caps the share and a care-insurance
// certification, and one with neither but an emergency visit.
TEST_P(ClaimPricedMonthTest, ARunReadAheadStoresWhatClaimsReadingTheirOwnStore)
{
    constexpr int kMonth = 202404;
    storeMonth(kMonth, 30);
    // The public expense's ceiling is managed for the month: 2,500 yen less 1,000 paid elsewhere.
    host.run(QStringLiteral("insert into BASIC.RI公費負担上限管理 (提供年月, サービス機関ID, 利用者ID, 公費負担医療等ID, "
                            "自己負担上限額, 他自己負担合計額, 明細管理有無) values (%1, %2, '%3', %4, 2500, 1000, '1')")
                 .arg(kMonth)
                 .arg(kPricedStation)
                 .arg(kPatient)
                 .arg(kPublicExpense));
    const QString highCost = QStringLiteral("0000043********");
    const QString plain = QStringLiteral("0000044********");
    int event = 60;
    for (const QString& recipient : {highCost, plain}) {
        addRecipient(recipient, QStringLiteral("佐藤"), recipient.left(7), QStringLiteral("ｻﾄｳ"), QStringLiteral("ﾀﾛｳ"));
        storeInsurance(++event, ymd(2011, 1, 1), 0, 1234567, "1", "1", 3, recipient);
        for (const int day : {1, 3, 8, 15, 17, 22, 24, 29})
            storeVisit(recipient, {dayOf(kMonth, day), kOrdinaryVisit, 900, 1000, {}, "2"});
    }
    // The high-cost recipient is certified under care insurance for the month; the third
    // has an emergency visit (care content 140) on the 10th, with no other station noted.
    host.run(QStringLiteral("insert into BASIC.介護保険証 (ＩＤ番号, 交付年月日) values ('%1', to_date('2023/04/01','yyyy/mm/dd'))")
                 .arg(highCost));
    host.run(QStringLiteral("insert into BASIC.要介護認定情報履歴 (ＩＤ番号, ＳＥＱＮＯ, 交付年月日, 有効期間開始, 有効期間終了) values "
                            "('%1', 1, to_date('2023/04/01','yyyy/mm/dd'), to_date('2023/04/01','yyyy/mm/dd'), "
                            "to_date('2025/03/31','yyyy/mm/dd'))")
                 .arg(highCost));
    host.run(QStringLiteral("insert into BASIC.社会資源種類マスタ (社会資源ＣＤ, 社会資源種類ＣＤ, 適用開始日, 名称, 算定単位, 介護内容種別, "
                            "システム区分) values (4910, 140, to_date('2000/04/01','yyyy/mm/dd'), '緊急訪問', '1', '1', '1')"));
    storeVisit(plain, {dayOf(kMonth, 10), 140, 1900, 2000, {}, "2"});
    // Aged 70 to 74 of low income: a ceiling of 8,000 yen.
    TZLKogakuRyoyohi kogaku;
    eventKeyOf(*kogaku.ZXOpenKey(), ++event, highCost);
    kogaku.ZXOpenKey()->ZXEventDate()->SetDate(ymd(2024, 1, 1));
    kogaku.TekiyoKikan->FrDate()->SetDate(ymd(2024, 1, 1));
    kogaku.NenreiKbnID->SetNumber(2);
    kogaku.SyotokuKbnID->SetNumber(3);
    ASSERT_TRUE(inTransaction([&] { return kogaku.SaveToDB(); }));
    // Visit-status records: the first recipient's visits began in March with a physician
    // who changes on the 16th of the month, so that each of its two claims takes the one of
    // its own part of the month; the high-cost recipient's began on the 5th.
    const auto storeStatus = [&](const QString& ARecipient, int AEvent, rtl::TDateTime ADate, int AKind,
                                 const QString& ADoctor) {
        TZLIdoHomonInfo info;
        eventKeyOf(*info.ZXOpenKey(), AEvent, ARecipient);
        info.ZXOpenKey()->ZXEventDate()->SetDate(ADate);
        info.OpenKeyAssign(info.ZXOpenKey());
        info.GyomuKbnID()->SetNumber(AKind);
        info.IdoDate->SetDate(ADate);
        info.IdoSyujiiInfo->IryoKikanName->SetText(ADoctor + QStringLiteral("病院"));
        info.IdoSyujiiInfo->SyujiiName->SetText(ADoctor);
        if (AKind == ikHomonKaisi) {
            info.IdoHomonJyokyo->SvcKikanID->SetNumber(kPricedStation);
            info.IdoRiyoSyusyobyo->Syobyo1->SetText(ARecipient.left(7) + QStringLiteral("病"));
            info.IdoRiyoSyusyobyo->JyokusoUmu->SetValue(true);
            info.IdoJyohoTeikyo->TeikyoGaiyo->SetText(QStringLiteral("概要"));
            info.IdoTaSvcRiyo->TaSvcKikanID1->SetNumber(7100);
        }
        ASSERT_TRUE(inTransaction([&] { return info.SaveToDB(); }));
    };
    storeStatus(kPatient, 90, ymd(2024, 3, 1), ikHomonKaisi, QStringLiteral("佐藤"));
    storeStatus(kPatient, 91, dayOf(kMonth, 16), ikSyujii, QStringLiteral("鈴木"));
    storeStatus(highCost, 92, dayOf(kMonth, 5), ikHomonKaisi, QStringLiteral("田中"));
    // Instruction documents: the first recipient's ordinary instruction ends on the 10th and
    // a later-elderly one begins on the 16th, each of one claim's part of the month; the
    // high-cost recipient has a special instruction of the 1st to the 14th. The first
    // recipient's psychiatric plan of the month has a report with a GAF score.
    const auto storeDocument = [&](const QString& ARecipient, int AEvent, int AKind, rtl::TDateTime AFrom,
                                   rtl::TDateTime ATo, const QString& ADisease) {
        TZLHKSijisyo document;
        eventKeyOf(*document.ZXOpenKey(), AEvent, ARecipient);
        document.ZXOpenKey()->ZXEventDate()->SetDate(AFrom);
        document.SijisyoKbn->SetNumber(AKind);
        document.SijiDateRnage->FrDate()->SetDate(AFrom);
        document.SijiDateRnage->ToDate()->SetDate(ATo);
        document.IsHKSijisyo->SetValue(true);
        for (int which = 1; which <= 4; ++which)
            document.SetSyusyobyo(which, ADisease + QString::number(which));
        ASSERT_TRUE(inTransaction([&] { return document.SaveToDB(); }));
    };
    storeDocument(kPatient, 93, skHKSijisyo, ymd(2024, 1, 1), dayOf(kMonth, 10), QStringLiteral("前半"));
    storeDocument(kPatient, 94, skHKSijisyoRoken, dayOf(kMonth, 16), ymd(2024, 6, 30), QStringLiteral("後半"));
    storeDocument(highCost, 95, skHKTokuSijisyo, dayOf(kMonth, 1), dayOf(kMonth, 14), QStringLiteral("特別"));
    {
        TZLKangoKeikakusyo plan;
        TZXOpenKey& key = *plan.ZXOpenKey();
        key.ZXRiyosyaID()->SetText(kPatient);
        key.ZXMonthDate()->SetDate(dayOf(kMonth, 1));
        key.ZXUnyoGroupID()->SetNumber(1);
        key.ZXUnyoProjectID()->SetNumber(2);
        plan.UnyoGroupID->SetNumber(1);
        plan.UnyoProjectID->SetNumber(2);
        plan.SyosikiKbn->SetText(QStringLiteral("3"));
        plan.YosikiKbn->SetText(QStringLiteral("8"));
        plan.SakuseiDate->SetDate(dayOf(kMonth, 2));
        plan.ZLKangoHokokusyo->HokokusyoUmu->SetValue(true);
        plan.ZLKangoHokokusyo->SakuseiDate->SetDate(dayOf(kMonth, 28));
        plan.ZLKangoHokokusyo->GafHanteiAtai->SetNumber(45);
        plan.ZLKangoHokokusyo->GafHanteiDate->SetDate(dayOf(kMonth, 20));
        ASSERT_TRUE(inTransaction([&] { return plan.SaveToDB(); }));
    }

    const QStringList recipients{kPatient, highCost, plain};
    std::map<bool, QStringList> stored;
    std::map<bool, qint64> statements;
    std::map<bool, QStringList> applied;
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "read ahead" : "each claim its own");
        for (const QString& table : {kBasicTable, kDayTable, kLineTable})
            host.run(QStringLiteral("delete from ") + table);
        TClaimStationRecords station;
        const qint64 before = host.database().executedStatements();
        qint64 checks = 0;
        if (ahead)
            ASSERT_TRUE(station.ReadAhead(1, 2, recipients, dayOf(kMonth, 1)));
        for (const QString& recipient : recipients) {
            const rtl::TDateTime first = dayOf(kMonth, 1);
            TZLRiyosyaIryoHokenInfo records;
            records.ZXOpenKey()->ZXRiyosyaID()->SetText(recipient);
            ASSERT_TRUE(records.LoadForMonth(first, rtl::lastDayOfMonth(first)));
            for (int index = 0; index < records.RiyosyaIryoHokenList->Count(); ++index) {
                const TZLIryoHokenJyoho& record = *records.Jyoho(index);
                TZLRyoyohiSeikyuKanri claim;
                keyOf(claim, kMonth + 1, kOffice, recipient, kMonth);
                claim.SetCalcUnit(unit.get());
                if (ahead)
                    claim.SetStationRecords(&station);
                const rtl::TDateTime from = std::max(first, record.TekiyoKikan->FrDate()->Date());
                const rtl::TDateTime to = record.TekiyoKikan->ToDate()->IsNull()
                                              ? rtl::lastDayOfMonth(first)
                                              : std::min(rtl::lastDayOfMonth(first), record.TekiyoKikan->ToDate()->Date());
                ASSERT_TRUE(inTransaction([&] {
                    return claim.ImportSeikyu(record.ZXOpenKey()->ZXEventID()->Number(),
                                              record.ZXOpenKey()->ZXEventDate()->Date(), from, to);
                })) << claim.ImportError().toStdString();
                applied[ahead] << QStringLiteral("%1 kogaku:%2 kohi1:%3 kaigo:%4 kinkyu:%5 %6 %7")
                                      .arg(recipient.left(7))
                                      .arg(claim.KogakuApplied())
                                      .arg(numberText(*claim.Gokei_Kohi1FutanKingaku))
                                      .arg(claim.Tokki5_KaigoUmu->Value())
                                      .arg(claim.Tokki8_DoituKinkyuUmu->Value())
                                      .arg(claim.SyujiiName->Text(), claim.Syusyobyo1->Text())
                                  << QStringLiteral("  report:%1 gaf:%2 special:%3")
                                         .arg(claim.SyujiiTyokkinHokokuDate->IsNull()
                                                  ? QStringLiteral("-")
                                                  : QString::number(claim.SyujiiTyokkinHokokuDate->AsYYYYMMDD()))
                                         .arg(numberText(*claim.Tokki10_GAFTensu))
                                         .arg(claim.TokubetuSijiKikan1->FrDate()->IsNull()
                                                  ? QStringLiteral("-")
                                                  : QString::number(claim.TokubetuSijiKikan1->FrDate()->AsYYYYMMDD()));
                if (ahead) {
                    // The build's notes as the step alone, reading everything itself,
                    // finds them (its save undone).
                    TZLRyoyohiSeikyuKanri alone;
                    keyOf(alone, kMonth + 1, kOffice, recipient, kMonth);
                    alone.SetCalcUnit(unit.get());
                    alone.SetSvcKikanID(claim.SvcKikanID());
                    const qint64 aloneBefore = host.database().executedStatements();
                    host.database().startTransaction();
                    EXPECT_TRUE(alone.ImportKihonInfo(record.ZXOpenKey()->ZXEventID()->Number(),
                                                      record.ZXOpenKey()->ZXEventDate()->Date(), from, to));
                    host.database().rollback();
                    checks += host.database().executedStatements() - aloneBefore;
                    EXPECT_EQ(alone.Tokki5_KaigoUmu->Value(), claim.Tokki5_KaigoUmu->Value());
                    EXPECT_EQ(alone.Tokki8_DoituKinkyuUmu->Value(), claim.Tokki8_DoituKinkyuUmu->Value());
                    EXPECT_EQ(alone.Tokki8_DoituKinkyuNaiyo->Text(), claim.Tokki8_DoituKinkyuNaiyo->Text());
                    EXPECT_EQ(alone.HokensyaNo->Text(), claim.HokensyaNo->Text());
                    EXPECT_EQ(alone.KohiFutanCD1->Text(), claim.KohiFutanCD1->Text());
                }
            }
        }
        statements[ahead] = host.database().executedStatements() - before - checks;
        stored[ahead] = claimRows();
    }
    // Each recipient's case is the one meant: the public expense's share held to the
    // managed rest, the high-cost ceiling applied, neither for the third.
    // The first recipient's two claims take the physician, the diseases of the document
    // and the visit-status record of their own part of the month and the plan's report
    // and GAF score; the high-cost recipient's special instruction names no disease.
    EXPECT_EQ(applied[true],
              (QStringList{QStringLiteral("0000042 kogaku:0 kohi1:- kaigo:0 kinkyu:0 鈴木 後半1"),
                           QStringLiteral("  report:20240428 gaf:45 special:-"),
                           QStringLiteral("0000042 kogaku:0 kohi1:1500 kaigo:0 kinkyu:0 佐藤 前半1"),
                           QStringLiteral("  report:20240428 gaf:45 special:-"),
                           QStringLiteral("0000043 kogaku:1 kohi1:- kaigo:1 kinkyu:0 田中 "),
                           QStringLiteral("  report:- gaf:- special:20240401"),
                           QStringLiteral("0000044 kogaku:0 kohi1:- kaigo:0 kinkyu:1  "),
                           QStringLiteral("  report:- gaf:- special:-")}));
    EXPECT_EQ(applied[true], applied[false]);
    EXPECT_EQ(stored[true].size(), 4 + 21 + 10) << stored[true].join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(stored[true], stored[false]);
    // Four claims; read ahead (six statements for the run), no claim reads its insurance
    // record (seven statements), certificates (three times a claim), high-cost records,
    // ceiling managements (four statements a certificate), programmes or care-insurance
    // certifications (the recipient's master, four) itself, nor its station's
    // organisation and master. The guard of each claim, its number drawn under the
    // numbering row's lock, claims no key and locks no row: it reads the claim's rows in
    // one statement at the save, and its visit days and lines in one at the commit; the month's lines, only read,
    // are read without noting their version for a save. A new claim's save deletes
    // nothing: its guard found none of its rows. Read ahead, the claims take their
    // visit-status records (five statements a claim) from the run, which reads them once,
    // a statement a kind, and their instruction documents and plans (a statement a claim
    // each), which the run reads once each. The calculation items of unplanned lines are
    // read only where such lines were read.
    // A claim of the whole month takes the stored month's lines and their items from the
    // run too, which reads them once for its recipients (the two claims of the first
    // recipient, each of part of the month, read their own).
    EXPECT_EQ(statements[false], 258);
    EXPECT_EQ(statements[true], 145);
}

// Every member a line of the stored month is priced and summed from, as text.
QString monthLineText(const TZKGekkanTime& ALine)
{
    const TZXOpenKey& key = *ALine.ZXOpenKey();
    return QStringLiteral("%1|%2|%3|%4,%5,%6|%7|%8|%9")
        .arg(key.ZXRiyosyaID()->RiyosyaID(), key.ZXRiyosyaID()->RiyosyaName(), ALine.RiyosyaID()->RiyosyaID())
        .arg(QString::number(key.ZXMonthDate()->Date()), QString::number(key.ZXDateRange()->FrDate()->Date()))
        .arg(key.ZXKikanID()->KikanID())
        .arg(key.ZXKikanID()->SigenCD())
        .arg(key.ZXKikanID()->JigyosyoCD())
        .arg(ALine.KaigoNaiyoKbn()->Text() + QLatin1Char('/') + ALine.KaigoNaiyoKbnJ()->Text(),
             ALine.ServiceStatus()->Text() + QLatin1Char('/') + ALine.HokenKbn()->Text() + ALine.JisiHokenKbn()->Text())
        .arg(QString::number(ALine.ZXTimePattern()->PatternKbn) + QLatin1Char(' ') +
                 QString::number(ALine.ZXTimePattern()->BaseDate()->Date()) + QLatin1Char(' ') +
                 QString::number(ALine.ZXTimePatternJ()->BaseDate()->Date()) + QLatin1Char(' ') +
                 ALine.ZXTimeRange()->FrTime()->Text() + QLatin1Char('-') + ALine.ZXTimeRange()->ToTime()->Text() +
                 QLatin1Char(' ') + ALine.ZXTimeRangeJ()->FrTime()->Text() + QLatin1Char('-') +
                 ALine.ZXTimeRangeJ()->ToTime()->Text() + QLatin1Char(' ') + ALine.StartTimeEdaNO()->Text() +
                 QLatin1Char(' ') + ALine.KihonSanteiKbn()->Text(),
             ALine.SanteiKomokuSelList()->CommaText() + QLatin1Char('/') + ALine.SanteiKomokuSelListJ()->CommaText());
}

TEST_P(ClaimPricedMonthTest, ARunTakesTheStoredMonthOfEachRecipientAsItsOwnReadGivesIt)
{
    constexpr int kMonth = 202405;
    const rtl::TDateTime first = dayOf(kMonth, 1);
    const rtl::TDateTime last = rtl::lastDayOfMonth(first);
    // Planned and unplanned lines with items for the first, none for the second, unplanned
    // lines only for the third and planned lines only for the fourth; the fifth's lines lie
    // in the month before and after.
    const QString both = QStringLiteral("0000061********");
    const QString none = QStringLiteral("0000062********");
    const QString unplanned = QStringLiteral("0000063********");
    const QString planned = QStringLiteral("0000064********");
    const QString outside = QStringLiteral("0000065********");
    const QStringList recipients{both, none, unplanned, planned, outside};
    int event = 70;
    for (const QString& recipient : recipients) {
        addRecipient(recipient, QStringLiteral("高橋"), recipient.left(7), QStringLiteral("ﾀｶﾊｼ"), QStringLiteral("ｼﾞﾛｳ"));
        storeInsurance(++event, ymd(2011, 1, 1), 0, 1234567, "1", "1", 3, recipient);
    }
    const StationVisit bothVisits[] = {
        {dayOf(kMonth, 1), kOrdinaryVisit, 900, 1000, {}, "2"},
        {dayOf(kMonth, 6), kOrdinaryVisit, 900, 1000, {}, "2"},
        {dayOf(kMonth, 6), kOrdinaryVisit, 1400, 1500, {kSecondVisitItem}, "2", true},
        {dayOf(kMonth, 9), kSameBuildingVisit, 1000, 1100, {}, "2"},
        {dayOf(kMonth, 13), kOrdinaryVisit, 2200, 2300, {kEmergencyItem}, ""},
        {dayOf(kMonth, 20), kOrdinaryVisit, 900, 1000, {}, "3"},
        {last, kOrdinaryVisit, 900, 1000, {}, "2"},
    };
    for (const StationVisit& visit : bothVisits)
        storeVisit(both, visit);
    storeVisit(unplanned, {dayOf(kMonth, 3), kOrdinaryVisit, 2100, 2200, {kEmergencyItem}, ""});
    storeVisit(unplanned, {dayOf(kMonth, 17), kOrdinaryVisit, 1000, 1100, {}, ""});
    storeVisit(planned, {dayOf(kMonth, 8), kOrdinaryVisit, 900, 1000, {}, "2"});
    storeVisit(planned, {dayOf(kMonth, 8), kOrdinaryVisit, 1300, 1400, {kSecondVisitItem}, "2", true});
    storeVisit(outside, {first - 1, kOrdinaryVisit, 900, 1000, {}, "2"});
    storeVisit(outside, {last + 1, kOrdinaryVisit, 900, 1000, {}, ""});

    // The lines of each recipient's month: read by the view itself, and taken from the
    // run's read; a second claim of a recipient finds nothing handed over and reads its own.
    const auto monthView = [&](TZLKangoGekkanViewR& AView, const QString& ARecipient) {
        AView.SetReadOnly(true);
        AView.SetCalcUnit(unit.get());
        AView.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        AView.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(2);
        AView.ZXOpenKey()->ZXRiyosyaID()->SetText(ARecipient);
        AView.ZXOpenKey()->ZXMonthDate()->SetDate(first);
        AView.CKikanMode = 2;
        AView.ZXOpenKey()->ZXDateRange()->FrDate()->SetDate(first);
        AView.ZXOpenKey()->ZXDateRange()->ToDate()->SetDate(last);
        AView.CHokenKyufuKbn()->SetText(QStringLiteral("8"));
    };
    const auto linesOf = [](const TZLKangoGekkanViewR& AView) {
        QStringList text;
        for (int index = 0; index < AView.GekkanTimeList()->Count(); ++index)
            text << monthLineText(*AView.Entry(index));
        return text;
    };
    {
        TClaimStationRecords station;
        ASSERT_TRUE(station.ReadAhead(1, 2, recipients, first));
        std::map<QString, int> counts;
        for (const QString& recipient : recipients) {
            SCOPED_TRACE(recipient.toStdString());
            TZLKangoGekkanViewR own;
            monthView(own, recipient);
            ASSERT_TRUE(own.LoadFromDB());
            TZLKangoGekkanViewR taken;
            monthView(taken, recipient);
            ASSERT_EQ(station.TakeMonth(taken), TClaimStationRecords::TLookup::Found);
            EXPECT_EQ(linesOf(taken), linesOf(own));
            counts[recipient] = own.GekkanTimeList()->Count();
            TZLKangoGekkanViewR again;
            monthView(again, recipient);
            EXPECT_EQ(station.TakeMonth(again), TClaimStationRecords::TLookup::None);
            EXPECT_EQ(again.GekkanTimeList()->Count(), 0);
        }
        EXPECT_EQ(counts, (std::map<QString, int>{{both, 7}, {none, 0}, {unplanned, 2}, {planned, 2}, {outside, 0}}));
    }
    // Not read ahead: a part of the month, another month or recipient, a filtered view.
    {
        TClaimStationRecords station;
        ASSERT_TRUE(station.ReadAhead(1, 2, recipients, first));
        const auto untouched = [&](const std::function<void(TZLKangoGekkanViewR&)>& AChange) {
            TZLKangoGekkanViewR view;
            monthView(view, both);
            AChange(view);
            const qint64 before = host.database().executedStatements();
            EXPECT_EQ(station.TakeMonth(view), TClaimStationRecords::TLookup::None);
            EXPECT_EQ(view.GekkanTimeList()->Count(), 0);
            EXPECT_EQ(host.database().executedStatements(), before);
        };
        untouched([&](TZLKangoGekkanViewR& AView) { AView.ZXOpenKey()->ZXDateRange()->ToDate()->SetDate(last - 1); });
        untouched([&](TZLKangoGekkanViewR& AView) { AView.ZXOpenKey()->ZXDateRange()->FrDate()->SetDate(first - 1); });
        untouched([&](TZLKangoGekkanViewR& AView) { AView.ZXOpenKey()->ZXRiyosyaID()->SetText(kPatient); });
        untouched([&](TZLKangoGekkanViewR& AView) { AView.CKikanMode = 1; });
        untouched([&](TZLKangoGekkanViewR& AView) { AView.SetReadOnly(false); });
        untouched([&](TZLKangoGekkanViewR& AView) { AView.CKikanCD()->SetNumber(kPricedStation); });
        untouched([&](TZLKangoGekkanViewR& AView) { AView.CSigenCD()->SetNumber(4910); });
    }

    // The claims of the run store every column of every row as the claims reading their own
    // month store them, and the run reads the month once, a statement a table.
    std::map<bool, QStringList> stored;
    std::map<bool, qint64> statements;
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "read ahead" : "each claim its own");
        for (const QString& table : {kBasicTable, kDayTable, kLineTable})
            host.run(QStringLiteral("delete from ") + table);
        TClaimStationRecords station;
        ASSERT_TRUE(station.ReadAhead(1, 2, recipients, first));
        if (!ahead) {
            // The month taken away from the run: each claim reads its own.
            for (const QString& recipient : recipients) {
                TZLKangoGekkanViewR view;
                monthView(view, recipient);
                ASSERT_EQ(station.TakeMonth(view), TClaimStationRecords::TLookup::Found);
            }
        }
        const qint64 before = host.database().executedStatements();
        for (const QString& recipient : recipients) {
            TZLRyoyohiSeikyuKanri claim;
            keyOf(claim, kMonth + 1, kOffice, recipient, kMonth);
            claim.SetCalcUnit(unit.get());
            claim.SetStationRecords(&station);
            ASSERT_TRUE(inTransaction([&] {
                return claim.ImportSeikyu(event - 4 + int(recipients.indexOf(recipient)), ymd(2011, 1, 1), first, last);
            })) << claim.ImportError().toStdString();
        }
        statements[ahead] = host.database().executedStatements() - before;
        stored[ahead] = claimRows();
    }
    EXPECT_EQ(stored[true].size(), stored[false].size());
    EXPECT_EQ(stored[true], stored[false]);
    // Read alone, each claim reads its plan lines and unplanned lines, and the items of
    // each kind of line it has: 4 + 2 + 3 + 3 + 2 statements; read ahead, the run reads
    // the four tables once (and the month's unit prices once more, not held for this run).
    // With no read between them, the held inserts of the five claims go out in one
    // statement fewer.
    EXPECT_EQ(statements[false], 75);
    EXPECT_EQ(statements[true], 64);
}

INSTANTIATE_TEST_SUITE_P(Engines, ClaimPricedMonthTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
