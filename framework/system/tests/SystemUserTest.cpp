// A system user saves and loads with its row, access group, group memberships,
// responsibility ranges with their roles and its confirmation stamp on both engines;
// a save rewrites every row of the user in one transaction; a delete removes them and
// is refused for the installation's own users; user groups save and load their members.

#include "SystemTestSupport.h"

#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXCoreServices.h"
#include "framework/core/ZXErrors.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/system/ZXSystemUser.h"
#include "framework/system/ZXUser.h"
#include "framework/system/ZXUserMenu.h"
#include "framework/system/ZXUserRange.h"
#include "framework/host/HostCoreServices.h"

#include "platform/os/PasswordHash.h"
#include "platform/testing/FaultInjector.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

namespace {

// Encodes a plain red picture of 4 by 3 pixels in the named Qt format. Tests call it again to get
// the bytes they expect back from the store, so it has to give the same bytes for the same format
// on each call.
QByteArray imageBytes(const char* format)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The bytes of a picture whose header claims the size: a small picture's header
// rewritten (the JPEG frame header, the bitmap's information header).
QByteArray claimingSize(const char* format, int width, int height)
{
    QByteArray bytes = imageBytes(format);
    // A bitmap has a 14-byte file header, then the information header, whose first 4 bytes are its
    // own length; width therefore starts at byte 18 and height at byte 22, each as 4 bytes with
    // the lowest first. A width of 30000 (0x7530) is written as 30 75 00 00.
    if (QByteArray(format) == "BMP") {
        for (int i = 0; i < 4; ++i) {
            bytes[18 + i] = char((width >> (8 * i)) & 0xFF);
            bytes[22 + i] = char((height >> (8 * i)) & 0xFF);
        }
        return bytes;
    }
    // FF C0 marks the baseline frame header. Two length bytes and one precision byte follow the
    // marker, so height is at offsets 5 and 6 and width at 7 and 8, high byte first: 65000
    // (0xFDE8) becomes FD E8. The pixel data stays that of the small picture, so only the claimed
    // size is large.
    const qsizetype frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    EXPECT_GT(frame, 0);
    bytes[frame + 5] = char(height >> 8);
    bytes[frame + 6] = char(height & 0xFF);
    bytes[frame + 7] = char(width >> 8);
    bytes[frame + 8] = char(width & 0xFF);
    return bytes;
}

// A seal picture taken in (from a file, from an XML document) is refused from its
// header when it is larger than a seal can be, before any decoding (which would ask for
// gigabytes, or give an empty picture); the stamp keeps what it had. What the store holds
// is read as it was stored, and a picture of another kind of record takes any size.
TEST(SealPictureTest, APictureLargerThanASealCanBeIsRefusedFromItsHeader)
{
    const int most = TZXUserStamp::kMaxSealSize;
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("seal.img"));
    // The file is closed before the picture reads it, so that buffered bytes have reached it.
    // Truncate matters because all cases reuse one path. A failed ASSERT here leaves the lambda,
    // not the test.
    const auto fromFile = [&](TZXPicture& APicture, const QByteArray& ABytes) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(ABytes);
        out.close();
        APicture.LoadFromFile(file);
    };
    // XMLValue takes its text by reference, so the base64 text needs a named variable.
    const auto fromXml = [](TZXPicture& APicture, const QByteArray& ABytes) {
        QString text = QString::fromLatin1(ABytes.toBase64());
        APicture.XMLValue(xrwWrite, text);
    };
    // The three ways in have different closure types; std::function lets one loop run the same
    // cases through each of them.
    const std::function<void(TZXPicture&, const QByteArray&)> takers[] = {
        [](TZXPicture& APicture, const QByteArray& ABytes) { APicture.TakeBytes(ABytes); }, fromFile, fromXml};
    // Both sides over the limit, then width alone and height alone by a single pixel, then two
    // bitmaps. Decoding 65000 by 65000 pixels at 4 bytes each would take about 16.9 GB, which is
    // why the header has to decide.
    const std::tuple<const char*, int, int> huge[] = {
        {"JPG", 65000, 65000}, {"JPG", most + 1, 10}, {"JPG", 10, most + 1}, {"BMP", 65000, 65000}, {"BMP", 30000, 20}};
    for (const auto& take : takers) {
        TZXUserStamp stamp;
        // A small valid picture goes in first, so that a refusal has something to preserve; with
        // an empty stamp, "unchanged" would prove nothing.
        take(*stamp.Picture(), imageBytes("JPG"));
        const QByteArray before = stamp.Picture()->SaveToBytes();
        ASSERT_FALSE(before.isEmpty());
        for (const auto& [format, width, height] : huge) {
            const QByteArray bytes = claimingSize(format, width, height);
            EXPECT_THROW(take(*stamp.Picture(), bytes), zx::ImageError) << format << ' ' << width << 'x' << height;
            EXPECT_EQ(stamp.Picture()->SaveToBytes(), before);
            // This also relies on the earlier take and SaveToBytes calls leaving the picture
            // undecoded; a decode in either would fail here.
            EXPECT_FALSE(stamp.Picture()->IsDecoded()) << "nothing decoded";
            // Qt's bitmap reader refuses such a header by itself; a JPEG's is only ours to refuse.
            if (QByteArray(format) == "JPG") {
                // The same bytes through the same way in, but into a plain picture: the limit
                // belongs to the stamp's picture. The stamp's own LoadFromBytes, the path for
                // stored data, applies no limit either and gives the bytes back unchanged.
                TZXPicture other;
                EXPECT_NO_THROW(take(other, bytes)) << "no limit of its own";
                TZXUserStamp stored;
                EXPECT_NO_THROW(stored.Picture()->LoadFromBytes(bytes)) << "the store's bytes as stored";
                EXPECT_EQ(stored.Picture()->SaveToBytes(), bytes);
            }
        }
    }
    // The message has to name the claimed size, so the exception is caught here and its text read,
    // which EXPECT_THROW does not offer.
    try {
        TZXUserStamp stamp;
        stamp.Picture()->TakeBytes(claimingSize("JPG", 65000, 65000));
        ADD_FAILURE() << "taken";
    } catch (const zx::ImageError& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("65000×65000"))) << error.what();
    }
    // As large as a seal can be: taken and shown.
    QImage largest(most, most, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so it is filled before it is encoded.
    largest.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    largest.save(&buffer, "JPG");
    TZXUserStamp stamp;
    stamp.Picture()->TakeBytes(bytes);
    // Image() gives the decoded picture, so this shows both that the limit itself is still allowed
    // and that such a picture can be displayed.
    EXPECT_EQ(stamp.Picture()->Image().size(), QSize(most, most));
}

