/*
 * Runs outside programs on an office or PDF file and gives the result back as rows, text or bytes
 * a test can compare. The LibreOffice readers go through runConversion into a temporary folder and
 * read the output before that folder is removed on return; zipEntry looks straight into the
 * container and pdfText uses pdftotext. A failed program run is recorded with EXPECT, which lets
 * the helper go on to its return value instead of stopping the test.
 */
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

// Runs LibreOffice headless on the file with its own user profile, converting
// it to the format into outFolder; false (the test fails) when it did not end well.
bool runConversion(const QString& sourcePath, const QString& format, const QString& outFolder)
{
    // The profile folder is deleted when this function returns, so the program must have finished
    // by then; hence a call that waits.
    QTemporaryDir profile;
    const QStringList arguments{
        QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
        QStringLiteral("--headless"), QStringLiteral("--convert-to"), format,
        QStringLiteral("--outdir"), outFolder, sourcePath};
    const auto code = os::Shell::runAndWait(QStringLiteral("soffice"), arguments, {}, 120000);
    EXPECT_EQ(code, 0) << "soffice could not convert " << sourcePath.toStdString();
    return code == 0;
}

// The converted file's path; empty when LibreOffice produced none.
QString convertInto(const QString& sourcePath, const QString& format, const QString& extension,
                    const QString& outFolder)
{
    runConversion(sourcePath, format, outFolder);
    // LibreOffice names its output after the source without the last suffix: "report.v2.xlsx"
    // becomes "report.v2.pdf". The extension is passed apart from the format because a format can
    // carry a filter name, as "txt:Text (encoded):UTF8" does.
    const QString result = QDir(outFolder).filePath(QFileInfo(sourcePath).completeBaseName() +
                                                    QLatin1Char('.') + extension);
    EXPECT_TRUE(QFileInfo::exists(result)) << "no " << result.toStdString();
    return QFileInfo::exists(result) ? result : QString();
}

QString convert(const QString& sourcePath, const QString& format, const QString& extension,
                const QTemporaryDir& outDir)
{
    return convertInto(sourcePath, format, extension, outDir.path());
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
    // Tells a field not begun from one begun but empty, such as "" at the very end of the text,
    // which must still give a row. It also makes a quote inside an unquoted field plain text: ab"c
    // stays ab"c.
    bool fieldStarted = false;
    // Take the text a,"x""y", with no line end. The first comma stores a, the doubled quote adds
    // one quote and skips its twin, the next quote ends the quoting and the last comma stores x"y.
    // The empty third field is added after the loop, because the row is not empty.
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
            // CR LF counts as one line end; without the skip the LF would add a row holding one
            // empty field.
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
    // The entry must be made current first, because a QuaZipFile built on an open QuaZip reads the
    // current one.
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(entryName))
        return {};
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::ReadOnly))
        return {};
    return entry.readAll();
}

QMap<QString, QList<QStringList>> sheetsAsRead(const QString& xlsxPath)
{
    QTemporaryDir outDir;
    QMap<QString, QList<QStringList>> sheets;
    // Cells as shown; the twelfth field -1 writes every sheet to "<name>-<sheet>.csv".
    runConversion(xlsxPath, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true,false,false,-1"),
                  outDir.path());
    const QString prefix = QFileInfo(xlsxPath).completeBaseName() + QLatin1Char('-');
    for (const auto& file : QDir(outDir.path()).entryInfoList({QStringLiteral("*.csv")}, QDir::Files)) {
        // For "book.xlsx" with a sheet "Data" the file is book-Data.csv, so the key becomes Data.
        // The map sorts by name, so the workbook's sheet order is not kept.
        QString sheet = file.completeBaseName();
        if (sheet.startsWith(prefix))
            sheet = sheet.mid(prefix.size());
        sheets.insert(sheet, parseCsv(readUtf8(file.filePath())));
    }
    EXPECT_FALSE(sheets.isEmpty()) << "no sheets read from " << xlsxPath.toStdString();
    return sheets;
}

QString convertToPdf(const QString& path, const QString& outFolder)
{
    return convertInto(path, QStringLiteral("pdf"), QStringLiteral("pdf"), outFolder);
}

QString documentText(const QString& docxPath)
{
    QTemporaryDir outDir;
    const QString text = convert(docxPath, QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("txt"), outDir);
    return text.isEmpty() ? QString() : readUtf8(text);
}

QString pdfText(const QString& pdfPath)
{
    QTemporaryDir outDir;
    const QString target = QDir(outDir.path()).filePath(QStringLiteral("text.txt"));
    const auto code = os::Shell::runAndWait(QStringLiteral("pdftotext"),
                                            {QStringLiteral("-layout"), pdfPath, target}, {}, 60000);
    EXPECT_EQ(code, 0) << "pdftotext could not read " << pdfPath.toStdString();
    return readUtf8(target);
}

} // namespace office::testing
