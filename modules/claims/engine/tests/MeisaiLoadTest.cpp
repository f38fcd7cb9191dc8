// A stored statement of each claim form loaded back into its records and compared field by
// field with what was stored; on both engines.

#include "ClaimEngineTest.h"
#include "StatementFixture.h"

#include "framework/core/ZXRoutine.h"
#include "modules/claims/engine/MeisaiLoad.h"
#include "platform/testing/FaultInjector.h"
#include "platform/zxcommon/ZXcommon.h"

#include <gtest/gtest.h>

namespace {

using claimtest::ClaimEngineTest;

// Expected date texts come from the formatter itself rather than from literals, so the comparisons
// check which date was loaded, not how an era date is spelled.
QString era(int y, int m, int d)
{
    return fGetWarekiDateText(rtl::encodeDate(y, m, d));
}

// The text expected for a date column that holds null. The stored rows leave 中止年月日 and 退所年月日 null,
// so a form that reads one of them must give sixteen spaces, while a form that does not read it
// leaves the field empty.
const QString kBlanks16(16, QLatin1Char(' '));

// Every field the loaders fill, one "field=value" a line.
QStringList fullDump(const THknRepKyotaku& s)
{
    // Lines are collected in a fixed order: offices, recipient, usage, then payer by payer, then
    // the reductions. Blank fields are written too, so a form that fills a part it should not read
    // differs from the expected dump just as one that misses a part does.
    QStringList out;
    auto add = [&](const QString& name, const QString& value) { out << name + u'=' + value; };
    // Integers, flags and date values all pass through double. The default format keeps six
    // significant digits, enough for values such as 131016; a number with seven or more would be
    // compared rounded, so give such a field its own formatting.
    auto num = [](double v) { return QString::number(v); };
    auto office = [&](const QString& name, const THknRepJigyosya& o) {
        add(name, QStringList{o.JigyosyoNo, o.JigyosyoNoPrint, o.Name, o.PostalCode, o.Address1, o.Address2,
                              o.Telephone}.join(u'|'));
    };
    office(QStringLiteral("office"), s.Jigyosya);
    office(QStringLiteral("planOffice"), s.KyotakuJigyosya);
    const THknRepRiyosyaInfo& r = s.Riyosya;
    add(QStringLiteral("recipient"),
        QStringList{num(r.BirthDate), num(r.NinteiStart), num(r.NinteiEnd), r.ServiceMonthText, r.HokensyaNo,
                    r.HihokenNo, r.Name, r.Kana, r.BirthDateText, num(r.Sex), num(r.YokaigoKbn), r.NinteiStartText,
                    r.NinteiEndText, num(r.KyusotiCD), num(r.KyotakuJigyosyoCD), num(r.KeikakuSakuseiKbn),
                    num(r.SichosonCD), r.TankiGendoNissu, r.TankiZengetuNissu, r.TankiTogetuNissu, r.MiriyoTanisu,
                    num(r.SyafukuKeigen), num(r.SyafukuKeigenRitu)}
            .join(u'|'));
    // The brackets make blank dates visible in a failure message: sixteen spaces from a null
    // column print as a wide gap between brackets, and a date that was never read prints as [].
    add(QStringLiteral("usage"),
        QStringList{u'[' + s.KaisiDate + u']', u'[' + s.TyusiDate + u']', num(s.TyusiRiyu), num(s.TankiKeikakuNissu),
                    num(s.TankiJitNissu), s.DayMap, u'[' + s.NyusyoDate + u']', u'[' + s.TaisyoDate + u']',
                    s.NyusyoJitNissu, s.GaihakuNissu, num(s.TaisyoGoJotai), s.Syusyobyo, num(s.TankiFlag), s.DpcCode,
                    s.RiyosyaJotaiCode}
            .join(u'|'));
    // Shared by the per-type totals and by the payer's single totals. Both places are dumped for
    // every form, so figures put in the wrong one of the two show up as a difference.
    auto totals = [&](const QString& name, const THknRepKohiBetuSyukei& t) {
        QStringList v{num(t.JitNissu), num(t.IryohiKojo), t.ServiceSyurui, t.ServiceSyuruiName, t.JitNissuText,
                      t.KeikakuTensu, t.GendoTensu, t.GendogaiTensu, t.TensuGokei, t.KohiTensuGokei, t.Tanka,
                      t.Seikyu, t.RiyosyaFutan, t.KohiSeikyu, t.KohiFutan, t.KohiFutanChoka};
        for (const THknRepIryohiBlock& b : t.Iryohi)
            v << b.Tensu << b.Seikyu << b.Futan << b.KohiTensu << b.KohiSeikyu << b.KohiFutan;
        add(name, v.join(u'|'));
    };
    // The number in the prefix is the position in the vector, counted from 0, so the payer stored
    // with 適用順位 1 is dumped as payer0. The failure test below looks for exactly that prefix;
    // change both together.
    for (std::size_t p = 0; p < s.KohiBetu.size(); ++p) {
        const THknRepKohiBetu& k = *s.KohiBetu[p];
        const QString pre = QStringLiteral("payer%1.").arg(p);
        add(pre + QStringLiteral("head"),
            QStringList{num(k.DairiJuryo), num(k.Order), num(k.HokenRitu), k.KohiFutansyaNo, k.KohiJukyusyaNo,
                        k.KohiName, k.HokenRituText, k.KohiRitu, k.HokenSeikyu, k.HokenFutan, k.KohiSeikyu,
                        k.KohiFutan, k.ServiceTensu, k.HokenKinkyuGokei, k.HokenTokuteiGokei, k.HokenSyokujiSeikyu,
                        k.KohiServiceTensu, k.KohiKinkyuGokei, k.KohiTokuteiGokei, k.KohiSyokujiSeikyu}
                .join(u'|'));
        // Lines are written in the order the loader left them, with no sorting here, so the dump
        // checks the print order as well as the contents.
        for (const auto& l : k.Lines)
            add(pre + QStringLiteral("line"),
                QStringList{num(l->SigenCD), num(l->GendoFlag), num(l->PrintOrder), l->HokensyaNo, l->KyufuRitu,
                            l->ServiceName, l->ServiceCode, l->Tensu, l->Nissu, l->ServiceTensu, l->KohiNissu,
                            l->KohiServiceTensu, l->Tekiyo, num(l->StoredOnly ? 1 : 0)}
                    .join(u'|'));
        for (const auto& t : k.SyuruiSyukei)
            totals(pre + QStringLiteral("type"), *t);
        totals(pre + QStringLiteral("totals"), k.Syukei);
        for (const auto& c : k.KinkyuRyoyo) {
            QStringList v;
            // Each of the three illness slots is dumped with its start both as text and as a date
            // value, because the loader fills the two separately and either could be left behind.
            for (std::size_t i = 0; i < 3; ++i)
                v << c->Syobyo[i] << c->TiryoStart[i] << num(c->TiryoStartDate[i]) << c->SyoteiSyobyo[i]
                  << c->SyoteiStart[i] << num(c->SyoteiStartDate[i]);
            v << c->SyoteiTensu << c->SyoteiNissu << c->SyoteiSyokei << c->OusinNissu << c->OusinKikan
              << c->TuinNissu << c->TuinKikan << c->KinkyuTensu << c->KinkyuNissu << c->KinkyuSyokei
              << c->RehabiriTensu << c->SyotiTensu << c->SyujutuTensu << c->MasuiTensu << c->HosyasenTensu
              << c->GoukeiTensu << c->Tekiyo.text();
            add(pre + QStringLiteral("emergency"), v.join(u'|'));
        }
        for (const auto& t : k.TokuteiSinryo) {
            QStringList v{t->Syobyo, t->HokenGokei, t->KohiGokei, t->Tekiyo.text()};
            for (std::size_t i = 0; i < 6; ++i)
                v << t->Tensu[i] << t->KohiTensu[i];
            add(pre + QStringLiteral("tokutei"), v.join(u'|'));
            // Items without any content still produce a line of bare separators. The expected
            // statements contain such blank items, so their number and position are compared too.
            for (const auto& i : t->Items)
                add(pre + QStringLiteral("tokutei.item"),
                    QStringList{i->Kubun, i->SikibetuNo, i->Name, i->Tanisu, i->HokenKaisu, i->HokenTanisu,
                                i->KohiKaisu, i->KohiTanisu, i->KubunCD, i->Tekiyo, i->Syobyo}
                        .join(u'|'));
        }
        // The meal and resident-cost blocks are plain members, not lists, so they are dumped even
        // when nothing was loaded; a form without them must leave every field blank.
        const THknRepSyokuji& m = k.Syokuji;
        add(pre + QStringLiteral("meals"),
            QStringList{m.KihonNissu, m.KihonTanka, m.KihonKingaku, m.TokubetuNissu, m.TokubetuTanka,
                        m.TokubetuKingaku, m.NobeNissu, m.KohiNobeNissu, m.TeikyohiGokei, m.HyojunGetugaku, m.Seikyu,
                        m.KohiSeikyu, m.HyojunNitigaku}
                .join(u'|'));
        const THknRepTokuteiNyusyosya& n = k.TokuteiNyusyosya;
        add(pre + QStringLiteral("resident"),
            QStringList{n.HiyoGokei, n.HokenSeikyuGokei, n.RiyosyaFutanGokei, n.KohiFutanGokei, n.KohiSeikyu,
                        n.KohiHonninGetugaku}
                .join(u'|'));
        for (const auto& l : n.Lines)
            add(pre + QStringLiteral("resident.line"),
                QStringList{l->ServiceName, l->ServiceCode, l->HiyoTanka, l->FutanGendo, l->Nissu, l->KohiNissu,
                            l->Hiyo, l->HokenSeikyu, l->KohiFutan, l->RiyosyaFutan}
                    .join(u'|'));
    }
    // The reductions belong to the statement, not to a payer, and are dumped in loaded order.
    for (const auto& row : s.SyafukuKeigen)
        add(QStringLiteral("keigen"), QStringList{row->ServiceSyurui, row->ServiceSyuruiName, row->JuryoFutan,
                                                  row->Keigen, row->KeigengoFutan, row->Biko}
                                          .join(u'|'));
    return out;
}

std::string dumpText(const THknRepKyotaku& statement)
{
    // One string with line breaks lets the test framework show a line-by-line difference, so a
    // failure points at the field group that went wrong.
    return fullDump(statement).join(u'\n').toStdString();
}

bool isOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

// One run of the loaders. The form picks the loader function and the expected parts, while the
// form code goes into the stored rows and the key. The two numbers differ: form 8, for instance,
// is stored under code 7.
struct FormCase {
    const char* name;
    int form;         // 様式第N
    int yosikiCD;     // the form code stored (and passed)
    // Year times 100 plus month, as in 202404. It also decides which parts are expected, since
    // some parts begin or change their layout at a given month.
    int serviceYM;
    // Picks the 短＿ tables when storing and sets TankiFlag in the key when loading.
    bool shortStay;
};

// A statement stored in the claim tables with every part any form reads; each form must load
// only its own parts.
class MeisaiLoad : public ClaimEngineTest {
protected:
    void SetUp() override
    {
        ClaimEngineTest::SetUp();
        // A skip raised in the base set-up returns only from that function, so it has to be tested
        // here before anything below touches the database.
        if (IsSkipped())
            return;
        claimtest::loadSchema(database(), QStringLiteral("BASIC"));
        // The loaders take two or three queries besides their context. The extra ones are separate
        // objects on the same connection, so that one query can be run while another is still
        // being read.
        query2.setDatabase(&database());
        query3.setDatabase(&database());
        // The number 13101 has five digits and the recipient row stores 999 instead. The expected
        // 013101 therefore shows both that the master wins over the stored number and that it is
        // padded to six digits.
        exec(QStringLiteral("insert into BASIC.市町村マスタ (市町村ＣＤ, 保険者番号, 市町村名) values (131016, 13101, '千代田区')"));
        // Two master rows share law number 12 but have adjoining periods and different priorities:
        // 9 up to 2000/03/31 and 5 from 2000/04/01 with no end. All service months used here lie
        // in the second period, so a lookup that ignored the dates could return 9 instead of 5.
        exec(QStringLiteral("insert into BASIC.公費負担医療等マスタ (公費負担医療等ＣＤ, 適用開始日, 適用終了日, 公費負担医療等名称, 法別番号, 優先順位) values (1, to_date('2000/01/01', 'yyyy/mm/dd'),"
                            " to_date('2000/03/31', 'yyyy/mm/dd'), '生活保護旧', '12', 9)"));
        exec(QStringLiteral("insert into BASIC.公費負担医療等マスタ (公費負担医療等ＣＤ, 適用開始日, 適用終了日, 公費負担医療等名称, 法別番号, 優先順位) values (2, to_date('2000/04/01', 'yyyy/mm/dd'),"
                            " null, '生活保護', '12', 5)"));
    }

