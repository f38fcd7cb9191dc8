/*
 * Forks one child per workstation and holds the children at a barrier made of two pipes, so that
 * their racing parts start together. A child reports its arrival on one pipe and blocks on the
 * other; the parent counts arrivals and early exits, then closes its end to release them. Last, it
 * collects the exit statuses still outstanding.
 */
#include "platform/testing/Workstations.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace db::testing {

std::vector<int> runWorkstations(int ACount, const std::function<int(int AIndex, const Meet& AMeet)>& ABody)
{
    // Each child writes a byte to `ready` when it arrives and then reads `go`, which
    // ends (all writers closed) when the parent has seen every child arrive.
    int ready[2];
    int go[2];
    if (::pipe(ready) != 0 || ::pipe(go) != 0)
        throw std::runtime_error("no pipe for the workstations' barrier");
    // Text still buffered here would be copied into each child and written again by the child's
    // own flush.
    std::fflush(nullptr);
    std::vector<pid_t> children;
    for (int index = 0; index < ACount; ++index) {
        const pid_t child = ::fork();
        if (child == -1)
            throw std::runtime_error("no child process for a workstation");
        if (child == 0) {
            ::close(ready[0]);
            ::close(go[1]);
            const Meet meet = [&] {
                const char arrived = 1;
                if (::write(ready[1], &arrived, 1) != 1)
                    ::_exit(2);
                char unused;
                // No byte is ever written to this pipe: read blocks until the last write end
                // closes, then returns 0. A child that kept its inherited write end would wait for
                // itself.
                while (::read(go[0], &unused, 1) > 0) {
                }
            };
            int status = 1;
            try {
                status = ABody(index, meet);
            } catch (...) {
                status = 1;
            }
            std::fflush(nullptr);
            ::_exit(status);
        }
        children.push_back(child);
    }
    ::close(ready[1]);
    ::close(go[0]);
    // Every child has arrived, or ended without arriving (its status is kept).
    std::vector<int> statuses(children.size(), -1);
    std::vector<bool> ended(children.size(), false);
    int waiting = ACount;
    while (waiting > 0) {
        pollfd arrival{ready[0], POLLIN, 0};
        // Once no writer is left, poll also wakes without POLLIN; the check then leads to waitpid
        // instead of an empty read.
        if (::poll(&arrival, 1, 100) == 1 && (arrival.revents & POLLIN) != 0) {
            char byte;
            if (::read(ready[0], &byte, 1) == 1)
                --waiting;
            continue;
        }
        // A child that ends before the barrier must be counted too, or the others would wait
        // forever: with two arrivals and one early exit, waiting goes 3, 2, 1, 0.
        for (std::size_t index = 0; index < children.size(); ++index) {
            int status = 0;
            if (!ended[index] && ::waitpid(children[index], &status, WNOHANG) == children[index]) {
                ended[index] = true;
                // A child ended by a signal has no exit code and keeps -1.
                statuses[index] = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                --waiting;
            }
        }
    }
    ::close(go[1]);
    ::close(ready[0]);

    for (std::size_t index = 0; index < children.size(); ++index) {
        int status = 0;
        if (!ended[index] && ::waitpid(children[index], &status, 0) == children[index])
            statuses[index] = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return statuses;
}

} // namespace db::testing
