// A complete recipient with every child record is saved, reloaded equal, replaced
// atomically and deleted without a trace, on both engines.

#include "framework/business/recipients/tests/RecipientFixture.h"

#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/testing/FaultInjector.h"
#include "platform/testing/Workstations.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using namespace recipientstest;

// The body is empty because the fixture's work is in RecipientHost. The tests take only the engine
// as parameter, unlike PairNumberTest further down, whose parameter also carries a case.
class RecipientRecordTest : public zxtest::OnEngines<RecipientHost> {};

TEST_P(RecipientRecordTest, CompleteRecipientSavesLoadsEqualAndDeletesWithoutTrace)
{
    // The numbering row that a link code is taken under stays from the first numbering
    // on, whoever numbered: it is not a row of the recipient.
    ASSERT_TRUE(inTransaction([] { return TZXLockingSQL::LockNumbering(TZXSystemConnection{}); }));
    // The snapshot is compared once more as the last step, so it has to be taken after the
    // numbering row exists and before the first save.
    const QStringList before = db::testing::databaseSnapshot(host.database());
    // The id holds a quote and the two wildcards of LIKE. A statement that pasted the id in as
    // text would break on the quote, and a LIKE on it could match other ids.
    auto person = recipient(QStringLiteral("A'1%_"));
    fillComplete(*person);
    ASSERT_TRUE(save(*person));
    EXPECT_EQ(person->LinkCD->Number(), 1) << "the first recipient ever saved gets link code 1";

    auto again = loaded(QStringLiteral("A'1%_"));
    const QStringList loadedLines = describe(again.get());
    const QStringList savedLines = describe(person.get());
    EXPECT_EQ(loadedLines, savedLines);
    // The comparison above already fails on a difference; this loop names the differing lines one
    // by one, cut to 200 characters. The smaller of the two sizes bounds it, so lists of unequal
    // length are not read past their end.
    for (int line = 0; line < std::min(loadedLines.size(), savedLines.size()); ++line) {
        if (loadedLines[line] != savedLines[line])
            ADD_FAILURE() << loadedLines[line].left(200).toStdString() << " <> " << savedLines[line].left(200).toStdString();
    }
    // The picture is compared by its bytes, so a picture that was encoded anew on the way and
    // merely looks the same would fail.
    EXPECT_EQ(again->FaceImage()->Picture()->SaveToBytes(), person->FaceImage()->Picture()->SaveToBytes());
    EXPECT_EQ(again->FaceImage()->Picture()->GetPictureType(), 2);
    EXPECT_EQ(describe(again->KazokuKousei()), describe(person->KazokuKousei()));
    EXPECT_EQ(describe(again->ZBRiyosyaSanteiView()), describe(person->ZBRiyosyaSanteiView()));

    // Every child table holds the recipient's rows before the delete.
    for (const char* table : {"家族状況", "介護保険証", "要介護認定情報履歴", "審査会指定SVC種類", "利用者減免給付",
                              "利用者公費負担医療等", "高額サービス費", "利用者社会福祉減免", "利用履歴",
                              "社会福祉利用負担軽減", "特入介護サービス費等", "利用者疾病状況", "R利用者口座情報",
                              "要介護者写真", "R家族構成図", "R家族構成図素材", "R家族構成合成IMG",
                              "RK利用者算定情報", "R介護予防者マスタ"}) {
        // The count comes back as text, hence the comparison with "0". A table without rows at
        // this point would make the snapshot comparison after the delete prove nothing about it.
        EXPECT_NE(host.scalar(QStringLiteral("select count(*) from BASIC.%1").arg(QString::fromUtf8(table))),
                  QStringLiteral("0"))
            << table;
    }
    // The delete goes through the reloaded object, not the one that was saved, so what a load
    // fills in has to be enough to delete by.
    ASSERT_TRUE(remove(*again));
    // The family-structure diagram is removed by its own delete.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.R家族構成図")), QStringLiteral("1"));
    // Only after this second delete can the snapshot match: the diagram's row was still counted as
    // 1 after the recipient was gone.
    ASSERT_TRUE(inTransaction([&] { return again->KazokuKousei()->DeleteDB(); }));
    EXPECT_EQ(db::testing::databaseSnapshot(host.database()), before);
}

