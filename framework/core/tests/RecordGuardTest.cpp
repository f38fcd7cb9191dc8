// The framework's save step holds a record against the other workstations: a copy
// loaded before another workstation saved the record is refused when it is saved, with
// a message that says so and nothing written; a new record is refused when one of its
// key is stored; the copy that saved can save again, also after a save that rolled
// back. Two saves of one record at once (two programs, each on its own connection)
// wait for each other: one is stored, the other refused, never a raw database error;
// so do two first saves of one new key. A delete of a stale copy is refused in the
// same way and deletes nothing.
// Each holds for a record with update stamps, for one compared by its rows and for one
// whose rows are read in one statement, on both engines.

#include "HostEngineTest.h"

#include "framework/core/ZXRecordGuard.h"
#include "framework/core/ZXRoutine.h"
#include "framework/core/ZXSql.h"
#include "framework/core/ZXSystemCtrl.h"
#include "framework/core/ZXSystemSql.h"
#include "framework/core/ZXStringList.h"

#include "platform/rtl/DateTime.h"
#include "platform/testing/FaultInjector.h"
#include "platform/testing/Workstations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <tuple>

namespace {

enum class Version { Stamps, Rows, InOne };

// A note with lines: the main row TEST.覚書 and its lines TEST.覚書行, written again
// whole by every save, as the record screens' objects do.
class TTestNote : public TZXBasic {
public:
    explicit TTestNote(Version AVersion)
    {
        FID = KeyInsert(std::make_unique<TZXNumber>());
        FTitle = MemberInsert(std::make_unique<TZXText>());
        FAuthor = MemberInsert(std::make_unique<TZXText>());
        FLines = MemberInsert(std::make_unique<TStringList>());
        const TZXGuardedRows main{QStringLiteral("TEST.覚書"), {{QStringLiteral("ID"), [this] { return FID; }}}};
        const TZXGuardedRows lines{QStringLiteral("TEST.覚書行"), {{QStringLiteral("ID"), [this] { return FID; }}}};
        if (AVersion == Version::Stamps)
            SetRecordGuard(TZXRecordGuard::Stamped(main));
        else if (AVersion == Version::Rows)
            SetRecordGuard(TZXRecordGuard::Compared(main, {lines}));
        else
            SetRecordGuard(TZXRecordGuard::ComparedInOne(main, {lines}));
    }

    bool LoadFromDB() override
    {
        if (!TZXBasic::LoadFromDB())
            return false;
        TZXSQL sql;
        sql.Ini(gFuncParam->clQuery1, rmSelect);
        sql.AddTable(QStringLiteral("TEST.覚書"));
        sql.AddWhereEqual(QStringLiteral("ID"), FID);
        sql.Run();
        if (sql.Error())
            return false;
        if (!sql.GetEOF()) {
            sql.LoadClass(QStringLiteral("表題"), FTitle);
            sql.LoadClass(QStringLiteral("記入者"), FAuthor);
        }
        sql.Fin();
        sql.Ini(gFuncParam->clQuery1, rmSelect);
        sql.AddTable(QStringLiteral("TEST.覚書行"));
        sql.AddWhereEqual(QStringLiteral("ID"), FID);
        sql.AddOrderBy(QStringLiteral("連番"));
        sql.Run();
        if (sql.Error())
            return false;
        for (; !sql.GetEOF(); sql.Next())
            FLines->Add(sql.LoadString(QStringLiteral("本文")));
        sql.Fin();
        return true;
    }

