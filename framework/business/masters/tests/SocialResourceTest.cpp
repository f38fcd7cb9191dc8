// Social resources: registration codes and kind codes, a resource registered with its
// service kinds and calculation set, listed with the list view's filters, and priced
// for a sample month through the calculation library.

#include "framework/business/masters/CarecalcServiceM.h"
#include "framework/business/masters/ZBSyakaiSigen.h"
#include "framework/business/masters/tests/MastersFixture.h"

#include "calc/MasterLoaders.h"
#include "calc/SummaryArithmetic.h"
#include "framework/business/MasterInfo.h"
#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace masterstest;

// Stores, reloads, numbers, lists, deletes and prices social resources on each engine supplied. As
// a rule fill builds a resource in memory, save writes it in a transaction and gives it its code,
// and a second object with only that code loads it, so that the values checked come from the
// tables. Rows the classes would not write themselves are added by SQL between save and load. A
// save replaces the resource's rows in ten tables with what the object holds, so a row that a load
// leaves out is gone after the next save; several tests exist to watch this.
class SocialResourceTest : public zxtest::OnEngines<MastersHost> {
protected:
    void SetUp() override
    {
        MastersHost::SetUp();
        if (IsSkipped())
            return;
        // The calculation item the resource's set refers to, in force from 2021.
        host.run(QStringLiteral("insert into BASIC.算定項目マスタ (算定項目ＣＤ, 適用開始日, 算定項目名, 算定種別, 食事区分) "
                                "values (40, to_date('2021/04/01', 'yyyy/mm/dd'), '特定事業所加算', 3, '1')"));
    }

    // A registered home-visit resource with two service kinds and its calculation set.
    static void fill(TZBSyakaiSigenA& resource)
    {
        // The resource code is left unset, which makes the first save register the resource under
        // a new number.
        resource.SyakaiSigenName->SetText(QStringLiteral("市独自訪問サービス"));
        resource.SyakaiSigenShortName1->SetText(QStringLiteral("独自訪問"));
        resource.ServiceSyuruiCD->SetText(QStringLiteral("A1"));
        resource.ServiceSyuruiCD_OLD->SetNumber(71);
        resource.ServiceKubunCD->SetText(QStringLiteral("12"));
        resource.TaniKubun->SetText(QStringLiteral("1"));
        resource.JigyosyaKubun->SetText(QStringLiteral("2"));
        resource.HokensyaNum->SetText(QStringLiteral("131001"));
        resource.HokensyaName->SetText(QStringLiteral("千代田区"));
        resource.TikiMicyakuKbn->SetValue(true);
        resource.Color->SetColor(0x00FF8800);
        resource.Yusendo->SetNumber(3);
        for (const char* name : {"身体介護", "生活援助"}) {
            // The kinds get no code either; the save numbers them.
            auto* kind = zx::zx_cast<TZBSyakaiSigenSyurui>(resource.SyakaiSigenSyuruiList->ZXAdd());
            kind->Meisho->SetText(QString::fromUtf8(name));
            kind->TekiyoKaisidate->SetDate(ymd(2024, 4, 1));
            // Four digits for hours and minutes, stored as 1 × 60 + 30 = 90 minutes and turned
            // back into 0130 on loading.
            kind->TeikyoJikan->SetTime(QStringLiteral("0130"));
            kind->SisetuKbnList->SetStrings({QStringLiteral("1"), QStringLiteral("3")});
        }
        auto* item = zx::zx_cast<TZBSanteiKomokuA>(resource.SanteiKomokuList->ZXAdd());
        // Must be the item SetUp stores, since name and kind (3) are not entered here but read
        // from that master on loading.
        item->SanteiKomokuCD->SetNumber(40);
        item->TekiyoKikan->FrDate()->SetDate(ymd(2024, 4, 1));
        item->SanteiKbn->SetNumber(2);
        item->HiwariHandan->SetValue(true);
        item->SikakuIDS->SetStrings({QStringLiteral("3"), QStringLiteral("7")});
        // The area unit prices: 10.72 yen a unit until March 2024, 10.90 from April.
        const struct {
            TDateTime from, to;
            // Stands over TankaBunbo, so 1072 over 1000 is a factor of 1.072; the pricing test
            // expects a unit price of 1072 hundredths of a yen from it.
            int numerator;
        } prices[] = {{ymd(2021, 4, 1), ymd(2024, 3, 31), 1072}, {ymd(2024, 4, 1), 0, 1090}};
        // Entered oldest first, while a load returns the newest first, so the reload also shows
        // the sorting.
        for (const auto& p : prices) {
            auto* price = zx::zx_cast<TZBTikiTankaA>(resource.TikiTankaList->ZXAdd());
            // This pair, 10 and 3, is what the organisation in the pricing test must carry for
            // these prices to apply to it.
            price->TaiseiSetubiKbnCD->SetNumber(10);
            price->TaiseiSetubiCD->SetNumber(3);
            price->TekiyoKikan->FrDate()->SetDate(p.from);
            // An end of 0 is left unset, which keeps the period open.
            if (p.to != 0)
                price->TekiyoKikan->ToDate()->SetDate(p.to);
            price->TankaBunsi->SetNumber(p.numerator);
            price->TankaBunbo->SetNumber(1000);
        }
        auto* charge = zx::zx_cast<TZBRyokinSyubetuA>(resource.RyokinSyubetuList->ZXAdd());
        charge->Syubetu->SetText(QStringLiteral("0101"));
        charge->TekiyoKikan->FrDate()->SetDate(ymd(2024, 4, 1));
        charge->Name->SetText(QStringLiteral("交通費"));
    }

