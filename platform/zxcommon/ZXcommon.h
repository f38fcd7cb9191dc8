#pragma once

// The product's utility library: message boxes by code, the loading window,
// application hand-over between modules, settings files, Japanese-era dates and
// month bounds, number and key texts, temporary names, the hand-off record
// between programs, and starting programs. The functions keep the names the
// modules call them by.

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>

#include <array>
#include <initializer_list>
#include <memory>
#include <type_traits>

class QObject;
class QWidget;

namespace zxcommon {

// ---- messages ---------------------------------------------------------------

// The buttons as fMsgBox reports them.
constexpr int AnswerOk = 1;
constexpr int AnswerCancel = 2;
constexpr int AnswerYes = 6;
constexpr int AnswerNo = 7;

// Shows the message of the code from the library's message table through the
// message service, with the caption (the system's title when empty) and the
// three insertion texts in the places the table gives them. A code the table
// does not know still shows its texts, with the code. Returns the button
// pressed: AnswerOk, AnswerYes, AnswerNo or AnswerCancel.
int fMsgBox(const QString& code, const QString& caption, const QString& text1 = {},
            const QString& text2 = {}, const QString& text3 = {});

// The shared loading window ("処理中"): opened by the first fOpenLoading, closed
// by the pCloseLoading that matches it. Harmless without a screen. The result of
// fOpenLoading is always true.
bool fOpenLoading();
void pCloseLoading();

// Application hand-over: the application and screen objects of the module now
// in charge; the library's windows (message boxes, the loading window) belong to
// its window from now on. pClearApplication hands them back to nobody.
void pSetApplication(QObject* application, QObject* screen);
void pClearApplication();
QObject* currentApplication();
QObject* currentScreen();

// ---- cursor control ---------------------------------------------------------

// Enter in each of the controls moves the focus on to the next control of its
// form in tab order, Shift+Enter back to the previous one; with alsoDown the
// down arrow moves on as well. Those keys never reach the control (an edit sees
// no Enter, a list does not move). Controls outside a form keep their keys.
void pCursorControl(std::initializer_list<QWidget*> controls, bool alsoDown = false);

// ---- settings files ---------------------------------------------------------

// A key of the installation's settings file "ZXsystem.ini": true when the value
// is not empty.
bool fIniInfoget(const QString& section, const QString& key, QString& value);
// Writes the key of "ZXsystem.ini", but only when the stored value differs from
// the new one other than in letter case.
void pIniInfoput(const QString& section, const QString& key, const QString& value);

// A key of any settings file: false when the key is missing.
bool finiGet(const QString& section, const QString& key, const QString& file, QString& value);
void pIniput(const QString& section, const QString& key, const QString& value, const QString& file);

// ---- Japanese-era dates and months ------------------------------------------

// Mode 1: the era name ("令和"), year, month and day of the date as texts
// without leading zeros ("6", "4", "1"). Mode 2: the date of the era name
// (name, short name or letter), year, month and day texts (blanks around them,
// full-width digits and the year "元" accepted). False, with the outputs
// unchanged, when there is no such era date.
bool fDateTimeToWareki(int mode, rtl::TDateTime& date, QString& era, QString& year, QString& month,
                       QString& day);
// Mode 1 of the above.
bool fDateTimeToWareki(rtl::TDateTime date, QString& era, QString& year, QString& month, QString& day);

// The era name, year, month and day of a date given as the integer yyyymmdd, and
// the era's letter ("R") as a fifth text. False, with empty texts, when it is not
// a date of an era.
bool fIntToWareki(int yyyymmdd, QString& era, QString& year, QString& month, QString& day,
                  QString& eraLetter);

// The era date as "yyyy/mm/dd"; empty when it is not a date of that era.
QString fWarekiToSeireki(const QString& era, const QString& year, const QString& month,
                         const QString& day);

// Checks an era date: 0 valid; 1 unknown era or texts that are not numbers;
// 2 a real date outside the era's span; 3 no such calendar date (month 13,
// February 30). The era's first and last day are given back for a known era;
// the last day is 0 for the era in force.
int fCheckWanen(const QString& era, const QString& year, const QString& month, const QString& day,
                rtl::TDateTime& eraFirstDay, rtl::TDateTime& eraLastDay);

// The first and last day of the date's month (the time of day dropped).
rtl::TDateTime fGetFirstDate(rtl::TDateTime date);
rtl::TDateTime fGetLastDate(rtl::TDateTime date);
// The number of days of the month; 0 for a month outside 1 to 12.
int fGetLastDay(int year, int month);

// ---- numbers and texts ------------------------------------------------------

// The number as decimal digits, left-filled with "0" to the width (given as text,
// "5"); a minus sign goes before the digits. A wider number is not cut. False
// (with the plain digits) when the width is not a number.
bool fZeroPadding(const QString& width, qint64 number, QString& text);
QString fZeroPadding(qint64 number, int width);

// The integer part, truncated towards zero. A value that binary fractions left a
// hair's breadth short of a whole number (1.15 * 100 = 114.99999999999999) counts
// as that number, so that amounts are never a yen short.
qint64 fUTrunc(double value);

// Recipient IDs: stored in ＩＤ番号 columns right-filled with "*" to 15
// characters; shown without the filler. fChrKeyGet gives the stored (key) form
// of an ID in either form, filled to the width; fChrKeyPut gives the display
// form. fChrKeyGet(fChrKeyPut(id), 15) == id for every stored ID of 15 or
// fewer characters; a longer text is never cut.
QString fChrKeyGet(const QString& text, int width);
void fChrKeyGet(const QString& text, int width, QString& id);
QString fChrKeyPut(const QString& id);
void fChrKeyPut(const QString& id, QString& key);

// The half-width form of the text: katakana (ガ → ｶﾞ), digits, letters, signs
// and the blank; characters without a half-width form (kanji, hiragana) are kept.
QString fToHanKana(const QString& text);
void fToHanKana(const QString& text, QString& halfWidth);

// Frees every element of an owned list, then the list, and empties the
// variable. Elements held by smart pointers or by value go with the list;
// raw pointers in the list are deleted first (lists of owned raw pointers).
template <class List>
void pFreeList(std::unique_ptr<List>& list)
{
    if (!list)
        return;
    if constexpr (std::is_pointer_v<typename List::value_type>) {
        for (auto* element : *list)
            delete element;
    }
    list.reset();
}

// Frees every element of an owned list and leaves the list empty.
template <class List>
void pClearList(List& list)
{
    if constexpr (std::is_pointer_v<typename List::value_type>) {
        for (auto* element : list)
            delete element;
    }
    list.clear();
}

// ---- temporary names, the hand-off record, programs --------------------------

// A new, unique temporary file (created empty, readable by its owner only) in
// the installation's private hand-off folder, named "ZX_*.tmp". False (and an
// empty name) when none can be made.
bool fGetTempFileName(QString& name);
QString fGetTempFileName();

// The hand-off record one program leaves for the next: sixteen texts.
using TSysInfo = std::array<QString, 16>;

// Stores the record under the file name (a name from fGetTempFileName) for the
// program started next; the file is readable by its owner only.
// Kind "i": the program that reads the record should start nextProgram after
// itself; the text returned is nextProgram.
// Kind "d": the record is handed on; the text returned is the program the last
// record read (fClipIn) named to start next, when that program exists, else
// empty.
// False when the record cannot be written.
bool fClipOut(const QString& kind, const QString& nextProgram, const TSysInfo& record,
              const QString& fileName, QString& text);

// Reads the record stored under the file name and removes the file, so that
// what it carries (a database login among it) does not stay on disk. False when
// there is no record, or the file is not the user's own.
bool fClipIn(TSysInfo& record, const QString& fileName);

// The full path of a program: the name as a path when it has a folder part;
// otherwise found (ignoring letter case, with or without ".exe") in the
// program's own folder, the installation folder ([Install] InstallRoot of the
// settings file) and the search path. Empty when not found.
QString fGetFullPathName(const QString& fileName);

// Starts a program with its parameters in the folder (empty: the current one)
// without waiting; a document is opened with the desktop's program for it. The
// show state of Windows has no meaning here and is ignored. The single-text
// form passes the text as one parameter (none when empty), never split.
bool ExecuteFile(const QString& program, const QStringList& parameters, const QString& folder,
                 int showState);
bool ExecuteFile(const QString& program, const QString& parameter, const QString& folder,
                 int showState);

// Brings the file to the destination path, replacing a file there, and removes
// the source. False when the file could not be brought there; the destination
// is then as it was.
bool MoveFile(const QString& sourcePath, const QString& destinationPath);

} // namespace zxcommon
