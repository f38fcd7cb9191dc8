/*
 * Turns the token list of one Oracle statement into a syntax tree by recursive descent.
 * parseStatement picks a rule by the leading words, the rules consume tokens through peek, advance
 * and the accept and expect helpers, and a statement that does not fit ends in a TranslationError
 * at the offending token. The expression rules call each other from the loosest binding, OR, down
 * to names, literals and calls, while Nesting bounds the depth. The rules share the cursor
 * m_index, the depth count and the parameter table, so parameters are numbered across the whole
 * statement.
 */
#include "platform/db/oracle/Parser.h"

#include "platform/db/oracle/Translator.h"
#include "platform/db/NameMatching.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace db::oracle {

namespace {

// Oracle's reserved words and the words that begin or join clauses: none of
// them can be an unquoted alias.
constexpr std::array<std::string_view, 123> reservedWords{
    "ACCESS", "ADD", "ALL", "ALTER", "AND", "ANY", "AS", "ASC", "AUDIT", "BETWEEN", "BY", "CASE",
    "CHAR", "CHECK", "CLUSTER", "COLUMN", "COMMENT", "COMPRESS", "CONNECT", "CREATE", "CROSS",
    "CURRENT", "DATE", "DECIMAL", "DEFAULT", "DELETE", "DESC", "DISTINCT", "DROP", "ELSE", "END",
    "EXCLUSIVE", "EXISTS", "FILE", "FLOAT", "FOR", "FROM", "FULL", "GRANT", "GROUP", "HAVING",
    "IDENTIFIED", "IMMEDIATE", "IN", "INCREMENT", "INDEX", "INITIAL", "INNER", "INSERT", "INTEGER",
    "INTERSECT", "INTO", "IS", "JOIN", "LEFT", "LEVEL", "LIKE", "LOCK", "LONG", "MAXEXTENTS",
    "MINUS", "MLSLABEL", "MODE", "MODIFY", "NATURAL", "NOAUDIT", "NOCOMPRESS", "NOT", "NOWAIT",
    "NULL", "NUMBER", "OF", "OFFLINE", "ON", "ONLINE", "OPTION", "OR", "ORDER", "OUTER", "OVER",
    "PCTFREE", "PRIOR", "PRIVILEGES", "PUBLIC", "RAW", "RENAME", "RESOURCE", "REVOKE", "RIGHT",
    "ROW", "ROWID", "ROWNUM", "ROWS", "SELECT", "SESSION", "SET", "SHARE", "SIZE", "SMALLINT",
    "START", "SUCCESSFUL", "SYNONYM", "SYSDATE", "TABLE", "THEN", "TO", "TRIGGER", "UID", "UNION",
    "UNIQUE", "UPDATE", "USER", "USING", "VALIDATE", "VALUES", "VARCHAR", "VARCHAR2", "VIEW",
    "WHEN", "WHENEVER", "WHERE", "WITH", "WITHIN"};

// The binary search in isReserved needs this order, so a new word goes to its sorted place and the
// array size grows with it. A size larger than the list would leave empty entries at the end and
// fail here too.
static_assert(std::is_sorted(reservedWords.begin(), reservedWords.end()));

// The result counts only when found is set: for any other token the function returns Equal with
// found false, and the caller has to test the flag first.
BinaryOp comparisonOperator(const Token& t, bool& found)
{
    found = true;
    if (t.isSymbol("="))
        return BinaryOp::Equal;
    if (t.isSymbol("<>") || t.isSymbol("!=") || t.isSymbol("^=") || t.isSymbol("~="))
        return BinaryOp::NotEqual;
    if (t.isSymbol("<"))
        return BinaryOp::Less;
    if (t.isSymbol("<="))
        return BinaryOp::LessEqual;
    if (t.isSymbol(">"))
        return BinaryOp::Greater;
    if (t.isSymbol(">="))
        return BinaryOp::GreaterEqual;
    found = false;
    return BinaryOp::Equal;
}

ExprPtr makeUnary(UnaryOp op, ExprPtr operand)
{
    auto expr = std::make_unique<Expr>();
    expr->kind = ExprKind::Unary;
    expr->op = static_cast<int>(op);
    expr->args.push_back(std::move(operand));
    return expr;
}

// Names a token for error messages. The end of the statement gets words of its own, and strings
// and parameters are shown with their SQL punctuation.
QString describe(const Token& t)
{
    switch (t.kind) {
    case TokenKind::End:
        return QStringLiteral("end of statement");
    case TokenKind::String:
        return QStringLiteral("'%1'").arg(t.value);
    case TokenKind::QuotedIdentifier:
        return QStringLiteral("\"%1\"").arg(t.value);
    case TokenKind::Parameter:
        return QStringLiteral(":%1").arg(t.value);
    default:
        return QStringLiteral("\"%1\"").arg(t.value);
    }
}

} // namespace

// The list has to hold at least one token and finish with an End token: peek and advance stop at
// the last entry, and the skipping loops rely on meeting End.
Parser::Parser(const QString& sql, std::vector<Token> tokens) : m_sql(sql), m_tokens(std::move(tokens)) {}

// ---------------------------------------------------------------- token access

const Token& Parser::peek(int ahead) const
{
    // Looking past the end gives the last token again, so rules can look two or three tokens ahead
    // without checking the length.
    const size_t i = std::min(m_index + static_cast<size_t>(ahead), m_tokens.size() - 1);
    return m_tokens[i];
}

// Returns the token just consumed. The cursor stays on the last token once it gets there, so a
// loop around advance has to test for End itself. The reference remains usable after further
// calls, because parsing moves m_index and leaves m_tokens alone.
const Token& Parser::advance()
{
    const Token& t = m_tokens[m_index];
    if (m_index + 1 < m_tokens.size())
        ++m_index;
    return t;
}

// Consumes the word only on a match and otherwise leaves the cursor where it is, so calls can be
// chained as alternatives or used for optional words with the result ignored.
bool Parser::acceptWord(const char* word)
{
    if (!peek().isWord(word))
        return false;
    advance();
    return true;
}

bool Parser::acceptSymbol(const char* symbol)
{
    if (!peek().isSymbol(symbol))
        return false;
    advance();
    return true;
}

// The counterpart of acceptWord for words the grammar demands: a mismatch throws, so the code
// after the call can take the word as read.
void Parser::expectWord(const char* word)
{
    if (!acceptWord(word))
        fail(peek(), QStringLiteral("%1 expected, found %2").arg(QLatin1StringView(word), describe(peek())));
}

void Parser::expectSymbol(const char* symbol)
{
    if (!acceptSymbol(symbol))
        fail(peek(), QStringLiteral("\"%1\" expected, found %2").arg(QLatin1StringView(symbol), describe(peek())));
}

// Does not return. Rules depend on this where they have no return statement or no break after a
// call to fail or unexpected.
void Parser::fail(const Token& token, const QString& what) const
{
    throw TranslationError::at(m_sql, token.begin, what);
}

void Parser::unexpected(const Token& token) const
{
    fail(token, QStringLiteral("unexpected %1").arg(describe(token)));
}

// Tells whether an unquoted word is barred from being a name. Quoted identifiers are not reserved
// whatever they spell, so "ORDER" in double quotes can name a column.
bool Parser::isReserved(const Token& token) const
{
    if (token.kind != TokenKind::Identifier || token.value.size() > 12)
        return false;
    // Twelve characters plus the terminating zero that std::string_view(upper) needs to find the
    // end of the word; the length test above keeps the loop inside the array.
    char upper[13] = {};
    for (qsizetype i = 0; i < token.value.size(); ++i) {
        const char16_t c = token.value.at(i).unicode();
        if (c >= 128)
            return false; // Japanese names are never keywords
        // Upper-cases ASCII letters by their distance of 32: 'f' is 102 and becomes 70, 'F'. The
        // list holds upper-case words only, so "from" is found as "FROM".
        upper[i] = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    }
    return std::binary_search(reservedWords.begin(), reservedWords.end(), std::string_view(upper));
}

// Looks past any number of opening parentheses, so "((SELECT" counts as the start of a query as
// well. Nothing is consumed; callers use it to choose between a query and a list or an expression.
bool Parser::startsQuery(int ahead) const
{
    while (peek(ahead).isSymbol("("))
        ++ahead;
    return peek(ahead).isWord("SELECT") || peek(ahead).isWord("WITH");
}

