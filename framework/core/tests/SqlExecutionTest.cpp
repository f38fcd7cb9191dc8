// Running the builder's statements on each engine: binding and loading each
// field kind, database errors as the user sees them, table modes and transactions.

#include "framework/core/tests/HostEngineTest.h"

#include "framework/core/ZXBinaryTypes.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXIdentifiers.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXStringList.h"
#include "framework/core/ZXUpdateInfo.h"

#include "platform/db/DatabaseError.h"
#include "platform/rtl/DateTime.h"

#include <QBuffer>
#include <QDate>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Gives each test a fresh pair of tables on one engine and helpers that go through the shared
// builder. Rows are written with insertValue or plain SQL, read back through the builder with
// selectRow, or checked in the database itself with stored.
class SqlExecutionFixture : public zxtest::HostOnEngine {
protected:
    explicit SqlExecutionFixture(db::EngineKind engine) : HostOnEngine(engine) {}

    void SetUp() override
    {
        HostOnEngine::SetUp();
        // A skip in the base SetUp only leaves that function, so it has to be checked here before
        // the host is used.
        if (IsSkipped())
            return;
        // One column for each way of storing a value. The primary key on ID is what the
        // duplicate-key tests rely on, and 時刻 is a number, so a time such as 0930 is held as 930.
        host.run(QStringLiteral("create table TEST.値 (ID number(5) not null primary key, 数値 number(10), "
                                "小数 number, 文字 varchar2(100), 日付 date, 日時 date, 区分 varchar2(1), "
                                "時刻 number(4), 一覧 varchar2(200), 画像 blob, 内容 blob, 本文 clob)"));
        // There is no key here, so a repeated ID is no error in this table.
        host.run(QStringLiteral("create table TEST.明細 (ID number(5), 連番 number(5))"));
    }

    // Inserts row ID through the builder with one column bound to the object.
    void insertValue(int id, const QString& column, const TObject* object)
    {
        // This local hides the member of the same name. The builder reads bound objects when it
        // runs, so after this helper returns, call Ini before the next Run.
        TZXNumber key;
        key.SetNumber(id);
        sql.Ini(&host.query(), rmInsert);
        sql.AddTable(QStringLiteral("TEST.値"));
        sql.SaveClass(QStringLiteral("ID"), &key);
        sql.SaveClass(column, object);
        sql.Run();
        // A failed ASSERT leaves only this helper. The calling test goes on and is marked as
        // failed.
        ASSERT_FALSE(sql.Error()) << sql.ErrorMsg().toStdString();
    }

    // Selects row ID and positions the builder on it.
    void selectRow(int id)
    {
        // The condition is bound to the member key, not a local, so a test may change the
        // statement and run it again after this helper has returned.
        key.SetNumber(id);
        sql.Ini(&host.query(), rmSelect);
        sql.AddTable(QStringLiteral("TEST.値"));
        sql.AddWhereEqual(QStringLiteral("ID"), &key);
        sql.Run();
        ASSERT_FALSE(sql.Error());
        ASSERT_FALSE(sql.GetEOF());
    }

    // The stored column as text; dates with their time of day.
    QString stored(int id, const QString& column)
    {
        // Dates need an explicit mask, or their text would depend on the session's date format.
        const bool isDate = column == QStringLiteral("日付") || column == QStringLiteral("日時");
        const QString text = isDate ? QStringLiteral("to_char(%1, 'yyyy/mm/dd hh24:mi:ss')").arg(column)
                                    : QStringLiteral("to_char(%1)").arg(column);
        // A null column comes back as the marker <null>, so it can't be confused with a text the
        // column holds.
        return host.scalar(QStringLiteral("select nvl(%1, '<null>') from TEST.値 where ID = %2").arg(text).arg(id));
    }

    // A reference to the builder that ZXS() returns, not a copy. Its fields, conditions and error
    // state last from one run to the next, so a new statement begins with Ini.
    TZXSQL& sql = ZXS();
    TZXNumber key;
};

using SqlExecutionTest = zxtest::OnEngines<SqlExecutionFixture>;

// --- Each field kind: a null value binds null and loads back null; a value round-trips.

struct KindCase {
    // Becomes part of the test name, where GoogleTest accepts only ASCII letters, digits and
    // underscores.
    const char* name;
    const char* column;
    // Returns a new object on each call, so the saved and the loaded value never share state.
    std::function<std::unique_ptr<TZXFieldType>()> make;
    std::function<void(TZXFieldType&)> fill;
    // What the database holds, which can differ from what the object shows: the time 0930 is
    // stored as "930".
    const char* storedText; // the stored column as text after fill
    std::function<bool(const TZXFieldType&)> isNull;
    // Used to compare the saved object with the loaded one, so it must show everything that is
    // expected to survive the round trip.
    std::function<QString(const TZXFieldType&)> text;
};

// The std::function return type turns the unique_ptr to T into one to the base class.
template <class T>
std::function<std::unique_ptr<TZXFieldType>()> maker()
{
    return [] { return std::make_unique<T>(); };
}

// The downcast isn't checked at run time, so the make, fill and isNull entries of one case must
// all name the same T.
template <class T, class F>
std::function<void(TZXFieldType&)> filler(F f)
{
    return [f](TZXFieldType& object) { f(static_cast<T&>(object)); };
}

template <class T>
std::function<bool(const TZXFieldType&)> nullTest()
{
    return [](const TZXFieldType& object) { return static_cast<const T&>(object).IsNull(); };
}

// Serves the kinds whose own value text is enough for the comparison. Float and DateTime2 bring
// their own function in the table below.
std::function<QString(const TZXFieldType&)> valueText()
{
    return [](const TZXFieldType& object) { return object.GetValueText(); };
}