// Runs its tests once for each engine. SetUp makes a new host before each test, so a test finds
// the rows below and none left by another; tests may therefore reuse user 120.
class SystemUserTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        // The skip has to come before the inserts, which need a working connection. A skip in
        // SetUp also keeps the test body from running.
        host = systemtest::makeHost(GetParam());
        if (!host->available())
            GTEST_SKIP() << host->unavailableReason().toStdString();
        // Projects 1-1 and 1-2 exist; their organisations' offices are 30, 10, 30.
        run("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用種別ID, サービス機関IDS) values (1, 1, 11, '5,7')");
        // The list has a blank after its comma, unlike the one above, so reading it has to cope
        // with both forms. Organisation 7 is in both projects and office 30 belongs to both 5 and
        // 9, which lets the tests see duplicates collapse.
        run("insert into GROUPWARE.UG運用事業 (運用グループID, 運用事業ID, 運用種別ID, サービス機関IDS) values (1, 2, 12, '7, 9')");
        run("insert into BASIC.サービス機関 (サービス機関ＣＤ, 事業所ＣＤ) values (5, 30)");
        run("insert into BASIC.サービス機関 (サービス機関ＣＤ, 事業所ＣＤ) values (7, 10)");
        run("insert into BASIC.サービス機関 (サービス機関ＣＤ, 事業所ＣＤ) values (9, 30)");
        // fullUser sets only the IDs of the groups; the names a loaded user shows come from these
        // rows.
        run("insert into GROUPWARE.SUグループ (グループID, グループ名) values (1, '日勤')");
        run("insert into GROUPWARE.SUグループ (グループID, グループ名) values (2, '夜勤')");
    }

    void run(const char* sql) { host->run(QString::fromUtf8(sql)); }
    int count(const QString& sql) { return host->scalar(sql).toInt(); }
    int rowsOfUser(const char* table, int userID)
    {
        // A table name cannot be a bound parameter, so it is put into the text; the callers pass
        // fixed names.
        return count(QStringLiteral("select count(*) from GROUPWARE.%1 where ユーザーID = %2")
                         .arg(QString::fromUtf8(table))
                         .arg(userID));
    }

    // User 120 with every part filled.
    std::unique_ptr<TZXUser> fullUser()
    {
        // Nothing is stored here. The object has never been loaded, so saving it counts as adding
        // a new user, which is refused once user 120 exists.
        auto user = std::make_unique<TZXUser>();
        user->UserID()->SetNumber(120);
        user->UserName()->SetText(QStringLiteral("yamada"));
        user->Password()->SetText(QStringLiteral("秘密1"));
        user->PasswordCheck()->SetText(QStringLiteral("秘密1"));
        user->DisplayName()->SetText(QStringLiteral("山田花子"));
        user->NickName()->SetText(QStringLiteral("はなこ"));
        user->Seibetu()->SetText(QStringLiteral("2"));
        user->AccessGroup()->AccessGroupID()->SetNumber(110);
        user->MyTopColCnt()->SetNumber(2);
        user->SuddenChangeMenuItem()->UnyoGroupID()->SetNumber(1);
        user->SuddenChangeMenuItem()->UnyoProjectID()->SetNumber(2);
        user->SuddenChangeMenuItem()->UnyoGyomuID()->SetNumber(3);
        user->SeibetuDispKbn()->SetText(QStringLiteral("2"));
        user->ColorMode()->SetNumber(16);
        // One flag is false among others that are true, so a load that gave them all the same
        // value would be noticed.
        user->TantoHaniTabNotVisible()->SetValue(false);
        user->UserMenuTabNotVisible()->SetValue(true);
        user->AccountUnEnabled()->SetValue(true);
        user->BackUpCtrlKbn()->SetNumber(2);
        user->KozaInfoNotVisible()->SetValue(true);
        user->IconID()->SetNumber(1);
        user->PrintDouiGengo()->SetText(QStringLiteral("令和"));
        user->EnableNyukin()->SetText(QStringLiteral("1"));
        // Group 2 is added before 1, and below project 1-2 before 1-1, so the user's order differs
        // from the order of the IDs and a load that sorted them would fail the tests.
        for (int groupID : {2, 1})
            static_cast<TZXUserGroup*>(user->UserGroupList()->ZXAdd())->UserGroupID()->SetNumber(groupID);
        auto* first = static_cast<TZXTantoRange*>(user->TantoRangeList()->ZXAdd());
        first->UnyoGroupID()->SetNumber(1);
        first->UnyoProjectID()->SetNumber(2);
        first->RoomGroupIDS()->SetCommaText(u"4,6");
        // Two roles here and one in the second range make the three role rows that the tests
        // count.
        first->AddRole(3);
        first->AddRole(5);
        auto* second = static_cast<TZXTantoRange*>(user->TantoRangeList()->ZXAdd());
        second->UnyoGroupID()->SetNumber(1);
        second->UnyoProjectID()->SetNumber(1);
        second->AddRole(7);
        user->UserStamp()->Picture()->LoadFromBytes(imageBytes("JPG"));
        return user;
    }

    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // After a failed load the caller still gets the object, and the test is marked as failed.
    std::unique_ptr<TZXUser> loadUser(int userID)
    {
        auto user = std::make_unique<TZXUser>();
        user->UserID()->SetNumber(userID);
        EXPECT_TRUE(user->LoadFromDB());
        return user;
    }

    std::unique_ptr<testhost::TestHost> host;
};

