#include "TestSupport.h"

#include "framework/core/DateFormatting.h"
#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXUpdateInfo.h"

#include <QMap>

#include <functional>
#include <string>

#include <gtest/gtest.h>

// A row numbered within its list; the test sets how the next rows are numbered.
class TZTNumbered : public TZXBasic {
    ZX_CLASS(TZTNumbered)
public:
    explicit TZTNumbered(TObject* AOwner = nullptr) : TZXBasic(AOwner)
    {
        Group = MemberInsert(std::make_unique<TZXText>());
        No = MemberInsert(std::make_unique<TZXAutoNumber>());
        No->SetZXStartMax(startMax);
        No->OnGroupKeyEqual = groupRule;
        No->OnGetNewNumber = numberSource;
        AutoNumberInsert(No, timing);
    }
    TZXText* Group;
    TZXAutoNumber* No;

    static inline TZXAutoTiming timing = atCreating;
    static inline int startMax = 1;
    static inline TZXAutoNumber::TGroupKeyEqualEvent groupRule;
    static inline TZXAutoNumber::TGetNewNumberEvent numberSource;
};
ZX_REGISTER_CLASS(TZTNumbered, TZXBasic)

// An updated-stamp class of the kind whose user columns are IDs.
class TZXUpdateInfo2 : public TZXUpdateInfo {
    ZX_CLASS(TZXUpdateInfo2)
public:
    TZXUpdateInfo2() = default;
};
ZX_REGISTER_CLASS(TZXUpdateInfo2, TZXUpdateInfo)

namespace {

class AutoNumberTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset()
    {
        TZTNumbered::timing = atCreating;
        TZTNumbered::startMax = 1;
        TZTNumbered::groupRule = nullptr;
        TZTNumbered::numberSource = nullptr;
    }

    // Rows added by hand with the given numbers (0: left null).
    void addRows(std::initializer_list<int> numbers)
    {
        TZTNumbered::timing = atManual;
        for (int number : numbers) {
            auto* row = static_cast<TZTNumbered*>(list.ZXAdd());
            if (number != 0)
                row->No->SetNumber(number);
        }
        TZTNumbered::timing = atCreating;
    }

    TZTNumbered* added() { return static_cast<TZTNumbered*>(list.ZXAdd()); }

    TZXList list{nullptr, TZXDataClass::Of<TZTNumbered>()};
};

TEST_F(AutoNumberTest, ANewRowTakesOneMoreThanTheLargestNumberInUse)
{
    addRows({1, 2, 5});
    EXPECT_EQ(added()->No->Number(), 6);
    EXPECT_EQ(added()->No->Number(), 7);
}

TEST_F(AutoNumberTest, OnlyRowsOfTheSameGroupCount)
{
    addRows({1, 2, 5});
    TZTNumbered::groupRule = [](TZXData* target, TZXData* item, bool& equal) {
        EXPECT_EQ(target->Owner(), item->Owner());
        EXPECT_FALSE(equal);
        equal = static_cast<TZTNumbered*>(item)->No->Number() == 2;
    };
    EXPECT_EQ(added()->No->Number(), 3);
}

TEST_F(AutoNumberTest, UnnumberedRowsGiveTheStartNumber)
{
    addRows({0, 0});
    EXPECT_EQ(added()->No->Number(), 1);
    TZTNumbered::startMax = 100;
    TZXList other(nullptr, TZXDataClass::Of<TZTNumbered>());
    TZTNumbered::timing = atManual;
    static_cast<TZTNumbered*>(other.ZXAdd())->No->SetNumber(1);
    static_cast<TZTNumbered*>(other.ZXAdd())->No->SetNumber(2);
    TZTNumbered::timing = atCreating;
    EXPECT_EQ(static_cast<TZTNumbered*>(other.ZXAdd())->No->Number(), 100);
}

TEST_F(AutoNumberTest, TheScanStopsAtARowWithoutThatNumber)
{
    TZXData plain;
    list.AddRef(&plain);
    addRows({7});
    EXPECT_EQ(added()->No->Number(), 1);
}

