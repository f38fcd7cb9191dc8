// A business object declared with typed members lives in the embedded database: it
// loads, saves by deleting and inserting again, deletes, and travels as XML, with its
// update stamps and automatic numbers, all inside the caller's transaction.

#include "framework/core/tests/HostEngineTest.h"

#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXOpenKey.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXUpdateInfo.h"
#include "framework/host/HostCoreServices.h"

#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

// One line of a care plan: numbered when it is added to its list.
class TZTKeikakuItem : public TZXData {
    // A line holds three members: FRenban is filled in by the framework, the other two by the
    // caller. The plan's load and save code reaches them directly through the public fields.
    ZX_CLASS(TZTKeikakuItem)
public:
    explicit TZTKeikakuItem(TObject* AOwner = nullptr) : TZXData(AOwner)
    {
        // MemberInsert takes over the unique_ptr and hands back a plain pointer, so the fields
        // below only refer to their members and must not be deleted through them.
        FRenban = MemberInsert(std::make_unique<TZXAutoNumber>());
        // With atCreating the number is there before any save: the second line added to a list
        // already reads 2 while the plan ID is still null.
        AutoNumberInsert(FRenban, atCreating);
        FNaiyo = MemberInsert(std::make_unique<TZXText>());
        FMinutes = MemberInsert(std::make_unique<TZXNumber>());
    }
    TZXAutoNumber* FRenban;
    TZXText* FNaiyo;
    TZXNumber* FMinutes;
};