// Saves the full user, loads it into a new object and compares part by part, then saves the loaded
// object again. The comparison is against values read from the database, not against what the
// first object still holds in memory.
TEST_P(SystemUserTest, AUserSavesAndLoadsWithEveryPart)
{
    const auto saved = fullUser();
    ASSERT_TRUE(fTransSaveToDB(saved.get()));
    EXPECT_FALSE(saved->UserGUID()->Text().isEmpty()) << "a save gives the user a GUID";

    const auto user = loadUser(120);
    EXPECT_EQ(user->UserName()->Text(), QStringLiteral("yamada"));
    // The password is stored as a hash and never loaded into the editor's fields: an
    // unchanged editor passes the confirmation with both empty.
    const QString stored = host->scalar(QStringLiteral("select パスワード from GROUPWARE.SUユーザー where ユーザーID = 120"));
    // The stored text is checked with verifyPassword instead of being compared with an expected
    // hash.
    EXPECT_TRUE(os::verifyPassword(stored, QStringLiteral("秘密1"))) << stored.toStdString();
    EXPECT_TRUE(user->Password()->Text().isEmpty());
    EXPECT_TRUE(user->PasswordCheck()->Text().isEmpty());
    EXPECT_EQ(user->StoredPassword()->Text(), stored);
    // Password and PasswordCheck are both empty after a load, and two empty fields have to count
    // as confirmed; otherwise an unchanged user could not be saved.
    EXPECT_TRUE(user->IsPasswordConfirmed());
    EXPECT_EQ(user->DisplayName()->Text(), QStringLiteral("山田花子"));
    EXPECT_EQ(user->NickName()->Text(), QStringLiteral("はなこ"));
    EXPECT_EQ(user->Seibetu()->Text(), QStringLiteral("2"));
    EXPECT_EQ(user->AccessGroup()->AccessGroupID()->Number(), 110);
    EXPECT_EQ(user->MyTopColCnt()->Number(), 2);
    EXPECT_TRUE(user->SuddenChangeMenuItem()->IsTask(1, 2, 3));
    // fullUser sets only the three IDs of this item, not a name.
    EXPECT_EQ(user->SuddenChangeMenuItem()->MenuItemName()->Text(), QStringLiteral("急変対応"));
    EXPECT_EQ(user->UserGUID()->Text(), saved->UserGUID()->Text());
    EXPECT_EQ(user->SeibetuDispKbn()->Text(), QStringLiteral("2"));
    EXPECT_EQ(user->ColorMode()->Number(), 16);
    EXPECT_FALSE(user->TantoHaniTabNotVisible()->Value());
    EXPECT_TRUE(user->UserMenuTabNotVisible()->Value());
    EXPECT_TRUE(user->AccountUnEnabled()->Value());
    EXPECT_EQ(user->BackUpCtrlKbn()->Number(), 2);
    EXPECT_TRUE(user->KozaInfoNotVisible()->Value());
    EXPECT_EQ(user->IconID()->Number(), 1);
    EXPECT_EQ(user->PrintDouiGengo()->Text(), QStringLiteral("令和"));
    EXPECT_EQ(user->EnableNyukin()->Text(), QStringLiteral("1"));

    ASSERT_EQ(user->UserGroupList()->Count(), 2);
    const auto* group = static_cast<TZXUserGroup*>(user->UserGroupList()->Items(0));
    EXPECT_EQ(group->UserGroupID()->Number(), 2) << "groups in the user's order";
    EXPECT_EQ(group->UserGroupName()->Text(), QStringLiteral("夜勤"));

    ASSERT_EQ(user->TantoRangeList()->Count(), 2);
    const TZXTantoRange* range = user->GetTantoRange(1, 2);
    // Compares addresses: the lookup by project returns the very object in the list, and project
    // 1-2, added first, is still at index 0.
    ASSERT_EQ(range, user->TantoRangeList()->Items(0)) << "ranges in the user's order";
    EXPECT_EQ(range->RoomGroupIDS()->Strings(), QStringList({"4", "6"}));
    // The type is not set by fullUser; 12 is the 運用種別ID of project 1-2 in the rows from SetUp.
    EXPECT_EQ(range->V_UnyoTypeID()->Number(), 12);
    EXPECT_EQ(range->RoleList()->Strings(), QStringList({"3", "5"}));
    EXPECT_EQ(user->GetTantoRange(1, 1)->RoleList()->Strings(), QStringList({"7"}));
    // The list of the whole user: roles 3 and 5 of the first range and 7 of the second.
    EXPECT_EQ(user->UserRoleList()->Count(), 3);

    QStringList organisations = user->RangeKikanList()->Strings();
    // Sorted because this test cares only that 5, 7 and 9 are there once each; the order of the
    // list is checked in the test of the staff member's affiliations.
    organisations.sort();
    EXPECT_EQ(organisations, QStringList({"5", "7", "9"})) << "each organisation once";
    EXPECT_EQ(user->RangeJigyosyoList()->Strings(), QStringList({"10", "30"}));

    EXPECT_EQ(user->UserStamp()->Picture()->SaveToBytes(), imageBytes("JPG"));
    EXPECT_EQ(host->scalar(QStringLiteral("select 画像形式 from GROUPWARE.SUユーザー確認印 where ユーザーID = 120")),
              QStringLiteral("2"));

    // Saving what was loaded rewrites the same rows.
    ASSERT_TRUE(fTransSaveToDB(user.get()));
    // The counts equal those of one save: 1 user, 1 access right, 2 groups, 2 ranges, 3 roles and
    // 1 stamp. A save that inserted without removing the old rows would double them or fail on a
    // key.
    EXPECT_EQ(rowsOfUser("SUユーザー", 120), 1);
    EXPECT_EQ(rowsOfUser("SUユーザー権限", 120), 1);
    EXPECT_EQ(rowsOfUser("SU所属グループ", 120), 2);
    EXPECT_EQ(rowsOfUser("SU担当範囲", 120), 2);
    EXPECT_EQ(rowsOfUser("SU役割", 120), 3);
    EXPECT_EQ(rowsOfUser("SUユーザー確認印", 120), 1);
}

