#pragma once

// The days of a facility stay in a month, which no schedule holds: one performed whole-day
// line per day of the recipient's usage history at the office's facility, a day in hospital
// or away overnight replacing the facility day (the first six such days carrying the
// overnight addition "440"), with the month's care-plan items, and the facility's stay dates
// of the month.

#include "framework/business/CalcRecords.h"

#include <QString>
#include <QStringList>

namespace db {
class Query;
}

// The facility days of the month (of `date`) at the office's institutions of the resources,
// appended to the lines. The class text ("1" to "4") picks the kind of the facility and of
// the replacement lines of the resources 500, 510, 520, 530 and 2500. With the detail source
// "1" the hospital stays and overnight absences replace facility days. Gives the end of the
// last stay (the day after the month for an open one) with its stop reason, and the number
// of days replaced. The month's care-plan support items of an institution of the office
// (HOMECARE.月間居宅介護支援費) join both item lists of every line of that institution.
// Database errors reach the caller.
void fMakeSisetuNissu(db::Query& query, int jigyosyoCD, const QList<int>& resources,
                      const QString& riyosyaKey, rtl::TDateTime date, const QString& classText,
                      TOwnedList<TTimeData>& lines, rtl::TDateTime& exitDate, int& exitReason,
                      const QString& detailSource, int& overnightDays);

// The stay of the month at the office's institutions of the resource, as the statement's
// usage part takes it: entry and exit as era texts (exit empty when the stay goes on), the
// exit reason (-1 when none), the status before entry, and the days of the stay within the
// period as text. False after a database error (shown as M3006 with "利用履歴").
bool fGetRiyoKikan(db::Query& query, const QString& riyosyaKey, int jigyosyoCD, int sigenCD,
                   rtl::TDateTime periodStart, rtl::TDateTime periodEnd, QString& entryText, QString& exitText,
                   int& beforeEntry, int& exitReason, QString& daysText);
