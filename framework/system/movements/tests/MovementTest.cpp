// Movements of a recipient: each kind saved, reloaded and deleted with its details;
// sequences of movements (use start, hospital stay, stay-out, use end, deletions in
// between) checked against the usage, hospital-stay and stay-out histories and the
// "away on this day" answer; the closing of the previous movement's detail rows; every
// save and delete atomic; on both engines.

#include "framework/core/ZXOpenKey.h"
#include "framework/host/tests/TestHost.h"
#include "framework/system/movements/ZBCareKirokuBunrui.h"
#include "framework/system/movements/ZBIdoHistories.h"
#include "framework/system/movements/ZBIdoInfo.h"
#include "framework/system/movements/ZBIdoInfoView.h"

#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"
#include "platform/testing/QtPrinters.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

constexpr int kGroup = 1;
constexpr int kProject = 2;
constexpr int kTask = 3;
constexpr int kUser = 101;
constexpr int kFacility = 501;
constexpr int kCareAgency = 601;
constexpr int kOtherFacility = 502;
const QString kRecipient = QStringLiteral("0000000042");

TDateTime day(int month, int dayOfMonth)
{
    return rtl::encodeDate(2026, month, dayOfMonth);
}

// The running program as the movements see it: every right granted, no log, the
// caller numbers the events.
class TestProgram : public TZXEventRecHost {
public:
    int UserID() const override { return kUser; }
    int UnyoGroupID() const override { return kGroup; }
    int UnyoProjectID() const override { return kProject; }
    int UnyoGyomuID() const override { return kTask; }
    bool CheckAccessRight(int) override { return true; }
    TZXSecurityCtrl* SecurityCtrl() override { return nullptr; }
    TZXSystemCtrl* SystemCtrl() override { return nullptr; }
    TZXUnyoTypeCtrl* UnyoTypeCtrl() override { return nullptr; }
    TZXUnyoGroupCtrl* UnyoGroupCtrl() override { return nullptr; }
};

class MovementTestBase {
protected:
    bool open(db::EngineKind engine)
    {
        host = std::make_unique<testhost::TestHost>(engine);
        if (!host->available())
            return false;
        host->loadSchema(QStringLiteral("BASIC"));
        host->loadSchema(QStringLiteral("GROUPWARE"));
        host->run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ, 性別)"
                                 " values ('0000000042', '佐藤', '花子', 'サトウ', 'ハナコ', '2')"));
        host->run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用種別ID) values (1, 2, 90)"));
        host->run(QStringLiteral("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名) values (1, 2, 3, '異動')"));
        host->run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (77, '山田 ', '太郎')"));
        return true;
    }

    // A new movement of the recipient, numbered after every earlier one of the test.
    std::unique_ptr<TZBIdoInfo> movement(int kind, TDateTime date)
    {
        auto record = std::make_unique<TZBIdoInfo>();
        record->SetHost(&program);
        TZXOpenKey& key = *record->ZXOpenKey();
        key.ZXUnyoGroupID()->SetNumber(kGroup);
        key.ZXUnyoProjectID()->SetNumber(kProject);
        key.ZXUnyoGyomuID()->SetNumber(kTask);
        key.ZXUnyoTypeID()->SetNumber(90);
        key.ZXSubjectID()->SetNumber(skRecipient);
        key.ZXTimeSpanID()->SetNumber(tsDate);
        key.ZXRiyosyaID()->SetText(kRecipient);
        key.ZXUserID()->SetNumber(kUser);
        key.ZXDate()->SetDate(date);
        key.ZXEventDate()->SetDate(day(12, 1));
        key.ZXEventID()->SetNumber(++lastEventID);
        record->GyomuKbnID()->SetNumber(kind);
        record->IdoDate()->SetDate(date);
        return record;
    }

    // The stored movement under the key of the given one; none when the load failed.
    std::unique_ptr<TZBIdoInfo> reload(const TZBIdoInfo& stored)
    {
        auto record = std::make_unique<TZBIdoInfo>();
        record->SetHost(&program);
        record->OpenKeyAssign(stored.ZXOpenKey());
        if (!record->LoadFromDB())
            return nullptr;
        return record;
    }

    // Runs the work in a transaction of its own, as a screen does.
    bool inTransaction(const std::function<bool()>& work)
    {
        host->database().startTransaction();
        const bool done = work();
        if (done)
            host->database().commit();
        else
            host->database().rollback();
        return done;
    }

    bool save(TZBIdoInfo& record) { return inTransaction([&] { return record.SaveToDB(); }); }

    // Deletes the stored movement as a screen does: loaded by its key, with the
    // previous movement of the kinds when given.
    bool remove(const TZBIdoInfo& stored, const QString& previousKinds = QString())
    {
        // A screen that cannot load what it deletes, or its previous movement, stops.
        auto record = reload(stored);
        if (record == nullptr ||
            (!previousKinds.isEmpty() && !record->LoadPrevEventRec(TZXDataClass::Of<TZBIdoInfo>(), previousKinds)))
            return false;
        return inTransaction([&] { return record->DeleteDB(); });
    }

    // Rows of a select, columns joined by "|", rows by ";".
    QString rows(const QString& sql)
    {
        db::Query query(host->database());
        query.setSql(sql);
        query.open();
        QStringList lines;
        for (; !query.eof(); query.next()) {
            QStringList columns;
            for (int index = 0; index < query.fieldCount(); ++index)
                columns << query.field(index).asText();
            lines << columns.join(QLatin1Char('|'));
        }
        return lines.join(QLatin1Char(';'));
    }

    QString usageHistory()
    {
        return rows(QStringLiteral("select サービス機関ＣＤ, to_char(開始年月日, 'MMDD'), to_char(終了年月日, 'MMDD'),"
                                   " 利用区分ID from BASIC.利用履歴 order by 開始年月日"));
    }
    QString hospitalHistory()
    {
        return rows(QStringLiteral("select SEQNO, to_char(入院日, 'MMDD'), to_char(退院日, 'MMDD')"
                                   " from BASIC.R利用者入退院履歴 order by SEQNO"));
    }
    QString stayOutHistory()
    {
        return rows(QStringLiteral("select サービス機関ＣＤ, SEQNO, to_char(外泊外出日, 'MMDD'), to_char(帰所日, 'MMDD')"
                                   " from BASIC.R利用者外泊外出履歴 order by サービス機関ＣＤ, SEQNO"));
    }
    int count(const QString& table, const TZBIdoInfo& record)
    {
        return rows(QStringLiteral("select count(*) from %1 where 運用ID = %2 and イベントID = %3")
                        .arg(table)
                        .arg(kGroup)
                        .arg(record.GetEventID()->Number()))
            .toInt();
    }

    std::unique_ptr<testhost::TestHost> host;
    TestProgram program;
    int lastEventID = 0;
};

// ---------------------------------------------------------------- sequences

// One step of a sequence: a movement saved, or an earlier step's movement deleted.
struct Step {
    int kind = 0;            // 0: delete the movement of step `target`
    int month = 0, date = 0; // the movement date
    int target = -1;         // the step whose stay or use start the movement continues
    int organisation = kFacility;
};

struct SequenceCase {
    const char* name;
    std::vector<Step> steps;
    QString usage;
    QString hospital;
    QString stayOut;
    std::vector<std::pair<TDateTime, bool>> away;
};

const Step useStart{ikUseStart, 4, 1};
const Step admit{ikHospitalAdmission, 4, 10};
const Step discharge{ikHospitalDischarge, 4, 15, 1};
const Step leave{ikStayOutLeave, 5, 1};
const Step comeBack{ikStayOutReturn, 5, 3, 3};
const Step useEnd{ikUseEnd, 5, 31, 0};
Step deleteStep(int target)
{
    return Step{0, 0, 0, target};
}

const QString fullUsage = QStringLiteral("501|0401|0531|");