    // Takes the base class, but the calculation set of a TZBSyakaiSigenA is saved too, because
    // SaveToDB runs for the object's own type.
    bool save(TZBSyakaiSigen& resource) { return inTransaction([&] { return resource.SaveToDB(); }); }

    // Joins the listed codes in list order, so one comparison covers both selection and sorting.
    // The load is checked with EXPECT because ASSERT needs a function returning void. A view can
    // be passed in again after its criteria change: the new load replaces the old rows.
    QString listed(TZBSyakaiSigenListView& view)
    {
        EXPECT_TRUE(view.LoadFromDB());
        QStringList codes;
        for (int index = 0; index < view.SyakaiSigenList->Count(); ++index)
            codes << QString::number(view.SyakaiSigen(index)->SyakaiSigenCD->Number());
        return codes.join(QLatin1Char(','));
    }
};

TEST_P(SocialResourceTest, ARegisteredResourceWithItsKindsAndSetComesBackWhole)
{
    TZBSyakaiSigenA resource;
    fill(resource);
    const int failures = db::testing::expectAtomic(host.database(), [&] { return save(resource); });
    // The sum is 10 deletions, 7 inserted rows (1 resource, 2 kinds, 1 item, 2 prices, 1 charge),
    // 2 statements for the claim and 2 × 10 reads, 39 in all. A further table in the set changes
    // at least the deletions and the reads.
    EXPECT_EQ(failures, 39) << "ten deletions, the resource, two kinds, item, two prices and charge; the guard's "
                               "claim of the new key and its reads of the ten tables before and at the commit; the "
                               "numbering ran before them until it had given the code";
    EXPECT_EQ(resource.SyakaiSigenCD->Number(), 5001) << "the first registered resource";
    // Kinds that carry no resource code of their own are numbered from 980.
    EXPECT_EQ(resource.Syurui(0)->SyakaiSigenSyuruiCD->Number(), 980);
    EXPECT_EQ(resource.Syurui(1)->SyakaiSigenSyuruiCD->Number(), 981);

    // A fresh object with nothing but the code, so no value can be left over from fill.
    TZBSyakaiSigenA loaded;
    loaded.SyakaiSigenCD->SetNumber(5001);
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_EQ(loaded.SyakaiSigenName->Text(), QStringLiteral("市独自訪問サービス"));
    // Number and name are joined without a separator.
    EXPECT_EQ(loaded.GetHokensyaFullName(), QStringLiteral("131001千代田区"));
    EXPECT_TRUE(loaded.TikiMicyakuKbn->Value());
    // fill leaves this flag alone, and it reads back as false.
    EXPECT_FALSE(loaded.GaibuItaku->Value());
    EXPECT_EQ(loaded.Color->Color(), 0x00FF8800);
    EXPECT_EQ(loaded.Yusendo->Number(), 3);
    EXPECT_EQ(loaded.ServiceKubunCD->Text(), QStringLiteral("12"));
    ASSERT_EQ(loaded.SyakaiSigenSyuruiList->Count(), 2);
    EXPECT_EQ(loaded.Syurui(1)->Meisho->Text(), QStringLiteral("生活援助"));
    EXPECT_EQ(loaded.Syurui(1)->TeikyoJikan->Time(), QStringLiteral("0130"));
    EXPECT_EQ(host.scalar(QStringLiteral("select 提供時間 from BASIC.社会資源種類マスタ where 社会資源種類ＣＤ = 981")),
              QStringLiteral("90"))
        << "kept as minutes";
    EXPECT_EQ(loaded.Syurui(1)->SisetuKbnList->CommaText(), QStringLiteral("1,3"));
    ASSERT_EQ(loaded.SanteiKomokuList->Count(), 1);
    const TZBSanteiKomokuA& item = *loaded.SanteiKomoku(0);
    EXPECT_EQ(item.V_SanteiKomokuName->Text(), QStringLiteral("特定事業所加算"));
    EXPECT_EQ(item.SanteiSyubetu->Number(), 3) << "read from the item master";
    EXPECT_TRUE(item.HiwariHandan->Value());
    EXPECT_EQ(item.SikakuIDS->CommaText(), QStringLiteral("3,7"));
    // fill left these three codes empty. After a load they are -1 and no longer null, which is why
    // the Find calls in the later tests pass -1 for them.
    EXPECT_EQ(item.SyakaiSigenSyuruiCD->Number(), -1) << "an empty code is stored and read as any";
    EXPECT_EQ(item.SisetuKbnCD->Number(), -1);
    EXPECT_EQ(item.JininHaitiKbnCD->Number(), -1);
    ASSERT_EQ(loaded.TikiTankaList->Count(), 2);
    EXPECT_EQ(loaded.TikiTanka(0)->TankaBunsi->Number(), 1090) << "the newest price first";
    ASSERT_EQ(loaded.RyokinSyubetuList->Count(), 1);
    EXPECT_EQ(loaded.RyokinSyubetu(0)->Name->Text(), QStringLiteral("交通費"));

    // Saved again unchanged, the resource keeps its code and kinds.
    ASSERT_TRUE(save(loaded));
    // The second save deletes and inserts again. Had it drawn new codes, there would be two
    // resources or four kinds here.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.社会資源マスタ")), QStringLiteral("1"));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.社会資源種類マスタ")), QStringLiteral("2"));

    ASSERT_TRUE(inTransaction([&] { return loaded.DeleteDB(); }));
    // The five tables that fill puts rows into; the other five of the set are checked at the end
    // of the next test.
    for (const char* table : {"社会資源マスタ", "社会資源種類マスタ", "社会資源算定項目Ｍ", "社会資源別単価マスタ", "M社会資源料金種別"})
        EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.%1").arg(QString::fromUtf8(table))),
                  QStringLiteral("0"))
            << table;
}

