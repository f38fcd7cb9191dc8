#pragma once

// The data types' services on the host context: warnings in the framework's message
// box, the signed-in user and staff member of the current call (gFuncParam), and one-row
// selects through the module's statement builder ZXS on the host's first shared
// query. The module start-up installs them (zx::installCoreServices).

#include "framework/core/ZXCoreServices.h"

class HostCoreServices : public zx::CoreServices {
public:
    void showWarning(const QString& message) override;
    // The context's staff code; -1 without a context.
    int loginStaffCode() const override;
    // The context's signed-in user (TFuncParam::LoginUserID); -1 without a context.
    int loginUserID() const override;
    // False when the select failed (the builder has shown the error) or there is no
    // context with a shared query.
    bool selectFirstRow(const zx::SelectRequest& request,
                        const std::function<void(const zx::RowReader&)>& onRow) override;
};
