// The file store keeps folders and files of a recipient or of the whole installation
// in the database, lists one level at a time with the recycle bin, numbers nodes per
// store and removes whole subtrees; every change is one transaction that leaves the
// store as it was when any statement of it fails.

#include "framework/core/tests/HostEngineTest.h"

#include "framework/core/ZXFileCtrlA.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSql.h"
#include "framework/host/HostCoreServices.h"

#include <gtest/gtest.h>

namespace {

// The fixture runs each test once per database engine. SetUp installs the test's own core services
// and loads the GROUPWARE schema, and the static helpers build stores, add nodes and turn one
// listed level into texts. Tests write through one store object and mostly read back through a new
// one, or through plain SQL, so that what they compare comes from the database and not from
// objects still in memory.
class FileStoreTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked here
        // before the host is used.
        if (IsSkipped())
            return;
        // The services object is a member and dies with the fixture, so the pointer returned here
        // is kept for TearDown to put back.
        previousServices = zx::installCoreServices(&services);
        host.loadSchema(QStringLiteral("GROUPWARE"));
    }
    void TearDown() override
    {
        // GoogleTest calls TearDown even after a skipped SetUp. Nothing was installed then and
        // previousServices is still null, so it must not be installed.
        if (host.available())
            zx::installCoreServices(previousServices);
    }

    static std::unique_ptr<TZXFileStore> sharedStore(bool showBin = true)
    {
        auto store = std::make_unique<TZXFileStore>();
        store->StoreKind()->SetText(QStringLiteral("1"));
        store->ShowRecycleBin()->SetValue(showBin);
        // User 7 is the ID the tests later expect as creator and updater of the stored rows.
        store->ZXOpenKey()->ZXUserID()->SetUserID(7);
        return store;
    }
    static std::unique_ptr<TZXFileStore> recipientStore(const QString& recipient)
    {
        // Starts as a shared store without the bin, then switches to kind 2, so user 7 applies
        // here too and listings hold only stored nodes.
        auto store = sharedStore(false);
        store->StoreKind()->SetText(QStringLiteral("2"));
        store->StoreRiyosyaID()->SetRiyosyaID(recipient);
        return store;
    }

    // A new folder or file under the parent (the store's top level for none).
    template <class Node>
    static Node* add(TZXFoulder& parent, const QString& name, int parentID, const QByteArray& content = {})
    {
        TZXList& children = *parent.TreeNodes();
        // The list takes ownership and Add gives the index used to fetch the node again. The
        // returned pointer is therefore borrowed and lasts only as long as the list keeps the
        // node.
        auto* node = static_cast<Node*>(children.Items(children.Add(std::make_unique<Node>(&children))));
        node->Text()->SetText(name);
        // The parent argument only picks the list that holds the object; the stored position comes
        // from this number. Callers must pass a parentID that matches the parent, such as 1 for a
        // folder stored as node 1.
        if (parentID != 0)
            node->ParentNodeID()->SetNumber(parentID);
        node->SetDataStatus(dsNewData);
        // For other node types this branch is discarded at compile time, so they need no Data()
        // member.
        if constexpr (std::is_same_v<Node, TZXFile>)
            node->Data()->LoadFromBytes(content);
        node->InsertNode();
        // ASSERT_ macros need a function returning void, so a failed insert is recorded here and
        // the test goes on.
        EXPECT_FALSE(node->NodeError()) << name.toStdString() << ": " << ZXS().ErrorMsg().toStdString();
        return node;
    }

    // The listed children of a node as "ID:name:attribute" texts.
    static QStringList listing(TZXFoulder& node)
    {
        node.LoadChildNodeList();
        QStringList texts;
        for (int index = 0; index < node.TreeNodes()->Count(); ++index) {
            const auto* child = static_cast<const TZXCustomFoulder*>(node.TreeNodes()->Items(index));
            EXPECT_TRUE(child->InheritsFrom(u"TZXFoulder"));
            // A file stored as node 2 gives "2:契約書.pdf:2". The last part is 1 for folders and the
            // recycle bin, 2 for files.
            texts << QStringLiteral("%1:%2:%3")
                         .arg(child->NodeID()->Number())
                         .arg(child->Text()->Text())
                         .arg(child->FileAttr()->Number());
        }
        return texts;
    }

    QString scalar(const QString& sql) { return host.scalar(sql); }

    HostCoreServices services;
    zx::CoreServices* previousServices = nullptr;
};

