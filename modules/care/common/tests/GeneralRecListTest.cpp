// The general record list over care and case records: each condition as a case of one
// table over one fixture, the resident bound (an ID holding a quote is found), the value
// keyword filtering in memory, the states of the rows and the row limit.

#include "modules/care/common/GeneralRecList.h"
#include "modules/care/common/ZBCareKirokuMaster.h"

#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXState.h"
#include "framework/core/tests/HostEngineTest.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/EngineDatabases.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString kQuoted = QStringLiteral("O'K************");

class GeneralRecListTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        host.loadSchema(QStringLiteral("BASIC"));
        host.loadSchema(QStringLiteral("GROUPWARE"));
        run("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 性別) values ('O''K************', '大川', '清', '1')");
        run("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 性別) values ('R2*************', '井上', '花子', '2')");
        run("insert into GROUPWARE.RCケア記録分類 values (1, 10, 1, '食事', 1)");
        run("insert into GROUPWARE.MK汎用項目 (汎用項目ID, コンポーネントID, 記録数区分, 汎用項目名) values (100, 1, 1, '文字')");
        for (const char* item : {"1, 100, '食事量', 1, 1, 1", "2, 100, '入浴', 1, 1, 2"})
            run(QStringLiteral("insert into GROUPWARE.RCケア記録項目 (運用ID, 運用事業ID, ケア記録項目ID, 汎用項目ID, 名称, "
                               "ケア記録分類ID, 主体ID, 順位) values (1, 10, %1)")
                    .arg(QString::fromUtf8(item)));
        // Care records 1, 2 and 5, case records 3 and 4: (id, resident, day, item, value,
        // note, created).
        care(1, "O''K************", "2024/04/01", 1, "全量", "食事よし", "2024/04/10");
        care(2, "O''K************", "2024/04/03", 2, "シャワー", "入浴済", "2024/04/09");
        care(5, "R2*************", "2024/04/01", 1, "半量", "発熱", "2024/04/10");
        caseNote(3, 2, "ケース相談", "2024/04/10");
        caseNote(4, 1, "業務連絡", "2024/04/05");
        run("insert into GROUPWARE.RCケア記録状態 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 状態ID) values "
            "(1, 10, 10, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 1, 1)");
        run("insert into GROUPWARE.RCケース記録状態 values (1, 10, 10, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 3, 5)");
        run("insert into GROUPWARE.RCケース記録状態 values (1, 10, 10, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 3, 2)");
    }

    void run(const QString& sql) { host.run(sql); }
    void run(const char* sql) { host.run(QString::fromUtf8(sql)); }

    void care(int AID, const char* AResident, const char* ADay, int AItem, const char* AValue, const char* ANote,
              const char* ACreated)
    {
        run(QStringLiteral("insert into GROUPWARE.RCケア記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 利用者ID, "
                           "ケア記録項目ID, 記録時間, 主体ID, 記録値TEXT, 特記事項, 作成日時) values (1, 10, 10, "
                           "TO_DATE('%1', 'YYYY/MM/DD'), %2, '%3', %4, 900, 1, '%5', '%6', TO_DATE('%7 10:00', "
                           "'YYYY/MM/DD HH24:MI'))")
                .arg(QString::fromUtf8(ADay))
                .arg(AID)
                .arg(QString::fromUtf8(AResident))
                .arg(AItem)
                .arg(QString::fromUtf8(AValue), QString::fromUtf8(ANote), QString::fromUtf8(ACreated)));
    }

    void caseNote(int AID, int ATorokuKbn, const char* AText, const char* ACreated)
    {
        run(QStringLiteral("insert into GROUPWARE.RCケース記録 (運用ID, 運用事業ID, ユーザーID, 記録日, 記録ID, 対象日, "
                           "利用者ID, 開始時間, 登録区分, 内容, 作成日時) values (1, 10, 10, TO_DATE('2024/04/01', "
                           "'YYYY/MM/DD'), %1, TO_DATE('2024/04/01', 'YYYY/MM/DD'), 'O''K************', 1000, %2, "
                           "'%3', TO_DATE('%4 10:00', 'YYYY/MM/DD HH24:MI'))")
                .arg(AID)
                .arg(ATorokuKbn)
                .arg(QString::fromUtf8(AText), QString::fromUtf8(ACreated)));
    }

    // The list of the quoted resident's care and case rows, under more conditions.
    static void base(TZXGeneralRecListView& AView)
    {
        AView.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        AView.CUnyoGroupID()->SetNumber(1);
        AView.CUnyoProjectID()->SetNumber(10);
        AView.CRiyosyaID()->SetRiyosyaID(kQuoted);
        AView.CSearchTarget()->SetStrings({QStringLiteral("2"), QStringLiteral("3")});
        AView.CSort()->SetNumber(4);
        TZBCareKirokuM& master = *AView.KomokuMaster();
        master.ZXOpenKey()->ZXUnyoGroupID()->SetNumber(1);
        master.ZXOpenKey()->ZXUnyoProjectID()->SetNumber(10);
    }

    static QList<int> ids(const TZXGeneralRecListView& AView)
    {
        QList<int> found;
        for (int index = 0; index < AView.GeneralRecList()->Count(); ++index)
            found << AView.GeneralRec(index)->RegistID()->Number();
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_P(GeneralRecListTest, EachConditionListsItsRows)
{
    const struct {
        const char* Name;
        std::function<void(TZXGeneralRecListView&)> Set;
        QList<int> Expected;
    } cases[] = {
        {"the bound resident alone", [](TZXGeneralRecListView&) {}, {1, 2, 3, 4}},
        {"state -1: rows with any state", [](TZXGeneralRecListView& v) { v.CStateID()->SetNumber(-1); }, {1, 3}},
        {"one state", [](TZXGeneralRecListView& v) { v.CStateID()->SetNumber(5); }, {3}},
        {"registration kind: case rows only", [](TZXGeneralRecListView& v) { v.CTorokuKbn()->SetNumber(2); }, {1, 2, 3}},
        {"item IDs: care rows only", [](TZXGeneralRecListView& v) { v.CCKKomokuIDS()->SetStrings({QStringLiteral("1")}); },
         {1, 3, 4}},
        {"created on the reference date",
         [](TZXGeneralRecListView& v) {
             v.CRegistDateKbn()->SetText(QStringLiteral("1"));
             v.CKijyunDate()->SetDate(rtl::encodeDate(2024, 4, 10));
         },
         {1, 3}},
        {"created within two days",
         [](TZXGeneralRecListView& v) {
             v.CRegistDateKbn()->SetText(QStringLiteral("2"));
             v.CKijyunDate()->SetDate(rtl::encodeDate(2024, 4, 10));
         },
         {1, 2, 3}},
        {"created within a period",
         [](TZXGeneralRecListView& v) {
             v.CRegistDateRange()->FrDate()->SetDate(rtl::encodeDate(2024, 4, 5));
             v.CRegistDateRange()->ToDate()->SetDate(rtl::encodeDate(2024, 4, 9));
         },
         {2, 4}},
        {"case rows only", [](TZXGeneralRecListView& v) { v.CSearchTarget()->SetStrings({QStringLiteral("3")}); }, {3, 4}},
        {"a target period from the 2nd",
         [](TZXGeneralRecListView& v) { v.CDateRange()->FrDate()->SetDate(rtl::encodeDate(2024, 4, 2)); },
         {2}},
        {"a target period up to the 1st",
         [](TZXGeneralRecListView& v) { v.CDateRange()->ToDate()->SetDate(rtl::encodeDate(2024, 4, 1)); },
         {1, 3, 4}},
        {"a keyword of the row text", [](TZXGeneralRecListView& v) { v.CSearchKeyWord()->SetText(QStringLiteral("相談")); },
         {3}},
        {"keywords of the note and the item", [](TZXGeneralRecListView& v) { v.CSearchKeyWord()->SetText(QStringLiteral("入浴済　入浴")); },
         {2}},
        {"a value keyword", [](TZXGeneralRecListView& v) { v.CKirokuValueKeyWord()->SetText(QStringLiteral("無し シャワー")); },
         {2}},
        {"a value keyword no value holds", [](TZXGeneralRecListView& v) { v.CKirokuValueKeyWord()->SetText(QStringLiteral("zzz")); },
         {}},
        {"no kind to list", [](TZXGeneralRecListView& v) { v.CSearchTarget()->SetStrings({}); }, {}},
        {"a kind that is no number is not pasted",
         [](TZXGeneralRecListView& v) { v.CSearchTarget()->SetStrings({QStringLiteral("2) or (1=1")}); },
         {}},
    };
    for (const auto& c : cases) {
        TZXGeneralRecListView view;
        base(view);
        ASSERT_TRUE(view.KomokuMaster()->LoadFromDB());
        c.Set(view);
        EXPECT_TRUE(view.LoadFromDB()) << c.Name;
        EXPECT_EQ(ids(view), c.Expected) << c.Name;
    }
}

TEST_P(GeneralRecListTest, RowsCarryTheirValueStatesAndResidentAndTheLimitStopsTheLoad)
{
    TZXGeneralRecListView view;
    base(view);
    ASSERT_TRUE(view.KomokuMaster()->LoadFromDB());
    view.CIsLoadState()->SetValue(true);
    ASSERT_TRUE(view.LoadFromDB());
    ASSERT_EQ(view.GeneralRecList()->Count(), 4);
    // Ordered by target date and time: the care record at 09:00, then the notes at 10:00.
    const TZXGeneralRec& first = *view.GeneralRec(0);
    EXPECT_EQ(first.RegistID()->Number(), 1);
    EXPECT_EQ(first.Syubetu()->Number(), TZXGeneralRec::kCareRecord);
    EXPECT_EQ(first.DispValue()->Text(), QStringLiteral("全量"));
    EXPECT_EQ(first.ItemName()->Text(), QStringLiteral("食事量"));
    EXPECT_EQ(first.ZXOpenKey()->ZXRiyosyaID()->RiyosyaName(), QStringLiteral("大川 清"));
    ASSERT_EQ(first.StateList()->Count(), 1);
    const TZXGeneralRec* note = nullptr;
    for (int index = 0; index < view.GeneralRecList()->Count(); ++index)
        if (view.GeneralRec(index)->RegistID()->Number() == 3)
            note = view.GeneralRec(index);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->Syubetu()->Number(), TZXGeneralRec::kCaseRecord);
    EXPECT_TRUE(note->DispValue()->Text().isEmpty());
    ASSERT_EQ(note->StateList()->Count(), 2);
    EXPECT_EQ(static_cast<TZXState*>(note->StateList()->Items(0))->StateID()->Number(), 2);
    EXPECT_EQ(static_cast<TZXState*>(note->StateList()->Items(1))->StateID()->Number(), 5);

    view.CLimitCnt()->SetNumber(2);
    ASSERT_TRUE(view.LoadFromDB());
    EXPECT_EQ(view.GeneralRecList()->Count(), 2);
}

TEST(GeneralRecListText, WrapsAQueryInTheStandardColumns)
{
    const QStringList lines = WrapStandardColumns(QStringLiteral("select * from X")).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 47);
    EXPECT_EQ(lines.at(0), QStringLiteral("select "));
    EXPECT_EQ(lines.at(1), QStringLiteral("  運用グループID,"));
    EXPECT_EQ(lines.at(44), QStringLiteral("  サービス機関ID"));
    EXPECT_EQ(lines.at(45), QStringLiteral("from "));
    EXPECT_EQ(lines.at(46), QStringLiteral("  (select * from X)"));
}

INSTANTIATE_TEST_SUITE_P(Engines, GeneralRecListTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