    bool SaveToDB() override
    {
        if (!TZXBasic::SaveToDB())
            return false;
        if (FWritesNothing)
            return true;
        TZXSQL sql;
        sql.Ini(gFuncParam->clQuery1, rmInsert);
        sql.AddTable(QStringLiteral("TEST.覚書"));
        sql.SaveClass(QStringLiteral("ID"), FID);
        sql.SaveClass(QStringLiteral("表題"), FTitle);
        sql.SaveClass(QStringLiteral("記入者"), FAuthor);
        sql.SaveDateTime(QStringLiteral("更新日時"), rtl::now());
        sql.SaveInteger(QStringLiteral("更新者ID"), gFuncParam->inSyokuinCD);
        sql.Run();
        if (sql.Error())
            return false;
        for (int line = 0; line < FLines->Count(); ++line) {
            sql.Ini(gFuncParam->clQuery1, rmInsert);
            sql.AddTable(QStringLiteral("TEST.覚書行"));
            sql.SaveClass(QStringLiteral("ID"), FID);
            sql.SaveInteger(QStringLiteral("連番"), line + 1);
            sql.SaveString(QStringLiteral("本文"), (*FLines)[line]);
            sql.Run();
            if (sql.Error())
                return false;
        }
        return true;
    }

    bool DeleteDB() override
    {
        if (!TZXBasic::DeleteDB())
            return false;
        if (FWritesNothing && DeleteMode() == zdmDeleteInsert)
            return true;
        TZXSQL sql;
        sql.Ini(gFuncParam->clQuery1, rmDelete);
        sql.AddTable(QStringLiteral("TEST.覚書"));
        sql.AddTable(QStringLiteral("TEST.覚書行"));
        sql.AddWhereEqual(QStringLiteral("ID"), FID);
        sql.Run();
        return !sql.Error();
    }

    TZXNumber* FID;
    TZXText* FTitle;
    TZXText* FAuthor;
    TStringList* FLines;
    // A save that finds its rows as stored and writes none of them (what a month saved
    // back unchanged does).
    bool FWritesNothing = false;
};

using GuardCase = std::tuple<db::EngineKind, Version>;

class RecordGuardTest : public zxtest::HostEngineTest<GuardCase> {
protected:
    void SetUp() override
    {
        HostOnEngine::SetUp();
        if (IsSkipped())
            return;
        host.run(QStringLiteral("create table TEST.覚書 (ID number(7) not null primary key, 表題 varchar2(40), "
                                "記入者 varchar2(20), 更新日時 date, 更新者ID number(7))"));
        host.run(QStringLiteral("create table TEST.覚書行 (ID number(7) not null, 連番 number(3) not null, "
                                "本文 varchar2(40), primary key (ID, 連番))"));
        // The exclusive-control table that new keys are claimed in.
        host.run(QStringLiteral("create table BASIC.ＺＸ汎用排他制御 (排他制御ＮＯ number(5) not null primary key)"));
        host.run(QStringLiteral("insert into BASIC.ＺＸ汎用排他制御 values (2)"));
        host.run(QStringLiteral("insert into TEST.覚書 values (1, '申し送り', '佐藤', to_date('2024/04/01 09:00:00', "
                                "'YYYY/MM/DD HH24:MI:SS'), 501)"));
        host.run(QStringLiteral("insert into TEST.覚書行 values (1, 1, '朝食は全量')"));
        host.run(QStringLiteral("insert into TEST.覚書行 values (1, 2, '入浴は中止')"));
    }

    Version version() const { return std::get<1>(GetParam()); }

    std::unique_ptr<TTestNote> loaded(int id = 1)
    {
        auto note = std::make_unique<TTestNote>(version());
        note->FID->SetNumber(id);
        EXPECT_TRUE(note->LoadFromDB());
        return note;
    }

    // A save in a transaction of its own, as the save cycle of a screen runs it.
    bool save(TTestNote& note)
    {
        host.database().startTransaction();
        bool saved = false;
        try {
            saved = note.SaveToDB();
            if (saved)
                host.database().commit();
        } catch (...) {
            saved = false;
        }
        host.database().rollback();
        return saved;
    }

    // The row as stored, and its lines.
    QString stored()
    {
        return host.scalar(QStringLiteral("select 表題 || '/' || 記入者 from TEST.覚書 where ID = 1")) + QLatin1Char('|') +
               host.scalar(QStringLiteral("select count(*) from TEST.覚書行 where ID = 1"));
    }