const SequenceCase sequenceCases[] = {
    {"FullStay",
     {useStart, admit, discharge, leave, comeBack, useEnd},
     fullUsage,
     QStringLiteral("1|0410|0415"),
     QStringLiteral("501|1|0501|0503"),
     {{day(4, 10), false}, {day(4, 11), true}, {day(4, 14), true}, {day(4, 15), false}, {day(4, 20), false},
      {day(5, 1), false}, {day(5, 2), true}, {day(5, 3), false}}},
    {"StillInHospital",
     {useStart, admit},
     QStringLiteral("501|0401||"),
     QStringLiteral("1|0410|"),
     QString(),
     {{day(4, 10), false}, {day(4, 11), true}, {day(6, 30), true}}},
    {"UseEndDeleted",
     {useStart, admit, discharge, leave, comeBack, useEnd, deleteStep(5)},
     QStringLiteral("501|0401||"),
     QStringLiteral("1|0410|0415"),
     QStringLiteral("501|1|0501|0503"),
     {{day(4, 11), true}, {day(6, 1), false}}},
    {"DischargeDeleted",
     {useStart, admit, discharge, leave, comeBack, useEnd, deleteStep(2)},
     fullUsage,
     QStringLiteral("1|0410|"),
     QStringLiteral("501|1|0501|0503"),
     {{day(4, 20), true}, {day(5, 10), true}}},
    {"ReturnDeleted",
     {useStart, admit, discharge, leave, comeBack, useEnd, deleteStep(4)},
     fullUsage,
     QStringLiteral("1|0410|0415"),
     QStringLiteral("501|1|0501|"),
     {{day(5, 2), true}, {day(5, 20), true}, {day(4, 20), false}}},
    {"LeaveAndReturnDeleted",
     {useStart, admit, discharge, leave, comeBack, deleteStep(4), deleteStep(3)},
     QStringLiteral("501|0401||"),
     QStringLiteral("1|0410|0415"),
     QString(),
     {{day(5, 2), false}}},
    {"AdmissionDeleted",
     {useStart, admit, deleteStep(1)},
     QStringLiteral("501|0401||"),
     QString(),
     QString(),
     {{day(4, 11), false}}},
    {"UseStartDeleted",
     {useStart, deleteStep(0)},
     QString(),
     QString(),
     QString(),
     {}},
    {"SameDayHospitalStay",
     {useStart, {ikHospitalAdmission, 4, 10}, {ikHospitalDischarge, 4, 10, 1}, {ikStayOutLeave, 4, 20},
      {ikStayOutReturn, 4, 21, 3}},
     QStringLiteral("501|0401||"),
     QStringLiteral("1|0410|0410"),
     QStringLiteral("501|1|0420|0421"),
     {{day(4, 10), false}, {day(4, 20), false}, {day(4, 21), false}}},
    {"SecondStaysNumberedOn",
     {useStart, admit, discharge, {ikHospitalAdmission, 4, 20}, leave, {ikStayOutReturn, 5, 3, 4}, {ikStayOutLeave, 5, 5, -1, kOtherFacility}},
     QStringLiteral("501|0401||"),
     QStringLiteral("1|0410|0415;2|0420|"),
     QStringLiteral("501|1|0501|0503;502|1|0505|"),
     {{day(4, 16), false}, {day(4, 21), true}, {day(5, 6), true}}},
};

class MovementSequence : public MovementTestBase,
                         public ::testing::TestWithParam<std::tuple<db::EngineKind, SequenceCase>> {
protected:
    void SetUp() override
    {
        if (!open(std::get<0>(GetParam())))
            GTEST_SKIP() << host->unavailableReason().toStdString();
    }

    // Saves the step's movement, continuing the stay or use of its target step.
    bool apply(const Step& step, std::vector<std::unique_ptr<TZBIdoInfo>>& saved)
    {
        if (step.kind == 0) {
            const int kind = saved.at(step.target)->Kind();
            return remove(*saved.at(step.target), kind == ikUseEnd ? QStringLiteral("1, 9") : QString());
        }
        auto record = movement(step.kind, day(step.month, step.date));
        const TZBIdoInfo* target = step.target >= 0 ? saved.at(step.target).get() : nullptr;
        switch (step.kind) {
        case ikUseStart:
            record->StServiceKikanID()->SetNumber(step.organisation);
            record->StKyosituID()->SetNumber(11);
            break;
        case ikUseEnd:
            record->ParentEventDate()->Assign(target->GetEventDate());
            record->ParentEventID()->Assign(target->GetEventID());
            record->LoadPrevEventRec(TZXDataClass::Of<TZBIdoInfo>(), QStringLiteral("1, 9"));
            break;
        case ikHospitalDischarge:
            record->NyuTaiinSeqNo()->Assign(target->NyuTaiinSeqNo());
            break;
        case ikStayOutLeave:
            record->GaihakuFrServiceKikanID()->SetNumber(step.organisation);
            break;
        case ikStayOutReturn:
            record->GaihakuToServiceKikanID()->Assign(target->GaihakuFrServiceKikanID());
            record->GaihakuServiceKikanID()->Assign(target->GaihakuServiceKikanID());
            record->GaihakuSeqNo()->Assign(target->GaihakuSeqNo());
            break;
        default:
            break;
        }
        const bool done = save(*record);
        saved.push_back(std::move(record));
        return done;
    }
};

TEST_P(MovementSequence, KeepsTheHistoriesInStep)
{
    const SequenceCase& sequence = std::get<1>(GetParam());
    std::vector<std::unique_ptr<TZBIdoInfo>> saved;
    for (std::size_t index = 0; index < sequence.steps.size(); ++index)
        ASSERT_TRUE(apply(sequence.steps[index], saved)) << "step " << index;
    EXPECT_EQ(usageHistory(), sequence.usage);
    EXPECT_EQ(hospitalHistory(), sequence.hospital);
    EXPECT_EQ(stayOutHistory(), sequence.stayOut);
    for (const auto& [date, away] : sequence.away) {
        const std::optional<bool> answer = ZBIsAwayOnDay(kRecipient, date);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, away) << "day " << QDate(rtl::dateTimeEpoch()).addDays(qint64(date)).toString().toStdString();
    }
    // Another recipient is never away.
    EXPECT_EQ(ZBIsAwayOnDay(QStringLiteral("0000000099"), day(4, 11)), std::optional<bool>(false));
}

INSTANTIATE_TEST_SUITE_P(Engines, MovementSequence,
                         ::testing::Combine(db::testing::testEngines(), ::testing::ValuesIn(sequenceCases)),
                         [](const auto& info) {
                             return db::testing::engineName(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param).name;
                         });


// ---------------------------------------------------------------- single movements

class MovementTest : public MovementTestBase, public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        if (!open(GetParam()))
            GTEST_SKIP() << host->unavailableReason().toStdString();
    }

    // A use start on 1 April at the facility: room 11 from 09:30, care manager 77,
    // billing item K1, weekly validity (operation type 90).
    std::unique_ptr<TZBIdoInfo> saveUseStart(TDateTime date = day(4, 1))
    {
        auto start = movement(ikUseStart, date);
        start->StServiceKikanID()->SetNumber(kFacility);
        start->StKyosituID()->SetNumber(11);
        start->StNyusituJikan()->SetTime(QStringLiteral("0930"));
        start->SyukanServiceKikanID()->SetNumber(kFacility);
        start->SeikyuServiceKikanID()->SetNumber(kFacility);
        start->CareManage()->CaremanID()->SetNumber(77);
        TZBSeikyuJyohoValue& value = *start->SeikyuJyoho()->AddValue();
        value.ItemID()->SetText(QStringLiteral("K1"));
        value.ValueText()->SetText(QStringLiteral("あり"));
        start->SeikyuJyoho()->AddValue()->ItemID()->SetText(QStringLiteral("EMPTY"));
        EXPECT_TRUE(save(*start));
        return start;
    }

    QString column(const QString& sql) { return rows(sql); }
};

// Each kind: what it is given, and what its reload shows of it.
struct KindCase {
    int kind;
    const char* name;
    // The kinds the caller's previous-movement lookup admits before the save.
    const char* previousKinds;
    std::function<void(TZBIdoInfo&)> fill;
    std::function<QString(const TZBIdoInfo&)> details;
    QString expected;
};

QString dateText(const TZXDate* date)
{
    return date->IsNull() ? QString() : QDate(rtl::dateTimeEpoch()).addDays(qint64(date->Date())).toString(QStringLiteral("MMdd"));
}

void addDays(TZBIdoInfo& record)
{
    TZBIdoRiyobiRireki& days = *record.IdoRiyobiRireki();
    days.ServiceKikanID()->SetNumber(kFacility);
    for (const int date : {12, 3, 7}) {
        TZBIdoRiyobi& entry = *days.AddRiyobi();
        entry.Riyobi()->SetDate(day(5, date));
        entry.SyukketuKbn()->SetNumber(1);
        entry.ZXTimeRange()->FrTime()->SetTime(QStringLiteral("1000"));
        entry.SanteiKomokuSelList()->Add(QString::number(date * 100));
    }
    days.Riyobi(0)->KaigoNaiyoKbn()->SetText(QStringLiteral("21"));
}

