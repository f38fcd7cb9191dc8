#include "updater/ZXClassA.h"
#include "updater/ZXLink.h"
#include "updater/ZXSql.h"
#include "updater/ZXTreeNodeA.h"
#include "updater/tests/InstallationFixture.h"

#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QSemaphore>

#include <atomic>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// The update program's data objects: background loads, counting, copying,
// organisation numbers, date and number texts, moving tree nodes.

namespace {

using updater::tlsLoaded;
using updater::tlsLoading;
using updater::tlsNone;

// A data object whose load the test controls.
class TZTLoading : public updater::TZXBasic {
public:
    TZTLoading()
    {
        FName = MemberInsert(std::make_unique<TZXText>());
    }
    bool LoadFromDB() override
    {
        FName->SetText(QStringLiteral("読込済"));
        return true;
    }
    TZXText* FName;
};

// --- Background loads -------------------------------------------------------

TEST(BackgroundLoad, NoBackgroundLoadAnswersAtOnceFromItsStatus)
{
    TZTLoading object;
    EXPECT_EQ(object.ThreadLoadStatus(), tlsNone);
    EXPECT_TRUE(object.ThreadTerminate(100, 1));
    EXPECT_TRUE(object.BreakLoad());
    // Without checks only an ended load counts as stopped.
    EXPECT_FALSE(object.ThreadTerminate(100, 0));
    object.SetThreadLoadStatus(tlsLoaded);
    EXPECT_TRUE(object.ThreadTerminate(100, 0));
}

TEST(BackgroundLoad, TheLoadRunsOnItsOwnThreadAndItsResultIsSeenOnceLoaded)
{
    TZTLoading object;
    QSemaphore release;
    std::atomic<bool> onOtherThread{false};
    const Qt::HANDLE caller = QThread::currentThreadId();
    object.SetZXBasicLoadMethod([&] {
        onOtherThread = QThread::currentThreadId() != caller;
        release.acquire();
        object.FName->SetText(QStringLiteral("背景"));
        return true;
    });
    object.ThreadLoadFromDB();
    EXPECT_EQ(object.ThreadLoadStatus(), tlsLoading);
    // The load waits for the test, not for BreakLoad: still running after five checks.
    EXPECT_FALSE(object.ThreadTerminate(10, 5));
    EXPECT_TRUE(object.BreakLoad());
    release.release();
    EXPECT_TRUE(object.ThreadTerminate(10, 100000));
    EXPECT_EQ(object.ThreadLoadStatus(), tlsLoaded);
    EXPECT_TRUE(onOtherThread);
    EXPECT_EQ(object.FName->Text(), QStringLiteral("背景"));
}

TEST(BackgroundLoad, WithoutALoadMethodTheObjectsOwnLoadRuns)
{
    TZTLoading object;
    object.ThreadLoadFromDB();
    ASSERT_TRUE(object.ThreadTerminate(10, 100000));
    EXPECT_EQ(object.FName->Text(), QStringLiteral("読込済"));
}

TEST(BackgroundLoad, AFailingLoadStillEnds)
{
    TZTLoading object;
    object.SetZXBasicLoadMethod([]() -> bool { throw std::runtime_error("接続切れ"); });
    object.ThreadLoadFromDB();
    EXPECT_TRUE(object.ThreadTerminate(10, 100000));
    EXPECT_EQ(object.ThreadLoadStatus(), tlsLoaded);
}

TEST(BackgroundLoad, ALoadThatWatchesBreakLoadStopsWhenAsked)
{
    TZTLoading object;
    std::atomic<int> rounds{0};
    object.SetZXBasicLoadMethod([&] {
        while (!object.BreakLoad())
            ++rounds;
        return false;
    });
    object.ThreadLoadFromDB();
    EXPECT_TRUE(object.ThreadTerminate(10, 100000));
    EXPECT_EQ(object.ThreadLoadStatus(), tlsLoaded);

    // A second load starts after the first has ended; BreakLoad stays set.
    object.SetBreakLoad(false);
    object.ThreadLoadFromDB();
    EXPECT_TRUE(object.ThreadTerminate(10, 100000));
}

// A data object with a field of its own that its background load writes only
// once it is asked to stop, and that notes whether its load had ended when its
// own part of the object ended.
class TZTStopping : public updater::TZXBasic {
public:
    TZTStopping(std::atomic<bool>& ALoadEnded, bool& ALoadEndedFirst)
        : FLoadEnded(ALoadEnded)
        , FLoadEndedFirst(ALoadEndedFirst)
    {
        SetZXBasicLoadMethod([this] {
            while (!BreakLoad())
                QThread::msleep(1);
            FRounds[0] += 1;
            FLoadEnded = true;
            return true;
        });
    }
    ~TZTStopping() override { FLoadEndedFirst = FLoadEnded; }

