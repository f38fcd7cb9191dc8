// Resource pictures: listed without pictures, each picture loaded once on request,
// saved with its format, and a save with UpdateFlg stamps the projects that use it.

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/forms/ZXResource.h"
#include "framework/host/tests/TestHost.h"
#include "framework/system/TessivaneAppEx.h"
#include "framework/system/ZXUser.h"

#include "platform/db/Script.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Encodes a plain 8 by 8 picture in memory. JPEG is lossy, so a colour read back may be slightly
// off and is compared by range, not for equality.
QByteArray jpegOf(QColor AColour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(AColour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// Runs the statements of one schema file of the source tree in their order. A failed ASSERT_TRUE
// returns from this function only, which is why it returns void; the test is marked failed, but
// the caller goes on.
void runScript(db::Database& ADatabase, const QString& AName)
{
    QFile file(testhost::sourceTree() + QStringLiteral("/schema/") + AName + QStringLiteral(".sql"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    for (const db::Script::Statement& statement : db::Script::parse(QString::fromUtf8(file.readAll())).statements) {
        db::Query query(ADatabase);
        query.setSql(statement.sql);
        query.execute();
    }
}

class ResourceTest : public ::testing::Test {
protected:
    ResourceTest() { host.loadSchema(QStringLiteral("GROUPWARE")); }

    // Stores a resource through the data object, as a screen would.
    int store(const QString& AName, QColor AColour)
    {
        TZXResource resource;
        resource.ResourceName->SetText(AName);
        resource.Picture()->LoadFromBytes(jpegOf(AColour));
        // EXPECT and not ASSERT, because a fatal assertion cannot stand in a function that returns
        // a value.
        EXPECT_TRUE(resource.SaveToDB());
        // No number was set before the save, so this is the one the save assigned.
        return resource.ResourceID->Number();
    }

    testhost::TestHost host;
};

TEST_F(ResourceTest, ResourcesAreNumberedAndSavedWithTheirPictureAndFormat)
{
    EXPECT_EQ(store(QStringLiteral("車椅子"), Qt::red), 1);
    EXPECT_EQ(store(QStringLiteral("杖"), Qt::blue), 2);
    EXPECT_EQ(host.scalar(QStringLiteral("select リソース名 || ':' || 画像形式 from GROUPWARE.RSMリソース "
                                         "where リソースID = 2")),
              QStringLiteral("杖:2"));

    // Saving again replaces the row.
    TZXResource again;
    again.ResourceID->SetNumber(2);
    ASSERT_TRUE(again.LoadFromDB());
    again.ResourceName->SetText(QStringLiteral("歩行杖"));
    ASSERT_TRUE(again.SaveToDB());
    // Count and name are read together: "1:歩行杖" shows that the second save changed the row and did
    // not add another under the same number.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) || ':' || max(リソース名) from GROUPWARE.RSMリソース "
                                         "where リソースID = 2")),
              QStringLiteral("1:歩行杖"));

    // Deletes by the number loaded above; the one row left is that of the first resource.
    ASSERT_TRUE(again.DeleteDB());
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from GROUPWARE.RSMリソース")), QStringLiteral("1"));
}

TEST_F(ResourceTest, TheListCarriesNoPicturesAndEachIsLoadedOnceOnRequest)
{
    store(QStringLiteral("車椅子"), Qt::red);
    store(QStringLiteral("杖"), Qt::blue);
    TZXResourceCtrl ctrl;
    ASSERT_TRUE(ctrl.LoadFromDB());
    ASSERT_EQ(ctrl.ResourceList()->Count(), 2);
    auto* second = static_cast<TZXResource*>(ctrl.ResourceList()->Items(1));
    EXPECT_EQ(second->ResourceName->Text(), QStringLiteral("杖"));
    EXPECT_TRUE(second->Picture()->IsNull());
    EXPECT_FALSE(second->V_IsLoadImage->Value());

    // Not listed: nothing, and no picture touched.
    EXPECT_EQ(ctrl.GetResource(9), nullptr);
    EXPECT_TRUE(second->Picture()->IsNull());

    TZXResource* asked = ctrl.GetResource(2);
    // The same object as in the list and not a copy, so the picture loaded on request is there for
    // whoever holds the list item.
    ASSERT_EQ(asked, second);
    EXPECT_TRUE(asked->V_IsLoadImage->Value());
    ASSERT_FALSE(asked->Picture()->IsNull());
    // Taken from the middle of the 8 by 8 picture. The ranges allow for JPEG loss while still
    // telling the blue picture from the red one.
    const QColor centre = asked->Picture()->Image().pixelColor(4, 4);
    EXPECT_GT(centre.blue(), 200);
    EXPECT_LT(centre.red(), 60);

    // A second request does not read the database again: a changed row is not seen.
    host.run(QStringLiteral("update GROUPWARE.RSMリソース set リソース名 = '変更' where リソースID = 2"));
    EXPECT_EQ(ctrl.GetResource(2)->ResourceName->Text(), QStringLiteral("杖"));
}

// A second database file holds what the menu object's start-up thread loads.
class ResourceStampTest : public ResourceTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        path = folder.filePath(QStringLiteral("tessivane.db"));
        db::ConnectionParameters parameters = db::ConnectionParameters::sqliteFile(path);
        // Only this connection may create the file. The menu's own connection below uses the
        // default parameters and opens what is already there.
        parameters.createIfMissing = true;
        db::Database setup(QStringLiteral("TESSIVANE"), parameters);
        runScript(setup, QStringLiteral("BASIC"));
        runScript(setup, QStringLiteral("GROUPWARE"));
        // Both databases need the same groups and projects: the menu loads them from the file,
        // while the resource is saved and its stamps are read in the host's database.
        for (db::Database* database : {&setup, &host.database()}) {
            for (const char* sql :
                 {"insert into GROUPWARE.UG運用グループ values (1, '北', '北', 1)",
                  "insert into GROUPWARE.UG運用グループ values (2, '南', '南', 2)",
                  "insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業略名, 順番) values (1, 1, 'A', 1)",
                  "insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業略名, 順番) values (2, 1, 'B', 1)",
                  "insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用事業略名, 順番) values (2, 2, 'C', 2)"}) {
                db::Query query(*database);
                query.setSql(QString::fromUtf8(sql));
                query.execute();
            }
        }
        // The menu gets a factory and not an open connection, so it can open its own when it
        // loads. The path is copied into the lambda, which therefore does not depend on the
        // fixture's member.
        menu = std::make_unique<TTessivaneAppEx>([path = path] {
            return std::make_unique<db::Database>(QStringLiteral("TESSIVANE"), db::ConnectionParameters::sqliteFile(path));
        });
        menu->SetUser(std::make_unique<TZXUser>());
        host.context().clMenu = menu.get();
        // Items of projects 1/1 and 2/2 show resource 5 (twice in 2/2); 2/1 shows another.
        host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目リスト内容 (汎用項目ID, 汎用項目リストID, リソース有無, リソースID) "
                                "values (10, 1, '2', 5)"));
        // Item 10 shows resource 5, item 11 shows resource 6, and item 12 names resource 5 but
        // with リソース有無 '1' instead of '2'. Project 2/1 uses only items 11 and 12, so it must stay
        // unstamped, and a search by resource number alone would wrongly include it.
        host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目リスト内容 (汎用項目ID, 汎用項目リストID, リソース有無, リソースID) "
                                "values (11, 1, '2', 6)"));
        host.run(QStringLiteral("insert into GROUPWARE.MK汎用項目リスト内容 (汎用項目ID, 汎用項目リストID, リソース有無, リソースID) "
                                "values (12, 1, '1', 5)"));
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID) values (1, 1, 1, 10)"));
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID) values (2, 2, 1, 10)"));
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID) values (2, 2, 2, 10)"));
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID) values (2, 1, 1, 11)"));
        host.run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID) values (2, 1, 2, 12)"));
    }

    // The projects whose record-item stamp is set, as "group/project" in key order.
    QStringList stamped()
    {
        QStringList projects;
        // A fixed key list gives the result a fixed order, so it can be compared with a list
        // directly.
        for (const char* key : {"1/1", "2/1", "2/2"}) {
            const QStringList parts = QString::fromLatin1(key).split(QLatin1Char('/'));
            if (host.scalar(QStringLiteral("select count(*) from GROUPWARE.UG運用事業 where 運用グループID = %1 "
                                           "and 運用事業ID = %2 and 更新日時_記録項目 is not null")
                                .arg(parts[0], parts[1])) == QStringLiteral("1"))
                projects << QString::fromLatin1(key);
        }
        return projects;
    }

    // Declared before menu, so menu is destroyed first and the folder with its database file is
    // removed after it.
    QTemporaryDir folder;
    QString path;
    std::unique_ptr<TTessivaneAppEx> menu;
};