// The facility kinds with their staffing kinds, the staffing categories with their network
// items and the qualification limits of the calculation items: each attached to its parent
// by codes and start date, rows of no parent left out.
TEST_P(SocialResourceTest, TheCalculationSetKeepsItsNestedLists)
{
    TZBSyakaiSigenA resource;
    fill(resource);
    for (const char* name : {"併設型", "単独型"}) {
        auto* facility = zx::zx_cast<TZBSisetuKbnA>(resource.SisetuKbnList->ZXAdd());
        facility->Name->SetText(QString::fromUtf8(name));
        facility->TekiyoKikan->FrDate()->SetDate(ymd(2024, 4, 1));
    }
    // The code is given by ZXAdd and not by the save, so it can be used before anything is stored.
    ASSERT_EQ(resource.SisetuKbn(1)->SisetuKbnCD->Number(), 2) << "coded on creation from the list";
    // Only the second facility gets a staffing kind, so a load that attached it to the wrong
    // parent, or to both, would show.
    auto* staffing = zx::zx_cast<TZBJininHaitiKbnA>(resource.SisetuKbn(1)->JininHaitiKbnList->ZXAdd());
    staffing->Name->SetText(QStringLiteral("Ⅰ型"));
    staffing->TekiyoKikan->FrDate()->SetDate(ymd(2024, 4, 1));
    // No facility is named for the category; it is stored with -1 and found under that code.
    auto* category = zx::zx_cast<TZBTaiseiSetubiKbnA>(resource.TaiseiSetubiKbnList->ZXAdd());
    category->TaiseiSetubiKbnCD->SetNumber(20);
    category->TekiyoKikan->FrDate()->SetDate(ymd(2024, 4, 1));
    for (const char* value : {"あり", "なし"}) {
        // Neither number nor order is entered; both follow from the place in the list when the
        // resource is saved.
        auto* item = zx::zx_cast<TZBSyakaiSigenWamNetJyohoA>(category->WamNetJyohoList->ZXAdd());
        item->WamNetKoumokuName->SetText(QStringLiteral("体制"));
        item->WamNetKoumokuValue->SetText(QString::fromUtf8(value));
    }
    auto* limit = zx::zx_cast<TZBSikakuSeigen>(resource.SanteiKomoku(0)->SikakuSeigenList->ZXAdd());
    limit->SikakuIDS->SetStrings({QStringLiteral("5"), QStringLiteral("9")});
    limit->SeigenKbn->SetNumber(1);
    ASSERT_TRUE(save(resource));
    const int code = resource.SyakaiSigenCD->Number();
    // Rows of no parent: a staffing kind of facility 9, a network item a day off the
    // category's start and a limit of another item.
    host.run(QStringLiteral("insert into BASIC.人員配置区分マスタ (社会資源ＣＤ, 施設等区分ＣＤ, 人員配置区分ＣＤ, 名称, 適用開始日) "
                            "values (%1, 9, 1, '孤立', to_date('2024/04/01', 'yyyy/mm/dd'))").arg(code));
    host.run(QStringLiteral("insert into BASIC.社会資源WAMNET情報 (社会資源ＣＤ, 施設等区分ＣＤ, 体制設備区分ＣＤ, 適用開始日, SEQ, "
                            "WAMNET項目名, 順序) values (%1, -1, 20, to_date('2024/04/02', 'yyyy/mm/dd'), 9, '孤立', 0)").arg(code));
    host.run(QStringLiteral("insert into BASIC.社資算定Ｍ資格制限 (社会資源ＣＤ, 社会資源種類ＣＤ, 施設等区分ＣＤ, 人員配置区分ＣＤ, 算定項目ＣＤ, "
                            "適用開始日, SEQNO, 資格IDS) values (%1, -1, -1, -1, 41, to_date('2024/04/01', 'yyyy/mm/dd'), 1, '1')").arg(code));
    // The category's name is not part of the resource's own row but comes from this master.
    host.run(QStringLiteral("insert into BASIC.体制設備マスタ (体制設備区分ＣＤ, 体制設備ＣＤ, 適用開始日, 区分名称, 種別) "
                            "values (20, 1, to_date('2000/04/01', 'yyyy/mm/dd'), '夜間体制', '1')"));

    TZBSyakaiSigenA loaded;
    loaded.SyakaiSigenCD->SetNumber(code);
    // Asks for the staffing categories in display order, the reading that takes their names from
    // the equipment master.
    loaded.CTaiseiSetubiHyojijun->SetText(QStringLiteral("2"));
    ASSERT_TRUE(loaded.LoadFromDB());
    ASSERT_EQ(loaded.SisetuKbnList->Count(), 2);
    EXPECT_EQ(loaded.SisetuKbn(0)->JininHaitiKbnList->Count(), 0);
    ASSERT_EQ(loaded.SisetuKbn(1)->JininHaitiKbnList->Count(), 1);
    EXPECT_EQ(loaded.SisetuKbn(1)->JininHaitiKbn(0)->Name->Text(), QStringLiteral("Ⅰ型"));
    ASSERT_EQ(loaded.TaiseiSetubiKbnList->Count(), 1);
    EXPECT_EQ(loaded.TaiseiSetubiKbn(0)->KbnName->Text(), QStringLiteral("夜間体制")) << "named in display order";
    EXPECT_EQ(loaded.TaiseiSetubiKbn(0)->SisetuKbnCD->Number(), -1) << "stored as any";
    EXPECT_EQ(loaded.FindTaiseiSetubiKbn(-1, 20, ymd(2024, 4, 1)), loaded.TaiseiSetubiKbn(0));
    // The date has to equal the category's start. A later day inside its open period finds
    // nothing, unlike the search by day for a fee item.
    EXPECT_EQ(loaded.FindTaiseiSetubiKbn(-1, 20, ymd(2024, 4, 2)), nullptr);
    ASSERT_EQ(loaded.TaiseiSetubiKbn(0)->WamNetJyohoList->Count(), 2) << "the item a day off is not attached";
    ASSERT_EQ(loaded.SanteiKomoku(0)->SikakuSeigenList->Count(), 1);
    // The list hands out its general item type, so the cast is needed to reach the limit's fields.
    const auto* loadedLimit = zx::zx_cast<TZBSikakuSeigen>(loaded.SanteiKomoku(0)->SikakuSeigenList->Items(0));
    EXPECT_EQ(loadedLimit->SikakuIDS->CommaText(), QStringLiteral("5,9"));
    EXPECT_EQ(loadedLimit->SEQNO->Number(), 1);
    EXPECT_EQ(loaded.FindSanteiKomoku(-1, -1, ymd(2024, 4, 1), 40, -1), loaded.SanteiKomoku(0));
    // The stray limit for item 41 does not bring an item 41 into the set.
    EXPECT_EQ(loaded.FindSanteiKomoku(-1, -1, ymd(2024, 4, 1), 41, -1), nullptr);

    // Saved again, the network items are numbered 1, 2 in their order.
    ASSERT_TRUE(save(loaded));
    // One text for three checks: numbers from 1 to 2 and a highest order of 2. The stray row with
    // number 9 was not attached on loading, so the save, which writes only what the object holds,
    // has dropped it.
    EXPECT_EQ(host.scalar(QStringLiteral("select min(SEQ) || '-' || max(SEQ) || '/' || max(順序) from BASIC.社会資源WAMNET情報")),
              QStringLiteral("1-2/2"));
    EXPECT_EQ(host.scalar(QStringLiteral("select WAMNET項目値 from BASIC.社会資源WAMNET情報 where 順序 = 2")), QStringLiteral("なし"));
    ASSERT_TRUE(inTransaction([&] { return loaded.DeleteDB(); }));
    for (const char* table : {"施設等区分マスタ", "人員配置区分マスタ", "社会資源体制設備Ｍ", "社資算定Ｍ資格制限", "社会資源WAMNET情報"})
        EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.%1").arg(QString::fromUtf8(table))),
                  QStringLiteral("0"))
            << table;
}