TEST_P(FileStoreTest, EmptyStoreShowsOnlyTheRecycleBin)
{
    auto store = sharedStore();
    // The bin is listed under the fixed ID -1 although no node was added; it takes no row and no
    // number in the file table.
    EXPECT_EQ(listing(*store->RootFoulder()), QStringList{QStringLiteral("-1:ごみ箱:1")});

    auto hidden = sharedStore(false);
    EXPECT_TRUE(listing(*hidden->RootFoulder()).isEmpty());
}

TEST_P(FileStoreTest, NodesAreNumberedStoredAndListedInNameOrderWithTheBinLast)
{
    auto store = sharedStore();
    TZXFoulder& root = *store->RootFoulder();
    // IDs follow the order of insertion: 書類 gets 1, the PDF 2 and 写真 3.
    add<TZXFoulder>(root, QStringLiteral("書類"), 0);
    auto* file = add<TZXFile>(root, QStringLiteral("アセスメント.pdf"), 0, QByteArray("%PDF-1.4 content", 16));
    add<TZXFoulder>(root, QStringLiteral("写真"), 0);

    EXPECT_EQ(file->NodeID()->Number(), 2);
    EXPECT_TRUE(file->Data()->IsNull()) << "the content is not kept in memory once stored";
    EXPECT_EQ(scalar(QStringLiteral("select length(データ) from GROUPWARE.DCファイルデータ where ファイルID = 2")),
              QStringLiteral("16"));
    // The parts are attribute 2 for a file, delete flag 1, creator 7 and updater 7. The flag
    // column holds 1 for a live node, so 1 there does not mean deleted.
    EXPECT_EQ(scalar(QStringLiteral("select ファイル属性 || '/' || 削除フラグ || '/' || 作成者ID || '/' || 更新者ID "
                                    "from GROUPWARE.DCファイル where ファイルID = 2")),
              QStringLiteral("2/1/7/7"));

    // Folders and files mixed, by name, the recycle bin after them.
    auto reread = sharedStore();
    // By character code ア (U+30A2) comes before 写 (U+5199) and 書 (U+66F8), which gives IDs 2, 3,
    // 1. The bin's -1 plays no part in the order.
    EXPECT_EQ(listing(*reread->RootFoulder()),
              (QStringList{QStringLiteral("2:アセスメント.pdf:2"), QStringLiteral("3:写真:1"),
                           QStringLiteral("1:書類:1"), QStringLiteral("-1:ごみ箱:1")}));
    // Every listed node is a folder object, files included: listing never reads content.
    const auto* listedFile = static_cast<const TZXCustomFoulder*>(reread->RootFoulder()->TreeNodes()->Items(0));
    EXPECT_EQ(listedFile->ClassName(), QStringLiteral("TZXFoulder"));
    EXPECT_EQ(listedFile->UpdateInfoEx()->SakuseisyaID()->Number(), 7);
}

