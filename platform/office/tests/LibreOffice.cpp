#include "platform/office/tests/LibreOffice.h"

#include "platform/os/Shell.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace office::testing {

namespace {

// The converted file's path; empty when LibreOffice produced none.
QString convert(const QString& sourcePath, const QString& format, const QString& extension,
                const QTemporaryDir& outDir)
{
    QTemporaryDir profile;
    const QStringList arguments{
        QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
        QStringLiteral("--headless"), QStringLiteral("--convert-to"), format,
        QStringLiteral("--outdir"), outDir.path(), sourcePath};
    const auto code = os::Shell::runAndWait(QStringLiteral("soffice"), arguments, {}, 120000);
    EXPECT_EQ(code, 0) << "soffice could not convert " << sourcePath.toStdString();
    const QString result = QDir(outDir.path()).filePath(QFileInfo(sourcePath).completeBaseName() +
                                                        QLatin1Char('.') + extension);
    EXPECT_TRUE(QFileInfo::exists(result)) << "no " << result.toStdString();
    return QFileInfo::exists(result) ? result : QString();
}

QString readUtf8(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

QList<QStringList> parseCsv(const QString& text, QChar separator)
{
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    bool fieldStarted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == u'"' && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (c == separator) {
            row << field;
            field.clear();
            fieldStarted = false;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            row << field;
            rows << row;
            row.clear();
            field.clear();
            fieldStarted = false;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    if (fieldStarted || !row.isEmpty()) {
        row << field;
        rows << row;
    }
    return rows;
}

QList<QStringList> sheetAsRead(const QString& xlsxPath)
{
    QTemporaryDir outDir;
    const QString csv = convert(xlsxPath, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"),
                                QStringLiteral("csv"), outDir);
    if (csv.isEmpty())
        return {};
    return parseCsv(readUtf8(csv));
}

QString asFlatOpenDocument(const QString& xlsxPath)
{
    QTemporaryDir outDir;
    const QString fods = convert(xlsxPath, QStringLiteral("fods"), QStringLiteral("fods"), outDir);
    return fods.isEmpty() ? QString() : readUtf8(fods);
}

QByteArray zipEntry(const QString& zipPath, const QString& entryName)
{
    QuaZip zip(zipPath);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(entryName))
        return {};
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::ReadOnly))
        return {};
    return entry.readAll();
}

} // namespace office::testing