TEST_F(AutoNumberTest, ObjectsThatAreNotRowsAreSkippedWhereverTheyStand)
{
    // Rows and other objects in turn: the class of each is checked, not only the first's.
    TZXText first;
    TZXText second;
    list.AddRef(&first);
    addRows({4});
    list.AddRef(&second);
    addRows({0, 9});
    TZXText third;
    list.AddRef(&third);
    addRows({2});
    EXPECT_EQ(added()->No->Number(), 10);
    EXPECT_EQ(added()->No->Number(), 11);
}

TEST_F(AutoNumberTest, NumbersFromElsewhereReplaceTheListRule)
{
    addRows({1});
    TZTNumbered::numberSource = [] { return 500; };
    EXPECT_EQ(added()->No->Number(), 500);
}

TEST_F(AutoNumberTest, SavingNumbersOnlyNullNumbers)
{
    addRows({4});
    TZTNumbered::timing = atSaving;
    TZTNumbered* row = added();
    EXPECT_TRUE(row->No->IsNull());
    EXPECT_TRUE(row->SaveToDB());
    EXPECT_EQ(row->No->Number(), 5);
    row->No->SetNumber(2);
    EXPECT_TRUE(row->SaveToDB());
    EXPECT_EQ(row->No->Number(), 2);
    row->AutoNumberReset();
    EXPECT_TRUE(row->No->IsNull());
}

TEST_F(AutoNumberTest, ManualNumbersWaitForTheBusinessCode)
{
    addRows({3});
    TZTNumbered::timing = atManual;
    TZTNumbered* row = added();
    EXPECT_TRUE(row->No->IsNull());
    EXPECT_EQ(row->No->ZXGetAndSetNewNumber(), 4);
    EXPECT_EQ(row->No->ZXAutoTiming(), atManual);
    EXPECT_EQ(row->No->Owner(), row);
    EXPECT_EQ(row->No->OwnerList(), &list);
}

TEST_F(AutoNumberTest, ARowOutsideAListGetsNoNumber)
{
    TZTNumbered row;
    EXPECT_TRUE(row.No->IsNull());
    EXPECT_EQ(row.No->ZXGetNewNumber(), -1);
    EXPECT_EQ(row.No->ZXGetAndSetNewNumber(), 0);
    TZXAutoNumber unregistered;
    EXPECT_EQ(unregistered.ZXGetNewNumber(), -1);
}

// Open key

TEST(OpenKey, AssignCopiesEveryMember)
{
    TZXOpenKey source;
    source.ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("123"));
    source.ZXKikanID()->SetNumber(10);
    source.ZXKikanID()->SetSigenCD(110);
    source.ZXMonthDate()->SetDate(rtl::encodeDate(2024, 4, 1));
    source.ZXDateRange()->ToDate()->SetDate(rtl::encodeDate(2024, 4, 30));
    source.ZXDateTime()->SetDateTime(rtl::encodeDateTime(2024, 4, 1, 8, 15, 0));
    source.ZXEventID()->SetNumber(77);
    source.ZXUnyoGyomuID()->SetNumber(5);
    source.ZXKyufuKbn()->SetText(QStringLiteral("2"));
    TZXOpenKey target;
    target.ZXSyokuinID()->SetNumber(1);
    target.Assign(&source);
    EXPECT_EQ(target.ZXRiyosyaID()->RiyosyaID(), QStringLiteral("123************"));
    EXPECT_EQ(target.ZXKikanID()->SigenCD(), 110);
    EXPECT_TRUE(target.ZXSyokuinID()->IsNull());
    EXPECT_EQ(target.ZXMonthDate()->AsYYYYMM(), 202404);
    EXPECT_EQ(target.ZXDateRange()->ToDate()->Date(), rtl::encodeDate(2024, 4, 30));
    EXPECT_EQ(target.ZXDateTime()->Time()->Time(), QStringLiteral("0815"));
    EXPECT_EQ(target.ZXEventID()->Number(), 77);
    EXPECT_EQ(target.ZXUnyoGyomuID()->Number(), 5);
    EXPECT_EQ(target.ZXKyufuKbn()->Text(), QStringLiteral("2"));
    target.Clear();
    EXPECT_TRUE(target.ZXRiyosyaID()->IsNull());
    EXPECT_TRUE(target.ZXEventID()->IsNull());
}