TEST_P(SystemUserTest, ASaveIsOneUnitOfWork)
{
    ASSERT_TRUE(fTransSaveToDB(fullUser().get()));
    // The save under test starts from a loaded user, since a second unloaded user 120 would be
    // refused and no write would be tried.
    const auto user = loadUser(120);
    user->DisplayName()->SetText(QStringLiteral("山田次郎"));
    const int failures = db::testing::expectAtomic(host->database(), [&] { return fTransSaveToDB(user.get()); });
    // The lower bound guards the test itself: were the save refused early, few statements would
    // fail and atomicity would hardly be tested. The new name read below shows that the save also
    // went through once.
    EXPECT_GE(failures, 10) << "every delete and insert of the save was tried";
    EXPECT_EQ(host->scalar(QStringLiteral("select 名前 from GROUPWARE.SUユーザー where ユーザーID = 120")),
              QStringLiteral("山田次郎"));
}

// Follows the stored column through four saves: a first password, empty fields, a new password and
// a plain value written straight to the row. The user is loaded again before each later save, so
// the object holds the stored value of that moment.
TEST_P(SystemUserTest, APasswordIsKeptAsAHashThatOnlyANewEntryReplaces)
{
    ASSERT_TRUE(fTransSaveToDB(fullUser().get()));
    const QString passwordOf = QStringLiteral("select パスワード from GROUPWARE.SUユーザー where ユーザーID = 120");
    const QString first = host->scalar(passwordOf);
    ASSERT_TRUE(os::verifyPassword(first, QStringLiteral("秘密1")));

    // Saved again with empty fields: the stored hash stays as it was.
    auto user = loadUser(120);
    user->NickName()->SetText(QStringLiteral("はな"));
    ASSERT_TRUE(fTransSaveToDB(user.get()));
    // Compared as text, which is stricter than verifying the password: the stored value must be
    // carried over, not made anew.
    EXPECT_EQ(host->scalar(passwordOf), first);

    // A new entry replaces it.
    user = loadUser(120);
    user->Password()->SetText(QStringLiteral("新しい2"));
    user->PasswordCheck()->SetText(QStringLiteral("新しい2"));
    ASSERT_TRUE(fTransSaveToDB(user.get()));
    const QString second = host->scalar(passwordOf);
    EXPECT_TRUE(os::verifyPassword(second, QStringLiteral("新しい2")));
    // The old password has to stop working; checking just the new one would not show that.
    EXPECT_FALSE(os::verifyPassword(second, QStringLiteral("秘密1")));

    // An older plain value is hashed by the next save, whatever else changes.
    host->run(QStringLiteral("update GROUPWARE.SUユーザー set パスワード = 'plain-old' where ユーザーID = 120"));
    // Loading has to come after the update, so that StoredPassword takes the plain value. The
    // fields stay empty, yet the save still turns that value into a hash, so the login keeps the
    // password 'plain-old'.
    user = loadUser(120);
    EXPECT_TRUE(user->Password()->Text().isEmpty()) << "the stored value is never shown";
    ASSERT_TRUE(fTransSaveToDB(user.get()));
    EXPECT_TRUE(os::verifyPassword(host->scalar(passwordOf), QStringLiteral("plain-old")));
}

