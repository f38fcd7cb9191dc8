/*
 * Loads recipients' months from a SQLite file and compares the resulting records with expected
 * dates, rates, limits and settings. The suite builds the file once with a command-line tool, adds
 * the test rows and keeps one open database for its tests. GoogleTest makes a new fixture object
 * for each test, so the record and the message list start fresh while the database is shared.
 * Tests that need a missing table or additional rows therefore work on a copy of the file. The
 * full load, the load from rows read ahead and the settings-only load are checked against the same
 * expectations, and failures are judged by the return value together with the messages shown.
 */
#include "calc/RecipientLoader.h"
#include "calc/tests/MasterFixture.h"
#include "calc/tests/RecordText.h"
#include "calc/tests/TestSupport.h"

#include "platform/db/ConnectionParameters.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/ScriptedMessageService.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// A recipient's month loaded from the demonstration database (made by the installation's tool
// from schema/ with its seeds) and from a test recipient added to it whose certification,
// rates, burden stage and settings change in the middle of June 2024.

namespace {

using calctest::day;
using calctest::stored;

// The test recipient: certification 1 (要介護１) from 2005-04-01 to 2024-06-09, certification 2
// (要介護２) from 2024-06-10, open; reduction to 70 % from 06-10 to 06-20, restriction to 60 %
// from 06-21; burden stage 3 from 06-11; the first-visit item at agency 101 from 06-11; a
// social-welfare burden reduction of 25 % from 2005-01-01.
const char* const TestRecipientRows[] = {
    "insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 性別, 旧措置給付率, 特別食加算)"
    " values ('9000001********', '試験', '太郎', '3', null, 'x')",
    "insert into BASIC.要介護認定情報VIEW (ＩＤ番号, ＳＥＱＮＯ, 交付年月日, 認定状況, 申請種別ＣＤ,"
    " 二次要介護区分ＣＤ, 有効期間開始, 有効期間終了, 実質有効開始日, 訪問通所限度基準額, ペアフラグ, 外部委託上限額)"
    " values ('9000001********', 1, to_date('2005/03/20'), '0', 1, 3, to_date('2005/04/01'),"
    " to_date('2030/03/31'), to_date('2005/04/01'), 16765, 7, 1000)",
    "insert into BASIC.要介護認定情報VIEW (ＩＤ番号, ＳＥＱＮＯ, 交付年月日, 認定状況, 申請種別ＣＤ,"
    " 二次要介護区分ＣＤ, 有効期間開始, 有効期間終了, 実質有効開始日, 訪問通所限度基準額, ペアフラグ, 外部委託上限額)"
    " values ('9000001********', 2, to_date('2024/06/05'), '1', 3, 4, to_date('2024/06/10'),"
    " null, to_date('2024/06/10'), 19705, 7, 2000)",
    "insert into BASIC.介護保険証 (ＩＤ番号, 交付年月日, 市町村ＣＤ, 被保険者番号, 被保険者資格区分)"
    " values ('9000001********', to_date('2024/06/05'), 1, '0000099999', '2')",
    "insert into BASIC.介護保険証 (ＩＤ番号, 交付年月日, 市町村ＣＤ, 被保険者番号, 被保険者資格区分)"
    " values ('9000001********', to_date('2005/03/20'), 1, '0000099999', '1')",
    "insert into BASIC.審査会指定SVC種類 (ＩＤ番号, ＳＥＱＮＯ, 社会資源ＣＤ, 支給限度額)"
    " values ('9000001********', 2, 110, 5000)",
    "insert into BASIC.利用者減免給付 (ＩＤ番号, 減免開始年月日, 減免終了年月日, 減免給付率)"
    " values ('9000001********', to_date('2024/06/10'), to_date('2024/06/20'), 70)",
    "insert into BASIC.給付制限 (ＩＤ番号, 制限開始年月日, 制限終了年月日, 給付制限率, 給付制限内容)"
    " values ('9000001********', to_date('2024/06/21'), null, 60, '保険料滞納')",
    "insert into BASIC.特入介護サービス費等 (ＩＤ番号, 適用年月日, 有効期限, 利用者負担段階ＣＤ)"
    " values ('9000001********', to_date('2024/06/11'), null, '3')",
    "insert into BASIC.RK利用者算定情報 (利用者ID, 社会資源ID, サービス機関ID, 算定項目ID, 適用開始日, 適用終了日)"
    " values ('9000001********', 110, 101, 10, to_date('2024/06/11'), null)",
    "insert into BASIC.社会福祉利用負担軽減 (ＩＤ番号, 適用年月日, 有効期限, 減額割合, 確認番号, 介護費軽減非対象, 介護費計算区分)"
    " values ('9000001********', to_date('2005/01/01'), null, 25, 'K-1', '2', '1')",
    "insert into BASIC.計画単位数 (ＩＤ番号, 提供年月, 事業所ＣＤ, 社会資源ＣＤ, 計画単位数)"
    " values ('9000001********', 202406, 1, 110, 12000)",
    // A second recipient, certified throughout, whose reductions of June 2024 name rates
    // only in part: 80 % on the certificate from 06-01, then a row from 06-16 without any.
    "insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名) values ('9000002********', '試験', '花子')",
    "insert into BASIC.要介護認定情報VIEW (ＩＤ番号, ＳＥＱＮＯ, 交付年月日, 認定状況, 申請種別ＣＤ,"
    " 二次要介護区分ＣＤ, 有効期間開始, 有効期間終了, 実質有効開始日, 訪問通所限度基準額)"
    " values ('9000002********', 1, to_date('2023/03/20'), '0', 1, 3, to_date('2023/04/01'),"
    " null, to_date('2023/04/01'), 16765)",
    "insert into BASIC.利用者減免給付 (ＩＤ番号, 減免開始年月日, 減免終了年月日, 減免給付率, 負担割合証給付率)"
    " values ('9000002********', to_date('2024/06/01'), to_date('2024/06/15'), null, 80)",
    "insert into BASIC.利用者減免給付 (ＩＤ番号, 減免開始年月日, 減免終了年月日, 減免給付率, 負担割合証給付率)"
    " values ('9000002********', to_date('2024/07/01'), null, null, null)",
    // A third recipient whose only certification ends on 2024-06-15.
    "insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名) values ('9000003********', '試験', '次郎')",
    "insert into BASIC.要介護認定情報VIEW (ＩＤ番号, ＳＥＱＮＯ, 交付年月日, 認定状況, 申請種別ＣＤ,"
    " 二次要介護区分ＣＤ, 有効期間開始, 有効期間終了, 実質有効開始日, 訪問通所限度基準額)"
    " values ('9000003********', 1, to_date('2023/03/20'), '0', 1, 3, to_date('2023/04/01'),"
    " to_date('2024/06/15'), to_date('2023/04/01'), 16765)",
};

// The static members belong to the suite and the others to a single test. A test may change its
// record freely, but a change to the shared database would be seen by the tests that run after it.
class RecipientLoader : public ::testing::Test {
protected:
    // Runs once before the first test. A failure of the tool is kept in creationError instead of
    // being asserted here, so that SetUp can report it for each test and keep the test bodies from
    // running without a database.
    static void SetUpTestSuite()
    {
        folder = std::make_unique<QTemporaryDir>();
        file = folder->filePath(QStringLiteral("tessivane.db"));
        QProcess tool;
        // The tool's path is a macro that must expand to a string literal, or QStringLiteral does
        // not compile. The arguments go as a list, so no shell splits a path that contains spaces.
        tool.start(QStringLiteral(TESSIVANE_DB_PROGRAM),
                   {QStringLiteral("create"), file, QStringLiteral("--schema"),
                    QDir(calctest::sourceTree()).filePath(QStringLiteral("schema"))});
        // Waits up to 120000 ms, which is two minutes. waitForFinished also returns false when the
        // tool could not be started. The exit code is looked at last because it means nothing
        // after a crash or before the end.
        if (!tool.waitForFinished(120000) || tool.exitStatus() != QProcess::NormalExit
            || tool.exitCode() != 0) {
            // The fixed prefix keeps the text non-empty even when the tool wrote nothing to its
            // error output; SetUp takes an empty text as success.
            creationError = QStringLiteral("tessivane-db create failed: ")
                            + QString::fromUtf8(tool.readAllStandardError());
            // Leaves database null. SetUp stops the tests in this case before load can dereference
            // it.
            return;
        }
        database = std::make_unique<db::Database>(QStringLiteral("TESSIVANE"),
                                                  db::ConnectionParameters::sqliteFile(file));
        database->open();
        db::Query insert(*database);
        // The rows are UTF-8 literals with Japanese table and column names, hence fromUtf8 and not
        // a Latin-1 conversion.
        for (const char* row : TestRecipientRows) {
            insert.setSql(QString::fromUtf8(row));
            insert.execute();
        }
    }

