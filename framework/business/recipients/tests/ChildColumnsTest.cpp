// A recipient's save rewrites its child rows as a whole: the columns of a certification
// and of a family member that other screens fill (the application representative, the
// survey and judgement dates, the carer categories) come back from the load and are
// written again, so that saving the recipient leaves them as they were stored.

#include "framework/business/recipients/tests/RecipientFixture.h"

#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXOpenKey.h"

#include "platform/testing/FaultInjector.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace recipientstest;

// Changes stored child rows behind the recipient's back with plain SQL, then loads and saves the
// recipient and compares the columns with what was there before. As the save writes child rows
// anew, a column survives only if the load brought it into the object. The same pattern covers
// certifications, family members, usage rows that the lists leave out, and an image whose picture
// was not read. A second suite puts an unconvertible code into a loaded recipient and expects the
// save to fail with a message and an unchanged database.
class ChildColumnsTest : public zxtest::OnEngines<RecipientHost> {
protected:
    // A recipient with one certification and one family member, stored.
    void storeRecipient()
    {
        // The recipient is built here and dropped after the save, so values the tests write by SQL
        // later can reach a second save only through a fresh load.
        auto person = recipient(QStringLiteral("77"));
        person->PersonName()->SetSei(QStringLiteral("介護"));
        auto* certification = zx::zx_cast<TZBKaigoJyoho>(person->KaigoJyohoList->ZXAdd());
        certification->KofuDate->SetDate(ymd(2024, 4, 1));
        certification->SinseiSyubetuCD->SetText(QStringLiteral("1"));
        certification->YokaigoKubunCD->SetText(QStringLiteral("3"));
        certification->YukoKikan->FrDate()->SetDate(ymd(2024, 4, 1));
        certification->YukoKikan->ToDate()->SetDate(ymd(2025, 3, 31));
        certification->HokensyaCD->SetText(QStringLiteral("131016"));
        auto* member = zx::zx_cast<TZBKazoku>(person->KazokuList->ZXAdd());
        member->PersonName()->SetSei(QStringLiteral("介護"));
        member->PersonName()->SetMei(QStringLiteral("一郎"));
        ASSERT_TRUE(save(*person));
    }

    // Reads one column as the engine's text. The key is compared in its stored form, "77" filled
    // up with asterisks, and the helper relies on the recipient having a single row in the table.
    QString column(const char* table, const char* name)
    {
        return host.scalar(QStringLiteral("select %1 from BASIC.%2 where ＩＤ番号 = '77*************'")
                               .arg(QString::fromUtf8(name), QString::fromUtf8(table)));
    }
};

// The columns of the certification history another screen writes, with the values it
// wrote and their text as read back.
struct StoredColumn {
    const char* name;
    const char* value; // SQL literal
    // Null for the date columns, which are checked only for being filled and unchanged, not
    // against a fixed text.
    const char* text;  // as the engine returns it
};

// The seven dates run from 2024/03/05 to 2024/03/11 with no repeats, so a date written back into a
// neighbouring date column shows up as a difference. A column added to the certification that the
// recipient's screen does not fill belongs in this list too.
const StoredColumn kCertificationColumns[] = {
    {"申請者区分", "'02'", "02"},
    {"家族ＣＤ", "1", "1"},
    {"サービス機関ＣＤ", "2", "2"},
    {"労務士氏名", "'代理 申請'", "代理 申請"},
    {"労務士郵便番号", "'100-0001'", "100-0001"},
    {"労務士住所１", "'東京都千代田区'", "東京都千代田区"},
    {"労務士住所２", "'二丁目'", "二丁目"},
    {"労務士電話番号", "'03-1111-2222'", "03-1111-2222"},
    {"認定調査日", "to_date('2024/03/05', 'yyyy/mm/dd')", nullptr},
    {"特記事項調査日", "to_date('2024/03/06', 'yyyy/mm/dd')", nullptr},
    {"主治医意見書記入日", "to_date('2024/03/07', 'yyyy/mm/dd')", nullptr},
    {"一次判定年月日", "to_date('2024/03/08', 'yyyy/mm/dd')", nullptr},
    {"一次要介護区分ＣＤ", "4", "4"},
    {"認定結果更新日付", "to_date('2024/03/09', 'yyyy/mm/dd')", nullptr},
    {"判定結果理由", "'状態悪化'", "状態悪化"},
    {"利用同意有無", "'2'", "2"},
    {"新認定調査日", "to_date('2024/03/10', 'yyyy/mm/dd')", nullptr},
    {"新特記事項調査日", "to_date('2024/03/11', 'yyyy/mm/dd')", nullptr},
    {"新利用同意有無", "'1'", "1"},
};

