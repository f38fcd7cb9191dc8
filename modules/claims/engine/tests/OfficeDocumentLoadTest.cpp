// The office invoice, its annex and the benefit-management slips loaded from the stored
// claim data of a month; on both engines.

#include "ClaimEngineTest.h"

#include "framework/core/ZXRoutine.h"
#include "modules/claims/engine/OfficeDocumentLoad.h"
#include "platform/zxcommon/ZXcommon.h"

#include <gtest/gtest.h>

namespace {

using claimtest::ClaimEngineTest;

// Flattens the twelve amounts of one invoice row into a bar-separated string, so a whole row
// compares in a single expectation. An empty field leaves nothing between its bars, and a row with
// nothing filled in is therefore eleven bars in a row. The order is that of the value columns in
// invoiceRow, from service count to meal insurance claim.
QString dumpRow(const THknRepKaigoKyuhuhiHiyoMeisai& r)
{
    return QStringList{r.ServiceKensu, r.ServiceTensu, r.ServiceGokei, r.ServiceHokenSeikyu, r.ServiceKohiSeikyu,
                       r.ServiceRiyosyaFutan, r.SyokuhiKensu, r.SyokuhiNobeNissu, r.SyokuhiKingaku,
                       r.SyokuhiHyojunFutan, r.SyokuhiKohiSeikyu, r.SyokuhiHokenSeikyu}
        .join(u'|');
}

// Twelve consecutive values from the first.
QString twelve(int first)
{
    // Builds the value part of an insert: twelve(101) gives "101, 102, ..., 112". As the numbers
    // run on, a value in a result tells which stored row and which column it came from, and a sum
    // of two rows can be traced back to both.
    QStringList values;
    for (int i = 0; i < 12; ++i)
        values << QString::number(first + i);
    return values.join(QStringLiteral(", "));
}

// Base fixture for the document tests: it sets up the offices of claim month 202405 and service
// month 202404 and lends its derived fixtures the second query. It takes the engine as test
// parameter from ClaimEngineTest, so each TEST_P body below runs once per engine.
class OfficeDocuments : public ClaimEngineTest {
protected:
    void SetUp() override
    {
        ClaimEngineTest::SetUp();
        // A skip in the base SetUp only returns from that function, so control comes back here.
        // Without this check the code below would run its statements although the test is already
        // skipped.
        if (IsSkipped())
            return;
        claimtest::loadSchema(database(), QStringLiteral("BASIC"));
        // The slip and care-plan loaders take two queries. Both must sit on the same database,
        // since the test rows are inserted through that one connection.
        query2.setDatabase(&database());
        // Office code 7 is in both office tables under different numbers and names (本店 and 短期本店),
        // which lets a test see which table a loader read. Codes 20 and 21 are only in the
        // ordinary table and 22 only in the short-stay one. The closing 1090 of each row is what
        // the care-plan test later expects as Tanka.
        for (const auto& [table, code, number, name] :
             {std::tuple{"事業所情報", 7, "1370000007", "本店"}, std::tuple{"事業所情報", 20, "1370000020", "訪問所"},
              std::tuple{"事業所情報", 21, "1370000021", "看護所"}, std::tuple{"短＿事業所情報", 7, "1370000077", "短期本店"},
              std::tuple{"短＿事業所情報", 22, "1370000022", "短期所"}})
            exec(QStringLiteral("insert into RECEIPT.%1 values (202405, 202404, %2, '%3', '%4', '100-0001', '東京都',"
                                " '一丁目', '03-1111', 1090)")
                     .arg(QString::fromUtf8(table))
                     .arg(code)
                     .arg(QLatin1String(number), QString::fromUtf8(name)));
    }

    // Inserts one invoice row for office 7. The keys text is pasted in front of the first column
    // name, so it is either empty or a column list that ends in a comma, and values must then
    // begin with the matching values. After those come insurance or public kind, law number and
    // claim information kind, then the twelve amounts.
    void invoiceRow(const char* table, const QString& keys, const QString& values)
    {
        exec(QStringLiteral("insert into RECEIPT.%1 (請求年月, サービス提供年月, 事業所ＣＤ, %2\"保険・公費等区分\", 法別番号,"
                            " 請求情報区分, サービス件数, サービス点数, サービス合計, サービス保険請求額, サービス公費請求額,"
                            " サービス利用者負担, 食費件数, 食費延べ日数, 食費金額, 食費標準負担額, 食費公費請求額,"
                            " 食費保険請求額) values (202405, 202404, 7, %3)")
                 .arg(QString::fromUtf8(table), keys, values));
    }

