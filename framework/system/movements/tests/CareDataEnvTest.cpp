// The care-data environments and categories: the recipient data document's entries and
// their conditions stored as the environment's XML and read back, in style 2 the
// patient-state entries derived from the record-II settings on every load and never
// stored; the ADL environment that always offers a kind; the care-record categories as
// list items and as a document.

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSql.h"
#include "framework/core/tests/HostEngineTest.h"
#include "framework/host/HostCoreServices.h"
#include "framework/system/movements/ZBADLEnv.h"
#include "framework/system/movements/ZBCareKirokuBunrui.h"
#include "framework/system/movements/ZBRiyosyaDataEnv.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Each test fills an environment, gives it the key from keyed(), stores it through save() and
// loads a second object with the same key, so what is compared has been through the database and
// not just through memory. The helpers entries(), conditions() and kinds() turn a list into one
// string, which makes a single comparison cover content, number of items and order. The categories
// test and the name and lookup test work on objects in memory alone.
class CareDataEnvTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so without this check
        // the schema would be loaded on an engine that is not there.
        if (IsSkipped())
            return;
        installed.emplace(services);
        host.loadSchema(QStringLiteral("GROUPWARE"));
    }

    // Two objects keyed here address the same stored environment, which is how a test reads back
    // what another object saved. Loading or saving comes after this call.
    static void keyed(TZXBasic& env)
    {
        TZXOpenKey& key = *env.ZXOpenKey();
        key.ZXUnyoGroupID()->SetNumber(1);
        key.ZXUnyoProjectID()->SetNumber(2);
        key.ZXUnyoGyomuID()->SetNumber(3);
        key.ZXEnvVersion()->SetNumber(1);
        key.ZXUserID()->SetNumber(101);
    }

    static bool save(TZXBasic& env)
    {
        // The result is kept until the transaction has ended, so a failing assertion in the caller
        // leaves no transaction open behind it.
        ZXS().StartTransaction();
        const bool saved = env.SaveToDB();
        ZXS().EndTransaction();
        return saved;
    }

    static TZBRiyosyaDataSakusei& addEntry(TZBRiyosyaDataEnv& env, int kind, const char* layout = "")
    {
        // ZXAdd returns the item that now stands in the list, so changes made through the returned
        // reference are changes to the environment itself.
        auto& entry = *zx::zx_cast<TZBRiyosyaDataSakusei>(env.RiyosyaDataSakuseiList->ZXAdd());
        entry.KankyoSyubetuID->SetNumber(kind);
        entry.SyosikiKbn->SetText(QString::fromUtf8(layout));
        return entry;
    }

    // Writes a condition as condition ID/item ID/display name, for example "11/11/体温", in list
    // order.
    static QString conditions(const TZXList& list)
    {
        QStringList listed;
        for (int index = 0; index < list.Count(); ++index) {
            const auto& c = *zx::zx_cast<TZBRiyosyaDataSakuseiCK>(list.Items(index));
            listed << QStringLiteral("%1/%2/%3").arg(c.CareKirokuJyokenID->Number()).arg(c.CareKirokuKomokuID->Number()).arg(c.DispKomokuName->Text());
        }
        return listed.join(QLatin1Char(','));
    }

    // Writes an entry as kind:layout. A care record without a layout followed by a patient state
    // of layout 1 gives "20:,70:1".
    static QString entries(const TZBRiyosyaDataEnv& env)
    {
        QStringList listed;
        for (int index = 0; index < env.RiyosyaDataSakuseiList->Count(); ++index)
            listed << QStringLiteral("%1:%2").arg(env.Entry(index)->KankyoSyubetuID->Number()).arg(env.Entry(index)->SyosikiKbn->Text());
        return listed.join(QLatin1Char(','));
    }

    // Temperature and pulse set, respiration and blood pressure not, two further items.
    static void recordTwo(TZBRiyosyaDataEnv& env)
    {
        // Respiration and blood pressure stay null on purpose: a derived list must leave them out,
        // and a reload must not turn the null into a number.
        TZBKiroku2NewEnv& settings = *env.ZBKiroku2NewEnv;
        settings.CKKomokuID_Taion->SetNumber(11);
        settings.CKKomokuDispName_Taion->SetText(QStringLiteral("体温"));
        settings.CKKomokuID_Myakuhaku->SetNumber(12);
        settings.CKKomokuDispName_Myakuhaku->SetText(QStringLiteral("脈拍"));
        // These two go into the list of further items and not into named fields; in the derived
        // conditions they follow the named items.
        for (const auto& [id, name] : {std::pair{21, "食事量"}, std::pair{22, "排泄"}}) {
            auto& other = *zx::zx_cast<TZBKiroku2NewCKKomoku>(settings.CKKomokuOtherList->ZXAdd());
            other.CKKomokuID->SetNumber(id);
            other.DispKomokuName->SetText(QString::fromUtf8(name));
        }
    }

    HostCoreServices services;
    // Declared after services, so it is destroyed first and the services outlive their
    // installation. The optional delays installing them until SetUp knows that the engine is not
    // skipped.
    std::optional<zx::ScopedCoreServices> installed;
};

