#pragma once

// What the data types need from the layers around them: the routine object's warning
// box, the host context's signed-in user and staff member, and one-row selects on the host
// database through the SQL layer. The module start-up installs the implementation;
// until then the quiet default shows nothing, knows no staff member and has no
// database.

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class TZXFieldType;

namespace zx {

using rtl::TDateTime;

// The columns of the current row of a result, by column name.
class RowReader {
public:
    virtual ~RowReader() = default;
    virtual bool isNull(const QString& column) const = 0;
    virtual QString text(const QString& column) const = 0;
    // 0 for a null column.
    virtual int integer(const QString& column) const = 0;
    virtual TDateTime dateTime(const QString& column) const = 0;
};

// The named parameters of a statement.
class ParameterWriter {
public:
    virtual ~ParameterWriter() = default;
    virtual void setInteger(const QString& name, int value) = 0;
    virtual void setDateTime(const QString& name, TDateTime value) = 0;
};

// A select of one row, in the parts the statement builder takes: columns, tables with
// their aliases, condition texts whose parameters are bound from field values, an
// optional validity-period condition and the ordering. Only the first row is read.
struct SelectRequest {
    struct PeriodCondition {
        QString fromColumn;
        QString toColumn;
        TDateTime date = 0; // the period from fromColumn to toColumn covers this day
    };

    QStringList fields;
    QStringList tables;
    QStringList conditions;
    std::vector<std::pair<QString, const TZXFieldType*>> parameters;
    std::optional<PeriodCondition> period;
    QStringList orderBy;
};

class CoreServices {
public:
    virtual ~CoreServices() = default;

    // A warning box with the system's caption.
    virtual void showWarning(const QString& message) = 0;
    // The staff code of the signed-in staff member; 0 or -1 when there is none.
    virtual int loginStaffCode() const = 0;
    // The user ID of the signed-in user; -1 when there is none.
    virtual int loginUserID() const = 0;
    // Runs the select; calls onRow with the first row when there is one. False when the
    // database reported an error (which the SQL layer has shown already).
    virtual bool selectFirstRow(const SelectRequest& request,
                                const std::function<void(const RowReader&)>& onRow) = 0;
};

// The services in use: the installed ones, else the quiet default.
CoreServices& coreServices();
// Installs the services (not owned; they must outlive their use); nullptr restores the
// default. Returns the services installed before.
CoreServices* installCoreServices(CoreServices* services);

// Installs the services for its lifetime and then restores those installed before.
class ScopedCoreServices {
public:
    explicit ScopedCoreServices(CoreServices& services) : m_previous(installCoreServices(&services)) {}
    ~ScopedCoreServices() { installCoreServices(m_previous); }
    ScopedCoreServices(const ScopedCoreServices&) = delete;
    ScopedCoreServices& operator=(const ScopedCoreServices&) = delete;

private:
    CoreServices* const m_previous;
};

} // namespace zx