    db::Query query2;
};

// Stores eight rows whose first three values decide the place on the invoice, then compares the
// complete row list. The amounts 901 to 912 belong to a row of law 99 and a row of kind 3; neither
// they nor sums with them are expected anywhere.
TEST_P(OfficeDocuments, TheInvoiceSortsItsRowsAndTotalsThem)
{
    const char* rows[] = {"1, 0, 1, %1", "1, 0, 2, %2", "2, 12, 1, %3", "2, 12, 2, %4", "2, 10, 1, %5",
                          "2, 15, 2, %6", "2, 99, 1, %7", "3, 0, 1, %7"};
    const int firsts[] = {1, 101, 201, 301, 401, 501, 901};
    for (const char* row : rows) {
        QString values = QString::fromLatin1(row);
        // The format "%%1" with i + 1 yields the placeholder itself, "%1" for i = 0. Each row
        // holds one placeholder, so one of the seven passes replaces it and the others change
        // nothing. The inserted text has only digits, commas and spaces, so a later pass cannot
        // hit it.
        for (int i = 0; i < 7; ++i)
            values.replace(QStringLiteral("%%1").arg(i + 1), twelve(firsts[i]));
        invoiceRow("介護給付費請求書情報", {}, values);
    }
    THknRepKaigoKyuhuhiSeikyu invoice;
    ASSERT_TRUE(fLoadSeikyusyo(query, 7, 202405, 202404, 0, invoice));
    QStringList got;
    for (const auto& row : invoice.Hiyo)
        got << dumpRow(row);
    // Starting from all rows empty makes the comparison also prove that rows not set below stay
    // blank, not merely that the named ones are right.
    QStringList expected(THknRepKaigoKyuhuhiSeikyu::HiyoRowCount, QStringLiteral("|||||||||||"));
    expected[0] = QStringLiteral("1|2|3|4|5|6|7|8|9|10|11|12");
    // The second insurance row, stored as 101 to 112, shows only its first four amounts; the rest
    // are left blank although the table has values for them.
    expected[1] = QStringLiteral("101|102|103|104||||||||");
    // Both insurance rows for the count, units, total and insurance claim; row 1 alone for the rest.
    expected[2] = QStringLiteral("102|104|106|108|5|6|7|8|9|10|11|12");
    // Public-expense rows leave out the insurance claim and the recipient's share: from 201 to 212
    // the values 204 and 206 do not appear. Information kind 2 of the same law, in the next row,
    // has no meal amounts either.
    expected[3] = QStringLiteral("201|202|203||205||207|208|209|210|211|212");
    expected[4] = QStringLiteral("301|302|303||305|||||||");
    expected[5] = QStringLiteral("401|402|403||405|||||||");  // law 10: no meals
    expected[8] = QStringLiteral("501|502|503||505||507|508|509|510|511|512");  // law 15 with meals
    // The public total adds only the public claim and the meals. The claim is 205 + 305 + 405 +
    // 505 = 1420; the meal count is 207 + 507 = 714, because only the first row of law 12 and the
    // row of law 15 carry meals. Count, units and total are left blank.
    expected[21] = QStringLiteral("||||1420||714|716|718|720|722|724");
    EXPECT_EQ(got, expected);
    EXPECT_EQ(invoice.Jigyosya.JigyosyoNo, QStringLiteral("1370000007"));
    EXPECT_EQ(invoice.Jigyosya.JigyosyoNoPrint, QStringLiteral("1370000007"));
    EXPECT_EQ(invoice.Jigyosya.Name, QStringLiteral("本店"));
    EXPECT_EQ(invoice.Year + invoice.Month, QStringLiteral("202404"));
    // 2024 is year 6 of Reiwa, which began in 2019; the year is expected without a leading zero.
    EXPECT_EQ(invoice.Gengo + invoice.WaYear, QStringLiteral("令和6"));
}

// With 1 as fifth argument and a service type, the rows must come from the table kept by service
// type. The row of type 13 (from 50) and the row of the ordinary table (from 900) are decoys: if
// either were read, the amounts would no longer run from 1 to 12.
TEST_P(OfficeDocuments, TheInvoiceOfAServiceTypeReadsOnlyThatType)
{
    invoiceRow("介護給付費請求書サ種", QStringLiteral("サービス種類コード, "), QStringLiteral("'11', 1, 0, 1, ") + twelve(1));
    invoiceRow("介護給付費請求書サ種", QStringLiteral("サービス種類コード, "), QStringLiteral("'13', 1, 0, 1, ") + twelve(50));
    invoiceRow("介護給付費請求書情報", {}, QStringLiteral("1, 0, 1, ") + twelve(900));
    THknRepKaigoKyuhuhiSeikyu invoice;
    ASSERT_TRUE(fLoadSeikyusyo(query, 7, 202405, 202404, 1, invoice, QStringLiteral("11")));
    EXPECT_EQ(dumpRow(invoice.Hiyo[0]), QStringLiteral("1|2|3|4|5|6|7|8|9|10|11|12"));
    // The insurance total equals the single row, which shows that the other type was not added
    // into it.
    EXPECT_EQ(dumpRow(invoice.Hiyo[2]), QStringLiteral("1|2|3|4|5|6|7|8|9|10|11|12"));
    EXPECT_EQ(invoice.Jigyosya.Name, QStringLiteral("短期本店"));  // the short-stay system's office row
}

// Dropping the table makes the row query fail after the office has been read. The load has to
// answer false and show exactly one message with the error code and the table name, on each
// engine. The invoice is then partly filled, so a caller must go by the return value and not by
// its contents.
TEST_P(OfficeDocuments, AnInvoiceFailureIsShownAndAnsweredWithFalse)
{
    exec(QStringLiteral("drop table RECEIPT.介護給付費請求書情報"));
    THknRepKaigoKyuhuhiSeikyu invoice;
    EXPECT_FALSE(fLoadSeikyusyo(query, 7, 202405, 202404, 0, invoice));
    EXPECT_EQ(invoice.Jigyosya.Name, QStringLiteral("本店"));  // filled before the failure
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("ORA-00942")));
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("介護給付費請求書情報")));
}

// One stored annex row, given by service type and facility kind, and the line it must produce. An
// empty expected line means that the type gives no annex line at all, as for code 99.
struct AnnexCase {
    const char* code;
    const char* sisetu;
    const char* line;  // code|name|facility kind|staffing|systems, one letter a column, "." empty
};