// Some values are stored in another form than the one set, and not all of them come back as they
// were set. The test sets such values, reads the columns directly, then loads the recipient and
// checks the members. It saves one recipient only, so the selects on the master table need no id.
TEST_P(RecipientRecordTest, StoredFormsOfCodesFlagsAndOrder)
{
    auto person = recipient(QStringLiteral("42"));
    fillComplete(*person);
    person->JikoJyogen->Clear();
    person->Syumoku->SetText(QString());
    person->TihoSenmontoKasan->SetText(QStringLiteral("1"));
    person->AssessmentHosikiCD->SetText(QStringLiteral("99"));
    // The family list's own order numbers do not count: the list position does.
    zx::zx_cast<TZBKazoku>(person->KazokuList->Items(0))->Juni->SetNumber(9);
    ASSERT_TRUE(save(*person));

    // A cleared limit is stored as -1 rather than null, and the load below turns that -1 back into
    // null.
    EXPECT_EQ(host.scalar(QStringLiteral("select 自己負担上限額 from BASIC.要介護者マスタ")), QStringLiteral("-1"));
    EXPECT_EQ(host.scalar(QStringLiteral("select 預金種目 from BASIC.要介護者マスタ")), QStringLiteral("-1"));
    // The flag was set to "1" and is stored as null, yet it loads as "1" again further down. Code
    // that queries this column must not take null for an unset flag.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.要介護者マスタ where 痴呆専門棟加算有無 is null")),
              QStringLiteral("1"));
    // The code set above was 99; the column receives 11 instead.
    EXPECT_EQ(host.scalar(QStringLiteral("select アセスメント方式ＣＤ from BASIC.要介護者マスタ")), QStringLiteral("11"));
    // Whether a family member lives with the recipient is stored as a character, 同 or 別, in the
    // row found by the member's code.
    EXPECT_EQ(host.scalar(QStringLiteral("select 同居別 from BASIC.家族状況 where 家族ＣＤ = 1")), QStringLiteral("同"));
    EXPECT_EQ(host.scalar(QStringLiteral("select 同居別 from BASIC.家族状況 where 家族ＣＤ = 2")), QStringLiteral("別"));
    // The member at list index 0 carried the order number 9, but the row gets 1, its position
    // counted from one.
    EXPECT_EQ(host.scalar(QStringLiteral("select 順位 from BASIC.家族状況 where 家族ＣＤ = 1")), QStringLiteral("1"));
    // The two accounts are numbered from one in list order, so the highest order number and the
    // highest account code are both 2.
    EXPECT_EQ(host.scalar(QStringLiteral("select max(順位) from BASIC.R利用者口座情報")), QStringLiteral("2"));
    EXPECT_EQ(host.scalar(QStringLiteral("select max(利用者口座ＣＤ) from BASIC.R利用者口座情報")), QStringLiteral("2"));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.介護保険証")), QStringLiteral("1"))
        << "two certifications with one issue date share one certificate row";
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.利用履歴 where 職員ＣＤ is null")), QStringLiteral("3"));

    auto again = loaded(QStringLiteral("42"));
    EXPECT_TRUE(again->JikoJyogen->IsNull());
    // Unlike the limit, an empty deposit kind does not come back empty: the stored -1 is loaded as
    // the text "-1".
    EXPECT_EQ(again->Syumoku->Text(), QStringLiteral("-1"));
    EXPECT_EQ(again->TihoSenmontoKasan->Text(), QStringLiteral("1"));
    // Ids are stored filled up with asterisks to 15 characters; the display form drops the filling
    // and gives the id as it was entered.
    EXPECT_EQ(again->DispRiyosyaID->Text(), QStringLiteral("42"));
    auto* home = zx::zx_cast<TZBRiyoJyokyo>(again->KyotakuRiyoList->Items(0));
    // This usage row has no staff code stored. The null is loaded as the staff id -1, so -1 has to
    // be read as nobody assigned.
    EXPECT_EQ(home->TantosyaCD->SyokuinID(), -1);
    auto* support = zx::zx_cast<TZBRiyoJyokyo>(again->SienRiyoList->Items(0));
    EXPECT_EQ(support->TantosyaCD->SyokuinName(), QStringLiteral("山田 太郎"));
}