    // Depends on m_shortStay, so it names the right table only after storeStatement has set that
    // field.
    QString tbl(const QString& name) const { return claims_table(name, m_shortStay); }
    static QString claims_table(const QString& name, bool shortStay)
    {
        return (shortStay ? QStringLiteral("RECEIPT.短＿") : QStringLiteral("RECEIPT.")) + name;
    }

    QString keyColumns() const
    {
        // The order must match keyValues exactly, since the two are pasted into the same insert
        // statements.
        return QStringLiteral("請求年月, サービス提供年月, 事業所ＣＤ, ＩＤ番号, 様式ＣＤ, 被保険者番号, 市町村ＣＤ");
    }
    QString keyValues(int snen, int month) const
    {
        // The form code comes from m_yosiki, which storeStatement has to set first. Billing and
        // service month are parameters so that the older claim of the same recipient can be
        // written with the same remaining keys.
        return QStringLiteral("%1, %2, 7, '%3', %4, '0000012345', 131016").arg(snen).arg(month).arg(idKey).arg(m_yosiki);
    }
    QString keyValues() const { return keyValues(202405, m_month); }

    // Every table a statement of the form code and month can have.
    // Removes every stored statement row and the special-treatment master rows a store adds.
    void clearStored()
    {
        // The cases of one test share a database, so rows left by the previous case would collide
        // with or add to the next one. Both table families are emptied, whichever the last case
        // used. The municipality and payer masters stay, because SetUp inserts them only once per
        // test.
        for (const char* table :
             {"利用状況", "事業所情報", "利用者情報", "基本情報", "明細情報", "集計情報", "短＿利用状況", "短＿事業所情報",
              "短＿利用者情報", "短＿基本情報", "短＿明細情報", "短＿集計情報", "短＿利用者請求情報", "緊急時施設療養情報",
              "短＿緊急時施設療養情報", "短＿摘要情報", "短＿特定診療費情報",
              "摘要情報", "特定診療費明細情報", "特定診療費情報", "特定入所介護SVC費等", "食事費用情報",
              "社福利用者負担軽減", "給付管理票情報"})
            exec(QStringLiteral("delete from RECEIPT.") + QString::fromUtf8(table));
        // storeMainOnlyParts inserts this master row on every store, so it has to go as well or
        // the next store would add it a second time.
        exec(QStringLiteral("delete from BASIC.介護特定診療マスタ"));
    }

