// The registry of prefecture reports: which reports a prefecture lists, saving with
// items ranked in list order, the documents a report's SQL yields and the value of an
// item for a document, with the document's values bound, not pasted.

#include "modules/nursing/common/ZLKangoReport.h"
#include "modules/nursing/common/tests/NursingFixture.h"

#include "platform/testing/FaultInjector.h"

#include <gtest/gtest.h>

namespace {

using namespace nursingtest;

// The stored template: the first bytes of a zip file, a zero byte after the signature
// kept, so that the bytes go through the blob as they are.
const QByteArray kTemplateBytes = QByteArrayLiteral("PK\x03\x04\x00 template");

// The quote would end an SQL text literal if the value were pasted into a statement. In byte order
// the ID also sorts before 0000000042, because the quote (0x27) comes before the digit 0 (0x30),
// so its document is expected first.
const QString kOddID = QStringLiteral("00'; drop x");

class ReportRegistryTest : public zxtest::OnEngines<NursingHost> {
protected:
    void SetUp() override
    {
        NursingHost::SetUp();
        // A skip inside the base SetUp returns only from the base, so it has to be asked for here;
        // otherwise the inserts below would still run for a skipped engine.
        if (IsSkipped())
            return;
        host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名) values ('0000000042', '山田', '花子')"));
        // host.run takes finished SQL text, so the quote is doubled here: 00''; drop x in the
        // statement is stored as 00'; drop x.
        host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名) values ('%1', '青木', '一郎')")
                     .arg(QString(kOddID).replace(QLatin1Char('\''), QStringLiteral("''"))));
    }

    // A report of the prefecture, one document per recipient, its items asking for
    // the recipient's given name and family name.
    std::unique_ptr<TZLKangoReport> report(const QString& prefecture, const QString& name, int rank,
                                           const QString& group = QStringLiteral("{G1}"))
    {
        auto r = std::make_unique<TZLKangoReport>();
        r->TodofukenNum->SetText(prefecture);
        r->KangoReportName->SetText(name);
        r->Order->SetNumber(rank);
        r->ReportGroupGUID->SetText(group);
        r->ReportGroupName->SetText(QStringLiteral("グループ") + group);
        r->ReportGroupNameRyaku->SetText(group);
        // The two parameters are compared with constants, so the statement gives rows only when
        // the claim month arrives as 202405 and the office as 7. The column 内容 becomes a
        // document's display name, and the order by fixes the document positions that the
        // expansion test indexes.
        r->ReportSQL->SetText(QStringLiteral("select ＩＤ番号, 氏名姓 as 内容 from BASIC.要介護者マスタ "
                                             "where :請求年月 = 202405 and :事業所ID = 7 order by ＩＤ番号"));
        // The value of this column in a row becomes the key of that row's document, by which the
        // items find their data.
        r->ConditionFields->SetText(QStringLiteral("ＩＤ番号"));
        // %s marks the place for the condition on the document's key. It occurs twice, so both
        // places must be filled and the key value bound for each.
        addItem(*r, QStringLiteral("名"), QStringLiteral("select 氏名名 from BASIC.要介護者マスタ where %s and (%s)"),
                QStringLiteral("[名]\r\n[名前]"));
        // Without %s the item reads the same two rows for every document, and the row number alone
        // picks between them.
        addItem(*r, QStringLiteral("姓"), QStringLiteral("select 氏名姓 from BASIC.要介護者マスタ order by ＩＤ番号"),
                QStringLiteral("[姓]"));
        r->KangoReportFile->Text()->SetText(QStringLiteral("様式.xlsx"));
        r->KangoReportFile->Data()->Write(kTemplateBytes);
        return r;
    }

    static void addItem(TZLKangoReport& r, const QString& name, const QString& sql, const QString& keywords)
    {
        // ZXAdd returns the item that is already in the list, so the texts are set in place and
        // nothing has to be added afterwards.
        auto& item = *zx::zx_cast<TZLKangoReportKomoku>(r.KangoReportKomokuList->ZXAdd());
        item.ReportKomokuName->SetText(name);
        item.KomokuSQL->SetText(sql);
        item.OutPutKeyWord->SetText(keywords);
    }

    QString names(const QString& prefecture, bool common)
    {
        TZLKangoReportView view;
        view.CTodofukenNum->SetText(prefecture);
        view.CIsCommonLoad->SetValue(common);
        // EXPECT, because ASSERT needs a function returning void. After a failed load the loop
        // still runs, and the caller compares whatever was listed.
        EXPECT_TRUE(view.LoadFromDB());
        QStringList listed;
        for (int index = 0; index < view.KangoReportList->Count(); ++index)
            listed << view.Report(index)->KangoReportName->Text();
        return listed.join(QLatin1Char(','));
    }
};

