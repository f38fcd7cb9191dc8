#include "framework/business/MasterInfo.h"

TMasterInfo::TMasterInfo() = default;
TMasterInfo::~TMasterInfo() = default;
