#pragma once

// The update program's routine object. It is a later generation of the
// framework's routine object: every routine the framework's object has and
// this generation keeps unchanged is the framework's own (inherited); the
// routines below are those this generation adds or changes:
//   - texts count UTF-16 code units, not Shift-JIS bytes;
//   - the date, window, picture and printer families gain a few routines;
//   - the operating-system, registry, file, database, Oracle, installation,
//     network and byte families serve the installation and server tools.
//
// Some routines serve Windows facilities that do not exist here. They answer
// as the routine answers when the facility cannot be reached (an empty text, a
// status of none, false), and where that would not be clear their header says
// so and NotAvailableText is what the caller gets or sees:
//   services (status, start, stop, install, uninstall), shortcuts, the firewall
//   rule, the management interface, restarting and logging off, and the
//   Oracle instance list drawn from the services.

#include "framework/core/ZXRoutine.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QObject;
class QWidget;
class TZXList;
class TZXPicture;

namespace db {
class Query;
}

namespace updater {

enum TOSServiceStatus : quint8 {
    osNone,
    osSTOPPED,
    osSTART_PENDING,
    osSTOP_PENDING,
    osRUNNING,
    osCONTINUE_PENDING,
    osPAUSE_PENDING,
    osPAUSED,
};

// A service's start-up setting: the value Start of its registry key.
enum TOSServiceStartup : quint8 {
    ssUninstall,    // no setting
    ssAutoStart,    // 2
    ssManualStart,  // 3
    ssInvalid,      // 4: disabled
};

enum TFolderLocation : quint8 { flDeskTop, flPrograms, flSendTo, flStartup, flCommonPrograms, flCommonStartup };

// What a routine answers for a Windows facility this system does not have.
inline const QString NotAvailableText = QStringLiteral("この機能はこのシステムでは使用できません。");

class TZXRoutine : public ::TZXRoutine {
public:
    // The message caption is "Tessivane".
    TZXRoutine();

    // ---- settings files ----------------------------------------------------------

    // A key of any settings file; the default when the key is absent.
    QString OSIniRead(const QString& AFilePath, const QString& ASection, const QString& AKey,
                      const QString& ADefault) const;
    // Writes a key of any settings file; false when it cannot be written.
    bool OSIniWrite(const QString& AFilePath, const QString& ASection, const QString& AKey,
                    const QString& AValue) const;

    // ---- lists and messages ----------------------------------------------------------

    // Empties Dest and lets it refer to Src's items (the same objects, not
    // copies; Dest does not own them).
    static void CAssignList(const TZXList* Src, TZXList* Dest);
    // Warning, Yes/No/Cancel with the third button as the default.
    ui::MessageAnswer MWarningYesNoCancelDefNO(const QString& Msg);
    // This generation has no waiting window.
    void PWaitOn() {}
    void PWaitOff() {}

    // ---- dates -------------------------------------------------------------------------

    // True from the first day of MonthDate's month at 0:00 to its last day at
    // 0:00, both included (a time later on the last day is outside).
    bool DInMonthRange(TDateTime MonthDate, TDateTime DateTime) const;
    // The same month and day.
    bool DIsBirthDay(TDateTime BirthDate, TDateTime ADate) const;
    // Always an empty text in this generation.
    QString DDateTimeToStr(TDateTime) const { return {}; }
    // Month 1 to 12 and day 1 to the month's length.
    bool DSeirekiCheck(int yyyy, int mm, int dd) const;
    // The era name is one of the calendar's (明治 to 令和) and the date (the era's
    // first year + ee - 1, mm, dd) lies within that era's first and last day; the
    // day is not checked against the month's length.
    bool DWarekiCheck(const QString& ggg, int ee, int mm, int dd) const;
    int DGetSeirekiNen(TDateTime ADateTime) const { return DGetYYYY(ADateTime); }
    // The first day of DGetSimeKikanEx's period.
    TDateTime DGetSimeFirstDateEx(int ASimeYYYYMM, int ASimebi) const;
    // Whole minutes between the two, truncated.
    int DMinutesBetween(TDateTime ANow, TDateTime AThen) const;
    // The periods overlap; touching ends count.
    bool DIsDuplicateDateTime(TDateTime AStartDateTime1, TDateTime AEndDateTime1, TDateTime AStartDateTime2,
                              TDateTime AEndDateTime2) const;

    // ---- texts (counted in UTF-16 code units) --------------------------------------------

