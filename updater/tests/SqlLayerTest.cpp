#include "platform/testing/QtPrinters.h"
#include "updater/ZXLink.h"
#include "updater/ZXSql.h"
#include "updater/tests/InstallationFixture.h"

#include "framework/core/ZXBinaryTypes.h"
#include "platform/db/Table.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

// The update program's statement builder on the program's own connection.

namespace {

using updater::TZXSQL;

class SqlLayerTest : public updater::test::InstallationFixture {
protected:
    void SetUp() override
    {
        InstallationFixture::SetUp();
        const QString database = folder.filePath(QStringLiteral("sql.db"));
        db::ConnectionParameters parameters = db::ConnectionParameters::sqliteFile(database);
        parameters.createIfMissing = true;
        {
            db::Database setup(QStringLiteral("SETUP"), parameters);
            db::Query query(setup);
            for (const char* statement :
                 {"CREATE TABLE BASIC.試験 (番号 NUMBER(5) NOT NULL, 名称 VARCHAR2(20 CHAR), 文書 CLOB, 写真 BLOB,"
                  " CONSTRAINT BASIC_試験_PK PRIMARY KEY (番号))",
                  "insert into BASIC.試験 (番号, 名称, 文書) values (1, '一', '<a/>')",
                  "insert into BASIC.試験 (番号, 名称) values (2, '二')"}) {
                query.setSql(QString::fromUtf8(statement));
                query.execute();
            }
        }
        setSetting(QStringLiteral("Databases"), QStringLiteral("SQLDB"), database);
        context = std::make_unique<updater::TFuncParam>();
        context->SetDatabaseName(QStringLiteral("SQLDB"));
        updater::SetFuncParam(context.get());
    }

    void TearDown() override
    {
        updater::SetFuncParam(nullptr);
        context.reset();
        InstallationFixture::TearDown();
    }

    int count()
    {
        db::Query query(*context->clDatabase2);
        context->clDatabase2->setParameters(context->clDatabase->parameters());
        query.setSql(QStringLiteral("select count(*) from BASIC.試験"));
        query.open();
        const int rows = int(query.field(0).asInteger());
        query.close();
        context->clDatabase2->close();
        return rows;
    }

    std::unique_ptr<updater::TFuncParam> context;
};

TEST_F(SqlLayerTest, WithoutADatasetThereIsNothingToCountOrOpen)
{
    TZXSQL builder;
    EXPECT_EQ(builder.GetRecordCount(), -1);
    EXPECT_FALSE(builder.IsActive());
    EXPECT_EQ(builder.LoadVariant(QStringLiteral("名称")), QVariant(QString()));
    EXPECT_FALSE(builder.GotoKey());
}

TEST_F(SqlLayerTest, TheProgramsMainConnectionHoldsTheTransaction)
{
    TZXSQL builder;
    builder.Ini(context->clQuery1.get(), rmInsert);
    EXPECT_EQ(builder.DataBase(), context->clDatabase.get());
    builder.AddTable(QStringLiteral("BASIC.試験"));
    builder.SaveInteger(QStringLiteral("番号"), 3);
    builder.StartTransaction();
    builder.Run();
    ASSERT_FALSE(builder.Error()) << qPrintable(builder.ErrorMsg());
    builder.EndTransaction();
    EXPECT_EQ(count(), 3);

    builder.Ini(context->clQuery1.get(), rmInsert);
    builder.AddTable(QStringLiteral("BASIC.試験"));
    builder.SaveInteger(QStringLiteral("番号"), 4);
    builder.StartTransaction();
    builder.Run();
    builder.Ini(context->clQuery1.get(), rmInsert);
    builder.AddTable(QStringLiteral("BASIC.試験"));
    builder.SaveInteger(QStringLiteral("番号"), 1);
    builder.RunSilent();
    EXPECT_TRUE(builder.Error());
    builder.EndTransaction();
    EXPECT_EQ(count(), 3);
}

TEST_F(SqlLayerTest, AFailedSilentRunGivesItsErrorAsJson)
{
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService installed(messages);
    TZXSQL builder;
    builder.Ini(context->clQuery1.get(), rmSelect);
    builder.AddTable(QStringLiteral("BASIC.無い表"));
    builder.RunSilent();
    ASSERT_TRUE(builder.Error());
    EXPECT_TRUE(messages.messages().empty());
    const QJsonObject json = QJsonDocument::fromJson(builder.ErrorJSONMsg().toUtf8()).object();
    EXPECT_EQ(json.value(QStringLiteral("code")).toString(), QStringLiteral("DBError"));
    EXPECT_EQ(json.value(QStringLiteral("message")).toString(), builder.ErrorMsg());
    EXPECT_FALSE(builder.ErrorMsg().isEmpty());
    EXPECT_FALSE(builder.ErrorJSONMsg().contains(QLatin1Char('\n')));
}

TEST_F(SqlLayerTest, AStoredProcedureFailsNamingTheProcedure)
{
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService installed(messages);
    TZXSQL builder;
    builder.Ini(context->clQuery1.get(), rmStoredProc);
    builder.SetStoredProcName(QStringLiteral("BASIC.P_集計"));
    builder.RunSilent();
    EXPECT_TRUE(builder.Error());
    EXPECT_TRUE(builder.ErrorMsg().endsWith(QStringLiteral("\r\n\r\n\r\nストアドプロシージャ：\r\nBASIC.P_集計\r\n")));
    EXPECT_TRUE(messages.messages().empty());

    builder.Run();
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.lastMessage().text.startsWith(QStringLiteral("データベースエラーです。\r\n\r\n「")));
    EXPECT_EQ(messages.lastMessage().caption, QStringLiteral("Tessivane"));