// ---------------------------------------------------------------- names

Identifier Parser::identifier(const char* what)
{
    // what is the wording for the error message, such as "table name". The position of the token
    // is kept in the Identifier so that later errors can point at the name.
    const Token& t = peek();
    if (t.kind == TokenKind::QuotedIdentifier || (t.kind == TokenKind::Identifier && !isReserved(t))) {
        advance();
        return Identifier{t.value, t.kind == TokenKind::QuotedIdentifier, t.begin};
    }
    fail(t, QStringLiteral("%1 expected, found %2").arg(QLatin1StringView(what), describe(t)));
}

// After AS a name must follow. Without AS the next token is an alias only if it is not a reserved
// word; this is what stops "FROM t WHERE" from reading WHERE as the alias of t.
std::optional<Identifier> Parser::optionalAlias()
{
    if (acceptWord("AS"))
        return identifier("alias");
    const Token& t = peek();
    if (t.kind == TokenKind::QuotedIdentifier || (t.kind == TokenKind::Identifier && !isReserved(t)))
        return identifier("alias");
    return std::nullopt;
}

// Reads "name" or "schema.name". The first part is taken as the name and moves to the schema when
// a dot follows: "hr.emp" gives schema hr and name emp.
ObjectName Parser::objectName(const char* what)
{
    ObjectName name;
    name.name = identifier(what);
    if (acceptSymbol(".")) {
        name.schema = name.name;
        name.name = identifier(what);
    }
    if (peek().isSymbol("@"))
        fail(peek(), QStringLiteral("database links are not supported"));
    return name;
}

// Reads a parenthesized list with at least one name; "(t.a, b)" gives a and b.
std::vector<Identifier> Parser::identifierList()
{
    std::vector<Identifier> list;
    expectSymbol("(");
    do {
        Identifier id = identifier("column name");
        // A qualified column (t.col) names the column.
        while (acceptSymbol("."))
            id = identifier("column name");
        list.push_back(id);
    } while (acceptSymbol(","));
    expectSymbol(")");
    return list;
}

// ---------------------------------------------------------------- statements

Statement Parser::parseStatement()
{
    // The rule is chosen from this token alone, except for queries, which may begin with
    // parentheses. The rules consume their own leading word, while administrative gets it already
    // consumed.
    const Token& first = peek();
    Statement statement;
    if (startsQuery(0))
        statement = selectStatement();
    else if (first.isWord("INSERT"))
        statement = insertStatement();
    else if (first.isWord("UPDATE"))
        statement = updateStatement();
    else if (first.isWord("DELETE"))
        statement = deleteStatement();
    else if (first.isWord("CREATE"))
        statement = createStatement();
    else if (first.isWord("ALTER"))
        statement = alterStatement();
    else if (first.isWord("DROP"))
        statement = dropStatement();
    else if (first.isWord("TRUNCATE"))
        statement = truncateStatement();
    else if (first.isWord("GRANT") || first.isWord("REVOKE") || first.isWord("COMMENT"))
        statement = administrative(advance());
    else if (first.kind == TokenKind::End)
        fail(first, QStringLiteral("empty statement"));
    else
        fail(first, QStringLiteral("unsupported statement %1").arg(describe(first)));
    // One closing semicolon is allowed. Whatever follows it is an error, so the parser takes a
    // single statement.
    acceptSymbol(";");
    if (peek().kind != TokenKind::End)
        unexpected(peek());
    return statement;
}

Statement Parser::selectStatement()
{
    SelectStatement s;
    s.query = query();
    if (acceptWord("FOR")) {
        expectWord("UPDATE");
        s.forUpdate = true;
        if (acceptWord("OF")) {
            // The columns are checked for their syntax but not kept; the statement records only
            // that it locks.
            do {
                identifier("column name");
                while (acceptSymbol("."))
                    identifier("column name");
            } while (acceptSymbol(","));
        }
        if (acceptWord("NOWAIT")) {
            // NOWAIT is stored as a wait of zero seconds, the same value that "WAIT 0" gives.
            s.lockWaitSeconds = 0;
        } else if (acceptWord("WAIT")) {
            const Token& n = peek();
            if (n.kind != TokenKind::Number)
                fail(n, QStringLiteral("seconds expected after WAIT, found %1").arg(describe(n)));
            bool ok = false;
            // toInt refuses fractions and values too large for an int, so "WAIT 2.5" is reported
            // as an invalid time.
            s.lockWaitSeconds = n.value.toInt(&ok);
            if (!ok || s.lockWaitSeconds < 0)
                fail(n, QStringLiteral("invalid WAIT time %1").arg(describe(n)));
            advance();
        } else if (peek().isWord("NO")) {
            fail(peek(), QStringLiteral("\"NO WAIT\" is not a locking clause (NOWAIT is meant)"));
        } else if (peek().isWord("SKIP")) {
            fail(peek(), QStringLiteral("SKIP LOCKED is not supported"));
        }
    }
    return s;
}

Statement Parser::insertStatement()
{
    expectWord("INSERT");
    expectWord("INTO");
    InsertStatement s;
    s.table = objectName("table name");
    // The alias is tried only when neither a column list, VALUES nor a query comes next.
    if (!peek().isSymbol("(") && !peek().isWord("VALUES") && !startsQuery(0))
        s.alias = optionalAlias();
    // A parenthesis after the table opens either the column list or a query: "INSERT INTO t (a,
    // b)" goes this way, "INSERT INTO t (SELECT ...)" does not. columns stays empty when the
    // statement gives no list.
    if (peek().isSymbol("(") && !startsQuery(0))
        s.columns = identifierList();
    if (acceptWord("VALUES")) {
        expectSymbol("(");
        do {
            s.values.push_back(expression());
        } while (acceptSymbol(","));
        expectSymbol(")");
    } else if (startsQuery(0)) {
        s.query = query();
    } else {
        fail(peek(), QStringLiteral("VALUES or a query expected, found %1").arg(describe(peek())));
    }
    if (peek().isWord("RETURNING") || peek().isWord("LOG"))
        fail(peek(), QStringLiteral("%1 is not supported").arg(describe(peek())));
    return s;
}

Statement Parser::updateStatement()
{
    expectWord("UPDATE");
    UpdateStatement s;
    s.table = objectName("table name");
    s.alias = optionalAlias();
    expectWord("SET");
    do {
        Assignment a;
        // "SET (a, b) = (SELECT ...)" gives one Assignment with two columns and a single value,
        // while "SET a = 1, b = 2" gives two Assignments. A qualified column keeps its last part
        // only.
        if (peek().isSymbol("(")) {
            a.columns = identifierList();
        } else {
            Identifier column = identifier("column name");
            while (acceptSymbol("."))
                column = identifier("column name");
            a.columns.push_back(column);
        }
        expectSymbol("=");
        a.value = expression();
        s.assignments.push_back(std::move(a));
    } while (acceptSymbol(","));
    if (acceptWord("WHERE"))
        s.where = expression();
    if (peek().isWord("RETURNING"))
        fail(peek(), QStringLiteral("RETURNING is not supported"));
    return s;
}

Statement Parser::deleteStatement()
{
    expectWord("DELETE");
    // FROM is optional in Oracle's DELETE, so its absence is not an error.
    acceptWord("FROM");
    DeleteStatement s;
    s.table = objectName("table name");
    s.alias = optionalAlias();
    if (acceptWord("WHERE"))
        s.where = expression();
    if (peek().isWord("RETURNING"))
        fail(peek(), QStringLiteral("RETURNING is not supported"));
    return s;
}

// TRUNCATE shares DeleteStatement with DELETE and is told apart by the truncate flag; it has
// neither alias nor condition. The storage words after the table name are read and dropped.
Statement Parser::truncateStatement()
{
    expectWord("TRUNCATE");
    expectWord("TABLE");
    DeleteStatement s;
    s.truncate = true;
    s.table = objectName("table name");
    while (peek().isWord("DROP") || peek().isWord("REUSE") || peek().isWord("STORAGE"))
        advance();
    return s;
}

// Expects the verb to be consumed already. A semicolon ends the text only when End comes right
// after it, so one in the middle is read over; the last one is left for parseStatement. The result
// carries the verb in upper case, for example "GRANT".
Statement Parser::administrative(const Token& verb)
{
    // Rights, comments, users and storage mean nothing to the engines: the
    // statement is read to its end and kept only as what it is.
    while (peek().kind != TokenKind::End && !(peek().isSymbol(";") && peek(1).kind == TokenKind::End))
        advance();
    return AdministrativeStatement{verb.value.toUpper()};
}