// The date kinds use 29 February of a leap year with a time of day. The Date case stores 13:05:00
// too, since saving keeps the time and only loading drops it. DateTime2 adds 7 seconds and
// compares with a format that shows them. Number uses a negative value, and Text uses characters
// outside the basic Japanese set.
const KindCase kindCases[] = {
    {"Number", "数値", maker<TZXNumber>(), filler<TZXNumber>([](TZXNumber& o) { o.SetNumber(-42); }), "-42",
     nullTest<TZXNumber>(), valueText()},
    {"IdentifierAsNumber", "数値", maker<TZXSyokuinID>(), filler<TZXSyokuinID>([](TZXSyokuinID& o) { o.SetSyokuinID(7); }),
     "7", nullTest<TZXSyokuinID>(), valueText()},
    {"Float", "小数", maker<TZXFloat>(), filler<TZXFloat>([](TZXFloat& o) { o.SetValue(12.5); }), "12.5",
     nullTest<TZXFloat>(), [](const TZXFieldType& o) { return QString::number(static_cast<const TZXFloat&>(o).Value()); }},
    {"Text", "文字", maker<TZXText>(), filler<TZXText>([](TZXText& o) { o.SetText(QStringLiteral("髙橋①")); }),
     "髙橋①", nullTest<TZXText>(), valueText()},
    {"Date", "日付", maker<TZXDate>(),
     filler<TZXDate>([](TZXDate& o) { o.SetDate2(rtl::encodeDateTime(2024, 2, 29, 13, 5, 0)); }), "2024/02/29 13:05:00",
     nullTest<TZXDate>(), valueText()},
    {"DateTime", "日時", maker<TZXDateTime>(),
     filler<TZXDateTime>([](TZXDateTime& o) { o.SetDateTime(rtl::encodeDateTime(2024, 2, 29, 13, 5, 0)); }),
     "2024/02/29 13:05:00", nullTest<TZXDateTime>(), valueText()},
    {"DateTime2", "日時", maker<TZXDateTime2>(),
     filler<TZXDateTime2>([](TZXDateTime2& o) { o.SetDateTime(rtl::encodeDateTime(2024, 2, 29, 13, 5, 7)); }),
     "2024/02/29 13:05:07", nullTest<TZXDateTime2>(),
     [](const TZXFieldType& o) { return static_cast<const TZXDateTime2&>(o).FormatString(QStringLiteral("yyyy/mm/dd hh:nn:ss")); }},
    {"Time", "時刻", maker<TZXTime>(), filler<TZXTime>([](TZXTime& o) { o.SetTime(QStringLiteral("0930")); }), "930",
     nullTest<TZXTime>(), valueText()},
};

// The parameter is a pair of engine and field kind, so each kind runs on each engine.
class FieldKindTest : public zxtest::OnEngines<SqlExecutionFixture, std::tuple<db::EngineKind, KindCase>> {
protected:
    const KindCase& kind() const { return std::get<1>(GetParam()); }
};

TEST_P(FieldKindTest, NullBindsNullAndLoadsNull)
{
    const KindCase& c = kind();
    const QString column = QString::fromUtf8(c.column);
    const std::unique_ptr<TZXFieldType> empty = c.make();
    ASSERT_TRUE(c.isNull(*empty));
    insertValue(1, column, empty.get());
    EXPECT_EQ(stored(1, column), QStringLiteral("<null>"));

    const std::unique_ptr<TZXFieldType> loaded = c.make();
    // The target is filled first, so the test fails if loading a null column merely leaves the
    // object alone.
    c.fill(*loaded);
    selectRow(1);
    sql.LoadClass(column, loaded.get());
    EXPECT_TRUE(c.isNull(*loaded));
}

TEST_P(FieldKindTest, ValueRoundTrips)
{
    const KindCase& c = kind();
    const QString column = QString::fromUtf8(c.column);
    const std::unique_ptr<TZXFieldType> value = c.make();
    c.fill(*value);
    insertValue(2, column, value.get());
    // The column is checked in the database before it is loaded, so a mistake made the same way in
    // saving and loading can't cancel itself out.
    EXPECT_EQ(stored(2, column), QString::fromUtf8(c.storedText));

    const std::unique_ptr<TZXFieldType> loaded = c.make();
    selectRow(2);
    sql.LoadClass(column, loaded.get());
    EXPECT_FALSE(c.isNull(*loaded));
    // Texts are compared, not raw values. That lets the Date case pass although its time of day is
    // gone after loading.
    EXPECT_EQ(c.text(*loaded), c.text(*value));
}

// Adding an entry to kindCases is enough to get both tests for it on every engine of the suite.
INSTANTIATE_TEST_SUITE_P(Kinds, FieldKindTest, db::testing::casesOnEngines(::testing::ValuesIn(kindCases)),
                         db::testing::engineAndCaseName<KindCase>(
                             [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); }));

TEST_P(SqlExecutionTest, DateKeepsOnlyTheDayWhenLoaded)
{
    // Plain SQL puts the time of day into the column, independent of what the builder would save.
    host.run(QStringLiteral("insert into TEST.値 (ID, 日付) values (1, to_date('2024/02/29 13:05', 'yyyy/mm/dd hh24:mi'))"));
    selectRow(1);
    TZXDate date;
    sql.LoadClass(QStringLiteral("日付"), &date);
    EXPECT_EQ(date.DateTime(), rtl::encodeDate(2024, 2, 29));
    TZXDateTime dateTime;
    sql.LoadClass(QStringLiteral("日付"), &dateTime);
    // The same column read into a date-time still gives 13:05, so it is the date object that drops
    // the time and not the column.
    EXPECT_EQ(dateTime.Time()->Time(), QStringLiteral("1305"));
}

TEST_P(SqlExecutionTest, BooleanStoresOneOfItsTwoTextsAndLoadsByExactText)
{
    TZXBoolean flag;
    flag.SetValue(true);
    TZXNumber id;
    id.SetNumber(1);
    sql.Ini(&host.query(), rmInsert);
    sql.AddTable(QStringLiteral("TEST.値"));
    sql.SaveClass(QStringLiteral("ID"), &id);
    // The text for false comes first and the text for true second: true is stored as "2" and false
    // as "1".
    sql.SaveBoolean(QStringLiteral("区分"), &flag, QStringLiteral("1"), QStringLiteral("2"));
    sql.Run();
    flag.SetValue(false);
    id.SetNumber(2);
    // Parameters hold the objects, not their values at the time of SaveClass. Changing flag and id
    // is therefore enough to insert a second row without building the statement again.
    sql.Run(); // the same statement again, now with false
    EXPECT_EQ(stored(1, QStringLiteral("区分")), QStringLiteral("2"));
    EXPECT_EQ(stored(2, QStringLiteral("区分")), QStringLiteral("1"));

    TZXBoolean loaded;
    selectRow(1);
    // Loading takes only the text that means true. Any other content reads as false.
    sql.LoadBoolean(QStringLiteral("区分"), &loaded, QStringLiteral("2"));
    EXPECT_TRUE(loaded.Value());
    host.run(QStringLiteral("update TEST.値 set 区分 = 'Y' where ID = 1"));
    selectRow(1);
    // The flag is still true from the load before. 'Y' against "y" must turn it to false, which
    // shows that case matters and that a mismatch is written, not ignored.
    sql.LoadBoolean(QStringLiteral("区分"), &loaded, QStringLiteral("y"));
    EXPECT_FALSE(loaded.Value());
}