// The fee calculation reads a resource item's equipment condition, its own calculation
// class and method, kind and meal class, which the fee revisions write and no screen of
// the set edits; an item row whose period no version of the item holds is read too. A
// load and a save of the resource keep both.
TEST_P(SocialResourceTest, TheCalculationSetKeepsItsItemsColumnsAndRowsThatNoItemVersionHolds)
{
    TZBSyakaiSigenA resource;
    fill(resource);
    ASSERT_TRUE(save(resource));
    const int code = resource.SyakaiSigenCD->Number();
    // Each column gets a value of its own, so that a swap would show in the joined text below. The
    // kind is 5 here but 3 in the item master, which keeps the two sources apart.
    host.run(QStringLiteral("update BASIC.社会資源算定項目Ｍ set 体制設備区分ＣＤ = 21, 体制設備ＣＤ = 2, 社会資源算定区分 = 3, "
                            "社会資源算定方法 = 4, 算定種別 = 5, 食事区分 = '2' where 社会資源ＣＤ = %1")
                 .arg(code));
    // Item 41 has two versions, and the resource's row of it from 2018 spans both; item 42
    // is in no version of the item master.
    for (const char* sql :
         {"insert into BASIC.算定項目マスタ (算定項目ＣＤ, 適用開始日, 適用終了日, 算定項目名) values "
          "(41, to_date('2015/04/01', 'yyyy/mm/dd'), to_date('2021/03/31', 'yyyy/mm/dd'), '旧加算')",
          "insert into BASIC.算定項目マスタ (算定項目ＣＤ, 適用開始日, 算定項目名) values "
          "(41, to_date('2021/04/01', 'yyyy/mm/dd'), '新加算')"})
        host.run(QString::fromUtf8(sql));
    // Both rows start in 2018, a date at which no version of either item begins.
    for (const int item : {41, 42})
        host.run(QStringLiteral("insert into BASIC.社会資源算定項目Ｍ (社会資源ＣＤ, 社会資源種類ＣＤ, 施設等区分ＣＤ, 人員配置区分ＣＤ, "
                                "算定項目ＣＤ, 適用開始日, 算定区分) values (%1, -1, -1, -1, %2, to_date('2018/04/01', 'yyyy/mm/dd'), 1)")
                     .arg(code)
                     .arg(item));

    TZBSyakaiSigenA loaded;
    loaded.SyakaiSigenCD->SetNumber(code);
    ASSERT_TRUE(loaded.LoadFromDB());
    // Items 40, 41 and 42 once each. Pairing 41 with both of its versions would give 4 rows, and
    // requiring a master row for 42 would leave 2.
    EXPECT_EQ(loaded.SanteiKomokuList->Count(), 3);
    const TZBSanteiKomokuA* item40 = loaded.FindSanteiKomoku(-1, -1, ymd(2024, 4, 1), 40, -1);
    ASSERT_NE(item40, nullptr);
    // The field shows the master's 3 while the resource's row holds 5. The save therefore must not
    // write the shown value back; the query below expects the 5 unchanged.
    EXPECT_EQ(item40->SanteiSyubetu->Number(), 3) << "the item master's kind";
    EXPECT_EQ(item40->V_SanteiKomokuName->Text(), QStringLiteral("特定事業所加算"));
    loaded.SyakaiSigenName->SetText(QStringLiteral("市独自訪問サービス（改）"));
    ASSERT_TRUE(save(loaded));
    EXPECT_EQ(host.scalar(QStringLiteral("select 体制設備区分ＣＤ || ',' || 体制設備ＣＤ || ',' || 社会資源算定区分 || ',' || "
                                         "社会資源算定方法 || ',' || 算定種別 || ',' || 食事区分 from BASIC.社会資源算定項目Ｍ "
                                         "where 算定項目ＣＤ = 40")),
              QStringLiteral("21,2,3,4,5,2"));
    // Code and start date are compared together, so a row moved to the start of a master version
    // would be noticed as well as a lost or doubled one.
    EXPECT_EQ(host.scalar(QStringLiteral("select listagg(算定項目ＣＤ || ':' || to_char(適用開始日, 'yyyymmdd'), ',') within group "
                                         "(order by 算定項目ＣＤ) from BASIC.社会資源算定項目Ｍ")),
              QStringLiteral("40:20240401,41:20180401,42:20180401"))
        << "no row is lost by the save";
}