// Decides by the words after CREATE. The optional words in front of VIEW are read first, since
// they come before the kind of object is known.
Statement Parser::createStatement()
{
    const Token& create = advance();
    bool orReplace = false;
    if (acceptWord("OR")) {
        expectWord("REPLACE");
        orReplace = true;
    }
    // FORCE and NOFORCE are accepted and not recorded.
    if (!acceptWord("FORCE"))
        acceptWord("NOFORCE");
    if (acceptWord("VIEW")) {
        CreateViewStatement v;
        v.orReplace = orReplace;
        v.view = objectName("view name");
        if (peek().isSymbol("("))
            v.columns = identifierList();
        expectWord("AS");
        v.query = query();
        // The closing WITH clause can be reached here because WITH is a reserved word, which the
        // last table of the query cannot take as its alias. The clause is read and not stored in
        // the statement.
        if (acceptWord("WITH")) {
            if (acceptWord("CHECK")) {
                expectWord("OPTION");
            } else {
                expectWord("READ");
                expectWord("ONLY");
            }
        }
        return v;
    }
    // Past this point no other object may be created with OR REPLACE.
    if (orReplace)
        fail(peek(), QStringLiteral("CREATE OR REPLACE %1 is not supported").arg(describe(peek())));
    if (acceptWord("TABLE")) {
        CreateTableStatement t;
        t.table = objectName("table name");
        if (acceptSymbol("(")) {
            do {
                const Token& t0 = peek();
                // The first word decides between a constraint and a column, so constraints and
                // columns may come in any mixture; they are stored in separate lists.
                if (t0.isWord("CONSTRAINT") || t0.isWord("PRIMARY") || t0.isWord("UNIQUE") || t0.isWord("CHECK")
                    || t0.isWord("FOREIGN"))
                    t.constraints.push_back(tableConstraint());
                else
                    t.columns.push_back(columnDefinition(true));
            } while (acceptSymbol(","));
            expectSymbol(")");
        }
        // The storage attributes stand between the column list and AS, so they have to be skipped
        // before the query is looked for.
        skipPhysicalAttributes();
        if (acceptWord("AS"))
            t.asQuery = query();
        else if (t.columns.empty())
            fail(peek(), QStringLiteral("column definitions expected"));
        return t;
    }
    if (peek().isWord("UNIQUE") || peek().isWord("BITMAP") || peek().isWord("INDEX")) {
        CreateIndexStatement s;
        s.unique = acceptWord("UNIQUE");
        acceptWord("BITMAP");
        expectWord("INDEX");
        s.index = objectName("index name");
        expectWord("ON");
        s.table = objectName("table name");
        expectSymbol("(");
        do {
            OrderItem column;
            // Index columns are kept as OrderItem with a Column expression, the shape ORDER BY
            // uses, so that the direction fits in. Only plain names are read: an index on an
            // expression such as UPPER(name) fails at its parenthesis.
            column.expr = std::make_unique<Expr>();
            column.expr->kind = ExprKind::Column;
            column.expr->names.push_back(identifier("column name"));
            column.descending = acceptWord("DESC");
            if (!column.descending)
                acceptWord("ASC");
            s.columns.push_back(std::move(column));
        } while (acceptSymbol(","));
        expectSymbol(")");
        skipPhysicalAttributes();
        return s;
    }
    // The object word is left unread; administrative skips it along with the rest.
    if (peek().isWord("USER") || peek().isWord("ROLE") || peek().isWord("TABLESPACE"))
        return administrative(create);
    fail(peek(), QStringLiteral("CREATE %1 is not supported").arg(describe(peek())));
}

// One statement carries one kind of change, named by action; the lists columns and names are
// filled as that action needs them.
Statement Parser::alterStatement()
{
    const Token& alter = advance();
    if (peek().isWord("USER") || peek().isWord("SESSION") || peek().isWord("SYSTEM") || peek().isWord("TABLESPACE"))
        return administrative(alter);
    expectWord("TABLE");
    AlterTableStatement s;
    s.table = objectName("table name");
    if (acceptWord("ADD")) {
        // Without parentheses the loop ends after one item, because the comma is accepted only
        // inside them.
        const bool parenthesized = acceptSymbol("(");
        do {
            const Token& t0 = peek();
            if (t0.isWord("CONSTRAINT") || t0.isWord("PRIMARY") || t0.isWord("UNIQUE") || t0.isWord("CHECK")
                || t0.isWord("FOREIGN")) {
                // Either one constraint or any number of columns: a second constraint, or one
                // after a column, is refused here, and a column after a constraint is refused
                // below.
                if (s.constraint || !s.columns.empty())
                    fail(t0, QStringLiteral("one constraint per ALTER TABLE is supported"));
                s.action = AlterTableStatement::Action::AddConstraint;
                s.constraint = tableConstraint();
            } else {
                if (s.constraint)
                    fail(t0, QStringLiteral("one constraint per ALTER TABLE is supported"));
                // action keeps its initial value when columns are added.
                s.columns.push_back(columnDefinition(true));
            }
        } while (parenthesized && acceptSymbol(","));
        if (parenthesized)
            expectSymbol(")");
    } else if (acceptWord("MODIFY")) {
        s.action = AlterTableStatement::Action::ModifyColumns;
        const bool parenthesized = acceptSymbol("(");
        do {
            // MODIFY may leave the type out, as in "MODIFY (name NOT NULL)".
            s.columns.push_back(columnDefinition(false));
        } while (parenthesized && acceptSymbol(","));
        if (parenthesized)
            expectSymbol(")");
    } else if (acceptWord("DROP")) {
        s.action = AlterTableStatement::Action::DropColumns;
        if (acceptWord("COLUMN"))
            s.names.push_back(identifier("column name"));
        else if (peek().isSymbol("("))
            s.names = identifierList();
        else
            fail(peek(), QStringLiteral("ALTER TABLE DROP %1 is not supported").arg(describe(peek())));
        if (acceptWord("CASCADE"))
            expectWord("CONSTRAINTS");
    } else if (acceptWord("RENAME")) {
        if (acceptWord("COLUMN")) {
            s.action = AlterTableStatement::Action::RenameColumn;
            // For RenameColumn names holds the old name first and the new one second; for
            // RenameTable it holds the new name alone, the old one being in table.
            s.names.push_back(identifier("column name"));
            expectWord("TO");
            s.names.push_back(identifier("column name"));
        } else {
            expectWord("TO");
            s.action = AlterTableStatement::Action::RenameTable;
            s.names.push_back(identifier("table name"));
        }
    } else {
        fail(peek(), QStringLiteral("ALTER TABLE %1 is not supported").arg(describe(peek())));
    }
    skipPhysicalAttributes();
    return s;
}

// Handles tables, views and indexes; the words CASCADE CONSTRAINTS and PURGE are accepted after
// the name and not recorded.
Statement Parser::dropStatement()
{
    const Token& drop = advance();
    if (peek().isWord("USER") || peek().isWord("ROLE") || peek().isWord("TABLESPACE"))
        return administrative(drop);
    DropStatement s;
    if (acceptWord("TABLE"))
        s.object = DropStatement::Object::Table;
    else if (acceptWord("VIEW"))
        s.object = DropStatement::Object::View;
    else if (acceptWord("INDEX"))
        s.object = DropStatement::Object::Index;
    else
        fail(peek(), QStringLiteral("DROP %1 is not supported").arg(describe(peek())));
    s.name = objectName("name");
    if (acceptWord("CASCADE"))
        expectWord("CONSTRAINTS");
    acceptWord("PURGE");
    return s;
}

