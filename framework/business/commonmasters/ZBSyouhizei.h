#pragma once

// Consumption-tax rates: the rate, its rounding and the reduced rate for each validity
// period. The billing code loads the list once and asks it for the rate of a day.

#include "framework/core/ZXData.h"
#include "framework/core/ZXDateTypes.h"
#include "framework/core/ZXFieldType.h"
#include "framework/core/ZXListedRowGuard.h"

#include <optional>

namespace db {
class Query;
}

class TZBSyouhizei : public TZXBasic {
    ZX_CLASS(TZBSyouhizei)
public:
    explicit TZBSyouhizei(TObject* AOwner = nullptr);

    // One row; an open end and an empty reduced rate are stored as NULL.
    bool SaveToDB() override;
    // The row starting on StartDate. A rate copied from a row of the list (Assign)
    // deletes, and saves, only while that row is stored as read (see TZXListedRowGuard).
    bool DeleteDB() override;
    // The members and the row as read, as a screen copies a listed rate.
    void Assign(const TZXObject* Source) override;
    // The members from the running select's row of the rate table.
    void ReadRow(const db::Query& AQuery);

    TZXDate* const StartDate = MemberInsert(std::make_unique<TZXDate>());
    // Null for an open end.
    TZXDate* const EndDate = MemberInsert(std::make_unique<TZXDate>());
    TZXNumber* const Zei = MemberInsert(std::make_unique<TZXNumber>());
    TZXText* const MarumeCD = MemberInsert(std::make_unique<TZXText>());
    // Null when the rate has no reduced rate.
    TZXNumber* const KeigenZei = MemberInsert(std::make_unique<TZXNumber>());

private:
    QString Version() const;
    // The stored row starting on StartDate, locked when asked; none when none.
    bool ReadStoredVersion(bool ALock, std::optional<QString>& AVersion) const;
    TZXListedRowGuard FRowGuard{[this] { return StartDate->ValueText(); },
                                [this](bool ALock, std::optional<QString>& AVersion) { return ReadStoredVersion(ALock, AVersion); }};
};

class TZBSyouhizeiListView : public TZXBasic {
    ZX_CLASS(TZBSyouhizeiListView)
public:
    explicit TZBSyouhizeiListView(TObject* AOwner = nullptr);

    // Every rate by start date.
    bool LoadFromDB() override;
    // The first rate in list order in force on the day; none when no rate covers it.
    TZBSyouhizei* FindSyouhizei(TDateTime ADate) const;
    TZBSyouhizei* Syouhizei(int Index) const;

    TZXList* const SyouhizeiList = MemberInsert(TZXList::CreateZXList(this, TZXDataClass::Of<TZBSyouhizei>()));
};