TEST_F(ResourceStampTest, ASaveWithTheUpdateFlagStampsEveryProjectThatUsesTheResource)
{
    TZXResource resource;
    // Set by hand because the item rows of SetUp() refer to resource 5.
    resource.ResourceID->SetNumber(5);
    resource.ResourceName->SetText(QStringLiteral("食事"));
    // Saved as a screen saves it, in a transaction: the second save is the same copy's.
    ASSERT_TRUE(db::testing::inTransaction(host.database(), [&] { return resource.SaveToDB(); }));
    EXPECT_TRUE(stamped().isEmpty()); // without the flag only the row is written
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from GROUPWARE.RSMリソース")), QStringLiteral("1"));

    QString startupError;
    // The menu loads on its own thread. Waiting here makes the stamping independent of its timing
    // and reports a failed load with its own message.
    ASSERT_TRUE(menu->WaitStartupLoad(&startupError)) << qPrintable(startupError);
    resource.UpdateFlg->SetValue(true);
    ASSERT_TRUE(db::testing::inTransaction(host.database(), [&] { return resource.SaveToDB(); }));
    // 2/2 uses the resource through two record items and 1/1 through one; a single use is enough
    // for the stamp.
    EXPECT_EQ(stamped(), QStringList({QStringLiteral("1/1"), QStringLiteral("2/2")}));
}