    void storeStatement(int yosikiCD, int month, bool shortStay)
    {
        // These three fields must be set before anything else here: keyValues reads the form code
        // and month, and tbl reads the short-stay flag.
        m_yosiki = yosikiCD;
        m_month = month;
        m_shortStay = shortStay;
        const QString keys = keyColumns();
        const QString vals = keyValues();
        // The row carries a start date (April 3) as well as an admission date (April 2), whatever
        // the form. A visit statement must show the first and the other forms the second, so a
        // loader reading the wrong column is caught by the one-day difference.
        exec(QStringLiteral("insert into %1 (%2, 開始年月日, 中止年月日, 中止理由コード, 入所年月日, 退所年月日, 入所実日数,"
                            " 外泊日数, 退所後状態コード, 主傷病, DPCコード, 利用者状態等コード) values (%3,"
                            " to_date('2024/04/03', 'yyyy/mm/dd'), null, 3, to_date('2024/04/02', 'yyyy/mm/dd'), null,"
                            " 20, 2, 1, '肺炎', 'D1', 'S1')")
                 .arg(tbl(QStringLiteral("利用状況")), keys, vals));
        // Office 7 is the one the keys name; office 8 is referred to by the recipient row as the
        // care-plan office. Both rows have the same address and telephone, yet only number and
        // name are expected for office 8.
        for (const auto& [code, number, name] :
             {std::tuple{7, "1370000007", "本店"}, std::tuple{8, "1370000008", "支援所"}})
            exec(QStringLiteral("insert into %1 values (202405, %2, %3, '%4', '%5', '100-0001', '東京都', '一丁目',"
                                " '03-1111', 1090)")
                     .arg(tbl(QStringLiteral("事業所情報")))
                     .arg(month)
                     .arg(code)
                     .arg(QLatin1String(number), QString::fromUtf8(name)));
        // The two systems name the same facts differently and do not keep the same ones: the
        // short-stay table has the limit-day columns, the main table has the reduction rate 25.
        // The short-stay limit days are stored as '0', which makes the loader turn to the benefit
        // slip; the 5, 7 and 11 beside it must not appear in the result.
        const QString recipientColumns =
            shortStay ? QStringLiteral("居宅サービス計画作成区分コード, 居宅介護支援事業所ＣＤ, 旧措置入所者特例コード,"
                                       " 区分支給限度内日数, 前月までの利用日数, 当月の利用日数, 訪問通所未利用単位数")
                      : QStringLiteral("居宅SVC計画作成区分CD, 居宅介護支援事業所CD, 旧措置入所者特例CD, 社福軽減率");
        const QString recipientValues =
            shortStay ? QStringLiteral("1, 8, 1, '0', '5', '7', '11'") : QStringLiteral("1, 8, 1, 25");
        // The insurer number 999 is there to be overridden: the municipality master's number is
        // the one expected. Sex is stored as text and expected as the number 2.
        exec(QStringLiteral("insert into %1 (%2, 氏名, フリガナ, 保険者番号, 生年月日, 性別, 要介護状態区分コード,"
                            " 認定有効期間開始, 認定有効期間終了, %3) values (%4, '介護　太郎', 'ｶｲｺﾞﾀﾛｳ', 999,"
                            " to_date('1940/05/06', 'yyyy/mm/dd'), '2', 3, to_date('2024/01/01', 'yyyy/mm/dd'),"
                            " to_date('2025/12/31', 'yyyy/mm/dd'), %5)")
                 .arg(tbl(QStringLiteral("利用者情報")), keys, recipientColumns, vals, recipientValues));
        const QString payerColumns =
            QStringLiteral("適用順位, 公費名称, 公費負担者番号, 公費受給者番号, 保険給付率, 公費給付率, 保険請求額,"
                           " 保険利用者負担額, 公費請求額, 公費本人負担額, サービス点数, 保険緊急療養合計額,"
                           " 保険特定診療合計額, 保険食事提供費請求額, 公費サービス点数, 公費緊急療養合計額,"
                           " 公費特定診療合計額, 公費食事提供費請求分");
        // The first payer is insurance alone. Its public-payer numbers are stored as '-1' and its
        // name as null; the load must turn these into empty numbers and the text (公費適用なし). The
        // values 11 to 13 and 21 to 23 are all different, so swapped columns show.
        exec(QStringLiteral("insert into %1 (%2, %3) values (%4, 1, null, '-1', '-1', 90, 0, 9000, 1000, 0, 0, 1000,"
                            " 11, 12, 13, 0, 21, 22, 23)")
                 .arg(tbl(QStringLiteral("基本情報")), keys, payerColumns, vals));
        // The second payer has short numbers on purpose: 12345 must come back as 00012345 and 765
        // as 0000765, padded to eight and seven digits. Its null amounts must load as empty text,
        // not as 0.
        exec(QStringLiteral("insert into %1 (%2, %3) values (%4, 2, '12生保', '12345', '765', 90, 10, 9000, 0, 1000,"
                            " 0, 1000, null, null, null, 1000, null, null, null)")
                 .arg(tbl(QStringLiteral("基本情報")), keys, payerColumns, vals));
        const QString lineColumns =
            QStringLiteral("適用順位, サービス種類コード, サービス項目コード, 点数, 日数回数, サービス点数,"
                           " 公費対象日数回数, 公費対象サービス点数, 摘要, サービス名称, 印刷順, 保険者番号,"
                           " 社会資源ＣＤ, 給付率");
        // The rows are inserted in an order that is not the expected one: item 8000 first, then
        // 1111, then the unknown 9999 with print order 0. The load must return 9999, 1111, 8000.
        // Type and item code are joined, so '11' and '1111' become 111111.
        for (const char* row : {"1, '11', '8000', 15, 1, 240, 0, 0, null, '特別地域加算', 1, '131016', 110, '90'",
                                "1, '11', '1111', 400, 4, 1600, 0, 0, 'A', '身体介護', 1, '131016', 110, '90'",
                                "1, '99', '9999', 1, 1, 1, 0, 0, null, '不明', 0, '131016', 110, '90'"})
            exec(QStringLiteral("insert into %1 (%2, %3) values (%4, %5)")
                     .arg(tbl(QStringLiteral("明細情報")), keys, lineColumns, vals, QString::fromUtf8(row)));
        // The main table has fourteen columns more than the short-stay one: the excess share, two
        // further sets of six medical-cost figures and the deduction. The shared columns come
        // first and in the same order, so one value list serves both.
        const QString totalsColumns =
            shortStay ? QStringLiteral("適用順位, サービス種類コード, 点数合計, 公費点数合計, 点数単価, 請求額,"
                                       " 利用者負担額, 公費請求額, 公費本人負担額, 医療費点数合計, 医療費請求額,"
                                       " 医療費利用者負担額, 公費医療点数合計, 公費医療請求額, 公費医療利用者負担額,"
                                       " 計画点数, 限度額管理対象点数, 限度額管理対象外点数, サービス実日数,"
                                       " サービス名称, 短期入所計画日数, 短期入所実日数, サービス提供日")
                      : QStringLiteral("適用順位, サービス種類コード, 点数合計, 公費点数合計, 点数単価, 請求額,"
                                       " 利用者負担額, 公費請求額, 公費本人負担額, 医療費点数合計, 医療費請求額,"
                                       " 医療費利用者負担額, 公費医療点数合計, 公費医療請求額, 公費医療利用者負担額,"
                                       " 計画点数, 限度額管理対象点数, 限度額管理対象外点数, サービス実日数,"
                                       " サービス名称, 短期入所計画日数, 短期入所実日数, サービス提供日,"
                                       " 公費本人負担額超, 医療費点数合計1, 医療費請求額1, 医療費利用者負担額1,"
                                       " 公費医療点数合計1, 公費医療請求額1, 公費医療利用者負担1, 医療費点数合計2,"
                                       " 医療費請求額2, 医療費利用者負担額2, 公費医療点数合計2, 公費医療請求額2,"
                                       " 公費医療利用者負担2, 医療費控除額");
        // The figures agree with each other: 1000 points at 10.90 make 10900, of which 90 percent
        // is 9810 and the rest 1090; 800 points inside the limit and 100 outside make the planned
        // 900. They differ from the payer row's 9000 and 1000, so an amount taken from the wrong
        // table is noticed.
        const QString common = QStringLiteral("1000, 0, 1090, 9810, 1090, 0, 0, 1, 2, 3, 4, 5, 6, 900, 800, 100, '9',"
                                              " '訪問介護', 10, 9, '1010'");
        // Empty for the short-stay table, otherwise fourteen values with a leading comma so that
        // it can follow the shared list directly.
        const QString extra = shortStay ? QString()
                                        : QStringLiteral(", 0, 11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 25, 26, 5");
        exec(QStringLiteral("insert into %1 (%2, %3) values (%4, 1, '11', %5%6)")
                 .arg(tbl(QStringLiteral("集計情報")), keys, totalsColumns, vals, common, extra));
        // A second service type for the same payer, alike except for its code and name. A visit
        // statement must list both types; the other forms have room for one set of totals and must
        // keep that of type 11.
        exec(QStringLiteral("insert into %1 (%2, %3) values (%4, 1, '13', %5%6)")
                 .arg(tbl(QStringLiteral("集計情報")), keys, totalsColumns, vals,
                      QString(common).replace(QStringLiteral("'訪問介護'"), QStringLiteral("'訪問看護'")), extra));
        // The second payer's totals fill only a few columns. The remaining ones are null and must
        // come back blank.
        exec(QStringLiteral("insert into %1 (%2, 適用順位, サービス種類コード, 点数合計, 公費請求額, 短期入所計画日数,"
                            " 短期入所実日数, サービス提供日) values (%3, 2, '11', 1000, 1000, 10, 9, '1010')")
                 .arg(tbl(QStringLiteral("集計情報")), keys, vals));
        // Called for the short-stay system too, not just the main one. Its statements are also
        // expected to show the resident costs, the reduction rows and the detailed treatment,
        // which are stored solely in these tables. For emergency care, which both systems store,
        // the 100 prescribed-illness points exist only in the main row and so tell the sources
        // apart.
        storeMainOnlyParts();
        if (shortStay)
            storeShortStayTreatment();
        if (shortStay)
            storeShortStayClaims();
    }

