#pragma once

// The working state the calculation library keeps for the length of one call, in one place:
// the flag of the calculation that keeps the usage slip's times, and the weekly-to-monthly
// expansion's pattern order and monthly-limit list. Each piece is set by a scope object and
// put back as it was when the scope ends, however the call ends (a return or an exception),
// so no state outlives the call that set it.
//
// The library runs on the caller's user-interface thread only; this state is not guarded for
// other threads.

#include <QString>

#include <array>
#include <memory>
#include <vector>

namespace carecalc {

// ---- The flag of fCalcSantei_NoClearTime -------------------------------------------------

// True while a NoClearTimeScope is alive.
bool isNoClearTime();

// Sets the flag for its lifetime and puts back the value it found.
class NoClearTimeScope {
public:
    NoClearTimeScope();
    ~NoClearTimeScope();
    NoClearTimeScope(const NoClearTimeScope&) = delete;
    NoClearTimeScope& operator=(const NoClearTimeScope&) = delete;

private:
    bool previous_;
};

// ---- The weekly-to-monthly expansion -----------------------------------------------------

// The five pattern kinds in the order templates are expanded; a kind's position is its
// priority.
using TPatternOrder = std::array<int, 5>;

// A monthly-limited care-service code: its limit per month and the count of the lines of the
// current month that kept it.
struct TGendoEntry {
    QString ServiceCode;  // six characters
    int Gendo = 0;        // the limit per month
    int Counter = 1;      // 1 at the start of each month
};

struct TExpansionState {
    TPatternOrder PatternOrder{};
    std::vector<TGendoEntry> GendoList;

    // The position (0 to 4) of the kind in the pattern order; -1 when it is not there.
    int PatternPosition(int patternKind) const;
    // The entry of the code; nullptr when the code is not limited.
    TGendoEntry* FindGendo(const QString& serviceCode);
};

// The expansion's state while an ExpansionScope is alive; std::logic_error outside one.
TExpansionState& expansionState();
bool isExpansionActive();

// Installs a fresh state holding the pattern order for its lifetime; the state it found (none,
// or that of an expansion it interrupted) is back when it ends.
class ExpansionScope {
public:
    explicit ExpansionScope(const TPatternOrder& patternOrder);
    ~ExpansionScope();
    ExpansionScope(const ExpansionScope&) = delete;
    ExpansionScope& operator=(const ExpansionScope&) = delete;

private:
    std::unique_ptr<TExpansionState> previous_;
};

} // namespace carecalc
