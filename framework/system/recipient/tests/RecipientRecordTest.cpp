// The full recipient record: every column and every kind of child row saved, loaded
// again and compared field by field, a save that fails at any statement leaving the
// rows as they were, a delete leaving nothing behind, the code mappings of the text
// columns, the renumbering of child rows, the shared link-code numbering and the
// refusal to delete a recipient in use.

#include "RecipientTestSupport.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXRecordGuard.h"
#include "framework/business/recipients/ZVRiyosya.h"
#include "framework/business/recipients/ZXAuthoring.h"

#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"
#include "platform/testing/FaultInjector.h"
#include "platform/testing/Workstations.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Default key of the fixture's helpers. It is the form a user types; SQL written by hand needs
// storedId() instead.
const QString kRecipient = QStringLiteral("A-7");

// Every table the record writes, with its key column.
const std::pair<QString, QString> kTables[] = {
    {QStringLiteral("BASIC.要介護者マスタ"), QStringLiteral("ＩＤ番号")},
    {QStringLiteral("BASIC.家族状況"), QStringLiteral("ＩＤ番号")},
    {QStringLiteral("BASIC.利用者疾病状況"), QStringLiteral("ＩＤ番号")},
    {QStringLiteral("BASIC.RK利用者手帳"), QStringLiteral("利用者ID")},
    {QStringLiteral("BASIC.R利用者口座情報"), QStringLiteral("ＩＤ番号")},
    {QStringLiteral("BASIC.要介護者写真"), QStringLiteral("ＩＤ番号")},
    {QStringLiteral("BASIC.R家族構成図"), QStringLiteral("ＩＤ番号")},
    {QStringLiteral("BASIC.R家族構成図素材"), QStringLiteral("ＩＤ番号")},
    {QStringLiteral("BASIC.R家族構成合成IMG"), QStringLiteral("ＩＤ番号")},
};

// The result counts in days, so adding a whole number moves it by that many days: day(2020, 1, 1)
// + 3 is 4 January 2020.
TDateTime day(int year, int month, int dayOfMonth)
{
    return rtl::encodeDate(year, month, dayOfMonth);
}

// Fixture for the tests that need a database, run once for each engine. Tests build a record with
// record() or loaded(), store it through save(), and then look at the rows with plain SQL, so that
// a mistake made alike in saving and loading still shows.
class RecipientRecordTest : public ::testing::TestWithParam<db::EngineKind> {
protected:
    void SetUp() override
    {
        host = recipienttest::makeHost(GetParam());
        if (!host->available())
            GTEST_SKIP() << host->unavailableReason().toStdString();
        signedIn = std::make_unique<testhost::SignedIn>(*host, kUser, 501);
    }

    // A new object with nothing but its key set and nothing read from the database. Saving it
    // creates the recipient.
    std::unique_ptr<TZVRiyosya> record(const QString& AId = kRecipient)
    {
        auto result = std::make_unique<TZVRiyosya>();
        result->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(AId);
        return result;
    }

    // A true result does not mean that the recipient exists: a load without a master row succeeds
    // too, which some tests use to get a new record. The check is an EXPECT because an ASSERT
    // cannot be used in a function that returns a value.
    std::unique_ptr<TZVRiyosya> loaded(const QString& AId = kRecipient)
    {
        auto result = record(AId);
        EXPECT_TRUE(result->LoadFromDB());
        return result;
    }

    // Passes the typed key through TZXRiyosyaID to get the form the key columns hold. SQL that
    // compares or inserts a key directly must use this form, or it would miss the rows the record
    // writes.
    QString storedId(const QString& AId = kRecipient) const
    {
        TZXRiyosyaID id;
        id.SetRiyosyaID(AId);
        return id.RiyosyaID();
    }

    // SaveToDB leaves the transaction to its caller, so this helper opens one, commits on success
    // and rolls back on a false result. Tests that expect a refused save rely on that rollback
    // when they check that the tables are unchanged.
    bool save(TZVRiyosya& ARecord)
    {
        host->database().startTransaction();
        const bool saved = ARecord.SaveToDB();
        if (saved)
            host->database().commit();
        else
            host->database().rollback();
        return saved;
    }

    // Counts the rows of the default recipient alone, over the tables in kTables. A table the
    // record starts to write must be added there, or leftovers in it go unnoticed.
    int totalRows()
    {
        int total = 0;
        for (const auto& [table, key] : kTables)
            total += recipienttest::rowsOf(*host, table, key, storedId());
        return total;
    }

    QString column(const QString& ASql) { return host->scalar(ASql); }

    static constexpr int kUser = 31;
    // Destroyed in reverse order: the sign-in ends before its host goes away.
    std::unique_ptr<testhost::TestHost> host;
    std::unique_ptr<testhost::SignedIn> signedIn;
};