TEST_P(ChildColumnsTest, SavingTheRecipientKeepsWhatOtherScreensWroteIntoItsCertification)
{
    storeRecipient();
    QStringList sets;
    for (const StoredColumn& c : kCertificationColumns)
        sets << QStringLiteral("%1 = %2").arg(QString::fromUtf8(c.name), QString::fromUtf8(c.value));
    // There is no where clause: the update reaches all rows of the history, which suits a test
    // that stores one certification.
    host.run(QStringLiteral("update BASIC.要介護認定情報履歴 set %1").arg(sets.join(QStringLiteral(", "))));
    QStringList before;
    // Taken from the database before the save, so that both sides of the later comparison have the
    // engine's own formatting.
    for (const StoredColumn& c : kCertificationColumns)
        before << column("要介護認定情報履歴", c.name);

    auto person = loaded(QStringLiteral("77"));
    // Stops here if the certification was not loaded, as the comparisons below would then say
    // nothing about single columns.
    ASSERT_EQ(person->KaigoJyohoList->Count(), 1);
    ASSERT_TRUE(save(*person));

    for (std::size_t index = 0; index < std::size(kCertificationColumns); ++index) {
        const StoredColumn& c = kCertificationColumns[index];
        EXPECT_EQ(column("要介護認定情報履歴", c.name).toStdString(), before[index].toStdString()) << c.name;
        // Equality alone would also hold if the update had not taken effect and both texts were
        // empty, so the value before the save is checked as well.
        if (c.text != nullptr)
            EXPECT_EQ(before[index], QString::fromUtf8(c.text)) << c.name;
        else
            EXPECT_FALSE(before[index].isEmpty()) << c.name;
    }
}

TEST_P(ChildColumnsTest, TheCertificationLoadsTheRepresentativeAndTheSurveyDates)
{
    storeRecipient();
    // Sets only some of the columns. The survey date is filled and the special-notes survey date
    // is left out, so the checks below see one date loaded and one still null.
    host.run(QStringLiteral("update BASIC.要介護認定情報履歴 set 労務士氏名 = '代理 申請', 労務士郵便番号 = '100-0001', "
                            "労務士電話番号 = '03-1111-2222', 認定調査日 = to_date('2024/03/05', 'yyyy/mm/dd'), "
                            "一次要介護区分ＣＤ = 4, 家族ＣＤ = 1"));
    auto person = loaded(QStringLiteral("77"));
    ASSERT_EQ(person->KaigoJyohoList->Count(), 1);
    const auto* certification = zx::zx_cast<TZBKaigoJyoho>(person->KaigoJyohoList->Items(0));
    EXPECT_EQ(certification->RomusiName->Text(), QStringLiteral("代理 申請"));
    // The postal code and the telephone number are each stored in one column and split into parts
    // on load; these getters join the parts again, hyphens included.
    EXPECT_EQ(certification->RomusiYubin->GetYubinText(), QStringLiteral("100-0001"));
    EXPECT_EQ(certification->RomusiTel->GetTelText(), QStringLiteral("03-1111-2222"));
    EXPECT_EQ(certification->NinteiTyosaDate->Date(), ymd(2024, 3, 5));
    EXPECT_FALSE(certification->NinteiTyosaDate->IsNull());
    EXPECT_TRUE(certification->TokkiJikoTyosaDate->IsNull());
    EXPECT_EQ(certification->IchijiYokaigoKubunCD->Number(), 4);
    EXPECT_EQ(certification->SinseiKazokuCD->Number(), 1);
}