TEST_P(ReportRegistryTest, APrefectureListsItsOwnReportsBeforeTheCommonOnes)
{
    // The saving order differs from every expected order, so a list in insertion order would fail.
    const struct {
        const char* prefecture;
        const char* name;
        int rank;
        const char* group;
    } reports[] = {{"13", "東京2", 2, "{G1}"}, {"99", "共通", 1, "{G1}"}, {"13", "東京1", 1, "{G1}"},
                   {"27", "大阪", 1, "{G1}"}, {"13", "別グループ", 1, "{G0}"}};
    for (const auto& r : reports) {
        auto saved = report(QString::fromUtf8(r.prefecture), QString::fromUtf8(r.name), r.rank, QString::fromUtf8(r.group));
        ASSERT_TRUE(inTransaction([&] { return saved->SaveToDB(); }));
    }

    // 共通 has rank 1 and 東京2 rank 2 in the same group, yet 共通 comes last: the prefecture counts
    // before the rank. 別グループ was saved last but leads through its group {G0}. 大阪 belongs to 27 and
    // is left out.
    EXPECT_EQ(names(QStringLiteral("13"), true), QStringLiteral("別グループ,東京1,東京2,共通"));
    EXPECT_EQ(names(QStringLiteral("13"), false), QStringLiteral("別グループ,東京1,東京2"));
    // An empty prefecture with the common flag set leaves just the report of prefecture 99.
    EXPECT_EQ(names(QString(), true), QStringLiteral("共通"));
    // The whole text is compared as one prefecture number, so it matches no row; the load still
    // succeeds with an empty list.
    EXPECT_EQ(names(QStringLiteral("13' or '1'='1"), false), QString());
    // With neither a prefecture nor the common flag nothing is filtered. The names hold no commas,
    // so the pieces can be counted; an empty list would give one piece, not zero.
    EXPECT_EQ(names(QString(), false).split(QLatin1Char(',')).size(), 5);

    TZLKangoReportGroupView groups;
    ASSERT_TRUE(groups.LoadFromDB());
    // The five reports share two group GUIDs, and each group appears once, {G0} first.
    ASSERT_EQ(groups.KangoReportGroupList->Count(), 2);
    EXPECT_EQ(zx::zx_cast<TZLKangoReport>(groups.KangoReportGroupList->Items(0))->ReportGroupGUID->Text(), QStringLiteral("{G0}"));
}