TEST_P(SqlExecutionTest, StringListIsStoredAsCommaText)
{
    // One plain item, one with a space and one with a comma. The last two need quotes, or they
    // would fall apart when the text is split again.
    TStringList list({QStringLiteral("朝"), QStringLiteral("a b"), QStringLiteral("c,d")});
    insertValue(1, QStringLiteral("一覧"), &list);
    EXPECT_EQ(stored(1, QStringLiteral("一覧")), QStringLiteral("朝,\"a b\",\"c,d\""));
    // The old item must be gone afterwards: loading replaces the list and doesn't append to it.
    TStringList loaded({QStringLiteral("old")});
    selectRow(1);
    sql.LoadClass(QStringLiteral("一覧"), &loaded);
    EXPECT_EQ(loaded.Strings(), list.Strings());

    // A null column leaves the list as it was.
    host.run(QStringLiteral("insert into TEST.値 (ID) values (2)"));
    selectRow(2);
    sql.LoadClass(QStringLiteral("一覧"), &loaded);
    EXPECT_EQ(loaded.Strings(), list.Strings());
}

TEST_P(SqlExecutionTest, FloatLoadsRoundedToFifteenDigits)
{
    // The column has no scale: it keeps the digits the engine computes (a server keeps
    // more than fifteen), so what is seen is the rounding on load.
    host.run(QStringLiteral("insert into TEST.値 (ID, 小数) values (1, 0.1 + 0.2)"));
    // Two thirds has no end in decimal: cut to fifteen digits it becomes 0.666666666666667, with
    // the last digit rounded up.
    host.run(QStringLiteral("insert into TEST.値 (ID, 小数) values (2, 2.0 / 3.0)"));
    TZXFloat value;
    selectRow(1);
    sql.LoadClass(QStringLiteral("小数"), &value);
    // In doubles 0.1 + 0.2 is 0.30000000000000004. This check shows that the exact comparison with
    // 0.3 below can tell a rounded value from an unrounded one.
    EXPECT_NE(0.1 + 0.2, 0.3);
    EXPECT_EQ(value.Value(), 0.3);
    selectRow(2);
    sql.LoadClass(QStringLiteral("小数"), &value);
    EXPECT_EQ(value.Value(), 0.666666666666667);
}

TEST_P(SqlExecutionTest, IntegerParameterOfNoNumberBindsMinusOneAndEmptyBindsNothing)
{
    sql.Ini(&host.query(), rmInsert);
    sql.AddTable(QStringLiteral("TEST.値"));
    sql.SaveInteger(QStringLiteral("ID"), 1);
    sql.SaveInteger(QStringLiteral("数値"), 0);
    // Item 1 is the second saved column, 数値. An integer parameter keeps its value as text, and
    // text that is no number, such as "12a", is bound as -1.
    static_cast<TZXParam*>(sql.ParamList()->Items(1))->String1 = QStringLiteral("12a");
    sql.Run();
    ASSERT_FALSE(sql.Error());
    EXPECT_EQ(stored(1, QStringLiteral("数値")), QStringLiteral("-1"));

    sql.Ini(&host.query(), rmInsert);
    sql.AddTable(QStringLiteral("TEST.値"));
    sql.SaveInteger(QStringLiteral("ID"), 2);
    sql.SaveInteger(QStringLiteral("数値"), 5);
    auto* invalid = static_cast<TZXParam*>(sql.ParamList()->Items(1));
    // With its text cleared the parameter counts as invalid and isn't bound. The column ends up
    // null and the 5 saved before is lost, without an error.
    invalid->String1.clear();
    EXPECT_TRUE(invalid->IsInvalid());
    sql.Run();
    ASSERT_FALSE(sql.Error());
    EXPECT_EQ(stored(2, QStringLiteral("数値")), QStringLiteral("<null>"));
}

TEST_P(SqlExecutionTest, ClassParameterWithoutObjectIsSkipped)
{
    sql.Ini(&host.query(), rmInsert);
    sql.AddTable(QStringLiteral("TEST.値"));
    sql.SaveInteger(QStringLiteral("ID"), 1);
    // A null object is accepted: the insert succeeds and the column stays null.
    sql.SaveClass(QStringLiteral("文字"), nullptr);
    sql.Run();
    ASSERT_FALSE(sql.Error());
    EXPECT_EQ(stored(1, QStringLiteral("文字")), QStringLiteral("<null>"));
}

// In the query modes a picture, a stream and an XML text are left out without an error and their
// columns become null. Use the table modes, as in the next test, to store them.
TEST_P(SqlExecutionTest, PicturesAndStreamsAreNotBoundToQueries)
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    TZXPicture picture;
    picture.LoadFromBytes(jpeg);
    TZXMemoryStream stream;
    stream.Write(QByteArray("\x01\x02", 2));
    TZXXMLText xml;
    xml.SetText(QStringLiteral("<a/>"));

    sql.Ini(&host.query(), rmInsert);
    sql.AddTable(QStringLiteral("TEST.値"));
    sql.SaveInteger(QStringLiteral("ID"), 1);
    sql.SaveClass(QStringLiteral("画像"), &picture);
    sql.SaveClass(QStringLiteral("内容"), &stream);
    sql.SaveClass(QStringLiteral("本文"), &xml);
    sql.Run();
    ASSERT_FALSE(sql.Error());
    // One row counted means that the insert did take place and that all three columns are null in
    // it.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from TEST.値 where 画像 is null and 内容 is null and 本文 is null")),
              QStringLiteral("1"));
}