TEST_P(FileStoreTest, MovingRenamingAndFlaggingAreUpdatesOfTheMetadata)
{
    auto store = sharedStore();
    TZXFoulder& root = *store->RootFoulder();
    // The folder becomes node 1, and the three files below it 2, 3 and 4.
    auto* folder = add<TZXFoulder>(root, QStringLiteral("書類"), 0);
    add<TZXFile>(*folder, QStringLiteral("契約書.pdf"), 1, "a");
    auto* plan = add<TZXFile>(*folder, QStringLiteral("計画書.pdf"), 1, "b");
    auto* report = add<TZXFile>(*folder, QStringLiteral("報告書.pdf"), 1, "c");

    // Into the recycle bin, renamed on the way.
    plan->ParentNodeID()->SetNumber(TZXCustomFoulder::RecycleBinID);
    plan->Text()->SetText(QStringLiteral("旧計画書.pdf"));
    // One update carries both the new parent and the new name. The node keeps its ID 3, as the
    // bin's listing shows below.
    plan->UpdateNode();
    ASSERT_FALSE(plan->NodeError());
    // Flagged deleted: never listed again.
    report->DeleteFlg()->SetValue(true);
    report->UpdateNode();
    ASSERT_FALSE(report->NodeError());

    auto reread = sharedStore();
    // The folder and the bin are expected. This has to be an ASSERT because the next lines index
    // both entries.
    ASSERT_EQ(listing(*reread->RootFoulder()).size(), 2);
    auto* listedFolder = static_cast<TZXFoulder*>(reread->RootFoulder()->TreeNodes()->Items(0));
    auto* bin = static_cast<TZXFoulder*>(reread->RootFoulder()->TreeNodes()->Items(1));
    EXPECT_EQ(listing(*listedFolder), QStringList{QStringLiteral("2:契約書.pdf:2")});
    EXPECT_EQ(listing(*bin), QStringList{QStringLiteral("3:旧計画書.pdf:2")});
    // The content rows of the three files stay as they were.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from GROUPWARE.DCファイルデータ")), QStringLiteral("3"));
}

TEST_P(FileStoreTest, DeletingAFolderRemovesEveryDescendantForGood)
{
    auto store = sharedStore();
    TZXFoulder& root = *store->RootFoulder();
    auto* top = add<TZXFoulder>(root, QStringLiteral("書類"), 0);                   // 1
    auto* middle = add<TZXFoulder>(*top, QStringLiteral("2024年"), 1);             // 2
    add<TZXFile>(*middle, QStringLiteral("4月.docx"), 2, "x");                      // 3
    // A flagged node no longer appears in listings, so a delete that walked the listed children
    // would leave its rows behind.
    auto* flagged = add<TZXFile>(*middle, QStringLiteral("古い.docx"), 2, "y");    // 4
    flagged->DeleteFlg()->SetValue(true);
    flagged->UpdateNode();
    add<TZXFile>(root, QStringLiteral("残す.txt"), 0, "z");                         // 5

    top->DeleteNode();
    ASSERT_FALSE(top->NodeError());
    // One row is left and its largest ID is 5: the file outside the deleted folder. The content
    // table must agree, or orphaned content would remain.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) || '/' || max(ファイルID) from GROUPWARE.DCファイル")),
              QStringLiteral("1/5"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) || '/' || max(ファイルID) from GROUPWARE.DCファイルデータ")),
              QStringLiteral("1/5"));
    // A new node still takes the largest remaining ID plus 1.
    EXPECT_EQ(add<TZXFoulder>(root, QStringLiteral("新規"), 0)->NodeID()->Number(), 6);
}

TEST_P(FileStoreTest, RecipientStoresAreNumberedAndKeptApartPerRecipient)
{
    auto first = recipientStore(QStringLiteral("0000001"));
    auto second = recipientStore(QStringLiteral("0000002"));
    auto* firstFolder = add<TZXFoulder>(*first->RootFoulder(), QStringLiteral("書類"), 0);
    add<TZXFile>(*firstFolder, QStringLiteral("契約書.pdf"), 1, "1");
    auto* secondFolder = add<TZXFoulder>(*second->RootFoulder(), QStringLiteral("写真"), 0);
    add<TZXFile>(*secondFolder, QStringLiteral("顔写真.jpg"), 1, "2");

    // The first recipient already uses IDs 1 and 2, yet this folder gets 1 because numbering
    // restarts for each recipient.
    EXPECT_EQ(secondFolder->NodeID()->Number(), 1);
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from GROUPWARE.DCファイル")), QStringLiteral("0"));
    EXPECT_EQ(listing(*recipientStore(QStringLiteral("0000002"))->RootFoulder()),
              QStringList{QStringLiteral("1:写真:1")});
    auto reread = recipientStore(QStringLiteral("0000001"));
    ASSERT_EQ(listing(*reread->RootFoulder()), QStringList{QStringLiteral("1:書類:1")});
    EXPECT_EQ(listing(*static_cast<TZXFoulder*>(reread->RootFoulder()->TreeNodes()->Items(0))),
              QStringList{QStringLiteral("2:契約書.pdf:2")});

    // Both recipients have nodes 1 and 2, so the delete must be limited by recipient as well as by
    // ID.
    firstFolder->DeleteNode();
    ASSERT_FALSE(firstFolder->NodeError());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from GROUPWARE.DC利用者ファイル where 利用者ID like '0000001%'")),
              QStringLiteral("0"));
    // The second recipient has a folder and a file but one content row, since folders store no
    // content.
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from GROUPWARE.DC利用者データ where 利用者ID like '0000002%'")),
              QStringLiteral("1"));
    EXPECT_EQ(listing(*recipientStore(QStringLiteral("0000002"))->RootFoulder()),
              QStringList{QStringLiteral("1:写真:1")});
}