    // Emergency care, remarks and the older special-treatment form as the short-stay system
    // stores them, under its own column names.
    void storeShortStayTreatment()
    {
        const QString keys = keyColumns();
        const QString vals = keyValues();
        exec(QStringLiteral("insert into RECEIPT.短＿緊急時施設療養情報 (%1, 適用順位, 順次番号, 緊急時傷病名１,"
                            " 緊急治療開始年月日１, リハビリテーション点数, 処理点数, 緊急時施設療養費合計点数)"
                            " values (%2, 1, 1, '肺炎', to_date('2024/04/05', 'yyyy/mm/dd'), 7, 8, 500)")
                 .arg(keys, vals));
        // Remark 2 is inserted before remark 1, so the expected order, first then second, proves
        // that the loader sorts by 摘要番号.
        for (const char* row : {"2, 'second'", "1, 'first'"})
            exec(QStringLiteral("insert into RECEIPT.短＿摘要情報 (%1, 適用順位, 順次番号, 摘要番号, 摘要)"
                                " values (%2, 1, 1, %3)")
                     .arg(keys, vals, QString::fromUtf8(row)));
        // The points of guidance, rehabilitation and surgery are 30, 20 and 10 and add up to the
        // total of 60; the public payer covers the 10 for surgery alone.
        exec(QStringLiteral("insert into RECEIPT.短＿特定診療費情報 (%1, 適用順位, 順次番号, 傷病名, 指導管理料点数,"
                            " リハビリテーション点数, 手術点数, 合計点数, 公費手術点数, 公費合計点数) values (%2, 1, 1,"
                            " '肺炎', 30, 20, 10, 60, 10, 10)")
                 .arg(keys, vals));
    }

    void storeMainOnlyParts()
    {
        const QString keys = keyColumns();
        const QString vals = keyValues();
        // The same facts as in the short-stay table under shorter column names such as リハビリ点数,
        // plus the prescribed-illness points that table lacks here.
        exec(QStringLiteral("insert into RECEIPT.緊急時施設療養情報 (%1, 適用順位, 順次番号, 緊急時傷病名１,"
                            " 緊急治療開始年月日１, 所定疾患点数, リハビリ点数, 処理点数, 緊急時施設療養費合点)"
                            " values (%2, 1, 1, '肺炎', to_date('2024/04/05', 'yyyy/mm/dd'), 100, 7, 8, 500)")
                 .arg(keys, vals));
        // Again stored in reverse. Remark 1 also carries an item number with 30 units and 2 times;
        // in the older treatment form this becomes an item, while remark 2, which has no number,
        // becomes a blank item.
        for (const char* row : {"2, 'second', null, null, null", "1, 'first', '0001', 30, 2"})
            exec(QStringLiteral("insert into RECEIPT.摘要情報 (%1, 適用順位, 順次番号, 摘要番号, 摘要, 識別番号, 点数,"
                                " 日数回数) values (%2, 1, 1, %3)")
                     .arg(keys, vals, QString::fromUtf8(row)));
        // Row '01' is a treatment item: 30 units twice make 60. Row '99' carries the illness and
        // the totals 60 and 0. The loader is expected to take the statement's totals from '99' and
        // still to append it to the items, with only its illness filled.
        for (const char* row : {"'01', null, '0001', '指導管理', 30, 2, 60, null, null, '1', 'x', null, null",
                                "'99', '肺炎', null, null, null, null, null, null, null, null, null, 60, 0"})
            exec(QStringLiteral("insert into RECEIPT.特定診療費明細情報 (%1, 適用順位, 順次番号, 傷病名, 識別番号,"
                                " 介護特定診療名称, 単位数, 保険回数, 保険サービス単位数, 公費回数, 公費サービス単位数,"
                                " 介護特定診療費区分CD, 摘要, 保険合計単位数, 公費合計単位数) values (%2, 1, %3)")
                     .arg(keys, vals, QString::fromUtf8(row)));
        exec(QStringLiteral("insert into RECEIPT.特定診療費情報 (%1, 適用順位, 順次番号, 傷病名, 指導管理料点数,"
                            " リハビリ点数, 手術点数, 合計点数, 公費手術点数, 公費合計点数) values (%2, 1, 1, '肺炎',"
                            " 30, 20, 10, 60, 10, 10)")
                 .arg(keys, vals));
        // The master names item 0001 指導, whereas the detailed row above says 指導管理, so the loaded
        // name tells which source was used. The entry ends on 2003/03/31, which makes 200303, the
        // month of the older-form cases, the last one it covers.
        exec(QStringLiteral("insert into BASIC.介護特定診療マスタ (０１サービス種類CD, ０２識別番号, ０３履歴番号,"
                            " ０４適用開始年月日, ０５適用終了年月日, ０６介護特定診療名称, １１介護特定診療区分)"
                            " values ('60', '0001', '01', '20000401', '20030331', '指導', 3)"));
        // Row 1 is a meal cost: 30 days at 1445 make 43350, the resident pays 30 times 390, that
        // is 11700, and insurance the remaining 31650. Row 99 holds only the totals, in the
        // columns at the end.
        for (const char* row : {"1, '59', '1111', '食費', 1445, 390, 30, 0, 43350, 31650, 0, 11700, null, null, null, null",
                                "99, null, null, null, null, null, null, null, null, null, null, null, 43350, 31650,"
                                " 11700, 0"})
            exec(QStringLiteral("insert into RECEIPT.特定入所介護SVC費等 (%1, 適用順位, 順次番号, サービス種類コード,"
                                " サービス項目コード, サービス名称, 費用単価, 負担限度額, 日数, 公費日数, 費用額,"
                                " 保険分請求額, 公費負担額, 利用者負担額, 費用額合計, 保険分請求額合計,"
                                " 利用者負担額合計, 公費負担額合計) values (%2, 1, %3)")
                     .arg(keys, vals, QString::fromUtf8(row)));
        // Worked through: 30 days at 2120 are 63600, 3 special days at 350 are 1050, together
        // 64650. The standard share is 30 times 780, or 23400, which leaves 41250 to be claimed.
        exec(QStringLiteral("insert into RECEIPT.食事費用情報 (%1, 適用順位, 基本食日数, 基本食単価, 基本食金額,"
                            " 特別食日数, 特別食単価, 特別食金額, 食事延べ日数, 公費食事延べ日数, 食事提供費合計,"
                            " 標準負担額月額, 食事請求額, 公費食事請求分, 標準負担額日額) values (%2, 1, 30, 2120,"
                            " 63600, 3, 350, 1050, 90, 0, 64650, 23400, 41250, 0, 780)")
                 .arg(keys, vals));
        // Type 21 is stored before type 11 and must be loaded after it. Both reductions are the 25
        // percent of the recipient row: 1250 of 5000 leaves 3750, and 1000 of 4000 leaves 3000.
        for (const char* row : {"'21', 5000, 1250, 3750, 'b'", "'11', 4000, 1000, 3000, 'a'"})
            exec(QStringLiteral("insert into RECEIPT.社福利用者負担軽減 (%1, サービス種類コード, 受領利用者負担総額,"
                                " 軽減額, 軽減後利用者負担額, 備考) values (%2, %3)")
                     .arg(keys, vals, QString::fromUtf8(row)));
    }

