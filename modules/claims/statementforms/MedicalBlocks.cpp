/*
 * Lays out the medical parts of care statements: emergency treatment, itemised special treatment,
 * planned units and the totals split between insurer and public payer, along with a table of
 * header positions. The block functions add frames, captions and fields to the builder they are
 * given, at places chosen by the caller, so one block can serve forms of different shape. Values
 * are not read at that time: each field gets a small function that takes its text from a
 * FieldContext when a page is filled. Emergency and special treatment fields come out empty when
 * the context has no such record, whereas plan rows and totals need a payer to be set.
 */
#include "modules/claims/statementforms/MedicalBlocks.h"

#include "modules/claims/statementforms/FormText.h"
#include "modules/claims/statementforms/StatementBlocks.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/JapaneseEra.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace statementforms {

namespace {

using C = const FieldContext&;

// The three diseases of a block of the emergency record with their start dates.
struct DiseaseRows {
    const char* prefix;  // the values' names: prefix + "Syobyo1", "Era1", "Start1Year"...
    // Pointers to members, so that one table can be applied to whichever record is on the page.
    // The three arrays run in parallel: index i is the same disease in its name, its start text
    // and its start date.
    std::array<QString, 3> THknRepKinkyuRyoyo::*names;
    std::array<QString, 3> THknRepKinkyuRyoyo::*startTexts;
    std::array<rtl::TDateTime, 3> THknRepKinkyuRyoyo::*startDates;
};

// The prefixes keep field names apart when both blocks stand on one form: kinkyuSyobyo1 here,
// syoteiSyobyo1 below.
constexpr DiseaseRows emergencyRows{"kinkyu", &THknRepKinkyuRyoyo::Syobyo, &THknRepKinkyuRyoyo::TiryoStart,
                                    &THknRepKinkyuRyoyo::TiryoStartDate};
constexpr DiseaseRows designatedRows{"syotei", &THknRepKinkyuRyoyo::SyoteiSyobyo, &THknRepKinkyuRyoyo::SyoteiStart,
                                     &THknRepKinkyuRyoyo::SyoteiStartDate};

std::optional<rtl::EraDate> startEra(const THknRepKinkyuRyoyo& record, const DiseaseRows& rows, int i)
{
    const auto k = static_cast<std::size_t>(i);
    // The text decides whether there is a date at all; the date value is converted only once the
    // text is known to be filled.
    if ((record.*rows.startTexts)[k].isEmpty())
        return std::nullopt;
    return rtl::toEraDate(rtl::toQDate((record.*rows.startDates)[k]));
}

// Era year, month and day ("eemmdd") of a start date; empty when the date is unset.
QString startDate(const THknRepKinkyuRyoyo& record, const DiseaseRows& rows, int i)
{
    const auto era = startEra(record, rows, i);
    if (!era)
        return {};
    // Two digits with leading zeros for each part keep the offsets fixed: the 7th of May in year 1
    // of an era gives "010507", which the date fields cut at 0, 2 and 4.
    return QStringLiteral("%1%2%3").arg(era->year, 2, 10, QLatin1Char('0')).arg(era->month, 2, 10, QLatin1Char('0'))
        .arg(era->day, 2, 10, QLatin1Char('0'));
}

// Draws three numbered diseases, names on the left and start dates on the right, from top
// downwards in steps of p.nameStep. A form with designated diseases runs it twice, with different
// rows and captions.
void addDiseaseRows(FormBuilder& b, const EmergencyPlaces& p, const DiseaseRows& rows, qreal top,
                    const QString& nameCaption, const QString& dateCaption)
{
    static const char* const numbers[] = {"①", "②", "③"};
    const QString prefix = QString::fromLatin1(rows.prefix);
    for (int i = 0; i < 3; ++i) {
        const qreal y = top + p.nameStep * i;
        b.caption(150, y - 2, 20, 14, QString::fromUtf8(numbers[i]), 6);
        b.fit(prefix + QStringLiteral("Syobyo%1").arg(i + 1), 174, y, 1, [rows, i](C c) {
            return c.emergency ? (c.emergency->*rows.names)[static_cast<std::size_t>(i)] : QString();
        });
        // Takes away the frame that fit has just added for this value. It must directly follow
        // that call, or the frame of something else would be lost; the same goes for the era
        // below.
        b.layout().frames.pop_back();
        // "①" with the date's era before the dates: on the statement's first page only.
        b.fit(prefix + QStringLiteral("Era%1").arg(i + 1), 480, y, 0, [rows, i](C c) {
            if (!c.emergency || !c.firstEmergencyPage)
                return QString();
            const auto era = startEra(*c.emergency, rows, i);
            return era ? era->era->name : QString();
        });
        b.layout().frames.pop_back();
        b.caption(462, y - 2, 16, 14, QString::fromUtf8(numbers[i]), 6);
        const struct {
            const char* suffix;
            qreal x;
            int from;
        } parts[] = {{"Year", 556, 0}, {"Month", 631, 2}, {"Day", 706, 4}};
        // One date is spread over three pairs of boxes, each taking two characters of the "eemmdd"
        // text from its own offset. For an unset date the text is empty, and so is the cut, which
        // leaves the boxes blank.
        for (const auto& part : parts) {
            const int from = part.from;
            b.digits(prefix + QStringLiteral("Start%1").arg(i + 1) + QLatin1String(part.suffix), part.x, y, 25, 2,
                     [rows, i, from](C c) { return c.emergency ? startDate(*c.emergency, rows, i).mid(from, 2) : QString(); },
                     {}, LabelAt::None);
            // The three date rows stand a row apart: boxes as high as a row.
            b.layout().digitRuns.back().boxTop = -0.5;
            // back() is the digit run added just above, so both settings have to stay right behind
            // that call.
            b.layout().digitRuns.back().boxHeight = p.nameStep;
        }
    }
    // Beside a vertical title the names' caption heads their rows; under a title across the
    // block it stands below the title, which holds the block's first line.
    const qreal captionY = p.verticalTitle ? top : std::max(top, p.top + 17);
    // Beside a vertical title, drawn at 46, the caption moves in to 64. Under a title across the
    // block, with p.top at 500, rows starting at 505 get their caption at 517, while rows starting
    // at 530 keep it at 530.
    b.caption(p.verticalTitle ? 64 : 48, captionY, 100, 14, nameCaption, 7);
    // A long caption of the dates takes the room further left, up to the first row's number.
    const qreal dateLeft = dateCaption.size() > 10 ? 350 : 380;
    // Either way the caption ends at 460, just before the number at 462. The designated caption
    // has 13 characters and gets a width of 110; the emergency one has exactly 10, is not over the
    // limit and gets 80.
    b.caption(dateLeft, top, 460 - dateLeft, 14, dateCaption, 6);
}

} // namespace