// A recipient's care plan: one row of TEST.計画 and its lines in TEST.計画明細, keyed by
// the recipient of the open key and the plan ID numbered per recipient when saved.
class TZTKeikaku : public TZXBasic {
    ZX_CLASS(TZTKeikaku)
public:
    // The order of creation matters only for the plan ID, whose number source is set before it is
    // registered for numbering. The other members are independent of each other.
    explicit TZTKeikaku(TObject* AOwner = nullptr) : TZXBasic(AOwner)
    {
        FKeikakuID = KeyInsert(std::make_unique<TZXAutoNumber>());
        // The callback keeps this, so it may only be called while the plan is alive and at the
        // same address.
        FKeikakuID->OnGetNewNumber = [this] { return NextKeikakuID(); };
        // With atSaving the ID stays null until the base SaveToDB has run. The inserts that follow
        // that call write the ID into both tables, so it has to have its number by then.
        AutoNumberInsert(FKeikakuID, atSaving);
        FTitle = MemberInsert(std::make_unique<TZXText>());
        FKaisu = MemberInsert(std::make_unique<TZXNumber>());
        FRitu = MemberInsert(std::make_unique<TZXFloat>());
        FKaisiDate = MemberInsert(std::make_unique<TZXDate>());
        FKirokuDateTime = MemberInsert(std::make_unique<TZXDateTime>());
        FKanryo = MemberInsert(std::make_unique<TZXBoolean>());
        FJikan = MemberInsert(std::make_unique<TZXTime>());
        FUpdateInfo = MemberInsert(std::make_unique<TZXUpdateInfo>());
        // The list is given its item class here. That is what makes the static_casts from Items()
        // and ZXAdd() to TZTKeikakuItem valid.
        FItems = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZTKeikakuItem>()));
    }

    // Reads the header row, then the lines, with one builder used twice. The recipient and plan ID
    // must be set beforehand, as both queries select by them. A plan that does not exist is no
    // failure: the result is true, with an empty title and no lines. False means that the base
    // call or a statement failed.
    bool LoadFromDB() override
    {
        if (!TZXBasic::LoadFromDB())
            return false;
        TZXSQL& sql = ZXS();
        sql.Ini(gFuncParam->clQuery1, rmSelect);
        sql.AddTable(QStringLiteral("TEST.計画"));
        AddKeyConditions(sql);
        sql.Run();
        if (sql.Error())
            return false;
        // Without a row the header members stay as they were, and the line query still runs.
        if (!sql.GetEOF()) {
            sql.LoadClass(QStringLiteral("表題"), FTitle);
            sql.LoadClass(QStringLiteral("回数"), FKaisu);
            sql.LoadClass(QStringLiteral("率"), FRitu);
            sql.LoadClass(QStringLiteral("開始日"), FKaisiDate);
            sql.LoadClass(QStringLiteral("記録日時"), FKirokuDateTime);
            // The text given here is the one that means true, and it must match the last text
            // passed to SaveBoolean: true is stored as 2 and false as 1.
            sql.LoadBoolean(QStringLiteral("完了"), FKanryo, QStringLiteral("2"));
            sql.LoadClass(QStringLiteral("時間"), FJikan);
            sql.LoadUpdateInfo(FUpdateInfo);
        }
        // Both queries run on clQuery1, so the header query is ended before the next Ini sets up
        // the same query for the lines.
        sql.Fin();
        sql.Ini(gFuncParam->clQuery1, rmSelect);
        sql.AddTable(QStringLiteral("TEST.計画明細"));
        AddKeyConditions(sql);
        // Rows come back in no promised order without this. 順番 holds the list position at saving,
        // so sorting by it restores the order of the list.
        sql.AddOrderBy(QStringLiteral("順番"));
        sql.Run();
        if (sql.Error())
            return false;
        for (; !sql.GetEOF(); sql.Next()) {
            // ZXAdd gives the new item an automatic number, and the stored 連番 then replaces it. A
            // plan whose first line was deleted therefore reloads its remaining line as number 2,
            // not 1.
            auto* item = static_cast<TZTKeikakuItem*>(FItems->ZXAdd());
            sql.LoadClass(QStringLiteral("連番"), item->FRenban);
            sql.LoadClass(QStringLiteral("内容"), item->FNaiyo);
            sql.LoadClass(QStringLiteral("分"), item->FMinutes);
        }
        sql.Fin();
        return true;
    }

    // Contains inserts only. The base call has to come first: when it returns, the plan ID is
    // numbered and the old rows of a plan saved before are gone, otherwise the primary key would
    // refuse the new header row. As rows are removed before they are written again, the caller
    // needs a transaction around the whole call.
    bool SaveToDB() override
    {
        if (!TZXBasic::SaveToDB())
            return false;
        TZXSQL& sql = ZXS();
        sql.Ini(gFuncParam->clQuery1, rmInsert);
        sql.AddTable(QStringLiteral("TEST.計画"));
        sql.SaveClass(QStringLiteral("ＩＤ番号"), ZXOpenKey()->ZXRiyosyaID());
        sql.SaveClass(QStringLiteral("計画ID"), FKeikakuID);
        sql.SaveClass(QStringLiteral("表題"), FTitle);
        sql.SaveClass(QStringLiteral("回数"), FKaisu);
        sql.SaveClass(QStringLiteral("率"), FRitu);
        sql.SaveClass(QStringLiteral("開始日"), FKaisiDate);
        sql.SaveClass(QStringLiteral("記録日時"), FKirokuDateTime);
        // The first text stands for false and the second for true, so a completed plan is stored
        // as 2.
        sql.SaveBoolean(QStringLiteral("完了"), FKanryo, QStringLiteral("1"), QStringLiteral("2"));
        sql.SaveClass(QStringLiteral("時間"), FJikan);
        // Stamps the row with the staff code of the current context. For a plan loaded from the
        // database the creator and creation time are kept and only the update part changes.
        sql.SaveUpdateInfo(FUpdateInfo, this, gFuncParam->inSyokuinCD);
        sql.Run();
        if (sql.Error())
            return false;
        // Writes one row per line. An empty list writes none and still counts as a successful
        // save.
        for (int index = 0; index < FItems->Count(); ++index) {
            const auto* item = static_cast<const TZTKeikakuItem*>(FItems->Items(index));
            sql.Ini(gFuncParam->clQuery1, rmInsert);
            sql.AddTable(QStringLiteral("TEST.計画明細"));
            sql.SaveClass(QStringLiteral("ＩＤ番号"), ZXOpenKey()->ZXRiyosyaID());
            sql.SaveClass(QStringLiteral("計画ID"), FKeikakuID);
            // The position counts from 1 and is written anew at each save, while 連番 belongs to the
            // line. After the first of two lines is deleted, the other is stored with 順番 1 and 連番
            // 2.
            sql.SaveInteger(QStringLiteral("順番"), index + 1);
            sql.SaveClass(QStringLiteral("連番"), item->FRenban);
            sql.SaveClass(QStringLiteral("内容"), item->FNaiyo);
            sql.SaveClass(QStringLiteral("分"), item->FMinutes);
            sql.Run();
            // Stops at the first failed line, so no further statement runs on the builder before
            // the caller ends the transaction. The header and earlier lines are already written at
            // this point and only a rollback removes them.
            if (sql.Error())
                return false;
        }
        return true;
    }

    bool DeleteDB() override
    {
        if (!TZXBasic::DeleteDB())
            return false;
        TZXSQL& sql = ZXS();
        sql.Ini(gFuncParam->clQuery1, rmDelete);
        // Two tables are named under one set of key conditions, and the rows of both are removed.
        // This works because both tables carry the recipient and plan ID columns under the same
        // names.
        sql.AddTable(QStringLiteral("TEST.計画明細"));
        sql.AddTable(QStringLiteral("TEST.計画"));
        AddKeyConditions(sql);
        sql.Run();
        return !sql.Error();
    }

    TZXAutoNumber* FKeikakuID;
    TZXText* FTitle;
    TZXNumber* FKaisu;
    TZXFloat* FRitu;
    TZXDate* FKaisiDate;
    TZXDateTime* FKirokuDateTime;
    TZXBoolean* FKanryo;
    TZXTime* FJikan;
    TZXUpdateInfo* FUpdateInfo;
    TZXList* FItems;

