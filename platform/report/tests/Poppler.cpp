/*
 * Runs poppler's command-line tools and turns their output into text or a page count, reporting a
 * failed run as a failure of the current test.
 */
#include "Poppler.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace report::testing {

QString runPoppler(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // The wait also fails when the program cannot be started or takes longer than a minute.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        // The failure is not fatal, so callers go on with an empty text.
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfText(const QString& path, int first, int last)
{
    return runPoppler(QStringLiteral("pdftotext"),
                      {QStringLiteral("-f"), QString::number(first), QStringLiteral("-l"), QString::number(last),
                       QStringLiteral("-layout"), path, QStringLiteral("-")});
}

int pdfPageCount(const QString& path)
{
    const QString info = runPoppler(QStringLiteral("pdfinfo"), {path});
    for (const QString& line : info.split(QLatin1Char('\n'))) {
        // The label is 6 characters long, so "Pages:  25" leaves 25.
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

} // namespace report::testing
