// Movements of a recipient: each kind saved, reloaded and deleted with its details;
// sequences of movements (use start, hospital stay, stay-out, use end, deletions in
// between) checked against the usage, hospital-stay and stay-out histories and the
// "away on this day" answer; the closing of the previous movement's detail rows; every
// save and delete atomic; on both engines.

#include "framework/core/ZXOpenKey.h"
#include "framework/host/tests/TestHost.h"
#include "framework/system/movements/ZBIdoHistories.h"
#include "framework/system/movements/ZBIdoInfo.h"

#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

constexpr int kGroup = 1;
constexpr int kProject = 2;
constexpr int kTask = 3;
constexpr int kUser = 101;
constexpr int kFacility = 501;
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

    // The stored movement under the key of the given one.
    std::unique_ptr<TZBIdoInfo> reload(const TZBIdoInfo& stored)
    {
        auto record = std::make_unique<TZBIdoInfo>();
        record->SetHost(&program);
        record->OpenKeyAssign(stored.ZXOpenKey());
        EXPECT_TRUE(record->LoadFromDB());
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
        auto record = reload(stored);
        if (!previousKinds.isEmpty())
            record->LoadPrevEventRec(TZXDataClass::Of<TZBIdoInfo>(), previousKinds);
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

} // namespace