// Fills every field the record persists with a value of its own; texts hold quotes,
// wildcards and full-width characters.
void fillEverything(TZVRiyosya& ARecord)
{
    // One counter runs through the texts, numbers and dates, so no two generated values are built
    // from the same number and two columns swapped in a save or a load show up as a difference.
    int n = 0;
// The quote, percent sign and underscore would break or widen a statement that pasted the text
// into SQL unescaped. The first text is '%_値1, the next '%_値2.
#define FILL_TEXT(Name, Column) ARecord.Name()->SetText(QStringLiteral("'%_値") + QString::number(++n));
#define FILL_NUMBER(Name, Column) ARecord.Name()->SetNumber(++n);
#define FILL_DATE(Name, Column) ARecord.Name()->SetDate(day(2020, 1, 1) + ++n);
    // The column lists call the macro for each field they name, so a column added to a list is
    // filled here without further work. Column is part of the macro's signature but is not used
    // for filling.
    TZV_RIYOSYA_TEXT_COLUMNS(FILL_TEXT)
    TZV_RIYOSYA_NUMBER_COLUMNS(FILL_NUMBER)
    TZV_RIYOSYA_DATE_COLUMNS(FILL_DATE)
#undef FILL_TEXT
#undef FILL_NUMBER
#undef FILL_DATE
    // Columns narrower than the generated texts get texts that fit.
    for (TZXText* narrow :
         {ARecord.JiritudoSyougai(), ARecord.JiritudoNinchi(), ARecord.EiyoManagementKasan(), ARecord.KeikoIkoKasan(),
          ARecord.KyuSotiTaisyo(), ARecord.TokubetusyokuKasan(), ARecord.KeikoIjiKasan(), ARecord.KokuIjiKasan(),
          ARecord.KokuIjiTaiseiKasan(), ARecord.NintiSenmonKasan(), ARecord.KobetuKinoKunren(),
          ARecord.ZaitakuNyusyoKasan(), ARecord.RihaMgntKasan(), ARecord.TankiSyutyuRihaKasan(),
          ARecord.TokuteiJyudo(), ARecord.TokubetuJyudo(), ARecord.NintiSenmonKasanGH(), ARecord.CyusankanF(),
          ARecord.IryoKikanRenkei(), ARecord.DokkyoKasan43(), ARecord.NintiKasan43(), ARecord.Cyusankan43(),
          ARecord.HokenryoDankai(), ARecord.SeisinKasan(), ARecord.TankiTasyoRiyu(), ARecord.SisetuTasyoRiyu(),
          ARecord.KyojyuKankyoKbn(), ARecord.TankiIryoRenkei(), ARecord.HokenSyuruiCD(), ARecord.KaihoTaisyoKbn(),
          ARecord.HaigusyaKbn(), ARecord.Seikei(), ARecord.AssessmentHosikiCD(), ARecord.AssesHosikiCDHozon(),
          ARecord.KaigoYoboKbn()})
        narrow->SetText(QString::number(++n % 10));
    // These come after the generated values, so where a field has already been filled above, the
    // value given here is the one that stays.
    ARecord.HikiotosiGinkoCD()->SetText(QStringLiteral("0005"));
    ARecord.HikiotosiSitenCD()->SetText(QStringLiteral("１２３"));
    ARecord.HikiotosiKozaNum()->SetText(QStringLiteral("1234567"));
    ARecord.YucyoTucyoKigo()->SetText(QStringLiteral("10170"));
    ARecord.YucyoKozaBango()->SetText(QStringLiteral("8812345"));
    ARecord.MitoriSiboTime()->SetText(QStringLiteral("13:05"));
    ARecord.TikiCD()->SetText(QStringLiteral("T_01"));
    ARecord.Longitude()->SetText(QStringLiteral("139.767125"));
    ARecord.Latitude()->SetText(QStringLiteral("35.681236"));

    TZXPersonName& name = *ARecord.PersonName();
    // The surname uses 髙, a variant that JIS X 0208 lacks, and the given name holds a quote. The
    // kana are half-width in one part and full-width in the other, so a conversion between the two
    // on the way would be noticed.
    name.SetSei(QStringLiteral("髙橋"));
    name.SetMei(QStringLiteral("O'Neil"));
    name.SetSeiKana(QStringLiteral("ﾀｶﾊｼ"));
    name.SetMeiKana(QStringLiteral("オニール"));
    ARecord.SeibetuCD()->SetText(QStringLiteral("2"));
    ARecord.BirthDay()->SetDate(day(1931, 2, 28));
    ARecord.Yubin()->SetYubinText(QStringLiteral("100-0001"));
    ARecord.Address()->SetAddress1(QStringLiteral("東京都千代田区１－１"));
    ARecord.Address()->SetAddress2(QStringLiteral("100%_ビル"));
    ARecord.Address()->SetAddressURL(QStringLiteral("https://example.invalid/map?a=1&b=2"));
    ARecord.Tel()->SetTelText(QStringLiteral("03-1234-5678"));
    ARecord.Fax()->SetTelText(QStringLiteral("03-1234-5679"));
    ARecord.Keitai()->SetTelText(QStringLiteral("090-1111-2222"));
    ARecord.TihoSenmontoKasan()->SetText(QStringLiteral("2"));
    ARecord.IsMitoriKasanSantei()->SetValue(true);
    // The test inserts no row for B-1. The save has to store the reference as it is, and the
    // reload is checked for the same key.
    ARecord.SeikyuSakiRiyosya()->SetRiyosyaID(QStringLiteral("B-1"));
    // A link code set here is kept. Left empty, the save would draw a new number, as the link code
    // tests below show.
    ARecord.LinkCD()->SetNumber(77);
    ARecord.HonsekiYubin()->SetYubinText(QStringLiteral("900-0001"));
    ARecord.HonsekiAddress()->SetAddress1(QStringLiteral("沖縄県那覇市"));
    ARecord.HonsekiAddress()->SetAddress2(QStringLiteral("泉崎１"));
    ARecord.HonsekiTel()->SetTelText(QStringLiteral("098-866-0000"));
    ARecord.FaceImage()->Picture()->LoadFromBytes(recipienttest::patternPicture(16, 12, "JPG"));

    // The two members differ in name, birthday and phone, and their flags alternate: those set for
    // the first are clear for the second and the other way round. A flag read from its neighbour's
    // column, or rows returned in the wrong order, therefore changes the comparison.
    for (int i = 0; i < 2; ++i) {
        auto* member = static_cast<TZVKazoku*>(ARecord.KazokuList()->ZXAdd());
        member->PersonName()->SetSei(QStringLiteral("髙橋"));
        member->PersonName()->SetMei(i == 0 ? QStringLiteral("一郎") : QStringLiteral("花子"));
        member->PersonName()->SetSeiKana(QStringLiteral("ﾀｶﾊｼ"));
        member->PersonName()->SetMeiKana(QStringLiteral("ｲﾁﾛｳ"));
        member->SeibetuCD()->SetText(QString::number(i + 1));
        member->BirthDay()->SetDate(day(1960 + i, 5, 5));
        member->Yubin()->SetYubinText(QStringLiteral("150-0001"));
        member->Address()->SetAddress1(QStringLiteral("渋谷区"));
        member->Address()->SetAddress2(QStringLiteral("神宮前"));
        member->Tel()->SetTelText(QStringLiteral("03-0000-000") + QString::number(i));
        member->Keitai()->SetTelText(QStringLiteral("080-0000-000") + QString::number(i));
        member->Zokugara()->SetText(i == 0 ? QStringLiteral("長男") : QStringLiteral("長女"));
        member->DokyoBetu()->SetText(QString::number(i + 1));
        member->MimotoHikiukeKubun()->SetValue(i == 0);
        member->KinkyuRenrakuKubun()->SetValue(i == 1);
        member->SeikyusakiKubun()->SetValue(i == 0);
        member->SyuKaigosyaKubun()->SetValue(i == 1);
        member->Biko()->SetText(QStringLiteral("備考") + QString::number(i));
        member->Kinmusaki()->SetText(QStringLiteral("株式会社＿テスト"));
        member->KinmuYubin()->SetYubinText(QStringLiteral("160-0022"));
        member->KinmuAddress()->SetAddress1(QStringLiteral("新宿区"));
        member->KinmuAddress()->SetAddress2(QStringLiteral("新宿"));
        member->KinmuTel()->SetTelText(QStringLiteral("03-5555-0000"));
        member->HenkankinUketoriKubun()->SetValue(i == 0);
        member->SofusakiKbn()->SetValue(i == 1);
        member->AtenaRiyosyaNameDispKbn()->SetValue(i == 0);
        member->RentaiHosyoninKbn()->SetValue(i == 1);
        member->KeiyakusyaKbn()->SetValue(i == 0);
        // The three numbers are offset from each other, 1, 2, 3 for the first member and 2, 3, 4
        // for the second, so that mixing up two of them is seen within one row.
        member->KaigosyaKbn()->SetNumber(i + 1);
        member->KaigoKanoKbn()->SetNumber(i + 2);
        member->HelperSikaku()->SetNumber(i + 3);
    }
    // No sequence number is set on a disease. The save assigns it from the position in the list, 1
    // and 2 here.
    for (int i = 0; i < 2; ++i) {
        auto* disease = static_cast<TZVRiyosyaShippei*>(ARecord.ShippeiJyoukyouList()->ZXAdd());
        disease->Byoumei()->SetText(i == 0 ? QStringLiteral("脳梗塞") : QStringLiteral("高血圧"));
        disease->Biko()->SetText(QStringLiteral("経過観察"));
        disease->HatubyouDateKubun()->SetText(QStringLiteral("1"));
        disease->HatubyouDate()->SetDate(day(2015, 3, 1 + i));
        disease->HatubyouDateString()->SetText(QStringLiteral("平成27年頃"));
        disease->TiyuDateKubun()->SetText(QStringLiteral("2"));
        disease->TiyuDate()->SetDate(day(2016, 4, 1));
        disease->TiyuDateString()->SetText(QStringLiteral("不明"));
        disease->TiyuUmu()->SetText(QStringLiteral("1"));
        disease->IryouKikanName()->SetText(QStringLiteral("中央病院"));
        disease->Isimei()->SetText(QStringLiteral("山田"));
        disease->SyujiiUmu()->SetText(QStringLiteral("2"));
        disease->Tel()->SetTelText(QStringLiteral("03-3333-444") + QString::number(i));
        disease->KeikaKubun()->SetText(QStringLiteral("3"));
        disease->TiryouNaiyou()->SetText(QStringLiteral("投薬"));
    }
    // The kinds are added in falling order on purpose: 30 takes position 1 and 10 position 2. Rows
    // read back by kind instead of by position would come out reversed and fail the comparison.
    // The grade text follows the kind, 3級 and 1級.
    for (int kind : {30, 10}) {
        auto* handbook = static_cast<TZVRiyosyaTecyo*>(ARecord.RiyosyaTecyoList()->ZXAdd());
        handbook->TecyoID()->SetNumber(kind);
        handbook->Tokyutou()->SetText(QStringLiteral("%1級").arg(kind / 10));
        handbook->Biko()->SetText(QStringLiteral("手帳"));
    }
    // The account's own code is left unset, since the save gives it out. The kind, the account
    // number and the last flag differ between the two accounts so that they can be told apart
    // after loading.
    for (int i = 0; i < 2; ++i) {
        auto* account = static_cast<TZVRiyosyaKoza*>(ARecord.RiyosyaKozaList()->ZXAdd());
        account->KozaKbn()->SetText(QString::number(i + 1));
        account->GinkoCD()->SetText(QStringLiteral("0001"));
        account->SitenCD()->SetText(QStringLiteral("001"));
        account->YokinSyumoku()->SetText(QStringLiteral("1"));
        account->KozaNum()->SetText(QStringLiteral("765432") + QString::number(i));
        account->YucyoKigo()->SetText(QStringLiteral("10170"));
        account->YucyoKozaNum()->SetText(QStringLiteral("1234567"));
        account->KozaMeigi()->SetText(QStringLiteral("ﾀｶﾊｼ ﾊﾅｺ"));
        account->KokyakuNum()->SetText(QStringLiteral("C-01"));
        account->SiyoKbn()->SetText(QStringLiteral("1"));
        account->YucyoKigo_Kofuri()->SetText(QStringLiteral("10180"));
        account->YucyoKozaNum_Kofuri()->SetText(QStringLiteral("7654321"));
        account->KofuriSiyoUmu()->SetValue(i == 1);
    }
    TZVKazokuKousei& diagram = *ARecord.KazokuKousei();
    diagram.Biko->SetText(QStringLiteral("長男夫婦と同居"));
    diagram.BG_Picture->LoadFromBytes(recipienttest::patternPicture(30, 20, "BMP"));
    TZXAuthoringSozai* label = diagram.AddSozai();
    // The type goes in before the control is asked for, because the control belongs to the type:
    // the cast below expects type 2 to give a label.
    label->ObjectType->SetText(QStringLiteral("2"));
    auto* caption = qobject_cast<MaterialLabel*>(label->GetDrawControl());
    caption->setGeometry(0, 0, 50, 20);
    caption->setCaption(QStringLiteral("本人"));
    // Has to come last, once the background and the caption are in place, since the composite
    // picture is stored in a table of its own and compared after the reload.
    diagram.MakeAuthoringImage();
}

