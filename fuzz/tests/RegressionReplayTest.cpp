// Every input a fuzz target once crashed on (fuzz/regressions/<target>/) runs
// through the same target body again: it must neither crash nor throw.

#include "fuzz/Harness.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

const QString fuzzDir = QStringLiteral(TESSIVANE_FUZZ_DIR);

QStringList subfolders(const QString& path)
{
    return QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

struct Regression {
    std::string target;
    QString path;
    std::string name;  // the test's name: the target and the file
};

std::vector<Regression> regressions()
{
    std::vector<Regression> found;
    const QString root = fuzzDir + QStringLiteral("/regressions");
    for (const QString& target : subfolders(root)) {
        const QDir folder(root + u'/' + target);
        for (const QString& file : folder.entryList(QDir::Files, QDir::Name)) {
            std::string name = (target + u'_' + file).toStdString();
            std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
            found.push_back({target.toStdString(), folder.filePath(file), name});
        }
    }
    return found;
}

class RegressionReplay : public ::testing::TestWithParam<Regression> {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RegressionReplay);

TEST_P(RegressionReplay, RunsWithoutFault)
{
    const Regression& regression = GetParam();
    const fuzz::Target* target = fuzz::findTarget(regression.target);
    ASSERT_NE(target, nullptr) << "no fuzz target " << regression.target;
    QFile file(regression.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << regression.path.toStdString();
    const QByteArray bytes = file.readAll();
    try {
        target->run(fuzz::Input(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())));
    } catch (const std::exception& error) {
        FAIL() << regression.path.toStdString() << ": " << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Saved, RegressionReplay, ::testing::ValuesIn(regressions()),
                         [](const ::testing::TestParamInfo<Regression>& info) { return info.param.name; });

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