    // Another workstation changes the record meanwhile: its copy is loaded and saved.
    void changeElsewhere(const QString& title, bool removeLine)
    {
        std::unique_ptr<TTestNote> other = loaded();
        other->FTitle->SetText(title);
        if (removeLine)
            other->FLines->SetStrings({other->FLines->Strings().first()});
        ASSERT_TRUE(save(*other));
    }

    // A delete in a transaction of its own, as a screen's delete runs it.
    bool remove(TTestNote& note)
    {
        host.database().startTransaction();
        bool deleted = false;
        try {
            deleted = note.DeleteRecord();
            if (deleted)
                host.database().commit();
        } catch (...) {
            deleted = false;
        }
        host.database().rollback();
        return deleted;
    }

    bool lastMessageIs(const QString& text)
    {
        const auto& shown = host.messages().messages();
        return !shown.empty() && shown.back().text == text;
    }
};

TEST_P(RecordGuardTest, AStaleCopyIsRefusedAndWritesNothing)
{
    std::unique_ptr<TTestNote> stale = loaded();
    changeElsewhere(QStringLiteral("申し送り（改）"), true);
    ASSERT_EQ(stored(), QStringLiteral("申し送り（改）/佐藤|1"));

    stale->FAuthor->SetText(QStringLiteral("鈴木"));
    EXPECT_FALSE(save(*stale));
    EXPECT_TRUE(lastMessageIs(TZXRecordGuard::ChangedMessage));
    EXPECT_EQ(stored(), QStringLiteral("申し送り（改）/佐藤|1")) << "the newer save stays, the removed line stays removed";
}

// What the check read tells the save right after it which of the record's tables hold its
// rows (a save need not delete from a table that holds none): a stored note its row and its
// lines (the lines only where the guard holds them), a new one none; nothing before a check,
// after a refused one or for a table the guard does not hold.
TEST_P(RecordGuardTest, TheCheckTellsWhichOfTheRecordsTablesHoldItsRows)
{
    const QString main = QStringLiteral("TEST.覚書");
    const QString lines = QStringLiteral("TEST.覚書行");
    // A guard of rows holds the lines too, read apart or in one statement with the main row.
    const bool linesHeld = version() != Version::Stamps;
    std::unique_ptr<TTestNote> note = loaded();
    TZXRecordGuard& guard = *note->RecordGuard();
    EXPECT_EQ(guard.FoundAtCheck(main), std::nullopt);
    host.database().startTransaction();
    ASSERT_TRUE(guard.CheckBeforeSave());
    EXPECT_EQ(guard.FoundAtCheck(main), std::optional<bool>(true));
    EXPECT_EQ(guard.FoundAtCheck(lines), linesHeld ? std::optional<bool>(true) : std::nullopt);
    EXPECT_EQ(guard.FoundAtCheck(QStringLiteral("TEST.その他")), std::nullopt);
    host.database().rollback();

    // Its lines gone elsewhere (the row kept), a note with that key but never loaded finds
    // the row alone; a new note none.
    host.run(QStringLiteral("delete from TEST.覚書行 where ID = 1"));
    for (const int id : {1, 2}) {
        SCOPED_TRACE(id);
        TTestNote other(version());
        other.FID->SetNumber(id);
        host.database().startTransaction();
        const bool checked = other.RecordGuard()->CheckBeforeSave();
        EXPECT_EQ(checked, id == 2) << "a stored key is no new note's";
        if (checked) {
            EXPECT_EQ(other.RecordGuard()->FoundAtCheck(main), std::optional<bool>(false));
            EXPECT_EQ(other.RecordGuard()->FoundAtCheck(lines), linesHeld ? std::optional<bool>(false) : std::nullopt);
        } else {
            EXPECT_EQ(other.RecordGuard()->FoundAtCheck(main), std::nullopt) << "a refused check tells nothing";
        }
        host.database().rollback();
    }
    host.database().startTransaction();
    ASSERT_TRUE(guard.CheckBeforeDelete() == !linesHeld) << "lines removed since the load change a version of rows";
    if (!linesHeld)
        EXPECT_EQ(guard.FoundAtCheck(main), std::optional<bool>(true));
    else
        EXPECT_EQ(guard.FoundAtCheck(main), std::nullopt);
    host.database().rollback();
}

TEST_P(RecordGuardTest, ACopyOfARecordDeletedElsewhereIsRefused)
{
    std::unique_ptr<TTestNote> stale = loaded();
    host.run(QStringLiteral("delete from TEST.覚書行"));
    host.run(QStringLiteral("delete from TEST.覚書"));
    EXPECT_FALSE(save(*stale));
    EXPECT_TRUE(lastMessageIs(TZXRecordGuard::ChangedMessage));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from TEST.覚書")), QStringLiteral("0"));
}

TEST_P(RecordGuardTest, AStaleDeleteIsRefusedAndDeletesNothing)
{
    std::unique_ptr<TTestNote> stale = loaded();
    changeElsewhere(QStringLiteral("申し送り（改）"), true);
    EXPECT_FALSE(remove(*stale));
    EXPECT_TRUE(lastMessageIs(TZXRecordGuard::ChangedMessage));
    EXPECT_EQ(stored(), QStringLiteral("申し送り（改）/佐藤|1")) << "the newer save stays whole";

    // A copy loaded where none was stored, when one was stored meanwhile.
    std::unique_ptr<TTestNote> none = loaded(2);
    host.run(QStringLiteral("insert into TEST.覚書 (ID, 表題) values (2, '他端末')"));
    EXPECT_FALSE(remove(*none));
    EXPECT_EQ(host.scalar(QStringLiteral("select 表題 from TEST.覚書 where ID = 2")), QStringLiteral("他端末"));
}

TEST_P(RecordGuardTest, ACurrentCopyIsDeletedAlsoAfterItsOwnSave)
{
    std::unique_ptr<TTestNote> note = loaded();
    note->FTitle->SetText(QStringLiteral("保存してから削除"));
    ASSERT_TRUE(save(*note));
    EXPECT_TRUE(remove(*note)) << "its own save is no other workstation's";
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from TEST.覚書")), QStringLiteral("0"));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from TEST.覚書行")), QStringLiteral("0"));
    EXPECT_TRUE(host.messages().messages().empty());
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.ＺＸ汎用排他制御")), QStringLiteral("1"))
        << "no claim outlives its transaction";
}