// The two kinds of form share their header apart from the certificate's year and the page number,
// which lie one unit further right for long-term care.
HeaderPlaces medicalFacilityHeaderPlaces(bool longTermCare)
{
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
    // Of the three heights the first is for text on one line, the other two for text split over
    // two: 202 alone, or 195 and 210. For address2 the split text starts at the same 287, since
    // address1 may already reach down to 270.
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
    return p;
}

// Draws the title, the disease rows, the amounts with their labels, the two hospital names and the
// remarks. The places decide which variant comes out, and a positive designatedY switches on
// everything about designated diseases.
void addEmergencyCare(FormBuilder& b, const EmergencyPlaces& p)
{
    // Turns a member of the record into a source that gives empty text when the page has no
    // emergency record. The member pointer is captured by value because the source outlives this
    // call.
    const auto record = [](QString THknRepKinkyuRyoyo::*member) {
        return [member](C c) { return c.emergency ? c.emergency->*member : QString(); };
    };
    const bool designated = p.designatedY > 0;
    // A title given by the form wins; the two standard titles are only a fallback.
    const QString title = !p.title.isEmpty() ? p.title
                          : designated     ? QStringLiteral("所定疾患施設療養費等")
                                           : QStringLiteral("緊急時施設療養費");
    b.frame(44, p.top, 708, p.height, 1);
    if (p.verticalTitle)
        b.verticalCaption(46, p.top + 4, p.height - 8, title, 7);
    else
        b.caption(48, p.top + 3, 90, 14, title, 7);
    if (designated)
        addDiseaseRows(b, p, designatedRows, p.designatedY, QStringLiteral("所定疾患傷病名"),
                       QStringLiteral("所定疾患施設療養開始年月日"));
    addDiseaseRows(b, p, emergencyRows, p.nameY, QStringLiteral("緊急時傷病名"), QStringLiteral("緊急時治療開始年月日"));
    struct Amount {
        const char* name;
        const char* label;
        qreal x;
        qreal y;
        qreal pitch;
        int boxes;
        QString THknRepKinkyuRyoyo::*member;
    };
    // A vector, as a form with designated diseases adds three more entries. amountYs needs seven
    // heights: the first serves both the subtotal and its units, the next five the kinds of
    // treatment and the last the total. The days have a height of their own in daysY.
    std::vector<Amount> amounts = {
        {"kinkyuSyokei", "緊急時治療管理（再掲）", 235, p.amountYs[0], 10, 5, &THknRepKinkyuRyoyo::KinkyuSyokei},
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
    if (designated) {
        // Subtotal, units and days share one height here, unlike the emergency figures, whose days
        // are placed separately.
        const qreal y = p.designatedUnitsY;
        amounts.push_back({"syoteiSyokei", "所定疾患施設療養費（再掲）", 235, y, 10, 5, &THknRepKinkyuRyoyo::SyoteiSyokei});
        amounts.push_back({"syoteiTensu", "単位×", 336, y, 10, 4, &THknRepKinkyuRyoyo::SyoteiTensu});
        amounts.push_back({"syoteiNissu", "日", 416, y, 22, 2, &THknRepKinkyuRyoyo::SyoteiNissu});
    }
    for (const auto& amount : amounts) {
        // The digits run leftwards from x, so the box with the highest index is the leftmost. The
        // label is set from there: with that box starting at 190 it runs from 86 to 178 and ends
        // 12 before the digits, whatever the number of boxes.
        const QRectF area = DigitRun{{}, amount.x, amount.y, amount.pitch, amount.boxes}.box(amount.boxes - 1);
        b.caption(area.left() - 104, amount.y - 2, 92, 16, QString::fromUtf8(amount.label), 6,
                  Qt::AlignRight | Qt::AlignVCenter);
        b.digits(QString::fromLatin1(amount.name), amount.x, amount.y, amount.pitch, amount.boxes,
                 record(amount.member), {}, LabelAt::None);
    }
    // longText hands back the field it has added, which lets the form's own splitting point be set
    // on it directly.
    b.longText(QStringLiteral("ousinKikan"), p.ousinX, p.visitY, 117, p.ousinLimit, p.visitY1, p.visitY2,
               record(&THknRepKinkyuRyoyo::OusinKikan), QStringLiteral("医療機関名"))
        .splitBytes = p.ousinSplit;
    b.longText(QStringLiteral("tuinKikan"), 619, p.visitY, 123, p.tuinLimit, p.visitY1, p.visitY2,
               record(&THknRepKinkyuRyoyo::TuinKikan), QStringLiteral("医療機関名"))
        .splitBytes = p.tuinSplit;
    b.verticalCaption(282, p.remarkY, 40, QStringLiteral("摘要"), 7);
    // The field is described once for the first row; the block repeats it for p.remarkRows rows,
    // p.remarkStep apart, with c.remark holding the text of the row in hand.
    RowBlock& remarks = b.rows(RowItems::Remarks, p.remarkRows, 0, p.remarkStep);
    b.rowFit(remarks, QStringLiteral("kinkyuTekiyo"), 302, p.remarkY, 500, [](C c) { return c.remark; });
}

// Special medical treatment itemised: the disease, the items of a page and their sum.
void addSpecialItems(FormBuilder& b, const SpecialItemPlaces& p)
{
    b.frame(44, p.top, 708, p.height, 1);
    if (p.verticalTitle)
        b.verticalCaption(46, p.top + 4, p.height - 8, p.title, 7);
    else
        b.caption(48, p.top + 3, 60, 14, p.title, 7);
    // By default the disease comes from the record as a whole. Forms with diseaseOfItems take it
    // from the first item on the page instead, so it can differ from page to page.
    Source disease = [](C c) { return c.special ? c.special->Syobyo : QString(); };
    if (p.diseaseOfItems)
        disease = [](C c) {
            if (c.pageSpecialItems.empty())
                return QString();
            // Works on a copy, so the item itself keeps its plain commas: "A,B" is printed as
            // "A，B".
            return QString(c.pageSpecialItems.front()->Syobyo).replace(QLatin1Char(','), QChar(0xff0c));
        };
    b.fit(QStringLiteral("specialSyobyo"), 114, p.diseaseY, p.diseaseWidth, disease);
    b.caption(70, p.diseaseY - 2, 40, 16, QStringLiteral("傷病名"), 6);
    const struct {
        qreal x;
        const char* text;
    } heads[] = {{60, "識別番号"}, {p.nameX, "内容"}, {260, "単位数"}, {300, "回数"}, {330, "保険分単位数"},
                 {395, "公費回数"}, {430, "公費分単位数"}, {p.tekiyoX, "摘要"}};
    for (const auto& head : heads)
        b.caption(head.x, p.headsY, 60, 12, QString::fromUtf8(head.text), 6);
    RowBlock& items = b.rows(RowItems::SpecialItems, p.rows, 0, p.itemStep);
    // Reads specialItem without a test, so it is fit only for fields of the items block, which are
    // filled while an item is at hand.
    const auto item = [](QString TTokuteiMeisai::*member) { return [member](C c) { return c.specialItem->*member; }; };
    // These are not points on the page: x() is a column's position and y() the pitch of its
    // digits. The public total below uses the position of k[6] and takes its pitch from
    // p.totalPitch.
    const auto& k = p.columns;
    b.rowDigits(items, QStringLiteral("itemNumber"), k[0].x(), p.itemY, k[0].y(), 2, item(&TTokuteiMeisai::SikibetuNo));
    // A long text in two small lines a little above and below the row's middle.
    const auto twoLines = [&p](Field& field, int limit) {
        field.kind = FieldKind::LongText;
        field.limitBytes = limit;
        // With itemY at 500 and a gap of 4 the two lines stand at 496 and 504.
        field.y1 = p.itemY - p.lineGap;
        field.y2 = p.itemY + p.lineGap;
    };
    Field& name = b.rowFit(items, QStringLiteral("itemName"), p.nameX, p.itemY, 140, item(&TTokuteiMeisai::Name));
    // A limit of 0 leaves the name as a single fitted line.
    if (p.nameLimit > 0)
        twoLines(name, p.nameLimit);
    b.rowDigits(items, QStringLiteral("itemTanisu"), k[1].x(), p.itemY, k[1].y(), 4, item(&TTokuteiMeisai::Tanisu));
    b.rowDigits(items, QStringLiteral("itemKaisu"), k[2].x(), p.itemY, k[2].y(), 2, item(&TTokuteiMeisai::HokenKaisu));
    b.rowDigits(items, QStringLiteral("itemHokenTanisu"), k[3].x(), p.itemY, k[3].y(), 5, item(&TTokuteiMeisai::HokenTanisu));
    b.rowDigits(items, QStringLiteral("itemKohiKaisu"), k[4].x(), p.itemY, k[4].y(), 2, item(&TTokuteiMeisai::KohiKaisu),
                true);
    b.rowDigits(items, QStringLiteral("itemKohiTanisu"), k[5].x(), p.itemY, k[5].y(), 5, item(&TTokuteiMeisai::KohiTanisu),
                true);
    Field& tekiyo = b.rowFit(items, QStringLiteral("itemTekiyo"), p.tekiyoX, p.itemY, 140, item(&TTokuteiMeisai::Tekiyo));
    if (p.tekiyoLimit > 0) {
        twoLines(tekiyo, p.tekiyoLimit);
        tekiyo.width6 = 1;  // small in one line too
    }
    b.caption(111, p.totalY - 2, 60, 16, QStringLiteral("合計"), 7);
    // The sum is taken from the record as it stands, not added up from the page's items. A page
    // without items leaves it blank even if the record has one.
    b.digits(QStringLiteral("specialHokenTotal"), k[3].x(), p.totalY, p.totalPitch, p.totalBoxes, [](C c) {
        return c.special && !c.pageSpecialItems.empty() ? c.special->HokenGokei : QString();
    }, {}, LabelAt::None);
    b.digits(QStringLiteral("specialKohiTotal"), k[6].x(), p.totalY, p.totalPitch, p.totalBoxes, [](C c) {
        return c.special && !c.pageSpecialItems.empty() ? c.special->KohiGokei : QString();
    }, {}, LabelAt::None, true);
    b.shade(p.shaded.left(), p.shaded.top(), p.shaded.width(), p.shaded.height());
}

// The array is passed by reference with its length, so the compiler rejects a form that gives more
// or fewer than three heights.
void addMedicalPlanRows(FormBuilder& b, const qreal (&ys)[3])
{
    const struct {
        const char* name;
        const char* label;
        QString THknRepKohiBetuSyukei::*member;
        bool claimOnly;
    } planRows[] = {{"keikakuTensu", "①計画単位数", &THknRepKohiBetuSyukei::KeikakuTensu, true},
                    {"gendoTensu", "②限度額管理対象単位数", &THknRepKohiBetuSyukei::GendoTensu, false},
                    {"gendogaiTensu", "③限度額管理対象外単位数", &THknRepKohiBetuSyukei::GendogaiTensu, false}};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& row = planRows[i];
        // Copied out of the row so that the source holds the pointer itself; a reference into
        // planRows would dangle once this function returns.
        const auto member = row.member;
        b.caption(48, ys[i] - 2, 110, 16, QString::fromUtf8(row.label), 6);
        b.digits(QString::fromLatin1(row.name), 327, ys[i], 23, 6, [member](C c) { return c.payer->Syukei.*member; }, {},
                 LabelAt::None, row.claimOnly);
    }
    // Shades the boxes of the planned units, the only one of the three rows marked claimOnly.
    b.shade(200, ys[0] - 3, 140, 19);
}