TEST_P(ChildColumnsTest, ARepresentativeStoredAsBareHyphensLoadsWithoutPostalCodeAndTelephone)
{
    storeRecipient();
    // Only the separators are stored, with no digits around them: "-" must give two empty postal
    // code parts and "--" a null telephone number, not parts that contain hyphens.
    host.run(QStringLiteral("update BASIC.要介護認定情報履歴 set 労務士郵便番号 = '-', 労務士電話番号 = '--'"));
    auto person = loaded(QStringLiteral("77"));
    ASSERT_EQ(person->KaigoJyohoList->Count(), 1);
    const auto* certification = zx::zx_cast<TZBKaigoJyoho>(person->KaigoJyohoList->Items(0));
    EXPECT_TRUE(certification->RomusiYubin->Yubin1().isEmpty() && certification->RomusiYubin->Yubin2().isEmpty());
    EXPECT_TRUE(certification->RomusiTel->IsNull());
}

TEST_P(ChildColumnsTest, SavingTheRecipientKeepsTheCarerCategoriesOfItsFamily)
{
    storeRecipient();
    // Three different values, so that a save which swapped two of the columns would be noticed.
    host.run(QStringLiteral("update BASIC.家族状況 set 介護者区分 = 2, 介護可能区分 = 3, ヘルパー資格 = 1"));
    auto person = loaded(QStringLiteral("77"));
    ASSERT_EQ(person->KazokuList->Count(), 1);
    ASSERT_TRUE(save(*person));
    EXPECT_EQ(column("家族状況", "介護者区分"), QStringLiteral("2"));
    EXPECT_EQ(column("家族状況", "介護可能区分"), QStringLiteral("3"));
    EXPECT_EQ(column("家族状況", "ヘルパー資格"), QStringLiteral("1"));
}

// The usage lists hold the care-management, home-service, facility and non-insured
// rows; a usage row of another kind of organisation, or of an organisation no longer
// in the master, is not loaded, and the recipient's save leaves it as stored.
TEST_P(ChildColumnsTest, SavingTheRecipientKeepsTheUsageRowsItDoesNotList)
{
    // Organisation 5 belongs to a resource of category '4', which none of the usage lists takes.
    // Organisation 99, used further down, has no row in the master at all.
    host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 事業者区分) values (700, '4')"));
    host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ) values (5, 700)"));
    storeRecipient();
    host.run(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 備考) values "
                            "('77*************', 2, to_date('2024/05/01', 'yyyy/mm/dd'), '居宅')"));
    host.run(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 備考) values "
                            "('77*************', 5, to_date('2024/06/01', 'yyyy/mm/dd'), '区分四')"));
    host.run(QStringLiteral("insert into BASIC.利用履歴 (ＩＤ番号, サービス機関ＣＤ, 開始年月日, 備考) values "
                            "('77*************', 99, to_date('2024/07/01', 'yyyy/mm/dd'), '廃止機関')"));
    // The remark is part of the condition, so a row counts as kept only if its text survived along
    // with its organisation.
    const QString rows = QStringLiteral("select count(*) from BASIC.利用履歴 where ＩＤ番号 = '77*************' "
                                        "and サービス機関ＣＤ = %1 and 備考 = '%2'");

    auto person = loaded(QStringLiteral("77"));
    // Three usage rows are stored and one is listed. The save must therefore replace just the rows
    // it can list; clearing the whole history first would lose the other two.
    ASSERT_EQ(person->KyotakuRiyoList->Count(), 1) << "the home-service row alone is listed";
    ASSERT_TRUE(save(*person));

    EXPECT_EQ(host.scalar(rows.arg(5).arg(QStringLiteral("区分四"))), QStringLiteral("1"));
    EXPECT_EQ(host.scalar(rows.arg(99).arg(QStringLiteral("廃止機関"))), QStringLiteral("1"));
    EXPECT_EQ(host.scalar(rows.arg(2).arg(QStringLiteral("居宅"))), QStringLiteral("1"));
    // The total catches a listed row that was written a second time instead of being replaced.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.利用履歴")), QStringLiteral("3"));

    // Deleting differs from saving: here the unlisted rows for organisations 5 and 99 must go as
    // well.
    ASSERT_TRUE(remove(*person));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.利用履歴")), QStringLiteral("0"))
        << "deleting the recipient removes every usage row";
}