TEST_P(RecordGuardTest, TheDeleteOfACopyDeletedElsewhereIsRefused)
{
    std::unique_ptr<TTestNote> stale = loaded();
    std::unique_ptr<TTestNote> other = loaded();
    ASSERT_TRUE(remove(*other));
    host.run(QStringLiteral("insert into TEST.覚書 values (1, '再登録', '高橋', null, null)"));
    EXPECT_FALSE(remove(*stale)) << "the record stored again under the key is another one";
    EXPECT_TRUE(lastMessageIs(TZXRecordGuard::ChangedMessage));
    EXPECT_EQ(stored(), QStringLiteral("再登録/高橋|0"));
}

TEST_P(RecordGuardTest, TheCopyThatSavedSavesAgainAlsoAfterARolledBackSave)
{
    std::unique_ptr<TTestNote> note = loaded();
    note->FTitle->SetText(QStringLiteral("一回目"));
    ASSERT_TRUE(save(*note));
    note->FTitle->SetText(QStringLiteral("二回目"));
    ASSERT_TRUE(save(*note)) << "its own save is no other workstation's";

    // A save that rolls back leaves the stored version as it was.
    note->FTitle->SetText(QStringLiteral("取消"));
    host.database().startTransaction();
    ASSERT_TRUE(note->SaveToDB());
    host.database().rollback();
    note->FTitle->SetText(QStringLiteral("三回目"));
    ASSERT_TRUE(save(*note));
    EXPECT_EQ(stored(), QStringLiteral("三回目/佐藤|2"));
    EXPECT_TRUE(host.messages().messages().empty());
}