// Weekly entries: every Tuesday 09:30 to 12:00 at resource 31 of kind 21 with two
// items, every 3 days from 1 May without kind or times, and on several weekdays (a
// pattern kind stored without its ID).
void addWeeklyEntries(TZBIdoInfo& record)
{
    TZBIdoSyukan& weekly = *record.AddIdoSyukan();
    weekly.ZXTimePattern()->PatternKbn = 4;
    weekly.ZXTimePattern()->WeekDay = 1;
    weekly.ZXTimeRange()->FrTime()->SetTime(QStringLiteral("930"));
    weekly.ZXTimeRange()->ToTime()->SetTime(QStringLiteral("1200"));
    weekly.SyakaiSigenID()->SetNumber(31);
    weekly.KaigoNaiyoKbn()->SetText(QStringLiteral("21"));
    weekly.HokenKyufuKbn()->SetText(QStringLiteral("1"));
    weekly.StartTimeEdaNO()->SetNumber(1);
    weekly.Kingaku()->SetNumber(500);
    weekly.SanteiKomokuSelList()->Add(QStringLiteral("101"));
    weekly.SanteiKomokuSelList()->Add(QStringLiteral("102"));
    TZBIdoSyukan& everyThreeDays = *record.AddIdoSyukan();
    everyThreeDays.ZXTimePattern()->PatternKbn = 8;
    everyThreeDays.ZXTimePattern()->Interval = 3;
    everyThreeDays.ZXTimePattern()->StartDate = day(5, 1);
    everyThreeDays.SyakaiSigenID()->SetNumber(32);
    TZBIdoSyukan& several = *record.AddIdoSyukan();
    several.ZXTimePattern()->PatternKbn = 5;
    several.ZXTimePattern()->WeekDay = 4;
    several.SyakaiSigenID()->SetNumber(33);
    several.ZXTimeRange()->FrTime()->SetTime(QStringLiteral("1400"));
}

QString weeklyText(const TZBIdoInfo& record)
{
    QStringList parts;
    for (int index = 0; index < record.IdoSyukanList()->Count(); ++index) {
        const auto& entry = *static_cast<const TZBIdoSyukan*>(record.IdoSyukanList()->Items(index));
        const TZXTimePattern& pattern = *entry.ZXTimePattern();
        parts << QStringLiteral("%1/%2 p%3 w%4 i%5 %6 %7-%8 [%9]")
                     .arg(entry.SyakaiSigenID()->Number())
                     .arg(entry.KaigoNaiyoKbn()->Text())
                     .arg(pattern.PatternKbn)
                     .arg(pattern.WeekDay)
                     .arg(pattern.Interval)
                     .arg(pattern.StartDate == 0 ? QString() : QDate(rtl::dateTimeEpoch()).addDays(qint64(pattern.StartDate)).toString(QStringLiteral("MMdd")),
                          entry.ZXTimeRange()->FrTime()->Time(), entry.ZXTimeRange()->ToTime()->Time(),
                          entry.SanteiKomokuSelList()->CommaText());
    }
    return parts.join(QStringLiteral("; "));
}

QString daysText(const TZBIdoInfo& record)
{
    const TZBIdoRiyobiRireki& days = *record.IdoRiyobiRireki();
    QStringList parts{dateText(days.TekiyoDate()->FrDate()) + QLatin1Char('-') + dateText(days.TekiyoDate()->ToDate())};
    for (int index = 0; index < days.IdoRiyobiList()->Count(); ++index) {
        const TZBIdoRiyobi& entry = *days.Riyobi(index);
        parts << QStringLiteral("%1:%2:%3:%4:%5")
                     .arg(entry.RiyobiID()->Number())
                     .arg(dateText(entry.Riyobi()), entry.KaigoNaiyoKbn()->Text(), entry.ZXTimeRange()->FrTime()->Time(),
                          entry.SanteiKomokuSelList()->CommaText());
    }
    return parts.join(QLatin1Char(' '));
}

const QString kDaysExpected = QStringLiteral("0503-0512 1:0503:10:1000:300 2:0507:10:1000:700 3:0512:21:1000:1200");

QString roomText(const TZBIdoInfo& record)
{
    const TZBIdoKyositu& room = *record.IdoKyositu();
    return QStringLiteral("room %1 %2-%3 %4 %5")
        .arg(room.KyosituID()->IsNull() ? QString() : QString::number(room.KyosituID()->Number()),
             dateText(room.StDate()), dateText(room.EdDate()), room.StTime()->Time(),
             room.ServiceKikanID()->IsNull() ? QString() : QString::number(room.ServiceKikanID()->Number()));
}

QString careManagerText(const TZBIdoInfo& record)
{
    const TZBCaremanage& manager = *record.CareManage();
    return QStringLiteral("cm %1 %2 %3-%4 %5")
        .arg(manager.CaremanID()->IsNull() ? QString() : QString::number(manager.CaremanID()->Number()),
             manager.CaremanID()->SyokuinName(), dateText(manager.TekiyoDate()->FrDate()),
             dateText(manager.TekiyoDate()->ToDate()), manager.ItakuSaki_Umu()->Value() ? QStringLiteral("consigned") : QString());
}

QString basicChangesText(const TZBIdoInfo& record)
{
    QString text;
    const TZBIdoBasicSvcChange& changes = *record.IdoBasicSvcChange();
    for (int index = 0; index < changes.IdoBasicSvcChangeInfoList()->Count(); ++index) {
        const TZBIdoBasicSvcChangeInfo& info = *changes.Info(index);
        text += QStringLiteral(" %1@%2:%3:%4")
                    .arg(info.SEQNo()->Number())
                    .arg(dateText(info.RiyoDate()), info.KaigoNaiyoKbn()->Text(), info.SanteiKomokuSelList()->CommaText());
    }
    return text;
}

QString billingText(const TZBIdoInfo& record)
{
    QStringList parts;
    for (int index = 0; index < record.SeikyuJyoho()->SeikyuJyohoValueList()->Count(); ++index) {
        const TZBSeikyuJyohoValue& value = *record.SeikyuJyoho()->Value(index);
        parts << value.ItemID()->Text() + QLatin1Char('=') + value.ValueText()->Text() +
                     (value.ValueNum()->IsNull() ? QString() : QString::number(value.ValueNum()->Number())) +
                     QLatin1Char(' ') + dateText(value.TekiyoKikan()->FrDate());
    }
    return parts.join(QLatin1Char(','));
}

