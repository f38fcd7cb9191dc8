/*
 * Gives a test a database of its own on the engine named by its parameter, clears the home-help
 * data from it and builds the message service, queries, master data and calculation unit on top.
 * The order is fixed by dependence: the unit needs the master, the master needs the queries, and
 * the queries need the database; teardown goes the other way. The remaining methods run SQL or
 * save records on that same database.
 */
#include "plans/homehelp/tests/HomeHelpFixture.h"

#include "calc/MasterCache.h"
#include "plans/homehelp/Helper.h"
#include "framework/core/ZXAutoNumber.h"
#include "framework/core/ZXOpenKey.h"
#include "platform/rtl/DateTime.h"


namespace homehelptest {

rtl::TDateTime day(int year, int month, int dayOfMonth)
{
    return rtl::encodeDate(year, month, dayOfMonth);
}

void HomeHelpDatabase::SetUp()
{
    demo = std::make_unique<calctest::DemonstrationDatabase>(GetParam());
    // Skipping returns from SetUp at once, so the members created below stay null and the test
    // body does not run. TearDown is still called.
    if (!demo->unavailableReason().isEmpty())
        GTEST_SKIP() << qPrintable(demo->unavailableReason());
    ASSERT_TRUE(demo->creationError().isEmpty()) << qPrintable(demo->creationError());
    // The installation's own home-help group, its helpers, codes and visits go: each test
    // makes the group it works on.
    {
        db::Query remove(database());
        for (const char* table : {"HELPER.G月間ＳＣＨ担当者", "HELPER.G月間ＳＣＨ算定項目", "HELPER.G月間スケジュール",
                                  "HELPER.Hヘルパー", "HELPER.M各種コード", "HELPER.M各種コード種別",
                                  "HELPER.S所属サービス事業", "HELPER.Sサービス事業"}) {
            remove.setSql(QStringLiteral("delete from ") + QString::fromUtf8(table));
            remove.execute();
        }
    }
    // Messages raised from here on land in the fixture's scripted service, where tests can count
    // and read them.
    messageGuard = std::make_unique<ui::ScopedMessageService>(messages);
    query = std::make_unique<db::Query>(database());
    query2 = std::make_unique<db::Query>(database());
    ASSERT_TRUE(fGetMasterInfo(*query, *query2, master));
    unit = std::make_unique<TCarecalcUnit>(*query, master, kSigen);
}

void HomeHelpDatabase::TearDown()
{
    // The unit goes before the query it was given, and the queries go before the database they
    // work on. After a skipped setup these are resets of null pointers, which do nothing.
    unit.reset();
    query.reset();
    query2.reset();
    messageGuard.reset();
    demo.reset();
}

void HomeHelpDatabase::exec(std::initializer_list<const char*> statements)
{
    db::Query statement(database());
    for (const char* sql : statements) {
        statement.setSql(QString::fromUtf8(sql));
        statement.execute();
    }
}

QString HomeHelpDatabase::value(const QString& sql)
{
    db::Query select(database());
    select.setSql(sql);
    select.open();
    // No row and a null field both give an empty string. A test that must tell null apart maps it
    // in the SQL, for example with nvl.
    return select.eof() || select.field(0).isNull() ? QString() : select.field(0).asText();
}

int HomeHelpDatabase::count(const QString& tableAndCondition)
{
    // The argument is placed directly after from, so it may carry a where clause as well as the
    // table name.
    return value(QStringLiteral("select count(*) from ") + tableAndCondition).toInt();
}

bool HomeHelpDatabase::inTransaction(const std::function<bool()>& work)
{
    database().startTransaction();
    bool ok = false;
    try {
        ok = work();
    } catch (...) {
        // The transaction is closed before the exception travels on, so the connection is free for
        // the next startTransaction.
        database().rollback();
        throw;
    }
    if (ok)
        database().commit();
    else
        database().rollback();
    return ok;
}

void HomeHelpDatabase::storeHelper(int code, const QString& sei, const QString& seiKana, const QString& meiKana,
                                   rtl::TDateTime start, rtl::TDateTime end)
{
    TZPHelper helper;
    helper.SetQuery(query.get());
    helper.CUnyoGroupCD()->SetNumber(kGroup);
    helper.HelperCD()->SetNumber(code);
    helper.PersonName()->SetSei(sei);
    helper.PersonName()->SetMei(QStringLiteral("名") + QString::number(code));
    helper.PersonName()->SetSeiKana(seiKana);
    helper.PersonName()->SetMeiKana(meiKana);
    // The code is padded to three digits, so code 7 gives H007.
    helper.HelperID()->SetText(QStringLiteral("H%1").arg(code, 3, 10, QLatin1Char('0')));
    // A zero date leaves the field untouched, so it is stored as null, meaning no limit on that
    // side.
    if (start != 0)
        helper.HelperStartDate()->SetDate(start);
    if (end != 0)
        helper.HelperEndDate()->SetDate(end);
    // A failed assertion leaves only this function; the calling test continues.
    ASSERT_TRUE(inTransaction([&] { return helper.SaveToDB(); }));
}

void HomeHelpDatabase::setKey(TZXBasic& object, const QString& recipient, rtl::TDateTime month)
{
    // The setters write into the object's own key and load nothing, so the caller still has to
    // load afterwards.
    TZXKikanID* kikan = object.ZXOpenKey()->ZXKikanID();
    kikan->SetKikanID(kKikan);
    kikan->SetSigenCD(kSigen);
    kikan->SetJigyosyoCD(1);
    object.ZXOpenKey()->ZXRiyosyaID()->SetRiyosyaID(recipient);
    object.ZXOpenKey()->ZXMonthDate()->SetDate(month);
}

} // namespace homehelptest
