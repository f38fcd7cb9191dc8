#pragma once

#include <QString>

// Where the template reports keep their copies, and the version-up rule they
// share: a template is never edited where it is installed (the program folder is
// not the user's to write); it is copied into a folder of the user's, and that
// copy is renewed only when a newer template is installed, the user's former copy
// then saved beside it under its date and named in a message.

namespace reports {

// The user's folder for the working copies of templates from templateFolder:
// the installation home's private "templates" folder followed by the template's
// own folder, so that templates of one name in two folders keep apart. Created
// when missing; empty when it cannot be.
QString templateWorkingFolder(const QString& templateFolder);

// The user's folder for shown and printed outputs; created when missing.
QString reportOutputFolder();

// The information message for a template that is not there:
// "テンプレートファイル: " + path + " が見つかりません".
void reportMissingTemplate(const QString& templatePath);

// Makes copyPath a copy of the template (keeping the template's last-write time,
// so that a template installed later is seen as newer). When the copy exists and
// the template is strictly newer, the copy is first saved as its path without the
// extension + "_" + its own last-write time as "yyyymmddhhnn" + backupExtension,
// and unless quiet the four-line version-up message names that backup. A copy as
// new as the template or newer is kept as it is. False when the copy cannot be
// made or renewed (an existing copy is then left as it was).
bool renewTemplateCopy(const QString& templatePath, const QString& copyPath,
                       const QString& backupExtension, bool quiet);

// The whole preparation of a template report's run: the template is looked for
// (missing: the message of reportMissingTemplate, and empty), the user's working
// copy <name><extension> is kept by renewTemplateCopy, and copied afresh into
// outputFolder (the user's output folder when empty). The output copy's path;
// empty (templateFound false) when the template is missing, empty with
// templateFound true when the copies cannot be made.
struct PreparedCopy {
    bool templateFound = false;
    QString outputCopy;
};
PreparedCopy prepareTemplateCopies(const QString& templatePath, const QString& outputFolder,
                                   const QString& extension, bool quiet);

// Replaces target with a copy of source; false when that fails.
bool replaceWithCopy(const QString& source, const QString& target);

} // namespace reports
