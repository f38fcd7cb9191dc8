/*
 * Prints one tall band per statement for the short stays: recipient, stay dates and day counts in
 * the upper part, a calendar in the lower part, the care-planning office across both. selectSql
 * and bindOwn belong together, since the query text holds parameters that bindOwn fills from the
 * same request. The headings are worded by form and claim month, but the cells of a band follow
 * that row's own service month. The column constants are shared by headings and cells, so the two
 * stay aligned.
 */
#include "modules/claims/claimlists/RKR01000.h"

#include "calc/FeeRevisionDates.h"
#include "modules/claims/claimlists/InsuredPersonTexts.h"
#include "platform/db/Query.h"

#include <QRectF>

namespace claimlists {

using claimdocuments::ListBand;

namespace {

constexpr qreal kTallLine = 14;
constexpr qreal kUpper = 7;  // the recipient block and the stay; the calendar below

// Left edge and width. Each of these columns starts where the one before ends (173 + 14 = 187, 187
// + 14 = 201), so a changed width means moving the columns after it.
constexpr ListColumn kStart{173, 14};
constexpr ListColumn kEnd{187, 14};
constexpr ListColumn kPlanned{201, 12};
constexpr ListColumn kActual{213, 12};
constexpr ListColumn kOffice{225, 64};
constexpr ListColumn kCalendarCaption{8, 22};
constexpr qreal kCalendarLeft = 30;
// The 31 days share the space from 30 to 225, about 6.29 each, so that day 31 ends where kOffice
// begins. The office cell takes the full height, and a wider calendar would run into it.
constexpr qreal kDayWidth = (225.0 - kCalendarLeft) / 31;

bool movingIn(int yosikiCD)
{
    return yosikiCD == 65 || yosikiCD == 66;
}

// A day count as stored, "0" for none.
QString days(const db::Query& row, const char* field)
{
    // Going through a number drops leading zeros ("07" prints as 7), and text that is empty or not
    // a whole number gives 0.
    return QString::number(row.field(QString::fromUtf8(field)).asText().trimmed().toLongLong());
}

}  // namespace

TfrmHihokensya4::TfrmHihokensya4(const claimdocuments::StatementListRequest& request, db::Query& lookup)
    : InsuredPersonList(request, lookup, QStringLiteral("被保険者情報等一覧"), claimdocuments::kNoLineLimit, kTallLine,
                        kUpper)
{
}

QString TfrmHihokensya4::selectSql(const claimdocuments::StatementListRequest& request,
                                   const QString& stateCondition) const
{
    // The (+) on the two fixed conditions of C matters: without it a statement that has no summary
    // row of this service type would drop out of the list, because the conditions would fail on
    // the null row of the outer join. :SyuruiCD is filled by bindOwn.
    return QStringLiteral("select ") + recipientColumns() + QStringLiteral(", ") + planningOfficeColumns()
           + QStringLiteral(", C.短期入所計画日数, C.短期入所実日数, C.サービス実日数, C.サービス提供日,"
                            " J.入所年月日, J.退所年月日, R.要介護状態区分コード from ")
           + recipientTables() + QStringLiteral(", RECEIPT.利用状況 J, RECEIPT.集計情報 C") + planningOfficeTable()
           + QStringLiteral(" where ") + recipientConditions(stateCondition) + QStringLiteral(" and ")
           + claimKeyJoin(QStringLiteral("J"), true) + QStringLiteral(" and ") + claimKeyJoin(QStringLiteral("C"), true)
           + QStringLiteral(" and C.適用順位(+) = 1 and C.サービス種類コード(+) = :SyuruiCD")
           + planningOfficeCondition(request);
}

void TfrmHihokensya4::bindOwn(db::Query& query, const claimdocuments::StatementListRequest& request) const
{
    // The service type is the form's own, whatever the menu chose.
    query.parameter(QStringLiteral("SyuruiCD")).setText(shortStayServiceType(request.yosikiCD));
    // Takes the same request as planningOfficeCondition in selectSql, so that parameters and query
    // text agree.
    bindPlanningOffice(query, request);
}

void TfrmHihokensya4::drawFooter(ListBand& band) const
{
    planningOfficeFooter(band, request());
}

void TfrmHihokensya4::drawOwnHeadings(ListBand& band, qreal height) const
{
    const bool moving = movingIn(request().yosikiCD);
    heading(band, QStringLiteral("QRLabel2"), kStart, 0, height,
            moving ? QStringLiteral("入居年月日") : QStringLiteral("入所年月日"));
    heading(band, QStringLiteral("QRLabel4"), kEnd, 0, height,
            moving ? QStringLiteral("退居年月日") : QStringLiteral("退所年月日"));
    const QString stay = moving ? QStringLiteral("短期入居") : QStringLiteral("短期入所");
    // The day headings are two texts stacked in half the height each; only the upper one carries a
    // field name.
    heading(band, QStringLiteral("QRLabel12"), kPlanned, 0, height / 2, stay);
    heading(band, QString(), kPlanned, height / 2, height / 2, QStringLiteral("計画日数"));
    heading(band, QStringLiteral("QRLabel73"), kActual, 0, height / 2, stay);
    heading(band, QString(), kActual, height / 2, height / 2, QStringLiteral("実日数"));
    planningOfficeHeading(band, kOffice, 0, height, request().seikyuYM,
                          fChkSinSeikyu200604(request().seikyuYM) ? 8 : kHeadingPoints);
}

void TfrmHihokensya4::fillOwn(ListBand& band, qreal height, const db::Query& row)
{
    // Decided row by row, so one list can hold both kinds. When the service month passes the test,
    // the dates and サービス実日数 are printed and the planned days are a dash; otherwise the dates are
    // dashes and both counts come from the short-stay fields.
    if (fChkSinTeikyo(static_cast<int>(row.field(QStringLiteral("サービス提供年月")).asInteger()))) {
        dateCellOf(band, "qrlStart", kStart, 0, kUpper, row, "入所年月日");
        dateCellOf(band, "qrlEnd", kEnd, 0, kUpper, row, "退所年月日");
        cellOf(band, "qrlKeikakuNissu", kPlanned, 0, kUpper, QStringLiteral("-"));
        cellOf(band, "qrlJituNissu", kActual, 0, kUpper, days(row, "サービス実日数"),
               Qt::AlignRight | Qt::AlignVCenter);
    } else {
        cellOf(band, "qrlStart", kStart, 0, kUpper, QStringLiteral("-"));
        cellOf(band, "qrlEnd", kEnd, 0, kUpper, QStringLiteral("-"));
        cellOf(band, "qrlKeikakuNissu", kPlanned, 0, kUpper, days(row, "短期入所計画日数"),
               Qt::AlignRight | Qt::AlignVCenter);
        cellOf(band, "qrlJituNissu", kActual, 0, kUpper, days(row, "短期入所実日数"),
               Qt::AlignRight | Qt::AlignVCenter);
    }
    // The calendar: the days served circled.
    const QString served = row.field(QStringLiteral("サービス提供日")).asText();
    cellOf(band, "", kCalendarCaption, kUpper, height - kUpper, QStringLiteral("サービス提供日"), Qt::AlignCenter,
           kHeadingPoints);
    // The stored text has one character per day, the first for day 1: "0110" circles 2 and 3. The
    // size test covers a text that is empty or shorter than 31, whose remaining days are printed
    // without a circle.
    for (int day = 1; day <= 31; ++day) {
        const qreal left = kCalendarLeft + kDayWidth * (day - 1);
        band.text(QString(), left, kUpper, kDayWidth, height - kUpper, QString::number(day), kHeadingPoints,
                  Qt::AlignCenter);
        if (served.size() >= day && served[day - 1] == u'1') {
            const qreal diameter = 4.2;
            band.circle(QStringLiteral("qrlDay%1").arg(day),
                        QRectF(left + (kDayWidth - diameter) / 2, kUpper + (height - kUpper - diameter) / 2, diameter,
                               diameter));
        }
    }
    planningOfficeCell(band, kOffice, 0, height, row);
}

bool pPrintRKR01000(db::Query& query, db::Query& lookup, const claimdocuments::StatementListRequest& request,
                    statementforms::StatementOutput& output)
{
    TfrmHihokensya4 list(request, lookup);
    return claimdocuments::printStatementList(list, query, lookup, request, output);
}

}  // namespace claimlists