// The table modes work without a query: Ini gets null and the builder opens the table itself. A
// row is then found with AddKey, not with a where condition.
TEST_P(SqlExecutionTest, TableModesStoreAndFindBlobsAndLongTextsByKey)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    TZXPicture picture;
    picture.LoadFromBytes(bitmap);
    TZXMemoryStream stream;
    // The length is passed because the data begins with a zero byte, which would end a plain C
    // string at once.
    stream.Write(QByteArray("\x00\xFF\x10", 3));
    TZXXMLText xml;
    xml.SetText(QStringLiteral("<設定>\n  <値>①</値>\n</設定>"));
    TZXNumber id;
    id.SetNumber(7);

    sql.Ini(nullptr, rmTblInsert);
    sql.AddTable(QStringLiteral("TEST.値"));
    sql.SaveClass(QStringLiteral("ID"), &id);
    sql.SaveClass(QStringLiteral("画像"), &picture);
    sql.SaveClass(QStringLiteral("内容"), &stream);
    sql.SaveClass(QStringLiteral("本文"), &xml);
    sql.Run();
    ASSERT_FALSE(sql.Error()) << sql.ErrorMsg().toStdString();

    sql.Ini(nullptr, rmTblSelect);
    sql.AddTable(QStringLiteral("TEST.値"));
    sql.AddKey(QStringLiteral("ID"), &id);
    sql.Run();
    ASSERT_FALSE(sql.Error());
    ASSERT_FALSE(sql.GetEOF());
    TZXPicture loadedPicture;
    TZXMemoryStream loadedStream;
    TZXXMLText loadedXml;
    sql.LoadClass(QStringLiteral("画像"), &loadedPicture);
    sql.LoadClass(QStringLiteral("内容"), &loadedStream);
    sql.LoadClass(QStringLiteral("本文"), &loadedXml);
    EXPECT_EQ(loadedPicture.GraphicKind(), TZXPicture::Graphic::Bitmap);
    // The bytes come back exactly as they were stored, so the picture isn't encoded again on the
    // way.
    EXPECT_EQ(loadedPicture.SaveToBytes(), bitmap);
    EXPECT_EQ(loadedStream.Bytes(), stream.Bytes());
    // The long text went through a line list: every line ends with CR LF.
    EXPECT_EQ(loadedXml.Text(), QStringLiteral("<設定>\r\n  <値>①</値>\r\n</設定>\r\n"));

    // The key is read from the object at each run, so the same select now looks for row 8. A key
    // that isn't found is no error, only an empty result.
    id.SetNumber(8);
    sql.Run();
    EXPECT_FALSE(sql.Error());
    EXPECT_TRUE(sql.GetEOF());
}

TEST_P(SqlExecutionTest, AFailingPostOfATableIsADatabaseErrorNotAnException)
{
    TZXNumber id;
    id.SetNumber(7);
    // Builds the same insert from the start on each call, so the second and third calls meet the
    // key that the first one stored.
    const auto post = [&](bool silent) {
        sql.Ini(nullptr, rmTblInsert);
        sql.AddTable(QStringLiteral("TEST.値"));
        sql.SaveClass(QStringLiteral("ID"), &id);
        silent ? sql.RunSilent() : sql.Run();
    };
    post(false);
    ASSERT_FALSE(sql.Error());
    ASSERT_NO_THROW(post(false));
    EXPECT_TRUE(sql.Error()) << "the key exists";
    EXPECT_FALSE(sql.ErrorMsg().isEmpty());
    ASSERT_EQ(host.messages().messages().size(), 1u);
    ASSERT_NO_THROW(post(true));
    EXPECT_TRUE(sql.Error());
    // The count is still the one message of the earlier loud run.
    EXPECT_EQ(host.messages().messages().size(), 1u) << "a silent run shows nothing";
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from TEST.値")), QStringLiteral("1"));
}

TEST_P(SqlExecutionTest, BuildersOwnTableFindsTheDatabaseByNameInTheHostSession)
{
    // The second database is in memory whatever engine the test runs on. Only its name in the
    // host's session matters here.
    db::Database& other = host.context().clSession->addDatabase(QStringLiteral("OTHER"), db::ConnectionParameters::inMemory());
    {
        db::Query create(other);
        // The same table name exists in the host's own database, so the text read at the end tells
        // which database was used: 'other' or 'host'.
        create.setSql(QStringLiteral("create table TEST.値 (ID number(5), 文字 varchar2(10))"));
        create.execute();
        create.setSql(QStringLiteral("insert into TEST.値 values (1, 'other')"));
        create.execute();
    }
    host.run(QStringLiteral("insert into TEST.値 (ID, 文字) values (1, 'host')"));
    // The builder looks the database up by this name when it opens its own table, so the name has
    // to be set before the run.
    host.context().reDBConnectInfo.stBDE_DATABASENAME = QStringLiteral("OTHER");

    TZXNumber id;
    id.SetNumber(1);
    sql.Ini(nullptr, rmTblSelect);
    sql.AddTable(QStringLiteral("TEST.値"));
    sql.AddKey(QStringLiteral("ID"), &id);
    sql.Run();
    ASSERT_FALSE(sql.Error());
    EXPECT_EQ(sql.LoadString(QStringLiteral("文字")), QStringLiteral("other"));
    // The module's own sessions are current again afterwards.
    EXPECT_EQ(CurrentSession(), nullptr);
}