TEST_P(ReportRegistryTest, AReportIsSavedWithItsItemsRankedAndItsTemplate)
{
    auto r = report(QStringLiteral("13"), QStringLiteral("東京1"), 0);
    // The report GUID was never set and the group GUID is now empty, so the save has to supply
    // both.
    r->ReportGroupGUID->Clear();
    r->Order->Clear();
    // The save writes to three tables (report, items, template file), so the count from
    // expectAtomic must reach at least 3; a count from one write alone would not do.
    const int failures = db::testing::expectAtomic(host.database(), [&] { return inTransaction([&] { return r->SaveToDB(); }); });
    EXPECT_GE(failures, 3);
    EXPECT_TRUE(r->ReportGUID->Text().startsWith(QLatin1Char('{')));
    EXPECT_FALSE(r->ReportGroupGUID->Text().isEmpty());
    EXPECT_EQ(r->Komoku(0)->ReportKomokuID->Number(), 1);
    EXPECT_EQ(r->Komoku(1)->ReportKomokuID->Number(), 2);

    TZLKangoReport loaded;
    // The GUID is the only value set before loading, so what is compared below comes from the
    // database.
    loaded.ReportGUID->SetText(r->ReportGUID->Text());
    ASSERT_TRUE(loaded.LoadFromDB());
    EXPECT_EQ(loaded.KangoReportName->Text(), QStringLiteral("東京1"));
    EXPECT_EQ(loaded.ConditionFields->Text(), QStringLiteral("ＩＤ番号"));
    EXPECT_EQ(loaded.KangoReportFile->Text()->Text(), QStringLiteral("様式.xlsx"));
    EXPECT_EQ(loaded.KangoReportFile->Data()->Bytes(), kTemplateBytes);
    ASSERT_EQ(loaded.KangoReportKomokuList->Count(), 2);

    // Two keywords on two lines both find their item; a part of a line finds nothing.
    ASSERT_NE(loaded.FindKomokuByKeyword(QStringLiteral("[名前]")), nullptr);
    EXPECT_EQ(loaded.FindKomokuByKeyword(QStringLiteral("[名前]")), loaded.FindKomokuByKeyword(QStringLiteral("[名]")));
    EXPECT_EQ(loaded.FindKomokuByKeyword(QStringLiteral("[姓]"))->ReportKomokuName->Text(), QStringLiteral("姓"));
    // 名 is also the name of this item, so the null result shows that the search goes by whole
    // keyword lines and not by item name.
    EXPECT_EQ(loaded.FindKomokuByKeyword(QStringLiteral("名")), nullptr);

    // Reordered with a new item: ranks 1, 2, 3 in the new order, the IDs kept.
    loaded.KangoReportKomokuList->Exchange(0, 1);
    // The list goes from 名, 姓 to 姓, 名 by the exchange, to 姓, 名, 新 by the add and to 新, 姓, 名 by the
    // move. The new item gets the next ID, 3, although it stands first.
    addItem(loaded, QStringLiteral("新"), QStringLiteral("select 1 as 値 from dual"), QStringLiteral("[新]"));
    loaded.KangoReportKomokuList->Move(2, 0);
    ASSERT_TRUE(inTransaction([&] { return loaded.SaveToDB(); }));
    TZLKangoReport again;
    again.ReportGUID->SetText(r->ReportGUID->Text());
    ASSERT_TRUE(again.LoadFromDB());
    QStringList order;
    for (int index = 0; index < again.KangoReportKomokuList->Count(); ++index)
        order << again.Komoku(index)->ReportKomokuName->Text() + again.Komoku(index)->ReportKomokuID->Text();
    EXPECT_EQ(order.join(QLatin1Char(',')), QStringLiteral("新3,姓2,名1"));
    // 名 now stands last: its rank follows the list position, 3, while its ID is still the 1 of the
    // first save.
    EXPECT_EQ(host.scalar(QStringLiteral("select count(*) from KANGO.KRM看護帳票項目 where 順位 = 3 and 帳票項目ID = 1")),
              QStringLiteral("1"));

    // Deleting the report takes its item and template rows along.
    EXPECT_TRUE(inTransaction([&] { return again.DeleteDB(); }));
    for (const char* table : {"KANGO.KRM看護帳票", "KANGO.KRM看護帳票項目", "KANGO.KRM看護帳票EXCEL"})
        EXPECT_EQ(count(QString::fromUtf8(table)), 0) << table;
}