TEST_P(CareDataEnvTest, EntriesAndConditionsAreStoredAndReadBackAsTheyStand)
{
    TZBRiyosyaDataEnv env;
    keyed(env);
    // In style 1 nothing is derived: the patient-state entry added below comes back with an empty
    // condition list although the record-II settings are filled.
    env.YosikiKbn->SetNumber(1);
    TZBRiyosyaDataSakusei& care = addEntry(env, rdkCareRecord);
    // No condition ID is set here; ZXAdd has already numbered the condition 1 as the first of its
    // list, and that number is expected after the reload.
    auto& condition = *zx::zx_cast<TZBRiyosyaDataSakuseiCK>(care.RiyosyaDataSakuseiCKList->ZXAdd());
    condition.CareKirokuKomokuID->SetNumber(40);
    condition.KirokuValueSyutokuJyoken->SetNumber(2);
    condition.StateIDS->SetText(QStringLiteral("3,5"));
    condition.SyutokuHani->SetNumber(1);
    // The angle brackets and the ampersand are markup in XML, so this text survives only if it is
    // escaped on saving and restored on loading.
    care.BikoDispName->SetText(QStringLiteral("特記 <備考> & 申送り"));
    addEntry(env, rdkPatientState, "1");
    recordTwo(env);
    ASSERT_TRUE(save(env));

    TZBRiyosyaDataEnv loaded;
    keyed(loaded);
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_EQ(entries(loaded), QStringLiteral("20:,70:1")) << "style 1 loads the entries exactly as stored";
    // This lookup goes by the kind alone, while FindRiyosyaDataSakusei further down needs kind and
    // layout to match. That matters for patient states, which may stand in the list once per
    // layout.
    const TZBRiyosyaDataSakusei* careEntry = loaded.FindRiyosyaDataSakuseiBySyubetu(rdkCareRecord);
    ASSERT_NE(careEntry, nullptr);
    EXPECT_EQ(careEntry->KankyoSyubetuName(), QStringLiteral("ケア記録"));
    EXPECT_EQ(careEntry->BikoDispName->Text(), QStringLiteral("特記 <備考> & 申送り"));
    ASSERT_EQ(careEntry->RiyosyaDataSakuseiCKList->Count(), 1);
    const auto& c = *careEntry->Condition(*careEntry->RiyosyaDataSakuseiCKList, 0);
    EXPECT_EQ(c.CareKirokuJyokenID->Number(), 1) << "numbered on creation";
    EXPECT_EQ(c.CareKirokuKomokuID->Number(), 40);
    EXPECT_EQ(c.StateIDS->Text(), QStringLiteral("3,5"));
    EXPECT_EQ(loaded.FindRiyosyaDataSakusei(rdkPatientState, QStringLiteral("1"))->KanjyaJyotaiList->Count(), 0);
    EXPECT_EQ(loaded.ZBKiroku2NewEnv->CKKomokuOtherList->Count(), 2);
    // An item never set has to come back as null, since a 0 would read as a set item ID.
    EXPECT_TRUE(loaded.ZBKiroku2NewEnv->CKKomokuID_Kokyu->IsNull());
    EXPECT_EQ(loaded.FindRiyosyaDataSakusei(rdkPatientState, QStringLiteral("2")), nullptr);
    EXPECT_EQ(loaded.FindRiyosyaDataSakusei(rdkPatientState, QStringLiteral("1 ")), nullptr) << "layouts compared exactly";
}