    std::vector<int> FRounds = std::vector<int>(4, 0);

private:
    std::atomic<bool>& FLoadEnded;
    bool& FLoadEndedFirst;
};

// The ways the tree ends a data object: deleted through its own type, through
// the root class the class records create, and by the list that owns it.
struct ObjectEnd {
    const char* name;
    std::function<void(std::unique_ptr<TZTStopping>)> end;
};

void PrintTo(const ObjectEnd& AEnd, std::ostream* AOut)
{
    *AOut << AEnd.name;
}

class BackgroundLoadEnd : public ::testing::TestWithParam<ObjectEnd> {};

TEST_P(BackgroundLoadEnd, AnObjectEndsOnlyAfterItsLoad)
{
    std::atomic<bool> loadEnded{false};
    bool loadEndedFirst = false;
    auto object = std::make_unique<TZTStopping>(loadEnded, loadEndedFirst);
    object->ThreadLoadFromDB();
    ASSERT_EQ(object->ThreadLoadStatus(), tlsLoading);
    GetParam().end(std::move(object));
    EXPECT_TRUE(loadEnded);
    EXPECT_TRUE(loadEndedFirst);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, BackgroundLoadEnd,
    ::testing::Values(
        ObjectEnd{"ThroughItsOwnType", [](std::unique_ptr<TZTStopping> object) { object.reset(); }},
        ObjectEnd{"ThroughTheRootClass",
                  [](std::unique_ptr<TZTStopping> object) { std::unique_ptr<TObject>(std::move(object)).reset(); }},
        ObjectEnd{"ByTheListThatOwnsIt",
                  [](std::unique_ptr<TZTStopping> object) {
                      ::TZXList list;
                      list.Add(std::move(object));
                      list.Clear();
                  }}),
    [](const ::testing::TestParamInfo<ObjectEnd>& info) { return std::string(info.param.name); });

TEST(BackgroundLoad, UnLoadEmptiesTheObject)
{
    TZTLoading object;
    object.LoadFromDB();
    object.UnLoad();
    EXPECT_TRUE(object.FName->Text().isEmpty());
}

// --- Counting and copying lists ---------------------------------------------

} // namespace

// A data object with a key, as the items of a counted list.
class TZTKeyed : public TZXData {
    ZX_CLASS(TZTKeyed)
public:
    explicit TZTKeyed(TObject* AOwner = nullptr) : TZXData(AOwner)
    {
        FKey = MemberInsert(std::make_unique<TZXText>());
    }
    TZXText* FKey;
};

ZX_REGISTER_CLASS(TZTKeyed, TZXData)