private:
    // Shared by both load queries and the delete, so they address the same plan. Both conditions
    // are needed: plan IDs start at 1 for each recipient, and the ID alone would also hit the
    // plans of others.
    void AddKeyConditions(TZXSQL& sql) const
    {
        sql.AddWhereEqual(QStringLiteral("ＩＤ番号"), ZXOpenKey()->ZXRiyosyaID());
        sql.AddWhereEqual(QStringLiteral("計画ID"), FKeikakuID);
    }

    // The next plan ID of the recipient, read with the second builder while the first
    // may be busy.
    int NextKeikakuID() const
    {
        TZXSQL& sql = ZXS2();
        sql.Ini(gFuncParam->clQuery2, rmSelect);
        sql.AddTable(QStringLiteral("TEST.計画"));
        // max over no rows is null, which nvl turns into 0, so a first plan gets 1. With plans 1
        // and 2 stored the result is 3. Gaps below the highest ID are not filled.
        sql.AddField(QStringLiteral("nvl(max(計画ID), 0) + 1 as 次ID"));
        sql.AddWhereEqual(QStringLiteral("ＩＤ番号"), ZXOpenKey()->ZXRiyosyaID());
        sql.Run();
        // A failed query yields -1 instead of an ID. The value is read before Fin ends the query,
        // and Fin runs in both cases so that the second builder is released.
        const int next = sql.Error() ? -1 : sql.LoadInteger(QStringLiteral("次ID"));
        sql.Fin();
        return next;
    }
};

// Only properties listed here take part in the XML exchange, so a member added to a class but not
// published would be lost in a copy. The leading underscore is dropped from element names: _Title
// becomes Title.
ZX_REGISTER_CLASS(TZTKeikakuItem, TZXData, zx::publish(QStringLiteral("_Renban"), &TZTKeikakuItem::FRenban),
                  zx::publish(QStringLiteral("_Naiyo"), &TZTKeikakuItem::FNaiyo),
                  zx::publish(QStringLiteral("_Minutes"), &TZTKeikakuItem::FMinutes))
ZX_REGISTER_CLASS(TZTKeikaku, TZXBasic, zx::publish(QStringLiteral("_KeikakuID"), &TZTKeikaku::FKeikakuID),
                  zx::publish(QStringLiteral("_Title"), &TZTKeikaku::FTitle),
                  zx::publish(QStringLiteral("_Kaisu"), &TZTKeikaku::FKaisu),
                  zx::publish(QStringLiteral("_Ritu"), &TZTKeikaku::FRitu),
                  zx::publish(QStringLiteral("_KaisiDate"), &TZTKeikaku::FKaisiDate),
                  zx::publish(QStringLiteral("_KirokuDateTime"), &TZTKeikaku::FKirokuDateTime),
                  zx::publish(QStringLiteral("_Kanryo"), &TZTKeikaku::FKanryo),
                  zx::publish(QStringLiteral("_Jikan"), &TZTKeikaku::FJikan),
                  zx::publish(QStringLiteral("_UpdateInfo"), &TZTKeikaku::FUpdateInfo),
                  zx::publish(QStringLiteral("_Items"), &TZTKeikaku::FItems))