const KindCase kindCases[] = {
    {ikUseStart, "UseStart", "",
     [](TZBIdoInfo& r) {
         r.StServiceKikanID()->SetNumber(kOtherFacility);
         r.StKyosituID()->SetNumber(21);
         r.StNyusituJikan()->SetTime(QStringLiteral("1400"));
         r.SyukanServiceKikanID()->SetNumber(kOtherFacility);
         r.SeikyuServiceKikanID()->SetNumber(kOtherFacility);
         r.CareManage()->CaremanID()->SetNumber(77);
         r.CareManage()->ItakuSaki_Umu()->SetValue(true);
         r.SogeiKasanKbnFr()->SetValue(true);
         TZBSeikyuJyohoValue& value = *r.SeikyuJyoho()->AddValue();
         value.ItemID()->SetText(QStringLiteral("K2"));
         value.ValueNum()->SetNumber(3);
         TZBIdoBasicSvcChangeInfo& later = *r.IdoBasicSvcChange()->AddInfo();
         later.RiyoDate()->SetDate(day(5, 9));
         later.KaigoNaiyoKbn()->SetText(QStringLiteral("x"));
         later.SanteiKomokuSelList()->Add(QStringLiteral("7"));
         later.SanteiKomokuSelList()->Add(QStringLiteral("8"));
         r.IdoBasicSvcChange()->AddInfo()->RiyoDate()->SetDate(day(5, 2));
     },
     [](const TZBIdoInfo& r) {
         return roomText(r) + QLatin1Char(' ') + careManagerText(r) + QLatin1Char(' ') + billingText(r) +
                QStringLiteral(" weekly ") + dateText(r.IdoSyukanRireki()->TekiyoDate()->FrDate()) +
                QStringLiteral(" usage ") + dateText(r.StEdDate()) + (r.SogeiKasanKbnFr()->Value() ? " transport" : "") +
                basicChangesText(r);
     },
     QStringLiteral("room 21 0501- 1400 502 cm 77 山田 太郎 0501- consigned K2=3 0501 weekly 0501 usage 0501 transport"
                    " 2@0502:: 1@0509:10:7,8")},
    {ikUseEnd, "UseEnd", "1, 9",
     [](TZBIdoInfo& r) {
         r.EdTaisituJikan()->SetTime(QStringLiteral("1000"));
         r.EndStatus()->SetNumber(4);
         addDays(r);
     },
     [](const TZBIdoInfo& r) { return daysText(r) + QStringLiteral(" usage ") + dateText(r.StEdDate()); },
     kDaysExpected + QStringLiteral(" usage 0401")},
    {ikHospitalAdmission, "HospitalAdmission", "",
     [](TZBIdoInfo& r) {
         r.NyuinTime()->SetTime(QStringLiteral("1130"));
         r.NyuinIryouKikanCD()->SetNumber(900);
         r.NyuinSanteiKbn()->SetText(QStringLiteral("2"));
         addDays(r);
     },
     [](const TZBIdoInfo& r) {
         return daysText(r) + QStringLiteral(" stay %1 %2 %3").arg(r.NyuTaiinSeqNo()->Number()).arg(r.NyuinTime()->Time()).arg(r.NyuinIryouKikanCD()->Number());
     },
     kDaysExpected + QStringLiteral(" stay 1 1130 900")},
    {ikHospitalDischarge, "HospitalDischarge", "",
     [](TZBIdoInfo& r) {
         r.TaiinTime()->SetTime(QStringLiteral("1500"));
         addDays(r);
     },
     [](const TZBIdoInfo& r) { return daysText(r) + QStringLiteral(" time ") + r.TaiinTime()->Time(); },
     kDaysExpected + QStringLiteral(" time 1500")},
    {ikStayOutLeave, "StayOutLeave", "",
     [](TZBIdoInfo& r) {
         r.GaihakuFrServiceKikanID()->SetNumber(kFacility);
         r.GaihakuFrGaihakuSaki()->SetText(QStringLiteral("長女宅"));
         addDays(r);
     },
     [](const TZBIdoInfo& r) {
         return daysText(r) + QStringLiteral(" stay-out %1/%2 %3").arg(r.GaihakuServiceKikanID()->Number()).arg(r.GaihakuSeqNo()->Number()).arg(r.GaihakuFrGaihakuSaki()->Text());
     },
     kDaysExpected + QStringLiteral(" stay-out 501/1 長女宅")},
    {ikStayOutReturn, "StayOutReturn", "",
     [](TZBIdoInfo& r) {
         r.GaihakuToServiceKikanID()->SetNumber(kFacility);
         r.GaihakuToTime()->SetTime(QStringLiteral("1700"));
         addDays(r);
     },
     [](const TZBIdoInfo& r) { return daysText(r) + QStringLiteral(" back ") + r.GaihakuToTime()->Time(); },
     kDaysExpected + QStringLiteral(" back 1700")},
    {7, "Outing", "",
     [](TZBIdoInfo& r) {
         r.GaisyutuFrTime()->SetTime(QStringLiteral("1300"));
         r.GaisyutuToTime()->SetTime(QStringLiteral("1500"));
         addDays(r);
     },
     [](const TZBIdoInfo& r) { return daysText(r) + QLatin1Char(' ') + r.GaisyutuFrTime()->Time() + QLatin1Char('-') + r.GaisyutuToTime()->Time(); },
     kDaysExpected + QStringLiteral(" 1300-1500")},
    {8, "Visit", "",
     [](TZBIdoInfo& r) {
         r.Menkaisya()->SetText(QStringLiteral("長男"));
         addDays(r);
     },
     [](const TZBIdoInfo& r) { return daysText(r) + QLatin1Char(' ') + r.Menkaisya()->Text(); },
     kDaysExpected + QStringLiteral(" 長男")},
    {ikRoomTransfer, "RoomTransfer", "1, 9",
     [](TZBIdoInfo& r) {
         r.TensituKyosituID()->SetNumber(12);
         r.TensituTime()->SetTime(QStringLiteral("1100"));
         r.TensituServiceKikanID()->SetNumber(kFacility);
         addDays(r);
     },
     [](const TZBIdoInfo& r) { return daysText(r) + QLatin1Char(' ') + roomText(r); },
     kDaysExpected + QStringLiteral(" room 12 0501- 1100 501")},
    {ikWeeklyChange, "WeeklyChange", "1, 10",
     [](TZBIdoInfo& r) {
         r.SyukanServiceKikanID()->SetNumber(kOtherFacility);
         addDays(r);
         addWeeklyEntries(r);
     },
     [](const TZBIdoInfo& r) {
         return weeklyText(r) + QLatin1Char(' ') + daysText(r) + QStringLiteral(" weekly %1 %2-%3").arg(r.IdoSyukanRireki()->ServiceKikanID()->Number())
                                  .arg(dateText(r.IdoSyukanRireki()->TekiyoDate()->FrDate()), dateText(r.IdoSyukanRireki()->TekiyoDate()->ToDate()));
     },
     QStringLiteral("31/21 p4 w1 i0  0930-1200 [101,102]; 32/10 p8 w0 i3 0501 0000-0000 []; 33/10 p0 w4 i0  1400-0000 [] ") +
         kDaysExpected + QStringLiteral(" weekly 502 0501-")},
    {11, "OtherKind", "",
     [](TZBIdoInfo& r) {
         r.StartJiyu()->SetText(QStringLiteral("その他"));
         addDays(r);
     },
     [](const TZBIdoInfo& r) { return daysText(r) + QLatin1Char(' ') + r.StartJiyu()->Text(); },
     kDaysExpected + QStringLiteral(" その他")},
    {ikCareManagerChange, "CareManagerChange", "1, 12",
     [](TZBIdoInfo& r) {
         r.CareManage()->CaremanID()->SetNumber(78);
         addDays(r);
     },
     [](const TZBIdoInfo& r) { return daysText(r) + QLatin1Char(' ') + careManagerText(r); },
     kDaysExpected + QStringLiteral(" cm 78  0501- ")},
    {ikTrialUse, "TrialUse", "",
     [](TZBIdoInfo& r) {
         r.TaikenRiyo()->ServiceKikanID()->SetNumber(kOtherFacility);
         r.TaikenRiyo()->KaigoNaiyoKbn()->SetText(QStringLiteral("22"));
         r.TaikenRiyo()->SanteiKomokuSelList()->Add(QStringLiteral("5"));
     },
     [](const TZBIdoInfo& r) {
         const TZBTaikenRiyo& trial = *r.TaikenRiyo();
         return QStringLiteral("trial %1 %2 %3-%4 day %5 %6 %7 kind %8 usage %9")
             .arg(trial.ServiceKikanID()->Number())
             .arg(trial.RiyobiID()->Number())
             .arg(dateText(trial.TekiyoDate()->FrDate()), dateText(trial.TekiyoDate()->ToDate()), dateText(trial.Riyobi()),
                  trial.KaigoNaiyoKbn()->Text(), trial.SanteiKomokuSelList()->CommaText())
             .arg(r.RiyoKbnID()->Number())
             .arg(dateText(r.StEdDate()));
     },
     QStringLiteral("trial 502 1 0501-0501 day 0501 22 5 kind 3 usage 0501")},
    {ikSuspensionStart, "SuspensionStart", "",
     [](TZBIdoInfo& r) { r.IdoIntervalCancel()->ServiceKikanID()->SetNumber(kFacility); },
     [](const TZBIdoInfo& r) {
         return QStringLiteral("suspended %1 %2-%3").arg(r.IdoIntervalCancel()->ServiceKikanID()->Number())
             .arg(dateText(r.IdoIntervalCancel()->TekiyoDate()->FrDate()), dateText(r.IdoIntervalCancel()->TekiyoDate()->ToDate()));
     },
     QStringLiteral("suspended 501 0501-")},
    {ikSuspensionEnd, "SuspensionEnd", "14",
     [](TZBIdoInfo& r) { r.EndJiyu()->SetText(QStringLiteral("再開")); },
     [](const TZBIdoInfo& r) { return r.EndJiyu()->Text() + QStringLiteral(" suspension row of its own: ") + (r.IdoIntervalCancel()->ServiceKikanID()->IsNull() ? "none" : "some"); },
     QStringLiteral("再開 suspension row of its own: none")},
    {ikBillingChange, "BillingChange", "1, 16",
     [](TZBIdoInfo& r) {
         r.SeikyuServiceKikanID()->SetNumber(kFacility);
         TZBSeikyuJyohoValue& value = *r.SeikyuJyoho()->AddValue();
         value.ItemID()->SetText(QStringLiteral("K1"));
         value.ValueText()->SetText(QStringLiteral("なし"));
     },
     [](const TZBIdoInfo& r) { return billingText(r); }, QStringLiteral("K1=なし 0501")},
};

class MovementKinds : public MovementTest {};

// What a kind needs before it: the use start, and the movement it closes or continues.
struct Prepared {
    std::vector<std::unique_ptr<TZBIdoInfo>> earlier;
};