// Compares the parts of a person that the recipient and a family member share, through their own
// accessors. It is called once for the record and once for each family member.
void expectPersonEqual(const TZXPerson& AExpected, const TZXPerson& AActual)
{
    EXPECT_EQ(AActual.PersonName()->Sei(), AExpected.PersonName()->Sei());
    EXPECT_EQ(AActual.PersonName()->Mei(), AExpected.PersonName()->Mei());
    EXPECT_EQ(AActual.PersonName()->SeiKana(), AExpected.PersonName()->SeiKana());
    EXPECT_EQ(AActual.PersonName()->MeiKana(), AExpected.PersonName()->MeiKana());
    EXPECT_EQ(AActual.SeibetuCD()->Text(), AExpected.SeibetuCD()->Text());
    EXPECT_EQ(AActual.BirthDay()->Date(), AExpected.BirthDay()->Date());
    EXPECT_EQ(AActual.Yubin()->GetYubinText(), AExpected.Yubin()->GetYubinText());
    EXPECT_EQ(AActual.Address()->Address1(), AExpected.Address()->Address1());
    EXPECT_EQ(AActual.Address()->Address2(), AExpected.Address()->Address2());
    EXPECT_EQ(AActual.Tel()->GetTelText(), AExpected.Tel()->GetTelText());
    EXPECT_EQ(AActual.Keitai()->GetTelText(), AExpected.Keitai()->GetTelText());
}

// The members of two data objects as texts, pair by pair; lists and objects inside
// are compared item by item.
void expectMembersEqual(const TZXData& AExpected, const TZXData& AActual, const QString& APath)
{
    // An ASSERT leaves only the current call. A mismatch in one nested item ends the comparison of
    // that item, while the loops of the callers go on to the next one. The count is checked first
    // because the loop reads both objects by the same index.
    ASSERT_EQ(AExpected.MemberCount(), AActual.MemberCount()) << APath.toStdString();
    for (int i = 0; i < AExpected.MemberCount(); ++i) {
        // The path names the place of a mismatch: record/3#1/0 is member 3 of the record, item 1
        // of that list, member 0 of that item.
        const QString path = APath + u'/' + QString::number(i);
        const TObject* expected = AExpected.Member(i);
        const TObject* actual = AActual.Member(i);
        // A member that is neither a list nor a field type is passed over here, which is why the
        // calling test compares the photo, the addresses and the diagram separately.
        if (const auto* list = zx::zx_cast<TZXList>(expected)) {
            const auto* other = zx::zx_cast<TZXList>(actual);
            ASSERT_EQ(list->Count(), other->Count()) << path.toStdString();
            for (int item = 0; item < list->Count(); ++item)
                expectMembersEqual(*list->Data(item), *other->Data(item), path + u'#' + QString::number(item));
        } else if (const auto* field = zx::zx_cast<TZXFieldType>(expected)) {
            EXPECT_EQ(field->GetValueText(), zx::zx_cast<TZXFieldType>(actual)->GetValueText())
                << path.toStdString() << " " << field->ClassName().toStdString();
        }
    }
}