    // The short-stay system's claim rows: this claim and an older one of the recipient.
    void storeShortStayClaims()
    {
        const QString keys = keyColumns();
        // The current claim, billed in 202405, has proxy receipt 1. The two rows for the older
        // claim below carry 2 and a benefit rate of 80, so a loader that picked the older one
        // would show 2 and 80 instead of 1 and 90.
        exec(QStringLiteral("insert into RECEIPT.短＿利用者請求情報 (%1, 代理受領区分) values (%2, '1')")
                 .arg(keys, keyValues()));
        exec(QStringLiteral("insert into RECEIPT.短＿基本情報 (%1, 適用順位, 保険給付率) values (%2, 1, 80)")
                 .arg(keys, keyValues(202404, 202403)));
        exec(QStringLiteral("insert into RECEIPT.短＿利用者請求情報 (%1, 代理受領区分) values (%2, '2')")
                 .arg(keys, keyValues(202404, 202403)));
        const QString slip = QStringLiteral("insert into RECEIPT.給付管理票情報 (提出年月, 対象年月, 居宅介護支援事業所CD,"
                                            " 市町村ＣＤ, ＩＤ番号, 被保険者番号, 種別区分コード, 明細行番号, 支給限度額,"
                                            " 合計点数日数, 前月給付計画日数) values (202405, %1, 7, 131016, '%2',"
                                            " '0000012345', %3)");
        exec(slip.arg(m_month).arg(idKey, QStringLiteral("2, 99, 30, 6, 4")));
        exec(slip.arg(m_month).arg(idKey, QStringLiteral("1, 99, 1000, 400, 0")));
        exec(slip.arg(m_month).arg(idKey, QStringLiteral("2, 1, 99, 99, 99")));
    }

    bool load(const FormCase& c, THknRepKyotaku& statement)
    {
        // The key is deliberately not a copy of the stored one. The recipient ID is the bare 123
        // while the rows hold its 15-character form, so the loader has to convert it itself.
        TMeisaiLoadKey key;
        key.YosikiCD = c.yosikiCD;
        key.RiyosyaID = QStringLiteral("123");
        key.JigyosyoCD = 7;
        key.SkNengetsu = 202405;
        key.TeikyoYM = c.serviceYM;
        // Neither this text nor the municipality 1 matches the stored 0000012345 and 131016, and
        // the statement must load all the same. The insured number that counts is the one in
        // hoken, as the test with another insurance shows.
        key.HiHokensyaNo = QStringLiteral("ignored");
        key.SichosonCD = 1;
        key.TankiFlag = c.shortStay ? 1 : 0;
        const TMeisaiLoadContext context{hoken, master.master};
        // Calls the loader of the form, not of the form code. Forms 4, 5, 9 and 10 need the third
        // query; form 10 is the default branch, so a new form must get its own case or it would be
        // loaded as form 10.
        switch (c.form) {
        case 2: return fLoadMeisaiYosiki2(context, query, query2, key, statement);
        case 3: return fLoadMeisaiYosiki3(context, query, query2, key, statement);
        case 4: return fLoadMeisaiYosiki4(context, query, query2, query3, key, statement);
        case 5: return fLoadMeisaiYosiki5(context, query, query2, query3, key, statement);
        case 6: return fLoadMeisaiYosiki6(context, query, query2, key, statement);
        case 8: return fLoadMeisaiYosiki8(context, query, query2, key, statement);
        case 9: return fLoadMeisaiYosiki9(context, query, query2, query3, key, statement);
        default: return fLoadMeisaiYosiki10(context, query, query2, query3, key, statement);
        }
    }

    // The ID as the tables hold it, used in all stored rows; load passes the unconverted text
    // instead.
    const QString idKey = zxcommon::fChrKeyGet(QStringLiteral("123"), 15);
    db::Query query2;
    db::Query query3;
    // Starts at April 2024. A test that loads another service month has to call SetTaisyoMonth
    // first, so that master lookups are made for that month.
    claimtest::TestMaster master{202404};
    // What the last storeStatement call wrote; tbl and keyValues build on these three fields.
    int m_yosiki = 0;
    int m_month = 0;
    bool m_shortStay = false;
};

// The statement the stored rows above make for the form, worked out by hand from them.
THknRepKyotaku expectedStatement(const FormCase& c)
{
    const int f = c.form;
    const bool ss = c.shortStay;
    const bool shortStayForm = isOneOf(f, {3, 4, 5});
    THknRepKyotaku s;
    // The form decides which usage columns count: a visit statement shows start, stop and reason;
    // a short stay shows admission, planned and actual days; the other forms show admission,
    // discharge and the facility's own day counts. Fields of the other groups stay empty although
    // their columns are stored.
    if (f == 2) {
        s.KaisiDate = era(2024, 4, 3);
        s.TyusiDate = kBlanks16;
        s.TyusiRiyu = 3;
    } else if (shortStayForm) {
        s.NyusyoDate = era(2024, 4, 2);
        // The 10 planned and 9 actual days and the day map come from the totals row, not from the
        // usage row.
        s.TankiKeikakuNissu = 10;
        s.TankiJitNissu = 9;
        // The stored '1010' is filled up with 27 zeros to 31 places, one for each possible day of
        // a month.
        s.DayMap = QStringLiteral("1010") + QString(27, QLatin1Char('0'));
    } else {
        s.NyusyoDate = era(2024, 4, 2);
        s.TaisyoDate = kBlanks16;
        s.NyusyoJitNissu = QStringLiteral("20");
        s.GaihakuNissu = QStringLiteral("2");
        s.TaisyoGoJotai = 1;
        s.TyusiRiyu = 3;
        if (f == 9 || f == 10)
            s.Syusyobyo = QStringLiteral("肺炎");
    }
    s.DpcCode = QStringLiteral("D1");
    s.RiyosyaJotaiCode = QStringLiteral("S1");
    s.Jigyosya = {QStringLiteral("1370000007"), QStringLiteral("1370000007"), QStringLiteral("本店"),
                  QStringLiteral("100-0001"), QStringLiteral("東京都"), QStringLiteral("一丁目"),
                  QStringLiteral("03-1111")};
    // The commas join the assignments into one statement, so the condition covers all of them. The
    // address fields of the plan office stay empty.
    if (isOneOf(f, {2, 3, 4, 5}))
        s.KyotakuJigyosya.JigyosyoNo = s.KyotakuJigyosya.JigyosyoNoPrint = QStringLiteral("1370000008"),
        s.KyotakuJigyosya.Name = QStringLiteral("支援所");
    THknRepRiyosyaInfo& r = s.Riyosya;
    // The service month is shown as the era date of its first day.
    r.ServiceMonthText = era(c.serviceYM / 100, c.serviceYM % 100, 1);
    r.HokensyaNo = QStringLiteral("013101");  // the municipality master's, six digits
    r.HihokenNo = QStringLiteral("0000012345");
    r.Name = QStringLiteral("介護　太郎");
    r.Kana = QStringLiteral("ｶｲｺﾞﾀﾛｳ");
    r.BirthDateText = era(1940, 5, 6);
    r.BirthDate = rtl::encodeDate(1940, 5, 6);
    r.Sex = 2;
    r.YokaigoKbn = 3;
    r.NinteiStartText = era(2024, 1, 1);
    r.NinteiStart = rtl::encodeDate(2024, 1, 1);
    r.NinteiEndText = era(2025, 12, 31);
    r.NinteiEnd = rtl::encodeDate(2025, 12, 31);
    r.KyusotiCD = 1;
    r.KyotakuJigyosyoCD = 8;
    r.KeikakuSakuseiKbn = 1;
    r.SichosonCD = 131016;
    // The reduction rate is a column of the main recipient table only, so the flag and the 25 are
    // not expected from the short-stay system, even for form 3, whose reduction rows are loaded
    // either way.
    if (isOneOf(f, {2, 3, 8}) && !ss) {
        r.SyafukuKeigen = true;
        r.SyafukuKeigenRitu = 25;
    }
    if (ss && shortStayForm) {
        // The stored limit days are 0: the benefit slip's figures take their place.
        r.TankiGendoNissu = QStringLiteral("30");
        r.TankiZengetuNissu = QStringLiteral("4");
        r.TankiTogetuNissu = QStringLiteral("6");
        r.MiriyoTanisu = QStringLiteral("600");
    }
    if (f == 2 && ss)
        s.TankiFlag = 1;

    // The figures are the same for both service types; the name passed in decides only the type
    // code and type name. Fields not assigned here must load blank.
    auto typeTotals = [&](THknRepKohiBetuSyukei& t, const QString& name) {
        t.TensuGokei = QStringLiteral("1000");
        t.KohiTensuGokei = QStringLiteral("0");
        t.Tanka = QStringLiteral("1090");
        t.Seikyu = QStringLiteral("9810");
        t.RiyosyaFutan = QStringLiteral("1090");
        t.KohiSeikyu = QStringLiteral("0");
        t.KohiFutan = QStringLiteral("0");
        t.Iryohi[0] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                       QStringLiteral("5"), QStringLiteral("6")};
        // The excess share, the second and third medical-cost blocks and the deduction have no
        // columns in the short-stay table.
        if (!ss) {
            t.KohiFutanChoka = QStringLiteral("0");
            t.Iryohi[1] = {QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14"),
                           QStringLiteral("15"), QStringLiteral("16")};
            t.Iryohi[2] = {QStringLiteral("21"), QStringLiteral("22"), QStringLiteral("23"), QStringLiteral("24"),
                           QStringLiteral("25"), QStringLiteral("26")};
            t.IryohiKojo = 5;
        }
        // The limit figures are stored for every form but expected only for visits, group living
        // and short stays; the type code, name and day count below are narrower still and leave
        // out group living.
        if (f == 2 || f == 6 || shortStayForm) {
            t.KeikakuTensu = QStringLiteral("900");
            t.GendoTensu = QStringLiteral("800");
            t.GendogaiTensu = QStringLiteral("100");
        }
        if (f == 2 || shortStayForm) {
            t.ServiceSyurui = name == QStringLiteral("訪問介護") ? QStringLiteral("11") : QStringLiteral("13");
            t.JitNissuText = QStringLiteral("9");
            t.JitNissu = 9;
            t.ServiceSyuruiName = name;
        }
    };