TEST_P(SystemUserTest, ACopyForAnotherUserCarriesNoLoginNamePasswordGUIDOrStamp)
{
    ASSERT_TRUE(fTransSaveToDB(fullUser().get()));
    const auto user = loadUser(120);
    // Makes sure there is a stamp to clear; without it the check for an empty picture below would
    // pass for nothing.
    ASSERT_FALSE(user->UserStamp()->Picture()->SaveToBytes().isEmpty());
    // Works on the object alone. Nothing is saved in this test, so the row of user 120 keeps its
    // identity.
    user->ClearIdentityForCopy();
    EXPECT_TRUE(user->UserName()->Text().isEmpty());
    EXPECT_TRUE(user->StoredPassword()->Text().isEmpty());
    EXPECT_TRUE(user->Password()->Text().isEmpty());
    EXPECT_TRUE(user->UserGUID()->Text().isEmpty());
    EXPECT_TRUE(user->UserStamp()->Picture()->SaveToBytes().isEmpty());
    EXPECT_EQ(user->DisplayName()->Text(), QStringLiteral("山田花子")) << "the settings stay";
    EXPECT_EQ(user->TantoRangeList()->Count(), 2);
}

// A copy loaded before another workstation saved the user undoes nothing: its save is
// refused with the message, and the other save's change and removed range stay.
TEST_P(SystemUserTest, AStaleCopyOfAUserIsRefused)
{
    ASSERT_TRUE(fTransSaveToDB(fullUser().get()));
    const auto first = loadUser(120);
    // Both copies are loaded before either is saved, so they start from the same stored state. The
    // first save then makes the second copy out of date.
    const auto second = loadUser(120);
    first->DisplayName()->SetText(QStringLiteral("山田次郎"));
    // Index 1 is the range of project 1-1; one range row remains, and a stale save would bring the
    // second one back.
    first->TantoRangeList()->Delete(1);
    ASSERT_TRUE(fTransSaveToDB(first.get()));
    second->NickName()->SetText(QStringLiteral("じろう"));
    EXPECT_FALSE(fTransSaveToDB(second.get()));
    ASSERT_FALSE(host->messages().messages().empty());
    EXPECT_EQ(host->messages().messages().back().text, TZXRecordGuard::ChangedMessage);
    // One value shows both halves: the name comes from the first save, and the nickname is still
    // はなこ, so nothing of the second copy was written.
    EXPECT_EQ(host->scalar(QStringLiteral("select 名前 || '/' || ニックネーム from GROUPWARE.SUユーザー "
                                          "where ユーザーID = 120")),
              QStringLiteral("山田次郎/はなこ"));
    EXPECT_EQ(rowsOfUser("SU担当範囲", 120), 1);

    // A new user under a stored user's ID replaces nothing either.
    auto impostor = fullUser();
    // Built by fullUser and never loaded, so the save takes it for a new user and answers with
    // ExistsMessage, not with the ChangedMessage that a stale copy gets.
    impostor->DisplayName()->SetText(QStringLiteral("別人"));
    EXPECT_FALSE(fTransSaveToDB(impostor.get()));
    EXPECT_EQ(host->messages().messages().back().text, TZXRecordGuard::ExistsMessage);
    EXPECT_EQ(host->scalar(QStringLiteral("select 名前 from GROUPWARE.SUユーザー where ユーザーID = 120")),
              QStringLiteral("山田次郎"));
}

// The stored value is an SQL literal with its own quotes, so that null can stand in the same table
// as the quoted texts.
struct FlagCase {
    const char* stored;
    bool expected;
};

// Adds nothing to the fixture; a suite with its own name needs its own instantiation at the end.
class SystemUserFlagTest : public SystemUserTest {};