// A code is given on the first save and belongs to the recipient from then on, even when others
// have been numbered in between.
TEST_P(RecipientRecordTest, LinkCodeIsNumberedOnceAndKept)
{
    auto first = recipient(QStringLiteral("1"));
    fillComplete(*first);
    ASSERT_TRUE(save(*first));
    auto second = recipient(QStringLiteral("2"));
    fillComplete(*second, 1);
    ASSERT_TRUE(save(*second));
    EXPECT_EQ(second->LinkCD->Number(), 2);
    // The reloaded recipient already has its code 1. A save that numbered it again would take the
    // code after the largest stored one, which is 3 here, and the last check would fail.
    auto reloaded = loaded(QStringLiteral("1"));
    ASSERT_TRUE(save(*reloaded));
    EXPECT_EQ(loaded(QStringLiteral("1"))->LinkCD->Number(), 1);
}

// Two workstations that save a new recipient each at once take their link codes one
// after the other: the codes differ and follow the largest one stored.
TEST_P(RecipientRecordTest, NewRecipientsSavedAtOnceGetDifferentLinkCodes)
{
    // The row with code 120 sets the starting point: the two new recipients must get 121 and 122.
    // It is inserted directly, without the asterisk filling, which is why the count below can
    // exclude it by the plain 'Z'.
    host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 連携CD) values ('Z', 120)"));
    const db::ConnectionParameters shared = host.parameters();
    const std::vector<int> outcomes = db::testing::runWorkstations(2, [&](int station, const db::testing::Meet& meet) {
        // Each station opens a host of its own on the shared parameters, so the two saves run on
        // separate connections and really compete for the numbering.
        testhost::TestHost workstation(shared);
        auto fresh = recipient(station == 0 ? QStringLiteral("N-1") : QStringLiteral("N-2"));
        // The stations wait for each other here, after their setup, so that the two transactions
        // start close together instead of one after the other.
        meet();
        // The code and the row that uses it are committed in one transaction. If the numbering
        // could be read by the other station before this commit, both would find 120 as the
        // largest code and take 121.
        workstation.database().startTransaction();
        const bool saved = fresh->SaveToDB();
        if (saved)
            workstation.database().commit();
        else
            workstation.database().rollback();
        return saved ? 0 : 1;
    });
    EXPECT_EQ(outcomes, (std::vector<int>{0, 0}));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(distinct 連携CD) from BASIC.要介護者マスタ where ＩＤ番号 <> 'Z'")),
              QStringLiteral("2"));
    // A largest code of 122, together with two distinct codes, leaves only 121 and 122: no number
    // was skipped or given twice.
    EXPECT_EQ(host.scalar(QStringLiteral("select max(連携CD) from BASIC.要介護者マスタ")), QStringLiteral("122"));
}

