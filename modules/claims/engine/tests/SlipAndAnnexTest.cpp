// Benefit-management slips and their monthly summary, and the invoice annex of an office:
// built from stored rows and masters, compared with figures worked out by hand; on both
// engines.

#include "ClaimStorageFixture.h"

#include "modules/claims/engine/KyufuKanriWriter.h"
#include "modules/claims/engine/InvoiceTotals.h"
#include "modules/claims/engine/SeikyuBessi.h"

#include <gtest/gtest.h>

namespace {

using claimtest::ClaimStorageTest;

// Serves both slip item types, which share these four fields. The kind is an index and not the
// stored class code, and the units are text, where "-1" stands for no figure. The caller takes
// ownership and moves the item into the slip's list.
template <class Item>
std::unique_ptr<Item> slipLine(int office, int kind, const char* type, const char* units)
{
    auto item = std::make_unique<Item>();
    item->ServiceJigyosyoCD = office;
    item->JigyosyoKbnIndex = kind;
    item->ServiceSyurui = QString::fromLatin1(type);
    item->KeikakuTensu = QString::fromLatin1(units);
    return item;
}

// One header for visit and short-stay slips alike, filled as a delegated slip with a staff member.
// What a slip kind does not store must therefore come back as null in spite of these values.
void fillHeader(TKyufuHeader& header)
{
    header.SikyuGendo = QStringLiteral("16765");
    header.GendoStart = rtl::encodeDate(2024, 4, 1);
    header.GendoEnd = rtl::encodeDate(2025, 3, 31);
    header.SakuseiKbn = 1;
    header.KeikakuSakuseiKbn = 1;
    header.SyokuinCD = 55;
    header.SienSenmoninNo = QStringLiteral("13000001");
    // Stored as 2 when set and as 1 when not. The delegate fields below count only while it is
    // set: the second save of the visit slip clears just this flag, and the delegate's office and
    // staff codes become null.
    header.Itaku = true;
    header.ItakuJigyosyoCD = QStringLiteral("40");
    header.ItakuJigyosyoNo = QStringLiteral("1370000040");
    header.ItakuSenmoninNo = QStringLiteral("13000040");
    header.ItakuSyokuinCD = 66;
}

class BenefitSlips : public ClaimStorageTest {
protected:
    // A slip is submitted in the month after the service month. The step works on the year-month
    // key and crosses the year, so 200112 gives 200201. Form 10 is the visit slip; short-stay
    // tests pass 11.
    TClaimKey slipClaim(int month, int form = 10)
    {
        TClaimKey claim;
        claim.SkNengetsu = rtl::addMonthsToKey(month, 1);
        claim.TeikyoYM = month;
        claim.JigyosyoCD = 31;
        claim.RiyosyaID = QStringLiteral("123");
        claim.YosikiCD = form;
        return claim;
    }

