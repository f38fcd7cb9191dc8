#pragma once

// The generated month both claim benchmarks run on: the demonstration database of an engine
// grown to many recipients, each a copy of one of two demonstration recipients with a June
// 2024 schedule: 0000001 has visit care at 101 on Mondays, Wednesdays and Fridays and day
// service at 102 on Tuesdays and Thursdays (office 1, form 1), 0000002 a week of short stay
// at 202 from the 20th to the 26th (office 2, form 2); both are planned by the care-planning
// agency 103 of office 1.

#include "benchmarks/RecipientCopies.h"
#include "calc/tests/TestSupport.h"
#include "modules/claims/engine/ClaimDataCheck.h"

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"

#include <QStringList>

#include <stdexcept>
#include <vector>

namespace benchsupport {

// CLAIM_BUILD_RECIPIENTS narrows a run for profiling; the measured run takes ten thousand.
inline int claimRecipientCount()
{
    const int asked = qEnvironmentVariableIntValue("CLAIM_BUILD_RECIPIENTS");
    return asked > 0 ? asked : 10000;
}

inline QString storedRecipientId(int number)
{
    return QString::number(number).rightJustified(7, QLatin1Char('0')).leftJustified(15, QLatin1Char('*'));
}

// The claim check's record writers belong to the claim file module; here they pass every claim.
class PassingWriters : public TCsvRecordWriters {
public:
    bool write(TCsvRecWriterKind, const TCsvRecWriterArgs&, TCsvErrLogger&) override { return true; }
};

// A generated recipient: its stored ID and the template it copies (0: visits and day
// service, 1: short stay).
struct GeneratedRecipient {
    QString Id;
    int Template = 0;
};

class GeneratedClaimMonth {
public:
    static constexpr int ClaimMonth = 202407;
    static constexpr int ServiceMonth = 202406;
    static rtl::TDateTime firstDay() { return rtl::encodeDate(2024, 6, 1); }

    explicit GeneratedClaimMonth(db::EngineKind engine) : m_demonstration(engine)
    {
        if (!m_demonstration.creationError().isEmpty())
            throw std::runtime_error(m_demonstration.creationError().toStdString());
    }

    db::Database& database() { return m_demonstration.database(); }
    void execute(const QString& sql)
    {
        db::Query statement(database());
        statement.setSql(sql);
        statement.execute();
    }

    // The templates' schedules, then count copies of every row of the two templates in each
    // table that keys rows by recipient (the claim tables left out), in one transaction. With
    // removeTemplates the templates (and the third demonstration recipient) go afterwards, so
    // that every recipient of the month is a generated one.
    std::vector<GeneratedRecipient> generate(int count, bool removeTemplates)
    {
        addTemplateSchedules();
        const QString templates[] = {storedRecipientId(1), storedRecipientId(2)};
        QStringList copies;
        QStringList removals;
        db::Query columns(database());
        for (const QString& table : database().tableNames()) {
            columns.setSql(QStringLiteral("select * from %1 where 1 = 0").arg(table));
            columns.open();
            const QStringList names = columns.fieldNames();
            columns.close();
            QString key;
            for (const QString& candidate : {QStringLiteral("ＩＤ番号"), QStringLiteral("利用者ID")}) {
                if (names.contains(candidate))
                    key = candidate;
            }
            if (key.isEmpty() || !benchsupport::copiedPerRecipient(table) || table.contains(QStringLiteral("RECEIPT")))
                continue;
            QStringList selected;
            for (const QString& name : names)
                selected << (name == key ? QStringLiteral(":NewID") : name);
            copies << QStringLiteral("insert into %1 (%2) select %3 from %1 where %4 = :TemplateID")
                          .arg(table, names.join(QStringLiteral(", ")), selected.join(QStringLiteral(", ")), key);
            removals << QStringLiteral("delete from %1 where %2 in ('%3', '%4', '%5')")
                            .arg(table, key, templates[0], templates[1], storedRecipientId(3));
        }
        std::vector<GeneratedRecipient> generated;
        database().startTransaction();
        db::Query insert(database());
        for (int index = 0; index < count; ++index) {
            const GeneratedRecipient recipient{storedRecipientId(1000000 + index), index % 2};
            for (const QString& copy : copies) {
                insert.setSql(copy);
                insert.parameter(QStringLiteral("NewID")).setText(recipient.Id);
                insert.parameter(QStringLiteral("TemplateID")).setText(templates[recipient.Template]);
                insert.execute();
            }
            generated.push_back(recipient);
        }
        if (removeTemplates) {
            for (const QString& removal : removals) {
                insert.setSql(removal);
                insert.execute();
            }
        }
        database().commit();
        return generated;
    }

private:
    void schedule(const QString& id, int kikan, int sigen, int kind, rtl::TDateTime day, int start, int end)
    {
        db::Query insert(database());
        insert.setSql(QStringLiteral(
            "insert into HOMECARE.月間利用計画 (ＩＤ番号, 日付, 社会資源ＣＤ, 社会資源種類ＣＤ, 開始時間, 開始時間枝番, 終了時間,"
            " サービス機関ＣＤ, 保険対象区分, 実施日付, 実施開始時間, 実施終了時間, 実施状況, 実施社会資源種類ＣＤ, 実施保険対象区分,"
            " 適用開始日, 適用終了日)"
            " values (:ID, :Day, :Sigen, :Kind, :Start, 1, :End, :Kikan, '1', :Day, :Start, :End, '2', :Kind, '1', :Day, :Day)"));
        insert.parameter(QStringLiteral("ID")).setText(id);
        insert.parameter(QStringLiteral("Day")).setDateTime(day);
        insert.parameter(QStringLiteral("Sigen")).setInteger(sigen);
        insert.parameter(QStringLiteral("Kind")).setInteger(kind);
        insert.parameter(QStringLiteral("Start")).setInteger(start);
        insert.parameter(QStringLiteral("End")).setInteger(end);
        insert.parameter(QStringLiteral("Kikan")).setInteger(kikan);
        insert.execute();
    }

    void addTemplateSchedules()
    {
        for (int day = 1; day <= 30; ++day) {
            const rtl::TDateTime date = firstDay() + day - 1;
            const int weekday = rtl::dayOfWeek(date);  // 1 Sunday ... 7 Saturday
            if (weekday == 2 || weekday == 4 || weekday == 6)
                schedule(storedRecipientId(1), 101, 110, 10, date, 900, 945);
            if (weekday == 3 || weekday == 5)
                schedule(storedRecipientId(1), 102, 300, 10, date, 930, 1645);
            if (day >= 20 && day <= 26)
                schedule(storedRecipientId(2), 202, 320, 20, date, 0, 2400);
        }
    }

    calctest::DemonstrationDatabase m_demonstration;
};

} // namespace benchsupport