TEST_P(MovementKinds, EachKindIsSavedReloadedAndDeletedWithItsDetails)
{
    std::vector<int> seen;
    for (const KindCase& kindCase : kindCases) {
        SCOPED_TRACE(kindCase.name);
        seen.push_back(kindCase.kind);
        // A fresh history for each kind.
        host->run(QStringLiteral("delete from BASIC.利用履歴"));
        std::vector<std::unique_ptr<TZBIdoInfo>> earlier;
        if (kindCase.kind != ikUseStart)
            earlier.push_back(saveUseStart());
        auto prepare = [&](int kind) {
            auto first = movement(kind, day(4, 20));
            if (kind == ikStayOutLeave)
                first->GaihakuFrServiceKikanID()->SetNumber(kFacility);
            if (kind == ikSuspensionStart)
                first->IdoIntervalCancel()->ServiceKikanID()->SetNumber(kFacility);
            ASSERT_TRUE(save(*first));
            earlier.push_back(std::move(first));
        };
        if (kindCase.kind == ikHospitalDischarge)
            prepare(ikHospitalAdmission);
        if (kindCase.kind == ikStayOutReturn)
            prepare(ikStayOutLeave);
        if (kindCase.kind == ikSuspensionEnd)
            prepare(ikSuspensionStart);
        const int eventID = lastEventID + 1;

        // The movement as the screen fills it; every attempt of the save starts from it
        // again, with the previous movement looked up once.
        auto build = [&] {
            auto record = movement(kindCase.kind, day(5, 1));
            record->GetEventID()->SetNumber(eventID);
            record->Biko()->SetText(QStringLiteral("備考") + QString::fromLatin1(kindCase.name));
            if (kindCase.kind == ikUseEnd) {
                record->ParentEventDate()->Assign(earlier.front()->GetEventDate());
                record->ParentEventID()->Assign(earlier.front()->GetEventID());
            }
            if (kindCase.kind == ikHospitalDischarge)
                record->NyuTaiinSeqNo()->Assign(earlier.back()->NyuTaiinSeqNo());
            if (kindCase.kind == ikStayOutReturn) {
                record->GaihakuServiceKikanID()->Assign(earlier.back()->GaihakuServiceKikanID());
                record->GaihakuSeqNo()->Assign(earlier.back()->GaihakuSeqNo());
            }
            kindCase.fill(*record);
            return record;
        };
        const auto filled = build();
        const auto record = build();
        if (*kindCase.previousKinds != '\0') {
            ASSERT_TRUE(record->LoadPrevEventRec(TZXDataClass::Of<TZBIdoInfo>(), QString::fromLatin1(kindCase.previousKinds)));
        }
        const int failures = db::testing::expectAtomic(host->database(), [&] {
            record->Assign(filled.get());
            record->SeikyuJyoho()->SeikyuJyohoValueList()->AssignList(filled->SeikyuJyoho()->SeikyuJyohoValueList());
            record->IdoBasicSvcChange()->IdoBasicSvcChangeInfoList()->AssignList(
                filled->IdoBasicSvcChange()->IdoBasicSvcChangeInfoList());
            return save(*record);
        });
        EXPECT_GT(failures, 3);

        const auto loaded = reload(*record);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->Kind(), kindCase.kind);
        EXPECT_EQ(dateText(loaded->IdoDate()), QStringLiteral("0501"));
        EXPECT_EQ(loaded->Biko()->Text(), QStringLiteral("備考") + QString::fromLatin1(kindCase.name));
        EXPECT_EQ(kindCase.details(*loaded), kindCase.expected);
        EXPECT_EQ(count(QStringLiteral("BASIC.RI異動"), *record), 1);

        const auto stored = reload(*record);
        ASSERT_NE(stored, nullptr);
        if (*kindCase.previousKinds != '\0') {
            ASSERT_TRUE(stored->LoadPrevEventRec(TZXDataClass::Of<TZBIdoInfo>(), QString::fromLatin1(kindCase.previousKinds)));
        }
        const int deleteFailures = db::testing::expectAtomic(host->database(), [&] {
            return inTransaction([&] { return stored->DeleteDB(); });
        });
        EXPECT_GT(deleteFailures, 2);
        for (const QString& table : {QStringLiteral("BASIC.RI異動"), QStringLiteral("BASIC.RI異動居室"),
                                    QStringLiteral("BASIC.RI異動利用日履歴"), QStringLiteral("BASIC.RI異動利用日"),
                                    QStringLiteral("BASIC.RI異動利用日算定"), QStringLiteral("BASIC.RI異動一時中止"),
                                    QStringLiteral("BASIC.RK請求情報"), QStringLiteral("BASIC.RI異動週間"),
                                    QStringLiteral("BASIC.RI異動週間算定"), QStringLiteral("BASIC.RI異動基本算定変更"),
                                    QStringLiteral("BASIC.RI異動基本変更利用料")})
            EXPECT_EQ(count(table, *record), 0) << table.toStdString();
        EXPECT_EQ(rows(QStringLiteral("select count(*) from GROUPWARE.REイベント記録 where イベントID = %1")
                           .arg(record->GetEventID()->Number())),
                  QStringLiteral("0"));
        for (const auto& movement : earlier)
            ASSERT_TRUE(remove(*movement));
        host->run(QStringLiteral("delete from BASIC.RI異動ケアマネ"));
        host->run(QStringLiteral("delete from BASIC.RI異動週間履歴"));
        host->run(QStringLiteral("delete from BASIC.R利用者入退院履歴"));
        host->run(QStringLiteral("delete from BASIC.R利用者外泊外出履歴"));
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen.size(), 16u);
    EXPECT_EQ(seen.front(), 1);
    EXPECT_EQ(seen.back(), 16);
}

INSTANTIATE_TEST_SUITE_P(Engines, MovementKinds, db::testing::testEngines(), db::testing::engineTestName);


// ---------------------------------------------------------------- closing earlier rows

struct ClosingCase {
    const char* name;
    int closingKind;
    const char* previousKinds;
    // Whether the closed row is that of a suspension start of 20 April rather than the
    // use start's.
    bool ofSuspension;
    const char* table;
    const char* columns;
    QString closed;
    QString reopened;
};

const ClosingCase closingCases[] = {
    {"RoomTransferClosesTheRoomTheDayBefore", ikRoomTransfer, "1, 9", false, "BASIC.RI異動居室",
     "to_char(終了日, 'MMDD'), 終了時間", QStringLiteral("0509|"), QStringLiteral("|")},
    {"UseEndClosesTheRoomOnItsDayAtTheLeavingTime", ikUseEnd, "1, 9", false, "BASIC.RI異動居室",
     "to_char(終了日, 'MMDD'), 終了時間", QStringLiteral("0510|1000"), QStringLiteral("|")},
    {"UseEndClosesTheCareManager", ikUseEnd, "1, 9", false, "BASIC.RI異動ケアマネ", "to_char(終了日, 'MMDD')",
     QStringLiteral("0510"), QString()},
    {"UseEndClosesTheWeeklyValidity", ikUseEnd, "1, 9", false, "BASIC.RI異動週間履歴",
     "to_char(適用終了日, 'MMDD')", QStringLiteral("0510"), QString()},
    {"UseEndClosesTheBilling", ikUseEnd, "1, 9", false, "BASIC.RK請求情報", "to_char(適用終了日, 'MMDD')",
     QStringLiteral("0510"), QString()},
    {"WeeklyChangeClosesTheDayBefore", ikWeeklyChange, "1, 10", false, "BASIC.RI異動週間履歴",
     "to_char(適用終了日, 'MMDD')", QStringLiteral("0509"), QString()},
    {"CareManagerChangeClosesTheDayBefore", ikCareManagerChange, "1, 12", false, "BASIC.RI異動ケアマネ",
     "to_char(終了日, 'MMDD')", QStringLiteral("0509"), QString()},
    {"BillingChangeClosesTheDayBefore", ikBillingChange, "1, 16", false, "BASIC.RK請求情報",
     "to_char(適用終了日, 'MMDD')", QStringLiteral("0509"), QString()},
    {"SuspensionEndClosesOnItsDay", ikSuspensionEnd, "14", true, "BASIC.RI異動一時中止", "to_char(終了日, 'MMDD')",
     QStringLiteral("0510"), QString()},
};

class MovementClosing : public MovementTestBase,
                        public ::testing::TestWithParam<std::tuple<db::EngineKind, ClosingCase>> {
protected:
    void SetUp() override
    {
        if (!open(std::get<0>(GetParam())))
            GTEST_SKIP() << host->unavailableReason().toStdString();
    }
};

TEST_P(MovementClosing, ClosesThePreviousRowAndItsDeleteReopensIt)
{
    const ClosingCase& closing = std::get<1>(GetParam());
    auto start = movement(ikUseStart, day(4, 1));
    start->StServiceKikanID()->SetNumber(kFacility);
    start->StKyosituID()->SetNumber(11);
    start->SyukanServiceKikanID()->SetNumber(kFacility);
    start->CareManage()->CaremanID()->SetNumber(77);
    start->SeikyuJyoho()->AddValue()->ItemID()->SetText(QStringLiteral("K1"));
    start->SeikyuJyoho()->Value(0)->ValueText()->SetText(QStringLiteral("あり"));
    ASSERT_TRUE(save(*start));
    const TZBIdoInfo* closed = start.get();
    auto suspension = movement(ikSuspensionStart, day(4, 20));
    suspension->IdoIntervalCancel()->ServiceKikanID()->SetNumber(kFacility);
    ASSERT_TRUE(save(*suspension));
    if (closing.ofSuspension)
        closed = suspension.get();
    // A later movement of an unrelated kind is never closed.
    auto outing = movement(7, day(5, 2));
    ASSERT_TRUE(save(*outing));

    auto record = movement(closing.closingKind, day(5, 10));
    record->EdTaisituJikan()->SetTime(QStringLiteral("1000"));
    record->ParentEventDate()->Assign(start->GetEventDate());
    record->ParentEventID()->Assign(start->GetEventID());
    record->SeikyuJyoho()->AddValue()->ItemID()->SetText(QStringLiteral("K1"));
    record->SeikyuJyoho()->Value(0)->ValueText()->SetText(QStringLiteral("なし"));
    ASSERT_TRUE(record->LoadPrevEventRec(TZXDataClass::Of<TZBIdoInfo>(), QString::fromLatin1(closing.previousKinds)));
    ASSERT_TRUE(save(*record));

    const QString sql = QStringLiteral("select %1 from %2 where イベントID = %3")
                            .arg(QString::fromUtf8(closing.columns), QString::fromUtf8(closing.table))
                            .arg(closed->GetEventID()->Number());
    EXPECT_EQ(rows(sql), closing.closed);
    ASSERT_TRUE(remove(*record, QString::fromLatin1(closing.previousKinds)));
    EXPECT_EQ(rows(sql), closing.reopened);
}