TEST_P(CareDataEnvTest, StyleTwoDerivesThePatientStateConditionsOnEveryLoadAndNeverStoresThem)
{
    TZBRiyosyaDataEnv env;
    keyed(env);
    env.YosikiKbn->SetNumber(2);
    // Only the care-record entry is added; the two patient-state entries expected after the load
    // come from the load itself.
    addEntry(env, rdkCareRecord);
    recordTwo(env);
    ASSERT_TRUE(save(env));

    // The second round loads what the first one saved, a document that already holds both
    // patient-state entries. The same expected strings therefore show that a load neither adds the
    // entries twice nor piles up their conditions.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        TZBRiyosyaDataEnv loaded;
        keyed(loaded);
        ASSERT_TRUE(loaded.LoadFromDB());
        EXPECT_EQ(entries(loaded), QStringLiteral("20:,70:1,70:2")) << "both appended at the end, layout 1 first";
        // A derived condition takes the item's ID as its own condition ID, hence 11/11. The named
        // items come first, then the further ones; both layouts get the same list.
        const QString expected = QStringLiteral("11/11/体温,12/12/脈拍,21/21/食事量,22/22/排泄");
        EXPECT_EQ(conditions(*loaded.FindRiyosyaDataSakusei(rdkPatientState, QStringLiteral("1"))->KanjyaJyotaiList), expected);
        EXPECT_EQ(conditions(*loaded.FindRiyosyaDataSakusei(rdkPatientState, QStringLiteral("2"))->KanjyaJyotaiList), expected);
        // Saved again: the derived conditions are emptied and only the entries stored.
        ASSERT_TRUE(save(loaded));
        // Saving empties the lists on the object in hand too, so after a save the derived
        // conditions are there again only after another load.
        EXPECT_EQ(loaded.FindRiyosyaDataSakusei(rdkPatientState, QStringLiteral("1"))->KanjyaJyotaiList->Count(), 0);
        EXPECT_EQ(loaded.FindRiyosyaDataSakusei(rdkPatientState, QStringLiteral("2"))->KanjyaJyotaiList->Count(), 0);
    }
    TZBRiyosyaDataEnv stored;
    keyed(stored);
    // With this set the test looks at the stored text through XMLData instead of the lists, where
    // a normal load would have derived the conditions again.
    stored.CNoApplyXML()->SetValue(true);
    ASSERT_TRUE(stored.LoadFromDB());
    // Finding the list's name first proves that a real document was read; the check for the
    // missing condition ID would also pass on an empty text. It relies on the care-record entry
    // having no conditions of its own.
    EXPECT_TRUE(stored.XMLData()->Text().contains(QStringLiteral("KanjyaJyotaiList")));
    EXPECT_FALSE(stored.XMLData()->Text().contains(QStringLiteral("CareKirokuJyokenID")))
        << "no condition at all in the stored document";
}