// The staff member, the environment version and the benefit kind, whichever key
// reached them first: copying and clearing give what copying and clearing a key whose
// members all exist give.
TEST(OpenKey, MembersReachedOnlyByOneSideCopyAndClearAsEveryOther)
{
    struct Member {
        const char* name;
        std::function<void(TZXOpenKey&)> fill;       // a value and its cached texts
        std::function<QString(TZXOpenKey&)> state;  // everything a copy carries
    };
    const Member members[] = {
        {"staff",
         [](TZXOpenKey& key) {
             key.ZXSyokuinID()->SetSyokuinID(15);
             key.ZXSyokuinID()->SetSyokuinName(QStringLiteral("職員 一郎"));
             key.ZXSyokuinID()->SetSeibetu(QStringLiteral("1"));
         },
         [](TZXOpenKey& key) {
             const TZXSyokuinID& staff = *key.ZXSyokuinID();
             return staff.GetNumberText() + QLatin1Char('|') + staff.SyokuinName() + QLatin1Char('|') + staff.Seibetu();
         }},
        {"version", [](TZXOpenKey& key) { key.ZXEnvVersion()->SetNumber(4); },
         [](TZXOpenKey& key) { return key.ZXEnvVersion()->GetNumberText(); }},
        {"benefit", [](TZXOpenKey& key) { key.ZXKyufuKbn()->SetText(QStringLiteral("2")); },
         [](TZXOpenKey& key) { return key.ZXKyufuKbn()->Text(); }},
    };
    for (const Member& member : members) {
        TZXOpenKey filled;
        member.fill(filled);
        const QString value = member.state(filled);
        TZXOpenKey blank;
        const QString none = member.state(blank);
        ASSERT_NE(value, none) << member.name;
        // source filled / never reached, target filled / never reached / reached blank
        for (bool sourceFilled : {true, false}) {
            for (int target = 0; target < 3; ++target) {
                SCOPED_TRACE(std::string(member.name) + (sourceFilled ? " from filled" : " from untouched") +
                             " into target " + std::to_string(target));
                TZXOpenKey source;
                if (sourceFilled)
                    member.fill(source);
                TZXOpenKey copy;
                if (target == 0)
                    member.fill(copy);
                else if (target == 2)
                    member.state(copy);
                copy.Assign(&source);
                EXPECT_EQ(member.state(copy), sourceFilled ? value : none);
                // The source, read only now, was copied as it was.
                EXPECT_EQ(member.state(source), sourceFilled ? value : none);
            }
        }
        filled.Clear();
        EXPECT_EQ(member.state(filled), none) << member.name;
    }
}

TEST(OpenKey, NumbersInsideAKeyAreNeverNumberedAutomatically)
{
    TZXOpenKey key;
    EXPECT_EQ(key.ZXRirekiNO()->Owner(), nullptr);
    EXPECT_EQ(key.ZXRirekiNO()->ZXGetAndSetNewNumber(), 0);
    EXPECT_TRUE(key.ZXRirekiNO()->IsNull());
}

