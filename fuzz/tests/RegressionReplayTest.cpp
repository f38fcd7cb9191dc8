// Every input a fuzz target once crashed on (fuzz/regressions/<target>/) runs
// through the same target body again: it must neither crash nor throw.

#include "fuzz/Harness.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <iostream>

namespace {

const QString fuzzDir = QStringLiteral(TESSIVANE_FUZZ_DIR);

QStringList subfolders(const QString& path)
{
    return QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// One test for all the files: ctest lists the tests of a program when the
// program is built, and a file saved later must be replayed all the same.
TEST(FuzzRegressions, ReplayWithoutFault)
{
    const QString root = fuzzDir + QStringLiteral("/regressions");
    for (const QString& folder : subfolders(root)) {
        const fuzz::Target* target = fuzz::findTarget(folder.toStdString());
        if (!target)
            continue;  // FuzzFolders.NameTheTargets reports it
        const QDir files(root + u'/' + folder);
        for (const QString& name : files.entryList(QDir::Files, QDir::Name)) {
            const QString path = files.filePath(name);
            // Named before it runs: a crash ends the program before any report.
            std::cerr << "replaying " << path.toStdString() << std::endl;
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            const QByteArray bytes = file.readAll();
            try {
                target->run(fuzz::Input(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                        std::size_t(bytes.size())));
            } catch (const std::exception& error) {
                ADD_FAILURE() << path.toStdString() << ": " << error.what();
            }
        }
    }
}

// A folder that names no target would be skipped by the fuzz build or never
// replayed: the seed and regression folders are exactly the targets.
TEST(FuzzFolders, NameTheTargets)
{
    QStringList targets;
    for (const fuzz::Target& target : fuzz::targets())
        targets << QString::fromUtf8(target.name.data(), qsizetype(target.name.size()));
    targets.sort();
    EXPECT_EQ(subfolders(fuzzDir + QStringLiteral("/corpus")), targets);
    for (const QString& folder : subfolders(fuzzDir + QStringLiteral("/regressions")))
        EXPECT_TRUE(targets.contains(folder)) << folder.toStdString();
}

} // namespace
