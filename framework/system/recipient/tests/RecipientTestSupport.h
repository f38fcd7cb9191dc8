#pragma once

// What the recipient tests share: a host on a fresh database of one engine with the
// BASIC and GROUPWARE schemas, and row counts of the recipient's tables.

#include "framework/host/tests/TestHost.h"

#include <QImage>
#include <QString>

#include <memory>

namespace recipienttest {

// A host over the engine with the schemas; available() is false (the test skips) when
// the engine is not there.
std::unique_ptr<testhost::TestHost> makeHost(db::EngineKind engine);

// Rows of the table whose key column equals the value.
int rowsOf(testhost::TestHost& host, const QString& table, const QString& keyColumn, const QString& key);

// A small picture with a pattern, encoded as the format ("BMP", "JPG").
QByteArray patternPicture(int width, int height, const char* format);

} // namespace recipienttest
