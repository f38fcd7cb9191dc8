#pragma once

class TZXDate;

// Where the person's fixed month is kept (the user's configuration or the staff
// record): read when the selector is linked, written when the fix link is clicked.
class TZXFixedMonthStore {
public:
    virtual ~TZXFixedMonthStore() = default;
    // The stored month (null when none is fixed).
    virtual void Load(TZXDate& AFixedMonth) = 0;
    // Stores the month (null releases it); false when it could not be stored. The
    // selector runs it inside a transaction on the host database.
    virtual bool Save(const TZXDate& AFixedMonth) = 0;
};
