// A program start leaves the hand-off record in a private temporary file, and the
// started program reads it back (which removes the file).

#include "framework/host/tests/TestHost.h"

#include "framework/system/ZXHandOff.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

TEST(HandOffTest, TheStartedProgramReadsTheRecord)
{
    testhost::TestHost host;
    TFuncParam& context = host.context();
    context.inSyokuinCD = 42;
    context.stSyokuinName = QStringLiteral("山田 花子");
    context.stProgramDir = QStringLiteral("/opt/tessivane/");
    // No password goes into the record: the started program connects with the
    // installation's own settings.
    const TZXHandOffSource source{QStringLiteral("db-main"), QStringLiteral("/opt/tessivane/modules/kiroku")};

    const QString file = zx::makeHandOffFile(context, source);
    ASSERT_FALSE(file.isEmpty());
    EXPECT_TRUE(QFileInfo(file).fileName().startsWith(QStringLiteral("ZX_")));
    EXPECT_EQ(QFileInfo(file).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

    zxcommon::TSysInfo read;
    ASSERT_TRUE(zxcommon::fClipIn(read, file));
    const zxcommon::TSysInfo expected{
        QStringLiteral("Main"), QStringLiteral("system"), QString(), QStringLiteral("db-main"),
        QString(), QStringLiteral("42"), QStringLiteral("山田 花子"), QStringLiteral("3"), QString(),
        QStringLiteral("/opt/tessivane/modules/kiroku"), QStringLiteral("/opt/tessivane/"), QString(),
        QStringLiteral("／CCC／Main／system／／db-main／／42／山田 花子／3／／"
                       "/opt/tessivane/modules/kiroku／/opt/tessivane/／／"),
        QString(), QString(), QString()};
    for (std::size_t index = 0; index < expected.size(); ++index)
        EXPECT_EQ(read[index], expected[index]) << "field " << index;
    EXPECT_FALSE(QFileInfo::exists(file)) << "reading the record removes it";
    EXPECT_FALSE(zxcommon::fClipIn(read, file)) << "a record is read once";
}

} // namespace