// The recipient screen keeps a few master columns of its own (the recipient billed
// instead, the comment shown with the name, the pick-up's means of moving); a load and
// save of the full recipient leaves them as stored, and a new recipient has none.
TEST_P(RecipientRecordTest, ColumnsKeptByTheRecipientScreenOutliveALoadAndSave)
{
    auto billed = recipient(QStringLiteral("3"));
    fillComplete(*billed, 1);
    ASSERT_TRUE(save(*billed));
    auto person = recipient(QStringLiteral("8"));
    fillComplete(*person);
    ASSERT_TRUE(save(*person));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.要介護者マスタ where 請求先ＩＤ番号 is null and "
                                         "補足コメント is null and 送迎時移動手段 is null")),
              QStringLiteral("2"));
    // The columns are written by SQL, past the recipient object. The billed recipient's id is
    // given in its stored form with the filling, while the row to update is found by the beginning
    // of its id.
    host.run(QStringLiteral("update BASIC.要介護者マスタ set 請求先ＩＤ番号 = '3**************', 補足コメント = '車椅子', "
                            "送迎時移動手段 = 2 where ＩＤ番号 like '8%'"));
    // Joining the three columns into one text lets a single comparison cover them all; a save that
    // changed any one of them would change the text.
    const QString kept = QStringLiteral("select 請求先ＩＤ番号 || '/' || 補足コメント || '/' || 送迎時移動手段 "
                                        "from BASIC.要介護者マスタ where ＩＤ番号 like '8%'");
    ASSERT_EQ(host.scalar(kept), QStringLiteral("3**************/車椅子/2"));

    auto again = loaded(QStringLiteral("8"));
    // The changed name shows that the save really wrote the master row. Without it, a save that
    // wrote nothing would also leave the three columns as they were.
    again->PersonName()->SetSei(QStringLiteral("変更"));
    ASSERT_TRUE(save(*again));
    EXPECT_EQ(host.scalar(kept), QStringLiteral("3**************/車椅子/2"));
    EXPECT_EQ(loaded(QStringLiteral("8"))->PersonName()->Sei(), QStringLiteral("変更"));
    // The same object is saved again without a reload, so the first save has to leave it in a
    // state from which it can be saved.
    ASSERT_TRUE(save(*again)) << "saved twice in a row";
    EXPECT_EQ(host.scalar(kept), QStringLiteral("3**************/車椅子/2"));
}

// An id without a row gives an object with a null name, an empty certification list and a null
// picture, so callers have to look at the contents to tell that nobody was found.
TEST_P(RecipientRecordTest, UnknownIdLoadsEmpty)
{
    auto person = loaded(QStringLiteral("nobody"));
    EXPECT_TRUE(person->PersonName()->IsNull());
    EXPECT_EQ(person->KaigoJyohoList->Count(), 0);
    EXPECT_TRUE(person->FaceImage()->Picture()->IsNull());
}

// The save is run over and over, with another of its statements failing each time, until a run
// goes through. After a failure the stored recipient must be as before, and the user must have
// seen exactly one message for it.
TEST_P(RecipientRecordTest, AFailureAtAnyStatementOfTheSaveLeavesTheStoredRecipient)
{
    auto stored = recipient(QStringLiteral("7"));
    fillComplete(*stored);
    ASSERT_TRUE(save(*stored));

    auto changed = loaded(QStringLiteral("7"));
    changed->PersonName()->SetSei(QStringLiteral("変更"));
    // One family member fewer and a cleared link code widen the save: it has a row to drop and a
    // new code to take, so failures are tried in those steps as well.
    changed->KazokuList->Delete(0);
    changed->LinkCD->Clear();
    // The count of messages is compared with the count of failures below, so nothing shown earlier
    // may remain.
    host.messages().clear();
    // The transaction lies inside the repeated action, so each failing run is rolled back before
    // the database is compared.
    const int failures = db::testing::expectAtomic(host.database(), [&] {
        return inTransaction([&] { return changed->SaveToDB(); });
    });
    EXPECT_GT(failures, 20) << "every statement of the save was made to fail once";
    EXPECT_EQ(static_cast<int>(host.messages().messages().size()), failures)
        << "each failure was shown to the user once";
    // The changed name is stored in the end because the last run, the one without a failure, was
    // committed.
    EXPECT_EQ(loaded(QStringLiteral("7"))->PersonName()->Sei(), QStringLiteral("変更"));
}