// Names are ordered by their characters' codes on every engine, as the database
// server orders them: capitals before small letters, digits by character.
TEST_P(FileStoreTest, ChildrenAreOrderedByCharacterCodeOnEveryEngine)
{
    auto store = sharedStore(false);
    TZXFoulder& root = *store->RootFoulder();
    // Inserted out of order, so that a listing by ID could not pass for one by name.
    for (const char* name : {"b.txt", "B.txt", "a.txt", "10.txt", "9.txt", "_x.txt"})
        add<TZXFile>(root, QString::fromLatin1(name), 0, "x");
    QStringList names;
    // The root's list already holds the six added nodes, and six names are expected, not twelve:
    // loading replaces the list. The middle field is the name, "b.txt" in "1:b.txt:2".
    for (const QString& entry : listing(root))
        names << entry.section(QLatin1Char(':'), 1, 1);
    // The codes of the first characters decide: 1 (0x31), 9 (0x39), B (0x42), _ (0x5F), a (0x61),
    // b (0x62). "10.txt" thus precedes "9.txt".
    EXPECT_EQ(names, (QStringList{QStringLiteral("10.txt"), QStringLiteral("9.txt"), QStringLiteral("B.txt"),
                                  QStringLiteral("_x.txt"), QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
}

TEST_P(FileStoreTest, AFailedInsertLeavesTheStoreAsItWasAndKeepsTheContent)
{
    auto store = sharedStore();
    // A stray content row takes the ID the next file gets: its content insert fails
    // after its metadata row went in.
    host.run(QStringLiteral("insert into GROUPWARE.DCファイルデータ (ファイルID) values (1)"));
    // This node is given the list but not added to it, so the test owns it and it is destroyed
    // before the store.
    TZXFile file(store->RootFoulder()->TreeNodes());
    file.Text()->SetText(QStringLiteral("議事録.txt"));
    file.Data()->LoadFromBytes("minutes");
    // The next ID is taken from the metadata table, which is empty, so the file gets 1 and not 2
    // despite the stray content row.
    file.InsertNode();

    EXPECT_TRUE(file.NodeError());
    EXPECT_FALSE(host.database().inTransaction());
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from GROUPWARE.DCファイル")), QStringLiteral("0"));
    // A successful insert drops the content from memory; after a failure it must stay, as the
    // database holds no copy.
    EXPECT_EQ(file.Data()->Bytes(), QByteArray("minutes"));
    ASSERT_EQ(host.messages().messages().size(), 1u);
    EXPECT_TRUE(host.messages().lastMessage().text.startsWith(QStringLiteral("データベースエラーです。")));
}

TEST_P(FileStoreTest, AChangeInsideTheCallersTransactionIsRefused)
{
    auto store = sharedStore();
    ZXS().StartTransaction();
    TZXFoulder folder(store->RootFoulder()->TreeNodes());
    folder.Text()->SetText(QStringLiteral("書類"));
    // The refusal comes as an exception, unlike a failing statement, which is reported through
    // NodeError.
    EXPECT_ANY_THROW(folder.InsertNode());
    EXPECT_TRUE(host.database().inTransaction()) << "the caller's transaction is the caller's";
    // The refused insert left the transaction open, so the test has to end it itself.
    host.database().rollback();
}

INSTANTIATE_TEST_SUITE_P(Engines, FileStoreTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