    // Payer 1 carries lines, treatment, resident costs and meals; payer 2 has just its header and
    // totals, because the detail rows are stored with 適用順位 1. Both have the rate 90.
    for (int p = 1; p <= 2; ++p) {
        auto payer = std::make_unique<THknRepKohiBetu>();
        THknRepKohiBetu& k = *payer;
        k.HokenRituText = QStringLiteral("90");
        k.HokenRitu = 90;
        k.HokenSeikyu = QStringLiteral("9000");
        if (p == 1) {
            k.Order = 1;
            k.KohiName = QStringLiteral("(公費適用なし)");
            k.KohiRitu = QStringLiteral("0");
            k.HokenFutan = QStringLiteral("1000");
            k.KohiSeikyu = QStringLiteral("0");
            k.KohiFutan = QStringLiteral("0");
            // A visit statement must leave these amounts blank although the payer row holds them.
            if (f != 2) {
                k.ServiceTensu = QStringLiteral("1000");
                k.HokenKinkyuGokei = QStringLiteral("11");
                k.HokenTokuteiGokei = QStringLiteral("12");
                k.HokenSyokujiSeikyu = QStringLiteral("13");
                k.KohiServiceTensu = QStringLiteral("0");
                k.KohiKinkyuGokei = QStringLiteral("21");
                k.KohiTokuteiGokei = QStringLiteral("22");
                k.KohiSyokujiSeikyu = QStringLiteral("23");
            }
            // The line the master does not know comes as stored, marked, outside the limit;
            // it has print order 0. The item 8000 sorts after the other items of its print order.
            {
                auto line = std::make_unique<THknRepKohiBetuMeisai>();
                line->ServiceCode = QStringLiteral("999999");
                line->Tensu = line->Nissu = line->ServiceTensu = QStringLiteral("1");
                line->KohiNissu = line->KohiServiceTensu = QStringLiteral("0");
                line->ServiceName = QStringLiteral("不明");
                line->HokensyaNo = QStringLiteral("131016");
                line->SigenCD = 110;
                line->KyufuRitu = QStringLiteral("90");
                line->GendoFlag = 1;
                line->StoredOnly = true;
                k.Lines.push_back(std::move(line));
            }
            // Tuple order is code, points, count, service points, remark, name, limit flag. The
            // flag is not among the stored columns: the surcharge 118000 gets 1 and the basic
            // service 111111 gets 0 through the load itself.
            for (const auto& [code, tensu, nissu, tanisu, tekiyo, name, gendo] :
                 {std::tuple{"111111", "400", "4", "1600", "A", "身体介護", 0},
                  std::tuple{"118000", "15", "1", "240", "", "特別地域加算", 1}}) {
                auto line = std::make_unique<THknRepKohiBetuMeisai>();
                line->ServiceCode = QLatin1String(code);
                line->Tensu = QLatin1String(tensu);
                line->Nissu = QLatin1String(nissu);
                line->ServiceTensu = QLatin1String(tanisu);
                line->KohiNissu = line->KohiServiceTensu = QStringLiteral("0");
                line->Tekiyo = QLatin1String(tekiyo);
                line->ServiceName = QString::fromUtf8(name);
                line->PrintOrder = 1;
                line->HokensyaNo = QStringLiteral("131016");
                line->SigenCD = 110;
                line->KyufuRitu = QStringLiteral("90");
                line->GendoFlag = gendo;
                k.Lines.push_back(std::move(line));
            }
            if (f == 2) {
                for (const char* name : {"訪問介護", "訪問看護"}) {
                    auto t = std::make_unique<THknRepKohiBetuSyukei>();
                    typeTotals(*t, QString::fromUtf8(name));
                    k.SyuruiSyukei.push_back(std::move(t));
                }
            } else {
                typeTotals(k.Syukei, QStringLiteral("訪問介護"));
            }
            // Emergency care is stored for every form and belongs to the two health-facility forms
            // alone.
            if (isOneOf(f, {4, 9})) {
                auto care = std::make_unique<THknRepKinkyuRyoyo>();
                care->Syobyo[0] = QStringLiteral("肺炎");
                // This start date is expected as plain year/month/day, unlike the era texts
                // elsewhere in the statement.
                care->TiryoStart[0] = QStringLiteral("2024/04/05");
                care->TiryoStartDate[0] = rtl::encodeDate(2024, 4, 5);
                if (!ss)  // the short-stay system keeps no prescribed-illness columns
                    care->SyoteiTensu = QStringLiteral("100");
                care->RehabiriTensu = QStringLiteral("7");
                care->SyotiTensu = QStringLiteral("8");
                care->GoukeiTensu = QStringLiteral("500");
                care->Tekiyo.add(QStringLiteral("first"));
                care->Tekiyo.add(QStringLiteral("second"));
                k.KinkyuRyoyo.push_back(std::move(care));
            }
            // The detailed layout starts in 200805 for forms 4 and 9 and in 200304 for forms 5 and
            // 10. Before that the two pairs differ: form 10 in 200303 uses the older layout below,
            // while form 9 in 200804 has no treatment part at all.
            const bool detailed = (isOneOf(f, {4, 9}) && c.serviceYM >= 200805)
                                  || (isOneOf(f, {5, 10}) && c.serviceYM >= 200304);
            if (detailed) {
                auto t = std::make_unique<THknRepTokuteiSinryo>();
                t->Syobyo = QStringLiteral("肺炎");
                t->HokenGokei = QStringLiteral("60");
                t->KohiGokei = QStringLiteral("0");
                auto item = std::make_unique<TTokuteiMeisai>();
                item->SikibetuNo = QStringLiteral("0001");
                item->Name = QStringLiteral("指導管理");
                item->Tanisu = QStringLiteral("30");
                item->HokenKaisu = QStringLiteral("2");
                item->HokenTanisu = QStringLiteral("60");
                item->KubunCD = QStringLiteral("1");
                item->Tekiyo = QStringLiteral("x");
                t->Items.push_back(std::move(item));
                // The totals row '99' comes back once more as a last item that holds nothing but
                // the illness.
                auto last = std::make_unique<TTokuteiMeisai>();
                last->Syobyo = QStringLiteral("肺炎");
                t->Items.push_back(std::move(last));
                k.TokuteiSinryo.push_back(std::move(t));
            } else if (isOneOf(f, {5, 10})) {
                // The older layout has six fixed places for points. Only guidance, rehabilitation
                // and surgery are stored, landing in places 0, 1 and 5; the public payer's 10 goes
                // to place 5 as well.
                auto t = std::make_unique<THknRepTokuteiSinryo>();
                t->Syobyo = QStringLiteral("肺炎");
                t->Tensu[0] = QStringLiteral("30");
                t->Tensu[1] = QStringLiteral("20");
                t->Tensu[5] = QStringLiteral("10");
                t->HokenGokei = QStringLiteral("60");
                t->KohiTensu[5] = QStringLiteral("10");
                t->KohiGokei = QStringLiteral("10");
                if (!ss) {  // the short-stay system's remarks name no items
                    auto item = std::make_unique<TTokuteiMeisai>();
                    item->Kubun = QStringLiteral("3");
                    item->SikibetuNo = QStringLiteral("0001");
                    item->Name = QStringLiteral("指導");
                    item->Tanisu = QStringLiteral("30");
                    item->HokenKaisu = QStringLiteral("2");
                    t->Items.push_back(std::move(item));
                    t->Items.push_back(std::make_unique<TTokuteiMeisai>());
                }
                t->Tekiyo.add(QStringLiteral("first"));
                t->Tekiyo.add(QStringLiteral("second"));
                k.TokuteiSinryo.push_back(std::move(t));
            }
            // Resident costs begin with 200510, also for the short-stay system. Group living and
            // visits never show them, whatever is stored.
            if (isOneOf(f, {3, 4, 5, 8, 9, 10}) && c.serviceYM >= 200510) {
                THknRepTokuteiNyusyosya& n = k.TokuteiNyusyosya;
                n.HiyoGokei = QStringLiteral("43350");
                n.HokenSeikyuGokei = QStringLiteral("31650");
                n.RiyosyaFutanGokei = QStringLiteral("11700");
                n.KohiFutanGokei = QStringLiteral("0");
                auto line = std::make_unique<THknRepTokuteiNyusyosyaMeisai>();
                *line = {QStringLiteral("食費"), QStringLiteral("591111"), QStringLiteral("1445"),
                         QStringLiteral("390"), QStringLiteral("30"), QStringLiteral("0"), QStringLiteral("43350"),
                         QStringLiteral("31650"), QStringLiteral("0"), QStringLiteral("11700")};
                n.Lines.push_back(std::move(line));
                // The totals row 99 has no service or amounts of its own and is expected as an
                // empty line after the meal cost.
                n.Lines.push_back(std::make_unique<THknRepTokuteiNyusyosyaMeisai>());
            }
            if (isOneOf(f, {8, 9, 10}))
                k.Syokuji = {QStringLiteral("30"), QStringLiteral("2120"), QStringLiteral("63600"),
                             QStringLiteral("3"), QStringLiteral("350"), QStringLiteral("1050"),
                             QStringLiteral("90"), QStringLiteral("0"), QStringLiteral("64650"),
                             QStringLiteral("23400"), QStringLiteral("41250"), QStringLiteral("0"),
                             QStringLiteral("780")};
        } else {
            k.Order = 5;  // the priority of law number 12 in the service month
            k.KohiFutansyaNo = QStringLiteral("00012345");
            k.KohiJukyusyaNo = QStringLiteral("0000765");
            k.KohiName = QStringLiteral("12生保");
            k.KohiRitu = QStringLiteral("10");
            k.HokenFutan = QStringLiteral("0");
            k.KohiSeikyu = QStringLiteral("1000");
            k.KohiFutan = QStringLiteral("0");
            if (f != 2) {
                k.ServiceTensu = QStringLiteral("1000");
                k.KohiServiceTensu = QStringLiteral("1000");
            }
            // Just the points, the claimed amount and, where the form shows it, the type are
            // filled, matching the few columns stored for this payer.
            auto fill = [&](THknRepKohiBetuSyukei& t) {
                t.TensuGokei = QStringLiteral("1000");
                t.KohiSeikyu = QStringLiteral("1000");
                if (f == 2 || shortStayForm)
                    t.ServiceSyurui = QStringLiteral("11");
            };
            if (f == 2) {
                auto t = std::make_unique<THknRepKohiBetuSyukei>();
                fill(*t);
                k.SyuruiSyukei.push_back(std::move(t));
            } else {
                fill(k.Syukei);
            }
            if (ss && shortStayForm) {
                // The newest short-stay claim decides the last payer's rate and proxy receipt.
                k.DairiJuryo = 1;
            }
        }
        s.KohiBetu.push_back(std::move(payer));
    }
    // Reduction rows share the starting month of the resident costs but belong to forms 2, 3 and
    // 8. They are listed here by type, 11 before 21, the reverse of how they were stored.
    if (isOneOf(f, {2, 3, 8}) && c.serviceYM >= 200510) {
        for (const auto& [type, total, keigen, after, biko] :
             {std::tuple{"11", "4000", "1000", "3000", "a"}, std::tuple{"21", "5000", "1250", "3750", "b"}}) {
            auto row = std::make_unique<THknRepSyafukuKeigenMeisai>();
            row->ServiceSyurui = QLatin1String(type);
            // The service name is not stored with the row; it depends on the type and the service
            // month, so the type has to be set first.
            row->SetServiceNameFor(c.serviceYM);
            row->JuryoFutan = QLatin1String(total);
            row->Keigen = QLatin1String(keigen);
            row->KeigengoFutan = QLatin1String(after);
            row->Biko = QLatin1String(biko);
            s.SyafukuKeigen.push_back(std::move(row));
        }
    }
    return s;
}