namespace {

std::unique_ptr<updater::TZXList> keyedList(std::initializer_list<const char*> keys)
{
    auto list = std::make_unique<updater::TZXList>(nullptr, TZXDataClass::Of<TZTKeyed>());
    for (const char* key : keys)
        static_cast<TZTKeyed*>(list->ZXAdd())->FKey->SetText(QString::fromUtf8(key));
    return list;
}

QString keyOf(TZXData* item)
{
    return static_cast<TZTKeyed*>(item)->FKey->Text();
}

struct CountCase {
    const char* name;
    bool equalEvent;  // leaves out the items keyed "B"
    bool groupEvent;  // groups by key
    int expected;
};

class ListCounting : public ::testing::TestWithParam<CountCase> {};

TEST_P(ListCounting, CountsTheItemsTheEventsKeep)
{
    auto list = keyedList({"A", "B", "A", "C", "B"});
    std::vector<int> types;
    if (GetParam().equalEvent)
        list->SetOnCounterEqual([&](int AType, TZXData* AZXData, bool& AEqual) {
            types.push_back(AType);
            if (keyOf(AZXData) == QStringLiteral("B"))
                AEqual = false;
        });
    if (GetParam().groupEvent)
        list->SetOnCounterGroup([&](int AType, TZXData* AZXData, QString& AGroupKeys) {
            types.push_back(AType);
            EXPECT_TRUE(AGroupKeys.isEmpty());
            AGroupKeys = keyOf(AZXData);
        });
    EXPECT_EQ(list->ZXCount(7), GetParam().expected);
    for (int type : types)
        EXPECT_EQ(type, 7);
}

INSTANTIATE_TEST_SUITE_P(Events, ListCounting,
                         ::testing::Values(CountCase{"NoEvents", false, false, 5},
                                           CountCase{"EqualOnly", true, false, 3},
                                           CountCase{"GroupOnly", false, true, 3},
                                           CountCase{"EqualAndGroup", true, true, 2}),
                         [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

TEST(ListCountingKeys, ThreeItemsWithKeysABAGiveTwoGroups)
{
    auto list = keyedList({"A", "B", "A"});
    list->SetOnCounterGroup([](int, TZXData* AZXData, QString& AGroupKeys) { AGroupKeys = keyOf(AZXData); });
    EXPECT_EQ(list->ZXCount(0), 2);
    EXPECT_EQ(keyedList({})->ZXCount(-1), 0);
}

TEST(ListCopying, AddListAppendsIndependentCopiesOfTheDataObjects)
{
    auto target = keyedList({"own"});
    auto source = keyedList({"A", "B"});
    TZXText notAData;
    source->AddRef(&notAData);
    target->AddList(source.get());
    ASSERT_EQ(target->Count(), 3);
    EXPECT_EQ(keyOf(target->Data(0)), QStringLiteral("own"));
    EXPECT_EQ(keyOf(target->Data(1)), QStringLiteral("A"));
    EXPECT_EQ(keyOf(target->Data(2)), QStringLiteral("B"));
    EXPECT_NE(target->Data(1), source->Data(0));
    EXPECT_EQ(target->Data(1)->Owner(), target.get());
    static_cast<TZTKeyed*>(target->Data(1))->FKey->SetText(QStringLiteral("changed"));
    EXPECT_EQ(keyOf(source->Data(0)), QStringLiteral("A"));
    EXPECT_EQ(source->Count(), 3);
}

// --- Organisation numbers from operation projects ---------------------------

class KikanLoading : public updater::test::InstallationFixture {
protected:
    void SetUp() override
    {
        InstallationFixture::SetUp();
        const QString database = folder.filePath(QStringLiteral("kikan.db"));
        db::ConnectionParameters parameters = db::ConnectionParameters::sqliteFile(database);
        parameters.createIfMissing = true;
        {
            db::Database setup(QStringLiteral("SETUP"), parameters);
            db::Query query(setup);
            for (const char* statement :
                 {"CREATE TABLE GROUPWARE.UG運用事業 (運用グループID NUMBER(9), 運用事業ID NUMBER(9),"
                  " サービス機関IDS VARCHAR2(200))",
                  "insert into GROUPWARE.UG運用事業 values (1, 10, '301,302')",
                  "insert into GROUPWARE.UG運用事業 values (1, 11, '')",
                  "insert into GROUPWARE.UG運用事業 values (1, 12, 'x,5')",
                  "insert into GROUPWARE.UG運用事業 values (2, 10, '77')"}) {
                query.setSql(QString::fromUtf8(statement));
                query.execute();
            }
        }
        setSetting(QStringLiteral("Databases"), QStringLiteral("KIKANDB"), database);
        context = std::make_unique<updater::TFuncParam>();
        context->SetDatabaseName(QStringLiteral("KIKANDB"));
        updater::SetFuncParam(context.get());
    }

    void TearDown() override
    {
        updater::SetFuncParam(nullptr);
        context.reset();
        InstallationFixture::TearDown();
    }

    std::unique_ptr<updater::TFuncParam> context;
};

TEST_F(KikanLoading, TheNumberIsTheProjectsFirstOrganisation)
{
    struct Case {
        int group;
        int project;
        int expected;
    };
    for (const Case& c : {Case{1, 10, 301}, Case{2, 10, 77}, Case{1, 12, -1}, Case{1, 11, 55}, Case{3, 10, 55}}) {
        SCOPED_TRACE(testing::Message() << c.group << "/" << c.project);
        updater::TZXKikanID kikan;
        kikan.SetKikanID(55);
        EXPECT_TRUE(kikan.LoadKikanID(c.group, c.project));
        EXPECT_EQ(kikan.KikanID(), c.expected);
    }
}

TEST_F(KikanLoading, AFailedSelectAnswersFalse)
{
    ui::ScriptedMessageService messages;
    ui::ScopedMessageService installed(messages);
    {
        db::Query drop(*context->clDatabase);
        drop.setSql(QStringLiteral("drop table GROUPWARE.UG運用事業"));
        drop.execute();
    }
    updater::TZXKikanID kikan;
    kikan.SetKikanID(55);
    EXPECT_FALSE(kikan.LoadKikanID(1, 10));
    EXPECT_EQ(kikan.KikanID(), 55);
    EXPECT_EQ(messages.messages().size(), 1u);
}

TEST(KikanLoadingWithoutConnection, AnswersFalse)
{
    updater::TZXKikanID kikan;
    EXPECT_FALSE(kikan.LoadKikanID(1, 10));
}

// --- Date and number texts --------------------------------------------------

TEST(DateAdditions, TextsAreEmptyForANullDate)
{
    updater::TZXDate date;
    EXPECT_TRUE(date.WeekDayShortString().isEmpty());
    EXPECT_TRUE(date.WarekiMonthString().isEmpty());
    date.SetDate(rtl::encodeDate(2024, 4, 1));
    EXPECT_EQ(date.WeekDayShortString(), QStringLiteral("1(月)"));
    EXPECT_EQ(date.WarekiMonthString(), QStringLiteral("令和6年4月"));
}

TEST(DateAdditions, EqualityIncludesTheTimeAndIgnoresTheNullFlag)
{
    const TDateTime noon = rtl::encodeDate(2024, 4, 1) + 0.5;
    updater::TZXDate date;
    date.SetDate2(noon);
    EXPECT_TRUE(date.IsEqualDateTime(noon));
    EXPECT_FALSE(date.IsEqualDateTime(rtl::encodeDate(2024, 4, 1)));
    date.SetIsNull(true);
    EXPECT_TRUE(date.IsEqualDateTime(noon));
}

TEST(DateAdditions, TheCurrentDateTimeIsSet)
{
    updater::TZXDateTime stamp;
    const TDateTime before = rtl::now();
    stamp.SetCurDateTime();
    const TDateTime after = rtl::now();
    EXPECT_FALSE(stamp.IsNull());
    // Kept to the minute.
    EXPECT_GE(stamp.DateTime(), before - 1.0 / 1440);
    EXPECT_LE(stamp.DateTime(), after);
    EXPECT_TRUE(stamp.WarekiMonthString().startsWith(QStringLiteral("令和")));
}

TEST(NumberAdditions, MinutesReadAsHoursAndMinutes)
{
    updater::TZXNumber minutes;
    minutes.SetNumber(90);
    EXPECT_EQ(minutes.TimeText(), QStringLiteral("1:30"));
    minutes.SetNumber(605);
    minutes.SetIsNull(true);
    EXPECT_EQ(minutes.TimeText(), QStringLiteral("10:05"));
}

// --- Moving tree nodes ------------------------------------------------------

class TZTTree : public updater::TZXTreeCtrl {
public:
    TZTTree()
    {
        SetRootNode(std::make_unique<updater::TZXTreeNode>(this));
        RootNode()->NodeID()->SetNumber(0);
        a = child(RootNode(), 1);
        b = child(RootNode(), 2);
        c = child(a, 3);
        d = child(c, 4);
    }
    static updater::TZXTreeNode* child(updater::TZXTreeNode* parent, int id)
    {
        updater::TZXTreeNode* node = parent->AddChildNode(QString::number(id));
        node->NodeID()->SetNumber(id);
        node->ParentNodeID()->SetNumber(parent->NodeID()->Number());
        return node;
    }
    updater::TZXTreeNode* a;
    updater::TZXTreeNode* b;
    updater::TZXTreeNode* c;
    updater::TZXTreeNode* d;
};

TEST(TreeMoving, ANodeMovesWithItsChildrenToTheEndOfItsNewParent)
{
    TZTTree tree;
    TZTTree::child(tree.b, 5);
    tree.c->MoveTo(2);
    EXPECT_EQ(tree.c->ParentNodeID()->Number(), 2);
    EXPECT_EQ(tree.a->TreeNodes()->Count(), 0);
    ASSERT_EQ(tree.b->TreeNodes()->Count(), 2);
    EXPECT_EQ(tree.b->ChildNode(1), tree.c);
    EXPECT_EQ(tree.c->Owner(), tree.b->TreeNodes());
    EXPECT_EQ(tree.FindTreeNode(QStringLiteral("2\\3\\4")), tree.d);
    EXPECT_TRUE(tree.d->ExistHigherTreeNode(QStringLiteral("2")));

    tree.c->MoveTo(0);
    EXPECT_EQ(tree.RootNode()->ChildNode(2), tree.c);
}

TEST(TreeMoving, ANodeStaysWhereTheTreeHasNoSuchParentOrItWouldBeBelowItself)
{
    TZTTree tree;
    for (int id : {9, 3, 4}) {
        SCOPED_TRACE(id);
        tree.c->MoveTo(id);
        EXPECT_EQ(tree.c->ParentNodeID()->Number(), id);
        ASSERT_EQ(tree.a->TreeNodes()->Count(), 1);
        EXPECT_EQ(tree.a->ChildNode(0), tree.c);
        EXPECT_EQ(tree.c->ChildNode(0), tree.d);
    }
    // A node outside a tree control has no tree to move in.
    updater::TZXTreeNode lone;
    updater::TZXTreeNode* child = TZTTree::child(&lone, 1);
    child->MoveTo(0);
    EXPECT_EQ(lone.ChildNode(0), child);
}

} // namespace
