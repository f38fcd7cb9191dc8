#pragma once

// The hand-over of a visit to the care-record entry program ("ケア記録へ"): the program of
// kind 12 of the operation group's care-record task is started with the visit's date and
// actual start, the recipient, the operation group and project and the care-record items
// of the patient-state and care-given entries; afterwards the record's key stands on the
// visit's date and start and both value lists hold what the care records now say. The
// record is not saved here.

#include <QString>

class TFuncParam;
class TZBRiyosyaDataSakusei;
class TZLKangoKiroku2;
class TZXShowParam;

namespace kiroku2handover {

// The program kind of the care-record entry.
constexpr int kCareKirokuProgramKind = 12;

// The care-record item IDs of the patient-state entry's conditions and the care-given
// entry's conditions, in ascending text order without duplicates, joined by ",".
// Either entry may be missing.
QString CareKirokuItemIDs(const TZBRiyosyaDataSakusei* AJyotai, const TZBRiyosyaDataSakusei* AJissi);

// The program's parameter: call option 1 and the strings visit date (yyyy/mm/dd), actual
// start time, recipient ID (stored form), operation group ID, project ID and the item IDs.
void BuildParam(const TZLKangoKiroku2& ARecord, const TZBRiyosyaDataSakusei* AJyotai,
                const TZBRiyosyaDataSakusei* AJissi, TZXShowParam& AParam);

// Starts the program through the context's menu object and fills the record's value lists
// again afterwards (a list whose entry is missing stays as it is). The program's result;
// 2 without a menu object, in which case nothing is refilled.
int Run(TFuncParam* AContext, TZLKangoKiroku2& ARecord, const TZBRiyosyaDataSakusei* AJyotai,
        const TZBRiyosyaDataSakusei* AJissi);

} // namespace kiroku2handover