TEST_P(SystemUserFlagTest, OnlyTwoIsTrueAndSavesWriteOneOrTwo)
{
    const FlagCase cases[] = {{"'2'", true}, {"'1'", false}, {"null", false}, {"'X'", false}, {"'t'", false}};
    int userID = 200;
    for (const FlagCase& c : cases) {
        // Cases run as users 201 to 205, a new row for each, so no case sees what an earlier one
        // saved.
        ++userID;
        // The literal goes into the statement four times through the one %2, so all four flags
        // start from the same stored value.
        host->run(QStringLiteral("insert into GROUPWARE.SUユーザー (ユーザーID, 担当範囲非表示, メニュー非表示, "
                                 "ログイン拒否, 口座情報非表示) values (%1, %2, %2, %2, %2)")
                      .arg(userID)
                      .arg(QString::fromUtf8(c.stored)));
        const auto user = loadUser(userID);
        for (const TZXBoolean* flag : {user->TantoHaniTabNotVisible(), user->UserMenuTabNotVisible(),
                                       user->AccountUnEnabled(), user->KozaInfoNotVisible()})
            EXPECT_EQ(flag->Value(), c.expected) << c.stored;
        ASSERT_TRUE(fTransSaveToDB(user.get()));
        // The save normalises: '1', null, 'X' and 't' all load as false and come back as '1'. The
        // two columns are joined into one text, so true gives "22" and false "11".
        EXPECT_EQ(host->scalar(QStringLiteral("select ログイン拒否 || 担当範囲非表示 from GROUPWARE.SUユーザー "
                                              "where ユーザーID = %1")
                                   .arg(userID)),
                  c.expected ? QStringLiteral("22") : QStringLiteral("11"))
            << c.stored;
    }
}

// Roles are stored per project and attached to the range of the same project on loading. The rows
// are written directly, because the duplicate and the range without a project cannot be expected
// from a normal save.
TEST_P(SystemUserTest, RolesFollowTheRangesAndDuplicatesCollapse)
{
    run("insert into GROUPWARE.SUユーザー (ユーザーID, ユーザー名) values (130, 'x')");
    run("insert into GROUPWARE.SU担当範囲 (ユーザーID, 担当範囲ID, 運用グループID, 運用事業ID, 順番) values (130, 1, 1, 1, 1)");
    // The project 1-9 is gone: its range is not loaded and not saved again.
    run("insert into GROUPWARE.SU担当範囲 (ユーザーID, 担当範囲ID, 運用グループID, 運用事業ID, 順番) values (130, 2, 1, 9, 2)");
    // Role 3 of project 1-1 is stored twice, with different 順番, and role 4 belongs to the range
    // that is not loaded. The range therefore ends up with role 3 once, while UserRoleList keeps
    // all three rows.
    run("insert into GROUPWARE.SU役割 (ユーザーID, 運用グループID, 運用事業ID, 役割ID, 順番) values (130, 1, 1, 3, 1)");
    run("insert into GROUPWARE.SU役割 (ユーザーID, 運用グループID, 運用事業ID, 役割ID, 順番) values (130, 1, 1, 3, 2)");
    run("insert into GROUPWARE.SU役割 (ユーザーID, 運用グループID, 運用事業ID, 役割ID, 順番) values (130, 1, 9, 4, 3)");

    const auto user = loadUser(130);
    ASSERT_EQ(user->TantoRangeList()->Count(), 1);
    EXPECT_EQ(user->GetTantoRange(1, 1)->RoleList()->Strings(), QStringList({"3"}));
    EXPECT_EQ(user->UserRoleList()->Count(), 3) << "the stored roles are kept as they were read";
    ASSERT_TRUE(fTransSaveToDB(user.get()));
    EXPECT_EQ(rowsOfUser("SU担当範囲", 130), 1);
    // The save writes roles from the ranges and not from UserRoleList: one range with one role
    // leaves one of the three rows.
    EXPECT_EQ(rowsOfUser("SU役割", 130), 1);
    EXPECT_EQ(host->scalar(QStringLiteral("select 役割ID from GROUPWARE.SU役割 where ユーザーID = 130")),
              QStringLiteral("3"));

    // The same object is saved a second time without a new load, so a user's own save must not
    // make it count as out of date.
    user->TantoRangeList()->Clear();
    ASSERT_TRUE(fTransSaveToDB(user.get()));
    EXPECT_EQ(rowsOfUser("SU役割", 130), 0) << "no range, no role";
}

