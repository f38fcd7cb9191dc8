#pragma once

// The framework's common routines, gathered in the one routine object ZXR. The
// routines fall into families by the first letters of their names:
//   C   lists and components          W   windows and controls
//   D   dates, T time texts           M   messages, P waiting window
//   N   numbers, S strings            DR  drawing, CL colours, G pictures
//   Ms  repainting                    OS  operating system, F files and folders
//   ORA Oracle client                 PR  printers, ZX product settings and programs
// plus the settings-file helpers and the class test.
//
// Texts are QString; where a routine counts, pads or cuts in bytes it counts the
// Shift-JIS (CP932) bytes of the text and never splits a double-byte character.
// Dates are TDateTime values (days since 1899-12-30, the time of day as the
// fraction); routines that speak of days use the whole-day part.
//
// Windows and controls are Qt widgets; a control's position and size are its
// frame position and size in its parent (on the screen for a window). Folder
// paths use "/", the separator of this platform, where the routines add one.

#include "framework/core/GraphUtil.h"
#include "framework/core/ZXConst.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/StringList.h"
#include "platform/ui/MessageService.h"
#include "platform/zxcommon/ZXcommon.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

class QFont;
class QIODevice;
class QImage;
class QObject;
class QPainter;
class QWidget;
class TObject;
class TZXPicture;

namespace db {
class Query;
}

using rtl::TDateTime;

// The kinds of period DGetDateDiff measures.
enum TZXDateDiff : quint8 { ddD, ddM, ddY, ddYM, ddYMD };

// Quarter turns of a picture: clockwise, counter-clockwise, half a turn.
enum TZXRotateType : quint8 { qrtR90, qrtL90, qrt180 };

// The Oracle client installations whose home folders the registry records.
enum TOracleVersion : quint8 { ov9i, ov10gXE, ov10g, ov11g };

// The registry key (under the local machine) where a client installation of the
// version keeps its settings.
QString ORARegistryKey(TOracleVersion AOracleVersion);

// The net number of quarter turns applied to a picture so far, positive
// clockwise, kept within -3 to 3.
struct TZXRotateOffSetValue {
    int Rotate = 0;
};

// A rectangle by its four edges in pixels. Right and Bottom are the edges, not
// the last pixels inside: a rectangle from 0 to 10 is 10 pixels wide.
struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    QRect toQRect() const { return QRect(Left, Top, Width(), Height()); }
    static TRect fromQRect(const QRect& rect)
    {
        return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
    }
    friend bool operator==(const TRect&, const TRect&) = default;
};

// One parent of a form's controls with its child controls in position order.
struct TZXTabOrderGroup {
    QWidget* Parent = nullptr;
    std::vector<QWidget*> Controls;
};
using TZXTabOrderList = std::vector<TZXTabOrderGroup>;

// The settings file "ZXsystem.ini" of the installation: the utility library's
// routines, which this unit's callers use by these names.
using zxcommon::fIniInfoget;
using zxcommon::pIniInfoput;

// The era text of a date as the claim forms cut it by bytes: the era name, then
// year, month and day in two digits each with 年, 月 and 日 ("令和05年04月01日").
// Empty for a date before the first era.
QString fGetWarekiDateText(TDateTime ADate);

class TZXRoutine {
public:
    // Reads the message caption from key "SystemName" of section "Install" of the
    // settings file ("Tessivane" when it is empty).
    TZXRoutine();
    ~TZXRoutine();
    TZXRoutine(const TZXRoutine&) = delete;
    TZXRoutine& operator=(const TZXRoutine&) = delete;

    // The caption of every message box of the framework.
    QString MsgTitle;

    // ---- settings file --------------------------------------------------------

    // True when the key holds a non-empty value.
    bool ZXIniExistKey(const QString& ASection, const QString& AKey) const;
    // The value when it is not empty; otherwise the default, which is written to
    // the key as well.
    QString ZXIniRead(const QString& ASection, const QString& AKey, const QString& ADefault);
    // Writes the value unless the stored one differs from it only in letter case.
    void ZXIniWrite(const QString& ASection, const QString& AKey, const QString& AValue);

    // ---- class tests, lists and components -------------------------------------

    // False for no object; otherwise true when the object's class or one of its
    // ancestors is named AClassName, ignoring case. Objects of another
    // deliverable's copy of a class pass the same test.
    static bool IsClassType(const TObject* AObjectRef, QStringView AClassName);
    // The same for Qt objects (controls), by their meta-object class names.
    static bool IsClassType(const QObject* AObjectRef, QStringView AClassName);