namespace {

// Gives each test a database with the two empty plan tables and this fixture's own core services.
// The suite is parameterised, so each test runs once per database engine.
class BusinessObjectTest : public zxtest::HostEngineTest<> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip inside the base SetUp only returns from that function. Without this check the
        // code below would go on to create tables without an engine.
        if (IsSkipped())
            return;
        // The services in place before are remembered, so that TearDown can put them back before
        // this fixture's own object is destroyed.
        previousServices = zx::installCoreServices(&services);
        // The key column is 15 wide because recipient IDs are stored padded to that length. The
        // primary key makes a repeated save fail unless the old row has been removed first.
        host.run(QStringLiteral("create table TEST.計画 (ＩＤ番号 varchar2(15) not null, 計画ID number(5) not null, "
                                "表題 varchar2(60), 回数 number(5), 率 number(8,3), 開始日 date, 記録日時 date, "
                                "完了 varchar2(1), 時間 number(4), 作成日時 date, 作成者ＣＤ number(10), "
                                "更新日時 date, 更新者ＣＤ number(10), primary key (ＩＤ番号, 計画ID))"));
        // The not null on 内容 is what lets a test make a save fail at a line, after the header has
        // been written.
        host.run(QStringLiteral("create table TEST.計画明細 (ＩＤ番号 varchar2(15) not null, 計画ID number(5) not null, "
                                "順番 number(5) not null, 連番 number(5), 内容 varchar2(100) not null, 分 number(5))"));
    }
    void TearDown() override
    {
        // When SetUp was skipped, previousServices is still null and must not be installed.
        if (host.available())
            zx::installCoreServices(previousServices);
    }

    // Values are chosen to survive their columns unchanged: 12.345 fits the three decimals of
    // number(8,3), and the date and time has no fraction of a second. The time 0915 has a leading
    // zero that a number(4) column cannot keep, so comparing it after loading also covers that
    // case.
    static void fill(TZTKeikaku& plan)
    {
        plan.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("0000123"));
        plan.SetDataStatus(dsNewData);
        plan.FTitle->SetText(QStringLiteral("入浴介助の計画"));
        plan.FKaisu->SetNumber(3);
        plan.FRitu->SetValue(12.345);
        plan.FKaisiDate->SetDate(rtl::encodeDate(2024, 4, 1));
        plan.FKirokuDateTime->SetDateTime(rtl::encodeDateTime(2024, 4, 2, 9, 30, 0));
        plan.FKanryo->SetValue(true);
        plan.FJikan->SetTime(QStringLiteral("0915"));
        for (const char* text : {"洗身", "洗髪"}) {
            // No number is set by hand: the two lines get 1 and 2 when they are added.
            auto* item = static_cast<TZTKeikakuItem*>(plan.FItems->ZXAdd());
            item->FNaiyo->SetText(QString::fromUtf8(text));
            item->FMinutes->SetNumber(15);
        }
    }

    // The caller's side of the rule: one transaction around the save, rolled back when
    // it fails.
    static bool saveInTransaction(TZTKeikaku& plan)
    {
        ZXS().StartTransaction();
        const bool saved = plan.SaveToDB();
        // EndTransaction is not told the outcome. After a failed statement it rolls back,
        // otherwise it commits, so it is called in both cases.
        ZXS().EndTransaction();
        return saved;
    }

    // The keys are set before loading because the queries select by them. The expectation also
    // holds for a plan that does not exist, so callers have to check the content.
    std::unique_ptr<TZTKeikaku> loaded(const QString& recipient, int planId)
    {
        auto plan = std::make_unique<TZTKeikaku>();
        plan->ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(recipient);
        plan->FKeikakuID->SetNumber(planId);
        EXPECT_TRUE(plan->LoadFromDB());
        return plan;
    }

    // Leaves out the keys and the update stamps, so it can also compare a plan with its copy under
    // another recipient.
    static void expectSameContent(const TZTKeikaku& actual, const TZTKeikaku& expected)
    {
        EXPECT_EQ(actual.FTitle->Text(), expected.FTitle->Text());
        EXPECT_EQ(actual.FKaisu->Number(), expected.FKaisu->Number());
        EXPECT_EQ(actual.FRitu->Value(), expected.FRitu->Value());
        EXPECT_EQ(actual.FKaisiDate->Date(), expected.FKaisiDate->Date());
        EXPECT_EQ(actual.FKirokuDateTime->GetDateTime(), expected.FKirokuDateTime->GetDateTime());
        EXPECT_EQ(actual.FKanryo->Value(), expected.FKanryo->Value());
        EXPECT_EQ(actual.FJikan->Time(), expected.FJikan->Time());
        // The loop indexes both lists by the count of one, so a different count has to end the
        // comparison here. The assertion leaves only this function, not the calling test.
        ASSERT_EQ(actual.FItems->Count(), expected.FItems->Count());
        for (int index = 0; index < actual.FItems->Count(); ++index) {
            const auto* a = static_cast<const TZTKeikakuItem*>(actual.FItems->Items(index));
            const auto* e = static_cast<const TZTKeikakuItem*>(expected.FItems->Items(index));
            EXPECT_EQ(a->FRenban->Number(), e->FRenban->Number());
            EXPECT_EQ(a->FNaiyo->Text(), e->FNaiyo->Text());
            EXPECT_EQ(a->FMinutes->Number(), e->FMinutes->Number());
        }
    }

    // The count comes back as text, which is why callers compare it with strings such as 2.
    QString count(const char* table) { return host.scalar(QStringLiteral("select count(*) from %1").arg(QString::fromUtf8(table))); }

    HostCoreServices services;
    zx::CoreServices* previousServices = nullptr;
};