// Writes the sixteen system columns as one character each, in a fixed order, so position in the
// string identifies the column. This works because the test stores a single letter per column; a
// longer value would shift the positions after it.
QString dumpAnnexLine(const THknRepTeikyoServiceBetuMeisai& l)
{
    const THknRepGaitoTaisei& g = l.GaitoTaisei;
    QString systems;
    for (const QString& v : {g.TokubetuTiiki, g.KinkyuHomonKango, g.TokubetuKanri, g.KinoKunren, g.SyokujiTeikyo,
                             g.Nyuyoku, g.TokubetuNyuyoku, g.Sogei, g.YakanKinmu, g.Rehabiri, g.TihoSenmon,
                             g.KijunFusoku, g.IsiHaiti, g.JokinIsi, g.Seisinka, g.SyokujiKanri})
        systems += v.isEmpty() ? QStringLiteral(".") : v;
    return QStringList{l.ServiceSyurui, l.ServiceName, l.SisetuKbn, l.JininHaiti, systems}.join(u'|');
}

// Each case stores the same full row, with facility kind and service type as the only differences,
// so what is missing from the result was left out by the loader for that type. Type 11, for
// example, drops the stored facility kind 1 and staffing 7 and keeps only the letter a.
TEST_P(OfficeDocuments, EachAnnexLineTakesTheColumnsOfItsServiceType)
{
    // Eighteen letters go into sixteen columns, as n and o have no place of their own. Where it
    // applies, o stands in the ninth column, otherwise used by i, and n in the twelfth, otherwise
    // used by l. Type 23 shows both: facility kind 1 gives o and l, facility kind 2 gives n and no
    // night-duty value.
    const AnnexCase cases[] = {
        {"11", "1", "11|訪問介護|||a..............."},
        {"12", "1", "12|訪問入浴介護|||a..............."},
        {"13", "1", "13|訪問看護|1||abc............."},
        {"15", "1", "15|通所介護|1||...defgh........"},
        {"16", "1", "16|通所ﾘﾊﾋﾞﾘﾃｰｼｮﾝ|1||....efgh........"},
        {"17", "1", "17|福祉用具貸与|||a..............."},
        {"21", "1", "21|短期入所生活介護|1|7|...d...hi......."},
        {"22", "1", "22|短期入所療養介護(介護老人保健施設)|1|7|.......h.jk....."},
        {"23", "1", "23|短期入所療養介護(介護老人保健施設以外)|1|7|.......ho..lm..."},
        {"23", "2", "23|短期入所療養介護(介護老人保健施設以外)|2|7|.......h...n...."},
        {"23", "4", "23|短期入所療養介護(介護老人保健施設以外)|4||.......h........"},
        {"23", "5", "23|短期入所療養介護(介護老人保健施設以外)|5|7|.......ho......."},
        {"33", "1", "33|特定施設入所者生活介護|1||...d............"},
        {"43", "1", "43|居宅介護支援|||a..............."},
        {"51", "1", "51|介護老人福祉施設|1|7|...d....i....pqr"},
        {"52", "1", "52|介護老人保健施設||7|.........jk....r"},
        {"53", "1", "53|介護療養型医療施設|1|7|........o..lm..r"},
        {"53", "2", "53|介護療養型医療施設|2|7|...........l...r"},
        {"53", "4", "53|介護療養型医療施設|4|7|........o......r"},
        {"99", "1", ""},
    };
    for (const AnnexCase& c : cases) {
        SCOPED_TRACE(std::string(c.code) + "/" + c.sisetu);
        // The loader reads all annex rows of the office and month, so the row of the previous case
        // has to go first or its line would be listed too.
        exec(QStringLiteral("delete from RECEIPT.介護給付費請求書別紙"));
        exec(QStringLiteral("insert into RECEIPT.介護給付費請求書別紙 (請求年月, サービス提供年月, 事業所ＣＤ,"
                            " サービス種類コード, 施設等区分, 人員配置区分, 特別地域加算有無, 緊急訪問看護加算有無,"
                            " 特別管理体制, 機能訓練体制有無, 食事提供体制有無, 入浴介助加算有無, 特別入浴介助加算有無,"
                            " 送迎体制, 夜間勤務条件, リハビリ体制有無, 痴呆専門棟有無, 基準省令附則, 医師配置,"
                            " 平成１０年省令, 看護職員勤務条件基準, 常勤専従医師配置有無, 精神科医師定診有無,"
                            " 食事管理状況) values (202405, 202404, 7, '%1', '%2', '7', 'a', 'b', 'c', 'd', 'e', 'f',"
                            " 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p', 'q', 'r')")
                 .arg(QLatin1String(c.code), QLatin1String(c.sisetu)));
        THknRepKaigoKyuhuhiSeikyuBessi annex;
        ASSERT_TRUE(fLoadSeikyusyoBessi(query, 7, 202405, 202404, annex));
        QStringList lines;
        for (const auto& line : annex.Lines)
            lines << dumpAnnexLine(*line);
        EXPECT_EQ(lines.join(u'\n'), QString::fromUtf8(c.line));
    }
}

