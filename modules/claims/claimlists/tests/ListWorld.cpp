/*
 * Builds the claim month the list tests run on and reads back what the lists print. SetUp loads
 * the schema and the master rows. A test then takes a statement from make, changes the fields it
 * cares about and hands it to store, with storeSummary and storeLine adding further rows under the
 * same keys. request gives the matching print request. The free functions at the end read the
 * result, either from the words of a PDF or from the items of a laid-out page.
 */
#include "ListWorld.h"

#include "platform/report/tests/Poppler.h"

#include <QRegularExpression>

namespace claimliststest {

// The base class may skip the test, and then nothing here may touch the database. Derived fixtures
// repeat the IsSkipped check after calling this, because a return from here does not stop their
// own SetUp.
void ListWorld::SetUp()
{
    ClaimEngineTest::SetUp();
    if (IsSkipped())
        return;
    claimtest::loadSchema(database(), QStringLiteral("BASIC"));
    // lookup is a second query beside the fixture's own. The print entries and the menu take both,
    // so it needs its database before a test hands it on.
    lookup.setDatabase(&database());
    exec(QStringLiteral("insert into BASIC.事業者マスタ (事業者ＣＤ, 事業者名) values (3, ' ケア法人 ')"));
    exec(QStringLiteral("insert into BASIC.事業所マスタ (事業所ＣＤ, 事業所名, 事業所番号, 事業者ＣＤ)"
                        " values (7, 'ケア本店', '1370000007', 3)"));
    // Two service months of the claim month; the newest one's row gives the header.
    exec(QStringLiteral("insert into RECEIPT.事業所情報 (請求年月, サービス提供年月, 事業所ＣＤ, 事業所番号, 事業所名称, 点数単価)"
                        " values (202405, 202403, 7, '1370000007', '旧名称', 1000)"));
    exec(QStringLiteral("insert into RECEIPT.事業所情報 (請求年月, サービス提供年月, 事業所ＣＤ, 事業所番号, 事業所名称, 点数単価)"
                        " values (202405, 202404, 7, '1370000007', ' ケア本店 ', 1072)"));
    exec(QStringLiteral("insert into BASIC.市町村マスタ (市町村ＣＤ, 市町村名) values (131, ' 千代田区 ')"));
    exec(QStringLiteral("insert into BASIC.市町村マスタ (市町村ＣＤ, 市町村名) values (132, '中央区')"));
}

namespace {

// The seven key values shared by the statement's rows, in the order of the key columns named in
// each insert. Statement A with the defaults gives 202405, 202404, 7, 131, 'A', 2, 'HA': the
// insured number is the id with an H in front, as %5 is filled in both places. Insurer 131016 maps
// to municipality 131 and any other insurer to 132.
QString keysOf(const StoredStatement& s)
{
    const int sichoson = s.insurer == 131016 ? 131 : 132;
    return QStringLiteral("%1, %2, %3, %4, '%5', %6, 'H%5'")
        .arg(s.claimMonth)
        .arg(s.serviceYM)
        .arg(kOffice)
        .arg(sichoson)
        .arg(s.id)
        .arg(s.yosikiCD);
}

} // namespace

void ListWorld::storeLine(const StoredStatement& s, const StoredLine& l)
{
    // The first placeholder expands to all seven key values, so the numbers after it run behind
    // the column count. Each arg call fills the lowest numbers still open, so the calls must keep
    // the order of the columns. An empty remark is stored as null, which is why its quotes come
    // with the value and not from the statement text.
    exec(QStringLiteral("insert into RECEIPT.明細情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 様式ＣＤ, 被保険者番号,"
                        " 適用順位, サービス種類コード, サービス項目コード, サービス名称, 点数, 日数回数, サービス点数, 印刷順,"
                        " 公費対象日数回数, 公費対象サービス点数, 摘要) values (%1, %2, '%3', '%4', '%5', %6, %7, %8, %9, %10, %11, %12)")
             .arg(keysOf(s))
             .arg(l.rank)
             .arg(l.syurui, l.komoku, l.name)
             .arg(l.points)
             .arg(l.count)
             .arg(l.servicePoints)
             .arg(l.printOrder)
             .arg(l.kohiCount)
             .arg(l.kohiPoints)
             .arg(l.tekiyo.isEmpty() ? QStringLiteral("null") : u'\'' + l.tekiyo + u'\''));
}

// Writes one statement over several tables under the same keys. They all have to agree, so the
// keys are built once and reused in each insert.
void ListWorld::store(const StoredStatement& s)
{
    const QString keys = keysOf(s);
    const QString keyColumns = QStringLiteral("請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 様式ＣＤ, 被保険者番号");
    exec(QStringLiteral("insert into RECEIPT.利用者情報 (%1, 氏名, フリガナ, 保険者番号, 要介護状態区分コード)"
                        " values (%2, '氏名%3', '%4', %5, %6)")
             .arg(keyColumns, keys, s.id, s.kana)
             .arg(s.insurer)
             .arg(s.yokaigo));
    // An unconfirmed statement is one whose confirmation date is null; a confirmed one gets the
    // same fixed day whatever its claim month.
    exec(QStringLiteral("insert into RECEIPT.利用者請求情報 (%1, 請求区分, 請求状況, 確定日付, 取下有無)"
                        " values (%2, '%3', '%4', %5, '%6')")
             .arg(keyColumns, keys, s.kbn, s.jokyo,
                  s.confirmed ? QStringLiteral("to_date('2024/05/10', 'YYYY/MM/DD')") : QStringLiteral("null"),
                  s.torisage));
    exec(QStringLiteral("insert into RECEIPT.基本情報 (%1, 適用順位, 公費名称, 保険給付率, 公費給付率)"
                        " values (%2, 1, %3, %4, %5)")
             .arg(keyColumns, keys, s.kohiName.isEmpty() ? QStringLiteral("null") : u'\'' + s.kohiName + u'\'')
             .arg(s.rate)
             .arg(s.kohiRate));
    exec(QStringLiteral("insert into RECEIPT.集計情報 (%1, 適用順位, サービス種類コード, 点数合計, 点数単価, 請求額, 利用者負担額,"
                        " 公費請求額, 公費本人負担額, 計画点数, 限度額管理対象点数, 限度額管理対象外点数, 医療費点数合計, 医療費請求額,"
                        " 医療費利用者負担額, サービス実日数) values (%2, 1, '%3', %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14, %15, %16)")
             .arg(keyColumns, keys, s.syurui)
             .arg(s.units)
             .arg(s.price)
             .arg(s.claim)
             .arg(s.share)
             .arg(s.kohiClaim)
             .arg(s.kohiShare)
             .arg(s.keikaku)
             .arg(s.gendo)
             .arg(s.gendoGai)
             .arg(s.medicalUnits)
             .arg(s.medicalClaim)
             .arg(s.medicalShare)
             .arg(s.jituNissuu.isEmpty() ? QStringLiteral("null") : u'\'' + s.jituNissuu + u'\''));
    // The cost total alone decides whether this row exists: with specialCost at 0, the other
    // special amounts of the statement are not stored.
    if (s.specialCost != 0)
        exec(QStringLiteral("insert into RECEIPT.特定入所介護SVC費等 (%1, 適用順位, 順次番号, 費用額合計, 保険分請求額合計,"
                            " 利用者負担額合計, 公費請求額, 公費本人負担月額) values (%2, 1, 99, %3, %4, %5, %6, %7)")
                 .arg(keyColumns, keys)
                 .arg(s.specialCost)
                 .arg(s.specialClaim)
                 .arg(s.specialShare)
                 .arg(s.specialKohiClaim)
                 .arg(s.specialKohiShare));
}

// The units go into three columns, the total, the planned units and the units under the limit, so
// this service type stays exactly on its plan. The unit price is the statement's own. Public
// expense and medical columns are not named and keep the table's defaults.
void ListWorld::storeSummary(const StoredStatement& s, const QString& syurui, qint64 units, qint64 claim, qint64 share)
{
    exec(QStringLiteral("insert into RECEIPT.集計情報 (請求年月, サービス提供年月, 事業所ＣＤ, 市町村ＣＤ, ＩＤ番号, 様式ＣＤ, 被保険者番号,"
                        " 適用順位, サービス種類コード, 点数合計, 点数単価, 請求額, 利用者負担額, 計画点数, 限度額管理対象点数)"
                        " values (%1, 1, '%2', %3, %4, %5, %6, %3, %3)")
             .arg(keysOf(s), syurui)
             .arg(units)
             .arg(s.price)
             .arg(claim)
             .arg(share));
}

// Only fills the structure; nothing is stored until store is called, so a test can still change
// fields. The amounts are taken as given and not calculated, so the caller keeps them consistent:
// 1000 units at a price of 1072 cost 10720, of which 90 percent, 9648, is claimed and 1072 is the
// recipient's share. Planned units and units under the limit start equal to the units.
StoredStatement ListWorld::make(const QString& id, const QString& kana, qint64 insurer, qint64 units, qint64 claim,
                                qint64 share) const
{
    StoredStatement s;
    s.id = id;
    s.kana = kana;
    s.insurer = insurer;
    s.units = units;
    s.claim = claim;
    s.share = share;
    s.keikaku = units;
    s.gendo = units;
    return s;
}

// With every flag on, no statement is left out for its category or status; a test that checks the
// selection switches single flags off.
claimdocuments::TSeikyuJyoken ListWorld::allStates()
{
    claimdocuments::TSeikyuJyoken f;
    f.Sinki = f.Tukiokure = f.Saiseikyu = true;
    f.Mikakutei = f.Miokuri = f.Seijo = f.Nasi = f.Henrei = f.Satei = f.Horyu = f.HoryuFukkatu = f.HoryuHenrei =
        f.Torisage = true;
    return f;
}

// Form 2 is also the default form of a StoredStatement, so the two match without further setting.
// Tests of other forms must set yosikiCD in both.
claimdocuments::StatementListRequest ListWorld::request(int subtotalKey) const
{
    claimdocuments::StatementListRequest r;
    r.subtotalKey = subtotalKey;
    r.seikyuYM = kClaimMonth;
    r.jigyosyoCD = kOffice;
    r.yosikiCD = 2;
    r.jyoken = allStates();
    return r;
}

std::vector<PdfWord> pdfWordsMm(const QString& path, int page)
{
    // First and last page are the same, so only one page is read, and the final "-" sends the
    // result to standard output.
    const QString html = report::testing::runPoppler(
        QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                      QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-")});
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    // The boxes come in points, 72 to the inch, so a word starting at x 72 lies 25.4 mm from the
    // left edge.
    constexpr qreal mmPerPoint = 25.4 / 72;
    std::vector<PdfWord> words;
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const auto m = match.next();
        words.push_back({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) * mmPerPoint,
                                               QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()) * mmPerPoint)});
    }
    return words;
}

QString wordsOnLine(const std::vector<PdfWord>& words, qreal left, qreal right, qreal y, qreal height)
{
    std::vector<const PdfWord*> inside;
    for (const PdfWord& w : words) {
        const QPointF c = w.box.center();
        // Both ends of each range count as inside, and only the centre is tested: a word from 10
        // to 30 mm has its centre at 20 and is found from left 15, though it starts before it.
        if (c.x() >= left && c.x() <= right && c.y() >= y && c.y() <= y + height)
            inside.push_back(&w);
    }
    std::sort(inside.begin(), inside.end(), [](const PdfWord* a, const PdfWord* b) { return a->box.left() < b->box.left(); });
    QStringList texts;
    for (const PdfWord* w : inside)
        texts << w->text;
    return texts.join(u' ');
}

QStringList drawn(const report::Page& page, const QString& name)
{
    QStringList texts;
    for (const report::PageItem* item : page.itemsNamed(name))
        texts << item->lines.join(u'/');
    return texts;
}

QStringList drawnAll(const report::Document& document, const QString& name)
{
    QStringList texts;
    for (const report::Page& page : document.pages)
        texts << drawn(page, name);
    return texts;
}

} // namespace claimliststest
