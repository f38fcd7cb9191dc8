#include "framework/core/ZXCoreServices.h"

#include <QDebug>

namespace zx {

namespace {

// Before the module start-up installs the real services: warnings go to the log, no
// one is signed in and there is no database to read.
class QuietServices final : public CoreServices {
public:
    void showWarning(const QString& message) override { qWarning().noquote() << message; }
    int loginStaffCode() const override { return -1; }
    int loginUserID() const override { return -1; }
    bool selectFirstRow(const SelectRequest&, const std::function<void(const RowReader&)>&) override
    {
        return false;
    }
};

QuietServices quietServices;
CoreServices* installed = nullptr;

} // namespace

CoreServices& coreServices()
{
    return installed != nullptr ? *installed : quietServices;
}

CoreServices* installCoreServices(CoreServices* services)
{
    CoreServices* previous = installed;
    installed = services;
    return previous;
}

} // namespace zx