// Reads a name, a type and then constraints in any order until a word fits none of them. With
// typeRequired false the type may be missing, but only if a constraint word follows; a bare name
// still fails in typeSpec.
ColumnDef Parser::columnDefinition(bool typeRequired)
{
    ColumnDef column;
    column.name = identifier("column name");
    const Token& t = peek();
    const bool constraintFollows = t.isWord("NOT") || t.isWord("NULL") || t.isWord("DEFAULT")
        || t.isWord("CONSTRAINT") || t.isWord("PRIMARY") || t.isWord("UNIQUE") || t.isWord("CHECK");
    if (typeRequired || !constraintFollows)
        column.type = typeSpec();
    while (true) {
        if (acceptWord("DEFAULT")) {
            // The expression ends by itself before a following NOT NULL, because condition takes
            // NOT only in front of LIKE, BETWEEN or IN.
            column.defaultValue = expression();
            continue;
        }
        // The name of a column constraint is read and dropped, unlike that of a table constraint,
        // which is kept.
        if (acceptWord("CONSTRAINT"))
            identifier("constraint name");
        if (acceptWord("NOT")) {
            expectWord("NULL");
            column.notNull = true;
        } else if (acceptWord("NULL")) {
            // nullable and notNull are separate flags, so a definition that says nothing about
            // nulls differs from one that says NULL. This matters to MODIFY, where silence and
            // NULL are different requests.
            column.nullable = true;
        } else if (acceptWord("PRIMARY")) {
            expectWord("KEY");
            column.primaryKey = true;
        } else if (acceptWord("UNIQUE")) {
            column.unique = true;
        } else if (acceptWord("CHECK")) {
            expectSymbol("(");
            column.check = expression();
            expectSymbol(")");
        } else if (peek().isWord("REFERENCES")) {
            fail(peek(), QStringLiteral("column references are not supported"));
        } else {
            break;
        }
        skipConstraintState();
    }
    return column;
}

// Reads one constraint with its optional name. kind tells which of the other fields are filled:
// columns for keys, check for a condition, and the referenced names for a foreign key.
TableConstraint Parser::tableConstraint()
{
    TableConstraint c;
    c.position = peek().begin;
    if (acceptWord("CONSTRAINT"))
        c.name = identifier("constraint name");
    if (acceptWord("PRIMARY")) {
        expectWord("KEY");
        c.kind = TableConstraint::Kind::PrimaryKey;
        c.columns = identifierList();
    } else if (acceptWord("UNIQUE")) {
        c.kind = TableConstraint::Kind::Unique;
        c.columns = identifierList();
    } else if (acceptWord("CHECK")) {
        c.kind = TableConstraint::Kind::Check;
        expectSymbol("(");
        c.check = expression();
        expectSymbol(")");
    } else if (acceptWord("FOREIGN")) {
        expectWord("KEY");
        c.kind = TableConstraint::Kind::ForeignKey;
        c.columns = identifierList();
        expectWord("REFERENCES");
        ObjectName target = objectName("table name");
        c.referencedSchema = target.schema;
        c.referencedTable = target.name;
        // The referenced columns may be left out; the list is then empty.
        if (peek().isSymbol("("))
            c.referencedColumns = identifierList();
        if (acceptWord("ON")) {
            expectWord("DELETE");
            if (!acceptWord("CASCADE")) {
                expectWord("SET");
                expectWord("NULL");
            }
        }
    } else {
        fail(peek(), QStringLiteral("constraint expected, found %1").arg(describe(peek())));
    }
    skipConstraintState();
    return c;
}

// Reads over the state words after a constraint, in any order and number, and records none of
// them. It returns at the first token it does not know, and consumes nothing when there are no
// such words.
void Parser::skipConstraintState()
{
    while (true) {
        if (acceptWord("USING")) {
            // The index is given either in parentheses or as a run of storage attributes.
            expectWord("INDEX");
            if (peek().isSymbol("("))
                skipParenthesized();
            else
                skipPhysicalAttributes();
        } else if (acceptWord("ENABLE") || acceptWord("DISABLE") || acceptWord("VALIDATE")
                   || acceptWord("NOVALIDATE") || acceptWord("RELY") || acceptWord("NORELY")
                   || acceptWord("DEFERRABLE")) {
        } else if (peek().isWord("NOT") && peek(1).isWord("DEFERRABLE")) {
            // Both words are tested before either is consumed, because the NOT may belong to a NOT
            // NULL that columnDefinition has still to read.
            advance();
            advance();
        } else if (acceptWord("INITIALLY")) {
            if (!acceptWord("IMMEDIATE"))
                expectWord("DEFERRED");
        } else {
            return;
        }
    }
}

// Skips to the matching parenthesis. For "(a (b) c)" the depth goes 1, 2, 1, 0, so the inner
// closing one does not end the loop.
void Parser::skipParenthesized()
{
    expectSymbol("(");
    int depth = 1;
    while (depth > 0) {
        const Token& t = advance();
        // advance stays on the End token, so without this test an unclosed parenthesis would loop
        // forever.
        if (t.kind == TokenKind::End)
            fail(t, QStringLiteral("\")\" expected, found end of statement"));
        if (t.isSymbol("("))
            ++depth;
        else if (t.isSymbol(")"))
            --depth;
    }
}

// Reads over storage and physical attributes in any order until a token fits none of them, keeping
// nothing. Attributes with arguments consume those too, as a leftover number or parenthesis would
// be reported as unexpected by the caller.
void Parser::skipPhysicalAttributes()
{
    while (true) {
        const Token& t = peek();
        if (t.isWord("TABLESPACE")) {
            advance();
            identifier("tablespace name");
        } else if (t.isWord("PCTFREE") || t.isWord("PCTUSED") || t.isWord("INITRANS") || t.isWord("MAXTRANS")) {
            advance();
            if (peek().kind != TokenKind::Number)
                fail(peek(), QStringLiteral("number expected, found %1").arg(describe(peek())));
            advance();
        } else if (t.isWord("STORAGE")) {
            advance();
            skipParenthesized();
        } else if (t.isWord("LOGGING") || t.isWord("NOLOGGING") || t.isWord("COMPRESS") || t.isWord("NOCOMPRESS")
                   || t.isWord("CACHE") || t.isWord("NOCACHE") || t.isWord("MONITORING") || t.isWord("NOMONITORING")
                   || t.isWord("NOPARALLEL") || t.isWord("ROWDEPENDENCIES") || t.isWord("NOROWDEPENDENCIES")
                   || t.isWord("ONLINE") || t.isWord("NOSORT") || t.isWord("REVERSE")) {
            advance();
        } else if (t.isWord("PARALLEL")) {
            advance();
            // The degree after PARALLEL is optional.
            if (peek().kind == TokenKind::Number)
                advance();
        } else if (t.isWord("COMPUTE")) {
            advance();
            expectWord("STATISTICS");
        } else if (t.isWord("SEGMENT")) {
            advance();
            expectWord("CREATION");
            if (!acceptWord("IMMEDIATE"))
                expectWord("DEFERRED");
        } else if (t.isWord("ORGANIZATION")) {
            advance();
            // Heap tables are the one organization accepted; another word here is an error rather
            // than being skipped.
            expectWord("HEAP");
        } else if ((t.isWord("ENABLE") || t.isWord("DISABLE")) && peek(1).isWord("ROW")) {
            // ENABLE and DISABLE are taken only together with ROW, so that they stay unread in
            // other uses.
            advance();
            advance();
            expectWord("MOVEMENT");
        } else if (t.isWord("LOB")) {
            advance();
            skipParenthesized();
            expectWord("STORE");
            expectWord("AS");
            if (peek().kind == TokenKind::Identifier && !peek().isSymbol("("))
                identifier("segment name");
            if (peek().isSymbol("("))
                skipParenthesized();
        } else {
            return;
        }
    }
}