    // Frees every item of an owned list and the list, and empties the variable.
    template <class List>
    static void CFreeList(std::unique_ptr<List>& L)
    {
        zxcommon::pFreeList(L);
    }
    // Frees every item (empty slots are skipped) and leaves the list empty.
    template <class List>
    static void CClearList(List& L)
    {
        zxcommon::pClearList(L);
    }

    // The component and its stored, writable properties as form-definition text:
    //   object Name: ClassName
    //     Property = value
    //   end
    // Numbers and True/False as they are, texts between single quotes (a quote
    // doubled), enumerations and flags by their names, other values as the
    // hexadecimal bytes of their Qt stream form between braces.
    static QString CComponentToText(const QObject* AComponent);
    // Reads the component's properties from such text. False (nothing changed)
    // when the text is blank; a text that is not a form definition raises
    // zx::ConversionError, leaving the properties read before it set.
    static bool CTextToComponent(const QString& AResourceText, QObject* AComponent);

    // ---- messages ----------------------------------------------------------------
    //
    // Each box has the caption MsgTitle. When MsgParentForm is set, that
    // stay-on-top form leaves the stay-on-top band while the box is open and is
    // put back into it afterwards; when MsgTopMost is set the box itself stays on
    // top. After every box MSG is emptied, MsgTopMost is false and MsgParentForm
    // is none.

    void MInformation(const QString& Msg);
    void MWarning(const QString& Msg);
    void MError(const QString& Msg);
    // Warning, Yes/No: true on Yes.
    bool MWarningQuestion(const QString& Msg);
    // The same with No as the default button.
    bool MWarningQuestionDefNO(const QString& Msg);
    // Information icon, Yes/No: true on Yes.
    bool MQuestion(const QString& Msg);
    // "クリアしますか？" as MQuestion.
    bool MClearCheck();
    // "削除しますか？" as MWarningQuestion.
    bool MDelCheck();
    // The pending lines of MSG (the line "削除しますか？" when there are none), as
    // MWarningQuestionDefNO.
    bool MDelCheckDefNO();
    // Warning, Yes/No/Cancel: the button pressed.
    ui::MessageAnswer MWarningYesNoCancel(const QString& Msg);
    // "内容が変更されています。" and Action + "しますか？" on the next line, as
    // MWarningYesNoCancel.
    ui::MessageAnswer MSaveCheck(const QString& Action);
    // Warning: "'" + ItemName + "' の入力は必須です。" / "' の選択は必須です。".
    ui::MessageAnswer MNullCheck(const QString& ItemName);
    ui::MessageAnswer MNullSelCheck(const QString& ItemName);

    // The lines a caller collects for the next confirmation.
    rtl::StringList& MSG() { return FMSG; }
    const rtl::StringList& MSG() const { return FMSG; }
    QWidget* MsgParentForm() const;
    void SetMsgParentForm(QWidget* Value);
    bool MsgTopMost() const { return FMsgTopMost; }
    void SetMsgTopMost(bool Value) { FMsgTopMost = Value; }

    // The shared loading window of the utility library.
    void PWaitOn();
    void PWaitOff();

    // ---- dates ---------------------------------------------------------------------

    TDateTime DGetFirstDate(TDateTime DateTime) const;
    // The first day of the next month minus one day.
    TDateTime DGetLastDate(TDateTime DateTime) const;
    // The number of days of the month.
    int DGetEndOfMonth(TDateTime DateTime) const;
    int DGetDay(TDateTime DateTime) const;
    int DGetMonth(TDateTime DateTime) const;
    TZXWeekDay DGetWeekDay(TDateTime DateTime) const;
    TZXWeekDay DGetFirstWeekDay(TDateTime DateTime) const;
    // The date 1 to 7 days later that falls on the weekday (a week later when
    // ADateTime falls on it itself); the time of day is kept.
    TDateTime DGetNextWeekDay(TZXWeekDay AZXWeekDay, TDateTime ADateTime) const;
    // Day ADay of the month of DateTime; ADay is first brought within 1 and the
    // month's length, and the caller gets the adjusted day back.
    TDateTime DSetDate(TDateTime DateTime, int& ADay) const;
    // True when the day of DateTime lies within the month of MonthDate (a time of
    // day on the month's last day still counts).
    bool DInMonthRange(TDateTime MonthDate, TDateTime DateTime) const;
    // Whole days from AFrDate to AToDate, both counted.
    int DGetDayCnt(TDateTime AFrDate, TDateTime AToDate) const;

