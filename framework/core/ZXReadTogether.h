#pragma once

// Several small reads made in one statement.
//
// A screen that opens on many small tables (masters it only shows) pays a round trip to
// the server for each of them. Here each read is described as a select of its own (its
// columns, tables, condition, parameters and order), and the reads added to one
// TZXReadTogether run as one statement; then each reader is given its rows, in its own
// order, through the shared statement object (ZXS()) standing on them, exactly as if it
// had run its select alone: the same column names, the same values, dates as dates.
//
// The statement joins each read's rows to a driving row of its own number, as the record
// guard reads a record's tables: every row of the statement is one read's row, with that
// read's columns in columns of their own (the others null), so no column ever holds the
// values of two tables and each keeps its type. A read's order terms are selected as
// further columns of its own, and the statement is ordered by the read's number and then
// by them.

#include <QString>

#include <functional>
#include <utility>
#include <vector>

class TObject;
class TZXSQL;

namespace db {
class Query;
}

// One read: select Fields from From [where Where] [order by OrderBy], its parameters
// (":name" in the texts) bound to the objects given. The columns are named or qualified
// (t.*, never a bare *), so that the read's own columns can go beside others.
struct TZXReadPart {
    QString Fields;
    QString From;
    QString Where;
    QString OrderBy;
    std::vector<std::pair<QString, const TObject*>> Params = {};
};

class TZXReadTogether {
public:
    // Reads the rows the statement object stands on, from the first to the end, into the
    // reader's objects; false when it found the rows wanting.
    using Reader = std::function<bool(TZXSQL&)>;

    // The statement runs on the query given (the host's query, as the reads alone use).
    explicit TZXReadTogether(db::Query* AQuery) : FQuery(AQuery) {}

    void Add(TZXReadPart APart, Reader AReader);
    int Count() const { return int(FParts.size()); }

    // Runs the reads added (one statement, or a select of its own for a single one) and
    // gives each reader its rows, in the order the reads were added. False when the
    // statement failed (the failure shown) or a reader returned false; the reads are then
    // left for the caller to drop. The reads stay added: a second Run reads them again.
    bool Run();

    // One read as a select of its own.
    static bool ReadAlone(db::Query* AQuery, const TZXReadPart& APart, const Reader& AReader);

private:
    struct Part {
        TZXReadPart Read;
        Reader Give;
    };
    db::Query* FQuery;
    std::vector<Part> FParts;
};
