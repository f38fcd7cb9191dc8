#pragma once

// Small fixtures shared by the framework core tests.

#include "framework/core/ZXCoreServices.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace zxtest {

// Core services that record warnings and answer selects from a prepared row.
class RecordingServices : public zx::CoreServices {
public:
    RecordingServices() { previous_ = zx::installCoreServices(this); }
    ~RecordingServices() override { zx::installCoreServices(previous_); }

    void showWarning(const QString& message) override { warnings.append(message); }
    int loginStaffCode() const override { return staffCode; }
    int loginUserID() const override { return userID; }
    bool selectFirstRow(const zx::SelectRequest& request,
                        const std::function<void(const zx::RowReader&)>& onRow) override;

    QStringList warnings;
    int staffCode = -1;
    int userID = -1;
    // The row the next selects find (none when empty), and whether they fail.
    QMap<QString, QVariant> row;
    bool failSelects = false;
    QList<zx::SelectRequest> requests;

private:
    zx::CoreServices* previous_ = nullptr;
};

} // namespace zxtest