    // The date-time written with a format (the letters of zx::formatDateTime).
    QString DFormatString(TDateTime ADateTime, const QString& AFormat) const;
    // Era name, era year, month and day without padding: "令和6年4月1日".
    QString DWarekiString(TDateTime DateTime) const;
    // "令和6年4月".
    QString DWarekiMonthString(TDateTime DateTime) const;
    // With the constants object's short date and weekday formats.
    QString DWarekiShortString(TDateTime DateTime) const;
    QString DWeekDayShortString(TDateTime DateTime) const;
    // With the constants object's short date-time format.
    QString DDateTimeToStr(TDateTime DateTime) const;
    // "yyyy/mm/dd".
    QString DDateToStr(TDateTime DateTime) const;
    // The text as a date, year/month/day with "/"; zx::ConversionError when it is
    // none.
    TDateTime DStrToDate(const QString& Str) const;
    int DGetYYYYMM(TDateTime ADateTime) const;
    int DGetYYYY(TDateTime ADateTime) const;
    int DGetYYYYMMDD(TDateTime ADateTime) const;

    // Completed years at SiteiDate (a birthday on 29 February is completed on
    // 1 March in a year without one).
    int DGetAge(TDateTime BirthDate, TDateTime SiteiDate) const;
    // The period from ADate1 to ADate2 measured in the kind of ADateDiff:
    //   ddD    days between the whole days
    //   ddM    month steps from ADate1's month to ADate2's (negative backwards)
    //   ddY    whole years, both ends counted (1 April to 31 March is a year)
    //   ddYM   whole months beyond the whole years
    //   ddYMD  days beyond the whole months
    int DGetDateDiff(TZXDateDiff ADateDiff, TDateTime ADate1, TDateTime ADate2) const;
    // Years + "年", months + "ヶ月", days + "日" of the period, only the parts
    // greater than 0, AKugiri between them; empty when none is.
    QString DKeikaKikanString(TDateTime AFrDate, TDateTime AToDate, const QString& AKugiri) const;

    // Closing-day periods of the month key ASimeYYYYMM (yyyymm) with closing day
    // ASimebi (99: the end of the month). DGetSimeKikan gives the period that
    // ends on the month's closing day, DGetSimeKikanEx the one that starts after
    // it; both give the calendar month when ASimebi is 99 or the month is
    // shorter than ASimebi. The closing day is brought within each month's length
    // on its own. A key that is not a month raises zx::ConversionError.
    void DGetSimeKikan(int ASimeYYYYMM, int ASimebi, TDateTime& ASimeFr, TDateTime& ASimeTo) const;
    void DGetSimeKikanEx(int ASimeYYYYMM, int ASimebi, TDateTime& ASimeFr, TDateTime& ASimeTo) const;
    TDateTime DGetSimeToDateEx(int ASimeYYYYMM, int ASimebi) const;
    int DGetSimeDayCntEx(int ASimeYYYYMM, int ASimebi) const;

    // The era names of the era master, newest first, as a comma list; read once
    // and kept. "令和,平成,昭和,大正,明治" when the master cannot be read; an empty
    // master gives an empty text and is read again next time.
    QString DGetGengoCommaText(db::Query& AQuery);

    // Minutes as hours and minutes: 90 gives "1:30".
    QString TMinToTimeText(int Min) const;

    // ---- numbers ---------------------------------------------------------------------
    //
    // A value counts as its decimal text of 15 significant digits, so that
    // 2.9999999999999996 is 3 and 1.0000000000000002 is 1.

    // Truncated towards zero.
    qint64 NKirisute(double Value) const;
    // Rounded up when there is a fraction; negative values are truncated.
    qint64 NKiriage(double Value) const;
    // Rounded half away from zero: 2.5 gives 3, -2.5 gives -3.
    qint64 NSisyaGonyu(double Value) const;
    // Rounded half away from zero at Keta decimals: (1.005, 2) gives 1.01.
    double NSisyaGonyuFloat(double Value, int Keta) const;
    double NStrToFloatDef(const QString& S, double Default) const;

    // ---- strings -----------------------------------------------------------------------