    // Each row comes back as one text with its columns joined by bars and a null shown as a dash.
    // Ordering by kind and line number puts the total line, number 99, last within its kind.
    claimtest::Rows slipRows(const QString& columns)
    {
        return rows(QStringLiteral("select ") + columns + QStringLiteral(" from RECEIPT.給付管理票情報 order by 種別区分コード, 明細行番号"));
    }
};

TEST_P(BenefitSlips, AVisitSlipWritesItsLinesAndATotalLine)
{
    THKyufuKanri slip;
    fillHeader(slip.Header);
    slip.Rep.Items.push_back(slipLine<THKyufuItem>(7, 0, "11", "1000"));
    // Index 5 is stored as class 9, while index 0 becomes 1 and index 7 becomes 0, so the index
    // must not be written as it stands.
    slip.Rep.Items.push_back(slipLine<THKyufuItem>(8, 5, "15", "800"));
    // Units of "-1" are stored as null, but the line itself is still written.
    slip.Rep.Items.push_back(slipLine<THKyufuItem>(9, 7, "13", "-1"));
    slip.Rep.SiteiSyokei = QStringLiteral("1800");
    slip.Rep.KijunGaitoSyokei = QStringLiteral("0");
    slip.Rep.Gokei = QStringLiteral("1800");
    ASSERT_TRUE(fSaveKyufuKanriH(checkRun, query, query2, query3, hoken, slipClaim(202404), slip, false)) << shownTexts().join(u'/').toStdString();

    // The creation date is stored as a day key, so the expected rows are built from the current
    // day.
    const QString today = QString::number(rtl::toDayKey(rtl::today()));
    EXPECT_EQ(slipRows(QStringLiteral("明細行番号, 種別区分コード, サービス事業所ＣＤ, 事業所区分コード, サービス種類コード,"
                                      " 給付計画点数日数, 前月給付計画日数, 指定サービス分小計, 基準該当サービス小計, 合計点数日数,"
                                      " 支給限度額, 作成区分コード, 計画作成区分コード, 委託有無, 担当職員ＣＤ, 担当支援専門員番号,"
                                      " 委託先事業所ＣＤ, 委託先事業所番号, 委託先支援専門員番号, 委託先職員ＣＤ, 作成年月日")),
              (QStringList{
                  QStringLiteral("0|3|7|1|11|1000|-|-|-|-|16765|1|1|2|55|13000001|40|1370000040|13000040|66|") + today,
                  QStringLiteral("1|3|8|9|15|800|-|-|-|-|16765|1|1|2|55|13000001|40|1370000040|13000040|66|") + today,
                  QStringLiteral("2|3|9|0|13|-|-|-|-|-|16765|1|1|2|55|13000001|40|1370000040|13000040|66|") + today,
                  QStringLiteral("99|3|-1|1|-|0|-|1800|0|1800|16765|1|1|2|55|13000001|40|1370000040|13000040|66|") + today}));
    // The office rows of the care-plan office and of each line's office; the check of form 10.
    EXPECT_EQ(rows(QStringLiteral("select 事業所ＣＤ from RECEIPT.事業所情報 order by 事業所ＣＤ")),
              (QStringList{QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("31")}));
    EXPECT_EQ(writers.checkedForms, std::vector<int>{10});

    // Written again, not delegated and without a staff member: the old rows are replaced.
    slip.Header.Itaku = false;
    // -1 means no staff member and is stored as null. The specialist number comes back null as
    // well, although the header still holds 13000001.
    slip.Header.SyokuinCD = -1;
    slip.Rep.Items.pop_back();
    ASSERT_TRUE(fSaveKyufuKanriH(checkRun, query, query2, query3, hoken, slipClaim(202404), slip, false)) << shownTexts().join(u'/').toStdString();
    EXPECT_EQ(slipRows(QStringLiteral("明細行番号, 委託有無, 担当職員ＣＤ, 担当支援専門員番号, 委託先事業所ＣＤ, 委託先職員ＣＤ")),
              (QStringList{QStringLiteral("0|1|-|-|-|-"), QStringLiteral("1|1|-|-|-|-"), QStringLiteral("99|1|-|-|-|-")}));
}

TEST_P(BenefitSlips, TheSlipKindFollowsTheServiceMonthAndAnEmptySlipOnlyDeletes)
{
    // December 2001 and January 2002 are the two sides of the change from kind 1 to kind 3.
    EXPECT_EQ(HomonSlipKind(200112), 1);
    EXPECT_EQ(HomonSlipKind(200201), 3);
    THKyufuKanri slip;
    fillHeader(slip.Header);
    slip.Rep.Items.push_back(slipLine<THKyufuItem>(7, 0, "11", "1000"));
    ASSERT_TRUE(fSaveKyufuKanriH(checkRun, query, query2, query3, hoken, slipClaim(200112), slip, false)) << shownTexts().join(u'/').toStdString();
    ASSERT_TRUE(fSaveKyufuKanriH(checkRun, query, query2, query3, hoken, slipClaim(200201), slip, false)) << shownTexts().join(u'/').toStdString();
    // Two rows for each month: the one service line and its total line.
    EXPECT_EQ(rows(QStringLiteral("select 対象年月, 種別区分コード, count(*) from RECEIPT.給付管理票情報"
                                  " group by 対象年月, 種別区分コード order by 対象年月")),
              (QStringList{QStringLiteral("200112|1|2"), QStringLiteral("200201|3|2")}));
    // A slip without items writes not even a total line. The save still succeeds and removes the
    // rows of its own month, while those of 200112 stay.
    THKyufuKanri empty;
    fillHeader(empty.Header);
    ASSERT_TRUE(fSaveKyufuKanriH(checkRun, query, query2, query3, hoken, slipClaim(200201), empty, false)) << shownTexts().join(u'/').toStdString();
    EXPECT_EQ(rows(QStringLiteral("select distinct 対象年月 from RECEIPT.給付管理票情報")), QStringList{QStringLiteral("200112")});
}

TEST_P(BenefitSlips, AShortStaySlipCarriesTheEarlierDaysOnEveryLine)
{
    // Short-stay slips have their own types and save function; the units of their lines are days.
    TTKyufuKanri slip;
    fillHeader(slip.Header);
    slip.Rep.Items.push_back(slipLine<TTKyufuItem>(7, 0, "21", "5"));
    slip.Rep.Items.push_back(slipLine<TTKyufuItem>(8, 1, "22", "2"));
    slip.Rep.ZengetuKeikakuNissu = QStringLiteral("3");
    slip.Rep.Gokei = QStringLiteral("7");
    ASSERT_TRUE(fSaveKyufuKanriT(checkRun, query, query2, query3, hoken, slipClaim(202404, 11), slip, false)) << shownTexts().join(u'/').toStdString();
    EXPECT_EQ(slipRows(QStringLiteral("明細行番号, 種別区分コード, 事業所区分コード, 給付計画点数日数, 前月給付計画日数, 合計点数日数,"
                                      " 委託有無, 担当職員ＣＤ, 委託先事業所ＣＤ")),
              (QStringList{QStringLiteral("0|2|1|5|3|-|1|-|-"), QStringLiteral("1|2|2|2|3|-|1|-|-"),
                           QStringLiteral("99|2|1|0|3|7|1|-|-")}));
    EXPECT_EQ(writers.checkedForms, std::vector<int>{11});
}

TEST_P(BenefitSlips, EarlierDaysOfTheLimitPeriod)
{
    // An earlier short-stay slip of the period April 2024 to March 2025: 7 days planned in
    // its month, 3 before it.
    exec(QStringLiteral("insert into RECEIPT.給付管理票情報 (提出年月, 対象年月, 居宅介護支援事業所CD, 市町村ＣＤ, ＩＤ番号,"
                        " 被保険者番号, 種別区分コード, 明細行番号, 限度額適用期間開始, 限度額適用期間終了, 合計点数日数,"
                        " 前月給付計画日数) values (202406, 202405, 31, 131016, '123************', '0000012345', 2, 99,"
                        " to_date('2024/04/15'), to_date('2025/03/20'), 7, 3)"));
    const TKyufKanriInfo info;
    // The submission month is derived as the month after the service month, as for a saved slip.
    // The id is passed as 123, although the stored one is padded with asterisks.
    const auto days = [&](rtl::TDateTime start, rtl::TDateTime end, int month) {
        return info.GetZengetuNisu(query, hoken, rtl::addMonthsToKey(month, 1), start, end, QStringLiteral("123"), 31,
                                   month);
    };
    const rtl::TDateTime start = rtl::encodeDate(2024, 4, 1);
    const rtl::TDateTime end = rtl::encodeDate(2025, 3, 31);
    // Zero is a known answer: nothing can have been used before the first month of the period. It
    // must be kept apart from -1, which means that no matching earlier slip was found.
    EXPECT_EQ(days(start, end, 202404), 0);   // the period starts in the month
    // The stored period runs from 15 April to 20 March and the one asked for from 1 April to 31
    // March. They match because the days are left out of the comparison.
    EXPECT_EQ(days(start, end, 202406), 10);  // same start and end months: 7 + 3
    EXPECT_EQ(days(start, rtl::encodeDate(2025, 4, 30), 202406), -1);  // another period
    // The stored slip is of 202405 itself, so it does not count as an earlier one for that month.
    EXPECT_EQ(days(start, end, 202405), -1);  // no earlier slip
    // Changes the fixture's own insurance record, so this step has to come last.
    hoken.HiHokensyaNo = QStringLiteral("0000099999");
    EXPECT_EQ(days(start, end, 202406), -1);  // another insurance
}

// Reuses the schema and helpers of the slip fixture without repeating its tests, since those
// belong to the suite they are named for. putSlip stores what the summary is counted from, and
// summary reads the result back.
class BenefitSlipSummary : public BenefitSlips {
protected:
    // A slip line of a recipient with the recipient row and claim header of its form.
    void putSlip(const QString& id, int insurer, int kind, int form, int sakusei, int keikaku, const QString& status,
                 bool confirmed)
    {
        // Stored ids are 15 characters wide, filled up with asterisks. The same key goes into all
        // four rows, which is what joins them.
        const QString key = id.leftJustified(15, u'*');
        exec(QStringLiteral("insert into RECEIPT.給付管理票情報 (提出年月, 対象年月, 居宅介護支援事業所CD, 市町村ＣＤ, ＩＤ番号,"
                            " 被保険者番号, 種別区分コード, 明細行番号, 作成区分コード, 計画作成区分コード)"
                            " values (202405, 202404, 31, 1, '%1', 'X', %2, 0, %3, %4)")
                 .arg(key)
                 .arg(kind)
                 .arg(sakusei)
                 .arg(keikaku));
        exec(QStringLiteral("insert into RECEIPT.給付管理票情報 (提出年月, 対象年月, 居宅介護支援事業所CD, 市町村ＣＤ, ＩＤ番号,"
                            " 被保険者番号, 種別区分コード, 明細行番号, 作成区分コード, 計画作成区分コード)"
                            " values (202405, 202404, 31, 1, '%1', 'X', %2, 99, %3, %4)")
                 .arg(key)
                 .arg(kind)
                 .arg(sakusei)
                 .arg(keikaku));
        // This row supplies the insurer number, whose leading digits tell the prefecture: 131016
        // and 132019 share the 13 of office number 1370000031, and 271004 does not.
        exec(QStringLiteral("insert into RECEIPT.利用者情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 様式ＣＤ,"
                            " 被保険者番号, 保険者番号) values (202405, 202404, 31, 1, '%1', %2, 'X', %3)")
                 .arg(key)
                 .arg(form)
                 .arg(insurer));
        // Status and confirmation date decide whether the slip counts. The date is passed as a
        // whole expression, so an unconfirmed claim gets a real null.
        exec(QStringLiteral("insert into RECEIPT.利用者請求情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 様式ＣＤ,"
                            " 被保険者番号, 請求状況, 確定日付) values (202405, 202404, 31, 1, '%1', %2, 'X', '%3', %4)")
                 .arg(key)
                 .arg(form)
                 .arg(status, confirmed ? QStringLiteral("to_date('2024/05/08')") : QStringLiteral("null")));
    }

