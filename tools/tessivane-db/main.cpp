/*
 * Reads the command line, checks the number of arguments for the chosen command and passes them to
 * DatabaseTool. The exit code is 0 on success, 1 when a command fails and 2 when the call itself
 * is wrong. The two streams made here are shared with the tool by reference, so they must outlive
 * it.
 */
#include "tools/tessivane-db/DatabaseTool.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {

const char* const Usage =
    "Usage:\n"
    "  tessivane-db --help                                this text\n"
    "  tessivane-db create <database> --schema <folder>   create a database from the schema's *.sql files\n"
    "  tessivane-db run <database> <sql>                  run one statement (a query prints CSV)\n"
    "  tessivane-db script <database> <script.sql>        run a script in one transaction\n"
    "  tessivane-db report <database>                     list the schemas and tables with their rows\n"
    "<database> is the embedded database file, or a server: postgresql://user@host:port/name\n"
    "(?host=/socket/folder for a local socket; the password comes from the server's password file).\n"
    "Statements are written in the system's dialect; in files each ends with a line holding only \"/\".\n";

// Returns 2, which lets a calling script tell a wrong call from a command that ran and failed.
int usage(QTextStream& err, const QString& problem)
{
    err << "tessivane-db: " << problem << '\n' << Usage;
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Must be constructed before QCoreApplication::arguments() is called, which depends on it.
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Drops the program's own name, leaving the command first.
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty())
        return usage(err, QStringLiteral("no command given"));

    const QString command = arguments.takeFirst();
    if (command == QLatin1String("--help") || command == QLatin1String("-h") || command == QLatin1String("help")) {
        out << Usage;
        return 0;
    }
    DatabaseTool tool(out, err);
    int result = 0;
    if (command == QLatin1String("create")) {
        // The option may stand before or after the database. For "x.db --schema ddl" the index is
        // 1, ddl is the folder, and removing two entries leaves x.db alone.
        const qsizetype option = arguments.indexOf(QStringLiteral("--schema"));
        // The second test catches --schema as the last word, where no folder follows.
        if (option < 0 || option + 1 >= arguments.size())
            return usage(err, QStringLiteral("create needs --schema <folder>"));
        const QString schema = arguments.at(option + 1);
        arguments.remove(option, 2);
        if (arguments.size() != 1)
            return usage(err, QStringLiteral("create needs one database"));
        result = tool.create(arguments.first(), schema);
    } else if (command == QLatin1String("run")) {
        // The statement has to arrive as a single argument: an unquoted select 1 makes three
        // arguments with the database and is refused.
        if (arguments.size() != 2)
            return usage(err, QStringLiteral("run needs a database and one statement"));
        result = tool.run(arguments.at(0), arguments.at(1));
    } else if (command == QLatin1String("script")) {
        if (arguments.size() != 2)
            return usage(err, QStringLiteral("script needs a database and a script file"));
        result = tool.script(arguments.at(0), arguments.at(1));
    } else if (command == QLatin1String("report")) {
        if (arguments.size() != 1)
            return usage(err, QStringLiteral("report needs a database"));
        result = tool.report(arguments.at(0));
    } else {
        return usage(err, QStringLiteral("unknown command %1").arg(command));
    }
    out.flush();
    err.flush();
    return result;
}