    // S padded with C on the right (left) up to Cnt characters; longer texts unchanged.
    QString SFillStrR(const QString& S, QChar C, int Cnt) const;
    QString SFillStrL(const QString& S, QChar C, int Cnt) const;
    // The first Cnt characters, one fewer when the last would be the first half
    // of a surrogate pair.
    QString SCutStr(const QString& S, int Cnt) const;
    // S without its leading "0" characters.
    QString SCutMaeZero(const QString& S) const;
    QString SLeftStr(const QString& AText, int ACount) const;
    QString SRightStr(const QString& AText, int ACount) const;
    // Str followed by LineCount line breaks (CR LF).
    QString SAddNullLine(const QString& Str, int LineCount) const;
    // The text as a fixed-point amount with four decimals; 0 when it is not a number.
    double SStrToExtended(const QString& Value) const;
    // Without Section: Str. Otherwise Str without its line breaks, cut into
    // pieces of Len characters joined by CR LF + Indent when Str (with its
    // breaks) is longer than Len; Section in front.
    QString SAdjustStr(const QString& Str, const QString& Section, const QString& Indent, int Len) const;
    // Every line of Str cut into pieces of Len characters; every piece followed by CR LF.
    QString SAdjustStrEx(const QString& Str, int Len) const;
    // The text before the first Delimiter (its first character, or surrogate
    // pair); RemainStr the text after it. Without it: Str, and RemainStr empty.
    QString SSeparateString(const QString& Str, const QString& Delimiter, QString& RemainStr) const;
    QString SBetweenStr(const QString& SubStr, const QString& BetweenStr) const;
    // At the first ADelimiter: the parts before and after it, true; without it
    // ASplitStr1 = S, ASplitStr2 empty, false.
    static bool SSplitStr(const QString& S, QString& ASplitStr1, QString& ASplitStr2, QChar ADelimiter);
    // Full-width digits to "0" to "9", "－" and "ー" to "-", "、" to ","; nothing else.
    QString SZenkakuToHankaku(const QString& AString) const;
    // SZenkakuToHankaku, then only the digits and "-", "(", ")", cut to AMaxLength.
    QString SCorrectTelNumber(const QString& S, int AMaxLength) const;
    // True for an empty keyword list, false for an empty S, otherwise whether any
    // keyword occurs in S, both in upper case.
    bool SSearchKeyword_OR(const QString& ASearchKeywordCommaText, const QString& S) const;
    // The name masked with "●": every character but blanks (ALL), or every second
    // one, the first kept.
    QString SSetTokumei(const QString& AKeyword, bool ALL) const;
    // A key to compare texts by: full-width, upper case, "-" and "ー" as "－", ","
    // as "、"; empty for texts of 10,240 characters or more.
    QString SChangeCompareStr(const QString& Str) const;

    // ---- numbers and layout counts ----------------------------------------------------

    double NKirisuteFloat(double Value, int Keta) const;
    double NKiriageFloat(double Value, int Keta) const;
    // 1 when TotalCount < InPageCount; otherwise NKiriage(TotalCount / InPageCount).
    int EGetPageCount(int InPageCount, int TotalCount) const;
    // Characters that fit in a width at a font size (8 to 12); 0 for other sizes.
    int FGetMojiCount(int AWidth, int AFontSize) const;
    // Lines that fit in a height at a font size (8 to 12); 0 for other sizes.
    int FGetLineCount(int AHeight, int AFontSize) const;

    // ---- windows, drawing, colours and printers -----------------------------------------

    // Keeps the control inside its parent (the work area without one): shrinks
    // it to fit, then moves it back in from the right and bottom, then from the
    // left and top.
    void WAdjustControlPosAndSize(QWidget* AControl) const;
    // The nearest owner (parent object) whose own class is named AClassName,
    // compared in upper case (with or without the namespace); none when none.
    QObject* WFindOwner(QObject* AComponent, const QString& AClassName) const;
    // The same up the parent controls.
    QWidget* WFindParent(QWidget* AWinControl, const QString& AClassName) const;
    // The outermost parent control; the control itself without one.
    QWidget* WGetTopParent(QWidget* AWinControl) const;
    bool DRIsOverlapRect(const TRect& ARect1, const TRect& ARect2) const;
    TRect DRNormalizeRect(const TRect& ARect) const;
    // A bitmap picture becomes a JPEG image of it; other pictures stay.
    void GBitmapToJpeg(TZXPicture& APicture) const;
    // "RRGGBB" in upper case; system colours first become their colour.
    QString GColorToHex(TColor AColor) const;
    // The colour of "RRGGBB"; zx::ConversionError when it is not hexadecimal.
    TColor GHexToColor(const QString& AColorHex) const;
    void GGetRGBColor(TColor AColor, int& ARed, int& AGreen, int& ABlue) const;
    // Writes the printer (name, driver and port joined by commas) as the current
    // user's default printer (value Device of the registry store's key
    // Software\Microsoft\Windows NT\CurrentVersion\Windows).
    bool PRSetDefaultPrinter(const QString& APrinterName) const;
    // Every printer object reads the default printer when it is made: there is
    // no global one to replace.
    void PRResetPrinter() const {}