TEST_P(SqlExecutionTest, ATableOpenedByNameIsWalkedToItsEnd)
{
    host.run(QStringLiteral("insert into TEST.値 (ID, 文字) values (1, 'a')"));
    host.run(QStringLiteral("insert into TEST.値 (ID, 文字) values (2, 'b')"));
    host.run(QStringLiteral("insert into TEST.値 (ID, 文字) values (3, 'c')"));

    sql.Ini(nullptr, rmTblSelect);
    sql.AddTable(QStringLiteral("TEST.値"));
    // Without a key the whole table is opened, and the loop below moves through it row by row.
    sql.Run();
    ASSERT_FALSE(sql.Error()) << sql.ErrorMsg().toStdString();
    QStringList texts;
    for (; !sql.GetEOF(); sql.Next())
        texts << sql.LoadString(QStringLiteral("文字"));
    // No order was asked for, so the texts are sorted before the comparison.
    texts.sort();
    EXPECT_EQ(texts, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

TEST_P(SqlExecutionTest, AColumnReadByPositionFollowsEachStatementsColumns)
{
    host.run(QStringLiteral("insert into TEST.値 (ID, 数値, 文字) values (1, 10, 'a')"));
    host.run(QStringLiteral("insert into TEST.値 (ID, 数値, 文字) values (2, 20, 'b')"));
    // A column object is used over and over and finds its position for the statement at hand. A
    // position kept from an earlier statement would read the wrong field.
    TZXSQLColumn number(QStringLiteral("数値"));
    // The name is given in quotes here and still has to find the column 文字.
    TZXSQLColumn text(QStringLiteral("\"文字\""));
    // Runs one select on the given builder and reads each row through the same two column objects.
    // The order by ID fixes the sequence of the rows.
    const auto rows = [&](TZXSQL& builder, const QString& fields) {
        builder.Ini(&host.query(), rmSelect);
        builder.AddField(fields);
        builder.AddTable(QStringLiteral("TEST.値"));
        builder.AddOrderBy(QStringLiteral("ID"));
        builder.Run();
        QStringList read;
        for (; !builder.GetEOF(); builder.Next()) {
            TZXNumber value;
            builder.LoadClass(number, &value);
            read << value.GetValueText() + QLatin1Char('/') + builder.LoadString(text);
        }
        return read;
    };
    const QStringList expected{QStringLiteral("10/a"), QStringLiteral("20/b")};
    // The same columns at other positions, and after them in a statement of another builder.
    EXPECT_EQ(rows(sql, QStringLiteral("数値, 文字")), expected);
    // 数値 moves from first to third place and 文字 from second to first, while the expected rows stay
    // the same.
    EXPECT_EQ(rows(sql, QStringLiteral("文字, ID, 数値")), expected);
    // A second builder checks that a position found for one builder isn't taken over for a
    // statement of another.
    TZXSQL other;
    EXPECT_EQ(rows(other, QStringLiteral("ID, 数値, 文字")), expected);
    EXPECT_EQ(rows(sql, QStringLiteral("数値, 文字")), expected);

    // A statement without the column fails as a read by the name does.
    selectRow(1);
    // The select had no field list and so returned all columns. Naming one field limits it to ID,
    // and 数値 is no longer in the result.
    sql.AddField(QStringLiteral("ID"));
    sql.Run();
    ASSERT_FALSE(sql.GetEOF());
    TZXNumber value;
    EXPECT_THROW(sql.LoadClass(QStringLiteral("数値"), &value), db::DatabaseError);
    // The column object has a position from earlier statements, yet it must fail in the same way
    // as the name and not read whatever stands there.
    EXPECT_THROW(sql.LoadClass(number, &value), db::DatabaseError);

    // A table's row is read by the name.
    key.SetNumber(2);
    sql.Ini(nullptr, rmTblSelect);
    sql.AddTable(QStringLiteral("TEST.値"));
    sql.AddKey(QStringLiteral("ID"), &key);
    sql.Run();
    ASSERT_FALSE(sql.GetEOF());
    sql.LoadClass(number, &value);
    EXPECT_EQ(value.Number(), 20);
    // Closes what the table mode opened.
    sql.Fin();
}

// A column read by position into objects of changing kinds reads each by its own kind,
// as a read by the name does.
TEST_P(SqlExecutionTest, AColumnReadByPositionReadsEachObjectByItsOwnKind)
{
    // The number 930 can be read by each of the kinds below: as the number 930, the time 0930 or
    // the text 930.
    host.run(QStringLiteral("insert into TEST.値 (ID, 時刻) values (1, 930)"));
    selectRow(1);
    TZXSQLColumn column(QStringLiteral("時刻"));
    const std::function<QString(TZXSQL&, const std::function<void(TObject*)>&)> reads[] = {
        [](TZXSQL&, const auto& load) { TZXNumber o; load(&o); return QStringLiteral("number ") + o.GetValueText(); },
        [](TZXSQL&, const auto& load) { TZXTime o; load(&o); return QStringLiteral("time ") + o.Time(); },
        [](TZXSQL&, const auto& load) { TZXText o; load(&o); return QStringLiteral("text ") + o.Text(); },
        [](TZXSQL&, const auto& load) {
            TZXFloat o;
            // One decimal place makes the text 930.0, which shows that settings of the target
            // object are respected as well.
            o.SetPrecision(1);
            load(&o);
            return QStringLiteral("float ") + o.GetValueText();
        },
        [](TZXSQL&, const auto& load) { TZXSyokuinID o; load(&o); return QStringLiteral("staff ") + o.GetValueText(); },
        [](TZXSQL&, const auto& load) { TZXBoolean o; o.SetValue(true); load(&o); return QStringLiteral("untouched ") + o.GetValueText(); },
    };
    QStringList byName;
    QStringList byPosition;
    // Each kind after each other kind, and twice in a row.
    for (int round = 0; round < 2; ++round) {
        // Six kinds, each read twice in two rounds, give 24 entries in each list. The second round
        // adds the step from the last kind back to the first.
        for (const auto& read : reads) {
            for (int again = 0; again < 2; ++again) {
                byName << read(sql, [this](TObject* o) { sql.LoadClass(QStringLiteral("時刻"), o); });
                // Reads the same row through the one shared column object, so anything it
                // remembers about the previous kind would show up as a difference.
                byPosition << read(sql, [this, &column](TObject* o) { sql.LoadClass(column, o); });
            }
        }
    }
    EXPECT_EQ(byPosition, byName);
    // The first round is also checked against fixed texts, since two equal lists could be wrong in
    // the same way. The boolean keeps its true, shown as 2, because LoadClass doesn't write to
    // that kind.
    EXPECT_EQ(byName.mid(0, 12),
              (QStringList{"number 930", "number 930", "time 0930", "time 0930", "text 930", "text 930",
                           "float 930.0", "float 930.0", "staff 930", "staff 930", "untouched 2", "untouched 2"}));
}

TEST_P(SqlExecutionTest, TimeLoadsFromHhmmTextOrFromMinutes)
{
    // The same time in two forms: 525 minutes are 8 hours (480) and 45 minutes, so both columns
    // read as 0845.
    host.run(QStringLiteral("insert into TEST.値 (ID, 文字, 時刻) values (1, '0845', 525)"));
    selectRow(1);
    TZXTime time;
    sql.LoadTime(QStringLiteral("文字"), &time, ltTime);
    EXPECT_EQ(time.Time(), QStringLiteral("0845"));
    sql.LoadTime(QStringLiteral("時刻"), &time, ltMinValue);
    EXPECT_EQ(time.Time(), QStringLiteral("0845"));
}

TEST_P(SqlExecutionTest, UpdateStampsAreWrittenAndReadBack)
{
    // The table has both sets of user columns: TZXUpdateInfo uses those ending in ＣＤ and
    // TZXUpdateInfoEx those ending in ID.
    host.run(QStringLiteral("create table TEST.記録 (ID number(5), 作成日時 date, 作成者ＣＤ number(10), "
                            "更新日時 date, 更新者ＣＤ number(10), 作成者ID number(10), 更新者ID number(10))"));
    TZXBasic record;
    // Marks the record as new, so the user passed to the save becomes both its creator and its
    // last editor.
    record.SetDataStatus(dsNewData);
    TZXUpdateInfo stamp;
    sql.Ini(&host.query(), rmInsert);
    sql.AddTable(QStringLiteral("TEST.記録"));
    sql.SaveInteger(QStringLiteral("ID"), 1);
    sql.SaveUpdateInfo(&stamp, &record, 501);
    sql.Run();
    ASSERT_FALSE(sql.Error());
    // SaveUpdateInfo adds its four columns to the statement by itself, after the fields saved
    // before it.
    EXPECT_EQ(sql.FieldList(), (QStringList{QStringLiteral("ID"), QStringLiteral("作成日時"), QStringLiteral("作成者ＣＤ"),
                                            QStringLiteral("更新日時"), QStringLiteral("更新者ＣＤ")}));

    TZXUpdateInfo loaded;
    sql.Ini(&host.query(), rmSelect);
    sql.AddTable(QStringLiteral("TEST.記録"));
    sql.Run();
    sql.LoadUpdateInfo(&loaded);
    EXPECT_EQ(loaded.SakuseisyaCD(), 501);
    EXPECT_EQ(loaded.KosinsyaCD(), 501);
    // A date column holds whole seconds, so the time may differ from the one in memory by up to
    // one second, which is 1/86400 of a day.
    EXPECT_NEAR(loaded.SakuseiDateTime(), stamp.SakuseiDateTime(), 1.0 / 86400);

    TZXUpdateInfoEx stampEx;
    sql.Ini(&host.query(), rmInsert);
    sql.AddTable(QStringLiteral("TEST.記録"));
    sql.SaveInteger(QStringLiteral("ID"), 2);
    sql.SaveUpdateInfoEx(&stampEx, &record, 33);
    sql.Run();
    ASSERT_FALSE(sql.Error());
    TZXUpdateInfoEx loadedEx;
    sql.Ini(&host.query(), rmSelect);
    sql.AddTable(QStringLiteral("TEST.記録"));
    // The first half of the test left a row in the table, so this select has to ask for the second
    // one.
    sql.AddWhereString(QStringLiteral("ID = 2"));
    sql.Run();
    sql.LoadUpdateInfoEx(&loadedEx);
    EXPECT_EQ(loadedEx.SakuseisyaID()->UserID(), 33);
    EXPECT_EQ(loadedEx.KosinsyaID()->UserID(), 33);
    EXPECT_FALSE(loadedEx.KosinDateTime()->IsNull());
}

TEST_P(SqlExecutionTest, AStampWithoutUsersReadsAsNobodyAndTakesTheSavingUser)
{
    // A row written without stamps (by a script or an older program): its user columns
    // are null, which is "nobody" (-1), not the code 0.
    host.run(QStringLiteral("create table TEST.記録 (ID number(5), 作成日時 date, 作成者ＣＤ number(10), "
                            "更新日時 date, 更新者ＣＤ number(10))"));
    // Only the creation day is given. Both user columns and the update time stay null.
    host.run(QStringLiteral("insert into TEST.記録 (ID, 作成日時) values (1, to_date('2024/02/29'))"));
    TZXUpdateInfo loaded;
    sql.Ini(&host.query(), rmSelect);
    sql.AddTable(QStringLiteral("TEST.記録"));
    sql.Run();
    ASSERT_FALSE(sql.GetEOF());
    sql.LoadUpdateInfo(&loaded);
    sql.Fin();
    EXPECT_EQ(loaded.SakuseisyaCD(), -1);
    EXPECT_EQ(loaded.KosinsyaCD(), -1);

    // Saved again as a changed row: the saving user becomes the creator as well, and the
    // creation day stays.
    TZXBasic changedRow;
    sql.Ini(&host.query(), rmUpdate);
    sql.AddTable(QStringLiteral("TEST.記録"));
    // The loaded stamp is passed on as it is: its creator of -1 is replaced by 77, while its
    // creation time is a real one and is kept.
    sql.SaveUpdateInfo(&loaded, &changedRow, 77);
    sql.AddWhereString(QStringLiteral("ID = 1"));
    sql.Run();
    ASSERT_FALSE(sql.Error()) << sql.ErrorMsg().toStdString();
    EXPECT_EQ(host.scalar(QStringLiteral("select to_char(作成者ＣＤ) from TEST.記録 where ID = 1")), QStringLiteral("77"));
    EXPECT_EQ(host.scalar(QStringLiteral("select to_char(更新者ＣＤ) from TEST.記録 where ID = 1")), QStringLiteral("77"));
    EXPECT_EQ(host.scalar(QStringLiteral("select to_char(作成日時, 'yyyy/mm/dd') from TEST.記録 where ID = 1")),
              QStringLiteral("2024/02/29"));

    // Without a creation time either: the save stamps it now, never the day 0 of 1899.
    host.run(QStringLiteral("insert into TEST.記録 (ID) values (2)"));
    TZXUpdateInfo unstamped;
    sql.Ini(&host.query(), rmSelect);
    sql.AddTable(QStringLiteral("TEST.記録"));
    sql.AddWhereString(QStringLiteral("ID = 2"));
    sql.Run();
    ASSERT_FALSE(sql.GetEOF());
    sql.LoadUpdateInfo(&unstamped);
    sql.Fin();
    // Taken before the save, so that a run across midnight can accept either day.
    const QDate before = QDate::currentDate();
    sql.Ini(&host.query(), rmUpdate);
    sql.AddTable(QStringLiteral("TEST.記録"));
    // Here the creation time is missing as well as the creator, so the save has to supply both.
    sql.SaveUpdateInfo(&unstamped, &changedRow, 77);
    sql.AddWhereString(QStringLiteral("ID = 2"));
    sql.Run();
    ASSERT_FALSE(sql.Error()) << sql.ErrorMsg().toStdString();
    const QString created = host.scalar(QStringLiteral("select to_char(作成日時, 'yyyy/mm/dd') from TEST.記録 where ID = 2"));
    // Today, or the day the save began when midnight fell between.
    EXPECT_TRUE(created == before.toString(QStringLiteral("yyyy/MM/dd")) ||
                created == QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")))
        << created.toStdString();
    EXPECT_EQ(host.scalar(QStringLiteral("select to_char(作成者ＣＤ) from TEST.記録 where ID = 2")), QStringLiteral("77"));
}

TEST_P(SqlExecutionTest, StampsNeedADataset)
{
    TZXUpdateInfo stamp;
    // The value -1 lets the last check see whether the stamp was written to: had it been filled
    // in, 501 would stand there.
    stamp.SetKosinsyaCD(-1);
    sql.Ini(nullptr, rmInsert);
    // With no dataset the call returns without adding columns, and the null record does no harm.
    sql.SaveUpdateInfo(&stamp, nullptr, 501);
    EXPECT_TRUE(sql.FieldList().isEmpty());
    EXPECT_EQ(stamp.KosinsyaCD(), -1);
}

// --- Errors

TEST_P(SqlExecutionTest, FailedSelectShowsTheEngineMessages)
{
    sql.Ini(&host.query(), rmSelect);
    sql.AddTable(QStringLiteral("TEST.無い表"));
    sql.Run();
    EXPECT_TRUE(sql.Error());
    // After a failed select the builder reports the end of the data, so a loop that reads until
    // GetEOF doesn't start.
    EXPECT_TRUE(sql.GetEOF());
    ASSERT_EQ(host.messages().messages().size(), 1u);
    const ui::Message& shown = host.messages().lastMessage();
    EXPECT_EQ(shown.kind, ui::MessageKind::Error);
    EXPECT_EQ(shown.caption, QStringLiteral("Tessivane"));
    EXPECT_TRUE(sql.ErrorMsg().startsWith(QStringLiteral("ORA-00942")));
    EXPECT_TRUE(sql.ErrorMsg().endsWith(QStringLiteral("\r\n")));
    // The engine's message ends with a line break, which is trimmed before the text is put between
    // the Japanese quotation marks.
    EXPECT_EQ(shown.text, QStringLiteral("データベースエラーです。\r\n\r\n「") + sql.ErrorMsg().trimmed() + QStringLiteral("」"));
}

TEST_P(SqlExecutionTest, SilentSelectShowsNothingAndTheNextRunShowsAgain)
{
    sql.Ini(&host.query(), rmSelect);
    sql.AddTable(QStringLiteral("TEST.無い表"));
    // The silent run records the error and its message as usual and leaves out only the dialog.
    sql.RunSilent();
    EXPECT_TRUE(sql.Error());
    EXPECT_TRUE(sql.ErrorMsg().contains(QStringLiteral("ORA-00942")));
    EXPECT_TRUE(host.messages().messages().empty());
    // Silence lasts for one run: the setting is back to true, so the plain Run of the same
    // statement shows its message.
    EXPECT_TRUE(sql.ShowErrDlg());
    sql.Run();
    EXPECT_EQ(host.messages().messages().size(), 1u);

    // Clear drops the error state but keeps the run mode and the query, unlike Ini, which is given
    // both anew.
    sql.Clear();
    EXPECT_FALSE(sql.Error());
    EXPECT_TRUE(sql.ErrorMsg().isEmpty());
    EXPECT_EQ(sql.RunMode(), rmSelect);
    EXPECT_EQ(sql.DataSet(), &host.query());
}

TEST_P(SqlExecutionTest, FailedExecutionShowsTheMessagesAndTheStatement)
{
    host.run(QStringLiteral("insert into TEST.値 (ID) values (1)"));
    sql.Ini(&host.query(), rmInsert);
    sql.AddTable(QStringLiteral("TEST.値"));
    sql.SaveInteger(QStringLiteral("ID"), 1);
    sql.Run();
    ASSERT_TRUE(sql.Error());
    ASSERT_EQ(host.messages().messages().size(), 1u);
    // Only the first line is used here, the one with the error code. The dialog puts the statement
    // after it.
    const QString engineMessage = sql.ErrorMsg().section(QStringLiteral("\r\n"), 0, 0);
    EXPECT_TRUE(engineMessage.startsWith(QStringLiteral("ORA-00001"))) << engineMessage.toStdString();
    // The dialog shows the statement with its placeholder :ID, not with the value that was bound.
    EXPECT_EQ(host.messages().lastMessage().text,
              QStringLiteral("データベースエラーです。\r\n\r\n「") + engineMessage +
                  QStringLiteral("\r\n\r\n\r\nSQLの内容：\r\ninsert into \r\nTEST.値\r\n(\r\nID\r\n) values (\r\n:ID\r\n)」"));
    EXPECT_TRUE(sql.SQLText().isEmpty()); // only silent runs keep the text
}

TEST_P(SqlExecutionTest, ErrorNineFiveFiveCountsAsSuccess)
{
    db::Query& query = host.query();
    // The table exists since SetUp, so the engine answers with error 955, "name already used".
    // DBExecSQL2 treats that as success and also clears the old message.
    query.setSql(QStringLiteral("create table TEST.値 (ID number(5))"));
    QString text;
    QString message = QStringLiteral("old");
    EXPECT_TRUE(sql.DBExecSQL2(&query, text, message));
    EXPECT_EQ(text, QStringLiteral("create table TEST.値 (ID number(5))"));
    EXPECT_TRUE(message.isEmpty());
    EXPECT_TRUE(sql.DBExecSQL(&query));
    EXPECT_TRUE(host.messages().messages().empty());

    // The closing bracket is missing, so this is a real failure and must be reported as one.
    query.setSql(QStringLiteral("create table TEST.値2 (ID number(5)"));
    EXPECT_FALSE(sql.DBExecSQL2(&query, text, message));
    EXPECT_FALSE(message.isEmpty());
}

TEST_P(SqlExecutionTest, DeleteGoesOnAfterAFailureAndReportsTheFirst)
{
    host.run(QStringLiteral("insert into TEST.明細 values (3, 1)"));
    host.run(QStringLiteral("insert into TEST.明細 values (4, 1)"));
    TZXNumber id;
    id.SetNumber(3);
    // In delete mode each table gets its own statement with the same condition, run in the order
    // the tables were added.
    sql.Ini(&host.query(), rmDelete);
    sql.AddTable(QStringLiteral("TEST.無い表"));
    sql.AddTable(QStringLiteral("TEST.明細"));
    sql.AddWhereEqual(QStringLiteral("ID"), &id);
    sql.RunSilent();

    EXPECT_TRUE(sql.Error());
    EXPECT_TRUE(sql.ErrorMsg().startsWith(QStringLiteral("ORA-00942"))) << sql.ErrorMsg().toStdString();
    // The text is that of the first statement that failed, even though another one ran after it.
    EXPECT_EQ(sql.SQLText(), QStringLiteral("delete from\r\nTEST.無い表\r\nwhere\r\nID = :ID"));
    // Of the rows with ID 3 and 4 only the second is left, so the delete on 明細 ran despite the
    // failure before it.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from TEST.明細")), QStringLiteral("1"));
    EXPECT_TRUE(host.messages().messages().empty());

    // Run again, the delete on 明細 finds no rows, which is no error. The one message shown is again
    // about the missing table.
    sql.Run();
    EXPECT_TRUE(sql.Error());
    ASSERT_EQ(host.messages().messages().size(), 1u);
    EXPECT_TRUE(host.messages().lastMessage().text.endsWith(
        QStringLiteral("SQLの内容：\r\ndelete from\r\nTEST.無い表\r\nwhere\r\nID = :ID」")));
    EXPECT_TRUE(sql.ErrorMsg().startsWith(QStringLiteral("ORA-00942")));
}

TEST_P(SqlExecutionTest, RunWithoutDatasetDoesNothingButResets)
{
    sql.Ini(nullptr, rmSelect);
    sql.AddTable(QStringLiteral("TEST.無い表"));
    sql.SetSelectLimitCnt(5);
    sql.SetShowErrDlg(false);
    // The table doesn't exist, so the lack of an error shows that no statement was sent.
    sql.Run();
    EXPECT_FALSE(sql.Error());
    EXPECT_TRUE(sql.GetEOF());
    // The row limit and the dialog setting hold for one run only and are reset even when that run
    // did nothing.
    EXPECT_EQ(sql.SelectLimitCnt(), 0);
    EXPECT_TRUE(sql.ShowErrDlg());
    // Without data the load methods return fixed values: an empty text, -1 for an integer and 0
    // for a date. Callers can't tell these from stored values of the same content.
    EXPECT_EQ(sql.LoadString(QStringLiteral("X")), QString());
    EXPECT_EQ(sql.LoadInteger(QStringLiteral("X")), -1);
    EXPECT_EQ(sql.LoadDateTime(QStringLiteral("X")), 0);
}

TEST_P(SqlExecutionTest, UnknownParameterReachesTheCallerAndStillResets)
{
    TZXNumber id;
    id.SetNumber(1);
    sql.Ini(&host.query(), rmSelect);
    sql.AddTable(QStringLiteral("TEST.値"));
    // The condition uses :ID but the object is given under another name, so binding can't find its
    // parameter.
    sql.AddWhere(QStringLiteral("ID = :ID"), QStringLiteral("別名"), &id);
    sql.SetSelectLimitCnt(3);
    sql.SetShowErrDlg(false);
    // A wrong parameter name is a mistake in the calling code: it is thrown to the caller and not
    // shown as a database error. The one-run settings are reset all the same.
    EXPECT_THROW(sql.Run(), db::DatabaseError);
    EXPECT_EQ(sql.SelectLimitCnt(), 0);
    EXPECT_TRUE(sql.ShowErrDlg());
    EXPECT_TRUE(host.messages().messages().empty());
}

// --- Transactions

TEST_P(SqlExecutionTest, TransactionCommitsWhenTheLastRunSucceeded)
{
    // The transaction is opened before Ini, which doesn't end it.
    sql.StartTransaction();
    sql.Ini(&host.query(), rmInsert);
    sql.AddTable(QStringLiteral("TEST.明細"));
    sql.SaveInteger(QStringLiteral("ID"), 1);
    sql.Run();
    // EndTransaction takes no argument: the outcome of the last run decides between commit and
    // rollback.
    sql.EndTransaction();
    EXPECT_FALSE(host.database().inTransaction());
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from TEST.明細")), QStringLiteral("1"));
}

TEST_P(SqlExecutionTest, TransactionRollsBackAfterAFailedRun)
{
    sql.StartTransaction();
    // Transactions don't nest. The refused second start leaves the first one open, as the rollback
    // below shows.
    EXPECT_THROW(sql.StartTransaction(), db::DatabaseError);
    sql.Ini(&host.query(), rmInsert);
    sql.AddTable(QStringLiteral("TEST.値"));
    sql.SaveInteger(QStringLiteral("ID"), 1);
    sql.Run();
    ASSERT_FALSE(sql.Error());
    sql.Run(); // the same key again
    ASSERT_TRUE(sql.Error());
    sql.EndTransaction();
    EXPECT_FALSE(host.database().inTransaction());
    // The first insert had succeeded, but it belongs to the same transaction and is undone with
    // the failed one.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from TEST.値")), QStringLiteral("0"));
}

// Runs each SqlExecutionTest once per engine. FieldKindTest has its own instantiation above,
// because its parameter also carries the field kind.
INSTANTIATE_TEST_SUITE_P(Engines, SqlExecutionTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
