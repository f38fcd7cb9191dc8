#pragma once

// The routines the record commands and the cell popups of the main screen share: the
// refusal texts of the closing deadline, the save of one changed record in its own
// transaction (an all-empty record is deleted instead), the delete of a record with its
// pictures and deletion trail, and the discard of lines opened and left empty.

#include "platform/rtl/DateTime.h"

#include <QString>

#include <functional>

class TZBCareKiroku;
class TZBCareKirokuDefultView;
class TZBCareKirokuView;
class TZBCKKomoku;
class TZBDispCKKomoku;
class TZBDispCKKomokuView;
class TZBDispCKRiyosyaView;
class TZBDispRiyosya;
class TZXRiyosyaID;
class TZVKaigoKihonJyoho;

namespace carerecords {

enum class TRecordAction { Add, Delete, Change };

// "この日(時)は締め切られているため追加(削除, 変更)できません": 日時 when the record has a time.
QString closedMessage(TRecordAction AAction, bool ATimed);

// No time, value, special note, recorder, state or picture.
bool isEmptyRecord(const TZBCareKiroku& ARecord);

// Saves a changed record at once in a transaction of its own, or deletes it with its
// deletion trail when it holds nothing; an unchanged record writes nothing. The record
// counts as unchanged afterwards only when the save went through: after a failure
// (shown by the framework) it stays changed, so that nothing the person entered is
// taken for saved. True when no statement failed.
bool saveCareKiroku(TZBCareKiroku& ARecord);

// Asks "削除しますか？" (No first) and deletes the record, its pictures and writes its
// deletion trail in one transaction; the record is then taken out of the view's list
// and freed. False when not deleted.
bool deleteCareKiroku(TZBCareKirokuView& AView, TZBCareKiroku& ARecord);

// The stored record a standard-view row shows, or none.
TZBCareKiroku* recordOf(const TZBDispRiyosya& ARow, const TZBCareKirokuView& AView);

// A new record of the item for the row's resident on the view's day, in the view's
// list and not yet saved (TaisyoSpanKbn 1, the schedule time when not empty); the row
// takes its keys and no record ID.
TZBCareKiroku& newRecordFor(TZBDispRiyosya& ARow, TZBCareKirokuView& AView, const TZBCKKomoku& AItem,
                            const QString& AScheduleTime);

// A new record of the item for the resident on the date at the time ("hhnn", empty
// none), in the view's list and not yet saved (TaisyoSpanKbn 1).
TZBCareKiroku& newRecordOf(TZBCareKirokuView& AView, const TZBCKKomoku& AItem, const TZXRiyosyaID& AResident,
                           rtl::TDateTime ADate, const QString& ATime);

// Frees the records that were never given a record ID.
void discardUnsavedKiroku(TZBCareKirokuView& AView);

// What "標準値を一括設定" was told: a time and a recorder for the values it sets (empty
// keeps them), the room group chosen on the screen (0 every row) and the time of the
// schedule entry the item was chosen from (empty: none).
struct TStandardValueOptions {
    QString Time;
    int KirokusyaID = 0;
    QString KirokusyaName;
    int RoomGroupID = 0;
    QString ScheduleTime;
    // The closing deadline of a record at a time ("hhnn", empty: the record's own); none
    // never closed.
    std::function<bool(const TZBCareKiroku&, const QString&)> IsClosed;
};

// False, after the warning "この日(時)は締め切られているため追加(変更)できません", when the
// record may not be written at the time ("hhnn"; empty: the record's own): a record
// never stored is added, a stored one changed.
bool mayWriteAt(const TZBCareKiroku& ARecord, const QString& ATime,
                const std::function<bool(const TZBCareKiroku&, const QString&)>& AIsClosed);

// The standard value into the record, with the options' time and recorder when given,
// saved at once. True when saved.
bool setStandardValue(TZBCareKiroku& ARecord, const TZVKaigoKihonJyoho& AStandard,
                      const TStandardValueOptions& AOptions);

// The residents' standard values of the item into the rows' records of the standard
// view: a row without record gets one, a record that holds a value is left as it is,
// and every record given a value is saved at once. The number of records saved.
int applyStandardValues(TZBDispCKRiyosyaView& ARows, TZBCareKirokuView& AView, const TZBCKKomoku& AItem,
                        const TZBCareKirokuDefultView& ADefaults, const TStandardValueOptions& AOptions);

// "一括削除してもよろしいですか？", then every record of the standard view's rows (of the
// room group, 0 every row) from the last row up, each in its own transaction; a further
// line of a resident goes with its record, a resident's only line stays. A closed
// record ends the command with its warning and keeps what was deleted before it. The
// number of records deleted.
int deleteAllValues(TZBDispCKRiyosyaView& ARows, TZBCareKirokuView& AView, int ARoomGroupID,
                    const std::function<bool(const TZBCareKiroku&)>& AIsClosed);

// The same over the per-resident view's item rows (the shown ones, ARowShown; ARecordOf
// finds a row's record): a further line of an item goes with its record, an item's only
// line stays. The number of records deleted.
int deleteAllItemValues(TZBDispCKKomokuView& ARows, TZBCareKirokuView& AView,
                        const std::function<TZBCareKiroku*(const TZBDispCKKomoku&)>& ARecordOf,
                        const std::function<bool(const TZBDispCKKomoku&)>& ARowShown,
                        const std::function<bool(const TZBCareKiroku&)>& AIsClosed);

// The cells "選択セルの値を選択セル以下に一括設定" copies.
enum class TCopyColumn { Time, Value, Recorder };

// The selected row's cell into the rows below it that have none (a row without record
// gets one), each saved at once; refused with "値を設定してください" when the selected
// cell is empty. The number of records saved.
int copyDown(TZBDispCKRiyosyaView& ARows, TZBCareKirokuView& AView, const TZBCKKomoku& AItem, int ASelectedRow,
             TCopyColumn AColumn, const std::function<bool(const TZBCareKiroku&, const QString&)>& AIsClosed = {});

// "過去の日付になっています" for a day before today, "未来の日付になっています" after it,
// empty for today.
QString dateBannerText(rtl::TDateTime AToday, rtl::TDateTime ADate);

} // namespace carerecords