INSTANTIATE_TEST_SUITE_P(Engines, MovementClosing,
                         ::testing::Combine(db::testing::testEngines(), ::testing::ValuesIn(closingCases)),
                         [](const auto& info) {
                             return db::testing::engineName(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param).name;
                         });

// ---------------------------------------------------------------- moving a stay

TEST_P(MovementTest, ASecondSaveOfAUseStartMovesItsUsageRowAndKeepsItsEnd)
{
    auto start = saveUseStart(day(4, 1));
    auto end = movement(ikUseEnd, day(5, 31));
    end->ParentEventDate()->Assign(start->GetEventDate());
    end->ParentEventID()->Assign(start->GetEventID());
    end->EndStatus()->SetNumber(4);
    end->EndStatusT()->SetText(QStringLiteral("自宅へ"));
    ASSERT_TRUE(save(*end));
    EXPECT_EQ(usageHistory(), QStringLiteral("501|0401|0531|"));

    auto moved = reload(*start);
    ASSERT_NE(moved, nullptr);
    moved->IdoDate()->SetDate(day(4, 3));
    ASSERT_TRUE(save(*moved));
    EXPECT_EQ(usageHistory(), QStringLiteral("501|0403|0531|"));
    EXPECT_EQ(rows(QStringLiteral("select 中止理由ＣＤ, 利用後状況 from BASIC.利用履歴")), QStringLiteral("4|自宅へ"));
    // The use end now names the moved row.
    ASSERT_TRUE(remove(*end, QStringLiteral("1, 9")));
    EXPECT_EQ(usageHistory(), QStringLiteral("501|0403||"));
}

TEST_P(MovementTest, AStayOutSavedAgainUnderAnotherOrganisationKeepsItsNumber)
{
    auto first = movement(ikStayOutLeave, day(5, 1));
    first->GaihakuFrServiceKikanID()->SetNumber(kFacility);
    ASSERT_TRUE(save(*first));
    auto leave = movement(ikStayOutLeave, day(5, 8));
    leave->GaihakuFrServiceKikanID()->SetNumber(kFacility);
    ASSERT_TRUE(save(*leave));
    EXPECT_EQ(stayOutHistory(), QStringLiteral("501|1|0501|;501|2|0508|"));

    leave->GaihakuFrServiceKikanID()->SetNumber(kOtherFacility);
    ASSERT_TRUE(save(*leave));
    EXPECT_EQ(stayOutHistory(), QStringLiteral("501|1|0501|;502|2|0508|"));
    EXPECT_EQ(ZBIsAwayOnDay(kRecipient, day(5, 9)), std::optional<bool>(true));
}

TEST_P(MovementTest, HospitalStaysAreNumberedAfterTheHighestStoredOne)
{
    std::vector<std::unique_ptr<TZBIdoInfo>> stays;
    for (const int date : {1, 10, 20}) {
        stays.push_back(movement(ikHospitalAdmission, day(6, date)));
        ASSERT_TRUE(save(*stays.back()));
    }
    EXPECT_EQ(hospitalHistory(), QStringLiteral("1|0601|;2|0610|;3|0620|"));
    // A gap below the highest is not filled; the highest is given again once deleted.
    ASSERT_TRUE(remove(*stays[1]));
    ASSERT_TRUE(remove(*stays[2]));
    auto next = movement(ikHospitalAdmission, day(6, 25));
    ASSERT_TRUE(save(*next));
    EXPECT_EQ(hospitalHistory(), QStringLiteral("1|0601|;2|0625|"));
}

TEST_P(MovementTest, UsageDaysKeepTheirNumbersAndNewOnesFollowTheHighest)
{
    auto outing = movement(7, day(5, 1));
    addDays(*outing);
    ASSERT_TRUE(save(*outing));
    auto loaded = reload(*outing);
    ASSERT_NE(loaded, nullptr);
    // Day 2 goes, a new day comes before all others.
    loaded->IdoRiyobiRireki()->IdoRiyobiList()->Delete(1);
    TZBIdoRiyobi& early = *loaded->IdoRiyobiRireki()->AddRiyobi();
    early.Riyobi()->SetDate(day(5, 1));
    ASSERT_TRUE(save(*loaded));
    auto again = reload(*outing);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(daysText(*again), QStringLiteral("0501-0512 4:0501:10:0000: 1:0503:10:1000:300 3:0512:21:1000:1200"));
}

TEST_P(MovementTest, WeeklyItemRowsWithoutTheirEntryAreIgnored)
{
    auto weekly = movement(ikWeeklyChange, day(5, 1));
    weekly->SyukanServiceKikanID()->SetNumber(kFacility);
    addWeeklyEntries(*weekly);
    ASSERT_TRUE(save(*weekly));
    // An item row of a start time no entry has, and one of another branch.
    for (const auto& [start, branch] : {std::pair{931, 1}, std::pair{930, 2}})
        host->run(QStringLiteral("insert into BASIC.RI異動週間算定 (運用ID, イベント日, イベントID, 社会資源ID, 社会資源種類ID,"
                                 " パターンID, 曜日ID, 指定週, 間隔, 開始時間, 開始時間枝番, 算定項目ID)"
                                 " values (1, to_date('2026/12/01'), %1, 31, 21, 1, 2, 0, 0, %2, %3, 999)")
                      .arg(weekly->GetEventID()->Number())
                      .arg(start)
                      .arg(branch));
    auto loaded = reload(*weekly);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(weeklyText(*loaded), QStringLiteral("31/21 p4 w1 i0  0930-1200 [101,102]; 32/10 p8 w0 i3 0501 0000-0000 [];"
                                                  " 33/10 p0 w4 i0  1400-0000 []"));
    // Entries of another organisation than the movement's weekly one are not its own.
    loaded->SyukanServiceKikanID()->SetNumber(kOtherFacility);
    loaded->IdoSyukanList()->Clear();
    ASSERT_TRUE(movements::loadWeeklyEntries(ZBOpenEventKey(*loaded), loaded->SyukanServiceKikanID(), *loaded->IdoSyukanList()));
    EXPECT_EQ(loaded->IdoSyukanList()->Count(), 0);
}

TEST_P(MovementTest, AMovementMarkedForItStampsTheRecipient)
{
    auto outing = movement(7, day(5, 1));
    ASSERT_TRUE(save(*outing));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from BASIC.要介護者マスタ where 更新日時 is not null")), QStringLiteral("0"));
    auto visit = movement(8, day(5, 2));
    visit->UpdateFlg()->SetValue(true);
    ASSERT_TRUE(save(*visit));
    EXPECT_EQ(rows(QStringLiteral("select ＩＤ番号 from BASIC.要介護者マスタ where 更新日時 is not null")), kRecipient);
}

TEST_P(MovementTest, ALinkedMealMovementIsReadWithTheMovement)
{
    host->run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 業務区分ID)"
                             " values (1, to_date('2026/11/30'), 5, 41)"));
    host->run(QStringLiteral("insert into BASIC.SO食事 (運用ID, イベント日, イベントID, 食事ID, 異動日, 居室ID)"
                             " values (1, to_date('2026/11/30'), 5, 3, to_date('2026/05/01'), 11)"));
    auto linked = movement(7, day(5, 1));
    linked->LinkUnyoGroupID()->SetNumber(kGroup);
    linked->LinkEventDate()->SetDate(rtl::encodeDate(2026, 11, 30));
    linked->LinkEventID()->SetNumber(5);
    auto unlinked = movement(8, day(5, 1));
    ASSERT_TRUE(save(*linked));
    ASSERT_TRUE(save(*unlinked));
    const auto loaded = reload(*linked);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(QStringLiteral("%1 %2 %3 %4")
                  .arg(loaded->V_LinkGyomuKbnID()->Number())
                  .arg(dateText(loaded->V_LinkIdoDate()))
                  .arg(loaded->V_LinkSyokujiID()->Number())
                  .arg(loaded->V_LinkRoomID()->Number()),
              QStringLiteral("41 0501 3 11"));
    const auto plain = reload(*unlinked);
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->V_LinkGyomuKbnID()->IsNull());
}