TEST(OpenKey, ExchangesItsMembersAsAttributesByPosition)
{
    TZXOpenKey source;
    source.ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("123"));
    source.ZXMonthDate()->SetDate(rtl::encodeDate(2024, 4, 15));
    source.ZXDateRange()->FrDate()->SetDate(rtl::encodeDate(2024, 4, 1));
    source.ZXDateTime()->SetDateTime(rtl::encodeDateTime(2024, 4, 2, 9, 0, 0));
    source.ZXUnyoGroupID()->SetNumber(12);
    source.ZXEnvVersion()->SetNumber(3);
    source.ZXKyufuKbn()->SetText(QStringLiteral("1"));
    source.ZXKikanID()->SetSigenCD(410);

    QMap<QString, QString> byKey;
    QStringList values;
    QString key, value;
    int count = 0;
    for (; source.XMLAttrib(xrwRead, count, key, value); ++count) {
        byKey.insert(key, value);
        values.append(value);
    }
    EXPECT_EQ(count, 23);
    EXPECT_EQ(byKey.size(), 23);
    EXPECT_EQ(byKey.value(QStringLiteral("RiyosyaID")), QStringLiteral("123************"));
    EXPECT_EQ(byKey.value(QStringLiteral("yyymm")), QStringLiteral("202404"));
    EXPECT_EQ(byKey.value(QStringLiteral("yyyymmdd_Fr")), QStringLiteral("20240401"));
    EXPECT_EQ(byKey.value(QStringLiteral("yyyymmdd_To")), QString());
    EXPECT_EQ(byKey.value(QStringLiteral("ZXDateTime")), QStringLiteral("20240402"));
    EXPECT_EQ(byKey.value(QStringLiteral("ZXUnyoGroupID")), QStringLiteral("12"));
    EXPECT_EQ(byKey.value(QStringLiteral("SyokuinID")), QString());
    EXPECT_EQ(byKey.value(QStringLiteral("SigenCD")), QStringLiteral("410"));

    TZXOpenKey target;
    for (int i = 0; i < values.size(); ++i) {
        QString k;
        QString v = values.at(i);
        EXPECT_TRUE(target.XMLAttrib(xrwWrite, i, k, v));
    }
    EXPECT_EQ(target.ZXRiyosyaID()->RiyosyaID_D(), QStringLiteral("123"));
    EXPECT_EQ(target.ZXMonthDate()->AsYYYYMMDD(), 20240401);
    EXPECT_FALSE(target.ZXMonthDate()->IsNull());
    EXPECT_EQ(target.ZXDateRange()->FrDate()->Date(), rtl::encodeDate(2024, 4, 1));
    EXPECT_TRUE(target.ZXDateRange()->ToDate()->IsNull());
    EXPECT_EQ(target.ZXDateTime()->Date(), rtl::encodeDate(2024, 4, 2));
    EXPECT_TRUE(target.ZXDateTime()->Time()->IsNull());
    EXPECT_EQ(target.ZXUnyoGroupID()->Number(), 12);
    EXPECT_EQ(target.ZXEnvVersion()->Number(), 3);
    EXPECT_EQ(target.ZXKyufuKbn()->Text(), QStringLiteral("1"));
    EXPECT_EQ(target.ZXKikanID()->SigenCD(), 410);
    QString k;
    QString notANumber = QStringLiteral("x");
    EXPECT_TRUE(target.XMLAttrib(xrwWrite, 22, k, notANumber));
    EXPECT_EQ(target.ZXKikanID()->SigenCD(), -1);
}

// Update stamps

TEST(UpdateInfo, ANewRowGetsBothStampsAndAChangedRowANewUpdateStamp)
{
    TZXData row;
    TZXUpdateInfo stamp;
    EXPECT_EQ(stamp.SakuseisyaCD(), -1);
    const TDateTime created = rtl::encodeDateTime(2020, 1, 1, 10, 0, 0);
    stamp.SetSakuseiDateTime(created);

    stamp.Updated(&row, 15);
    EXPECT_EQ(stamp.SakuseiDateTime(), created);
    EXPECT_EQ(stamp.SakuseisyaCD(), 15);
    EXPECT_EQ(stamp.KosinsyaCD(), 15);
    EXPECT_GT(stamp.KosinDateTime(), created);

    stamp.Updated(&row, 16);
    EXPECT_EQ(stamp.SakuseisyaCD(), 15);
    EXPECT_EQ(stamp.KosinsyaCD(), 16);

    row.SetDataStatus(dsNewData);
    stamp.Updated(&row, 17);
    EXPECT_EQ(stamp.SakuseisyaCD(), 17);
    EXPECT_GT(stamp.SakuseiDateTime(), created);
}