    // ---- operating system ---------------------------------------------------------------

    // The folder of the settings file "ZXsystem.ini" (the installation home,
    // where the Windows folder stood).
    QString OSGetWindowsDir() const;
    // The folder of the system's shared libraries.
    QString OSGetSystemDir() const;
    // The folder for data of all users of the installation (the installation
    // home), with a trailing separator.
    QString OSGetProgramDataDir() const;
    // Creates an empty file with a new unique name (the first three characters
    // of the prefix, ".tmp") in the folder; its path, empty when none can be made.
    QString OSGetTempFileName(const QString& ATempPath, const QString& APrefix) const;
    void OSSetEnv(const QString& AName, const QString& AValue) const;
    // AValue before the old value, separated by ":" (the old value alone when blank).
    void OSAddEnv(const QString& AName, const QString& AValue) const;
    // BuildLabEx and ProductName of the registry store's
    // SOFTWARE\Microsoft\Windows NT\CurrentVersion; unchanged without the key.
    void OSGetWinVerInfo(QString& ABuildLabEx, QString& AProductName) const;
    // The processor architecture code: 0 x86, 5 ARM, 6 Itanium, 9 x64, 12 ARM64,
    // 0xFFFF unknown.
    quint16 OSGetProcessorArchitecture() const;
    // The MIME type of the file's extension; empty when none is known.
    QString OSGetExtensionMimeType(const QString& AFileName) const;
    // The management interface does not exist here: always empty.
    QString OSGetComputerInfo(const QString& AResourceName, const QString& APropertyName) const;
    // Restarting the system is not available here: false.
    bool OSReboot() const;
    // Logging off is not available here: NotAvailableText.
    QString OSLogOff(bool AForce) const;

    // ---- services and log-on programs ----------------------------------------------------
    //
    // There is no service manager to reach: the status is osNone; starting,
    // stopping, installing and removing fail (with the message when DispMsg).
    // The start-up settings and the log-on programs are registry values and
    // live in the registry store.

    TOSServiceStatus OSGetServiceStatus(const QString& ServiceName) const;
    bool OSStopService(const QString& ServiceName, bool DispMsg);
    bool OSStartService(const QString& ServiceName, bool DispMsg, bool Force);
    bool OSInstallService(const QString& AFileName, const QString& AServiceName, const QString& ADispServiceName,
                          const QString& ADescription) const;
    bool OSUninstallService(const QString& AServiceName) const;
    TOSServiceStartup OSGetServiceStartup(const QString& AServiceName) const;
    void OSSetServiceStartup(const QString& AServiceName, TOSServiceStartup AServiceStartup) const;
    bool OSExistServiceStartup(const QString& AName) const;
    void OSCreateServiceStartup(const QString& AName, const QString& AValue) const;
    void OSDeleteServiceStartup(const QString& AName) const;
    // Shortcuts are not available here: raises std::runtime_error with
    // NotAvailableText, as a shortcut that cannot be saved does.
    void OSCreateShortCut(TFolderLocation AFolderLocation, const QString& AGroupName, const QString& AFileName,
                          const QString& ADisplayName, const QString& AArguments) const;
    // Firewall rules are not available here: false.
    bool OSResistFirewall(const QString& ARuleName, const QString& ADescription, int APortNumber) const;

    // ---- registry values (HKEY_LOCAL_MACHINE of the registry store) -------------------------

    bool OSExistKeyRegHKLM(const QString& AKey) const;
    bool OSExistNameRegHKLM(const QString& AKey, const QString& AName) const;
    QString OSReadStringRegHKLM(const QString& AKey, const QString& AName) const;
    bool OSWriteStringRegHKLM(const QString& AKey, const QString& AName, const QString& AValue,
                              bool ACanCreate) const;

    // ---- files and folders -------------------------------------------------------------

