/*
 * Fills a test database with one closing month of billing data by building insert statements as
 * text and running them through the host, and keeps the recipients, lines and charges in memory so
 * that a test can compute its own sums. The constructor loads the schemas and seeds the master
 * rows; callers then add recipients, lines and invoices, or take the standard month in one call.
 * Rows from separate calls meet through shared keys: the constants for month, group, office and
 * resource, the padded ID and the record number.
 */
#include "modules/billing/chargetotals/tests/ChargeWorld.h"

namespace chargetest {

namespace {

// Returns a complete SQL literal, so the marker it fills must stand without quotes of its own.
// Empty text becomes the bare word null; otherwise apostrophes are doubled and the whole is
// wrapped, O'Neil giving 'O''Neil'.
QString quoted(const QString& AText)
{
    if (AText.isEmpty())
        return QStringLiteral("null");
    QString text = AText;
    text.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// The flag lets an int field use 0 for "no value": care level 3 is written as 3, care level 0 as
// null. Without the flag 0 stays 0.
QString number(int AValue, bool ANullWhenZero = false)
{
    return ANullWhenZero && AValue == 0 ? QStringLiteral("null") : QString::number(AValue);
}

} // namespace

// The schemas come first because seedMasters() inserts into tables of both. The host is held by
// reference and must outlive this object.
ChargeWorld::ChargeWorld(testhost::TestHost& AHost) : m_host(AHost)
{
    m_host.loadSchema(QStringLiteral("BASIC"));
    m_host.loadSchema(QStringLiteral("RYOKIN"));
    seedMasters();
}

// Pads on the right to 15 characters: "12" gets thirteen asterisks. A longer ID comes back uncut.
// Statements that write or look up an ID must all use this form, or their rows would not match.
QString ChargeWorld::storedID(const QString& AId)
{
    return AId.leftJustified(15, QLatin1Char('*'));
}

void ChargeWorld::seedMasters()
{
    // Charge kinds: display kind "2" marks a public-expense line.
    const struct {
        const char* kind;
        const char* name;
        const char* display;
    } kinds[] = {{"0010", "介護保険負担分", "1"}, {"0020", "限度額超過分", "1"}, {"0101", "食費", "1"},
                 {"0201", "日用品費", "1"},      {"0301", "理美容代", "1"},    {"0120", "公費負担分", "2"}};
    // Codes are plain ASCII, but the names are UTF-8 literals and would be garbled if read as
    // Latin-1.
    for (const auto& k : kinds)
        m_host.run(QStringLiteral("insert into BASIC.M利用料金種別 (利用料金種別, 利用料金名, 表示区分) values ('%1', '%2', '%3')")
                       .arg(QLatin1String(k.kind), QString::fromUtf8(k.name), QLatin1String(k.display)));

    m_charges = {{1, QStringLiteral("介護保険分"), QStringLiteral("0010"), 1},
                 {2, QStringLiteral("超過分"), QStringLiteral("0020"), 2},
                 {3, QStringLiteral("朝食"), QStringLiteral("0101"), 3},
                 {4, QStringLiteral("夕食"), QStringLiteral("0101"), 4},
                 {5, QStringLiteral("おむつ代"), QStringLiteral("0201"), 5},
                 {6, QStringLiteral("理美容"), QStringLiteral("0301"), 6},
                 {7, QStringLiteral("公費分"), QStringLiteral("0120"), 7}};
    // addCharge() appends to m_charges, so the list is moved out before the loop. Looping over
    // m_charges itself would invalidate the iterators and enter each charge twice; this way it
    // ends with the seven charges once.
    std::vector<OfficeCharge> charges;
    charges.swap(m_charges);
    for (const OfficeCharge& c : charges)
        addCharge(c);

    // The basic classification: every kind in a group of its own.
    m_host.run(QStringLiteral("insert into BASIC.Mカテゴリ (カテゴリ種別, カテゴリＣＤ, カテゴリ名, データ識別, 管理区分, 順位, "
                              "カテゴリ区分) values ('0010', %1, '基本分類', '基本分類', '9', 1, '1')")
                   .arg(kBasicCategory));
    // The category of groups: insurance (0010, 0020, 0120), meals (zero omitted),
    // daily goods; haircuts belong to no group.
    m_host.run(QStringLiteral("insert into BASIC.Mカテゴリ (カテゴリ種別, カテゴリＣＤ, カテゴリ名, データ識別, 管理区分, 順位, "
                              "カテゴリ区分) values ('0010', %1, '請求区分', null, '9', 2, '2')")
                   .arg(kGroupCategory));
    // Both categories put 0010, 0020 and 0120 into one group. Kind 0301 has group 40 in the basic
    // classification and none in the category of groups.
    const struct {
        int category;
        int group;
        const char* name;
        bool omitZero;
        std::vector<const char*> kinds;
    } groups[] = {{kBasicCategory, 10, "介護", false, {"0010", "0020", "0120"}},
                  {kBasicCategory, 20, "食費", false, {"0101"}},
                  {kBasicCategory, 30, "日用品", false, {"0201"}},
                  {kBasicCategory, 40, "その他", false, {"0301"}},
                  {kGroupCategory, 1, "保険", false, {"0010", "0020", "0120"}},
                  {kGroupCategory, 2, "食事", true, {"0101"}},
                  {kGroupCategory, 3, "日用品", false, {"0201"}}};
    for (const auto& g : groups) {
        // Marker %2 occurs twice and one arg() fills both places, so the group code is also its
        // sort position.
        m_host.run(QStringLiteral("insert into BASIC.Mカテゴリグループ (カテゴリ種別, カテゴリＣＤ, グループＣＤ, グループ名, ゼロ除外, 順位) "
                                  "values ('0010', %1, %2, '%3', '%4', %2)")
                       .arg(g.category)
                       .arg(g.group)
                       .arg(QString::fromUtf8(g.name))
                       .arg(g.omitZero ? QStringLiteral("2") : QStringLiteral("1")));
        // Restarts at 1 for each group and serves as both SEQNO and sort position of the kind.
        int seq = 0;
        for (const char* kind : g.kinds) {
            ++seq;
            m_host.run(QStringLiteral("insert into BASIC.Mカテゴリ料金種別 (カテゴリ種別, カテゴリＣＤ, グループＣＤ, SEQNO, "
                                      "利用料金種別, 符号区分, 順位) values ('0010', %1, %2, %3, '%4', '1', %3)")
                           .arg(g.category)
                           .arg(g.group)
                           .arg(seq)
                           .arg(QLatin1String(kind)));
            // Only the category of groups is remembered. If the basic classification were recorded
            // too, 0301 would keep its group 40 and groupOfKind() could no longer report it as
            // belonging to no group.
            if (g.category == kGroupCategory) {
                m_kindGroups[QLatin1String(kind)] = QString::number(g.group);
                m_groupNames[QString::number(g.group)] = QString::fromUtf8(g.name);
            }
        }
    }

    // Code 1 is the municipality that addRecipient() writes into each billing record.
    m_host.run(QStringLiteral("insert into BASIC.市町村マスタ (市町村ＣＤ, 保険者番号, 市町村名) values (1, 12345, '川崎市')"));
    m_host.run(QStringLiteral("insert into BASIC.公費負担医療等マスタ (公費負担医療等ＣＤ, 適用開始日, 公費負担医療等名称, 法別番号, "
                              "公費給付率, 公費略称) values (12, to_date('2000/04/01', 'yyyy/mm/dd'), '生活保護', '12', 100, '生保')"));
    m_host.run(QStringLiteral("insert into RYOKIN.G請求管理グループ (請求管理グループＮＯ, 請求管理グループ名, 請求開始対象年月, 表示順) "
                              "values (%1, '本館', 201904, 1)")
                   .arg(kGroupNO));
}

void ChargeWorld::addCharge(const OfficeCharge& ACharge)
{
    m_charges.push_back(ACharge);
    m_host.run(QStringLiteral("insert into BASIC.M事業所利用料金 (事業所ＣＤ, 社会資源ＣＤ, 利用料金ＣＤ, 適用開始年月日, "
                              "利用料金名, 利用料金種別, 順位) values (%1, %2, %3, to_date('2019/04/01', 'yyyy/mm/dd'), "
                              "'%4', '%5', %6)")
                   .arg(kOffice)
                   .arg(kResource)
                   .arg(ACharge.chargeCD)
                   .arg(ACharge.name, ACharge.kind)
                   .arg(ACharge.order));
}

// Adds one billing record per call and no lines. To give a person a second record, call again with
// the same ID and another recordNo.
void ChargeWorld::addRecipient(const SeededRecipient& ARecipient)
{
    m_recipients.push_back(ARecipient);
    const QString id = storedID(ARecipient.id);
    // The person's master row is inserted on the first call for an ID only; names passed with a
    // later record reach the in-memory list but not the database.
    const QString exists = m_host.scalar(
        QStringLiteral("select count(*) from BASIC.要介護者マスタ where ＩＤ番号 = %1").arg(quoted(id)));
    if (exists == QLatin1String("0"))
        m_host.run(QStringLiteral("insert into BASIC.要介護者マスタ (ＩＤ番号, 氏名姓, 氏名名, 氏名姓カナ, 氏名名カナ) "
                                  "values (%1, %2, %3, %4, %5)")
                       .arg(quoted(id), quoted(ARecipient.sei), quoted(ARecipient.mei), quoted(ARecipient.seiKana),
                            quoted(ARecipient.meiKana)));
    m_host.run(QStringLiteral("insert into RYOKIN.S種類別請求管理 (請求処理対象年月, 請求管理グループＮＯ, 事業所ＣＤ, 社会資源ＣＤ, "
                              "ＩＤ番号, 種類別請求ＮＯ, 提供年月, 市町村ＣＤ, 被保険者番号, 要介護度ＣＤ, 介護給付率, "
                              "サービス提供日, 保険種類１) values (%1, %2, %3, %4, %5, %6, %7, 1, '123', %8, 90, %9, '1')")
                   .arg(kClosingMonth)
                   .arg(kGroupNO)
                   .arg(kOffice)
                   .arg(kResource)
                   .arg(quoted(id))
                   .arg(ARecipient.recordNo)
                   .arg(ARecipient.serviceMonth)
                   .arg(number(ARecipient.careLevel, true))
                   .arg(quoted(ARecipient.serviceDays)));
}

// The line is kept as passed, so a kind left empty stays empty in lines() although the database
// row gets the office charge's kind. A test that needs the kind must look it up through charge().
void ChargeWorld::addLine(const SeededLine& ALine)
{
    m_lines.push_back(ALine);
    const OfficeCharge* office = charge(ALine.chargeCD);
    // Taken after the push, so numbering starts at 1 and runs on across all recipients and
    // records.
    const int seq = static_cast<int>(m_lines.size());
    // Each arg() fills the lowest marker left, so the values must follow the marker order. An
    // empty kind falls back to the office charge's, or to null if the charge code is unknown. The
    // unit price is an integer division, 9000 / 30 = 300, and 0 for a count of 0. The amount is
    // within plus outside; extra goes into its own column and is not added.
    m_host.run(QStringLiteral("insert into RYOKIN.S種類別請求明細 (請求処理対象年月, 請求管理グループＮＯ, 事業所ＣＤ, 社会資源ＣＤ, "
                              "ＩＤ番号, 種類別請求ＮＯ, SEQNO, 利用料金ＣＤ, 利用料金名, 利用料金種別, サービス種類ＣＤ, "
                              "サービス項目ＣＤ, 公費負担ＣＤ, 単価, 単価表示桁区分, 回数, 保険内利用額, 保険外利用額, 付帯金額, "
                              "金額, 消費税区分, 順位) values (%1, %2, %3, %4, %5, %6, %7, %8, %9, %10, '51', %11, %12, %13, '0', "
                              "%14, %15, %16, %17, %18, '1', %19)")
                   .arg(kClosingMonth)
                   .arg(kGroupNO)
                   .arg(kOffice)
                   .arg(kResource)
                   .arg(quoted(storedID(ALine.id)))
                   .arg(ALine.recordNo)
                   .arg(seq)
                   .arg(ALine.chargeCD)
                   .arg(quoted(ALine.name))
                   .arg(quoted(ALine.kind.isEmpty() && office ? office->kind : ALine.kind))
                   .arg(quoted(ALine.serviceItem))
                   .arg(number(ALine.kohi, true))
                   .arg(ALine.count == 0 ? 0 : (ALine.within + ALine.outside) / ALine.count)
                   .arg(ALine.count)
                   .arg(ALine.within)
                   .arg(ALine.outside)
                   .arg(ALine.extra)
                   .arg(ALine.within + ALine.outside)
                   .arg(seq));
}

void ChargeWorld::addInvoice(const QString& AId, int ARecordNo, const QString& AHakkoKbn, const QString& AKofuri,
                             const QString& ASiharai)
{
    // Raised before use, so the first invoice is number 1; both inserts below carry the same
    // number, which ties the detail row to its invoice.
    ++m_invoiceNo;
    m_host.run(QStringLiteral("insert into RYOKIN.K請求管理 (請求処理対象年月, 請求管理グループＮＯ, ＩＤ番号, 請求ＮＯ, 請求書発行区分, "
                              "口振処理状態, 支払方法) values (%1, %2, %3, %4, %5, %6, %7)")
                   .arg(kClosingMonth)
                   .arg(kGroupNO)
                   .arg(quoted(storedID(AId)))
                   .arg(m_invoiceNo)
                   .arg(quoted(AHakkoKbn), quoted(AKofuri), quoted(ASiharai)));
    m_host.run(QStringLiteral("insert into RYOKIN.K請求管理対象明細 (請求処理対象年月, 請求管理グループＮＯ, ＩＤ番号, 請求ＮＯ, 事業所ＣＤ, "
                              "社会資源ＣＤ, 種類別請求ＮＯ) values (%1, %2, %3, %4, %5, %6, %7)")
                   .arg(kClosingMonth)
                   .arg(kGroupNO)
                   .arg(quoted(storedID(AId)))
                   .arg(m_invoiceNo)
                   .arg(kOffice)
                   .arg(kResource)
                   .arg(ARecordNo));
}

// The totals are 27500 for 山田, 8000 for 佐藤 and 6700 for 鈴木, 42200 together. By group that is 28000
// insurance, 10200 meals and 2000 daily goods; the remaining 2000 for haircuts is in no group.
// Changing a line shifts these sums.
void ChargeWorld::seedStandardMonth()
{
    // Equal kana for the first two: the padded ID orders them ("1" before "12").
    addRecipient({QStringLiteral("1"), QStringLiteral("山田"), QStringLiteral("太郎"), QStringLiteral("ヤマダ"),
                  QStringLiteral("タロウ"), 1, 202004, QStringLiteral("1230"), 3});
    addRecipient({QStringLiteral("12"), QStringLiteral("佐藤"), QStringLiteral("花子"), QStringLiteral("サトウ"),
                  QStringLiteral("ハナコ"), 1, 202004, QStringLiteral("111"), 2});
    addRecipient({QStringLiteral("100"), QStringLiteral("鈴木"), QStringLiteral("一郎"), QStringLiteral("スズキ"),
                  QStringLiteral("イチロウ"), 1, 202003, QString(), 1});
    // 山田: the charge over the limit has both halves.
    addLine({QStringLiteral("1"), 1, 1, QStringLiteral("介護保険分"), {}, QStringLiteral("1111"), 0, 10000, 0, 1});
    addLine({QStringLiteral("1"), 1, 2, QStringLiteral("超過分"), {}, QStringLiteral("2222"), 0, 3000, 2000, 1});
    addLine({QStringLiteral("1"), 1, 3, QStringLiteral("朝食"), {}, {}, 0, 0, 9000, 30});
    addLine({QStringLiteral("1"), 1, 5, QStringLiteral("おむつ代"), {}, {}, 0, 0, 2000, 4});
    // The billed name differs from the office charge's name 理美容, so the two can be told apart in
    // output.
    addLine({QStringLiteral("1"), 1, 6, QStringLiteral("理美容（カット）"), {}, {}, 0, 0, 1500, 1});
    // 佐藤: the meals cancel out.
    addLine({QStringLiteral("12"), 1, 1, QStringLiteral("介護保険分"), {}, QStringLiteral("1111"), 0, 8000, 0, 1});
    addLine({QStringLiteral("12"), 1, 3, QStringLiteral("朝食"), {}, {}, 0, 0, 600, 2});
    // The amounts sum to 0, but two lines with a count of 2 each remain, so the count does not
    // cancel. Meals are the group seeded with zero omitted.
    addLine({QStringLiteral("12"), 1, 3, QStringLiteral("朝食"), {}, {}, 0, 0, -600, 2});
    // 鈴木: a service month of its own.
    addLine({QStringLiteral("100"), 1, 1, QStringLiteral("介護保険分"), {}, QStringLiteral("1111"), 0, 5000, 0, 1});
    // Charge 4 shares kind 0101 with charge 3: separate by charge, together by category.
    addLine({QStringLiteral("100"), 1, 4, QStringLiteral("夕食"), {}, {}, 0, 0, 1200, 2});
    addLine({QStringLiteral("100"), 1, 6, QStringLiteral("理美容（カット）"), {}, {}, 0, 0, 500, 1});
    // The two invoices differ in issue kind and transfer state but share the payment method; 鈴木
    // gets none.
    addInvoice(QStringLiteral("1"), 1, QStringLiteral("2"), QStringLiteral("0"), QStringLiteral("2"));
    addInvoice(QStringLiteral("12"), 1, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2"));
}

// Yields "2" for 0101 and an empty string for 0301 or an unknown kind.
QString ChargeWorld::groupOfKind(const QString& AKind) const
{
    const auto found = m_kindGroups.find(AKind);
    return found == m_kindGroups.end() ? QString() : found->second;
}

// The first charge with the code wins, and nullptr means none. The pointer leads into m_charges,
// so a later addCharge() may invalidate it.
const OfficeCharge* ChargeWorld::charge(int AChargeCD) const
{
    for (const OfficeCharge& c : m_charges) {
        if (c.chargeCD == AChargeCD)
            return &c;
    }
    return nullptr;
}

} // namespace chargetest