// A list of the calculation set that cannot be read fails the load, so that no caller
// saves the part that was read over the stored set.
TEST_P(SocialResourceTest, ACalculationSetListThatCannotBeReadFailsTheLoad)
{
    TZBSyakaiSigenA resource;
    fill(resource);
    ASSERT_TRUE(save(resource));
    const int code = resource.SyakaiSigenCD->Number();
    // Declared outside the loop because its last value is checked afterwards.
    int statement = 1;
    // Each round fails one statement further on, until the number lies beyond the last statement
    // of the load and the fault no longer fires.
    for (;; ++statement) {
        SCOPED_TRACE(statement);
        // A new object for each round, so nothing read in an earlier one can hide a failed read.
        TZBSyakaiSigenA loaded;
        loaded.SyakaiSigenCD->SetNumber(code);
        // Lives until the end of the round, so it covers this one load and the next round starts
        // with an injector of its own.
        db::testing::FaultInjector fault(host.database(), statement);
        const bool ok = loaded.LoadFromDB();
        if (!fault.fired()) {
            EXPECT_TRUE(ok);
            break;
        }
        EXPECT_FALSE(ok) << "a failed read is no load";
    }
    // On leaving the loop the number is one more than the statements read, so more than 10 means
    // at least ten reads: 1 for the resource, 1 for its kinds and 8 for the lists.
    EXPECT_GT(statement, 10) << "the resource, its kinds and the eight lists are read";
}