TEST_P(ReportRegistryTest, ReportsExpandIntoDocumentsWhoseItemsAreLookedUpByTheirRow)
{
    ASSERT_TRUE(inTransaction([&] { return report(QStringLiteral("13"), QStringLiteral("東京1"), 1)->SaveToDB(); }));
    // As a report of prefecture 99 it is listed for 13 too, but without SQL it must neither add a
    // document nor stop the expansion.
    auto empty = report(QStringLiteral("99"), QStringLiteral("SQLなし"), 2);
    empty->ReportSQL->Clear();
    ASSERT_TRUE(inTransaction([&] { return empty->SaveToDB(); }));
    // Claims of office 7 as the schema's summary view counts them: the insurer master's
    // care-cost claim number in eight digits for a known insurer, else the claim's own;
    // the national-insurance kind, another month and a deferred claim give no form.
    host.run(QStringLiteral("insert into BASIC.M医療保険者マスタ (保険者ID, 保険者名, 保険者番号, 療養費請求保険者番号) "
                            "values (5, '協会', 99999999, 1130012)"));
    // R1 has insurer 5, whose master number 1130012 becomes 01130012, the number R2 carries
    // itself, so both fall under one insurer. Insurer 9 of R3 is not in the master, so its own
    // 06139014 counts. R4 drops out by kind, R5 by month and R6 by result 1.
    const struct {
        const char* recipient;
        int month;
        const char* kind;
        const char* insurerID;
        const char* number;
        const char* result;
    } claims[] = {
        {"R1", 202405, "1", "5", "99999999", "null"}, {"R2", 202405, "3", "null", "01130012", "2"},
        {"R3", 202405, "1", "9", "06139014", "null"},  {"R4", 202405, "2", "null", "39131015", "null"},
        {"R5", 202404, "1", "null", "00138016", "null"}, {"R6", 202405, "1", "null", "27000001", "1"},
    };
    // The month fills %1; the call with five texts then fills %2 to %6 in one pass. Insurer ID and
    // result stand without quotes, so that null arrives as an SQL null.
    for (const auto& c : claims)
        host.run(QStringLiteral("insert into KANGO.療養費明細基本情報 (請求年月, 事業所ID, 利用者ID, 請求NO, 保険種類１, 保険者ID, "
                                "保険者番号, 請求結果) values (%1, 7, '%2', 1, '%3', %4, '%5', %6)")
                     .arg(c.month)
                     .arg(QString::fromLatin1(c.recipient), QString::fromLatin1(c.kind), QString::fromLatin1(c.insurerID),
                          QString::fromLatin1(c.number), QString::fromLatin1(c.result)));

    TZLKangoReportView view;
    view.CTodofukenNum->SetText(QStringLiteral("13"));
    view.CIsCommonLoad->SetValue(true);
    ASSERT_TRUE(view.LoadFromDB());
    ASSERT_EQ(view.KangoReportList->Count(), 2);
    // The claim month and office are the expansion's, set after the list.
    view.CSeikyuTuki->SetDate(ymd(2024, 5, 1));
    view.CJigyosyoID->SetNumber(7);
    ASSERT_TRUE(view.MakeExecReportList(true));
    // Two recipients of the first report, none of the report without SQL, two insurers.
    ASSERT_EQ(view.ExecReportList->Count(), 4);
    // This reference and the two items below belong to the current expansion; they are last used
    // before the list is built again.
    const TZLKangoReportExec& odd = *view.Exec(0);
    EXPECT_EQ(odd.DispName->Text(), QStringLiteral("青木"));
    EXPECT_EQ(odd.KeyList->Strings(), QStringList{kOddID});
    EXPECT_EQ(odd.KangoReport->KangoReportName->Text(), QStringLiteral("東京1"));
    EXPECT_EQ(view.Exec(1)->KeyList->Strings(), QStringList{QStringLiteral("0000000042")});
    EXPECT_EQ(view.Exec(2)->KangoReport->KangoReportName->Text(), QStringLiteral("社保請求書"));
    // Sorted first, because the order of the insurers' forms is not part of what is checked.
    QStringList insurers{view.Exec(2)->V_DaihyoHokensyaNum->Text(), view.Exec(3)->V_DaihyoHokensyaNum->Text()};
    insurers.sort();
    EXPECT_EQ(insurers.join(QLatin1Char(',')), QStringLiteral("01130012,06139014"));

    // The key value with a quote and a semicolon is bound: found, no SQL error.
    const TZLKangoReportKomoku& given = *odd.KangoReport->FindKomokuByKeyword(QStringLiteral("[名]"));
    const TZLKangoReportKomoku& family = *odd.KangoReport->FindKomokuByKeyword(QStringLiteral("[姓]"));
    // An empty row number takes the first row. The keyed item finds one row, so its row 2 is
    // empty. The unkeyed one has two rows in ID order: 1 and 2 give the two family names, while 3
    // and the non-number x give an empty text. None of these is an error, so the call returns true
    // each time.
    const struct {
        const TZLKangoReportExec* exec;
        const TZLKangoReportKomoku* item;
        const char* column;
        const char* row;
        const char* expected;
    } cases[] = {
        {&odd, &given, "氏名名", "", "一郎"},
        {view.Exec(1), &given, "氏名名", "", "花子"},
        {view.Exec(1), &given, "氏名名", "2", ""},
        {&odd, &family, "氏名姓", "2", "山田"},
        {&odd, &family, "氏名姓", "1", "青木"},
        {&odd, &family, "氏名姓", "3", ""},
        {&odd, &family, "氏名姓", "x", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " row " + c.row);
        // Filled beforehand, so that an empty result must have been written and not merely left
        // untouched.
        QString value = QStringLiteral("old");
        EXPECT_TRUE(c.item->GetKomokuValue(*c.exec, QString::fromUtf8(c.column), value, QString::fromUtf8(c.row)));
        EXPECT_EQ(value, QString::fromUtf8(c.expected));
    }
    EXPECT_TRUE(host.messages().messages().empty()) << qPrintable(host.messages().lastMessage().text);
    EXPECT_EQ(count(QStringLiteral("BASIC.要介護者マスタ")), 2);

    // A report whose SQL cannot run stops the expansion with the error shown.
    host.run(QStringLiteral("update KANGO.KRM看護帳票 set 帳票SQL = 'select * from KANGO.ない表'"));
    EXPECT_FALSE(view.MakeExecReportList(false));
    EXPECT_FALSE(host.messages().messages().empty());
}