TEST(UpdateInfo, AStampReadFromXmlDescribesANewCopyByTheSignedInStaff)
{
    zxtest::RecordingServices services;
    services.staffCode = 321;
    TZXUpdateInfo stamp;
    stamp.SetSakuseiDateTime(rtl::encodeDateTime(2024, 4, 1, 9, 5, 0));
    stamp.SetSakuseisyaCD(7);
    QStringList values;
    QString key, value;
    for (int i = 0; stamp.XMLAttrib(xrwRead, i, key, value); ++i)
        values.append(value);
    ASSERT_EQ(values.size(), 4);
    EXPECT_EQ(values.at(0), QStringLiteral("202404010905"));
    EXPECT_EQ(values.at(1), QStringLiteral("7"));
    EXPECT_EQ(values.at(2), QString());
    EXPECT_EQ(values.at(3), QString());

    TZXUpdateInfo loaded;
    loaded.SetKosinsyaCD(99);
    for (int i = 0; i < 4; ++i) {
        QString k;
        QString v = values.at(i);
        EXPECT_TRUE(loaded.XMLAttrib(xrwWrite, i, k, v));
    }
    EXPECT_EQ(loaded.SakuseisyaCD(), 321);
    EXPECT_EQ(loaded.KosinsyaCD(), -1);
    EXPECT_GT(loaded.SakuseiDateTime(), stamp.SakuseiDateTime());
}

class StampRow : public zx::RowReader {
public:
    bool isNull(const QString&) const override { return false; }
    QString text(const QString& column) const override { return QString::number(integer(column)); }
    int integer(const QString& column) const override { return values.value(column, -999); }
    TDateTime dateTime(const QString& column) const override { return dates.value(column, -999); }
    QMap<QString, int> values;
    QMap<QString, TDateTime> dates;
};

class StampParameters : public zx::ParameterWriter {
public:
    void setInteger(const QString& name, int value) override { integers.insert(name, value); }
    void setDateTime(const QString& name, TDateTime value) override { dates.insert(name, value); }
    QMap<QString, int> integers;
    QMap<QString, TDateTime> dates;
};

TEST(UpdateInfo, ReadsAndWritesItsColumnsByName)
{
    StampRow row;
    row.values = {{QStringLiteral("作成者ＣＤ"), 1}, {QStringLiteral("更新者ＣＤ"), 2},
                  {QStringLiteral("作成者ID"), 3},   {QStringLiteral("更新者ID"), 4}};
    row.dates = {{QStringLiteral("作成日時"), 100.5}, {QStringLiteral("更新日時"), 200.25}};
    TZXUpdateInfo stamp;
    stamp.GetUpdateInfo(row);
    EXPECT_EQ(stamp.SakuseisyaCD(), 1);
    EXPECT_EQ(stamp.KosinsyaCD(), 2);
    EXPECT_EQ(stamp.SakuseiDateTime(), 100.5);
    EXPECT_EQ(stamp.KosinDateTime(), 200.25);
    TZXUpdateInfo2 idStamp;
    idStamp.GetUpdateInfo(row);
    EXPECT_EQ(idStamp.SakuseisyaCD(), 3);
    EXPECT_EQ(idStamp.KosinsyaCD(), 4);

    TZXData changedRow;
    StampParameters parameters;
    stamp.SetUpdateInfo(parameters, &changedRow, 8);
    EXPECT_EQ(parameters.integers.value(QStringLiteral("作成者ＣＤ")), 1);
    EXPECT_EQ(parameters.integers.value(QStringLiteral("更新者ＣＤ")), 8);
    EXPECT_EQ(parameters.dates.value(QStringLiteral("作成日時")), 100.5);
    EXPECT_EQ(parameters.dates.value(QStringLiteral("更新日時")), stamp.KosinDateTime());
}

TEST(UpdateInfoEx, FillsOnlyWhatIsNullOnAChangedRow)
{
    TZXData row;
    TZXUpdateInfoEx stamp;
    EXPECT_TRUE(stamp.SakuseiDateTime()->IsNull());
    stamp.SakuseisyaID()->SetUserID(5);
    stamp.Updated(&row, 9);
    EXPECT_FALSE(stamp.SakuseiDateTime()->IsNull());
    EXPECT_EQ(stamp.SakuseisyaID()->UserID(), 5);
    EXPECT_EQ(stamp.KosinsyaID()->UserID(), 9);
    row.SetDataStatus(dsNewData);
    stamp.Updated(&row, 10);
    EXPECT_EQ(stamp.SakuseisyaID()->UserID(), 10);

    QStringList keys;
    QString key, value;
    for (int i = 0; stamp.XMLAttrib(xrwRead, i, key, value); ++i)
        keys.append(key);
    EXPECT_EQ(keys.size(), 4);
    EXPECT_EQ(keys.removeDuplicates(), 0);
}

} // namespace