TEST_P(OfficeDocuments, TheAnnexTakesTheOfficeKindAndAreaOfItsFirstLine)
{
    // Type 13 is inserted before type 11, with another office kind and area. The expected 1 and 5
    // are those of type 11, so "first" means first by service type and not by insertion.
    for (const char* row : {"'13', '2', '6'", "'11', '1', '5'"})
        exec(QStringLiteral("insert into RECEIPT.介護給付費請求書別紙 (請求年月, サービス提供年月, 事業所ＣＤ,"
                            " サービス種類コード, 事業所区分コード, 地域区分) values (202405, 202404, 31, %1)")
                 .arg(QLatin1String(row)));
    THknRepKaigoKyuhuhiSeikyuBessi annex;
    ASSERT_TRUE(fLoadSeikyusyoBessi(query, 31, 202405, 202404, annex));
    EXPECT_EQ(annex.JigyosyoNo, QStringLiteral("0"));  // the office has no row
    EXPECT_EQ(annex.JigyosyoKbn, QStringLiteral("1"));
    EXPECT_EQ(annex.TiikiKbn, QStringLiteral("5"));
    EXPECT_EQ(annex.ServiceYM, QStringLiteral("202404"));
    ASSERT_EQ(annex.Lines.size(), 2u);
    EXPECT_EQ(annex.Lines[0]->ServiceSyurui, QStringLiteral("11"));
}

// A recipient with a slip of each kind in the tables.
class Slips : public OfficeDocuments {
protected:
    // Adds what a slip needs besides its own rows: the municipality with its insurer number, the
    // service names and the recipient.
    void SetUp() override
    {
        OfficeDocuments::SetUp();
        if (IsSkipped())
            return;
        exec(QStringLiteral("insert into BASIC.市町村マスタ (市町村ＣＤ, 保険者番号, 市町村名) values (131016, 13101, '千代田区')"));
        // Type 11 has two names, one that ended on 2006/03/31 and one valid from the next day, so
        // a look-up for 2024 must go by the validity dates. The name for type 13 is filed under 項番
        // 31 instead of 30 and must not be found; the visit slip expects an empty name there.
        for (const char* row : {"30, 1, to_date('2000/04/01', 'yyyy/mm/dd'), to_date('2006/03/31', 'yyyy/mm/dd'), '旧訪問介護', '11'",
                                "30, 2, to_date('2006/04/01', 'yyyy/mm/dd'), null, '訪問介護', '11'",
                                "31, 3, to_date('2006/04/01', 'yyyy/mm/dd'), null, '別の項目', '13'",
                                "30, 4, to_date('2006/04/01', 'yyyy/mm/dd'), null, '短期入所生活介護', '21'"})
            exec(QStringLiteral("insert into BASIC.介護保険名称マスタ (項番, ＣＤ, 適用開始日, 適用終了日, 内容,"
                                " 介護保険用ＣＤ) values (%1)")
                     .arg(QString::fromUtf8(row)));
        // The recipient is stored under form 12 in the ordinary table and form 11 in the
        // short-stay one. A slip loaded for form 10 therefore finds no recipient data, which a
        // later test relies on.
        for (const auto& [table, yosiki] : {std::pair{"利用者情報", 12}, std::pair{"短＿利用者情報", 11}})
            exec(QStringLiteral("insert into RECEIPT.%1 (請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ,"
                                " 被保険者番号, 市町村ＣＤ, 氏名, フリガナ, 保険者番号, 生年月日, 性別,"
                                " 要介護状態区分コード) values (202405, 202404, 7, '%2', %3, '0000012345', 131016,"
                                " '介護　花子', 'ｶｲｺﾞﾊﾅｺ', 13101, to_date('1935/02/03', 'yyyy/mm/dd'), '2', 23)")
                     .arg(QString::fromUtf8(table), idKey)
                     .arg(yosiki));
    }

    // Inserts one slip row for the fixture's recipient and office 7. Columns and values must match
    // in number and order. The claim month comes before the service month, as in the loaders' own
    // arguments.
    void slipRow(const QString& columns, const QString& values, int claimYM = 202405, int serviceYM = 202404)
    {
        exec(QStringLiteral("insert into RECEIPT.給付管理票情報 (提出年月, 対象年月, 居宅介護支援事業所CD, 市町村ＣＤ,"
                            " ＩＤ番号, 被保険者番号, %1) values (%4, %5, 7, 131016, '%2', '0000012345', %3)")
                 .arg(columns, idKey, values)
                 .arg(claimYM)
                 .arg(serviceYM));
    }

    // The tables hold the recipient under this key, while the loaders are called with the plain
    // "123". As a member initializer it is set before SetUp runs, which already uses it.
    const QString idKey = zxcommon::fChrKeyGet(QStringLiteral("123"), 15);
};

// Puts the whole slip header into one string for a single comparison. Numbers, dates and flags
// become digits, so a set consignment flag reads 1. The order must stay the same as in the
// expected list of the visit-slip test.
QString dumpHeader(const TKyufuHeader& h)
{
    return QStringList{h.Gengo, h.WaYear, h.Year, h.Month, h.ServiceMonthText, h.HokensyaNo, h.SichosonName,
                       h.HihokenNo, h.Name, h.Kana, h.BirthDateText, QString::number(h.BirthDate),
                       QString::number(h.Sex), QString::number(h.YokaigoKbn), h.SikyuGendo, h.GendoStartText,
                       h.GendoEndText, QString::number(h.GendoStart), QString::number(h.GendoEnd), h.JigyosyoCD,
                       h.JigyosyoNo, h.JigyosyoName, QString::number(h.SakuseiKbn),
                       QString::number(h.KeikakuSakuseiKbn), h.SienSenmoninNo, QString::number(h.SyokuinCD),
                       QString::number(h.Itaku), h.ItakuJigyosyoCD, h.ItakuJigyosyoNo, h.ItakuSenmoninNo,
                       QString::number(h.ItakuSyokuinCD)}
        .join(u'|');
}