// One table of forms run on each engine.
TEST_P(MeisaiLoad, EachFormLoadsWhatWasStored)
{
    // Where a layout changes, cases stand on both sides of the change: 200509 and 200510 for
    // resident costs, and 200804 or 200303 against 202404 for the treatment form. A new date rule
    // in a loader needs such a pair here.
    const FormCase cases[] = {
        {"visit", 2, 1, 202404, false},
        {"short stay", 3, 2, 202404, false},
        {"short stay from the short-stay system", 3, 2, 202404, true},
        {"short-stay health facility", 4, 3, 202404, false},
        {"short-stay clinic", 5, 4, 202404, false},
        {"short-stay clinic before the detailed treatment form", 5, 4, 200303, false},
        {"short-stay health facility from the short-stay system", 4, 3, 202404, true},
        {"short-stay clinic from the short-stay system before the detailed form", 5, 4, 200303, true},
        {"group living", 6, 5, 202404, false},
        {"welfare facility", 8, 7, 202404, false},
        {"welfare facility before special-resident costs", 8, 7, 200509, false},
        {"welfare facility with special-resident costs", 8, 7, 200510, false},
        {"health facility", 9, 8, 202404, false},
        {"health facility before the detailed treatment form", 9, 8, 200804, false},
        {"medical-care facility", 10, 9, 202404, false},
        {"medical-care facility before the detailed treatment form", 10, 9, 200303, false},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clear, set the master's month, store, load: the first step frees the keys for the new
        // rows, and the month must be in place before the loader looks anything up.
        clearStored();
        master.master.SetTaisyoMonth(rtl::encodeDate(c.serviceYM / 100, c.serviceYM % 100, 1));
        storeStatement(c.yosikiCD, c.serviceYM, c.shortStay);
        THknRepKyotaku loaded;
        EXPECT_TRUE(load(c, loaded));
        EXPECT_EQ(dumpText(loaded), dumpText(expectedStatement(c)));
        // A clean load must be silent, so a message fails the case even when the contents agree.
        EXPECT_TRUE(messages.messages().empty());
    }
}

