#pragma once

// The monthly schedule store: a recipient's month of service lines read from the schedule
// tables into a list of lines, and a list written back. Reading also turns the lines that
// stand for a period or for every day of their validity into the day lines the calculation
// expects, and generates the lines no schedule table holds: the registration days of the
// resources 410, 1410 and 2410 and the recipient's registered monthly and daily items.
// Writing drops what reading generated and stores each line once.
//
// Schedule kinds: 0 the home-care simulation, 2 the home-care plan, 4 the nursing plan,
// 5 the care-planning plan (read only). Every statement runs on one of the caller's two
// queries inside the caller's transaction; nothing here commits or rolls back. A database
// error is shown ("M3025" for a load, "M3019" for a save, the caption "介護給付費点数計算",
// "ORA-" with the five-digit native code and the table) and the operation gives false;
// what was written before stays in the caller's transaction. Other errors reach the caller.

#include "framework/business/CalcRecords.h"

#include <QString>
#include <QtGlobal>

class TFuncParam;
class TMasterInfo;

namespace db {
class Query;
}

namespace carecalc {
class RecipientMonthBatch;
}

namespace ui {
class MessagePump;
}

// The arguments every operation of the store takes.
//   sigenCD, kikanCD: the resource whose schedule is read or written, and its agency.
//   riyosyaID: the recipient's ID as stored in ＩＤ番号.
//   from, to: any day of the first and of the last month.
//   kind: the schedule kind (0, 2, 4, 5).
//   mode: passed on unchanged to the recipient loading (the master's care/preventive mode).
//   context: the host context; its operation group and project restrict the nursing plan
//   to the project's agencies.

// Appends the month's lines to the caller's list (which is not emptied) and fills the
// recipient's exceptional per-diem days. False for an unknown kind and after a database error.
bool fLoadTimeList(db::Query& query1, db::Query& query2, int sigenCD, int kikanCD,
                   const QString& riyosyaID, rtl::TDateTime from, rtl::TDateTime to, quint8 kind,
                   TMasterInfo& master, int mode, TRiyosyaInfo& riyosya,
                   TOwnedList<TTimeData>& lines, TFuncParam& context);

namespace carecalc {
// fLoadTimeList whose registered items take the recipient's calculation settings from the
// rows a run read ahead when they hold them (recipientRows may be nullptr: read for this load).
// Between rows the load keeps the screens alive through the caller's pump, which a run shares
// among its loads (nullptr: a pump of the load's own, which handles the waiting events at the
// first row).
bool loadTimeList(const RecipientMonthBatch* recipientRows, db::Query& query1, db::Query& query2, int sigenCD,
                  int kikanCD, const QString& riyosyaID, rtl::TDateTime from, rtl::TDateTime to, quint8 kind,
                  TMasterInfo& master, int mode, TRiyosyaInfo& riyosya, TOwnedList<TTimeData>& lines,
                  TFuncParam& context, ui::MessagePump* pump = nullptr);
} // namespace carecalc

// Replaces the stored month (from..to) of the resource by the list. Kinds 0, 2 and 4 only;
// the mode is not used. The list's lines may be changed where the stored form asks for it
// (an empty actual kind takes the plan's kind; a benefit class that no longer applies is
// cleared).
bool fSaveTimeList(db::Query& query1, db::Query& query2, int sigenCD, int kikanCD,
                   const QString& riyosyaID, rtl::TDateTime from, rtl::TDateTime to, quint8 kind,
                   TMasterInfo& master, int mode, TRiyosyaInfo& riyosya,
                   TOwnedList<TTimeData>& lines, TFuncParam& context);

// The save of the weekly-to-monthly expansion: the lines of the resources classified "090"
// stay stored, and the lines of the day-care resources are not written.
bool fSaveGekkanTimeList(db::Query& query1, db::Query& query2, int sigenCD, int kikanCD,
                         const QString& riyosyaID, rtl::TDateTime from, rtl::TDateTime to,
                         quint8 kind, TMasterInfo& master, int mode, TRiyosyaInfo& riyosya,
                         TOwnedList<TTimeData>& lines, TFuncParam& context);
