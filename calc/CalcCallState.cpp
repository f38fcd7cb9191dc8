/*
 * Keeps call-wide settings in one shared object, which scope objects change on construction and
 * restore on destruction. Nested scopes must end in reverse order, as C++ locals do.
 */
#include "calc/CalcCallState.h"

#include <algorithm>
#include <stdexcept>

namespace carecalc {

namespace {

// The library's only state of its own; every member is set and put back by a scope.
struct CallState {
    bool noClearTime = false;
    std::unique_ptr<TExpansionState> expansion;
};

CallState& callState()
{
    static CallState state;
    return state;
}

} // namespace

bool isNoClearTime()
{
    return callState().noClearTime;
}

NoClearTimeScope::NoClearTimeScope()
    : previous_(callState().noClearTime)
{
    callState().noClearTime = true;
}

NoClearTimeScope::~NoClearTimeScope()
{
    callState().noClearTime = previous_;
}

// Gives the zero-based index of the first match, or -1: in the order 3, 1, 2, kind 1 gives 1.
int TExpansionState::PatternPosition(int patternKind) const
{
    const auto found = std::find(PatternOrder.cbegin(), PatternOrder.cend(), patternKind);
    return found == PatternOrder.cend() ? -1 : static_cast<int>(found - PatternOrder.cbegin());
}

// The pointer refers into GendoList, so changing the list may invalidate it; null means no match.
TGendoEntry* TExpansionState::FindGendo(const QString& serviceCode)
{
    const auto found = std::find_if(GendoList.begin(), GendoList.end(), [&](const TGendoEntry& entry) {
        return entry.ServiceCode == serviceCode;
    });
    return found == GendoList.end() ? nullptr : &*found;
}

TExpansionState& expansionState()
{
    if (!callState().expansion)
        throw std::logic_error("the weekly expansion's state is used outside an expansion");
    return *callState().expansion;
}

bool isExpansionActive()
{
    return callState().expansion != nullptr;
}

ExpansionScope::ExpansionScope(const TPatternOrder& patternOrder)
{
    // Built before the current state is moved away, so an exception here leaves the outer
    // expansion in place.
    auto state = std::make_unique<TExpansionState>();
    state->PatternOrder = patternOrder;
    previous_ = std::move(callState().expansion);
    callState().expansion = std::move(state);
}

ExpansionScope::~ExpansionScope()
{
    // Destroys this expansion's state, ending references from expansionState(), and restores the
    // outer one, if any.
    callState().expansion = std::move(previous_);
}

} // namespace carecalc