// Reads a type name with its optional size, scale and length unit. The token is taken directly and
// not through identifier, because type names such as DATE, NUMBER and VARCHAR2 are reserved words.
TypeSpec Parser::typeSpec()
{
    const Token& t = peek();
    if (t.kind != TokenKind::Identifier && t.kind != TokenKind::QuotedIdentifier)
        fail(t, QStringLiteral("type expected, found %1").arg(describe(t)));
    advance();
    TypeSpec type;
    type.position = t.begin;
    type.name = t.value.toUpper();
    // A quoted or qualified name is a user-defined type. It keeps its spelling, while built-in
    // names are upper-cased, and it takes no size.
    if (t.kind == TokenKind::QuotedIdentifier || peek().isSymbol(".")) {
        type.userDefined = true;
        type.name = t.value;
        if (acceptSymbol("."))
            type.name += QLatin1Char('.') + identifier("type name").text;
        return type;
    }
    // Types of two words are joined into one name, so later code can compare a single text.
    if (type.name == QLatin1StringView("LONG") && acceptWord("RAW"))
        type.name = QStringLiteral("LONG RAW");
    else if (type.name == QLatin1StringView("DOUBLE") && acceptWord("PRECISION"))
        type.name = QStringLiteral("DOUBLE PRECISION");
    if (acceptSymbol("(")) {
        // Reads a whole number or "*". The star gives an empty value: NUMBER(*,2) has no size and
        // a scale of 2.
        auto number = [&]() {
            const Token& n = peek();
            if (n.isSymbol("*")) {
                advance();
                return std::optional<int>();
            }
            bool ok = false;
            const int value = n.value.toInt(&ok);
            if (n.kind != TokenKind::Number || !ok)
                fail(n, QStringLiteral("size expected, found %1").arg(describe(n)));
            advance();
            return std::optional<int>(value);
        };
        type.size = number();
        if (acceptSymbol(",")) {
            // The minus sign is a token of its own, so a negative scale is put together here:
            // NUMBER(10,-2) gives size 10 and scale -2.
            const bool negative = acceptSymbol("-");
            type.scale = number();
            if (negative && type.scale)
                type.scale = -*type.scale;
        } else if (peek().isWord("CHAR") || peek().isWord("BYTE")) {
            // VARCHAR2(20 CHAR) gives size 20 and the unit "CHAR"; without a unit lengthSemantics
            // is not set.
            type.lengthSemantics = advance().value.toUpper();
        }
        expectSymbol(")");
    }
    if (peek().isWord("WITH") && (peek(1).isWord("TIME") || peek(1).isWord("LOCAL")))
        fail(peek(), QStringLiteral("time zones are not supported"));
    return type;
}

// ---------------------------------------------------------------- queries

QueryPtr Parser::query()
{
    if (peek().isWord("WITH"))
        fail(peek(), QStringLiteral("WITH queries are not supported"));
    // One Nesting object covers the query and the levels its set operators add.
    Nesting nesting(*this);
    nesting.enter();
    QueryPtr result = queryTerm();
    while (true) {
        SetOperator op;
        const Token& t = peek();
        if (t.isWord("UNION")) {
            advance();
            op = acceptWord("ALL") ? SetOperator::UnionAll : SetOperator::Union;
        } else if (t.isWord("MINUS") || t.isWord("EXCEPT")) {
            advance();
            op = SetOperator::Minus;
        } else if (t.isWord("INTERSECT")) {
            advance();
            op = SetOperator::Intersect;
        } else {
            break;
        }
        // The operators are combined from left to right with equal rank: "a UNION b MINUS c"
        // becomes Minus(Union(a, b), c). The tree grows one level deeper on the left per operator,
        // so each one counts against the nesting limit.
        nesting.enter();
        auto compound = std::make_unique<Query>();
        compound->setOperator = op;
        compound->left = std::move(result);
        compound->right = queryTerm();
        result = std::move(compound);
    }
    // Read after the last set operator, so the ordering belongs to the whole compound and not to
    // its last member.
    if (peek().isWord("ORDER")) {
        const Token& order = advance();
        if (acceptWord("SIBLINGS")) {
            if (result->isCompound())
                fail(order, QStringLiteral("ORDER SIBLINGS BY needs a hierarchical query"));
            result->orderSiblings = true;
            result->orderSiblingsPosition = order.begin;
        }
        expectWord("BY");
        // An ordering is present already only when the term came in parentheses with an ORDER BY
        // of its own. Writing the new one into the same Query would lose the first, so a "SELECT
        // *" is put around it.
        if (!result->orderBy.empty()) {
            // "(select ... order by a) order by b": the outer ordering needs a query of its own.
            auto outer = std::make_unique<Query>();
            outer->core = std::make_unique<SelectCore>();
            SelectItem all;
            all.expr = std::make_unique<Expr>();
            all.expr->kind = ExprKind::Column;
            all.expr->star = true;
            outer->core->items.push_back(std::move(all));
            auto from = std::make_unique<TableRef>();
            from->kind = TableRef::Kind::Subquery;
            // The subquery node now stands for the parentheses; tablePrimary and primary clear the
            // flag for their subqueries as well.
            result->parenthesized = false;
            from->query = std::move(result);
            outer->core->from.push_back(std::move(from));
            result = std::move(outer);
        }
        result->orderBy = orderItems();
    }
    return result;
}

// A term is a query in parentheses or a single SELECT. The parenthesized form goes back through
// query, so it may hold set operators and an ordering of its own.
QueryPtr Parser::queryTerm()
{
    if (acceptSymbol("(")) {
        QueryPtr inner = query();
        expectSymbol(")");
        inner->parenthesized = true;
        return inner;
    }
    auto q = std::make_unique<Query>();
    q->core = selectCore();
    return q;
}

// Reads the clauses of one SELECT up to HAVING; set operators and ORDER BY are left to query. FROM
// is required.
std::unique_ptr<SelectCore> Parser::selectCore()
{
    expectWord("SELECT");
    auto core = std::make_unique<SelectCore>();
    if (acceptWord("DISTINCT") || acceptWord("UNIQUE"))
        core->distinct = true;
    else
        acceptWord("ALL");
    do {
        core->items.push_back(selectItem());
    } while (acceptSymbol(","));
    expectWord("FROM");
    do {
        core->from.push_back(tableReference());
    } while (acceptSymbol(","));
    if (acceptWord("WHERE"))
        core->where = expression();
    // Two rounds let START WITH and CONNECT BY come in either order. A round that finds neither
    // does nothing, and the tests for an empty field keep a clause from being read twice.
    for (int round = 0; round < 2; ++round) {
        if (peek().isWord("START") && peek(1).isWord("WITH") && !core->startWith) {
            advance();
            advance();
            core->startWith = expression();
        } else if (peek().isWord("CONNECT") && peek(1).isWord("BY") && !core->connectBy) {
            // The position of CONNECT is kept so that later errors about the hierarchy can point
            // at it.
            core->connectByPosition = advance().begin;
            advance();
            if (peek().isWord("NOCYCLE"))
                fail(peek(), QStringLiteral("NOCYCLE is not supported"));
            core->connectBy = expression();
        }
    }
    // CONNECT BY may stand alone, START WITH may not.
    if (core->startWith && !core->connectBy)
        fail(peek(), QStringLiteral("CONNECT BY expected after START WITH, found %1").arg(describe(peek())));
    // As above, two rounds allow HAVING before GROUP BY.
    for (int round = 0; round < 2; ++round) {
        if (peek().isWord("GROUP") && core->groupBy.empty()) {
            advance();
            expectWord("BY");
            do {
                core->groupBy.push_back(expression());
            } while (acceptSymbol(","));
        } else if (acceptWord("HAVING")) {
            core->having = expression();
        }
    }
    return core;
}

// Reads a lone "*" or an expression with an optional alias. The form "t.*" comes out of expression
// as a Column with star set, as nameOrCall builds it.
SelectItem Parser::selectItem()
{
    SelectItem item;
    const size_t first = m_index;
    if (peek().isSymbol("*")) {
        const Token& star = advance();
        item.expr = std::make_unique<Expr>();
        item.expr->kind = ExprKind::Column;
        item.expr->star = true;
        item.expr->position = star.begin;
        item.expr->endPosition = star.end;
        return item;
    }
    item.expr = expression();
    // Taken before the alias is read, so that the derived name covers the tokens of the expression
    // only.
    const size_t end = m_index;
    item.alias = optionalAlias();
    // A plain column needs no derived name, since its own name serves.
    if (!item.alias && !(item.expr->kind == ExprKind::Column))
        item.derivedName = derivedName(static_cast<int>(first), static_cast<int>(end));
    return item;
}

QString Parser::derivedName(int firstToken, int endToken) const
{
    // Oracle names an unnamed expression column after its text: blanks left
    // out, letters upper-cased.
    QString name;
    // endToken is the first token after the expression. The tokens of "nvl(a, 0) + 1" are joined
    // without blanks to "NVL(A,0)+1"; a quoted identifier keeps its case.
    for (int i = firstToken; i < endToken; ++i) {
        const Token& t = m_tokens[static_cast<size_t>(i)];
        switch (t.kind) {
        case TokenKind::QuotedIdentifier:
            name += QLatin1Char('"') + t.value + QLatin1Char('"');
            break;
        case TokenKind::String:
            name += QLatin1Char('\'') + t.value.toUpper() + QLatin1Char('\'');
            break;
        case TokenKind::Parameter:
            name += QLatin1Char(':') + t.value.toUpper();
            break;
        default:
            name += t.value.toUpper();
            break;
        }
    }
    return name;
}