TEST_P(RecipientRecordTest, RelatedImagesAreNumberedListedWithoutPicturesAndOutliveTheRecipient)
{
    auto person = recipient(QStringLiteral("I1"));
    fillComplete(*person);
    ASSERT_TRUE(save(*person));
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // Images 1 and 3 exist; two new ones saved in list order get 4 and 5.
    for (const int seq : {1, 3, 0, 0}) {
        auto* image = zx::zx_cast<TZBRiyosyaKanrenImage>(person->KanrenImageList->ZXAdd());
        image->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("I1"));
        // Zero stands for a new image here: its number is left unset and the save gives it the one
        // after the highest stored. With 1 and 3 stored that is 4 and then 5; the gap at 2 is not
        // filled.
        if (seq != 0)
            image->ZXOpenKey()->ZXRirekiNO()->SetNumber(seq);
        image->ImageSyuruiCD->SetText(QStringLiteral("01"));
        image->Title->SetText(QStringLiteral("褥瘡 %1").arg(seq));
        image->Flag()->SetValue(seq == 3);
        image->Picture()->LoadFromBytes(bitmapBytes(picture));
        // Each image is saved in a transaction of its own, so the second new image already finds
        // number 4 stored and takes 5.
        ASSERT_TRUE(inTransaction([&] { return image->SaveToDB(); }));
    }
    EXPECT_EQ(host.scalar(QStringLiteral("select max(SEQ) from BASIC.要介護者関連画像")), QStringLiteral("5"));
    EXPECT_EQ(host.scalar(QStringLiteral("select min(画像形式) from BASIC.要介護者関連画像")), QStringLiteral("1"));

    auto again = loaded(QStringLiteral("I1"));
    ASSERT_EQ(again->KanrenImageList->Count(), 4);
    // The list is ordered by image number, here 1, 3, 4, 5, so index 1 is image 3, the only one
    // whose flag was set.
    auto* second = zx::zx_cast<TZBRiyosyaKanrenImage>(again->KanrenImageList->Items(1));
    EXPECT_EQ(second->ZXOpenKey()->ZXRirekiNO()->Number(), 3);
    EXPECT_EQ(second->Title->Text(), QStringLiteral("褥瘡 3"));
    EXPECT_TRUE(second->Picture()->IsNull()) << "the list does not read pictures";
    // The entry loads itself in full by the key the list gave it; only then are the flag and the
    // picture's bytes checked.
    ASSERT_TRUE(second->LoadFromDB());
    EXPECT_TRUE(second->Flag()->Value());
    EXPECT_EQ(second->Picture()->SaveToBytes(), bitmapBytes(picture));

    ASSERT_TRUE(remove(*again));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.要介護者関連画像")), QStringLiteral("4"));
}

TEST_P(RecipientRecordTest, AssessmentHistoryEntriesAreNumberedListedAndOutliveTheRecipient)
{
    auto person = recipient(QStringLiteral("Y1"));
    fillComplete(*person);
    ASSERT_TRUE(save(*person));
    for (const int number : {1, 2, 0}) {
        auto* entry = zx::zx_cast<TZBYoboInfo>(person->YoboInfoList->ZXAdd());
        entry->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("Y1"));
        if (number != 0)
            entry->ZXOpenKey()->ZXRirekiNO()->SetNumber(number);
        // The entry is already in the list when it is counted, so the counts are 1, 2 and 3 and
        // the dates the first of February, March and April 2024. The newest entry is thus the one
        // saved last.
        entry->SakuseiDate->SetDate(ymd(2024, 1 + person->YoboInfoList->Count(), 1));
        entry->KaigoYobouKubun->SetText(QString::number(person->YoboInfoList->Count()));
        fillAssessment(entry->Assessment);
        ASSERT_TRUE(inTransaction([&] { return entry->SaveToDB(); }));
    }
    const auto* newest = zx::zx_cast<TZBYoboInfo>(person->YoboInfoList->Items(2));
    EXPECT_EQ(newest->ZXOpenKey()->ZXRirekiNO()->Number(), 3) << "a new entry after 1 and 2";

    auto again = recipient(QStringLiteral("Y1"));
    // The order option has to be set before the load, which reads the list by it.
    again->CIsListKojun->SetValue(true);
    ASSERT_TRUE(again->LoadFromDB());
    ASSERT_EQ(again->YoboInfoList->Count(), 3);
    auto* header = zx::zx_cast<TZBYoboInfo>(again->YoboInfoList->Items(0));
    EXPECT_EQ(header->ZXOpenKey()->ZXRirekiNO()->Number(), 3) << "newest first";
    EXPECT_TRUE(header->Assessment.Syumi->IsNull()) << "the list holds headers only";
    // Loading the header itself brings in the assessment, after which it must equal the entry that
    // was saved in full.
    ASSERT_TRUE(header->LoadFromDB());
    EXPECT_EQ(describe(header), describe(newest));

    ASSERT_TRUE(remove(*again));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.R介護予防者Ｍ履歴")), QStringLiteral("3"));
}

