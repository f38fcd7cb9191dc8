#pragma once

#include "platform/db/Engine.h"
#include "platform/db/postgres/PostgresSupport.h"

#include <QByteArray>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace db::postgres {

class PostgresConnection;
class ServerStatement;

// A statement of the server, prepared on its connection when it first runs
// (and kept prepared for the next runs; statements of one text share what the
// server prepared, see ServerStatement). One that compares a column with a
// list of many parameters is planned afresh with its values at every run
// instead: with the values as constants the server searches the list by hash
// and estimates from the values, where a kept plan compares every row with
// each parameter of the list in turn. Parameters are $1, $2, ...; their
// types are the ones the server infers from the statement, or, where it
// cannot, the kinds of the values bound. The rows are read whole when the
// statement runs.
//
// A text of several statements (separated by ";") runs them in order in one
// unit of work; the rows are those of the last, which alone takes the
// parameters.
//
// A query read as stepped runs as a cursor of the server (declared to hold
// past the end of the transaction, closed by reset()) and fetches its rows in
// batches as step() reaches them: a few first, more as the walk goes on.
class PostgresStatement final : public EngineStatement {
public:
    enum class Reading { Whole, AsStepped };

    PostgresStatement(PostgresConnection& connection, const QString& sql, Reading reading = Reading::Whole);
    ~PostgresStatement() override;
    PostgresStatement(const PostgresStatement&) = delete;
    PostgresStatement& operator=(const PostgresStatement&) = delete;

    void bind(int position, const Value& value) override;
    bool step() override;
    void reset() override;

    int columnCount() const override;
    QString columnName(int index) const override;
    bool columnDeclaredDate(int index) const override;
    Value column(int index) const override;

    qint64 rowsChanged() const override { return m_rowsChanged; }
    // Its next run asks for the rows in binary form.
    bool readsBinaryRows() const { return m_binaryRows; }

    // Whether it can run in a pipeline with others: one statement, read whole, not yet run.
    bool pipelines() const { return m_leading.isEmpty() && !m_asStepped && !m_ran && !m_outcome; }
    // Sends the statements of the connection (bound, each one statement) to the server in one
    // pipeline: for each its savepoint steps when it needs them (as if it ran alone after
    // those before it), its preparation when it needs one and its run. Each keeps what its run
    // gave for its first step(); the first that fails is undone as a failing statement is,
    // and those after it did not run (they run at their step()).
    static void runTogether(PostgresConnection& connection, const std::vector<PostgresStatement*>& statements);

private:
    // How a run failed: a retry with the values' types or prepared again may mend the last two.
    enum class Failure { None, Plain, TypesUnknown, Outdated };
    struct Outcome {
        Failure failure = Failure::None;
        std::optional<EngineError> error;
        Result result;
    };

    void run();
    // Several statements: one after another in one unit of work.
    void runSequence(const std::vector<const char*>& values);
    // Takes what its run in a pipeline gave: the result, or its failure thrown.
    void takeOutcome();
    void prepareStatement();
    // Explicit parameter types: those of every value once the server could not
    // infer them; otherwise bytea for a BLOB value (whose text the server would
    // read as a text where it infers one) and none for the others.
    std::vector<unsigned int> parameterTypes() const;
    // After the first result of a plain query: whether its next runs ask for the rows in
    // binary form.
    void chooseResultFormat();
    // The next batch of the cursor's rows in m_result; false when none is left.
    bool fetchBatch();
    void closeCursor();

    PostgresConnection& m_connection;
    QStringList m_leading;  // statements that run before the main one
    QByteArray m_main;
    std::shared_ptr<ServerStatement> m_prepared;  // the main statement, once prepared
    std::vector<unsigned int> m_preparedTypes;     // the parameter types it was prepared with
    // Planned with its values at every run (never prepared), and whether it has run with
    // the types in m_preparedTypes: the server then knows them from the statement.
    bool m_plannedWithValues = false;
    bool m_typesKnown = false;
    // An insert of rows of values: planned once for every value (see runTogether).
    bool m_rowsOfValues = false;
    bool m_typesFromValues = false;
    std::vector<Value> m_values;  // by position - 1
    Result m_result;
    bool m_ran = false;
    int m_row = -1;
    qint64 m_rowsChanged = 0;
    // Read as stepped: the cursor's name while it is declared, and the rows
    // of the next batch (0 once the cursor gave its last).
    bool m_asStepped = false;
    // Whether running it may change what the transaction holds (see the connection's savepoint).
    bool m_changes = true;
    // Rows in binary form: chosen for a plain query whose result holds a bytea column
    // (sent as raw bytes, not twice as many hex digits the server writes and this side
    // reads) and only columns whose binary forms read as their texts do.
    bool m_formatChosen = false;
    bool m_binaryRows = false;
    QByteArray m_cursor;
    int m_batchRows = 0;
    // What its run in a pipeline gave, until it is taken.
    std::optional<Outcome> m_outcome;
};

// Splits a text of several statements at the semicolons that stand outside
// quotes; blank pieces are left out.
QStringList splitStatements(const QString& sql);

} // namespace db::postgres
