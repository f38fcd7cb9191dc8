#pragma once

#include <QString>

// The plain routines of the update program: folders, the environment, settings
// files, the product's registry key and the three message boxes of the update
// window. The routine object (ZXRoutine.h) has members of the same names that
// behave the same; they call these.
//
// Paths are those of this system: the installation home stands where the
// Windows folder stood, and folders end with "/".
namespace updater {

// ---- folders and files -------------------------------------------------------

// The folder path with a trailing separator: "/" when the path begins with "/",
// else "\"; nothing is added when the path already ends with it. An empty
// path stays empty.
QString FAdjustDirectoryPath(const QString& ADir);

// The user's folder for temporary files, ending with "/".
QString OSGetTempDir();
// The folder of the installation's settings file "ZXsystem.ini" (the
// installation home, standing where the Windows folder stood).
QString OSGetWindowsDir();

// Deletes the folder with everything in it, silently. True on success (also
// when there was no such folder).
bool FDeleteDir(const QString& ADirName);

// ---- the process environment -------------------------------------------------

QString OSGetEnv(const QString& AName);
void OSSetEnv(const QString& AName, const QString& AValue);
// Puts AValue in front of the variable's value, separated by the system's
// path-list separator (":"), or sets it to AValue alone when the old value is
// blank.
void OSAddEnv(const QString& AName, const QString& AValue);

// ---- settings files ------------------------------------------------------------

// A key of any settings file; the default when the key is absent.
QString OSIniRead(const QString& AFilePath, const QString& ASection, const QString& AKey,
                  const QString& ADefault);
// A key of "ZXsystem.ini"; when it is empty or absent the default is written
// there and returned.
QString ZXIniRead(const QString& ASection, const QString& AKey, const QString& ADefault);
// Writes a key of "ZXsystem.ini" when the stored value differs other than in
// letter case.
void ZXIniWrite(const QString& ASection, const QString& AKey, const QString& AValue);

// ---- the product's registry key --------------------------------------------------

// The registry key of the product (under HKEY_LOCAL_MACHINE).
inline constexpr const char* ProductKey = "SOFTWARE\\Tessivane";

// ConnectType of the product key: "1" when the key does not exist, empty when
// the value is missing.
QString ZXGetConnectType();

// ---- texts -----------------------------------------------------------------------

// S without DelStr at its end, when it ends with it.
QString SDelTailStr(const QString& S, const QString& DelStr);
// S padded on the left with C up to Cnt characters; longer texts unchanged.
QString SFillStrL(const QString& S, QChar C, int Cnt);
// S padded on the right with C up to Cnt characters; longer texts unchanged.
QString SFillStrR(const QString& S, QChar C, int Cnt);

// ---- messages --------------------------------------------------------------------

// The caption of the update window's message boxes: the application's title,
// which the program leaves at its default, the program's file name.
QString ApplicationTitle();

void MInformation(const QString& Msg);
void MWarning(const QString& Msg);
void MError(const QString& Msg);
// Yes/No with the information icon; true on Yes.
bool MQuestion(const QString& Msg);
// The same with No as the default answer (Enter alone, or a terminal's empty line),
// for a question whose yes changes the database.
bool MQuestionDefNO(const QString& Msg);

} // namespace updater