// Read in display order, every staffing category of the resource comes once: named by the
// equipment master also when the master's items of it carry two names, and unnamed when
// the master has none of it; a save then writes them all back.
TEST_P(SocialResourceTest, StaffingCategoriesInDisplayOrderAreEachReadOnceAndSavedBack)
{
    TZBSyakaiSigenA resource;
    fill(resource);
    // Category 20 gets two rows with different names in the equipment master below, category 30
    // none.
    for (const int kbn : {20, 30}) {
        auto* category = zx::zx_cast<TZBTaiseiSetubiKbnA>(resource.TaiseiSetubiKbnList->ZXAdd());
        category->TaiseiSetubiKbnCD->SetNumber(kbn);
        category->TekiyoKikan->FrDate()->SetDate(ymd(2024, 4, 1));
    }
    ASSERT_TRUE(save(resource));
    const int code = resource.SyakaiSigenCD->Number();
    for (const char* sql : {"insert into BASIC.体制設備マスタ (体制設備区分ＣＤ, 体制設備ＣＤ, 適用開始日, 区分名称, 種別) "
                            "values (20, 1, to_date('2000/04/01', 'yyyy/mm/dd'), '夜間体制', '1')",
                            "insert into BASIC.体制設備マスタ (体制設備区分ＣＤ, 体制設備ＣＤ, 適用開始日, 区分名称, 種別) "
                            "values (20, 2, to_date('2021/04/01', 'yyyy/mm/dd'), '夜間体制（新）', '1')"})
        host.run(QString::fromUtf8(sql));

    TZBSyakaiSigenA loaded;
    loaded.SyakaiSigenCD->SetNumber(code);
    loaded.CTaiseiSetubiHyojijun->SetText(QStringLiteral("2"));
    ASSERT_TRUE(loaded.LoadFromDB());
    // Two rows for 20 would give 3 if each name made a row, and leaving out the category without a
    // master row would give 1 too few.
    ASSERT_EQ(loaded.TaiseiSetubiKbnList->Count(), 2);
    const TZBTaiseiSetubiKbnA* night = loaded.FindTaiseiSetubiKbn(-1, 20, ymd(2024, 4, 1));
    ASSERT_NE(night, nullptr);
    // Only that there is a name is settled here, not which of the two is taken.
    EXPECT_FALSE(night->KbnName->IsNull());
    ASSERT_NE(loaded.FindTaiseiSetubiKbn(-1, 30, ymd(2024, 4, 1)), nullptr);
    ASSERT_TRUE(save(loaded));
    // The rows are listed, not just counted, so a category that was doubled or lost by the save
    // can be named from the result.
    EXPECT_EQ(host.scalar(QStringLiteral("select listagg(体制設備区分ＣＤ, ',') within group (order by 体制設備区分ＣＤ) "
                                         "from BASIC.社会資源体制設備Ｍ where 社会資源ＣＤ = %1").arg(code)),
              QStringLiteral("20,30"));
}

TEST_P(SocialResourceTest, AResourceIsPricedForASampleMonthThroughTheCalculationLibrary)
{
    TZBSyakaiSigenA resource;
    fill(resource);
    ASSERT_TRUE(save(resource));
    // Its own service code: 249 units until the revision of April 2024, 244 after it.
    for (const auto& [history, from, to, units] :
         {std::tuple{"1", ymd(2021, 4, 1), ymd(2024, 3, 31), 249}, std::tuple{"2", ymd(2024, 4, 1), 0.0, 244}}) {
        TZBKaigoServiceM service;
        // The code the resource was just given, being the first one registered.
        service.SigenCD->SetNumber(5001);
        service.ServiceSyuruiCD->SetText(QStringLiteral("A1"));
        service.ServiceKomokuCD->SetText(QStringLiteral("1111"));
        service.RirekiNum->SetText(QLatin1String(history));
        service.TekiyoKikan->FrDate()->SetDate(from);
        // The open end is written 0.0 in the list above, because both tuples must have the same
        // type for the loop's braced list.
        if (to != 0)
            service.TekiyoKikan->ToDate()->SetDate(to);
        service.Tanni->SetNumber(units);
        ASSERT_TRUE(inTransaction([&] { return service.SaveToDB(); }));
    }
    // Loads the versions of the resource's services in one go; the version for a month is picked
    // later by FindKaigoService.
    TZBKaigoServiceListM services;
    services.CSigenCD->SetNumber(5001);
    ASSERT_TRUE(services.LoadFromDB());

    // An organisation of the resource in area grade 3, eight visits in the month.
    TMasterInfo master;
    // The organisation is built in memory only and never stored; what ties it to the stored
    // resource is SigenCD.
    auto kikan = std::make_unique<TKikan>();
    kikan->KikanCD = 1;
    kikan->SigenCD = 5001;
    auto area = std::make_unique<TTaiseiData>();
    area->KikanCD = 1;
    // Category 10 with code 3 matches the area prices entered by fill; another pair would find no
    // price there.
    area->TaiseiKbnCD = 10;
    area->TaiseiCD = 3;
    // Starts long before both sample months, so the grade holds in each of them.
    area->TekiyoStart = ymd(2000, 4, 1);
    kikan->TaiseiList.push_back(std::move(area));
    // Ownership passes to the list and kikan is empty afterwards, so everything has to be set
    // before this.
    master.KikanList.push_back(std::move(kikan));

    struct Case {
        TDateTime month;
        int unitPrice; // hundredths of a yen
        qint64 yen;
    };
    // By hand: 8 × 249 = 1,992 units at 10.72 yen = 21,354.24 → 21,354 yen;
    //          8 × 244 = 1,952 units at 10.90 yen = 21,276.80 → 21,276 yen.
    const Case cases[] = {{ymd(2024, 3, 1), 1072, 21354}, {ymd(2024, 4, 1), 1090, 21276}};
    for (const Case& c : cases) {
        SCOPED_TRACE(rtl::toQDate(c.month).toString().toStdString());
        // Fills master with the data for one month. It must run before GetKikanRitu and again for
        // each month, or the unit price would be that of the month before.
        ASSERT_TRUE(fGetSigenTukiSanteiList(host.query(), master, c.month));
        const int unitPrice = master.GetKikanRitu(5001, 1);
        EXPECT_EQ(unitPrice, c.unitPrice);
        // The day picks the version: 1 March 2024 lies in the first, with 249 units, and 1 April
        // is the first day of the second, with 244.
        const TZBKaigoServiceM* version = services.FindKaigoService(QStringLiteral("A1"), QStringLiteral("1111"), c.month);
        ASSERT_NE(version, nullptr);
        // Fractions of a yen are cut off, not rounded: 1,952 × 1090 = 2,127,680 hundredths give
        // 21,276, where rounding would give 21,277.
        EXPECT_EQ(calcsum::yenOf(8 * version->Tanni->Number(), unitPrice), c.yen);
    }
}

