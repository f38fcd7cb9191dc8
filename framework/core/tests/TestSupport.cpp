/*
 * Answers a select from the prepared row: the request is recorded even when failSelects makes it
 * fail, and an empty row returns true without calling onRow.
 */
#include "TestSupport.h"

namespace zxtest {

namespace {

class MapRow : public zx::RowReader {
public:
    explicit MapRow(const QMap<QString, QVariant>& values) : values_(values) {}
    // A column absent from the map reads as null, and as empty text or zero.
    bool isNull(const QString& column) const override { return values_.value(column).isNull(); }
    QString text(const QString& column) const override { return values_.value(column).toString(); }
    int integer(const QString& column) const override { return values_.value(column).toInt(); }
    zx::TDateTime dateTime(const QString& column) const override { return values_.value(column).toDouble(); }

private:
    // A reference, so a MapRow must not outlive its map.
    const QMap<QString, QVariant>& values_;
};

} // namespace

bool RecordingServices::selectFirstRow(const zx::SelectRequest& request,
                                       const std::function<void(const zx::RowReader&)>& onRow)
{
    requests.append(request);
    if (failSelects)
        return false;
    if (!row.isEmpty())
        onRow(MapRow(row));
    return true;
}

} // namespace zxtest