// Shows the office kind as the index held by the item, not as the stored code. The expectations
// below give 0 for code 1, 1 for code 2, 2 for code 3 and 5 for code 9; a null code also gives 0.
QString dumpItem(const THKyufuItem& i)
{
    return QStringList{QString::number(i.ServiceJigyosyoCD), i.JigyosyoNo, i.JigyosyoName,
                       QString::number(i.JigyosyoKbnIndex), i.ServiceSyurui, i.ServiceSyuruiName, i.KeikakuTensu}
        .join(u'|');
}

TEST_P(Slips, TheVisitSlipLoadsItsHeaderLinesAndTotals)
{
    const QString columns = QStringLiteral("種別区分コード, 明細行番号, サービス事業所ＣＤ, サービス種類コード,"
                                           " 事業所区分コード, 給付計画点数日数, 支給限度額, 限度額適用期間開始,"
                                           " 限度額適用期間終了, 作成区分コード, 計画作成区分コード, 委託有無,"
                                           " 委託先事業所ＣＤ, 委託先事業所番号, 委託先支援専門員番号, 委託先職員ＣＤ,"
                                           " 担当職員ＣＤ, 担当支援専門員番号, 指定サービス分小計, 基準該当サービス小計,"
                                           " 合計点数日数");
    // These header values are repeated on each row of the slip. The consignment value '2' means
    // consigned and loads as true; the value '1', used in the next test, loads as false.
    const QString header = QStringLiteral("16765, to_date('2024/01/01', 'yyyy/mm/dd'), to_date('2025/12/31', 'yyyy/mm/dd'),"
                                          " 1, 2, '2', 40, '1234567', '13000009', 9, 5, '13000001'");
    slipRow(columns, QStringLiteral("3, 1, 20, '11', 3, 1200, ") + header + QStringLiteral(", null, null, null"));
    slipRow(columns, QStringLiteral("3, 2, -1, '12', 3, 500, ") + header + QStringLiteral(", null, null, null"));
    slipRow(columns, QStringLiteral("3, 3, 21, '13', 9, 800, ") + header + QStringLiteral(", null, null, null"));
    slipRow(columns, QStringLiteral("3, 99, -1, null, null, null, ") + header + QStringLiteral(", 2000, 0, 2000"));
    slipRow(columns, QStringLiteral("1, 1, 20, '11', 3, 9999, ") + header + QStringLiteral(", null, null, null"));

    THKyufuKanri slip;
    ASSERT_TRUE(fLoadKyufuKanriH(hoken, query, query2, QStringLiteral("123"), 7, 202405, 202404, 12, slip));
    // Some header values are padded with zeros on the left: insurer 13101 becomes 013101, with six
    // digits, and the consigned office 1234567 becomes 0001234567, with ten. The service month
    // text is built from the first day of that month.
    EXPECT_EQ(dumpHeader(slip.Header),
              QStringList({QStringLiteral("令和"), QStringLiteral("6"), QStringLiteral("2024"), QStringLiteral("04"),
                           fGetWarekiDateText(rtl::encodeDate(2024, 4, 1)), QStringLiteral("013101"),
                           QStringLiteral("千代田区"), QStringLiteral("0000012345"), QStringLiteral("介護　花子"),
                           QStringLiteral("ｶｲｺﾞﾊﾅｺ"), fGetWarekiDateText(rtl::encodeDate(1935, 2, 3)),
                           QString::number(rtl::encodeDate(1935, 2, 3)), QStringLiteral("2"), QStringLiteral("23"),
                           QStringLiteral("16765"), QStringLiteral("2024/01/01"), QStringLiteral("2025/12/31"),
                           QString::number(rtl::encodeDate(2024, 1, 1)), QString::number(rtl::encodeDate(2025, 12, 31)),
                           QStringLiteral("7"), QStringLiteral("1370000007"), QStringLiteral("本店"), QStringLiteral("1"),
                           QStringLiteral("2"), QStringLiteral("13000001"), QStringLiteral("5"), QStringLiteral("1"),
                           QStringLiteral("40"), QStringLiteral("0001234567"), QStringLiteral("13000009"),
                           QStringLiteral("9")})
                  .join(u'|'));
    QStringList items;
    for (const auto& item : slip.Rep.Items)
        items << dumpItem(*item);
    // The line without a service office is left out; a type without a name keeps it empty.
    EXPECT_EQ(items, (QStringList{QStringLiteral("20|1370000020|訪問所|2|11|訪問介護|1200"),
                                  QStringLiteral("21|1370000021|看護所|5|13||800")}));
    EXPECT_EQ(QStringList({slip.Rep.SiteiSyokei, slip.Rep.KijunGaitoSyokei, slip.Rep.Gokei}).join(u'|'),
              QStringLiteral("2000|0|2000"));
    EXPECT_TRUE(messages.messages().empty());
}

TEST_P(Slips, AStaffCodeBelowZeroAndNoConsignmentClearTheirFields)
{
    slipRow(QStringLiteral("種別区分コード, 明細行番号, サービス事業所ＣＤ, 委託有無, 委託先事業所番号, 担当職員ＣＤ,"
                           " 担当支援専門員番号"),
            QStringLiteral("3, 99, -1, '1', '1234567', -1, '13000001'"));
    THKyufuKanri slip;
    ASSERT_TRUE(fLoadKyufuKanriH(hoken, query, query2, QStringLiteral("123"), 7, 202405, 202404, 10, slip));
    EXPECT_FALSE(slip.Header.Itaku);
    EXPECT_TRUE(slip.Header.ItakuJigyosyoNo.isEmpty());
    EXPECT_EQ(slip.Header.ItakuSyokuinCD, -1);
    EXPECT_EQ(slip.Header.SyokuinCD, -1);
    EXPECT_TRUE(slip.Header.SienSenmoninNo.isEmpty());
    // The recipient row of form 12 is not this form's.
    EXPECT_TRUE(slip.Header.Name.isEmpty());
}