TEST_P(RecordGuardTest, ANewRecordNeverReplacesAStoredOneOfItsKey)
{
    TTestNote fresh(version());
    fresh.FID->SetNumber(1);
    fresh.FTitle->SetText(QStringLiteral("新規"));
    EXPECT_FALSE(save(fresh));
    EXPECT_TRUE(lastMessageIs(TZXRecordGuard::ExistsMessage));
    EXPECT_EQ(stored(), QStringLiteral("申し送り/佐藤|2"));

    // A key of its own is saved, and a load that found nothing is a new record too.
    fresh.FID->SetNumber(2);
    EXPECT_TRUE(save(fresh));
    std::unique_ptr<TTestNote> none = loaded(3);
    none->FTitle->SetText(QStringLiteral("三件目"));
    EXPECT_TRUE(save(*none));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from TEST.覚書")), QStringLiteral("3"));
}

TEST_P(RecordGuardTest, AGuardedSaveIsAtomic)
{
    std::unique_ptr<TTestNote> note = loaded();
    note->FTitle->SetText(QStringLiteral("変更"));
    const int failures = db::testing::expectAtomic(host.database(), [&] { return save(*note); });
    EXPECT_GE(failures, 6) << "the check, the deletes, the inserts and the version the commit notes each failed once";
    EXPECT_EQ(stored(), QStringLiteral("変更/佐藤|2"));
}

TEST_P(RecordGuardTest, AGuardedDeleteIsAtomic)
{
    std::unique_ptr<TTestNote> note = loaded();
    const int failures = db::testing::expectAtomic(host.database(), [&] { return remove(*note); });
    EXPECT_GE(failures, 3) << "the check, the deletes and the version the commit notes each failed once";
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from TEST.覚書")), QStringLiteral("0"));
}

// A save that wrote nothing leaves the version it checked: the copy saves again, and a
// change made elsewhere after it, in the main row or in a further table, is refused.
TEST_P(RecordGuardTest, ASaveThatWroteNothingKeepsTheVersionItChecked)
{
    std::unique_ptr<TTestNote> note = loaded();
    note->FWritesNothing = true;
    ASSERT_TRUE(save(*note));
    ASSERT_TRUE(save(*note));
    note->FWritesNothing = false;
    note->FTitle->SetText(QStringLiteral("書き直し"));
    ASSERT_TRUE(save(*note)) << "its own saves are no other workstation's";
    EXPECT_EQ(stored(), QStringLiteral("書き直し/佐藤|2"));

    // Stamps tell a change of the main row alone.
    QStringList changes{QStringLiteral("update TEST.覚書 set 記入者 = '高橋', 更新日時 = sysdate")};
    if (version() != Version::Stamps)
        changes << QStringLiteral("update TEST.覚書行 set 本文 = '他端末' where 連番 = 2");
    for (const QString& change : changes) {
        std::unique_ptr<TTestNote> copy = loaded();
        copy->FWritesNothing = true;
        ASSERT_TRUE(save(*copy));
        host.run(change);
        copy->FWritesNothing = false;
        copy->FTitle->SetText(QStringLiteral("上書き"));
        EXPECT_FALSE(save(*copy)) << qPrintable(change);
        EXPECT_TRUE(lastMessageIs(TZXRecordGuard::ChangedMessage));
        EXPECT_FALSE(stored().startsWith(QStringLiteral("上書き")));
    }
    EXPECT_EQ(host.scalar(QStringLiteral("select 記入者 from TEST.覚書")), QStringLiteral("高橋"));
}

// The cases of a guard read in one statement alone (the other versions pay a statement a
// table).
class RecordGuardInOneTest : public RecordGuardTest {};