TEST_P(RecipientRecordTest, AFullRecipientComesBackFieldByFieldAndADeleteLeavesNothing)
{
    auto full = record();
    fillEverything(*full);
    ASSERT_TRUE(save(*full));
    // In the order of kTables: one master row, two each of family, diseases, handbooks and
    // accounts, then one photo, one diagram, one diagram material and one composite image, 13 in
    // all.
    EXPECT_EQ(totalRows(), 1 + 2 + 2 + 2 + 2 + 1 + 1 + 1 + 1);

    auto back = loaded();
    // The members the load fills from elsewhere than the saved value.
    EXPECT_EQ(back->DispRiyosyaID()->Text(), kRecipient);
    // The display form of the key is filled by the load and was not set on the original, so the
    // expected side is brought into line before the comparison.
    full->DispRiyosyaID()->SetText(kRecipient);
    // A disease's number is not read back (each save numbers anew); its order is.
    for (int i = 0; i < full->ShippeiJyoukyouList()->Count(); ++i) {
        // The save has written the numbers 1 and 2 into the original's diseases, which is checked
        // before they are cleared. The position takes their place because that is what the loaded
        // copy carries. This has to happen after the save and before the member comparison.
        auto* disease = static_cast<TZVRiyosyaShippei*>(full->ShippeiJyoukyouList()->Items(i));
        EXPECT_EQ(disease->SeqNO()->Number(), i + 1);
        disease->SeqNO()->Clear();
        disease->Jyuni()->SetNumber(i + 1);
    }
    expectMembersEqual(*full, *back, QStringLiteral("record"));
    expectPersonEqual(*full, *back);
    EXPECT_EQ(back->Address()->AddressURL(), full->Address()->AddressURL());
    EXPECT_EQ(back->Fax()->GetTelText(), QStringLiteral("03-1234-5679"));
    EXPECT_EQ(back->HonsekiTel()->GetTelText(), QStringLiteral("098-866-0000"));
    EXPECT_EQ(back->HonsekiAddress()->Address2(), QStringLiteral("泉崎１"));
    EXPECT_EQ(back->UpdateInfoEx()->KosinsyaID()->Number(), 31);
    EXPECT_FALSE(back->UpdateInfoEx()->KosinDateTime()->IsNull());
    EXPECT_EQ(back->SeikyuSakiRiyosya()->RiyosyaID_D(), QStringLiteral("B-1"));
    // The photo must come back byte for byte, while the diagram's composite below is compared as a
    // decoded image.
    EXPECT_EQ(back->FaceImage()->Picture()->SaveToBytes(), full->FaceImage()->Picture()->SaveToBytes());
    for (int i = 0; i < 2; ++i) {
        const auto* expected = static_cast<const TZVKazoku*>(full->KazokuList()->Items(i));
        const auto* actual = static_cast<const TZVKazoku*>(back->KazokuList()->Items(i));
        expectPersonEqual(*expected, *actual);
        EXPECT_EQ(actual->KinmuAddress()->Address1(), expected->KinmuAddress()->Address1());
        EXPECT_EQ(actual->KinmuAddress()->Address2(), expected->KinmuAddress()->Address2());
    }
    const TZVKazokuKousei& diagram = *back->KazokuKousei();
    EXPECT_EQ(diagram.Biko->Text(), QStringLiteral("長男夫婦と同居"));
    EXPECT_EQ(diagram.AS_Picture->Image(), full->KazokuKousei()->AS_Picture->Image());
    ASSERT_EQ(diagram.SozaiList->Count(), 1);

    // DeleteDB needs a transaction from its caller just as SaveToDB does, and save() covers only
    // the latter. The delete works on the loaded copy, and afterwards none of the 13 rows may be
    // left.
    host->database().startTransaction();
    ASSERT_TRUE(back->DeleteDB());
    host->database().commit();
    EXPECT_EQ(totalRows(), 0);
}

// The record's updater is whoever is signed in to the host context at the save.
TEST_P(RecipientRecordTest, ASaveIsStampedWithTheUserSignedInToTheHostContext)
{
    auto first = record();
    ASSERT_TRUE(save(*first));
    EXPECT_EQ(column(QStringLiteral("select 更新者ID from BASIC.要介護者マスタ where ＩＤ番号 = '%1'").arg(storedId())),
              QStringLiteral("31"));
    // The save also puts the stamp into the object, so it can be read without loading again.
    EXPECT_EQ(first->UpdateInfoEx()->KosinsyaID()->Number(), kUser);

    // The first sign-in is ended before the second begins, so at no time are two users signed in
    // to the host. The second lasts until the test ends.
    signedIn.reset();
    const testhost::SignedIn other(*host, 44, 502);
    auto again = loaded();
    ASSERT_TRUE(save(*again));
    EXPECT_EQ(column(QStringLiteral("select 更新者ID from BASIC.要介護者マスタ where ＩＤ番号 = '%1'").arg(storedId())),
              QStringLiteral("44"));
    EXPECT_EQ(loaded()->UpdateInfoEx()->KosinsyaID()->Number(), 44);
}

TEST_P(RecipientRecordTest, ASaveFailingAtAnyStatementLeavesTheRowsAsTheyWere)
{
    auto full = record();
    fillEverything(*full);
    ASSERT_TRUE(save(*full));
    auto changed = loaded();
    // Three kinds of change in one save: a column of the master row, a family member removed and a
    // handbook added. A partial save would leave at least one of them visible.
    changed->PersonName()->SetMei(QStringLiteral("変更"));
    changed->KazokuList()->Delete(0);
    static_cast<TZVRiyosyaTecyo*>(changed->RiyosyaTecyoList()->ZXAdd())->TecyoID()->SetNumber(50);

    // The same object is saved again after each injected failure, so a failed save must leave it
    // fit for another try. The last run meets no fault and is stored, which the checks below rely
    // on.
    const int failures = db::testing::expectAtomic(host->database(), [&] { return save(*changed); });
    EXPECT_GE(failures, 15);
    // No key is needed in the condition, as this test stores only one recipient.
    EXPECT_EQ(column(QStringLiteral("select 氏名名 from BASIC.要介護者マスタ")), QStringLiteral("変更"));
    // The handbooks 30 and 10 from the first save plus the new 50 make three.
    EXPECT_EQ(recipienttest::rowsOf(*host, QStringLiteral("BASIC.RK利用者手帳"), QStringLiteral("利用者ID"), storedId()),
              3);
}