TEST_P(MovementTest, AFailedStatementFailsTheLoadOfAMovement)
{
    auto suspension = movement(ikSuspensionStart, day(5, 1));
    suspension->IdoIntervalCancel()->ServiceKikanID()->SetNumber(kFacility);
    ASSERT_TRUE(save(*suspension));
    ASSERT_NE(reload(*suspension), nullptr);
    // Without its detail table the movement cannot be read whole: nothing may be saved
    // or deleted on the strength of it.
    host->run(QStringLiteral("drop table BASIC.RI異動一時中止"));
    EXPECT_EQ(reload(*suspension), nullptr);
}

// ---------------------------------------------------------------- care-record categories

TEST_P(MovementTest, CareRecordCategoriesAreSavedWholeInTheirOrder)
{
    auto categories = [](int project) {
        auto view = std::make_unique<TZBCareKirokuBunruiView>();
        view->ZXOpenKey()->ZXUnyoGroupID()->SetNumber(kGroup);
        view->ZXOpenKey()->ZXUnyoProjectID()->SetNumber(project);
        return view;
    };
    auto other = categories(9);
    other->AddBunrui()->CareKirokuBunruiName()->SetText(QStringLiteral("他事業"));
    ASSERT_TRUE(inTransaction([&] { return other->SaveToDB(); }));

    auto view = categories(kProject);
    for (const char* name : {"バイタル", "食事", "排泄"})
        view->AddBunrui()->CareKirokuBunruiName()->SetText(QString::fromUtf8(name));
    // Numbered on creation 1, 2, 3; one renumbered by hand, one cleared and numbered
    // when it is written.
    view->Bunrui(1)->CareKirokuBunruiID()->SetNumber(5);
    view->Bunrui(2)->CareKirokuBunruiID()->Clear();
    const int failures = db::testing::expectAtomic(host->database(), [&] {
        return inTransaction([&] { return view->SaveToDB(); });
    });
    EXPECT_EQ(failures, 8) << "the deletion and three inserts; the guard's claim of the new list (two statements) and "
                              "its reads of the rows before and at the commit";

    auto loaded = categories(kProject);
    ASSERT_TRUE(loaded->LoadFromDB());
    QStringList items;
    for (int index = 0; index < loaded->CareKirokuBunruiList()->Count(); ++index)
        items << QStringLiteral("%1:%2").arg(loaded->Bunrui(index)->CareKirokuBunruiID()->Number()).arg(loaded->Bunrui(index)->CareKirokuBunruiName()->Text());
    EXPECT_EQ(items.join(QLatin1Char(',')), QStringLiteral("1:バイタル,5:食事,6:排泄"));
    ASSERT_NE(loaded->FindBunrui(6), nullptr);
    EXPECT_EQ(loaded->FindBunrui(6)->CareKirokuBunruiName()->Text(), QStringLiteral("排泄"));
    EXPECT_EQ(loaded->FindBunrui(2), nullptr);

    // Moved and shortened: the stored list follows; the other business keeps its own.
    loaded->CareKirokuBunruiList()->Move(2, 0);
    loaded->CareKirokuBunruiList()->Delete(2);
    ASSERT_TRUE(inTransaction([&] { return loaded->SaveToDB(); }));
    EXPECT_EQ(rows(QStringLiteral("select ケア記録分類ID, 順位 from GROUPWARE.RCケア記録分類 where 運用事業ID = 2 order by 順位")),
              QStringLiteral("6|1;1|2"));
    EXPECT_EQ(rows(QStringLiteral("select ケア記録分類名 from GROUPWARE.RCケア記録分類 where 運用事業ID = 9")), QStringLiteral("他事業"));
    ASSERT_TRUE(inTransaction([&] { return loaded->DeleteDB(); }));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from GROUPWARE.RCケア記録分類")), QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(Engines, MovementTest, db::testing::testEngines(), db::testing::engineTestName);


// ---------------------------------------------------------------- the movement list

struct ListCase {
    const char* name;
    std::function<void(TZBIdoInfoView&, const std::vector<std::unique_ptr<TZBIdoInfo>>&)> conditions;
    bool loaded;
    QString expected;
};

// Each item as kind@movement date, with the recipient's kana name when it is not the
// open key's recipient.
QString listText(const TZBIdoInfoView& view)
{
    QStringList items;
    for (int index = 0; index < view.IdoInfoList()->Count(); ++index) {
        const TZBIdoInfo& item = *view.IdoInfo(index);
        QString text = QStringLiteral("%1@%2").arg(item.Kind()).arg(dateText(item.IdoDate()));
        if (item.ZXOpenKey()->ZXRiyosyaID()->Text() != kRecipient)
            text += QLatin1Char(' ') + item.ZXOpenKey()->ZXRiyosyaID()->RiyosyaKanaName();
        items << text;
    }
    return items.join(QLatin1Char(','));
}

void setPeriod(TZXDateRange& range, TDateTime from, TDateTime to)
{
    range.FrDate()->SetDate(from);
    range.ToDate()->SetDate(to);
}

// The stay of the recipient: use start 1 April (0) in room 11, admission 10 April (1),
// use end 31 May (2), use start 1 June (3) with billing values, stay-out 5 June (4);
// and another recipient's use start on 15 April (5).
const ListCase listCases[] = {
    {"NewestEventFirst", [](auto&, const auto&) {}, true, QStringLiteral("5@0605,1@0601,2@0531,3@0410,1@0401")},
    {"MovementPeriod",
     [](TZBIdoInfoView& v, const auto&) { setPeriod(*v.CIdoKikan(), day(4, 1), day(4, 30)); },
     true, QStringLiteral("3@0410,1@0401")},
    {"MovementsFromADate", [](TZBIdoInfoView& v, const auto&) { v.CIdoKikan()->FrDate()->SetDate(day(5, 31)); }, true,
     QStringLiteral("5@0605,1@0601,2@0531")},
    {"OnlyAnEndDateIsNoCondition", [](TZBIdoInfoView& v, const auto&) { v.CIdoKikan()->ToDate()->SetDate(day(4, 30)); },
     true, QStringLiteral("5@0605,1@0601,2@0531,3@0410,1@0401")},
    {"Kinds",
     [](TZBIdoInfoView& v, const auto&) {
         v.CIdoKbn()->Add(QStringLiteral("3"));
         v.CIdoKbn()->Add(QStringLiteral("5"));
     },
     true, QStringLiteral("5@0605,3@0410")},
    {"GroupedUnderTheirUseStart", [](TZBIdoInfoView& v, const auto&) { v.CSortOrder()->SetText(QStringLiteral("5")); },
     true, QStringLiteral("5@0605,1@0601,2@0531,3@0410,1@0401")},
    {"GroupedWithinAPeriod",
     [](TZBIdoInfoView& v, const auto&) {
         v.CSortOrder()->SetText(QStringLiteral("5"));
         v.CIdoKbn()->Add(QStringLiteral("1"));
         v.CIdoKbn()->Add(QStringLiteral("2"));
     },
     true, QStringLiteral("1@0601,2@0531,1@0401")},
    {"AllRecipientsByKana",
     [](TZBIdoInfoView& v, const auto&) {
         v.CIsUseRiyosyaOpenKey()->SetValue(false);
         v.CSortOrder()->SetText(QStringLiteral("3"));
         v.CIdoKbn()->Add(QStringLiteral("1"));
     },
     true, QStringLiteral("1@0401,1@0601,1@0415 スズキ イチロウ")},
    {"ByDateAndKind",
     [](TZBIdoInfoView& v, const auto&) {
         v.CIsUseRiyosyaOpenKey()->SetValue(false);
         v.CSortOrder()->SetText(QStringLiteral("1"));
         setPeriod(*v.CIdoKikan(), day(4, 1), day(4, 30));
     },
     true, QStringLiteral("1@0401,3@0410,1@0415 スズキ イチロウ")},
    {"UseStartsWhoseUseCoversTheDay", [](TZBIdoInfoView& v, const auto&) { setPeriod(*v.CRiyoKikan(), day(5, 15), day(5, 15)); },
     true, QStringLiteral("1@0401")},
    {"UseStartsEndingInThePeriod",
     [](TZBIdoInfoView& v, const auto&) {
         setPeriod(*v.CTaisyoKikan(), day(5, 1), day(5, 31));
         v.CIdoKbn()->Add(QStringLiteral("1"));
         v.CIdoKbn()->Add(QStringLiteral("2"));
     },
     true, QStringLiteral("1@0401")},
    {"UseStartsPlannedToEndInThePeriod", [](TZBIdoInfoView& v, const auto&) { setPeriod(*v.CTaisyoKikan(), day(8, 1), day(8, 31)); },
     true, QStringLiteral("1@0601")},
    {"RoomsInThePeriod", [](TZBIdoInfoView& v, const auto&) { setPeriod(*v.CRoomRiyoKikan(), day(6, 10), day(6, 10)); },
     true, QStringLiteral("1@0601")},
    {"CareManagersInThePeriod",
     [](TZBIdoInfoView& v, const auto&) {
         setPeriod(*v.CCaremanageRiyoKikan(), day(5, 1), day(5, 1));
         v.CCaremanageID()->SetNumber(77);
     },
     true, QStringLiteral("1@0401")},
    {"ParentAndChildren",
     [](TZBIdoInfoView& v, const auto& saved) {
         v.CParentEventDate()->Assign(saved[0]->GetEventDate());
         v.CParentEventID()->Assign(saved[0]->GetEventID());
     },
     true, QStringLiteral("2@0531,3@0410,1@0401")},
    {"NothingWithoutAParent", [](TZBIdoInfoView& v, const auto&) { v.CIsNotLoadParentEventIDIsNull()->SetValue(true); },
     false, QString()},
};

class MovementList : public MovementTestBase,
                     public ::testing::TestWithParam<std::tuple<db::EngineKind, ListCase>> {
protected:
    void SetUp() override
    {
        if (!open(std::get<0>(GetParam())))
            GTEST_SKIP() << host->unavailableReason().toStdString();
        host->run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ)"
                                 " values ('0000000043', '鈴木', '一郎', 'スズキ', 'イチロウ')"));
        auto first = movement(ikUseStart, day(4, 1));
        first->StServiceKikanID()->SetNumber(kFacility);
        first->StKyosituID()->SetNumber(11);
        first->CareManage()->CaremanID()->SetNumber(77);
        first->CareManage()->CaremanKikanID()->SetNumber(kCareAgency);
        ASSERT_TRUE(save(*first));
        saved.push_back(std::move(first));
        auto admission = child(ikHospitalAdmission, day(4, 10), *saved[0]);
        ASSERT_TRUE(save(*admission));
        saved.push_back(std::move(admission));
        auto end = child(ikUseEnd, day(5, 31), *saved[0]);
        ASSERT_TRUE(end->LoadPrevEventRec(TZXDataClass::Of<TZBIdoInfo>(), QStringLiteral("1, 9")));
        ASSERT_TRUE(save(*end));
        saved.push_back(std::move(end));
        auto second = movement(ikUseStart, day(6, 1));
        second->StServiceKikanID()->SetNumber(kFacility);
        second->StKyosituID()->SetNumber(12);
        second->TaisyoYoteiDate()->SetDate(day(8, 20));
        for (const auto& [item, text] : {std::pair{"K1", "あり"}, std::pair{"K2", "2"}}) {
            TZBSeikyuJyohoValue& value = *second->SeikyuJyoho()->AddValue();
            value.ItemID()->SetText(QString::fromUtf8(item));
            value.ValueText()->SetText(QString::fromUtf8(text));
        }
        ASSERT_TRUE(save(*second));
        saved.push_back(std::move(second));
        auto leave = child(ikStayOutLeave, day(6, 5), *saved[3]);
        leave->GaihakuFrServiceKikanID()->SetNumber(kFacility);
        ASSERT_TRUE(save(*leave));
        saved.push_back(std::move(leave));
        auto other = movement(ikUseStart, day(4, 15));
        other->ZXOpenKey()->ZXRiyosyaID()->SetText(QStringLiteral("0000000043"));
        other->StServiceKikanID()->SetNumber(kFacility);
        // A care manager the staff master does not know.
        other->CareManage()->CaremanID()->SetNumber(78);
        ASSERT_TRUE(save(*other));
        saved.push_back(std::move(other));
    }

    std::unique_ptr<TZBIdoInfo> child(int kind, TDateTime date, const TZBIdoInfo& parent)
    {
        auto record = movement(kind, date);
        record->ParentEventDate()->Assign(parent.GetEventDate());
        record->ParentEventID()->Assign(parent.GetEventID());
        return record;
    }

    std::unique_ptr<TZBIdoInfoView> view()
    {
        auto list = std::make_unique<TZBIdoInfoView>();
        TZXOpenKey& key = *list->ZXOpenKey();
        key.ZXUnyoGroupID()->SetNumber(kGroup);
        key.ZXUnyoProjectID()->SetNumber(kProject);
        key.ZXUnyoGyomuID()->SetNumber(kTask);
        key.ZXRiyosyaID()->SetText(kRecipient);
        return list;
    }

    std::vector<std::unique_ptr<TZBIdoInfo>> saved;
};