    // A trailing separator unless the text is empty: "/" when the text begins
    // with "/", otherwise "\"; none when it already ends with it.
    QString FAdjustDirectoryPath(const QString& ADir) const;
    // Without one trailing separator ("/" or "\"); "/" itself stays.
    QString FExcludeTrailingPathDelimiter(const QString& ADir) const;
    // The file name without folder and extension.
    QString FExtractFileNameNoExt(const QString& AFileName) const;
    // "1.50 KB": bytes, KB, MB or GB, truncated to one decimal, APrecision
    // decimals shown; empty for a negative size.
    QString FFormatFileSize(qint64 AFileSize, int APrecision) const;
    // Empties the list, then adds the full path of every entry matching the
    // pattern (folders only with AIncludeDir); nothing without a list.
    void FLoadFileList(const QString& APath, bool AIncludeDir, QStringList* AFileList) const;
    // Extracts the archive's first entry into the folder (with the folders of
    // its stored path). Raises std::runtime_error when it cannot, or when the
    // entry would land outside the folder.
    bool FExtractZipFile(const QString& AZipFilePath, const QString& AExtractDir) const;
    // A new archive holding the one file, deflated, under its file name. Raises
    // std::runtime_error when it cannot.
    bool FCompressZipFile(const QString& AFilePath, const QString& ACompressFilePath) const;

    // ---- database ----------------------------------------------------------------------

    // Opens the query; a database error is shown ("データベースエラーです。" and
    // the messages) and gives false.
    bool DBOpenSQL(db::Query& DataSet);
    // Opens the query; false on any error, silently.
    bool DBOpenSQL2(db::Query& DataSet) const;
    // Runs the statement (ASQL: its lines, each followed by CR LF, trimmed). An
    // object that exists already (ORA-00955) counts as success; any other
    // database error fills AErrorMsg and gives false.
    bool DBExecSQL2(db::Query& DataSet, QString& ASQL, QString& AErrorMsg) const;
    bool DBExecSQL(db::Query& DataSet) const;

    // ---- Oracle installations ----------------------------------------------------------

    QString ORAGetBasePath(TOracleVersion AOracleVersion) const;
    bool ORAIsInstalled(TOracleVersion AOracleVersion) const;
    QString ORAGetImportFileName(TOracleVersion AOracleVersion) const;
    QString ORAGetExportFileName2() const;
    QString ORAVersionText(int AOracleVersion) const;
    bool ORAGetAutoStart(TOracleVersion AOracleVersion, const QString& ASID) const;
    void ORASetAutoStart(TOracleVersion AOracleVersion, const QString& ASID, bool AAutoStart) const;
    // The database server's host name; empty on a database error.
    QString ORAGetHostName(db::Query& AQuery) const;
    // Instances were found among the Windows services, which do not exist here: empty.
    QString ORAGetDBNameList() const;
    // No Windows service can hold the name here: true.
    bool ORAExistOracleSID(const QString& AOracleSID) const;
    // Adds the database users whose default tablespace ends in "_DT" to the list.
    QString ORASetZXUserStrings(db::Query& AQuery, QStringList* AStrgins);

    // ---- the installation and its versions ------------------------------------------------

    QString ZXGetHomeDir() const;
    static QString ZXGetConnectType();
    bool ZXIsInstalledClientUpd() const;
    bool ZXExistsOldSystem() const;
    // BUILDNUMBER of BASIC.ＺＸリリース情報; -1 without a row, without a number in
    // it, or on an error.
    int ZXGetCurBuildNumber(db::Query& AQuery) const;
    QString ZXGetCopyRight(db::Query& AQuery) const;
    QString ZXGetServerGUID(db::Query& AQuery) const;
    // CLIENT起動モード and サーバーメッセージ of BASIC.ＺＸサーバー設定; "1" and an
    // empty message without a row or on an error.
    QString ZXClientRunMode(db::Query& AQuery, QString& AServerMsg) const;
    // Whether this machine's registered system versions differ from the database's.
    bool ZXVersionCheck(db::Query& AQuery) const;
    bool ZXGetLastVersionInfo(db::Query& AQuery, int& AVersionNumber, int& AVersionSubNumber, int& ABuildNumber,
                              int& ABuildSubNumber, QString& AVersionText, QString& AVersionKey) const;
    QString ZXGetVersionKeyList(db::Query& AQuery) const;
    bool ZXCheckAppUpdated(db::Query& AQuery, const QString& AServerNO) const;

    // ---- network and bytes --------------------------------------------------------------

    // A TCP port of this machine (IPv4) is listened on.
    bool NWIsUsedPortNumber(int APortNumber) const;
    // The IPv4 address of the remote (secure-shell) client of this session;
    // empty for a local session.
    QString NWGetRemoteIPAddress() const;
    // SHA-256 of the text's UTF-8 bytes, 64 lower-case hexadecimal digits.
    QString UEncryptHashSHA256(const QString& AInput) const;
    // Every byte XOR AByte, in place.
    void UXorBytesStream(QByteArray& AStream, quint8 AByte) const;
};

// The update program's routine object, created on first use.
TZXRoutine& ZXR();

} // namespace updater