TEST_P(SystemUserTest, TheStampKindFollowsThePicture)
{
    struct StampCase {
        const char* format;
        const char* stored; // none: no row
    };
    // The order matters: the last case has no picture and follows one that stored a row, so the
    // save has to remove that row as well as write none.
    const StampCase cases[] = {{"BMP", "1"}, {"JPG", "2"}, {nullptr, nullptr}};
    ASSERT_TRUE(fTransSaveToDB(fullUser().get()));
    for (const StampCase& c : cases) {
        // The stored user as loaded: a new user of the same ID would be refused.
        auto user = loadUser(120);
        // Cleared first in each case, so the case without a picture really saves an empty one
        // instead of the stamp just loaded.
        user->UserStamp()->Picture()->Clear();
        if (c.format != nullptr)
            user->UserStamp()->Picture()->LoadFromBytes(imageBytes(c.format));
        ASSERT_TRUE(fTransSaveToDB(user.get()));
        const QString kind =
            host->scalar(QStringLiteral("select 画像形式 from GROUPWARE.SUユーザー確認印 where ユーザーID = 120"));
        EXPECT_EQ(kind, c.stored != nullptr ? QString::fromUtf8(c.stored) : QString())
            << (c.format != nullptr ? c.format : "no picture");
        EXPECT_EQ(rowsOfUser("SUユーザー確認印", 120), c.stored != nullptr ? 1 : 0);
    }
}

TEST_P(SystemUserTest, ADeleteRemovesEveryRowOfTheUserOnly)
{
    ASSERT_TRUE(fTransSaveToDB(fullUser().get()));
    // A second user with the same contents gives each of the six tables rows that the delete must
    // leave alone.
    auto other = fullUser();
    other->UserID()->SetNumber(121);
    other->UserGUID()->Clear();
    ASSERT_TRUE(fTransSaveToDB(other.get()));

    auto user = loadUser(120);
    // DeleteDB is called directly here, so the test opens and commits the transaction itself; for
    // saves the tests leave that to fTransSaveToDB.
    host->database().startTransaction();
    ASSERT_TRUE(user->DeleteCheck());
    ASSERT_TRUE(user->DeleteDB());
    host->database().commit();
    for (const char* table : {"SUユーザー", "SUユーザー権限", "SU所属グループ", "SU担当範囲", "SU役割", "SUユーザー確認印"}) {
        EXPECT_EQ(rowsOfUser(table, 120), 0) << table;
        // A delete that missed its condition on the user would empty these too.
        EXPECT_GT(rowsOfUser(table, 121), 0) << table;
    }
}

TEST_P(SystemUserTest, TheInstallationsOwnUsersCannotBeDeleted)
{
    // The boundary lies between 99 and 100: 99 is refused and 100 allowed, with 10 and 250 further
    // inside each side.
    const std::pair<int, bool> cases[] = {{10, false}, {99, false}, {100, true}, {250, true}};
    for (const auto& [userID, allowed] : cases) {
        // Messages gather in the host, so they are cleared before each case; otherwise the message
        // for user 10 would still be there when 100 is checked.
        host->messages().clear();
        TZXUser user;
        user.UserID()->SetNumber(userID);
        EXPECT_EQ(user.DeleteCheck(), allowed) << userID;
        // An allowed delete shows no message and a refused one shows at least one, so "empty" has
        // to equal "allowed".
        EXPECT_EQ(host->messages().messages().empty(), allowed) << userID;
        if (!allowed) {
            EXPECT_EQ(host->messages().lastMessage().text, QStringLiteral("選択されたユーザーは削除できません"));
        }
    }
}

