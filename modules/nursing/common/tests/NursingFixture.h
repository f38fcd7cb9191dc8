#pragma once

// The host on a fresh database of each engine with the BASIC, GROUPWARE and KANGO
// schemas and one nursing project (group 1, project 2, tasks 3 and 4), for the nursing
// record tests.

#include "framework/business/masters/tests/MastersFixture.h"
#include "framework/core/ZXOpenKey.h"

namespace nursingtest {

using masterstest::ymd;

inline const QString kRecipient = QStringLiteral("0000000042");

class NursingHost : public masterstest::MastersHost {
protected:
    explicit NursingHost(db::EngineKind engine) : MastersHost(engine) {}

    void SetUp() override
    {
        MastersHost::SetUp();
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("GROUPWARE"));
        host.loadSchema(QStringLiteral("KANGO"));
        host.run(QStringLiteral("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用種別ID) values (1, 2, 60)"));
        for (int task : {3, 4})
            host.run(QStringLiteral("insert into GROUPWARE.UG運用業務 (運用グループID, 運用事業ID, 運用業務ID, 運用業務名) "
                                    "values (1, 2, %1, '訪問看護')")
                         .arg(task));
    }

    // The project's key for the recipient; task 0 leaves the task open.
    static void keyOf(TZXOpenKey& key, const QString& recipient = kRecipient, int task = 3)
    {
        key.ZXUnyoGroupID()->SetNumber(1);
        key.ZXUnyoProjectID()->SetNumber(2);
        if (task != 0)
            key.ZXUnyoGyomuID()->SetNumber(task);
        key.ZXRiyosyaID()->SetText(recipient);
    }

    // The key of a new event of the recipient, its ID given by the caller.
    static void eventKeyOf(TZXOpenKey& key, int eventID, const QString& recipient = kRecipient, int task = 3)
    {
        keyOf(key, recipient, task);
        key.ZXUserID()->SetNumber(101);
        key.ZXEventDate()->SetDate(ymd(2024, 4, 1));
        key.ZXEventID()->SetNumber(eventID);
    }

    int count(const QString& table) { return host.scalar(QStringLiteral("select count(*) from ") + table).toInt(); }
};

} // namespace nursingtest
