// 様式第四 (short stay in a health facility) and 様式第五 (short stay in a hospital or clinic), in
// their three revisions before October 2005: the short-stay header, the service lines, the
// emergency facility care (form 4: one record a page, its remarks seven to a page) or the
// special medical treatment (form 5: by categories, one record a page with its remarks ten to
// a page; itemised from April 2003, eight items to a page), and the claim totals with their
// special-treatment columns; and 様式第九 (health-care facility) and 様式第十 (medical
// long-term-care facility) of their first revisions, with the emergency care or the special
// medical treatment, the special-treatment totals and the meal part.

#include "calc/FeeRevisionDates.h"
#include "modules/claims/statementforms/FormText.h"
#include "modules/claims/statementforms/Forms.h"
#include "modules/claims/statementforms/StatementBlocks.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/JapaneseEra.h"

#include <array>

namespace statementforms {

namespace {

using C = const FieldContext&;

enum class Revision { First, January2002, April2003 };
enum class Facility { HealthFacility, Hospital };

// Era year, month and day ("eemmdd") of a treatment start date; empty when the date is unset.
QString treatmentDate(const THknRepKinkyuRyoyo& record, int i)
{
    if (record.TiryoStart[static_cast<std::size_t>(i)].isEmpty())
        return {};
    const auto era = rtl::toEraDate(rtl::toQDate(record.TiryoStartDate[static_cast<std::size_t>(i)]));
    if (!era)
        return {};
    return QStringLiteral("%1%2%3").arg(era->year, 2, 10, QLatin1Char('0')).arg(era->month, 2, 10, QLatin1Char('0'))
        .arg(era->day, 2, 10, QLatin1Char('0'));
}

QString treatmentEra(const THknRepKinkyuRyoyo& record, int i)
{
    if (record.TiryoStart[static_cast<std::size_t>(i)].isEmpty())
        return {};
    const auto era = rtl::toEraDate(rtl::toQDate(record.TiryoStartDate[static_cast<std::size_t>(i)]));
    return era ? era->era->name : QString();
}

// Where the emergency facility care block stands: the three disease rows from nameY,
// nameStep apart; the amounts' rows (緊急時治療管理 to 合計); the visits' row with its
// two-line places; the institution names' byte rules; the remark rows.
struct EmergencyPlaces {
    qreal top = 0;
    qreal height = 0;
    qreal nameY = 0;
    qreal nameStep = 14;
    std::array<qreal, 7> amountYs{};
    qreal daysY = 0;  // "日" of 緊急時治療管理
    qreal visitY = 0;
    qreal visitY1 = 0;
    qreal visitY2 = 0;
    qreal ousinX = 281;
    int ousinLimit = 31;  // one line below this many bytes
    int ousinSplit = 30;  // two lines cut after this many
    int tuinLimit = 31;
    int tuinSplit = 30;
    qreal remarkY = 0;
    qreal remarkStep = 16;
    int remarkRows = 7;
    bool verticalTitle = false;  // the block's name down its left edge (the denser forms)
};

// The block of the first revisions of forms 4 and 9: dy moves its rows, visitDy its visits.
EmergencyPlaces emergencyPlaces(qreal dy, qreal visitDy)
{
    EmergencyPlaces p;
    p.top = 730 + dy;
    p.height = 206;
    p.nameY = 741 + dy;
    p.amountYs = {786 + dy, 805 + dy, 823 + dy, 842 + dy, 861 + dy, 880 + dy, 898 + dy};
    p.daysY = 786 + dy;
    p.visitY = 920 + visitDy;
    p.visitY1 = 914 + visitDy;
    p.visitY2 = 923 + visitDy;
    p.remarkY = 803 + dy;
    return p;
}

void addEmergencyCare(FormBuilder& b, const EmergencyPlaces& p)
{
    const auto record = [](QString THknRepKinkyuRyoyo::*member) {
        return [member](C c) { return c.emergency ? c.emergency->*member : QString(); };
    };
    b.frame(44, p.top, 708, p.height, 1);
    if (p.verticalTitle)
        b.verticalCaption(46, p.top + 4, p.height - 8, QStringLiteral("緊急時施設療養費"), 7);
    else
        b.caption(48, p.top + 3, 90, 14, QStringLiteral("緊急時施設療養費"), 7);
    static const char* const numbers[] = {"①", "②", "③"};
    for (int i = 0; i < 3; ++i) {
        const qreal y = p.nameY + p.nameStep * i;
        b.caption(150, y - 2, 20, 14, QString::fromUtf8(numbers[i]), 6);
        b.fit(QStringLiteral("kinkyuSyobyo%1").arg(i + 1), 174, y, 1, [i](C c) {
            return c.emergency ? c.emergency->Syobyo[static_cast<std::size_t>(i)] : QString();
        });
        b.layout().frames.pop_back();
        // "①" with the treatment's era before the dates: on the statement's first page only.
        b.fit(QStringLiteral("kinkyuEra%1").arg(i + 1), 480, y, 0, [i](C c) {
            return c.emergency && c.firstEmergencyPage ? treatmentEra(*c.emergency, i) : QString();
        });
        b.layout().frames.pop_back();
        b.caption(462, y - 2, 16, 14, QString::fromUtf8(numbers[i]), 6);
        const struct {
            const char* suffix;
            qreal x;
            int from;
        } parts[] = {{"Year", 556, 0}, {"Month", 631, 2}, {"Day", 706, 4}};
        for (const auto& part : parts) {
            const int from = part.from;
            b.digits(QStringLiteral("kinkyuStart%1").arg(i + 1) + QLatin1String(part.suffix), part.x, y, 25, 2,
                     [i, from](C c) { return c.emergency ? treatmentDate(*c.emergency, i).mid(from, 2) : QString(); },
                     {}, LabelAt::None);
            // The three date rows stand a row apart: boxes as high as a row.
            b.layout().digitRuns.back().boxTop = -0.5;
            b.layout().digitRuns.back().boxHeight = p.nameStep;
        }
    }
    b.caption(p.verticalTitle ? 64 : 48, p.nameY, 100, 14, QStringLiteral("緊急時傷病名"), 7);
    b.caption(380, p.nameY, 80, 14, QStringLiteral("緊急時治療開始年月日"), 6);
    const struct {
        const char* name;
        const char* label;
        qreal x;
        qreal y;
        qreal pitch;
        int boxes;
        QString THknRepKinkyuRyoyo::*member;
    } amounts[] = {{"kinkyuSyokei", "緊急時治療管理（再掲）", 235, p.amountYs[0], 10, 5, &THknRepKinkyuRyoyo::KinkyuSyokei},
                   {"kinkyuTensu", "単位×", 336, p.amountYs[0], 10, 4, &THknRepKinkyuRyoyo::KinkyuTensu},
                   {"kinkyuNissu", "日", 416, p.daysY, 22, 2, &THknRepKinkyuRyoyo::KinkyuNissu},
                   {"rehabiriTensu", "リハビリテーション", 235, p.amountYs[1], 10, 5, &THknRepKinkyuRyoyo::RehabiriTensu},
                   {"syotiTensu", "処置", 235, p.amountYs[2], 10, 5, &THknRepKinkyuRyoyo::SyotiTensu},
                   {"syujutuTensu", "手術", 235, p.amountYs[3], 10, 5, &THknRepKinkyuRyoyo::SyujutuTensu},
                   {"masuiTensu", "麻酔", 235, p.amountYs[4], 10, 5, &THknRepKinkyuRyoyo::MasuiTensu},
                   {"hosyasenTensu", "放射線治療", 235, p.amountYs[5], 10, 5, &THknRepKinkyuRyoyo::HosyasenTensu},
                   {"goukeiTensu", "合計", 235, p.amountYs[6], 10, 6, &THknRepKinkyuRyoyo::GoukeiTensu},
                   {"ousinNissu", "往診日数", 186, p.visitY, 25, 2, &THknRepKinkyuRyoyo::OusinNissu},
                   {"tuinNissu", "通院日数", 520, p.visitY, 25, 2, &THknRepKinkyuRyoyo::TuinNissu}};
    for (const auto& amount : amounts) {
        const QRectF area = DigitRun{{}, amount.x, amount.y, amount.pitch, amount.boxes}.box(amount.boxes - 1);
        b.caption(area.left() - 104, amount.y - 2, 92, 16, QString::fromUtf8(amount.label), 6,
                  Qt::AlignRight | Qt::AlignVCenter);
        b.digits(QString::fromLatin1(amount.name), amount.x, amount.y, amount.pitch, amount.boxes,
                 record(amount.member), {}, LabelAt::None);
    }
    b.longText(QStringLiteral("ousinKikan"), p.ousinX, p.visitY, 117, p.ousinLimit, p.visitY1, p.visitY2,
               record(&THknRepKinkyuRyoyo::OusinKikan), QStringLiteral("医療機関名"))
        .splitBytes = p.ousinSplit;
    b.longText(QStringLiteral("tuinKikan"), 619, p.visitY, 123, p.tuinLimit, p.visitY1, p.visitY2,
               record(&THknRepKinkyuRyoyo::TuinKikan), QStringLiteral("医療機関名"))
        .splitBytes = p.tuinSplit;
    b.verticalCaption(282, p.remarkY, 40, QStringLiteral("摘要"), 7);
    RowBlock& remarks = b.rows(RowItems::Remarks, p.remarkRows, 0, p.remarkStep);
    b.rowFit(remarks, QStringLiteral("kinkyuTekiyo"), 302, p.remarkY, 500, [](C c) { return c.remark; });
}

// Where the special medical treatment by categories stands: the category rows from rowTop,
// 25 apart; the disease; the remark lines from remarkY, 16 apart; and which of the record's
// six values each row shows.
struct CategoryPlaces {
    qreal rowTop = 769;
    qreal diseaseX = 464;
    qreal diseaseY = 745;
    qreal diseaseWidth = 278;
    qreal remarkX = 445;
    qreal remarkY = 775;
    std::array<int, 6> values{0, 1, 2, 3, 4, 5};
};

// Special medical treatment by categories: six category rows and their sum, insurance and
// public expense, the disease and the remark lines.
void addSpecialCategories(FormBuilder& b, const CategoryPlaces& p)
{
    const qreal dy = p.rowTop - 769;
    b.frame(44, 735 + dy, 708, 200, 1);
    b.caption(48, 738 + dy, 80, 14, QStringLiteral("特定診療費"), 7);
    b.caption(230, 752 + dy, 70, 12, QStringLiteral("保険分（単位）"), 6);
    b.caption(340, 752 + dy, 70, 12, QStringLiteral("公費分（単位）"), 6);
    b.caption(p.diseaseX - 44, p.diseaseY, 40, 12, QStringLiteral("傷病名"), 6);
    static const char* const rows[] = {"１．指導管理等", "２．単純エックス線", "３．リハビリテーション",
                                       "４．精神科専門療法", "５．", "６．", "合計"};
    for (int i = 0; i < 7; ++i) {
        const qreal y = p.rowTop + 25 * i;
        b.caption(60, y - 2, 110, 16, QString::fromUtf8(rows[i]), 6);
        const std::size_t value = i < 6 ? static_cast<std::size_t>(p.values[static_cast<std::size_t>(i)]) : 0;
        const Source insurance =
            i < 6 ? Source([value](C c) { return c.special ? c.special->Tensu[value] : QString(); })
                  : Source([](C c) { return c.special ? c.special->HokenGokei : QString(); });
        const Source kohi =
            i < 6 ? Source([value](C c) { return c.special ? c.special->KohiTensu[value] : QString(); })
                  : Source([](C c) { return c.special ? c.special->KohiGokei : QString(); });
        b.digits(QStringLiteral("specialTensu%1").arg(i + 1), 278, y, 10, 6, insurance, {}, LabelAt::None);
        b.digits(QStringLiteral("specialKohiTensu%1").arg(i + 1), 390, y, 10, 6, kohi, {}, LabelAt::None, true);
    }
    b.shade(330, 763 + dy, 72, 172);
    b.fit(QStringLiteral("specialSyobyo"), p.diseaseX, p.diseaseY, p.diseaseWidth,
          [](C c) { return c.special ? c.special->Syobyo : QString(); });
    b.verticalCaption(p.remarkX - 15, p.remarkY, 40, QStringLiteral("摘要"), 7);
    RowBlock& remarks = b.rows(RowItems::Remarks, 10, 0, 16);
    // Remarks print at 7 points as they stand, not fitted.
    b.rowFit(remarks, QStringLiteral("specialTekiyo"), p.remarkX, p.remarkY, 500, [](C c) { return c.remark; }).kind =
        FieldKind::Plain7;
}

// Where the itemised special medical treatment stands: its frame, the disease, the column
// heads, the item rows (each column's x and pitch) and the total row.
struct SpecialItemPlaces {
    qreal top = 670;
    qreal height = 210;
    qreal diseaseY = 683;
    qreal headsY = 702;
    qreal itemY = 717;
    qreal itemStep = 18;
    int rows = 8;
    std::array<QPointF, 7> columns{QPointF(88, 8), QPointF(288, 8), QPointF(314, 8), QPointF(373, 8),
                                   QPointF(415, 8), QPointF(478, 8), QPointF(478, 8)};  // x, pitch
    qreal nameX = 111;
    qreal tekiyoX = 493;
    qreal totalY = 862;
    qreal totalPitch = 8;
    QRectF shaded{400, 712, 90, 168};
    bool verticalTitle = false;  // the block's name down its left edge (the denser forms)
};

// Special medical treatment itemised: the disease, the items of a page and their sum.
void addSpecialItems(FormBuilder& b, const SpecialItemPlaces& p)
{
    b.frame(44, p.top, 708, p.height, 1);
    if (p.verticalTitle)
        b.verticalCaption(46, p.top + 4, p.height - 8, QStringLiteral("特定診療費"), 7);
    else
        b.caption(48, p.top + 3, 60, 14, QStringLiteral("特定診療費"), 7);
    b.fit(QStringLiteral("specialSyobyo"), 114, p.diseaseY, 278, [](C c) { return c.special ? c.special->Syobyo : QString(); });
    b.caption(70, p.diseaseY - 2, 40, 16, QStringLiteral("傷病名"), 6);
    const struct {
        qreal x;
        const char* text;
    } heads[] = {{60, "識別番号"}, {p.nameX, "内容"}, {260, "単位数"}, {300, "回数"}, {330, "保険分単位数"},
                 {395, "公費回数"}, {430, "公費分単位数"}, {p.tekiyoX, "摘要"}};
    for (const auto& head : heads)
        b.caption(head.x, p.headsY, 60, 12, QString::fromUtf8(head.text), 6);
    RowBlock& items = b.rows(RowItems::SpecialItems, p.rows, 0, p.itemStep);
    const auto item = [](QString TTokuteiMeisai::*member) { return [member](C c) { return c.specialItem->*member; }; };
    const auto& k = p.columns;
    b.rowDigits(items, QStringLiteral("itemNumber"), k[0].x(), p.itemY, k[0].y(), 2, item(&TTokuteiMeisai::SikibetuNo));
    b.rowFit(items, QStringLiteral("itemName"), p.nameX, p.itemY, 140, item(&TTokuteiMeisai::Name));
    b.rowDigits(items, QStringLiteral("itemTanisu"), k[1].x(), p.itemY, k[1].y(), 4, item(&TTokuteiMeisai::Tanisu));
    b.rowDigits(items, QStringLiteral("itemKaisu"), k[2].x(), p.itemY, k[2].y(), 2, item(&TTokuteiMeisai::HokenKaisu));
    b.rowDigits(items, QStringLiteral("itemHokenTanisu"), k[3].x(), p.itemY, k[3].y(), 5, item(&TTokuteiMeisai::HokenTanisu));
    b.rowDigits(items, QStringLiteral("itemKohiKaisu"), k[4].x(), p.itemY, k[4].y(), 2, item(&TTokuteiMeisai::KohiKaisu),
                true);
    b.rowDigits(items, QStringLiteral("itemKohiTanisu"), k[5].x(), p.itemY, k[5].y(), 5, item(&TTokuteiMeisai::KohiTanisu),
                true);
    b.rowFit(items, QStringLiteral("itemTekiyo"), p.tekiyoX, p.itemY, 140, item(&TTokuteiMeisai::Tekiyo));
    b.caption(111, p.totalY - 2, 60, 16, QStringLiteral("合計"), 7);
    b.digits(QStringLiteral("specialHokenTotal"), k[3].x(), p.totalY, p.totalPitch, 6, [](C c) {
        return c.special && !c.pageSpecialItems.empty() ? c.special->HokenGokei : QString();
    }, {}, LabelAt::None);
    b.digits(QStringLiteral("specialKohiTotal"), k[6].x(), p.totalY, p.totalPitch, 6, [](C c) {
        return c.special && !c.pageSpecialItems.empty() ? c.special->KohiGokei : QString();
    }, {}, LabelAt::None, true);
    b.shade(p.shaded.left(), p.shaded.top(), p.shaded.width(), p.shaded.height());
}

// 請求額集計欄 with the special-treatment columns: four columns, pitch 23, rows at `rows` under
// the block's top; the special medical costs of form 10 (特定診療費) or the special treatment
// of the other forms.
enum class SpecialColumns { Treatment, MedicalCosts };
void addMedicalTotals(FormBuilder& b, int firstNumber, const qreal (&rows)[5], qreal top,
                      SpecialColumns special = SpecialColumns::Treatment)
{
    const bool costs = special == SpecialColumns::MedicalCosts;
    b.frame(44, top, 708, rows[4] + 16 - top, 1);
    b.caption(230, top + 2, 80, 12, QStringLiteral("保険分"), 7);
    b.caption(360, top + 2, 80, 12, QStringLiteral("公費分"), 7);
    b.caption(500, top + 2, 90, 12, costs ? QStringLiteral("保険分特定診療費") : QStringLiteral("保険分特定治療"), 7);
    b.caption(630, top + 2, 90, 12, costs ? QStringLiteral("公費分特定診療費") : QStringLiteral("公費分特定治療"), 7);
    static const char* const circled[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧"};
    static const char* const treatmentLabels[] = {"点数・単位数合計", "点数・単位数単価", "給付率（／１００）",
                                                  "請求額（円）", "利用者負担額（円）"};
    static const char* const costLabels[] = {"単位数合計", "単位数単価", "給付率（／１００）", "請求額（円）",
                                             "利用者負担額（円）"};
    const char* const* labels = costs ? costLabels : treatmentLabels;
    for (int i = 0; i < 5; ++i) {
        b.caption(48, rows[i] - 2, 110, 16, QString::fromUtf8(circled[firstNumber - 1 + i]) + QString::fromUtf8(labels[i]), 6);
        b.rule(48, rows[i] + 17, 752, rows[i] + 17, 0.4);
    }
    const auto totals = [](QString THknRepKohiBetuSyukei::*member) { return [member](C c) { return c.payer->Syukei.*member; }; };
    const auto medical = [](QString THknRepIryohiBlock::*member) {
        return [member](C c) { return c.payer->Syukei.Iryohi[0].*member; };
    };
    const auto payer = [](QString THknRepKohiBetu::*member) { return [member](C c) { return c.payer->*member; }; };
    const struct {
        const char* name;
        qreal x;
        int row;
        int boxes;
        Source source;
        bool claimOnly;
    } cells[] = {
        {"unitsTotal", 327, 0, 6, totals(&THknRepKohiBetuSyukei::TensuGokei), false},
        {"kohiUnitsTotal", 462, 0, 6, totals(&THknRepKohiBetuSyukei::KohiTensuGokei), true},
        {"iryoTensu", 597, 0, 6, medical(&THknRepIryohiBlock::Tensu), false},
        {"kohiIryoTensu", 731, 0, 6, medical(&THknRepIryohiBlock::KohiTensu), true},
        {"unitPrice", 282, 1, 4, [](C c) { return padZero4(c.payer->Syukei.Tanka); }, false},
        {"hokenRitu", 260, 2, 3, payer(&THknRepKohiBetu::HokenRituText), true},
        {"kohiRitu", 395, 2, 3, payer(&THknRepKohiBetu::KohiRitu), true},
        {"iryoRitu", 529, 2, 3, payer(&THknRepKohiBetu::HokenRituText), true},
        {"kohiIryoRitu", 664, 2, 3, payer(&THknRepKohiBetu::KohiRitu), true},
        {"hokenSeikyu", 327, 3, 6, payer(&THknRepKohiBetu::HokenSeikyu), true},
        {"kohiSeikyu", 462, 3, 6, payer(&THknRepKohiBetu::KohiSeikyu), true},
        {"iryoSeikyu", 597, 3, 6, medical(&THknRepIryohiBlock::Seikyu), true},
        {"kohiIryoSeikyu", 731, 3, 6, medical(&THknRepIryohiBlock::KohiSeikyu), true},
        {"hokenFutan", 327, 4, 6,
         [](C c) { return c.certificate ? src::cost(c.payer->Syukei.TensuGokei, c.payer->Syukei.Tanka) : c.payer->HokenFutan; },
         false},
        {"kohiFutan", 462, 4, 6, payer(&THknRepKohiBetu::KohiFutan), true},
        // A certificate's special-treatment charge: ten yen a point.
        {"iryoFutan", 597, 4, 6,
         [](C c) {
             return c.certificate ? QString::number(numberOf(c.payer->Syukei.Iryohi[0].Tensu) * 10)
                                  : c.payer->Syukei.Iryohi[0].Futan;
         },
         false},
        {"kohiIryoFutan", 731, 4, 6, medical(&THknRepIryohiBlock::KohiFutan), true}};
    for (const auto& cell : cells)
        b.digits(QString::fromLatin1(cell.name), cell.x, rows[cell.row], 23, cell.boxes, cell.source, {}, LabelAt::None,
                 cell.claimOnly);
    b.strike(340, rows[1] - 3, 120, 19);
    const QString tenYen = costs ? QStringLiteral("１０円／単位") : QStringLiteral("１０円／点");
    b.caption(500, rows[1] - 2, 100, 16, tenYen, 7);
    b.caption(630, rows[1] - 2, 100, 16, tenYen, 7);
    b.shade(340, rows[0] - 3, 130, rows[4] - rows[0] + 19);
    b.shade(620, rows[0] - 3, 132, rows[4] - rows[0] + 19);
    b.shade(170, rows[2] - 3, 170, rows[3] - rows[2] + 19);
    b.shade(480, rows[2] - 3, 140, rows[3] - rows[2] + 19);
}

FormDefinition makeShortStay(Facility facility, Revision revision)
{
    const bool first = revision == Revision::First;
    const bool hospital = facility == Facility::Hospital;
    const int index = static_cast<int>(revision);
    FormDefinition d;
    static const char* const units[2][3] = {{"RKR00312", "RKR00412", "RKR00512"}, {"RKR00313", "RKR00413", "RKR00513"}};
    d.unit = QString::fromLatin1(units[hospital][index]);
    d.reportTitle = hospital ? QStringLiteral("居宅　様式５") : QStringLiteral("居宅　様式４");
    d.yosikiCD = hospital ? 4 : 3;
    d.usesTanTables = true;
    d.limits = {8, 0, hospital ? (revision == Revision::April2003 ? 8 : 10) : 7};
    d.emergencyCare = !hospital;
    d.specialTreatment = !hospital ? FormDefinition::SpecialTreatment::None
                         : revision == Revision::April2003 ? FormDefinition::SpecialTreatment::Items
                                                           : FormDefinition::SpecialTreatment::Categories;
    if (hospital)
        d.load = [](const TMeisaiLoadContext& context, db::Query& q1, db::Query& q2, db::Query& q3,
                    const TMeisaiLoadKey& key, THknRepKyotaku& statement) {
            return fLoadMeisaiYosiki5(context, q1, q2, q3, key, statement);
        };
    else
        d.load = [](const TMeisaiLoadContext& context, db::Query& q1, db::Query& q2, db::Query& q3,
                    const TMeisaiLoadKey& key, THknRepKyotaku& statement) {
            return fLoadMeisaiYosiki4(context, q1, q2, q3, key, statement);
        };
    FormBuilder b(d);
    static const char* const ids[2][3] = {{"7151", "7152", "7152"}, {"7161", "7162", "7163"}};
    b.headings(hospital ? QStringLiteral("五") : QStringLiteral("四"), hospital ? QStringLiteral("5") : QStringLiteral("4"),
               QString::fromLatin1(ids[hospital][index]));
    // The certificate titles of these forms: form 4 three ideographic blanks before the words
    // (no half-width one), form 5 none.
    b.title(QStringLiteral("居宅サービス介護給付費明細書"),
            hospital ? QStringLiteral("（病院又は診療所における短期入所療養介護）")
                     : QStringLiteral("（介護老人保健施設における短期入所療養介護）"),
            52)
        .certificateText = hospital ? QStringLiteral("サービス提供証明書") : QStringLiteral("　　　サービス提供証明書");

    HeaderPlaces p;
    p.kohiFutansya = {331, 111};
    p.kohiJukyusya = {306, 137};
    p.monthYearX = 580;
    p.monthMonthX = 681;
    p.monthY = 106;
    p.insurer = {729, 135};
    p.insured = {383, 176};
    p.nameX = 128;
    p.kanaY = 203;
    p.nameY = 228;
    p.nameWidth = 267;
    p.birthX[0] = 143;
    p.birthX[1] = 200;
    p.birthX[2] = 257;
    p.birthY = 280;
    p.birthPitch[0] = p.birthPitch[1] = p.birthPitch[2] = 18;
    p.certX[0] = 185;
    p.certX[1] = 258;
    p.certX[2] = 330;
    p.certFromY = 337;
    p.certToY = 358;
    p.certPitch = 26;
    p.office = {729, 177};
    p.officeNameX = 470;
    p.officeNameY[0] = 214;
    p.officeNameY[1] = 206;
    p.officeNameY[2] = 221;
    p.officeTextWidth = 271;
    p.postal = {631, 244};
    p.address1Y[0] = 272;
    p.address1Y[1] = 265;
    p.address1Y[2] = 280;
    p.address2Y[0] = 297;
    p.address2Y[1] = 297;
    p.address2Y[2] = 312;
    p.phoneX = 530;
    p.phoneY = 352;
    p.phoneWidth = hospital ? 211 : 212;
    p.pageCountX = hospital ? 617 : 619;
    p.pageNumberX = 697;
    p.pagesY = 1063;
    addStatementHeader(b, p);

    const qreal dy = first ? 0 : -58;
    if (first) {
        addCarePlan(b, {393, hospital ? 403.0 : 402.0, 407, 470, 407, 399, 414, 271, 67, 1});
        b.digits(QStringLiteral("tankiKeikakuNissu"), 187, 456, 28, 2,
                 [](C c) { return QString::number(c.statement->TankiKeikakuNissu); }, QStringLiteral("短期入所計画日数"),
                 LabelAt::Left, true);
        b.shade(150, 453, 56, 19);
        b.digits(QStringLiteral("tankiJitNissu"), 187, 508, 28, 2,
                 [](C c) { return QString::number(c.statement->TankiJitNissu); }, QStringLiteral("短期入所実日数"));
        addServiceDays(b, 240, 470, 18);
    } else {
        if (hospital)
            addCarePlan(b, {399, 371, 413, 162, 453, 445, 460, 230, 43, 230});
        else
            addCarePlan(b, {400, 372, 414, 162, 455, 447, 462, 230, 43, 230});
        const qreal base = revision == Revision::January2002 ? (hospital ? 467 : 468) : (hospital ? 554 : 564);
        const qreal dateY = hospital ? 390 : 393;
        b.eraDate(QStringLiteral("nyusyo"), base, base + 60, base + 120, dateY, 20,
                  [](C c) { return c.statement->NyusyoDate; }, QStringLiteral("入所年月日"));
        b.eraDate(QStringLiteral("taisyo"), base, base + 60, base + 120, dateY + 30, 20,
                  [](C c) { return c.statement->TaisyoDate; }, QStringLiteral("退所年月日"));
        const qreal daysX = revision == Revision::January2002 ? 607 : (hospital ? 694 : 703);
        b.digits(QStringLiteral("jitNissu"), daysX, hospital ? 453 : 455, 20, 2,
                 [](C c) { return src::nonZero(static_cast<int>(numberOf(c.payer->Syukei.JitNissuText))); },
                 QStringLiteral("短期入所実日数"));
        if (revision == Revision::January2002)
            addServiceDays(b, 240, 478, 14);
    }

    LinePlaces lines;
    lines.top = first ? 568 : (hospital ? 507 : 510);
    lines.step = 19;
    lines.rows = 8;
    lines.serviceTensuX = 484;
    lines.tekiyoWidth = 128;
    addServiceLines(b, lines);
    if (first)
        addLineTotalRow(b, lines, 720, [](C c) { return c.payer->Syukei.TensuGokei; },
                        [](C c) { return c.payer->Syukei.KohiTensuGokei; });
    else
        addLineTotalRow(b, lines, hospital ? 659 : 662, [](C c) { return src::lineSum(c, &THknRepKohiBetuMeisai::ServiceTensu); },
                        [](C c) { return src::lineSum(c, &THknRepKohiBetuMeisai::KohiServiceTensu); });
    if (!hospital)
        addEmergencyCare(b, emergencyPlaces(dy, dy));
    else if (revision == Revision::April2003)
        addSpecialItems(b, {});
    else
    {
        CategoryPlaces categories;
        if (!first) {
            categories.rowTop = 708;
            categories.diseaseY = 684;
            categories.remarkY = 714;
        }
        addSpecialCategories(b, categories);
    }
    if (!first) {
        const struct {
            const char* name;
            const char* label;
            qreal y;
            QString THknRepKohiBetuSyukei::*member;
            bool claimOnly;
        } planRows[] = {{"keikakuTensu", "①計画単位数", 910, &THknRepKohiBetuSyukei::KeikakuTensu, true},
                        {"gendoTensu", "②限度額管理対象単位数", 929, &THknRepKohiBetuSyukei::GendoTensu, false},
                        {"gendogaiTensu", "③限度額管理対象外単位数", 948, &THknRepKohiBetuSyukei::GendogaiTensu, false}};
        for (const auto& row : planRows) {
            const auto member = row.member;
            b.caption(48, row.y - 2, 110, 16, QString::fromUtf8(row.label), 6);
            b.digits(QString::fromLatin1(row.name), 327, row.y, 23, 6, [member](C c) { return c.payer->Syukei.*member; },
                     {}, LabelAt::None, row.claimOnly);
        }
        b.shade(200, 907, 140, 19);
    }
    // The later revisions put three plan rows above the five.
    addMedicalTotals(b, first ? 1 : 4, {966, 984, 1003, 1022, 1040}, first ? 950 : 892);
    return d;
}

// 様式第九 (health-care facility) and 様式第十 (medical long-term-care facility) in their three
// revisions before 2008 and 2009: one design, the emergency care of form 9 or the special
// medical treatment of form 10; the meal part (first revision), the meal lines (April 2003)
// or the specified-resident costs (October 2005), whose form switches its subtitle, care
// levels and discharge states in April 2006.
enum class FacilityRevision { First, April2003, October2005 };

// The discharge states: the five of the first forms (codes 1 to 5), or from April 2006 the
// seven of 2006 (codes 1 and 3 to 8; code 2, the former "介護保険施設", marks nothing).
void addDischargeStates(FormBuilder& b, qreal y, bool from2006)
{
    if (!from2006) {
        b.caption(400, y - 18, 80, 14, QStringLiteral("退所後の状況"), 7);
        addChoiceRow(b, QStringLiteral("jokyo"), 400, y, 10,
                     {QStringLiteral("１．居宅"), QStringLiteral("２．介護保険施設"), QStringLiteral("３．医療機関入院"),
                      QStringLiteral("４．死亡"), QStringLiteral("５．その他")},
                     [](C c) {
                         const int code = c.statement->TaisyoGoJotai;
                         return code >= 1 && code <= 5 ? code : 0;
                     });
        return;
    }
    const auto state = [](C c) {
        const int code = c.statement->TaisyoGoJotai;
        return code == 1 ? 1 : code >= 3 && code <= 8 ? code - 1 : 0;
    };
    b.caption(414, y - 16, 50, 14, QStringLiteral("退所後の状況"), 6);
    addChoiceRow(b, QStringLiteral("jokyo"), 466, y - 16, 0,
                 {QStringLiteral("１．居宅"), QStringLiteral("３．医療機関入院"), QStringLiteral("４．死亡"),
                  QStringLiteral("５．その他")},
                 state, 6);
    addChoiceRow(b, QStringLiteral("jokyoNext"), 410, y + 2, 0,
                 {QStringLiteral("６．介護老人福祉施設入所"), QStringLiteral("７．介護老人保健施設入所"),
                  QStringLiteral("８．介護療養型医療医療施設入院")},
                 [state](C c) { return state(c) - 4; }, 6);
}

FormDefinition makeFacilityMedical(bool longTermCare, FacilityRevision revision, bool from2006 = false)
{
    const bool first = revision == FacilityRevision::First;
    const bool october = revision == FacilityRevision::October2005;
    const int index = static_cast<int>(revision);
    FormDefinition d;
    static const char* const units[2][3] = {{"RKR00331", "RKR00431", "RKR00531"}, {"RKR00332", "RKR00432", "RKR00532"}};
    static const char* const ids[2][3] = {{"7191", "7192", "7193"}, {"71A1", "71A2", "71A3"}};
    d.unit = QString::fromLatin1(units[longTermCare][index]);
    d.reportTitle = longTermCare ? QStringLiteral("施設　様式１０") : QStringLiteral("施設　様式９");
    d.yosikiCD = longTermCare ? 9 : 8;
    static const int remarks[2][3] = {{7, 7, 6}, {10, 8, 6}};
    d.limits = {8, 0, remarks[longTermCare][index]};
    d.emergencyCare = !longTermCare;
    d.specialTreatment = !longTermCare ? FormDefinition::SpecialTreatment::None
                         : first       ? FormDefinition::SpecialTreatment::Categories
                                       : FormDefinition::SpecialTreatment::Items;
    // The later forms print the items of a payer group's first special record.
    d.firstSpecialRecordOnly = longTermCare && !first;
    d.skipMealLines = !first;
    d.mealLinesPerPage = revision == FacilityRevision::April2003 ? 4 : 0;
    d.residentLinesPerPage = october ? 4 : 0;
    if (longTermCare)
        d.load = [](const TMeisaiLoadContext& context, db::Query& q1, db::Query& q2, db::Query& q3,
                    const TMeisaiLoadKey& key, THknRepKyotaku& statement) {
            return fLoadMeisaiYosiki10(context, q1, q2, q3, key, statement);
        };
    else
        d.load = [](const TMeisaiLoadContext& context, db::Query& q1, db::Query& q2, db::Query& q3,
                    const TMeisaiLoadKey& key, THknRepKyotaku& statement) {
            return fLoadMeisaiYosiki9(context, q1, q2, q3, key, statement);
        };
    if (october)
        d.variant = longTermCare ? [](int, int serviceYM) -> const FormDefinition& { return formRKR00532(serviceYM); }
                                 : [](int, int serviceYM) -> const FormDefinition& { return formRKR00531(serviceYM); };
    FormBuilder b(d);
    b.headings(longTermCare ? QStringLiteral("十") : QStringLiteral("九"), longTermCare ? QStringLiteral("10") : QStringLiteral("9"),
               QString::fromLatin1(ids[longTermCare][index]));
    const QString subtitle = longTermCare ? (from2006 ? QStringLiteral("（介護療養施設サービス）") : QStringLiteral("（介護療養型医療施設）"))
                                          : (from2006 ? QStringLiteral("（介護保健施設サービス）") : QStringLiteral("（介護老人保健施設）"));
    b.title(QStringLiteral("施設サービス等介護給付費明細書"), subtitle, 48);

    HeaderPlaces p;
    p.kohiFutansya = {331, 101};
    p.kohiJukyusya = {306, 127};
    p.monthYearX = 580;
    p.monthMonthX = 681;
    p.monthY = 95;
    p.insurer = {729, 125};
    p.insured = {382, 166};
    p.nameX = 128;
    p.kanaY = 192;
    p.nameY = 217;
    p.nameWidth = 267;
    p.birthX[0] = 143;
    p.birthX[1] = 200;
    p.birthX[2] = 257;
    p.birthY = 269;
    p.birthPitch[0] = 18;
    p.birthPitch[1] = 19;
    p.birthPitch[2] = 18;
    p.certX[0] = longTermCare ? 185 : 184;
    p.certX[1] = 258;
    p.certX[2] = 330;
    p.certFromY = 326;
    p.certToY = 347;
    p.office = {729, 166};
    p.officeNameX = 470;
    p.officeNameY[0] = 202;
    p.officeNameY[1] = 195;
    p.officeNameY[2] = 210;
    p.officeTextWidth = 271;
    p.postal = {631, 233};
    p.address1Y[0] = 265;
    p.address1Y[1] = 255;
    p.address1Y[2] = 270;
    p.address2Y[0] = 287;
    p.address2Y[1] = 287;
    p.address2Y[2] = 302;
    p.phoneX = 530;
    p.phoneY = 341;
    p.phoneWidth = 211;
    p.pageCountX = 624;
    p.pageNumberX = longTermCare ? 696 : 695;
    p.pagesY = 1063;
    p.careLevelRow = !october;
    // Care levels 1 to 5 only (codes 3 to 7): the form has no support level.
    addStatementHeader(b, p, [](C c) {
        const int code = c.statement->Riyosya.YokaigoKbn;
        return code >= 3 && code <= 7 ? code - 1 : 0;
    });
    if (october) {
        // The care levels 1 to 5 (codes 3 to 7), from April 2006 read "要介護１・２…".
        const qreal careY = p.certFromY - 26;
        b.caption(p.nameX - 64, careY, 60, 16, QStringLiteral("要介護状態区分"), 7);
        addCareLevelWords(b, p.nameX, careY, 10,
                          {from2006 ? QStringLiteral("要介護１") : QStringLiteral("１"), QStringLiteral("２"),
                           QStringLiteral("３"), QStringLiteral("４"), QStringLiteral("５")},
                          3);
    }

    const qreal admissionY = longTermCare && !first ? 378 : 380;
    b.frame(44, 366, 708, 74, 1);
    b.eraDate(QStringLiteral("nyusyo"), 141, 201, 261, admissionY, 20, [](C c) { return c.statement->NyusyoDate; },
              QStringLiteral("入所年月日"));
    b.eraDate(QStringLiteral("taisyo"), 389, 449, 509, admissionY, 20, [](C c) { return c.statement->TaisyoDate; },
              QStringLiteral("退所年月日"));
    b.digits(QStringLiteral("nyusyoJitNissu"), 611, admissionY, 20, 2, [](C c) { return c.statement->NyusyoJitNissu; },
             QStringLiteral("入所実日数"), LabelAt::Above);
    b.digits(QStringLiteral("gaihakuNissu"), 707, admissionY, 20, 2, [](C c) { return c.statement->GaihakuNissu; },
             QStringLiteral("外泊日数"), LabelAt::Above);
    addDischargeStates(b, 418, from2006);
    const Source disease = [](C c) { return c.statement->Syusyobyo; };
    if (longTermCare)
        b.fit(QStringLiteral("syusyobyo"), 117, first ? 419 : 411, 240, disease, QStringLiteral("主傷病"));
    else
        b.fit(QStringLiteral("syusyobyo"), 141, first ? 418 : 414, 215, disease, QStringLiteral("主傷病"));

    LinePlaces lines;
    lines.top = first ? 473 : longTermCare ? 466 : 467;
    lines.step = first ? 19 : !longTermCare && october ? 17 : 18;
    lines.rows = 8;
    lines.serviceTensuX = 484;
    lines.tekiyoWidth = 130;
    if (longTermCare && october)
        lines.nameWidth = 22;
    addServiceLines(b, lines);
    if (first) {
        addLineTotalRow(b, lines, 623, [](C c) { return c.payer->Syukei.TensuGokei; },
                        [](C c) { return c.payer->Syukei.KohiTensuGokei; });
    } else {
        // The sums of the group's lines but its meals, on the pages that show lines.
        const qreal totalY = longTermCare ? 610 : october ? 601 : 612;
        addLineTotalRow(b, lines, totalY,
                        [](C c) {
                            return c.pageLines.empty() ? QString() : src::nonMealLineSum(c, &THknRepKohiBetuMeisai::ServiceTensu);
                        },
                        [](C c) {
                            return c.pageLines.empty() ? QString()
                                                       : src::nonMealLineSum(c, &THknRepKohiBetuMeisai::KohiServiceTensu);
                        });
    }

    if (longTermCare) {
        if (first) {
            // Each row shows the value its label names: 画像診断 in the second row.
            CategoryPlaces categories{672, 463, 648, 279, 440, 675, {0, 3, 1, 2, 4, 5}};
            addSpecialCategories(b, categories);
        } else {
            // The items' block under the line sums: eight items (April 2003) or six in columns
            // of their own (October 2005).
            SpecialItemPlaces items;
            items.top = 627;
            items.diseaseY = 635;
            items.headsY = 653;
            items.itemY = 668;
            items.itemStep = 17;
            items.verticalTitle = true;
            if (october) {
                items.height = 165;
                items.rows = 6;
                items.columns = {QPointF(94, 22), QPointF(308, 15), QPointF(338, 14), QPointF(414, 15),
                                 QPointF(450, 19), QPointF(527, 15), QPointF(528, 15)};
                items.nameX = 112;
                items.tekiyoX = 543;
                items.totalY = 772;
                items.totalPitch = 15;
                items.shaded = QRectF(430, 665, 112, 125);
            } else {
                items.height = 197;
                items.totalY = 806;
                items.shaded = QRectF(400, 665, 90, 159);
            }
            addSpecialItems(b, items);
        }
    } else if (first) {
        addEmergencyCare(b, emergencyPlaces(-95, -97));
    } else {
        EmergencyPlaces emergency;
        if (october) {
            emergency.top = 618;
            emergency.nameY = 623;
            emergency.nameStep = 13;
            emergency.amountYs = {664, 680, 695, 710, 725, 740, 755};
            emergency.daysY = 664;
            emergency.visitY = 772;
            emergency.ousinSplit = 28;
            emergency.tuinSplit = 28;
            emergency.remarkY = 680;
        } else {
            emergency.top = 629;
            emergency.nameY = 634;
            emergency.amountYs = {679, 696, 715, 733, 751, 770, 789};
            emergency.daysY = 678;
            emergency.visitY = 807;
            emergency.remarkY = 696;
        }
        // Visit institutions of more than 26 bytes go in two lines.
        emergency.height = emergency.visitY + 16 - emergency.top;
        emergency.visitY1 = emergency.visitY - 4;
        emergency.visitY2 = emergency.visitY + 5;
        emergency.ousinX = 279;
        emergency.ousinLimit = 27;
        emergency.remarkStep = 15;
        emergency.remarkRows = d.limits.subLines;
        emergency.verticalTitle = true;
        addEmergencyCare(b, emergency);
    }

    const SpecialColumns special = longTermCare ? SpecialColumns::MedicalCosts : SpecialColumns::Treatment;
    if (first) {
        addMedicalTotals(b, 1, {864, 883, 902, 921, longTermCare ? 940.0 : 939.0}, 846, special);
        addMealPart(b, longTermCare ? 16 : 15, longTermCare ? 16 : 14);
    } else if (!october) {
        if (longTermCare) {
            addMedicalTotals(b, 1, {844, 863, 882, 901, 920}, 826, special);
            addMealLines(b, {940, 116, 960, 64, -1, 326, 418, 465, 579, 1039, 187, 326, 578, 730, 960, 980, 1020, 1039});
        } else {
            addMedicalTotals(b, 1, {848, 867, 886, 905, 923}, 830, special);
            addMealLines(b, {940, 116, 960, 63, 0, 324, 416, 463, 577, 1040, 185, 324, 576, 734, 960, 980, 1020, 1040});
        }
    } else {
        const qreal top = longTermCare ? 795 : 794;
        addMedicalTotals(b, 1, {top + 18, top + 37, top + 56, top + 75, top + 93}, top, special);
        ResidentPlaces residents;
        residents.top = 906;
        residents.height = 150;
        residents.title = from2006 ? QStringLiteral("特定入所者介護サービス費") : QStringLiteral("特定入所者介護サービス費等");
        residents.verticalTitle = true;
        residents.headsY = 914;
        residents.rowY = 932;
        residents.nameUp = 4;
        residents.nameDown = 3;
        residents.nameBoxWidth6 = 68;
        residents.codeX = 224;
        residents.priceX = 282;
        residents.limitX = 344;
        residents.daysX = 372;
        residents.costX = 456;
        residents.claimX = 540;
        residents.kohiDaysX = 577;
        residents.kohiX = 660;
        residents.kohiPitch = 14;
        residents.chargeX = 734;
        residents.totalY = 1004;
        residents.claimTotalY = 1030;
        residents.ownMonthY = 1039;
        residents.ownMonthPitch = 15;
        residents.claimLabel = LabelAt::Left;
        residents.shaded = QRectF(296, 928, 456, 72);
        addSpecialResidents(b, residents);
        b.shade(452, 1027, 300, 30);
    }
    return d;
}

} // namespace

const FormDefinition& formRKR00331()
{
    static const FormDefinition form = makeFacilityMedical(false, FacilityRevision::First);
    return form;
}

const FormDefinition& formRKR00332()
{
    static const FormDefinition form = makeFacilityMedical(true, FacilityRevision::First);
    return form;
}

const FormDefinition& formRKR00431()
{
    static const FormDefinition form = makeFacilityMedical(false, FacilityRevision::April2003);
    return form;
}

const FormDefinition& formRKR00432()
{
    static const FormDefinition form = makeFacilityMedical(true, FacilityRevision::April2003);
    return form;
}

const FormDefinition& formRKR00531(int serviceYM)
{
    static const FormDefinition forms[] = {makeFacilityMedical(false, FacilityRevision::October2005),
                                           makeFacilityMedical(false, FacilityRevision::October2005, true)};
    return forms[fChkSinTeikyo200604(serviceYM) ? 1 : 0];
}

const FormDefinition& formRKR00531()
{
    return formRKR00531(200510);
}

const FormDefinition& formRKR00532(int serviceYM)
{
    static const FormDefinition forms[] = {makeFacilityMedical(true, FacilityRevision::October2005),
                                           makeFacilityMedical(true, FacilityRevision::October2005, true)};
    return forms[fChkSinTeikyo200604(serviceYM) ? 1 : 0];
}

const FormDefinition& formRKR00532()
{
    return formRKR00532(200510);
}

const FormDefinition& formRKR00312()
{
    static const FormDefinition form = makeShortStay(Facility::HealthFacility, Revision::First);
    return form;
}

const FormDefinition& formRKR00412()
{
    static const FormDefinition form = makeShortStay(Facility::HealthFacility, Revision::January2002);
    return form;
}

const FormDefinition& formRKR00512()
{
    static const FormDefinition form = makeShortStay(Facility::HealthFacility, Revision::April2003);
    return form;
}

const FormDefinition& formRKR00313()
{
    static const FormDefinition form = makeShortStay(Facility::Hospital, Revision::First);
    return form;
}

const FormDefinition& formRKR00413()
{
    static const FormDefinition form = makeShortStay(Facility::Hospital, Revision::January2002);
    return form;
}

const FormDefinition& formRKR00513()
{
    static const FormDefinition form = makeShortStay(Facility::Hospital, Revision::April2003);
    return form;
}

} // namespace statementforms