TEST_P(RecipientRecordTest, ASavedRecipientGetsItsChildRowsRenumberedInListOrder)
{
    auto full = record();
    fillEverything(*full);
    ASSERT_TRUE(save(*full));
    auto reordered = loaded();
    // Moving item 1 to position 0 swaps the two entries of each list. The handbooks are left alone
    // as a control: kind 10 must still be in position 2.
    reordered->KazokuList()->Move(1, 0);
    reordered->ShippeiJyoukyouList()->Move(1, 0);
    reordered->RiyosyaKozaList()->Move(1, 0);
    ASSERT_TRUE(save(*reordered));

    // Family members and accounts keep the code they were first given and only their position
    // changes. 花子 was saved second, so she moves to position 1 with code 2, and the same holds for
    // the second account below.
    EXPECT_EQ(column(QStringLiteral("select 家族ＣＤ from BASIC.家族状況 where 順位 = 1")), QStringLiteral("2"));
    EXPECT_EQ(column(QStringLiteral("select 氏名名 from BASIC.家族状況 where 順位 = 1")), QStringLiteral("花子"));
    // Diseases are numbered anew: the one moved to the top is number 1 now.
    EXPECT_EQ(column(QStringLiteral("select 傷病名 from BASIC.利用者疾病状況 where ＳＥＱＮＯ = 1")),
              QStringLiteral("高血圧"));
    EXPECT_EQ(column(QStringLiteral("select 順位 from BASIC.利用者疾病状況 where ＳＥＱＮＯ = 1")), QStringLiteral("1"));
    EXPECT_EQ(column(QStringLiteral("select 利用者口座ＣＤ from BASIC.R利用者口座情報 where 順位 = 1")),
              QStringLiteral("2"));
    EXPECT_EQ(column(QStringLiteral("select 手帳ID from BASIC.RK利用者手帳 where 順位 = 2")), QStringLiteral("10"));
}

// A family column's stored code, what the field reads after loading it, and what a
// save writes back ("NULL" for null).
struct CodeCase {
    const char* name;
    const char* column;
    const char* stored;
    const char* loaded;
    const char* savedAgain;
};

// Turns the field behind a column into text for comparison. Any column other than the two named
// here is read from the guarantor flag, so a case for a further column needs a branch of its own.
QString fieldOf(const TZVKazoku& AMember, const QString& AColumn)
{
    if (AColumn == QStringLiteral("同居別"))
        return AMember.DokyoBetu()->Text();
    const TZXBoolean* flag = AColumn == QStringLiteral("主介護者") ? AMember.SyuKaigosyaKubun() : AMember.MimotoHikiukeKubun();
    return flag->Value() ? QStringLiteral("yes") : QStringLiteral("no");
}

// The two flags are coded differently: the main carer column holds 2 for yes and 1 for no, the
// guarantor column 1 for yes and 0 for no. A code that is not known is not kept: X is loaded as no
// and saved as 1, and 他 is loaded as empty and saved as null.
const CodeCase kCodeCases[] = {
    {"TogetherLivesIn", "同居別", "同", "1", "同"},
    {"ApartLivesApart", "同居別", "別", "2", "別"},
    {"OtherTogetherIsUnknown", "同居別", "他", "", "NULL"},
    {"MainCarerYes", "主介護者", "2", "yes", "2"},
    {"MainCarerOther", "主介護者", "X", "no", "1"},
    {"GuarantorYes", "身元引受人区分", "1", "yes", "1"},
    {"GuarantorTwoIsNo", "身元引受人区分", "2", "no", "0"},
};

TEST_P(RecipientRecordTest, FamilyCodesMapBetweenColumnAndField)
{
    for (const CodeCase& code : kCodeCases) {
        SCOPED_TRACE(code.name);
        const QString column = QString::fromUtf8(code.column);
        // Each case starts from a single family row. The master row is missing in the first pass
        // and is created by that pass's save; the later passes load it along with the new family
        // row.
        host->run(QStringLiteral("delete from BASIC.家族状況"));
        host->run(QStringLiteral("insert into BASIC.家族状況 (ＩＤ番号, 家族ＣＤ, 順位, %1) values ('%2', 4, 1, '%3')")
                      .arg(column, storedId(), QString::fromUtf8(code.stored)));
        auto back = loaded();
        ASSERT_EQ(back->KazokuList()->Count(), 1);
        const auto* member = static_cast<const TZVKazoku*>(back->KazokuList()->Items(0));
        EXPECT_EQ(fieldOf(*member, column), QString::fromUtf8(code.loaded));
        ASSERT_TRUE(save(*back));
        // nvl turns a null into the text NULL, which lets the table of cases name it like any
        // other stored value.
        EXPECT_EQ(host->scalar(QStringLiteral("select nvl(%1, 'NULL') from BASIC.家族状況").arg(column)),
                  QString::fromUtf8(code.savedAgain));
        // The row was inserted with code 4 in position 1. The save must keep the 4 and not replace
        // it with the position.
        EXPECT_EQ(host->scalar(QStringLiteral("select 家族ＣＤ from BASIC.家族状況")), QStringLiteral("4"));
    }
}

TEST_P(RecipientRecordTest, TheDementiaWardFlagIsMarkedOnlyForYes)
{
    // Field value and the column expected after the save. Only 2 is stored, as 1; both 1 and an
    // empty field become null. On loading, null reads as 1, so an empty field does not come back
    // empty: it goes in as empty, is stored as null and returns as 1.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("2"), QStringLiteral("1")},
        {QStringLiteral("1"), QStringLiteral("NULL")},
        {QString(), QStringLiteral("NULL")},
    };
    for (const auto& [field, stored] : cases) {
        SCOPED_TRACE(field.toStdString());
        // The record as a screen has it: loaded (new the first time) and saved.
        auto recipient = loaded();
        recipient->TihoSenmontoKasan()->SetText(field);
        ASSERT_TRUE(save(*recipient));
        EXPECT_EQ(column(QStringLiteral("select nvl(痴呆専門棟加算有無, 'NULL') from BASIC.要介護者マスタ")), stored);
        EXPECT_EQ(loaded()->TihoSenmontoKasan()->Text(), stored == QStringLiteral("1") ? QStringLiteral("2")
                                                                                       : QStringLiteral("1"));
    }
}

TEST_P(RecipientRecordTest, ARecipientWithoutMasterRowLoadsItsChildRows)
{
    host->run(QStringLiteral("insert into BASIC.RK利用者手帳 (利用者ID, 手帳ID, 順位) values ('%1', 20, 1)").arg(storedId()));
    auto back = record();
    // Set before the load to show that a load clears the fields of the object even when there is
    // no master row to fill them from.
    back->PersonName()->SetSei(QStringLiteral("stale"));
    ASSERT_TRUE(back->LoadFromDB());
    EXPECT_TRUE(back->PersonName()->Sei().isEmpty());
    // The display key comes from the master row, so it stays empty here although the record's key
    // is set.
    EXPECT_TRUE(back->DispRiyosyaID()->Text().isEmpty());
    ASSERT_EQ(back->RiyosyaTecyoList()->Count(), 1);
    const auto* handbook = static_cast<const TZVRiyosyaTecyo*>(back->RiyosyaTecyoList()->Items(0));
    EXPECT_EQ(TZVRiyosyaTecyo::GetTecyoKindName(handbook->TecyoID()->Number()), QStringLiteral("精神障害者保健福祉手帳"));
}