    // After the class and the insurer come twelve counts: six for visit slips, then six for
    // short-stay slips. Each six holds new, corrected and cancelled for the own prefecture, then
    // the same for other prefectures.
    claimtest::Rows summary()
    {
        return rows(QStringLiteral("select 作成区分, 保険者番号, 自訪新規件数, 自訪修正件数, 自訪取消件数, 他訪新規件数, 他訪修正件数,"
                                   " 他訪取消件数, 自短新規件数, 自短修正件数, 自短取消件数, 他短新規件数, 他短修正件数, 他短取消件数"
                                   " from RECEIPT.給付管理票総括票 where 提出年月 = 202405 and 居宅介護支援事業所CD = 31"));
    }
};

TEST_P(BenefitSlipSummary, CountsConfirmedSlipsByPrefectureAndCreationClass)
{
    putSlip(QStringLiteral("1"), 131016, 3, 10, 1, 2, QStringLiteral("1"), true);  // own prefecture, new
    // Form 12 is counted together with form 10, as both rows are of slip kind 3.
    putSlip(QStringLiteral("2"), 132019, 3, 12, 1, 1, QStringLiteral("1"), true);  // own prefecture, new
    putSlip(QStringLiteral("3"), 271004, 3, 10, 2, 2, QStringLiteral("1"), true);  // other prefecture, correction
    // Were it counted, its creation class 3 would show as 1 in the fifth column, which is expected
    // to stay 0.
    putSlip(QStringLiteral("4"), 131016, 3, 10, 3, 1, QStringLiteral("2"), true);  // withdrawn claim: not counted
    putSlip(QStringLiteral("5"), 131016, 3, 10, 1, 1, QStringLiteral("1"), false);  // unconfirmed: not counted
    const TKyufSoktInfo info;
    // Of the counted slips, the first and third have plan-author class 2 and the second has 1, so
    // the row gets 1.
    ASSERT_TRUE(info.Make(query, true, 202405, 31, QStringLiteral("1370000031")));
    // The plan-author class is the smallest of the visit/day slips.
    EXPECT_EQ(summary(), QStringList{QStringLiteral("1|0|2|0|0|0|1|0|0|0|0|0|0|0")});

    // A short-stay slip: counted on its own side, and its plan-author class is the row's.
    putSlip(QStringLiteral("6"), 271004, 2, 11, 3, 3, QStringLiteral("1"), true);
    // The second run replaces the row: there is still one, and the visit counts stay 2 and 1
    // instead of doubling. The new slip is of another prefecture with creation class 3 and lands
    // in the last column.
    ASSERT_TRUE(info.Make(query, true, 202405, 31, QStringLiteral("1370000031")));
    EXPECT_EQ(summary(), QStringList{QStringLiteral("3|0|2|0|0|0|1|0|0|0|0|0|0|1")});
    EXPECT_TRUE(messages.messages().empty());
}

TEST_P(BenefitSlipSummary, WithoutConfirmedSlipsNothingIsWritten)
{
    putSlip(QStringLiteral("5"), 131016, 3, 10, 1, 1, QStringLiteral("1"), false);
    // A summary left from an earlier run, which the call below has to remove although it has
    // nothing to put in its place.
    exec(QStringLiteral("insert into RECEIPT.給付管理票総括票 (提出年月, 居宅介護支援事業所CD, 作成区分) values (202405, 31, '1')"));
    // Having no confirmed slips is a success and not an error.
    ASSERT_TRUE(TKyufSoktInfo().Make(query, true, 202405, 31, QStringLiteral("1370000031")));
    EXPECT_TRUE(summary().isEmpty());
}

// ---------------------------------------------------------------- the invoice annex

class InvoiceAnnex : public ClaimStorageTest {
protected:
    // The last three values go into the statement unquoted, so a caller passes either null or a
    // literal that brings its own quotes, such as '1'.
    void institution(int kikan, int office, int sigen, const QString& sisetu, const QString& jinin,
                     const QString& seiho = QStringLiteral("null"))
    {
        exec(QStringLiteral("insert into BASIC.サービス機関 (サービス機関ＣＤ, 事業所ＣＤ, 社会資源ＣＤ, 施設等区分ＣＤ, 人員配置区分ＣＤ,"
                            " 生保指定有無) values (%1, %2, %3, %4, %5, %6)")
                 .arg(kikan)
                 .arg(office)
                 .arg(sigen)
                 .arg(sisetu, jinin, seiho));
    }
    // One class may be stored several times with different start dates; the tests use this to
    // check which row applies to the month.
    void structure(int kikan, int kbn, const QString& start, int code)
    {
        exec(QStringLiteral("insert into BASIC.MSVC機関体制設備VIEW (サービス機関ＣＤ, 体制設備区分ＣＤ, 適用開始日, 体制設備ＣＤ)"
                            " values (%1, %2, to_date('%3'), %4)")
                 .arg(kikan)
                 .arg(kbn)
                 .arg(start)
                 .arg(code));
    }
    // Puts the office class and area before the first semicolon, then one group of nine fields for
    // each line. Empty fields keep their bars, so an item that ends up in the wrong field shows in
    // the comparison.
    static std::string describe(const THknRepKaigoKyuhuhiSeikyuBessi& annex)
    {
        QStringList lines{annex.JigyosyoKbn + u'/' + annex.TiikiKbn};
        for (const auto& l : annex.Lines) {
            const THknRepGaitoTaisei& t = l->GaitoTaisei;
            lines << QStringList{l->ServiceSyurui, l->SisetuKbn, l->JininHaiti, t.TokubetuTiiki, t.SyokujiTeikyo,
                                 t.YakanKinmu, t.KijunFusoku, t.Further1, t.Further3}
                         .join(u'|');
        }
        return lines.join(u';').toStdString();
    }
};

TEST_P(InvoiceAnnex, BuiltFromTheOrganisationsOfTheOffice)
{
    exec(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所区分ＣＤ) values (50, 2)"));
    exec(QStringLiteral("insert into BASIC.M事業所体制設備 (事業所ＣＤ, 異動履歴ＮＯ, 体制設備区分ＣＤ, 適用開始日, 体制設備ＣＤ)"
                        " values (50, 1, 10, to_date('2020/04/01'), 30)"));
    // A group home and a welfare facility: the facility's row only.
    institution(5001, 50, 400, QStringLiteral("10"), QStringLiteral("null"));
    // Facility class 20 and staffing class 30 come out as 2 and 3, and the quoted '1' appears as
    // the last field.
    institution(5002, 50, 500, QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("'1'"));
    structure(5002, 20, QStringLiteral("2024/01/01"), 20);
    structure(5002, 60, QStringLiteral("2023/01/01"), 10);
    structure(5002, 60, QStringLiteral("2024/02/01"), 20);  // the later row wins
    structure(5002, 60, QStringLiteral("2024/05/01"), 30);  // not yet valid in April
    structure(5002, 150, QStringLiteral("2024/01/01"), 20);
    structure(5002, 230, QStringLiteral("2024/01/01"), 10);
    THknRepKaigoKyuhuhiSeikyuBessi annex;
    // The area 3 comes from the office's own structure code 30. For class 60 the February code 20
    // gives 2; the 2023 row would have given 1 and the May row 3.
    ASSERT_TRUE(fMakeSeikyuBessi(query, query2, 50, 202404, annex));
    EXPECT_EQ(describe(annex), "2/3;51|2|3|2|2|2||1|1");

    // The group home alone: its row, without structure items.
    institution(5101, 51, 400, QStringLiteral("10"), QStringLiteral("null"));
    // Stored to show that a group home's line leaves it out: every item field stays empty.
    structure(5101, 20, QStringLiteral("2024/01/01"), 20);
    THknRepKaigoKyuhuhiSeikyuBessi groupHome;
    ASSERT_TRUE(fMakeSeikyuBessi(query, query2, 51, 202404, groupHome));
    // Office 51 has no master row, so its class and area are empty, and the annex is still made.
    EXPECT_EQ(describe(groupHome), "/;32|1|||||||");

    // Home help (300) with staffing class 10 raises its facility class by 2; a short stay of
    // facility class 1 has no nursing-staff item; an unknown resource gives no row.
    institution(5201, 52, 300, QStringLiteral("20"), QStringLiteral("10"));
    institution(5202, 52, 330, QStringLiteral("10"), QStringLiteral("20"));
    // Both rows carry code 20, but one 2 appears in the line: class 110 fills the standard item,
    // and class 150 is dropped for this facility class.
    structure(5202, 150, QStringLiteral("2024/01/01"), 20);
    structure(5202, 110, QStringLiteral("2024/01/01"), 20);
    institution(5203, 52, 999, QStringLiteral("10"), QStringLiteral("10"));
    THknRepKaigoKyuhuhiSeikyuBessi mixed;
    ASSERT_TRUE(fMakeSeikyuBessi(query, query2, 52, 202404, mixed));
    // The home-help line shows 20 converted to 2 and raised to 4, with its staffing field left
    // empty. Resource 999 is passed over without making the call fail.
    EXPECT_EQ(describe(mixed), "/;15|4|||||||;22|1|2||||2||");
    // Code 60 still converts, to its tens digit, while 70 gives an empty text.
    EXPECT_EQ(fTaiseiCdConv(60), QStringLiteral("6"));
    EXPECT_EQ(fTaiseiCdConv(70), QString());
}

TEST_P(InvoiceAnnex, RowsAreWrittenOnlyForAnOfficeWithConfirmedStatements)
{
    THknRepKaigoKyuhuhiSeikyuBessi annex;
    // The annex is filled by hand here, so the save is tested apart from the code that builds it.
    annex.JigyosyoKbn = QStringLiteral("2");
    annex.TiikiKbn = QStringLiteral("3");
    const auto add = [&](const char* type, const char* sisetu, const char* kijun, const char* kinmu) {
        auto line = std::make_unique<THknRepTeikyoServiceBetuMeisai>();
        line->ServiceSyurui = QString::fromLatin1(type);
        line->SisetuKbn = QString::fromLatin1(sisetu);
        line->JininHaiti = QStringLiteral("2");
        line->GaitoTaisei.KijunFusoku = QString::fromLatin1(kijun);
        line->GaitoTaisei.YakanKinmu = QString::fromLatin1(kinmu);
        line->GaitoTaisei.Further3 = QStringLiteral("1");
        annex.Lines.push_back(std::move(line));
    };
    // Type 23 has to stay the first line, because the loop at the end takes the front one. The
    // types are added out of order; the query sorts them.
    add("23", "1", "2", "1");
    add("53", "", "1", "2");
    add("52", "", "1", "2");
    exec(QStringLiteral("insert into RECEIPT.介護給付費請求書別紙 (請求年月, サービス提供年月, 事業所ＣＤ, サービス種類コード)"
                        " values (202405, 202404, 50, '23')"));
    // Type 11 is not in the annex, so this row has to outlast every save below. Deletion goes by
    // the types the annex holds and not by office and month.
    exec(QStringLiteral("insert into RECEIPT.介護給付費請求書別紙 (請求年月, サービス提供年月, 事業所ＣＤ, サービス種類コード)"
                        " values (202405, 202404, 50, '11')"));
    // The rows are deleted before the claims are checked, so an office without confirmed
    // statements loses its type 23 row and the call still returns true.
    ASSERT_TRUE(fSaveSeikyuBessi(query, annex, 202405, 202404, 50));
    // Without a confirmed statement the annex's types are deleted and nothing is written.
    EXPECT_EQ(rows(QStringLiteral("select サービス種類コード from RECEIPT.介護給付費請求書別紙")), QStringList{QStringLiteral("11")});

    // The same save is now repeated with one confirmed claim, the single difference between the
    // two runs.
    exec(QStringLiteral("insert into RECEIPT.利用者請求情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 様式ＣＤ,"
                        " 被保険者番号, 確定日付) values (202405, 202404, 50, 1, 'A', 4, 'X', to_date('2024/05/08'))"));
    ASSERT_TRUE(fSaveSeikyuBessi(query, annex, 202405, 202404, 50));
    const QString columns = QStringLiteral("select サービス種類コード, 事業所区分コード, 地域区分, 施設等区分, 人員配置区分, 基準省令附則,"
                                           " 平成１０年省令, 看護職員勤務条件基準, 夜間勤務条件, 生活保護法指定有無"
                                           " from RECEIPT.介護給付費請求書別紙 order by サービス種類コード");
    // Type 23 lowers its facility class by 1 and, like 53, sends the nursing-staff item to
    // 看護職員勤務条件基準; 52 sends it to 夜間勤務条件.
    EXPECT_EQ(rows(columns), (QStringList{QStringLiteral("11|-|-|-|-|-|-|-|-|-"), QStringLiteral("23|2|3|0|2|2|-|1|-|1"),
                                          QStringLiteral("52|2|3|-|2|1|-|-|2|1"), QStringLiteral("53|2|3|-|2|1|-|2|-|1")}));
    // Facility class "3" of type 23 sends the standard item to 平成１０年省令; class "0" is NULL.
    for (const auto& [sisetu, expected] : {std::pair{"3", "23|2|3|2|2|-|2|1|-|1"}, std::pair{"0", "23|2|3|-|2|2|-|1|-|1"}}) {
        THknRepKaigoKyuhuhiSeikyuBessi single;
        single.JigyosyoKbn = annex.JigyosyoKbn;
        single.TiikiKbn = annex.TiikiKbn;
        // Lines are owned by unique pointers, so the type 23 line is moved out for the call and
        // leaves an empty slot in the annex.
        single.Lines.push_back(std::move(annex.Lines.front()));
        single.Lines.front()->SisetuKbn = QString::fromLatin1(sisetu);
        // This annex holds type 23 alone, so the rows of 11, 52 and 53 stay and the rewritten row
        // is again at index 1. Facility class "3" is stored as 2, lowered by 1 as before.
        ASSERT_TRUE(fSaveSeikyuBessi(query, single, 202405, 202404, 50));
        EXPECT_EQ(rows(columns).at(1), QString::fromLatin1(expected));
        // Moved back for the next pass, which would otherwise take an empty pointer from the
        // front.
        annex.Lines.front() = std::move(single.Lines.front());
    }
    // The same confirmed claim is found with both flags off and missed as soon as either is on, so
    // the flags decide which claims are looked at.
    EXPECT_TRUE(fChkKakuteiSeikyu(query, 202405, 202404, 50, false, false));
    EXPECT_FALSE(fChkKakuteiSeikyu(query, 202405, 202404, 50, false, true));
    EXPECT_FALSE(fChkKakuteiSeikyu(query, 202405, 202404, 50, true, false));
}

// The invoice rebuild of a month before January 2002 writes the office's annex again after
// deleting it; from January 2002 the month has no annex.
TEST_P(InvoiceAnnex, TheInvoiceRebuildWritesTheAnnexOfMonthsBefore2002)
{
    exec(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所区分ＣＤ) values (50, 2)"));
    // The welfare facility of the first annex test, which gives a line of type 51. With office
    // class 2 the rebuilt row reads 51|2.
    institution(5002, 50, 500, QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("'1'"));
    // Claim month, service month and the expected number of annex rows, one pass on each side of
    // January 2002.
    for (const auto& [seikyuYM, teikyoYM, annexRows] : {std::tuple{200201, 200112, 1}, std::tuple{200202, 200201, 0}}) {
        SCOPED_TRACE(teikyoYM);
        // A confirmed care-plan fee: the invoice has a statement to write.
        const QString keys = QStringLiteral("%1, %2, 50, 131016, '000000000000001', 6, '0000000001'").arg(seikyuYM).arg(teikyoYM);
        // The shared key list fills the first seven columns of all three inserts, so that the
        // claim, recipient and fee rows belong to one statement.
        exec(QStringLiteral("insert into RECEIPT.利用者請求情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 様式ＣＤ,"
                            " 被保険者番号, 請求状況, 確定日付) values (%1, '1', to_date('2002/01/08'))")
                 .arg(keys));
        exec(QStringLiteral("insert into RECEIPT.利用者情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 様式ＣＤ,"
                            " 被保険者番号) values (%1)")
                 .arg(keys));
        exec(QStringLiteral("insert into RECEIPT.居宅SVC計画費情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 様式ＣＤ,"
                            " 被保険者番号, 点数, 請求金額) values (%1, 850, 8500)")
                 .arg(keys));
        // An annex row left from an earlier run.
        exec(QStringLiteral("insert into RECEIPT.介護給付費請求書別紙 (請求年月, サービス提供年月, 事業所ＣＤ, サービス種類コード)"
                            " values (%1, %2, 50, '11')")
                 .arg(seikyuYM)
                 .arg(teikyoYM));

        // Goes through the whole invoice rebuild instead of calling the annex functions, so it
        // covers the choice by service month as well.
        ASSERT_TRUE(claims::pSeikyusyoSyukei(query, master, seikyuYM, teikyoYM, 50, false));
        // Checked in both passes: the counted statement proves that the rebuild ran, so an empty
        // annex in the second is a result and not a run that did nothing.
        EXPECT_EQ(rows(QStringLiteral("select サービス件数 from RECEIPT.介護給付費請求書情報 where サービス提供年月 = %1"
                                      " and 請求情報区分 = 2 and 法別番号 = 0")
                           .arg(teikyoYM)),
                  QStringList{QStringLiteral("1")});
        const QStringList annex{QStringLiteral("51|2")};
        // The leftover row of type 11 has to be gone in both months. The query is limited to the
        // month because the row written in the first pass is still in the table during the second.
        EXPECT_EQ(rows(QStringLiteral("select サービス種類コード, 事業所区分コード from RECEIPT.介護給付費請求書別紙"
                                      " where サービス提供年月 = %1")
                           .arg(teikyoYM)),
                  annexRows == 1 ? annex : QStringList{});
    }
}

} // namespace

// Instantiation goes by suite, so each of the three fixtures needs its own line, the derived one
// too.
INSTANTIATE_TEST_SUITE_P(Engines, BenefitSlips, db::testing::testEngines(), db::testing::engineTestName);
INSTANTIATE_TEST_SUITE_P(Engines, BenefitSlipSummary, db::testing::testEngines(), db::testing::engineTestName);
INSTANTIATE_TEST_SUITE_P(Engines, InvoiceAnnex, db::testing::testEngines(), db::testing::engineTestName);