// A record read in one statement pays one statement for its version at the load, and
// two (the lock and the read) for a save that writes nothing.
TEST_P(RecordGuardInOneTest, ARecordReadInOneStatementPaysOneAtTheLoadAndTwoForAnUnwrittenSave)
{
    const qint64 beforeLoad = host.database().executedStatements();
    TTestNote note(version());
    note.FID->SetNumber(1);
    ASSERT_TRUE(note.LoadFromDB());
    EXPECT_EQ(host.database().executedStatements() - beforeLoad, 1 + 2) << "the version, the row and its lines";
    note.FWritesNothing = true;
    const qint64 beforeSave = host.database().executedStatements();
    ASSERT_TRUE(save(note));
    EXPECT_EQ(host.database().executedStatements() - beforeSave, 2);
    // A save that writes reads the version it stored at its commit.
    note.FWritesNothing = false;
    note.FLines->SetStrings({QStringLiteral("一行")});
    const qint64 beforeWrite = host.database().executedStatements();
    ASSERT_TRUE(save(note));
    EXPECT_EQ(host.database().executedStatements() - beforeWrite, 2 + 2 + 2 + 1)
        << "the check, the deletes of the two tables, the two inserts and the read at the commit";
    EXPECT_EQ(stored(), QStringLiteral("申し送り/佐藤|1"));
}

// A first save claims its key in the exclusive-control table: a failure at any statement,
// the claim's own included, leaves no record and no claim.
TEST_P(RecordGuardTest, AFirstSaveWithItsClaimIsAtomic)
{
    TTestNote fresh(version());
    fresh.FID->SetNumber(2);
    fresh.FTitle->SetText(QStringLiteral("新規"));
    const int failures = db::testing::expectAtomic(host.database(), [&] { return save(fresh); });
    EXPECT_GE(failures, 4) << "the claim, its release, the check and the insert each failed once";
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from TEST.覚書 where ID = 2")), QStringLiteral("1"));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.ＺＸ汎用排他制御")), QStringLiteral("1"))
        << "no claim outlives its transaction";
}

// Two workstations, each a program with its own connection, load the record, meet and
// save their changes at the same moment.
TEST_P(RecordGuardTest, TwoSavesAtOnceWaitForEachOtherAndTheSecondIsRefused)
{
    enum Outcome { kSaved = 0, kRefused = 10, kOtherFailure = 20 };
    const db::ConnectionParameters shared = host.parameters();
    const Version guardVersion = version();
    const std::vector<int> outcomes = db::testing::runWorkstations(2, [&](int station, const db::testing::Meet& meet) {
        testhost::TestHost workstation(shared);
        TTestNote note(guardVersion);
        note.FID->SetNumber(1);
        if (!note.LoadFromDB())
            return int(kOtherFailure);
        if (station == 0)
            note.FTitle->SetText(QStringLiteral("表題を変更"));
        else
            note.FAuthor->SetText(QStringLiteral("高橋"));
        meet();
        workstation.database().startTransaction();
        const bool saved = note.SaveToDB();
        if (saved)
            workstation.database().commit();
        else
            workstation.database().rollback();
        if (saved)
            return int(kSaved);
        const auto& shown = workstation.messages().messages();
        return !shown.empty() && shown.back().text == TZXRecordGuard::ChangedMessage ? int(kRefused)
                                                                                    : int(kOtherFailure);
    });
    std::vector<int> sorted = outcomes;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{kSaved, kRefused})) << "one save stored, the other refused with the message";
    const QString winner = outcomes[0] == kSaved ? QStringLiteral("表題を変更/佐藤|2") : QStringLiteral("申し送り/高橋|2");
    EXPECT_EQ(stored(), winner);
}