TEST_P(SocialResourceTest, RegistrationCodesFollowTheHighestInTheRangeAndStopAtItsEnd)
{
    struct Case {
        const char* name;
        std::vector<int> stored;
        int expected; // 0: refused
    };
    // The next code is one above the highest in the range from 5001 to 6000. 4000 and 6500 lie
    // outside and are ignored, so 5003 leads to 5004. With 6000 taken the save is refused,
    // although 5002 to 5999 are free: gaps are not filled.
    const Case cases[] = {
        {"first", {}, 5001},
        {"after the highest", {5001, 5002, 5003, 4000, 6500}, 5004},
        {"delivered codes do not count", {430, 1600}, 5001},
        {"range used up", {5001, 6000}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, and a successful one leaves a resource and a kind behind,
        // so both tables are emptied first.
        host.run(QStringLiteral("delete from BASIC.社会資源マスタ"));
        host.run(QStringLiteral("delete from BASIC.社会資源種類マスタ"));
        for (const int code : c.stored)
            host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ) values (%1)").arg(code));
        host.messages().clear();
        TZBSyakaiSigen resource;
        resource.SyakaiSigenName->SetText(QStringLiteral("新規"));
        // The kind is there so that a refused registration can be seen to store no kind either.
        auto* kind = zx::zx_cast<TZBSyakaiSigenSyurui>(resource.SyakaiSigenSyuruiList->ZXAdd());
        kind->Meisho->SetText(QStringLiteral("種類"));
        const bool saved = save(resource);
        EXPECT_EQ(saved, c.expected != 0);
        if (c.expected == 0) {
            // A refused resource keeps its code unset and does not hold a number that was never
            // stored.
            EXPECT_TRUE(resource.SyakaiSigenCD->IsNull());
            ASSERT_EQ(host.messages().messages().size(), 1u);
            EXPECT_TRUE(host.messages().messages().front().text.startsWith(
                QStringLiteral("サービス種類の新規登録の上限を超えたため登録できません。")));
            // The rows stored for the case are all that is there, so nothing was added before the
            // refusal.
            EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.社会資源マスタ")),
                      QString::number(c.stored.size()));
            EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.社会資源種類マスタ")), QStringLiteral("0"));
            continue;
        }
        EXPECT_EQ(resource.SyakaiSigenCD->Number(), c.expected);
        EXPECT_TRUE(host.messages().messages().empty());
    }
}

TEST_P(SocialResourceTest, KindCodesStartByTheResourceTheyCarry)
{
    struct Case {
        const char* name;
        int resource; // 0: none
        std::vector<int> siblings;
        int expected;
    };
    const Case cases[] = {
        {"registered resource", 5002, {}, 1},
        {"no resource", 0, {}, 980},
        {"delivered resource", 430, {}, 980},
        {"after the siblings", 5002, {4, 2}, 5},
        {"siblings below the start", 430, {3}, 980},
    };
    // The start is 1 for a kind carrying a registered code such as 5002, and 980 for one carrying
    // none or a delivered code such as 430. The result is the greater of that start and the
    // highest sibling plus one: siblings 4 and 2 give 5, while sibling 3 under start 980 leaves
    // 980.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TZBSyakaiSigen resource;
        for (const int sibling : c.siblings)
            zx::zx_cast<TZBSyakaiSigenSyurui>(resource.SyakaiSigenSyuruiList->ZXAdd())->SyakaiSigenSyuruiCD->SetNumber(sibling);
        // The new kind is already in the list when it asks for its code; having none yet, it does
        // not count among the siblings.
        auto* kind = zx::zx_cast<TZBSyakaiSigenSyurui>(resource.SyakaiSigenSyuruiList->ZXAdd());
        if (c.resource != 0)
            kind->SyakaiSigenCD->SetNumber(c.resource);
        // The code is only returned here; nothing in this test is saved, and the siblings come
        // from the list in memory.
        EXPECT_EQ(kind->GetNewSyuruiCD(), c.expected);
    }
}

TEST_P(SocialResourceTest, AKindWithoutAStartReadsBackFromTheLastDayOf1899)
{
    TZBSyakaiSigen resource;
    // The code is given by hand, and the resource is stored under it without drawing a number.
    resource.SyakaiSigenCD->SetNumber(5010);
    zx::zx_cast<TZBSyakaiSigenSyurui>(resource.SyakaiSigenSyuruiList->ZXAdd())->Meisho->SetText(QStringLiteral("無期"));
    ASSERT_TRUE(save(resource));
    TZBSyakaiSigen loaded;
    loaded.SyakaiSigenCD->SetNumber(5010);
    ASSERT_TRUE(loaded.LoadFromDB());
    ASSERT_EQ(loaded.SyakaiSigenSyuruiList->Count(), 1);
    // A start that was not entered is a real date after the reload, so it cannot be recognised by
    // asking for null. The missing end, in contrast, stays null.
    EXPECT_EQ(loaded.Syurui(0)->TekiyoKaisidate->Date(), ymd(1899, 12, 31));
    EXPECT_TRUE(loaded.Syurui(0)->TekiyoSyuryodate->IsNull());
    // After a reload an unset duration can no longer be told from one of zero minutes.
    EXPECT_EQ(loaded.Syurui(0)->TeikyoJikan->Time(), QStringLiteral("0000")) << "no time reads as 0:00";
    EXPECT_EQ(loaded.ServiceSyuruiCD->Text(), QStringLiteral("99")) << "an empty service type is saved as 99";
    EXPECT_EQ(loaded.ServiceSyuruiCD_OLD->Number(), -1);
}