TEST_P(CareDataEnvTest, KindNamesAndListLookups)
{
    const struct {
        int kind;
        // 44 still has a name and 45, right after it, has none, which marks the upper end of that
        // run. An unknown kind gives an empty name and no failure.
        const char* name;
    } kinds[] = {{10, "ADL"}, {30, "ケース記録"}, {44, "入力項目5"}, {50, "達成記録"}, {80, "実施した看護・リハビリ内容"}, {45, ""}, {0, ""}};
    for (const auto& k : kinds) {
        // The entry belongs to no environment or list: the name follows from the kind number
        // alone.
        TZBRiyosyaDataSakusei entry;
        entry.KankyoSyubetuID->SetNumber(k.kind);
        EXPECT_EQ(entry.KankyoSyubetuName(), QString::fromUtf8(k.name)) << k.kind;
    }
    TZBRiyosyaDataEnv env;
    TZBRiyosyaDataSakusei& entry = addEntry(env, rdkCareRecord);
    auto* numbered = zx::zx_cast<TZBRiyosyaDataSakuseiCK>(entry.RiyosyaDataSakuseiCKList->ZXAdd());
    auto* unnumbered = zx::zx_cast<TZBRiyosyaDataSakuseiCK>(entry.RiyosyaDataSakuseiCKList->ZXAdd());
    // ZXAdd had numbered this one 2. Once cleared it reads as 0, so a search for 0 finds it, and
    // the search must leave the null as it is.
    unnumbered->CareKirokuJyokenID->Clear();
    EXPECT_EQ(TZBRiyosyaDataEnv::FindListItem(*entry.RiyosyaDataSakuseiCKList, 1), numbered);
    EXPECT_EQ(TZBRiyosyaDataEnv::FindListItem(*entry.RiyosyaDataSakuseiCKList, 0), unnumbered) << "a null ID holds 0";
    EXPECT_TRUE(unnumbered->CareKirokuJyokenID->IsNull()) << "not numbered by the search";
    EXPECT_EQ(TZBRiyosyaDataEnv::FindListItem(*entry.RiyosyaDataSakuseiCKList, 3), nullptr);
    // The same search works on the list of entries. It goes by the entry's own ID, here 1, and not
    // by its kind, which is 20.
    EXPECT_EQ(TZBRiyosyaDataEnv::FindListItem(*env.RiyosyaDataSakuseiList, 1), &entry);
}

// ---------------------------------------------------------------- the ADL environment

QString kinds(const TZXSyubetuEnv& env)
{
    // Writes a kind as ID:name in list order, for example "20:ADL"; an empty list gives an empty
    // string.
    QStringList listed;
    for (int index = 0; index < env.SyubetuList()->Count(); ++index) {
        const auto& kind = *zx::zx_cast<TZXSyubetu>(env.SyubetuList()->Items(index));
        listed << QStringLiteral("%1:%2").arg(kind.SyubetuID()->Text(), kind.SyubetuName()->Text());
    }
    return listed.join(QLatin1Char(','));
}

TEST_P(CareDataEnvTest, AnAdlEnvironmentWithoutKindsOffersTheKindAdl)
{
    TZBADLEnv env;
    keyed(env);
    // A missing row is no failure: the load succeeds and the default kind is put in. A table that
    // cannot be read is the failing case, tested further down.
    ASSERT_TRUE(env.LoadFromDB()) << "nothing stored yet";
    EXPECT_EQ(kinds(env), QStringLiteral("20:ADL"));
    ASSERT_TRUE(env.LoadFromDB());
    EXPECT_EQ(kinds(env), QStringLiteral("20:ADL")) << "a second load starts afresh";

    // Stored without kinds (items only): the kind is offered again on every load.
    auto& item = *zx::zx_cast<TZXSyubetuHanyoKomoku>(env.SyubetuHanyoKomokuList()->ZXAdd());
    item.SyubetuID()->SetNumber(TZBADLEnv::kDefaultSyubetuID);
    item.KomokuName()->SetText(QStringLiteral("食事"));
    // The load above has put the default kind into the list. Without clearing it the kind would be
    // stored along with the item, and the reload could not show that it is offered anew.
    env.SyubetuList()->Clear();
    ASSERT_TRUE(save(env));
    TZBADLEnv loaded;
    keyed(loaded);
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_EQ(kinds(loaded), QStringLiteral("20:ADL"));
    ASSERT_EQ(loaded.SyubetuHanyoKomokuList()->Count(), 1);
    // The item is found by its kind, 20, and its own ID, 1, which ZXAdd gave it.
    EXPECT_EQ(loaded.FindSyubetuHanyoKomoku(20, 1)->KomokuName()->Text(), QStringLiteral("食事"));
}