// Two workstations register a record under the same new key at the same moment.
TEST_P(RecordGuardTest, TwoFirstSavesOfOneKeyAtOnceStoreOneAndRefuseTheOther)
{
    enum Outcome { kSaved = 0, kRefused = 10, kOtherFailure = 20 };
    const db::ConnectionParameters shared = host.parameters();
    const Version guardVersion = version();
    const std::vector<int> outcomes = db::testing::runWorkstations(2, [&](int station, const db::testing::Meet& meet) {
        testhost::TestHost workstation(shared);
        TTestNote note(guardVersion);
        note.FID->SetNumber(5);
        if (!note.LoadFromDB())
            return int(kOtherFailure);
        note.FTitle->SetText(station == 0 ? QStringLiteral("一台目") : QStringLiteral("二台目"));
        note.FLines->SetStrings({QStringLiteral("一行目"), QStringLiteral("二行目")});
        meet();
        workstation.database().startTransaction();
        const bool saved = note.SaveToDB();
        if (saved)
            workstation.database().commit();
        else
            workstation.database().rollback();
        if (saved)
            return int(kSaved);
        const auto& shown = workstation.messages().messages();
        return shown.size() == 1 && shown.back().text == TZXRecordGuard::ExistsMessage ? int(kRefused)
                                                                                      : int(kOtherFailure);
    });
    std::vector<int> sorted = outcomes;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{kSaved, kRefused})) << "one stored, the other refused with the message alone";
    const QString winner = outcomes[0] == kSaved ? QStringLiteral("一台目") : QStringLiteral("二台目");
    EXPECT_EQ(host.scalar(QStringLiteral("select 表題 || '/' || count(*) from TEST.覚書 where ID = 5 group by 表題")),
              winner + QStringLiteral("/1"));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from TEST.覚書行 where ID = 5")), QStringLiteral("2"));
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from BASIC.ＺＸ汎用排他制御")), QStringLiteral("1"));
}

// The load's read of the version shows the record its rows, each with its table's columns:
// the main row, and the lines where they are part of the version; the checks of a save
// show none.
TEST_P(RecordGuardTest, ALoadShowsTheRowsOfItsVersionAndASaveShowsNone)
{
    auto note = std::make_unique<TTestNote>(version());
    note->FID->SetNumber(1);
    QStringList seen;
    note->RecordGuard()->SetRowSeen([&seen](const QString& table, const db::Query& query, int from, int to) {
        const QStringList names = query.fieldNames();
        QStringList columns;
        for (int column = from; column < to; ++column)
            columns << names[column].toUpper() + QLatin1Char('=') + query.field(column).asText();
        seen << table + QLatin1Char('|') + columns.join(QLatin1Char(','));
    });
    ASSERT_TRUE(note->LoadFromDB());
    std::sort(seen.begin(), seen.end());
    QStringList expected{QStringLiteral("TEST.覚書|ID=1,表題=申し送り,記入者=佐藤,更新日時=2024/04/01 09:00:00,更新者ID=501")};
    // A guard of rows holds the lines too, read apart or in one statement with the main row.
    const bool linesHeld = version() != Version::Stamps;
    if (linesHeld)
        expected << QStringLiteral("TEST.覚書行|ID=1,連番=1,本文=朝食は全量") << QStringLiteral("TEST.覚書行|ID=1,連番=2,本文=入浴は中止");
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(note->RecordGuard()->Tables(),
              linesHeld ? QStringList({QStringLiteral("TEST.覚書"), QStringLiteral("TEST.覚書行")})
                        : QStringList({QStringLiteral("TEST.覚書")}));

    seen.clear();
    note->FTitle->SetText(QStringLiteral("引き継ぎ"));
    ASSERT_TRUE(save(*note));
    EXPECT_TRUE(seen.isEmpty()) << seen.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(stored(), QStringLiteral("引き継ぎ/佐藤|2"));
}