// A visit and day slip is written in kind 3 from January 2002 (1 before), whichever of its
// two forms wrote it; both forms read it back in that kind.
TEST_P(Slips, VisitAndDaySlipsAreReadInTheKindTheyAreWrittenIn)
{
    const QString columns = QStringLiteral("種別区分コード, 明細行番号, サービス事業所ＣＤ, サービス種類コード, 給付計画点数日数");
    // Both kinds are stored in both months with different units, 1111 and 3333, so the units alone
    // show which kind was read. In the second pair the claim month is already January 2002 while
    // the service month is December 2001; kind 1 is expected, so the service month decides.
    for (const auto& [claimYM, serviceYM] : {std::pair{202405, 202404}, std::pair{200201, 200112}}) {
        slipRow(columns, QStringLiteral("1, 1, 20, '11', 1111"), claimYM, serviceYM);
        slipRow(columns, QStringLiteral("3, 1, 20, '11', 3333"), claimYM, serviceYM);
    }
    const struct {
        int form;
        int claimYM;
        int serviceYM;
        const char* tensu;
    } cases[] = {
        {10, 202405, 202404, "3333"}, {12, 202405, 202404, "3333"}, {10, 200201, 200112, "1111"}, {12, 200201, 200112, "1111"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.form << " " << c.serviceYM);
        // A new slip for each case keeps items of the case before from counting towards the size
        // check.
        THKyufuKanri slip;
        ASSERT_TRUE(fLoadKyufuKanriH(hoken, query, query2, QStringLiteral("123"), 7, c.claimYM, c.serviceYM, c.form, slip));
        ASSERT_EQ(slip.Rep.Items.size(), 1u);
        EXPECT_EQ(slip.Rep.Items[0]->KeikakuTensu, QLatin1String(c.tensu));
    }
    EXPECT_TRUE(messages.messages().empty());
}

// Reads kind 2 with office, recipient and item offices from the short-stay tables; office 22
// exists only there. Two lines of the same office and type that differ in office kind stay
// separate items.
TEST_P(Slips, TheShortStaySlipReadsTheShortStaySystemsRows)
{
    const QString columns = QStringLiteral("種別区分コード, 明細行番号, サービス事業所ＣＤ, サービス種類コード,"
                                           " 事業所区分コード, 給付計画点数日数, 委託有無, 担当職員ＣＤ,"
                                           " 指定サービス分小計, 基準該当サービス小計, 合計点数日数, 前月給付計画日数");
    // The rows carry consignment '2' and staff code 5 on purpose. On a visit slip these would give
    // a consigned header with staff 5, but here they must be ignored.
    slipRow(columns, QStringLiteral("2, 1, 22, '21', 2, 7, '2', 5, null, null, null, null"));
    slipRow(columns, QStringLiteral("2, 2, 22, '21', 1, 3, '2', 5, null, null, null, null"));
    // The total line also holds the planned days of the previous month, 4, which only this slip
    // reports.
    slipRow(columns, QStringLiteral("2, 99, -1, null, null, null, '2', 5, 10, 0, 10, 4"));
    TTKyufuKanri slip;
    ASSERT_TRUE(fLoadKyufuKanriT(hoken, query, query2, QStringLiteral("123"), 7, 202405, 202404, 1, slip));
    EXPECT_EQ(slip.Header.JigyosyoName, QStringLiteral("短期本店"));
    EXPECT_EQ(slip.Header.Name, QStringLiteral("介護　花子"));
    EXPECT_FALSE(slip.Header.Itaku);        // no consignment on short-stay slips
    EXPECT_EQ(slip.Header.SyokuinCD, -1);   // nor staff
    QStringList items;
    for (const auto& item : slip.Rep.Items)
        items << dumpItem(*item);
    EXPECT_EQ(items, (QStringList{QStringLiteral("22|1370000022|短期所|1|21|短期入所生活介護|7"),
                                  QStringLiteral("22|1370000022|短期所|0|21|短期入所生活介護|3")}));
    EXPECT_EQ(QStringList({slip.Rep.SiteiSyokei, slip.Rep.KijunGaitoSyokei, slip.Rep.Gokei,
                           slip.Rep.ZengetuKeikakuNissu})
                  .join(u'|'),
              QStringLiteral("10|0|10|4"));
}

// A service name is not essential to a slip: with the name table gone, the load still answers
// true, the item keeps its code and units with an empty name, and the error is shown once. An
// invoice whose rows cannot be read answers false instead.
TEST_P(Slips, AFailedNameLookUpIsShownAndTheSlipStillLoads)
{
    exec(QStringLiteral("drop table BASIC.介護保険名称マスタ"));
    slipRow(QStringLiteral("種別区分コード, 明細行番号, サービス事業所ＣＤ, サービス種類コード, 給付計画点数日数"),
            QStringLiteral("3, 1, 20, '11', 1200"));
    THKyufuKanri slip;
    ASSERT_TRUE(fLoadKyufuKanriH(hoken, query, query2, QStringLiteral("123"), 7, 202405, 202404, 12, slip));
    ASSERT_EQ(slip.Rep.Items.size(), 1u);
    EXPECT_EQ(dumpItem(*slip.Rep.Items[0]), QStringLiteral("20|1370000020|訪問所|0|11||1200"));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_TRUE(messages.lastMessage().text.contains(QStringLiteral("介護保険名称")));
}