TEST_P(CareDataEnvTest, StoredAdlKindsAreKeptAsTheyStand)
{
    TZBADLEnv env;
    keyed(env);
    // Neither ID is the default 20, so the expected string would show a default kind added beside
    // the stored ones.
    for (const auto& [id, name] : {std::pair{10, "移動"}, std::pair{30, "排泄"}}) {
        auto& kind = *zx::zx_cast<TZXSyubetu>(env.SyubetuList()->ZXAdd());
        kind.SyubetuID()->SetNumber(id);
        kind.SyubetuName()->SetText(QString::fromUtf8(name));
    }
    ASSERT_TRUE(save(env));
    TZBADLEnv loaded;
    keyed(loaded);
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_EQ(kinds(loaded), QStringLiteral("10:移動,30:排泄"));
}

TEST_P(CareDataEnvTest, AnAdlEnvironmentThatCannotBeReadGetsNoKind)
{
    // With the table gone the load's query fails, unlike the case of a table that merely has no
    // row for the key.
    host.run(QStringLiteral("drop table GROUPWARE.UG運用業務XML"));
    TZBADLEnv env;
    keyed(env);
    EXPECT_FALSE(env.LoadFromDB());
    // The default kind follows a successful load only, so a failed one cannot pass for an
    // environment that has no kinds stored.
    EXPECT_EQ(env.SyubetuList()->Count(), 0);
}

// ---------------------------------------------------------------- care-record categories

TEST_P(CareDataEnvTest, CategoriesAreNumberedOnCreationAndTravelAsADocument)
{
    TZBCareKirokuBunruiView view;
    // Added in this order the categories get the IDs 1, 2 and 3, at the indexes 0, 1 and 2.
    // Bunrui() takes the index, FindBunrui() the ID.
    for (const char* name : {"バイタル", "食事", "排泄"})
        view.AddBunrui()->CareKirokuBunruiName()->SetText(QString::fromUtf8(name));
    EXPECT_EQ(view.Bunrui(2)->CareKirokuBunruiID()->Number(), 3) << "the next ID among its siblings";
    EXPECT_EQ(view.Bunrui(1)->AutoSetCode(), QStringLiteral("2"));
    EXPECT_EQ(view.Bunrui(1)->AutoSetName(), QStringLiteral("食事"));

    view.Bunrui(1)->CareKirokuBunruiID()->Clear();
    EXPECT_EQ(view.FindBunrui(0), view.Bunrui(1)) << "an ID still null holds 0";
    EXPECT_TRUE(view.Bunrui(1)->CareKirokuBunruiID()->IsNull()) << "not numbered by the search";
    EXPECT_EQ(view.FindBunrui(3), view.Bunrui(2));
    // The ID 2 belonged to the category cleared above, so nothing carries it any more.
    EXPECT_EQ(view.FindBunrui(2), nullptr);

    // An ID outside the sequence shows that the copy keeps the stored ID; numbering by position
    // would give 2 again.
    view.Bunrui(1)->CareKirokuBunruiID()->SetNumber(7);
    const QString document = view.SaveToXMLText();
    EXPECT_TRUE(document.contains(QStringLiteral("CareKirokuBunruiList"))) << document.toStdString();
    TZBCareKirokuBunruiView copy;
    // The copy has no key and touches no database: the text alone carries the categories.
    copy.LoadFromXMLText(document);
    ASSERT_EQ(copy.CareKirokuBunruiList()->Count(), 3);
    EXPECT_EQ(copy.Bunrui(1)->CareKirokuBunruiID()->Number(), 7);
    EXPECT_EQ(copy.Bunrui(2)->CareKirokuBunruiName()->Text(), QStringLiteral("排泄"));
}

INSTANTIATE_TEST_SUITE_P(Engines, CareDataEnvTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