TEST_P(BusinessObjectTest, SavesWithNumbersAndStampsAndLoadsBack)
{
    TZTKeikaku plan;
    fill(plan);
    EXPECT_EQ(static_cast<TZTKeikakuItem*>(plan.FItems->Items(1))->FRenban->Number(), 2);
    EXPECT_TRUE(plan.FKeikakuID->IsNull());
    ASSERT_TRUE(saveInTransaction(plan));
    EXPECT_EQ(plan.FKeikakuID->Number(), 1);
    EXPECT_EQ(count("TEST.計画明細"), QStringLiteral("2"));
    // The seven characters set in fill are padded with eight asterisks to the 15 of the column.
    EXPECT_EQ(host.scalar(QStringLiteral("select ＩＤ番号 from TEST.計画")), QStringLiteral("0000123********"));
    EXPECT_EQ(host.scalar(QStringLiteral("select 完了 || '/' || 作成者ＣＤ || '/' || 更新者ＣＤ from TEST.計画")),
              QStringLiteral("2/501/501"));

    const std::unique_ptr<TZTKeikaku> copy = loaded(QStringLiteral("0000123"), 1);
    expectSameContent(*copy, plan);
    EXPECT_EQ(copy->FUpdateInfo->SakuseisyaCD(), 501);
    // Date values count days, so 1.0 / 86400 is one second. The column keeps whole seconds only,
    // while the stamp in memory may be finer.
    EXPECT_NEAR(copy->FUpdateInfo->SakuseiDateTime(), plan.FUpdateInfo->SakuseiDateTime(), 1.0 / 86400);

    // A second plan of the same recipient takes the next ID.
    TZTKeikaku second;
    fill(second);
    ASSERT_TRUE(saveInTransaction(second));
    EXPECT_EQ(second.FKeikakuID->Number(), 2);
}

TEST_P(BusinessObjectTest, SavingAgainReplacesTheRowsAndKeepsTheCreationStamp)
{
    TZTKeikaku plan;
    fill(plan);
    ASSERT_TRUE(saveInTransaction(plan));
    const std::unique_ptr<TZTKeikaku> edited = loaded(QStringLiteral("0000123"), 1);
    const rtl::TDateTime created = edited->FUpdateInfo->SakuseiDateTime();
    edited->FTitle->SetText(QStringLiteral("変更後"));
    // Removes the line numbered 1. The one that stays keeps its number 2 although it moves to the
    // first position.
    edited->FItems->Delete(0);
    // Checks that a cleared value is stored as null and does not leave the earlier 12.345 behind.
    edited->FRitu->Clear();
    // Another staff code for the second save tells the two stamps apart: the creator must stay 501
    // while the updater becomes 777.
    host.context().inSyokuinCD = 777;
    ASSERT_TRUE(saveInTransaction(*edited));

    EXPECT_EQ(count("TEST.計画"), QStringLiteral("1"));
    EXPECT_EQ(count("TEST.計画明細"), QStringLiteral("1"));
    const std::unique_ptr<TZTKeikaku> again = loaded(QStringLiteral("0000123"), 1);
    expectSameContent(*again, *edited);
    EXPECT_TRUE(again->FRitu->IsNull());
    EXPECT_EQ(static_cast<TZTKeikakuItem*>(again->FItems->Items(0))->FRenban->Number(), 2);
    EXPECT_EQ(again->FUpdateInfo->SakuseisyaCD(), 501);
    EXPECT_EQ(again->FUpdateInfo->KosinsyaCD(), 777);
    EXPECT_NEAR(again->FUpdateInfo->SakuseiDateTime(), created, 1.0 / 86400);
}