// Care-plan fee claims of form 6 for several recipients, confirmed or not.
class CarePlanStatement : public OfficeDocuments {
protected:
    // One recipient with one claim. A payer or payer's recipient number of "-1" stands for none
    // and is expected as an empty string. Without confirmed, the claim gets a null confirmation
    // date.
    struct Recipient {
        const char* id;
        const char* insured;
        int insurer;
        const char* payer;
        const char* jukyusya;
        const char* status;     // 請求状況
        bool confirmed;
    };

    void SetUp() override
    {
        OfficeDocuments::SetUp();
        if (IsSkipped())
            return;
        // Recipients 1 to 4 pass the confirmed filter. Number 5 has no confirmation date and
        // number 6 has status 2, so both must be left out although the rest of their data matches.
        // Number 7 is the only one of insurer 131032, so that insurer's group must not appear at
        // all.
        const Recipient recipients[] = {
            {"1", "0000000001", 131016, "-1", "-1", "1", true},
            {"2", "0000000002", 131016, "-1", "-1", "1", true},
            {"3", "0000000003", 131024, "-1", "-1", "1", true},
            {"4", "H000000004", 131016, "12345", "765", "1", true},
            {"5", "0000000005", 131016, "-1", "-1", "1", false},
            {"6", "0000000006", 131016, "-1", "-1", "2", true},
            {"7", "0000000007", 131032, "-1", "-1", "1", false},
        };
        // Writes each recipient to three tables under the same seven key columns. The municipality
        // is 131016 throughout, while the insurer varies, so the groups can be seen to follow the
        // insurer.
        for (const Recipient& r : recipients) {
            const QString key = QStringLiteral("202405, 202404, 7, '%1', 6, '%2', 131016")
                                    .arg(zxcommon::fChrKeyGet(QLatin1String(r.id), 15), QLatin1String(r.insured));
            const QString keys = QStringLiteral("請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ, 被保険者番号, 市町村ＣＤ");
            exec(QStringLiteral("insert into RECEIPT.利用者情報 (%1, 氏名, フリガナ, 保険者番号, 生年月日, 性別,"
                                " 要介護状態区分コード, 認定有効期間開始) values (%2, '利用者%3', 'ﾘﾖｳｼｬ', %4,"
                                " to_date('1940/05/06', 'yyyy/mm/dd'), '1', 2, null)")
                     .arg(keys, key, QLatin1String(r.id))
                     .arg(r.insurer));
            exec(QStringLiteral("insert into RECEIPT.居宅SVC計画費情報 (%1, 公費負担者番号, 公費受給者番号, 届出年月日,"
                                " サービスコード, 点数, 請求金額, 担当支援専門員番号, 摘要, 担当職員ＣＤ) values (%2, '%3',"
                                " '%4', to_date('2024/03/01', 'yyyy/mm/dd'), '431111', 1086, 11598, '13000001', 'a', 5)")
                     .arg(keys, key, QLatin1String(r.payer), QLatin1String(r.jukyusya)));
            exec(QStringLiteral("insert into RECEIPT.利用者請求情報 (%1, 請求状況, 確定日付) values (%2, '%3', %4)")
                     .arg(keys, key, QLatin1String(r.status),
                          r.confirmed ? QStringLiteral("to_date('2024/05/10', 'yyyy/mm/dd')") : QStringLiteral("null")));
        }
        // A template for detail rows: arg returns a new string and leaves this one unchanged, so
        // it serves for all three inserts.
        const QString detail = QStringLiteral("insert into RECEIPT.居宅SVC計画費情報明細 (請求年月, サービス提供年月, 事業所ＣＤ,"
                                              " ＩＤ番号, 被保険者番号, 市町村ＣＤ, SEQNO, サービス種類コード,"
                                              " サービス項目コード, 単位数, 日数回数, サービス単位数, 摘要, サービス名称, 順位,"
                                              " 保険者番号) values (202405, 202404, 7, '%1', '%2', 131016, %3)");
        // Item 8000 has the lower sequence number, is inserted first and shares order 1 with item
        // 1111. Neither sequence nor insertion order would put it second, so the expected order
        // comes from the item code.
        exec(detail.arg(zxcommon::fChrKeyGet(QStringLiteral("1"), 15), QStringLiteral("0000000001"),
                        QStringLiteral("1, '43', '8000', '100', '1', '100', null, '加算', 1, '131016'")));
        exec(detail.arg(zxcommon::fChrKeyGet(QStringLiteral("1"), 15), QStringLiteral("0000000001"),
                        QStringLiteral("2, '43', '1111', '1086', '1', '1086', null, '居宅介護支援', 1, '131016'")));
        exec(detail.arg(zxcommon::fChrKeyGet(QStringLiteral("4"), 15), QStringLiteral("H000000004"),
                        QStringLiteral("1, '43', '1111', '1086', '1', '1086', 'x', '居宅介護支援', 1, '131016'")));
    }

