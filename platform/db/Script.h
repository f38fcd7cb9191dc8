#pragma once

#include <QString>

#include <vector>

namespace db {

// A script in the system's form: statements, each ended by a line holding
// only "/" (blanks around the slash allowed). Statements are not split at
// ";": a statement may contain any text.
struct Script {
    struct Statement {
        QString sql;
        int firstLine = 0;  // 1-based line of the statement's first non-blank line
    };

    std::vector<Statement> statements;  // statements of only blanks and "--" comments left out
    // Text after the last "/" line, with the line it starts on; it is no
    // statement (a missing "/" when it holds more than blanks and comments).
    QString trailingText;
    int trailingLine = 0;

    static Script parse(const QString& text);
    // True when the trailing text holds more than blanks and "--" comments.
    bool hasUnterminatedStatement() const;
};

} // namespace db
