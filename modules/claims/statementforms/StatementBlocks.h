#pragma once

// The blocks the statement forms share, placed by each form's numbers: the heading with the
// public-expense numbers and the service month, the insured person, the claiming office, the
// page numbers and the circle marks read from the recipient; and the value sources of the
// statement records they print.

#include "modules/claims/statementforms/FormDefinition.h"

#include <QPointF>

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
    bool careLevelRow = true;  // false: the form prints its own care-level choices
};

// Adds the frame of the form, its headings, the header block's values with their boxes and
// captions, and the circle marks of birth era, sex and care level (placed beside the birth
// date and the insured number).
// The care-level choice is the form's own where given (forms differ in what they circle).
void addStatementHeader(FormBuilder& builder, const HeaderPlaces& places,
                        std::function<int(const FieldContext&)> careLevel = {});

// The service lines (給付費明細欄): rows from `top`, `step` apart, with their column heads.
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
};
void addCarePlan(FormBuilder& builder, const PlanPlaces& places);

// The service days 1 to 31 in two rows from (x, top), circled on the days the statement's
// day map marks.
void addServiceDays(FormBuilder& builder, qreal x, qreal top, qreal rowStep);

// The meal part of the first facility revisions (食事費用欄): basic and special meals, days,
// totals and the standard charges (a certificate shows the meal total in place of the monthly
// standard charge); dy moves the welfare facility's rows, bottomDy its bottom row.
void addMealPart(FormBuilder& builder, qreal dy, qreal bottomDy);

// A circle per printed choice, laid out along a row from (x, y), each `step` apart; choice i
// (1-based) is circled when `choice` gives i.
void addChoiceRow(FormBuilder& builder, const QString& spot, qreal x, qreal y, qreal step,
                  const QStringList& texts, std::function<int(const FieldContext&)> choice);

// The choice of the birth era ("明", "大", "昭" → 1, 2, 3), of the care level (code 2 → 1 for
// 要支援, 3..7 → 2..6) and of the sex (1, 2); 0 circles nothing.
int birthEraChoice(const QString& birthDateText);
int careLevelChoice(int yokaigoKbn);

} // namespace statementforms