    // S without the character C.
    QString SDelChar(const QString& S, QChar C) const;
    // Removes DelStr from the end of S when S ends with it.
    void SDelTailStr(QString& S, const QString& DelStr) const;
    // The text before the first SubStr; Input loses that text and the first
    // character of SubStr. All of Input (emptied) when SubStr does not occur.
    QString SDelFirstStr(const QString& SubStr, QString& Input) const;
    // S padded with C on the right (left) up to Cnt bytes; longer texts unchanged.
    QString SFillStrR(const QString& S, QChar C, int Cnt) const;
    QString SFillStrL(const QString& S, QChar C, int Cnt) const;
    // The first Cnt bytes of S, one less when a double-byte character would be
    // split.
    QString SCutStr(const QString& S, int Cnt) const;
    // Every SubStr replaced, left to right, replacements not rescanned; an empty
    // SubStr replaces nothing.
    QString SReplace(const QString& Str, const QString& SubStr, const QString& NewStr) const;
    // The text before and after the first SubStr; all of S and an empty text when
    // SubStr does not occur.
    void SSeparateStr(const QString& SubStr, const QString& S, QString& Value1, QString& Value2) const;
    QString SRepeatStr(const QString& S, int Cnt) const;
    // Section followed by Str without line breaks, cut into lines of at most Len
    // bytes joined by a line break and Indent; Str unchanged when Section is
    // empty. A line always takes at least one character.
    QString SAdjustStr(const QString& Str, const QString& Section, const QString& Indent, int Len) const;
    // Half-width and full-width blanks separate keywords: the keywords as a comma
    // list without empty entries.
    QString SKeywordToCommaText(const QString& AKeyword) const;
    // "###,###,###,##0".
    QString SIntToMoneyText(qint64 Value) const;
    QString SCurToMoneyText(double Value) const;
    // Empty for a blank text; else the text as an amount, as SCurToMoneyText
    // (zx::ConversionError when it is not a number).
    QString SStrToMoneyText(const QString& Value) const;
    // The text as a fixed-point amount with four decimals; zx::ConversionError
    // when it is not a number.
    double SStrToExtended(const QString& Value) const;
    // ① to ⑳ for 1 to 20; otherwise the number followed by a blank.
    QString SIntToMaruSuji(int I) const;
    // "###,###,###,##0.#########".
    QString SExtendedToMoneyText(double Value) const;
    // Fixed decimals: "0" for Precision 0 or less, else Precision decimals.
    QString SExtendedToText(double Value, int Precision) const;
    // The colour named ("clRed", "clBtnFace") or numbered ("255", "$0000FF") by
    // the text; grey (808080) when it is neither.
    TColor SStrToColor(const QString& Value) const;

    // ---- windows and controls ------------------------------------------------------------

    // The work area of the primary screen (without panels and task bars).
    TRect WGetDeskTopRect() const;
    // Target's left := BaseLeft + (area width - Target's width) div 2.
    void WSetWinControlCenterX(int BaseLeft, const TRect& DisplayArea, QWidget* Target) const;
    // Target's top := BaseTop + (area height - Target's height) div 2.
    void WSetWinControlCenterY(int BaseTop, const TRect& DisplayArea, QWidget* Target) const;
    void WSetWinControlCenter(const TRect& DisplayArea, QWidget* Target) const;
    void WSetWorkAreaCenter(QWidget* Target) const;
    // Centres Target over Original horizontally (vertically).
    void WSetCenterX(QWidget* Original, QWidget* Target) const;
    void WSetCenterY(QWidget* Original, QWidget* Target) const;
    // The screen rectangle of the window's caption bar: the frame without its
    // side borders, from below the top border down by the caption height.
    TRect WGetTitleBarRect(QWidget* AHandle) const;
    // A resizable form is first limited to the work area; every form is then
    // raised to the minimum height and width and centred in the work area.
    void WNormalizeFormSize(QWidget* AForm, int AMinHeight, int AMinWidth) const;
    // The first of AParent's own child controls by position (top, then left).
    // With AUsableOnly only a visible, enabled one that is a framework edit
    // (TZXCustomEdit), a grid or a tab stop, or any visible, enabled one when
    // AEditsOnly is false. None when there is no such control.
    QWidget* WGetFirstControl(QWidget* AParent, bool AUsableOnly, bool AEditsOnly) const;
    // The parents of AOwner's controls in the order first met, each with its child
    // controls sorted by top, then left. Labels are not controls here, and the
    // inner parts of composite controls (a spin box's edit, a grid's viewport)
    // belong to their control.
    TZXTabOrderList WCreateTabOrderList(QWidget* AOwner) const;
    // Within each parent, the tab order follows the controls' positions.
    void WSetTabOrder(QWidget* AOwner) const;
    // Every tab control of AOwner shows its first page whose tab is visible.
    void WSetPageControlFirst(QWidget* AOwner) const;
    // Disables (AEnable false) or enables every control of AOwner. Controls that
    // were disabled when the form was locked stay disabled when it is unlocked;
    // one form is locked at a time.
    void WControlLock(QWidget* AOwner, bool AEnable);
    // Qt shows the drag image over every control while dragging: nothing to mark.
    void WAllControlDisplayDragImage(QWidget* AOwner) const;
    // Brings this program's top-level window with exactly that title to the front.
    void WForeGroundWindow(const QString& AWindowTitle) const;