    // Turns the nested groups, recipients and lines into text with one entry per line; as a
    // std::string, a mismatch is printed by gtest in readable form. Only the first character of
    // the recipient key is shown, which is enough for the one-digit ids used here.
    static std::string dump(const THknRepKaigoSien& statement)
    {
        QStringList out;
        for (const auto& group : statement.Groups) {
            out << QStringLiteral("group=") + group->HokensyaNo + u'|' + group->KohiFutansyaNo;
            for (const auto& r : group->Riyosya) {
                out << QStringLiteral("recipient=")
                           + QStringList{QString::number(r->LineNo), r->RiyosyaID.left(1), r->HihokenNo,
                                         r->KohiJukyusyaNo, r->Name, r->NinteiStartText, r->TodokedeDateText,
                                         r->ServiceCode, r->Tensu, r->Seikyu, r->SienSenmoninNo, r->Tekiyo,
                                         QString::number(r->SyokuinCD)}
                                 .join(u'|');
                for (const auto& l : r->Lines)
                    out << QStringLiteral("line=")
                               + QStringList{l->ServiceCode, l->Tensu, l->Nissu, l->ServiceTensu, l->KohiNissu,
                                             l->KohiServiceTensu, l->Tekiyo, l->ServiceName,
                                             QString::number(l->PrintOrder), l->HokensyaNo}
                                     .join(u'|');
            }
        }
        return out.join(u'\n').toStdString();
    }

    QString todokede = fGetWarekiDateText(rtl::encodeDate(2024, 3, 1));
};

TEST_P(CarePlanStatement, TheConfirmedClaimsAreGroupedByInsurerAndPayer)
{
    THknRepKaigoSien statement;
    // A group left from before must be gone after the load; if it stayed, the dump would begin
    // with an extra empty group.
    statement.Groups.push_back(std::make_unique<THknRepHokenKohiBetuSien>());  // emptied by the load
    ASSERT_TRUE(fLoadMeisaiYosiki7(query, query2, 6, 7, 202405, 202404, QString(), 0, 0, statement, true, QString()));
    // The leading bar closes the empty start of the certification period, which is stored as null.
    // The rest is the same for all recipients.
    const QString tail = QStringLiteral("|") + todokede + QStringLiteral("|431111|1086|11598|13000001|a|5");
    // Groups without a payer come first, then the one with a payer, even though it has the same
    // insurer as the first group. Recipient numbering restarts at 1 in each group. Payer 12345 is
    // padded to eight digits and its recipient number 765 to seven, and only the line under a
    // payer repeats its days and units in the public columns.
    EXPECT_EQ(dump(statement),
              (QStringList{QStringLiteral("group=131016|"),
                           QStringLiteral("recipient=1|1|0000000001||利用者1|") + tail,
                           // The item 8000 comes after the other items of its order.
                           QStringLiteral("line=431111|1086|1|1086||||居宅介護支援|1|131016"),
                           QStringLiteral("line=438000|100|1|100||||加算|1|131016"),
                           QStringLiteral("recipient=2|2|0000000002||利用者2|") + tail,
                           QStringLiteral("group=131024|"),
                           QStringLiteral("recipient=1|3|0000000003||利用者3|") + tail,
                           QStringLiteral("group=131016|00012345"),
                           QStringLiteral("recipient=1|4|H000000004|0000765|利用者4|") + tail,
                           QStringLiteral("line=431111|1086|1|1086|1|1086|x|居宅介護支援|1|131016")})
                  .join(u'\n')
                  .toStdString());
    EXPECT_EQ(statement.Jigyosya.Tanka, QStringLiteral("1090"));
    EXPECT_EQ(statement.Jigyosya.Name, QStringLiteral("本店"));
}

// Recipient 5 is unconfirmed and would be dropped by the filter. With the filter off, the insured
// number, 131016 and the id narrow the load to that one claim, so recipients 1 and 2 of the same
// insurer stay out. It has no detail rows, and the recipient is listed without lines.
TEST_P(CarePlanStatement, WithoutTheConfirmedFilterOnlyTheGivenRecipientIsListed)
{
    THknRepKaigoSien statement;
    ASSERT_TRUE(fLoadMeisaiYosiki7(query, query2, 6, 7, 202405, 202404, QStringLiteral("0000000005"), 131016, 0,
                                   statement, false, QStringLiteral("5")));
    EXPECT_EQ(dump(statement), (QStringList{QStringLiteral("group=131016|"),
                                            QStringLiteral("recipient=1|5|0000000005||利用者5||") + todokede
                                                + QStringLiteral("|431111|1086|11598|13000001|a|5")})
                                   .join(u'\n')
                                   .toStdString());
}

// The stored claims are all of form 6, so asking for form 72 finds no recipients. This counts as
// success with an empty list, not as a failure.
TEST_P(CarePlanStatement, AGroupWithoutRecipientsOfTheFormIsLeftOut)
{
    THknRepKaigoSien statement;
    ASSERT_TRUE(fLoadMeisaiYosiki7(query, query2, 72, 7, 202405, 202404, QString(), 0, 0, statement, true, QString()));
    EXPECT_TRUE(statement.Groups.empty());
}

// Needs no database and is therefore a plain TEST, run once and not per engine.
TEST(ClearObjList, FreesTheItemsAndToleratesNoList)
{
    TOwnedList<THKyufuItem> items;
    items.push_back(std::make_unique<THKyufuItem>());
    items.push_back(std::make_unique<THKyufuItem>());
    pClearObjList(&items);
    EXPECT_TRUE(items.empty());
    // The list type has to be spelled out, because it cannot be deduced from nullptr. The call
    // passes if it simply returns.
    pClearObjList<TOwnedList<THKyufuItem>>(nullptr);
}

// gtest instantiates parameterised tests by suite name, so a derived fixture is not covered by the
// line of its base. A new fixture derived from OfficeDocuments needs its own line here, or its
// tests do not run.
INSTANTIATE_TEST_SUITE_P(Engines, OfficeDocuments, db::testing::testEngines(), db::testing::engineTestName);
INSTANTIATE_TEST_SUITE_P(Engines, CarePlanStatement, db::testing::testEngines(), db::testing::engineTestName);
INSTANTIATE_TEST_SUITE_P(Engines, Slips, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
