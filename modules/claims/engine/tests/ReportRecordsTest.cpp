#include "modules/claims/engine/OfficeReportRecords.h"
#include "modules/claims/engine/ReportRecords.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportRecordsTest, placeholder) { THknRepKyotaku k; EXPECT_TRUE(k.KohiBetu.empty()); }

} // namespace