TEST_P(MovementList, ListsTheMovementsOfTheConditions)
{
    const ListCase& listCase = std::get<1>(GetParam());
    auto list = view();
    listCase.conditions(*list, saved);
    EXPECT_EQ(list->LoadFromDB(), listCase.loaded);
    EXPECT_EQ(listText(*list), listCase.expected);
    // A second load with the same conditions gives the same list, not a longer one.
    if (listCase.loaded) {
        ASSERT_TRUE(list->LoadFromDB());
        EXPECT_EQ(listText(*list), listCase.expected);
    }
}

TEST_P(MovementList, CareManagerItemsCarryTheAgencyAndTheManagersName)
{
    auto list = view();
    list->CIsUseRiyosyaOpenKey()->SetValue(false);
    setPeriod(*list->CCaremanageRiyoKikan(), day(5, 1), day(5, 1));
    list->CSortOrder()->SetText(QStringLiteral("1"));
    ASSERT_TRUE(list->LoadFromDB());
    ASSERT_EQ(listText(*list), QStringLiteral("1@0401,1@0415 スズキ イチロウ"));
    const TZBCaremanage& known = *list->IdoInfo(0)->CareManage();
    EXPECT_EQ(known.CaremanKikanID()->Number(), kCareAgency);
    EXPECT_EQ(known.CaremanID()->Number(), 77);
    EXPECT_EQ(known.CaremanID()->SyokuinName(), QStringLiteral("山田 太郎"));
    const TZBCaremanage& unknown = *list->IdoInfo(1)->CareManage();
    EXPECT_EQ(unknown.CaremanID()->Number(), 78);
    EXPECT_TRUE(unknown.CaremanID()->SyokuinName().isEmpty());
    EXPECT_TRUE(unknown.CaremanKikanID()->IsNull());

    // Without the care-manager period the items carry no care manager.
    auto plain = view();
    ASSERT_TRUE(plain->LoadFromDB());
    ASSERT_GT(plain->IdoInfoList()->Count(), 0);
    for (int index = 0; index < plain->IdoInfoList()->Count(); ++index)
        EXPECT_TRUE(plain->IdoInfo(index)->CareManage()->CaremanID()->IsNull());
}

INSTANTIATE_TEST_SUITE_P(Engines, MovementList,
                         ::testing::Combine(db::testing::testEngines(), ::testing::ValuesIn(listCases)),
                         [](const auto& info) {
                             return db::testing::engineName(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param).name;
                         });

TEST_P(MovementList, ItemsCarryTheirPeriodsRoomsNamesAndBillingValues)
{
    auto list = view();
    setPeriod(*list->CRiyoKikan(), day(4, 1), day(12, 31));
    setPeriod(*list->CSeikyuTekiyoKikan(), day(6, 1), day(6, 30));
    setPeriod(*list->CRiyobiTekiyoKikan(), day(1, 1), day(12, 31));
    list->CIsSeikyuJyohoLoad()->SetValue(true);
    ASSERT_TRUE(list->LoadFromDB());
    ASSERT_EQ(listText(*list), QStringLiteral("1@0601"));
    const TZBIdoInfo& item = *list->IdoInfo(0);
    EXPECT_EQ(item.ZXOpenKey()->ZXRiyosyaID()->RiyosyaName(), QStringLiteral("佐藤 花子"));
    EXPECT_EQ(dateText(item.V_RiyoKikan()->FrDate()), QStringLiteral("0601"));
    EXPECT_TRUE(item.V_RiyoKikan()->ToDate()->IsNull());
    EXPECT_EQ(roomText(item), QStringLiteral("room 12 0601-  501"));
    EXPECT_EQ(dateText(item.V_SeikyuTekiyoKikan()->FrDate()), QStringLiteral("0601"));
    EXPECT_EQ(billingText(item), QStringLiteral("K1=あり 0601,K2=2 0601"));
    EXPECT_EQ(item.IdoRiyobiRireki()->TekiyoDate()->FrDate()->IsNull(), true);
    EXPECT_EQ(list->FindIdoInfo(saved[3]->GetEventDate()->Date(), saved[3]->GetEventID()->Number()), &item);
    EXPECT_EQ(list->FindIdoInfo(saved[0]->GetEventDate()->Date(), saved[0]->GetEventID()->Number()), nullptr);
}

} // namespace
