#pragma once

// The blocks the statement forms share, placed by each form's numbers: the heading with the
// public-expense numbers and the service month, the insured person, the claiming office, the
// page numbers and the circle marks read from the recipient; and the value sources of the
// statement records they print.

#include "modules/claims/statementforms/FormDefinition.h"

#include <QPointF>
#include <QRectF>
#include <QStringList>

namespace statementforms {

// Sources read from the page's statement and payer group.
namespace src {
// A payer group's public-expense numbers; nothing when empty or "0".
QString kohiFutansyaNo(const FieldContext& c);
QString kohiJukyusyaNo(const FieldContext& c);
// The statement's page count and the page's number, only for a statement of two pages or more.
QString pageCountText(const FieldContext& c);
QString pageNumberText(const FieldContext& c);
// A number of a statement field printed only when it is not 0.
QString nonZero(int value);
// The certificate's cost of a units total at the unit price; empty when it cannot be computed.
QString cost(const QString& units, const QString& unitPrice);
// A service-line value summed over the payer group's lines (a text that is no number
// counts 0): over all of them, printed only above 0; or over all but the meal lines (codes
// "50"), printed also when 0.
QString lineSum(const FieldContext& c, QString THknRepKohiBetuMeisai::*member);
QString nonMealLineSum(const FieldContext& c, QString THknRepKohiBetuMeisai::*member);
// Whether the payer group has a line but the meal lines.
bool hasNonMealLine(const FieldContext& c);
// Whether the page prints the "合計" row of the service lines: the row belongs to the lines'
// block, drawn on the pages that show lines and on a payer group's first page (a group
// without a line to show still prints its one page with the row); a page that only carries
// on the emergency care, the special treatment, the meals or the residents has none.
bool showsLineTotals(const FieldContext& c);
// The source given on the pages that print the lines' total row, else nothing.
Source onLinePages(Source source);
} // namespace src

// Positions of the shared header block (design units; digit boxes at the x of the rightmost
// box).
struct HeaderPlaces {
    QPointF kohiFutansya;
    QPointF kohiJukyusya;
    qreal kohiPitch = 25;
    qreal monthYearX = 0;
    qreal monthMonthX = 0;
    qreal monthY = 0;
    qreal monthPitch = 25;
    QPointF insurer;
    qreal insurerPitch = 25;
    QPointF insured;
    qreal insuredPitch = 28;
    qreal nameX = 0;
    qreal kanaY = 0;
    qreal nameY = 0;
    qreal nameWidth = 270;
    qreal birthX[3] = {};
    qreal birthY = 0;
    qreal birthPitch[3] = {19, 19, 19};
    qreal certX[3] = {};
    qreal certFromY = 0;
    qreal certToY = 0;
    qreal certPitch = 25;
    QPointF office;
    qreal officePitch = 28;
    qreal officeNameX = 0;
    qreal officeNameY[3] = {};  // one line; two lines
    qreal officeTextWidth = 272;
    int officeNameLimit = 67;
    QPointF postal;
    qreal postalPitch = 20;
    qreal address1Y[3] = {};
    qreal address2Y[3] = {};
    int addressLimit = 67;
    qreal phoneX = 0;
    qreal phoneY = 0;
    qreal phoneWidth = 210;
    qreal pageCountX = 0;
    qreal pageNumberX = 0;
    qreal pagesY = 0;
    // The care-level row "要支援・１・２・３・４・５"; a form with a list of its own leaves it out.
    bool careLevelRow = true;
    // The row's first word, the support level: "要支援等" on the welfare facility's first forms;
    // empty on the forms whose row has the care levels １ to ５ only (its place stays blank).
    QString careSupportWord = QStringLiteral("要支援");
    // The era of the certification's start marked by the circles "1.平成" and "2.令和" in
    // place of its printed name (the forms from May 2019).
    bool certEraCircles = false;
    // The office name's caption above its box, where the claimant's letters leave no room
    // for it beside the box.
    bool officeNameLabelAbove = false;
};

// The header places forms 3, 6 and 8 share but for a few units; each form moves its own.
HeaderPlaces facilityHeaderPlaces();

// The header places of form 2 (the home services), which its later revisions keep but for
// the page numbers' line and the care level row.
HeaderPlaces homeServiceHeaderPlaces();

// Adds the frame of the form, its headings, the header block's values with their boxes and
// captions, and the circle marks of birth era, sex and care level (placed beside the birth
// date and the insured number).
// The care-level choice is the form's own where given (forms differ in what they circle).
void addStatementHeader(FormBuilder& builder, const HeaderPlaces& places,
                        std::function<int(const FieldContext&)> careLevel = {});

// The service lines (給付費明細欄): rows from `top`, `step` apart, with their column heads.
// The left edge of the leftmost of `boxes` digit boxes whose rightmost character stands at x.
qreal leftOfBoxes(qreal x, qreal pitch, int boxes);

struct LinePlaces {
    qreal top = 0;
    qreal step = 22;
    int rows = 11;
    qreal nameX = 66;
    qreal nameWidth = 150;
    qreal codeX = 308;
    qreal tensuX = 373;
    qreal nissuX = 405;
    qreal serviceTensuX = 485;
    qreal kohiNissuX = 517;
    qreal kohiTensuX = 597;
    qreal tekiyoX = 610;
    qreal tekiyoWidth = 135;
    RowItems items = RowItems::Lines;  // the lines the rows show
    int unitBoxes = 5;                 // boxes of サービス単位数 and 公費対象単位数
};
void addServiceLines(FormBuilder& builder, const LinePlaces& places);

// The "合計" row under the service lines: units and, on a claim statement, public units.
void addLineTotalRow(FormBuilder& builder, const LinePlaces& places, qreal y, Source units, Source kohiUnits);

// The claim totals of a facility or short-stay form (請求額集計欄), columns 保険分 and 公費分,
// the rows 単位数合計, 単位数単価, 給付率, 請求額, 利用者負担額 at their heights; a certificate
// shows the insurance units, the unit price and the cost in place of the user charge.
struct TotalsPlaces {
    qreal unitsY = 0;
    qreal priceY = 0;
    qreal rateY = 0;
    qreal claimY = 0;
    qreal chargeY = 0;
    int firstRowNumber = 1;  // the number of the units row ("①")
    qreal top = 0;           // the block's top; 0: just above the units row
    qreal kohiX = 415;       // the public column's amounts
    qreal kohiRateX = 354;   // and its rate
};
void addFacilityTotals(FormBuilder& builder, const TotalsPlaces& places);

// The social-welfare reduction (社会福祉法人等による軽減欄), printed on a claim statement of a
// recipient whose reduction applies: the rate in four boxes ("000.0" without its point) and
// the row of a service type's reduction detail, with its remark fitted wide below 21 bytes,
// small below 29, else in two small lines split after 28 bytes.
QString reductionRateText(double percent);
void addReductionRate(FormBuilder& builder, qreal x, qreal y, qreal pitch);
struct ReductionPlaces {
    QString type;     // the detail's service type
    QString caption;  // the row's printed name
    qreal y = 0;
    qreal totalX = 0;
    qreal reductionX = 0;
    qreal afterX = 0;
    qreal pitch = 21;
    qreal noteX = 0;
    // The remark: fitted wide up to wideBytes bytes (its trimmed text when trimmed); a longer
    // one small, in one line below splitBytes bytes, else in two lines split after
    // splitBytes - 1; with splitBytes 0 always in one line, fitted at smallWidth6.
    int wideBytes = 20;
    int splitBytes = 29;
    qreal smallWidth6 = 1;
    bool trimmed = false;
};
void addReductionRow(FormBuilder& builder, const ReductionPlaces& places);

// The care plan (居宅サービス計画) of the short-stay forms: its two circles (a plan by a
// care-plan office, code 1, or by the insured person, any other code) and the plan office's
// number and name, printed when it has a number.
struct PlanPlaces {
    qreal top = 0;          // the block's frame
    qreal numberX = 0;
    qreal numberY = 0;
    qreal nameX = 0;
    qreal nameY = 0;        // one line
    qreal nameY1 = 0;       // two lines
    qreal nameY2 = 0;
    qreal nameWidth = 270;
    int nameLimit = 67;
    qreal twoLineWidth = 1;
    qreal height = 40;
    qreal numberPitch = 23;
    QString caption = QStringLiteral("居宅サービス計画");  // lines apart at "\n"
    qreal choiceStep = 110;  // the least step from one choice to the next
    // The printed choices and the one circled (1-based); empty: "１．居宅介護支援事業者作成"
    // for code 1 and "２．被保険者自己作成" for any other. A boxed choice prints, in its thick
    // frame, only when it is chosen (choice 3).
    QStringList choices{};
    std::function<int(const FieldContext&)> choice{};
    QString boxedChoice{};
};
void addCarePlan(FormBuilder& builder, const PlanPlaces& places);
// The plan makers of the short-stay forms from April 2006 and their caption: a care statement
// circles the care-plan office (1) or the insured person (any other) and boxes a
// preventive-plan office (3); a preventive statement circles the insured person or the
// preventive-plan office (3) and boxes a care-plan office (1).
void setPlanMakers(PlanPlaces& places, bool preventive);

// The specified-resident costs (特定入所者介護サービス費等): four lines a page (`rows`) from rowY, 18
// apart, and their totals. The public columns print where the form has them (kohiDaysX > 0);
// the user charge of a certificate is the cost.
struct ResidentPlaces {
    qreal top = 0;  // the block's frame
    qreal height = 0;
    QString title;
    bool verticalTitle = false;
    qreal totalCaptionX = 60;  // the totals' "合計"
    qreal rowY = 0;
    int rows = 4;  // lines a page
    qreal rowStep = 18;
    qreal nameX = 65;
    int nameBytes = 19;  // names of this many bytes or more in two lines
    qreal nameUp = 3;
    qreal nameDown = 4;
    qreal codeX = 0;
    qreal priceX = 0;
    qreal limitX = 0;
    qreal daysX = 0;
    qreal costX = 0;
    qreal claimX = 0;
    qreal kohiDaysX = 0;
    qreal kohiX = 0;
    qreal kohiPitch = 13;
    qreal chargeX = 0;
    qreal totalY = 0;       // 費用額合計, 公費負担額合計, 利用者負担額合計
    qreal claimTotalY = 0;  // 保険分請求額合計, 公費請求額
    qreal ownMonthY = 0;    // 公費本人負担月額
    qreal ownMonthPitch = 14;
    QRectF shaded;          // what a certificate greys
    qreal headsY = 0;       // the column heads' row; 0: none
    qreal nameBoxWidth6 = 1;  // the names' boxes (the names print small in any case)
    LabelAt claimLabel = LabelAt::Above;  // where 保険分請求額 stands by its total
};
void addSpecialResidents(FormBuilder& builder, const ResidentPlaces& places);

// The specified-resident block of the short-stay forms from October 2005, 140 high from `top`:
// four lines a page, titled "特定入所者介護サービス費等" before April 2006 and by the statement's
// variant from then.
void addShortStayResidents(FormBuilder& builder, qreal top, bool preventive, bool from2006);

// The circles "1.平成" and "2.令和" at (x, y), the first circled for a date of the Heisei era
// and the second for one of the Reiwa era (spots spot1, spot2).
void addEraChoices(FormBuilder& builder, const QString& spot, qreal x, qreal y, Source eraText);

// The meal lines of the facility forms from April 2003 (食事費用欄): four lines a page from
// lineY, 20 apart (names of 33 bytes or more in two lines at the smallest size), the
// totals, and on the right the standard charges and the claims.
struct MealLinePlaces {
    qreal top = 0;  // the block's frame
    qreal height = 0;
    qreal lineY = 0;
    qreal nameX = 0;
    qreal nameDy = 0;  // the name's one line from the row
    qreal codeX = 0;
    qreal priceX = 0;
    qreal daysX = 0;
    qreal amountX = 0;
    qreal totalY = 0;
    qreal totalDaysX = 0;
    qreal kohiDaysX = 0;
    qreal totalX = 0;
    qreal rightX = 0;
    qreal dayY = 0;
    qreal monthY = 0;
    qreal claimY = 0;
    qreal kohiClaimY = 0;
};
void addMealLines(FormBuilder& builder, const MealLinePlaces& places);

// The service days 1 to 31 in two rows from (x, top), circled on the days the statement's
// day map marks.
void addServiceDays(FormBuilder& builder, qreal x, qreal top, qreal rowStep);
// The same as a small calendar of seven days a row, `pitch` apart, from (x, top), with its
// caption down its left side: where the form has the days beside the stay dates.
void addServiceDayCalendar(FormBuilder& builder, qreal x, qreal top, qreal pitch, qreal rowStep);

// The meal part of the first facility revisions (食事費用欄): basic and special meals, days,
// totals and the standard charges (a certificate shows the meal total in place of the monthly
// standard charge); dy moves the welfare facility's rows, bottomDy its bottom row.
void addMealPart(FormBuilder& builder, qreal dy, qreal bottomDy);

// A circle per printed choice, laid out along a row from (x, y), each `step` apart; choice i
// (1-based) is circled when `choice` gives i.
// Gives the x after the row.
qreal addChoiceRow(FormBuilder& builder, const QString& spot, qreal x, qreal y, qreal step,
                   const QStringList& texts, std::function<int(const FieldContext&)> choice, qreal points = 7);

// Printed words along a row from (x, y), `gap` apart, with an ellipse round the chosen one
// (word i, 1-based, spot `spot`i). Gives the x after the row.
qreal addWordChoices(FormBuilder& builder, const QString& spot, qreal x, qreal y, qreal gap, const QStringList& words,
                     std::function<int(const FieldContext&)> choice);

// The care levels of the forms from October 2005: words circled by the care code (the first
// word for code firstCode, the next for the code after it), then the support levels 要支援１
// and ２ (codes 8 and 9) boxed after them (the spot careSupport).
void addCareLevelWords(FormBuilder& builder, qreal x, qreal y, qreal gap, const QStringList& words, int firstCode);

// The care level of the short-stay forms from October 2005 at (x, y), its caption before it:
// before April 2006 "要支援・１・２・３・４・５" circled; from then the care statement's words from
// 経過的要介護 (blank from April 2009) to 要介護５ with the support levels boxed after them, or the
// preventive statement's 要支援１ and ２ circled with a care level boxed after them.
enum class CareLevelWording { October2005, April2006, April2009 };
void addShortStayCareLevels(FormBuilder& builder, qreal x, qreal y, bool preventive, CareLevelWording wording);

// A text printed at (x, y) in a thick frame `width` wide (the spot `spot`), only when the
// source gives one.
void addBoxedText(FormBuilder& builder, const QString& spot, qreal x, qreal y, qreal width, Source text);

// Printed choices in rows from (x, y), 16 apart (the caption at the left edge), circled when
// `value` gives their code; a choice 9 `ninth` (after the choices of row `ninthRow`) prints its
// words from the service month `ninthFrom` on and is circled by its code whatever the month.
struct CodeChoice {
    int code;
    const char* text;
    int row;
};
void addCodeChoices(FormBuilder& builder, const QString& spot, const QString& caption, qreal x, qreal y,
                    const std::vector<CodeChoice>& choices, std::function<int(const FieldContext&)> value,
                    const QString& ninth = {}, int ninthFrom = 0, int ninthRow = 1);
// The states after discharge (codes 1 and 3 to 8; code 2 marks nothing), spot "jokyo", and
// the states before admission (codes 1 to 8), spot "mae", in two rows; with `ninthFrom` (yyyymm,
// 0: the form has none) also choice 9, the care medical institute, in the words `ninth`.
void addDischargeChoices(FormBuilder& builder, const QString& caption, qreal x, qreal y, int ninthFrom,
                         const QString& ninth = QStringLiteral("９．介護医療院入所"));
void addPreAdmissionChoices(FormBuilder& builder, const QString& caption, qreal x, qreal y, int ninthFrom);

// The choice of the birth era ("明", "大", "昭" → 1, 2, 3), of the care level (code 2 → 1 for
// 要支援, 3..7 → 2..6) and of the sex (1, 2); 0 circles nothing.
int birthEraChoice(const QString& birthDateText);
int careLevelChoice(int yokaigoKbn);

} // namespace statementforms