// A load is a copy the next save writes back whole (it deletes every row of the
// recipient first): a part that could not be read must fail the load, or the save
// would wipe the photo, the family, the diseases, the diagram, the handbooks or the
// accounts it never saw.
TEST_P(RecipientRecordTest, ALoadThatCouldNotReadEveryPartFails)
{
    auto full = record();
    fillEverything(*full);
    ASSERT_TRUE(save(*full));
    int failures = 0;
    // The fault moves one statement further on each pass: pass 1 fails the first statement of the
    // load, pass 2 the second. The loop has no upper limit and ends when the load has fewer
    // statements than the pass number.
    for (int statement = 1;; ++statement) {
        SCOPED_TRACE(statement);
        db::testing::FaultInjector fault(host->database(), statement);
        auto back = record();
        const bool loadedOk = back->LoadFromDB();
        // The fault did not strike, so this load ran undisturbed and has to succeed. Any pass in
        // which it did strike must report failure, whichever part was being read.
        if (!fault.fired()) {
            EXPECT_TRUE(loadedOk);
            break;
        }
        ++failures;
        EXPECT_FALSE(loadedOk);
    }
    // The version, the master row, the photo, four child tables and the diagram's three.
    EXPECT_GE(failures, 10);
    // The whole record is there once nothing fails.
    auto back = loaded();
    EXPECT_FALSE(back->FaceImage()->Picture()->IsNull());
    EXPECT_EQ(back->KazokuList()->Count(), 2);
    EXPECT_EQ(back->ShippeiJyoukyouList()->Count(), 2);
    EXPECT_EQ(back->RiyosyaTecyoList()->Count(), 2);
    EXPECT_EQ(back->RiyosyaKozaList()->Count(), 2);
    EXPECT_EQ(back->KazokuKousei()->SozaiList->Count(), 1);
}

TEST_P(RecipientRecordTest, ANewLinkCodeIsAboveBothRecipientsAndStaff)
{
    struct LinkCase {
        const char* name;
        QStringList staffNumbers;
        int largestRecipientCode; // 0: no recipient
        int expected;
    };
    // The new code is one more than the larger of the two maxima. With staff 5000 and 999 and a
    // recipient at 120 it is 5001; with staff 50 it is 121. The text S-9000 is ignored, leaving
    // 300 to beat 120. The twenty-digit number counts as 1, so the recipient's 7 wins and the
    // result is 8. With no numbers at all the first code is 1.
    const LinkCase cases[] = {
        {"StaffAbove", {QStringLiteral("5000"), QStringLiteral("999")}, 120, 5001},
        {"RecipientsAbove", {QStringLiteral("50")}, 120, 121},
        {"TextsSkipped", {QStringLiteral("S-9000"), QStringLiteral("300")}, 120, 301},
        {"NothingAnywhere", {}, 0, 1},
        {"TooLargeCountsAsOne", {QStringLiteral("99999999999999999999")}, 7, 8},
    };
    for (const LinkCase& link : cases) {
        SCOPED_TRACE(link.name);
        // Both tables are emptied for each case. Otherwise the code given out in the previous pass
        // would count towards the maximum, and the recipient would no longer be new.
        host->run(QStringLiteral("delete from BASIC.職員マスタ"));
        host->run(QStringLiteral("delete from BASIC.要介護者マスタ"));
        int staff = 0;
        for (const QString& number : link.staffNumbers)
            host->run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 連携用職員番号) values (%1, '%2')")
                          .arg(++staff)
                          .arg(number));
        if (link.largestRecipientCode > 0)
            host->run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 連携CD) values ('Z', %1)")
                          .arg(link.largestRecipientCode));
        auto fresh = record();
        ASSERT_TRUE(save(*fresh));
        // The save writes the number it has taken back into the object, and object and row must
        // agree.
        EXPECT_EQ(fresh->LinkCD()->Number(), link.expected);
        EXPECT_EQ(column(QStringLiteral("select 連携CD from BASIC.要介護者マスタ where ＩＤ番号 = '%1'").arg(storedId())),
                  QString::number(link.expected));
    }
}

// A new recipient takes its link code on save from the largest of the recipients' and
// the staff members' link numbers: when either cannot be read, the save fails rather
// than store a code that may be taken already.
TEST_P(RecipientRecordTest, ANewRecipientsSaveFailsWhenItsLinkCodeCannotBeTaken)
{
    host->run(QStringLiteral("insert into BASIC.職員マスタ (職員ＣＤ, 連携用職員番号) values (1, '5000')"));
    auto fresh = record();
    fresh->PersonName()->SetSei(QStringLiteral("新規"));
    const int failures = db::testing::expectAtomic(host->database(), [&] {
        // Cleared before each attempt because a failed save may leave the number it took in the
        // object. With a number present the next attempt would not look one up, and the failures
        // of those reads would not be tried.
        fresh->LinkCD()->Clear();
        return save(*fresh);
    });
    EXPECT_GE(failures, 4);
    // After the injected failures one save goes through. It takes 5000 + 1, so the failed attempts
    // used up no number.
    EXPECT_EQ(column(QStringLiteral("select 連携CD from BASIC.要介護者マスタ where ＩＤ番号 = '%1'").arg(storedId())),
              QStringLiteral("5001"));
}

TEST_P(RecipientRecordTest, ARecipientWithEventRecordsCannotBeDeleted)
{
    auto recipient = record();
    ASSERT_TRUE(save(*recipient));
    // Without any use the check passes and shows nothing. It only answers whether a delete is
    // allowed and removes no rows itself.
    EXPECT_TRUE(recipient->DeleteCheck());
    EXPECT_TRUE(host->messages().messages().empty());

    host->run(QStringLiteral("insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID) "
                             "values (1, to_date('2024-04-01', 'YYYY-MM-DD'), 1, '%1')")
                  .arg(storedId()));
    EXPECT_FALSE(recipient->DeleteCheck());
    ASSERT_FALSE(host->messages().messages().empty());
    EXPECT_EQ(host->messages().lastMessage().text, QStringLiteral("システムで使用中のため削除できません"));
    // The master row and the (empty) family diagram's row stay.
    EXPECT_EQ(totalRows(), 2);
}

