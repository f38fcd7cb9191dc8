#pragma once

// A test over both engines with the claim tables created from schema/RECEIPT.sql, the
// scripted message service in place and a query on the database.

#include "ClaimSchema.h"

#include "platform/db/Query.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/ui/ScriptedMessageService.h"

namespace claimtest {

class ClaimEngineTest : public db::testing::EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped())
            return;
        loadSchema(database(), QStringLiteral("RECEIPT"));
        query.setDatabase(&database());
    }

    void exec(const QString& sql) { run(database(), sql); }

    // The single value of a one-row, one-column select.
    QString scalar(const QString& sql)
    {
        db::Query select(database());
        select.setSql(sql);
        select.open();
        return select.eof() ? QStringLiteral("<no row>") : select.field(0).asText();
    }

    // The texts of the messages shown, one per message.
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const ui::Message& message : messages.messages())
            texts << message.text;
        return texts;
    }

    THokenInfo hoken = sampleHoken();
    db::Query query;
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService guard{messages};
};

} // namespace claimtest
