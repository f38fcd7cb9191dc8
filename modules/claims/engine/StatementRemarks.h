#pragma once

// The remarks (摘要) a statement line carries: rebuilt each time a schedule line's item is
// added to a statement line or merged into one. Covered here: the visit length of night
// visit care (resource 100), the day of visit-nursing items "7000", the count of performed
// visits of the 1331xx codes, the rental remark of welfare-equipment lines, the "ｻ" days of
// satellite offices (420, 1420), the recipient's dated entries and texts of rehabilitation,
// medical management and short-stay codes, the stay start of a health facility's codes, the
// pressure-ulcer assessment of the facilities' codes, the institution's business start of the
// start-up additions, the days by kind of the services
// that plan their own care, the shared-room reasons and enhanced-function remarks of short
// stays and facilities, the days of a medical-care facility's kind-200 lines, and the shared
// rule that joins day texts up to 20 bytes.

#include "framework/business/CalcRecords.h"

#include <QString>

#include <vector>

class TMasterInfo;

namespace db {
class Query;
}

// What the remarks of one statement are built from besides the line and its item.
struct TTekiyoContext {
    const TMasterInfo& Master;
    const std::vector<TTimeData*>& Lines;   // every schedule line of the month
    const TRiyosyaInfo* Recipient = nullptr;  // none: the rules of the recipient's texts give none
    rtl::TDateTime StayStart = -1;          // the entry date; -1 when none
    int ServiceYM = 0;                      // the service month; 0: the month of the line's date
    // The groupware side keeps room changes and care records: a shared room's reason and the
    // pressure-ulcer assessment are read from them through the query (otherwise the reason is
    // the recipient's own text and there is no assessment).
    bool Integrated = false;
    db::Query* Query = nullptr;
};

// The remarks of the line's item given the line's current remarks.
QString fMakeTekiyo(const TTimeData& line, const TService& item, const QString& currentRemarks,
                    const TTekiyoContext& context);
// The same without a recipient and stay start.
QString fMakeTekiyo(const TTimeData& line, const TService& item, const TMasterInfo& master,
                    const QString& currentRemarks, const std::vector<TTimeData*>& lines);

// The shared rule: the current remarks, "," and the new text while that stays within 20
// bytes (CP932), else the current remarks; the new text alone when there are none.
QString joinRemarks(const QString& currentRemarks, const QString& text);

// The half-width kana letter of a letter code "1" to "9"; empty otherwise.
QString fDayRemarkLetter(const QString& code);

// The pressure-ulcer assessment of the recipient's month at the institution: twelve digits
// from the newest day's record of the institution's business's assessment (items 8, 9 to 11
// and 22 to 29, one digit each); empty when an item is missing. Database errors reach the
// caller.
QString fGetJyokusoTekiyo(db::Query& query, const QString& riyosyaID, int kikanCD, rtl::TDateTime monthFirst,
                          rtl::TDateTime monthLast);
// The digit of a recorded value: one less than the value (1 when empty or not a number), its
// first character.
QChar fJyokusoDigit(const QString& value);

// The shared-room reason (多床室理由) of the recipient's newest room movement at the institution
// in force on the date; empty when none, or after a database error (shown as M3006).
QString fLoadRoomReason(db::Query& query, const QString& riyosyaID, int kikanCD, rtl::TDateTime date);
