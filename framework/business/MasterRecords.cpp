#include "framework/business/MasterRecords.h"

TKikan::TKikan() = default;
TKikan::~TKikan() = default;

TKasan::TKasan() = default;
TKasan::~TKasan() = default;

TKazoku::TKazoku() = default;
TKazoku::~TKazoku() = default;
