#pragma once

#include "platform/db/oracle/Lexer.h"
#include "platform/db/oracle/SyntaxTree.h"

#include <QStringList>

namespace db::oracle {

// Reads one statement of Oracle's dialect into a syntax tree. Parameters are
// numbered in the order they first appear; the same name (ASCII letters in any
// case) gets the same number.
class Parser {
public:
    Parser(const QString& sql, std::vector<Token> tokens);

    // Throws TranslationError naming the token and its position.
    Statement parseStatement();

    const QStringList& parameterNames() const { return m_parameterNames; }

private:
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
};

// Equality of names as bound parameters compare them: ASCII letters in any case,
// everything else exactly.
bool sameParameterName(const QString& a, const QString& b);

} // namespace db::oracle
