#pragma once

// The facility and short-stay additions that a recipient's schedule lines carry before the
// calculation library computes the month: calculation items that follow from the
// recipient's settings, the service month, the agency's registered facility systems and the
// day, and the overnight-stay days that change what a line may claim.

#include "framework/business/CalcRecords.h"

#include <array>

class TMasterInfo;

// One recipient's overnight-stay kinds of one month, one per day of the month.
class TNukumoriData {
public:
    static constexpr quint8 Ordinary = 0;   // an ordinary day
    static constexpr quint8 Overnight = 1;  // an overnight-stay day
    static constexpr quint8 Dropped = 2;    // a day whose schedule lines are dropped

    // The kind of a day 1 to 31; other days raise std::out_of_range.
    quint8& DayKbn(int day);
    quint8 DayKbn(int day) const;

    // The overnight-stay kind of the date: the first six overnight-stay days of the month
    // give 1, every later one 2; a dropped day gives 2; any other day 0.
    int GetDayKbn(rtl::TDateTime date) const;

private:
    TDayArray<quint8> kinds_;
};

// One base-service reduction of an agency on a date.
class TGenzan {
public:
    int KikanCD = 0;             // サービス機関ＣＤ
    rtl::TDateTime Hiduke = 0;   // 日付, whole day
    int GenzanRitu = 0;          // 減算率
    int SanteiKomokuCD = -1;     // 算定項目ＣＤ; -1 when none
};

// The base-service reductions of a service month, as far as the additions ask them.
class TGenzanList {
public:
    TOwnedList<TGenzan> List;

    // Whether a reduction of the agency has exactly that date.
    bool IsGenzan(int kikanCD, rtl::TDateTime date) const;
    // The item code of the first reduction of the agency on that date; -1 when none.
    int GetSanteiKomokuCD(int kikanCD, rtl::TDateTime date) const;
    // The reduction step of a line amount: the amount unchanged, for every input.
    qint64 GenzanKeisan(int kikanCD, qint64 amount, const QString& serviceCode, int spare,
                        rtl::TDateTime date) const;
};

// The day of the week with Sunday counted last: Monday 1 ... Sunday 7.
int fGetYobiNo(rtl::TDateTime date);

// Completes each line's actual calculation items (kept sorted, without duplicates; codes the
// line already holds stay) by the addition rules, and adds them to its plan items. A line on
// a dropped day of the overnight data is removed from the list and freed. startDate is the
// recipient's start of stay, or -1 for none; nukumori and genzan may be null.
void pSetSanteiKomokuList(const TMasterInfo& master, const TRiyosyaInfo& riyosya,
                          TOwnedList<TTimeData>& lines, rtl::TDateTime startDate,
                          const TNukumoriData* nukumori, const TGenzanList* genzan);
