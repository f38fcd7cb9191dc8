#pragma once

#include <gtest/gtest.h>

#include <string>

namespace tessivane::testing {

// Names the cases of a table-driven test "case0", "case1", ... so that test
// names stay stable and readable instead of dumping the case's bytes.
struct CaseNumber {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const
    {
        return "case" + std::to_string(info.index);
    }
};

} // namespace tessivane::testing