TEST_P(RecipientRecordTest, TransferAccountsOfAllRecipientsByUsageAndAccountCriteria)
{
    for (const char* id : {"K1", "K2"}) {
        auto person = recipient(QString::fromLatin1(id));
        fillComplete(*person, id[1] - '0');
        // The readings run against the ids: ｱｵ of K2 sorts before ﾔﾏ of K1. The order by reading
        // and the order by id therefore give different results and cannot be mistaken for each
        // other.
        person->PersonName()->SetSeiKana(id[1] == '1' ? QStringLiteral("ﾔﾏ") : QStringLiteral("ｱｵ"));
        auto* home = zx::zx_cast<TZBRiyoJyokyo>(person->KyotakuRiyoList->Items(0));
        // The home usage of K2 ends on 31 March 2024 while that of K1 is left as filled in. This
        // is what tells the two apart in the queries by usage below.
        if (id[1] == '2')
            home->RiyoKikan->ToDate()->SetDate(ymd(2024, 3, 31));
        ASSERT_TRUE(save(*person));
    }
    // Turns a view into one comparable text such as "K1/1122330,K2/1122330", with the id in its
    // display form, so both the selection and the order are checked at once.
    const auto listed = [](TZBRiyosyaBKozaListView& view) {
        EXPECT_TRUE(view.LoadFromDB());
        QStringList accounts;
        for (int index = 0; index < view.RiyosyaKozaList->Count(); ++index) {
            const TZBRiyosyaKoza* koza = view.Koza(index);
            accounts << koza->ZXOpenKey()->ZXRiyosyaID()->RiyosyaID_D() + QLatin1Char('/') + koza->KozaNum->Text();
        }
        return accounts.join(QLatin1Char(','));
    };
    TZBRiyosyaBKozaListView all;
    EXPECT_EQ(listed(all), QStringLiteral("K2/1122330,K1/1122330")) << "transfer accounts only, by reading";
    EXPECT_EQ(all.Koza(0)->ZXOpenKey()->ZXRiyosyaID()->RiyosyaName(), QStringLiteral("介護2 花子"));
    TZBRiyosyaBKozaListView byId;
    byId.CHyojiJyun->SetText(QStringLiteral("2"));
    EXPECT_EQ(listed(byId), QStringLiteral("K1/1122330,K2/1122330"));
    // On 1 June 2024 the usage of K2 has been over for two months, so only the account of K1 is
    // listed.
    TZBRiyosyaBKozaListView inUse;
    inUse.CRiyoJyokyo->SetText(QStringLiteral("1"));
    inUse.CKikanCD->SetText(QStringLiteral("2"));
    inUse.CKijyunbi->SetDate(ymd(2024, 6, 1));
    EXPECT_EQ(listed(inUse), QStringLiteral("K1/1122330"));
    // With 20 March 2024 as the reference date, the usage of K2 that ends on the 31st still
    // counts, and both accounts are listed.
    TZBRiyosyaBKozaListView inMonth;
    inMonth.CRiyoJyokyo->SetText(QStringLiteral("5"));
    inMonth.CKikanCD->SetText(QStringLiteral("2"));
    inMonth.CKijyunbi->SetDate(ymd(2024, 3, 20));
    EXPECT_EQ(listed(inMonth), QStringLiteral("K2/1122330,K1/1122330"));
    TZBRiyosyaBKozaListView byBranch;
    byBranch.CSitenCD->SetText(QStringLiteral("002"));
    EXPECT_EQ(listed(byBranch), QString()) << "the branch 002 accounts are not used for the transfer";

    // Without the account-transfer system an account may always be deleted.
    EXPECT_EQ(all.Koza(0)->GetUseState(), QStringLiteral("1"));
    EXPECT_TRUE(all.Koza(0)->DeleteCheck());
}

