#pragma once

// The current row of a query or table, as the data types read it.

#include "framework/core/ZXCoreServices.h"

#include "platform/db/Field.h"

namespace db {
class Dataset;
}

namespace zx {

// The field of that name (double quotes dropped) of the current row of a query or
// table; raises the access layer's error when there is no such field.
db::Field DataSetField(const db::Dataset& ADataSet, const QString& AFieldName);

// The columns of the current row of a query or table.
class DataSetRowReader : public RowReader {
public:
    explicit DataSetRowReader(const db::Dataset& ADataSet) : m_dataSet(ADataSet) {}

    bool isNull(const QString& column) const override;
    QString text(const QString& column) const override;
    int integer(const QString& column) const override;
    TDateTime dateTime(const QString& column) const override;

private:
    const db::Dataset& m_dataSet;
};

} // namespace zx
