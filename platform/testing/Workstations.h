#pragma once

// Several workstations at once, as separate programs: each runs in a child process of
// the test with its own connections and its own host context, so that code which
// reaches the database through the module's context (one per process) can race
// against itself. The children meet at a barrier before the part that races.

#include <functional>
#include <vector>

namespace db::testing {

// Waits until every workstation of the run has arrived, then lets them all go.
using Meet = std::function<void()>;

// Runs ACount children, each calling ABody with its index (0, 1, ...) and the barrier
// (which each child calls at most once), and waits for all of them. A child's exit
// status is what its body returns (1 when it throws); the statuses come back in
// order of the index. A child leaves without running destructors, so nothing it
// inherited (the parent's connections among them) is closed or written by it.
std::vector<int> runWorkstations(int ACount, const std::function<int(int AIndex, const Meet& AMeet)>& ABody);

} // namespace db::testing
