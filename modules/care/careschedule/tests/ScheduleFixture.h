#pragma once

// The small facility the care schedule's screens are tried on: group 1 本部 with the
// room-managed unit 10 特養 (room groups 東 on floor 1 and 西 on floor 2, role 1 日勤 that
// records 水分), the day unit 11 without rooms or roles and the unit 12 with one room
// group; the items 水分, 入浴 and the hidden 体温 of unit 10; the residents 青木, 井上
// and 上田 of unit 10. The day is Wednesday 2026/01/07.

#include "framework/core/tests/HostEngineTest.h"

#include "platform/ui/ScriptedModalService.h"

#include <QString>

#include <memory>

class TTessivaneAppEx;

namespace careschedule::testing {

inline constexpr const char* kDay = "2026/01/07";

// A resident's ID as stored: the short name padded with "*" to 15 characters.
QString residentID(const char* AShort);

class ScheduleFixture : public zxtest::HostOnEngine {
protected:
    explicit ScheduleFixture(db::EngineKind AEngine) : HostOnEngine(AEngine) {}

    void SetUp() override;
    void TearDown() override;

    void run(const QString& ASql) { host.run(ASql); }
    QString scalar(const QString& ASql) { return host.scalar(ASql); }
    int count(const QString& ATable, const QString& AWhere = QString());

    // A repeating pattern of unit 10 from 2026/01/01: kind "5" on the weekday codes.
    void addWeekly(int APatternID, const char* AResident, int AItem, const char* AName, const char* AWeekDays,
                   const char* AFrom, const char* ATo);
    // A one-off pattern of unit 10 on the day.
    void addOneOff(int APatternID, const char* AResident, int AItem, const char* AName, const char* AFrom,
                   const char* ATo);
    // A stored occurrence of a pattern on the day, linked to a care record of the value
    // when AValue is given.
    void addStoredLine(int APatternID, int AScheduleID, const char* AFrom, const char* ATo, int AItem,
                       const char* AValue, const char* APatternDate = "2026/01/01");

    std::unique_ptr<testhost::SignedIn> signedIn;
    TTessivaneAppEx* menu = nullptr;
    ui::ScriptedModalService modal;
    ui::ScopedModalService modalScope{modal};

private:
    void addRange(int AProject, const QStringList& ARoomGroups, const QStringList& ARoles);
};

} // namespace careschedule::testing
