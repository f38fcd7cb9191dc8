#pragma once

#include "platform/db/oracle/Lexer.h"
#include "platform/db/oracle/SyntaxTree.h"

#include <QHash>

#include <QStringList>

namespace db::oracle {

// Reads one statement of Oracle's dialect into a syntax tree. Parameters are
// numbered in the order they first appear; the same name (ASCII letters in any
// case) gets the same number.
//
// A chain of one operator (a OR b OR c ..., a || b || c ..., a + b + c ...)
// becomes one node with an operand per term, however long the chain. The
// parser, the rewrites and the writer go one level down the call stack per
// level of the tree, so a statement nested deeper than maximumNesting levels
// (brackets, NOT, signs, sub-queries, set operations, joins, alternating
// operators) is refused before it could exhaust the stack.
class Parser {
public:
    static constexpr int maximumNesting = 200;

    Parser(const QString& sql, std::vector<Token> tokens);

    // Throws TranslationError naming the token and its position.
    Statement parseStatement();

    const QStringList& parameterNames() const { return m_parameterNames; }

private:
    // One guard per parsing step that nests: enter() goes one level deeper
    // (throwing TranslationError beyond maximumNesting); the levels are left
    // again when the guard goes.
    class Nesting {
    public:
        explicit Nesting(Parser& parser) : m_parser(parser) {}
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
        ~Nesting() { m_parser.m_depth -= m_levels; }
        void enter();

    private:
        Parser& m_parser;
        int m_levels = 0;
    };

    const Token& peek(int ahead = 0) const;
    const Token& advance();
    bool acceptWord(const char* word);
    bool acceptSymbol(const char* symbol);
    void expectWord(const char* word);
    void expectSymbol(const char* symbol);
    [[noreturn]] void fail(const Token& token, const QString& what) const;
    [[noreturn]] void unexpected(const Token& token) const;

    bool isReserved(const Token& token) const;
    bool startsQuery(int ahead) const;

    Identifier identifier(const char* what);
    std::optional<Identifier> optionalAlias();
    ObjectName objectName(const char* what);
    std::vector<Identifier> identifierList();

    // Queries
    QueryPtr query();
    QueryPtr queryTerm();
    std::unique_ptr<SelectCore> selectCore();
    SelectItem selectItem();
    TableRefPtr tableReference();
    TableRefPtr tablePrimary();
    std::vector<OrderItem> orderItems();
    OrderItem orderItem();

    // Expressions, from the loosest binding to the tightest
    ExprPtr expression();
    ExprPtr disjunction();
    ExprPtr conjunction();
    ExprPtr negation();
    ExprPtr condition();
    ExprPtr additive();
    ExprPtr multiplicative();
    ExprPtr unary();
    ExprPtr primary();
    ExprPtr nameOrCall();
    ExprPtr functionCall(Identifier name, int start);
    ExprPtr caseExpression();
    std::unique_ptr<WindowSpec> windowSpec();
    TypeSpec typeSpec();
    ExprPtr parameter();
    ExprPtr finish(ExprPtr expr, int start);
    // The chain of op that the next operand joins: chain itself when it is
    // one, else a new chain (one level deeper) with chain as first operand.
    ExprPtr extendChain(ExprPtr chain, BinaryOp op, Nesting& nesting);

    // Statements
    Statement selectStatement();
    Statement insertStatement();
    Statement updateStatement();
    Statement deleteStatement();
    Statement createStatement();
    Statement alterStatement();
    Statement dropStatement();
    Statement truncateStatement();
    Statement administrative(const Token& verb);
    ColumnDef columnDefinition(bool typeRequired);
    TableConstraint tableConstraint();
    void skipConstraintState();
    void skipPhysicalAttributes();
    void skipParenthesized();

    QString derivedName(int firstToken, int endToken) const;

    const QString& m_sql;
    std::vector<Token> m_tokens;
    size_t m_index = 0;
    QStringList m_parameterNames;
    // The position (from 1) of each name in m_parameterNames, by its folded name: a read of
    // many recipients names a thousand parameters, each looked up as it is met.
    QHash<QString, int> m_parameterPositions;
    int m_depth = 0;
};

} // namespace db::oracle
