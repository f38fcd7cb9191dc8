#pragma once

// What a visit day of every visit-nursing report holds: the day itself, as a time pattern
// on one date, and the visit kind of the day. The report stored with a plan and the
// report kept in a table of its own each add what is theirs.

#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXTimeData.h"

#include <memory>

class TZLHoumonDateBase : public TZXTimeData {
    ZX_CLASS(TZLHoumonDateBase)
public:
    explicit TZLHoumonDateBase(TObject* AOwner = nullptr);

    // The day's date (0 when unset) and setting it.
    TDateTime HoumonDate() const;
    void SetHoumonDate(TDateTime ADate);

    TZXText* const HoumonKbn = MemberInsert(std::make_unique<TZXText>());
};