TEST_P(ChildColumnsTest, AListedImageSavedWithoutItsPictureReadKeepsTheStoredPicture)
{
    storeRecipient();
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    {
        // The image is saved on its own and this recipient object is not, so it only serves as the
        // owner of the list entry. The image's key is filled in by hand for that reason.
        auto person = recipient(QStringLiteral("77"));
        auto* image = zx::zx_cast<TZBRiyosyaKanrenImage>(person->KanrenImageList->ZXAdd());
        image->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("77"));
        image->ZXOpenKey()->ZXRirekiNO()->SetNumber(1);
        image->Title->SetText(QStringLiteral("褥瘡"));
        image->Flag()->SetValue(true);
        image->Picture()->LoadFromBytes(bitmapBytes(picture));
        ASSERT_TRUE(inTransaction([&] { return image->SaveToDB(); }));
    }
    auto person = loaded(QStringLiteral("77"));
    ASSERT_EQ(person->KanrenImageList->Count(), 1);
    auto* listed = zx::zx_cast<TZBRiyosyaKanrenImage>(person->KanrenImageList->Items(0));
    // The premise of the test: loading the recipient lists the image with its title but leaves the
    // picture unread. If the list began to read pictures, the save below would no longer exercise
    // this case.
    ASSERT_TRUE(listed->Picture()->IsNull());
    listed->Title->SetText(QStringLiteral("褥瘡（右）"));
    // The picture is null in memory at this point. Writing that null would wipe the stored
    // picture, so the save has to change the title and leave the picture as it is.
    ASSERT_TRUE(inTransaction([&] { return listed->SaveToDB(); }));

    // Loading a single image by recipient and history number does read the picture, which allows a
    // byte-for-byte comparison with the one first stored.
    TZBRiyosyaKanrenImage image;
    image.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("77"));
    image.ZXOpenKey()->ZXRirekiNO()->SetNumber(1);
    ASSERT_TRUE(image.LoadFromDB());
    EXPECT_EQ(image.Title->Text(), QStringLiteral("褥瘡（右）"));
    EXPECT_EQ(image.Picture()->SaveToBytes(), bitmapBytes(picture));
    EXPECT_TRUE(image.Flag()->Value());
    EXPECT_EQ(host.scalar(QStringLiteral("select 画像形式 from BASIC.要介護者関連画像")), QStringLiteral("1"));
}

// A code or number that its integer column cannot hold (a full-width digit, a letter)
// ends the save with the conversion told, and the stored recipient stays as it was,
// rather than being stored as 0.
struct UnconvertibleCase {
    const char* name;
    // Puts a bad value into one field of a recipient that has been loaded from a complete stored
    // one.
    std::function<void(TZBRiyosyaB&)> spoil;
    const char* table;
    // The integer column the bad value was meant for; the test counts its zeros before and after
    // the failed save.
    const char* column;
};

// Each case runs on each engine: the parameter pairs the engine kind with the case, hence
// std::get<1> in the test.
class UnconvertibleCodeTest : public zxtest::OnEngines<RecipientHost, std::tuple<db::EngineKind, UnconvertibleCase>> {};