void addMedicalTotals(FormBuilder& b, int firstNumber, const qreal (&rows)[5], qreal top, SpecialColumns special)
{
    const bool costs = special == SpecialColumns::MedicalCosts;
    const bool institute = special == SpecialColumns::TreatmentAndMedicalCare;
    // The institute case counts as andCare too, so it shares the smaller captions and the ten-yen
    // text below and differs only in its name.
    const bool andCare = special == SpecialColumns::TreatmentAndCare || institute;
    const QString specialName = costs       ? QStringLiteral("特定診療費")
                                : institute ? QStringLiteral("特定治療･特別診療費")
                                : andCare   ? QStringLiteral("特定治療･特別療養費")
                                            : QStringLiteral("特定治療");
    b.frame(44, top, 708, rows[4] + 16 - top, 1);
    b.caption(230, top + 2, 80, 12, QStringLiteral("保険分"), 7);
    b.caption(360, top + 2, 80, 12, QStringLiteral("公費分"), 7);
    b.caption(500, top + 2, 120, 12, QStringLiteral("保険分") + specialName, andCare ? 6 : 7);
    b.caption(630, top + 2, 120, 12, QStringLiteral("公費分") + specialName, andCare ? 6 : 7);
    static const char* const circled[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧"};
    static const char* const treatmentLabels[] = {"点数・単位数合計", "点数・単位数単価", "給付率（／１００）",
                                                  "請求額（円）", "利用者負担額（円）"};
    static const char* const costLabels[] = {"単位数合計", "単位数単価", "給付率（／１００）", "請求額（円）",
                                             "利用者負担額（円）"};
    const char* const* labels = costs ? costLabels : treatmentLabels;
    for (int i = 0; i < 5; ++i) {
        // Numbering goes on from the rows above: with firstNumber 4 the labels run from ④ to ⑧.
        // There are eight signs for five rows, so firstNumber has to lie between 1 and 4.
        b.caption(48, rows[i] - 2, 110, 16, QString::fromUtf8(circled[firstNumber - 1 + i]) + QString::fromUtf8(labels[i]), 6);
        b.rule(48, rows[i] + 17, 752, rows[i] + 17, 0.4);
    }
    // Three helpers for the three places a value can come from: the payer's subtotals, the first
    // medical block within them, or the payer itself.
    const auto totals = [](QString THknRepKohiBetuSyukei::*member) { return [member](C c) { return c.payer->Syukei.*member; }; };
    const auto medical = [](QString THknRepIryohiBlock::*member) {
        return [member](C c) { return c.payer->Syukei.Iryohi[0].*member; };
    };
    const auto payer = [](QString THknRepKohiBetu::*member) { return [member](C c) { return c.payer->*member; }; };
    // One entry per printed figure: x picks the column, row is an index into the heights passed
    // in. The special treatment columns reuse the payer's two rates. A new claimOnly entry needs
    // matching shading at the end of this function.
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
             // Like hokenFutan above, a certificate shows a cost worked out from the units instead
             // of the stored charge: 120 points give 1200.
             return c.certificate ? QString::number(numberOf(c.payer->Syukei.Iryohi[0].Tensu) * 10)
                                  : c.payer->Syukei.Iryohi[0].Futan;
         },
         false},
        {"kohiIryoFutan", 731, 4, 6, medical(&THknRepIryohiBlock::KohiFutan), true}};
    for (const auto& cell : cells)
        b.digits(QString::fromLatin1(cell.name), cell.x, rows[cell.row], 23, cell.boxes, cell.source, {}, LabelAt::None,
                 cell.claimOnly);
    // The table has no unit price for the public column, so its place in that row is struck out.
    b.strike(340, rows[1] - 3, 120, 19);
    // The special treatment columns print their price as fixed text. It has to agree with the
    // factor of 10 used for the certificate's charge above.
    const QString tenYen = costs     ? QStringLiteral("１０円／単位")
                           : andCare ? QStringLiteral("１０円／点・単位")
                                     : QStringLiteral("１０円／点");
    b.caption(500, rows[1] - 2, 100, 16, tenYen, 7);
    b.caption(630, rows[1] - 2, 100, 16, tenYen, 7);
    // The four shaded areas cover the cells marked claimOnly: both public columns in full, then
    // the rate and claim rows of the two insurer columns.
    b.shade(340, rows[0] - 3, 130, rows[4] - rows[0] + 19);
    b.shade(620, rows[0] - 3, 132, rows[4] - rows[0] + 19);
    b.shade(170, rows[2] - 3, 170, rows[3] - rows[2] + 19);
    b.shade(480, rows[2] - 3, 140, rows[3] - rows[2] + 19);
}


} // namespace statementforms