// A use check that could not read the system table or a transfer table lets no delete
// pass: the account may well be in use there.
TEST_P(RecipientRecordTest, AFailedReadOfTheAccountsUseCheckLetsNoDeletePass)
{
    auto person = recipient(QStringLiteral("K1"));
    fillComplete(*person, 1);
    ASSERT_TRUE(save(*person));
    // With these two tables and the system row in place, the use check has three reads to make;
    // the loop below fails each in turn.
    host.run(QStringLiteral("create table RYOKIN.M口座振替情報 (ＩＤ番号 varchar2(15), 利用者口座ＣＤ number(5))"));
    host.run(QStringLiteral("create table RYOKIN.F口座振替明細 (ＩＤ番号 varchar2(15), 利用者口座ＣＤ number(5))"));
    host.run(QStringLiteral("insert into BASIC.ＺＸシステム情報 (SYSTEM_CD, SYSTEM_SEQNO) values (600, 10)"));
    TZBRiyosyaBKozaListView all;
    ASSERT_TRUE(all.LoadFromDB());
    ASSERT_GT(all.RiyosyaKozaList->Count(), 0);
    TZBRiyosyaKoza* account = all.Koza(0);
    // The system table, the contracts, the transfer data.
    for (int failing = 1; failing <= 3; ++failing) {
        SCOPED_TRACE(failing);
        host.messages().clear();
        // Starts as true so that the expectation below can be met only by a check that ran and
        // answered no.
        bool passes = true;
        {
            db::testing::FaultInjector fault(host.database(), failing);
            passes = account->DeleteCheck();
            // Shows that the check really got as far as this statement; otherwise its answer would
            // say nothing about a failed read.
            EXPECT_TRUE(fault.fired());
        }
        EXPECT_FALSE(passes);
        EXPECT_EQ(host.messages().messages().size(), 1u) << "the database error is shown";
    }
    host.messages().clear();
    // With no fault set the same account may be deleted: the transfer tables exist but hold no
    // rows. The refusals above therefore came from the failed reads alone.
    EXPECT_EQ(account->GetUseState(), QStringLiteral("1"));
    EXPECT_TRUE(account->DeleteCheck());
    EXPECT_TRUE(host.messages().messages().empty());
}

// Everything written to Qt's log while the handler is installed.
QStringList* gLogLines = nullptr;
// Qt takes a plain function as message handler, which cannot capture a local list, so the lines go
// through the global pointer. While that is null, messages are dropped.
void collectLog(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (gLogLines != nullptr)
        gLogLines->append(message);
}

// Failures are provoked on purpose, since error reports are where a statement's values could slip
// out. First the save fails on a duplicate key, then at each of its statements in turn; the log
// and the messages shown are searched afterwards.
TEST_P(RecipientRecordTest, AccountsAndTelephonesNeverReachALogOrAMessage)
{
    const QStringList secrets = {QStringLiteral("9876543"), QStringLiteral("5550123"), QStringLiteral("0311112222"),
                                 QStringLiteral("1112222"), QStringLiteral("ﾋﾐﾂ ﾒｲｷﾞ")};
    auto person = recipient(QStringLiteral("S"));
    fillComplete(*person);
    person->KozaNum->SetText(secrets[0]);
    person->YucyoKozaNum->SetText(secrets[1]);
    person->Tel()->SetTelText(QStringLiteral("0311112222"));
    person->Keitai()->SetTelText(QStringLiteral("090-1112222-0"));
    person->KozaMeigi->SetText(secrets[4]);
    auto* account = zx::zx_cast<TZBRiyosyaKoza>(person->RiyosyaKozaList->Items(1));
    account->KozaNum->SetText(secrets[0]);
    // Two accounts with one code: the save fails on the table's key.
    zx::zx_cast<TZBRiyosyaKoza>(person->RiyosyaKozaList->Items(0))->RiyosyaKozaCD->SetNumber(1);
    account->RiyosyaKozaCD->SetNumber(1);

    QStringList logLines;
    gLogLines = &logLines;
    const QtMessageHandler previous = qInstallMessageHandler(collectLog);
    EXPECT_FALSE(save(*person));
    // Ends the clash of codes, so the repeated save can go through in its last run and leave a
    // recipient to load.
    account->RiyosyaKozaCD->SetNumber(2);
    db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return person->SaveToDB(); }); });
    auto again = loaded(QStringLiteral("S"));
    qInstallMessageHandler(previous);
    // The list is local to this test, so the pointer is cleared once the previous handler is back.
    gLogLines = nullptr;

    // The account number did reach the database and come back, so its absence from the log is not
    // due to its never having been handled.
    EXPECT_EQ(again->KozaNum->Text(), secrets[0]);
    QStringList written = logLines;
    for (const ui::Message& message : host.messages().messages())
        written << message.caption + QLatin1Char('\n') + message.text;
    // Guards against an empty pass: with nothing written, the search below would find nothing
    // either.
    ASSERT_GT(written.size(), 20) << "the failures were reported";
    for (const QString& line : written) {
        for (const QString& secret : secrets)
            EXPECT_FALSE(line.contains(secret)) << line.toStdString();
    }
}