TEST_P(RecipientRecordTest, AnAccountInUseByTheAccountTransferCannotBeDeleted)
{
    auto recipient = record();
    // Three empty accounts are enough: the save numbers them 1, 2 and 3, and the rows inserted
    // below refer to them by those codes.
    for (int i = 0; i < 3; ++i)
        recipient->RiyosyaKozaList()->ZXAdd();
    ASSERT_TRUE(save(*recipient));
    // The test creates the two transfer tables itself, with just the recipient and account columns
    // that the inserts below fill.
    host->run(QStringLiteral("create table RYOKIN.M口座振替情報 (ＩＤ番号 varchar2(15), 利用者口座ＣＤ number(5))"));
    host->run(QStringLiteral("create table RYOKIN.F口座振替明細 (ＩＤ番号 varchar2(15), 利用者口座ＣＤ number(5))"));
    host->run(QStringLiteral("insert into RYOKIN.M口座振替情報 values ('%1', 1)").arg(storedId()));
    host->run(QStringLiteral("insert into RYOKIN.M口座振替情報 values ('%1', 2)").arg(storedId()));
    host->run(QStringLiteral("insert into RYOKIN.F口座振替明細 values ('%1', 2)").arg(storedId()));
    // Another recipient's rows name account 3 too.
    host->run(QStringLiteral("insert into RYOKIN.F口座振替明細 values ('%1', 3)").arg(storedId(QStringLiteral("B-1"))));
    const auto account = [&](int AIndex) { return static_cast<TZVRiyosyaKoza*>(recipient->RiyosyaKozaList()->Items(AIndex)); };

    // Without the transfer system every account may go.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(account(i)->GetKozaUseState(), QStringLiteral("1"));
        EXPECT_TRUE(account(i)->DeleteCheck());
    }
    EXPECT_TRUE(host->messages().messages().empty());

    // This row is the only thing that changes between the two halves of the test. The transfer
    // rows were there before and had no effect; with it they are taken into account.
    host->run(QStringLiteral("insert into BASIC.ＺＸシステム情報 (SYSTEM_CD, SYSTEM_SEQNO) values (600, 10)"));
    // Index, state and warning. Account 1 has only a contract, so its state is 2. Account 2 has
    // both a contract and transfer data, and the transfer data decides: state 3. Account 3 is
    // named only in a row of recipient B-1, so it remains free with state 1.
    const std::tuple<int, QString, QString> cases[] = {
        {0, QStringLiteral("2"), QStringLiteral("口座振替の契約口座設定で使用しているため削除できません")},
        {1, QStringLiteral("3"), QStringLiteral("口座振替でﾃﾞｰﾀ作成済みのため削除できません")},
        {2, QStringLiteral("1"), QString()},
    };
    for (const auto& [index, state, warning] : cases) {
        SCOPED_TRACE(index);
        // Cleared for each case so that the last message belongs to this account and not to the
        // one before.
        host->messages().clear();
        EXPECT_EQ(account(index)->GetKozaUseState(), state);
        EXPECT_EQ(account(index)->DeleteCheck(), warning.isEmpty());
        if (warning.isEmpty())
            EXPECT_TRUE(host->messages().messages().empty());
        else
            EXPECT_EQ(host->messages().lastMessage().text, warning);
    }
}

// A use check that could not read the system table or a transfer table lets no delete
// pass: the account may well be in use there.
TEST_P(RecipientRecordTest, AFailedReadOfTheAccountsUseCheckLetsNoDeletePass)
{
    auto recipient = record();
    recipient->RiyosyaKozaList()->ZXAdd();
    ASSERT_TRUE(save(*recipient));
    host->run(QStringLiteral("create table RYOKIN.M口座振替情報 (ＩＤ番号 varchar2(15), 利用者口座ＣＤ number(5))"));
    host->run(QStringLiteral("create table RYOKIN.F口座振替明細 (ＩＤ番号 varchar2(15), 利用者口座ＣＤ number(5))"));
    host->run(QStringLiteral("insert into BASIC.ＺＸシステム情報 (SYSTEM_CD, SYSTEM_SEQNO) values (600, 10)"));
    auto* account = static_cast<TZVRiyosyaKoza*>(recipient->RiyosyaKozaList()->Items(0));
    // The system table, the contracts, the transfer data.
    for (int failing = 1; failing <= 3; ++failing) {
        SCOPED_TRACE(failing);
        host->messages().clear();
        bool passes = true;
        {
            // The injector lives only in this block, so it is gone before the messages are looked
            // at. Checking that it fired proves that the check really reaches its third read;
            // without that, a pass with no fault would test nothing.
            db::testing::FaultInjector fault(host->database(), failing);
            passes = account->DeleteCheck();
            EXPECT_TRUE(fault.fired());
        }
        EXPECT_FALSE(passes);
        EXPECT_EQ(host->messages().messages().size(), 1u) << "the database error is shown";
    }
    // The same account is free once no read fails, so the refusals above came from the failed
    // reads and not from a use that was found.
    host->messages().clear();
    EXPECT_EQ(account->GetKozaUseState(), QStringLiteral("1"));
    EXPECT_TRUE(account->DeleteCheck());
    EXPECT_TRUE(host->messages().messages().empty());
}

// Needs no host and no engine, as the name is looked up by a static function. The codes 0 and 15
// belong to no kind and give an empty name.
TEST(RecipientHandbookTest, KindNamesByCode)
{
    const std::pair<int, QString> cases[] = {
        {10, QStringLiteral("身体障害者手帳")}, {20, QStringLiteral("精神障害者保健福祉手帳")},
        {30, QStringLiteral("療育手帳")},       {40, QStringLiteral("被爆者健康手帳")},
        {50, QStringLiteral("特定疾患医療受給者証")}, {0, QString()},
        {15, QString()},
    };
    for (const auto& [kind, name] : cases)
        EXPECT_EQ(TZVRiyosyaTecyo::GetTecyoKindName(kind), name) << kind;
}

// Copies A and B of one recipient loaded; A saves a new surname and removes a family
// member, then B saves a new address: B is refused, and neither the old surname nor
// the removed member comes back.
TEST_P(RecipientRecordTest, AStaleCopyIsRefusedAndBringsNothingBack)
{
    auto full = record();
    fillEverything(*full);
    ASSERT_TRUE(save(*full));
    const int members = full->KazokuList()->Count();
    // Both copies are loaded before either saves, so B holds the state from before A's change.
    auto copyA = loaded();
    auto copyB = loaded();
    copyA->PersonName()->SetSei(QStringLiteral("新姓"));
    copyA->KazokuList()->Delete(0);
    ASSERT_TRUE(save(*copyA));
    // B changes a field that A did not touch. It is refused all the same, because the save would
    // write its whole copy, including the old surname and the removed member.
    copyB->Address()->SetAddress1(QStringLiteral("大阪府大阪市"));
    EXPECT_FALSE(save(*copyB));
    ASSERT_FALSE(host->messages().messages().empty());
    EXPECT_EQ(host->messages().messages().back().text, TZXRecordGuard::ChangedMessage);
    EXPECT_EQ(column(QStringLiteral("select 氏名姓 from BASIC.要介護者マスタ")), QStringLiteral("新姓"));
    EXPECT_EQ(column(QStringLiteral("select 住所１ from BASIC.要介護者マスタ")), QStringLiteral("東京都千代田区１－１"));
    EXPECT_EQ(recipienttest::rowsOf(*host, QStringLiteral("BASIC.家族状況"), QStringLiteral("ＩＤ番号"), storedId()),
              members - 1);

    // The copy that saved goes on saving; a copy loaded now saves too.
    copyA->PersonName()->SetMei(QStringLiteral("次"));
    // A's first save has brought its copy up to date, so a second save from the same object is not
    // taken for a stale one.
    EXPECT_TRUE(save(*copyA));
    auto fresh = loaded();
    fresh->Address()->SetAddress1(QStringLiteral("大阪府大阪市"));
    EXPECT_TRUE(save(*fresh));
}