TEST_P(BusinessObjectTest, DeleteRemovesTheRowsOfEveryTable)
{
    TZTKeikaku plan;
    fill(plan);
    ASSERT_TRUE(saveInTransaction(plan));
    ZXS().StartTransaction();
    EXPECT_TRUE(plan.DeleteDB());
    ZXS().EndTransaction();
    EXPECT_EQ(count("TEST.計画"), QStringLiteral("0"));
    EXPECT_EQ(count("TEST.計画明細"), QStringLiteral("0"));

    // Loading a deleted plan succeeds and yields empty members, so the absence shows in the
    // content and not in the result.
    const std::unique_ptr<TZTKeikaku> missing = loaded(QStringLiteral("0000123"), 1);
    EXPECT_TRUE(missing->FTitle->IsNull());
    EXPECT_EQ(missing->FItems->Count(), 0);
}

TEST_P(BusinessObjectTest, FailedSaveRollsBackAndShowsTheStatement)
{
    TZTKeikaku plan;
    fill(plan);
    ASSERT_TRUE(saveInTransaction(plan));
    const std::unique_ptr<TZTKeikaku> edited = loaded(QStringLiteral("0000123"), 1);
    edited->FTitle->SetText(QStringLiteral("保存されない"));
    // The failure is placed in the second line on purpose: by then the old rows are deleted and
    // the header and first line are inserted, so the rollback has to undo all of that.
    static_cast<TZTKeikakuItem*>(edited->FItems->Items(1))->FNaiyo->SetText(QString()); // NOT NULL column

    EXPECT_FALSE(saveInTransaction(*edited));
    // The error state outlasts EndTransaction, so a caller can still ask for it after the
    // rollback.
    EXPECT_TRUE(ZXS().Error());
    EXPECT_FALSE(host.database().inTransaction());
    const std::unique_ptr<TZTKeikaku> kept = loaded(QStringLiteral("0000123"), 1);
    expectSameContent(*kept, plan);

    ASSERT_EQ(host.messages().messages().size(), 1u);
    const QString text = host.messages().lastMessage().text;
    // Only the start and the end of the message are compared. The wording between them comes from
    // the database engine.
    EXPECT_TRUE(text.startsWith(QStringLiteral("データベースエラーです。\r\n\r\n「ORA-01400"))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral(
        "\r\n\r\n\r\nSQLの内容：\r\ninsert into \r\nTEST.計画明細\r\n(\r\nＩＤ番号\r\n,\r\n計画ID\r\n,\r\n順番\r\n,\r\n連番\r\n,\r\n"
        "内容\r\n,\r\n分\r\n) values (\r\n:ＩＤ番号\r\n,\r\n:計画ID\r\n,\r\n:順番\r\n,\r\n:連番\r\n,\r\n:内容\r\n,\r\n:分\r\n)」")))
        << text.toStdString();
}

TEST_P(BusinessObjectTest, TravelsAsXmlAndSavesAsACopy)
{
    TZTKeikaku plan;
    fill(plan);
    ASSERT_TRUE(saveInTransaction(plan));
    // The source is loaded from the database, not taken from memory, so the XML carries the values
    // as they were stored.
    const std::unique_ptr<TZTKeikaku> original = loaded(QStringLiteral("0000123"), 1);
    const QString xml = original->SaveToXMLText();
    EXPECT_TRUE(xml.contains(QStringLiteral("入浴介助の計画")));

    TZTKeikaku copy;
    copy.LoadFromXMLText(xml);
    expectSameContent(copy, *original);
    EXPECT_EQ(copy.ZXOpenKey()->ZXRiyosyaID()->RiyosyaID(), QStringLiteral("0000123********"));
    // A stamp read from XML describes a new copy made by the signed-in staff member.
    EXPECT_EQ(copy.FUpdateInfo->SakuseisyaCD(), 501);

    copy.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(QStringLiteral("0000456"));
    // The ID read from the XML belongs to the first recipient. Clearing it and marking the data as
    // new lets the save number the copy afresh.
    copy.FKeikakuID->Clear();
    copy.SetDataStatus(dsNewData);
    ASSERT_TRUE(saveInTransaction(copy));
    // Numbering is per recipient: the copy gets 1 although the other recipient already has a plan
    // 1.
    EXPECT_EQ(copy.FKeikakuID->Number(), 1);
    EXPECT_EQ(count("TEST.計画"), QStringLiteral("2"));
    expectSameContent(*loaded(QStringLiteral("0000456"), 1), *original);
}

INSTANTIATE_TEST_SUITE_P(Engines, BusinessObjectTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
