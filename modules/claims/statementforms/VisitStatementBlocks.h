#pragma once

// The blocks of the home-service statements of the fee revisions from April 2006 (様式第二
// and the preventive forms printed on its layout): the plan box and its maker choices, the
// care-level line, the discontinuation reasons, the claim totals by service type with the
// payer's total column, and the social-welfare reduction in fixed rows or listed rows.

#include "modules/claims/statementforms/FormDefinition.h"

#include <QStringList>

namespace statementforms {

// True when the statement's first payer group has exactly one totals column, of service type
// 31 or 34 (home medical management alone): such statements circle no plan maker 1 or 2
// and print no care-plan office. False without payer groups.
bool isHomeMedicalOnly(const THknRepKyotaku& statement);

// The plan box from `top`: the maker choices and the plan office's number and name.
// Care (form 2): "１．居宅介護支援事業者作成" and "２．被保険者自己作成" circled unless home medical
// management alone, the framed "３．介護予防支援事業者作成" for code 3; the office for code 1
// unless home medical management alone, and for code 3.
// Preventive (form 2-2 from 2015): choice 2 first and 3 second, circled by code (another
// code circles 2 unless home medical management alone), the framed choice 1 third for code 1;
// the office as for form 2.
// PreventiveChecked (form 2-2 before 2015): the same places, every mark and the office only
// when the statement is not home medical management alone; code 3 prints the office.
// Programme (form 2-3): the one circled choice "３．介護予防支援事業者・地域包括支援センター作成"
// for code 3; the office as for form 2.
// ShortTerm and ShortTermPreventive (the short-term group-living forms): the marks of Care and
// Preventive; the plan office always prints.
enum class PlanLayout { Care, Preventive, PreventiveChecked, Programme, ShortTerm, ShortTermPreventive };
void addPlanBox(FormBuilder& builder, qreal top, PlanLayout layout, const QString& caption);
// Whether the plan office prints on the layout.
bool planOfficeShown(const THknRepKyotaku& statement, PlanLayout layout);

// A printed line of choices at (x, y), each choice a run of the line's characters circled
// when `value` gives its code.
struct LineChoice {
    int code;
    int from;
    int count;
};
// The spot of the characters [from, from + count) of a choice line printed at (x, y).
QRectF choiceSpot(const FormBuilder& builder, const QString& line, int from, int count, qreal x, qreal y);
void addChoiceLine(FormBuilder& builder, const QString& spot, qreal x, qreal y, const QString& line,
                   const std::vector<LineChoice>& choices, std::function<int(const FieldContext&)> value);

// The care-level line of form code 1 at (x, y): "経過的要介護・要介護１・２・３・４・５",
// its transitional words blank from April 2009; for codes 2 to 7 it prints 8 units lower
// with the circle on the level's word; codes 8 and 9 print "要支援１" or "要支援２" framed
// beside it. With `transitionalMarked` code 2 keeps its circle where the words give way to
// blanks.
void addCareLevelLine(FormBuilder& builder, qreal x, qreal y, bool transitionalMarked = false);
// The care-level choices of the preventive layout: "要支援１・要支援２" circled for codes 8
// and 9; codes 3 to 7 print "要介護１" to "要介護５" framed beside it.
void addPreventiveCareLevel(FormBuilder& builder, qreal x, qreal y);
// The care-level choices of the comprehensive programme: "事業対象者・要支援１・要支援２"
// circled for codes 10, 8 and 9.
void addProgrammeCareLevel(FormBuilder& builder, qreal x, qreal y);

// The discontinuation reasons 1 and 3 to 8 in two rows from (x, y); with `reason9From`
// (yyyymm, 0: never) also "９．介護医療院入所" for service months from then on.
void addStopReasons(FormBuilder& builder, qreal x, qreal y, int reason9From);

// The era of a date as the choices "1.平成" and "2.令和" for service months from
// `fromMonth` on, the era text of the field `eraField` before that.
void addEraChoice(FormBuilder& builder, const QString& spot, const QString& eraField, qreal x, qreal y,
                  int fromMonth, Source eraText);

// The claim totals (請求額集計欄): one column a service type, four to a page, and the payer's
// total column; rows ① and ② at nameY, ③ at daysY, ④ to ⑬ from firstAmountY `step` apart.
struct VisitTotalsPlaces {
    qreal top = 0;
    qreal nameY = 0;
    qreal daysY = 0;
    qreal firstAmountY = 0;
    qreal step = 18;
    QString claimRow = QStringLiteral("⑩保険請求額");
    QString rateRow = QStringLiteral("保険");
    // The upper rate prints unless this holds (the programme's municipality-managed services).
    Condition rateLeftEmpty = {};
};
void addVisitTotals(FormBuilder& builder, const VisitTotalsPlaces& places);

// The social-welfare reduction (社会福祉法人等による軽減欄) from `top` to `bottom`: the rate and
// one fixed row per service type, each row printing the reduction of its type.
struct FixedReductionRow {
    QString type;
    QString caption;
};
void addFixedReductions(FormBuilder& builder, qreal top, qreal bottom, const std::vector<FixedReductionRow>& rows);
// The same with rows listed in turn (code, name, amounts), `rows` to a page.
void addListedReductions(FormBuilder& builder, qreal top, qreal bottom, int rows);

// The reduction remark of a row: fitted wide when its trimmed text is shorter than 18 bytes,
// else at the smallest size.
bool reductionRemarkIsShort(const QString& remark);

// The lines of insured persons living under another insurer's address exception, three to
// a page from `top` in the section `section` ("給付費明細欄"), with the insurer of the
// facility's place.
void addExceptionLines(FormBuilder& builder, qreal top, const QString& section);
// The fields of that name of the last row block print fitted from size 9.
void fitLastRowsFrom9(FormDefinition& definition, const QString& name);

// Digit boxes added to the layout from run `from` on made `height` high around their digits
// (rows closer than the standard box).
void compactBoxes(FormLayout& layout, std::size_t from, qreal height);

} // namespace statementforms
