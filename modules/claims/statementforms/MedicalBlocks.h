#pragma once

// The blocks of the statement forms of the health facility, the medical long-term-care
// facility and their short stays: the emergency facility care (with the designated-disease
// care above it on the later forms), the itemised special medical treatment and the claim
// totals with their special-treatment columns.

#include "modules/claims/statementforms/FormDefinition.h"
#include "modules/claims/statementforms/StatementBlocks.h"

#include <QPointF>
#include <QRectF>

#include <array>

namespace statementforms {

// The header places of forms 9 and 10 (form 10's when longTermCare).
HeaderPlaces medicalFacilityHeaderPlaces(bool longTermCare);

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
    // The block's name; empty: "緊急時施設療養費" (or "所定疾患施設療養費等" with the designated
    // diseases).
    QString title;
    // The designated-disease facility care (所定疾患施設療養費) above the emergency treatment:
    // its three disease rows from designatedY and its units row at designatedUnitsY; the block
    // is then titled "所定疾患施設療養費等". 0: the form has none.
    qreal designatedY = 0;
    qreal designatedUnitsY = 0;
};
void addEmergencyCare(FormBuilder& builder, const EmergencyPlaces& places);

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
    int totalBoxes = 6;  // the boxes of each 合計 of the items
    QRectF shaded{400, 712, 90, 168};
    bool verticalTitle = false;  // the block's name down its left edge (the denser forms)
    QString title = QStringLiteral("特定診療費");
    qreal diseaseWidth = 278;
    // The disease box shows the disease of the page's items (its half-width commas made
    // full-width), only on a page with items; else the record's disease on every page.
    bool diseaseOfItems = false;
    // Item names of nameLimit bytes or more and remarks of tekiyoLimit bytes or more print in
    // two small lines (cut after one byte less); 0: fitted in one line. A remark within its
    // limit prints small.
    int nameLimit = 0;
    int tekiyoLimit = 0;
    qreal lineGap = 4;  // the two lines a little above and below the row's middle
};
void addSpecialItems(FormBuilder& builder, const SpecialItemPlaces& places);

// 請求額集計欄 with the special-treatment columns: four columns, pitch 23, rows at `rows` under
// the block's top; the special treatment of the short stay in a health facility (特定治療),
// the special medical costs of form 10 (特定診療費) or the special treatment and care of the
// later health facility forms (特定治療･特別療養費, ten yen a point or unit), or those of the
// care medical institute (特定治療･特別診療費, ten yen a point or unit).
enum class SpecialColumns { Treatment, MedicalCosts, TreatmentAndCare, TreatmentAndMedicalCare };
// The three plan rows above the claim totals of the short-stay forms (①計画単位数, left blank on
// a certificate, ②限度額管理対象単位数, ③限度額管理対象外単位数) in the 保険分 column of
// addMedicalTotals, at the heights `ys`.
void addMedicalPlanRows(FormBuilder& builder, const qreal (&ys)[3]);

void addMedicalTotals(FormBuilder& builder, int firstNumber, const qreal (&rows)[5], qreal top,
                      SpecialColumns special = SpecialColumns::Treatment);

} // namespace statementforms