TEST_P(MeisaiLoad, TheWelfareFacilityLoaderBindsItsOwnFormCode)
{
    // The rows are stored under code 7, but the key below asks with code 1. The statement must
    // still be found complete, because this loader searches with its own code and not with the one
    // in the key.
    storeStatement(7, 202404, false);
    THknRepKyotaku loaded;
    ASSERT_TRUE(load({"welfare facility asked as form 1", 8, 1, 202404, false}, loaded));
    EXPECT_EQ(dumpText(loaded), dumpText(expectedStatement({"", 8, 7, 202404, false})));
}

TEST_P(MeisaiLoad, TheStatementOfAnotherInsuranceIsNotLoaded)
{
    storeStatement(1, 202404, false);
    // The number is changed in the insurance record after storing, so no row matches any more.
    // Finding nothing is not a failure: the load answers true and leaves the statement empty.
    hoken.HiHokensyaNo = QStringLiteral("0000099999");
    THknRepKyotaku loaded;
    ASSERT_TRUE(load({"visit", 2, 1, 202404, false}, loaded));
    EXPECT_TRUE(loaded.KohiBetu.empty());
    EXPECT_TRUE(loaded.Riyosya.Name.isEmpty());
}

TEST_P(MeisaiLoad, AStatementWithoutPayersLoadsItsOtherParts)
{
    storeStatement(1, 202404, false);
    // Removes the payer rows while their lines and totals stay. Without a payer those have nowhere
    // to go, and recipient, office and usage must load regardless.
    exec(QStringLiteral("delete from RECEIPT.基本情報"));
    THknRepKyotaku loaded;
    ASSERT_TRUE(load({"visit", 2, 1, 202404, false}, loaded));
    EXPECT_TRUE(loaded.KohiBetu.empty());
    EXPECT_EQ(loaded.Riyosya.Name, QStringLiteral("介護　太郎"));
    EXPECT_EQ(loaded.Jigyosya.Name, QStringLiteral("本店"));
    EXPECT_EQ(loaded.KaisiDate, era(2024, 4, 3));
}

// Every statement the loading runs made to fail in turn: the loading answers false after one
// M3025 message naming a table, and keeps only the payers it finished.
TEST_P(MeisaiLoad, ADatabaseFailureStopsTheLoadingAndKeepsTheFinishedPayers)
{
    // The health facility in 202404 reads many kinds of parts, among them emergency care, detailed
    // treatment, resident costs and meals, so many different statements get their turn to fail.
    storeStatement(8, 202404, false);
    const FormCase c{"health facility", 9, 8, 202404, false};
    const QStringList complete = fullDump(expectedStatement(c));
    bool secondPayerTotals = false;
    int failures = 0;
    // Round n makes the nth database statement fail. Once n exceeds the number the load runs, the
    // fault no longer fires; that round must succeed in full and ends the loop. The 500 is only an
    // upper bound.
    for (qint64 n = 1; n < 500; ++n) {
        messages.clear();
        THknRepKyotaku loaded;
        bool result = false;
        bool fired = false;
        {
            // The inner block ends the injector before the checks, so it affects the load and
            // nothing after it; fired has to be read while it still exists.
            db::testing::FaultInjector fault(database(), n);
            result = load(c, loaded);
            fired = fault.fired();
        }
        if (!fired) {
            EXPECT_TRUE(result);
            EXPECT_EQ(dumpText(loaded), complete.join(u'\n').toStdString());
            break;
        }
        ++failures;
        ASSERT_EQ(messages.messages().size(), 1u) << "statement " << n;
        const QString text = messages.lastMessage().text;
        EXPECT_TRUE(text.contains(QStringLiteral("ORA-"))) << text.toStdString();
        // The special-resident costs, read on their own, fail the loading as every table does.
        EXPECT_FALSE(result) << text.toStdString();
        // Two payers are stored, so a failed load may keep none or the first, never both.
        EXPECT_LE(loaded.KohiBetu.size(), 1u);
        if (loaded.KohiBetu.size() == 1u) {
            // A payer that is kept is complete.
            const QStringList dump = fullDump(loaded);
            for (const QString& line : dump)
                if (line.startsWith(QStringLiteral("payer0."))) {
                    // Lines are compared one by one because the other parts may be unfinished.
                    // Totals, meals and resident costs are dumped even when blank, so a payer kept
                    // before they were read would produce a line that the complete dump does not
                    // contain.
                    EXPECT_TRUE(complete.contains(line)) << line.toStdString();
                }
            // A totals failure with one payer kept can only come from the second payer, since the
            // first is kept after its own totals are read.
            if (text.contains(QStringLiteral("集計情報")))
                secondPayerTotals = true;
        }
    }
    // Guards against a loop that ends early: without it, an injector that never fired would let
    // the test pass on the first round.
    EXPECT_GT(failures, 10);
    EXPECT_TRUE(secondPayerTotals) << "a failure in the second payer's totals keeps the first payer";
}

// The parts read by their own readers, the social-welfare reductions of a visit statement and
// the benefit-management slip of a short stay from the short-stay system, fail the loading as
// every other table does: a failed read is never taken for a statement without them.
TEST_P(MeisaiLoad, AFailedReadOfAnyPartFailsTheLoading)
{
    const FormCase cases[] = {{"visit", 2, 1, 202404, false}, {"short stay from the short-stay system", 3, 2, 202404, true}};
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        clearStored();
        master.master.SetTaisyoMonth(rtl::encodeDate(c.serviceYM / 100, c.serviceYM % 100, 1));
        storeStatement(c.yosikiCD, c.serviceYM, c.shortStay);
        // Collects the message of each failed round; the table names in them show afterwards which
        // reads were reached.
        QStringList tablesFailed;
        for (qint64 n = 1; n < 500; ++n) {
            messages.clear();
            THknRepKyotaku loaded;
            bool result = false;
            bool fired = false;
            {
                db::testing::FaultInjector fault(database(), n);
                result = load(c, loaded);
                fired = fault.fired();
            }
            if (!fired) {
                EXPECT_TRUE(result);
                break;
            }
            // Exactly one message per failure: neither a silent stop nor a second report from an
            // outer level is accepted.
            ASSERT_EQ(messages.messages().size(), 1u) << "statement " << n;
            const QString text = messages.lastMessage().text;
            EXPECT_FALSE(result) << text.toStdString();
            tablesFailed << text;
        }
        // Failing rounds alone do not prove that the separate reader was among them, so its table
        // must be named in at least one message: the slip for the short-stay system, the
        // reductions for the visit.
        const QString reader = c.shortStay ? QStringLiteral("給付管理票情報") : QStringLiteral("社福利用者負担軽減");
        EXPECT_TRUE(tablesFailed.join(u'\n').contains(reader)) << qPrintable(tablesFailed.join(u'\n'));
    }
}

// Runs each of the tests above once per engine, with the engine's name in the test name.
INSTANTIATE_TEST_SUITE_P(Engines, MeisaiLoad, db::testing::testEngines(), db::testing::engineTestName);

} // namespace