// The resource list on both engines: a failed read is a failure with its message and
// lists nothing, never an empty list.
class ResourceListTest : public ::testing::TestWithParam<db::EngineKind> {};

// Loads the list once with success and then again with a fault, so the test can tell a list that
// was emptied from one that was never filled.
TEST_P(ResourceListTest, AFailedListReadFailsWithItsMessageAndListsNothing)
{
    testhost::TestHost host(GetParam());
    if (!host.available())
        GTEST_SKIP() << host.unavailableReason().toStdString();
    host.loadSchema(QStringLiteral("GROUPWARE"));
    host.run(QStringLiteral("insert into GROUPWARE.RSMリソース (リソースID, リソース名) values (1, '車椅子')"));
    host.run(QStringLiteral("insert into GROUPWARE.RSMリソース (リソースID, リソース名) values (2, '杖')"));
    TZXResourceCtrl resources;
    ASSERT_TRUE(resources.LoadFromDB());
    ASSERT_EQ(resources.ResourceList()->Count(), 2);
    // No message so far, so the single one counted at the end belongs to the failed read.
    EXPECT_TRUE(host.messages().messages().empty());

    // Starts as true so that the check below cannot pass unless the load itself returned false.
    bool loaded = true;
    {
        // The block limits the fault to this one load. fired() confirms that the injected fault
        // was really reached, so the failure is not due to something else.
        db::testing::FaultInjector fault(host.database(), 1);
        loaded = resources.LoadFromDB();
        EXPECT_TRUE(fault.fired());
    }
    EXPECT_FALSE(loaded);
    // The two rows of the first load must be gone, otherwise old entries would pass for the result
    // of the failed read.
    EXPECT_EQ(resources.ResourceList()->Count(), 0);
    EXPECT_EQ(resources.GetResource(1), nullptr);
    EXPECT_EQ(host.messages().messages().size(), 1u);
    // The shared query must not be left open after the failure.
    EXPECT_FALSE(host.query().isActive());
}

INSTANTIATE_TEST_SUITE_P(Engines, ResourceListTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