    // ---- drawing -----------------------------------------------------------------------------
    //
    // The DRDraw routines shrink the rectangle by Mirgin on every side, draw in
    // it with brush and pen in BrushColor (DRDrawText in the canvas's pen, on a
    // transparent background) and return the shrunk rectangle.

    // Each edge moved by its own offset.
    TRect DRAdjustRect(const TRect& ARect, int ALeft, int ATop, int ARight, int ABottom) const;
    TRect DRSetRect(int ALeft, int ATop, int ARight, int ABottom) const;
    TRect DRMoveRect(const TRect& ARect, int ALeft, int ATop) const;
    // The point lies inside, edges included.
    bool DRIsRectRange(const TRect& ARect, int X, int Y) const;
    TRect DRDrawCircle(QPainter* ACanvas, const TRect& ARect, int Mirgin, TColor BrushColor) const;
    TRect DRDrawBackGround(QPainter* ACanvas, const TRect& ARect, int Mirgin, TColor BrushColor) const;
    TRect DRDrawRoundRect(QPainter* ACanvas, const TRect& ARect, int Mirgin, int Round,
                          TColor BrushColor) const;
    TRect DRDrawFocusRect(QPainter* ACanvas, const TRect& ARect, int Mirgin, TColor BrushColor) const;
    TRect DRDrawFrame(QPainter* ACanvas, const TRect& ARect, int Mirgin, TColor BrushColor) const;
    // uFormat: Qt's alignment and text flags (Qt::AlignCenter | Qt::TextWordWrap).
    // AssignFont, when given, becomes the canvas font first.
    TRect DRDrawText(QPainter* ACanvas, const TRect& ARect, int Mirgin, const QString& Text,
                     const QFont* AssignFont, int uFormat) const;
    // The canvas takes the memo's font; the height in pixels AText needs when
    // word-wrapped within AMemoWidth pixels.
    int DRGetMemoTextHeight(QPainter* ACanvas, const QFont& AMemoFont, int AMemoWidth,
                            const QString& AText) const;
    // Turns the picture (made 24-bit) a quarter or half turn and counts the turn
    // in the offset.
    void DRRotateBitmap(QImage& ABitmap, TZXRotateType AZXRotateType,
                        TZXRotateOffSetValue& AZXRotateOffSetValue) const;
    // ATarget := AOriginal turned by the offset's quarter turns.
    void DRApplyRotateBitmap(const QImage& AOriginal, QImage& ATarget,
                             const TZXRotateOffSetValue& AZXRotateOffSetValue) const;

    // ---- colours and pictures -------------------------------------------------------------------

    // The colour arithmetic's highlight (shadow) step applied ALevel times.
    TColor CLGetHighLightColor(TColor AColor, int ALevel) const;
    TColor CLGetShadowColor(TColor AColor, int ALevel) const;
    // True when the stream's next two bytes are "BM" in either case; the stream
    // stays where it was.
    bool GIsBitMap(QIODevice& AStream) const;
    // The rest of the stream as the picture: nothing clears it, "BM" loads a
    // bitmap, anything else a JPEG image. Data that is not such an image raises
    // zx::ImageError and leaves the picture as it was.
    void GStreamToPicture(QIODevice& AStream, TZXPicture& APicture) const;
    void GStreamToPicture(QIODevice& AStream, QImage& APicture) const;
    // The grey that stands for the colour at AGreyScale levels.
    TColor GColorToGreyScale(TColor AColor, int AGreyScale) const;
    // Every pixel replaced by its grey; the picture becomes a 32-bit bitmap.
    void GPictureToGreyScale(QImage& APicture, int AGreyScale) const;
    // Stop and restart the control's repainting; restarting repaints it.
    void MsReDrawStop(QWidget* AWinControl) const;
    void MsReDrawStart(QWidget* AWinControl) const;

    // ---- operating system, folders and printers ------------------------------------------------------

