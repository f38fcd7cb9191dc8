/*
 * Rebuilds from the stored claim tables what a list of insured persons is expected to show,
 * joining the rows in memory rather than in one SQL statement. storedLines yields the joined lines
 * in no promised order, and sortLines then puts them in list order. That has to happen before
 * planBands, which finds groups by comparing neighbouring lines and lays the bands out on pages.
 * The remaining functions turn a line or a number into the text expected on paper. No state is
 * kept between calls.
 */
#include "ExpectedLines.h"

#include <algorithm>

namespace insuredliststest {

namespace {

// Joins the claim tables on six columns. The first four are read as numbers, so their stored
// formatting does not matter, and the bar keeps 1 and 23 apart from 12 and 3.
QString keyOf(const Record& row)
{
    QStringList parts;
    for (const char* column : {"サービス提供年月", "事業所ＣＤ", "市町村ＣＤ", "様式ＣＤ"})
        parts << QString::number(row.at(QString::fromUtf8(column)).asInteger());
    for (const char* column : {"ＩＤ番号", "被保険者番号"})
        parts << row.at(QString::fromUtf8(column)).asText();
    return parts.join(u'|');
}

// When two rows share a key the first one read stays, as emplace does not overwrite.
std::map<QString, Record> byKey(const std::vector<Record>& rows)
{
    std::map<QString, Record> keyed;
    for (const Record& row : rows)
        keyed.emplace(keyOf(row), row);
    return keyed;
}

// Returns a copy of the row, or nullopt, which callers treat as the missing side of an outer join.
template <class Map> std::optional<Record> found(const Map& map, const typename Map::key_type& key)
{
    const auto at = map.find(key);
    return at == map.end() ? std::nullopt : std::optional<Record>(at->second);
}

QString field(const Record& row, const char* column)
{
    return row.at(QString::fromUtf8(column)).asText();
}
qint64 number(const Record& row, const char* column)
{
    return row.at(QString::fromUtf8(column)).asInteger();
}

}  // namespace

// A recipient needs a claim header and a municipality to give a line; usage, summary and planning
// office may be missing. An empty filter text, or -1 for the planning office, switches that filter
// off.
std::vector<StoredLine> storedLines(db::Database& database, int claimYM, int jigyosyoCD, const LineFilter& filter)
{
    const QString of = QStringLiteral(" where 請求年月 = %1 and 事業所ＣＤ = %2 and 様式ＣＤ = %3")
                           .arg(claimYM)
                           .arg(jigyosyoCD)
                           .arg(filter.yosikiCD);
    const auto recipients = records(database, QStringLiteral("select * from RECEIPT.利用者情報") + of);
    const auto headers = byKey(records(database, QStringLiteral("select * from RECEIPT.利用者請求情報") + of));
    const auto usages = byKey(records(database, QStringLiteral("select * from RECEIPT.利用状況") + of));
    // Without the rank condition byKey could keep a summary of another rank for the recipient.
    const auto summaries = byKey(
        records(database, QStringLiteral("select * from RECEIPT.集計情報") + of + QStringLiteral(" and 適用順位 = 1")));
    std::map<qint64, Record> municipalities;
    for (const Record& row : records(database, QStringLiteral("select * from BASIC.市町村マスタ")))
        municipalities.emplace(number(row, "市町村ＣＤ"), row);
    // Keyed by service month and office, for example "202406|1", because one claim month can hold
    // several service months.
    std::map<QString, Record> offices;
    for (const Record& row :
         records(database, QStringLiteral("select * from RECEIPT.事業所情報 where 請求年月 = %1").arg(claimYM)))
        offices.emplace(QStringLiteral("%1|%2").arg(number(row, "サービス提供年月")).arg(number(row, "事業所ＣＤ")),
                        row);
    // A multimap, since one recipient can have reductions for several service types.
    std::multimap<QString, Record> reductions;
    for (const Record& row : records(database, QStringLiteral("select * from RECEIPT.社福利用者負担軽減") + of))
        reductions.emplace(keyOf(row), row);

    std::vector<StoredLine> lines;
    for (const Record& r : recipients) {
        const QString key = keyOf(r);
        const auto s = found(headers, key);
        const auto h = found(municipalities, number(r, "市町村ＣＤ"));
        if (!s || !h)
            continue;
        StoredLine line{r, *s, *h, found(usages, key), std::nullopt, std::nullopt, std::nullopt};
        const auto summary = found(summaries, key);
        // This filter drops the recipient, also when there is no summary; the short-stay type
        // below merely decides whether the summary is attached.
        if (!filter.serviceType.isEmpty() && (!summary || field(*summary, "サービス種類コード") != filter.serviceType))
            continue;
        if (!filter.shortStayType.isEmpty() && summary && field(*summary, "サービス種類コード") == filter.shortStayType)
            line.c = summary;
        const auto& planner = r.at(QStringLiteral("居宅介護支援事業所CD"));
        if (!planner.isNull())
            line.g =
                found(offices, QStringLiteral("%1|%2").arg(number(r, "サービス提供年月")).arg(planner.asInteger()));
        // A recipient without a planning office never matches a chosen one.
        if (filter.planningOffice != -1 && (planner.isNull() || planner.asInteger() != filter.planningOffice))
            continue;
        // Here a line stands for a reduction, not a recipient: two matching rows give two lines,
        // none gives no line. The line is copied for each match, and the continue after the loop
        // keeps the plain line out.
        if (!filter.reductionType.isEmpty()) {
            if (r.at(QStringLiteral("社福軽減率")).isNull())
                continue;
            const auto [first, last] = reductions.equal_range(key);
            for (auto at = first; at != last; ++at) {
                if (field(at->second, "サービス種類コード") != filter.reductionType)
                    continue;
                StoredLine reduced = line;
                reduced.k = at->second;
                lines.push_back(std::move(reduced));
            }
            continue;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// Orders by subtotal key, then by the chosen sort key, then by fixed tie-breakers. Any other
// subtotalKey leaves the lines ungrouped.
void sortLines(std::vector<StoredLine>& lines, int subtotalKey, int sortKey, int direction)
{
    const auto compareText = [](const QString& a, const QString& b) { return a < b ? -1 : a == b ? 0 : 1; };
    const auto compareNumber = [](qint64 a, qint64 b) { return a < b ? -1 : a == b ? 0 : 1; };
    std::stable_sort(lines.begin(), lines.end(), [&](const StoredLine& a, const StoredLine& b) {
        int order = 0;
        if (subtotalKey == 1)
            order = compareNumber(number(a.r, "保険者番号"), number(b.r, "保険者番号"));
        else if (subtotalKey == 2)
            order = compareNumber(number(a.r, "サービス提供年月"), number(b.r, "サービス提供年月"));
        else if (subtotalKey == 3)
            order = compareNumber(number(a.r, "要介護状態区分コード"), number(b.r, "要介護状態区分コード"));
        if (order != 0)
            return order < 0;
        std::vector<int> keys;
        const int id = compareText(field(a.r, "ＩＤ番号"), field(b.r, "ＩＤ番号"));
        const int month = compareNumber(number(a.r, "サービス提供年月"), number(b.r, "サービス提供年月"));
        const int insured = compareText(field(a.r, "被保険者番号"), field(b.r, "被保険者番号"));
        if (sortKey == 1)
            keys = {id, month, insured};
        else if (sortKey == 2)
            keys = {insured, id, month};
        else
            keys = {compareText(field(a.r, "フリガナ"), field(b.r, "フリガナ")), id, month, insured};
        // Descending order turns the leading key alone. With sortKey 1, ID 0000002 comes before
        // 0000001, yet the months within one ID still run 202405, 202406. Subtotal groups stay
        // ascending too.
        if (direction == 1)
            keys.front() = -keys.front();
        for (int k : keys)
            if (k != 0)
                return k < 0;
        // Equal lines must compare as not less; the stable sort then keeps the order they came in.
        return false;
    });
}

std::map<qint64, QString> careLevelNames(db::Database& database)
{
    std::map<qint64, QString> names;
    for (const Record& row :
         records(database, QStringLiteral("select ＣＤ, 内容略称１ from BASIC.介護保険名称マスタ where 項番 = 14")))
        names[number(row, "ＣＤ")] = field(row, "内容略称１");
    return names;
}

// The order of the texts matters to a comparison: the short form gives 9, the full form 13, with
// the care level between birth date and certification period.
QStringList recipientTexts(const StoredLine& line, const std::map<qint64, QString>& careNames, bool full)
{
    static const std::map<QString, QString> categories = {{QStringLiteral("2"), QStringLiteral("月遅れ")},
                                                          {QStringLiteral("3"), QStringLiteral("再請求")}};
    // Indexed by the result code, so the order is fixed: 3 gives 返戻, while 0, a non-numeric code
    // or one above 8 gives an empty text.
    static const QStringList results = {QString(),
                                        QStringLiteral("正常"),
                                        QStringLiteral("見送り"),
                                        QStringLiteral("返戻"),
                                        QStringLiteral("査定"),
                                        QStringLiteral("保留"),
                                        QStringLiteral("保→復"),
                                        QStringLiteral("保→返"),
                                        QStringLiteral("修正")};
    const Record& source = line.k ? *line.k : line.r;  // the reduction list takes its keys from the reduction
    QStringList texts;
    const auto category = categories.find(field(line.s, "請求区分"));
    texts << (category == categories.end() ? QString() : category->second);
    const db::Field& kakutei = line.s.at(QStringLiteral("確定日付"));
    // A missing or zero confirmation date outranks the rest, so an unconfirmed claim shows 未確定
    // even if marked withdrawn.
    if (kakutei.isNull() || kakutei.asDateTime() <= 0) {
        texts << QStringLiteral("未確定");
    } else if (field(line.s, "取下有無") == u'2') {
        texts << QStringLiteral("取下");
    } else {
        const int result = field(line.s, "請求状況").toInt();
        texts << (result >= 0 && result < results.size() ? results[result] : QString());
    }
    texts << eraMonth(number(source, "サービス提供年月"));
    texts << QStringLiteral("%1").arg(number(line.r, "保険者番号"), 6, 10, QLatin1Char('0'));
    texts << field(source, "被保険者番号");
    texts << u'[' + field(source, "ＩＤ番号").remove(u'*') + u']';
    texts << field(line.r, "氏名").trimmed() << QStringLiteral("様");
    const auto care = careNames.find(number(line.r, "要介護状態区分コード"));
    const QString careName = care == careNames.end() ? QString() : care->second;
    if (!full)
        return texts << careName;
    // 男・女 is a constant text and does not depend on the recipient.
    texts << QStringLiteral("男・女") << eraDay(line.r.at(QStringLiteral("生年月日"))) << careName
          << eraDay(line.r.at(QStringLiteral("認定有効期間開始")))
          << eraDay(line.r.at(QStringLiteral("認定有効期間終了")));
    return texts;
}

// Takes the number from the same row as recipientTexts, the reduction if there is one.
QString insuredNumber(const StoredLine& line)
{
    return field(line.k ? *line.k : line.r, "被保険者番号");
}

// Commas go in from the right, so 1234567 becomes 1234,567 and then 1,234,567. Stopping above 0
// avoids a leading comma in 123,456, and the sign is added last so that it is not counted as a
// digit.
QString separated(qint64 number, bool zeroShown)
{
    if (number == 0)
        return zeroShown ? QStringLiteral("0") : QString();
    QString digits = QString::number(number < 0 ? -number : number);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, u',');
    return number < 0 ? u'-' + digits : digits;
}

// An empty groupOf means no subtotals. Lines A, A, B give a subtotal of 2 starting at index 0, one
// of 1 starting at index 2, and a total of 3.
std::vector<PlannedBand> planBands(const std::vector<StoredLine>& lines,
                                   const std::function<QString(const StoredLine&)>& groupOf, const PageRule& rule)
{
    std::vector<PlannedBand> bands;
    int page = 1;
    int counter = 1;
    qreal y = 0;
    const auto place = [&](PlannedBand band) {
        const qreal height = band.kind == PlannedBand::Line ? rule.lineHeight : rule.otherHeight;
        // Breaks before the band that would not fit. With linesPerPage 3 the counter stands at 4
        // after three bands, so the next one, even the total, opens a new page. The 0.001 absorbs
        // rounding in the summed heights.
        if (counter > rule.linesPerPage || y + height > rule.bodyHeight + 0.001) {
            ++page;
            counter = 1;
            y = 0;
        }
        band.page = page;
        y += height;
        // Subtotals use up a place on the page just as lines do.
        if (band.kind != PlannedBand::Total)
            ++counter;
        bands.push_back(band);
    };
    const bool grouped = static_cast<bool>(groupOf);
    qint64 inGroup = 0;
    int groupStart = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (grouped && i > 0 && groupOf(lines[i]) != groupOf(lines[i - 1])) {
            place({PlannedBand::Subtotal, 0, -1, inGroup, groupStart});
            inGroup = 0;
            groupStart = static_cast<int>(i);
        }
        place({PlannedBand::Line, 0, static_cast<int>(i), 0, -1});
        ++inGroup;
    }
    // Closes the last group, which no change of key ends. An empty grouped list still gets a
    // subtotal of 0, whose start index then points at no line.
    if (grouped)
        place({PlannedBand::Subtotal, 0, -1, inGroup, groupStart});
    place({PlannedBand::Total, 0, -1, static_cast<qint64>(lines.size()), -1});
    return bands;
}

// Insurer 12345 gives [012345] followed directly by the trimmed municipality name.
QString insurerCaption(const StoredLine& line)
{
    return QStringLiteral("[%1]").arg(number(line.r, "保険者番号"), 6, 10, QLatin1Char('0'))
           + field(line.h, "市町村名").trimmed();
}

}  // namespace insuredliststest
