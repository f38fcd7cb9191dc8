#include "framework/forms/ZXHandOffSession.h"

#include "framework/core/FuncParam.h"
#include "platform/db/Database.h"

#include <QCoreApplication>
#include <QFileInfo>

TZXHandOffSession::TZXHandOffSession() = default;

TZXHandOffSession::~TZXHandOffSession() = default;

bool TZXHandOffSession::readRecord(const TFuncParam& context)
{
    if (context.clDatabase == nullptr)
        return false;
    zxcommon::pSetApplication(context.clApplication, context.clActiveScreen);
    m_read = zxcommon::fClipIn(m_record, context.stHandOffKey);
    if (!m_read)
        QCoreApplication::processEvents();
    return m_read;
}

void TZXHandOffSession::openConnection(const TFuncParam& context)
{
    auto database = std::make_unique<db::Database>(context.clDatabase->name(), context.clDatabase->parameters());
    database->open();
    m_database = std::move(database);
}

void TZXHandOffSession::handOn(const QString& launcher)
{
    if (m_read) {
        QString key;
        QString next;
        if (zxcommon::fGetTempFileName(key) && zxcommon::fClipOut(QStringLiteral("d"), QString(), m_record, key, next)) {
            if (!next.isEmpty())
                zxcommon::ExecuteFile(next, key, m_record[10], 5);
            else if (!launcher.isEmpty())
                zxcommon::ExecuteFile(launcher, key, QFileInfo(launcher).absolutePath(), 5);
        }
    }
    zxcommon::pClearApplication();
}

void TZXHandOffSession::closeConnection()
{
    m_database.reset();
}
