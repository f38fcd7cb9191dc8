#pragma once

// What every care-cost statement of a print run reads the same, read once for the run:
// the office of each code the statements name and the newest version of each
// public-expense programme. The run owns it and hands it to each statement writer, so
// that a month of a thousand statements reads the office and the programmes once, not
// once a statement; a writer given none reads them for itself. The run reads only: what
// it took in stays as it was read while the run lasts.

#include <map>
#include <memory>

class TZBJigyosyoM;
class TZLIryoKouhiListView;

namespace nursingclaims {

class StatementRunReads {
public:
    StatementRunReads();
    ~StatementRunReads();
    StatementRunReads(const StatementRunReads&) = delete;
    StatementRunReads& operator=(const StatementRunReads&) = delete;

    // The office of the code, loaded the first time it is asked for.
    const TZBJigyosyoM& Office(int ACode);
    // The newest version of each public-expense programme, loaded the first time.
    const TZLIryoKouhiListView& NewestKouhi();

private:
    std::map<int, std::unique_ptr<TZBJigyosyoM>> FOffices;
    std::unique_ptr<TZLIryoKouhiListView> FNewestKouhi;
};

} // namespace nursingclaims
