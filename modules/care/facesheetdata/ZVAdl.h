#pragma once

// The ADL record: the record by kind whose items are the ADL items of its task.

#include "modules/care/facesheetdata/ZVKirokuKbnBetuKiroku.h"

class TZVAdl : public TZVKirokuKbnBetuKiroku {
    ZX_CLASS(TZVAdl)
public:
    explicit TZVAdl(TObject* AOwner = nullptr);
};