// A key drawn under the numbering row's lock is the save's own until its transaction ends:
// its check claims no key and locks no row, yet still reads the key's rows, so a key a
// record is stored under is refused as ever; told that the draw saw no rows under the key,
// it reads nothing. The word holds for the next check alone.
TEST_P(RecordGuardTest, ASaveUnderAKeyDrawnUnderTheNumberingLockClaimsAndLocksNothing)
{
    QStringList statements;
    host.database().setStatementHook([&statements](const QString& sql) { statements << sql; });
    const auto claimedOrLocked = [&statements] {
        return std::any_of(statements.begin(), statements.end(), [](const QString& sql) {
            return sql.contains(QStringLiteral("ＺＸ汎用排他制御")) || sql.contains(QStringLiteral("for update"));
        });
    };
    // Drawn as a numbering save draws, then saved in the same transaction.
    const auto saveDrawn = [&](TTestNote& note, std::optional<int> given, bool noRowsStored = false) {
        host.database().startTransaction();
        bool saved = false;
        try {
            TZXLockingSQL numbering;
            const int drawn = numbering.NextNumber({}, QStringLiteral("TEST.覚書"), QStringLiteral("ID"));
            note.FID->SetNumber(given.value_or(drawn));
            note.RecordGuard()->KeyDrawnUnderNumberingLock(noRowsStored);
            statements.clear();
            saved = drawn == 2 && note.SaveToDB();
            if (saved)
                host.database().commit();
        } catch (...) {
            saved = false;
        }
        host.database().rollback();
        return saved;
    };
    TTestNote fresh(version());
    fresh.FTitle->SetText(QStringLiteral("新規"));
    fresh.FLines->SetStrings({QStringLiteral("一行目")});
    ASSERT_TRUE(saveDrawn(fresh, std::nullopt));
    EXPECT_FALSE(claimedOrLocked()) << statements.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(host.scalar(QStringLiteral("select 表題 || '/' || (select count(*) from TEST.覚書行 where ID = 2) "
                                         "from TEST.覚書 where ID = 2")),
              QStringLiteral("新規/1"));
    // The version its save stored is noted: the copy saves again as a stored record.
    fresh.FTitle->SetText(QStringLiteral("二回目"));
    EXPECT_TRUE(save(fresh));
    EXPECT_EQ(host.scalar(QStringLiteral("select 表題 from TEST.覚書 where ID = 2")), QStringLiteral("二回目"));

    // Told so wrongly for a key a record is stored under, the check refuses the save.
    TTestNote stale(version());
    stale.FTitle->SetText(QStringLiteral("上書き"));
    host.run(QStringLiteral("delete from TEST.覚書 where ID = 2"));
    EXPECT_FALSE(saveDrawn(stale, 1));
    EXPECT_TRUE(lastMessageIs(TZXRecordGuard::ExistsMessage));
    EXPECT_EQ(stored(), QStringLiteral("申し送り/佐藤|2"));
    // The next save of a new key claims it again.
    statements.clear();
    stale.FID->SetNumber(7);
    EXPECT_TRUE(save(stale));
    EXPECT_TRUE(claimedOrLocked());

    // Where the draw saw no rows under the key in any of the record's tables, the check
    // reads nothing: the save's first statement is its own, and no table holds its rows.
    host.run(QStringLiteral("delete from TEST.覚書 where ID <> 1"));
    host.run(QStringLiteral("delete from TEST.覚書行 where ID <> 1"));
    TTestNote clear(version());
    clear.FTitle->SetText(QStringLiteral("読まず"));
    ASSERT_TRUE(saveDrawn(clear, std::nullopt, true));
    ASSERT_FALSE(statements.isEmpty());
    EXPECT_TRUE(statements.front().startsWith(QStringLiteral("delete"))) << statements.front().toStdString();
    EXPECT_FALSE(claimedOrLocked());
    EXPECT_EQ(clear.RecordGuard()->FoundAtCheck(QStringLiteral("TEST.覚書")), std::optional<bool>(false));
    clear.FTitle->SetText(QStringLiteral("読まず二回目"));
    EXPECT_TRUE(save(clear)) << "the version its save stored is noted";
    EXPECT_EQ(host.scalar(QStringLiteral("select 表題 from TEST.覚書 where ID = 2")), QStringLiteral("読まず二回目"));
    host.database().setStatementHook({});
}

INSTANTIATE_TEST_SUITE_P(Engines, RecordGuardTest,
                         db::testing::casesOnEngines(::testing::Values(Version::Stamps, Version::Rows, Version::InOne)),
                         db::testing::engineAndCaseName<Version>([](const ::testing::TestParamInfo<Version>& info) {
                             return info.param == Version::Stamps ? "Stamps" : info.param == Version::Rows ? "Rows" : "InOne";
                         }));
INSTANTIATE_TEST_SUITE_P(Engines, RecordGuardInOneTest, db::testing::casesOnEngines(::testing::Values(Version::InOne)),
                         db::testing::engineAndCaseName<Version>([](const ::testing::TestParamInfo<Version>&) { return "InOne"; }));

} // namespace