TEST_P(UnconvertibleCodeTest, EndsTheSaveWithTheConversionToldAndLeavesTheStoredRecipient)
{
    const UnconvertibleCase& c = std::get<1>(GetParam());
    auto person = recipient(QStringLiteral("78"));
    fillComplete(*person);
    ASSERT_TRUE(save(*person));
    // Rows holding 0 may already exist for other reasons, so the count is compared with this
    // earlier one and not with zero.
    const QString stored = host.scalar(QStringLiteral("select count(*) from BASIC.%1 where %2 = 0")
                                           .arg(QString::fromUtf8(c.table), QString::fromUtf8(c.column)));
    // Covers the whole database, because the save may have rewritten other tables before it
    // reaches the bad value; those changes must be undone too.
    const QStringList before = db::testing::databaseSnapshot(host.database());

    auto again = loaded(QStringLiteral("78"));
    c.spoil(*again);
    // Drops messages left by the earlier save and load, so that the last message read below comes
    // from the failing save.
    host.messages().clear();
    EXPECT_FALSE(save(*again));
    EXPECT_EQ(db::testing::databaseSnapshot(host.database()), before);
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.%1 where %2 = 0")
                              .arg(QString::fromUtf8(c.table), QString::fromUtf8(c.column))),
              stored);
    // An assertion and not an expectation, since back() on an empty list is undefined.
    ASSERT_FALSE(host.messages().messages().empty());
    EXPECT_TRUE(host.messages().messages().back().text.contains(QStringLiteral("有効な整数値ではありません")))
        << host.messages().messages().back().text.toStdString();
}

// Gives the first entry of a list as its concrete type. The list must not be empty, which holds
// here only because the recipient was stored with fillComplete().
template <class Item>
Item* first(TZXList* list)
{
    return zx::zx_cast<Item>(list->Items(0));
}

// The bad values are of three sorts: full-width digits, a letter among ASCII digits as in
// "12A45678", and kanji numerals. The mixed ones matter because a lenient conversion could stop at
// the letter and store 12. A new case needs a list that fillComplete() fills.
const UnconvertibleCase unconvertibleCases[] = {
    {"PublicExpenseRecipientNumber",
     [](TZBRiyosyaB& p) { first<TZBKohi>(p.KohiList)->KohiJyukyusyaNum->SetText(QStringLiteral("１２３４５６７")); },
     "利用者公費負担医療等", "公費受給者番号"},
    {"PublicExpensePayerNumber",
     [](TZBRiyosyaB& p) { first<TZBKohi>(p.KohiList)->KohiFutansyaNum->SetText(QStringLiteral("12A45678")); },
     "利用者公費負担医療等", "公費負担者番号"},
    {"PublicExpenseScheme",
     [](TZBRiyosyaB& p) { first<TZBKohi>(p.KohiList)->KohiFutanCD->SetText(QStringLiteral("十二")); },
     "利用者公費負担医療等", "公費負担医療等ＣＤ"},
    {"HighCostIncomeCategory",
     [](TZBRiyosyaB& p) { first<TZBKogaku>(p.KogakuList)->SyotokuKubunCD->SetText(QStringLiteral("２")); },
     "高額サービス費", "所得区分ＣＤ"},
    {"CertificateMunicipality",
     [](TZBRiyosyaB& p) { first<TZBKaigoJyoho>(p.KaigoJyohoList)->HokensyaCD->SetText(QStringLiteral("13101X")); },
     "介護保険証", "市町村ＣＤ"},
    {"UsageOrganisation",
     [](TZBRiyosyaB& p) { first<TZBRiyoJyokyo>(p.KyotakuRiyoList)->KikanCD->SetText(QStringLiteral("２")); },
     "利用履歴", "サービス機関ＣＤ"},
};

INSTANTIATE_TEST_SUITE_P(Codes, UnconvertibleCodeTest, db::testing::casesOnEngines(::testing::ValuesIn(unconvertibleCases)),
                         db::testing::engineAndCaseName<UnconvertibleCase>([](const auto& info) { return info.param.name; }));

INSTANTIATE_TEST_SUITE_P(Engines, ChildColumnsTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
