#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace db {

// A script in the system's form: statements, each ended by a line that is
// exactly "/" once its line end (LF or CR LF) is removed; a line such as " /"
// belongs to the statement. Statements
// are not split at ";": a statement may contain any text. Every program that
// runs script files reads them with this one reader.
struct Script {
    struct Statement {
        QString sql;        // the statement's lines joined by line feeds
        int firstLine = 0;  // 1-based line of the statement's first non-blank line
    };

    // What keeps a script from running as written.
    struct Fault {
        enum class Kind {
            Unterminated,  // text after the last "/" line: a statement no "/" ends
            Empty,         // a "/" line with only blanks and comments before it
        };
        Kind kind = Kind::Unterminated;
        int line = 0;  // 1-based: the unterminated statement's first line, or the "/" line
    };

    std::vector<Statement> statements;  // statements of only blanks and "--" comments left out
    // Text after the last "/" line, with the line it starts on; it is no
    // statement (a missing "/" when it holds more than blanks and comments).
    QString trailingText;
    int trailingLine = 0;

    static Script parse(const QString& text);
    // True when the trailing text holds more than blanks and "--" comments.
    bool hasUnterminatedStatement() const;
    // The first fault in line order; nothing for a script that runs as written.
    std::optional<Fault> fault() const;

    // The one rule for the line that ends a statement.
    static bool isTerminatorLine(QStringView line);

private:
    std::optional<int> m_firstEmptyTerminator;  // 1-based line
};

// The text of a script file: UTF-8 (a byte-order mark is dropped), or CP932 as
// files written on Windows are. Anything else is refused with the line to
// mend: the first line the file's encoding cannot read, the file being taken
// to be in the encoding that reads further into it.
struct ScriptFile {
    enum class Problem {
        None,
        CannotRead,    // `reason` says why
        InvalidBytes,  // `line` holds bytes the file's encoding cannot read
    };
    QString text;
    Problem problem = Problem::None;
    int line = 0;
    QString reason;

    bool isRead() const { return problem == Problem::None; }

    static ScriptFile read(const QString& path);
};

} // namespace db
