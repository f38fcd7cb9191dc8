#pragma once

// What the printed and the workbook form of a nursing record II look up for its
// patient-state and nursing-content items: the care-record item of a value, its unit
// name ("単位" of the various-names master by the general item's unit code) and the
// value's display text; the qualification names of the visitors; the era date text.
// The masters are loaded once for the record's key.

#include "framework/business/masters/ZBKakusyuMeisyo.h"
#include "framework/business/masters/ZBTaiseiSetubi.h"
#include "framework/system/ZXHanyoKomoku.h"
#include "modules/care/common/ZBCareKirokuMaster.h"

#include "platform/rtl/DateTime.h"

#include <QString>

class TZLKangoKiroku2;
class TZVRiyosyaCareKiroku;
class TZXTimeRange;

class TZLKiroku2ItemTexts {
public:
    // Loads the item master, the general items, the names and the qualifications for
    // the record's key.
    explicit TZLKiroku2ItemTexts(const TZLKangoKiroku2& ARecord);

    // The care-record item of a value, by the key's operation project; none when the
    // master does not have it.
    TZBCKKomoku* Komoku(const TZVRiyosyaCareKiroku& AItem) const;
    TZBCKKomoku* KomokuByID(int ACKKomokuID) const;
    // The general item of a care-record item; none when not found.
    TZXHanyoKomoku* HanyoKomoku(const TZBCKKomoku& AKomoku) const;
    // The unit name of the item's general item; empty when it has none.
    QString UnitName(const TZBCKKomoku& AKomoku) const;
    // The display text of the value, with or without the item's unit.
    QString ValueText(const TZBCKKomoku& AKomoku, const TZVRiyosyaCareKiroku& AItem, bool AWithUnit) const;
    // The qualification's name; empty when the ID is null or names none.
    QString SikakuName(const TZXNumber& ASikakuID) const;

    const TZBCareKirokuM& Master() const { return FMaster; }

private:
    int FUnyoProjectID = 0;
    TZBCareKirokuM FMaster;
    TZXHanyoKomokuView FHanyo;
    TZBKakusyuMeisyoM FMeisyo;
    TZBSikakuListView FSikaku;
};

// The date as the record forms write it: era name and year, month, day and the weekday
// in full-width parentheses ("令和2年4月1日 （水）"); empty for no date.
QString fKiroku2DateText(rtl::TDateTime ADate);
// The date text, two blanks (only after a date) and the time range "hh:mm-hh:mm" when
// it is not empty.
QString fKiroku2DateTimeText(rtl::TDateTime ADate, const TZXTimeRange& ARange);
// Visits from April 2020 use the 2020 forms.
bool fKiroku2Is2020(rtl::TDateTime AHomonDate);
// The psychiatric care-content kinds 11-14 and 110.
bool fKiroku2IsSeisinKaigoNaiyo(int AKaigoNaiyoKbn);
