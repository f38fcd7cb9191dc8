#pragma once

// Several small reads made in one statement.
//
// A screen that opens on many small tables (masters it only shows) pays a round trip to
// the server for each of them. Here each read is built as a select of its own (its
// columns, tables, conditions, parameters, grouping and order), and the reads added to one
// TZXReadTogether run as one statement; then each reader is given its rows, in its own
// order, through the shared statement object (ZXS()) standing on them, exactly as if it
// had run its select alone: the same column names, the same values, dates as dates.
//
// The statement joins each read's rows to a driving row of its own number, as the record
// guard reads a record's tables: every row of the statement is one read's row, with that
// read's columns in columns of their own (the others null), so no column ever holds the
// values of two tables and each keeps its type. A read's order terms are selected as
// further columns of its own, and the statement is ordered by the read's number and then
// by them. A read's parameters are renamed for it alone, so two reads may bind one name
// to different values. Where a read's select cannot be carried so (a row limit, an order
// term naming a column by its place or its alias, a row count in a condition), every read
// runs alone, in order.

#include <QString>

#include <functional>
#include <vector>

class TZXSQL;

namespace db {
class Query;
}

class TZXReadTogether {
public:
    // Puts a read on a statement object made ready for a select (Ini done): its columns,
    // tables, conditions with their parameters, grouping and order, as a read alone does.
    // A read of every column (none named) orders by its columns' names, unqualified; a
    // condition binds objects other than booleans.
    using Builder = std::function<void(TZXSQL&)>;
    // Reads the rows the statement object stands on, from the first to the end, into the
    // reader's objects; false when it found the rows wanting.
    using Reader = std::function<bool(TZXSQL&)>;

    // The statement runs on the query given (the host's query, as the reads alone use).
    explicit TZXReadTogether(db::Query* AQuery) : FQuery(AQuery) {}

    void Add(Builder ABuild, Reader AReader);
    int Count() const { return int(FParts.size()); }

    // Runs the reads added (one statement, or the select of its own for a single one) and
    // gives each reader its rows, in the order the reads were added. False when the
    // statement failed (the failure shown) or a reader returned false. The reads stay
    // added: a second Run reads them again.
    bool Run();

    // Runs each read added with the select of its own, in the order added, up to the first
    // that fails: what the reads made one by one run.
    bool RunEachAlone();

    // One read as a select of its own.
    static bool ReadAlone(db::Query* AQuery, const Builder& ABuild, const Reader& AReader);

private:
    struct Part {
        Builder Build;
        Reader Give;
    };
    db::Query* FQuery;
    std::vector<Part> FParts;
};
