#pragma once

#include "platform/rtl/DateTime.h"

#include <QtGlobal>

#include <optional>

namespace db::sqlite {

// Whether a process of this machine that registered itself at `registeredAt`
// (a local date-time) has ended: no process has its id any more, or the
// process with that id started after the registration (the id was reused).
bool hasLocalProcessEnded(qint64 processId, std::optional<rtl::TDateTime> registeredAt);

} // namespace db::sqlite