    // The database goes first so that its file is closed when the temporary folder is deleted;
    // some platforms refuse to remove an open file. Both resets do no harm if the setup ended
    // early.
    static void TearDownTestSuite()
    {
        database.reset();
        folder.reset();
    }

    // A fatal failure in SetUp makes GoogleTest skip the test body, so the bodies can use database
    // without checking it.
    void SetUp() override { ASSERT_TRUE(creationError.isEmpty()) << qPrintable(creationError); }

    // Loads into the fixture's record without emptying it first, so a second call in one test
    // meets what the first one left. The defaults are the choice of certification by the load (-1)
    // and service kind 110.
    bool load(const char* id, rtl::TDateTime kijyun, int seqNo = -1, int sigenCD = 110)
    {
        db::Query query(*database);
        // Has to be set before every load because the load writes the number it found into the
        // same field: after a call with -1 the record holds, for example, 1, and a further call
        // would then ask for certification 1.
        riyosya.NinteiSeqNo = seqNo;
        return fGetRiyosyaInfo(query, stored(id), riyosya, kijyun, 0, sigenCD);
    }

    // A copy of the database without the table, opened.
    static std::unique_ptr<db::Database> copyWithout(const QString& table)
    {
        // The counter gives without-1.db, without-2.db and so on. QFile::copy does not overwrite
        // an existing file, and the copies of the whole suite share one folder, so a fixed name
        // would fail the second time.
        const QString copy = folder->filePath(QStringLiteral("without-%1.db").arg(++copies));
        EXPECT_TRUE(QFile::copy(file, copy));
        auto broken = std::make_unique<db::Database>(QStringLiteral("TESSIVANE"), db::ConnectionParameters::sqliteFile(copy));
        broken->open();
        db::Query drop(*broken);
        // A table name cannot be bound as a parameter, so it is joined to the statement; callers
        // pass it with its schema, as in BASIC.計画単位数.
        drop.setSql(QStringLiteral("drop table ") + table);
        drop.execute();
        return broken;
    }

