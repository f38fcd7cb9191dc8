#pragma once

#include "platform/zxcommon/ZXcommon.h"

#include <QString>

#include <optional>

namespace zxcommon {

// The private folder of the installation where temporary names and hand-off
// records live (only the owner may enter it). Empty when it cannot be made.
QString handOffFolder();

// What a hand-off file holds.
struct HandOffContent {
    TSysInfo record;
    // The program the reader is to start after itself; empty for none.
    QString nextProgram;
};

// Writes the content to the file, readable by the owner only, replacing it in
// one step.
bool writeHandOffFile(const QString& fileName, const HandOffContent& content);

// Reads the content and removes the file. Nothing when the file is missing,
// is not a regular file of this user, or holds no record (an unreadable file
// of the user's is removed all the same).
std::optional<HandOffContent> takeHandOffFile(const QString& fileName);

} // namespace zxcommon