TEST_P(SystemUserTest, AGroupSavesAndLoadsItsMembersInOrder)
{
    TZXUserGroup group;
    group.UserGroupID()->SetNumber(5);
    group.UserGroupName()->SetText(QStringLiteral("看護"));
    // The members are neither ascending nor descending, so a load that sorted them would be
    // noticed.
    group.UserList()->SetCommaText(u"130,101,120");
    ASSERT_TRUE(fTransSaveToDB(&group));

    TZXUserGroup loaded;
    loaded.UserGroupID()->SetNumber(5);
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_EQ(loaded.UserGroupName()->Text(), QStringLiteral("看護"));
    EXPECT_EQ(loaded.UserList()->Strings(), QStringList({"130", "101", "120"}));

    host->database().startTransaction();
    ASSERT_TRUE(loaded.DeleteDB());
    host->database().commit();
    // Deleting the group has to remove its memberships as well as its own row.
    EXPECT_EQ(count(QStringLiteral("select count(*) from GROUPWARE.SU所属グループ where グループID = 5")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from GROUPWARE.SUグループ where グループID = 5")), 0);
}

// The user of a staff member knows the service organisations of the member's
// affiliations, and the organisations and offices its ranges cover.
TEST_P(SystemUserTest, TheStaffMembersAffiliationsAndTheRangesOrganisationsAreKnown)
{
    // The staff member's own row is read through the host, as in a loaded module.
    HostCoreServices services;
    // Declared after the services it installs, so it is destroyed before them and never refers to
    // an object that is gone.
    const zx::ScopedCoreServices installed(services);
    run("insert into BASIC.職員マスタ (職員ＣＤ, 職員姓, 職員名) values (61, '山田', '花子')");
    // Organisation 9 is inserted before 5 while the test expects 5 and 9, so the list does not
    // depend on the order of insertion. The row of staff member 62 must not show up.
    run("insert into BASIC.職員所属 (職員所属ＣＤ, サービス機関ＣＤ) values (61, 9)");
    run("insert into BASIC.職員所属 (職員所属ＣＤ, サービス機関ＣＤ) values (61, 5)");
    run("insert into BASIC.職員所属 (職員所属ＣＤ, サービス機関ＣＤ) values (62, 7)");
    auto user = fullUser();
    user->SyokuinID()->SetNumber(61);
    ASSERT_TRUE(fTransSaveToDB(user.get()));
    const auto loaded = loadUser(120);
    EXPECT_EQ(loaded->SyozokuKikanList()->Strings(), QStringList({"5", "9"}));
    // Ranges 1-2 ("7, 9") and 1-1 ("5,7"): organisations 7, 9, 5; offices 10 and 30.
    EXPECT_EQ(loaded->RangeKikanList()->Strings(), QStringList({"7", "9", "5"}));
    // Organisation 7 gives office 10, and 9 and 5 both give 30, which is listed once.
    EXPECT_EQ(loaded->RangeJigyosyoList()->Strings(), QStringList({"10", "30"}));

    // A user without a staff member has no affiliations.
    EXPECT_EQ(loadUser(10)->SyozokuKikanList()->Count(), 0);
}

// A user whose load lost a statement is not whole: saving it back would delete the
// rows that did not load and write only the rest. The save is refused and every row of
// the user stays as stored, whichever statement of the load failed.
TEST_P(SystemUserTest, AUserThatDidNotLoadWholeIsNotSavedBackOverItsRows)
{
    // The menu, its item and the header item go beyond what fullUser fills, so the load also has
    // statements for the menu tables that can fail.
    auto stored = fullUser();
    auto* menu = static_cast<TZXUserMenu*>(stored->MenuList()->ZXAdd());
    menu->MenuCategoryID()->SetNumber(1);
    menu->MenuName()->SetText(QStringLiteral("記録"));
    auto* item = static_cast<TZXUserMenuItem*>(menu->MenuItemList()->ZXAdd());
    item->MenuItemName()->SetText(QStringLiteral("日誌"));
    item->MenuType()->SetNumber(1);
    static_cast<TZXUserMenuItem*>(stored->HeaderMenuItemList()->ZXAdd())->MenuItemName()->SetText(QStringLiteral("予定"));
    ASSERT_TRUE(fTransSaveToDB(stored.get()));
    // Loaded and saved whole once, so that every part (the standard category too) is stored.
    ASSERT_TRUE(fTransSaveToDB(loadUser(120).get()));
    const char* const tables[] = {"SUユーザー",   "SUユーザー権限", "SU所属グループ", "SU担当範囲", "SU役割",
                                  "SUユーザー確認印", "SUメニュー",   "SUメニュー項目", "SUヘッダ項目", "SUメニュー分類"};
    // Counts come in the order of the table list above, so positions 6, 7 and 9 are SUメニュー,
    // SUメニュー項目 and SUメニュー分類.
    const auto rows = [&] {
        std::vector<int> counts;
        for (const char* table : tables)
            counts.push_back(rowsOfUser(table, 120));
        return counts;
    };
    const std::vector<int> before = rows();
    ASSERT_EQ(before[6], 1);
    ASSERT_EQ(before[7], 1);
    ASSERT_EQ(before[9], 1);

    int failed = 0;
    // Each pass makes a later statement of the load fail. There is no fixed end: the loop stops
    // once the load finishes before the chosen statement is reached. If a load ran 12 statements,
    // pass 13 would be the last.
    for (int failing = 1;; ++failing) {
        TZXUser user;
        user.UserID()->SetNumber(120);
        bool loaded = false;
        {
            // The inner block ends the injector before the save and the counts, so they run
            // without injected failures and a refused save is the user's own decision.
            db::testing::FaultInjector injector(host->database(), failing);
            loaded = user.LoadFromDB();
            if (!injector.fired())
                break;
        }
        // What the access group shows of its rights is no row of the user's.
        if (loaded)
            continue;
        ++failed;
        host->database().startTransaction();
        EXPECT_FALSE(user.SaveToDB()) << "statement " << failing;
        // Counted inside the open transaction, before the rollback, so rows deleted by a save that
        // then failed would be seen. The rollback leaves the database as it was for the next pass.
        EXPECT_EQ(rows(), before) << "statement " << failing;
        host->database().rollback();
    }
    // Guards against a loop that ended after a few passes or mostly skipped them, in which case
    // the checks above would have proved little.
    EXPECT_GT(failed, 8);

    // Loaded whole again, the user saves as before.
    EXPECT_TRUE(fTransSaveToDB(loadUser(120).get()));
    // The refusal belongs to the object whose load failed, not to the stored user: a new, whole
    // load can be saved and gives the same row counts.
    EXPECT_EQ(rows(), before);
}

// Parameterised tests run only when instantiated, and a derived fixture does not inherit that, so
// both suites are listed with the same engines.
INSTANTIATE_TEST_SUITE_P(Engines, SystemUserTest, db::testing::testEngines(), db::testing::engineTestName);
INSTANTIATE_TEST_SUITE_P(Engines, SystemUserFlagTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