    // The next statement starts without the failure.
    builder.Ini(context->clQuery1.get(), rmSelect);
    builder.AddTable(QStringLiteral("BASIC.試験"));
    builder.Run();
    EXPECT_FALSE(builder.Error());
}

TEST_F(SqlLayerTest, RowsAreWalkedBothWaysAndReadAsVariants)
{
    TZXSQL builder;
    builder.Ini(context->clQuery1.get(), rmSelect);
    builder.AddTable(QStringLiteral("BASIC.試験"));
    builder.AddField(QStringLiteral("番号,名称"));
    builder.AddOrderBy(QStringLiteral("番号"));
    builder.Run();
    ASSERT_FALSE(builder.Error());
    EXPECT_TRUE(builder.IsActive());
    EXPECT_EQ(builder.RecordCount(), 2);
    builder.Next();
    EXPECT_EQ(builder.LoadVariant(QStringLiteral("名称")).toString(), QStringLiteral("二"));
    builder.Prior();
    EXPECT_EQ(builder.LoadVariant(QStringLiteral("番号")).toLongLong(), 1);
    builder.Next();
    builder.First();
    EXPECT_EQ(builder.LoadVariant(QStringLiteral("名称")).toString(), QStringLiteral("一"));
    builder.Fin();
    EXPECT_FALSE(builder.IsActive());
}

TEST_F(SqlLayerTest, LongTextsPicturesAndStreamsLoadFromAQuery)
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImageWriter(&buffer, "JPEG").write(image));
    {
        db::Table table(*context->clDatabase, QStringLiteral("BASIC.試験"));
        table.open();
        table.insert();
        table.value(QStringLiteral("番号")).setInteger(9);
        table.value(QStringLiteral("写真")).setBlob(jpeg);
        table.post();
        table.close();
    }
    TZXSQL builder;
    builder.Ini(context->clQuery1.get(), rmSelect);
    builder.AddTable(QStringLiteral("BASIC.試験"));
    builder.AddWhereString(QStringLiteral("番号 in (1, 9)"));
    builder.AddOrderBy(QStringLiteral("番号"));
    builder.Run();
    ASSERT_FALSE(builder.Error());
    TZXXMLText xml;
    builder.LoadClass(QStringLiteral("文書"), &xml);
    EXPECT_EQ(xml.Text(), QStringLiteral("<a/>"));
    builder.Next();
    TZXPicture picture;
    builder.LoadClass(QStringLiteral("写真"), &picture);
    EXPECT_EQ(picture.GraphicKind(), TZXPicture::Graphic::Jpeg);
    TZXMemoryStream stream;
    stream.Write("old");
    builder.LoadClass(QStringLiteral("写真"), &stream);
    EXPECT_EQ(stream.Bytes(), jpeg);
    TZXText name;
    builder.LoadClass(QStringLiteral("名称"), &name);
    EXPECT_TRUE(name.Text().isEmpty());
}

TEST_F(SqlLayerTest, ATableIsSearchedByItsKey)
{
    TZXSQL builder;
    db::Table table;
    table.setDatabase(context->clDatabase.get());
    TZXNumber key;
    key.SetNumber(2);
    builder.Ini(&table, rmTblSelect);
    builder.AddTable(QStringLiteral("BASIC.試験"));
    builder.AddKey(QStringLiteral("番号"), &key);
    EXPECT_TRUE(builder.GotoKey());
    EXPECT_EQ(builder.LoadString(QStringLiteral("名称")), QStringLiteral("二"));
    EXPECT_EQ(builder.RecordCount(), 1);
    key.SetNumber(7);
    EXPECT_FALSE(builder.GotoKey());
    EXPECT_TRUE(builder.GetEOF());
}