struct PairCase {
    // Becomes part of the test's name, next to the engine.
    const char* name;
    std::vector<const char*> kinds;  // application kinds in ascending sequence
    bool newestFirst;
    QString pairs;                   // the stored pair numbers in sequence order
};

class PairNumberTest : public zxtest::OnEngines<RecipientHost, std::tuple<db::EngineKind, PairCase>> {};

// A certification followed by a category change (kind 3 or 4) opens a pair number,
// and each following change carries it; the list's order does not change them.
TEST_P(PairNumberTest, CategoryChangesShareThePairNumberOfTheCertificationBefore)
{
    const PairCase& c = std::get<1>(GetParam());
    auto person = recipient(QStringLiteral("P"));
    person->CIsListKojun->SetValue(c.newestFirst);
    const int count = static_cast<int>(c.kinds.size());
    for (int step = 0; step < count; ++step) {
        // For a newest-first case the rows are added from the end: with five kinds, step 0 adds
        // index 4, which gets sequence number 5. The sequence numbers and dates thus stay tied to
        // the kinds, and only the list order is turned round.
        const int index = c.newestFirst ? count - 1 - step : step;
        auto* item = zx::zx_cast<TZBKaigoJyoho>(person->KaigoJyohoList->ZXAdd());
        item->SeqNO->SetNumber(index + 1);
        item->SinseiSyubetuCD->SetText(QString::fromLatin1(c.kinds[index]));
        item->KofuDate->SetDate(ymd(2024, 1, 1 + index));
        item->YukoKikan->FrDate()->SetDate(ymd(2024, 1, 1 + index));
    }
    ASSERT_TRUE(save(*person));
    QStringList stored;
    db::Query select(host.database());
    // Rows outside any pair may hold null, which is read as 0. Ordering by the sequence number
    // makes the result independent of the order in which the list was filled.
    select.setSql(QStringLiteral("select nvl(ペアフラグ, 0) as p from BASIC.要介護認定情報履歴 order by ＳＥＱＮＯ"));
    for (select.open(); !select.eof(); select.next())
        stored << select.field(0).asText();
    EXPECT_EQ(stored.join(QLatin1Char(',')), c.pairs);
}

// In the kinds 1, 3, 1, 4, 4 the first certification and its change share pair 1, and the second
// and its two changes share pair 2. Certifications without a change get no pair, and neither does
// a change with no certification before it.
const PairCase pairCases[] = {
    {"TwoPairs", {"1", "3", "1", "4", "4"}, false, QStringLiteral("1,1,2,2,2")},
    {"TwoPairsNewestFirst", {"1", "3", "1", "4", "4"}, true, QStringLiteral("1,1,2,2,2")},
    {"NoChange", {"1", "1", "1"}, false, QStringLiteral("0,0,0")},
    {"SingleChange", {"3"}, false, QStringLiteral("0")},
};

INSTANTIATE_TEST_SUITE_P(Kinds, PairNumberTest, db::testing::casesOnEngines(::testing::ValuesIn(pairCases)),
                         db::testing::engineAndCaseName<PairCase>([](const auto& info) { return info.param.name; }));

INSTANTIATE_TEST_SUITE_P(Engines, RecipientRecordTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