// The master row's update stamps are of whole seconds: a save within the stamp's second
// that changes a child row only leaves the master row as it was, and is still seen.
TEST_P(RecipientRecordTest, AChildRowChangedWithinTheSecondOfTheStampIsNotOverwritten)
{
    auto full = record();
    fillEverything(*full);
    ASSERT_TRUE(save(*full));
    const int members = full->KazokuList()->Count();
    // Remembers the stamp as both copies will load it. The query is closed before the saves begin.
    db::Query stamp(host->database());
    stamp.setSql(QStringLiteral("select 更新日時, 更新者ID from BASIC.要介護者マスタ"));
    stamp.open();
    const rtl::TDateTime stampedAt = stamp.field(0).asDateTime();
    const qint64 stampedBy = stamp.field(1).asInteger();
    stamp.close();
    auto copyA = loaded();
    auto copyB = loaded();
    copyA->KazokuList()->Delete(0);
    ASSERT_TRUE(save(*copyA));
    // Puts the remembered stamp back after A's save, which imitates a save within the same second
    // by the same user. The master row now looks just as it did when B loaded it, while one family
    // row is gone. Comparing the stamp alone would let B through and bring the removed member
    // back.
    db::Query sameSecond(host->database());
    sameSecond.setSql(QStringLiteral("update BASIC.要介護者マスタ set 更新日時 = :At, 更新者ID = :By"));
    // The time is bound as a parameter, so it goes back as the value that was read and not by way
    // of a text format.
    sameSecond.parameter(QStringLiteral("At")).setDateTime(stampedAt);
    sameSecond.parameter(QStringLiteral("By")).setInteger(stampedBy);
    sameSecond.execute();

    copyB->Address()->SetAddress1(QStringLiteral("大阪府大阪市"));
    EXPECT_FALSE(save(*copyB));
    ASSERT_FALSE(host->messages().messages().empty());
    EXPECT_EQ(host->messages().messages().back().text, TZXRecordGuard::ChangedMessage);
    EXPECT_EQ(recipienttest::rowsOf(*host, QStringLiteral("BASIC.家族状況"), QStringLiteral("ＩＤ番号"), storedId()),
              members - 1);
    EXPECT_EQ(column(QStringLiteral("select 住所１ from BASIC.要介護者マスタ")), QStringLiteral("東京都千代田区１－１"));
}

// Two workstations, each a program with its own connection, load one recipient, change
// different fields and save at the same moment: one change is stored, the other save
// is refused with the message; no database error reaches either user.
TEST_P(RecipientRecordTest, TwoWorkstationsSavingOneRecipientAtOnceNeverMeetARawError)
{
    auto full = record();
    fillEverything(*full);
    ASSERT_TRUE(save(*full));
    const int fullRows = totalRows();
    // What a station reports. kOtherFailure stands for a failed load, a message shown although the
    // save succeeded, and a refusal with anything but the one expected message, a raw database
    // error included.
    enum Outcome { kSaved = 0, kRefused = 10, kOtherFailure = 20 };
    const db::ConnectionParameters shared = host->parameters();
    // Each station reports a number, and the comparisons are made in the test body once both have
    // finished.
    const std::vector<int> outcomes = db::testing::runWorkstations(2, [&](int station, const db::testing::Meet& meet) {
        testhost::TestHost workstation(shared);
        TZVRiyosya copy;
        copy.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(kRecipient);
        if (!copy.LoadFromDB())
            return int(kOtherFailure);
        if (station == 0)
            copy.PersonName()->SetSei(QStringLiteral("甲"));
        else
            copy.Address()->SetAddress1(QStringLiteral("乙"));
        // Both stations wait here with their copies loaded and changed. Meeting before the load
        // would allow one to read what the other had already saved, and then neither would be
        // refused.
        meet();
        workstation.database().startTransaction();
        const bool saved = copy.SaveToDB();
        if (saved)
            workstation.database().commit();
        else
            workstation.database().rollback();
        const auto& shown = workstation.messages().messages();
        if (saved)
            return shown.empty() ? int(kSaved) : int(kOtherFailure);
        return shown.size() == 1 && shown.back().text == TZXRecordGuard::ChangedMessage ? int(kRefused)
                                                                                       : int(kOtherFailure);
    });
    // Which station wins is open, so the outcomes are sorted: one 0 and one 10 is the single
    // accepted result.
    std::vector<int> sorted = outcomes;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{kSaved, kRefused}));
    const QString surname = column(QStringLiteral("select 氏名姓 from BASIC.要介護者マスタ"));
    const QString address = column(QStringLiteral("select 住所１ from BASIC.要介護者マスタ"));
    // The outcomes are in station order. If station 0 won, its surname stands beside the original
    // address; otherwise the original surname stands beside the new address. A mixture such as 甲乙
    // would mean that both changes were written.
    if (outcomes[0] == kSaved)
        EXPECT_EQ(surname + address, QStringLiteral("甲東京都千代田区１－１"));
    else
        EXPECT_EQ(surname + address, QStringLiteral("髙橋乙"));
    EXPECT_EQ(totalRows(), fullRows) << "the refused save wrote nothing, the stored one wrote every row";
}

// Two workstations that save a new recipient each at once take their link codes one
// after the other: the codes differ.
TEST_P(RecipientRecordTest, NewRecipientsSavedAtOnceGetDifferentLinkCodes)
{
    // Gives the link codes a known starting point of 120, so the two new ones must be 121 and 122.
    host->run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 連携CD) values ('Z', 120)"));
    const db::ConnectionParameters shared = host->parameters();
    const std::vector<int> outcomes = db::testing::runWorkstations(2, [&](int station, const db::testing::Meet& meet) {
        testhost::TestHost workstation(shared);
        TZVRiyosya fresh;
        // The keys differ, so the two saves do not touch the same recipient and compete only for
        // the next link code.
        fresh.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(station == 0 ? QStringLiteral("N-1") : QStringLiteral("N-2"));
        meet();
        workstation.database().startTransaction();
        const bool saved = fresh.SaveToDB();
        if (saved)
            workstation.database().commit();
        else
            workstation.database().rollback();
        return saved ? 0 : 1;
    });
    // Unlike two saves of one recipient, both must succeed here; neither may be refused.
    EXPECT_EQ(outcomes, (std::vector<int>{0, 0}));
    // Z is left out so that only the two new codes are counted. Had both stations read 120 as the
    // maximum, they would share 121 and the count would be 1.
    EXPECT_EQ(column(QStringLiteral("select count(distinct 連携CD) from BASIC.要介護者マスタ where ＩＤ番号 <> 'Z'")),
              QStringLiteral("2"));
    EXPECT_EQ(column(QStringLiteral("select max(連携CD) from BASIC.要介護者マスタ")), QStringLiteral("122"));
}

INSTANTIATE_TEST_SUITE_P(Engines, RecipientRecordTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