TEST_P(SocialResourceTest, TheListHidesTheReservedCodesAndFiltersByOffice)
{
    // The first arg replaces both places of %1, so the code also ends up in the name, as in 資源110.
    for (const auto& [code, ministry] : {std::pair{110, "有"}, std::pair{1600, "有"}, std::pair{5001, ""},
                                         std::pair{7777, ""}, std::pair{8888, ""}, std::pair{9999, ""},
                                         std::pair{430, "有"}, std::pair{200, ""}})
        host.run(QStringLiteral("insert into BASIC.社会資源マスタ (社会資源ＣＤ, 社会資源名, 厚生省制定有無) values (%1, '資源%1', '%2')")
                     .arg(code)
                     .arg(QString::fromUtf8(ministry)));
    // Ties four of the resources to office 10, among them 1600 and the hidden 7777, so the filter
    // has something to leave out.
    for (const auto& [organisation, code] : {std::pair{1, 110}, std::pair{2, 1600}, std::pair{3, 5001}, std::pair{4, 7777}})
        host.run(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 社会資源ＣＤ, 事業所ＣＤ) values (%1, %2, 10)")
                     .arg(organisation)
                     .arg(code));

    TZBSyakaiSigenListView all;
    // 7777 and 8888 are missing while 9999 is listed. 1600 comes before 200 because the ministry's
    // mark counts before the code.
    EXPECT_EQ(listed(all), QStringLiteral("110,430,1600,200,5001,9999")) << "ministry-defined first, then by code";
    TZBSyakaiSigenListView office;
    office.CJigyosyoCD->SetNumber(10);
    // 1600 belongs to the office too but appears only when CWith1600 asks for it; 7777 stays out
    // in both lists.
    EXPECT_EQ(listed(office), QStringLiteral("110,5001"));
    office.CWith1600->SetValue(true);
    EXPECT_EQ(listed(office), QStringLiteral("110,1600,5001"));
    TZBSyakaiSigenListView ministry;
    ministry.CKoseisyoSeiteiUm->SetText(QStringLiteral("有"));
    // Adds 9999 to a list whose ministry filter would exclude it, since its row lacks the mark.
    ministry.CAddOther->SetValue(true);
    EXPECT_EQ(listed(ministry), QStringLiteral("110,430,1600,9999"));
    EXPECT_EQ(ministry.SyakaiSigen(3)->SyakaiSigenName->Text(), QStringLiteral("資源9999")) << "loaded by itself";
    // The list's own select, then the other resource's two: a failing read of the other
    // resource fails the list too.
    for (const int statement : {2, 3}) {
        SCOPED_TRACE(statement);
        TZBSyakaiSigenListView failing;
        failing.CKoseisyoSeiteiUm->SetText(QStringLiteral("有"));
        failing.CAddOther->SetValue(true);
        // Set up after the criteria and just before the load, so the statement number counts from
        // the list's own select.
        db::testing::FaultInjector fault(host.database(), statement);
        EXPECT_FALSE(failing.LoadFromDB());
        // Shows that the load really got as far as this statement; a refusal for another reason
        // would also have returned false.
        EXPECT_TRUE(fault.fired());
    }

    // The derived view must select and sort just as the base one does; what differs is the type of
    // its items, which can carry a calculation set.
    TZBSyakaiSigenListViewA withSets;
    EXPECT_EQ(listed(withSets), QStringLiteral("110,430,1600,200,5001,9999"));
    EXPECT_NE(zx::zx_cast<TZBSyakaiSigenA>(withSets.SyakaiSigen(0)), nullptr);
}

TEST_P(SocialResourceTest, UnitNamesDependOnTheKindAndTheIndex)
{
    const struct {
        const char* kind;
        int index;
        const char* name;
    } cases[] = {{"1", 1, "回"}, {"2", 2, "日"}, {"3", 2, "福"}, {"3", 1, "月"}, {"4", 2, "支"},
                 {"5", 2, "定"}, {"5", 0, "月"}, {"", 2, "月"}, {"9", 2, "月"}};
    // One kind can have different names: 3 gives 月 at index 1 and 福 at index 2. An empty or
    // unknown kind, such as 9, falls back to 月, and so does 5 at index 0.
    for (const auto& c : cases) {
        TZBSyakaiSigen resource;
        resource.TaniKubun->SetText(QLatin1String(c.kind));
        EXPECT_EQ(resource.GetTaniKubunName(c.index), QString::fromUtf8(c.name)) << c.kind << "/" << c.index;
    }
}

// Without this line the engine parameter would have no values and none of the tests above would
// run.
INSTANTIATE_TEST_SUITE_P(Engines, SocialResourceTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