TableRefPtr Parser::tableReference()
{
    // Joins are built from left to right: "a JOIN b ON ... JOIN c ON ..." gives a join whose left
    // side is the join of a and b. Each further join makes the tree one level deeper and is
    // counted for that reason.
    Nesting nesting(*this);
    nesting.enter();
    TableRefPtr result = tablePrimary();
    while (true) {
        const Token& t = peek();
        TableRef::JoinType type;
        // INNER is accepted only with JOIN behind it. The join words are reserved, so the table
        // before them has not taken them as its alias.
        if (t.isWord("JOIN") || (t.isWord("INNER") && peek(1).isWord("JOIN"))) {
            acceptWord("INNER");
            type = TableRef::JoinType::Inner;
        } else if (t.isWord("LEFT") || t.isWord("RIGHT") || t.isWord("FULL")) {
            type = t.isWord("LEFT") ? TableRef::JoinType::Left
                 : t.isWord("RIGHT") ? TableRef::JoinType::Right : TableRef::JoinType::Full;
            advance();
            acceptWord("OUTER");
        } else if (t.isWord("CROSS")) {
            advance();
            type = TableRef::JoinType::Cross;
        } else if (t.isWord("NATURAL")) {
            fail(t, QStringLiteral("NATURAL joins are not supported"));
        } else {
            return result;
        }
        // Errors about the join point at the word JOIN. When another word stands here, expectWord
        // fails before the position is used.
        const Token& joinWord = peek();
        expectWord("JOIN");
        nesting.enter();
        auto join = std::make_unique<TableRef>();
        join->kind = TableRef::Kind::Join;
        join->position = joinWord.begin;
        join->joinType = type;
        join->left = std::move(result);
        join->right = tablePrimary();
        // A cross join has no condition; the other kinds must have ON or USING.
        if (type != TableRef::JoinType::Cross) {
            if (acceptWord("ON"))
                join->on = expression();
            else if (acceptWord("USING"))
                join->usingColumns = identifierList();
            else
                fail(peek(), QStringLiteral("ON expected, found %1").arg(describe(peek())));
        }
        result = std::move(join);
    }
}

TableRefPtr Parser::tablePrimary()
{
    auto ref = std::make_unique<TableRef>();
    ref->position = peek().begin;
    if (peek().isSymbol("(")) {
        // A parenthesis that does not open a query holds a table or a join. Its tree is returned
        // as it is, with no node for the parentheses and no alias read after them.
        if (!startsQuery(0)) {
            advance();
            TableRefPtr inner = tableReference();
            expectSymbol(")");
            return inner;
        }
        advance();
        ref->kind = TableRef::Kind::Subquery;
        ref->query = query();
        ref->query->parenthesized = false;
        expectSymbol(")");
    } else {
        // Tested before the name is read, since LATERAL and ONLY are not reserved and would pass
        // as table names.
        if (peek().isWord("TABLE") || peek().isWord("LATERAL") || peek().isWord("ONLY"))
            fail(peek(), QStringLiteral("%1 in FROM is not supported").arg(describe(peek())));
        ObjectName name = objectName("table name");
        ref->kind = TableRef::Kind::Table;
        ref->schema = name.schema;
        ref->name = name.name;
        // These two have to be tested before the alias for the same reason: "t SAMPLE (10)" would
        // otherwise give t the alias SAMPLE.
        if (peek().isWord("PARTITION") || peek().isWord("SAMPLE"))
            fail(peek(), QStringLiteral("%1 is not supported").arg(describe(peek())));
    }
    ref->alias = optionalAlias();
    return ref;
}

std::vector<OrderItem> Parser::orderItems()
{
    std::vector<OrderItem> items;
    do {
        items.push_back(orderItem());
    } while (acceptSymbol(","));
    return items;
}

// Reads one ordering term. ASC is the default and leaves no trace, and nulls changes only when the
// statement says NULLS FIRST or NULLS LAST.
OrderItem Parser::orderItem()
{
    OrderItem item;
    item.expr = expression();
    if (acceptWord("DESC"))
        item.descending = true;
    else
        acceptWord("ASC");
    if (acceptWord("NULLS")) {
        if (acceptWord("FIRST"))
            item.nulls = OrderItem::Nulls::First;
        else if (acceptWord("LAST"))
            item.nulls = OrderItem::Nulls::Last;
        else
            fail(peek(), QStringLiteral("FIRST or LAST expected, found %1").arg(describe(peek())));
    }
    return item;
}

// ---------------------------------------------------------------- expressions

ExprPtr Parser::finish(ExprPtr expr, int start)
{
    // Sets the range of source text a node covers, from the start given to the end of the last
    // consumed token. It therefore has to be called after the whole construct is read, its closing
    // parenthesis included.
    expr->position = start;
    expr->endPosition = m_tokens[m_index > 0 ? m_index - 1 : 0].end;
    return expr;
}

// The entry for a full expression, conditions included. Parentheses, arguments and clauses come
// back through here, so counting a level here bounds the recursion for nested input.
ExprPtr Parser::expression()
{
    Nesting nesting(*this);
    nesting.enter();
    return disjunction();
}

// Adds one level to the depth shared by the whole parser and notes in m_levels how many this
// object has added. The test comes first, so a depth of maximumNesting is still allowed and the
// next level fails.
void Parser::Nesting::enter()
{
    if (m_parser.m_depth >= maximumNesting)
        m_parser.fail(m_parser.peek(),
                      QStringLiteral("statement nested more than %1 levels deep").arg(maximumNesting));
    ++m_parser.m_depth;
    ++m_levels;
}

// Prepares the left side for one more operand. A run of the same operator shares one node, so "a
// OR b OR c" is a single Or with three arguments and costs one level however long it gets. A
// change of operator wraps the chain: "a - b + c" becomes Add(Subtract(a, b), c). Divide gets a
// new node each time, so "a / b / c" is Divide(Divide(a, b), c). The caller appends the right
// operand.
ExprPtr Parser::extendChain(ExprPtr chain, BinaryOp op, Nesting& nesting)
{
    if (chain->kind == ExprKind::Binary && chain->binaryOp() == op && op != BinaryOp::Divide)
        return chain;
    nesting.enter();
    auto node = std::make_unique<Expr>();
    node->kind = ExprKind::Binary;
    node->op = static_cast<int>(op);
    node->args.push_back(std::move(chain));
    return node;
}

// Handles OR, the loosest operator; its operands are AND chains, so "a OR b AND c" groups as a OR
// (b AND c).
ExprPtr Parser::disjunction()
{
    const int start = peek().begin;
    Nesting nesting(*this);
    ExprPtr left = conjunction();
    while (acceptWord("OR")) {
        left = extendChain(std::move(left), BinaryOp::Or, nesting);
        left->args.push_back(conjunction());
        // Repeated after each operand, so the end position grows with the chain.
        left = finish(std::move(left), start);
    }
    return left;
}

ExprPtr Parser::conjunction()
{
    const int start = peek().begin;
    Nesting nesting(*this);
    // The operands come from negation, which puts NOT above AND: "NOT a AND b" is read as (NOT a)
    // AND b.
    ExprPtr left = negation();
    while (acceptWord("AND")) {
        left = extendChain(std::move(left), BinaryOp::And, nesting);
        left->args.push_back(negation());
        left = finish(std::move(left), start);
    }
    return left;
}

// NOT applies to a whole condition: "NOT a = b" negates the comparison. Repeated NOTs recurse, so
// each one is counted as a level.
ExprPtr Parser::negation()
{
    const int start = peek().begin;
    if (acceptWord("NOT")) {
        Nesting nesting(*this);
        nesting.enter();
        return finish(makeUnary(UnaryOp::Not, negation()), start);
    }
    return condition();
}

