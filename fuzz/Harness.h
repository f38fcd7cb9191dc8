#pragma once

// The fuzz targets of the tree. Each target is one plain function that feeds
// arbitrary bytes to one reader or routine of the system. The same functions
// run under libFuzzer in the fuzz build (clang, sanitizers) and replay the
// saved crash inputs in the ordinary test run.
//
// A target catches the errors its routine documents for bad input: they are
// the routine working as it should. Anything else escapes: a crash, a
// sanitizer report, an undocumented exception, or a PropertyViolation when a
// result breaks what the routine's contract promises.

#include <QString>

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

namespace fuzz {

using Input = std::span<const std::uint8_t>;

struct Target {
    std::string_view name;  // also the folder name of its corpus and regressions
    void (*run)(Input input);
};

// Every target, in a fixed order.
std::span<const Target> targets();
// The target of that name; nullptr when there is none.
const Target* findTarget(std::string_view name);

// A result that breaks the contract of the routine that gave it.
class PropertyViolation : public std::logic_error {
public:
    explicit PropertyViolation(const QString& what);
};

// Throws PropertyViolation with the message when the condition does not hold.
void require(bool condition, const char* what);
void require(bool condition, const QString& what);

} // namespace fuzz