    // Owns the directory of the database file and of its copies; destroying it deletes them.
    static std::unique_ptr<QTemporaryDir> folder;
    // Static, so that numbers go on from one test to the next.
    static inline int copies = 0;
    static QString file;
    static std::unique_ptr<db::Database> database;
    // Empty means that the file was created.
    static QString creationError;

    ui::ScriptedMessageService messages;
    // Holds a reference to messages, so it must be declared after it: members are destroyed in
    // reverse order, and the guard is gone before the service it refers to.
    ui::ScopedMessageService guard{messages};
    TRiyosyaInfo riyosya;
};

std::unique_ptr<QTemporaryDir> RecipientLoader::folder;
QString RecipientLoader::file;
std::unique_ptr<db::Database> RecipientLoader::database;
QString RecipientLoader::creationError;

// The four values of a certification that the tests compare. The record holds its certifications
// through pointers, which would compare by address and not by content.
struct Card {
    int level;
    rtl::TDateTime from;
    rtl::TDateTime to;
    int seqNo;
    // The defaulted comparison is what lets EXPECT_EQ compare whole vectors of cards.
    bool operator==(const Card&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Card.
// Without it a mismatch would be printed as raw bytes.
void PrintTo(const Card& card, std::ostream* out)
{
    *out << "level " << card.level << " " << rtl::toDayKey(card.from) << "-"
         << rtl::toDayKey(card.to) << " seq " << card.seqNo;
}

std::vector<Card> cardsOf(const TRiyosyaInfo& riyosya)
{
    // Keeps the order of YokaigoList, so a comparison checks the sequence of the certifications as
    // well as their contents.
    std::vector<Card> cards;
    for (const auto& card : riyosya.YokaigoList)
        cards.push_back({card->YokaigoKbnCD, card->KikanFrom, card->KikanTo, card->SeqNo});
    return cards;
}

// ---- Demonstration recipients

TEST_F(RecipientLoader, RecipientWithOneCertificationAndNoReduction)
{
    ASSERT_TRUE(load("0000001", day(2024, 6, 15)));
    EXPECT_TRUE(messages.messages().empty());
    EXPECT_EQ(riyosya.RiyosyaID, stored("0000001"));
    EXPECT_EQ(riyosya.SimeiSei + riyosya.SimeiMei, QStringLiteral("山田花子"));
    EXPECT_EQ(riyosya.Seibetu, QStringLiteral("女"));
    EXPECT_EQ(riyosya.BirthDate, day(1940, 5, 10));
    EXPECT_EQ(riyosya.KyusotiKyufuRitu, 90);
    EXPECT_EQ(riyosya.KijyunDate, day(2024, 6, 15));
    // The load was called with -1 and has put the number of the certification it chose in its
    // place.
    EXPECT_EQ(riyosya.NinteiSeqNo, 1);
    // The reference date is the 15th, yet the period runs from the 1st to the 30th: the load
    // covers the whole month of the date it is given.
    EXPECT_EQ(cardsOf(riyosya), (std::vector<Card>{{4, day(2024, 6, 1), day(2024, 6, 30), 1}}));
    const TYokaigoInfo& card = *riyosya.YokaigoList.front();
    EXPECT_EQ(card.YokaigoName, QStringLiteral("要介護２"));
    EXPECT_EQ(card.HomonTusyoGendo, 19705);
    EXPECT_EQ(card.SichosonCD, 1);
    EXPECT_EQ(card.HokensyaNo, QStringLiteral("139998"));
    EXPECT_EQ(card.SichosonName, QStringLiteral("デモ市"));
    EXPECT_EQ(card.HihokenNo, QStringLiteral("0000012345"));
    EXPECT_EQ(card.SikakuKbn, QStringLiteral("１号保険者"));
    EXPECT_EQ(riyosya.YokaigoKbnCD, 4);
    EXPECT_EQ(riyosya.TodokedeDate, day(2024, 3, 25));
    // No restriction and no reduction.
    EXPECT_EQ(riyosya.KyufuSeigenRitu, QStringLiteral("90"));
    EXPECT_EQ(riyosya.KyufuRitu, 90);
    for (int d = 1; d <= 30; ++d) {
        EXPECT_EQ(riyosya.GetDayValue(day(2024, 6, d)), 90) << "day " << d;
        EXPECT_EQ(riyosya.GetFutanDankai(day(2024, 6, d)), QStringLiteral("4")) << "day " << d;
    }
    // The visit-care first-visit item ended in April; the bathing item at the day service
    // applies, for the kinds its master row lists.
    ASSERT_EQ(riyosya.SeikyuInfoList.size(), 1u);
    const TSeikyuInfo& setting = *riyosya.SeikyuInfoList.front();
    EXPECT_EQ(setting.SigenCD, 300);
    EXPECT_EQ(setting.KikanCD, 102);
    EXPECT_EQ(setting.SanteiKomokuCD, 20);
    EXPECT_EQ(setting.SanteiKbn, 2);
    EXPECT_TRUE(setting.TekiyoOpen);
    EXPECT_EQ(setting.SyuruiList.strings(), QStringList{QStringLiteral("10")});
}

TEST_F(RecipientLoader, CareLevelChangeOnTheFifteenthGivesTwoCertifications)
{
    ASSERT_TRUE(load("0000002", day(2024, 6, 1)));
    // 要介護１ up to the day before 要介護３ begins.
    EXPECT_EQ(cardsOf(riyosya), (std::vector<Card>{{3, day(2024, 6, 1), day(2024, 6, 14), 1},
                                                   {5, day(2024, 6, 15), day(2024, 6, 30), 2}}));
    // The reference date is 1 June, which lies in certification 1, but the number written back is
    // that of the later certification of the month.
    EXPECT_EQ(riyosya.NinteiSeqNo, 2);
    EXPECT_EQ(riyosya.YukoKikanHajime, day(2024, 6, 15));
    // The card of the certification in force, for both.
    EXPECT_EQ(riyosya.YokaigoList[0]->HihokenNo, QStringLiteral("0000023456"));
    EXPECT_EQ(riyosya.YokaigoList[0]->YokaigoName, QStringLiteral("要介護１"));
    EXPECT_EQ(riyosya.YokaigoList[1]->YokaigoName, QStringLiteral("要介護３"));
    // Of the month's certifications the higher limit governs.
    EXPECT_EQ(riyosya.YokaigoKbnCD, 5);
    EXPECT_EQ(riyosya.HomonTusyoGendo, 27048);
    // The burden-ratio certificate gives 80.
    EXPECT_EQ(riyosya.KyufuRitu, 80);
}

TEST_F(RecipientLoader, MonthsBeforeAndAfterTheChangeHaveOneCertification)
{
    ASSERT_TRUE(load("0000002", day(2024, 5, 20)));
    EXPECT_EQ(cardsOf(riyosya), (std::vector<Card>{{3, day(2024, 5, 1), day(2024, 5, 31), 1}}));
    EXPECT_EQ(riyosya.YokaigoList.front()->HihokenNo, QStringLiteral("0000023456"));

    // A fresh record, so that July's list cannot contain what the load for May put into riyosya.
    TRiyosyaInfo july;
    db::Query query(*database);
    july.NinteiSeqNo = -1;
    ASSERT_TRUE(fGetRiyosyaInfo(query, stored("0000002"), july, day(2024, 7, 3), 0, 110));
    EXPECT_EQ(cardsOf(july), (std::vector<Card>{{5, day(2024, 7, 1), day(2024, 7, 31), 2}}));
}

TEST_F(RecipientLoader, GivenCertificationThatMissesTheMonthFails)
{
    // Certification 2 begins on 15 June 2024. A number given by the caller is kept to, so the load
    // fails for May although certification 1 would cover that month.
    EXPECT_FALSE(load("0000002", day(2024, 5, 20), 2));
}

TEST_F(RecipientLoader, CertificationEndedBeforeTheMonthFails)
{
    EXPECT_FALSE(load("0000001", day(2026, 4, 10)));
    EXPECT_TRUE(riyosya.YokaigoList.empty());
    // Finding no certification is an ordinary false result. A message is expected only for
    // database errors, as in the tests at the end.
    EXPECT_TRUE(messages.messages().empty());
}

TEST_F(RecipientLoader, FacilityBurdenStageAppliesFromItsFirstMonth)
{
    ASSERT_TRUE(load("0000003", day(2024, 7, 1)));
    EXPECT_EQ(riyosya.GetFutanDankai(day(2024, 7, 31)), QStringLiteral("4"));
    // Emptied by hand so that the certification read through back() below can only come from the
    // load for August.
    riyosya.YokaigoList.clear();
    ASSERT_TRUE(load("0000003", day(2024, 8, 1)));
    for (int d = 1; d <= 31; ++d)
        EXPECT_EQ(riyosya.GetFutanDankai(day(2024, 8, d)), QStringLiteral("2")) << "day " << d;
    EXPECT_EQ(riyosya.YokaigoList.back()->YokaigoName, QStringLiteral("要介護４"));
    EXPECT_EQ(riyosya.YokaigoList.back()->HomonTusyoGendo, 30938);
}

// ---- Changes within the month

TEST_F(RecipientLoader, RatesBurdenStageAndSettingsChangeWithinTheMonth)
{
    ASSERT_TRUE(load("9000001", day(2024, 6, 1)));
    // The master row has 性別 '3', for which the load gives no text; the first demonstration
    // recipient gets 女.
    EXPECT_EQ(riyosya.Seibetu, QString());
    // 旧措置給付率 is null in the row, and the record gets 90 instead of 0.
    EXPECT_EQ(riyosya.KyusotiKyufuRitu, 90);
    EXPECT_EQ(riyosya.TokubetuSyokuNo, 1);
    EXPECT_EQ(riyosya.TokubetuSyoku, QStringLiteral("x"));

    // Certification 1 is stored as valid until 2030-03-31. The start of certification 2 on 10 June
    // cuts it to 9 June, so the two periods neither overlap nor leave a gap.
    EXPECT_EQ(cardsOf(riyosya), (std::vector<Card>{{3, day(2024, 6, 1), day(2024, 6, 9), 1},
                                                   {4, day(2024, 6, 10), day(2024, 6, 30), 2}}));
    EXPECT_EQ(riyosya.YokaigoList[1]->NinteiJyokyo, QStringLiteral("申請中"));
    // The recipient has two insurance cards: the one of 2005-03-20 with 被保険者資格区分 '1' and the one
    // of 2024-06-05 with '2'. The later one decides.
    EXPECT_EQ(riyosya.YokaigoList[1]->SikakuKbn, QStringLiteral("２号保険者"));
    // The row with the limit of 5000 carries ＳＥＱＮＯ 2, so it belongs to the second certification
    // and the first one's list stays empty.
    ASSERT_EQ(riyosya.YokaigoList[1]->SyuruiGendoList.size(), 1u);
    EXPECT_EQ(riyosya.YokaigoList[1]->SyuruiGendoList.front()->SikyuGendo, 5000);
    EXPECT_TRUE(riyosya.YokaigoList[0]->SyuruiGendoList.empty());

    // The restriction starts after the first day: the month's restriction rate stays 90, but
    // its days carry it; the reduction's days carry 70; the others 90.
    EXPECT_EQ(riyosya.KyufuSeigenRitu, QStringLiteral("90"));
    // Unlike the restriction, the reduction sets the month's rate even though it begins after the
    // first day, on the 10th.
    EXPECT_EQ(riyosya.KyufuRitu, 70);
    // The days lie on both sides of each change: 9 and 10 for the start of the reduction, 10 and
    // 11 for the burden stage, 20 and 21 for the passage from reduction to restriction, with the
    // first and last day of the month. Stage 4 is what the days before the stage row read.
    const struct { int d; int rate; const char* stage; } days[] = {
        {1, 90, "4"}, {9, 90, "4"}, {10, 70, "4"}, {11, 70, "3"}, {20, 70, "3"}, {21, 60, "3"}, {30, 60, "3"},
    };
    for (const auto& expected : days) {
        EXPECT_EQ(riyosya.GetDayValue(day(2024, 6, expected.d)), expected.rate) << "day " << expected.d;
        EXPECT_EQ(riyosya.GetFutanDankai(day(2024, 6, expected.d)), QString::fromLatin1(expected.stage))
            << "day " << expected.d;
    }

    // A setting that begins within the month makes the month a part month.
    const TSeikyuInfo* setting = riyosya.FindSanteiSettei(110, 101, 10, day(2024, 6, 11));
    // A search without a match gives null, so this has to be a fatal check before the pointer is
    // used.
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->SyuruiList.strings(), (QStringList{QStringLiteral("10"), QStringLiteral("20")}));
    EXPECT_TRUE(riyosya.IsHiwari(110, 101, day(2024, 6, 15), 10));

    ASSERT_EQ(riyosya.KeikakuTaniList.size(), 1u);
    // The plan row names the office by its code 1; the record carries the office number found for
    // that code.
    EXPECT_EQ(riyosya.KeikakuTaniList.front()->JigyosyoNo, QStringLiteral("1370100011"));
    EXPECT_EQ(riyosya.KeikakuTaniList.front()->KeikakuTanisu, 12000);
    EXPECT_TRUE(riyosya.SyafukuKeigen);
    // 介護費軽減非対象 is '2' in the row and reads as true, while 介護費計算区分 is '1' and reads as false: a
    // filled column alone does not make the flag true.
    EXPECT_TRUE(riyosya.KaigohiKeigenHitaisyo);
    EXPECT_FALSE(riyosya.KaigohiKeisanKbn);
}

TEST_F(RecipientLoader, RestrictionInForceOnTheFirstDayGivesTheMonthsRate)
{
    // The restriction has applied since 21 June without an end, so it is in force on 1 July, the
    // day that decides the month's restriction rate.
    ASSERT_TRUE(load("9000001", day(2024, 7, 1)));
    EXPECT_EQ(riyosya.KyufuSeigenRitu, QStringLiteral("60"));
    EXPECT_EQ(riyosya.KyufuSeigenNaiyo, QStringLiteral("保険料滞納"));
    // The reduction to 70 ended on 20 June, so the month's benefit rate is 90 again. The
    // restriction shows in its own field and in the day values, not here.
    EXPECT_EQ(riyosya.KyufuRitu, 90);
    EXPECT_EQ(riyosya.GetDayValue(day(2024, 7, 1)), 60);
}

TEST_F(RecipientLoader, AReductionRowWithoutRatesLeavesTheBenefitRate)
{
    // June: the certificate's 80 % is the month's rate (the reduction rate is not set, so
    // the days keep the default 90).
    ASSERT_TRUE(load("9000002", day(2024, 6, 1)));
    EXPECT_EQ(riyosya.KyufuRitu, 80);
    EXPECT_EQ(riyosya.GetDayValue(day(2024, 6, 10)), 90);
    // July: the month's only row names no rate: the rate stays the 90 of a month without a
    // reduction, not 0 (which would leave the whole cost to the recipient).
    TRiyosyaInfo july;
    july.NinteiSeqNo = -1;
    db::Query query(*database);
    ASSERT_TRUE(fGetRiyosyaInfo(query, stored("9000002"), july, day(2024, 7, 1), 0, 110));
    EXPECT_EQ(july.KyufuRitu, 90);
    EXPECT_EQ(july.GetDayValue(day(2024, 7, 10)), 90);
}

TEST_F(RecipientLoader, APeriodWithoutACertificationTakesTheOneInForceInTheMonth)
{
    // The period from the 20th to the 30th of June has no certification in force; the one
    // that ends on the 15th is in force in the month and is taken, for the whole month.
    const auto expectJune = [](const TRiyosyaInfo& r) {
        EXPECT_EQ(r.NinteiSeqNo, 1);
        EXPECT_EQ(r.HomonTusyoGendo, 16765);
        EXPECT_EQ(cardsOf(r), (std::vector<Card>{{3, day(2024, 6, 1), day(2024, 6, 30), 1}}));
    };
    // The period has to be in the record before the call. It is used together with the number -2,
    // which load writes itself.
    riyosya.TaisyoFrom = day(2024, 6, 20);
    riyosya.TaisyoTo = day(2024, 6, 30);
    ASSERT_TRUE(load("9000003", day(2024, 6, 20), -2));
    expectJune(riyosya);

    // The same from the rows a run read ahead for the month.
    db::Query query(*database);
    // The batch is bound to one reference date and one service kind, and reads the rows of a list
    // of recipients. Here it goes through read, serves and load in that order.
    carecalc::RecipientMonthBatch batch(query, day(2024, 6, 20), 110);
    ASSERT_TRUE(batch.read({stored("9000003")}));
    TRiyosyaInfo ahead;
    ahead.NinteiSeqNo = -2;
    ahead.TaisyoFrom = day(2024, 6, 20);
    ahead.TaisyoTo = day(2024, 6, 30);
    // The record is passed along with the date, so its certification number and period are filled
    // in before the question is asked.
    ASSERT_TRUE(batch.serves(stored("9000003"), ahead, day(2024, 6, 20)));
    ASSERT_TRUE(batch.load(stored("9000003"), ahead));
    expectJune(ahead);

    // A month the certification does not reach stays without one.
    TRiyosyaInfo july;
    july.NinteiSeqNo = -2;
    july.TaisyoFrom = day(2024, 7, 1);
    july.TaisyoTo = day(2024, 7, 31);
    // The certification ended on 15 June, so nothing in July can stand in for the missing one and
    // the load returns false.
    EXPECT_FALSE(fGetRiyosyaInfo(query, stored("9000003"), july, day(2024, 7, 1), 0, 110));
}

TEST_F(RecipientLoader, OutsourcedServicesTakeTheOutsourcingLimit)
{
    // For service kind 410 the limit comes from 外部委託上限額, 1000 and 2000 in the two certification
    // rows, and not from 訪問通所限度基準額, which holds 16765 and 19705.
    ASSERT_TRUE(load("9000001", day(2024, 6, 1), -1, 410));
    EXPECT_EQ(riyosya.YokaigoList[0]->HomonTusyoGendo, 1000);
    EXPECT_EQ(riyosya.YokaigoList[1]->HomonTusyoGendo, 2000);
}

TEST_F(RecipientLoader, SocialWelfareReductionIsReadFromOctober2005)
{
    // The reduction row applies from 2005-01-01, so September 2005 lies inside its period; it is
    // the month that keeps it from being read. Certification 1, valid from April 2005, lets the
    // load succeed in both months.
    ASSERT_TRUE(load("9000001", day(2005, 9, 1)));
    EXPECT_FALSE(riyosya.SyafukuKeigen);
    EXPECT_TRUE(riyosya.KakuninNo.isEmpty());

    TRiyosyaInfo october;
    db::Query query(*database);
    october.NinteiSeqNo = -1;
    ASSERT_TRUE(fGetRiyosyaInfo(query, stored("9000001"), october, day(2005, 10, 1), 0, 110));
    EXPECT_TRUE(october.SyafukuKeigen);
    EXPECT_EQ(october.GengakuWariai, 25.0);
    EXPECT_EQ(october.KakuninNo, QStringLiteral("K-1"));
}

TEST_F(RecipientLoader, AddressExceptionsAreLeftAloneWithoutTheSystemRow)
{
    auto kept = std::make_unique<TJyushoTokurei>();
    // A value that serves as a mark: finding it after the load shows that the entry was neither
    // replaced nor removed.
    kept->SichosonCD = QStringLiteral("77");
    riyosya.JyushoTokureiList.push_back(std::move(kept));
    ASSERT_TRUE(load("0000001", day(2024, 6, 1)));
    ASSERT_EQ(riyosya.JyushoTokureiList.size(), 1u);
    EXPECT_EQ(riyosya.JyushoTokureiList.front()->SichosonCD, QStringLiteral("77"));
}

TEST_F(RecipientLoader, AddressExceptionsOfTheMonthWithTheSystemRow)
{
    // Works on a copy because the system row would change the outcome of the preceding test if it
    // were added to the shared database.
    const QString copy = folder->filePath(QStringLiteral("exceptions.db"));
    ASSERT_TRUE(QFile::copy(file, copy));
    db::Database other(QStringLiteral("TESSIVANE"), db::ConnectionParameters::sqliteFile(copy));
    other.open();
    db::Query query(other);
    // An address exception takes two rows, the event and its details, that agree in group 1, event
    // date and event number. Event 5 applies from 10 June without an end; event 6 ends on 31 May,
    // the day before the month loaded, and must be left out.
    for (const char* row : {
             "insert into BASIC.ＺＸシステム情報 (SYSTEM_CD, SYSTEM_SEQNO) values (999, 1)",
             "insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID)"
             " values (1, to_date('2024/05/01'), 5, '0000001********')",
             "insert into BASIC.RK住所地特例 (運用ID, イベント日, イベントID, 市町村ＣＤ, 適用開始日, 適用終了日)"
             " values (1, to_date('2024/05/01'), 5, 1, to_date('2024/06/10'), null)",
             "insert into GROUPWARE.REイベント記録 (運用グループID, イベント日, イベントID, 利用者ID)"
             " values (1, to_date('2024/04/01'), 6, '0000001********')",
             "insert into BASIC.RK住所地特例 (運用ID, イベント日, イベントID, 市町村ＣＤ, 適用開始日, 適用終了日)"
             " values (1, to_date('2024/04/01'), 6, 1, to_date('2024/04/01'), to_date('2024/05/31'))",
         }) {
        query.setSql(QString::fromUtf8(row));
        query.execute();
    }
    // An empty entry that the load has to remove; if it were kept, the list would hold two
    // entries.
    auto stale = std::make_unique<TJyushoTokurei>();
    riyosya.JyushoTokureiList.push_back(std::move(stale));
    // Set here because load() always reads the shared database and cannot be used with the copy.
    riyosya.NinteiSeqNo = -1;
    ASSERT_TRUE(fGetRiyosyaInfo(query, stored("0000001"), riyosya, day(2024, 6, 1), 0, 110));
    // Only the period that touches June, in place of what the list held.
    ASSERT_EQ(riyosya.JyushoTokureiList.size(), 1u);
    const TJyushoTokurei& entry = *riyosya.JyushoTokureiList.front();
    // The municipality code is text in this type, while the certification's SichosonCD above is
    // compared as a number.
    EXPECT_EQ(entry.SichosonCD, QStringLiteral("1"));
    EXPECT_EQ(entry.HokensyaNo, QStringLiteral("139998"));
    EXPECT_EQ(entry.SichosonName, QStringLiteral("デモ市"));
    EXPECT_EQ(entry.TekiyoStart, day(2024, 6, 10));
    // 適用終了日 is null in the row, which gives an open period.
    EXPECT_TRUE(entry.TekiyoOpen);
}

// ---- The calculation settings alone

// The settings lines of a record's text.
QStringList settingsText(const TRiyosyaInfo& riyosya)
{
    // Keeps the lines that begin with the list's name, so differences in the rest of the record,
    // which the settings-only load does not fill, do not count.
    return calctest::recordText(riyosya).filter(QRegularExpression(QStringLiteral("^SeikyuInfoList")));
}

TEST_F(RecipientLoader, TheSettingsAloneAreTheFullLoadsSettingsInThreeStatements)
{
    for (const char* id : {"9000001", "0000001", "0000002"}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(load(id, day(2024, 6, 1)));
        const QStringList full = settingsText(riyosya);
        // Guards the comparison below, which would prove nothing between two empty texts.
        ASSERT_FALSE(full.isEmpty());

        TRiyosyaInfo settings;
        // What an earlier load left is replaced.
        settings.SeikyuInfoList.push_back(std::make_unique<TSeikyuInfo>());
        db::Query query(*database);
        // The counter belongs to the shared database and also contains the full load's statements,
        // so it is read directly before the call and only the difference is checked.
        const qint64 before = database->executedStatements();
        ASSERT_TRUE(carecalc::loadCalculationSettings(query, stored(id), settings, day(2024, 6, 1)));
        // The number is the same for the three recipients, whatever settings they have.
        EXPECT_EQ(database->executedStatements() - before, 3);
        EXPECT_EQ(settingsText(settings), full);
    }
    // The test recipient's setting begins on the 11th: none in May.
    TRiyosyaInfo may;
    db::Query query(*database);
    ASSERT_TRUE(carecalc::loadCalculationSettings(query, stored("9000001"), may, day(2024, 5, 1)));
    // Asks for 11 June, a day on which the setting applies. A null result therefore means that it
    // was not loaded for May, and not merely that the day lies outside its period.
    EXPECT_EQ(may.FindSanteiSettei(110, 101, 10, day(2024, 6, 11)), nullptr);
    EXPECT_TRUE(messages.messages().empty());
}

// ---- Database errors

TEST_F(RecipientLoader, MissingTableEndsTheLoadWithTheStepsMessage)
{
    // The full load reads the planned units after the certifications and the burden stages, so
    // dropping this table lets those steps finish before the error.
    const std::unique_ptr<db::Database> broken = copyWithout(QStringLiteral("BASIC.計画単位数"));
    // Declared after the database it refers to, and so destroyed before it.
    db::Query query(*broken);
    riyosya.NinteiSeqNo = -1;
    EXPECT_FALSE(fGetRiyosyaInfo(query, stored("0000001"), riyosya, day(2024, 6, 1), 0, 110));
    // Exactly one message: the load ends at the failing step and does not report further errors
    // from later ones.
    ASSERT_EQ(messages.messages().size(), 1u);
    // ORA-00942 is Oracle's code for a table or view that does not exist. The file is SQLite, so
    // the test relies on the database layer reporting errors in Oracle's form.
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("ORA-00942")));
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("計画単位数")));
    // What was loaded before the failing step stays.
    EXPECT_EQ(riyosya.YokaigoList.size(), 1u);
    EXPECT_EQ(riyosya.GetFutanDankai(day(2024, 6, 1)), QStringLiteral("4"));
}

TEST_F(RecipientLoader, AFailedSettingsReadIsShownAndFalse)
{
    // This table is one that the settings-only load reads, so its error has to reach the caller as
    // false and the user as a single message, as with the full load.
    const std::unique_ptr<db::Database> broken = copyWithout(QStringLiteral("BASIC.社資算定Ｍ資格制限"));
    db::Query query(*broken);
    TRiyosyaInfo settings;
    EXPECT_FALSE(carecalc::loadCalculationSettings(query, stored("9000001"), settings, day(2024, 6, 1)));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("ORA-00942")));
}

} // namespace