// Reads one comparison or predicate, or a plain value when no such operator follows. The sides are
// additive expressions, so AND, OR and a second comparison are left to the callers unless they
// stand in parentheses.
ExprPtr Parser::condition()
{
    const int start = peek().begin;
    if (peek().isWord("EXISTS")) {
        advance();
        expectSymbol("(");
        auto e = std::make_unique<Expr>();
        e->kind = ExprKind::Exists;
        e->query = query();
        expectSymbol(")");
        return finish(std::move(e), start);
    }
    ExprPtr left = additive();
    bool isComparison = false;
    const BinaryOp op = comparisonOperator(peek(), isComparison);
    if (isComparison) {
        advance();
        // SOME is not a reserved word and would be read as a function name if it were not caught
        // here.
        if (peek().isWord("ANY") || peek().isWord("ALL") || peek().isWord("SOME"))
            fail(peek(), QStringLiteral("%1 comparisons are not supported").arg(describe(peek())));
        return finish(makeBinary(op, std::move(left), additive()), start);
    }
    // NOT is taken only together with the word after it. In "DEFAULT 0 NOT NULL" it has to stay
    // unread for the column definition.
    const bool negated = peek().isWord("NOT")
        && (peek(1).isWord("LIKE") || peek(1).isWord("BETWEEN") || peek(1).isWord("IN"));
    if (negated)
        advance();
    auto e = std::make_unique<Expr>();
    e->negated = negated;
    if (acceptWord("LIKE")) {
        e->kind = ExprKind::Like;
        // args holds the tested value, the pattern and, if ESCAPE is given, the escape character
        // as a third entry.
        e->args.push_back(std::move(left));
        e->args.push_back(additive());
        if (acceptWord("ESCAPE"))
            e->args.push_back(additive());
        return finish(std::move(e), start);
    }
    if (acceptWord("BETWEEN")) {
        e->kind = ExprKind::Between;
        e->args.push_back(std::move(left));
        // The bounds must not read AND themselves: in "x BETWEEN 1 AND 2 AND y = 3" the first AND
        // separates the bounds and the second is left to conjunction.
        e->args.push_back(additive());
        expectWord("AND");
        e->args.push_back(additive());
        return finish(std::move(e), start);
    }
    if (acceptWord("IN")) {
        expectSymbol("(");
        // For a list, args holds the tested value first and the list items after it; for a query
        // it holds the tested value alone and the query goes to its own field.
        e->args.push_back(std::move(left));
        if (startsQuery(0)) {
            e->kind = ExprKind::InQuery;
            e->query = query();
        } else {
            e->kind = ExprKind::InList;
            do {
                e->args.push_back(additive());
            } while (acceptSymbol(","));
        }
        expectSymbol(")");
        return finish(std::move(e), start);
    }
    if (acceptWord("IS")) {
        e->kind = ExprKind::IsNull;
        // Here NOT comes after the word, so the flag set above is replaced.
        e->negated = acceptWord("NOT");
        expectWord("NULL");
        e->args.push_back(std::move(left));
        return finish(std::move(e), start);
    }
    // No operator was found: left has not been moved in this case and is returned unchanged, and
    // the empty node is discarded.
    return left;
}

// Handles +, - and ||, which share one rank and combine from left to right: "a || b + c" becomes
// Add(Concat(a, b), c).
ExprPtr Parser::additive()
{
    const int start = peek().begin;
    Nesting nesting(*this);
    ExprPtr left = multiplicative();
    while (true) {
        BinaryOp op;
        if (peek().isSymbol("+"))
            op = BinaryOp::Add;
        else if (peek().isSymbol("-"))
            op = BinaryOp::Subtract;
        else if (peek().isSymbol("||"))
            op = BinaryOp::Concat;
        else
            return left;
        advance();
        left = extendChain(std::move(left), op, nesting);
        left->args.push_back(multiplicative());
        left = finish(std::move(left), start);
    }
}

// The same loop one rank higher, for * and /. Its operands come from unary, so "-a * b" is read as
// (-a) * b.
ExprPtr Parser::multiplicative()
{
    const int start = peek().begin;
    Nesting nesting(*this);
    ExprPtr left = unary();
    while (true) {
        BinaryOp op;
        if (peek().isSymbol("*"))
            op = BinaryOp::Multiply;
        else if (peek().isSymbol("/"))
            op = BinaryOp::Divide;
        else
            return left;
        advance();
        left = extendChain(std::move(left), op, nesting);
        left->args.push_back(unary());
        left = finish(std::move(left), start);
    }
}

// A sign becomes a node of its own: "-2" is a Minus over the number 2, not a negative number.
// Signs may be repeated and count as levels.
ExprPtr Parser::unary()
{
    const int start = peek().begin;
    Nesting nesting(*this);
    if (acceptSymbol("-")) {
        nesting.enter();
        return finish(makeUnary(UnaryOp::Minus, unary()), start);
    }
    if (acceptSymbol("+")) {
        nesting.enter();
        return finish(makeUnary(UnaryOp::Plus, unary()), start);
    }
    // PRIOR binds as tightly as a sign, so "PRIOR id = parent" puts only id under the Prior node.
    if (acceptWord("PRIOR")) {
        nesting.enter();
        auto e = std::make_unique<Expr>();
        e->kind = ExprKind::Prior;
        e->args.push_back(unary());
        return finish(std::move(e), start);
    }
    return primary();
}

ExprPtr Parser::parameter()
{
    const Token& t = advance();
    auto e = std::make_unique<Expr>();
    e->kind = ExprKind::Parameter;
    // Names that differ only in the case of ASCII letters are one parameter, the first
    // spelling kept.
    const QString folded = foldedName(t.value);
    const auto known = m_parameterPositions.constFind(folded);
    if (known != m_parameterPositions.constEnd()) {
        e->parameterIndex = *known;
    } else {
        m_parameterNames.append(t.value);
        // Indexes start at 1 and follow the order of first appearance. In ":Id = 1 OR :ID = 2"
        // both nodes get index 1 and the text "Id", which is why the name is looked up at index -
        // 1.
        e->parameterIndex = static_cast<int>(m_parameterNames.size());
        m_parameterPositions.insert(folded, e->parameterIndex);
    }
    e->text = m_parameterNames.at(e->parameterIndex - 1);
    return e;
}

// Reads the smallest units: literals, parameters, parentheses, names, calls and CASE. The branches
// for special words come before nameOrCall, which would treat them as columns or refuse them.
ExprPtr Parser::primary()
{
    const Token& t = peek();
    const int start = t.begin;
    switch (t.kind) {
    case TokenKind::Number: {
        advance();
        return finish(makeNumber(t.value), start);
    }
    case TokenKind::String: {
        advance();
        return finish(makeString(t.value), start);
    }
    case TokenKind::Parameter:
        return finish(parameter(), start);
    case TokenKind::Symbol:
        if (t.isSymbol("(")) {
            advance();
            auto e = std::make_unique<Expr>();
            // A query in parentheses becomes a Subquery node; anything else is kept as a Paren
            // node, so the grouping of the source survives in the tree and extendChain does not
            // merge "(a OR b) OR c".
            if (startsQuery(0)) {
                e->kind = ExprKind::Subquery;
                e->query = query();
                e->query->parenthesized = false;
            } else {
                e->kind = ExprKind::Paren;
                e->args.push_back(expression());
            }
            expectSymbol(")");
            return finish(std::move(e), start);
        }
        // Throws, so control does not run on into the next case.
        unexpected(t);
    case TokenKind::QuotedIdentifier:
        return nameOrCall();
    case TokenKind::Identifier:
        if (t.isWord("NULL")) {
            advance();
            return finish(makeNull(), start);
        }
        if (t.isWord("CASE"))
            return caseExpression();
        // These are pseudo columns only when they stand alone; after a dot the same words are
        // ordinary names, which nameOrCall reads.
        if (t.isWord("LEVEL") || t.isWord("ROWNUM")) {
            advance();
            auto e = std::make_unique<Expr>();
            e->kind = t.isWord("LEVEL") ? ExprKind::Level : ExprKind::Rownum;
            return finish(std::move(e), start);
        }
        if (t.isWord("SYSDATE")) {
            advance();
            auto e = std::make_unique<Expr>();
            e->kind = ExprKind::Function;
            // SYSDATE is a function written without parentheses; the flag tells it from a call
            // with an empty argument list.
            e->noParentheses = true;
            e->names.push_back(Identifier{t.value, false, t.begin});
            return finish(std::move(e), start);
        }
        if (t.isWord("ROWID") || t.isWord("USER") || t.isWord("UID") || t.isWord("DATE")
            || t.isWord("INTERVAL") || t.isWord("TIMESTAMP"))
            fail(t, QStringLiteral("%1 is not supported").arg(describe(t)));
        if (isReserved(t))
            unexpected(t);
        return nameOrCall();
    case TokenKind::End:
        fail(t, QStringLiteral("expression expected, found end of statement"));
    }
    unexpected(t);
}

