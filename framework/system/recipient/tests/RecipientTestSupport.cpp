/*
 * Prepares the database host the recipient tests run on, counts rows under one key, and draws a
 * two-colour picture encoded in memory.
 */
#include "RecipientTestSupport.h"

#include <QBuffer>
#include <QPainter>

namespace recipienttest {

std::unique_ptr<testhost::TestHost> makeHost(db::EngineKind engine)
{
    auto host = std::make_unique<testhost::TestHost>(engine);
    // Schemas need a running engine, so an unavailable host goes back without them.
    if (!host->available())
        return host;
    host->loadSchema(QStringLiteral("BASIC"));
    host->loadSchema(QStringLiteral("GROUPWARE"));
    return host;
}

int rowsOf(testhost::TestHost& host, const QString& table, const QString& keyColumn, const QString& key)
{
    db::Query query(host.database());
    // Table and column names cannot be bound as parameters, so they are pasted into the SQL; the
    // key is bound.
    query.setSql(QStringLiteral("select count(*) from %1 where %2 = :key").arg(table, keyColumn));
    query.parameter(QStringLiteral("key")).setText(key);
    query.open();
    return static_cast<int>(query.field(0).asInteger());
}

QByteArray patternPicture(int width, int height, const char* format)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The painter must end before the image is saved, hence the inner scope.
        QPainter painter(&image);
        painter.fillRect(QRect(0, 0, width / 2, height / 2), QColor(200, 30, 30));
        // Subtracting the half covers odd sizes: width 5 splits into 2 and 3.
        painter.fillRect(QRect(width / 2, height / 2, width - width / 2, height - height / 2), QColor(20, 40, 200));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace recipienttest