    QString OSGetLoginUserName() const;
    QString OSGetComputerName() const;
    // The first IPv4 address of the machine's name; empty when it does not resolve.
    QString OSGetIPAddress() const;
    // The machine's domain; empty when it has none.
    QString OSGetNTDomainName() const;
    // The user's desktop folder; empty when there is none.
    QString OSGetDesktopDir() const;
    QString OSGetEnv(const QString& AName) const;
    // True unless the program runs in a remote session: "SESSIONNAME" other than
    // "Console" where it is set, else a secure-shell login.
    bool OSIsConsoleSession() const;
    // This system stands where the system expects Windows NT 10.0 (platform 2).
    void OSGetWindowsVersion(int& AMajorVersion, int& AMinorVersion, int& APlatformId) const;
    bool OSIsAfterWindowsVista() const;
    // A text value under the current user's root of the registry store; empty
    // when it is not there.
    QString OSReadStringRegHKCS(const QString& AKey, const QString& AName) const;
    // Writes a text value; a missing key is created only when ACanCreate.
    bool OSWriteStringRegHKCS(const QString& AKey, const QString& AName, const QString& AValue,
                              bool ACanCreate) const;
    // Writes the default printer with its driver-and-port entry ("Devices" key of
    // the store) to the store's "Device" value; false when the printer has no
    // entry there.
    bool OSSetDefaultPrinter() const;
    // A new GUID, "{8-4-4-4-12}" in upper case.
    QString OSGetGUID() const;
    // The module file that runs the framework: the plug-in module named by the
    // module start-up, else the program itself.
    QString OSGetModulePathName() const;
    void SetModulePathName(const QString& APathName) { FModulePathName = APathName; }
    // That file's name without folders and without anything from its first dot
    // on; empty when the name has no dot.
    QString OSGetModuleName() const;
    // The target of a link (shortcut) file, fully resolved; empty when the file is
    // no link.
    QString OSGetLinkeName(const QString& AShortCutFileName) const;
    // The user's temporary folder, with a trailing separator.
    QString OSGetTempDir() const;
    // ADir with a trailing "/" unless it is empty or already ends with a separator.
    QString FAdjustDirectoryPath(const QString& ADir) const;
    // The file's last-write time; 0 when it cannot be opened for reading.
    TDateTime FGetFileUpdateTime(const QString& AFilePath) const;
    // The size of the first file matching the name (wildcards "*" and "?" allowed
    // in the file part); 0 when there is none.
    qint64 FGetFileSize(const QString& AFileName) const;
    // Deletes the folder with everything in it, silently; true when it is gone.
    // An empty name or the root folder deletes nothing.
    bool FDeleteDir(const QString& ADirName) const;
    // The Oracle home of the installation as the local-machine part of the
    // registry store records it, with a trailing separator; empty when absent.
    QString ORAGetHomePath(TOracleVersion AOracleVersion) const;
    QString ORAGetBinPath(TOracleVersion AOracleVersion) const;
    QString ORAGetExportFileName(TOracleVersion AOracleVersion) const;
    // The database's current date-time ("select sysdate from dual "); the
    // workstation's clock when no row comes back; -1 when the query fails. The
    // query is closed afterwards.
    TDateTime ORAGetSystemDate(db::Query& AQuery) const;
    // The folder dialog "フォルダの選択" owned by AForm, opening on
    // ADefaultDirectory; true with ANewDirectory set when a folder was chosen.
    bool FSelectDirectory(QWidget* AForm, const QString& ADefaultDirectory, QString& ANewDirectory) const;

    // When the active control is a string data grid of the framework, the focus
    // moves on to the next control of its window.
    void ZXBugfixedGridDrawCell() const;
    // Starts the remote-support program "ZXRemo.exe" of the install folder
    // ([Install] InstallRoot), with that folder as working folder. False when it
    // is not there or cannot be started.
    bool ZXRunRemoteSupport() const;

private:
    // Shows one box with the routine object's caption and the settings around it.
    ui::MessageAnswer ShowMessage(ui::MessageKind AKind, ui::MessageButtons AButtons,
                                  const QString& AText,
                                  ui::MessageAnswer ADefault = ui::MessageAnswer::Yes);

    std::vector<QPointer<QWidget>> FLockList;
    rtl::StringList FMSG;
    QPointer<QWidget> FMsgParentForm;
    QString FGengoList;
    bool FMsgTopMost = false;
    QString FModulePathName;
};

// The routine object of the process, created on first use.
TZXRoutine& ZXR();