// Reads a dotted name and decides from what follows whether it is a column, a star such as "t.*"
// or a function call. The first part must not be a reserved word; later parts may be.
ExprPtr Parser::nameOrCall()
{
    const int start = peek().begin;
    std::vector<Identifier> parts;
    parts.push_back(identifier("name"));
    while (peek().isSymbol(".")) {
        advance();
        if (peek().isSymbol("*")) {
            advance();
            auto e = std::make_unique<Expr>();
            e->kind = ExprKind::Column;
            e->star = true;
            e->names = std::move(parts);
            return finish(std::move(e), start);
        }
        const Token& t = peek();
        // The test of the kind lets quoted names through, so a column named "NEXTVAL" in double
        // quotes can still be read.
        if (t.kind == TokenKind::Identifier && (t.isWord("NEXTVAL") || t.isWord("CURRVAL")))
            fail(t, QStringLiteral("sequences are not supported"));
        if (t.kind == TokenKind::Identifier && t.isWord("ROWID"))
            fail(t, QStringLiteral("ROWID is not supported"));
        // After a dot, reserved words are names (a column may be called TYPE, SIZE ...).
        if (t.kind != TokenKind::Identifier && t.kind != TokenKind::QuotedIdentifier)
            fail(t, QStringLiteral("name expected, found %1").arg(describe(t)));
        advance();
        parts.push_back(Identifier{t.value, t.kind == TokenKind::QuotedIdentifier, t.begin});
    }
    // At most schema, table and column.
    if (parts.size() > 3)
        fail(m_tokens[m_index - 1], QStringLiteral("too many name parts"));
    // A parenthesis opens a call unless it belongs to the mark (+). Three tokens decide: "f(+1)"
    // is a call because the third token is not ")".
    if (peek().isSymbol("(") && !(peek(1).isSymbol("+") && peek(2).isSymbol(")"))) {
        if (parts.size() > 1)
            fail(peek(), QStringLiteral("calls of schema or package functions (%1) are not supported")
                             .arg(parts.front().text + QLatin1Char('.') + parts.back().text));
        return functionCall(parts.front(), start);
    }
    auto e = std::make_unique<Expr>();
    e->kind = ExprKind::Column;
    e->names = std::move(parts);
    // The mark is recorded on the column node; the joins are worked out from it later.
    if (peek().isSymbol("(") && peek(1).isSymbol("+") && peek(2).isSymbol(")")) {
        advance();
        advance();
        advance();
        e->outerJoin = true;
    }
    return finish(std::move(e), start);
}

// The name is already consumed and the cursor stands on the opening parenthesis. start is the
// position of the name, so the node covers the whole call.
ExprPtr Parser::functionCall(Identifier name, int start)
{
    expectSymbol("(");
    auto e = std::make_unique<Expr>();
    e->kind = ExprKind::Function;
    e->names.push_back(name);
    if (name.is("CAST")) {
        e->args.push_back(expression());
        expectWord("AS");
        // The target type of CAST goes to type and not to args, which holds just the value to
        // convert.
        e->type = std::make_unique<TypeSpec>(typeSpec());
        expectSymbol(")");
        return finish(std::move(e), start);
    }
    if (name.is("TRIM") && (peek().isWord("LEADING") || peek().isWord("TRAILING") || peek().isWord("BOTH")))
        fail(peek(), QStringLiteral("TRIM(%1 ...) is not supported").arg(peek().value));
    if (name.is("EXTRACT"))
        fail(peek(), QStringLiteral("EXTRACT is not supported"));
    // "COUNT(*)" sets star and leaves args empty. An empty pair of parentheses leaves args empty
    // too, but without star.
    if (peek().isSymbol("*")) {
        advance();
        e->star = true;
    } else if (!peek().isSymbol(")")) {
        if (acceptWord("DISTINCT") || acceptWord("UNIQUE"))
            e->distinct = true;
        else
            acceptWord("ALL");
        do {
            e->args.push_back(expression());
        } while (acceptSymbol(","));
        // COLLECT has its ORDER BY inside the parentheses, other aggregates have it in WITHIN
        // GROUP; both end up in order.
        if (name.is("COLLECT") && acceptWord("ORDER")) {
            expectWord("BY");
            e->order = orderItems();
        }
    }
    expectSymbol(")");
    if (acceptWord("WITHIN")) {
        expectWord("GROUP");
        expectSymbol("(");
        expectWord("ORDER");
        expectWord("BY");
        e->order = orderItems();
        expectSymbol(")");
    }
    if (peek().isWord("KEEP"))
        fail(peek(), QStringLiteral("KEEP (DENSE_RANK ...) is not supported"));
    // Read last, since OVER follows the complete call, including a WITHIN GROUP clause.
    if (acceptWord("OVER"))
        e->over = windowSpec();
    return finish(std::move(e), start);
}

// Reads the parentheses after OVER. Each part may be missing, so "OVER ()" gives an empty
// specification.
std::unique_ptr<WindowSpec> Parser::windowSpec()
{
    auto spec = std::make_unique<WindowSpec>();
    expectSymbol("(");
    if (acceptWord("PARTITION")) {
        expectWord("BY");
        do {
            spec->partitionBy.push_back(expression());
        } while (acceptSymbol(","));
    }
    if (acceptWord("ORDER")) {
        expectWord("BY");
        spec->orderBy = orderItems();
    }
    if (peek().isWord("ROWS") || peek().isWord("RANGE")) {
        // The frame is checked word by word and kept as normalized text: "rows between 1 preceding
        // and current row" becomes "ROWS BETWEEN 1 PRECEDING AND CURRENT ROW". frame stays empty
        // when no frame is given.
        QStringList words;
        words << advance().value.toUpper();
        auto bound = [&]() {
            if (acceptWord("UNBOUNDED")) {
                words << QStringLiteral("UNBOUNDED");
                if (acceptWord("PRECEDING"))
                    words << QStringLiteral("PRECEDING");
                else {
                    expectWord("FOLLOWING");
                    words << QStringLiteral("FOLLOWING");
                }
            } else if (acceptWord("CURRENT")) {
                expectWord("ROW");
                words << QStringLiteral("CURRENT ROW");
            } else {
                const Token& n = peek();
                // A bound must be a number literal; expressions and parameters are refused here.
                if (n.kind != TokenKind::Number)
                    fail(n, QStringLiteral("window bound expected, found %1").arg(describe(n)));
                advance();
                words << n.value;
                if (acceptWord("PRECEDING"))
                    words << QStringLiteral("PRECEDING");
                else {
                    expectWord("FOLLOWING");
                    words << QStringLiteral("FOLLOWING");
                }
            }
        };
        if (acceptWord("BETWEEN")) {
            words << QStringLiteral("BETWEEN");
            bound();
            expectWord("AND");
            words << QStringLiteral("AND");
            bound();
        } else {
            bound();
        }
        spec->frame = words.join(QLatin1Char(' '));
    }
    expectSymbol(")");
    return spec;
}

// Puts all parts into args in source order: the operand if there is one, then pairs of WHEN and
// THEN, then the ELSE value. hasOperand and hasElse are needed to read the list back: "CASE x WHEN
// 1 THEN 'a' ELSE 'b' END" gives four entries, as do two plain WHEN pairs.
ExprPtr Parser::caseExpression()
{
    const int start = peek().begin;
    expectWord("CASE");
    auto e = std::make_unique<Expr>();
    e->kind = ExprKind::Case;
    if (!peek().isWord("WHEN")) {
        e->hasOperand = true;
        e->args.push_back(expression());
    }
    // At least one WHEN is required, with or without an operand.
    if (!peek().isWord("WHEN"))
        fail(peek(), QStringLiteral("WHEN expected, found %1").arg(describe(peek())));
    while (acceptWord("WHEN")) {
        e->args.push_back(expression());
        expectWord("THEN");
        e->args.push_back(expression());
    }
    if (acceptWord("ELSE")) {
        e->hasElse = true;
        e->args.push_back(expression());
    }
    expectWord("END");
    return finish(std::move(e), start);
}

} // namespace db::oracle