// A document per claim: its condition fields are the claim's key, numbers and texts, and
// an item finds the claim by them whatever the columns' kinds.
TEST_P(ReportRegistryTest, AnItemFindsItsDocumentsRowByNumericConditionFields)
{
    // Both claims share month, office and recipient; only 請求NO tells them apart, so an item that
    // ignored one numeric field would read the wrong row.
    for (const auto& [recipient, number, insurer] :
         {std::tuple{"0000000042", 1, "01130012"}, std::tuple{"0000000042", 2, "06139014"}})
        host.run(QStringLiteral("insert into KANGO.療養費明細基本情報 (請求年月, 事業所ID, 利用者ID, 請求NO, 保険者番号) "
                                "values (202405, 7, '%1', %2, '%3')")
                     .arg(QString::fromLatin1(recipient))
                     .arg(number)
                     .arg(QString::fromLatin1(insurer)));
    auto r = report(QStringLiteral("13"), QStringLiteral("明細ごと"), 1);
    // This statement uses the office parameter alone, and the view below never gets a claim month,
    // so the expansion has to cope with a parameter that does not occur.
    r->ReportSQL->SetText(QStringLiteral("select 請求年月, 事業所ID, 利用者ID, 請求NO, 保険者番号 as 内容 "
                                         "from KANGO.療養費明細基本情報 where 事業所ID = :事業所ID order by 請求NO"));
    r->ConditionFields->SetText(QStringLiteral("請求年月,事業所ID,利用者ID,請求NO"));
    // The items made by report() query the recipient master, which lacks these condition fields,
    // so they are removed first.
    r->KangoReportKomokuList->Clear();
    addItem(*r, QStringLiteral("保険者"), QStringLiteral("select 保険者番号 from KANGO.療養費明細基本情報 where %s"),
            QStringLiteral("[保険者]"));
    ASSERT_TRUE(inTransaction([&] { return r->SaveToDB(); }));

    TZLKangoReportView view;
    view.CTodofukenNum->SetText(QStringLiteral("13"));
    ASSERT_TRUE(view.LoadFromDB());
    view.CJigyosyoID->SetNumber(7);
    ASSERT_TRUE(view.MakeExecReportList(false));
    ASSERT_EQ(view.ExecReportList->Count(), 2);
    for (int index = 0; index < 2; ++index) {
        const TZLKangoReportExec& exec = *view.Exec(index);
        const TZLKangoReportKomoku& item = *exec.KangoReport->FindKomokuByKeyword(QStringLiteral("[保険者]"));
        QString value;
        EXPECT_TRUE(item.GetKomokuValue(exec, QStringLiteral("保険者番号"), value, QString()));
        // Display name and item value come from the same column by two ways, so they agree only if
        // the item hit the document's own row: 01130012 for claim 1, 06139014 for claim 2.
        EXPECT_EQ(value, exec.DispName->Text());
    }
    EXPECT_TRUE(host.messages().messages().empty()) << qPrintable(host.messages().lastMessage().text);
}

INSTANTIATE_TEST_SUITE_P(Engines, ReportRegistryTest, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