TEST_F(SqlLayerTest, ATableIsWalkedAndGoesBackToItsFirstRow)
{
    TZXSQL builder;
    db::Table table;
    table.setDatabase(context->clDatabase.get());
    builder.Ini(&table, rmTblSelect);
    builder.AddTable(QStringLiteral("BASIC.試験"));
    builder.RunSilent();
    ASSERT_FALSE(builder.Error()) << builder.ErrorMsg().toStdString();
    QStringList names;
    for (; !builder.GetEOF(); builder.Next())
        names << builder.LoadString(QStringLiteral("名称"));
    ASSERT_EQ(names.size(), 2);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()), (QSet<QString>{QStringLiteral("一"), QStringLiteral("二")}));
    builder.Prior();
    EXPECT_EQ(builder.LoadString(QStringLiteral("名称")), names.first());
    builder.First();
    EXPECT_FALSE(builder.GetEOF());
    EXPECT_EQ(builder.LoadString(QStringLiteral("名称")), names.first());
}

struct LockCase {
    const char* name;
    int waitTime;
    const char* lastLine;
};

class SqlLockTest : public SqlLayerTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(SqlLockTest, ASelectLocksItsRowsOnItsLastLine)
{
    TZXSQL builder;
    builder.Ini(context->clQuery1.get(), rmSelect);
    builder.AddTable(QStringLiteral("BASIC.試験"));
    builder.AddField(QStringLiteral("名称"));
    TZXNumber key;
    key.SetNumber(2);
    builder.AddWhereEqual(QStringLiteral("番号"), &key);
    builder.AddOrderBy(QStringLiteral("番号"));
    builder.AddForUpdate(GetParam().waitTime);
    builder.StartTransaction();
    builder.RunSilent();
    ASSERT_FALSE(builder.Error()) << qPrintable(builder.ErrorMsg());
    EXPECT_EQ(builder.LoadString(QStringLiteral("名称")), QStringLiteral("二"));
    const QStringList lines = context->clQuery1->sqlText().split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.last(), QString::fromUtf8(GetParam().lastLine));
    EXPECT_EQ(lines.at(lines.size() - 2), QStringLiteral("番号"));
    builder.Fin();
    builder.EndTransaction();

    // A new statement locks nothing.
    builder.Ini(context->clQuery1.get(), rmSelect);
    builder.AddTable(QStringLiteral("BASIC.試験"));
    builder.Run();
    EXPECT_FALSE(context->clQuery1->sqlText().contains(QStringLiteral("for update")));
}

INSTANTIATE_TEST_SUITE_P(Waits, SqlLockTest,
                         ::testing::Values(LockCase{"NoWait", 0, "for update nowait"},
                                           LockCase{"FiveSeconds", 5, "for update wait 5"}),
                         [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

TEST_F(SqlLayerTest, StreamsBindToQueriesLongTextsAndPicturesToNothing)
{
    TZXMemoryStream stream;
    stream.Write(QByteArray("\x00\x01\xff", 3));
    TZXXMLText xml;
    xml.SetText(QStringLiteral("<b/>"));
    TZXSQL builder;
    builder.Ini(context->clQuery1.get(), rmInsert);
    builder.AddTable(QStringLiteral("BASIC.試験"));
    builder.SaveInteger(QStringLiteral("番号"), 5);
    builder.SaveClass(QStringLiteral("写真"), &stream);
    builder.SaveClass(QStringLiteral("文書"), &xml);
    builder.RunSilent();
    ASSERT_FALSE(builder.Error()) << qPrintable(builder.ErrorMsg());

    // An empty stream binds nothing either.
    TZXMemoryStream empty;
    builder.Ini(context->clQuery1.get(), rmInsert);
    builder.AddTable(QStringLiteral("BASIC.試験"));
    builder.SaveInteger(QStringLiteral("番号"), 6);
    builder.SaveClass(QStringLiteral("写真"), &empty);
    builder.RunSilent();
    ASSERT_FALSE(builder.Error()) << qPrintable(builder.ErrorMsg());

    builder.Ini(context->clQuery1.get(), rmSelect);
    builder.AddTable(QStringLiteral("BASIC.試験"));
    builder.AddWhereString(QStringLiteral("番号 in (5, 6)"));
    builder.AddOrderBy(QStringLiteral("番号"));
    builder.Run();
    ASSERT_FALSE(builder.Error());
    TZXMemoryStream read;
    builder.LoadClass(QStringLiteral("写真"), &read);
    EXPECT_EQ(read.Bytes(), QByteArray("\x00\x01\xff", 3));
    EXPECT_TRUE(builder.LoadVariant(QStringLiteral("文書")).isNull());
    builder.Next();
    EXPECT_TRUE(builder.LoadVariant(QStringLiteral("写真")).isNull());
}

TEST(SqlLayerBuildersTest, TheProgramHasTwoBuilders)
{
    EXPECT_NE(&updater::ZXS(), &updater::ZXS2());
    EXPECT_TRUE(updater::ZXS().InheritsFrom(u"TZXSQL"));
}

} // namespace
