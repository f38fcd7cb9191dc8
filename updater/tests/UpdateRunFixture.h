#pragma once

#include "platform/db/Query.h"
#include "platform/ui/ScriptedMessageService.h"
#include "updater/LibraryInstaller.h"
#include "updater/UpdateRun.h"
#include "updater/tests/InstallationFixture.h"

#include <QDate>
#include <QDir>

namespace updater::test {

// What a run showed: the log, the progress and the running state.
class RecordingDisplay : public TRunDisplay {
public:
    void LogClear() override { log.clear(); }
    void LogAdd(const QString& ALine) override { log << ALine; }
    void ScriptProgress(int APosition, int AMaximum) override { scripts = {APosition, AMaximum}; }
    void StatementProgress(int APosition, int AMaximum) override
    {
        if (APosition == 0)
            statements.push_back({0, AMaximum});
        else
            statements.back().first = APosition;
    }
    void SetRunning(bool ARunning) override { running.push_back(ARunning); }
    void ProcessMessages() override { ++processed; }

    QStringList log;
    QPair<int, int> scripts{-1, -1};
    // Per script: statements run (the last position) and statements it has.
    std::vector<QPair<int, int>> statements;
    std::vector<bool> running;
    int processed = 0;
};

// An installation with a fresh embedded database at build 62, reached through
// the alias OraConnect, an installation folder holding the old library, and
// the revision's scripts with a library archive of the test's own.
class UpdateRunFixture : public InstallationFixture {
protected:
    void SetUp() override
    {
        InstallationFixture::SetUp();
        databasePath = folder.filePath(QStringLiteral("tessivane.db"));
        createDatabaseFromSchema(databasePath);
        installConfig(configWithAliases({{QStringLiteral("OraConnect"), QStringLiteral("TESSIDB")},
                                         {QStringLiteral("OTHER"), QStringLiteral("OTHERDB")}}));
        setSetting(QStringLiteral("Databases"), QStringLiteral("TESSIDB"), databasePath);
        installRoot = folder.filePath(QStringLiteral("install")) + QLatin1Char('/');
        QDir().mkpath(installRoot);
        setSetting(QStringLiteral("Install"), QStringLiteral("InstallRoot"), installRoot);
        writeFile(libraryPath(), "old library");
        items.set(QStringLiteral("DLL_62"), zipWith(CalculationLibraryFileName(), "new library 62"));
    }

    QString libraryPath() const { return installRoot + CalculationLibraryFileName(); }
    QString backupPath() const { return installRoot + QStringLiteral("20210401/") + CalculationLibraryFileName(); }

    // Runs statements on the database outside the updater.
    void execute(std::initializer_list<QString> statements)
    {
        db::Database database(QStringLiteral("TEST"), db::ConnectionParameters::sqliteFile(databasePath));
        db::Query query(database);
        for (const QString& statement : statements) {
            query.setSql(statement);
            query.execute();
        }
    }

    QStringList rows(const QString& sql)
    {
        db::Database database(QStringLiteral("TEST"), db::ConnectionParameters::sqliteFile(databasePath));
        db::Query query(database);
        query.setSql(sql);
        query.open();
        QStringList result;
        for (; !query.eof(); query.next()) {
            QStringList values;
            for (int index = 0; index < query.fieldCount(); ++index)
                values << (query.field(index).isNull() ? QStringLiteral("<null>") : query.field(index).asText());
            result << values.join(QLatin1Char('|'));
        }
        return result;
    }

    // One press of the apply button, the question answered as given.
    TRunOutcome apply(ui::MessageAnswer answer = ui::MessageAnswer::Yes)
    {
        messages.clear();
        display = RecordingDisplay();
        ui::ScopedMessageService installed(messages);
        TFuncParam context;
        TUpdateController controller(context, items);
        controller.Initialize();
        controller.Connect();
        controller.SetToday(QDate(2021, 4, 1));
        messages.queueAnswer(answer);
        const TRunOutcome outcome = controller.Apply(display);
        controller.Close();
        // An unused answer: the run never asked.
        asked = messages.pendingAnswers() == 0;
        return outcome;
    }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const ui::Message& message : messages.messages())
            texts << message.text;
        return texts;
    }

    QString databasePath;
    QString installRoot;
    TEmbeddedRevisionItems embedded;
    MemoryItems items{&embedded};
    ui::ScriptedMessageService messages;
    RecordingDisplay display;
    bool asked = false;
};

} // namespace updater::test
