#include "framework/business/SummaryRecords.h"

TSyukeiInfo::TSyukeiInfo() = default;
TSyukeiInfo::~TSyukeiInfo() = default;
