// The build folder is a working program folder: with the program folder taken as the host
// program takes it (the folder above its bin/) and each module's file in its modules/, every
// module finds the templates it opens, in the folder where it looks for them.

#include "modules/nursing/claims/ZLRyoyohiSeikyuKanri.h"
#include "modules/nursing/records/ZLKangoKiroku2ExcelRep.h"
#include "modules/shortstay/common/ZOJissekiKakuninExcelPrint.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <vector>

namespace {

// As the host program sets it.
QString programRoot()
{
    return QDir(QStringLiteral(TESSIVANE_PROGRAM_BIN) + QStringLiteral("/..")).absolutePath();
}

// The folder of a module file, where the modules that keep their templates beside their
// own file look.
QString moduleFolder(const char* AModule)
{
    const QString modulePath =
        QDir(programRoot()).filePath(QStringLiteral("modules/") + QString::fromUtf8(AModule) + QStringLiteral(".so"));
    return QFileInfo(modulePath).absolutePath();
}

QString inProgramRoot(const QString& ARelative)
{
    return QDir(programRoot()).filePath(ARelative);
}

struct Opened {
    const char* module;
    QString path;
};

void expectTemplates(const std::vector<Opened>& AOpened)
{
    for (const Opened& opened : AOpened) {
        SCOPED_TRACE(opened.module);
        const QFileInfo file(opened.path);
        EXPECT_TRUE(file.isFile()) << opened.path.toStdString();
        EXPECT_TRUE(file.isReadable()) << opened.path.toStdString();
        EXPECT_GT(file.size(), 0) << opened.path.toStdString();
    }
}

} // namespace

TEST(InstalledTemplates, TheProgramFolderIsTheFolderAboveTheProgramsAndHoldsTheModules)
{
    EXPECT_TRUE(QFileInfo(QDir(programRoot()).filePath(QStringLiteral("bin"))).isDir());
    EXPECT_TRUE(QFileInfo(QDir(programRoot()).filePath(QStringLiteral("modules"))).isDir());
}

// The modules that name a template with its area folder below the program folder.
TEST(InstalledTemplates, TheAreaFoldersOfTheProgramFolderHoldTheirModulesTemplates)
{
    const QString root = programRoot();
    expectTemplates({
        {"nursingrecords", fKiroku2TemplatePath(root, fKiroku2TemplateName(0, 0.0, true, 0))},
        {"nursingrecords", fKiroku2TemplatePath(root, fKiroku2TemplateName(1, 0.0, true, 0))},
        {"nursinginstructions", inProgramRoot(QStringLiteral("訪問看護/訪問看護指示書.zxt"))},
        {"nursinginstructions", inProgramRoot(QStringLiteral("訪問看護/精神科訪問看護指示書_R02.zxt"))},
        {"rehabplan", inProgramRoot(QStringLiteral("日常業務支援/リハビリテーション計画書_H3004.zxt"))},
        {"rehabplan", inProgramRoot(QStringLiteral("日常業務支援/リハビリテーション計画書（アセスメント）.zxt"))},
    });
}

// The modules that keep their templates beside their own module file.
TEST(InstalledTemplates, TheModulesFolderHoldsTheTemplatesOfTheModulesThatKeepThemBesideTheirFile)
{
    const auto at = [](const char* AModule, const QString& AName) {
        return Opened{AModule, QDir(moduleFolder(AModule)).filePath(AName)};
    };
    expectTemplates({
        at("nursingclaims", TZLRyoyohiSeikyuKanri::GetMeisaisyoTemplate(202004)),
        at("nursingclaims", TZLRyoyohiSeikyuKanri::GetMeisaisyoTemplate(201204)),
        at("nursingclaims", TZLRyoyohiSeikyuKanri::GetMeisaisyoTemplateFukuoka(202004)),
        at("nursingplans", QStringLiteral("医_訪問看護計画書_R02.zxt")),
        at("nursingplans", QStringLiteral("介_訪問看護報告書_H30.zxt")),
        at("nursingplans", QStringLiteral("医_訪問看護の情報提供書（市町村等宛）_H30.zxt")),
        at("nursingbatchprint", QStringLiteral("医_訪問看護計画書_R02.zxt")),
        at("nursingbatchprint", QStringLiteral("介_訪問看護報告書_H30.zxt")),
        at("visitapproval", QStringLiteral("出勤簿.zxt")),
        at("carerecords", QStringLiteral("利用者別ケア記録_日.zxt")),
        at("carerecords", QStringLiteral("ケア記録一覧_時系列.zxt")),
        at("carerecords", QStringLiteral("利用者別ケア記録_年度_月単位.zxt")),
        at("shortstayrecords", JissekiKakuninTemplateName(QStringLiteral("1"), 2015)),
        at("shortstayrecords", JissekiKakuninTemplateName(QStringLiteral("2"), 2014)),
        at("shortstayrecords", QStringLiteral("利用実績一覧.zxt")),
        at("shortstayrecords", QStringLiteral("木漏SS実績報告書H26.zxt")),
        // The transfer's template dialog starts in the module's folder.
        at("accounttransfer", QStringLiteral("口座振替データ.zxt")),
    });
}
